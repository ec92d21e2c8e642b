// The program pages of the navigation tree with the real value chooser and
// against the keyboard: a value chosen on a layer page goes out as that
// layer's parameter, and the layer summary "Edit Program" asks for fills the
// program column or, lost or answered by another program, is told once.
#include "main/ui/MenuFixture.h"
#include "program/ProgramEditWire.h"

#include "app/Declaration_Module.h"
#include "app/Speech_Module.h"
#include "controls/ui/Cnt_POP.h"
#include "device/ControlRuns.h"
#include "device/FIFOClass.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "model/LayerIntClass.h"
#include "model/NQ4ProgClass.h"
#include "program/New_ProgramModule.h"
#include "speech_front_end/QIVSView.h"
#include "speech_front_end/QivClass.h"
#include "speech_front_end/ZoneSummaryWatch.h"
#include "speech_front_end/ui/QIVSControlHooks.h"
#include "speech_front_end/ui/QIVValueList.h"

#include "emulator/Emulator.h"
#include "emulator/KeyboardState.h"
#include "emulator/Wire.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Puts a real value list behind the front end's slot and reads what is sent from the road.
// Channel, layer, preferences, edited programs and the slot are static and outlive a test, so
// TearDown puts back or empties each one that SetUp touched.
class QivLayerValueOnTheWire : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(road.opened);
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        // Channel 5 and layer 1 must agree with CUR_CHANNEL and CUR_LAYER below and with
        // PRG_LAY[5][1] in the test.
        Program_Banks_Module::NQ4EDIT[5]->LAY_X[1].SETLayer(5, 1, QByteArray(318, '\0'));
        savedPrefs = Win_Manage_Module::Pref_Control;
        // Entry 3 picks the chooser: 0 shows a parameter in the value list, 1 in the value combo.
        // Only a list is handed to the slot here, so it has to be 0.
        Win_Manage_Module::Pref_Control[3] = 0;
        host.resize(300, 140);
        valueList->setGeometry(0, 0, 277, 100);
        host.show();
        QIVSControls controls;
        controls.valueList = valueList;
        QIVSView::Slot.install(&host, QIVSControlHooks(controls));
        Declaration_Module::CUR_CHANNEL = 5;
        Declaration_Module::CUR_LAYER = 1;
    }
    void TearDown() override
    {
        // The installed hooks reach valueList, which is deleted with host once TearDown is over,
        // so the slot must let go of them first.
        QIVSView::Slot.clear();
        Win_Manage_Module::Pref_Control = savedPrefs;
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
    }

    ProgramEditWire road;
    decltype(Win_Manage_Module::Pref_Control) savedPrefs{};
    QivClass tree;
    QWidget host;
    // Owned by host as its Qt parent; host has to be declared before it to exist at this point.
    QIVValueList* valueList = new QIVValueList(&host);
};

TEST_F(QivLayerValueOnTheWire, AValueChosenOnALayerPageGoesOutAsThatLayersParameter)
{
    // Moving through pages and captions shows values and sends nothing.
    for (const char* page : {"OUTPUT", "AMP"}) {
        tree.EDIT_LAYER(page);
        for (const QString& caption : tree.EDIT_LAYER(page))
            tree.PARAM_DISPLAY(caption);
    }
    tree.PARAM_DISPLAY("Level");
    EXPECT_EQ(road.controls(), ControlRuns::Controls{});
    // Compared by address: the caption has to lead to entry 76 itself, the index under which
    // PRG_LAY is read below.
    ASSERT_EQ(New_ProgramModule::QVSACT, &New_ProgramModule::QVSLAY[76]);
    ASSERT_GT(valueList->count(), 3);

    const int row = 3;
    // ValInx maps a row to its raw value, which need not equal the row number: in a list running
    // up from -12, row 11 holds -1.
    const int raw = valueList->Combo->ValInx[std::size_t(row)];
    // If the stored value already equalled raw, the last check would pass without anything being
    // written.
    ASSERT_NE(raw, New_ProgramModule::PRG_LAY[5][1][76]);
    valueList->SelectRow(row);
    // Nothing was cleared since the pages were walked, so equality also shows that the choice sent
    // this one run and no more.
    EXPECT_EQ(road.controls(), ControlRuns::full(5, 2, 1, 11, 0, 1, raw));
    EXPECT_EQ(New_ProgramModule::PRG_LAY[5][1][76], raw);
}

