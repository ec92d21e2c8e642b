/*
 * Checks how an algorithm object holds its 24-byte image and passes it on: as raw bytes, packed
 * for MIDI, inside a tagged record and through the send queue. Format_Alg writes the record that
 * U_Format_ME reads and whose body CopyFrom accepts. A reader that refuses its input leaves the
 * image as it was, so those tests start from a known image and compare it afterwards. The transfer
 * tests share one keyboard store through global pointers, which their fixture sets before each
 * test and gives back after it.
 */
#include "AlgorithmFixture.h"

#include "app/Declaration_Module_Objects.h"
#include "device/SpoolClass.h"
#include "midi/MIDI_codec_Module.h"
#include "model/NQ4Class.h"
#include "model/ObjAlgClass.h"
#include "support/KeyboardPorts.h"
#include "support/ProgressStandIn.h"
#include "support/ClearedNumbers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using algorithm_fixture::highBytes;
using algorithm_fixture::image;

// Sets DATA directly, past the checks of CopyFrom, so a test can also start from short bytes or
// from bytes that are no whole image.
ObjAlgClass holding(const QByteArray& bytes)
{
    ObjAlgClass alg;
    alg.DATA = bytes;
    return alg;
}

TEST(AlgorithmObject, ANewObjectIsEmptyNamedAlgAndWritesARecordWithoutImage)
{
    ObjAlgClass alg;
    EXPECT_FALSE(alg.OK());
    EXPECT_EQ(alg.Name(), QByteArray("Alg"));
    EXPECT_EQ(alg.DisplayName(), QStringLiteral("Alg"));
    EXPECT_EQ(alg.AlgTypeNo(), 0);
    // The number is padded to four digits and stands in both tags; with no image the closing tag
    // follows the opening one at once.
    EXPECT_EQ(alg.Format_Alg(3), QByteArray("Alg**Data>0003<Alg**Data0003"));
    EXPECT_FALSE(alg.ROM);
}

TEST(AlgorithmObject, NameAndRenameIgnoreTheImage)
{
    // Twenty-four different letters, so a name written anywhere into the image would show.
    ObjAlgClass alg = holding(QByteArray("ABCDEFGHIJKLMNOPQRSTUVWX"));
    alg.ReName(QByteArray("New name"));
    EXPECT_EQ(alg.DATA, QByteArray("ABCDEFGHIJKLMNOPQRSTUVWX"));
    EXPECT_EQ(alg.Name(), QByteArray("Alg"));
}

TEST(AlgorithmObject, PutTakesTheDataAndNeverTheName)
{
    ObjAlgClass alg;
    // The second argument is as recognisable as the image is: any N that reached DATA would break
    // the comparison.
    alg.PUT(image(2, 0, 0), QByteArray(20, 'N'));
    EXPECT_EQ(alg.DATA, image(2, 0, 0));
}

// What CopyFrom and Import_Old make of a block, starting from a full image.
struct BlockCase {
    std::string name;
    QByteArray block;
    bool takes;          // the image changes
    QByteArray expected; // the image afterwards when it changes
};

// Blocks for both CopyFrom and Import_Old, so the two tests expect the same outcome from the same
// bytes. An empty block is accepted and empties the image; it is not one of the refused ones. In
// the refused rows the last field is a filler that the tests do not read.
std::vector<BlockCase> blockCases()
{
    const QByteArray full = image(2, 0, 3);
    const QByteArray packed = MIDI_codec_Module::Data_Pack(full); // 28 + F7
    const QByteArray other = highBytes();
    QByteArray badByte = MIDI_codec_Module::Data_Pack(other);
    // Packed data keeps the top bit of its bytes clear, so one byte with that bit set must refuse
    // the whole block although its length is right.
    badByte[5] = char(0x85);
    return {
        {"raw 24 bytes", full, true, full},
        {"packed with F7", packed, true, full},
        {"packed without F7", packed.chopped(1), true, full},
        {"high bytes packed", MIDI_codec_Module::Data_Pack(other), true, other},
        {"empty block", QByteArray(), true, QByteArray()},
        {"23 raw bytes", full.left(23), false, {}},
        {"25 raw bytes", full + 'x', false, {}},
        {"packed 23 bytes", MIDI_codec_Module::Data_Pack(full.left(23)), false, {}},
        {"packed 30 bytes", MIDI_codec_Module::Data_Pack(full + "abcdef"), false, {}},
        {"packed, cut short", packed.left(20), false, {}},
        {"a byte above 7F in the packed data", badByte, false, {}},
        {"F7 alone", QByteArray(1, char(0xF7)), false, {}},
    };
}

