// The system's requests to end the editor reach it from the event loop, one
// call per signal, never from inside the signal handler, also when they came
// before anything watched for them.
#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Runs the event loop until calls reaches wanted, or for a few seconds at
// most; then once more, so that a call too many would show.
void runEventsUntil(const int& calls, int wanted)
{
    const QDeadlineTimer deadline(5000);
    while (calls < wanted && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
}

TEST(TerminationSignals, EachRequestIsHandedOnFromTheEventLoop)
{
    const struct {
        const char* name;
        int signal;
    } rows[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QObject context;
        int calls = 0;
        TerminationSignals::watch(&context, [&calls] { ++calls; });

        ASSERT_EQ(::raise(row.signal), 0);
        EXPECT_EQ(calls, 0) << "handed on inside the signal handler";
        runEventsUntil(calls, 1);
        EXPECT_EQ(calls, 1);
    }
}

TEST(TerminationSignals, ARequestBeforeTheWatchWaitsForIt)
{
    TerminationSignals::catchFromNow();
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_EQ(::raise(SIGHUP), 0);
    QCoreApplication::processEvents();

    QObject context;
    int calls = 0;
    TerminationSignals::watch(&context, [&calls] { ++calls; });
    runEventsUntil(calls, 2);
    EXPECT_EQ(calls, 2);
}

// A watch goes with its context; a request that comes while none lives waits
// for the next.
TEST(TerminationSignals, ARequestWhileNoWatchLivesWaitsForTheNext)
{
    int earlier = 0;
    {
        QObject context;
        TerminationSignals::watch(&context, [&earlier] { ++earlier; });
    }
    ASSERT_EQ(::raise(SIGINT), 0);
    QObject context;
    int calls = 0;
    TerminationSignals::watch(&context, [&calls] { ++calls; });
    runEventsUntil(calls, 1);
    EXPECT_EQ(earlier, 0);
    EXPECT_EQ(calls, 1);
}

} // namespace
