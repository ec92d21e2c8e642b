// The buffer list windows' texts and their kept pair, without a widget: the
// row of a byte, the low bytes of integer values, where two buffers differ,
// and the alternation of the kept buffers.
#include "tools/BufferListing.h"

#include "app/Miscellaneous.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each int is narrowed to one byte and keeps its low eight bits, so 200 is stored as C8 even where
// char is signed.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b += char(v);
    return b;
}

TEST(BufferListing, ARowIsTheIndexWithFiveDigitsAndTheByteUnsigned)
{
    const struct {
        qsizetype index;
        int value;
        const char* row;
    } rows[] = {
        {12, 64, "00012 =  64"},
        {0, 0, "00000 =  0"},
        {99999, 255, "99999 =  255"},
        {100000, 128, "100000 =  128"},
        {1234567, 7, "1234567 =  7"},
    };
    // The index is padded to five digits but not cut, so 1234567 keeps all seven; the value gets
    // no padding. The cast matters for 128 and 255, which a signed char would turn negative.
    for (const auto& row : rows)
        EXPECT_EQ(BufferListing::Line(row.index, static_cast<unsigned char>(row.value)).toStdString(), row.row);
    EXPECT_EQ(BufferListing::Lines(bytes({5, 200})), (QStringList{"00000 =  5", "00001 =  200"}));
}

TEST(BufferListing, IntegerValuesKeepTheirLowEightBits)
{
    // 300 is 256 + 44 and leaves 44; -1 has all its bits set and leaves 255; 256 and -256 leave 0.
    EXPECT_EQ(BufferListing::LowBytes({300, 256, -1, 255, 0, -256}), bytes({44, 0, 255, 255, 0, 0}));
    EXPECT_EQ(BufferListing::LowBytes({}), QByteArray());
}

TEST(BufferListing, DifferencesAreTheIndicesBothBuffersHoldBelowTheLimit)
{
    // The two buffers differ at 3 and at 7, the last index, so shortening either one drops the
    // second difference and keeps the first.
    const QByteArray a = bytes({1, 2, 3, 4, 5, 6, 7, 8});
    QByteArray b = a;
    b[3] = 0;
    b[7] = 0;
    const struct {
        const char* name;
        QByteArray first;
        QByteArray second;
        // The limit is exclusive: 7 leaves index 7 out, 8 lets it in, and 0 compares nothing.
        qsizetype limit;
        QList<int> differences;
    } cases[] = {
        {"equal", a, a, BufferListing::Unbounded, {}},
        {"two differ", a, b, BufferListing::Unbounded, {3, 7}},
        {"the first one shorter", a.left(5), b, BufferListing::Unbounded, {3}},
        {"the second one shorter", a, b.left(7), BufferListing::Unbounded, {3}},
        {"a longer tail is never marked", a, b + bytes({9, 9}), BufferListing::Unbounded, {3, 7}},
        {"bounded below the last", a, b, 7, {3}},
        {"bounded just past it", a, b, 8, {3, 7}},
        {"bounded by nothing at all", a, b, 0, {}},
        {"one empty", QByteArray(), b, BufferListing::Unbounded, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BufferListing::Differences(c.first, c.second, c.limit), c.differences) << c.name;
    // A blank stands before each index, the first included.
    EXPECT_EQ(BufferListing::EveryIndex({3, 7}), QStringLiteral(" 3 7"));
    EXPECT_EQ(BufferListing::EveryIndex({}), QString());
}

TEST(BufferListing, ThePairAlternatesAndComparesOnlyOnceBothAreKept)
{
    BufferPair pair;
    const QByteArray a = bytes({1, 2, 3, 4});
    QByteArray b = a;
    b[2] = 9;

    // Keep() returns the slot it wrote, while Fill() names the slot the next Keep() will write.
    EXPECT_EQ(pair.Keep(a), 0);
    EXPECT_EQ(pair.Fill(), 1);
    EXPECT_FALSE(pair.Kept(1).has_value());
    EXPECT_EQ(pair.Differences(), QList<int>{}) << "the first listing compares nothing";

    EXPECT_EQ(pair.Keep(b), 1);
    EXPECT_EQ(pair.Differences(), QList<int>{2});

    // The third listing replaces the first and is compared with the second.
    EXPECT_EQ(pair.Keep(b), 0);
    EXPECT_EQ(*pair.Kept(0), b);
    EXPECT_EQ(pair.Differences(), QList<int>{});

    // The turn is back at slot 1. With one buffer empty the two have no index in common, so
    // nothing differs.
    EXPECT_EQ(pair.Keep(QByteArray()), 1);
    ASSERT_TRUE(pair.Kept(1).has_value()) << "an empty buffer is kept, not absent";
    EXPECT_EQ(pair.Differences(), QList<int>{});
}

TEST(BufferListing, TheExtraTitleNamesTheSizeAndTheTicks)
{
    EXPECT_EQ(BufferListing::ExtraTitle(5, 123456), QStringLiteral("Debug EXTRA 5  123456"));
    const qint64 before = Miscellaneous::Ticks();
    EXPECT_GT(before, 0);
    // Two reads may fall in the same tick, so equal values pass.
    EXPECT_GE(Miscellaneous::Ticks(), before);
}

} // namespace
