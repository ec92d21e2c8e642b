// The change handlers of the program tables: what an edit of a layer, common
// or organ value leaves in the stores and the edited program, which open
// views it refreshes and what reaches the keyboard, byte for byte.
#include "device/ControlRuns.h"

#include "ProgramEditWire.h"

#include "app/Declaration_Module.h"
#include "device/ClockWin.h"
#include "device/FIFOClass.h"
#include "device/Model_Module.h"
#include "device/NRPN_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/LayerIntClass.h"
#include "model/NQ4ProgClass.h"
#include "organ/DW6_Module.h"
#include "platform/VirtualMidiBackend.h"
#include "program/GEN_StrLayer_Module.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/New_ProgramModule_Layouts.h"
#include "program/New_ProgramModule_Limits.h"
#include "program/ProgramEditViews.h"
#include "program/VP_Module.h"
#include "support/StandInHooks.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

namespace {

using namespace New_ProgramModule;
using ControlRuns::Controls;
using ControlRuns::cc;

// The fixture owns the whole chain a program edit runs through: the tables and handlers in road, a
// program for all 16 channels, and hooks in place of the windows. A test sets the global flags and
// stored values, makes an edit, then compares three results: the stores, the notes in views and
// the messages in backend. Notes and messages pile up during a test, so one with several steps
// clears them between steps.
class ProgramChanges : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The members are built before SetUp runs, so road has already tried to open the ports. A
        // fatal failure here keeps the test body from running, but TearDown still runs and must
        // cope with programs and a FIFO that were never created.
        ASSERT_TRUE(road.opened);
        for (int channel = 0; channel < 16; ++channel) {
            auto& program = Program_Banks_Module::NQ4EDIT[std::size_t(channel)];
            program = std::make_unique<NQ4ProgClass>();
            // The record of 318 zero bytes is the known starting state: tests compare MLbL with
            // the same zero block to tell whether an edit rebuilt the record.
            for (LayerIntClass& layer : program->LAY_X)
                layer.SETLayer(channel, 0, QByteArray(318, '\0'));
        }
        NQ4_MIDI_Declarations_Module::FIFO = std::make_unique<FIFOClass>();
        installViews();
    }
    void TearDown() override
    {
        // The programs, tables, flags and slots are globals that outlive the fixture, so whatever
        // a test changed has to be put back here. TearDown runs before road is destroyed, so the
        // program tables still exist at this point.
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        // One test decodes its own table for channel 3. Left in place, it would move drawbar 72
        // from the default entry 1 to entry 4 in later tests.
        for (auto& table : VP_Module::INFOVP)
            table = VPTClass();
        using namespace Declaration_Module;
        GONOT = false;
        CUR_CHANNEL = CUR_LAYER = 0;
        DW6_MODE = {};
        PrgCOMM_Win = LayMix_Win = LRMake_Win = LRARR_Win = LAYR_Win = Slid_Win = 0;
        DW6Win_win = false;
        GEN_StrLayer_Module::PARAMLAY = {};
        // The hooks hold a pointer to this fixture. One left in a slot would write into a
        // destroyed views vector when a later test refreshes that page.
        CommonPageView::Slot.clear();
        LayerMixerView::Slot.clear();
        LayerArrayView::Slot.clear();
        LayerPageView::Slot.clear();
        OrganPageView::Slot.clear();
        // An edit can arm these timers and the test can end before they fire. A timer still
        // running would satisfy a later test's isActive check without that test's own edit having
        // armed it.
        if (ClockWin* clock = ClockWin::existing()) {
            clock->A_ALG->stop();
            clock->A_COM->stop();
        }
    }

    // Stand-ins for the windows: each call is noted as "view:what".
    void installViews()
    {
        // The lambdas below capture note by value, since they outlive this function. Each copy
        // still points at the fixture, so all of them append to the same views list in call order.
        auto note = [this](std::string text) { views.push_back(std::move(text)); };
        // The owner is the key under which a slot keeps these hooks; closeViews passes the same
        // pointer to remove them.
        const void* owner = this;
        using CP = CommonPageView::Hooks;
        setStandInHook(CommonPageView::Slot, owner, &CP::Par_SetValueC,
                       [=](int id) { note("common:" + std::to_string(id)); });
        // The key map slot is counted from 0 in the call and from 1 in the note: strip 1, slot 1,
        // map 33 is noted as "strip1:map2=33".
        setStandInHook(CommonPageView::Slot, owner, &CP::Set_KeyMap, [=](int l, int which, int map) {
            note("strip" + std::to_string(l) + ":map" + std::to_string(which + 1) + "=" + std::to_string(map));
        });
        setStandInHook(CommonPageView::Slot, owner, &CP::Set_Gain,
                       [=](int l, const QString& gain) { note("strip" + std::to_string(l) + ":" + gain.toStdString()); });
        setStandInHook(CommonPageView::Slot, owner, &CP::Set_KeyZone, [=](int l, int low, int high) {
            note("strip" + std::to_string(l) + ":zone=" + std::to_string(low) + "-" + std::to_string(high));
        });
        // The six values are left out of the note, so the tests prove that the envelope of a strip
        // was refreshed but not what it was given.
        setStandInHook(CommonPageView::Slot, owner, &CP::Set_ASR, [=](int l, const std::array<int, 6>&) {
            note("strip" + std::to_string(l) + ":asr");
        });
        // The mixer and the array share one hook type, so one loop serves both slots, and the
        // prefix tells their notes apart.
        for (auto [slot, name] : {std::pair{&LayerMixerView::Slot, "mixer"}, std::pair{&LayerArrayView::Slot, "array"}}) {
            // A lambda cannot capture a structured binding before C++20, so the name goes into an
            // ordinary string that the hooks copy.
            const std::string view = name;
            // The layer number follows the control name without a separator: "mixer:ParK21=40" is
            // control ParK2 of layer 1 with value 40, not a control 21.
            setStandInHook(*slot, owner, &LayerSummaryHooks::SetValue, [=](const QString& control, int l, int v) {
                note(view + ":" + control.toStdString() + std::to_string(l) + "=" + std::to_string(v));
            });
            setStandInHook(*slot, owner, &LayerSummaryHooks::SetVisible, [=](const QString& control, int l, bool on) {
                note(view + ":" + control.toStdString() + std::to_string(l) + (on ? " shown" : " hidden"));
            });
            // Row and layer are both counted from 0, so "row2/1" is the third row for the second
            // layer.
            setStandInHook(*slot, owner, &LayerSummaryHooks::SetRowValue, [=](int row, int l, int v) {
                note(view + ":row" + std::to_string(row) + "/" + std::to_string(l) + "=" + std::to_string(v));
            });
        }
        using LP = LayerPageView::Hooks;
        // The letter before the id names the hook that was called. The same number can stand for a
        // layer value (L) or a common value (C), and without the letter the two refreshes would
        // look alike.
        setStandInHook(LayerPageView::Slot, owner, &LP::Par_SetValueL,
                       [=](int id) { note("layer:L" + std::to_string(id)); });
        setStandInHook(LayerPageView::Slot, owner, &LP::Par_SetValueC,
                       [=](int id) { note("layer:C" + std::to_string(id)); });
        // The note keeps just one title of the look, which is enough to tell the global state from
        // the layer state; the remaining fields are checked directly through GlobalsLookOf.
        setStandInHook(LayerPageView::Slot, owner, &LP::ShowGlobals, [=](const GlobalsLook& look, bool bind) {
            note(std::string("layer:look ") + look.function2Title.toStdString() + (bind ? " bound global" : " bound layer"));
        });
        using OP = OrganPageView::Hooks;
        setStandInHook(OrganPageView::Slot, owner, &OP::Par_SetValueK,
                       [=](int id) { note("organ:K" + std::to_string(id)); });
        setStandInHook(OrganPageView::Slot, owner, &OP::Par_SetValueL,
                       [=](int id) { note("organ:L" + std::to_string(id)); });
        setStandInHook(OrganPageView::Slot, owner, &OP::Par_SetValueC,
                       [=](int id) { note("organ:C" + std::to_string(id)); });
        setStandInHook(OrganPageView::Slot, owner, &OP::ShowGlobals, [=](const GlobalsLook& look) {
            note("organ:look " + look.function2Title.toStdString());
        });
    }

    // Closed windows hold no hooks.
    void closeViews(std::initializer_list<const void*> closed)
    {
        // The slots have different types, so they are passed and compared as plain addresses. An
        // address that matches none of the five is ignored.
        for (const void* slot : closed) {
            if (slot == &CommonPageView::Slot)
                CommonPageView::Slot.remove(this);
            if (slot == &LayerMixerView::Slot)
                LayerMixerView::Slot.remove(this);
            if (slot == &LayerArrayView::Slot)
                LayerArrayView::Slot.remove(this);
            if (slot == &LayerPageView::Slot)
                LayerPageView::Slot.remove(this);
            if (slot == &OrganPageView::Slot)
                OrganPageView::Slot.remove(this);
        }
    }

    // The layer table's entry of an id, as the table build defined it.
    static QvSVirPRGCont& layerEntry(int id) { return *LayerEntry(id); }

    // The reference is valid from SetUp to TearDown for channels 0 to 15; outside that time the
    // pointer behind it is empty.
    NQ4ProgClass& program(int channel) { return *Program_Banks_Module::NQ4EDIT[std::size_t(channel)]; }

    // Control changes as "ch:cc=value", anything else in hex.
    std::vector<std::string> wire() const
    {
        std::vector<std::string> run;
        for (const QByteArray& m : backend.sent()) {
            // The high half of the first byte gives the kind of message and the low half the
            // channel, counted from 0: status B5 is a control change on channel 5. System
            // exclusive requests fail this test and appear as hex.
            if (m.size() == 3 && (quint8(m[0]) & 0xF0) == 0xB0)
                run.push_back(cc(quint8(m[0]) & 0x0F, quint8(m[1]), quint8(m[2])));
            else
                run.push_back(m.toHex(' ').toStdString());
        }
        return run;
    }

    // The order of these members matters: backend refers into road, so road must be declared, and
    // thereby built, first.
    ProgramEditWire road;
    VirtualMidiBackend& backend = road.backend;
    std::vector<std::string> views;
};

