#pragma once

// The program windows' and menus' surroundings: an RT9 on a virtual output
// with a receive engine for the blocks a send mirrors, an empty object
// store and sixteen fresh edited programs. Every window still open is
// closed and deleted afterwards.
#include "program/ProgramTables.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/QvSVirPRGCont.h"
#include "device/FIFOClass.h"
#include "device/Model_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "platform/VirtualMidiBackend.h"
#include "support/KeyboardPorts.h"
#include "support/TopLevelWindows.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

// A layer record the editor gives back unchanged when it folds its values
// in (the block function codes it keeps as they are), named "Before".
inline QByteArray foldableLayerRecord()
{
    QByteArray r(318, '\0');
    for (int at : {163, 185, 229, 251})
        r[at] = char(60);
    r.replace(290, 6, QByteArray("Before"));
    return r;
}

class ProgramWindowFixture : public ::testing::Test {
protected:
    ProgramWindowFixture()
    {
        Model_Module::SetRT9();
        keyboard_ports::Open(backend);
        MIDI_Module::setBackend(&backend);
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
    }
    ~ProgramWindowFixture() override
    {
        TopLevelWindows::CloseEach();
        TopLevelWindows::DropClosed();
        MIDI_Module::setBackend(nullptr);
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4OBJ.reset();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
    }

    // Takes away the table handlers that New_ProgramModule::
    // InstallChangeHandlers and the menu handlers install.
    static void removeChangeHandlers()
    {
        using Kind = QvSVirPRGCont::HandlerKind;
        for (Kind kind : {Kind::ValueChanged, Kind::ShowMenu, Kind::RightClick, Kind::MouseUp})
            for (int route : {701, 707, 709, 379, 363, 480, 799})
                QvSVirPRGCont::setHandler(kind, route, nullptr);
    }
    static NQ4ProgClass& edited(int channel) { return *Program_Banks_Module::NQ4EDIT[std::size_t(channel)]; }
    // The system exclusive messages sent, in order.
    QList<QByteArray> sysex() const
    {
        QList<QByteArray> found;
        for (const QByteArray& m : backend.sent())
            if (m.startsWith('\xF0'))
                found << m;
        return found;
    }

    VirtualMidiBackend backend;
    // The program windows show the parameter tables as start-up builds them.
    FreshProgramTables tables;
};
