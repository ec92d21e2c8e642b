// The tree's master table, MIDI, effects, EQ and compressor pages: what each
// column and page lists, which parameter each caption names and in which
// table, what a chosen value sends, what the columns ask the keyboard for,
// and a master MIDI block the keyboard leaves unanswered.
#include "device/ControlRuns.h"
#include "device/DeviceWire.h"
#include "device/MultiImageFixture.h"
#include "master/MasterEditFixture.h"
#include "support/ScriptedSeams.h"

#include "device/FIFOClass.h"
#include "effects/FXWindows.h"
#include "device/ProtocolNumbers.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/MultiClass.h"
#include "multi/New_SetupModule.h"
#include "multi/SetupEQTimer.h"
#include "program/New_ProgramModule.h"
#include "speech_front_end/QIVSView.h"
#include "speech_front_end/QivClass.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>
#include <map>

namespace {

using ControlRuns::asControls;
using ControlRuns::full;
using device_wire::dumpRequest;

const QByteArray AskMasterMidi = dumpRequest(4, 0, 0, MasterPart::MIDI, 0);
const QByteArray AskMasterFX = dumpRequest(4, 0, 0, MasterPart::FX, 0);
const QByteArray AskSetupFX = dumpRequest(11, 0, 0, MultiPart::FX, 0);

using Table = std::vector<QvSVirPRGCont>;

// The master and multi tables built with their change paths, an edited multi
// of two zones, the keyboard on the virtual back end, and a window of which
// the tree reaches the parameter status, the value list and the rows it
// fills.
class QivMasterPages : public MasterEditFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MasterEditFixture::SetUp());
        New_SetupModule::Initialize_QVSSTP();
        std::swap(multi_, Program_Banks_Module::NQ4SET);
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        Program_Banks_Module::NQ4SET->DATA = multi_image::multiImage("Stage", std::vector<multi_image::ZoneSpec>(2));
        Declaration_Module::CUR_Zone = 1;
        New_ProgramModule::QVSACT = nullptr;
        QIVSView::Slot.install(this, {
                                         .SetRows = [this](int list, const QStringList& r) { rows[list] = r; },
                                         .SetParameterStatus = [this](const QString& text) { status = text; },
                                         .ShowValueList =
                                             [this](QvSVirPRGCont& control, int channel, int layer, int) {
                                                 offered = {&control, channel, layer};
                                             },
                                     });
    }
    void TearDown() override
    {
        QIVSView::Slot.remove(this);
        New_ProgramModule::QVSACT = nullptr;
        QvSVirPRGCont::setChangeHandler(ParameterFamily::Multi, nullptr);
        std::swap(multi_, Program_Banks_Module::NQ4SET);
        Declaration_Module::CUR_Zone = 0;
        MasterEditFixture::TearDown();
    }

    QivClass tree;
    std::map<int, QStringList> rows;
    QString status;
    // The control whose values the value list was last filled with.
    struct Offered {
        QvSVirPRGCont* control = nullptr;
        int channel = -1, layer = -1;
    } offered;

private:
    std::unique_ptr<MultiClass> multi_;
};

using Build = std::function<QStringList(QivClass&)>;
Build page(QStringList (QivClass::*builder)()) { return [builder](QivClass& t) { return (t.*builder)(); }; }
Build page(QStringList (QivClass::*builder)(const QString&), const char* item)
{
    return [builder, item](QivClass& t) { return (t.*builder)(QString(item)); };
}

