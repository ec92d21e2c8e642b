// The tagged text container: records between numbered tags, found by search,
// with no lengths and no escaping.
#include "files/TaggedText.h"

#include "files/NQ4_File_Module.h"
#include "files/NQ4_File_Module_Clip.h"
#include "files/RecordCursor.h"

#include <gtest/gtest.h>

namespace {

// The fill runs through 26 characters from first and then starts over: bytes(30, 'A') is A to Z
// followed by A to D. None of the fills used here contains '<', '>' or '*', so a fill cannot be
// mistaken for a tag.
QByteArray bytes(int n, char first = 'a')
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out.append(char(first + i % 26));
    return out;
}

TEST(TaggedText, RecordsAreTagNumberImageTagNumber)
{
    // The digits stand behind both tags, so a reader finds one number by adding the same four
    // digits to both search strings.
    EXPECT_EQ(TaggedText::Record("Song*Dat*>", "<Song*Dat*", 12, "IMG"), "Song*Dat*>0012IMG<Song*Dat*0012");
    EXPECT_EQ(TaggedText::Record("FX***Data>", "<FX***Data", 8100, ""), "FX***Data>8100<FX***Data8100");
    const struct {
        int number;
        const char* digits;
    } numbers[] = {{0, "0000"}, {1, "0001"}, {12, "0012"}, {137, "0137"}, {2048, "2048"}, {9999, "9999"}};
    // The fixed width keeps one number from being the beginning of another: without the zeros a
    // search for 12 would also hit 120.
    for (const auto& n : numbers)
        EXPECT_EQ(TaggedText::Number4(n.number), QByteArray(n.digits)) << n.number;
}

TEST(TaggedText, ExtractFindsTheDataBetweenTheTags)
{
    const QByteArray image100 = bytes(100);
    const QByteArray song12 = TaggedText::Record("Song*Dat*>", "<Song*Dat*", 12, image100);
    const QByteArray twice = TaggedText::Record("Song*Dat*>", "<Song*Dat*", 3, "first image")
                             + TaggedText::Record("Song*Dat*>", "<Song*Dat*", 3, "second image");
    // Fifteen bytes of padding put F0 at byte 16 and F7 at byte 19, counted from 1, far enough in
    // for the closing tag to be seen.
    const QByteArray sysex = QByteArray(15, '\0') + QByteArray::fromHex("f00102f742");
    const QByteArray f0 = QByteArray(1, char(0xF0));
    const QByteArray f7 = QByteArray(1, char(0xF7));
    // An empty result stands for an empty image as well as for tags that are not found, so the
    // result alone does not tell the two apart. The rows with abc and abcd fix the border for the
    // closing tag: 10 + 3 bytes put it at byte 14, 10 + 4 at byte 15.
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
    // The image comes to 256 + 14 = 270 bytes, with the zero byte, F0 and F7 among them. All 270
    // must come back, so the text has to be handled by its length and not as a zero-terminated
    // string.
    QByteArray image;
    for (int b = 0; b < 256; ++b)
        image.append(char(b));
    image += "Prog*Dat*>0002"; // the opening tag of another record is only data
    const QByteArray text = TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", 1, image)
                            + TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", 2, "two");
    EXPECT_EQ(TaggedText::Extract("Prog*Dat*>0001", "<Prog*Dat*0001", text), image);
}

// The container as the file module offers it: every kind's tags, the
// sequential run over a bank, the numbers behind tags and the whole-data
// wrapper.

TEST(TaggedText, EveryKindsRecordsAreFoundByNumberInItsBank)
{
    ASSERT_EQ(TaggedText::Kinds().size(), 12u);
    for (const TaggedText::TagKind& kind : TaggedText::Kinds()) {
        SCOPED_TRACE(kind.recordOpen);
        // Addresses are compared here: KindOf must give the very entry that Kinds() holds, not a
        // copy of it.
        ASSERT_EQ(TaggedText::KindOf(kind.type), &kind);
        // Ten characters and four digits make 14 bytes in front of an image. Even an empty record
        // at the start of a text therefore has its closing tag at byte 15, the first place where
        // it is seen.
        for (const char* tag : {kind.bankOpen, kind.bankClose, kind.recordOpen, kind.recordClose})
            EXPECT_EQ(qstrlen(tag), 10u) << tag;
        // The closing record tag is "<" and the opening tag's name.
        EXPECT_EQ(QByteArray(kind.recordClose), "<" + QByteArray(kind.recordOpen).left(9));

        // The two images differ in length and in letter case, so a mix-up of record 1 and record
        // kind.last would show.
        const QByteArray first = bytes(30, 'A');
        const QByteArray last = bytes(40, 'a');
        const QByteArray records = TaggedText::Record(kind.recordOpen, kind.recordClose, 1, first)
                                   + TaggedText::Record(kind.recordOpen, kind.recordClose, kind.last, last);
        const QByteArray bank = kind.bankOpen + records + kind.bankClose;
        const QByteArray n1 = TaggedText::Number4(1);
        const QByteArray nLast = TaggedText::Number4(kind.last);

        EXPECT_EQ(NQ4_File_Module::GET_DATA_FROM_FILE(kind.recordOpen + n1, kind.recordClose + n1, bank), first);
        EXPECT_EQ(NQ4_File_Module::GET_DATA_FROM_FILE(kind.recordOpen + nLast, kind.recordClose + nLast, bank), last);
        EXPECT_EQ(NQ4_File_Module::GET_DATA_FROM_FILE(kind.bankOpen, kind.bankClose, bank), records);

        // The cursor is asked in ascending order, since a record behind its position is no longer
        // found.
        SectionCursor sections(bank);
        EXPECT_EQ(sections.Next(kind.recordOpen + n1, kind.recordClose + n1), first);
        EXPECT_EQ(sections.Next(kind.recordOpen + nLast, kind.recordClose + nLast), last);
        // The cursor is the 1-based position of the closing tag just found.
        EXPECT_EQ(sections.Position(), bank.lastIndexOf(kind.recordClose + nLast) + 1);
    }
    EXPECT_EQ(TaggedText::KindOf(150), nullptr);
}

