#pragma once

#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"

#include "app/Declaration_Module.h"
#include "arpeggiator/Arp_Module.h"
#include "device/NRPN_Module.h"
#include "program/ui/ProgramWindowFixture.h"

// The arpeggiator editor on the road to the keyboard emulator: the
// arpeggiator group's handlers installed, its values and the current channel
// and zone put back afterwards.
class ArpeggiatorRoad : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rt9emu::openEditorRoad(backend));
        emulator.attach(backend);
        Arp_Module::InstallArpeggiatorChanges();
        NRPN_Module::Reset_NRPNs();
        Arp_Module::ARP_VAL.fill(0);
    }
    void TearDown() override
    {
        using Kind = QvSVirPRGCont::HandlerKind;
        for (Kind kind : {Kind::ValueChanged, Kind::ShowMenu})
            QvSVirPRGCont::setHandler(kind, ParameterFamily::ArpeggiatorGroup, nullptr);
        Arp_Module::ARP_VAL.fill(0);
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_Zone = 0;
    }

    rt9emu::Emulator emulator;
};
