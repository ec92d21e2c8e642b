/*
 * Builds stored programs with a chosen name and layer count, and fills the global state that
 * sending them works on, so each test starts with an empty store and an empty queue. SetUp opens
 * the virtual backend, creates the objects behind the global pointers and hooks two view callbacks
 * to members that record them. A test makes an object with program and objectOf, queues, sends or
 * loads it, then reads the outcome through the accessors and the recording members. TearDown
 * empties the globals again, because they outlive the fixture.
 */
#pragma once

// What the sends of a stored program reach: the whole-keyboard store, the
// edited programs, a fresh send queue, the object-transfer handler, a
// virtual keyboard output and a recording message box. The programs are
// ProgramImageFixture's, renamed where a test wants a short name.
#include "ProgramImageFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/IOClass.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_Module.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "model/ObjProgramClass.h"
#include "platform/VirtualMidiBackend.h"
#include "support/KeyboardPorts.h"
#include "support/ScriptedSeams.h"
#include "support/StandInHooks.h"
#include "main/KMAINView.h"
#include "support/ClearedNumbers.h"

#include <gtest/gtest.h>

#include <vector>

#include <memory>

namespace ProgramSendFixture {

inline const QByteArray Header = QByteArray::fromHex("f07d0a0200");

// Pads with zero bytes to the 20-byte field: "Grand" gets 15 of them. Nothing is cut here, so the
// name must not exceed 20 bytes.
inline QByteArray nameField(const QByteArray& name) { return name + QByteArray(20 - name.size(), '\0'); }

using ProgramImageFixture::named;

inline ProgramImageFixture::Program program(const QByteArray& name, int layers, bool organ = false)
{
    ProgramImageFixture::Options o;
    o.layers = layers;
    o.organ = organ;
    return named(ProgramImageFixture::build(o), name);
}

inline ObjProgramClass objectOf(const QByteArray& image)
{
    ObjProgramClass object;
    object.DATA = image;
    return object;
}

class Fixture : public ::testing::Test {
protected:
    // What is sent here is below the question that clears it.
    StoreGate::Clearance cleared = cleared_numbers::All();

    void SetUp() override
    {
        Model_Module::SetRT9();
        // A failure here leaves SetUp at once and skips the test body, but TearDown still runs,
        // with the pointers below not yet filled.
        ASSERT_TRUE(keyboard_ports::Open(backend));
        MIDI_Module::setBackend(&backend);
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        for (auto& edited : Program_Banks_Module::NQ4EDIT)
            edited = std::make_unique<NQ4ProgClass>();
        ObjectModule::I_O_I = std::make_shared<IOClass>();
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        Write_Module::SendSpoolON = false;
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::PrgCOMM_Win = 0;
        setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::RepaintProgramGrid, [this] { ++repaints; });
        setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::RefreshBankList,
                       [this](KMAINView::BankList list) { refills.push_back(list); });
    }
    void TearDown() override
    {
        // Both hooks capture this and write to its members, so they must be gone before the
        // fixture is destroyed.
        KMAINView::Slot.remove(this);
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        ObjectModule::I_O_I.reset();
        for (auto& edited : Program_Banks_Module::NQ4EDIT)
            edited.reset();
        Declaration_Module::NQ4OBJ.reset();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::PrgCOMM_Win = 0;
        // The backend is a member of the fixture, so the global pointer to it must be cleared
        // before it dies.
        MIDI_Module::setBackend(nullptr);
    }

    NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    SpoolClass& queue() { return *Write_Module::SendSpool; }
    NQ4ProgClass& edited(int channel) { return *Program_Banks_Module::NQ4EDIT[std::size_t(channel)]; }

    VirtualMidiBackend backend;
    ScriptedDialogs dialogs;
    int repaints = 0;
    // The browser's lists filled anew, in order.
    std::vector<KMAINView::BankList> refills;
};

} // namespace ProgramSendFixture
