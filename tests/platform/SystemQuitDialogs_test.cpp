// During a quit the system asked for, the dialog seam opens nothing: what was
// open is closed, the messages held for the main window and every later one
// go to standard error, a question answers Cancel, a file dialog chooses
// nothing, a modal window does not run. An alert is on standard error from
// the start, and only once.
#include "support/ScriptedSeams.h"

#include "platform/Dialogs.h"

#include <QObject>

#include <gtest/gtest.h>

namespace {

class ClosingDialogs : public ScriptedDialogs {
public:
    void closeAll() override { ++closed; }
    int closed = 0;
};

TEST(SystemQuitDialogs, NothingOpensAndWhatWasOpenCloses)
{
    ClosingDialogs dialogs;
    dialogs.answers = {Dialogs::Yes, Dialogs::Yes};
    dialogs.chosenPath = QStringLiteral("chosen.dat");
    Dialogs::holdMessages();
    Dialogs::message(QStringLiteral("held for the main window"));

    testing::internal::CaptureStderr();
    Dialogs::beginSystemQuit();
    Dialogs::beginSystemQuit();  // a second signal changes nothing
    Dialogs::message(QStringLiteral("after the quit began"));
    Dialogs::receptionMessage(QStringLiteral("a reception's report"));
    Dialogs::Withdrawal question;
    const int answers[] = {
        Dialogs::ask(QStringLiteral("Are you sure you want to exit?"), Dialogs::Buttons::YesNo),
        Dialogs::ask(QStringLiteral("Request object ID# 7 again?"), Dialogs::Buttons::YesNo, Dialogs::Yes, question),
    };
    const QString opened = Dialogs::backend().openFile(QStringLiteral("Load"), QStringLiteral("*"));
    const QString saved = Dialogs::backend().saveFile(QStringLiteral("Save"), QStringLiteral("x"), QStringLiteral("*"));
    QObject window;
    const int ran = Dialogs::backend().runModal(&window);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Dialogs::systemQuitting());
    Dialogs::resetSystemQuit();

    EXPECT_EQ(dialogs.closed, 1);
    EXPECT_EQ(errors, "held for the main window\nafter the quit began\na reception's report\n");
    EXPECT_EQ(answers[0], Dialogs::Cancel);
    EXPECT_EQ(answers[1], Dialogs::Cancel);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(dialogs.asked.isEmpty() && dialogs.messages.isEmpty() && dialogs.fileDialogs.isEmpty()
                && dialogs.modalWindows.isEmpty())
        << "the installed dialogs were reached";

    // Once the quit is over (a restart), questions are asked again.
    EXPECT_EQ(Dialogs::ask(QStringLiteral("Are you sure you want to exit?"), Dialogs::Buttons::YesNo), Dialogs::Yes);
}

TEST(SystemQuitDialogs, AnAlertIsOnStandardErrorAsItComesAndOnlyOnce)
{
    class AlertedDialogs : public ScriptedDialogs {
    public:
        void alert(const QString& text) override { alerts << text; }
        QStringList alerts;
    } dialogs;
    testing::internal::CaptureStderr();
    Dialogs::alert(QStringLiteral("shown at once"));
    Dialogs::holdMessages();
    Dialogs::alert(QStringLiteral("held, then shown"));
    const QStringList shownWhileHeld = dialogs.alerts;
    Dialogs::releaseMessages();
    Dialogs::holdMessages();
    Dialogs::alert(QStringLiteral("held when the quit begins"));
    Dialogs::beginSystemQuit();
    Dialogs::alert(QStringLiteral("in the quit"));
    const std::string errors = testing::internal::GetCapturedStderr();
    Dialogs::resetSystemQuit();

    EXPECT_EQ(errors, "shown at once\nheld, then shown\nheld when the quit begins\nin the quit\n");
    EXPECT_EQ(shownWhileHeld, QStringList{QStringLiteral("shown at once")});
    EXPECT_EQ(dialogs.alerts, (QStringList{QStringLiteral("shown at once"), QStringLiteral("held, then shown")}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace
