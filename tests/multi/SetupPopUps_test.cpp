// A click on a multi control's value box: switches step by the stored value,
// menus put their choice into the control (and so reach the keyboard),
// choosers open, and a closed menu changes nothing.
#include "device/ControlRuns.h"
#include "multi/MultiEditFixture.h"

#include "app/SongSelectView.h"
#include "effects/FX_Module_Chains.h"
#include "program/New_ProgramModule_Menus.h"
#include "program/ProgramChoosers.h"

#include "support/ScriptedSeams.h"

namespace {

using namespace ControlRuns;

// Handed to StoredValue as the answer for a control that holds nothing. It has to lie outside the
// values the cases can put, the lowest of which is -1 for "OFF".
constexpr int NotPut = -999;

// The pointer at (100, 200).
class SetupPopUps : public MultiEditFixture {
protected:
    SetupPopUps() : MultiEditFixture(3) {}
    void SetUp() override
    {
        MultiEditFixture::SetUp();
        // A fixed pointer makes the menu's place predictable: click passes the offsets 5 and 7, so
        // a menu opens at (105, 207).
        New_ProgramModule::PointerPosition = [] { return QPoint(100, 200); };
        // The choosers' counters are global and keep counting from test to test; an expected count
        // of 1 holds only from zero.
        FXSelect::Chooser.Requests = SongSelectView::Opener.Requests = 0;
    }
    void TearDown() override
    {
        // The hook is global too, so it is taken out before the base fixture is torn down.
        New_ProgramModule::PointerPosition = nullptr;
        MultiEditFixture::TearDown();
    }

