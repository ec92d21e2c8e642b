#include "emulator/LateKeyboard.h"

#include "emulator/Emulator.h"
#include "emulator/ReplyGate.h"
#include "emulator/TransferRoad.h"

#include <QMetaObject>
#include <QTimer>

namespace rt9emu {

LateKeyboard::LateKeyboard(Emulator& emulator, ReplyGate& gate, QTimer& repeatTimer, int latencyMs, int periodMs,
                           Tie tie)
    : emulator_(emulator)
    , gate_(gate)
    , repeat_(repeatTimer)
    , latency_(latencyMs)
    , period_(periodMs)
    , tie_(tie)
{
}

void LateKeyboard::start()
{
    gate_.holding = true;
    now_ = 0;
    due_.clear();
    repeatDue_.reset();
    record(-1, false);
}

void LateKeyboard::record(qsizetype sentBefore, bool wasActive)
{
    road::settle(emulator_);
    while (due_.size() < gate_.held.size())
        due_.append(now_ + latency_);
    if (!repeat_.isActive())
        repeatDue_.reset();
    else if (!wasActive || emulator_.received.size() != sentBefore)
        repeatDue_ = now_ + period_;
}

bool LateKeyboard::step()
{
    const bool answerDue = !due_.isEmpty();
    if (!answerDue && !repeatDue_)
        return false;
    bool answer = answerDue;
    if (answerDue && repeatDue_) {
        answer = due_.first() < *repeatDue_ || (due_.first() == *repeatDue_ && tie_ == Tie::AnswerFirst);
    }
    const qsizetype sentBefore = emulator_.received.size();
    if (answer) {
        now_ = due_.takeFirst();
        const bool wasActive = repeat_.isActive();
        gate_.release(1);
        record(sentBefore, wasActive);
    } else {
        now_ = *repeatDue_;
        repeatDue_.reset();
        repeat_.stop();
        QMetaObject::invokeMethod(&repeat_, "timeout", Qt::DirectConnection);
        record(sentBefore, false);
    }
    return true;
}

} // namespace rt9emu