TEST(AlgorithmObject, CopyFromTakesRawOrPackedImagesAndRefusesAnythingElse)
{
    // Differs from every expected image, so taking and refusing cannot look alike. Its byte 20
    // holds 9 where a flag allows 0 or 1: a refusal leaves even such an image untouched.
    const QByteArray before = image(0, 2, 0, {{20, 9}});
    for (const BlockCase& c : blockCases()) {
        ObjAlgClass alg = holding(before);
        alg.CopyFrom(c.block);
        EXPECT_EQ(alg.DATA, c.takes ? c.expected : before) << c.name;
    }
}

TEST(AlgorithmObject, ImportOldUnpacksAndRefusesWhatIsNotA24ByteImage)
{
    const QByteArray before = image(0, 2, 0, {{20, 9}});
    for (const BlockCase& c : blockCases()) {
        if (c.block.size() == ObjAlgClass::ImageSize)
            continue; // raw images are CopyFrom's, not packed data
        ObjAlgClass alg = holding(before);
        alg.Import_Old(c.block);
        EXPECT_EQ(alg.DATA, c.takes ? c.expected : before) << c.name;
    }
}

// Each field holds what the record allows there, or the image is no
// algorithm laid out whole: no reader keeps it, raw or packed, as a record's
// body or as a bank's first record, nor as the second copy.
TEST(AlgorithmObject, AnImageIsWholeOnlyWhenEveryFieldHoldsWhatTheRecordAllows)
{
    // Its join flags 2, 0, 3 differ from those of every field case, which have 2 in the middle
    // one, so an image that was kept cannot be mistaken for one that was taken.
    const QByteArray before = image(2, 0, 3);
    // U_Format_ME refuses a record that stands alone as too short, so a second record and padding
    // follow the one under test.
    const QByteArray next = holding(image(0, 0, 2)).Format_Alg(2) + QByteArray(30, ' ');
    for (const algorithm_fixture::FieldCase& c : algorithm_fixture::FieldCases) {
        SCOPED_TRACE(c.field);
        const QByteArray field = algorithm_fixture::withField(c);
        const QByteArray packed = MIDI_codec_Module::Data_Pack(field);
        const QByteArray kept = c.whole ? field : before;
        EXPECT_EQ(ObjAlgClass::Whole(field), c.whole);
        // No value reads as "none", which at four bytes cannot equal a 24-byte image.
        EXPECT_EQ(ObjAlgClass::WholeImageOf(field).value_or("none"), c.whole ? field : "none");
        EXPECT_EQ(ObjAlgClass::WholeImageOf(packed).value_or("none"), c.whole ? field : "none");
        ObjAlgClass raw = holding(before);
        raw.CopyFrom(field);
        EXPECT_EQ(raw.DATA, kept);
        ObjAlgClass fromPacked = holding(before);
        fromPacked.CopyFrom(packed);
        EXPECT_EQ(fromPacked.DATA, kept);
        ObjAlgClass first = holding(before);
        first.U_Format_ME(holding(field).Format_Alg(1) + next);
        EXPECT_EQ(first.DATA, kept);
        ObjAlgClass second = holding(before);
        // Both copies start from the same image, and the check is on the second one, which
        // mCopyFrom writes.
        second.mDATA = before;
        second.mCopyFrom(field);
        EXPECT_EQ(second.mDATA, kept);
    }
    // Lengths 0, 23 and 25. An empty array is not whole, although CopyFrom accepts an empty block
    // as the image of an empty object.
    for (const QByteArray& other : {QByteArray(), before.left(23), before + '\0'}) {
        EXPECT_FALSE(ObjAlgClass::Whole(other)) << other.size() << " bytes";
        EXPECT_FALSE(ObjAlgClass::WholeImageOf(other)) << other.size() << " bytes";
    }
}

