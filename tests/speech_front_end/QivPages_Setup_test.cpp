// The multi's common and zone pages of the navigation tree: what each page
// and column lists, which id each caption names on which page, the multi
// table the shown control comes from, and that only a value chosen reaches
// the keyboard.
#include "multi/MultiEditFixture.h"

#include "FakeQIVSWindow.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "arpeggiator/Arp_Module.h"
#include "controls/ControlPreferences.h"
#include "device/ControlRuns.h"
#include "multi/New_SetupModule.h"
#include "program/New_ProgramModule.h"
#include "model/NQ4Class.h"
#include "speech_front_end/QIVSView.h"
#include "speech_front_end/QivCommands.h"
#include "speech_front_end/QivClass.h"
#include "speech_front_end/QivPages.h"

#include <gtest/gtest.h>

namespace qiv_setup_pages {

using ControlRuns::Controls;
using ControlRuns::asControls;
using ControlRuns::full;
using Table = std::vector<QvSVirPRGCont>;
using Builder = QStringList (QivClass::*)();
using Map = int (QivClass::*)(const QString&);

const QStringList ChannelProgramCaptions{
    "Program Assign", "Channel",        "Status",          "Entry Volume",  "Exit Volume",  "Entry Pan",
    "Exit Pan",       "Transpose",      "Key Zone Low",    "Key Zone High", "Velocity Scale", "Velocity Offset",
    "Velocity Low",   "Velocity High",  "Velocity Curve",  "Destination",   "MIDI Bank",    "MIDI Program",
    "Entry Prog Chg", "Bank Mode",      "Note Map",        "Arp Off/On"};
const QStringList ArpZoneCaptions{"Arp Zone Active", "Key Zone Low", "Key Zone High", "Latch",        "Order",
                                  "Shift Patterns",  "Beats",        "Duration",      "Note Shift",   "Shift Limit",
                                  "Limit Option",    "Velocity",     "Glissando"};
const QStringList RiffCaptions{"Riff Active ",      "Riff Number",         "Trigger Note Low",  "Trigger Note High",
                               "Release Note Low",  "Release Note High",   "Root Note",         "Sync Zone",
                               "Sync Type",         "Rel Sync Zone",       "Rel Sync Type",     "Loop",
                               "Duration",          "Tempo",               "Tempo BPM",         "Riff Start MS",
                               "Riff Start LS",     "Riff Start Fraction", "Riff Stop MS",      "Riff Stop LS",
                               "Riff Stop Fraction", "Source Track",       "Velocity",          "Local ",
                               "Link ",             "Receive Channel ",    "Transpose "};
const QStringList RibbonCaptions{"Number of Sections", "Section 1 Position Mode", "Section 1 Spring ",
                                 "Section 1 Center",   "Section 2 Position Mode", "Section 2 Spring ",
                                 "Section 2 Center",   "Section 3 Position Mode", "Section 3 Spring ",
                                 "Section 3 Center"};

TEST(QivSetupPages, EachColumnAndPageListsItsItemsInOrder)
{
    QStringList sliders, programSwitches;
    for (const char* letter : {"A", "B", "C", "D", "E", "F", "G", "H", "I"})
        sliders.append(QStringLiteral("Slider ") + letter);
    for (int n = 1; n <= 8; ++n)
        programSwitches.append(QStringLiteral("Program Switch %1").arg(n));
    const struct {
        const char* name;
        QStringList items;
    } columns[] = {
        {"setup common", {"Common Set", "Setup Tempo", "Ribbon Configuration"}},
        {"zone controls", {"Bend", "Wheel", "Pedals", "Pressure", "Ribbon"}},
        {"zone sliders", sliders},
        {"zone switches", {"Arp Switch", "Switch SW", "Foot Switch 1", "Foot Switch 2", "Foot Switch 3"}},
        {"program switches", programSwitches},
    };
    const QStringList built[] = {QivClass::STP_COMMON(), QivClass::ZON_CONTROLS(), QivClass::ZON_SLIDERS(),
                                 QivClass::ZON_SWITCHES(), QivClass::ZON_PROGRAMSW()};
    for (std::size_t i = 0; i < std::size(columns); ++i)
        EXPECT_EQ(built[i], columns[i].items) << columns[i].name;

    const struct {
        Builder build;
        const char* title;
        QStringList captions;
    } pages[] = {
        // The fifth row is empty.
        {&QivClass::EDIT_SETUP_COMMONSET,
         "Common Set Parameter",
         {"Arp Global", "AUX FX Channel", "Mutes", "DW6 Channel", ""}},
        {&QivClass::EDIT_STP_TEMPO, "Setup Tempo Parameter", {"Tempo", "Clock Source"}},
        {&QivClass::EDIT_SETUP_RIBCONFIG, "Ribbon Configuration Parameter", RibbonCaptions},
        {&QivClass::EDIT_ZON_PRGCHN, "Channel / Program parameter", ChannelProgramCaptions},
        {&QivClass::EDIT_ZON_ARP, "Arp Zone", ArpZoneCaptions},
        {&QivClass::EDIT_ZON_RIFF, "Zone Riff Parameter", RiffCaptions},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.title);
        QivClass tree;
        EXPECT_EQ((tree.*p.build)(), p.captions);
        EXPECT_EQ(tree.xCOMMAND, QString(p.title));
    }
}