// The whole parameter message as "ch:cc=value" items.
std::string message(int ch, int page, int c111, int c112, int c113, int c114, int value)
{
    // The separator is the one joined() uses, so the result can be compared with joined(wire())
    // directly or extended with " | " and further messages.
    std::string text;
    for (const std::string& item : ControlRuns::full(ch, page, c111, c112, c113, c114, value))
        text += (text.empty() ? "" : " | ") + item;
    return text;
}


// The three requests that follow a new algorithm, as they go out.
const std::string AlgorithmRequests =
    "f0 7d 0a 02 00 05 00 0c 20 00 00 00 f7 | "  // stored algorithm 12
    "f0 7d 0a 02 00 02 00 00 05 01 03 00 f7 | "  // layer 3 of channel 5's edit buffer
    "f0 7d 0a 02 00 05 00 00 05 01 03 00 f7";    // that layer's algorithm

// Everything is compared as one text, so the order counts as well: first the edit, then the three
// requests. Value 12 returns as 0c in the first request, and channel 5 with layer 3 as "05 01 03"
// in the other two.
TEST_F(ProgramChanges, ANewAlgorithmIsSentThenTheAlgorithmTheLayerAndItsAlgorithmAreAskedFor)
{
    for (bool organ : {false, true}) {
        SCOPED_TRACE(organ ? "organ mode" : "standard");
        backend.clearSent();
        // The expected text is the full parameter message. The second round therefore needs the
        // same reset sender state that the ProgramEditWire constructor gave the first one.
        NRPN_Module::Reset_NRPNs();
        views.clear();
        Declaration_Module::DW6_MODE[5] = organ;
        Declaration_Module::CUR_CHANNEL = 5;
        Declaration_Module::CUR_LAYER = 3;
        // The hooks of all five views are installed, but just this window's flag is set. A refresh
        // that ignored the flags would add a note and fail the comparison.
        Declaration_Module::LAYR_Win = 1;

        layerEntry(300).PutValue(5, 3, 12);

        // An edit lives in two places, the PRG_LAY store behind the controls and the edited
        // program's DAT_L. Both must hold the new value.
        EXPECT_EQ(PRG_LAY[5][3][300], 12);
        EXPECT_EQ(program(5).LAY_X[3].DAT_L[300], 12);
        EXPECT_EQ(joined(wire()), message(5, 2, 3, 10, 0, 26, 12) + " | " + AlgorithmRequests);
        EXPECT_EQ(joined(views), "layer:L300");
    }
}

