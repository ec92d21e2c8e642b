#pragma once

// What the emulator's tests share: messages written as hex, shown as hex, and
// an event loop spun until a condition holds.

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <string>

namespace emulator_testing {

// Bytes from hex text; spaces between the bytes are allowed.
inline QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

inline std::string hexOf(const QByteArray& bytes) { return bytes.toHex(' ').toStdString(); }

// The header every system-exclusive message of the keyboard starts with.
inline const QByteArray Header = hex("f07d0a0200");

// Runs the event loop until the condition holds or ms milliseconds pass;
// true when it holds.
template<typename F>
bool waitFor(F condition, int ms = 10000)
{
    QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return condition();
}

} // namespace emulator_testing
