// The readers that fill a store from a text of tagged records: every kind
// round-trips through its own record writer and reader, bad texts change
// nothing they cannot read whole, and the cursor and the half-way cut walk a
// bank in one pass.
#include "support/FileBytes.h"
#include "support/WholeImages.h"

#include "files/KindTagPositions.h"
#include "files/Load_Obj_from_File_Module.h"
#include "files/TaggedText.h"
#include "model/NQ4Class.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

namespace {

using Load_Obj_from_File_Module::LoadAll;
using Load_Obj_from_File_Module::Parser;

// A store is large; one per test binary is built and emptied between tests.
class RecordReaders : public ::testing::Test {
protected:
    static void SetUpTestSuite() { shared = std::make_unique<NQ4Class>(); }
    static void TearDownTestSuite() { shared.reset(); }
    void SetUp() override
    {
        for (const TaggedText::TagKind& kind : TaggedText::Kinds())
            for (int n = 0; n <= NQ4Class::LastLongEntry; ++n)
                store().CleanToWrite(kind.type, n);
    }
    static NQ4Class& store() { return *shared; }
    static QByteArray image(int type, int number) { return imageOf(store(), type, number); }
    static QByteArray imageOf(NQ4Class& s, int type, int number)
    {
        const StoredObject* entry = s.Entry(type, number);
        return entry ? entry->DATA : QByteArray("<no object>");
    }
    static inline std::unique_ptr<NQ4Class> shared;
};

// Bytes of every value but those that could spell a tag's "<" or ">".
QByteArray imageBytes(int size, int seed)
{
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i) {
        char c = char((i * 7 + seed * 31) & 0xFF);
        if (c == '<' || c == '>')
            c = 0;
        out[i] = c;
    }
    return out;
}

// Each kind's own record writer, and images the kind holds by a seed: for
// the kinds read against their layout a whole one, for the others bytes of
// a size the kind holds.
struct KindCase {
    int type;
    std::function<QByteArray(int seed)> image;
    std::function<QByteArray(int number, const QByteArray& image)> record;
};

std::function<QByteArray(int)> bytesOf(int size)
{
    return [size](int seed) { return imageBytes(size, seed); };
}

template <class T>
QByteArray formatMe(int number, const QByteArray& image)
{
    T object;
    object.DATA = image;
    return object.Format_ME(number);
}

const KindCase KindCases[] = {
    {138, [](int seed) { return WholeImages::program(seed, 1 + seed % 3); },
     [](int n, const QByteArray& image) {
         ObjProgramClass o;
         o.DATA = image;
         return o.Format_PRG(n);
     }},
    {155, WholeImages::multi,
     [](int n, const QByteArray& image) {
         ObjMultiClass o;
         o.DATA = image;
         return o.Format_STP(n);
     }},
    {156, WholeImages::chain,
     [](int n, const QByteArray& image) {
         ObjFXChainClass o;
         o.DATA = image;
         return o.Format_FXC(n);
     }},
    {149, WholeImages::algorithm,
     [](int n, const QByteArray& image) {
         ObjAlgClass o;
         o.DATA = image;
         return o.Format_Alg(n);
     }},
    {112, bytesOf(400), formatMe<ObjSongClass>},
    {158, bytesOf(120), formatMe<ObjSampleClass>},
    {133, bytesOf(150), formatMe<ObjKeyMapClass>},
    {164, bytesOf(60), formatMe<ObjPatVelClass>},
    {163, bytesOf(60), formatMe<ObjPatShiftClass>},
    {168, bytesOf(90), formatMe<ObjArpClass>},
    {103, bytesOf(40), formatMe<ObjPatIntClass>},
    {151, bytesOf(100), formatMe<ObjFXPresetClass>},
};

