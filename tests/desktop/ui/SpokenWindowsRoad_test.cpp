// The speaking front end's windows by keys on the built editor, with the
// desktop's speech service speaking into the sound server's sink that plays
// nowhere: Menus > Program Menu > Rename opens the name field, and MIDI >
// Transmit Data > Programs the transmit window; each is heard as it opens,
// and Escape leaves it with the front end taking the keys back (the X server
// here runs no window manager, which would otherwise choose where the keys
// go).
#include "desktop/ui/DesktopRoad.h"

namespace {

using namespace desktop_road;

class SpokenWindowsRoad : public DesktopRoad {
protected:
    // Keys once the service has gone quiet; whether the service was heard
    // after them.
    bool heardAfter(std::initializer_list<const char*> keys)
    {
        const qsizetype from = afterSilence();
        if (from < 0)
            return false;
        for (const char* name : keys) {
            // Alt+Tab is pressed as a person presses it, Alt held first.
            if (qstrcmp(name, "alt+Tab") == 0)
                switchWindow();
            else
                key(name);
        }
        return waitUntil([&] { return heardSamples(from) > Rate / 4; });
    }
    // Whether the keys come to the window of this title (or, where
    // `title` is empty, to the front end); where not, says where they went.
    bool keysGoTo(const QString& title = {})
    {
        const bool came = waitUntil([&] {
            return title.isEmpty() ? focusedWindowId() == frontEnd : focusedWindow() == title;
        });
        if (!came)
            ADD_FAILURE() << "the keys went to " << focusedWindow().toStdString() << ", not "
                          << (title.isEmpty() ? std::string("the front end") : title.toStdString());
        return came;
    }
    // Keys that open a window over the front end, which is heard; then
    // Escape, heard, and the keys go to the front end again, which answers
    // the next one.
    void opensHeardAndEscapeGivesTheKeysBack(std::initializer_list<const char*> keys, const char* window)
    {
        EXPECT_TRUE(heardAfter(keys)) << window << " said nothing";
        EXPECT_NE(focusedWindowId(), frontEnd) << "no " << window;
        EXPECT_TRUE(heardAfter({"Escape"})) << "Escape in the " << window << " said nothing";
        keysGoTo();
        EXPECT_TRUE(heardAfter({"Down"})) << "the front end did not answer the next key";
    }
};

} // namespace

TEST_F(SpokenWindowsRoad, TheNameFieldIsHeardAndEscapeGivesTheFrontEndTheKeysBack)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    ASSERT_NO_FATAL_FAILURE(speechOn());
    key("F5");
    // Alt highlights the menu bar; four steps right reach Menus, Down opens
    // it and Return takes its first item, Program Menu; its second entry is
    // Rename.
    for (const char* name : {"alt", "Right", "Right", "Right", "Right", "Down", "Return"})
        key(name);
    ASSERT_TRUE(waitUntil([&] { return focusedWindow() == QLatin1String("Menu"); })) << "no spoken menu";
    const QString menu = focusedWindowId();
    key("Down");
    key("Down");
    opensHeardAndEscapeGivesTheKeysBack({"Return"}, "name field");
    EXPECT_NE(focusedWindowId(), menu);
    editor.terminate();
    expectCleanEnd();
}

TEST_F(SpokenWindowsRoad, TheTransmitWindowIsHeardAndEscapeGivesTheFrontEndTheKeysBack)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    ASSERT_NO_FATAL_FAILURE(speechOn());
    key("F5");
    // Three steps right reach MIDI; past MIDI Setup and Receive Data, Right
    // opens Transmit Data, whose first item is Programs.
    opensHeardAndEscapeGivesTheKeysBack({"alt", "Right", "Right", "Right", "Down", "Down", "Down", "Right", "Return"},
                                        "transmit window");
    editor.terminate();
    expectCleanEnd();
}

