// The command line's way into the speaking front end: "--speaking-front-end"
// read from the program's arguments, and a start with it that ends with the
// front end in front and active, the main window behind it, also when
// start-up had something to say.
#include "support/ShellFixture.h"

#include "app/StartUpOrder.h"
#include "app/ui/App.h"
#include "main/ui/KMAIN.h"
#include "speech_front_end/ui/QIVS.h"
#include "speech_front_end/ui/QIVSListClass.h"

#include <QApplication>
#include <QTest>

namespace {

TEST(LaunchOptionsFromArguments, OnlyTheWholeOptionAfterTheProgramsNameCounts)
{
    const struct {
        const char* name;
        QStringList arguments;
        bool speakingFrontEnd;
    } cases[] = {
        {"none", {"rt9-editor"}, false},
        {"the option", {"rt9-editor", "--speaking-front-end"}, true},
        {"among the toolkit's own", {"rt9-editor", "-platform", "offscreen", "--speaking-front-end"}, true},
        {"the program's name alone", {"--speaking-front-end"}, false},
        {"with a value", {"rt9-editor", "--speaking-front-end=yes"}, false},
        {"in another letter case", {"rt9-editor", "--Speaking-Front-End"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(App::LaunchOptions::FromArguments(c.arguments).speakingFrontEnd, c.speakingFrontEnd);
    }
}

class LaunchedStart : public ShellFixture {
protected:
    // Launches as the program does with these arguments and runs the event
    // loop until start-up has shown its windows.
    void launch(const QStringList& arguments)
    {
        App::Launch(App::LaunchOptions::FromArguments(arguments));
        ASSERT_TRUE(QTest::qWaitFor([] { return StartUpOrder::Done(StartUpOrder::Step::ShowMain); }, 20000))
            << "start-up never showed its windows";
    }
};

TEST_F(LaunchedStart, TheOptionEndsStartUpWithTheFrontEndInFront)
{
    ASSERT_NO_FATAL_FAILURE(launch({"rt9-editor", "--speaking-front-end"}));
    QIVS* front = QIVS::existing();
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == front; }));
    EXPECT_TRUE(front->isVisible());
    ASSERT_NE(KMAIN::existing(), nullptr);
    EXPECT_TRUE(KMAIN::existing()->isVisible());
    // F5 there starts the program mode, as from its menu.
    QTest::keyClick(front, Qt::Key_F5);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(front->XList[1]));
}

// No MIDI service answers: start-up's message shows once the main window is
// up, and answering it hands the activation to the main window, the box's
// owner, as the desktop's box does. The front end is in front again after it,
// and the keys reach it.
TEST_F(LaunchedStart, TheFrontEndIsInFrontAgainAfterStartUpsMessage)
{
    midi.setAvailable(false);
    dialogs.onMessage = [](const QString&) {
        if (KMAIN* main = KMAIN::existing()) {
            QApplication::setActiveWindow(main);
            EXPECT_TRUE(QTest::qWaitForWindowActive(main));
        }
    };
    ASSERT_NO_FATAL_FAILURE(launch({"rt9-editor", "--speaking-front-end"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.messages.isEmpty(); }));
    EXPECT_EQ(dialogs.messages, QStringList{"Couldn't create a MIDI Client..."});
    QIVS* front = QIVS::existing();
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == front; }));
    QTest::keyClick(QApplication::activeWindow(), Qt::Key_F5);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(front->XList[1]));
}

TEST_F(LaunchedStart, WithoutTheOptionTheMainWindowIsInFrontAlone)
{
    ASSERT_NO_FATAL_FAILURE(launch({"rt9-editor"}));
    EXPECT_EQ(QIVS::existing(), nullptr);
    ASSERT_NE(KMAIN::existing(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == KMAIN::existing(); }));
}

} // namespace
