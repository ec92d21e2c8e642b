#include "emulator/ReplyGate.h"

#include "emulator/Emulator.h"

#include <QMetaObject>

namespace rt9emu {

ReplyGate::ReplyGate(Emulator& emulator)
    : emulator_(emulator)
    , toEditor_(emulator.send)
{
    emulator_.send = [this](const QByteArray& message) {
        if (loseNext > 0) {
            --loseNext;
            return;
        }
        if (holding)
            held.append(message);
        else
            pass(message);
    };
}

ReplyGate::~ReplyGate() { emulator_.send = toEditor_; }

void ReplyGate::release(int count)
{
    const qsizetype n = count < 0 ? held.size() : qMin<qsizetype>(count, held.size());
    for (qsizetype i = 0; i < n; ++i)
        pass(held.takeFirst());
}

void ReplyGate::pass(const QByteArray& message)
{
    // Queued, as every answer of the keyboard arrives: never from inside the
    // call that lets it through, and in the order let through.
    QMetaObject::invokeMethod(
        &emulator_, [send = toEditor_, message] { if (send) send(message); }, Qt::QueuedConnection);
}

} // namespace rt9emu
