// The emulator's effect algorithm tables on the wire: each effect preset
// request from an edit buffer answered with its block, or refused.
#include "emulator/AlgorithmInfo.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/Wire.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using namespace rt9emu;
using emulator_testing::Header;
using emulator_testing::hex;
using emulator_testing::sameBytes;

// The number is split into two 7-bit halves, as MIDI data bytes stay below 128: 200 goes out as 1
// and 72, 130 as 1 and 2.
QByteArray address(int number, int source, int part, int index)
{
    return QByteArray(1, char(12)) + char(number / 128) + char(number % 128) + char(source) + char(part) + char(index);
}

TEST(AlgorithmInfoTables, RequestsAreAnsweredFromTheTableOrRefused)
{
    const QByteArray pad11(11, ' ');
    const struct {
        const char* name;
        QByteArray address;
        // A block found is 01, the packed block and f7; a refusal is 03 and f7 with no data. Decay
        // shows the 16-bit fields: -500, 500, 45 and 10 are fe0c, 01f4, 002d and 000a.
        QByteArray reply; // everything after the address
    } cases[] = {
        {"information", address(1, 0, 0, 0),
         hex("01") + wire::pack("Emu Plate" + pad11 + hex("00030002") + "Rvrb") + hex("f7")},
        {"parameter", address(1, 0, 1, 2),
         hex("01") + wire::pack("Decay" + QByteArray(15, ' ') + hex("fe0c01f4002d000a") + QByteArray(12, '\0'))
             + hex("f7")},
        {"preset name", address(200, 0, 2, 0), hex("01") + wire::pack("Emu Preset 200      ") + hex("f7")},
        {"number 130, a whole name", address(130, 0, 0, 0),
         hex("01") + wire::pack("Emu Delay Line Twent" + hex("00000300") + "Dly ") + hex("f7")},
        {"no algorithm", address(2, 0, 0, 0), hex("03f7")},
        {"no such parameter", address(4, 0, 1, 2), hex("03f7")},
        {"no preset name", address(2, 0, 2, 0), hex("03f7")},
        {"another part", address(1, 0, 3, 0), hex("03f7")},
    };
    Emulator emulator;
    for (const auto& c : cases) {
        QList<QByteArray> replies;
        // Set again in each pass, because the lambda refers to that pass's own list.
        emulator.send = [&replies](const QByteArray& m) { replies << m; };
        emulator.receive(Header + c.address + hex("00f7"));
        // Lets work queued on the event loop run before the replies are counted.
        QCoreApplication::processEvents();
        // Stops the test here if the count is wrong, since the next line reads replies[0]. A
        // second reply fails as well as none.
        ASSERT_EQ(replies.size(), 1) << c.name;
        // The reply must repeat the request's address unchanged, also when it is a refusal.
        EXPECT_TRUE(sameBytes(replies[0], Header + c.address + c.reply)) << c.name;
    }
}

} // namespace
