// The arpeggiator editor window: its place and controls, a program's block
// (or a preset's) loaded into the values, the panel and the grid with
// nothing sent, a short or damaged block keeping the grid as it was, the two
// views, the controls and the view a changed value switches, activation
// asking by the family shown, a zone shown with a read-only grid, and a
// program's step edit on the wire.
#include "ArpWindowFixture.h"
#include "arpeggiator/ArpBlocks.h"

#include "device/ControlRuns.h"
#include "device/DeviceWire.h"
#include "model/MultiZoneBuilder.h"

#include "app/Declaration_Module.h"
#include "arpeggiator/ArpEditView.h"
#include "arpeggiator/ArpParameters.h"
#include "arpeggiator/Arp_Module.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/Arp_Con.h"
#include "arpeggiator/ui/SeqClass.h"
#include "controls/ui/Button_Class.h"
#include "device/NRPN_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "model/MultiClass.h"
#include "model/StoredObjectKinds.h"
#include "multi/SetupView.h"

#include <QTest>

namespace arp_edit_test {

namespace P = ArpParameters;
using ControlRuns::Controls;

// Adds a multi to the window fixture, along with helpers that open the editor for a family, read
// its grid back and activate its window.
class ArpEditor : public ArpWindowFixture {
protected:
    void TearDown() override
    {
        // The base is torn down first and the global multi released after it, so whatever the
        // base's teardown touches can still find the multi.
        ArpWindowFixture::TearDown();
        Program_Banks_Module::NQ4SET.reset();
    }
    // Opens the editor for a family, or switches the open one over. Tests hold the returned
    // reference across a later showMe for another family, so both calls have to work on the same
    // window.
    static ArpEdit& shown(int family)
    {
        ArpEdit::showMe(family);
        return *ArpEdit::existing();
    }
    // What a load left: the step count and every step's four values.
    static std::vector<std::array<int, 4>> steps(const ArpEdit& w)
    {
        const SeqClassModel& g = w.ArpSeq->Model();
        std::vector<std::array<int, 4>> all;
        // Only steps below the count are read. Values held in the arrays beyond it are no part of
        // what the grid shows.
        for (int i = 0; i < g.NumOfSteps; ++i) {
            const auto at = std::size_t(i);
            all.push_back({g.ValueNOTE[at], g.ValueVEL[at], g.ValueDUR[at], g.ValueBEAT[at]});
        }
        return all;
    }
    // Delivers a window activation without relying on the platform to focus the window. What
    // opening the window sent is cleared first, and sendEvent returns only after the event is
    // handled, so the backend can be read straight away.
    void activate(QWidget& w)
    {
        backend.clearSent();
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activation);
    }
    // A multi whose zone 0 plays the step sequencer with four steps.
    static void stepZone(int velocityPattern)
    {
        auto multi = std::make_unique<MultiClass>();
        multi->DATA = zone_builder::build({{.stepCounts = {{4, 4, 4, 0, 4}}}}, true);
        // The zone table is read on the next line, so the offsets have to be worked out first.
        multi->Calculate_Offsets();
        const int arp = multi->ZoneTable[0].arp;
        // Offsets count from the start of the zone's arpeggiator block: 41 is the mode, with 1 for
        // the step sequencer, 51 the step count, 11 the velocity pattern and 18 the velocity,
        // where 6 selects the pattern. The notes start at 52, one byte per step, and become 60 to
        // 63.
        multi->set_Int(arp + 41, 1);
        multi->set_Int(arp + 51, 4);
        multi->set_Int(arp + 11, velocityPattern);
        multi->set_Int(arp + 18, 6);
        for (int i = 0; i < 4; ++i)
            multi->set_Int(arp + 52 + i, 60 + i);
        Program_Banks_Module::NQ4SET = std::move(multi);
    }
};

