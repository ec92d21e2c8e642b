#include "emulator/LateKeyboard.h"

#include "emulator/Emulator.h"
#include "emulator/TransferRoad.h"

#include "device/ClockWin.h"

#include <QMetaObject>
#include <QTimer>

#include <algorithm>

namespace rt9emu {

LateKeyboard::LateKeyboard(Emulator& emulator, int latencyMs, int periodMs, Tie tie)
    : emulator_(emulator)
    , repeat_(*ClockWin::instance().TimerRR)
    , latency_(latencyMs)
    , period_(periodMs)
    , tie_(tie)
{
    emulator_.schedule = [this](const QByteArray& message, int lateMs) {
        due_.append({now_ + latency_ + lateMs, message});
    };
}

LateKeyboard::~LateKeyboard() { emulator_.schedule = nullptr; }

void LateKeyboard::start()
{
    now_ = 0;
    repeatDue_.reset();
    armings_ = -1;
    record();
}

void LateKeyboard::record()
{
    road::settle(emulator_);
    const int armings = ClockWin::instance().RepeatArmings();
    if (!repeat_.isActive())
        repeatDue_.reset();
    else if (armings != armings_)
        repeatDue_ = now_ + period_;
    armings_ = armings;
}

bool LateKeyboard::step()
{
    // The answer due first; of answers due together, the one sent first.
    const auto next = std::min_element(due_.cbegin(), due_.cend(),
                                       [](const Answer& a, const Answer& b) { return a.at < b.at; });
    const bool answerDue = next != due_.cend();
    if (!answerDue && !repeatDue_)
        return false;
    bool answer = answerDue;
    if (answerDue && repeatDue_)
        answer = next->at < *repeatDue_ || (next->at == *repeatDue_ && tie_ == Tie::AnswerFirst);
    if (answer) {
        now_ = next->at;
        const QByteArray message = next->message;
        due_.removeAt(next - due_.cbegin());
        // Queued, as every answer of the keyboard arrives.
        QMetaObject::invokeMethod(
            &emulator_, [this, message] { emulator_.deliver(message); }, Qt::QueuedConnection);
        record();
    } else {
        now_ = *repeatDue_;
        repeatDue_.reset();
        repeat_.stop();
        QMetaObject::invokeMethod(&repeat_, "timeout", Qt::DirectConnection);
        record();
    }
    return true;
}

void LateKeyboard::run(int events)
{
    for (int event = 0; event < events && step(); ++event) {
    }
}

} // namespace rt9emu
