// A click on the value box of a program-common, layer or organ control:
// switches flip or step by the stored value, object parameters open their
// chooser, the rest open a value menu whose choice takes the control's
// PutValue road; and the end of an envelope drag moves its graph point.
#include "program/New_ProgramModule_Menus.h"

#include "app/Declaration_Module.h"
#include "app/SongSelectView.h"
#include "controls/ParameterFamily.h"
#include "effects/FX_Module_Chains.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "program/Layer_Module_Menus.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramChoosers.h"
#include "program/ProgramViews.h"
#include "texts/NQ4_Labels_Sources.h"

#include "support/ScriptedSeams.h"
#include "support/ParameterFamilies.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using New_ProgramModule::PRG_COM;
using New_ProgramModule::PRG_DW6;
using New_ProgramModule::PRG_LAY;
using New_ProgramModule::QVSCOM;
using New_ProgramModule::QVSDW6;
using New_ProgramModule::QVSLAY;

// This is the default handed to StoredValue, so it must stay outside the values the tests put;
// their lowest range starts at -100.
constexpr int NotPut = -999;

// The captions of the top level are listed and submenus are not entered, so a comparison covers
// the first menu a click opens.
QStringList menuCaptions(const QList<Menu_Module::MenuItem>& items)
{
    QStringList texts;
    for (const Menu_Module::MenuItem& item : items)
        texts << item.caption;
    return texts;
}

// The id must lie inside the size SetUp gave the table. The arguments are ordered differently from
// those of Setup: here the family comes before the id and the group comes last. The reference
// points into the global table and holds until that table is assigned or cleared again.
QvSVirPRGCont& define(std::vector<QvSVirPRGCont>& table, int family, int id, int min, int max, int group = 0)
{
    QvSVirPRGCont& entry = table[std::size_t(id)];
    entry.Setup(id, family, group, min, max, QString());
    return entry;
}

// The value that reached the control's PutValue road for (channel, index).
int putOn(const QvSVirPRGCont& entry, int channel, int index) { return entry.StoredValue(channel, index, NotPut); }

// Empty tables of the three families, the pointer at (100, 200), layer 1 the
// current layer of channel 2, whose program has four layers.
class ProgramPopUps : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallParameterFamilies();
        // The sizes make 500, 1000 and 300 the highest valid ids. The test of calls outside the
        // tables uses 501 and 1001, the first ids past the end.
        QVSCOM.assign(501, QvSVirPRGCont());
        QVSLAY.assign(1001, QvSVirPRGCont());
        QVSDW6.assign(301, QvSVirPRGCont());
        PRG_COM = {};
        PRG_LAY = {};
        PRG_DW6 = {};
        // A fixed pointer position makes the place of a menu predictable: an offset of (5, 7) must
        // give (105, 207).
        New_ProgramModule::PointerPosition = [] { return QPoint(100, 200); };
        Declaration_Module::CUR_CHANNEL = 2;
        Declaration_Module::CUR_LAYER = 1;
        Program_Banks_Module::NQ4EDIT[2] = std::make_unique<NQ4ProgClass>();
        // The number of layers decides how many the alternative input menu can offer.
        Program_Banks_Module::NQ4EDIT[2]->ProgramLayerNo = 4;
        // The counters belong to global choosers and keep counting from test to test, so they
        // start from 0 here.
        FXSelect::Chooser.Requests = AlgBank::Chooser.Requests = KeyMSel::Chooser.Requests = SongSelectView::Opener.Requests = 0;
        New_ProgramModule::InstallMenuHandlers();
    }
    void TearDown() override
    {
        using Kind = QvSVirPRGCont::HandlerKind;
        // Handlers are kept per kind and family or group outside the fixture. Emptying them stops
        // a later test from reaching these menus through entries of its own.
        QvSVirPRGCont::setHandler(Kind::ShowMenu, ParameterFamily::ProgramCommon, {});
        QvSVirPRGCont::setHandler(Kind::ShowMenu, ParameterFamily::Layer, {});
        QvSVirPRGCont::setHandler(Kind::ShowMenu, ParameterFamily::OrganMode, {});
        QvSVirPRGCont::setHandler(Kind::ShowMenu, ParameterFamily::InsertChainGroup, {});
        QvSVirPRGCont::setHandler(Kind::MouseUp, ParameterFamily::Layer, {});
        New_ProgramModule::PointerPosition = nullptr;
        Program_Banks_Module::NQ4EDIT[2].reset();
        Declaration_Module::CUR_CHANNEL = Declaration_Module::CUR_LAYER = 0;
        QVSCOM.clear();
        QVSLAY.clear();
        QVSDW6.clear();
        PRG_COM = {};
        PRG_LAY = {};
        PRG_DW6 = {};
    }
};

