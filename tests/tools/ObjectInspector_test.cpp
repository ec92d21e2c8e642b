// The object inspector's texts: the hexadecimal and raw rows of a pane, the
// search keys and their search, and the agreement of the two panes.
#include "tools/ObjectInspector.h"

#include <gtest/gtest.h>

namespace {

using namespace ObjectInspector;

// Byte i holds i modulo 256, so up to 255 a byte's value names its own offset; in a 300-byte block
// the values start again at 0 from offset 256.
QByteArray counting(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i);
    return bytes;
}

TEST(ObjectInspectorText, RowsFromAnOffset)
{
    const struct {
        const char* what;
        QByteArray block;
        int first;
        // Four characters stand for one byte: 10 bytes left from offset 40 give 40. The hex row
        // runs one entry further than the raw row, so 300 bytes give 101 * 4 = 404 characters
        // against 100.
        qsizetype hexChars;
        qsizetype rawChars;
    } cases[] = {
        {"a 50-byte buffer from 0", counting(50), 0, 200, 50},
        {"a 50-byte buffer from 40", counting(50), 40, 40, 10},
        {"a 300-byte buffer from 0: 101 entries, 100 raw bytes", counting(300), 0, 404, 100},
        {"a 300-byte buffer from 300", counting(300), 300, 0, 0},
        {"an offset beyond the end", counting(300), 5000, 0, 0},
        {"a negative offset", counting(300), -1, 0, 0},
        {"an empty block", QByteArray(), 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HexRow(c.block, c.first).size(), c.hexChars);
        EXPECT_EQ(RawRow(c.block, c.first).size(), c.rawChars);
    }
    // Each row starts at the byte the offset names.
    EXPECT_TRUE(HexRow(counting(50), 40).startsWith(QStringLiteral("28  29  ")));
}

// The raw sample holds a zero byte, so it is built with its length of 10; without it QByteArray
// would stop after the tilde.
TEST(ObjectInspectorText, EveryByteTakesFourCharacters)
{
    EXPECT_EQ(HexRow(QByteArray::fromHex("05a710"), 0), QStringLiteral("05  A7  10  "));
    EXPECT_EQ(HexRow(QByteArray::fromHex("000f10ff"), 0), QStringLiteral("00  0F  10  FF  "));
    // Printable text stands as it is; control bytes and bytes above 7E do not
    // reach the field.
    EXPECT_EQ(RawRow(QByteArray("Pad ~\x00\x0a\x7f\xe9!", 10), 0), QStringLiteral("Pad ~....!"));
}

TEST(ObjectInspectorText, SearchKeysAndTheirOffsets)
{
    const QByteArray comparison = counting(60);
    // The leading key is at most the first 50 bytes; a shorter block is taken whole.
    EXPECT_EQ(LeadingKey(comparison), comparison.left(50));
    EXPECT_EQ(LeadingKey(comparison.left(7)), comparison.left(7));
    // The inner key is 15 bytes from index 9: a 12-byte block leaves 3 of them, a 9-byte block
    // none.
    EXPECT_EQ(InnerKey(comparison), comparison.mid(9, 15));
    EXPECT_EQ(InnerKey(comparison.left(12)), comparison.mid(9, 3));
    EXPECT_EQ(InnerKey(comparison.left(9)), QByteArray());

    // The four bytes in front shift each key's offset by 4, so the inner key is found at 9 + 4 =
    // 13.
    const QByteArray received = QByteArray("head") + comparison;
    const struct {
        const char* what;
        QByteArray key;
        int offset;
    } cases[] = {
        {"found after four bytes", LeadingKey(comparison), 4},
        {"found at the very start", QByteArray("head"), 0},
        {"the inner key", InnerKey(comparison), 13},
        {"absent", QByteArray("tail"), -1},
        {"an empty key is found nowhere", QByteArray(), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // QByteArray::indexOf() finds an empty key at 0; Find() has to answer -1 for it.
        EXPECT_EQ(Find(received, c.key), c.offset);
    }
    EXPECT_EQ(FoundText(-1), QStringLiteral("Found -1"));
    EXPECT_EQ(FoundText(0), QStringLiteral("Found 0"));
}

TEST(ObjectInspectorText, PanesAgreeInTheirFirstTwentyBytesOrWhole)
{
    QByteArray upper = counting(40);
    QByteArray lower = upper;
    // Index 30 lies past the first twenty bytes, so it matters only when the whole rows are
    // compared.
    lower[30] = char(0x7F);
    const QString a = HexRow(upper, 0);
    const QString b = HexRow(lower, 0);
    EXPECT_EQ(AgreementText(a, b, false), QStringLiteral("OK"));
    EXPECT_EQ(AgreementText(a, b, true), QString());
    EXPECT_EQ(AgreementText(a, a, true), QStringLiteral("OK"));
    // Index 19 is the last of the twenty, so this change breaks the short comparison too.
    lower[19] = char(0x7F);
    EXPECT_EQ(AgreementText(a, HexRow(lower, 0), false), QString());
}

} // namespace
