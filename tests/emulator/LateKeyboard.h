// A keyboard that answers every message late, played on a clock of its own:
// each answer arrives a fixed time after the message it answers, and the
// editor's repeat timer fires its period after it was last armed, whatever
// the real clock says, so that no test waits on the machine. The order of
// events is the order a real keyboard gives: a repeat goes out while the
// answer to the request it repeats is on its way, that answer arrives, then
// the answer to the repeat. Where an answer and the repeat fall on the same
// moment, the tie rule says which comes first (a repeat crossing a late
// answer).
#pragma once

#include <QList>

#include <optional>

class QTimer;

namespace rt9emu {

class Emulator;
class ReplyGate;

class LateKeyboard {
public:
    enum class Tie { AnswerFirst, RepeatFirst };

    // The gate holds the emulator's answers; the repeat timer is the
    // editor's, left to this clock (it must not fire on its own).
    LateKeyboard(Emulator& emulator, ReplyGate& gate, QTimer& repeatTimer, int latencyMs, int periodMs, Tie tie);

    // The editor's first messages have gone out: the clock starts at 0.
    void start();
    // The next event: an answer arrives or the repeat fires, and what it
    // leads to plays out. False when nothing is due: the editor waits on no
    // answer and no repeat. A question the event opens runs its own loop,
    // in which the test may go on stepping.
    bool step();

    int now() const { return now_; }

private:
    // After an event: the answers it led to are due later, the repeat is
    // due its period after it was armed again.
    void record(qsizetype sentBefore, bool wasActive);

    Emulator& emulator_;
    ReplyGate& gate_;
    QTimer& repeat_;
    const int latency_;
    const int period_;
    const Tie tie_;
    int now_ = 0;
    QList<int> due_;  // when each held answer arrives, oldest first
    std::optional<int> repeatDue_;
};

} // namespace rt9emu