// A range of 0 to 2 steps 0, 1, 2 and back to 0, and ignores a stored value outside it. A range of
// 0 to 1 flips instead: a stored 0 gives 1, and both the 1 and the out-of-range 7 give 0.
TEST_F(ProgramPopUps, CommonSwitchesFlipOrStepByTheStoredValue)
{
    const struct {
        int id;
        int max;
        int stored;
        int put;
    } cases[] = {
        {40, 2, 0, 1}, {40, 2, 1, 2}, {40, 2, 2, 0},
        {40, 2, 5, NotPut},      // out of range: stays
        {40, 2, -1, NotPut},
        {62, 2, 2, 0},           // "Mode" steps too, and opens no menu
        {57, 1, 0, 1}, {176, 1, 1, 0}, {177, 1, 7, 0},
    };
    for (const auto& c : cases) {
        QvSVirPRGCont& entry = define(QVSCOM, ParameterFamily::ProgramCommon, c.id, 0, c.max);
        // The click below passes 0 as the value, so the results for stored 1 and 2 show that the
        // store decides and not the argument.
        PRG_COM[2][std::size_t(c.id)] = c.stored;
        // With no path set the menu answers nothing, and its shown list records what would have
        // opened. An empty list means that the click was handled without a menu.
        AnsweringMenu menu;
        entry.CEXE_Show_Menu(2, 0, c.id, 0, 0, 0);
        EXPECT_EQ(putOn(entry, 2, 0), c.put) << "id " << c.id << " stored " << c.stored;
        EXPECT_TRUE(menu.shown.isEmpty()) << "id " << c.id;
        // Id 40 is used five times. Without this reset, a value put by one case would still be
        // found by the next, which may expect none.
        entry = QvSVirPRGCont();
    }
}

TEST_F(ProgramPopUps, CommonObjectEntriesOpenTheirChooser)
{
    const struct {
        int id;
        int kind;
    } chains[] = {{84, 503}, {96, 501}, {108, 502}};
    for (const auto& c : chains) {
        QvSVirPRGCont& entry = define(QVSCOM, ParameterFamily::ProgramCommon, c.id, 0, 8100);
        // The stored chain 37 has to reach the chooser as its starting point.
        PRG_COM[2][std::size_t(c.id)] = 37;
        New_ProgramModule::PCMN_ShowMenu(2, c.id, 0, 0);
        EXPECT_EQ(FXSelect::Chooser.Last.kind, c.kind);
        EXPECT_EQ(FXSelect::Chooser.Last.channel, 2);
        EXPECT_EQ(FXSelect::Chooser.Last.layer, 0);
        EXPECT_EQ(FXSelect::Chooser.Last.chain, 37);
        // Opening the chooser changes nothing yet; a value is put when a chain is taken there.
        EXPECT_EQ(putOn(entry, 2, 0), NotPut);
    }
    EXPECT_EQ(FXSelect::Chooser.Requests, 3);
    // Titles count channels from 1, so channel 2 appears as 3.
    EXPECT_EQ(FXSelect::Title(503, 2, 0), QStringLiteral("Program Chn: 3  Select FX Chain for Insert"));
    // The globals keep what the last request asked for: 502 is the kind that belongs to id 108,
    // the last of the three.
    EXPECT_EQ(Declaration_Module::Cur_LayerPlus, 502);
    EXPECT_EQ(Declaration_Module::Cur_FXChannel, 2);
    EXPECT_EQ(Declaration_Module::Cur_FXChain, 37);
    // TearDown does not reset this global, so the test that changed it does.
    Declaration_Module::Cur_FXChain = 0;

    define(QVSCOM, ParameterFamily::ProgramCommon, 8, 1, 2560);
    New_ProgramModule::PCMN_ShowMenu(2, 8, 0, 0);
    EXPECT_EQ(SongSelectView::Opener.Requests, 1);
    EXPECT_EQ(SongSelectView::Opener.Last.kind, QStringLiteral("PRGR"));
    EXPECT_EQ(SongSelectView::Opener.Last.channel, 2);
}

