#pragma once

// The multi tables built with their handlers, an edited multi of plain zones
// in the new layout and the keyboard on the virtual back end; everything is
// put back afterwards.
#include "device/MultiImageFixture.h"

#include "app/Declaration_Module.h"
#include "controls/ParameterFamily.h"
#include "device/Model_Module.h"
#include "device/NRPN_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "midi/MIDI_Module.h"
#include "model/MultiClass.h"
#include "multi/New_SetupModule.h"
#include "platform/VirtualMidiBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class MultiEditFixture : public ::testing::Test {
protected:
    explicit MultiEditFixture(int zones) : zones_(zones) {}

    void SetUp() override
    {
        Model_Module::SetRT9();
        New_SetupModule::Initialize_QVSSTP();
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        multi().DATA = multi_image::multiImage("Edited", std::vector<multi_image::ZoneSpec>(std::size_t(zones_)), true);
        ASSERT_TRUE(keyboard.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&keyboard);
        Win_Manage_Module::SetupHasChanged = false;
    }
    void TearDown() override
    {
        MIDI_Module::setBackend(nullptr);
        for (auto kind : {QvSVirPRGCont::HandlerKind::ValueChanged, QvSVirPRGCont::HandlerKind::ShowMenu,
                          QvSVirPRGCont::HandlerKind::MouseUp, QvSVirPRGCont::HandlerKind::RightClick})
            QvSVirPRGCont::setHandler(kind, ParameterFamily::Multi, {});
        Program_Banks_Module::NQ4SET.reset();
        Win_Manage_Module::SetupHasChanged = false;
        Declaration_Module::GONOT = false;
    }

    // A multi control of its own, not in any table.
    static QvSVirPRGCont entry(int group, int id, int min, int max, int format = 0, int segment = 0, int instance = 0,
                               int parameter = 0)
    {
        QvSVirPRGCont c;
        c.SetCont(id, QStringLiteral("entry"), min, max, ParameterFamily::Multi, group, segment, instance, parameter,
                  format);
        return c;
    }

    // The next message goes out with its whole address, the flag unset.
    void freshStart()
    {
        NRPN_Module::NRPN_1 = 0;
        keyboard.clearSent();
        Win_Manage_Module::SetupHasChanged = false;
    }

    static MultiClass& multi() { return *Program_Banks_Module::NQ4SET; }

    VirtualMidiBackend keyboard;

private:
    int zones_;
};
