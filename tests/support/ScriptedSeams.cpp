#include "support/ScriptedSeams.h"

#include <QObject>

ScriptedDialogs::ScriptedDialogs() { Dialogs::setBackend(this); }

ScriptedDialogs::~ScriptedDialogs() { Dialogs::setBackend(nullptr); }

int ScriptedDialogs::ask(const QString& text, Dialogs::Buttons shown, Dialogs::Answer defaultButton)
{
    asked << text;
    defaults << defaultButton;
    buttons << shown;
    return answers.isEmpty() ? Dialogs::Cancel : answers.takeFirst();
}

void ScriptedDialogs::message(const QString& text)
{
    messages << text;
    if (onMessage)
        onMessage(text);
}

QString ScriptedDialogs::openFile(const QString& caption, const QString& filter)
{
    fileDialogs << caption + QStringLiteral(" | ") + filter;
    return chosenPath;
}

QString ScriptedDialogs::saveFile(const QString& caption, const QString& proposedName, const QString& filter)
{
    fileDialogs << caption + QStringLiteral(" | ") + filter;
    proposedNames << proposedName;
    return chosenPath;
}

int ScriptedDialogs::runModal(QObject* window)
{
    modalWindows << window->objectName();
    if (onModal)
        onModal(window);
    return 0;
}

ScriptedMenu::ScriptedMenu(int c) : choice(c)
{
    // Texts pile up over successive menus, top level only; choice is read at each showing, so a
    // test may change it in between.
    PopUpMenu::setPresenter([this](const QList<PopUpMenu::Entry>& entries, int, int) {
        for (const auto& e : entries)
            shown << e.text;
        return choice;
    });
}

ScriptedMenu::~ScriptedMenu() { PopUpMenu::setPresenter(nullptr); }

namespace {

// Back to the items' own codes: the seam carries code + 1.
QList<Menu_Module::MenuItem> itemsOf(const QList<PopUpMenu::Entry>& entries)
{
    QList<Menu_Module::MenuItem> items;
    // Tag 6 becomes code 5; tags 0 and 1 both become 0.
    for (const PopUpMenu::Entry& e : entries)
        items.append({e.text, e.tag > 0 ? e.tag - 1 : 0, e.enabled, itemsOf(e.submenu), e.checked});
    return items;
}

const PopUpMenu::Entry* entryOnPath(const QList<PopUpMenu::Entry>& entries, QStringList path)
{
    // The first entry with a matching caption decides, with no backtracking to a later duplicate.
    // The path must not be empty.
    for (const PopUpMenu::Entry& e : entries)
        if (e.text == path.first())
            return path.size() == 1 ? &e : entryOnPath(e.submenu, path.mid(1));
    return nullptr;
}

} // namespace

AnsweringMenu::AnsweringMenu()
{
    PopUpMenu::setPresenter([this](const QList<PopUpMenu::Entry>& entries, int x, int y) {
        shown = itemsOf(entries);
        at = QPoint(x, y);
        // A set code wins over path.
        if (code)
            return PopUpMenu::positionOf(entries, *code + 1);
        const PopUpMenu::Entry* target = path.isEmpty() ? nullptr : entryOnPath(entries, path);
        // Compares addresses, not captions, so equal texts in different submenus stay distinct.
        for (int i = 0; target && PopUpMenu::entryAt(entries, i); ++i)
            if (PopUpMenu::entryAt(entries, i) == target)
                return i;
        return -1;
    });
}

AnsweringMenu::~AnsweringMenu() { PopUpMenu::setPresenter(nullptr); }