// A chain taken in the chooser of a program's chain slot goes into that
// slot's entry for the program on the chooser's channel (and, for a layer's
// insert, the chooser's layer), and nowhere else.
TEST_F(ProgramPopUps, ChainTakenInTheChooserGoesToTheProgramOnItsChannel)
{
    // The kind selects the table and the id that a chain goes to. The program slots use index 0;
    // the layer's insert uses the chooser's layer, here 3.
    const struct {
        std::vector<QvSVirPRGCont>* table;
        int family;
        int id;
        int kind;
        int layer;
    } chains[] = {
        {&QVSCOM, ParameterFamily::ProgramCommon, 96, FXSelect::ProgramAux1, 0},
        {&QVSCOM, ParameterFamily::ProgramCommon, 108, FXSelect::ProgramAux2, 0},
        {&QVSCOM, ParameterFamily::ProgramCommon, 84, FXSelect::ProgramInsert, 0},
        {&QVSLAY, ParameterFamily::Layer, 277, FXSelect::LayerInsert, 3},
    };
    for (const auto& c : chains) {
        QvSVirPRGCont& entry = define(*c.table, c.family, c.id, 0, 8100);
        FX_Module::SelectChain(c.kind, 2, c.layer, 4000);
        EXPECT_EQ(putOn(entry, 2, c.layer), 4000) << c.id;
        EXPECT_EQ(putOn(entry, 1, c.layer), NotPut) << c.id;
        // The check looks at an index that must stay untouched: 1 for the program slots and 0 for
        // the insert of layer 3.
        EXPECT_EQ(putOn(entry, 2, c.layer == 0 ? 1 : 0), NotPut) << c.id;
        EXPECT_EQ(Declaration_Module::Cur_FXChain, 4000);
    }
    Declaration_Module::Cur_FXChain = 0;
}

// The open chooser follows the chain taken; a closed one is not reached.
TEST_F(ProgramPopUps, ChainTakenBecomesTheOpenChoosersCurrentObject)
{
    QList<int> current;
    // The address of this static serves as the owner key of the hooks; its value is never used.
    static const char owner = 0;
    // Kind 999 belongs to none of the slots, so these calls affect no table entry and leave just
    // the current chain and the chooser view to observe. No view is open yet, so 12 must not be
    // recorded.
    FX_Module::SelectChain(999, 0, 0, 12);
    Declaration_Module::FXSelect_Win = 1;
    FXSelect::View.install(&owner, {[&current](int chain) { current << chain; }, {}, {}});
    FX_Module::SelectChain(999, 0, 0, 34);
    Declaration_Module::FXSelect_Win = 0;
    // The hook refers to the local list current, so it has to be removed before the test returns.
    FXSelect::View.remove(&owner);
    EXPECT_EQ(current, QList<int>{34});
    EXPECT_EQ(Declaration_Module::Cur_FXChain, 34);
    Declaration_Module::Cur_FXChain = 0;
}

