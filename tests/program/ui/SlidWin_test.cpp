// The "Controls" window: opened from the mixer's channel menu, its keys, and
// the refreshes that reach its panel.
#include "support/ShellFixture.h"

#include "controls/ui/DrawnControlTesting.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Button_Class.h"
#include "device/NRPN_Module.h"
#include "performance/Mix_Module.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramEditViews.h"
#include "program/ui/CommonPanels.h"
#include "program/ui/New_ProgramModule_Form.h"
#include "program/ui/SlidWin.h"

#include <QTest>

#include <gtest/gtest.h>

namespace slidwin_test {

// Returns the shared table entry itself, so a change a test makes to it, such as its Group, lasts
// until it is put back.
QvSVirPRGCont& entry(int id) { return New_ProgramModule::QVSCOM[std::size_t(id)]; }
// Channels count from 0 here, so index 4 is the one the menu calls "Channel 5".
int& stored(int channel, int id) { return New_ProgramModule::PRG_COM[std::size_t(channel)][std::size_t(id)]; }

QImage shown(const SlidWin& window, int id)
{
    // Cuts the control's own rectangle out of the panel's surface, so drawing elsewhere cannot
    // affect a comparison. The fixed image format makes two cuts comparable pixel by pixel.
    const QvSVirPRGCont& c = entry(id);
    return window.CMN_Slid->Surface().copy(c.Left, c.Top, c.width, c.Height).convertToFormat(QImage::Format_ARGB32);
}

class SlidWinTest : public ShellFixture {
protected:
    SlidWinTest() { startUp(); }

    // Opens the window from the mixer's menu on a channel (0..15).
    SlidWin& open(int channel)
    {
        // The number is the menu entry to answer with, and -1 dismisses the menu. The answer holds
        // while this object lives, so it must exist before ChannelMenu is called.
        ScriptedMenu menu(channel);
        SlidWin::ChannelMenu(100, 100);
        EXPECT_TRUE(SlidWin::existing());
        EXPECT_TRUE(DrawnControlTesting::showExposed(SlidWin::instance()));
        return SlidWin::instance();
    }
};

TEST_F(SlidWinTest, TheMixersChannelMenuMakesTheChannelCurrentThenOpensTheWindow)
{
    {
        // The inner scope ends this scripted menu before open() sets up its own answer. The size
        // is asserted first because first() and last() need a list that is not empty.
        ScriptedMenu dismissed(-1);
        SlidWin::ChannelMenu(100, 100);
        ASSERT_EQ(dismissed.shown.size(), 16);
        EXPECT_EQ(dismissed.shown.first(), QStringLiteral("Channel 1"));
        EXPECT_EQ(dismissed.shown.last(), QStringLiteral("Channel 16"));
    }
    EXPECT_EQ(SlidWin::existing(), nullptr) << "dismissing the menu opens nothing";
    EXPECT_FALSE(Mix_Module::LoadON);

    // Stored before the window opens: the opening itself must load the channel's value into the
    // control, which is checked further down through mValue.
    stored(4, 45) = 127;
    SlidWin& window = open(4);
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 4);
    EXPECT_TRUE(Mix_Module::LoadON);
    EXPECT_EQ(Declaration_Module::Slid_Win, 1);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Controls"));
    EXPECT_EQ(window.size(), QSize(702, 231));
    EXPECT_EQ(window.CMN_Slid->geometry(), QRect(0, 0, 702, 231));
    EXPECT_EQ(window.ExitC->parentWidget(), window.CMN_Slid);
    EXPECT_EQ(window.ExitC->Caption(), QStringLiteral("OK"));
    EXPECT_EQ(window.ExitC->height(), 20);
    EXPECT_EQ(entry(45).mValue, 127) << "the panel shows channel 5's program";
    Mix_Module::LoadON = false;

    // Each activation makes the next parameter message repeat its address
    // and the window the one the value pop-up returns to.
    NRPN_Module::NRPN_1 = 12;
    // Cleared, like NRPN_1 set to 12 above, so that the activation visibly changes both. The event
    // is sent straight to the window and handled before sendEvent returns, without waiting for the
    // window system.
    New_ProgramModule::Cur_Form = nullptr;
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
    EXPECT_EQ(NRPN_Module::NRPN_1, 0);
    EXPECT_EQ(New_ProgramModule::Cur_Form, &window);
}

