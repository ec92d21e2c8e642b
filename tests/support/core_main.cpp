/*
 * Runs the tests under a QCoreApplication, with OwnHome installed before it; the exit status is
 * the test run's result.
 */
#include "support/BetweenTests.h"
#include "support/OwnHome.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    OwnHome::Install();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new BetweenTests);
    return RUN_ALL_TESTS();
}