TEST(AlgorithmObject, CopyFromKeepsItsOwnCopy)
{
    QByteArray block = image(2, 2, 2);
    ObjAlgClass alg;
    alg.CopyFrom(block);
    // QByteArray shares its bytes until one side writes; this write must reach the caller's block
    // alone.
    block[1] = char(0);
    EXPECT_EQ(alg.DATA, image(2, 2, 2));
}

TEST(AlgorithmObject, SecondCopyTakesOnly24Bytes)
{
    ObjAlgClass alg;
    alg.mCopyFrom(image(2, 0, 0));
    // Stricter than CopyFrom: the empty block and the packed image, which CopyFrom would take, are
    // refused here.
    for (const QByteArray& block : {image(0, 0, 2).left(23), image(0, 0, 2) + 'x', QByteArray(),
                                    MIDI_codec_Module::Data_Pack(image(0, 0, 2))}) {
        alg.mCopyFrom(block);
        EXPECT_EQ(alg.mDATA, image(2, 0, 0)) << block.size() << " bytes";
    }
    alg.mCopyFrom(image(0, 0, 2));
    EXPECT_EQ(alg.mDATA, image(0, 0, 2));
    // The two copies are separate: filling the second leaves the first empty.
    EXPECT_TRUE(alg.DATA.isEmpty());
}

