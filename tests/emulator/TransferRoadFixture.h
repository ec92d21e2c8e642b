// The fixture the road tests of the object transfer share: the editor's road
// to the emulated keyboard over the virtual back end, slices read in chunks
// of the test's size, scripted dialogs, and the receive dialog's controls to
// lend to a reception; what a test changes of the engine is put back after.
#pragma once

#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"

#include "app/Declaration_Module_Objects.h"
#include "device/ClockWin.h"
#include "device/ObjectModule.h"
#include "device/ReceptionControls.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "platform/VirtualMidiBackend.h"
#include "support/ScriptedSeams.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace rt9emu::road {

class TransferRoadTest : public ::testing::Test {
public:
    static constexpr int RepeatPeriod = 1000;

protected:
    explicit TransferRoadTest(int chunk) : chunk_(chunk) {}

    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        savedChunk_ = ObjectModule::Chunk_Size_IN;
        ObjectModule::Chunk_Size_IN = chunk_;
        clock().TimerRR->stop();
        clock().nOb_ID = clock().nOb_Type = 0;
        emulator.attach(backend);
    }
    void TearDown() override
    {
        clock().TimerRR->stop();
        clock().TimerRR->setInterval(RepeatPeriod);
        ObjectModule::Chunk_Size_IN = savedChunk_;
        ObjectModule::I_O_I.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4OBJ.reset();
        MIDI_Module::setBackend(nullptr);
    }

    static ClockWin& clock() { return ClockWin::instance(); }

    VirtualMidiBackend backend;
    Emulator emulator;
    ScriptedDialogs dialogs;
    // The receive dialog's controls, lent to the reception.
    ProgressBar progress;
    StaticText status;
    QTimer closeTimer;

private:
    const int chunk_;
    int savedChunk_ = 0;
};

} // namespace rt9emu::road
