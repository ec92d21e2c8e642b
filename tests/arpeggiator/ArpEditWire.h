#pragma once

#include "arpeggiator/Arp_Module.h"

#include "controls/QvSVirPRGCont.h"
#include "device/ControlRuns.h"
#include "device/Model_Module.h"
#include "device/NRPN_Module.h"
#include "midi/MIDI_Module.h"
#include "platform/VirtualMidiBackend.h"

// For a test of arpeggiator edits: the editor talks to an RT9 whose input is
// the virtual back end, the arpeggiator group's handlers are installed and
// ARP_VAL starts empty; all of it is taken down again when the object goes.
class ArpEditWire {
public:
    ArpEditWire()
    {
        Model_Module::SetRT9();
        opened = backend.openOutput(QStringLiteral("RT9 Virtual In"));
        MIDI_Module::setBackend(&backend);
        NRPN_Module::Reset_NRPNs();
        Arp_Module::InstallArpeggiatorChanges();
        Arp_Module::ARP_VAL.fill(0);
    }
    ~ArpEditWire()
    {
        using Kind = QvSVirPRGCont::HandlerKind;
        for (Kind kind : {Kind::ValueChanged, Kind::ShowMenu})
            QvSVirPRGCont::setHandler(kind, 470, nullptr);
        MIDI_Module::setBackend(nullptr);
        Arp_Module::ARP_VAL.fill(0);
    }
    ArpEditWire(const ArpEditWire&) = delete;
    ArpEditWire& operator=(const ArpEditWire&) = delete;

    // Forgets what was sent and the cached address, so the next message
    // carries its whole address.
    void restart()
    {
        NRPN_Module::Reset_NRPNs();
        backend.clearSent();
    }
    ControlRuns::Controls controls() const { return ControlRuns::asControls(backend.sent()); }

    VirtualMidiBackend backend;
    bool opened = false;
};