TEST_F(RecordReaders, EveryKindRoundTripsThroughItsOwnRecord)
{
    for (const KindCase& c : KindCases) {
        const TaggedText::TagKind& tags = *TaggedText::KindOf(c.type);
        SCOPED_TRACE(tags.recordOpen);
        // The highest number both the kind's records and the store reach
        // (FX presets stop at 5120 in the store).
        int top = tags.last;
        while (!store().Entry(c.type, top))
            --top;
        const int numbers[] = {1, 2, top / 2, top - 1};
        QByteArray bank = tags.bankOpen;
        for (int n : numbers)
            bank += c.record(n, c.image(n));
        bank += tags.bankClose;

        store().EntryToWrite(c.type, 3)->DATA = "kept: the text names no number 3";
        EXPECT_TRUE(LoadAll(c.type, store(), bank));
        for (int n : numbers)
            EXPECT_EQ(image(c.type, n), c.image(n)) << n;
        EXPECT_EQ(image(c.type, 3), "kept: the text names no number 3");
        EXPECT_EQ(image(c.type, top), "");
    }
}

TEST_F(RecordReaders, OnlyTheKindsOwnRecordsAreRead)
{
    // An all-data text: every kind's bank one after another; each reader
    // picks its own kind out of it.
    QByteArray all;
    for (const KindCase& c : KindCases)
        all += TaggedText::KindOf(c.type)->bankOpen + c.record(5, c.image(c.type))
               + TaggedText::KindOf(c.type)->bankClose;
    for (const KindCase& c : KindCases) {
        LoadAll(c.type, store(), all);
        EXPECT_EQ(image(c.type, 5), c.image(c.type)) << c.type;
    }
    for (const KindCase& c : KindCases)
        EXPECT_EQ(image(c.type, 6), "") << c.type;
    EXPECT_FALSE(LoadAll(150, store(), all));
}

TEST_F(RecordReaders, BadTextsChangeNoObjectTheyCannotFill)
{
    const QByteArray song = imageBytes(200, 1);
    const QByteArray whole = TaggedText::Record("Song*Dat*>", "<Song*Dat*", 1, song)
                             + TaggedText::Record("Song*Dat*>", "<Song*Dat*", 2, song)
                             + TaggedText::Record("Song*Dat*>", "<Song*Dat*", 3, song);
    std::mt19937 random(7);
    QByteArray binary(64 * 1024, '\0');
    for (char& b : binary)
        b = char(random());
    const struct {
        const char* name;
        QByteArray text;
        QByteArray one, two, three; // songs 1 to 3 afterwards
    } cases[] = {
        {"whole", whole, song, song, song},
        {"empty", "", "old", "old", "old"},
        {"binary", binary, "old", "old", "old"},
        {"truncated in song 3", whole.left(whole.size() - 30), song, song, "old"},
        {"truncated inside a closing marker", whole.left(whole.size() - 2), song, song, "old"},
        {"empty body", TaggedText::Record("Song*Dat*>", "<Song*Dat*", 2, ""), "old", "old", "old"},
        {"closing marker before the opening one",
         "<Song*Dat*0001" + QByteArray(20, 'x') + "Song*Dat*>0001body", "old", "old", "old"},
        {"wrong number on the closing marker",
         "Song*Dat*>0001" + song + "<Song*Dat*0002" + TaggedText::Record("Song*Dat*>", "<Song*Dat*", 3, song),
         "old", "old", song},
        {"number not in digits", "Song*Dat*>00x1" + song + "<Song*Dat*00x1", "old", "old", "old"},
        {"number 0 and numbers beyond the range",
         TaggedText::Record("Song*Dat*>", "<Song*Dat*", 0, song)
             + TaggedText::Record("Song*Dat*>", "<Song*Dat*", 2561, song),
         "old", "old", "old"},
        {"lower case tags", whole.toLower(), "old", "old", "old"},
    };
    for (const auto& c : cases) {
        for (int n = 0; n <= 3; ++n)
            store().Song[n].DATA = "old";
        store().Song[2561].DATA = "old";
        EXPECT_TRUE(LoadAll(112, store(), c.text)) << c.name;
        EXPECT_EQ(store().Song[0].DATA, "old") << c.name;
        EXPECT_EQ(store().Song[1].DATA, c.one) << c.name;
        EXPECT_EQ(store().Song[2].DATA, c.two) << c.name;
        EXPECT_EQ(store().Song[3].DATA, c.three) << c.name;
        EXPECT_EQ(store().Song[2561].DATA, "old") << c.name;
    }
}

