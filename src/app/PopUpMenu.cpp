#include "app/PopUpMenu.h"

#include "platform/Dialogs.h"

namespace {
PopUpMenu::Presenter g_presenter;

bool choosable(const PopUpMenu::Entry& entry) { return entry.tag > 0 && entry.enabled && entry.submenu.isEmpty(); }

// Walks the tree in shown order; `position` counts down to the entry sought.
const PopUpMenu::Entry* walkTo(const QList<PopUpMenu::Entry>& entries, int& position)
{
    for (const PopUpMenu::Entry& entry : entries) {
        if (position-- == 0)
            return &entry;
        if (const PopUpMenu::Entry* found = walkTo(entry.submenu, position))
            return found;
    }
    return nullptr;
}

int positionIn(const QList<PopUpMenu::Entry>& entries, int tag, int& position)
{
    for (const PopUpMenu::Entry& entry : entries) {
        if (choosable(entry) && entry.tag == tag)
            return position;
        ++position;
        if (const int found = positionIn(entry.submenu, tag, position); found >= 0)
            return found;
    }
    return -1;
}

} // namespace

namespace PopUpMenu {

QList<Entry> entriesFrom(const QStringList& items)
{
    QList<Entry> entries;
    for (int i = 0; i < items.size(); ++i) {
        const QString& text = items.at(i);
        if (text.isEmpty())
            break;
        if (text == QLatin1String("-"))
            entries.append({text, 0});
        else
            entries.append({text, i + 1});
    }
    return entries;
}

const Entry* entryAt(const QList<Entry>& entries, int position)
{
    return position < 0 ? nullptr : walkTo(entries, position);
}

int positionOf(const QList<Entry>& entries, int tag)
{
    int position = 0;
    return positionIn(entries, tag, position);
}

int show(const QList<Entry>& entries, int x, int y)
{
    if (!g_presenter)
        return -1;
    int position = -1;
    {
        // What arrives while the menu is up (a refusal of the select that
        // the same click sent) is told once the menu has gone.
        const Dialogs::MenuUp up;
        position = g_presenter(entries, x, y);
    }
    const Entry* chosen = entryAt(entries, position);
    return chosen && choosable(*chosen) ? chosen->tag - 1 : -1;
}

void setPresenter(Presenter presenter) { g_presenter = std::move(presenter); }

} // namespace PopUpMenu
