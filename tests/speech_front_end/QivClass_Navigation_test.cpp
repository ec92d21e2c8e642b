// The navigation tree against a window made of plain lists: what each choice
// fills, the path line, the reset's order, the mode commands, the zone and
// layer steps and the commands the tree runs.
#include "device/MultiImageFixture.h"
#include "speech_front_end/FakeQIVSWindow.h"

#include "app/Declaration_Module.h"
#include "controls/ParameterFamily.h"
#include "device/ControlRuns.h"
#include "device/Model_Module.h"
#include "device/NRPN_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_Module.h"
#include "model/MultiClass.h"
#include "model/NQ4ProgClass.h"
#include "multi/New_SetupModule.h"
#include "platform/VirtualMidiBackend.h"
#include "program/New_ProgramModule.h"
#include "speech_front_end/QIVSView.h"
#include "speech_front_end/QivClass.h"
#include "speech_front_end/QivCommands.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

using fake_qivs::Command;
using fake_qivs::FakeQIVSWindow;
using QIVSView::Box;
using QIVSView::ParameterList;

// Columns have a fixed length, with empty rows where there is no layer or zone: 37 rows for a
// program (four headings, 32 layer places, one more) and 21 for a multi (four headings, 16 zone
// places, one more). A list already that long comes back unchanged.
QStringList padded(QStringList rows, int size)
{
    while (rows.size() < size)
        rows.append(QString());
    return rows;
}

// The order counts as well as the words, since tests compare row numbers with it: "AMP" is row 11,
// and "AMP ENVELOPE" in row 2 is a different whole text.
const QStringList LayerGroups{
    "OUTPUT",     "KEYMAP",     "AMP ENVELOPE",   "ENVELOPE 2", "ENVELOPE 3", "ENV CONTROLS", "ASR 1",
    "ASR 2",      "LFO 1",      "LFO 2",          "PITCH",      "AMP",        "FUNCTION 1",   "FUNCTION 2",
    "FUNCTION 3", "FUNCTION 4", "LAYER SETTINGS", "ALG",        "LAYER FX"};
// "Zone Sliders" is row 3, the row the zone step is expected to select again.
const QStringList ZoneGroups{"Channel / Program", "Arp Zone",         "Zone Controls", "Zone Sliders",
                             "Zone Switches",     "Program Switches", "Zone Riff"};

// An edited program "Grand" of three layers on channel 0 and an edited
// multi 5 "Stage" of four zones, their summaries received.
class QivNavigationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The swaps park whatever the module-wide pointers held in the fixture, so that TearDown
        // can hand it back.
        std::swap(program_, Program_Banks_Module::NQ4EDIT[0]);
        std::swap(multi_, Program_Banks_Module::NQ4SET);
        Program_Banks_Module::NQ4EDIT[0] = std::make_unique<NQ4ProgClass>();
        Program_Banks_Module::NQ4EDIT[0]->Rename("Grand");
        // The layer step takes its upper end from the edited program, while the layer rows come
        // from the summary given below; the two are set to agree here.
        Program_Banks_Module::NQ4EDIT[0]->ProgramLayerNo = 3;
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        Program_Banks_Module::NQ4SET->DATA = multi_image::multiImage("Stage", std::vector<multi_image::ZoneSpec>(4));
        Program_Banks_Module::NQ4SET->pName = "Stage";
        // The count is read out of the multi's image, so this stops a test early if the image does
        // not hold the four zones the rows are built for.
        ASSERT_EQ(Program_Banks_Module::NQ4SET->read_ZONE_COUNT(), 4);
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        Declaration_Module::CUR_Zone = 0;
        // Shown with four digits in the first row of the multi column: "0005  Stage".
        Declaration_Module::CUR_SetNo = 5;
        // Index 15 is channel 16. The other names stay empty, which the row for channel 3 relies
        // on.
        tree.ChanName[15] = "1024 Bright";
        // The last argument is the index of the last name, not a count: 2 stands for three layers,
        // and -1 for none.
        tree.ADD_LAYERS({}, {"Piano", "Strings", "Pad"}, 2);
        tree.ADD_ZONES({}, {"Bass", "Piano", "Pad", "Lead"}, 3);
    }
    void TearDown() override
    {
        // The same swap again gives the earlier objects back; the test's own program and multi
        // then go with the fixture.
        std::swap(program_, Program_Banks_Module::NQ4EDIT[0]);
        std::swap(multi_, Program_Banks_Module::NQ4SET);
        Declaration_Module::CUR_LAYER = 0;
        Declaration_Module::CUR_Zone = 0;
        Declaration_Module::CUR_SetNo = 0;
    }

    // Program mode, "Edit Program", then "Layer n" (the second layer unless
    // told otherwise) and "Layer Info".
    void openLayerInfo(int layer = 1)
    {
        // Each step goes through the window's handlers and needs the column that the step before
        // it filled. Layer rows start after four headings, so layer 1, the second, is row 5.
        tree.CHANGE_MODE_PROGRAM();
        window.choose(1, QivCommands::EditProgram);
        window.choose(2, window.lists[2].rows[4 + layer]);
        window.choose(3, "Layer Info");
    }
    // Setup mode, "Edit Setup" and its zone summary, "Zone n" (the second
    // zone unless told otherwise), "Edit Zone", "Zone Sliders".
    void openZoneSliders(int zone = 1)
    {
        tree.CHANGE_MODE_SETUP();
        window.choose(1, QivCommands::EditSetup);
        // Choosing "Edit Setup" leaves the zone rows empty until a summary arrives. Without this
        // call the text looked up next would be empty, and no zone would be chosen.
        tree.ADD_ZONES({}, {"Bass", "Piano", "Pad", "Lead"}, 3);
        window.choose(2, window.lists[2].rows[4 + zone]);
        window.choose(3, "Edit Zone");
        window.choose(4, "Zone Sliders");
    }

    // Declared before the window, which keeps a reference to it: the window is built after the
    // tree and leaves the slot before the tree is destroyed.
    QivClass tree;
    FakeQIVSWindow window{tree};

private:
    std::unique_ptr<NQ4ProgClass> program_;
    std::unique_ptr<MultiClass> multi_;
};