// Menus > Program Menu > "Save ... As...": the program arrangement window
// opens for the save; without a keyboard its fetch of the program is ended
// by Escape, and the save dialog opens and is heard. Escape cancels it: the
// arrangement window, which a cancelled save leaves open, is in front with
// the keys and says its name; Escape closes it and the front end has the
// keys again and says where they are.
TEST_F(SpokenWindowsRoad, AnArrangementWindowLeftOpenByACancelledSaveIsHeardInFront)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    ASSERT_NO_FATAL_FAILURE(speechOn());
    key("F5");
    for (const char* name : {"alt", "Right", "Right", "Right", "Right", "Down", "Return"})
        key(name);
    ASSERT_TRUE(waitUntil([&] { return focusedWindow() == QLatin1String("Menu"); })) << "no spoken menu";
    // Past Copy, Rename and Load/Write: Save.
    for (int step = 0; step < 4; ++step)
        key("Down");
    key("Return");
    // The fetch's progress, over the main window's title, waits for a
    // keyboard that is not there.
    ASSERT_TRUE(waitUntil([&] { return focusedWindow() == QLatin1String("RT9 Editor"); })) << "no fetch";
    EXPECT_TRUE(heardAfter({"Escape"})) << "the save dialog said nothing";
    keysGoTo(QStringLiteral("Save RT9 Program Arrangement As..."));
    EXPECT_TRUE(heardAfter({"Escape"})) << "the arrangement window said nothing";
    keysGoTo(QStringLiteral("Program Loader"));
    EXPECT_TRUE(heardAfter({"Escape"})) << "the front end said nothing";
    keysGoTo();
    editor.terminate();
    expectCleanEnd();
}

// MIDI > Receive Data > Programs, From 1101 To 1100: Start says "Wrong
// Range!"; once Return has answered it, the keys are in the receive window
// again and its field is heard, and Escape leaves it for the front end.
TEST_F(SpokenWindowsRoad, AWrongRangeAnsweredIsFollowedByWhereTheKeysAre)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    ASSERT_NO_FATAL_FAILURE(speechOn());
    key("F5");
    for (const char* name : {"alt", "Right", "Right", "Right", "Down", "Down", "Right", "Return"})
        key(name);
    ASSERT_TRUE(waitUntil([&] { return focusedWindow() == QLatin1String("Receive"); })) << "no receive window";
    for (const char* name : {"ctrl+a", "1", "1", "0", "1", "Tab", "ctrl+a", "1", "1", "0", "0"})
        key(name);
    EXPECT_TRUE(heardAfter({"Return"})) << "the box said nothing";
    keysGoTo(QStringLiteral("RT9 Editor"));
    EXPECT_TRUE(heardAfter({"Return"})) << "nothing was said once the box was answered";
    keysGoTo(QStringLiteral("Receive"));
    EXPECT_TRUE(heardAfter({"Escape"})) << "the front end said nothing";
    keysGoTo();
    editor.terminate();
    expectCleanEnd();
}

// The README's road to the writes, on a desktop with a window manager: from
// the front end, Alt+Tab (Alt held as a person holds it) to the main window,
// which is heard as it comes to the front; Ctrl+F5 opens the program's
// editor, heard as it opens; Alt+Tab back to the main window is heard again,
// and Ctrl+F6 opens the multi editor, heard too. A box the keyboard's silence brings meanwhile is answered.
TEST_F(SpokenWindowsRoad, TheMainWindowAndTheEditorsItsShortcutsOpenAreHeardAsTheyComeToTheFront)
{
    ASSERT_NO_FATAL_FAILURE(startWindowManager());
    ASSERT_NO_FATAL_FAILURE(startEditor());
    ASSERT_NO_FATAL_FAILURE(speechOn());
    const auto toMainWindow = [&](const char* from) {
        EXPECT_TRUE(heardAfter({"alt+Tab"})) << "the main window said nothing as it came to the front from " << from;
        keysGoTo(QStringLiteral("RT9 Editor"));
    };
    toMainWindow("the front end");
    const QString main = focusedWindowId();
    EXPECT_TRUE(heardAfter({"ctrl+F5"})) << "the program's editor said nothing as it opened";
    ASSERT_TRUE(waitUntil([&] { return focusedWindowId() != main; })) << "no editor opened";
    const QString programEditor = focusedWindow();
    toMainWindow("the program's editor");
    EXPECT_TRUE(heardAfter({"ctrl+F6"})) << "the multi editor said nothing as it opened";
    // The editor fetches what it shows, which no keyboard answers here: a
    // box may say so; answered, the keys are back in the multi editor.
    ASSERT_TRUE(waitUntil([&] {
        const QString now = focusedWindow();
        if (now == QLatin1String("RT9 Editor") && focusedWindowId() != main)
            key("Return");
        return now == QLatin1String("Multi");
    })) << "the keys went to " << focusedWindow().toStdString() << " after " << programEditor.toStdString();
    editor.terminate();
    expectCleanEnd();
}
