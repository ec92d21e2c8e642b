// What the info window shows of a VP row (its description, what drives it,
// the recorded value), the organ control map, the rename of a description,
// and the messages an entry's edits send to the keyboard.
#include "program/VP_Module.h"

#include "ProgramEditWire.h"

#include <gtest/gtest.h>

namespace {

using ControlRuns::Controls;
using ControlRuns::full;
using ControlRuns::tail;

// One VP row: subsystem, control id, controller.
struct Row {
    int subsystem;
    int control;
    int controller = 255;
};

// One description entry: control number, value, text.
struct Entry {
    int control;
    int value;
    const char* text;
};

template <class Controls, class Values, class Texts>
void fill(const std::vector<Entry>& entries, Controls& controls, Values& values, Texts& texts, int& count)
{
    count = int(entries.size());
    for (std::size_t j = 0; j < entries.size(); ++j) {
        controls[j] = entries[j].control;
        values[j] = entries[j].value;
        texts[j] = QString::fromLatin1(entries[j].text);
    }
}

// A table of the given rows, program INFO entries and insert, aux 1 and aux 2
// chain entries.
VPTClass tableOf(const std::vector<Row>& rows, const std::vector<Entry>& own, const std::vector<Entry>& insert = {},
                 const std::vector<Entry>& aux1 = {}, const std::vector<Entry>& aux2 = {})
{
    VPTClass t;
    PVP_Class& p = t.PVP;
    p.Item_Count_VP = int(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        p.vp_subsystem[i] = rows[i].subsystem;
        p.vp_control_id[i] = rows[i].control;
        p.vp_MidiCC[i] = rows[i].controller;
    }
    fill(own, t.ip_Cnt_No, t.ip_Cnt_Val, t.ip_String, p.Item_Count_IP);
    fill(insert, t.fx_ins_Cnt_No, t.fx_ins_Cnt_Val, t.fx_ins_String, p.Item_Count_FX_ins);
    fill(aux1, t.fx_aux1_Cnt_No, t.fx_aux1_Cnt_Val, t.fx_aux1_String, p.Item_Count_FX_aux1);
    fill(aux2, t.fx_aux2_Cnt_No, t.fx_aux2_Cnt_Val, t.fx_aux2_String, p.Item_Count_FX_aux2);
    return t;
}

TEST(VirtualParameterDescriptions, ControlNames)
{
    QStringList names;
    for (int n : {0, 1, 11, 12, 29, 64, 65, 66, 67, 79, 127, 128, 129, -1})
        names << VPTClass::Description_Control_RT9(n);
    EXPECT_EQ(names, (QStringList{"Controller #0", "ModWheel", "PEDCC (VOL)", "KNOB FILTER 1", "VARIATION Button",
                                  "PED SW1a (SUS)", "Controller #65", "PED SW1b", "PED SW2b", "KNOB P4",
                                  "Controller #127", "Description", "CC# 129", "Controller #-1"}));
}

TEST(VirtualParameterDescriptions, WhatDrivesAnEntry)
{
    const VPTClass t = tableOf({{1, 64, 126}, {1, 64, 127}, {1, 64, 255}, {1, 1, 11}}, {});
    EXPECT_EQ((QStringList{t.Description_CntAssign(0), t.Description_CntAssign(1), t.Description_CntAssign(2),
                           t.Description_CntAssign(3), t.Description_CntInput(3)}),
              (QStringList{"Controller #126", "PED SW1a (SUS)", "PED SW1a (SUS)", "PEDCC (VOL)", "ModWheel"}));
}

TEST(VirtualParameterDescriptions, ADescriptionComesFromTheChainOfTheRowsSubsystemThenFromTheProgram)
{
    const std::vector<Entry> own = {{9, 40, "Own nine"}, {7, -1, "Own seven"}, {5, 3, "Own five"}};
    const std::vector<Entry> insert = {{9, 11, "Insert nine"}, {6, 12, "Insert six"}};
    const std::vector<Entry> aux1 = {{1, 0, "Aux one first"}, {6, 13, "Aux one six"}};
    const std::vector<Entry> aux2 = {{7, 14, "Aux two seven"}};
    const VPTClass t = tableOf({{4, 9}, {2, 9}, {2, 6}, {3, 7}, {4, 7}, {4, 6}, {1, 8}, {2, 1}}, own, insert, aux1, aux2);
    struct Case {
        int row;
        const char* text;
        int index;
        int value;
        const char* valueText;
    };
    const Case cases[] = {
        {0, "Insert nine", 0, 40, "40"},      // the chain wins the text, the program the value
        {1, "Own nine", 0, 40, "40"},         // an insert entry under the aux 1 subsystem is passed over
        {2, "Aux one six", 1, 12, "12"},      // values by number alone, insert before aux 1
        {3, "Aux two seven", 0, -1, "---"},
        {4, "Own seven", 1, -1, "---"},
        {5, "Insert six", 1, 12, "12"},
        {6, "", 0, 0, "0"},                   // nothing has control 8
        {7, "Aux one first", 0, 0, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(t.Description_Info(c.row), c.text) << c.row;
        EXPECT_EQ(t.Description_Row_Info(c.row), c.index) << c.row;
        EXPECT_EQ(t.Parameter_Value(c.row), c.value) << c.row;
        EXPECT_EQ(t.Description_Value(c.row), c.valueText) << c.row;
    }

    // Past the VP entries each row shows one of the program's own entries
    // that no VP entry has, in their order; the chains' entries describe VP
    // rows only. Without VP entries, that is every own entry.
    EXPECT_EQ(t.ShownRows(), 9) << "eight entries, and own five";
    EXPECT_EQ((QStringList{t.Description_Info(8), QString::number(t.Description_Row_Info(8)), t.Description_Info(9)}),
              (QStringList{"Own five", "2", ""}));
    VPTClass empty = t;
    empty.PVP.Item_Count_VP = 0;
    EXPECT_EQ(empty.ShownRows(), 3);
    QStringList shown;
    for (int row = 0; row < 4; ++row)
        shown << empty.Description_Info(row) + QLatin1Char('/') + QString::number(empty.Description_Row_Info(row))
                     + QLatin1Char('/') + empty.Description_Value(row);
    EXPECT_EQ(shown, (QStringList{"Own nine/0/0", "Own seven/1/0", "Own five/2/0", "/0/0"}));
}

TEST(VirtualParameterDescriptions, ARenameChangesOnlyTheRowsOwnDescription)
{
    // Row 0's text is the insert chain's entry 0; row 1's the program's
    // entry 1; row 2's the program's entry 0.
    VPTClass t = tableOf({{4, 6}, {1, 7}, {1, 9}}, {{9, 0, "Mine"}, {7, 0, "Seven"}}, {{6, 0, "Chain six"}});
    EXPECT_FALSE(t.Rename_Description(0, "Renamed"));
    EXPECT_TRUE(t.Rename_Description(1, "Renamed"));
    EXPECT_TRUE(t.Rename_Description(2, "mine"));
    EXPECT_EQ((QStringList{t.ip_String[0], t.ip_String[1], t.fx_ins_String[0]}),
              (QStringList{"mine", "Renamed", "Chain six"}));
    EXPECT_FALSE(t.Rename_Description(3, "Past the rows"));
}

TEST(VirtualParameterDescriptions, TheOrganMapTakesTheLastEntryOfEachControl)
{
    VPTClass t;
    EXPECT_EQ((std::vector<int>{t.DW6_Control[72], t.DW6_Control[73], t.DW6_Control[74], t.DW6_Control[12],
                                t.DW6_Control[0]}),
              (std::vector<int>{1, 3, 25, 19, 0}))
        << "a table that never read a block uses the default entries";
    t.Decode_VP(QByteArray::fromHex("00010004" "01060000" "01160000" "015a0000" "01060000"));
    EXPECT_EQ((std::vector<int>{t.DW6_Control[72], t.DW6_Control[74], t.DW6_Control[12], t.DW6_Control[73]}),
              (std::vector<int>{3, 1, 2, 3}));
    // Entries past the count do not claim a parameter.
    t.Decode_VP(QByteArray::fromHex("00010001" "01160000"));
    EXPECT_EQ((std::vector<int>{t.DW6_Control[72], t.DW6_Control[74], t.DW6_Control[12]}),
              (std::vector<int>{1, 0, 19}));
}

// ---- Sending ------------------------------------------------------------------------

class VirtualParameterSending : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(wire.opened); }
    void TearDown() override { VP_Module::INFOVP[2] = VPTClass(); }

