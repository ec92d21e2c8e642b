// A keyboard whose answers take time, played on a clock of its own: each
// answer arrives a fixed time after the message it answers (and an answer
// the emulator sends late, later still by its own lateness), and the
// editor's repeat timer fires its period after it was last armed, whatever
// the real clock says, so that no test waits on the machine. The order of
// events is the order a real keyboard gives: a repeat goes out while the
// answer to the request it repeats is on its way, that answer arrives, then
// the answer to the repeat; an answer sent late arrives after answers to
// later messages that are not. Where an answer and the repeat fall on the
// same moment, the tie rule says which comes first (a repeat crossing a late
// answer).
#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

class QTimer;

namespace rt9emu {

class Emulator;

class LateKeyboard {
public:
    enum class Tie { AnswerFirst, RepeatFirst };

    // Takes the emulator's answers over until it goes; the editor's repeat
    // timer (ClockWin's TimerRR) is left to this clock and must not fire on
    // its own.
    LateKeyboard(Emulator& emulator, int latencyMs, int periodMs, Tie tie);
    ~LateKeyboard();
    LateKeyboard(const LateKeyboard&) = delete;
    LateKeyboard& operator=(const LateKeyboard&) = delete;

    // The editor's first messages have gone out: the clock runs from 0.
    void start();
    // The next event: an answer arrives or the repeat fires, and what it
    // leads to plays out. False when nothing is due: the editor waits on no
    // answer and no repeat. A question the event opens runs its own loop,
    // in which the test may go on stepping.
    bool step();
    // Steps until nothing is due (at most `events` events).
    void run(int events = 100000);

    int now() const { return now_; }

private:
    // After an event: the answers it led to are due later, the repeat is
    // due its period after it was last armed.
    void record();

    struct Answer {
        int at;
        QByteArray message;
    };

    Emulator& emulator_;
    QTimer& repeat_;
    int armings_ = 0;
    const int latency_;
    const int period_;
    const Tie tie_;
    int now_ = 0;
    QList<Answer> due_;  // in the order the keyboard sent them
    std::optional<int> repeatDue_;
};

} // namespace rt9emu
