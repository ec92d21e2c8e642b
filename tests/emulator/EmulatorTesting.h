#pragma once

// What the emulator's tests share: messages written as hex, shown as hex, and
// an event loop spun until a condition holds.

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <string>

namespace emulator_testing {

// Bytes from hex text; spaces between the bytes are allowed.
inline QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

inline std::string hexOf(const QByteArray& bytes) { return bytes.toHex(' ').toStdString(); }

// Equal bytes, or where the first difference lies (long images stay readable).
inline ::testing::AssertionResult sameBytes(const QByteArray& actual, const QByteArray& expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    qsizetype i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i])
        ++i;
    return ::testing::AssertionFailure() << "first difference at byte " << i << " of " << actual.size() << " and "
                                         << expected.size() << ": " << hexOf(actual.mid(i, 8)) << " against "
                                         << hexOf(expected.mid(i, 8));
}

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
