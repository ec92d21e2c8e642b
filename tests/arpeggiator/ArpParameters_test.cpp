// The arpeggiator's 23 parameters, of a program and of a multi zone: each
// control's caption, range and value-text format, and the whole parameter
// message an edit of it sends, with the refresh of the open editor and the
// multi's changed mark.
#include "ArpEditWire.h"

#include "app/Declaration_Module.h"
#include "arpeggiator/ArpEditView.h"
#include "arpeggiator/ArpParameters.h"
#include "main/Win_Manage_Module.h"
#include "support/StandInHooks.h"

#include <gtest/gtest.h>

namespace {

using ControlRuns::Controls;

class ArpParameterEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The wire opens its output in its constructor, which cannot stop a test, so the result is
        // checked here.
        ASSERT_TRUE(wire.opened);
        // A program edit goes out on this channel, hence the 4 in its expected messages; a zone
        // edit goes out on channel 0.
        Declaration_Module::CUR_CHANNEL = 4;
        Win_Manage_Module::SetupHasChanged = false;
    }
    void TearDown() override
    {
        // The editor hook set by a test captures that test's local variables by reference, so it
        // must not stay in the shared slot after the test has ended.
        ArpEditView::Slot.clear();
        Declaration_Module::CUR_CHANNEL = 0;
        Win_Manage_Module::SetupHasChanged = false;
    }
    // One edit with the whole address on the wire.
    Controls edit(std::vector<QvSVirPRGCont>& controls, int id, int zone, int value)
    {
        // Without this an edit might send only the part of the address that changed, and the
        // result would depend on the edits before it.
        wire.restart();
        controls.at(std::size_t(id)).PutValue(0, zone, value);
        return wire.controls();
    }

    ArpEditWire wire;
    // Bound to a member of wire, so wire has to be declared first.
    VirtualMidiBackend& backend = wire.backend;
};

TEST_F(ArpParameterEdits, EveryParameterHasItsRangeAndFormatAndGoesOutOnItsArpeggiatorsAddress)
{
    // format is the number expected in Param, parameter the one sent in controller 114. The -1 of
    // id 22 is never compared, because the preset branch below uses 2 for a program and 37 for a
    // zone.
    const struct {
        int id;
        const char* caption;
        int min, max, format, parameter;
    } rows[] = {
        {1, "Beats", 1, 384, 33, 8},
        {2, "Duration", 1, 100, 2, 9},
        {3, "Duration Mode", 0, 1, 3, 26},
        {4, "Duration Pattern", 0, 7, 4, 27},
        {5, "Key Zone High", 0, 127, 1000, 1},
        {6, "Key Zone Low", 0, 127, 1000, 0},
        {7, "Latch", 0, 9, 31, 3},
        {8, "Limit Option", 0, 6, 34, 16},
        {9, "Mode", -1, 1, 9, 28},
        {10, "Number Steps", 1, 48, 0, 33},
        {11, "Play Order", 0, 8, 32, 4},
        {12, "Shift Amount", -88, 88, 10, 14},
        {13, "Shift Limit", 0, 60, 0, 15},
        {14, "Shift Mode", 0, 1, 14, 18},
        {15, "Shift Pattern", 0, 2560, 81, 29},
        {16, "State", 0, 1, 30, 2},
        {17, "Tempo", 19, 320, 17, 24},
        {18, "Fraction", 0, 99, 18, 25},
        {19, "Velocity", 0, 23, 35, 11},
        {20, "Fixed Velocity", 1, 127, 0, 12},
        {21, "Velocity Pattern", 0, 2560, 82, 7},
        {22, "Arp Preset", 1, 2560, 22, -1},
        {23, "Sync Type", 0, 2, 51, 19},
    };
    std::vector<QvSVirPRGCont> program, zone;
    ArpParameters::Initialize_QVSPRG_ini_Arp(program, 701);
    ArpParameters::Initialize_QVSPRG_ini_Arp(zone, 713);
    // Ids run from 0 to 50, which leaves room for the undefined entries tried at the end.
    ASSERT_EQ(program.size(), 51u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        for (const auto* controls : {&program, &zone}) {
            const QvSVirPRGCont& c = controls->at(std::size_t(row.id));
            EXPECT_EQ(c.xIndex, row.id);
            EXPECT_EQ(c.caption, QString::fromLatin1(row.caption));
            EXPECT_EQ(std::pair(c.Min, c.Max), std::pair(row.min, row.max));
            EXPECT_EQ(c.Param, row.format);
            EXPECT_EQ(c.Group, 470);
            EXPECT_EQ(c.nValue, -999);
        }
        EXPECT_EQ(program[std::size_t(row.id)].DomainType, 701);
        EXPECT_EQ(zone[std::size_t(row.id)].DomainType, 713);
        // The preset lies in a segment of its own in each arpeggiator.
        const bool preset = row.id == 22;
        for (int value : {row.min, row.max}) {
            SCOPED_TRACE(value);
            // Reset in each round, because the zone edit of the round before has set it and the
            // check after the program edit would then fail.
            Win_Manage_Module::SetupHasChanged = false;
            // Zone 3 is passed to both edits, but a program's message carries 0 in controller 111,
            // where the zone's carries 3.
            EXPECT_EQ(edit(program, row.id, 3, value),
                      ControlRuns::full(4, 1, 0, preset ? 10 : 6, 0, preset ? 2 : row.parameter, value));
            EXPECT_FALSE(Win_Manage_Module::SetupHasChanged) << "a program edit leaves the multi as it was";
            EXPECT_EQ(edit(zone, row.id, 3, value),
                      ControlRuns::full(0, 5, 3, preset ? 0 : 5, 0, preset ? 37 : row.parameter, value));
            EXPECT_TRUE(Win_Manage_Module::SetupHasChanged) << "a zone edit marks the multi changed";
            // Both edits write the same entry of ARP_VAL; program and zone have no separate store.
            EXPECT_EQ(Arp_Module::ARP_VAL[std::size_t(row.id)], value);
        }
    }
    // Entries nothing defines belong to no group and send nothing.
    for (int id : {0, 24, 50}) {
        EXPECT_EQ(program[std::size_t(id)].Group, 0) << id;
        EXPECT_EQ(edit(program, id, 0, 0), Controls{}) << id;
    }
}

