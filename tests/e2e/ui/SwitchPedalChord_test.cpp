// A switch pedal made to play a chord on the multi editor's switch-pedal
// page: the new mode and a chord key reach the keyboard's zone, the page asks
// the keyboard for the zone again, and the row it then draws is the one the
// keyboard holds.
#include "e2e/ui/EmulatedKeyboard.h"

#include "device/MultiImageFixture.h"
#include "emulator/MultiImage.h"
#include "emulator/ui/ModalRuns.h"

#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "device/ui/SpoolProgress.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "model/MultiClass.h"
#include "multi/New_SetupModule.h"
#include "multi/SetupGroups.h"
#include "multi/SetupPageTable.h"
#include "multi/ui/MultiPageFrame.h"
#include "multi/ui/RecMLTWin.h"
#include "multi/ui/SetupWin.h"
#include "support/ScriptedSeams.h"

#include <QWheelEvent>

namespace {

using namespace e2e;

class SwitchPedalChord : public EmulatedKeyboard {
protected:
    // The progress windows of a reception, as the application installs them.
    SwitchPedalChord()
    {
        SpoolProgress::install();
        RecMLTWin::install();
    }
    ~SwitchPedalChord() override
    {
        RecMLTWin::uninstall();
        SpoolProgress::uninstall();
        delete SetupWin::existing();
        Declaration_Module::Setup_Win = 0;
        Declaration_Module::CUR_Zone = 0;
    }

    // The keyboard's zone 1 byte of switch item `item` at `position`; every
    // item of the zones here is a full one.
    int keyboardSwitchByte(int item, int position)
    {
        const rt9emu::MultiImage& multi = emulator.keyboard().multi(0);
        const QList<rt9emu::MultiImage::Zone> zones = multi.zones();
        if (zones.size() < 2)
            return -999;
        return qint8(multi.image().at(zones[1].switchesAt + 157 * item + position));
    }
    static bool shownChord(int base)
    {
        const auto visible = [base](int field) { return New_SetupModule::MLT_SW[std::size_t(base + field)].Visible; };
        return visible(10) && visible(17) && visible(18) && !visible(0) && !visible(2) && !visible(5);
    }
};

TEST_F(SwitchPedalChord, ChordModeAndAKeyReachTheKeyboardsZoneAndTheRowFollowsIt)
{
    constexpr int Pedal1b = 17, ModeAt = 4, FirstKeyAt = 46;
    ASSERT_NO_FATAL_FAILURE(startEditor());
    // Two zones, every switch sending a controller.
    emulator.keyboard().putMulti(0, rt9emu::MultiImage(multi_image::multiImage("Road Multi", {}, true, 2)
                                                       + multi_image::switchZone({})
                                                       + multi_image::switchZone({})));
    SetupWin::showMe();
    SetupWin& window = *SetupWin::existing();
    // "Receive Current Multi" from the editor's MIDI menu, its progress
    // window up while the keyboard answers.
    dialogs.onModal = emulator_testing::runUntilClosed;
    {
        AnsweringMenu receive;
        receive.path = {QStringLiteral("Receive Current Multi")};
        window.ShowMenu(2);
    }
    const MultiClass& edited = *Program_Banks_Module::NQ4SET;
    ASSERT_TRUE(waitFor([&] { return edited.EXPORT_ZONE(1) == emulator.keyboard().multi(0).zone(1); }));
    dialogs.onModal = nullptr;
    window.ButZ[1]->Click();
    ASSERT_EQ(Declaration_Module::CUR_Zone, 1);

    window.DisplayCon(SetupPageTable::PedalSW);
    MultiPageFrame& page = *dynamic_cast<MultiPageCon&>(*window.Page(SetupPageTable::PedalSW)).Frame;
    ASSERT_FALSE(shownChord(1700));

    // "Pedal SW 1b": its "Mode" set to "Chord".
    AnsweringMenu menu;
    menu.path = {QStringLiteral("Chord")};
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(230, 114));
    ASSERT_TRUE(waitFor([&] { return keyboardSwitchByte(Pedal1b, ModeAt) == 1; }));
    ASSERT_TRUE(waitFor([&] { return shownChord(1700); })) << "the zone came back in its new shape";
    EXPECT_EQ(edited.r_MULTI_PAR_VALUE(SetupGroup::PedalSwitches, 1, 1707), 1);

    // Its first key, one step a notch of the wheel.
    Win_Manage_Module::Pref_Control[0] = 1;
    const QPoint key1(380, 130);
    ASSERT_EQ(page.FindControl(key1.x(), key1.y()), 1710);
    QTest::mouseMove(&page, key1);
    QWheelEvent notch(key1, page.mapToGlobal(key1), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&page, &notch);
    const int key = edited.r_MULTI_PAR_VALUE(SetupGroup::PedalSwitches, 1, 1710);
    EXPECT_NE(key, 0);
    ASSERT_TRUE(waitFor([&] { return keyboardSwitchByte(Pedal1b, FirstKeyAt) == key; }));

    // The player changes the second key on the keyboard; a press on "Mode",
    // its menu closed unchosen, brings the row back as the keyboard holds it.
    emulator.keyboard().multi(0).applyParameter(5, 1, 3, Pedal1b, 22, 64);
    menu.path = {};
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(230, 114));
    ASSERT_TRUE(waitFor([&] { return New_SetupModule::MLT_SW[1711].mValue == 64; }));
    EXPECT_TRUE(shownChord(1700));
    EXPECT_EQ(New_SetupModule::MLT_SW[1710].mValue, key);
    EXPECT_EQ(edited.EXPORT_ZONE(1), emulator.keyboard().multi(0).zone(1));
}

} // namespace