    Controls sent()
    {
        Controls run = wire.controls();
        wire.backend.clearSent();
        return run;
    }

    ProgramEditWire wire;
    VPTClass& table = VP_Module::INFOVP[2];
};

TEST_F(VirtualParameterSending, AValueEditSendsTheEntrysParameterMessage)
{
    table.Decode_VP(QByteArray::fromHex("00030004" "01010000" "01020000" "01030000" "04040007"));
    NRPN_Module::Send_NRPN_Any(2, 2, 0, 0, 0, 0, 0);
    (void)sent();

    // Entry 3's value control, moved by the user.
    auto& control = New_ProgramModule::QVSCOM[203];
    control.PutValue(2, 0, -1);
    EXPECT_EQ(sent(), full(2, 1, 4, 9, 3, 1, -1)) << "after a message of another page, the whole address";
    control.PutValue(2, 0, 127);
    EXPECT_EQ(sent(), tail(2, 1, 127));
    control.PutValue(2, 0, 0);
    EXPECT_EQ(sent(), tail(2, 1, 0));

    // A controller chosen for row 0, of subsystem 1.
    table.Send_NRPN_VPT(2, 200, 74, VPTClass::ControllerField);
    EXPECT_EQ(sent(), (Controls{"2:111=1", "2:112=9", "2:113=0", "2:114=2", "2:118=64", "2:119=74"}));
    EXPECT_EQ(table.PVP.vp_MidiCC[0], 0) << "the caller stores the choice";
}

TEST_F(VirtualParameterSending, AValueGoesOutOnTheEntrysControllerOnlyWhenBothFit)
{
    struct Case {
        int controller;
        int value;
        int field;
        const char* bytes;
    };
    const Case cases[] = {
        {7, 100, 1, "b2 07 64"}, {127, 0, 1, "b2 7f 00"}, {1, 127, 1, "b2 01 7f"},
        {0, 100, 1, ""},         {128, 100, 1, ""},       {255, 100, 1, ""},
        {7, -1, 1, ""},          {7, 128, 1, ""},         {7, 100, 2, ""},
    };
    for (const Case& c : cases) {
        table.PVP.vp_MidiCC[5] = c.controller;
        table.Send_VP_CC(2, 205, c.value, c.field);
        QStringList bytes;
        for (const QByteArray& m : wire.backend.sent())
            bytes << QString::fromLatin1(m.toHex(' '));
        wire.backend.clearSent();
        EXPECT_EQ(bytes.join(" | "), c.bytes) << c.controller << " " << c.value << " " << c.field;
    }
}

} // namespace
