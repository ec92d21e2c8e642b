// The desktop's questions: Return presses the button the caller named as the
// default, and the usual one (No, or Cancel where there is one) otherwise.
#include "app/ui/DesktopSeams.h"

#include "app/PopUpMenu.h"
#include "platform/Dialogs.h"
#include "platform/Speech.h"
#include "support/OwnHome.h"
#include "support/WhenModalShown.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Presses Return in the question once it is up, whichever window shows it.
void pressReturnWhenShown()
{
    whenModalShown([](QWidget& question) { QTest::keyClick(&question, Qt::Key_Return); });
}

TEST(DesktopSeams, ReturnPressesTheDefaultButton)
{
    DesktopSeams::install();
    const struct {
        Dialogs::Buttons buttons;
        std::optional<Dialogs::Answer> defaultButton;  // none: the usual one
        int expected;
    } rows[] = {
        {Dialogs::Buttons::YesNo, std::nullopt, Dialogs::No},
        {Dialogs::Buttons::YesNo, Dialogs::Yes, Dialogs::Yes},
        {Dialogs::Buttons::YesNoCancel, std::nullopt, Dialogs::Cancel},
        {Dialogs::Buttons::YesNoCancel, Dialogs::Yes, Dialogs::Yes},
        {Dialogs::Buttons::YesNoCancel, Dialogs::No, Dialogs::No},
        {Dialogs::Buttons::YesCancel, std::nullopt, Dialogs::Cancel},
        {Dialogs::Buttons::YesCancel, Dialogs::Yes, Dialogs::Yes},
        // OK answers as Yes.
        {Dialogs::Buttons::OkCancel, std::nullopt, Dialogs::Cancel},
        {Dialogs::Buttons::OkCancel, Dialogs::Yes, Dialogs::Yes},
    };
    for (const auto& row : rows) {
        pressReturnWhenShown();
        const int answer = row.defaultButton ? Dialogs::ask("Request object ID# 7 again?", row.buttons, *row.defaultButton)
                                             : Dialogs::ask("Request object ID# 7 again?", row.buttons);
        EXPECT_EQ(answer, row.expected) << int(row.buttons) << " default " << row.defaultButton.value_or(Dialogs::Answer(-1));
    }
    Dialogs::setBackend(nullptr);
    Speech::setVoice(nullptr);
    PopUpMenu::setPresenter(nullptr);
}

// The desktop's file dialog keeps what it last showed in the user's
// configuration folder: a test's dialog keeps it in the test's own.
TEST(DesktopSeams, AFileDialogKeepsItsStateInTheTestsOwnConfigurationFolder)
{
    DesktopSeams::install();
    const QString kept = OwnHome::root() + QStringLiteral("/home/.config/QtProject.conf");
    ASSERT_FALSE(QFile::exists(kept));
    whenModalShown([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(Dialogs::backend().openFile(QStringLiteral("Open"), QStringLiteral("All files (*)")), QString());
    EXPECT_TRUE(QFile::exists(kept));
    Dialogs::setBackend(nullptr);
    Speech::setVoice(nullptr);
    PopUpMenu::setPresenter(nullptr);
}

// A question the editor takes back while it is up closes and answers
// Cancel, whatever its buttons; one taken back before it is asked never
// shows. Return, after that, answers as the buttons say.
TEST(DesktopSeams, AQuestionTakenBackClosesAndAnswersCancel)
{
    DesktopSeams::install();
    for (const Dialogs::Buttons buttons : {Dialogs::Buttons::YesNo, Dialogs::Buttons::OkCancel,
                                           Dialogs::Buttons::YesNoCancel, Dialogs::Buttons::YesCancel}) {
        SCOPED_TRACE(int(buttons));
        Dialogs::Withdrawal question;
        bool shown = false;
        whenModalShown([&](QWidget&) {
            shown = true;
            question.withdraw();
        });
        EXPECT_EQ(Dialogs::ask("Request object ID# 7 again?", buttons, Dialogs::Yes, question), Dialogs::Cancel);
        EXPECT_TRUE(shown);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the question stayed up";
        EXPECT_FALSE(question.close) << "nothing left to close";

        Dialogs::Withdrawal early;
        early.withdraw();
        EXPECT_EQ(Dialogs::ask("Request object ID# 7 again?", buttons, Dialogs::Yes, early), Dialogs::Cancel);

        Dialogs::Withdrawal answered;
        pressReturnWhenShown();
        EXPECT_EQ(Dialogs::ask("Request object ID# 7 again?", buttons, Dialogs::Yes, answered), Dialogs::Yes);
    }
    Dialogs::setBackend(nullptr);
    Speech::setVoice(nullptr);
    PopUpMenu::setPresenter(nullptr);
}

TEST(DesktopSeams, AGroupOpensItsEntriesAsASubmenu)
{
    DesktopSeams::install();
    // Down to the group, Right opens it on its first entry, Down to the
    // second, Return chooses it; Escape closes whatever is left open.
    const QList<int> keys{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return};
    int next = 0;
    int ticks = 0;
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup && popup->isVisible())
            QTest::keyClick(popup, Qt::Key(next < keys.size() ? keys[next++] : int(Qt::Key_Escape)));
        if (++ticks > 200)
            poll->stop();
    });
    poll->start();
    const QList<PopUpMenu::Entry> entries{
        {QStringLiteral("A"), 1},
        {QStringLiteral("G"), 0, true, {{QStringLiteral("B"), 2}, {QStringLiteral("C"), 3}}},
        {QStringLiteral("D"), 4},
    };
    EXPECT_EQ(PopUpMenu::show(entries, 10, 10), 2);
    poll->stop();
    poll->deleteLater();
    Dialogs::setBackend(nullptr);
    Speech::setVoice(nullptr);
    PopUpMenu::setPresenter(nullptr);
}

} // namespace
