/*
 * Gives each test fresh program, multi and store objects in the globals that the code under test
 * works on, and routes its MIDI output into an in-memory backend. A test changes a name through
 * those globals, then reads the outgoing messages from sent() and the texts told to the user from
 * dialogs. The globals outlive a test, so SetUp fills them and TearDown empties them again.
 */
#pragma once

// The objects the stores and renames reach, a virtual keyboard output and a
// recording message box. Header F0 7D 0A 02 00.
#include "DeviceWire.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/FIFOClass.h"
#include "device/Model_Module.h"
#include "device/NRPN_Module.h"
#include "device/ObjectModule.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "platform/VirtualMidiBackend.h"
#include "support/KeyboardPorts.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

#include <memory>

namespace WriteFixture {

using device_wire::Header;
using device_wire::hex;

// A name filled with zero bytes to length.
inline QByteArray filled(const QByteArray& text, int length)
{
    // The text must not be longer than length, as it is never cut here. "Duo" at 20 becomes 3
    // letters and 17 zeros.
    return text + QByteArray(length - text.size(), '\0');
}
inline QByteArray field(const char* text) { return filled(text, 20); }

class Writing : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model_Module::SetRT9();
        // If the ports do not open, SetUp ends here and the test body is not run; TearDown still
        // runs and copes with the empty pointers.
        ASSERT_TRUE(keyboard_ports::Open(backend));
        MIDI_Module::setBackend(&backend);
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        Declaration_Module::CUR_CHANNEL = 0;
        ObjectModule::Cur_Chain = 0;
        using namespace NRPN_Module;
        NRPN_0 = NRPN_1 = NRPN_2 = NRPN_3 = NRPN_4 = NRPN_5 = 0;
    }
    void TearDown() override
    {
        // The backend is a member of this fixture, so the global pointer to it has to be cleared
        // before the fixture is destroyed.
        MIDI_Module::setBackend(nullptr);
        Declaration_Module::NQ4OBJ.reset();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        Program_Banks_Module::NQ4SET.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::CUR_CHANNEL = 0;
        ObjectModule::Cur_Chain = 0;
    }

    NQ4ProgClass& edited(int channel) { return *Program_Banks_Module::NQ4EDIT[std::size_t(channel)]; }
    QList<QByteArray> sent() const { return backend.sent(); }

    VirtualMidiBackend backend;
    ScriptedDialogs dialogs;
    // The stores and renames here are below the questions that clear them.
    StoreGate::Clearance cleared = cleared_numbers::All();
};

} // namespace WriteFixture