// An empty row, which speech would leave silent, is said as what it is.
TEST_F(QivNavigationTest, AnEmptyRowIsSaidAsWhatItIs)
{
    // The words go by the column's mode: a multi column and a program
    // column side by side.
    const int setup = 2;
    const int program = 4;
    // Only the modes are set and no rows: SpokenRow gets the row's text as an argument and needs
    // the window for the column's mode.
    window.lists[setup].mode = QivCommands::EditSetup;
    window.lists[program].mode = QivCommands::EditProgram;
    // The place number is the row less the four headings, counted from one: row 8 of a multi is 8
    // - 4 + 1 = zone 5, and row 35 of a program is layer 32. Past the places, or in a column of no
    // mode, the row itself is counted from one, so row 20 is "Empty row 21".
    const struct {
        const char* name;
        int list, row;
        const char* text;
        bool organ;
        const char* said;
    } cases[] = {
        {"a zone row", setup, 7, "Zone 4 Lead", false, "Zone 4 Lead"},
        {"the first row past the zones", setup, 8, "", false, "No Zone 5"},
        {"the last zone place", setup, 19, "", false, "No Zone 16"},
        {"past the zone places", setup, 20, "", false, "Empty row 21"},
        {"the first row past the layers", program, 7, "", false, "No Layer 4"},
        {"the last layer place", program, 35, "", false, "No Layer 32"},
        {"past the layer places", program, 36, "", false, "Empty row 37"},
        {"an organ program's empty row", program, 30, "", true, "Empty row 31"},
        {"a column of no mode", 3, 1, "", false, "Empty row 2"},
        {"an empty caption", ParameterList, 4, "", false, "Empty row 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Index 0 is the current channel. In organ mode the program column has no layer places, so
        // row 30 is named as a plain empty row instead of layer 27.
        Declaration_Module::DW6_MODE[0] = c.organ;
        EXPECT_EQ(tree.SpokenRow(c.list, c.row, QLatin1String(c.text)), QString(c.said));
    }
    // The organ flag is module-wide and would change how later tests read channel 0.
    Declaration_Module::DW6_MODE[0] = false;
}

TEST_F(QivNavigationTest, EachChoiceFillsTheNextColumn)
{
    // Twelve layers, so that the row of layer 12 names one.
    Program_Banks_Module::NQ4EDIT[0]->ProgramLayerNo = 12;
    QStringList channels, banks;
    // The trailing space belongs to the row text, and the same text comes back as the item when
    // the row is chosen.
    for (int n = 1; n <= 16; ++n)
        channels.append(QStringLiteral("Channel %1 ").arg(n));
    for (int n = 1; n <= 8; ++n)
        banks.append(QStringLiteral("ROM Bank %1").arg(n));
    for (int n = 1; n <= 8; ++n)
        banks.append(QStringLiteral("USER Bank %1").arg(n));
    // Three layer rows although the program now has twelve layers: the rows follow the summary
    // given in SetUp, not the program's own count.
    const QStringList programColumn = padded({"Grand", "Program Common", "Program FX", "Program Controls",
                                              "Layer 1 Piano", "Layer 2 Strings", "Layer 3 Pad"},
                                             37);
    // The zone rows wait for the summary the choice asks for.
    const QStringList setupColumn =
        padded({"0005  Stage", "Setup Common", "Setup FX", "Setup EQ and Compressor"}, 21);
    // A choice is made in one column and its effect read in the next. Command numbers count from
    // zero where the rows count from one: "Channel 16 " runs 15, "Layer 12 Grand" runs 11 and
    // "Zone 3 Pad" runs 2. Only the two edit choices give the column they fill a mode.
    const struct {
        int column;
        const char* item;
        QStringList rows; // empty: the next column is not filled
        QString mode;
        QList<Command> commands;
    } cases[] = {
        {0, "Program Mode", {"Select Channel", "Select Program", "Edit Program"}, "", {{"Select Mode", 1}}},
        {0, "program mode", {"Select Channel", "Select Program", "Edit Program"}, "", {{"Select Mode", 1}}},
        {0, "Setup Mode", {"Select Setup", "Edit Setup"}, "", {{"Select Mode", 0}}},
        {1, "Select Channel", channels, "", {}},
        {2, "Channel 16 ", {"1024 Bright", "Select Program"}, "", {{"Channel", 15}}},
        {2, "Channel 3 ", {"", "Select Program"}, "", {{"Channel", 2}}},
        {1,
         "Select Program",
         {"By Program Name Search", "By Program Number", "By Program Bank", "By Category"},
         "",
         {}},
        {1, "Select Setup", {"By Setup Name Search", "By Setup Number"}, "", {}},
        {2, "By Program Bank", banks, "", {}},
        {1, "Edit Program", programColumn, "Edit Program", {{"Edit Program", 0}}},
        {1, "Edit Setup", setupColumn, "Edit Setup", {{"Edit Setup", 0}}},
        {2, "Layer 12 Grand", {"Layer Info", "Edit Layer"}, "", {{"Layer", 11}}},
        {2, "Zone 3 Pad", {"Edit Zone", "Edit Program"}, "", {{"Zone", 2}}},
        {3, "Layer Info", {" Layer 3", "Stereo No "}, "", {}},
        {3, "Edit Layer", LayerGroups, "", {}},
        {3, "Edit Zone", ZoneGroups, "", {}},
        // A layer information line or the program's name holds nothing.
        {4, " Layer 3", {}, "", {}},
        {2, "Grand", {}, "", {}},
        // A number outside the channels, the layers or the zones names
        // nothing.
        {1, "Channel 17 ", {}, "", {}},
        {1, "Channel", {}, "", {}},
        {2, "Layer 13 Ghost", {}, "", {}},
        {2, "Zone 5 Ghost", {}, "", {}},
        // The last column has none after it.
        {12, "Select Channel", {}, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Set again for each row, because the "Layer 12" row moves the current layer to 11 while
        // the "Layer Info" row after it expects the lines of layer index 2, " Layer 3".
        Declaration_Module::CUR_LAYER = 2;
        // A new window takes over the slot with empty lists, so nothing a former row filled can
        // pass for a result of this one.
        FakeQIVSWindow fresh(tree);
        // Called directly and not through choose, so the column need not hold the item and no
        // reset runs first.
        tree.Z_TREE(c.column, c.item);
        const FakeQIVSWindow::List& next = fresh.lists[std::size_t(c.column + 1)];
        EXPECT_EQ(next.rows, c.rows);
        EXPECT_EQ(next.visible, !c.rows.isEmpty());
        // The opening item is kept as it was given: "program mode" matches in lower case and stays
        // in lower case.
        EXPECT_EQ(next.editType, c.rows.isEmpty() ? QString() : QString(c.item));
        EXPECT_EQ(next.mode, c.mode);
        EXPECT_EQ(next.selected, -1);
        EXPECT_EQ(fresh.commands, c.commands);
        EXPECT_TRUE(fresh.focused.isEmpty()) << "a choice moves no focus";
        // The column is recorded even when the item matches nothing.
        EXPECT_EQ(tree.LastControl, c.column);
    }
}

TEST_F(QivNavigationTest, ItemsHeldByTheirOwnRowsReachNoNumberRule)
{
    // These begin with the same words as the numbered rows, such as "Channel 3 " or "Zone 3 Pad",
    // but no number follows.
    for (const char* item : {"Channel / Program", "Zone Sliders", "Zone Riff", "Zone Controls", "Zone Switches",
                             "Zone Menu", "Layer Info", "LAYER SETTINGS"}) {
        SCOPED_TRACE(item);
        FakeQIVSWindow fresh(tree);
        tree.Z_TREE(4, item);
        // Commands as such are allowed here, since "Zone Menu" runs one of its own; what must not
        // appear is a change of channel.
        for (const Command& command : fresh.commands)
            EXPECT_NE(command.first, QStringLiteral("Channel"));
        // Nor may the texts open the lists that a numbered layer or zone row opens.
        EXPECT_NE(fresh.lists[5].rows, QivClass::LAYER_FUN());
        EXPECT_NE(fresh.lists[5].rows, QivClass::STP_ZONEFUN());
    }
}

TEST_F(QivNavigationTest, APathLineNamesTheOpeningItemOfEveryColumnOnShow)
{
    // The line is built from the items that opened the visible columns, each after a colon. A
    // choice in one column therefore shows up through the column it fills.
    tree.CHANGE_MODE_PROGRAM();
    EXPECT_EQ(window.pathLine, " :  Program Mode");
    window.choose(1, "Edit Program");
    window.choose(2, "Layer 2 Strings");
    window.choose(3, "Edit Layer");
    EXPECT_EQ(window.pathLine, " :  Program Mode :  Edit Program :  Layer 2 Strings :  Edit Layer");
    // An item that matches nothing still rewrites the line.
    window.choose(2, "Grand");
    // The choice first reset the columns after column 2, and "Grand" opened none, so the layer and
    // "Edit Layer" drop off the line together.
    EXPECT_EQ(window.pathLine, " :  Program Mode :  Edit Program");
    window.choose(1, "Select Channel");
    EXPECT_EQ(window.pathLine, " :  Program Mode :  Select Channel");
    // A parameter page on show ends the line.
    window.lists[ParameterList].visible = true;
    window.lists[ParameterList].editType = "OUTPUT";
    // Straight into the tree, because a choice through the window would first run the reset, which
    // hides the parameter list that has just been put on show.
    tree.Z_TREE(2, "nothing");
    EXPECT_EQ(window.pathLine, " :  Program Mode :  Select Channel :  OUTPUT");
}

TEST_F(QivNavigationTest, ResetBoxesHidesTheBoxesInOrderThenResetsTheLaterColumns)
{
    openLayerInfo();
    // The choices that opened the path ran resets too, and the record has to hold this one alone.
    window.hidden.clear();
    // The column named is itself kept; the reset starts with the one after it.
    tree.ResetBoxes(2);
    // Compared as an ordered list, so a change of order fails even if the same things are hidden.
    QStringList expected{"parameter list", "display", "search", "value combo", "value list"};
    for (int column = 3; column <= 12; ++column)
        expected.append(QStringLiteral("column %1").arg(column));
    EXPECT_EQ(window.hidden, expected);
    EXPECT_TRUE(window.lists[2].visible);
    EXPECT_EQ(window.lists[2].mode, "Edit Program");
    EXPECT_FALSE(window.lists[3].visible);
    EXPECT_TRUE(window.lists[3].rows.isEmpty());
    // Code that looks for a path by opening items must therefore also ask whether the column is
    // visible, as the old text stays behind in a hidden one.
    EXPECT_EQ(window.lists[3].editType, "Layer 2 Strings") << "a reset keeps the opening item";

    window.hidden.clear();
    // Column 12 has no later column to reset, which leaves the five boxes.
    tree.ResetBoxes(12);
    EXPECT_EQ(window.hidden, expected.mid(0, 5));
}

TEST_F(QivNavigationTest, AModeCommandStartsANewTreeInColumnOne)
{
    const QStringList masterEffects{"Master Allocate FX Per Channel", "Master AUX 1 Override",
                                    "Master AUX 1 Send Levels",       "Master AUX 1 Send Outputs",
                                    "Master AUX 2 Override",          "Master AUX 2 Send Levels",
                                    "Master AUX 2 Send Outputs"};
    // An empty column1 means that column 1 must stay hidden. The page flag then moves the expected
    // focus from column 1 to the parameter list.
    const struct {
        void (QivClass::*command)();
        const char* path;
        QStringList column1;
        QList<Command> commands;
        // The master table fills no column: its page takes the focus.
        bool page = false;
    } cases[] = {
        {&QivClass::CHANGE_MODE_PROGRAM,
         " :  Program Mode",
         {"Select Channel", "Select Program", "Edit Program"},
         {{"Select Mode", 1}}},
        {&QivClass::CHANGE_MODE_SETUP, " :  Setup Mode", {"Select Setup", "Edit Setup"}, {{"Select Mode", 0}}},
        {&QivClass::CHANGE_MODE_MIDI, " :  Midi Config", {"MIDI Receive", "MIDI Transmit"}, {}},
        {&QivClass::CHANGE_MODE_MASTER, " :  Master Config", {}, {}, true},
        {&QivClass::CHANGE_MODE_EFFECTS, " :  Effect Config", masterEffects, {}},
        {&QivClass::CHANGE_MODE_EQCOMP, " :  EQ + Compressor", {"Master EQ", "Master Compressor"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Every command starts from a path four columns deep, so a column it forgot to reset would
        // still be visible.
        openLayerInfo();
        window.commands.clear();
        window.focused.clear();
        (tree.*c.command)();
        EXPECT_EQ(window.lists[1].rows, c.column1);
        EXPECT_EQ(window.lists[1].visible, !c.column1.isEmpty());
        for (int column = 2; column <= 12; ++column)
            EXPECT_FALSE(window.lists[std::size_t(column)].visible) << column;
        EXPECT_EQ(window.commands, c.commands);
        EXPECT_EQ(window.pathLine, QString(c.path));
        EXPECT_EQ(window.lists[ParameterList].visible, c.page);
        // Exactly one focus move is expected; a second one would make speech read out another
        // place.
        EXPECT_EQ(window.focused, QList<int>{c.page ? ParameterList : 1});
        // Cuts the four characters " :  " off the path, leaving the mode's own name, such as
        // "Program Mode".
        const QString mode = QString(c.path).mid(4);
        // The master table's name is in the path through the parameter list alone, so no column is
        // found for it and the answer is -1.
        EXPECT_EQ(tree.FindMode(mode), c.page ? -1 : 1);
    }
}

TEST_F(QivNavigationTest, ASummaryRewritesTheShownColumnItBelongsTo)
{
    openLayerInfo();
    // A shorter summary has to blank the rows of the layers that are gone, not just rewrite the
    // first.
    tree.ADD_LAYERS({}, {"Organ"}, 0);
    EXPECT_EQ(window.lists[2].rows,
              padded({"Grand", "Program Common", "Program FX", "Program Controls", "Layer 1 Organ"}, 37));
    // The selection stood on row 5, the second layer, which the new summary leaves empty; no row
    // is selected afterwards.
    EXPECT_EQ(window.lists[2].selected, -1);
    EXPECT_EQ(window.lists[2].mode, "Edit Program");

    openZoneSliders();
    tree.ADD_ZONES({}, {"Solo"}, 0);
    EXPECT_EQ(window.lists[2].rows[4], "Zone 1 Solo");
    // "Piano" stood here before the summary of a single zone.
    EXPECT_EQ(window.lists[2].rows[5], "");
}

TEST_F(QivNavigationTest, TheNameRowsAreRewrittenOnlyInTheirOwnColumns)
{
    tree.CHANGE_MODE_SETUP();
    window.choose(1, QivCommands::EditSetup);
    // Set by hand and not by choose, so the place of the user is known without a tree step
    // running.
    window.lists[2].selected = 5;
    const auto before = window.lists;
    // No program column on show: nothing changes.
    tree.ADD_upPROGRAMname();
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(window.lists[i].rows, before[i].rows) << i;

    // Changing the name alone does not touch the column; the call below reads it and rewrites the
    // row.
    Program_Banks_Module::NQ4SET->pName = "Encore";
    tree.ADD_upSETUPname();
    EXPECT_EQ(window.lists[2].rows[0], "0005  Encore");
    EXPECT_EQ(window.lists[2].rows.mid(1), before[2].rows.mid(1));
    // Filling the column as a whole would drop the selection to -1, so a kept row shows that one
    // text was replaced in place.
    EXPECT_EQ(window.lists[2].selected, 5);
    EXPECT_EQ(window.lists[1].rows, before[1].rows);

    tree.CHANGE_MODE_PROGRAM();
    window.choose(1, QivCommands::EditProgram);
    Program_Banks_Module::NQ4EDIT[0]->Rename("Upright");
    tree.ADD_upPROGRAMname();
    EXPECT_EQ(window.lists[2].rows[0], "Upright");
    EXPECT_EQ(window.lists[2].rows[4], "Layer 1 Piano");
}

TEST_F(QivNavigationTest, ChangeZoneStepsTheZoneAndChoosesTheSamePathAgain)
{
    // Zone index 1 is the second zone, with neighbours on both sides, so a step either way is
    // possible.
    openZoneSliders(1);
    ASSERT_EQ(Declaration_Module::CUR_Zone, 1);
    // Opening the path ran commands and moved the focus as well; the records are emptied to hold
    // the step alone.
    window.commands.clear();
    window.focused.clear();
    window.silentSelections.clear();
    tree.CHANGE_ZONE(1);
    EXPECT_EQ(Declaration_Module::CUR_Zone, 2);
    // Zone index 2 is row 4 + 2 = 6. The row is selected silently, so the window's handler does
    // not run and the tree does the choosing itself; otherwise the zone command checked next would
    // run twice.
    EXPECT_EQ(window.silentSelections, (QList<std::pair<int, int>>{{2, 6}}));
    EXPECT_EQ(window.commands, (QList<Command>{{"Zone", 2}}));
    EXPECT_EQ(window.lists[3].selected, 0);
    // The step opens the column with the bare number, while a choice by the user opens it with the
    // whole row, "Zone 3 Pad". The path line differs in the same way.
    EXPECT_EQ(window.lists[3].editType, "Zone 3");
    EXPECT_EQ(window.lists[4].rows, ZoneGroups);
    // Row 3 is "Zone Sliders", the group that was open for the zone before.
    EXPECT_EQ(window.lists[4].selected, 3);
    EXPECT_EQ(window.focused, QList<int>{4}) << "the focus ends on the last column chosen again";
    EXPECT_EQ(window.pathLine, " :  Setup Mode :  Edit Setup :  Zone 3 :  Edit Zone :  Zone Sliders");
    EXPECT_EQ(tree.LastControl, 4);

    // A parameter row on show is chosen again and takes the focus.
    window.lists[ParameterList] = {{"Volume", "Pan", "Transpose"}, 2, {}, "Slider A", true};
    window.focused.clear();
    // Steps back from index 2 to 1, this time with a parameter row selected.
    tree.CHANGE_ZONE(-1);
    EXPECT_EQ(Declaration_Module::CUR_Zone, 1);
    EXPECT_EQ(window.lists[ParameterList].selected, 2);
    EXPECT_EQ(window.focused, QList<int>{ParameterList});
}

TEST_F(QivNavigationTest, ChangeZoneDoesNothingAtTheEndsOrWithoutTheZoneColumns)
{
    // With four zones the valid indexes are 0 to 3, so the first two rows ask for 4 and -1. The
    // third asks for a valid zone, so only the missing column can stop it.
    const struct {
        const char* name;
        int zone, delta;
        bool zoneColumn;
    } cases[] = {
        {"past the last zone", 3, 1, true},
        {"before the first zone", 0, -1, true},
        {"no zone group column", 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openZoneSliders(c.zone);
        // Choosing the zone's row again resets everything after column 2 and opens just column 3,
        // which takes the zone group column away.
        if (!c.zoneColumn)
            window.choose(2, window.lists[2].rows[4 + c.zone]);
        // Copied after the preparation, so that the comparison covers the step alone.
        const auto before = window.lists;
        window.commands.clear();
        window.focused.clear();
        window.silentSelections.clear();
        tree.CHANGE_ZONE(c.delta);
        EXPECT_EQ(Declaration_Module::CUR_Zone, c.zone);
        // A refused step must stop before its first effect: a zone command sent here would move
        // the zone although the columns stayed.
        EXPECT_TRUE(window.commands.isEmpty());
        EXPECT_TRUE(window.focused.isEmpty());
        EXPECT_TRUE(window.silentSelections.isEmpty());
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(window.lists[i].rows, before[i].rows) << i;
    }
}

TEST_F(QivNavigationTest, AZoneSummaryWritesTheMultiColumnAndOneZoneRowKeepsItsSelection)
{
    tree.CHANGE_MODE_SETUP();
    window.choose(1, QivCommands::EditSetup);
    // Three zones are announced while the multi's image holds four. The rows follow the summary,
    // so row 7 stays empty.
    tree.ADD_ZONES({}, {"Bass", "Piano", "Pad"}, 2);
    const QStringList column = padded({"0005  Stage", "Setup Common", "Setup FX", "Setup EQ and Compressor",
                                       "Zone 1 Bass", "Zone 2 Piano", "Zone 3 Pad"},
                                      21);
    EXPECT_EQ(window.lists[2].rows, column);
    EXPECT_EQ(window.lists[2].mode, "Edit Setup");
    EXPECT_EQ(window.lists[2].editType, "Edit Setup");
    // The first focus move belongs to the mode command; none may follow it.
    EXPECT_TRUE(window.focused.mid(1).isEmpty()) << "no jump asked for the focus";

    // A text of its own takes the first row.
    tree.ADD_ZONES("0009  Other", {"Solo"}, 0);
    EXPECT_EQ(window.lists[2].rows[0], "0009  Other");
    // The second zone's row is emptied again, as the new summary holds one zone.
    EXPECT_EQ(window.lists[2].rows.mid(4, 2), (QStringList{"Zone 1 Solo", ""}));

    // One zone's row, the row the user stands on kept, no choice run.
    tree.ADD_ZONES({}, {"Bass", "Piano", "Pad"}, 2);
    window.lists[2].selected = 5;
    window.commands.clear();
    // Zone index 1 is row 5, the row selected above. The text is replaced in place with the "Zone
    // 2 " prefix put before the name.
    tree.ADD_upZONE("Strings", 1);
    EXPECT_EQ(window.lists[2].rows[5], "Zone 2 Strings");
    EXPECT_EQ(window.lists[2].selected, 5);
    EXPECT_TRUE(window.commands.isEmpty());
    // The kept rows change along with the shown one, so a later rebuild of the column would not
    // bring the old name back.
    EXPECT_EQ(tree.SetupZoneRows, (QStringList{"Zone 1 Bass", "Zone 2 Strings", "Zone 3 Pad"}));
    // Both indexes would land on rows that exist, 4 + 16 = 20 and 4 - 1 = 3, the closing empty row
    // and "Setup EQ and Compressor", so the range has to be checked before the row is written.
    tree.ADD_upZONE("Nowhere", 16);
    tree.ADD_upZONE("Nowhere", -1);
    EXPECT_EQ(window.lists[2].rows, padded(column.mid(0, 5) + QStringList{"Zone 2 Strings", "Zone 3 Pad"}, 21));

    // A reset column has no Mode: a later summary only changes the kept rows.
    tree.ResetBoxes(1);
    tree.ADD_ZONES({}, {"Late"}, 0);
    EXPECT_TRUE(window.lists[2].rows.isEmpty());
    EXPECT_FALSE(window.lists[2].visible);
    // The summary replaces the kept rows as a whole; nothing of the three earlier zones remains.
    EXPECT_EQ(tree.SetupZoneRows, QStringList{"Zone 1 Late"});
}

// The summary that answers an add chooses the new zone's row as the user
// would (its zone items open behind it) and focuses the column, once; one
// that does not list the zone (the keyboard took no new zone) chooses
// nothing.
TEST_F(QivNavigationTest, TheSummaryAfterAnAddChoosesTheNewZonesRowOnce)
{
    tree.CHANGE_MODE_SETUP();
    window.choose(1, QivCommands::EditSetup);
    window.focused.clear();
    // Stands for the request an add leaves behind: a zone index counted from zero, here the third
    // zone, which is row 6.
    tree.ZoneToChoose = 2;
    tree.ADD_ZONES({}, {"Bass", "Piano", "Pad"}, 2);
    EXPECT_EQ(window.lists[2].selected, 6);
    // Column 3 was opened by the new zone's text, which shows that the row was chosen with its
    // handlers and not just selected.
    EXPECT_EQ(window.lists[3].editType, "Zone 3 Pad");
    EXPECT_EQ(window.focused, QList<int>{2});
    // -1 means that no zone is waiting. The request is used up by the first summary, or the next
    // one would pull the user back to this row.
    EXPECT_EQ(tree.ZoneToChoose, -1);

    window.focused.clear();
    window.silentSelections.clear();
    tree.ADD_ZONES({}, {"Bass", "Piano", "Pad"}, 2);
    EXPECT_EQ(window.lists[2].selected, 6) << "a later summary keeps the user's place";
    // Filling the column loses the selection, so it is put back silently, without running the
    // zone's choice again.
    EXPECT_EQ(window.silentSelections, (QList<std::pair<int, int>>{{2, 6}})) << "and chooses nothing";
    EXPECT_TRUE(window.focused.isEmpty());

    // Index 3 is a fourth zone, but the summary ends at index 2.
    tree.ZoneToChoose = 3;
    tree.ADD_ZONES({}, {"Bass", "Piano", "Pad"}, 2);
    EXPECT_EQ(window.lists[2].selected, -1);
    EXPECT_TRUE(window.focused.isEmpty());
    // The request is dropped even when it could not be met, so it cannot take effect at some later
    // summary.
    EXPECT_EQ(tree.ZoneToChoose, -1);
}

TEST_F(QivNavigationTest, ChangeToSetupCommonOpensTheMultiColumnOnItsFirstRowOnceMore)
{
    // The two starting points differ in one command: coming from program mode, the setup mode has
    // to be selected before the multi is opened.
    const struct {
        const char* name;
        void (QivClass::*mode)();
        QList<Command> commands;
    } cases[] = {
        {"from program mode", &QivClass::CHANGE_MODE_PROGRAM, {{"Select Mode", 0}, {"Edit Setup", 0}}},
        {"in setup mode", &QivClass::CHANGE_MODE_SETUP, {{"Edit Setup", 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (tree.*c.mode)();
        // Opens another list in column 2 first, so the jump has to replace what is there.
        window.choose(1, window.lists[1].rows[0]);
        window.commands.clear();
        window.focused.clear();
        window.silentSelections.clear();
        tree.CHANGE_TO_SETUP_COMMON();
        EXPECT_EQ(window.commands, c.commands);
        EXPECT_EQ(window.lists[1].editType, "Setup Mode");
        EXPECT_EQ(window.lists[2].editType, "Edit Setup");
        EXPECT_EQ(window.lists[2].mode, "Edit Setup");
        EXPECT_EQ(window.lists[2].rows[0], "0005  Stage");
        for (int column = 3; column <= 12; ++column)
            EXPECT_FALSE(window.lists[std::size_t(column)].visible) << column;
        // The selection is first taken away and then set on the first row. Both steps are silent,
        // so neither runs the tree.
        EXPECT_EQ(window.silentSelections, (QList<std::pair<int, int>>{{2, -1}, {2, 0}}));
        // Only the last move is fixed, since a change of mode on the way can focus column 1 first.
        EXPECT_EQ(window.focused.last(), 2);

        // The summary it asked for chooses the first row again, as the user
        // would, and gives the column the focus.
        window.focused.clear();
        // The zone rows were empty until now; this is the answer to the "Edit Setup" command
        // above.
        tree.ADD_ZONES({}, {"Bass"}, 0);
        EXPECT_EQ(window.lists[2].rows[4], "Zone 1 Bass");
        EXPECT_EQ(window.lists[2].selected, 0);
        EXPECT_EQ(window.focused, QList<int>{2});
        // That choice was a tree step: a later summary keeps the row and
        // moves nothing.
        window.focused.clear();
        window.silentSelections.clear();
        tree.ADD_ZONES({}, {"Bass"}, 0);
        EXPECT_EQ(window.lists[2].selected, 0);
        // The one entry is the row being put back after the refill; a real choice would not be
        // recorded as silent.
        EXPECT_EQ(window.silentSelections, (QList<std::pair<int, int>>{{2, 0}}));
        EXPECT_TRUE(window.focused.isEmpty());
    }
}

// No button of the multi editor leads to the riff page: the zone columns are
// the user's way to it.
TEST_F(QivNavigationTest, TheRiffPageIsReachedThroughTheZoneColumnsAndOnlyAChosenValueIsSent)
{
    Model_Module::SetRT9();
    // The multi's control entries are set up before the riff page is opened, as the test later
    // compares the armed control with one of them.
    New_SetupModule::Initialize_QVSSTP();
    VirtualMidiBackend keyboard;
    ASSERT_TRUE(keyboard.openOutput(QStringLiteral("RT9 Virtual In")));
    MIDI_Module::setBackend(&keyboard);
    // Runs on an early return from a failed ASSERT too. It is declared after the keyboard and so
    // destroyed before it, which takes the backend pointer away while the keyboard still exists.
    struct Restore {
        ~Restore()
        {
            MIDI_Module::setBackend(nullptr);
            QvSVirPRGCont::setChangeHandler(ParameterFamily::Multi, nullptr);
            New_ProgramModule::QVSACT = nullptr;
            New_ProgramModule::ACT_READY = false;
        }
    } restore;

    // Module-wide, so it is set here to keep the expected run free of what an earlier test left.
    NRPN_Module::NRPN_1 = 0;
    tree.CHANGE_MODE_SETUP();
    window.choose(1, QivCommands::EditSetup);
    // Has to come before the zone is chosen, because "Zone 3 Pad" is not a row until the summary
    // is in.
    tree.ADD_ZONES({}, {"Bass", "Piano", "Pad", "Lead"}, 3);
    window.choose(2, "Zone 3 Pad");
    window.choose(3, "Edit Zone");
    window.choose(4, "Zone Riff");
    ASSERT_TRUE(window.lists[ParameterList].visible);
    EXPECT_EQ(window.lists[ParameterList].rows.value(0), "Riff Active ");
    EXPECT_EQ(window.pathLine, " :  Setup Mode :  Edit Setup :  Zone 3 Pad :  Edit Zone :  Zone Riff");
    // Two moves in a row, as a user passes over parameters with the arrow keys: each shows a
    // parameter, and neither may count as a change of its value.
    window.choose(ParameterList, "Riff Number");
    window.choose(ParameterList, "Velocity");
    EXPECT_TRUE(keyboard.sent().isEmpty()) << "moving sends nothing";
    // Compared by address: the second move armed the entry of "Velocity" in the multi's own table,
    // in place of the one for "Riff Number".
    ASSERT_EQ(New_ProgramModule::QVSACT, &New_SetupModule::MLT_RIFF[288]);

    // The value chooser puts the row's raw value into the control it shows,
    // for the channel and zone it shows it for.
    New_ProgramModule::QVSACT->PutValue(tree.VCH, tree.VLR, 100);
    EXPECT_EQ(ControlRuns::asControls(keyboard.sent()), ControlRuns::full(0, 5, 2, 6, 0, 21, 100));
    // The value is also stored in the edited multi, under zone index 2, the zone chosen above, and
    // 288, the index of the armed entry.
    EXPECT_EQ(Program_Banks_Module::NQ4SET->r_MULTI_PAR_VALUE(SetupGroup::Riff, 2, 288), 100);
}

TEST_F(QivNavigationTest, ChangeLayerStepsTheLayerAndReopensItsInformation)
{
    openLayerInfo(1);
    window.commands.clear();
    window.focused.clear();
    window.silentSelections.clear();
    tree.CHANGE_LAYER(1);
    EXPECT_EQ(Declaration_Module::CUR_LAYER, 2);
    // Layer index 2 is row 4 + 2 = 6, selected without running the window's handler.
    EXPECT_EQ(window.silentSelections, (QList<std::pair<int, int>>{{2, 6}}));
    EXPECT_EQ(window.commands, (QList<Command>{{"Layer", 2}}));
    EXPECT_EQ(window.lists[3].editType, "Layer 3");
    EXPECT_EQ(window.lists[3].selected, 0);
    EXPECT_EQ(window.lists[4].rows, (QStringList{" Layer 3", "Stereo No "}));
    // The layer information in column 4 had no row selected, so the focus ends on column 3, the
    // last one chosen again.
    EXPECT_EQ(window.focused, QList<int>{3});

    // The ends and a path without a layer column change nothing.
    for (int delta : {1, -3}) {
        // From layer index 2 of three, the steps ask for 3 and -1, one past either end.
        window.commands.clear();
        tree.CHANGE_LAYER(delta);
        EXPECT_EQ(Declaration_Module::CUR_LAYER, 2) << delta;
        EXPECT_TRUE(window.commands.isEmpty()) << delta;
    }
    // Makes layer index 1 current and closes column 4. The step below asks for layer 0, which
    // exists, so it is refused for the path and not for its number.
    window.choose(2, "Layer 2 Strings");
    window.commands.clear();
    tree.CHANGE_LAYER(-1);
    EXPECT_EQ(Declaration_Module::CUR_LAYER, 1);
    EXPECT_TRUE(window.commands.isEmpty());
}

TEST_F(QivNavigationTest, AStaleParameterRowIsNotChosenWhileTheListIsHidden)
{
    openLayerInfo(0);
    // Six rows are given so that row 5 exists: it is left unchosen because the list is hidden, not
    // because the number is out of range.
    tree.ParBoxValue = 5;
    window.lists[ParameterList].rows = {"a", "b", "c", "d", "e", "f"};
    window.focused.clear();
    tree.CHANGE_LAYER(1);
    EXPECT_EQ(window.lists[ParameterList].selected, -1);
    EXPECT_EQ(window.focused, QList<int>{3});
}

TEST_F(QivNavigationTest, ChangeLayerOpensTheSamePageOfTheNextLayerOnTheSameRow)
{
    tree.CHANGE_MODE_PROGRAM();
    window.choose(1, "Edit Program");
    window.choose(2, "Layer 2 Strings");
    window.choose(3, "Edit Layer");
    window.choose(4, "AMP");
    // Leaves a parameter row selected in a visible list, the case in which the step also has to
    // bring the user back to that row.
    window.choose(ParameterList, "Level Vel Track");
    window.commands.clear();
    window.focused.clear();
    tree.CHANGE_LAYER(1);
    EXPECT_EQ(Declaration_Module::CUR_LAYER, 2);
    EXPECT_EQ(window.commands, (QList<Command>{{"Layer", 2}}));
    // The row of the group "AMP" in column 4, found by the whole text: row 11.
    EXPECT_EQ(window.lists[4].selected, LayerGroups.indexOf("AMP"));
    EXPECT_EQ(window.lists[ParameterList].rows, tree.EDIT_LAYER("AMP"));
    // The same caption row as before the step, in a list filled anew for the next layer.
    EXPECT_EQ(window.lists[ParameterList].selected, 2);
    EXPECT_EQ(window.focused, QList<int>{ParameterList});
    // The page title ends in a carriage return, and the parameter dispatch compares it byte for
    // byte; without it a title like this would pick no family.
    EXPECT_EQ(tree.xCOMMAND, "AMP parameter\r");
    EXPECT_EQ(window.pathLine, " :  Program Mode :  Edit Program :  Layer 3 :  Edit Layer :  AMP");
}

TEST_F(QivNavigationTest, LayerRowsComeFromTheSummaryOfTheCurrentChannelsProgram)
{
    // Forty names for 32 places, to meet the upper limit.
    QStringList many;
    for (int i = 1; i <= 40; ++i)
        many.append(QStringLiteral("L%1").arg(i));
    const struct {
        const char* name;
        QStringList names;
        // Index of the last layer. With -1 there is no layer even though a name is given.
        int last;
        QStringList rows; // rows 4 onward that hold text
    } cases[] = {
        {"three layers", {"Piano", "Strings", "Pad"}, 2, {"Layer 1 Piano", "Layer 2 Strings", "Layer 3 Pad"}},
        {"trailing blanks kept", {"Air  "}, 0, {"Layer 1 Air  "}},
        {"no layer", {"Piano"}, -1, {}},
        {"at most 32 rows", many, 39, [&] {
             // Built in a function called on the spot, because the expected list stops at 32 while
             // the names go on to 40.
             QStringList rows;
             for (int i = 1; i <= 32; ++i)
                 rows.append(QStringLiteral("Layer %1 L%1").arg(i));
             return rows;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tree.CHANGE_MODE_PROGRAM();
        window.choose(1, "Edit Program");
        tree.ADD_LAYERS({}, c.names, c.last);
        const QStringList& rows = window.lists[2].rows;
        // Stops before the fixed indexes below are read from a shorter list.
        ASSERT_EQ(rows.size(), 37);
        EXPECT_EQ(rows[0], "Grand");
        QStringList filled = rows.mid(4);
        // Removes rows with no text at all; a name ending in blanks is kept as it is.
        filled.removeAll(QString());
        EXPECT_EQ(filled, c.rows);
        // The closing row stays empty even when forty layers are announced.
        EXPECT_EQ(rows[36], "");
        EXPECT_EQ(window.lists[2].mode, "Edit Program");
    }

    // One row rewritten in place, the selection kept.
    window.lists[2].selected = 1;
    // The rows are still those of the last table row, 32 layers named L1 to L32.
    tree.ADD_upLAYER("Bells", 1);
    EXPECT_EQ(window.lists[2].rows[5], "Layer 2 Bells");
    EXPECT_EQ(window.lists[2].rows[4], "Layer 1 L1");
    EXPECT_EQ(window.lists[2].selected, 1);
    // A layer the rows do not hold changes nothing; a rebuild keeps the
    // new name.
    const QStringList before = window.lists[2].rows;
    // Index 32 would be row 36, which exists in the column but is no layer place.
    tree.ADD_upLAYER("Ghost", 32);
    EXPECT_EQ(window.lists[2].rows, before);
    // Chosen again without a new summary, so the column is rebuilt from the rows the tree kept.
    window.choose(1, "Edit Program");
    EXPECT_EQ(window.lists[2].rows[5], "Layer 2 Bells");

    // "Edit Program" of another channel (here a zone's, which makes its
    // channel current) shows none of these rows until that program's own
    // summary comes, and no layer information of them either.
    tree.ADD_LAYERS({}, {"Piano", "Strings"}, 1);
    auto other = std::make_unique<NQ4ProgClass>();
    other->Rename("Organ");
    // Puts the second program on channel index 1 and keeps what was there in the local variable,
    // which the guard below swaps back.
    std::swap(other, Program_Banks_Module::NQ4EDIT[1]);
    const auto restore = qScopeGuard([&] {
        std::swap(other, Program_Banks_Module::NQ4EDIT[1]);
        Declaration_Module::CUR_CHANNEL = 0;
    });
    // One entry, so that the later check for an empty list shows it was cleared.
    tree.LayerSummaries = {PrgCOMMView::LayerSummary{}};
    // The channel changes while the "Edit Program" command runs. The tree must therefore look up
    // the program after the command; "Organ" in the first row proves that it did.
    window.channelOnEditProgram = 1;
    window.choose(1, "Edit Program");
    EXPECT_EQ(window.lists[2].rows, padded({"Organ", "Program Common", "Program FX", "Program Controls"}, 37));
    EXPECT_TRUE(tree.LayerSummaries.isEmpty());
}

TEST_F(QivNavigationTest, TheJumpToTheProgramColumnSelectsItsFirstRowAndTheNextSummaryChoosesIt)
{
    // From another mode: program mode first.
    openZoneSliders();
    window.commands.clear();
    window.focused.clear();
    window.silentSelections.clear();
    tree.CHANGE_TO_PROGRAM_COMMON();
    EXPECT_EQ(window.lists[1].rows, (QStringList{"Select Channel", "Select Program", "Edit Program"}));
    EXPECT_EQ(window.lists[2].mode, "Edit Program");
    EXPECT_EQ(window.lists[2].selected, 0);
    EXPECT_EQ(window.silentSelections, (QList<std::pair<int, int>>{{2, -1}, {2, 0}}));
    // The change of mode focuses column 1, then the jump moves on to column 2.
    EXPECT_EQ(window.focused, (QList<int>{1, 2}));
    EXPECT_EQ(window.commands, (QList<Command>{{"Select Mode", 1}, {"Edit Program", 0}}));
    // Marks that the summary still to come has a row to choose.
    EXPECT_TRUE(tree.SetListIndex);

    // The summary after the jump chooses the first row as the user would
    // (which clears the flag) and focuses the column.
    window.focused.clear();
    // Filled by hand, as the jump left nothing open there; a silent selection would leave this
    // column on show.
    window.lists[3] = {{"Layer Info", "Edit Layer"}, -1, {}, "Layer 1 Piano", true};
    tree.ADD_LAYERS({}, {"Bass"}, 0);
    EXPECT_EQ(window.lists[2].rows[4], "Layer 1 Bass");
    EXPECT_EQ(window.lists[2].selected, 0);
    EXPECT_FALSE(window.lists[3].visible) << "the choice reset what lay after the column";
    EXPECT_EQ(window.focused, QList<int>{2});
    // Cleared by the choice itself, so it cannot act on a second summary.
    EXPECT_FALSE(tree.SetListIndex);
    // A summary after an ordinary choice keeps the row and moves nothing.
    window.focused.clear();
    window.silentSelections.clear();
    tree.ADD_LAYERS({}, {"Bass"}, 0);
    EXPECT_EQ(window.lists[2].selected, 0);
    EXPECT_EQ(window.silentSelections, (QList<std::pair<int, int>>{{2, 0}}));
    EXPECT_TRUE(window.focused.isEmpty());

    // With program mode on show nothing behind the program column is reset.
    window.choose(2, "Layer 1 Bass");
    window.choose(3, "Edit Layer");
    window.commands.clear();
    tree.CHANGE_TO_PROGRAM_COMMON();
    // No mode command this time, since program mode is already on show; running it would start the
    // tree afresh and close the layer's columns.
    EXPECT_EQ(window.commands, (QList<Command>{{"Edit Program", 0}}));
    EXPECT_EQ(window.lists[4].rows, LayerGroups);
    EXPECT_TRUE(window.lists[4].visible);
    EXPECT_EQ(window.lists[2].selected, 0);

    // Starting the program's editing runs the front end's command alone.
    window.commands.clear();
    tree.Poke_ProgCom();
    EXPECT_EQ(window.commands, (QList<Command>{{"Start Program Edit", 0}}));
}

TEST_F(QivNavigationTest, MenusTextsRunTheirCommandsAndFillNoColumn)
{
    // Numbers other than zero, so that the layer and zone menus show which current number they
    // pass on; the other commands pass 0.
    Declaration_Module::CUR_LAYER = 4;
    Declaration_Module::CUR_Zone = 2;
    const struct {
        const char* text;
        int number;
    } cases[] = {
        {"Program Menu", 0},  {"Program Info", 0},      {"Layer Menu", 4},
        {"Write Program", 0}, {"Setup Menu", 0},        {"Write Setup", 0},
        {"Zone Menu", 2},     {"Write Master MIDI", 0}, {"Write Master Table", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Opens column 1 for each text, so there is a path that a wrongly run step could spoil.
        tree.CHANGE_MODE_PROGRAM();
        window.commands.clear();
        const auto before = window.lists;
        tree.Z_TREE(0, c.text);
        EXPECT_EQ(window.commands, (QList<Command>{{c.text, c.number}}));
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(window.lists[i].rows, before[i].rows) << i;
            EXPECT_EQ(window.lists[i].visible, before[i].visible) << i;
        }
        // The column is recorded for a command text as well, though it opens nothing.
        EXPECT_EQ(tree.LastControl, 0);
        EXPECT_EQ(window.pathLine, " :  Program Mode");
    }
}

TEST_F(QivNavigationTest, ASearchViewOrABankNamePreparesTheSearch)
{
    // Banks count on from ROM to USER: "ROM Bank 8" is 7, "USER Bank 1" is 8 and "user bank 3" is
    // 10. A view without a bank passes -1 and its own text in the letter case given. Letter case
    // does not matter for the match, but a trailing space does, so "USER Bank 3 " prepares
    // nothing.
    const struct {
        const char* item;
        QList<std::pair<int, QString>> searches;
    } cases[] = {
        {"By Program Number", {{-1, "By Program Number"}}},
        {"By Program Name Search", {{-1, "By Program Name Search"}}},
        {"by setup number", {{-1, "by setup number"}}},
        {"By Setup Name Search", {{-1, "By Setup Name Search"}}},
        {"USER Bank 1", {{8, "By Program Bank"}}},
        {"user bank 3", {{10, "By Program Bank"}}},
        {"ROM Bank 8", {{7, "By Program Bank"}}},
        {"USER Bank 3 ", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        FakeQIVSWindow fresh(tree);
        tree.Z_TREE(3, c.item);
        EXPECT_EQ(fresh.searches, c.searches);
        // The result goes to the search, so the next column stays closed.
        EXPECT_FALSE(fresh.lists[4].visible);
        EXPECT_TRUE(fresh.commands.isEmpty());
    }
}

} // namespace
