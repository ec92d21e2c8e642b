#pragma once

#include "app/ViewSlot.h"
#include "model/SendTypeIds.h"

#include <QString>

#include <functional>

// The channel mixer window (MixerP; open flag Declaration_Module::MixerP_Win;
// no Edit-menu code of its own) installs these hooks while it is open: one
// strip per channel, 0 to 15, showing the program-common values that a mixer
// shows (output, effects sends and chains, Globals), with the channel's
// program button and category caption above and below it.
namespace MixerPView {
struct Hooks {
    // The control of channel's strip that shows program-common id takes the
    // value; the control itself raises no change.
    std::function<void(int channel, int id, int value)> xMIX_Parameter;
    // Entry index of the strip's send-type store (`dbt`, SendTypeEntry)
    // takes the value; the strip is not repainted, the next paint shows it.
    std::function<void(int channel, int index, int value)> Set_dbt;
    // Strip `channel` names the program a multi zone of that index plays:
    // its channel button takes the number and name, its category field the
    // main category name.
    std::function<void(int channel, int program, const QString& name, const QString& category)> SetProgram;
    // The channel's edited program was shown again (its common block came):
    // its strip, program button and category caption show it whole.
    std::function<void(int channel)> UpChannel;
    // A program was selected on the channel: its button names the stored
    // program, its caption the category of what the edit buffer holds.
    std::function<void(int channel, int program)> SetPrgChannel;
    // Every channel's current program changed (the master volume and pan
    // block came): all buttons and captions name the stored programs.
    std::function<void()> UpdateVolp;
};
inline ViewSlot<Hooks> Slot;

// The two send types are kept in the strip's `dbt` at the slot of their send
// level, never drawn: the entry for aux 1's or aux 2's send type, -1 for any
// other id.
inline constexpr int Aux1SendEntry = 4, Aux2SendEntry = 8;
constexpr int SendTypeEntry(int id)
{
    return id == SendTypeIds::Aux1 ? Aux1SendEntry : id == SendTypeIds::Aux2 ? Aux2SendEntry : -1;
}

// Set by another editor window that became active while the mixer is open:
// the mixer's next activation clears it and asks the keyboard only for the
// master volume and pan, not for the sixteen channels again.
inline bool DISREC = false;
} // namespace MixerPView