TEST_F(SlidWinTest, KeysGoToTheArmedControlEscapeClosesAndEveryOtherKeyIsLeftToTheNotePlayer)
{
    // change is the expected step from 60: Up gives 61, Down gives 59, and 0 means the key left
    // the value alone.
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool armed;
        int change;
    };
    const Case cases[] = {
        {"up", Qt::Key_Up, {}, true, 1},
        {"right", Qt::Key_Right, {}, true, 1},
        {"down", Qt::Key_Down, {}, true, -1},
        {"left", Qt::Key_Left, {}, true, -1},
        {"up, nothing armed", Qt::Key_Up, {}, false, 0},
        {"Return, nothing armed", Qt::Key_Return, {}, false, 0},
        {"a note key", Qt::Key_A, {}, true, 0},
        {"Command-W", Qt::Key_W, Qt::ControlModifier, true, 0},
    };
    SlidWin& window = open(3);
    for (const Case& c : cases) {
        stored(3, 44) = 60;
        entry(44).Refresh(3, 0);
        // The active control is set even in the cases with nothing armed, so ACT_READY alone
        // decides whether an arrow key changes the value. The refresh before it loads the 60 into
        // the control, so no case starts from the last one's result.
        New_ProgramModule::QVSACT = &entry(44);
        New_ProgramModule::ACT_READY = c.armed;
        QTest::keyClick(&window, c.key, c.modifiers);
        EXPECT_EQ(stored(3, 44), 60 + c.change) << c.what;
        EXPECT_EQ(Declaration_Module::Slid_Win, 1) << c.what;
    }

    // Escape is tried with a control armed, to show that it closes the window and is not taken as
    // a key for the control.
    New_ProgramModule::ACT_READY = true;
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(Declaration_Module::Slid_Win, 0);
    New_ProgramModule::ACT_READY = false;
}

TEST_F(SlidWinTest, OnlyControllerRefreshesReachItsPanelAndOnlyWhileItIsOpen)
{
    SlidWin& window = open(0);
    // Refreshes find the window through this slot, which is installed while the window is open and
    // must be gone again once it has closed.
    ASSERT_TRUE(SlidersView::Slot.installed());

    // The picture at value 0 is the reference for the rest of the test: different after a change
    // to 120, equal again once 0 has been redrawn.
    stored(0, 43) = 0;
    window.Par_SetValueC(43);
    const QImage low = shown(window, 43);

    // A change that takes the ordinary program-common path is shown.
    entry(43).PutValue(0, 0, 120);
    EXPECT_EQ(stored(0, 43), 120);
    EXPECT_NE(shown(window, 43), low);

    // An entry outside the controllers' group is left alone.
    stored(0, 43) = 0;
    // With the group at 113 the call must skip the control, so the panel still shows 120 although
    // 0 is stored. Back at 114, the same call draws the 0.
    entry(43).Group = 113;
    window.Par_SetValueC(43);
    EXPECT_NE(shown(window, 43), low);
    entry(43).Group = 114;
    window.Par_SetValueC(43);
    EXPECT_EQ(shown(window, 43), low);

    window.ExitC->Click();
    // The click only schedules the deletion. The posted event has to be delivered before
    // existing() can be expected to return null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Declaration_Module::Slid_Win, 0);
    EXPECT_EQ(SlidWin::existing(), nullptr);
    EXPECT_FALSE(SlidersView::Slot.installed());
    entry(43).PutValue(0, 0, 90);
    EXPECT_EQ(SlidWin::existing(), nullptr) << "a closed window is not made to be refreshed";
}

TEST_F(SlidWinTest, PictureForTheGallery)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder for the pictures";
    // Gives the eleven controls rising values, from 11 for id 41 to 121 for id 51. They are stored
    // before the window opens, so that opening it picks them up.
    for (int id = 41; id <= 51; ++id)
        stored(1, id) = (id - 40) * 11;
    SlidWin& window = open(1);
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath(QStringLiteral("sliders_window.png"))));
}

} // namespace slidwin_test