// Each page: its title, its captions (the first and the last, and how many),
// and the dispatch reading the title back to the page's family and map.
TEST_F(QivMasterPages, EachPageListsItsCaptionsUnderATitleTheDispatchKnows)
{
    const struct {
        Build build;
        const char* title;
        int count;
        const char* first;
        const char* last;
        const char* family;
        int firstId;
    } cases[] = {
        {page(&QivClass::EDIT_MASTER_TAB), "Edit Master Table Parameter", 19, "Tune", "Master Table Lock", "MT", 4},
        {page(&QivClass::EDIT_MIDI_RECV), "Edit MIDI Receive Parameter", 8, "MIDI Mode", "Local Keyboard", "MM", 51},
        {page(&QivClass::EDIT_MIDI_TRNT), "Edit MIDI Transmit Parameter", 8, "Control Multi",
         "Receive/Transmit Channel", "MM", 42},
        {page(&QivClass::EDIT_MST_EFFECT, "Master Allocate FX Per Channel"), "Master Allocate FX Per Channel Parameter",
         16, "Master Allocate FX Per Channel 1", "Master Allocate FX Per Channel 16", "MX", 3000},
        {page(&QivClass::EDIT_MST_EFFECT, "master aux 1 override"), "Master AUX 1 Override Parameter", 4,
         "Master AUX 1 Override Chain ", "Master AUX 1 Override Modulation", "MX", 3167},
        {page(&QivClass::EDIT_MST_EFFECT, "Master AUX 2 Send Outputs"), "Master AUX 2 Send Output Parameter", 16,
         "Master Aux 2 Send Output 1", "Master Aux 2 Send Output 16", "MX", 3200},
        {page(&QivClass::EDIT_STP_EFFECT, "Setup Allocate FX Per Channel"), "Setup Allocate FX Per Channel Parameter",
         16, "Setup Allocate FX Per Channel 1", "Setup Allocate FX Per Channel 16", "SX", 3000},
        {page(&QivClass::EDIT_STP_EFFECT, "Setup AUX 2 Override"), "Setup AUX 2 Override Parameter", 4,
         "Multi AUX 2 Override Chain ", "Multi AUX 2 Override Modulation", "SX", 3169},
        {page(&QivClass::EDIT_STP_EFFECT, "Setup AUX 1 Send Levels"), "Setup AUX 1 Send Level Parameter", 16,
         "Multi Aux 1 Send Level 1", "Multi Aux 1 Send Level 16", "SX", 3300},
        {page(&QivClass::EDIT_MASTER_EQ, "Master EQ Output"), "Master EQ Output Parameter\r", 2, "In / Out",
         "Out Gain", "MEQ", 189},
        {page(&QivClass::EDIT_MASTER_EQ, "Master EQ Treble"), "Master EQ Treble Parameter", 2, "Treble Out Gain",
         "Treble Frequency", "MEQ", 197},
        {page(&QivClass::EDIT_MASTER_EQ, "Master EQ Mid 2"), "Master EQ Mid 2 Parameter\r", 3, "Mid 2 Out Gain",
         "Mid 2 Width", "MEQ", 1207},
        {page(&QivClass::EDIT_SETUP_EQ, "Setup EQ Mid 3"), "Setup EQ Mid 3 Parameter\r", 3, "Mid 3 Out Gain",
         "Mid 3 Width", "STP", 2213},
        {page(&QivClass::EDIT_SETUP_EQ, "Setup EQ Treble"), "Setup EQ Treble Parameter", 2, "Treble Out Gain",
         "Treble Frequency", "STP", 2197},
        {page(&QivClass::EDIT_MASTER_COMPRESS, "Master Compressor Output"), "Master Compressor Output parameter", 7,
         "In  / Out", "Crossover 2", "MCP", 231},
        {page(&QivClass::EDIT_SETUP_COMPRESS, "Setup High Band"), "Setup High Band parameter", 6, "High Attack",
         "High Make Up", "STP", 2269},
        {page(&QivClass::EDIT_SETUP_EQCMPMODE), "EQ and Compressor Mode parameter", 3, "Master or Multi",
         "EQ Compressor Bypass", "STP", 2284},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        tree.xCOMMAND.clear();
        const QStringList captions = c.build(tree);
        EXPECT_EQ(tree.xCOMMAND, QString(c.title));
        ASSERT_EQ(captions.size(), c.count);
        EXPECT_EQ(captions.first(), QString(c.first));
        EXPECT_EQ(captions.last(), QString(c.last));
        EXPECT_EQ(tree.Z_PAR(captions.first()), c.firstId);
        EXPECT_EQ(tree.EditType, QString(c.family));
    }
    // A title is whole with its carriage return: without it no page has it.
    tree.xCOMMAND = "Master EQ Bass Parameter";
    EXPECT_EQ(tree.Z_PAR("Bass Frequency"), -1);
    EXPECT_TRUE(tree.EditType.isEmpty());
    tree.xCOMMAND = "setup eq bass parameter\r";
    EXPECT_EQ(tree.Z_PAR("Bass Frequency"), 2193);

    // An item of another side or of no page lists nothing and keeps the
    // title of the page shown.
    for (const Build& other : {page(&QivClass::EDIT_STP_EFFECT, "Master AUX 1 Override"),
                               page(&QivClass::EDIT_MST_EFFECT, "Master AUX 1 Overrides"),
                               page(&QivClass::EDIT_MASTER_EQ, "Setup EQ Bass"),
                               page(&QivClass::EDIT_SETUP_COMPRESS, "Master Low Band")}) {
        tree.xCOMMAND = "shown";
        EXPECT_TRUE(other(tree).isEmpty());
        EXPECT_EQ(tree.xCOMMAND, "shown");
    }
}