TEST_F(ProgramPopUps, CommonModulationEntriesOpenTheLayerMenuAndPutTheChoice)
{
    // The layer entries whose range the menus take.
    define(QVSLAY, ParameterFamily::Layer, 112, 0, 998);
    define(QVSLAY, ParameterFamily::Layer, 120, 0, 69);
    define(QVSLAY, ParameterFamily::Layer, 104, 0, 59);
    // The path lists the captions from the top menu down to the choice, and an empty path closes
    // the menu. Ids 90 and 91 make the same choice with value 255: it fits the range of 90, but is
    // dropped for 91, whose maximum is 127.
    const struct {
        int id;
        int min;
        int max;
        QStringList path;
        int put;
    } cases[] = {
        {68, 0, 998, {"ON"}, 127},
        {79, 0, 998, {"RT9 KNOBS", "KNOB DELAY"}, 27},
        {68, 0, 998, {}, NotPut},            // closed: nothing changes
        {67, 0, 69, {"Track", "Track B While ~A"}, 69},
        {75, 0, 59, {NQ4_Labels_Module::PEPLFOShape(3)}, 3},
        {75, 0, 59, {"None"}, 0},            // the menu's first entry
        {90, 0, 255, {"PEDAL", "Soft Pedal + MW"}, 255},
        {91, 0, 127, {"PEDAL", "Soft Pedal + MW"}, NotPut}, // past its own range
    };
    for (const auto& c : cases) {
        QvSVirPRGCont& entry = define(QVSCOM, ParameterFamily::ProgramCommon, c.id, c.min, c.max);
        AnsweringMenu menu;
        menu.path = c.path;
        entry.CEXE_Show_Menu(2, 0, c.id, 0, 5, 7);
        EXPECT_EQ(putOn(entry, 2, 0), c.put) << "id " << c.id;
        // The menu must open in the cases without a result too; otherwise an unchanged value could
        // also mean that the click was not handled.
        EXPECT_FALSE(menu.shown.isEmpty()) << "id " << c.id;
        EXPECT_EQ(PRG_COM[2][std::size_t(c.id)], 0) << "nothing is stored here";
        entry = QvSVirPRGCont();
    }

    // An entry with no rule does nothing.
    QvSVirPRGCont& other = define(QVSCOM, ParameterFamily::ProgramCommon, 55, -12, 12);
    AnsweringMenu menu;
    New_ProgramModule::PCMN_ShowMenu(2, 55, 0, 0);
    EXPECT_TRUE(menu.shown.isEmpty());
    EXPECT_EQ(putOn(other, 2, 0), NotPut);
}

TEST_F(ProgramPopUps, MenusOpenAtTheValueFieldOrAtThePointer)
{
    define(QVSLAY, ParameterFamily::Layer, 112, 0, 998);
    define(QVSCOM, ParameterFamily::ProgramCommon, 68, 0, 998);
    define(QVSCOM, ParameterFamily::ProgramCommon, 90, 0, 255);
    define(QVSLAY, ParameterFamily::Layer, 8, 0, 3);
    define(QVSDW6, ParameterFamily::OrganMode, 12, 0, 5);
    QList<QPoint> shownAt;
    // The presenter records the position and returns -1, which chooses nothing, so no value
    // changes while positions are tested.
    PopUpMenu::setPresenter([&](const QList<PopUpMenu::Entry>&, int x, int y) {
        shownAt << QPoint(x, y);
        return -1;
    });
    New_ProgramModule::PCMN_ShowMenu(2, 68, 5, 7);
    // Id 90 opens at the pointer itself and ignores the offset (5, 7). The other three add theirs
    // to (100, 200), for example -3 and 4 give (97, 204).
    New_ProgramModule::PCMN_ShowMenu(2, 90, 5, 7);
    New_ProgramModule::LAYR_ShowMenu(2, 0, 8, -3, 4);
    New_ProgramModule::DW6L_ShowMenu(2, 12, 1, 1);
    // The presenter refers to the local list shownAt and would otherwise outlive it.
    PopUpMenu::setPresenter(nullptr);
    EXPECT_EQ(shownAt, (QList<QPoint>{{105, 207}, {100, 200}, {97, 204}, {101, 201}}));
}