TEST(QivSetupPages, ACaptionNamesItsIdOnItsOwnPageOnly)
{
    const struct {
        Map map;
        const char* caption;
        int id;
    } cases[] = {
        {&QivClass::CHG_SETUP_RIBCONFIG, "Section 2 Spring ", 1008},
        {&QivClass::CHG_SETUP_RIBCONFIG, "section 2 SPRING ", 1008},
        {&QivClass::CHG_SETUP_RIBCONFIG, "Section 2 Spring", -1},
        {&QivClass::CHG_SETUP_RIBCONFIG, "Section 2 Spring \r", -1},
        {&QivClass::CHG_SETUP_RIBCONFIG, "Number of Sections", 1015},
        {&QivClass::CHG_SETUP_RIBCONFIG, "Section 3 Center", 1013},
        {&QivClass::CHG_ZON_ARP, "Velocity", 1046},
        {&QivClass::CHG_ZON_RIFF, "Velocity", 288},
        {&QivClass::CHG_ZON_ARP, "Key Zone Low", 1032},
        {&QivClass::CHG_ZON_PRGCHN, "Key Zone Low", 17},
        {&QivClass::CHG_ZON_PRGCHN, "Program Assign", 93},
        {&QivClass::CHG_ZON_PRGCHN, "Arp Off/On", 22},
        {&QivClass::CHG_ZON_PRGCHN, "Exit Pan", 29},
        {&QivClass::CHG_ZON_ARP, "Glissando", 1037},
        {&QivClass::CHG_ZON_ARP, "Shift Patterns", 1054},
        // Known to their maps, listed on no page.
        {&QivClass::CHG_ZON_RIFF, "Tick Offset", 291},
        {&QivClass::CHG_SETUP_COMMONSET, "Arp Sync", 1021},
        {&QivClass::CHG_SETUP_COMMONSET, "AUX FX Channel", 1022},
        {&QivClass::CHG_SETUP_COMMONSET, "DW6 Channel", 1024},
        {&QivClass::CHG_SETUP_TEMPO, "Tempo", 1025},
        {&QivClass::CHG_SETUP_TEMPO, "Clock Source", 1026},
        {&QivClass::CHG_ZON_RIFF, "Tempo", 276},
        // The blank of the riff captions counts.
        {&QivClass::CHG_ZON_RIFF, "Transpose ", 264},
        {&QivClass::CHG_ZON_RIFF, "Transpose", -1},
        {&QivClass::CHG_ZON_PRGCHN, "Transpose", 21},
        {&QivClass::CHG_ZON_RIFF, "Local", -1},
        {&QivClass::CHG_ZON_RIFF, "Riff Start MS", 250},
        {&QivClass::CHG_ZON_RIFF, "Riff Stop Fraction", 255},
        // A caption of another page names nothing here.
        {&QivClass::CHG_ZON_ARP, "Riff Number", -1},
        {&QivClass::CHG_SETUP_TEMPO, "Mutes", -1},
        {&QivClass::CHG_SETUP_COMMONSET, "Tempo", -1},
        {&QivClass::CHG_ZON_PRGCHN, "Velocity", -1},
    };
    QivClass tree;
    for (const auto& c : cases)
        EXPECT_EQ((tree.*c.map)(c.caption), c.id) << c.caption;
}

// The multi tables built, an edited multi of four zones and the keyboard on
// the virtual back end; the window's status line and value list recorded.
class QivSetupDispatch : public MultiEditFixture {
protected:
    QivSetupDispatch() : MultiEditFixture(4) {}

