// The zone controller pages of the navigation tree: what each page lists,
// which table entry each caption names (the entry of the same controller or
// switch and setting), what the parameter display arms for it, and that a
// value chosen reaches the keyboard as that zone's controller message while
// moving through the pages sends nothing.
#include "device/ControlRuns.h"
#include "multi/MultiEditFixture.h"

#include "controls/ParameterValueLists.h"
#include "program/New_ProgramModule.h"
#include "speech_front_end/QIVSView.h"
#include "speech_front_end/QivClass.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using New_SetupModule::MLT_CNT;
using New_SetupModule::MLT_SW;
using New_SetupModule::MLT_ZONE;
using Table = std::vector<QvSVirPRGCont>;

constexpr int NoMatch = -1;

class QivControllerPages : public MultiEditFixture {
protected:
    QivControllerPages() : MultiEditFixture(4) {}
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MultiEditFixture::SetUp());
        Declaration_Module::CUR_Zone = 2;
        QIVSView::Slot.install(this, {.SetParameterStatus = [this](const QString& text) { status = text; }});
    }
    void TearDown() override
    {
        QIVSView::Slot.remove(this);
        New_ProgramModule::QVSACT = nullptr;
        New_ProgramModule::ACT_READY = false;
        Declaration_Module::CUR_Zone = 0;
        MultiEditFixture::TearDown();
    }

    // The id a caption names with the page of item shown.
    int idOn(const QString& item, const QString& caption)
    {
        tree.EDIT_ZON_CONTROLLER(item);
        return tree.CHG_ZON_CONTROLLER(caption);
    }

    QivClass tree;
    QString status;
};