TEST_F(ProgramPopUps, LayerClicksSwitchOpenChoosersOrMenus)
{
    // A two-valued entry flips by the stored value and never opens a menu.
    QvSVirPRGCont& opaque = define(QVSLAY, ParameterFamily::Layer, 21, 0, 1);
    // The click passes 0 while layer 3 has 1 stored. The flip to 0 therefore starts from the
    // stored value; starting from the argument would give 1.
    PRG_LAY[2][3][21] = 1;
    AnsweringMenu none;
    opaque.CEXE_Show_Menu(2, 3, 21, 0, 0, 0);
    EXPECT_EQ(putOn(opaque, 2, 3), 0);
    EXPECT_TRUE(none.shown.isEmpty());

    define(QVSLAY, ParameterFamily::Layer, 300, 0, 5000);
    New_ProgramModule::LAYR_ShowMenu(2, 3, 300, 0, 0);
    EXPECT_EQ(AlgBank::Chooser.Requests, 1);
    EXPECT_EQ(AlgBank::Chooser.Last.layer, 1);   // the current layer, whatever the caller passed
    // The title counts layers from 1, so the current layer 1 reads "Layer 2". The key map title
    // below does the same with slot 1, which reads "Keymap: 2".
    EXPECT_EQ(AlgBank::Chooser.Last.title, QStringLiteral("Algorithm Bank (Layer 2)"));

    define(QVSLAY, ParameterFamily::Layer, 1, 0, 8120);
    PRG_LAY[2][3][1] = 42;
    New_ProgramModule::LAYR_ShowMenu(2, 3, 1, 0, 0);
    EXPECT_EQ(KeyMSel::Chooser.Requests, 1);
    EXPECT_EQ(KeyMSel::Chooser.Last.layer, 1);
    EXPECT_EQ(KeyMSel::Chooser.Last.slot, 1);
    EXPECT_EQ(KeyMSel::Chooser.Last.value, 42);
    EXPECT_EQ(KeyMSel::Chooser.Last.title, QStringLiteral("Layer: 2 Keymap: 2"));

    // Any other entry: its value menu, the choice put on the clicked layer.
    // The menu's first entry is a choice like any other.
    QvSVirPRGCont& playback = define(QVSLAY, ParameterFamily::Layer, 8, 0, 3);
    // Value 0 is tested on purpose: the first entry must be put like any other and not be mistaken
    // for a closed menu.
    for (const auto& [pick, value] : {std::pair{"BiDirect", 2}, {"Normal", 0}}) {
        AnsweringMenu menu;
        menu.path = {QString::fromLatin1(pick)};
        playback.CEXE_Show_Menu(2, 3, 8, 0, 0, 0);
        EXPECT_EQ(putOn(playback, 2, 3), value) << pick;
        EXPECT_EQ(playback.mValue, value) << pick;
    }
}

// The insert chain entry of the layer FX group opens the chain chooser for
// the clicked layer on the chain that layer holds; the same id outside the
// group and the group's other entries open their value menu.
TEST_F(ProgramPopUps, TheLayersInsertChainOpensTheChainChooserForTheClickedLayer)
{
    using ParameterFamily::InsertChainGroup;
    // Layer 3 and the current layer 1 hold different chains, so 12 in the chooser would show that
    // the current layer was read instead of the clicked one.
    PRG_LAY[2][3][277] = 4100;
    PRG_LAY[2][1][277] = 12;
    const struct {
        int id;
        int group;
        int layer;
        bool chooser;
    } cases[] = {
        {277, InsertChainGroup, 3, true},
        {277, InsertChainGroup, 0, true},
        {277, 0, 3, false},
        {290, InsertChainGroup, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " group " << c.group << " layer " << c.layer);
        QvSVirPRGCont& entry = define(QVSLAY, ParameterFamily::Layer, c.id, 0, 8100, c.group);
        // The 77 is a decoy that the click passes on as its value; the chooser must open on the
        // stored 4100 or 0 instead.
        entry.mValue = 77;
        // The counter runs on through the loop, so each case looks at the difference.
        const int before = FXSelect::Chooser.Requests;
        AnsweringMenu menu;
        entry.CEXE_Show_Menu(2, c.layer, c.id, entry.mValue, 0, 0);
        EXPECT_EQ(FXSelect::Chooser.Requests - before, c.chooser ? 1 : 0);
        // A click opens one of the two, the chooser or the menu, never both.
        EXPECT_EQ(menu.shown.isEmpty(), c.chooser);
        if (c.chooser) {
            EXPECT_EQ(FXSelect::Chooser.Last.kind, FXSelect::LayerInsert);
            EXPECT_EQ(FXSelect::Chooser.Last.channel, 2);
            EXPECT_EQ(FXSelect::Chooser.Last.layer, c.layer);
            EXPECT_EQ(FXSelect::Chooser.Last.chain, c.layer == 3 ? 4100 : 0);
            EXPECT_EQ(FXSelect::Chooser.Last.title,
                      c.layer == 3 ? QStringLiteral("Layer: 4  Select FX Chain for Insert")
                                   : QStringLiteral("Layer: 1  Select FX Chain for Insert"));
        }
        EXPECT_EQ(putOn(entry, 2, c.layer), NotPut) << "nothing is chosen until the chooser takes a chain";
        entry = QvSVirPRGCont();
    }
    Declaration_Module::Cur_FXChain = Declaration_Module::Cur_FXChannel = Declaration_Module::Cur_LayerPlus = 0;
}