// The layer summary against the keyboard emulator.
class QivLayerSummaryOnKeyboard : public MenuFixture {
protected:
    QivLayerSummaryOnKeyboard()
    {
        midi.openInstrumentInput(QStringLiteral("RT9 Virtual Out"));
        NQ4_MIDI_Module::MIDImex.clear();
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        emulator.attach(midi);
        // Shortens the wait for a lost answer; waitOutTheWatch then lasts 3 * 50 = 150 ms.
        FIFOClass::AnswerTimeoutMs = 50;
        Speech_Module::SpeechON = true;
        Declaration_Module::CUR_CHANNEL = 0;
        // The two layer counts differ so that a mix-up shows: two layers give the two rows of
        // ownRows, three mark the foreign summary.
        emulator.keyboard().setLayerCount(0, 0, 2);
        emulator.keyboard().setLayerCount(0, 1, 3);
    }
    ~QivLayerSummaryOnKeyboard() override { FIFOClass::AnswerTimeoutMs = period_; }

    // Waits out the watch, so that anything it is to tell is told.
    static void waitOutTheWatch() { QTest::qWait(3 * FIFOClass::AnswerTimeoutMs); }

    rt9emu::Emulator emulator;

private:
    // Initialized before the constructor's body runs, so it holds the timeout from before the
    // change to 50.
    const int period_ = FIFOClass::AnswerTimeoutMs;
};

TEST_F(QivLayerSummaryOnKeyboard, TheSummaryFillsTheLayerRowsAndALostOrForeignOneIsToldOnce)
{
    QivClass& tree = *QIVS_Module::QIVC;
    const QStringList ownRows{"Layer 1 Layer 1", "Layer 2 Layer 2"};
    QIVS_Module::ASK_LayerSummary();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree.EditProgramLayers == ownRows; }));
    // A watch still running after the answer would report a loss within this time.
    waitOutTheWatch();
    EXPECT_TRUE(dialogs.messages.isEmpty());

    const struct {
        const char* name;
        bool foreign; // channel 1's summary comes instead
    } cases[] = {{"lost twice over", false}, {"another program's", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.messages.clear();
        emulator.faults.dropNextReply = true;
        QIVS_Module::ASK_LayerSummary();
        if (c.foreign) {
            // The own reply is dropped in this case too, so the foreign summary is the only one to
            // arrive. Waiting for its three layers proves it was taken in, and that the case is
            // more than a plain loss.
            emulator.sendUnsolicitedDump({2, 0, 1, 3, 0});
            ASSERT_TRUE(QTest::qWaitFor([] { return Program_Banks_Module::EditedProgram(1)->ProgramLayerNo == 3; }));
        } else {
            // The second request takes over the first one's watch.
            emulator.faults.dropNextReply = true;
            QIVS_Module::ASK_LayerSummary();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.messages.isEmpty(); }));
        // The first message has ended the wait above; this further time lets a second one appear,
        // which the comparison with a one-entry list would catch.
        waitOutTheWatch();
        EXPECT_EQ(dialogs.messages, QStringList{QIVS_Module::LayerSummaryLost});
        EXPECT_EQ(voice.said.value(voice.said.size() - 1), QIVS_Module::LayerSummaryLost);
        EXPECT_EQ(tree.EditProgramLayers, ownRows) << "no row comes from another program";
        EXPECT_EQ(tree.LayerSummaries.size(), 2);
    }

    // The next request is answered as ever.
    emulator.keyboard().setLayerCount(0, 0, 1);
    dialogs.messages.clear();
    QIVS_Module::ASK_LayerSummary();
    // The layer count was lowered to one because the two old rows are still in place and would
    // otherwise satisfy this wait at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree.EditProgramLayers == QStringList{"Layer 1 Layer 1"}; }));
    waitOutTheWatch();
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace
