#pragma once

// The mixer panel made alone in a started shell with the virtual back end,
// and what reaches the keyboard from it.
#include "support/ShellFixture.h"

#include "device/ControlRuns.h"

#include "device/Model_Module.h"
#include "device/NRPN_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "mixer/ui/MixerNQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "performance/Mix_Module.h"
#include "program/MixerPView.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramChoosers.h"

#include <QWidget>

#include <algorithm>
#include <array>
#include <vector>

#include <gtest/gtest.h>

namespace mixer_panel_test {

// Program names of every kind the program button splits, for the pictures.
inline constexpr const char* GalleryNames[16] = {
    "Grand Piano", "BrassEnsemble", "HiBell", "stringpad",  "Warm Pad",   "Jazz Organ", "Fretless",    "Nylon Gtr",
    "Choir Aahs",  "Synth Lead",    "Vibes",  "Flute Solo", "DrumKit 1", "Harp",       "Cello Sect.", "Rhodes 73"};

using ControlRuns::Controls;
using ControlRuns::Parameter;
using ControlRuns::parameters;

inline int stored(int channel, int id) { return New_ProgramModule::PRG_COM[std::size_t(channel)][std::size_t(id)]; }

// The program-common message of an id with its whole address: the segment,
// instance and parameter the keyboard knows the id by.
inline Controls commonMessage(int channel, int id, int value)
{
    struct Address {
        int id, segment, instance, parameter;
    };
    static constexpr Address addresses[] = {{40, 1, 0, 6}, {55, 1, 0, 20}, {86, 5, 0, 2}};
    for (const Address& a : addresses)
        if (a.id == id)
            return ControlRuns::full(channel, 1, 0, a.segment, a.instance, a.parameter, value);
    ADD_FAILURE() << "no address for id " << id;
    return {};
}

// Whether the messages select a program on a channel: the program
// selection command 0x20 behind the system exclusive header.
inline bool programChangeSent(const QList<QByteArray>& messages)
{
    return std::any_of(messages.begin(), messages.end(), [](const QByteArray& m) {
        return m.size() > 6 && quint8(m[0]) == 0xF0 && quint8(m[5]) == 0x20;
    });
}

class MixerPanel : public ShellFixture {
protected:
    MixerPanel()
    {
        startUp();
        Model_Module::SetRT9();
        midi.openOutput(QStringLiteral("RT9 Virtual In"));
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            if (!program)
                program = std::make_unique<NQ4ProgClass>();
        // What earlier tests stored in the channels' programs goes.
        New_ProgramModule::PRG_COM = {};
        panel = new MixerNQ4Class(&host);
        host.resize(1126, 730);
    }
    ~MixerPanel() override
    {
        MixerPView::DISREC = false;
        Mix_Module::LoadON = false;
        FXSelect::Chooser.Requests = 0;
    }

    // What reaches the keyboard from here on, each message with its whole
    // address.
    void listen()
    {
        NRPN_Module::Reset_NRPNs();
        midi.clearSent();
    }
    Controls wire() const { return ControlRuns::asControls(midi.sent()); }

    QWidget host;
    MixerNQ4Class* panel = nullptr;
};

} // namespace mixer_panel_test