TEST_F(ProgramPopUps, AlgorithmBlockEntriesOfferTheFullSourceList)
{
    QvSVirPRGCont& block = define(QVSLAY, ParameterFamily::Layer, 502, 0, 255, ParameterFamily::AlgorithmModulationGroup);
    AnsweringMenu menu;
    menu.path = {"PEDAL", "Soft Pedal + MW"};
    // The Globals flag is on, yet the list must equal the one built with false: for this group the
    // flag does not shorten the choice.
    Program_Banks_Module::NQ4EDIT[2]->GlobalsON = true;
    block.CEXE_Show_Menu(2, 0, 502, 0, 0, 0);
    EXPECT_EQ(menu.shown, Layer_Module::AltControlItems(false));
    EXPECT_EQ(putOn(block, 2, 0), 255);
}

TEST_F(ProgramPopUps, AltInputTakesNoneOutsideItsRangeOnce)
{
    QvSVirPRGCont& altInput = define(QVSLAY, ParameterFamily::Layer, 301, 0, 32);
    // Counting change handler calls shows which road a choice takes, since PutValue would go
    // through this handler.
    int changes = 0;
    QvSVirPRGCont::setChangeHandler(ParameterFamily::Layer,
                                    [&](QvSVirPRGCont&, const QvSVirPRGCont::ParameterAction&) { ++changes; });
    const struct {
        // NONE stores 127 although the range ends at 32. "Layer 4" stores 3, because layers are
        // counted from 0, and a closed menu leaves that 3 in place.
        QStringList path;
        int stored;
    } cases[] = {{{"NONE"}, 127}, {{"Layer 4"}, 3}, {{}, 3}};
    for (const auto& c : cases) {
        AnsweringMenu menu;
        menu.path = c.path;
        altInput.CEXE_Show_Menu(2, 3, 301, 0, 0, 0);
        // Of the program's four layers, "Layer 2" is missing because it is the current layer 1.
        // The clicked layer 3 is still offered as "Layer 4".
        EXPECT_EQ(menuCaptions(menu.shown), (QStringList{"NONE", "Layer 1", "Layer 3", "Layer 4"}));
        EXPECT_EQ(PRG_LAY[2][3][301], c.stored);
        EXPECT_EQ(altInput.mValue, c.stored);
    }
    // Applied directly, never through PutValue's road.
    EXPECT_EQ(changes, 0);
    // The handler refers to the local counter, so it must be gone before the test ends.
    QvSVirPRGCont::setChangeHandler(ParameterFamily::Layer, {});
}

TEST_F(ProgramPopUps, OrganEntriesFlipOrOpenTheirValueMenu)
{
    QvSVirPRGCont& percussion = define(QVSDW6, ParameterFamily::OrganMode, 43, 0, 1);
    PRG_DW6[2][43] = 0;
    percussion.CEXE_Show_Menu(2, 0, 43, 0, 0, 0);
    EXPECT_EQ(putOn(percussion, 2, 0), 1);

    // No three-valued rule for organ entries: a range of 0 to 2 opens the menu.
    QvSVirPRGCont& selector = define(QVSDW6, ParameterFamily::OrganMode, 70, 0, 2);
    selector.Param = 18;
    // The captions are matched exactly, including the leading space and the two spaces before the
    // number.
    for (const auto& [pick, value] : {std::pair{" DrawBar  1", 1}, {" None", 0}}) {
        AnsweringMenu menu;
        menu.path = {QString::fromLatin1(pick)};
        selector.CEXE_Show_Menu(2, 0, 70, 0, 0, 0);
        EXPECT_EQ(menuCaptions(menu.shown), (QStringList{" None", " DrawBar  1", " DrawBar  2"}));
        EXPECT_EQ(putOn(selector, 2, 0), value) << pick;
    }
}

