#include "support/ScriptedSeams.h"

#include <QObject>

ScriptedDialogs::ScriptedDialogs() { Dialogs::setBackend(this); }

ScriptedDialogs::~ScriptedDialogs() { Dialogs::setBackend(nullptr); }

int ScriptedDialogs::ask(const QString& text, Dialogs::Buttons, Dialogs::Answer defaultButton)
{
    asked << text;
    defaults << defaultButton;
    return answers.isEmpty() ? Dialogs::Cancel : answers.takeFirst();
}

void ScriptedDialogs::message(const QString& text) { messages << text; }

QString ScriptedDialogs::openFile(const QString&, const QString&) { return chosenPath; }

QString ScriptedDialogs::saveFile(const QString&, const QString& proposedName, const QString&)
{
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
    PopUpMenu::setPresenter([this](const QList<PopUpMenu::Entry>& entries, int, int) {
        for (const auto& e : entries)
            shown << e.text;
        return choice;
    });
}

ScriptedMenu::~ScriptedMenu() { PopUpMenu::setPresenter(nullptr); }
