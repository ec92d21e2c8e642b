// What the road tests of the object transfer share: the editor's messages
// framed by the emulator's own hand, the event loop run until the answers
// stop, and the repeat timer fired by hand instead of waited for.
#pragma once

#include "emulator/Emulator.h"
#include "emulator/ObjectServer.h"

#include "device/ClockWin.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <initializer_list>

namespace rt9emu::road {

// An object-transfer message: header, 5A, code, 00, the two-group fields,
// the three-group fields, F7.
inline QByteArray transferMessage(const QByteArray& header, int code, std::initializer_list<int> twoGroups,
                                  std::initializer_list<int> threeGroups = {})
{
    QByteArray m = header;
    m.append(char(0x5A)).append(char(code)).append('\0');
    for (int v : twoGroups)
        ObjectServer::put2(m, v);
    for (int v : threeGroups)
        ObjectServer::put3(m, v);
    return m.append(char(0xF7));
}

// Lets every queued answer, and every message it leads to, play out.
inline void settle(const Emulator& emulator)
{
    qsizetype seen = -1;
    for (int round = 0; round < 1000 && seen != emulator.received.size() + emulator.replied.size(); ++round) {
        seen = emulator.received.size() + emulator.replied.size();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
}

// What the repeat timer does when its period has passed; only an armed
// timer may fire.
inline void fireRepeat()
{
    QTimer* timer = ClockWin::instance().TimerRR;
    ASSERT_TRUE(timer->isActive()) << "the repeat request was not armed";
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

} // namespace rt9emu::road
