// The destination menu of a zone's controllers: its groups, the number each
// entry gives back when chosen through the pop-up seam, what it leaves out,
// and the "PARAMETERS" group taken from the current zone's virtual
// parameter names.
#include "app/Declaration_Module.h"
#include "multi/Setup_Module.h"
#include "program/VP_Module.h"
#include "support/MenuCaptions.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using Menu_Module::MenuItem;

class SetupDestMenu : public ::testing::Test {
protected:
    void TearDown() override
    {
        Declaration_Module::CUR_Zone = 0;
        VP_Module::INFOVP = {};
    }

    // Binds names to controllers in the virtual parameter list of a zone's
    // table, one row each, in the order given.
    static void name(int zone, const std::vector<std::pair<int, QString>>& bound)
    {
        PVP_Class& list = VP_Module::INFOVP[std::size_t(zone)].PVP;
        for (std::size_t row = 0; row < bound.size(); ++row) {
            list.vp_MidiCC[row] = bound[row].first;
            list.vp_DescriptionLg[row] = bound[row].second;
        }
        list.MostCount = int(bound.size());
    }

    // How often each destination is offered anywhere in the menu.
    static void count(const QList<MenuItem>& items, std::map<int, int>& offered)
    {
        for (const MenuItem& item : items) {
            if (item.submenu.isEmpty())
                ++offered[item.code];
            count(item.submenu, offered);
        }
    }
};

const QStringList FixedRoot = {"OFF",  "CONTROLLERS",    "PITCH",        "MIDI", "ARP",           "DATA",
                               "TEMPO", "PROGRAM CHANGE", "MULTI CHANGE", "ZONE", "MISCELLANEOUS", "Panic"};

TEST_F(SetupDestMenu, EveryDestinationIsOfferedOnceButPortamentoAndTheLeftOutOnes)
{
    const QList<MenuItem> items = Setup_Module::MultiDestItems(nullptr);
    EXPECT_EQ(captions(items), FixedRoot);

    std::map<int, int> offered;
    count(items, offered);
    std::map<int, int> expected;
    for (int d = -1; d <= 181; ++d)
        if (d != 94 && d != 148 && (d < 163 || d > 167))
            expected[d] = d == 84 ? 2 : 1;
    EXPECT_EQ(offered, expected);

    const QList<MenuItem> midi = submenuOf(items, QStringLiteral("MIDI"));
    ASSERT_EQ(midi.size(), 93);
    EXPECT_EQ(captions(midi.mid(0, 5)), (QStringList{"Bank MSB 0", "Bank LSB 32", "MIDI 3", "MIDI 9", "MIDI 12"}));
    EXPECT_EQ(midi.last().caption, QStringLiteral("MIDI 119"));
    EXPECT_EQ(captions(submenuOf(items, QStringLiteral("ZONE"))), (QStringList{"Solo Zone", "Mute Zone"}));
    EXPECT_EQ(submenuOf(items, QStringLiteral("CONTROLLERS")).size(), 30);
    EXPECT_EQ(submenuOf(items, QStringLiteral("ARP")).size(), 18);
}

TEST_F(SetupDestMenu, ChoicesGiveTheirDestinations)
{
    name(0, {{7, QStringLiteral("Cutoff")}});
    const struct {
        QStringList path; // empty: the menu is closed
        int chosen;
    } cases[] = {
        {{"OFF"}, -1},
        {{"Panic"}, 161},
        {{"MIDI", "Bank MSB 0"}, 0},
        {{"MIDI", "Bank LSB 32"}, 32},
        {{"MIDI", "MIDI 3"}, 3},
        {{"MIDI", "MIDI 84"}, 84},
        {{"CONTROLLERS", "Portamento"}, 84},
        {{"MIDI", "MIDI 119"}, 119},
        {{"CONTROLLERS", "Volume"}, 7},
        {{"PARAMETERS", "Cutoff"}, 7},
        {{"CONTROLLERS", "Mod Wheel"}, 1},
        {{"CONTROLLERS", "Mono OFF"}, 127},
        {{"PITCH", "Transpose Down"}, 146},
        {{"ARP", "-Arp Shift"}, 170},
        {{"DATA", "ChIntKey"}, 181},
        {{"TEMPO", "Tap Tempo"}, 168},
        {{"PROGRAM CHANGE", "Prog Goto"}, 138},
        {{"MULTI CHANGE", "Multi GoTo"}, 141},
        {{"ZONE", "Mute Zone"}, 149},
        {{"MISCELLANEOUS", "DW6 Mutes"}, 169},
        {{}, 999},
        {{"MIDI"}, 999}, // a group is never chosen itself
    };
    for (const auto& c : cases) {
        AnsweringMenu menu;
        menu.path = c.path;
        EXPECT_EQ(Setup_Module::PopMenuMultiDest(30, 40), c.chosen) << c.path.join(QStringLiteral(" / ")).toStdString();
        EXPECT_EQ(menu.at, QPoint(30, 40));
    }
}

// Only names bound to controllers 1 to 127 are listed, ascending, each under
// the first row bound to its controller; the table is the current zone's.
TEST_F(SetupDestMenu, ParametersComeFromTheCurrentZonesTable)
{
    name(2, {{100, QStringLiteral("Drive")},
             {7, QStringLiteral("Cutoff")},
             {0, QStringLiteral("Bound to 0")},
             {128, QStringLiteral("Bound to 128")},
             {255, QStringLiteral("Bound to none")},
             {7, QStringLiteral("Second on 7")},
             {1, QString()},
             {127, QStringLiteral("Last")}});
    name(3, {{255, QStringLiteral("Bound to none")}});

    Declaration_Module::CUR_Zone = 2;
    AnsweringMenu menu;
    EXPECT_EQ(Setup_Module::PopMenuMultiDest(0, 0), 999);
    const QList<MenuItem> parameters = submenuOf(menu.shown, QStringLiteral("PARAMETERS"));
    EXPECT_EQ(captions(parameters), (QStringList{"Cutoff", "Drive", "Last"}));
    EXPECT_EQ(captions(menu.shown).mid(0, 3), (QStringList{"OFF", "PARAMETERS", "CONTROLLERS"}));

    for (const int zone : {3, 4}) {
        Declaration_Module::CUR_Zone = zone;
        EXPECT_EQ(Setup_Module::PopMenuMultiDest(0, 0), 999);
        EXPECT_EQ(captions(menu.shown), FixedRoot) << "zone " << zone;
    }
    Declaration_Module::CUR_Zone = 16;
    EXPECT_EQ(captions(Setup_Module::MultiDestItems(nullptr)), FixedRoot) << "no table";
    EXPECT_EQ(Setup_Module::PopMenuMultiDest(0, 0), 999);
    EXPECT_EQ(captions(menu.shown), FixedRoot) << "a zone without a table";
}

} // namespace
