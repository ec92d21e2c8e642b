#pragma once

// The program common page showing a program of a few layers with their key
// zones, which the key-zones window and the layer monitor read from its
// strip.
#include "ProgramWindowFixture.h"

#include "app/Declaration_Module.h"
#include "device/NRPN_Module.h"
#include "program/Layer_Module_Change.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/PrgCOMMView.h"
#include "program/ui/PrgCOMM.h"

#include <utility>
#include <vector>

class LayerZoneViews : public ProgramWindowFixture {
protected:
    static constexpr int Channel = 3;

    LayerZoneViews()
    {
        Declaration_Module::CUR_CHANNEL = Channel;
        New_ProgramModule::InstallChangeHandlers();
    }
    ~LayerZoneViews() override
    {
        removeChangeHandlers();
        Declaration_Module::CUR_CHANNEL = 0;
        PrgCOMMView::NoDump = false;
    }

    // The page open on a program whose layer i spans zones[i]; nothing of
    // it is left on the wire.
    PrgCOMM& pageWithZones(const std::vector<std::pair<int, int>>& zones)
    {
        NQ4ProgClass& program = edited(Channel);
        program.ProgramLayerNo = int(zones.size());
        PrgCOMMView::NoDump = true;
        PrgCOMM::showMe();
        program.Display_Common(Channel);
        for (std::size_t i = 0; i < zones.size(); ++i) {
            program.LAY_X[i].DAT_L[106] = zones[i].first;
            Layer_Module::LAY_Parameter(Channel, int(i), 107, zones[i].second);
        }
        backend.clearSent();
        // The next parameter message carries its whole address.
        NRPN_Module::NRPN_1 = 0;
        return *PrgCOMM::existing();
    }
};