TEST_F(QivMasterPages, EachCaptionMapGivesTheIdOfItsOwnPagesCaptionsOnly)
{
    using Map = int (QivClass::*)(const QString&);
    const struct {
        Map map;
        const char* caption;
        int id;
    } cases[] = {
        // The page decides.
        {&QivClass::CHG_MASTER_TAB, "Velocity Map", 8},
        {&QivClass::CHG_MIDI_RECV, "Velocity Map", 55},
        {&QivClass::CHG_MIDI_TRNT, "velocity map", 45},
        {&QivClass::CHG_MASTER_TAB, "Transpose", 6},
        {&QivClass::CHG_MIDI_TRNT, "Transpose", 62},
        {&QivClass::CHG_MIDI_RECV, "Tune", -1},
        {&QivClass::CHG_MASTER_TAB, "Sysex ID", -1},
        // The override setting is the caption with the trailing blank.
        {&QivClass::CHG_MST_EFFECT, "Master AUX 1 Override Chain ", 3167},
        {&QivClass::CHG_MST_EFFECT, "Master AUX 1 Override Chain", 3162},
        {&QivClass::CHG_MST_EFFECT, "Master AUX 2 Override Chain ", 3169},
        {&QivClass::CHG_MST_EFFECT, "Master AUX 2 Override Chain", 3164},
        {&QivClass::CHG_STP_EFFECT, "Multi AUX 1 Override Chain ", 3167},
        {&QivClass::CHG_STP_EFFECT, "Multi AUX 2 Override Chain", 3164},
        {&QivClass::CHG_STP_EFFECT, "Master AUX 1 Override Chain", -1},
        // The numbered captions: 1 to 16, written without leading zeros.
        {&QivClass::CHG_MST_EFFECT, "Master Aux 2 Send Output 16", 3215},
        {&QivClass::CHG_MST_EFFECT, "MASTER AUX 2 SEND OUTPUT 16", 3215},
        {&QivClass::CHG_MST_EFFECT, "Master Aux 2 Send Output 17", -1},
        {&QivClass::CHG_MST_EFFECT, "Master Aux 2 Send Output 016", -1},
        {&QivClass::CHG_MST_EFFECT, "Master Allocate FX Per Channel 1", 3000},
        {&QivClass::CHG_MST_EFFECT, "Master Aux 1 Send Output 3", 3102},
        {&QivClass::CHG_MST_EFFECT, "Master Aux 2 Send Level 9", 3408},
        {&QivClass::CHG_STP_EFFECT, "Multi Aux 1 Send Level 1", 3300},
        {&QivClass::CHG_STP_EFFECT, "Setup Allocate FX Per Channel 16", 3015},
        {&QivClass::CHG_STP_EFFECT, "Master Allocate FX Per Channel 16", -1},
        // The EQ fields at 205 to 211 by the ids the master reaches them by;
        // the multi's are 2000 above the positions.
        {&QivClass::CHG_EQ, "In / Out", 189},
        {&QivClass::CHG_EQ, "Out Gain", 195},
        {&QivClass::CHG_EQ, "Bass Out Gain", 191},
        {&QivClass::CHG_EQ, "Bass Frequency", 193},
        {&QivClass::CHG_EQ, "Treble Out Gain", 197},
        {&QivClass::CHG_EQ, "Treble Frequency", 199},
        {&QivClass::CHG_EQ, "Mid 1 Width", 1205},
        {&QivClass::CHG_EQ, "Mid 2 Out Gain", 1207},
        {&QivClass::CHG_EQ, "Mid 2 Frequency", 1209},
        {&QivClass::CHG_EQ, "mid 2 width", 1211},
        {&QivClass::CHG_EQ, "Mid 3 Width", 217},
        {&QivClass::CHG_SETUP_EQ, "mid 2 width", 2211},
        {&QivClass::CHG_SETUP_EQ, "Out Gain", 2195},
        {&QivClass::CHG_EQ, "In  / Out", -1},
        // The compressor's "In  / Out" has two blanks before the slash.
        {&QivClass::CHG_COMPRESS, "In  / Out", 231},
        {&QivClass::CHG_COMPRESS, "In / Out", -1},
        {&QivClass::CHG_COMPRESS, "Out Gain", 237},
        {&QivClass::CHG_SETUP_COMPRESS, "Out Gain", 2237},
        {&QivClass::CHG_COMPRESS, "High Make Up", 279},
        {&QivClass::CHG_SETUP_COMPRESS, "Low Attack", 2245},
        {&QivClass::CHG_SETUP_EQCMPMODE, "Master or Multi", 2284},
        {&QivClass::CHG_SETUP_EQCMPMODE, "EQ Compressor Order", 2282},
        {&QivClass::CHG_SETUP_EQCMPMODE, "EQ Compressor Bypass", 2283},
        {&QivClass::CHG_SETUP_EQCMPMODE, "Out Gain", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ((tree.*c.map)(c.caption), c.id);
    }
    for (Map map : {&QivClass::CHG_MASTER_TAB, &QivClass::CHG_MIDI_RECV, &QivClass::CHG_MIDI_TRNT,
                    &QivClass::CHG_MST_EFFECT, &QivClass::CHG_STP_EFFECT, &QivClass::CHG_EQ, &QivClass::CHG_COMPRESS,
                    &QivClass::CHG_SETUP_EQ, &QivClass::CHG_SETUP_COMPRESS, &QivClass::CHG_SETUP_EQCMPMODE})
        EXPECT_EQ((tree.*map)(QString()), -1);
}

// The columns of the branches and the block each asks for when it is built.
TEST_F(QivMasterPages, EachColumnListsItsItemsAndAsksForTheBlockItShows)
{
    const struct {
        Build build;
        QStringList items;
        const char* opening; // OpCodeType after, or none
        QList<QByteArray> sent;
    } cases[] = {
        {page(&QivClass::MST_MIDI), {"MIDI Receive", "MIDI Transmit"}, "", {AskMasterMidi}},
        {page(&QivClass::MST_EFFECT, "Effect Config"),
         {"Master Allocate FX Per Channel", "Master AUX 1 Override", "Master AUX 1 Send Levels",
          "Master AUX 1 Send Outputs", "Master AUX 2 Override", "Master AUX 2 Send Levels",
          "Master AUX 2 Send Outputs"},
         "Effect Config",
         {AskMasterFX}},
        {page(&QivClass::STP_EFFECT, "Setup FX"),
         {"Setup Allocate FX Per Channel", "Setup AUX 1 Override", "Setup AUX 1 Send Levels",
          "Setup AUX 1 Send Outputs", "Setup AUX 2 Override", "Setup AUX 2 Send Levels", "Setup AUX 2 Send Outputs"},
         "Setup FX",
         {AskSetupFX}},
        {page(&QivClass::MST_EQnCOMP), {"Master EQ", "Master Compressor"}, "", {AskMasterFX}},
        {page(&QivClass::MST_EQ, "Master EQ"),
         {"Master EQ Output", "Master EQ Bass", "Master EQ Treble", "Master EQ Mid 1", "Master EQ Mid 2",
          "Master EQ Mid 3"},
         "Master EQ",
         {}},
        {page(&QivClass::MST_COMPRESS, "Master Compressor"),
         {"Master Compressor Output", "Master Low Band", "Master Mid Band", "Master High Band"},
         "Master Compressor",
         {}},
        {page(&QivClass::STP_SETUPEQCMP), {"Setup EQ and Compressor Mode", "Setup EQ", "Setup Compressor"}, "", {}},
        {page(&QivClass::STP_EQ, "Setup EQ"),
         {"Setup EQ Output", "Setup EQ Bass", "Setup EQ Treble", "Setup EQ Mid 1", "Setup EQ Mid 2",
          "Setup EQ Mid 3"},
         "Setup EQ",
         {}},
        {page(&QivClass::STP_COMPRESS, "Setup Compressor"),
         {"Setup Compressor Output", "Setup Low Band", "Setup Mid Band", "Setup High Band"},
         "Setup Compressor",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items.first().toStdString());
        tree.OpCodeType.clear();
        freshStart();
        NRPN_Module::NRPN_1 = 15;
        EXPECT_EQ(c.build(tree), c.items);
        EXPECT_EQ(tree.OpCodeType, QString(c.opening));
        EXPECT_EQ(keyboard.sent(), c.sent);
        // A request makes the next parameter message carry its whole
        // address.
        EXPECT_EQ(NRPN_Module::NRPN_1, c.sent.isEmpty() ? 15 : 0);
    }
    // No cache: each build asks again.
    freshStart();
    tree.Z_TREE(0, "Midi Config");
    tree.Z_TREE(0, "Midi Config");
    tree.Z_TREE(0, "Master Config");
    EXPECT_EQ(keyboard.sent(), (QList<QByteArray>{AskMasterMidi, AskMasterMidi, AskMasterMidi}));
}

// Each family's caption armed in its own table, the status line written, the
// value list filled for the channel and layer the family uses.
TEST_F(QivMasterPages, ACaptionArmsTheEntryOfItsFamilysTable)
{
    const struct {
        const char* item; // the item whose page is shown
        const char* caption;
        Table& table;
        int id;
        const char* family;
        bool multi; // shown for the current zone, not the last channel and layer
    } cases[] = {
        {"Master Config", "Tune", New_MasterModule::MSTPAR, 4, "MT", false},
        {"MIDI Receive", "Sysex ID", New_MasterModule::MSTPAR, 58, "MM", false},
        {"MIDI Receive", "Local Keyboard", New_MasterModule::MSTPAR, 60, "MM", false},
        {"Master AUX 1 Send Levels", "Master Aux 1 Send Level 6", New_MasterModule::MSTPAR, 3305, "MX", false},
        {"Master AUX 2 Override", "Master AUX 2 Override Chain ", New_MasterModule::MSTPAR, 3169, "MX", false},
        {"Master EQ Mid 2", "Mid 2 Width", New_MasterModule::MSTPAR, 1211, "MEQ", false},
        {"Master EQ Output", "Out Gain", New_MasterModule::MSTPAR, 195, "MEQ", false},
        {"Master Compressor Output", "SC Input", New_MasterModule::MSTPAR, 233, "MCP", false},
        {"Setup AUX 1 Override", "Multi AUX 1 Override Chain", New_SetupModule::MLT_MFX, 3162, "SX", false},
        {"Setup AUX 2 Send Outputs", "Multi Aux 2 Send Output 2", New_SetupModule::MLT_MFX, 3201, "SX", false},
        {"Setup EQ Mid 2", "Mid 2 Width", New_SetupModule::MLT_MEQ, 2211, "STP", true},
        {"Setup Low Band", "Low Ratio", New_SetupModule::MLT_MEQ, 2251, "STP", true},
        {"Setup EQ and Compressor Mode", "Master or Multi", New_SetupModule::MLT_MEQ, 2284, "STP", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        tree.Z_TREE(1, c.item);
        tree.VCH = 6;
        tree.VLR = 3;
        offered = {};
        tree.PARAM_DISPLAY(c.caption);
        EXPECT_EQ(tree.EditType, QString(c.family));
        EXPECT_EQ(status, "Parameter: " + Declaration_Module::NL + c.caption);
        ASSERT_EQ(New_ProgramModule::QVSACT, &c.table[std::size_t(c.id)]);
        EXPECT_EQ(offered.control, New_ProgramModule::QVSACT);
        EXPECT_EQ(offered.channel, c.multi ? 0 : 6);
        EXPECT_EQ(offered.layer, c.multi ? Declaration_Module::CUR_Zone : 3);
    }
    // The master's Mid 2 page reaches the EQ, never the foot switch or the
    // rotary setting whose ids its fields' positions are.
    EXPECT_EQ(New_MasterModule::MSTPAR[1211].Group, New_MasterModule::MasterGroup::EQ);
    EXPECT_NE(New_MasterModule::MSTPAR[211].Group, New_MasterModule::MasterGroup::EQ);
}

// A master table or MIDI id the master table holds no parameter for names
// nothing there: the last parameter is disarmed and no value offered. Where
// the master holds a value under the id, the caption is said with that
// number, read as it is said (a master block that came in since is heard);
// where it holds none, the caption is said alone.
TEST_F(QivMasterPages, AMasterIdWithoutAnEntryShowsAndChangesNothing)
{
    // The MIDI block's transpose (bytes 7 and 8, signed), drum remap (24)
    // and program change mode (57), and the bytes of the rows with no
    // reader's ids, all distinct.
    QByteArray block(200, '\0');
    block[7] = char(0xFF);
    block[8] = char(0xFD);
    block[24] = 2;
    block[57] = 1;
    block[21] = 9;
    block[55] = 8;
    block[48] = 7;
    master().SetMM(MIDI_codec_Module::Data_Pack(block));
    const struct {
        const char* item;
        const char* caption;
        int id;
        const char* said;
        int byte;        // where a later block changes the value, -1 for none
        const char* saidAfter;
    } cases[] = {
        {"Master Config", "Transpose", 6, "Transpose -3", 8, "Transpose -11"},
        {"Master Config", "Drum Remap", 20, "Drum Remap 2", 24, "Drum Remap 0"},
        {"MIDI Receive", "Program Change Mode", 53, "Program Change Mode 1", 57, "Program Change Mode 0"},
        {"Master Config", "Tempo", 21, "Tempo", -1, ""},
        {"Master Config", "Numeric Entry", 2, "Numeric Entry", -1, ""},
        {"MIDI Receive", "Velocity Map", 55, "Velocity Map", -1, ""},
        {"MIDI Transmit", "Prog Change", 48, "Prog Change", -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        tree.Z_TREE(1, "Master Config");
        tree.PARAM_DISPLAY("Tune");
        ASSERT_NE(New_ProgramModule::QVSACT, nullptr);
        tree.Z_TREE(1, c.item);
        offered = {};
        freshStart();
        tree.PARAM_DISPLAY(c.caption);
        EXPECT_EQ(status, "Parameter: " + Declaration_Module::NL + c.caption);
        EXPECT_EQ(New_ProgramModule::QVSACT, nullptr);
        EXPECT_EQ(offered.control, nullptr);
        EXPECT_EQ(tree.SpokenParameter(c.caption), QString(c.said));
        if (c.byte >= 0) {
            QByteArray later = block;
            later[c.byte] = char(c.byte == 8 ? 0xF5 : 0);
            master().SetMM(MIDI_codec_Module::Data_Pack(later));
            EXPECT_EQ(tree.SpokenParameter(c.caption), QString(c.saidAfter));
            master().SetMM(MIDI_codec_Module::Data_Pack(block));
        }
        EXPECT_TRUE(keyboard.sent().isEmpty());
        EXPECT_EQ(tree.Z_PAR(c.caption), c.id);
    }
    // Another page's caption says nothing held from before.
    tree.Z_TREE(1, "Master Config");
    tree.PARAM_DISPLAY("Transpose");
    tree.Z_TREE(1, "MIDI Transmit");
    tree.PARAM_DISPLAY("Prog Change");
    EXPECT_EQ(tree.SpokenParameter("Prog Change"), QString("Prog Change"));
}

// A value chosen in the value list reaches the keyboard as that master
// parameter with the raw value chosen, the way the list applies it.
TEST_F(QivMasterPages, AChosenMasterValueReachesTheKeyboardAsThatParameter)
{
    const struct {
        const char* item;
        const char* caption;
        int value;
        ControlRuns::Controls sent;
        int id;
    } cases[] = {
        {"Master Config", "Tune", -5, full(0, 14, 0, 0, 0, 1, -5), 4},
        {"Master Config", "Velocity Map", 3, full(0, 14, 0, 0, 0, 3, 3), 8},
        {"MIDI Receive", "Local Keyboard", 5, full(0, 14, 0, 1, 0, 14, 5), 60},
        // The pressure map among the common settings, the MIDI destination
        // among the MIDI settings.
        {"Master Config", "Pressure Map", 6, full(0, 14, 0, 0, 0, 4, 6), 10},
        {"MIDI Transmit", "Destination", 7, full(0, 14, 0, 1, 0, 1, 7), 43},
        // The MIDI clock out, the global settings' "Out Clock".
        {"Master Config", "Output Clock", 1, full(0, 14, 0, 0, 0, 13, 1), 80},
        {"Master AUX 1 Send Levels", "Master Aux 1 Send Level 6", 80, full(0, 15, 0, 1, 5, 2, 80), 3305},
        {"Master AUX 2 Override", "Master AUX 2 Override Chain ", 2, full(0, 15, 0, 0, 0, 3, 2), 3169},
        {"Master Compressor Output", "Crossover 1", 5, full(0, 15, 0, 5, 0, 8, 5), 241},
        // A new SysEx ID stays in the master: the keyboard would no longer
        // answer this editor.
        {"MIDI Receive", "Sysex ID", 17, {}, 58},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        tree.Z_TREE(1, c.item);
        tree.PARAM_DISPLAY(c.caption);
        ASSERT_NE(offered.control, nullptr);
        freshStart();
        offered.control->PutValue(offered.channel, offered.layer, c.value);
        EXPECT_EQ(asControls(keyboard.sent()), c.sent);
        EXPECT_EQ(master().read_Master(c.id), c.value);
    }

    // The multi's EQ and compressor have no parameter message: an edit goes
    // out a moment later with the multi's whole effects block.
    tree.Z_TREE(1, "Setup EQ Mid 2");
    tree.PARAM_DISPLAY("Mid 2 Width");
    ASSERT_EQ(offered.control, &New_SetupModule::MLT_MEQ[2211]);
    freshStart();
    offered.control->PutValue(offered.channel, offered.layer, 40);
    EXPECT_TRUE(keyboard.sent().isEmpty());
    ASSERT_TRUE(SetupEQTimer::TimerEQ.timer()->isActive());
    SetupEQTimer::TimerEQ.timer()->stop();
    SetupEQTimer::TimerEQ_Action();
    const QByteArray effectsBlock = device_wire::dumpReply(11, 0, 0, MultiPart::FX, 0, 1, {});
    ASSERT_EQ(keyboard.sent().size(), 1);
    EXPECT_TRUE(keyboard.sent().first().startsWith(effectsBlock));
}

// Walking every page of the branches and choosing each caption sends only
// the requests of the columns built.
TEST_F(QivMasterPages, OnlyMovingSendsNothingButTheColumnsRequests)
{
    const struct {
        QStringList path; // column 0 onward; the last item opens a page
    } walks[] = {
        {{"Midi Config", "MIDI Receive"}},
        {{"Midi Config", "MIDI Transmit"}},
        {{"Master Config"}},
        {{"Effect Config", "Master AUX 1 Override"}},
        {{"Effect Config", "Master AUX 2 Send Levels"}},
        {{"Setup FX", "Setup Allocate FX Per Channel"}},
        {{"Setup FX", "Setup AUX 2 Send Outputs"}},
        {{"EQ + Compressor", "Master EQ", "Master EQ Mid 2"}},
        {{"EQ + Compressor", "Master Compressor", "Master High Band"}},
        {{"Setup EQ and Compressor", "Setup EQ", "Setup EQ Treble"}},
        {{"Setup EQ and Compressor", "Setup Compressor", "Setup Compressor Output"}},
        {{"Setup EQ and Compressor", "Setup EQ and Compressor Mode"}},
    };
    const std::map<QString, QByteArray> asked{{"Midi Config", AskMasterMidi},
                                              {"Master Config", AskMasterMidi},
                                              {"Effect Config", AskMasterFX},
                                              {"EQ + Compressor", AskMasterFX},
                                              {"Setup FX", AskSetupFX}};
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.path.last().toStdString());
        freshStart();
        rows.clear();
        for (int column = 0; column < walk.path.size(); ++column)
            tree.Z_TREE(column, walk.path[column]);
        const QStringList captions = rows[QIVSView::ParameterList];
        ASSERT_FALSE(captions.isEmpty());
        for (const QString& caption : captions)
            tree.PARAM_DISPLAY(caption);
        const auto request = asked.find(walk.path.first());
        EXPECT_EQ(keyboard.sent(),
                  request == asked.end() ? QList<QByteArray>{} : QList<QByteArray>{request->second});
    }
}

// The master MIDI block the keyboard leaves unanswered: told once however
// many requests were lost, nothing changed in the master, and the pages go
// on; an answered one tells nothing.
TEST_F(QivMasterPages, ALostMasterMidiBlockIsToldOnceAndChangesNothing)
{
    const int period = FIFOClass::AnswerTimeoutMs;
    FIFOClass::AnswerTimeoutMs = 20;
    NQ4_MIDI_Declarations_Module::Reset_FIFO();
    ScriptedDialogs dialogs;
    const auto settle = [](const std::function<bool()>& done) {
        QDeadlineTimer deadline(5000);
        while (!done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    const auto quietFor = [](int ms) {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };

    // Only the front end's own tree watches its requests.
    QIVS_Module::QIVC = std::make_unique<QivClass>();
    QivClass& tree = *QIVS_Module::QIVC;

    // Answered: the block is stored and nothing is told.
    QByteArray block(110, '\0');
    tree.Z_TREE(0, "Midi Config");
    NQ4_MIDI_Declarations_Module::FIFO->Receive(
        device_wire::dumpReply(4, 0, 0, MasterPart::MIDI, 0, 1, MIDI_codec_Module::Data_Pack(block)));
    quietFor(5 * FIFOClass::AnswerTimeoutMs);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // Lost twice over: the later request takes over the earlier's watch.
    master().write_Master(4, -7);
    freshStart();
    tree.Z_TREE(0, "Midi Config");
    tree.Z_TREE(0, "Master Config");
    settle([&] { return !dialogs.messages.isEmpty(); });
    quietFor(5 * FIFOClass::AnswerTimeoutMs);
    EXPECT_EQ(dialogs.messages, QStringList{QivClass::MasterMidiLost});
    EXPECT_EQ(keyboard.sent(), (QList<QByteArray>{AskMasterMidi, AskMasterMidi}));
    EXPECT_EQ(master().read_Master(4), -7);

    // The page still shows what the master holds.
    tree.PARAM_DISPLAY("Tune");
    EXPECT_EQ(New_ProgramModule::QVSACT, &New_MasterModule::MSTPAR[4]);
    QIVS_Module::QIVC.reset();
    NQ4_MIDI_Declarations_Module::FIFO.reset();
    FIFOClass::AnswerTimeoutMs = period;
}

// The front end's chain chooser prepares a choice only for an effects
// control; once made it follows the chain model: a chain set lays out its
// rack (and the open chain window's, once), a box set captions that box's
// row.
TEST_F(QivMasterPages, TheFrontEndsChainChooserFollowsTheEditedChain)
{
    New_ProgramModule::Initialize_QVSCOM();
    Declaration_Module::CUR_CHANNEL = 0;
    QIVS_Module::QIVC = std::make_unique<QivClass>();
    QivClass& frontEnd = *QIVS_Module::QIVC;
    int laidOut = 0;
    FXWindows::ChainWindow.install(this, {.OrganizeChain = [&laidOut](int) { ++laidOut; }});

    Declaration_Module::Cur_LayerPlus = 0;
    for (const auto& [item, caption] : {std::pair{"Master Config", "Tune"}, {"MIDI Receive", "Sysex ID"}}) {
        tree.Z_TREE(1, item);
        tree.PARAM_DISPLAY(caption);
        ASSERT_NE(New_ProgramModule::QVSACT, nullptr);
        EXPECT_FALSE(frontEnd.EDIT_FXCHAIN());
        EXPECT_EQ(Declaration_Module::Cur_LayerPlus, 0);
        EXPECT_TRUE(frontEnd.VFX->FXSelectTitle.isEmpty());
    }
    // Made all the same, it follows the chain from now on.
    FXWindows::ChainArrived(2);
    EXPECT_EQ(frontEnd.VFX->NoOfFX, 2);
    EXPECT_EQ(laidOut, 1);

    New_ProgramModule::QVSACT = New_ProgramModule::CommonEntry(84);
    ASSERT_TRUE(frontEnd.EDIT_FXCHAIN());
    frontEnd.VFX->VChainMapBox = QStringList{};
    FXWindows::ChainArrived(3);
    EXPECT_EQ(frontEnd.VFX->NoOfFX, 3);
    EXPECT_EQ(*frontEnd.VFX->VChainMapBox, QStringList({"1 ", "2 ", "3 "}));
    EXPECT_EQ(laidOut, 2) << "the chain window is laid out once a chain";
    FXWindows::BoxArrived(4, 0, 0, QString());
    EXPECT_EQ(frontEnd.VFX->VChainMapBox->size(), 5);

    // A tree other than the front end's follows nothing, and the front
    // end's unhooks when it goes.
    New_ProgramModule::QVSACT = New_ProgramModule::CommonEntry(96);
    ASSERT_TRUE(tree.EDIT_FXCHAIN());
    FXWindows::ChainArrived(6);
    EXPECT_EQ(tree.VFX->NoOfFX, 0);
    QIVS_Module::QIVC.reset();
    EXPECT_FALSE(FXWindows::ChainChooser.installed());
    FXWindows::ChainWindow.remove(this);
}

} // namespace
