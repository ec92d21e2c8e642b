// The mixer channel record and mixer text as bytes: the encodings, the mixer
// number's digits, and which records a text yields.
#include "mixer/MixRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using MixRecord::Encoding;

TEST(MixRecord, EachEncodingWritesAndReadsItsOwnBytes)
{
    // A Word is stored with its high byte first: 1100 is 4 * 256 + 76 and 8100 is 31 * 256 + 164.
    // A Signed value below zero is stored as 256 plus the value, so -96 becomes 160 and -1 becomes
    // 255.
    const struct {
        const char* name;
        int at;
        Encoding encoding;
        int value;
        // Its length also sets how many bytes are compared: two for a Word and one for the others.
        std::vector<int> bytes;
    } cases[] = {
        {"program 1100", 6, Encoding::Word, 1100, {4, 76}},
        {"chain 8100", 12, Encoding::Word, 8100, {31, 164}},
        {"gain -96", 26, Encoding::Signed, -96, {160}},
        {"pan 64", 25, Encoding::Signed, 64, {64}},
        {"pan -1", 25, Encoding::Signed, -1, {255}},
        {"a send of 110 kept", 17, Encoding::Signed, 110, {110}},
        {"send type", 9, Encoding::Byte, 200, {200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray record(MixRecord::Size, '\0');
        MixRecord::put(record, c.at, c.encoding, c.value);
        // The cast to quint8 matters because char may be signed, and a stored 160 would then
        // compare as -96.
        for (std::size_t i = 0; i < c.bytes.size(); ++i)
            EXPECT_EQ(quint8(record[c.at + int(i)]), c.bytes[i]) << i;
        EXPECT_EQ(MixRecord::get(record, c.at, c.encoding), c.value);
    }
}

TEST(MixRecord, TheTwoSendLevelsAreDecodedEachFromItsOwnByte)
{
    // The two rows swap the same bytes, so a reader that took both levels from one byte, or mixed
    // them up, would fail. As a signed byte 200 reads as 200 - 256 = -56.
    const struct {
        int byte17, byte22, send1, send2;
    } cases[] = {{20, 200, 20, -56}, {200, 20, -56, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byte17);
        QByteArray record(MixRecord::Size, '\0');
        record[17] = char(c.byte17);
        record[22] = char(c.byte22);
        const MixRecord::Channel channel = MixRecord::Read(record);
        EXPECT_EQ(channel.values[4], c.send1);
        EXPECT_EQ(channel.values[8], c.send2);
    }
}

TEST(MixRecord, ARecordCarriesItsMarksAndReadsBackWhatWasRendered)
{
    MixRecord::Channel channel;
    channel.channel = 9;
    channel.program = 2048;
    channel.organ = true;
    channel.sendType1 = 1;
    channel.sendType2 = 2;
    // The order is that of the strip's slots: index 1 is the chain, 4 and 8 are the send levels,
    // 11 is the pan and 12 the gain. The send of 120 lies above the strip's limit of 100 and must
    // still come back unchanged, as the record does not limit values.
    channel.values = {1, 8100, 1, 3, 120, 1, 1, 7, 0, 1, 0, -64, 24};
    const QByteArray record = MixRecord::Render(channel);
    ASSERT_EQ(record.size(), MixRecord::Size);
    EXPECT_EQ(record.left(5), "<Chn_");
    EXPECT_EQ(record[5], 9);
    // The opening mark and channel number are repeated at the end of the record, at 94 and 99. The
    // 67 bytes from 27 to 93 between the data and this mark are zero.
    EXPECT_EQ(record.mid(94, 5), "<Chn_");
    EXPECT_EQ(record[99], 9);
    EXPECT_EQ(record.mid(27, 67), QByteArray(67, '\0'));
    const MixRecord::Channel back = MixRecord::Read(record);
    EXPECT_EQ(back.program, 2048);
    EXPECT_TRUE(back.organ);
    EXPECT_EQ(back.sendType1, 1);
    EXPECT_EQ(back.sendType2, 2);
    EXPECT_EQ(back.values, channel.values);
}

// Shorter numbers are filled with zeros on the left, so the tag in front of the records keeps a
// fixed length.
TEST(MixRecord, MixerNumbersTakeFourDigits)
{
    const struct {
        int number;
        const char* digits;
    } cases[] = {{0, "0000"}, {7, "0007"}, {42, "0042"}, {512, "0512"}, {1234, "1234"}};
    for (const auto& c : cases)
        EXPECT_EQ(MixRecord::Digits(c.number), QByteArray(c.digits)) << c.number;
}

// A text of n whole records of mixer number `number`, each filled with its
// own index, behind what comes before.
QByteArray text(int records, const QByteArray& before = {}, int number = 0)
{
    QByteArray body;
    // Counting from 1 keeps the filling different from zero bytes, and the differing values show
    // which record was taken and in what order.
    for (int i = 0; i < records; ++i)
        body += QByteArray(MixRecord::Size, char(i + 1));
    return before + MixRecord::Text(number, body);
}

TEST(MixRecord, OnlyWholeRecordsBehindTheAskedTagAreTaken)
{
    const QByteArray full = text(16);
    ASSERT_EQ(full.size(), MixRecord::TextSize);
    EXPECT_TRUE(full.startsWith("<NQ4MixerCh0000"));
    EXPECT_TRUE(full.endsWith(">NQ4MixerCh0000"));

    // The tag flag and the record count are separate results: a tag with nothing behind it gives
    // true and 0. A cut 40 bytes into record 4 drops that part and leaves 3 records, while a cut
    // right after it leaves 4, so the closing tag is not needed. In the second case the bytes in
    // front end in a tag without digits, which must not stop the search for the full one.
    const struct {
        const char* name;
        QByteArray text;
        bool tag;
        int records;
    } cases[] = {
        {"a whole mixer", full, true, 16},
        {"other bytes before the tag", text(16, "junk<NQ4MixerCh"), true, 16},
        {"more behind the sixteenth record", full + QByteArray(300, 'x'), true, 16},
        {"cut inside record 4", full.left(MixRecord::HeadSize + 3 * MixRecord::Size + 40), true, 3},
        {"cut right after record 4", full.left(MixRecord::HeadSize + 4 * MixRecord::Size), true, 4},
        {"the tag and digits alone", full.left(MixRecord::HeadSize), true, 0},
        {"another mixer number", text(16, {}, 3), false, 0},
        {"closing tag only", QByteArray(">NQ4MixerCh0000") + QByteArray(1600, 'a'), false, 0},
        {"another kind's text", QByteArray("<NQ4Program>").repeated(200), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Number 0 is asked for in every case, so the text written for mixer 3 has no matching
        // tag, although its records are whole.
        const MixRecord::Found found = MixRecord::Records(c.text, 0);
        EXPECT_EQ(found.tag, c.tag);
        // A wrong count must end the test here, because the loop below indexes the records.
        ASSERT_EQ(found.records.size(), c.records);
        for (int i = 0; i < c.records; ++i)
            EXPECT_EQ(found.records[i], QByteArray(MixRecord::Size, char(i + 1))) << i;
    }
}

} // namespace