TEST_F(ProgramPopUps, CallsOutsideTheTablesDoNothing)
{
    AnsweringMenu menu;
    // Channel 16 is one past the last. These calls go straight to the module's functions, so the
    // functions themselves must check channel, layer and id before they index a table.
    New_ProgramModule::PCMN_ShowMenu(16, 40, 0, 0);
    // Id 84 would open the chain chooser on a valid channel, which gives the request count below
    // its meaning.
    New_ProgramModule::PCMN_ShowMenu(-1, 84, 0, 0);
    New_ProgramModule::PCMN_ShowMenu(0, 501, 0, 0);
    New_ProgramModule::LAYR_ShowMenu(0, 33, 8, 0, 0);
    New_ProgramModule::LAYR_ShowMenu(0, 0, 1001, 0, 0);
    New_ProgramModule::DW6L_ShowMenu(0, -1, 0, 0);
    EXPECT_TRUE(menu.shown.isEmpty());
    EXPECT_EQ(FXSelect::Chooser.Requests, 0);
}

// What the layer window's envelope graphs were asked to do.
struct GraphCalls {
    QStringList calls;
    GraphCalls()
    {
        // The four hooks are given by position: move a point in X, move it in Y, then the two
        // calls that follow a move. They capture this, so the object must stay where it was built
        // until its destructor removes them.
        LAYRView::Envelopes.install(this, {
            [this](int g, int p, int v) { calls << QStringLiteral("X %1 %2 %3").arg(g).arg(p).arg(v); },
            [this](int g, int p, int v) { calls << QStringLiteral("Y %1 %2 %3").arg(g).arg(p).arg(v); },
            [this](int g) { calls << QStringLiteral("ParEnvel %1").arg(g); },
            [this](int g) { calls << QStringLiteral("PaintMe %1").arg(g); },
        });
    }
    ~GraphCalls() { LAYRView::Envelopes.remove(this); }
};

TEST_F(ProgramPopUps, EndOfAnEnvelopeDragMovesItsGraphPoint)
{
    // The ids run in blocks, seven points to an axis: 28 to 34 are X of graph 0, 60 to 66 X and 67
    // to 73 Y of graph 2. Y of graph 0 starts at 35 and reaches point 6 at 40; its point 7 is id
    // 144, and 41 moves nothing. On graphs 1 and 2 the Y values are shifted by 100, so -40 becomes
    // 60 and -100 becomes 0.
    const struct {
        int id;
        int value;
        const char* moved;   // empty: no graph changes
        int graph;
    } cases[] = {
        {144, 62, "Y 0 7 62", 0},
        {53, -40, "Y 1 3 60", 1},
        {28, 10, "X 0 1 10", 0},
        {34, 250, "X 0 7 250", 0},
        {35, 100, "Y 0 1 100", 0},
        {40, 5, "Y 0 6 5", 0},
        {44, 3, "X 1 1 3", 1},
        {57, 100, "Y 1 7 200", 1},
        {60, 9, "X 2 1 9", 2},
        {66, 9, "X 2 7 9", 2},
        {67, -100, "Y 2 1 0", 2},
        {73, 0, "Y 2 7 100", 2},
        {41, 1, "", 0},
        {43, 1, "", 0},
        {58, 1, "", 0},
        {145, 1, "", 0},
    };
    for (const auto& c : cases) {
        GraphCalls graphs;
        // The range from -100 to 255 covers the values of all cases, so no limit interferes with
        // the conversion being tested.
        QvSVirPRGCont& entry = define(QVSLAY, ParameterFamily::Layer, c.id, -100, 255);
        entry.CEXE_MouseUp(2, 1, c.id, c.value);
        // A moved point is followed by ParEnvel and PaintMe for the same graph, in that order. An
        // id without a point must trigger none of the three.
        const QStringList expected = QString::fromLatin1(c.moved).isEmpty()
                                         ? QStringList{}
                                         : QStringList{QString::fromLatin1(c.moved),
                                                       QStringLiteral("ParEnvel %1").arg(c.graph),
                                                       QStringLiteral("PaintMe %1").arg(c.graph)};
        EXPECT_EQ(graphs.calls, expected) << "id " << c.id;
    }
    // Without the window's graphs nothing happens.
    New_ProgramModule::LAYR_Par_MouseUp(2, 1, 144, 62);
}

} // namespace