TEST_F(ArpEditor, TheWindowHoldsThePanelTheGridAndOK)
{
    ArpEdit& w = shown(ParameterFamily::ProgramCommon);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Arp Settings"));
    EXPECT_EQ(w.size(), QSize(828, 700));
    EXPECT_EQ(w.ExitC->pos(), QPoint(766, 672));
    EXPECT_EQ(w.ExitC->Caption(), QStringLiteral("OK"));
    EXPECT_EQ(w.ArpX->geometry(), QRect(0, 4, 828, 110));
    EXPECT_EQ(w.ArpSeq->pos(), QPoint(6, 115));
    // From x 6 the window leaves 822 pixels, which hold 22 whole columns of 36.
    EXPECT_EQ(w.ArpSeq->width(), 22 * 36) << "the whole columns that fit the window";
    // The grid stays hidden until a step sequencer block is loaded or the mode is changed to it.
    EXPECT_FALSE(w.ArpSeq->isVisible());
    const SeqClassModel& grid = w.ArpSeq->Model();
    EXPECT_TRUE(grid.EditON);
    EXPECT_FALSE(grid.hasBar);
    EXPECT_EQ(grid.ScaleX, 1.0f);
    w.resize(900, 640);
    // The button keeps its distance from the right edge: 828 - 766 and 900 - 838 are both 62.
    EXPECT_EQ(w.ExitC->pos(), QPoint(838, 610)) << "10 from the corner, 20 high in the editor's button look";
    QTest::mouseClick(w.ExitC, Qt::LeftButton);
    EXPECT_FALSE(Declaration_Module::ArpEdit_ON);
}

// Follows a program's block from the channel's stored program through Display_Arp to the values,
// panel and grid, and then one grid edit back out to the wire.
TEST_F(ArpEditor, AProgramBlockIsShownAndNothingOfItIsSent)
{
    // The current channel decides which program the window shows, so it is set before the window
    // opens.
    Declaration_Module::CUR_CHANNEL = 3;
    ArpEdit& w = shown(ParameterFamily::ProgramCommon);
    QByteArray block = stepBlock(3);
    // Bytes 16 and 17 form one number, high byte first, in hundredths of a bpm: 47 * 256 + 26 =
    // 12058, which is read as tempo 120 and fraction 58.
    block[16] = char(47);
    block[17] = char(26);
    // A signed byte: 244 - 256 = -12, the shift amount expected below.
    block[21] = char(244);
    // Cleared after the window is open, so that whatever opening it sent does not count against
    // the load.
    backend.clearSent();
    // The block comes as a reception leaves it in the channel's program.
    Program_Banks_Module::NQ4EDIT[3]->DAT_ARP = block;
    Program_Banks_Module::NQ4EDIT[3]->Display_Arp(3);
    EXPECT_TRUE(backend.sent().isEmpty()) << "a loaded step is no edit";
    EXPECT_EQ(steps(w), (std::vector<std::array<int, 4>>{{-12, 100, 50, 1}, {-11, 101, 51, 2}, {-10, 102, 52, 3}}));
    EXPECT_TRUE(w.ArpSeq->isVisible());
    EXPECT_EQ(w.ArpX->height(), 118);
    EXPECT_EQ(Arp_Module::ARP_VAL[P::NumberSteps], 3);
    EXPECT_EQ(Arp_Module::ARP_VAL[P::Tempo], 120);
    EXPECT_EQ(Arp_Module::ARP_VAL[P::Fraction], 58);
    EXPECT_EQ(Arp_Module::ARP_VAL[P::ShiftAmount], -12);

    Program_Banks_Module::NQ4EDIT[4]->DAT_ARP = stepBlock(5);
    // Channel 4 has a block of 5 steps while channel 3 is the current one, so the grid must still
    // hold 3.
    Program_Banks_Module::NQ4EDIT[4]->Display_Arp(4);
    EXPECT_EQ(steps(w).size(), 3u) << "another channel's program is not the one shown";

    // A grid edit goes out with its step as instance.
    w.ArpSeq->set_NOTE(4, -12);
    // The first argument is the channel, 3, the fifth the step, 4, and the last the note. The step
    // lies beyond the three loaded ones and is sent all the same.
    EXPECT_EQ(ControlRuns::asControls(backend.sent()), ControlRuns::full(3, 1, 0, 6, 4, 34, -12));
    // The value is split into two 7-bit parts after a negative number is taken up by 8192: 8192 -
    // 12 = 8180 = 63 * 128 + 116.
    EXPECT_EQ(ControlRuns::high(-12), 63);
    EXPECT_EQ(ControlRuns::low(-12), 116);
}

