// The tagged text container: records between numbered tags, found by search,
// with no lengths and no escaping.
#include "files/TaggedText.h"

#include <gtest/gtest.h>

namespace {

QByteArray bytes(int n, char first = 'a')
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out.append(char(first + i % 26));
    return out;
}

TEST(TaggedText, RecordsAreTagNumberImageTagNumber)
{
    EXPECT_EQ(TaggedText::Record("Song*Dat*>", "<Song*Dat*", 12, "IMG"), "Song*Dat*>0012IMG<Song*Dat*0012");
    EXPECT_EQ(TaggedText::Record("FX***Data>", "<FX***Data", 8100, ""), "FX***Data>8100<FX***Data8100");
    const struct {
        int number;
        const char* digits;
    } numbers[] = {{0, "0000"}, {1, "0001"}, {12, "0012"}, {137, "0137"}, {2048, "2048"}, {9999, "9999"}};
    for (const auto& n : numbers)
        EXPECT_EQ(TaggedText::Number4(n.number), QByteArray(n.digits)) << n.number;
}

TEST(TaggedText, ExtractFindsTheDataBetweenTheTags)
{
    const QByteArray image100 = bytes(100);
    const QByteArray song12 = TaggedText::Record("Song*Dat*>", "<Song*Dat*", 12, image100);
    const QByteArray twice = TaggedText::Record("Song*Dat*>", "<Song*Dat*", 3, "first image")
                             + TaggedText::Record("Song*Dat*>", "<Song*Dat*", 3, "second image");
    const QByteArray sysex = QByteArray(15, '\0') + QByteArray::fromHex("f00102f742");
    const QByteArray f0 = QByteArray(1, char(0xF0));
    const QByteArray f7 = QByteArray(1, char(0xF7));
    const struct {
        const char* name;
        QByteArray open, close, text, result;
    } cases[] = {
        {"numbered tags give the image", "Song*Dat*>0012", "<Song*Dat*0012", song12, image100},
        {"bare tags give the digits and the image", "Song*Dat*>", "<Song*Dat*", song12, "0012" + image100},
        {"another number is not there", "Song*Dat*>0013", "<Song*Dat*0013", song12, ""},
        {"closing tag at byte 14 is not seen", "Song*Dat*>", "<Song*Dat*", "Song*Dat*>abc<Song*Dat*", ""},
        {"closing tag at byte 15 is", "Song*Dat*>", "<Song*Dat*", "Song*Dat*>abcd<Song*Dat*", "abcd"},
        {"the first of two equal records", "Song*Dat*>0003", "<Song*Dat*0003", twice, "first image"},
        {"closing tag only before the opening one", "Song*Dat*>", "<Song*Dat*",
         "xxxxxxxxxxxxxxxx<Song*Dat*0001Song*Dat*>0001data", ""},
        {"an image holding its own closing tag is cut there", "Prog*Dat*>0001", "<Prog*Dat*0001",
         TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", 1, "head<Prog*Dat*0001tail"), "head"},
        {"sysex tags keep both end bytes", f0, f7, sysex, QByteArray::fromHex("f00102f7")},
        {"sysex whose F7 stands at byte 5", f0, f7, QByteArray::fromHex("41f00102f742"), ""},
        {"other one-byte tags are left out", "<", ">", QByteArray(15, '.') + "<abc>", "abc"},
        {"bank tags give the whole section", "Prog*Bank>", "<Prog*Bank",
         "Prog*Bank>" + TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", 1, "P") + "<Prog*Bank",
         TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", 1, "P")},
        {"empty record image", "Song*Dat*>0001", "<Song*Dat*0001",
         TaggedText::Record("Song*Dat*>", "<Song*Dat*", 1, ""), ""},
        {"empty text", "Song*Dat*>", "<Song*Dat*", "", ""},
        {"no opening tag", "Song*Dat*>", "<Song*Dat*", QByteArray(20, 'x') + "<Song*Dat*", ""},
        {"no closing tag", "Song*Dat*>", "<Song*Dat*", "Song*Dat*>" + QByteArray(20, 'x'), ""},
        {"closing tag begins inside the opening tag", "ABCDE", "CDE", QByteArray(14, '.') + "ABCDE", ""},
        {"case counts", "song*dat*>", "<song*dat*", song12, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TaggedText::Extract(c.open, c.close, c.text), c.result) << c.name;
}

TEST(TaggedText, ImagesMayHoldAnyByte)
{
    QByteArray image;
    for (int b = 0; b < 256; ++b)
        image.append(char(b));
    image += "Prog*Dat*>0002"; // the opening tag of another record is only data
    const QByteArray text = TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", 1, image)
                            + TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", 2, "two");
    EXPECT_EQ(TaggedText::Extract("Prog*Dat*>0001", "<Prog*Dat*0001", text), image);
}

} // namespace
