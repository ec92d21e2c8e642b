#pragma once

// A virtual keyboard output and sixteen fresh edited programs, for the
// parameter messages that read the program being edited on a channel. Sent
// control changes read as "ch:controller=value", so a failing comparison
// shows the first controller that went missing, changed or came extra.
#include "ControlRuns.h"

#include "app/Declaration_Module.h"
#include "device/NRPN_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "model/LayerIntClass.h"
#include "model/NQ4ProgClass.h"
#include "platform/VirtualMidiBackend.h"
#include "support/KeyboardPorts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace EditedProgram {

using ControlRuns::Controls;
using ControlRuns::cc;

// A parameter message with its whole address; the value as the keyboard
// reads it (signed, before the + 8192).
inline Controls message(int ch, int page, int c111, int segment, int instance, int parameter, int value)
{
    const int w = value + 8192;
    return {cc(ch, 110, page), cc(ch, 111, c111), cc(ch, 112, segment), cc(ch, 113, instance),
            cc(ch, 114, parameter), cc(ch, 118, w / 128), cc(ch, 119, w % 128)};
}

using ControlRuns::operator+;

// A layer record of 318 zero bytes with the given bytes set.
inline QByteArray record(std::initializer_list<std::pair<int, int>> bytes)
{
    QByteArray r(318, '\0');
    for (auto [position, value] : bytes)
        r[position] = char(value);
    return r;
}

class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(keyboard_ports::Open(backend));
        MIDI_Module::setBackend(&backend);
        forgetAddress();
        NQ4_MIDI_Module::CC_DATA = {};
        Declaration_Module::GONOT = false;
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        // Where the layer record keeps the bytes that layer values share.
        Program_Banks_Module::LMN = {};
        for (auto [id, position] : {std::pair{8, 159}, {10, 4}, {12, 7}, {22, 6}, {42, 83}, {58, 99}, {74, 115}})
            Program_Banks_Module::LMN[std::size_t(id)] = position;
    }
    void TearDown() override
    {
        MIDI_Module::setBackend(nullptr);
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        Program_Banks_Module::LMN = {};
    }

    // As after a window activation: the next message carries its whole address.
    static void forgetAddress()
    {
        using namespace NRPN_Module;
        NRPN_0 = NRPN_1 = NRPN_2 = NRPN_3 = NRPN_4 = NRPN_5 = 0;
    }

    Controls sent() const
    {
        Controls run;
        for (const QByteArray& m : backend.sent()) {
            if (m.size() != 3 || (quint8(m[0]) & 0xF0) != 0xB0)
                run.push_back("not a control change: " + m.toHex(' ').toStdString());
            else
                run.push_back(cc(quint8(m[0]) & 0x0F, quint8(m[1]), quint8(m[2])));
        }
        return run;
    }

    std::vector<int> cache() const
    {
        using namespace NRPN_Module;
        return {NRPN_0, NRPN_1, NRPN_2, NRPN_3, NRPN_4, NRPN_5};
    }

    NQ4ProgClass& program(int channel) { return *Program_Banks_Module::NQ4EDIT[std::size_t(channel)]; }
    LayerIntClass& layer(int channel, int index) { return program(channel).LAY_X[std::size_t(index)]; }

    VirtualMidiBackend backend;
};

} // namespace EditedProgram