TEST(TaggedText, SequentialExtractionReadsABankInOnePass)
{
    const auto record = [](int n, const QByteArray& image) {
        return TaggedText::Record("Song*Dat*>", "<Song*Dat*", n, image);
    };
    // The run has a gap at 3. Counted from 1, record 1 fills bytes 11 to 47 and the closing tag of
    // record 2 begins at byte 71, which is where the cursor stands after next(2).
    const QByteArray bank = "Song*Bank>" + record(1, "image one") + record(2, "image two") + record(4, "image four")
                            + "<Song*Bank";
    SectionCursor sections(bank);
    // The cursor is captured by reference, so a call goes on from where the last hit left it.
    const auto next = [&](int n) {
        const QByteArray digits = TaggedText::Number4(n);
        return sections.Next("Song*Dat*>" + digits, "<Song*Dat*" + digits);
    };
    EXPECT_EQ(next(1), "image one");
    EXPECT_EQ(next(2), "image two");
    const qsizetype afterTwo = sections.Position();
    EXPECT_EQ(afterTwo, bank.indexOf("<Song*Dat*0002") + 1);
    // A miss gives an empty result and leaves the cursor at 71. If it moved to the end instead,
    // the gap at 3 would hide record 4 from the next call.
    EXPECT_EQ(next(3), "");
    EXPECT_EQ(sections.Position(), afterTwo);
    EXPECT_EQ(next(4), "image four");
    EXPECT_EQ(next(2), "") << "a record before the cursor is not found";

    // The system-exclusive tags work sequentially too; a message whose F7
    // lies within 15 bytes of the position is not found and leaves the
    // cursor alone, and an empty text holds nothing.
    const QByteArray f0(1, char(0xF0)), f7(1, char(0xF7));
    const QByteArray twoMessages = QByteArray(15, '\0') + QByteArray::fromHex("f00102f7f00304f7");
    SectionCursor messages(twoMessages);
    EXPECT_EQ(messages.Next(f0, f7), QByteArray::fromHex("f00102f7"));
    EXPECT_EQ(messages.Position(), 19);
    // The second F7 stands at byte 23, only 4 bytes past the cursor at 19.
    EXPECT_EQ(messages.Next(f0, f7), "");
    EXPECT_EQ(messages.Position(), 19);
    EXPECT_EQ(SectionCursor(QByteArray()).Next(f0, f7), "");
}

TEST(TaggedText, NumbersBehindTags)
{
    // The id is 0 both for a missing tag and for a tag without digits, while the bank number keeps
    // them apart: -1 for no tag, 0 for a tag with no digits behind it. Reading stops at the first
    // character that is not a digit, so 7x9 gives 7 and 12ab gives 12.
    const struct {
        const char* name;
        QByteArray text;
        int id, bank;
    } cases[] = {
        {"program record 137", "xxProg*Dat*>0137image", 137, -1},
        {"no tags", "Set**Dat*>0137", 0, -1},
        {"bank 012", "Prog*Bank>012Prog*Dat*>0001", 1, 12},
        {"bank tag followed by a record", "Prog*Bank>Prog*Dat*>0005", 5, 0},
        {"digits at the start only", "Prog*Bank>7x9Prog*Dat*>12ab", 12, 7},
        {"tag at the very end", "Prog*Bank>", 0, 0},
        {"empty text", "", 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NQ4_File_Module::Get_ID_Nu_File(c.text, "Prog*Dat*>"), c.id) << c.name;
        EXPECT_EQ(NQ4_File_Module::Get_File_Bank_No(c.text), c.bank) << c.name;
    }
}

TEST(TaggedText, WholeDataWrapper)
{
    // Data of 20 bytes gives an empty result, while 21 bytes are wrapped: 10 bytes of opening tag,
    // 21 of data and 10 of closing tag make the 41 expected below.
    EXPECT_EQ(NQ4_File_Module::Format_DATA(bytes(20)), "");
    const QByteArray data = bytes(21);
    const QByteArray wrapped = NQ4_File_Module::Format_DATA(data);
    EXPECT_EQ(wrapped, "D_a_t_a-->" + data + "<--D_a_t_a");
    EXPECT_EQ(wrapped.size(), 41);
    EXPECT_EQ(NQ4_File_Module::U_Format_DATA(wrapped), data);
    // A clipboard entry: a 20-byte name in front of the wrapped image.
    EXPECT_EQ(NQ4_File_Module::U_Format_DATA(bytes(20, 'N') + wrapped), data);
    EXPECT_EQ(NQ4_File_Module::U_Format_DATA("D_a_t_a-->open only"), "");
    // mid(0, 30) keeps the opening tag and 20 data bytes and drops the closing tag, so the only
    // closing tag stands in front of the opening one. That counts as no data.
    EXPECT_EQ(NQ4_File_Module::U_Format_DATA("<--D_a_t_a" + wrapped.mid(0, 30)), "");
}

} // namespace