TEST_F(ArpParameterEdits, SignedValuesTravelAsValuePlus8192)
{
    std::vector<QvSVirPRGCont> program, zone;
    ArpParameters::Initialize_QVSPRG_ini_Arp(program, 701);
    ArpParameters::Initialize_QVSPRG_ini_Arp(zone, 713);
    // Controllers 118 and 119 hold the upper and lower seven bits: 8192 - 1 = 8191 = 63 * 128 +
    // 127, 8192 - 88 = 8104 = 63 * 128 + 40, and 8192 + 2560 = 10752 = 84 * 128 + 0. Each expected
    // entry reads channel:controller=value.
    const struct {
        const char* name;
        std::vector<QvSVirPRGCont>* controls;
        int id, value;
        Controls sent;
    } cases[] = {
        {"Mode Off", &program, 9, -1, {"4:110=1", "4:111=0", "4:112=6", "4:113=0", "4:114=28", "4:118=63", "4:119=127"}},
        {"Shift Amount -88", &zone, 12, -88, {"0:110=5", "0:111=2", "0:112=5", "0:113=0", "0:114=14", "0:118=63", "0:119=40"}},
        {"program Arp Preset", &program, 22, 2560, {"4:110=1", "4:111=0", "4:112=10", "4:113=0", "4:114=2", "4:118=84", "4:119=0"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(edit(*c.controls, c.id, 2, c.value), c.sent) << c.name;
}

TEST_F(ArpParameterEdits, TheOpenEditorShowsTheValueBeforeItIsSent)
{
    std::vector<QvSVirPRGCont> zone;
    ArpParameters::Initialize_QVSPRG_ini_Arp(zone, 713);
    std::vector<std::pair<int, qsizetype>> refreshed;
    // The hook notes how many messages had gone out when it ran and checks that ARP_VAL already
    // holds the 7, which fixes the order: store, refresh, send.
    setStandInHook(ArpEditView::Slot, this, &ArpEditView::Hooks::Update_ARP_Par, [&](int id) {
        refreshed.emplace_back(id, backend.sent().size());
        EXPECT_EQ(Arp_Module::ARP_VAL[std::size_t(id)], 7);
    });
    edit(zone, 7, 0, 7);
    // Exactly one refresh, for id 7, with nothing sent yet. The seven messages counted next are
    // five for the address and two for the value.
    EXPECT_EQ(refreshed, (std::vector<std::pair<int, qsizetype>>{{7, 0}}));
    EXPECT_EQ(backend.sent().size(), 7);
}

} // namespace
