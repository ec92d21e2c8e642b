// Organ parameters set in a stored program reach the emulated keyboard as
// the values the program keeps, decoded by the emulator's own reading of
// the parameter message.
#include "emulator/Emulator.h"
#include "emulator/KeyboardState.h"

#include "app/Declaration_Module.h"
#include "device/NRPN_Module.h"
#include "midi/MIDI_Module.h"
#include "model/ObjProgramClass.h"
#include "platform/VirtualMidiBackend.h"

#include <gtest/gtest.h>

namespace {

class StoredProgramOrganParameters : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&backend);
        NRPN_Module::Reset_NRPNs();
        emulator.attach(backend);
        Declaration_Module::CUR_CHANNEL = 6;
    }
    void TearDown() override
    {
        Declaration_Module::CUR_CHANNEL = 0;
        MIDI_Module::setBackend(nullptr);
    }

    int received(int segment, int parameter)
    {
        const rt9emu::KeyboardState::ParameterAddress address{6, 3, 0, segment, 0, parameter};
        return emulator.keyboard().parameters.value(address, -99999);
    }

    VirtualMidiBackend backend;
    rt9emu::Emulator emulator;
};

TEST_F(StoredProgramOrganParameters, KeyboardReadsTheValuesTheImageKeeps)
{
    ObjProgramClass program;
    program.DATA = QByteArray(2000, '\0');
    program.PAR_SET_DW6(9, 1, true);   // flag on: 255
    program.PAR_SET_DW6(5, 1, true);   // inverted flag on: 0
    program.PAR_SET_DW6(28, -12, true); // signed: -12 itself
    program.PAR_SET_DW6(40, 77, true);
    EXPECT_EQ(received(0, 8), 255);
    EXPECT_EQ(received(0, 4), 0);
    EXPECT_EQ(received(0, 25), -12);
    EXPECT_EQ(received(1, 1), 77);
    EXPECT_EQ(program.PAR_GET_DW6(28), 244);
}

} // namespace
