#pragma once

#include "app/PopUpMenu.h"
#include "main/Menu_Module_Items.h"
#include "platform/Browser.h"
#include "platform/Dialogs.h"
#include "platform/Speech.h"

#include <QList>
#include <QPointer>
#include <QPoint>
#include <QStringList>

#include <functional>
#include <optional>

// Test seams: dialogs answer from a script and record what they were asked,
// the voice records what it said, the browser what it opened, the contextual
// menu picks a scripted entry.
class ScriptedDialogs : public Dialogs::Backend {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    int ask(const QString& text, Dialogs::Buttons buttons, Dialogs::Answer defaultButton) override;
    void message(const QString& text) override;
    QString openFile(const QString& caption, const QString& filter) override;
    QString saveFile(const QString& caption, const QString& proposedName, const QString& filter) override;
    int runModal(QObject* window) override;

    QList<int> answers;          // taken in order; Cancel when empty
    QStringList asked;           // every question's text
    QList<Dialogs::Answer> defaults; // every question's default button (what Return presses)
    QList<Dialogs::Buttons> buttons; // every question's buttons
    QStringList messages;        // every message's text
    QStringList proposedNames;   // every save dialog's proposed name
    QStringList fileDialogs;     // every file dialog's "<title> | <filter>"
    QString chosenPath;          // what file dialogs return
    QStringList modalWindows;    // objectName of every window run modally
    // Runs as each message is answered, as the desktop's box would act then.
    std::function<void(const QString&)> onMessage;
    // Looks at a modal window before it "closes" (it is never really run).
    std::function<void(QObject*)> onModal;

    // Calls open, which runs a window of type W modally; the window is shown,
    // act does in it what the user does, and the window is closed if act
    // left it open. Returns whether a W ran.
    template <typename W>
    bool runShown(const std::function<void()>& open, const std::function<void(W&)>& act)
    {
        bool ran = false;
        onModal = [&](QObject* shown) {
            auto* window = qobject_cast<W*>(shown);
            if (!window)
                return;
            ran = true;
            window->show();
            const QPointer<W> alive(window);
            act(*window);
            if (alive && alive->isVisible())
                alive->close();
        };
        open();
        onModal = nullptr;
        return ran;
    }
};

// Every text is taken to be still in the ear until the test says it was
// heard out (heardOut): a text that cuts in on the voice before then cuts
// off whatever it finds there.
class RecordingVoice : public Speech::Voice {
public:
    RecordingVoice() { Speech::setVoice(this); }
    ~RecordingVoice() override { Speech::setVoice(nullptr); }
    void say(const QString& text) override
    {
        cut << unheard_;
        unheard_ = QStringList{text};
        said << text;
    }
    void sayAfter(const QString& text) override
    {
        unheard_ << text;
        said << text;
    }
    // Everything said so far has been heard to its end.
    void heardOut() { unheard_.clear(); }
    // Every text in the order said, and those cut off before their end.
    QStringList said;
    QStringList cut;

private:
    QStringList unheard_;
};

// Keeps the web addresses the editor opens, while it lives.
class RecordingBrowser : public Browser::Opener {
public:
    RecordingBrowser() { Browser::setOpener(this); }
    ~RecordingBrowser() override { Browser::setOpener(nullptr); }
    void open(const QString& address) override { opened << address; }
    QStringList opened;
};

// Picks entry `choice` (a position in the shown list, -1 to dismiss) and keeps
// the texts of what was shown.
class ScriptedMenu {
public:
    explicit ScriptedMenu(int choice);
    ~ScriptedMenu();
    int choice;
    QStringList shown;
};

// Answers a menu as a user would: clicks through the captions of `path` (a
// group, then an item of its submenu), or chooses the item of `code`, or,
// with neither, closes the menu. Keeps the menu last shown as items.
class AnsweringMenu {
public:
    AnsweringMenu();
    ~AnsweringMenu();
    QStringList path;
    std::optional<int> code;
    QList<Menu_Module::MenuItem> shown;
    QPoint at; // where the menu last shown opened
};
