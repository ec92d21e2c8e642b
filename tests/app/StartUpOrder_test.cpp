/*
 * Checks the gate that start-up steps pass through: Run executes a step's function or refuses with
 * false, according to which steps are done and whether one is running. A quit asked for inside a
 * step is held until that step ends. The progress is shared by the whole process, so the fixture
 * resets it on both sides of each test.
 */
#include "app/StartUpOrder.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using StartUpOrder::Step;

class Order : public ::testing::Test {
protected:
    Order()
    {
        StartUpOrder::Reset();
        // Records whether a step was still running when the quit arrived, so a quit delivered too
        // early shows as "while running".
        StartUpOrder::SetQuitAction([this] { quits << (StartUpOrder::Running() ? "while running" : "quit"); });
    }
    ~Order() override { StartUpOrder::Reset(); }
    QStringList quits;
};

TEST_F(Order, EachStepRunsOnceAndOnlyAfterTheOneBefore)
{
    QStringList ran;
    const auto run = [&](Step step, const char* name) {
        return StartUpOrder::Run(step, [&] { ran << name; });
    };
    EXPECT_FALSE(run(Step::LoadData, "load"));
    EXPECT_FALSE(run(Step::ShowMain, "show"));
    EXPECT_TRUE(run(Step::Open, "open"));
    // A refused call leaves its function uncalled, so "open again" must not appear in the list.
    EXPECT_FALSE(run(Step::Open, "open again"));
    EXPECT_FALSE(run(Step::ShowMain, "show"));
    EXPECT_TRUE(run(Step::LoadData, "load"));
    EXPECT_TRUE(run(Step::ShowMain, "show"));
    EXPECT_EQ(ran, QStringList({"open", "load", "show"}));
}

TEST_F(Order, NoStepRunsInsideAnother)
{
    bool inner = true;
    StartUpOrder::Run(Step::Open, [&] {});
    // LoadData counts as done only once its function returns, so ShowMain is refused inside it and
    // becomes ready afterwards.
    StartUpOrder::Run(Step::LoadData, [&] { inner = StartUpOrder::Run(Step::ShowMain, [] {}); });
    EXPECT_FALSE(inner);
    EXPECT_FALSE(StartUpOrder::Done(Step::ShowMain));
    EXPECT_TRUE(StartUpOrder::Ready(Step::ShowMain));
}

TEST_F(Order, AQuitWaitsForTheRunningStepAndComesAtOnceOtherwise)
{
    StartUpOrder::Run(Step::Open, [&] {
        StartUpOrder::RequestQuit();
        EXPECT_TRUE(quits.isEmpty());
    });
    EXPECT_EQ(quits, QStringList({"quit"}));
    StartUpOrder::RequestQuit();
    EXPECT_EQ(quits, QStringList({"quit", "quit"}));
    EXPECT_TRUE(StartUpOrder::QuitRequested());
}

// An exception reaches the caller, yet the step is marked done, the running state is cleared and
// the held quit is delivered.
TEST_F(Order, AStepThatFailsHasRunAndAWaitingQuitStillComes)
{
    EXPECT_THROW(StartUpOrder::Run(Step::Open,
                                   [] {
                                       StartUpOrder::RequestQuit();
                                       throw std::runtime_error("failed");
                                   }),
                 std::runtime_error);
    EXPECT_TRUE(StartUpOrder::Done(Step::Open));
    EXPECT_FALSE(StartUpOrder::Running());
    EXPECT_EQ(quits, QStringList({"quit"}));
}

} // namespace
