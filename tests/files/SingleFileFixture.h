/*
 * SetUp puts fresh objects into the global slots that the application modules use, and TearDown
 * resets the stores, the queue and the send state, so that little carries over to the next test.
 * The back end and the transmit hook both refer to this fixture object, so TearDown has to detach
 * them before the members are destroyed. In between, tests reach the globals through store() and
 * edited(), and find the kinds passed to the hook in transmitted, in order of arrival.
 */
#pragma once

// What the single-object file tests share: a whole-keyboard store, edited
// programs on every channel, the virtual back end catching every message
// sent, scripted dialogs and a temporary folder.
#include "support/KeyboardPorts.h"
#include "support/ScriptedSeams.h"
#include "support/FileBytes.h"
#include "support/TempFolders.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/FIFOClass.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "files/HLQ_FileM_Module.h"
#include "files/NQ4_File_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "platform/VirtualMidiBackend.h"
#include "device/M_TRNView.h"
#include "support/StandInHooks.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

class SingleFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model_Module::SetRT9();
        // A failure here leaves SetUp early and skips the test body, but TearDown still runs;
        // resetting pointers that are still empty does no harm.
        ASSERT_TRUE(keyboard_ports::Open(backend));
        MIDI_Module::setBackend(&backend);
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Declaration_Module::NL = QStringLiteral("\n");
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        HLQ_FileM_Module::FILEMANData.clear();
        setStandInHook(M_TRNView::Slot, this, &M_TRNView::Hooks::ShowTransmitRange, [this](int kind) { transmitted << kind; });
    }
    void TearDown() override
    {
        MIDI_Module::setBackend(nullptr);
        Declaration_Module::NQ4OBJ.reset();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        M_TRNView::Slot.remove(this);
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        Declaration_Module::ALG_Win = 0;
        Declaration_Module::ALGBank_Win = 0;
        Declaration_Module::LAYR_Win = 0;
        ObjectModule::Cur_Chain = 0;
    }

    QString path(const QString& name) const { return folders.appDir() + name; }
    static QByteArray read(const QString& file) { return FileBytes::read(file); }
    // On failure ASSERT_TRUE leaves only this helper: the test is marked failed, but its body goes
    // on.
    static void write(const QString& file, const QByteArray& data) { ASSERT_TRUE(FileBytes::write(file, data)); }
    // The channel is the index itself, counted from 0, and neither it nor the pointer is checked.
    NQ4ProgClass& edited(int channel) { return *Program_Banks_Module::NQ4EDIT[std::size_t(channel)]; }
    NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }

    TempFolders folders;
    ScriptedDialogs dialogs;
    VirtualMidiBackend backend;
    QList<int> transmitted;
};
