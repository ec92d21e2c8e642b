// The throughput test's time text: ticks of a sixtieth of a second, shown in
// seconds as the default conversion of a number writes them.
#include "tools/ThroughputTest.h"

#include <gtest/gtest.h>

namespace {

TEST(ThroughputTestTime, TicksShowAsSeconds)
{
    const struct {
        double ticks;
        const char* text;
    } cases[] = {{0, "0 sec."}, {90, "1.5 sec."}, {1, "0.0166667 sec."}, {7200, "120 sec."}};
    for (const auto& c : cases)
        EXPECT_EQ(ThroughputTest::ElapsedText(c.ticks).toStdString(), c.text);
}

} // namespace
