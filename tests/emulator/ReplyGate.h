// Between the emulated keyboard and the editor: the keyboard faults that
// depend on when an answer arrives. Answers can be held back and let through
// later in their order (a keyboard slower than the editor's repeat period),
// or lost. The test decides when a held answer arrives, so no fault waits on
// the clock. (What the keyboard sends unasked goes through the emulator's
// sendUnsolicited, and through this gate like any answer.)
#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

namespace rt9emu {

class Emulator;

class ReplyGate {
public:
    // Takes over the emulator's way to the editor; gives it back when gone.
    explicit ReplyGate(Emulator& emulator);
    ~ReplyGate();
    ReplyGate(const ReplyGate&) = delete;
    ReplyGate& operator=(const ReplyGate&) = delete;

    // While holding, every answer waits in `held` until released.
    bool holding = false;
    // The next this many answers never arrive.
    int loseNext = 0;
    QList<QByteArray> held;

    // Lets the oldest `count` held answers through, in their order (all of
    // them for -1). They arrive as the keyboard's answers do, queued.
    void release(int count = -1);
private:
    void pass(const QByteArray& message);

    Emulator& emulator_;
    std::function<void(const QByteArray&)> toEditor_;
};

} // namespace rt9emu