TEST(AlgorithmObject, BlockPatternReadsBitOneOfEachJoinFlag)
{
    struct Case {
        QByteArray image;
        int pattern;
    };
    // Bit 1 of the first, second and third flag counts 1, 2 and 4. Flags 2, 0, 3 give 1 + 0 + 4 =
    // 5; flags 1, 1, 1 have just bit 0 set and give 0.
    const Case cases[] = {
        {image(2, 0, 3), 5},
        {image(1, 1, 1), 0},
        {image(3, 3, 3), 7},
        {image(2, 2, 0), 3},
        {image(0, 3, 0), 2},
        {image(0, 0, 2), 4},
        {QByteArray::fromHex("0002"), 1},   // short image: missing flags read as 0
        {QByteArray::fromHex("00"), 0},
        {QByteArray(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(holding(c.image).AlgTypeNo(), c.pattern) << c.image.toHex().toStdString();
}

TEST(AlgorithmObject, GetDataIsTheImageItself)
{
    ObjAlgClass alg = holding(image(0, 0, 0));
    // Get_Data hands out the object's own bytes, so a write through it changes the block pattern
    // from 0 to 1.
    alg.Get_Data()[1] = char(2);
    EXPECT_EQ(alg.AlgTypeNo(), 1);
}

// The record round trip: what Format_Alg writes, the file readers cut out
// between the numbered tags and hand to CopyFrom.
TEST(AlgorithmObject, RecordsRoundTrip)
{
    struct Case {
        std::string name;
        QByteArray image;
        int number;
        QByteArray digits;
    };
    const Case cases[] = {
        {"full image", image(2, 0, 3), 42, "0042"},
        {"bytes above 7F", highBytes(), 2560, "2560"},
        {"empty object", QByteArray(), 7, "0007"},
    };
    for (const Case& c : cases) {
        const QByteArray record = holding(c.image).Format_Alg(c.number);
        EXPECT_EQ(record, "Alg**Data>" + c.digits + c.image + "<Alg**Data" + c.digits) << c.name;
        // Each tag takes 10 characters and each number 4, so 28 bytes surround the image: 52 for a
        // full one, 28 for an empty object.
        EXPECT_EQ(record.size(), 28 + c.image.size()) << c.name;

        const QByteArray open = "Alg**Data>" + c.digits;
        // The cut runs from after the opening number to the closing tag with the same number. For
        // the empty object it has length 0, and CopyFrom must then clear the image that the copy
        // started with.
        const QByteArray content = record.mid(open.size(), record.indexOf("<Alg**Data" + c.digits) - open.size());
        ObjAlgClass copy = holding(image(3, 3, 3));
        copy.CopyFrom(content);
        EXPECT_EQ(copy.DATA, c.image) << c.name;
    }
}

TEST(AlgorithmObject, RecordReaderTakesTheFirstOfSeveralRecordsAndKeepsTheImageOtherwise)
{
    const QByteArray first = holding(image(2, 0, 3)).Format_Alg(1);
    const QByteArray second = holding(image(0, 2, 0)).Format_Alg(2);
    const QByteArray before = image(1, 1, 1);
    struct Case {
        std::string name;
        QByteArray block;
        QByteArray expected;
    };
    // All blocks but the lone record, which has 52 bytes, are at least 110 bytes long, so the
    // others are judged by their tags and body and not by their length. The block with the closing
    // tag missing, for example, keeps 14 bytes of opening tag and 20 of the image, then 80 blanks.
    // An empty body is valid and empties the image, while one of 10 bytes is refused.
    const Case cases[] = {
        {"two records and padding", first + second + QByteArray(16, ' '), image(2, 0, 3)},
        {"one record alone is too short", first, before},
        {"closing tag missing", first.left(34) + QByteArray(80, ' '), before},
        {"opening tag missing", first.mid(1) + second.mid(1) + QByteArray(16, ' '), before},
        {"record of a damaged image", "Alg**Data>0001" + QByteArray(10, 'x') + "<Alg**Data0001" + QByteArray(80, ' '),
         before},
        {"record of an empty object", holding({}).Format_Alg(1) + second + QByteArray(30, ' '), QByteArray()},
    };
    for (const Case& c : cases) {
        ObjAlgClass alg = holding(before);
        alg.U_Format_ME(c.block);
        EXPECT_EQ(alg.DATA, c.expected) << c.name;
    }
}

// Queueing for the keyboard, against a whole-keyboard store.
class AlgorithmTransfer : public ::testing::Test {
protected:
    // What is written here is below the question that clears it.
    StoreGate::Clearance cleared = cleared_numbers::All();

    // The keyboard's ports, which every write needs.
    keyboard_ports::Installed ports;
    // One store serves the whole suite; the constructor empties the entries that the tests use.
    static void SetUpTestSuite() { store_ = new NQ4Class; }
    static void TearDownTestSuite()
    {
        delete store_;
        store_ = nullptr;
    }
    AlgorithmTransfer()
    {
        // The global pointer holds the store just for the length of a test. The destructor must
        // release it and not reset it, or the store would be deleted here and again in
        // TearDownTestSuite.
        Declaration_Module::NQ4OBJ.reset(store_);
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        // Takes the place of the progress window and notes what it was started with: the mode, the
        // queue's descriptions and what entry 42 of the store held at that moment.
        installProgressStandIn(this, [this](SpoolClass& queue, int mode) {
            started.push_back(mode);
            startedWith = queue.ItemDesc;
            storeWhileSending = store_->Alg[42].DATA;
        });
        // The tests below write to these three numbers; emptying them keeps one test's images from
        // the next.
        for (int number : {42, 43, 44})
            store_->Alg[std::size_t(number)] = ObjAlgClass();
    }
    ~AlgorithmTransfer() override
    {
        removeProgressStandIn(this);
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        (void)Declaration_Module::NQ4OBJ.release(); // the suite owns it
    }
    static NQ4Class& keyboard() { return *store_; }
    static SpoolClass& queue() { return *Write_Module::SendSpool; }

    std::vector<int> started;
    QStringList startedWith;
    QByteArray storeWhileSending;
    static inline NQ4Class* store_ = nullptr;
};

TEST_F(AlgorithmTransfer, SpoolQueuesPrepareDataAndSaveAndTheStoreFollows)
{
    const ObjAlgClass alg = holding(image(2, 0, 3));
    alg.Spool_Object(42, false);
    ASSERT_EQ(queue().Count(), 3);
    // One object makes three queue entries: the first without a description, then two under the
    // object's name and four-digit number.
    EXPECT_EQ(queue().ItemDesc, (QStringList{QString(), QStringLiteral("Alg 0042"), QStringLiteral("Alg 0042")}));
    EXPECT_EQ(queue().itemType, (QList<int>{149, -1, -1}));
    // The store takes the image when it is queued, before anything has been sent.
    EXPECT_EQ(keyboard().Alg[42].DATA, alg.DATA);
    EXPECT_TRUE(started.empty()) << "queueing starts nothing";

    // With true, an image that the store already holds is skipped; with false it is queued
    // regardless. The count therefore goes 3, 3, 6, and then 9 for a different image.
    alg.Spool_Object(42, true);
    EXPECT_EQ(queue().Count(), 3) << "the store holds the same image: nothing more is queued";
    alg.Spool_Object(42, false);
    EXPECT_EQ(queue().Count(), 6);

    holding(image(0, 2, 0)).Spool_Object(42, true);
    EXPECT_EQ(queue().Count(), 9) << "a different image is queued";
}

TEST_F(AlgorithmTransfer, AnEmptyAlgorithmQueuesAndSendsNothing)
{
    const ObjAlgClass empty;
    empty.Spool_Object(43, false);
    empty.Spool_Object_USER(43);
    // Holding the old queue keeps it alive, so a new one could not be given the same address and
    // pass for it.
    const std::shared_ptr<SpoolClass> before = Write_Module::SendSpool;
    empty.SendMe(43);
    EXPECT_EQ(Write_Module::SendSpool, before) << "no new queue for an empty algorithm";
    EXPECT_EQ(queue().Count(), 0);
    EXPECT_TRUE(started.empty());
}

TEST_F(AlgorithmTransfer, UserSpoolGivesTheStoreTheImageItSends)
{
    // The entry starts with another image, so the check on DATA shows that it was replaced and not
    // just that mDATA was set.
    keyboard().Alg[44].DATA = image(0, 0, 0);
    holding(image(3, 3, 3)).Spool_Object_USER(44);
    EXPECT_EQ(queue().Count(), 3);
    EXPECT_EQ(keyboard().Alg[44].mDATA, image(3, 3, 3));
    EXPECT_EQ(keyboard().Alg[44].DATA, image(3, 3, 3));
}

TEST_F(AlgorithmTransfer, SendMeReplacesTheQueueAndStartsItInTheSmallWindow)
{
    // Number 43 goes into the old queue and must be absent from startedWith below, which shows
    // that SendMe works on a queue of its own.
    holding(image(2, 2, 2)).Spool_Object(43, false); // left in the old queue
    const std::shared_ptr<SpoolClass> old = Write_Module::SendSpool;
    holding(image(2, 0, 3)).SendMe(42);
    EXPECT_NE(Write_Module::SendSpool, old);
    EXPECT_EQ(started, std::vector<int>{SpoolClass::Small});
    EXPECT_EQ(startedWith, (QStringList{QString(), QStringLiteral("Alg 0042"), QStringLiteral("Alg 0042")}));
    EXPECT_EQ(storeWhileSending, image(2, 0, 3));
}

} // namespace
