#pragma once

#include "ProgramTables.h"

#include "controls/QvSVirPRGCont.h"
#include "device/ControlRuns.h"
#include "device/Model_Module.h"
#include "device/NRPN_Module.h"
#include "midi/MIDI_Module.h"
#include "platform/VirtualMidiBackend.h"
#include "program/New_ProgramModule_Changes.h"
#include "support/KeyboardPorts.h"

#include <optional>
#include <string>
#include <vector>

// Items as one text, " | " between them, so a comparison shows the whole run.
inline std::string joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : " | ") + item;
    return text;
}

// For a test of program edits: the editor talks to an RT9 whose input is the
// virtual back end, the three program tables are built afresh and the change
// handlers of the program families are installed; all of it is taken down
// again when the object goes.
class ProgramEditWire {
public:
    ProgramEditWire()
    {
        Model_Module::SetRT9();
        opened = keyboard_ports::Open(backend);
        MIDI_Module::setBackend(&backend);
        NRPN_Module::Reset_NRPNs();
        tables.emplace();
        New_ProgramModule::InstallChangeHandlers();
    }
    ~ProgramEditWire()
    {
        using Kind = QvSVirPRGCont::HandlerKind;
        for (Kind kind : {Kind::ValueChanged, Kind::ShowMenu, Kind::RightClick, Kind::MouseUp})
            for (int route : {701, 707, 709, 379, 363, 480, 799})
                QvSVirPRGCont::setHandler(kind, route, nullptr);
        MIDI_Module::setBackend(nullptr);
        tables.reset();
    }
    ProgramEditWire(const ProgramEditWire&) = delete;
    ProgramEditWire& operator=(const ProgramEditWire&) = delete;

    // What reached the keyboard, as control changes.
    ControlRuns::Controls controls() const { return ControlRuns::asControls(backend.sent()); }

    VirtualMidiBackend backend;
    bool opened = false;
    std::optional<FreshProgramTables> tables;
};
