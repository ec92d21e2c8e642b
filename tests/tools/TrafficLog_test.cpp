// The traffic monitor's row texts: hex lines, the description of received
// messages and the channel-message rows.
#include "tools/TrafficLog.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <string>

namespace {

// F0, maker, family, model, device, then type, number (two bytes), source,
// part, index and status as a reply carries them, then filler up to length
// bytes, the last of them F7.
QByteArray reply(int type, int source, int part, int index, int status, int length)
{
    // Four bytes and the device make indices 0 to 4, so the type lands at 5, the number at 6 and
    // 7, the source at 8, the part at 9, the index at 10 and the status at 11.
    QByteArray m = QByteArray::fromHex("f0000000") + char(0x10);
    m += char(type);
    m += char(0);
    m += char(1);
    m += char(source);
    m += char(part);
    m += char(index);
    m += char(status);
    // Filler stops one byte short of the length to leave room for F7. Twelve bytes are already
    // there, so a 13-byte message gets no filler.
    while (m.size() < length - 1)
        m += char(0x11);
    m += char(0xF7);
    // Lengths below 13 are reached by cutting: 12 drops the F7 and ends with the status, 11 loses
    // the status as well.
    return m.left(length);
}

std::string blanks(int n) { return std::string(n, ' '); }

TEST(TrafficLog, HexLinesWriteEveryByteAndMarkLongMessages)
{
    // Builds a message of n bytes, n at least 1, with F0 first, F7 last and 05 between them.
    auto bytes = [](int n) {
        QByteArray m(n, char(0x05));
        m[0] = char(0xF0);
        m[n - 1] = char(0xF7);
        return m;
    };
    auto repeat = [](const std::string& s, int n) {
        std::string r;
        for (int i = 0; i < n; ++i)
            r += s;
        return r;
    };
    // Every byte takes two digits and a blank, the last one too. 30 is the longest length without
    // dots; from 31 they follow that last blank.
    const struct {
        const char* name;
        QByteArray message;
        std::string line;
    } cases[] = {
        {"identity request", QByteArray::fromHex("f07e7f0601f7"), "F0 7E 7F 06 01 F7 "},
        {"30 bytes: no dots", bytes(30), "F0 " + repeat("05 ", 28) + "F7 "},
        {"31 bytes: every byte, then dots", bytes(31), "F0 " + repeat("05 ", 29) + "F7 ..."},
        {"upper-case digits", QByteArray::fromHex("f0abcdf7"), "F0 AB CD F7 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TrafficLog::HexLine(c.message).toStdString(), c.line);
    }
}

// Status 1 adds no text, 0 gives ERR and other values give ACK with the number. The gaps stay when
// a field is empty: four blanks before the type, three after it, one between source and part,
// three at the end. With all fields empty that makes the 11 blanks of the 13-byte cases.
TEST(TrafficLog, ReceivedMessagesAreDescribedByTypeSourcePartAndStatus)
{
    const struct {
        const char* name;
        QByteArray message;
        // Length 13 is a case of its own: type 2 and its source are left out although their bytes
        // are present, yet 5B still gives ObjDep. At 12 bytes the same type and source are
        // written.
        std::string text;
    } cases[] = {
        {"11 bytes: too short", reply(2, 0, 0, 0, 1, 11), ""},
        {"12 bytes: read in full", reply(2, 0, 0, 0, 1, 12), blanks(4) + "Prg" + blanks(3) + "BUF Comm" + blanks(3)},
        {"13-byte refusal", reply(2, 0, 0, 0, 0, 13), "ERR" + blanks(11)},
        {"13 bytes stop before type and source", reply(2, 32, 0, 0, 1, 13), blanks(11)},
        {"13-byte acknowledgement", reply(2, 0, 0, 0, 2, 13), "ACK:  2" + blanks(11)},
        {"program common from an edit buffer", reply(2, 3, 0, 0, 1, 40),
         blanks(4) + "Prg" + blanks(3) + "BUF Comm" + blanks(3)},
        {"stored program's organ block", reply(2, 32, 2, 0, 1, 40), blanks(4) + "Prg" + blanks(3) + "ROM DW6L" + blanks(3)},
        {"program part no name covers", reply(2, 0, 6, 0, 1, 40), blanks(4) + "Prg" + blanks(3) + "BUF" + blanks(4)},
        {"system", reply(3, 0, 0, 0, 1, 40), blanks(4) + "Sys" + blanks(3) + "BUF" + blanks(4)},
        {"master volume block", reply(4, 0, 3, 0, 1, 40), blanks(4) + "MASTER" + blanks(3) + "BUF Volp" + blanks(3)},
        {"algorithm: channel and layer", reply(5, 7, 1, 12, 1, 40),
         blanks(4) + "Alg" + blanks(3) + "Ch:7" + blanks(2) + "Lr:12" + blanks(2)},
        {"stored multi zone", reply(11, 32, 2, 4, 1, 40),
         blanks(4) + "Mlt" + blanks(3) + "ROM Zone  no.4" + blanks(2)},
        {"multi summary has no number", reply(11, 0, 3, 4, 1, 40), blanks(4) + "Mlt" + blanks(3) + "BUF Sum" + blanks(3)},
        {"effect preset", reply(12, 0, 0, 0, 1, 40), blanks(4) + "FX Pst" + blanks(3) + "BUF" + blanks(4)},
        {"effects base", reply(13, 0, 0, 0, 1, 40), blanks(4) + "FX Base" + blanks(3) + "BUF" + blanks(4)},
        {"effects part 15: no name", reply(13, 0, 15, 0, 1, 40), blanks(7) + "BUF" + blanks(4)},
        {"effects part 16: first box", reply(13, 0, 16, 0, 1, 40), blanks(4) + "FX Box" + blanks(3) + "BUF" + blanks(4)},
        {"effects part 32: last box", reply(13, 0, 32, 0, 1, 40), blanks(4) + "FX Box" + blanks(3) + "BUF" + blanks(4)},
        {"effects part 33: no name", reply(13, 0, 33, 0, 1, 40), blanks(7) + "BUF" + blanks(4)},
        {"object", reply(0x5A, 0, 0, 0, 1, 40), blanks(4) + "Obj" + blanks(3) + "BUF" + blanks(4)},
        {"object dependency, 13 bytes", reply(0x5B, 0, 0, 0, 1, 13), blanks(4) + "ObjDep" + blanks(7)},
        {"ack on a long message", reply(2, 0, 1, 0, 17, 40),
         "ACK:  17" + blanks(4) + "Prg" + blanks(3) + "BUF Layr" + blanks(3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TrafficLog::RecDesc(c.message).toStdString(), c.text);
    }
}

TEST(TrafficLog, ChannelRowsAreShortHexAndCoverTheirStatuses)
{
    // Status and both data bytes are written in hex without padding, so 100 becomes 64 and 0 a
    // single digit.
    EXPECT_EQ(TrafficLog::ChannelRowText(0xB1, 7, 100).toStdString(), "B1 7 64");
    EXPECT_EQ(TrafficLog::ChannelRowText(0xC5, 5, 0).toStdString(), "C5 5 0");

    // The cases stand at the edges of the ranges: A1 to BF is logged both ways, C0 to CF only when
    // received. A0 is outside although A1 is inside.
    const struct {
        int status;
        bool received;
        bool sent;
    } cases[] = {
        {0x90, false, false}, {0xA0, false, false}, {0xA1, true, true}, {0xB0, true, true},
        {0xBF, true, true},   {0xC0, true, false},  {0xC5, true, false}, {0xCF, true, false},
        {0xD0, false, false}, {0xE0, false, false},
    };
    for (const auto& c : cases) {
        // The trace prints the status in decimal, so a failure at A1 is reported under 161.
        SCOPED_TRACE(c.status);
        EXPECT_EQ(TrafficLog::LogsReceivedStatus(c.status), c.received);
        EXPECT_EQ(TrafficLog::LogsSentStatus(c.status), c.sent);
    }
}

} // namespace
