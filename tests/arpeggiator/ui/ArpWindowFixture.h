#pragma once

// The arpeggiator editor's surroundings: the program windows' fixture with
// the arpeggiator family's values, texts, drawing and change handlers
// installed and ARP_VAL empty; taken down again, with the current channel,
// zone and keyboard mode back at their starts.
#include "program/ui/ProgramWindowFixture.h"

#include "app/Declaration_Module.h"
#include "arpeggiator/ArpValues.h"
#include "arpeggiator/Arp_Module.h"
#include "controls/ParameterFamily.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "main/Win_Manage_Module.h"

class ArpWindowFixture : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        ParameterControlDrawing::Install();
        Arp_Module::InstallArpeggiatorValues();
        Arp_Module::InstallArpeggiatorChanges();
        Arp_Module::ARP_VAL.fill(0);
        Win_Manage_Module::SetupHasChanged = false;
    }
    void TearDown() override
    {
        QvSVirPRGCont::Painter = nullptr;
        for (auto kind : {QvSVirPRGCont::HandlerKind::ValueChanged, QvSVirPRGCont::HandlerKind::ShowMenu})
            QvSVirPRGCont::setHandler(kind, ParameterFamily::ArpeggiatorGroup, nullptr);
        Arp_Module::ARP_VAL.fill(0);
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_Zone = 0;
        Win_Manage_Module::NQ4_Mode = Win_Manage_Module::ProgramMode;
        Win_Manage_Module::SetupHasChanged = false;
    }
};
