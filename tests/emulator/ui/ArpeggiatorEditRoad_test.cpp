// Arpeggiator edits over the virtual back end to the keyboard emulator: a
// value chosen from an arpeggiator control's menu in the editor reaches the
// program's or the zone's arpeggiator with its whole address and its signed
// value, as the emulator decodes them on its own.
#include "ArpeggiatorRoad.h"

#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"

#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/Arp_Con.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

namespace arpeggiator_edit_road {

using namespace rt9emu;
using emulator_testing::waitFor;

using ArpeggiatorEditRoad = ArpeggiatorRoad;

TEST_F(ArpeggiatorEditRoad, AMenuChoiceReachesTheProgramsOrTheZonesArpeggiator)
{
    Declaration_Module::CUR_CHANNEL = 6;
    Declaration_Module::CUR_Zone = 3;
    using Address = KeyboardState::ParameterAddress;
    const struct {
        const char* name;
        int family, id;
        const char* choice;
        Address at;
        int value;
    } cases[] = {
        {"program latch", ParameterFamily::ProgramCommon, 7, "Auto", {6, 1, 0, 6, 0, 3}, 4},
        {"program mode off", ParameterFamily::ProgramCommon, 9, "Off", {6, 1, 0, 6, 0, 28}, -1},
        {"zone shift amount", ParameterFamily::Multi, 12, "-88 ST", {0, 5, 3, 5, 0, 14}, -88},
        {"zone sync type", ParameterFamily::Multi, 23, "Any Beat", {0, 5, 3, 5, 0, 19}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArpEdit::showMe(c.family);
        QvSVirPRGCont& control = ArpEdit::existing()->ArpX->ARP_PAR[std::size_t(c.id)];
        AnsweringMenu menu;
        menu.path = {QString::fromLatin1(c.choice)};
        control.CEXE_Show_Menu(0, Declaration_Module::CUR_Zone, c.id, control.mValue, 0, 0);
        EXPECT_TRUE(waitFor([&] { return emulator.keyboard().parameters.value(c.at, 9999) == c.value; }))
            << emulator.keyboard().parameters.value(c.at, 9999);
    }
}

} // namespace arpeggiator_edit_road
