#include "app/ui/DesktopSeams.h"

#include "app/PopUpMenu.h"
#include "app/ui/MsgWin.h"
#include "platform/Dialogs.h"
#include "platform/ui/TextToSpeechVoice.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>

namespace {

class DesktopDialogs final : public Dialogs::Backend {
public:
    int ask(const QString& text, Dialogs::Buttons buttons, Dialogs::Answer defaultButton) override
    {
        if (buttons == Dialogs::Buttons::YesNo) {
            // Parentless, like every box here: a window behind it may close
            // itself while the question is up.
            const auto answer = QMessageBox::question(
                nullptr, QStringLiteral("RT9 Editor"), text, QMessageBox::Yes | QMessageBox::No,
                defaultButton == Dialogs::Yes ? QMessageBox::Yes : QMessageBox::No);
            return answer == QMessageBox::Yes ? Dialogs::Yes : Dialogs::No;
        }
        return MsgWin::Run(text, buttons == Dialogs::Buttons::YesNoCancel, defaultButton);
    }

    void message(const QString& text) override
    {
        // The window behind may close itself while the message is up (the
        // splash does, when start-up reports that MIDI has no client), so the
        // box has no parent that could delete it under the running dialog.
        QMessageBox box(QMessageBox::Information, QStringLiteral("RT9 Editor"), text, QMessageBox::Ok);
        box.exec();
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

int showMenu(const QList<PopUpMenu::Entry>& entries, int x, int y)
{
    QMenu menu;
    QList<QAction*> actions;
    for (const PopUpMenu::Entry& entry : entries) {
        actions << (entry.tag == 0 ? menu.addSeparator() : menu.addAction(entry.text));
        actions.last()->setEnabled(entry.enabled);
    }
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
