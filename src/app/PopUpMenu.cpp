#include "app/PopUpMenu.h"

namespace {
PopUpMenu::Presenter g_presenter;
}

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

int show(const QList<Entry>& entries, int x, int y)
{
    if (!g_presenter)
        return -1;
    const int position = g_presenter(entries, x, y);
    if (position < 0 || position >= entries.size())
        return -1;
    const Entry& chosen = entries.at(position);
    return chosen.tag > 0 && chosen.enabled ? chosen.tag - 1 : -1;
}

void setPresenter(Presenter presenter) { g_presenter = std::move(presenter); }

} // namespace PopUpMenu