// A block has to be checked whole before any of it is stored: a load that gave up halfway would
// leave a mix of old and new steps.
TEST_F(ArpEditor, ABlockTooShortOrDamagedKeepsTheGridAsItWas)
{
    ArpEdit& w = shown(ParameterFamily::ProgramCommon);
    const auto three = std::vector<std::array<int, 4>>{{-12, 100, 50, 1}, {-11, 101, 51, 2}, {-10, 102, 52, 3}};
    QByteArray longClassic = stepBlock(3);
    longClassic[51] = char(255);
    const struct {
        // Four of the blocks start at note 30, while the grid holds -12 to -10, so even one step
        // taken from them would show. The block cut in its last beat has its earlier steps
        // complete, which catches a load that stores step by step. 49 steps are refused even
        // though none of their bytes is missing.
        const char* name;
        QByteArray block;
        int steps;
    } cases[] = {
        {"255 steps", stepBlock(255, 120), 3},
        {"cut before its steps", stepBlock(5, 60, 30), 3},
        {"cut in its last beat", stepBlock(5, 93, 30), 3},
        {"49 steps, whole", stepBlock(49, -1, 30), 3},
        {"shorter than the common fields", stepBlock(5, 45, 30), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The good block is loaded again for each case, so that a case which changed the grid
        // cannot spoil the next.
        w.Arrange_Arp_Prg(stepBlock(3));
        // Set by hand, so the check below starts from a known count whatever the load before it
        // left.
        Arp_Module::ARP_VAL[P::NumberSteps] = 3;
        backend.clearSent();
        w.Arrange_Arp_Prg(c.block);
        EXPECT_EQ(steps(w), three);
        EXPECT_EQ(Arp_Module::ARP_VAL[P::NumberSteps], 3);
        EXPECT_TRUE(w.ArpSeq->isVisible());
        EXPECT_TRUE(backend.sent().isEmpty());
    }
    QByteArray off = stepBlock(3);
    // Byte 41 is the mode, and 200 is not one. It is loaded as -1: the mode control stays visible
    // so that a mode can be chosen, the grid is hidden and the panel takes its full height of 600.
    off[41] = char(200);
    w.Arrange_Arp_Prg(off);
    EXPECT_EQ(Arp_Module::ARP_VAL[P::Mode], -1);
    EXPECT_EQ(w.ArpX->ARP_PAR[P::Mode].Visible, true);
    EXPECT_FALSE(w.ArpSeq->isVisible());
    EXPECT_EQ(w.ArpX->height(), 600);
}

TEST_F(ArpEditor, APresetIsReadFromItsTwentyFirstByte)
{
    ArpEdit& w = shown(ParameterFamily::ProgramCommon);
    ObjArpClass preset;
    // The name is padded to exactly 20 characters, so the block begins at index 20. Its first note
    // is 7, unlike the -12 other blocks start with by default, so the steps must have come from
    // this preset.
    preset.DATA = QByteArray("  Rolling Eights    ") + stepBlock(2, -1, 7);
    backend.clearSent();
    preset.DisplayPreset();
    EXPECT_EQ(steps(w), (std::vector<std::array<int, 4>>{{7, 100, 50, 1}, {8, 101, 51, 2}}));
    EXPECT_TRUE(backend.sent().isEmpty());

    ObjArpClass cut;
    cut.DATA = QByteArray("Cut", 20) + stepBlock(6).left(70);
    cut.DisplayPreset();
    EXPECT_EQ(steps(w).size(), 2u) << "a preset shorter than a whole block leaves the grid";
}

TEST_F(ArpEditor, AChangedValueSwitchesItsControlsAndTheView)
{
    ArpEdit& w = shown(ParameterFamily::ProgramCommon);
    w.Arrange_Arp_Prg(stepBlock(3));
    QByteArray classic = stepBlock(3);
    // Mode 0 is the classic arpeggiator. The block still carries three steps, but the check below
    // is that the grid keeps those it already had.
    classic[41] = char(0);
    w.Arrange_Arp_Prg(classic);
    EXPECT_EQ(steps(w).size(), 3u) << "a classic block leaves the steps";
    auto& par = w.ArpX->ARP_PAR;
    // Sends a value down the path a changed control takes, with the id used both to pick the
    // control and as its number.
    const auto change = [&](int id, int value) {
        Arp_Module::ARP_ValueChanged(par[std::size_t(id)], 0, id, value);
    };
    // Velocity 5 brings out the fixed velocity and 6 the pattern; any other value, such as 7,
    // hides both.
    const struct {
        int velocity;
        bool fixed, pattern;
    } velocities[] = {{5, true, false}, {6, false, true}, {7, false, false}};
    for (const auto& v : velocities) {
        change(P::Velocity, v.velocity);
        EXPECT_EQ(par[P::FixedVelocity].Visible, v.fixed) << v.velocity;
        EXPECT_EQ(par[P::VelocityPattern].Visible, v.pattern) << v.velocity;
    }
    // Leaving the step sequencer hides the grid but does not empty it, which is why going back to
    // mode 1 below needs no new load.
    change(P::Mode, 0);
    EXPECT_FALSE(w.ArpSeq->isVisible());
    EXPECT_EQ(w.ArpX->height(), 600);
    change(P::Mode, 1);
    EXPECT_TRUE(w.ArpSeq->isVisible()) << "at once, with the steps it holds";
    EXPECT_EQ(steps(w).size(), 3u);
    // The step count is a panel value, and changing it has to reach the grid's model as well.
    change(P::NumberSteps, 5);
    EXPECT_EQ(w.ArpSeq->Model().NumOfSteps, 5);
}

// The family shown decides what is asked for, not the mode of the keyboard. Each case therefore
// pairs a family with a mode that does not belong to it.
TEST_F(ArpEditor, ActivationAsksForTheArpeggiatorOfTheFamilyShown)
{
    // Channel and zone have different numbers, so a request that took one for the other would not
    // match. The zone is the last argument of the zone's request.
    Declaration_Module::CUR_CHANNEL = 2;
    Declaration_Module::CUR_Zone = 3;
    const struct {
        const char* name;
        int family, keyboardMode;
        QList<QByteArray> asked;
    } cases[] = {
        {"a program in multi mode", ParameterFamily::ProgramCommon, Win_Manage_Module::MultiMode,
         {device_wire::dumpRequest(2, 0, 2, 6, 0)}},
        {"a program in song mode", ParameterFamily::ProgramCommon, Win_Manage_Module::SongMode,
         {device_wire::dumpRequest(2, 0, 2, 6, 0)}},
        {"a zone in program mode", ParameterFamily::Multi, Win_Manage_Module::ProgramMode,
         {device_wire::dumpRequest(11, 0, 0, 2, 3)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Win_Manage_Module::NQ4_Mode = c.keyboardMode;
        ArpEdit& w = shown(c.family);
        // Stands for an address left over from an earlier message. Activation must reset it to 0,
        // and it is set after the window opens so that only the activation can have done so.
        NRPN_Module::NRPN_1 = 9;
        activate(w);
        EXPECT_EQ(backend.sent(), c.asked);
        EXPECT_EQ(NRPN_Module::NRPN_1, 0) << "the next message carries its whole address";
    }
}

TEST_F(ArpEditor, AZoneIsShownWithAReadOnlyGridAndOnlyAZoneWindowTakesZones)
{
    // The zone exists before the window opens, so the missing hook below is due to the family
    // shown and not to a missing multi.
    stepZone(9);
    ArpEdit& w = shown(ParameterFamily::ProgramCommon);
    EXPECT_FALSE(SetupView::ArpEditor.installed()) << "a received zone stays the multi editor's";
    // The open window is switched to the zone family, which installs the hook through which
    // Display_Zone reaches the editor. Switching back at the end removes it.
    ArpEdit::showMe(ParameterFamily::Multi);
    ASSERT_TRUE(SetupView::ArpEditor.installed());
    EXPECT_FALSE(w.ArpSeq->Model().EditON);
    backend.clearSent();
    Program_Banks_Module::NQ4SET->Display_Zone(0);
    // Zones are counted from 0 in the code and from 1 in the title.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Arp Settings - Zone 1"));
    EXPECT_TRUE(w.ArpSeq->isVisible());
    EXPECT_EQ(steps(w).size(), 4u);
    // The fourth step's note: 60 + 3.
    EXPECT_EQ(steps(w)[3][0], 63);
    EXPECT_TRUE(backend.sent().isEmpty());
    // A press on the read-only grid edits nothing.
    QTest::mousePress(w.ArpSeq, Qt::LeftButton, {}, QPoint(10, 100));
    QTest::mouseMove(w.ArpSeq, QPoint(10, 60));
    QTest::mouseRelease(w.ArpSeq, Qt::LeftButton, {}, QPoint(10, 60));
    EXPECT_EQ(steps(w)[0][0], 60);
    EXPECT_TRUE(backend.sent().isEmpty());
    ArpEdit::showMe(ParameterFamily::ProgramCommon);
    EXPECT_FALSE(SetupView::ArpEditor.installed());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Arp Settings")) << "the program's window names no zone";
}

// A zone brings every arpeggiator value it keeps to the editor, each unlike
// what the editor held before and unlike a fresh editor's.
TEST_F(ArpEditor, AZonesArpeggiatorReachesTheEditorWhole)
{
    auto multi = std::make_unique<MultiClass>();
    // Two zones are built and the second is used, so a load that read the first zone would miss
    // the values.
    multi->DATA = zone_builder::build({{}, {}}, true);
    multi->Calculate_Offsets();
    // Each value at its byte of the zone's arpeggiator block.
    const struct {
        // Each row gives the value's id in the editor and its byte offset in the zone's block; the
        // two numberings are independent.
        const char* name;
        int id, at, value;
    } values[] = {
        {"Key Zone Low", P::KeyZoneLow, 4, 30},   {"Key Zone High", P::KeyZoneHigh, 5, 96},
        {"State", P::State, 6, 1},                {"Latch", P::Latch, 7, 1},
        {"Play Order", P::PlayOrder, 8, 3},       {"Velocity Pattern", P::VelocityPattern, 11, 5},
        {"Beats", P::Beats, 13, 6},               {"Duration", P::Duration, 15, 7},
        {"Velocity", P::Velocity, 18, 100},       {"Fixed Velocity", P::FixedVelocity, 19, 90},
        {"Shift Amount", P::ShiftAmount, 21, 11}, {"Shift Limit", P::ShiftLimit, 22, 24},
        {"Limit Option", P::LimitOption, 23, 2},  {"Shift Mode", P::ShiftMode, 26, 2},
        {"Sync Type", P::SyncType, 28, 1},        {"Duration Mode", P::DurationMode, 37, 1},
        {"Duration Pattern", P::DurationPattern, 39, 3}, {"Mode", P::Mode, 41, P::ModeClassic},
        {"Shift Pattern", P::ShiftPattern, 45, 4},
    };
    const int arp = multi->ZoneTable[1].arp;
    for (const auto& v : values)
        multi->set_Int(arp + v.at, v.value);
    Program_Banks_Module::NQ4SET = std::move(multi);
    ArpEdit& w = shown(ParameterFamily::Multi);
    // 77 is none of the values in the table, so one that the load does not write stays at 77 and
    // fails. It is filled in after the window opens, so that opening cannot overwrite it.
    Arp_Module::ARP_VAL.fill(77);
    w.Arrange_Arp_Mlt(1);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Arp Settings - Zone 2"));
    for (const auto& v : values)
        EXPECT_EQ(Arp_Module::ARP_VAL[std::size_t(v.id)], v.value) << v.name;
}

TEST_F(ArpEditor, AZoneVelocityPatternAbove127ReadsBackFromItsOneByte)
{
    stepZone(0);
    ArpEdit& w = shown(ParameterFamily::Multi);
    auto& pattern = w.ArpX->ARP_PAR[P::VelocityPattern];
    backend.clearSent();
    // An edit travels as two 7-bit parts, which have room for 200.
    Arp_Module::ARP_ValueChanged(pattern, 0, P::VelocityPattern, 200);
    EXPECT_EQ(ControlRuns::asControls(backend.sent()), ControlRuns::full(0, 5, 0, 5, 0, pattern.NRPN_p, 200))
        << "the edit goes out whole";
    // The keyboard's zone comes back in the one signed byte the image has.
    const int arp = Program_Banks_Module::NQ4SET->ZoneTable[0].arp;
    // In the zone's image the pattern has one byte, read as signed: 200 - 256 = -56.
    Program_Banks_Module::NQ4SET->set_Int(arp + 11, 200);
    w.Arrange_Arp_Mlt(0);
    EXPECT_EQ(Arp_Module::ARP_VAL[P::VelocityPattern], -56);
    // The label is the number, two spaces and the name, and with no such pattern the name is
    // empty, so it ends in the two spaces.
    EXPECT_EQ(Arp_Module::Let_Arp_Label(pattern.Param, -56).toStdString(), "-56  ")
        << "pattern 200 comes back as a number no pattern has";
}

// Writes pictures for a person to look at. It checks only that saving worked, so the folder named
// by the variable has to exist; without the variable the test is skipped.
TEST_F(ArpEditor, RendersAProgramAndAZone)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    ArpEdit& w = shown(ParameterFamily::ProgramCommon);
    QByteArray block = stepBlock(16, -1, -6);
    // The same two tempo bytes as above, 120.58 bpm, so the picture shows a tempo with a fraction.
    block[16] = char(47);
    block[17] = char(26);
    w.Arrange_Arp_Prg(block);
    EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/arp-editor-program.png")));
    stepZone(9);
    // The same window is switched to the zone family before the zone is loaded, so the second
    // picture shows the title and read-only grid of a zone.
    ArpEdit::showMe(ParameterFamily::Multi);
    w.Arrange_Arp_Mlt(0);
    EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/arp-editor-zone.png")));
}

} // namespace arp_edit_test
