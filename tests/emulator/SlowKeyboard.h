// The three ways a keyboard is slow to answer a request that the tests of the
// editor's waits for an answer try: busy, still answering what it was asked
// before, one message after the other (the emulator's Faults::inTurn, each
// answer half the editor's time limit after the one before, so that several
// answers ahead outlast one period); silent; and sending on and on (edits on
// its front panel) but never the answer.
#pragma once

#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/Wire.h"

#include <QByteArray>

namespace rt9emu::slow {

enum class Keyboard { Busy, Silent, SendsOnAndOn };
inline constexpr Keyboard Keyboards[] = {Keyboard::Busy, Keyboard::Silent, Keyboard::SendsOnAndOn};

inline const char* named(Keyboard keyboard)
{
    switch (keyboard) {
    case Keyboard::Busy: return "keyboard busy";
    case Keyboard::Silent: return "keyboard silent";
    case Keyboard::SendsOnAndOn: return "keyboard sending on and on";
    }
    return "";
}

// The editor's time limit while a busy keyboard answers, and how late each of
// its answers comes after the one before: a fraction of what a user meets,
// with half a period of room for a loaded machine.
inline constexpr int BusyLimitMs = 800;
inline constexpr int LateMs = BusyLimitMs / 2;

// What the keyboard sends of its own accord as its front panel edits the
// display's contrast (the master's messages block): no answer to anything
// the editor asks.
inline QByteArray frontPanelEdit()
{
    return wire::dumpMessage(emulator_testing::Header, {4, 0, 0, 5, 0}, wire::Data,
                             wire::pack(QByteArray(16, '\x05')));
}

// Runs the events until the keyboard has sent nothing for quietMs: it is
// done with all it was asked. At most a minute.
inline bool doneAnswering(const Emulator& emulator, int quietMs)
{
    return emulator_testing::waitFor(
        [&] {
            const qsizetype replied = emulator.replied.size();
            emulator_testing::waitFor([] { return false; }, quietMs);
            return emulator.replied.size() == replied;
        },
        60000);
}

} // namespace rt9emu::slow
