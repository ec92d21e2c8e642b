#pragma once

// What the algorithm windows' tests start from: an RT9 on a virtual output,
// an empty object store, an edited program on every channel, the layer
// parameter table with its change handlers, a channel and layer being
// edited, and scripted dialogs that show a modal window and run the test's
// steps while it is up.

#include "device/DeviceWire.h"

#include "algorithm/AlgControl.h"
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/FIFOClass.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "support/ScriptedSeams.h"

#include <QTest>

#include <functional>

namespace alg_window_fixture {

template <int Channel, int Layer>
class AlgWindowTest : public device_wire::KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        Declaration_Module::CUR_CHANNEL = Channel;
        Declaration_Module::CUR_LAYER = Layer;
        New_ProgramModule::Initialize_QVSLAY();
        New_ProgramModule::InstallChangeHandlers();
    }
    void TearDown() override
    {
        New_ProgramModule::QVSLAY.clear();
        New_ProgramModule::PRG_LAY = {};
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        Alg_Fun_Module::AlgCnt.reset();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        Declaration_Module::NQ4OBJ.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        KeyboardOutput::TearDown();
    }

    static NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    static FIFOClass& fifo() { return *NQ4_MIDI_Declarations_Module::FIFO; }
    QList<QByteArray> sent() const { return backend.sent(); }

    // Runs `opening`, which shows a window of type W modally, and
    // `whileOpen` while that window is up.
    template <typename W>
    void whileShown(const std::function<void()>& opening, const std::function<void(W&)>& whileOpen)
    {
        dialogs.onModal = [&](QObject* shown) {
            auto* window = qobject_cast<W*>(shown);
            ASSERT_NE(window, nullptr);
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            whileOpen(*window);
        };
        opening();
    }

    ScriptedDialogs dialogs;
};

} // namespace alg_window_fixture