TEST_F(ProgramChanges, ALayerEditRefreshesTheOpenSummaryViewsOfTheCurrentChannel)
{
    // The cases share current channel 2 and current layer 1. Strip, mixer and array follow an edit
    // of any layer of the current channel, while the layer window's note appears in the cases
    // where the edited layer is 1. The strip shows key map 2 as 0 for a mono layer even when 40
    // has just been stored, while the mixer and the array still receive 40.
    const struct {
        const char* name;
        int channel, layer, id, value;
        bool stereo; // layer value 6 before the edit
        const char* views;
    } cases[] = {
        {"stereo off", 2, 1, 6, 0, true,
         "strip1:map2=0 | mixer:ParS1=0 | mixer:ParK21 hidden | array:ParS1=0 | array:ParK21 hidden | layer:L6"},
        {"stereo on shows key map 2 again", 2, 1, 6, 1, false,
         "strip1:map2=33 | mixer:ParS1=1 | mixer:ParK21 shown | array:ParS1=1 | array:ParK21 shown | layer:L6"},
        {"key map 2 of a mono layer", 2, 1, 1, 40, false, "strip1:map2=0 | mixer:ParK21=40 | array:ParK21=40 | layer:L1"},
        {"key map 1", 2, 1, 0, 7, true, "strip1:map1=7 | mixer:ParK11=7 | array:ParK11=7 | layer:L0"},
        {"level, also a mixer row", 2, 1, 76, -3, true, "strip1:-3 dB | mixer:row2/1=-3 | layer:L76"},
        {"pan shows on no strip", 2, 1, 79, 20, true, "layer:L79"},
        {"key zone", 2, 1, 107, 60, true, "strip1:zone=0-60 | layer:L107"},
        {"envelope", 2, 1, 94, 5, true, "strip1:asr | layer:L94"},
        {"a layer that is not the current one", 2, 4, 76, -3, true, "strip4:-3 dB | mixer:row2/4=-3"},
        {"another channel refreshes only the layer window", 4, 1, 76, -3, true, "layer:L76"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        views.clear();
        using namespace Declaration_Module;
        CUR_CHANNEL = 2;
        CUR_LAYER = 1;
        PrgCOMM_Win = LayMix_Win = LRMake_Win = LRARR_Win = LAYR_Win = 1;
        // These are the parameter ids of the mixer's rows. Id 76 stands at index 2, so a level of
        // -3 on layer 1 must arrive as "mixer:row2/1=-3"; the pan id 79 is not in the list and
        // gives no row.
        GEN_StrLayer_Module::PARAMLAY = {10, 11, 76, 12, 13};
        auto& values = program(c.channel).LAY_X[std::size_t(c.layer)].DAT_L;
        // The 33 is written straight into the program, which causes no note or message. It is the
        // key map that switching stereo on must bring back on the strip, and it is set again in
        // each round because one case overwrites it with 40.
        values[1] = 33;
        values[6] = c.stereo ? 1 : 0;

        layerEntry(c.id).PutValue(c.channel, c.layer, c.value);

        // What the program holds does not depend on what the views show: key map 2 of the mono
        // layer is 40 here although its strip was given 0.
        EXPECT_EQ(values[std::size_t(c.id)], c.value);
        EXPECT_EQ(joined(views), c.views);
    }
    // With the windows closed nothing is refreshed.
    views.clear();
    using namespace Declaration_Module;
    // A closed window has its flag at 0 and no hooks, so both are taken away together.
    PrgCOMM_Win = LayMix_Win = LRMake_Win = LRARR_Win = LAYR_Win = 0;
    closeViews({&CommonPageView::Slot, &LayerMixerView::Slot, &LayerArrayView::Slot, &LayerPageView::Slot});
    layerEntry(76).PutValue(2, 1, 0);
    EXPECT_EQ(joined(views), "");
}

TEST_F(ProgramChanges, ALayerEditGoesOutAndRebuildsTheRecordUnlessControlsAreBeingFilled)
{
    for (bool filling : {false, true}) {
        SCOPED_TRACE(filling ? "filling" : "editing");
        backend.clearSent();
        NRPN_Module::Reset_NRPNs();
        views.clear();
        // Zeroing the record again undoes the rebuild of the previous round; without it the second
        // round would start from a record that already differs from zero.
        program(2).LAY_X[1].SETLayer(2, 1, QByteArray(318, '\0'));
        // While GONOT is set, controls are being filled from stored data. Sending those values
        // back or rebuilding the record from them is what the handler must not do.
        Declaration_Module::GONOT = filling;
        Declaration_Module::CUR_CHANNEL = 2;
        Declaration_Module::PrgCOMM_Win = 1;

        layerEntry(76).PutValue(2, 1, -3);

        EXPECT_EQ(PRG_LAY[2][1][76], -3);
        EXPECT_EQ(program(2).LAY_X[1].DAT_L[76], -3);
        EXPECT_EQ(joined(views), "strip1:-3 dB") << "the views follow either way";
        // Any difference from the zero block counts as a rebuild; the test does not look at where
        // in the record the level ends up.
        const bool rebuilt = program(2).LAY_X[1].MLbL != QByteArray(318, '\0');
        EXPECT_EQ(rebuilt, !filling);
        EXPECT_EQ(joined(wire()), filling ? "" : message(2, 2, 1, 11, 0, 1, -3));
    }
}

TEST_F(ProgramChanges, AParameterWithoutAnAddressAsksLaterForTheAlgorithmOfTheEditedLayer)
{
    using namespace Declaration_Module;
    // The current layer is 5 while layers 3 and 4 are edited, so a handler that noted the current
    // layer would ask for the wrong one.
    CUR_CHANNEL = 2;
    CUR_LAYER = 5;
    LAYR_ValueChanged(2, 3, 133, 1);
    LAYR_ValueChanged(2, 4, 134, 1);
    // Layer 3 is edited a second time, yet the expected text asks for it once: pending layers are
    // collected without duplicates.
    LAYR_ValueChanged(2, 3, 134, 0);
    EXPECT_EQ(joined(wire()), "") << "nothing goes out at once";
    ClockWin& clock = ClockWin::instance();
    ASSERT_TRUE(clock.A_ALG->isActive());
    // The user moves on before the timer fires.
    CUR_CHANNEL = 0;
    CUR_LAYER = 0;
    // The timer is stopped and its action called by hand, so the test neither waits nor risks a
    // second run of the same action.
    clock.A_ALG->stop();
    clock.A_ALG_Action();
    // Both requests carry channel 2 ("02 01 03" and "02 01 04") although the current channel is 0
    // by now. The target is fixed when the edit is made, not when the timer fires.
    EXPECT_EQ(joined(wire()), "f0 7d 0a 02 00 05 00 00 02 01 03 00 f7 | f0 7d 0a 02 00 05 00 00 02 01 04 00 f7");

    // Nothing is armed while controls are being filled.
    backend.clearSent();
    GONOT = true;
    LAYR_ValueChanged(2, 3, 133, 1);
    // The timer was stopped above, so if it were active now this last edit must have armed it.
    EXPECT_FALSE(clock.A_ALG->isActive());
}

TEST_F(ProgramChanges, AnAlternativeInputEqualToTheCurrentLayerIsOnlyStored)
{
    // The layer window is marked open and the edited layer is the current one, so the empty views
    // below are due to the value and not to a closed page.
    Declaration_Module::CUR_LAYER = 2;
    Declaration_Module::LAYR_Win = 1;
    LAYR_ValueChanged(0, 2, 301, 2);
    EXPECT_EQ(PRG_LAY[0][2][301], 2);
    // Value 2 equals the current layer 2, so it stays in the store and the program keeps its 0.
    // Value 3 below passes through to the program, the view and the wire.
    EXPECT_EQ(program(0).LAY_X[2].DAT_L[301], 0);
    EXPECT_EQ(joined(wire()), "");
    EXPECT_EQ(joined(views), "");

    LAYR_ValueChanged(0, 2, 301, 3);
    EXPECT_EQ(program(0).LAY_X[2].DAT_L[301], 3);
    EXPECT_EQ(joined(views), "layer:L301");
    EXPECT_FALSE(wire().empty());
}

TEST_F(ProgramChanges, AnOrganModeLayerKeepsItsTransposeFortyHigherAndRefreshesNoSummary)
{
    Declaration_Module::DW6_MODE[3] = true;
    Declaration_Module::CUR_CHANNEL = 3;
    Declaration_Module::PrgCOMM_Win = 1;
    // The coarse pitch is put into the store alone. It reaches the program further down, when an
    // edit of id 7 on layer 0 copies it there.
    PRG_LAY[3][0][218] = -20;
    LAYR_ValueChanged(3, 0, 2, 5);
    // In organ mode id 2 of layer 0 is kept with an offset of 40, so 5 becomes 45. Layer 1 of the
    // same program has no offset and keeps 5.
    EXPECT_EQ(program(3).LAY_X[0].DAT_L[2], 45);
    // The keyboard's layer record holds the transpose 40 higher too, and the
    // organ-mode sender sends the program's value.
    EXPECT_EQ(joined(wire()), message(3, 2, 0, 10, 0, 1, 45));
    LAYR_ValueChanged(3, 1, 2, 5);
    EXPECT_EQ(program(3).LAY_X[1].DAT_L[2], 5);
    LAYR_ValueChanged(3, 0, 7, 4);
    EXPECT_EQ(program(3).LAY_X[0].DAT_L[218], -20) << "the coarse pitch as the store holds it";
    EXPECT_EQ(joined(views), "") << "the strip shows no organ-mode layer";
    EXPECT_EQ(program(3).LAY_X[0].MLbL, QByteArray(318, '\0')) << "the record is not rebuilt";

    backend.clearSent();
    Declaration_Module::GONOT = true;
    LAYR_ValueChanged(3, 0, 2, 6);
    // The offset belongs to storing and not to sending: while controls are being filled, 6 still
    // becomes 46 in the program and nothing goes out.
    EXPECT_EQ(program(3).LAY_X[0].DAT_L[2], 46);
    EXPECT_EQ(joined(wire()), "");
}

TEST_F(ProgramChanges, TheOrganPageShowsOnlyTheFirstLayersEntriesOfItsOwnGroups)
{
    Declaration_Module::DW6_MODE[3] = true;
    Declaration_Module::DW6Win_win = true;
    // Without the layer page's hooks, any note for a layer value in this test must come from the
    // organ page.
    closeViews({&LayerPageView::Slot});
    Initialize_QVSLAY_DW6();
    LAYR_ValueChanged(3, 0, 218, 4); // the organ page's coarse pitch
    LAYR_ValueChanged(3, 0, 88, 4);  // an ASR time, on the organ page's ASR panel
    LAYR_ValueChanged(3, 0, 300, 4); // the algorithm: not on the organ page
    LAYR_ValueChanged(3, 1, 218, 4); // only layer 0 is on the organ page
    // Two of the four edits may leave a note. The algorithm fails because of its group, and the
    // second edit of 218 because of its layer.
    EXPECT_EQ(joined(views), "organ:L218 | organ:L88");

    views.clear();
    Declaration_Module::DW6Win_win = false;
    closeViews({&OrganPageView::Slot});
    LAYR_ValueChanged(3, 0, 218, 5);
    EXPECT_EQ(joined(views), "") << "a closed organ window is not refreshed";
}

TEST_F(ProgramChanges, ACommonEditIsStoredSentAndRefreshedByItsGroup)
{
    using namespace Declaration_Module;
    // The current channel is 6 while the edits go to channel 1, which shows where the handler uses
    // the edited program and where the current one.
    CUR_CHANNEL = 6;
    PrgCOMM_Win = 1;
    LAYR_Win = 1;
    program(1).DAT_C = QByteArray(133, '\0');
    // The level 90 and the limit 120 differ from the expected 0 and 100, so the checks cannot pass
    // on the starting values.
    PRG_COM[1][86] = 90;
    PRG_COM_MAX_86[1] = 120;

    // The send type clears the send level in the store, and the level's
    // limit follows the type (100 in %), as it does for a received program.
    QVSCOM[176].PutValue(1, 0, 1);
    EXPECT_EQ(PRG_COM[1][176], 1);
    EXPECT_EQ(PRG_COM[1][86], 0);
    EXPECT_EQ(PRG_COM_MAX_86[1], 100);
    EXPECT_EQ(program(1).CMN_E[176], 1);
    EXPECT_EQ(joined(wire()), message(1, 1, 0, 5, 0, 0, 2)) << "type and send share one message";

    // Globals switches the layer window from the program's flag and asks
    // for the edited channel's common block (not the current one's) once
    // the run of edits it belongs to has gone out: not at once.
    backend.clearSent();
    views.clear();
    // The layer window shows the current channel's program, whose flag is off. The look therefore
    // stays "FUNCTION 2 bound layer" although the edit switches Globals on for channel 1, and the
    // layer entries (L) are refreshed, not the common ones (C).
    program(6).GlobalsON = false;
    QVSCOM[100].PutValue(1, 0, 1);
    EXPECT_EQ(joined(views), "common:100 | layer:look FUNCTION 2 bound layer | layer:L91 | layer:L92 | layer:L93 | layer:L94 | layer:L95 | layer:L101 | layer:L102 | layer:L103 | layer:L104 | layer:L105 | layer:L113 | layer:L117 | layer:L121 | layer:L115 | layer:L119 | layer:L123 | common:100");
    EXPECT_TRUE(program(1).GlobalsON) << "the edited program's flag follows while the window is open";
    std::vector<std::string> sent = wire();
    // back() on an empty vector is undefined, so an empty run has to end the test here.
    ASSERT_FALSE(sent.empty());
    const std::string askCommon1 = "f0 7d 0a 02 00 02 00 00 01 00 00 00 f7";
    EXPECT_NE(sent.back(), askCommon1) << "asked before the run of edits was over";
    ClockWin& clock = ClockWin::instance();
    ASSERT_TRUE(clock.A_COM->isActive());
    // The list holds the edited channel 1, not the current channel 6; the action turns this list
    // into requests.
    EXPECT_EQ(clock.A_COM_Channels(), QList<int>{1});
    clock.A_COM->stop();
    clock.A_COM_Action();
    sent = wire();
    EXPECT_EQ(sent.back(), askCommon1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "f0 7d 0a 02 00 02 00 00 06 00 00 00 f7"), 0)
        << "the current channel's block was asked for";

    // Nothing goes out while controls are being filled.
    backend.clearSent();
    GONOT = true;
    QVSCOM[102].PutValue(1, 0, 1);
    EXPECT_EQ(program(1).CMN_E[102], 1);
    EXPECT_EQ(joined(wire()), "");
}