    // The click as the control hands it on, from a whole address.
    void click(QvSVirPRGCont& c, int zone)
    {
        // Starting afresh here, after a test has prepared its stored values, leaves only this
        // click's messages to compare.
        freshStart();
        c.CEXE_Show_Menu(0, zone, c.xIndex, c.mValue, 5, 7);
    }
};

TEST_F(SetupPopUps, SwitchesStepFromTheStoredValueWithoutAMenu)
{
    using namespace SetupGroup;
    const struct {
        const char* name;
        int group, id, min, max;
        int stored; // NotPut: left as the image has it
        // The next value in the range, going back to the minimum after the maximum: with 0 to 1, a
        // stored 1 puts 0.
        int put;
    } cases[] = {
        {"override off to on", Aux1Override, 3167, 0, 1, 0, 1},
        {"override on to off", Aux2Override, 3169, 0, 1, 1, 0},
        {"allocation flips", FXAllocation, 3004, 0, 1, NotPut, 1},
        {"clock source steps, no list", Tempo, 1026, 0, 1, 1, 0},
        {"SC Input", Compressor, 2233, 0, 2, NotPut, 1},
        {"EQ In/Out", EQ, 2189, 0, 1, NotPut, 1},
        {"EQ and compressor order", EQCompBar, 2282, 0, 1, NotPut, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The value goes into the multi and not into the control, so the expected step can come
        // out right only if the click reads the multi.
        if (c.stored != NotPut)
            multi().w_MULTI_PAR_VALUE(c.group, 0, c.id, c.stored);
        QvSVirPRGCont control = entry(c.group, c.id, c.min, c.max);
        // The menu double has to be in place before the click. Its list of shown menus staying
        // empty is what proves that the switch stepped without one.
        AnsweringMenu menu;
        click(control, 0);
        EXPECT_TRUE(menu.shown.isEmpty());
        EXPECT_EQ(control.StoredValue(0, 0, NotPut), c.put);
    }
}

TEST_F(SetupPopUps, MenuChoicesArePutAndSent)
{
    using namespace SetupGroup;
    const struct {
        const char* name;
        // The case table is const and a click writes into its control, so the loop works on a
        // copy.
        QvSVirPRGCont control;
        int zone;
        // The captions to pick, one per menu level: "RT9 KNOBS" opens a submenu in which "KNOB
        // DELAY" is taken. An empty path closes the menu without a choice.
        QStringList path;
        // The value put follows the entry's range and not the digits of the caption: "Channel 4"
        // puts 3 in a range from 0, "5" puts 5 in a range from 1, and "OFF" puts the minimum, -1.
        int put;
        Controls sent;
    } cases[] = {
        // The zone page sends its choice a second time.
        {"zone channel", entry(Zone, 3, 1, 16, 2, 0, 0, 1), 1, {"5"}, 5, full(0, 5, 1, 0, 0, 1, 5) + tail(0, 1, 5)},
        {"velocity mode lists its two values", entry(Zone, 37, 0, 1, 83, 1, 0, 5), 2, {"Fixed"}, 1,
         full(0, 5, 2, 1, 0, 5, 1) + tail(0, 5, 1)},
        {"zone list closed", entry(Zone, 3, 1, 16, 2, 0, 0, 1), 1, {}, NotPut, {}},
        {"destination OFF", entry(Wheels, 0, -1, 127, 188, 2, 0, 0), 1, {"OFF"}, -1, full(0, 5, 1, 2, 0, 0, -1)},
        {"destination closed", entry(Wheels, 0, -1, 127, 188, 2, 0, 0), 1, {}, NotPut, {}},
        {"riff list", entry(Riff, 273, 0, 10, 41, 6, 0, 13), 0, {"Any Beat Wait"}, 4, full(0, 5, 0, 6, 0, 13, 4)},
        {"common list", entry(Base, 1024, 0, 15, 60), 0, {"Channel 4"}, 3, full(0, 4, 0, 0, 0, 10, 3)},
        {"control source of the aux 1 modulation", entry(Aux1Override, 3174, 0, 998), 0, {"RT9 KNOBS", "KNOB DELAY"},
         27, full(0, 6, 0, 0, 0, 6, 27)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QvSVirPRGCont control = c.control;
        AnsweringMenu menu;
        menu.path = c.path;
        click(control, c.zone);
        // Checked for the closed menus as well, which tells a menu that opened and was dismissed
        // from one that never came up.
        EXPECT_FALSE(menu.shown.isEmpty());
        EXPECT_EQ(menu.at, QPoint(105, 207));
        EXPECT_EQ(control.StoredValue(0, c.zone, NotPut), c.put);
        EXPECT_EQ(asControls(keyboard.sent()), c.sent);
    }
}

TEST_F(SetupPopUps, ChoosersOpenAndSendNothingUntilAChoice)
{
    // The chooser is expected to open on the chain the multi holds, so a recognisable 37 is stored
    // before the click.
    multi().w_MULTI_PAR_VALUE(SetupGroup::Aux2Override, 0, 3164, 37);
    QvSVirPRGCont chain = entry(SetupGroup::Aux2Override, 3164, 0, 8100);
    click(chain, 0);
    EXPECT_EQ(FXSelect::Chooser.Requests, 1);
    EXPECT_EQ(FXSelect::Chooser.Last.kind, 602);
    EXPECT_EQ(FXSelect::Chooser.Last.chain, 37);
    EXPECT_EQ(FXSelect::Chooser.Last.title, QStringLiteral("Multi AUX 2 Override"));
    EXPECT_EQ(FXSelect::Title(601, 0, 0), QStringLiteral("Multi AUX 1 Override"));

    QvSVirPRGCont song = entry(SetupGroup::Riff, 260, 1, 2560);
    click(song, 2);
    EXPECT_EQ(SongSelectView::Opener.Requests, 1);
    EXPECT_EQ(SongSelectView::Opener.Last.kind, QStringLiteral("SSSR"));
    // The request carries the clicked zone, since the song is chosen later, when the click is
    // over.
    EXPECT_EQ(SongSelectView::Opener.Last.zone, 2);

    EXPECT_TRUE(keyboard.sent().isEmpty());
    EXPECT_EQ(chain.StoredValue(0, 0, NotPut), NotPut);
    EXPECT_EQ(song.StoredValue(0, 2, NotPut), NotPut);
}

// The chain chooser of an override sends nothing while it is open; the chain
// taken in it goes into that override's entry and so is stored and sent.
TEST_F(SetupPopUps, ChainTakenInTheChooserIsStoredAndSentByItsOverride)
{
    const struct {
        int id, kind;
        int (MultiClass::*read)() const;
        Controls sent;
    } cases[] = {
        {3162, 601, &MultiClass::read_FX_Override_1_Chain, full(0, 6, 0, 0, 0, 0, 4321)},
        {3164, 602, &MultiClass::read_FX_Override_2_Chain, full(0, 6, 0, 0, 0, 1, 4321)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        multi().w_MULTI_PAR_VALUE(SetupGroup::Aux1Override, 0, c.id, 12);
        // The click goes to the table's own entry and not to a local one as elsewhere, because the
        // chain taken below is put into the table.
        click(New_SetupModule::MLT_MFX[std::size_t(c.id)], 0);
        EXPECT_TRUE(keyboard.sent().isEmpty());
        EXPECT_EQ(FXSelect::Chooser.Last.kind, c.kind);
        EXPECT_EQ(FXSelect::Chooser.Last.chain, 12);

        // The choice is returned with the kind, channel and layer the click asked for, so the test
        // follows the whole way from click to stored chain instead of naming the slot itself.
        const FXSelect::Request& open = FXSelect::Chooser.Last;
        FX_Module::SelectChain(open.kind, open.channel, open.layer, 4321);
        EXPECT_EQ((multi().*c.read)(), 4321);
        EXPECT_EQ(asControls(keyboard.sent()), c.sent);
        EXPECT_EQ(Declaration_Module::Cur_FXChain, 4321);
        EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
    }
    // A slot of another kind takes the chain as the current one only.
    freshStart();
    // Kind 999 belongs to neither override, so no entry receives the chain and no message goes
    // out.
    FX_Module::SelectChain(999, 0, 0, 77);
    EXPECT_EQ(Declaration_Module::Cur_FXChain, 77);
    EXPECT_TRUE(keyboard.sent().isEmpty());
    // The current chain is global and this fixture's TearDown does not reset it.
    Declaration_Module::Cur_FXChain = 0;
}

TEST_F(SetupPopUps, SendsLevelsRoutesOutputsAndTheProgramOpenNothing)
{
    using namespace SetupGroup;
    // Elements of a braced list are const, while click needs a control it can write to, hence the
    // loop variable by value.
    for (QvSVirPRGCont control : {entry(Aux1Level, 3301, -1, 100), entry(Aux2Route, 3202, 0, 2),
                                  entry(Aux1OverrideOutput, 3171, 0, 3), entry(FXOutput, 3702, 0, 3)}) {
        AnsweringMenu menu;
        click(control, 0);
        EXPECT_TRUE(menu.shown.isEmpty()) << control.xIndex;
        EXPECT_EQ(control.StoredValue(0, 0, NotPut), NotPut) << control.xIndex;
    }
    // The program entry's click is the program chooser's, never this pop-up's.
    AnsweringMenu menu;
    // Calls the pop-up handler directly, past the control's own click, with the table's program
    // entry and its id, 93.
    New_SetupModule::STP_ShowMenu(New_SetupModule::MLT_ZONE[New_SetupModule::ProgramAssignId], 0, 93, 0, 0);
    EXPECT_TRUE(menu.shown.isEmpty());
    // Covers the direct call and the last click of the loop, since each click starts the record
    // afresh.
    EXPECT_TRUE(keyboard.sent().isEmpty());
}

} // namespace
