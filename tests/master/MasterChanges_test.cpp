// Every kind of master edit: what the change path keeps in the master object,
// the messages the keyboard receives, and which open views redraw it, when.
#include "device/ControlRuns.h"
#include "device/DeviceWire.h"
#include "master/MasterEditFixture.h"
#include "master/MasterEQTimer.h"
#include "midi/MIDI_codec_Module.h"
#include "support/StandInHooks.h"

#include "effects/FX_Module_Chains.h"

#include <QTimer>

namespace {

using namespace ControlRuns;
using New_MasterModule::MST_ValueChanged;

std::string notControl(const QByteArray& m) { return "not a control change: " + m.toHex(' ').toStdString(); }

const std::string AskMasterFX = notControl(device_wire::dumpRequest(4, 0, 0, 1, 0));

class MasterChanges : public MasterEditFixture {};

TEST_F(MasterChanges, EachGroupStoresThenSendsItsEditAtOnce)
{
    const struct {
        const char* name;
        int id, value;
        Controls sent;
        int stored; // what the master object reads back for the id
    } cases[] = {
        // Global settings on page 14, the tempo on page 5.
        {"tune (31)", 4, -5, full(0, 14, 0, 0, 0, 1, -5), -5},
        {"velocity map (32)", 8, 3, full(0, 14, 0, 0, 0, 3, 3), 3},
        {"organ rotary (32)", 211, 1, full(0, 14, 0, 0, 0, 29, 1), 1},
        {"out clock (34)", 80, 1, full(0, 14, 0, 0, 0, 13, 1), 1},
        {"local channel (33)", 60, 5, full(0, 14, 0, 1, 0, 14, 5), 5},
        {"multi change (33)", 301, 2, full(0, 14, 0, 1, 0, 5, 2), 2},
        {"SysEx ID stored, not sent (33)", 58, 17, {}, 17},
        {"tempo beats", 400, 133, full(0, 5, 0, 5, 0, 24, 133), 133},
        {"tempo hundredths", 401, 45, full(0, 5, 0, 5, 0, 25, 45), 45},
        {"LCD contrast goes out less 32", 103, 40, full(0, 14, 0, 7, 0, 6, 8), 40},
        // Effects on page 15, by effects-block position.
        {"allocation of channel 3, then the block asked for", 3002, 1,
         full(0, 15, 0, 1, 2, 0, 1) + Controls{AskMasterFX}, 1},
        {"aux 1 send of channel 6", 3305, 80, full(0, 15, 0, 1, 5, 2, 80), 80},
        {"aux 2 send follows the program", 3400, -1, full(0, 15, 0, 1, 0, 3, -1), -1},
        {"PA1 of channel 16", 3115, 2, full(0, 15, 0, 1, 15, 4, 2), 2},
        {"PA2 of channel 3", 3202, 1, full(0, 15, 0, 1, 2, 5, 1), 1},
        {"aux 1 chain", 3162, 4321, full(0, 15, 0, 0, 0, 0, 4321), 4321},
        {"aux 2 override", 3169, 2, full(0, 15, 0, 0, 0, 3, 2), 2},
        {"aux 1 chain output", 3171, 1, full(0, 15, 0, 0, 0, 4, 1), 1},
        {"aux 2 modulation override", 3175, 200, full(0, 15, 0, 0, 0, 7, 200), 200},
        {"compressor crossover (1)", 241, 5, full(0, 15, 0, 5, 0, 8, 5), 5},
        {"EQ and compressor order (5)", 282, 1, full(0, 15, 0, 0, 0, 8, 1), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        entry(c.id).PutValue(0, 0, c.value);
        EXPECT_EQ(asControls(keyboard.sent()), c.sent);
        EXPECT_EQ(master().read_Master(c.id), c.stored);
    }
}

TEST_F(MasterChanges, EQWaitsForTheWholeBlockAndTheSecondAuxRowsStoreNothing)
{
    // The EQ fields at 205 to 211 have ids 1000 higher: those positions' own
    // ids are the user type, two foot switches and the rotary override.
    const struct {
        int id, value, at;
        QByteArray bytes; // the sign byte and the value byte
    } eqCases[] = {
        {191, -20, 190, QByteArray("\xff\xec", 2)},
        {189, 1, 188, QByteArray("\x00\x01", 2)},
        {1205, 151, 204, QByteArray("\x00\x97", 2)},
        {1207, -6, 206, QByteArray("\xff\xfa", 2)},
        {1211, 3, 210, QByteArray("\x00\x03", 2)},
    };
    for (const auto& c : eqCases) {
        SCOPED_TRACE(c.id);
        const QByteArray settings = master().DAT_M, edit = master().DAT_E;
        const int footSwitch = master().read_Master(207), rotary = master().read_Master(211);
        freshStart();
        entry(c.id).PutValue(0, 0, c.value);
        EXPECT_TRUE(keyboard.sent().isEmpty());
        EXPECT_EQ(master().read_Master(c.id), c.value);
        EXPECT_EQ(master().DAT_F.mid(c.at, 2), c.bytes);
        EXPECT_TRUE(MasterEQTimer::TimerEQ()->isActive());
        MasterEQTimer::TimerEQ()->stop();
        EXPECT_EQ(master().DAT_M, settings);
        EXPECT_EQ(master().DAT_E, edit);
        EXPECT_EQ(master().read_Master(207), footSwitch);
        EXPECT_EQ(master().read_Master(211), rotary);
    }

    const QByteArray effects = master().DAT_F, settings = master().DAT_M, edit = master().DAT_E;
    for (int id : {3500, 3515, 3600, 3607}) {
        SCOPED_TRACE(id);
        entry(id).PutValue(0, 0, 64);
        EXPECT_TRUE(keyboard.sent().isEmpty());
        EXPECT_EQ(master().DAT_F, effects);
        EXPECT_EQ(master().DAT_M, settings);
        EXPECT_EQ(master().DAT_E, edit);
    }
}

TEST_F(MasterChanges, ValuesOutsideTheRangeNeverReachTheKeyboard)
{
    const struct {
        int id, value;
    } cases[] = {{4, 101}, {4, -101}, {59, 0}, {59, 4}, {60, 17}, {400, 19}, {400, 321}, {3162, 8101}, {3300, -2}};
    for (const auto& c : cases) {
        freshStart();
        const int before = master().read_Master(c.id);
        entry(c.id).PutValue(0, 0, c.value);
        EXPECT_TRUE(keyboard.sent().isEmpty()) << c.id << " " << c.value;
        EXPECT_EQ(master().read_Master(c.id), before) << c.id << " " << c.value;
    }
}

// What each open view was asked to redraw, with how many messages had gone
// out by then and the stored value it would draw.
struct Redraw {
    std::string view;
    int id, sentBefore, value;
    bool operator==(const Redraw&) const = default;
};

class MasterRefresh : public MasterChanges {
protected:
    void openAll()
    {
        using namespace MasterView;
        auto page = [this](const char* name) {
            return PageHooks{[this, name](int id) { note(name, id); },
                             [this, name](int id, bool on) { shown.push_back({name, id, on}); }};
        };
        Master_AFX.install(this, page("AFX"));
        CMN_MSTfxalloc.install(this, page("fxalloc"));
        CMN_MSTeq.install(this, page("eq"));
        CMN_MSTcomp.install(this, page("comp"));
        CMN_MSTeqBar.install(this, page("eqBar"));
        MasterWindows::Hooks global;
        global.Par_SetValue_MT = [this](int id) { note("MT", id); };
        global.Par_SetValue_MAIN = [this](int id) { note("MAIN", id); };
        MasterWindows::MasterRT9.install(this, global);
        Declaration_Module::Master_AFX_win = 1;
        Declaration_Module::MasterTab_Win = 1;
        Declaration_Module::MasterEQCOMP_Win = 1;
    }
    void note(const std::string& view, int id)
    {
        redraws.push_back({view, id, int(keyboard.sent().size()), master().read_Master(id)});
    }
    void edit(int id, int value)
    {
        freshStart();
        redraws.clear();
        shown.clear();
        entry(id).PutValue(0, 0, value);
    }
    struct Shown {
        std::string view;
        int id;
        bool visible;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Redraw> redraws;
    std::vector<Shown> shown;
};

TEST_F(MasterRefresh, OpenViewsRedrawTheStoredValueInTheGroupsOrder)
{
    openAll();
    const struct {
        const char* name;
        int id, value;
        std::vector<Redraw> redraws;
    } cases[] = {
        // Sent first, then redrawn.
        {"tune", 4, 12, {{"MT", 4, 7, 12}}},
        {"switch", 206, 3, {{"MT", 206, 7, 3}}},
        {"out clock", 80, 1, {{"MT", 80, 7, 1}}},
        // Redrawn first, then sent.
        {"local channel", 60, 9, {{"MAIN", 60, 0, 9}}},
        {"tempo", 400, 90, {{"MAIN", 400, 0, 90}}},
        // The SysEx ID is not redrawn either.
        {"SysEx ID", 58, 3, {}},
        // The allocation box shows the new allocation, before the block is
        // asked for.
        {"allocation", 3004, 1, {{"fxalloc", 3004, 7, 1}}},
        {"aux 2 send", 3401, 100, {{"AFX", 3401, 7, 100}}},
        {"PA1", 3100, 2, {{"AFX", 3100, 7, 2}}},
        {"chain output", 3173, 2, {{"AFX", 3173, 7, 2}}},
        {"EQ", 189, 1, {{"eq", 189, 0, 1}}},
        {"compressor", 237, -3, {{"comp", 237, 7, -3}}},
        {"EQ bar", 283, 1, {{"eqBar", 283, 7, 1}}},
        {"second aux row", 3603, 5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        edit(c.id, c.value);
        EXPECT_EQ(redraws, c.redraws);
    }
    MasterEQTimer::TimerEQ()->stop();
}

TEST_F(MasterRefresh, AnOverrideShowsItsChainOnlyWhileOnAndOnlyInTheOpenWindow)
{
    openAll();
    const struct {
        int id, value, chain;
        bool visible;
    } cases[] = {{3167, 1, 3162, true}, {3167, 2, 3162, true}, {3167, 0, 3162, false}, {3169, 2, 3164, true},
                 {3169, 0, 3164, false}};
    for (const auto& c : cases) {
        edit(c.id, c.value);
        EXPECT_EQ(shown, (std::vector<Shown>{{"AFX", c.chain, c.visible}})) << c.id << " " << c.value;
    }
    // The chain and modulation override show and hide nothing.
    edit(3162, 5);
    EXPECT_TRUE(shown.empty());

    // Closed windows hold no hooks.
    closeViews();
    for (const auto& [id, value] : {std::pair{3167, 1}, {4, 3}, {60, 2}, {3002, 1}, {231, 1}}) {
        edit(id, value);
        EXPECT_TRUE(redraws.empty()) << id;
        EXPECT_TRUE(shown.empty()) << id;
        EXPECT_FALSE(keyboard.sent().isEmpty()) << id;
    }
}

TEST_F(MasterChanges, ReleaseAndRightClickChangeNothing)
{
    const QByteArray effects = master().DAT_F, settings = master().DAT_M;
    for (int id : {4, 58, 3002, 3162}) {
        entry(id).CEXE_MouseUp(0, 0, id, 1);
        entry(id).CEXE_RightClick(0, 0, id, 1);
    }
    EXPECT_TRUE(keyboard.sent().isEmpty());
    EXPECT_EQ(master().DAT_F, effects);
    EXPECT_EQ(master().DAT_M, settings);
}

// A chain chosen or written for a master slot goes into its entry and so is
// stored and sent like an edit.
TEST_F(MasterChanges, ChainsForTheMasterSlotsAreStoredAndSent)
{
    const struct {
        int kind, id;
        Controls sent;
    } cases[] = {
        {34, 89, full(0, 15, 0, 6, 0, 1, 2100)},
        {701, 3162, full(0, 15, 0, 0, 0, 0, 2100)},
        {702, 3164, full(0, 15, 0, 0, 0, 1, 2100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        freshStart();
        FX_Module::SelectChain(c.kind, 0, 0, 2100);
        EXPECT_EQ(master().read_Master(c.id), 2100);
        EXPECT_EQ(asControls(keyboard.sent()), c.sent);
        EXPECT_EQ(Declaration_Module::Cur_FXChain, 2100);
    }
    Declaration_Module::Cur_FXChain = 0;
}

} // namespace

namespace {

// Only the ids the table sets up belong to the master family; the others,
// in the created range or not, route nothing anywhere.
TEST_F(MasterChanges, OnlyTheSetUpIdsAreMasterEntries)
{
    EXPECT_EQ(New_MasterModule::MSTPAR.size(), 4001u);
    const struct {
        int id, group; // group -1: a blank entry
    } cases[] = {
        {0, -1},    {81, -1},   {88, -1},   {205, -1},  {320, -1},  {321, -1},   {399, -1},  {402, -1},
        {3016, -1}, {3163, -1}, {3166, -1}, {3172, -1}, {3616, -1}, {4000, -1},  {4, 31},    {58, 33},
        {80, 34},   {206, 32},  {400, 33},  {401, 33},  {3000, 7},  {3415, 19},  {3515, 9},  {3600, 15},
        {3174, 23}, {3173, 29}, {189, 3},   {207, 32},  {209, 32},  {211, 32},   {217, 3},   {231, 1},
        {279, 1},   {282, 5},   {284, 5},   {1205, 3},  {1211, 3},  {1206, -1},  {1213, -1}, {1203, -1},
    };
    for (const auto& c : cases) {
        const QvSVirPRGCont& e = entry(c.id);
        if (c.group < 0) {
            EXPECT_EQ(e.DomainType, 0) << c.id;
            EXPECT_FALSE(e.Visible) << c.id;
        } else {
            EXPECT_EQ(e.DomainType, ParameterFamily::Master) << c.id;
            EXPECT_EQ(e.Group, c.group) << c.id;
            EXPECT_EQ(e.xIndex, c.id);
        }
    }
    // A blank entry takes nothing.
    freshStart();
    entry(81).PutValue(0, 0, 0);
    EXPECT_TRUE(keyboard.sent().isEmpty());
}

} // namespace

namespace {

// A master effects block, received or mirrored after a send, shows again in
// the master effects windows that are open, and opens none.
TEST_F(MasterChanges, AnEffectsBlockRefreshesTheOpenEffectsWindowsOnly)
{
    QStringList updated;
    const MasterView::WindowHooks effects{[&] { updated << "AFX"; }};
    const MasterView::WindowHooks eqComp{[&] { updated << "EQCOMP"; }};
    QByteArray block(500, '\0');
    block[4] = 1; // channel 3 has an effect
    const QByteArray packed = MIDI_codec_Module::Data_Pack(block);
    const struct {
        int afx, eqcomp;
        QStringList updated;
    } cases[] = {{0, 0, {}}, {1, 0, {"AFX"}}, {0, 1, {"EQCOMP"}}, {1, 1, {"AFX", "EQCOMP"}}};
    for (const auto& c : cases) {
        updated.clear();
        setStandInOpen(MasterView::Master_AFXWindow, this, effects, c.afx != 0);
        setStandInOpen(MasterView::MasterEQCOMP, this, eqComp, c.eqcomp != 0);
        master().SetFX(packed);
        EXPECT_EQ(updated, c.updated) << c.afx << c.eqcomp;
        EXPECT_EQ(master().read_Master(3002), 1);
    }
}

} // namespace
