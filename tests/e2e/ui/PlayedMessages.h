#pragma once

#include "emulator/EmulatorTesting.h"

#include <QByteArray>
#include <QList>

namespace e2e {

// The three-byte channel messages (notes, controllers, pitch bend) an
// emulated keyboard took, read a stretch at a time: each look gives those
// that came since the one before.
class PlayedMessages {
public:
    explicit PlayedMessages(const QList<QByteArray>& received) : received_(received) {}

    QList<QByteArray> sinceLastLook()
    {
        QList<QByteArray> out;
        for (const QByteArray& m : received_.mid(seen_))
            if (isChannelMessage(m))
                out << m;
        seen_ = int(received_.size());
        return out;
    }
    // Waits until that many more have come (or the wait gives up) and gives
    // what came.
    QList<QByteArray> await(int count)
    {
        const int from = seen_;
        emulator_testing::waitFor([&] {
            int n = 0;
            for (const QByteArray& m : received_.mid(from))
                n += isChannelMessage(m) ? 1 : 0;
            return n >= count;
        });
        return sinceLastLook();
    }

private:
    static bool isChannelMessage(const QByteArray& m)
    {
        const int status = static_cast<unsigned char>(m.at(0));
        return m.size() == 3 && status >= 0x80 && status < 0xF0;
    }

    const QList<QByteArray>& received_;
    int seen_ = 0;
};

} // namespace e2e