TEST_F(QivControllerPages, EachPageListsItsCaptionsUnderItsTitle)
{
    const struct {
        const char* item;
        const char* title;
        qsizetype count;
        const char* first;
        const char* last;
    } cases[] = {
        {"Slider A", "Slider A parameter", 6, "Slider A Assign", "Slider A Exit"},
        {"Slider B", "Slider B parameter\r", 6, "Slider B Assign", "Slider B Exit"},
        {"slider i", "Slider I parameter\r", 6, "Slider I Assign", "Slider I Exit"},
        {"Arp Switch", "Arp Switch parameter", 7, "Arp SW Type", "Arp SW Exit State"},
        {"Switch SW", "Switch SW parameter", 7, "SW SW Type", "SW SW Exit State"},
        {"Foot Switch 3", "Foot Switch 3 parameter", 7, "FS 3 Type", "FS 3 Exit State"},
        {"Program Switch 8", "Program Switch 8 parameter", 7, "SW 8 Type", "SW 8 Exit State"},
        {"Wheel", "Wheel parameter", 18, "Pitch Wheel Up Assign", "Modulation Wheel Exit"},
        {"Pressure", "Pressure parameter", 6, "Pressure Assign", "Pressure Exit"},
        {"Pedals", "Pedals parameter", 18, "Control Pedal 1 Assign", "Breath Exit"},
        {"Ribbon", "Ribbon parameter", 18, "Section 1 Assign", "Section 3 Exit"},
        {"Bend", "Bend parameter", 7, "Bend Range Up ST", "AUX Bend Rang "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        QStringList captions = tree.EDIT_ZON_CONTROLLER(c.item);
        EXPECT_EQ(tree.xCOMMAND, c.title);
        ASSERT_EQ(captions.size(), c.count);
        EXPECT_EQ(captions.first(), c.first);
        EXPECT_EQ(captions.last(), c.last);
        EXPECT_EQ(captions.removeDuplicates(), 0);
    }
    EXPECT_EQ(tree.EDIT_ZON_CONTROLLER("Slider A"),
              QStringList({"Slider A Assign", "Slider A Scale", "Slider A Add", "Slider A Curve", "Slider A Entry",
                           "Slider A Exit"}));
    EXPECT_EQ(tree.EDIT_ZON_CONTROLLER("Program Switch 1"),
              QStringList({"SW 1 Type", "SW 1 On Control", "SW 1 Off Control", "SW 1 On Value", "SW 1 Off Value",
                           "SW 1 Entry State", "SW 1 Exit State"}));

    EXPECT_TRUE(tree.EDIT_ZON_CONTROLLER("Slider J").isEmpty());
    EXPECT_TRUE(tree.EDIT_ZON_CONTROLLER("Wheel ").isEmpty());
    EXPECT_EQ(tree.xCOMMAND, "Program Switch 1 parameter") << "an item of no page leaves the title";
}

// A caption on its page and the entry it names: the table, the id, and the
// entry's own caption and instance (the controller or switch number).
struct NamedEntry {
    const char* item;
    const char* caption;
    const Table* table;
    int id;
    const char* entryCaption;
    int instance;
};
const NamedEntry NamedEntries[] = {
    {"Slider A", "Slider A Assign", &MLT_CNT, 40, "Destination", 4},
    {"Slider C", "Slider C Exit", &MLT_CNT, 65, "Exit", 6},
    {"Slider D", "Slider D Add", &MLT_CNT, 73, "Offset", 7},
    {"Slider E", "Slider E Assign", &MLT_CNT, 140, "Destination", 14},
    {"Slider G", "Slider G Exit", &MLT_CNT, 165, "Exit", 16},
    {"Slider I", "slider i curve", &MLT_CNT, 186, "Curve", 18},
    {"Wheel", "Pitch Wheel Up Entry", &MLT_CNT, 4, "Entry", 0},
    {"Wheel", "Pitch Wheel Down Scale", &MLT_CNT, 12, "Scale", 1},
    {"Wheel", "Modulation Wheel Curve", &MLT_CNT, 26, "Curve", 2},
    {"Pressure", "Pressure Add", &MLT_CNT, 33, "Offset", 3},
    {"Pedals", "Control Pedal 1 Exit", &MLT_CNT, 85, "Exit", 8},
    {"Pedals", "Control Pedal 2 Assign", &MLT_CNT, 90, "Destination", 9},
    {"Arp Switch", "Arp SW On Control", &MLT_SW, 300, "Destination", 3},
    {"Switch SW", "SW SW Entry State", &MLT_SW, 404, "Entry State", 4},
    {"Foot Switch 1", "FS 1 On Value", &MLT_SW, 502, "ON Value", 5},
    {"Foot Switch 3", "FS 3 Exit State", &MLT_SW, 705, "Exit State", 7},
    {"Program Switch 1", "SW 1 Off Value", &MLT_SW, 803, "OFF Value", 8},
    {"Program Switch 8", "SW 8 Type", &MLT_SW, 1506, "Type", 15},
    {"Bend", "Bend Range Up ST", &MLT_ZONE, 5, "Bend Range Up ST", 0},
    {"Bend", "Bend Range Down ST", &MLT_ZONE, 95, "Bend Range Dn ST", 0},
};

// Every caption names the entry of its own controller (or switch) and
// setting, found by the entry's caption and instance in the built table.
TEST_F(QivControllerPages, ACaptionNamesTheEntryOfItsControllerAndSetting)
{
    for (const NamedEntry& c : NamedEntries) {
        SCOPED_TRACE(c.caption);
        const int id = idOn(c.item, c.caption);
        ASSERT_EQ(id, c.id);
        const QvSVirPRGCont& entry = c.table->at(std::size_t(id));
        EXPECT_EQ(entry.caption, c.entryCaption);
        EXPECT_EQ(entry.NRPN_i, c.instance);
    }
}

// What no entry holds names nothing, and so does a caption that is not the
// shown page's, be it another page's or one blank off.
TEST_F(QivControllerPages, WhatNoEntryHoldsOrAnotherPageListsNamesNothing)
{
    const struct {
        const char* item;
        const char* caption;
        int id;
    } cases[] = {
        // The breath pedal and the ribbon sections are controllers 10 to 13,
        // whose blocks the controller table leaves blank.
        {"Pedals", "Breath Curve", 106},
        {"Ribbon", "Section 1 Assign", 110},
        {"Ribbon", "Section 3 Exit", 135},
        // Settings the tables have no field for.
        {"Program Switch 1", "SW 1 Off Control", NoMatch},
        {"Bend", "Bend Range Up CT", NoMatch},
        {"Bend", "Bend Range Down CT", NoMatch},
        {"Bend", "AUX Bend Range Up ", NoMatch},
        {"Bend", "AUX Bend Rang ", NoMatch},
        // Not a caption of the page shown.
        {"Bend", "AUX Bend Range Up", NoMatch},
        {"Slider B", "Slider A Assign", NoMatch},
        {"Foot Switch 2", "FS 3 Type", NoMatch},
        {"Wheel", "Pressure Assign", NoMatch},
        {"Slider A", "Slider A Assign ", NoMatch},
        {"Slider A", "", NoMatch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const int id = idOn(c.item, c.caption);
        EXPECT_EQ(id, c.id);
        if (id >= 0)
            EXPECT_EQ(MLT_CNT.at(std::size_t(id)).DomainType, 0) << "a blank entry";
    }

    // A title that no page has, such as slider B's without its carriage
    // return, maps nothing.
    tree.xCOMMAND = "Slider B parameter";
    EXPECT_EQ(tree.CHG_ZON_CONTROLLER("Slider B Assign"), NoMatch);
    tree.xCOMMAND = "SLIDER B PARAMETER\r";
    EXPECT_EQ(tree.CHG_ZON_CONTROLLER("Slider B Assign"), 50);
}

// The dispatch reaches the entry of each table for the zone shown on
// channel 0, and the status line shows the table's id; an id with a blank
// entry arms nothing.
TEST_F(QivControllerPages, TheDisplayArmsTheEntryForTheCurrentZone)
{
    for (const NamedEntry& c : NamedEntries) {
        SCOPED_TRACE(c.caption);
        New_ProgramModule::QVSACT = nullptr;
        tree.EDIT_ZON_CONTROLLER(c.item);
        tree.PARAM_DISPLAY(c.caption);
        EXPECT_EQ(tree.EditType, "ZON");
        EXPECT_EQ(status.toStdString(), (QStringLiteral("Parameter: ") + Declaration_Module::NL + c.caption).toStdString());
        EXPECT_EQ(New_ProgramModule::QVSACT, &c.table->at(std::size_t(c.id)));
        EXPECT_TRUE(New_ProgramModule::ACT_READY);
        EXPECT_EQ(tree.VCH, 0);
        EXPECT_EQ(tree.VLR, 2);
    }

    tree.EDIT_ZON_CONTROLLER("Pedals");
    tree.PARAM_DISPLAY("Breath Curve");
    EXPECT_EQ(status.toStdString(), (QStringLiteral("Parameter: ") + Declaration_Module::NL + "Breath Curve").toStdString());
    EXPECT_EQ(tree.Z_PAR("Breath Curve"), 106);
    EXPECT_EQ(New_ProgramModule::QVSACT, nullptr);
    EXPECT_FALSE(New_ProgramModule::ACT_READY);
}

// Moving over every caption of every page sends nothing; a value chosen in
// the value chooser goes out as the zone's message at the entry's address
// with the chosen raw value.
TEST_F(QivControllerPages, OnlyAChosenValueReachesTheKeyboard)
{
    using namespace ControlRuns;
    freshStart();
    for (const char* item : {"Bend", "Wheel", "Pedals", "Pressure", "Ribbon", "Slider A", "Slider E", "Slider I",
                             "Arp Switch", "Switch SW", "Foot Switch 1", "Program Switch 1", "Program Switch 8"}) {
        for (const QString& caption : tree.EDIT_ZON_CONTROLLER(item))
            tree.PARAM_DISPLAY(caption);
    }
    EXPECT_TRUE(keyboard.sent().isEmpty());

    const struct {
        const char* item;
        const char* caption;
        int value;
        Controls sent;
    } cases[] = {
        {"Slider C", "Slider C Exit", 20, full(0, 5, 2, 2, 6, 6, 20)},
        {"Slider E", "Slider E Scale", -50, full(0, 5, 2, 2, 14, 1, -50)},
        {"Program Switch 8", "SW 8 Type", 1, full(0, 5, 2, 3, 15, 6, 1)},
        {"Bend", "Bend Range Down ST", 12, full(0, 5, 2, 0, 0, 34, 12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        tree.EDIT_ZON_CONTROLLER(c.item);
        tree.PARAM_DISPLAY(c.caption);
        ASSERT_NE(New_ProgramModule::QVSACT, nullptr);
        ParameterValueLists chooser;
        ASSERT_TRUE(chooser.BuildFor(*New_ProgramModule::QVSACT, tree.VCH, tree.VLR));
        const int row = chooser.LastRowOf(c.value);
        ASSERT_GE(row, 0);
        freshStart();
        ASSERT_TRUE(chooser.ApplyRow(row));
        EXPECT_EQ(asControls(keyboard.sent()), c.sent);
    }
}

} // namespace
