// 7-in-8 packing: the exact bytes each routine gives for hand-worked inputs,
// and the round trip of random images.
#include "midi/MIDI_codec_Module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace MIDI_codec_Module;

namespace {

QByteArray bytes(const char* hex)
{
    return QByteArray::fromHex(hex); // spaces are skipped
}

// Hex with spaces, so that a failure shows the whole result byte by byte.
std::string hexText(const QByteArray& b)
{
    return b.toHex(' ').toUpper().toStdString();
}

std::string hexOf(const char* spaced)
{
    return hexText(bytes(spaced));
}

// n zeros after the given values.
std::vector<int> withZeros(std::vector<int> values, int zeros)
{
    values.insert(values.end(), std::size_t(zeros), 0);
    return values;
}

TEST(DataPack, PacksEachGroupAndTheShortLastGroup)
{
    const struct {
        const char* name;
        const char* data;
        const char* packed; // without the closing F7
    } cases[] = {
        {"empty", "", ""},
        {"remainder 1: bit 7 of e0 goes to s1", "80", "00 01"},
        {"remainder 2", "41 42", "41 04 01"},
        {"remainder 3", "41 42 43", "41 04 0D 02"},
        {"remainder 4", "FF FF FF FF", "7F 7F 7F 7F 0F"},
        {"remainder 5", "01 02 04 08 10", "01 04 10 40 00 02"},
        {"remainder 6", "00 00 00 00 00 FF", "00 00 00 00 00 60 3F"},
        {"one group of FF", "FF FF FF FF FF FF FF", "7F 7F 7F 7F 7F 7F 7F 7F"},
        {"one group, every bit boundary", "12 34 56 78 9A BC DE", "12 68 58 42 27 13 2F 6F"},
        {"a group and a remainder of 1", "00 01 02 03 04 05 06 80",
         "00 02 08 18 40 20 01 03 00 01"},
        {"two groups and a remainder of 3", "00 01 02 03 04 05 06 12 34 56 78 9A BC DE 41 42 43",
         "00 02 08 18 40 20 01 03 12 68 58 42 27 13 2F 6F 41 04 0D 02"},
    };
    for (const auto& c : cases) {
        const QByteArray data = bytes(c.data);
        EXPECT_EQ(hexText(Data_Pack(data)), hexText(bytes(c.packed) + char(0xF7))) << c.name;
        EXPECT_EQ(hexText(Data_Pack_NoF7(data)), hexOf(c.packed)) << c.name;
    }
}

TEST(DataPack, LengthGrowsByEightPerGroupAndRPlusOneForTheRest)
{
    const int withF7[] = {1, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 19};
    for (int n = 0; n < 16; ++n) {
        const QByteArray data(n, char(0xA5));
        EXPECT_EQ(Data_Pack(data).size(), withF7[n]) << n << " data bytes";
        EXPECT_EQ(Data_Pack_NoF7(data).size(), withF7[n] - 1) << n << " data bytes";
    }
}

TEST(DataUnpack, DecodesGroupsWithOrWithoutOneClosingF7)
{
    const struct {
        const char* name;
        const char* packed;
        const char* data;
    } cases[] = {
        {"short group with F7", "41 04 0D 02 F7", "41 42 43"},
        {"short group without F7", "41 04 0D 02", "41 42 43"},
        {"empty", "", ""},
        {"lone F7", "F7", ""},
        {"one packed byte carries no data byte", "05 F7", ""},
        {"one packed byte without F7", "05", ""},
        {"remainder 1", "00 01 F7", "80"},
        {"remainder 6", "00 00 00 00 00 60 3F", "00 00 00 00 00 FF"},
        {"a full group", "7F 7F 7F 7F 7F 7F 7F 7F F7", "FF FF FF FF FF FF FF"},
        {"a group and a remainder of 1", "00 02 08 18 40 20 01 03 00 01 F7",
         "00 01 02 03 04 05 06 80"},
        {"a lone packed byte after two groups",
         "7F 7F 7F 7F 7F 7F 7F 7F 12 68 58 42 27 13 2F 6F 55 F7",
         "FF FF FF FF FF FF FF 12 34 56 78 9A BC DE"},
        // Only the last F7 goes; the one before it is decoded as a packed byte.
        {"F7 F7 ending", "41 04 0D 02 F7 F7", "41 42 43 70"},
        // Bit 7 of a packed byte is not masked off: s0 = FF, s1 = FF gives
        // 255 + 128 = 17F, kept as 7F (a masked decoder would give FF).
        {"high bits leak, low 8 bits kept", "FF FF", "7F"},
        {"s0 = 80 is kept whole", "80 00", "80"},
        {"a group of FF bytes", "FF FF FF FF FF FF FF FF", "7F 3F 1F 0F 07 03 01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hexText(Data_Unpack(bytes(c.packed))), hexOf(c.data)) << c.name;
}

TEST(DataPacking, UnpackGivesBackEveryPackedImage)
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int n = 0; n <= 300; ++n) {
        QByteArray image(n, Qt::Uninitialized);
        for (char& b : image)
            b = char(byte(random));

        const QByteArray packed = Data_Pack(image);
        EXPECT_EQ(hexText(Data_Unpack(packed)), hexText(image)) << n << " bytes";
        EXPECT_EQ(hexText(Data_Unpack(Data_Pack_NoF7(image))), hexText(image)) << n << " bytes";

        // Every packed byte is a legal system-exclusive data byte.
        const QByteArray data = packed.chopped(1);
        EXPECT_TRUE(std::all_of(data.begin(), data.end(), [](char b) { return (b & 0x80) == 0; }))
            << n << " bytes";

        // The string decoder reads the same data from position 1 (the closing
        // F7 only lands in the entries after it).
        const std::vector<int> decoded = Data_DeCode(packed, 1);
        ASSERT_EQ(decoded.size(), std::size_t(packed.size() + 17)) << n << " bytes";
        const std::vector<int> front(decoded.begin(), decoded.begin() + n);
        const std::vector<int> expected(reinterpret_cast<const unsigned char*>(image.constData()),
                                        reinterpret_cast<const unsigned char*>(image.constData()) + n);
        EXPECT_EQ(front, expected) << n << " bytes";
    }
}

TEST(DataDeCode, DecodesFromTheStartPositionIntoMPlus17Entries)
{
    const struct {
        const char* name;
        const char* text;
        int start;
        std::vector<int> values;
    } cases[] = {
        {"short group from 1", "41 04 0D 02", 1, withZeros({0x41, 0x42, 0x43}, 18)},
        {"short group from 3", "10 20 41 04 0D 02", 3, withZeros({0x41, 0x42, 0x43}, 18)},
        // The closing F7 is decoded as data into the entries after the real ones.
        {"closing F7 inside the range", "41 04 0D 02 F7", 1,
         withZeros({0x41, 0x42, 0x43, 0x70, 0x0F}, 17)},
        {"start past the end", "41 04", 3, withZeros({}, 17)},
        {"start far past the end", "41 04", 100, withZeros({}, 17)},
        {"empty text", "", 1, withZeros({}, 17)},
        // A start below 1 reads the whole text.
        {"start 0", "41 04 0D 02", 0, withZeros({0x41, 0x42, 0x43}, 18)},
        {"negative start", "41 04 0D 02", -5, withZeros({0x41, 0x42, 0x43}, 18)},
        // Values are not reduced to 8 bits: e5 = FF mod 64 * 4, and
        // e6 = FF div 64 + FF * 2 (s7 is taken whole, not mod 128).
        {"values above 255", "00 00 00 00 00 00 FF FF", 1,
         withZeros({0, 0, 0, 0, 0, 252, 513}, 18)},
        // m = 9: three groups, the second holding the F7, the third padding.
        {"a full group and its F7", "7F 7F 7F 7F 7F 7F 7F 7F F7", 1,
         withZeros({255, 255, 255, 255, 255, 255, 255, 0xF7}, 18)},
        {"from the middle of a dump", "F0 7D 7F 7F 7F 7F 7F 7F 7F 7F 00 01 F7", 3,
         withZeros({255, 255, 255, 255, 255, 255, 255, 0x80, 0xC0, 0x3D}, 18)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Data_DeCode(bytes(c.text), c.start), c.values) << c.name;
}

TEST(DataEnCode, PacksGroupsWhileTheStartIsAtMostTheBoundMinus8)
{
    std::vector<int> counting(51);
    for (int i = 0; i <= 50; ++i)
        counting[std::size_t(i)] = i;

    const struct {
        const char* name;
        std::vector<int> values;
        int length;
        const char* packed;
    } cases[] = {
        {"bound 10, cut to 4", withZeros({0x41, 0x42, 0x43}, 8), 4, "41 04 0D 02 F7"},
        {"bound 7: no group", withZeros({0x41, 0x42, 0x43}, 5), 4, "F7"},
        {"empty array", {}, 28, "F7"},
        // Entries U - 1 and U are never packed, and a length beyond the
        // packed bytes keeps them all.
        {"bound 8: the last two entries are left out",
         {255, 255, 255, 255, 255, 255, 255, 0x55, 0x55}, 100, "7F 7F 7F 7F 7F 7F 7F 7F F7"},
        // Bound 14 allows only the start 0, though entries 7..12 would fill a
        // second group; bound 15 allows the start 7.
        {"bound 14: one group", std::vector<int>(15, 255), 100, "7F 7F 7F 7F 7F 7F 7F 7F F7"},
        {"bound 15: two groups", std::vector<int>(16, 255), 100,
         "7F 7F 7F 7F 7F 7F 7F 7F 7F 7F 7F 7F 7F 7F 7F 7F F7"},
        {"length 0", std::vector<int>(16, 255), 0, "F7"},
        {"negative length", std::vector<int>(16, 255), -3, "F7"},
        // An entry above 255 goes through the same arithmetic: 256 div 128 = 2.
        {"entry above 255", withZeros({256}, 8), 8, "00 02 00 00 00 00 00 00 F7"},
        // The layer algorithm block: seven groups packed, the first 28 kept.
        {"layer algorithm block", counting, 28,
         "00 02 08 18 40 20 01 03 07 10 24 50 30 01 43 06 0E 1E 40 08 21 62 04 0A 15 2C 5C 40 F7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hexText(Data_EnCode(c.values, c.length)), hexOf(c.packed)) << c.name;
}

} // namespace