TEST_F(RecordReaders, KindsWithInnerTagsKeepTheirDataWhenARecordIsDamaged)
{
    const QByteArray body = imageBytes(300, 3);
    const struct {
        int type;
        QByteArray record;
    } cases[] = {
        // Inner closing tag lost, the outer one intact.
        {138, "Prog*Dat*>0001Prog_Dat*>" + body + "<Prog*Dat*0001"},
        {155, "Set**Dat*>0001Set*-Dat*>" + body + "<Set**Dat*0001"},
        {156, "FX***Data>0001FX*-*Data>" + body + "<FX***Data0001"},
        // Bodies too short to hold an object.
        {138, TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", 1, "Prog_Dat*>short<Prog_Dat*")},
        {155, TaggedText::Record("Set**Dat*>", "<Set**Dat*", 1, "Set*-Dat*>short<Set*-Dat*")},
        {156, TaggedText::Record("FX***Data>", "<FX***Data", 1, "FX*-*Data>short<FX*-*Data")},
        // An algorithm whose record holds neither a 24-byte image nor one
        // packed to 24 bytes.
        {149, TaggedText::Record("Alg**Data>", "<Alg**Data", 1, imageBytes(23, 1))},
        {149, TaggedText::Record("Alg**Data>", "<Alg**Data", 1, QByteArray(28, '\xF0'))},
    };
    for (const auto& c : cases) {
        store().EntryToWrite(c.type, 1)->DATA = "kept";
        LoadAll(c.type, store(), c.record);
        EXPECT_EQ(image(c.type, 1), "kept") << c.record.left(40).constData();
    }
}

// Whether a reader took in everything of its kind that a text holds: what
// it could not read would be lost at the next rewrite of the file. A text is
// whole when every marker of the kind belongs to a record read, no record
// read was refused, and a bank section that was opened is closed behind the
// last record. Each row changes one thing of a whole bank.
TEST_F(RecordReaders, AReaderTellsWhetherItReadTheTextWhole)
{
    const auto songWith = [](int n, const QByteArray& image) {
        return TaggedText::Record("Song*Dat*>", "<Song*Dat*", n, image);
    };
    const auto song = [&](int n) { return songWith(n, imageBytes(60, n)); };
    const QByteArray songs = song(1) + song(2) + song(3);
    const QByteArray bank = "Song*Bank>" + songs + "<Song*Bank";
    const auto flip = FileBytes::flipped;
    const auto program = [](int n, const QByteArray& image) {
        ObjProgramClass o;
        o.DATA = image;
        return o.Format_PRG(n);
    };
    const QByteArray organ = WholeImages::program(1);
    const QByteArray cutProgram = WholeImages::program(2).chopped(10);
    using Numbers = std::vector<int>;
    const struct {
        const char* name;
        int type;
        QByteArray text;
        bool whole;
        int taken;
        Numbers leftOut;
    } cases[] = {
        {"a bank", 112, bank, true, 3, {}},
        {"records without bank tags", 112, songs, true, 3, {}},
        {"nothing", 112, "", true, 0, {}},
        {"an empty bank section", 112, "Song*Bank><Song*Bank", true, 0, {}},
        {"the record of an empty object", 112, "Song*Bank>" + song(1) + songWith(2, "") + "<Song*Bank", true, 1, {}},
        {"an image holding the bare tags", 112, "Song*Bank>" + songWith(1, "<Song*Dat*Song*Dat*>") + "<Song*Bank", true,
         1, {}},
        {"records of other kinds around", 112,
         "Prog*Bank>x<Prog*Bank" + bank + TaggedText::Record("KeyM*Dat*>", "<KeyM*Dat*", 9, "k"), true, 3, {}},
        {"a byte flipped in an opening tag", 112, flip(bank, "Song*Dat*>0002", 2, 0x01), false, 2, {2}},
        {"a byte flipped in a closing tag", 112, flip(bank, "<Song*Dat*0002", 3, 0x01), false, 2, {2}},
        {"a number flipped into none", 112, flip(bank, "Song*Dat*>0002", 12, 0x40), false, 2, {2}},
        // Read across the damage, record 3 would carry 2's bytes as well:
        // neither is taken.
        {"a number flipped into the next one's", 112, flip(bank, "Song*Dat*>0002", 13, 0x01), false, 1, {2, 3}},
        {"a closing number flipped into the next one's", 112, flip(bank, "<Song*Dat*0002", 13, 0x01), false, 1,
         {2, 3}},
        {"cut inside the last record", 112, bank.left(bank.size() - 20), false, 2, {3}},
        {"cut behind the last record", 112, bank.chopped(10), false, 3, {}},
        {"cut between records", 112, "Song*Bank>" + song(1) + song(2), false, 2, {}},
        {"a record twice", 112, "Song*Bank>" + song(1) + song(1) + "<Song*Bank", false, 1, {1}},
        {"records out of order", 112, "Song*Bank>" + song(2) + song(1) + "<Song*Bank", false, 1, {2}},
        {"a record beyond the range", 112, "Song*Bank>" + song(1) + song(2561) + "<Song*Bank", false, 1, {2561}},
        {"no record and no bank", 112, QByteArray(500, '\0'), false, 0, {}},
        {"a preset without an object to go to", 151,
         "FXpr*Bank>" + TaggedText::Record("FXps*Dat*>", "<FXps*Dat*", 5121, "p") + "<FXpr*Bank", false, 0, {5121}},
        {"a program", 138, "Prog*Bank>" + program(1, organ) + "<Prog*Bank", true, 1, {}},
        {"empty programs beyond the range, as the bank writer ends", 138,
         "Prog*Bank>" + program(1, organ) + program(2049, {}) + program(2304, {}) + "<Prog*Bank", true, 1, {}},
        {"a program beyond the range holding an image", 138,
         "Prog*Bank>" + program(1, organ) + program(2049, organ) + "<Prog*Bank", false, 1, {2049}},
        {"a program its object refuses", 138, "Prog*Bank>" + program(1, organ) + program(2, "short") + "<Prog*Bank",
         false, 1, {2}},
        {"a program cut short, its tags kept", 138,
         "Prog*Bank>" + program(1, organ) + program(2, cutProgram) + "<Prog*Bank", false, 1, {2}},
        {"an algorithm its object refuses", 149,
         TaggedText::Record("Alg**Data>", "<Alg**Data", 1, imageBytes(23, 1)), false, 0, {1}},
        {"a record whose numbers cannot be read", 112, "Song*Bank>Song*Dat*>00x1ab<Song*Dat*00x1<Song*Bank", false, 0,
         {-1}},
    };
    for (const auto& c : cases) {
        for (int n = 1; n <= 3; ++n)
            store().CleanToWrite(c.type, n);
        Parser parser(c.text);
        parser.LoadTo(c.type, store());
        EXPECT_EQ(parser.Whole(), c.whole) << c.name;
        EXPECT_EQ(parser.Taken(), c.taken) << c.name;
        EXPECT_EQ(parser.LeftOut(), c.leftOut) << c.name;
    }

    // A text read again into the store it filled is still whole: objects
    // that took the image they held refused nothing.
    Parser first(bank);
    first.LoadTo(112, store());
    Parser again(bank);
    again.LoadTo(112, store());
    EXPECT_TRUE(again.Whole());
    EXPECT_EQ(again.Taken(), 3);
}

// A kind whose image stands between inner tags: its record writer (under
// number 7) and reader, each on an object of its own.
struct InnerTagKind {
    int type;
    QByteArray innerOpen, innerClose;
    std::function<QByteArray(const QByteArray& image)> write;
    std::function<QByteArray(const QByteArray& text)> read;
};

template <class T>
InnerTagKind innerTagKind(int type, const char* open, const char* close, QByteArray (T::*write)(int) const,
                          void (T::*read)(const QByteArray&))
{
    return {type, open, close,
            [write](const QByteArray& image) {
                T object;
                object.DATA = image;
                return (object.*write)(7);
            },
            [read](const QByteArray& text) {
                T object;
                (object.*read)(text);
                return object.DATA;
            }};
}

// A whole image of a kind with inner tags holding tag: where a field of the
// kind holds any bytes (an info record's text of a program or a chain, a
// zone's controller item of a multi), or at the image's very end (the step
// data of a program without its pad, the bytes behind a chain's info block
// or a multi's last zone).
QByteArray wholeHolding(int type, const QByteArray& tag, bool atEnd)
{
    switch (type) {
    case 138: {
        ProgramImageFixture::Options options;
        if (!atEnd) {
            options.info = {{7, 74, tag}};
            return ProgramImageFixture::build(options).image;
        }
        options.arpSteps = 12;
        const ProgramImageFixture::Program built = ProgramImageFixture::build(options);
        QByteArray image = built.image.left(built.padAt);
        image.replace(image.size() - tag.size(), tag.size(), tag);
        return image;
    }
    case 155: {
        QByteArray image = multi_image::multiImage("Tagged", {{.program = 1030, .fat = true}});
        if (atEnd)
            return image + tag;
        // The zone's controller item: 53 bytes from the zone's byte 43.
        return image.replace(369 + 43 + 10, tag.size(), tag);
    }
    default:
        if (atEnd)
            return WholeImages::chain(3) + tag;
        return FXChainFixture::Chain("Tagged").box(1, 2, {3}).info(1, {{5, 74, tag}}).image();
    }
}

// Nothing in a record is escaped: an image may spell any tag, its own inner
// ones included, and still reads back whole, from a whole record and from a
// record cut between its outer tags, and from a bank text. In a bank, an
// image that spells a record marker of its kind (a tag and four digits)
// cannot be told from two records read as one across a damage: it is left
// out. The record behind it still comes in for programs; the other kinds
// search for a closing marker from the record before's opening one, and a
// spelt closing marker of the next number hides that record too.
TEST_F(RecordReaders, KindsWithInnerTagsReadEveryImageToItsOwnEnd)
{
    const InnerTagKind kinds[] = {
        innerTagKind(138, "Prog_Dat*>", "<Prog_Dat*", &ObjProgramClass::Format_PRG, &ObjProgramClass::U_Format_PRG),
        innerTagKind(155, "Set*-Dat*>", "<Set*-Dat*", &ObjMultiClass::Format_STP, &ObjMultiClass::U_Format_STP),
        innerTagKind(156, "FX*-*Data>", "<FX*-*Data", &ObjFXChainClass::Format_FXC, &ObjFXChainClass::U_Format_FXC),
    };
    for (const auto& kind : kinds) {
        const TaggedText::TagKind& tags = *TaggedText::KindOf(kind.type);
        const QByteArray outerOpen = tags.recordOpen, outerClose = tags.recordClose;
        const QByteArray spelt[] = {
            kind.innerOpen,
            kind.innerClose,
            kind.innerClose + outerClose,
            kind.innerClose + outerClose + "0008", // the next record's number
            kind.innerClose + kind.innerOpen,
            outerOpen + "0007" + kind.innerOpen,
        };
        const QByteArray eighth = kind.type == 138 ? WholeImages::program(8)
                                  : kind.type == 155 ? WholeImages::multi(8)
                                                     : WholeImages::chain(8);
        const QByteArray next = TaggedText::Record(outerOpen, outerClose, 8, kind.innerOpen + eighth + kind.innerClose);
        for (const QByteArray& tag : spelt) {
            const bool marker = tag.contains(outerClose + "0008") || tag.contains(outerOpen + "0007");
            const bool hidesNext = tag.contains(outerClose + "0008") && kind.type != 138;
            for (const bool atEnd : {false, true}) {
                const QByteArray held = wholeHolding(kind.type, tag, atEnd);
                SCOPED_TRACE((outerOpen + ": " + tag + (atEnd ? " at the end" : " inside")).constData());
                ASSERT_TRUE(held.contains(tag));
                const QByteArray record = kind.write(held);
                store().CleanToWrite(kind.type, 7);
                store().CleanToWrite(kind.type, 8);
                Parser bank(tags.bankOpen + record + next + tags.bankClose);
                bank.LoadTo(kind.type, store());
                EXPECT_EQ(image(kind.type, 7), marker ? QByteArray() : held) << "from a bank";
                EXPECT_EQ(image(kind.type, 8), hidesNext ? QByteArray() : eighth) << "from a bank";
                const std::vector<int> leftOut = hidesNext ? std::vector<int>{7, 8}
                                                 : marker  ? std::vector<int>{7}
                                                           : std::vector<int>{};
                EXPECT_EQ(bank.LeftOut(), leftOut);
                EXPECT_EQ(kind.read(record), held) << "whole record";
                EXPECT_EQ(kind.read(record.mid(14, record.size() - 28)), held) << "cut between the outer tags";
            }
        }
    }
}

TEST_F(RecordReaders, FXPresetRecordsBeyondTheStoreArePassedOver)
{
    QByteArray bank = "FXpr*Bank>";
    for (int n : {1, 5120, 5121, 8100})
        bank += TaggedText::Record("FXps*Dat*>", "<FXps*Dat*", n, "preset " + QByteArray::number(n));
    bank += "<FXpr*Bank";
    ASSERT_EQ(store().FX_Box.size(), 5121u);
    EXPECT_TRUE(LoadAll(151, store(), bank));
    EXPECT_EQ(store().FX_Box[1].DATA, "preset 1");
    EXPECT_EQ(store().FX_Box[5120].DATA, "preset 5120");

    // FX chains reach 8100 and get theirs.
    ObjFXChainClass chain;
    chain.DATA = WholeImages::chain(8100);
    const QByteArray chains = chain.Format_FXC(8100);
    EXPECT_TRUE(LoadAll(156, store(), chains));
    EXPECT_EQ(store().FXXChain[8100].DATA, WholeImages::chain(8100));
}

TEST_F(RecordReaders, TheCursorWalksForwardAndRestartsAfterAMissingNumber)
{
    const auto song = [](int n) { return TaggedText::Record("Song*Dat*>", "<Song*Dat*", n, "song " + QByteArray::number(n)); };
    const auto program = [](int n) {
        return TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", n, "Prog_Dat*>" + imageBytes(100, n) + "<Prog_Dat*");
    };

    // A gap: the search after number 2 starts again at the start.
    LoadAll(112, store(), song(1) + song(2) + song(4) + song(5));
    EXPECT_EQ(store().Song[4].DATA, "song 4");
    EXPECT_EQ(store().Song[5].DATA, "song 5");

    // Out of order: 3 stands before 2, whose search left the cursor behind it.
    LoadAll(112, store(), song(1) + song(3) + song(2) + "tail");
    EXPECT_EQ(store().Song[2].DATA, "song 2");
    EXPECT_EQ(store().Song[3].DATA, "") << "a record before the one below it is missed";

    // Programs search on from the last closing marker.
    Parser parser(program(1) + program(2));
    EXPECT_EQ(parser.GET_PROGRAMDATA(1), "Prog_Dat*>" + imageBytes(100, 1) + "<Prog_Dat*");
    EXPECT_EQ(parser.GETINCX(), program(1).indexOf("<Prog*Dat*0001") + 1);
    EXPECT_EQ(parser.GET_PROGRAMDATA(2), "Prog_Dat*>" + imageBytes(100, 2) + "<Prog_Dat*");
    // A program record without its closing marker sends the cursor home.
    Parser open(program(1).left(60));
    EXPECT_EQ(open.GET_PROGRAMDATA(1), "");
    EXPECT_EQ(open.GETINCX(), 0);
    // Every other kind searches on from the last opening marker.
    Parser songs(song(1) + song(2));
    EXPECT_EQ(songs.GET_SONGDATA(2), "song 2");
    EXPECT_EQ(songs.GETINCX(), song(1).size() + 1);
}

TEST_F(RecordReaders, TheHalfWayCutDropsWhatWasReadAndStillFindsTheNextRecord)
{
    // 2002 bytes: the half-way mark is 1001.
    const QByteArray one = TaggedText::Record("Song*Dat*>", "<Song*Dat*", 1, QByteArray(1100, 'a'));
    const QByteArray two = TaggedText::Record("Song*Dat*>", "<Song*Dat*", 2, QByteArray(2002 - one.size() - 28, 'b'));
    const QByteArray text = one + two;
    ASSERT_EQ(text.size(), 2002);

    Parser parser(text);
    EXPECT_EQ(parser.HalfWay(), 1001);
    EXPECT_EQ(parser.GET_SONGDATA(1), QByteArray(1100, 'a'));
    parser.HalfWayCut();
    EXPECT_EQ(parser.LoadedDATA(), text) << "the cursor stands at 1, below the mark";
    EXPECT_EQ(parser.GET_SONGDATA(2), two.mid(14, two.size() - 28));
    ASSERT_GE(parser.GETINCX(), 1001);
    parser.HalfWayCut();
    EXPECT_EQ(parser.LoadedDATA(), text.mid(900)) << "the text from byte 901 on";
    EXPECT_EQ(parser.GETINCX(), 0);
    EXPECT_EQ(parser.HalfWay(), 551);

    // A text of 2001 bytes is never cut.
    Parser small(text.left(2001));
    small.GET_SONGDATA(1);
    small.GET_SONGDATA(2);
    small.HalfWayCut();
    EXPECT_EQ(small.LoadedDATA().size(), 2001);

    // A whole reader over many cuts finds every record.
    QByteArray bank;
    for (int n = 1; n <= 2560; ++n)
        bank += TaggedText::Record("Song*Dat*>", "<Song*Dat*", n, imageBytes(n % 300 + 1, n));
    Parser reader(bank);
    reader.LoadTo_Song_All(store());
    for (int n = 1; n <= 2560; ++n)
        ASSERT_EQ(store().Song[n].DATA, imageBytes(n % 300 + 1, n)) << n;
    EXPECT_LT(reader.LoadedDATA().size(), bank.size() / 100);

    // A second reader on the same parser sees only the tail the first left.
    for (int n = 1; n <= 2560; ++n)
        store().Song[n].DATA.clear();
    reader.LoadTo_Song_All(store());
    EXPECT_EQ(store().Song[1].DATA, "");
    EXPECT_EQ(store().Song[2560].DATA, imageBytes(2560 % 300 + 1, 2560));
}

TEST_F(RecordReaders, TwoLoadsUnderWayAtOnceKeepTheirOwnCursor)
{
    const auto song = [](int n, const char* what) {
        return TaggedText::Record("Song*Dat*>", "<Song*Dat*", n, QByteArray(what) + QByteArray(1500, '.'));
    };
    Parser first(song(1, "first 1") + song(2, "first 2") + song(3, "first 3"));
    Parser second(song(1, "second 1") + song(2, "second 2"));
    EXPECT_TRUE(first.GET_SONGDATA(1).startsWith("first 1"));
    first.HalfWayCut();
    EXPECT_TRUE(second.GET_SONGDATA(1).startsWith("second 1"));
    second.HalfWayCut();
    EXPECT_TRUE(first.GET_SONGDATA(2).startsWith("first 2"));
    first.HalfWayCut();
    EXPECT_TRUE(second.GET_SONGDATA(2).startsWith("second 2"));
    EXPECT_TRUE(first.GET_SONGDATA(3).startsWith("first 3"));
}

// Readers of several kinds over one text share one pass over its tags: each
// fills and judges the text exactly as a reader on its own does, whole
// sections and damaged ones alike.
TEST_F(RecordReaders, ReadersSharingOneTextsTagsReadAsEachAlone)
{
    const auto bankOf = [](const char* open, const char* close, const QByteArray& records) {
        return QByteArray(open) + records + close;
    };
    ObjProgramClass program;
    program.DATA = WholeImages::program(3, 2);
    const QByteArray songs = TaggedText::Record("Song*Dat*>", "<Song*Dat*", 1, imageBytes(60, 1))
                             + TaggedText::Record("Song*Dat*>", "<Song*Dat*", 2, imageBytes(60, 2));
    const QByteArray keyMaps = TaggedText::Record("KeyM*Dat*>", "<KeyM*Dat*", 1, imageBytes(80, 4))
                               + TaggedText::Record("KeyM*Dat*>", "<KeyM*Dat*", 2, imageBytes(80, 5));
    // The key maps' second record has lost a byte of its opening tag.
    const QByteArray text = bankOf("Prog*Bank>", "<Prog*Bank", program.Format_PRG(1))
                            + bankOf("Song*Bank>", "<Song*Bank", songs)
                            + bankOf("KeyM*Bank>", "<KeyM*Bank", FileBytes::flipped(keyMaps, "KeyM*Dat*>0002", 1, 0x01));
    const int types[] = {138, 112, 133, 155};
    // Multis: neither a record nor a bank section in a text that holds others.
    const bool whole[] = {true, true, false, false};

    NQ4Class alone;
    const auto tags = std::make_shared<const KindTagPositions>(text);
    for (std::size_t i = 0; i < std::size(types); ++i) {
        Parser own(text);
        own.LoadTo(types[i], alone);
        Parser sharing(text, tags);
        sharing.LoadTo(types[i], store());
        EXPECT_EQ(own.Whole(), whole[i]) << types[i];
        EXPECT_EQ(sharing.Whole(), whole[i]) << types[i];
        EXPECT_EQ(sharing.Taken(), own.Taken()) << types[i];
    }

    NQ4Class together;
    EXPECT_TRUE(LoadAll({138, 112, 133, 155}, together, text));
    for (const int type : types) {
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(imageOf(together, type, n), imageOf(alone, type, n)) << type << " " << n;
            EXPECT_EQ(image(type, n), imageOf(alone, type, n)) << type << " " << n;
        }
    }
    EXPECT_EQ(imageOf(together, 138, 1), program.DATA);
    EXPECT_EQ(imageOf(together, 133, 1), imageBytes(80, 4));
    EXPECT_EQ(imageOf(together, 133, 2), "");
    EXPECT_FALSE(LoadAll({112, 157}, together, text));
}

TEST_F(RecordReaders, AHugeTextIsReadWhole)
{
    // 64 MB of filler with a record at each end and one in the middle.
    const QByteArray filler(32 * 1024 * 1024, 'x');
    const QByteArray text = TaggedText::Record("KeyM*Dat*>", "<KeyM*Dat*", 1, "first") + filler
                            + TaggedText::Record("KeyM*Dat*>", "<KeyM*Dat*", 2600, "middle") + filler
                            + TaggedText::Record("KeyM*Dat*>", "<KeyM*Dat*", 5120, "last");
    EXPECT_TRUE(LoadAll(133, store(), text));
    EXPECT_EQ(store().KeyMap[1].DATA, "first");
    EXPECT_EQ(store().KeyMap[2600].DATA, "middle");
    EXPECT_EQ(store().KeyMap[5120].DATA, "last");
}

} // namespace
