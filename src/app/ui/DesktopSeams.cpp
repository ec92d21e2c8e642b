#include "app/ui/DesktopSeams.h"

#include "app/PopUpMenu.h"
#include "app/ui/MsgWin.h"
#include "main/ui/KMAIN.h"
#include "platform/Dialogs.h"
#include "platform/ui/TextToSpeechVoice.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

namespace {

// A question in the box its buttons call for; with a withdrawal, the box
// closes answering Cancel when the question is taken back.
int question(const QString& text, Dialogs::Buttons buttons, Dialogs::Answer defaultButton,
             Dialogs::Withdrawal* withdrawal)
{
    if (buttons != Dialogs::Buttons::YesNo && buttons != Dialogs::Buttons::OkCancel)
        return MsgWin::Run(text, buttons == Dialogs::Buttons::YesNoCancel, defaultButton, withdrawal);
    const bool yesNo = buttons == Dialogs::Buttons::YesNo;
    const QMessageBox::StandardButton yes = yesNo ? QMessageBox::Yes : QMessageBox::Ok;
    const QMessageBox::StandardButton no = yesNo ? QMessageBox::No : QMessageBox::Cancel;
    // Parentless: a window behind it may close itself while the question is
    // up.
    QMessageBox box(QMessageBox::Question, QStringLiteral("RT9 Editor"), text, yes | no);
    box.setDefaultButton(defaultButton == Dialogs::Yes ? yes : no);
    if (withdrawal)
        withdrawal->close = [&box] { box.done(QDialog::Rejected); };
    box.exec();
    if (withdrawal) {
        withdrawal->close = nullptr;
        if (withdrawal->withdrawn())
            return Dialogs::Cancel;
    }
    QAbstractButton* clicked = box.clickedButton();
    if (clicked && box.standardButton(clicked) == yes)
        return Dialogs::Yes;
    return yesNo ? Dialogs::No : Dialogs::Cancel;
}

class DesktopDialogs final : public Dialogs::Backend {
public:
    int ask(const QString& text, Dialogs::Buttons buttons, Dialogs::Answer defaultButton) override
    {
        return question(text, buttons, defaultButton, nullptr);
    }

    int askWithdrawable(const QString& text, Dialogs::Buttons buttons, Dialogs::Answer defaultButton,
                        Dialogs::Withdrawal& withdrawal) override
    {
        return withdrawal.withdrawn() ? Dialogs::Cancel : question(text, buttons, defaultButton, &withdrawal);
    }

    void message(const QString& text) override
    {
        // Owned by the main window while it shows, so the box stays above it
        // (a box behind it would leave it waiting for an answer out of
        // sight). The box is made on the heap and watched: should its owner
        // go while it is up, the box goes with it and the run ends.
        KMAIN* main = KMAIN::existing();
        QWidget* owner = main && main->isVisible() ? main : nullptr;
        // Answering the box makes its owner the active window; the window
        // the user was working in (the speaking front end, whose keys would
        // else go to the main window unheard) is given the activation back.
        const QPointer<QWidget> wasActive = QApplication::activeWindow();
        QPointer<QMessageBox> box
            = new QMessageBox(QMessageBox::Information, QStringLiteral("RT9 Editor"), text, QMessageBox::Ok, owner);
        box->exec();
        delete box.data();
        if (wasActive && wasActive != owner && wasActive->isVisible() && !Dialogs::systemQuitting()) {
            wasActive->raise();
            wasActive->activateWindow();
        }
        // Closed by a quit the system asked for: perhaps nobody read it.
        if (Dialogs::systemQuitting())
            Dialogs::backend().message(text);
    }

    void closeAll() override
    {
        // Innermost first does not matter: each closed window's run ends as
        // soon as the code that showed it gets control back.
        const QList<QWidget*> windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            if (!window->isVisible() || !window->isModal())
                continue;
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->done(QDialog::Rejected);
            else
                window->close();
        }
    }

    QString openFile(const QString& caption, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, QString(), filter);
    }

    QString saveFile(const QString& caption, const QString& proposedName, const QString& filter) override
    {
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, proposedName, filter);
    }

    int runModal(QObject* window) override
    {
        if (auto* dialog = qobject_cast<QDialog*>(window))
            return dialog->exec();
        return 0;
    }
};

// Adds the entries to the menu, each group as a submenu, and lists the
// actions in the seam's order of positions.
void addEntries(QMenu& menu, const QList<PopUpMenu::Entry>& entries, QList<QAction*>& actions)
{
    for (const PopUpMenu::Entry& entry : entries) {
        if (!entry.submenu.isEmpty()) {
            QMenu* group = menu.addMenu(entry.text);
            actions << group->menuAction();
            actions.last()->setEnabled(entry.enabled);
            addEntries(*group, entry.submenu, actions);
            continue;
        }
        actions << (entry.tag == 0 ? menu.addSeparator() : menu.addAction(entry.text));
        actions.last()->setEnabled(entry.enabled);
        if (entry.checked) {
            actions.last()->setCheckable(true);
            actions.last()->setChecked(true);
        }
    }
}

int showMenu(const QList<PopUpMenu::Entry>& entries, int x, int y)
{
    QMenu menu;
    QList<QAction*> actions;
    addEntries(menu, entries, actions);
    QAction* chosen = menu.exec(QPoint(x, y));
    return chosen ? int(actions.indexOf(chosen)) : -1;
}

} // namespace

namespace DesktopSeams {

void install()
{
    static DesktopDialogs dialogs;
    static TextToSpeechVoice voice;
    Dialogs::setBackend(&dialogs);
    Speech::setVoice(&voice);
    PopUpMenu::setPresenter(showMenu);
}

} // namespace DesktopSeams
