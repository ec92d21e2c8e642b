// The parameter-message log's line: address fields in decimal with their
// sign, value bytes in hexadecimal, the channel never shown.
#include "tools/ParameterLog.h"

#include <gtest/gtest.h>

namespace {

TEST(ParameterLogLine, ShowsTheAddressInDecimalAndTheValueBytesInHex)
{
    const struct {
        const char* name;
        // The channel comes first, then the five address fields in the order of the line, then MSB
        // and LSB. In the first case 30 stays decimal after PAG, while 64 becomes 40 in hex.
        TrafficLog::ParameterRow row;
        // Value bytes are written in upper case without padding: 11 is B, not 0B. The first two
        // cases differ in channel alone and expect the same line.
        const char* line;
    } cases[] = {
        {"a common value", {0, 1, 2, 0, 0, 30, 64, 5},
         "DOM: 1 LAY: 2 SEG: 0 INS: 0 PAG: 30 Param Value Sent MSB: 40 LSB: 5"},
        {"another channel, the same line", {15, 1, 2, 0, 0, 30, 64, 5},
         "DOM: 1 LAY: 2 SEG: 0 INS: 0 PAG: 30 Param Value Sent MSB: 40 LSB: 5"},
        {"16 and 0 in hex", {3, 4, 0, 9, 1, 1, 16, 0},
         "DOM: 4 LAY: 0 SEG: 9 INS: 1 PAG: 1 Param Value Sent MSB: 10 LSB: 0"},
        {"hex letters, no leading zeros", {0, 127, 10, 99, 100, 127, 127, 11},
         "DOM: 127 LAY: 10 SEG: 99 INS: 100 PAG: 127 Param Value Sent MSB: 7F LSB: B"},
        {"negative fields keep their sign", {0, -1, -2, -3, -40, -127, 63, 127},
         "DOM: -1 LAY: -2 SEG: -3 INS: -40 PAG: -127 Param Value Sent MSB: 3F LSB: 7F"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParameterLog::LineText(c.row).toStdString(), c.line) << c.name;
}

} // namespace