TEST_F(ProgramChanges, CarriedOrganValuesGoOutThroughTheVirtualParameterTable)
{
    // Entry n of a never-received table: subsystem 0. The organ map's default
    // entries: drawbar 72 on 1, key click 9 on 18, leakage 12 on 19, vibrato
    // selector 70 on 22. All but the drawbars also go out as organ values
    // (page 3), key click as 255 or 0.
    const struct {
        const char* name;
        // The steps value is written to organ value 8 before the edit and decides how a drawbar
        // value is translated: with 1, step 3 becomes 49; with 0, 90 passes unchanged; with 2, no
        // entry changes and nothing is sent.
        int id, value, steps;
        int entry, entryValue; // entry -1: none changes
        std::string wire;
        int clickByte; // organ block byte 9 after the edit
    } cases[] = {
        {"drawbar at step 3 in nine steps", 72, 3, 1, 1, 49, message(4, 1, 0, 9, 1, 1, 49), 0},
        {"drawbar continuous", 72, 90, 0, 1, 90, message(4, 1, 0, 9, 1, 1, 90), 0},
        {"drawbar with an unknown Steps", 72, 3, 2, -1, 0, "", 0},
        {"key click on", 9, 1, 1, 18, 127, message(4, 1, 0, 9, 18, 1, 127) + " | " + message(4, 3, 0, 0, 0, 8, 255), 255},
        {"key click off", 9, 0, 1, 18, 0, message(4, 1, 0, 9, 18, 1, 0) + " | " + message(4, 3, 0, 0, 0, 8, 0), 0},
        {"vibrato selector 3", 70, 3, 1, 22, 75, message(4, 1, 0, 9, 22, 1, 75) + " | " + message(4, 3, 0, 1, 0, 29, 3), 0},
        {"leakage", 12, 100, 1, 19, 100, message(4, 1, 0, 9, 19, 1, 100) + " | " + message(4, 3, 0, 0, 0, 11, 100), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Entry n of the virtual parameter table is common id 200 + n. Setting mValue directly
        // clears the entries without running a handler.
        for (int id = 200; id <= 300; ++id)
            QVSCOM[std::size_t(id)].mValue = 0;
        backend.clearSent();
        NRPN_Module::Reset_NRPNs();
        program(4).DW6on = true;
        program(4).DAT_K = QByteArray(92, '\0');
        Declaration_Module::DW6_MODE[4] = true;
        // The organ edits do not look at the filling flag.
        Declaration_Module::GONOT = true;
        PRG_DW6[4][8] = c.steps;

        // The last argument asks for sending at once; with false the value is just stored and
        // written into the organ block.
        DW6L_ValueChanged(4, c.id, c.value, true);

        // The value is stored even in the case where unknown steps keep it from reaching an entry.
        EXPECT_EQ(PRG_DW6[4][std::size_t(c.id)], c.value);
        // All 101 entries are checked, so a value that also landed on a neighbouring entry would
        // be found.
        for (int n = 0; n <= 100; ++n)
            EXPECT_EQ(QVSCOM[std::size_t(200 + n)].mValue, n == c.entry ? c.entryValue : 0) << "entry " << n;
        EXPECT_EQ(joined(wire()), c.wire);
        EXPECT_EQ(quint8(program(4).DAT_K[9]), c.clickByte);
    }
}

TEST_F(ProgramChanges, AnOrganEditOfAnotherChannelUsesThatChannelsTable)
{
    // Channel 3's program carries drawbar 72 (control number 6) on entry 4,
    // subsystem 2; the current channel's table keeps the default entry 1.
    // Version 1, five entries of subsystem, control number, value, controller.
    VP_Module::INFOVP[3].Decode_VP(QByteArray::fromHex("00010005"
                                                       "00000000"
                                                       "00000000"
                                                       "00000000"
                                                       "00000000"
                                                       "02060000"));
    // The rest of the test rests on the decoded table. If drawbar 72 were not on entry 4, the
    // later failures would say nothing about the edit.
    ASSERT_EQ(DW6_Module::VP_DW6_Map(72, 3), 4);
    Declaration_Module::CUR_CHANNEL = 0;
    PRG_DW6[3][8] = 1;
    DW6L_ValueChanged(3, 72, 8, true);
    EXPECT_EQ(QVSCOM[204].mValue, 127);
    // Entry 1 is where the current channel's default table puts this drawbar; a value there would
    // mean that the wrong channel's table was used.
    EXPECT_EQ(QVSCOM[201].mValue, 0);
    EXPECT_EQ(joined(wire()), message(3, 1, 2, 9, 4, 1, 127));
}

TEST_F(ProgramChanges, OtherOrganValuesAreWrittenIntoTheOrganBlockAndSent)
{
    program(1).DW6on = true;
    program(1).DAT_K = QByteArray(92, '\0');
    Declaration_Module::DW6Win_win = true;
    // Steps ranges the drawbars and asks for the organ block again.
    DW6L_ValueChanged(1, 8, 1, true);
    EXPECT_EQ(PRG_DW6[1][8], 1);
    // Steps 1 limits the drawbars to 0 to 8, which is nine positions; Steps 0 below gives them
    // back a maximum of 127.
    EXPECT_EQ(QVSDW6[72].Max, 8);
    EXPECT_EQ(quint8(program(1).DAT_K[8]), 255);
    EXPECT_EQ(joined(wire()), message(1, 3, 0, 0, 0, 7, 255) + " | f0 7d 0a 02 00 02 00 00 01 02 00 00 f7");
    EXPECT_EQ(joined(views), "organ:K8");
    DW6L_ValueChanged(1, 8, 0, true);
    EXPECT_EQ(QVSDW6[80].Max, 127);

    // A knob whose drag is sent later is only stored and written.
    backend.clearSent();
    DW6L_ValueChanged(1, 14, -5, false);
    // A negative value is stored as one byte in two's complement: -5 becomes 256 - 5 = 251.
    EXPECT_EQ(quint8(program(1).DAT_K[14]), 251);
    EXPECT_EQ(joined(wire()), "");
}

TEST_F(ProgramChanges, TheGlobalsSwitchFollowsTheProgramOnTheOpenPagesOnly)
{
    // The first argument is the Globals flag, the second is true for the organ page. It matters
    // for the ASR 2 caption, which gives way to GLOBAL on the organ page alone.
    const GlobalsLook on = GlobalsLookOf(true, true);
    EXPECT_EQ(on.function2Title, QStringLiteral("GLB FUN 2"));
    EXPECT_EQ(on.function4Title, QStringLiteral("GLB FUN 4"));
    EXPECT_EQ(on.titleColor, 0x0DB7CAu);
    EXPECT_TRUE(on.globalAsrCaption && on.globalLfoCaption && on.envelopeGlobal);
    EXPECT_FALSE(on.asr2Caption) << "GLOBAL takes the organ page's ASR 2 caption's place";
    const GlobalsLook off = GlobalsLookOf(false, true);
    EXPECT_EQ(off.function2Title, QStringLiteral("FUNCTION 2"));
    EXPECT_EQ(off.function4Title, QStringLiteral("FUNCTION 4"));
    EXPECT_EQ(off.titleColor, 0xD4D4D4u);
    EXPECT_FALSE(off.globalAsrCaption || off.globalLfoCaption || off.envelopeGlobal);
    EXPECT_TRUE(off.asr2Caption);
    EXPECT_TRUE(GlobalsLookOf(true, false).asr2Caption) << "the layer page always shows it";

    // Closed windows are left alone.
    closeViews({&LayerPageView::Slot, &OrganPageView::Slot});
    // The current channel is 0 here, so this is the program whose flag both pages read.
    program(0).GlobalsON = true;
    PRGGLB_SET_L();
    PRGGLB_SET_K();
    EXPECT_EQ(joined(views), "");

    Declaration_Module::LAYR_Win = 1;
    Declaration_Module::DW6Win_win = true;
    // Installing again refills the two slots emptied above. The flags are set as well, because a
    // page counts as open with both.
    installViews();
    PRGGLB_SET_L();
    PRGGLB_SET_K();
    // With Globals on, the pages refresh common entries (C) instead of layer entries. The lists
    // differ: 67, 68 and 69 are refreshed on the layer page but not on the organ page, and the
    // order is part of the check.
    EXPECT_EQ(joined(views), "layer:look GLB FUN 2 bound global | layer:C67 | layer:C68 | layer:C69 | layer:C77 | "
                             "layer:C78 | layer:C79 | layer:C61 | layer:C62 | layer:C63 | layer:C64 | layer:C65 | "
                             "layer:C71 | layer:C72 | layer:C73 | layer:C74 | layer:C75 | organ:look GLB FUN 2 | "
                             "organ:C61 | organ:C62 | organ:C63 | organ:C64 | organ:C65 | organ:C71 | organ:C72 | "
                             "organ:C73 | organ:C74 | organ:C75 | organ:C77 | organ:C78 | organ:C79");
}

} // namespace