    void SetUp() override
    {
        MultiEditFixture::SetUp();
        ControlPreferences::Pref_Control[3] = 0;
        QIVSView::Slot.install(this, {
                                         .SetParameterStatus = [this](const QString& text) { status = text; },
                                         .ShowValueList =
                                             [this](QvSVirPRGCont& control, int channel, int layer, int value) {
                                                 offered = {&control, channel, layer, value};
                                             },
                                     });
    }
    void TearDown() override
    {
        QIVSView::Slot.remove(this);
        New_ProgramModule::QVSACT = nullptr;
        New_ProgramModule::ACT_READY = false;
        Declaration_Module::CUR_Zone = 0;
        MultiEditFixture::TearDown();
    }

    // The page opened as the tree opens it, then the caption chosen.
    void show(Builder page, const QString& caption)
    {
        (tree.*page)();
        offered = {};
        tree.PARAM_DISPLAY(caption);
    }

    QivClass tree;
    QString status;
    struct {
        QvSVirPRGCont* control = nullptr;
        int channel = -1, layer = -1, value = 0;
    } offered;
};

TEST_F(QivSetupDispatch, ACaptionArmsTheEntryOfTheMultiTableThatHoldsItForTheCurrentZone)
{
    const struct {
        Builder page;
        const char* caption;
        const char* family;
        Table* table; // null: no multi table holds the id
        int id;
        int entry = -1; // the table's entry where it is not the id
    } cases[] = {
        {&QivClass::EDIT_ZON_PRGCHN, "Transpose", "ZON", &New_SetupModule::MLT_ZONE, 21},
        {&QivClass::EDIT_ZON_PRGCHN, "Status", "ZON", &New_SetupModule::MLT_ZONE, 2},
        {&QivClass::EDIT_ZON_RIFF, "Velocity", "ZON", &New_SetupModule::MLT_RIFF, 288},
        {&QivClass::EDIT_ZON_RIFF, "Riff Active ", "ZON", &New_SetupModule::MLT_RIFF, 257},
        {&QivClass::EDIT_SETUP_COMMONSET, "Mutes", "STP", &New_SetupModule::MLT_COMM, 1016},
        {&QivClass::EDIT_SETUP_COMMONSET, "AUX FX Channel", "STP", &New_SetupModule::MLT_MFX, 1022},
        {&QivClass::EDIT_SETUP_RIBCONFIG, "Section 2 Spring ", "STP", &New_SetupModule::MLT_COMM, 1008},
        {&QivClass::EDIT_STP_TEMPO, "Clock Source", "STP", &New_SetupModule::MLT_COMM, 1026},
        // The arpeggiator zone ids stand in no multi table: they arm the
        // settings of the multi editor's arpeggiator page ("Velocity" 19,
        // "State" 16, "Shift Amount" 12).
        {&QivClass::EDIT_ZON_ARP, "Velocity", "ZON", &QivPages::ZoneArpeggiator(), 1046, 19},
        {&QivClass::EDIT_ZON_ARP, "Arp Zone Active", "ZON", &QivPages::ZoneArpeggiator(), 1034, 16},
        {&QivClass::EDIT_ZON_ARP, "Note Shift", "ZON", &QivPages::ZoneArpeggiator(), 1049, 12},
        // Inert: the zone table leaves 27 without a parameter, and that page
        // has no glissando.
        {&QivClass::EDIT_ZON_PRGCHN, "Exit Volume", "ZON", nullptr, 27},
        {&QivClass::EDIT_ZON_ARP, "Glissando", "ZON", nullptr, 1037},
    };
    for (int zone : {0, 2}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1, zone %2").arg(c.caption).arg(zone).toStdString());
            Declaration_Module::CUR_Zone = zone;
            // Something else armed first: an inert caption must not leave it.
            show(&QivClass::EDIT_ZON_PRGCHN, "Channel");
            ASSERT_EQ(New_ProgramModule::QVSACT, &New_SetupModule::MLT_ZONE[3]);
            show(c.page, c.caption);
            EXPECT_EQ(tree.EditType, QString(c.family));
            EXPECT_EQ(status, "Parameter: " + Declaration_Module::NL + c.caption);
            if (!c.table) {
                EXPECT_EQ(New_ProgramModule::QVSACT, nullptr);
                EXPECT_EQ(offered.control, nullptr);
                EXPECT_EQ(tree.Z_PAR(c.caption), c.id);
                continue;
            }
            EXPECT_EQ(New_ProgramModule::QVSACT, &(*c.table)[std::size_t(c.entry < 0 ? c.id : c.entry)]);
            EXPECT_EQ(offered.control, New_ProgramModule::QVSACT);
            EXPECT_EQ(tree.VCH, 0);
            EXPECT_EQ(tree.VLR, zone);
            EXPECT_EQ(offered.layer, zone);
        }
    }
    // The empty row of the common page names nothing: no parameter shown.
    status = "before";
    show(&QivClass::EDIT_SETUP_COMMONSET, "");
    EXPECT_EQ(status, "-");
    EXPECT_TRUE(tree.EditType.isEmpty());
}

TEST_F(QivSetupDispatch, OnlyAChosenValueReachesTheKeyboardAsThatMultiParameter)
{
    // Moving through every caption of the pages sends nothing.
    Declaration_Module::CUR_Zone = 1;
    freshStart();
    for (Builder page : {&QivClass::EDIT_SETUP_COMMONSET, &QivClass::EDIT_STP_TEMPO, &QivClass::EDIT_SETUP_RIBCONFIG,
                         &QivClass::EDIT_ZON_PRGCHN, &QivClass::EDIT_ZON_ARP, &QivClass::EDIT_ZON_RIFF}) {
        for (const QString& caption : (tree.*page)())
            show(page, caption);
    }
    EXPECT_EQ(asControls(keyboard.sent()), Controls{});
    EXPECT_FALSE(Win_Manage_Module::SetupHasChanged);

    // What the value chooser does with the row chosen: the control it was
    // handed takes the row's raw value for the channel and zone it was
    // handed.
    const struct {
        Builder page;
        const char* caption;
        int zone, value;
        Controls sent;
    } cases[] = {
        {&QivClass::EDIT_ZON_PRGCHN, "Transpose", 2, -5, full(0, 5, 2, 0, 0, 18, -5)},
        {&QivClass::EDIT_ZON_PRGCHN, "Key Zone Low", 0, 36, full(0, 5, 0, 0, 0, 15, 36)},
        {&QivClass::EDIT_ZON_RIFF, "Velocity", 3, 200, full(0, 5, 3, 6, 0, 21, 200)},
        {&QivClass::EDIT_SETUP_COMMONSET, "Mutes", 1, 1, full(0, 4, 0, 0, 0, 3, 1)},
        // A zone's arpeggiator latch: page 5, the zone, segment 5,
        // parameter 3.
        {&QivClass::EDIT_ZON_ARP, "Latch", 2, 3, full(0, 5, 2, 5, 0, 3, 3)},
    };
    Arp_Module::InstallArpeggiatorChanges();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Declaration_Module::CUR_Zone = c.zone;
        show(c.page, c.caption);
        ASSERT_NE(offered.control, nullptr);
        freshStart();
        offered.control->PutValue(offered.channel, offered.layer, c.value);
        EXPECT_EQ(asControls(keyboard.sent()), c.sent);
        EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
    }
}

// A program given to a zone (its Program Assign entry takes it, as every
// chooser of the zone's program hands it over) rewrites that zone's row in
// the multi column at once, naming the program as the zone strip does: its
// stored name, nothing for a number the store holds no program under. The
// other rows and the row chosen stay.
TEST_F(QivSetupDispatch, AProgramGivenToAZoneRewritesThatZonesRow)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[1030].DATA = QByteArray("Road Pad").leftJustified(40, '\0');
    fake_qivs::FakeQIVSWindow window(tree);
    const QStringList rows{"0001  Edited", "Setup Common", "Setup FX", "Setup EQ and Compressor",
                           "Zone 1 Bass",  "Zone 2 Piano", "Zone 3 Pad", "Zone 4 Lead"};
    auto& column = window.lists[2];
    column.rows = rows;
    column.mode = QivCommands::EditSetup;
    column.visible = true;
    column.selected = 6;
    const struct {
        int zone, program;
        const char* row;
    } cases[] = {
        {1, 1030, "Zone 2 Road Pad"},
        {3, 1030, "Zone 4 Road Pad"},
        {1, 1031, "Zone 2 "},
    };
    QStringList expected = rows;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        New_SetupModule::MLT_ZONE[std::size_t(New_SetupModule::ProgramAssignId)].PutValue(0, c.zone, c.program);
        expected[4 + c.zone] = QLatin1String(c.row);
        EXPECT_EQ(column.rows, expected);
        EXPECT_EQ(column.selected, 6);
        EXPECT_EQ(multi().read_ZONE_Common_Program(c.zone), c.program);
    }
    Declaration_Module::NQ4OBJ.reset();
}

} // namespace qiv_setup_pages
