// The data-file loader's loads: user programs and multis read, the ROM banks
// marked; algorithms and FX chains read and marked where they equal the
// built-in object of their number.
#include "device/MultiImageFixture.h"
#include "model/FXChainFixture.h"
#include "model/ProgramImageFixture.h"
#include "model/ProgramRecordDamage.h"
#include "support/RecordDamage.h"
#include "support/WholeImages.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "files/FactoryData.h"
#include "files/Load_Obj_from_File_Module.h"
#include "files/NQ4_File_Module.h"
#include "files/ROM_Obj_Module.h"
#include "files/RecordsLeftOut.h"
#include "files/TaggedText.h"
#include "model/NQ4Class.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Load_Obj_from_File_Module;

// A whole program image named for its number.
QByteArray numberedImage(int number)
{
    // The number is part of the name inside the image, so images of different numbers differ and a
    // test can tell which record reached which slot.
    return ProgramImageFixture::named(ProgramImageFixture::oneLayer(), "program " + QByteArray::number(number)).image;
}
// The image lies in a second pair of tags within the numbered record. The inner tags have an
// underscore where the outer ones have an asterisk, so a search for Prog*Dat*> does not stop at
// Prog_Dat*>.
QByteArray programRecord(int number, const QByteArray& image)
{
    return TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", number, "Prog_Dat*>" + image + "<Prog_Dat*");
}
// Nested as for programs, but the inner tags differ from the outer ones by a hyphen in place of an
// asterisk; chainRecord() does the same.
QByteArray multiRecord(int number, const QByteArray& image)
{
    return TaggedText::Record("Set**Dat*>", "<Set**Dat*", number, "Set*-Dat*>" + image + "<Set*-Dat*");
}
QByteArray chainRecord(int number, const QByteArray& image)
{
    return TaggedText::Record("FX***Data>", "<FX***Data", number, "FX*-*Data>" + image + "<FX*-*Data");
}
// Algorithms have no inner pair: the image follows the four digits directly.
QByteArray algRecord(int number, const QByteArray& image)
{
    return TaggedText::Record("Alg**Data>", "<Alg**Data", number, image);
}
// Where char is signed, a fill of 0x80 or more is negative; the cast turns it into the byte value
// from 128 to 255.
QByteArray alg(char fill) { return WholeImages::algorithm(static_cast<unsigned char>(fill)); }
// A whole chain named for fill, its box's values fill.
QByteArray chain(char fill)
{
    return FXChainFixture::Chain(QByteArray("chain ") + fill).box(fill, 3, {fill, fill}).info(1, {}).image();
}
// A whole multi named for fill.
QByteArray multi(char fill) { return multi_image::multiImage(QByteArray("multi ") + fill, {{.program = 1025}}); }

// googletest builds a new fixture object for each test, so both stores start out empty. The target
// receives the load, and the reference stands for the built-in objects: a slot that a test does
// not fill there counts as an empty built-in. The bank ends are globals that outlive the test,
// which is why they are saved and put back.
class UserBankLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedPrgEnd = Global_Module::Bank_USER_Prg_end;
        savedMltEnd = Global_Module::Bank_USER_Mlt_end;
        // For programs this makes 1025 to 2048 the range that is read, both ends included.
        Global_Module::Bank_USER_Prg_end = 2048;
        Global_Module::Bank_USER_Mlt_end = 2048;
    }
    void TearDown() override
    {
        Global_Module::Bank_USER_Prg_end = savedPrgEnd;
        Global_Module::Bank_USER_Mlt_end = savedMltEnd;
        // The object and its flag go together: a flag left set would claim an object that is no
        // longer there.
        ROM_Obj_Module::rom_OBJECT.reset();
        ROM_Obj_Module::rom_OBJECT_intialized = false;
        Declaration_Module::NQ4OBJ.reset();
    }

    NQ4Class target;
    NQ4Class reference;
    int savedPrgEnd = 0, savedMltEnd = 0;
};

TEST_F(UserBankLoad, ProgramsOfTheROMBanksAreMarkedNotRead)
{
    // The section holds a record for each number from 1 to 2049, so a slot that stays empty was
    // passed over by the loader and not merely absent from the file.
    QByteArray section;
    for (int number = 1; number <= 2049; ++number)
        section += programRecord(number, numberedImage(number));
    LoadTo_USER_Program_All(target, reference, section);
    // 1024 here and 1025 in the next loop are the two sides of the border between ROM and user
    // banks.
    for (int number : {1, 2, 512, 1024}) {
        EXPECT_TRUE(target.Program[number].ROM) << number;
        EXPECT_TRUE(target.Program[number].DATA.isEmpty()) << number;
    }
    for (int number : {1025, 1026, 1500, 2047, 2048}) {
        EXPECT_FALSE(target.Program[number].ROM) << number;
        EXPECT_EQ(target.Program[number].DATA, numberedImage(number)) << number;
    }
    // Beyond the user bank's end nothing is read.
    EXPECT_TRUE(target.Program[2049].DATA.isEmpty());
    EXPECT_FALSE(target.Program[2049].ROM);
}

TEST_F(UserBankLoad, TheUserBankEndBoundsTheRead)
{
    // The end is the last number read, not the first one left out: with 1100, record 1100 is taken
    // and 1101 is not.
    Global_Module::Bank_USER_Prg_end = 1100;
    LoadTo_USER_Program_All(target, reference, programRecord(1100, numberedImage(1100)) + programRecord(1101, numberedImage(1101)));
    EXPECT_EQ(target.Program[1100].DATA, numberedImage(1100));
    EXPECT_TRUE(target.Program[1101].DATA.isEmpty());
}

TEST_F(UserBankLoad, AMultiSectionWithoutRecordsOnlyMarksTheROMBank)
{
    // Both slots are filled beforehand and must keep their data, as the section has no record for
    // them. Slot 5 also shows that marking a slot sets ROM without clearing DATA.
    target.MultisToWrite()[1025].DATA = "user multi";
    target.MultisToWrite()[5].DATA = "rom multi";
    LoadTo_USER_Setup_All(target, reference, "Set**Bank><Set**Bank");
    // ASSERT stops at the first unmarked number instead of reporting up to 1024 of them.
    for (int number = 1; number <= 1024; ++number)
        ASSERT_TRUE(target.Multi[number].ROM) << number;
    EXPECT_EQ(target.Multi[5].DATA, "rom multi");
    EXPECT_EQ(target.Multi[1025].DATA, "user multi");
    EXPECT_FALSE(target.Multi[1025].ROM);

    const QByteArray image = multi('m');
    // Number 1030 is a user multi and is read. Number 3 lies in the ROM bank, so its record is
    // skipped although it is whole, and the slot stays as empty as it was.
    LoadTo_USER_Setup_All(target, reference, multiRecord(1030, image) + multiRecord(3, image));
    EXPECT_EQ(target.Multi[1030].DATA, image);
    EXPECT_FALSE(target.Multi[1030].ROM);
    EXPECT_TRUE(target.Multi[3].DATA.isEmpty());
}

TEST_F(UserBankLoad, AlgorithmsAreMarkedWhereTheyEqualTheBuiltInOfTheirNumber)
{
    // The built-ins are a at 5 and 6, x at 8 and b at 9, with none at 7. Comparison goes by number
    // alone: record 8 carries b, the same as built-in 9, but it is held against x and stays
    // unmarked.
    reference.Alg[5].DATA = alg('a');
    reference.Alg[6].DATA = alg('a');
    reference.Alg[8].DATA = alg('x');
    reference.Alg[9].DATA = alg('b');
    QByteArray oneByteOff = alg('a');
    oneByteOff[4] = 'z';
    const struct {
        int number;
        QByteArray image;
        bool marked;
        const char* why;
    } cases[] = {
        {5, alg('a'), true, "equal to the built-in"},
        {6, oneByteOff, false, "one byte different"},
        {7, alg('a'), false, "no built-in at the number"},
        {8, alg('b'), false, "equal to the built-in of another number"},
    };
    QByteArray section = "Alg**Bank>";
    for (const auto& c : cases)
        section += algRecord(c.number, c.image);
    section += "<Alg**Bank";
    LoadTo_USER_Alg_All(target, reference, section);
    // An algorithm that is marked is still read: DATA must hold the image from the file in all
    // four cases, unlike the programs of the ROM banks, which are marked and left empty.
    for (const auto& c : cases) {
        EXPECT_EQ(target.Alg[c.number].DATA, c.image) << c.why;
        EXPECT_EQ(target.Alg[c.number].ROM, c.marked) << c.why;
    }
    // A number without a record is neither read nor compared, though both
    // stores hold an empty algorithm there.
    EXPECT_FALSE(target.Alg[10].ROM);
    EXPECT_FALSE(target.Alg[1].ROM);
}

TEST_F(UserBankLoad, ChainsAreComparedAsTheirReaderLeavesThem)
{
    // Built-in chains exist at 1 and 3 only. The bodies at 2 and 3 have no inner tags, so reading
    // them gives empty DATA, and it is this result that is compared, not the bytes in the file.
    reference.FXXChain[1].DATA = chain('1');
    reference.FXXChain[3].DATA = chain('3');
    const QByteArray section = chainRecord(1, chain('1'))
                               // Bodies too short to hold a chain leave it empty.
                               + TaggedText::Record("FX***Data>", "<FX***Data", 2, "short")
                               + TaggedText::Record("FX***Data>", "<FX***Data", 3, "short")
                               + chainRecord(4, chain('4')) + chainRecord(8100, chain('1'));
    LoadTo_USER_FXChain_All(target, reference, section);
    EXPECT_EQ(target.FXXChain[1].DATA, chain('1'));
    EXPECT_TRUE(target.FXXChain[1].ROM);
    // Empty equals the empty built-in at 2, not the built-in chain at 3.
    EXPECT_TRUE(target.FXXChain[2].DATA.isEmpty());
    EXPECT_TRUE(target.FXXChain[2].ROM);
    EXPECT_TRUE(target.FXXChain[3].DATA.isEmpty());
    EXPECT_FALSE(target.FXXChain[3].ROM);
    // Chain 4 is whole but has an empty built-in at its number, and 8100 repeats the bytes of
    // built-in 1 under another number. Both are read and neither is marked.
    EXPECT_EQ(target.FXXChain[4].DATA, chain('4'));
    EXPECT_FALSE(target.FXXChain[4].ROM);
    EXPECT_EQ(target.FXXChain[8100].DATA, chain('1'));
    EXPECT_FALSE(target.FXXChain[8100].ROM);
    // Both stores are empty at 5, just as at 2, but there is no record for it, so no comparison
    // takes place and no mark is set.
    EXPECT_FALSE(target.FXXChain[5].ROM);
}

TEST_F(UserBankLoad, ASecondFileNeverClearsAMark)
{
    reference.Alg[5].DATA = alg('a');
    reference.FXXChain[5].DATA = chain('a');
    LoadTo_USER_Alg_All(target, reference, algRecord(5, alg('a')));
    LoadTo_USER_FXChain_All(target, reference, chainRecord(5, chain('a')));
    ASSERT_TRUE(target.Alg[5].ROM);
    ASSERT_TRUE(target.FXXChain[5].ROM);

    // The second load replaces the data with u, which differs from the built-in a, and the mark
    // stays. After several loads a mark therefore says that one of them matched the built-in, not
    // that the present data does.
    LoadTo_USER_Alg_All(target, reference, algRecord(5, alg('u')));
    LoadTo_USER_FXChain_All(target, reference, chainRecord(5, chain('u')));
    EXPECT_EQ(target.Alg[5].DATA, alg('u'));
    EXPECT_TRUE(target.Alg[5].ROM);
    EXPECT_EQ(target.FXXChain[5].DATA, chain('u'));
    EXPECT_TRUE(target.FXXChain[5].ROM);
}

TEST_F(UserBankLoad, BadSectionsReadOnlyWholeRecords)
{
    QByteArray binary;
    // Neighbouring bytes differ by 197 modulo 256, a step that no tag contains, so the text runs
    // through all 256 byte values without ever forming a tag. The formula gives the same bytes on
    // each run.
    for (int i = 0; i < 50000; ++i)
        binary.append(char((i * 197 + 3) & 0xFF));
    // The last 24 bytes are closing tags, 10 inner and 14 outer. Dropping 30 bytes takes them and
    // 6 bytes of image 1026, while record 1025 stays whole.
    const QByteArray whole = programRecord(1025, numberedImage(1025)) + programRecord(1026, numberedImage(1026));
    // The flags first and second tell whether 1025 and 1026 come from the section; otherwise the
    // earlier data must remain. The flag readWhole is the expected return value: true for an empty
    // section, where nothing is left out, and false where something could not be read.
    const struct {
        const char* name;
        QByteArray section;
        bool first, second, readWhole;
    } cases[] = {
        {"empty", QByteArray(), false, false, true},
        {"binary", binary, false, false, false},
        {"truncated", whole.left(whole.size() - 30), true, false, false},
        {"numbers out of order", programRecord(1026, numberedImage(1026)) + programRecord(1025, numberedImage(1025)),
         true, false, false},
        {"whole", whole, true, true, true},
    };
    // With the numbers out of order, finding 1025 takes the reader past record 1026, which stands
    // in front of it. Record 1026 is then not found, and the load reports false though both
    // records are whole.
    for (const auto& c : cases) {
        NQ4Class store;
        store.ProgramsToWrite()[1025].DATA = "kept";
        store.ProgramsToWrite()[1026].DATA = "kept";
        EXPECT_EQ(LoadTo_USER_Program_All(store, reference, c.section), c.readWhole) << c.name;
        // These loaders get a section with no records of their own kinds; the checks below show
        // that they leave the programs alone.
        LoadTo_USER_Setup_All(store, reference, c.section);
        LoadTo_USER_Alg_All(store, reference, c.section);
        LoadTo_USER_FXChain_All(store, reference, c.section);
        EXPECT_EQ(store.Program[1025].DATA, c.first ? numberedImage(1025) : QByteArray("kept")) << c.name;
        EXPECT_EQ(store.Program[1026].DATA, c.second ? numberedImage(1026) : QByteArray("kept")) << c.name;
        // The ROM bank is marked whatever the section holds, even when it is empty or binary.
        EXPECT_TRUE(store.Program[1024].ROM) << c.name;
    }
}

TEST_F(UserBankLoad, AnAllDataFileSavedByTheEditorLoadsAgainstTheBuiltInStore)
{
    // Save_ALL_NQ4 is given no store, so what it is to save has to be put into the global one;
    // device is just a reference to that.
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    NQ4Class& device = *Declaration_Module::NQ4OBJ;
    ROM_Obj_Module::Initialize_ROM_Obj();
    const NQ4Class& builtIn = *ROM_Obj_Module::rom_OBJECT;
    // Without data in the built-ins, the comparisons for number 1 below would only match empty
    // with empty and prove nothing.
    ASSERT_FALSE(builtIn.Alg[1].DATA.isEmpty());
    ASSERT_FALSE(builtIn.FXXChain[1].DATA.isEmpty());

    // Program 5 has data in the device but lies in the ROM banks, so it comes out of the load
    // marked and empty; 1500 is a user program and comes back with its image.
    device.ProgramsToWrite()[5].DATA = numberedImage(5);
    device.ProgramsToWrite()[1500].DATA = numberedImage(1500);
    device.MultisToWrite()[1030].DATA = multi('m');
    device.Alg[1].DATA = builtIn.Alg[1].DATA;
    device.Alg[2].DATA = alg('u');
    device.FXXChain[1].DATA = builtIn.FXXChain[1].DATA;
    device.FXXChain[3].DATA = chain('u');
    const QByteArray allData = NQ4_File_Module::Save_ALL_NQ4(QStringLiteral("SSS"));

    NQ4Class list;
    Load_ALL_User(list, builtIn, allData);
    EXPECT_TRUE(list.Program[5].DATA.isEmpty());
    EXPECT_TRUE(list.Program[5].ROM);
    EXPECT_EQ(list.Program[1500].DATA, numberedImage(1500));
    EXPECT_FALSE(list.Program[1500].ROM);
    EXPECT_EQ(list.Multi[1030].DATA, device.Multi[1030].DATA);
    EXPECT_TRUE(list.Multi[1].ROM);
    EXPECT_EQ(list.Alg[1].DATA, builtIn.Alg[1].DATA);
    EXPECT_TRUE(list.Alg[1].ROM);
    EXPECT_EQ(list.Alg[2].DATA, alg('u'));
    EXPECT_FALSE(list.Alg[2].ROM);
    EXPECT_TRUE(list.FXXChain[1].ROM);
    EXPECT_EQ(list.FXXChain[3].DATA, chain('u'));
    EXPECT_FALSE(list.FXXChain[3].ROM);
}

// An all-data file gives what can be read of it: a record that cannot be
// read (damaged, or not laid out whole with its tags kept) is left out and
// named, whatever its kind, and never taken; only a file of which nothing
// can be read, or no data file at all, leaves the store as it was.
TEST_F(UserBankLoad, AnAllDataFileGivesWhatCanBeReadAndNamesWhatItLeavesOut)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    NQ4Class& device = *Declaration_Module::NQ4OBJ;
    device.ProgramsToWrite()[1500].DATA = numberedImage(1500);
    device.ProgramsToWrite()[1501].DATA = numberedImage(1501);
    device.MultisToWrite()[1400].DATA = multi('m');
    device.FXXChain[1300].DATA = chain('c');
    device.Alg[1200].DATA = alg('u');
    const QByteArray allData = NQ4_File_Module::Save_ALL_NQ4(QStringLiteral("SSS"));
    // The tags in front of the image take 24 bytes, so 200 bytes from the start of the record lie
    // inside the image. A cut there leaves record 1501 without its closing tags and loses the
    // sections behind the programs, so only 1500 can be taken.
    const qsizetype inPrograms = allData.indexOf("Prog*Dat*>1501") + 200;
    QByteArray renumbered = allData;
    // Only the opening tag has '>' before its digits, so the closing tag keeps 1501 and the two no
    // longer agree.
    renumbered.replace("Prog*Dat*>1501", "Prog*Dat*>15x1");
    QByteArray binary;
    for (int i = 0; i < 4000; ++i)
        binary.append(char((i * 197 + 3) & 0xFF));
    // A section's closing tag damaged, so the section runs on into the next
    // ones: the programs' into every other section, the chains' to the end.
    QByteArray programsUnclosed = allData;
    // One letter changes and the length does not, so everything else in the file stays at its
    // position.
    programsUnclosed.replace("<Prog*Bank", "<Prog*Bxnk");
    QByteArray chainsUnclosed = allData;
    chainsUnclosed.replace("<FX***Bank", "<FX***Bxnk");
    // The one record a file holds, damaged: nothing else to read.
    const QByteArray onlyOne = "Prog*Bank>" + ProgramRecordDamage::cutImage(programRecord(1501, numberedImage(1501)), 1501, 300)
                               + "<Prog*Bank" + QByteArray(600, ' ');
    using RecordDamage::cutImage;

    // One bit for each object that a text should deliver; 31 is all five. All & ~P1501 is 31 - 2 =
    // 29: everything but program 1501.
    enum Taken { P1500 = 1, P1501 = 2, Multi = 4, Chain = 8, Alg = 16, All = 31, None = 0 };
    // Two of the texts are filled up with 600 spaces. As 500 bytes already count as too short, the
    // length could otherwise decide the result in place of the contents.
    const struct {
        const char* name;
        QByteArray text;
        AllDataLoad result;
        int taken;
        QStringList leftOut;
    } cases[] = {
        {"as saved", allData, AllDataLoad::Loaded, All, {}},
        {"500 bytes", allData.left(500), AllDataLoad::TooShort, None, {}},
        {"empty", QByteArray(), AllDataLoad::TooShort, None, {}},
        {"truncated inside the programs", allData.left(inPrograms), AllDataLoad::Partly, P1500,
         {"Program 1501", "the end of the Program section"}},
        // The loader's four sections whole, the file cut in a later one.
        {"truncated inside the key maps", allData.left(allData.indexOf("KeyM*Bank>") + 100), AllDataLoad::Partly, All,
         {"the end of the Keymap section"}},
        {"a record number edited by hand", renumbered, AllDataLoad::Partly, All & ~P1501, {"Program 1501"}},
        {"a program image cut 300 bytes short", ProgramRecordDamage::cutImage(allData, 1501, 300), AllDataLoad::Partly,
         All & ~P1501, {"Program 1501"}},
        {"a program's layer count 200", ProgramRecordDamage::layerCount(allData, 1501, 200), AllDataLoad::Partly,
         All & ~P1501, {"Program 1501"}},
        {"a multi cut 40 bytes short", cutImage(allData, TransferType::Multi, 1400, 40), AllDataLoad::Partly,
         All & ~Multi, {"Multi 1400"}},
        {"a chain cut 100 bytes short", cutImage(allData, TransferType::FXChain, 1300, 100), AllDataLoad::Partly,
         All & ~Chain, {"FX Chain 1300"}},
        {"an algorithm cut 4 bytes short", cutImage(allData, TransferType::Algorithm, 1200, 4), AllDataLoad::Partly,
         All & ~Alg, {"Algorithm 1200"}},
        {"the programs' section never closed", programsUnclosed, AllDataLoad::Partly, All,
         {"the end of the Program section"}},
        {"the chains' section never closed", chainsUnclosed, AllDataLoad::Partly, All,
         {"the end of the FX Chain section"}},
        {"its only record damaged", onlyOne, AllDataLoad::Damaged, None, {"Program 1501"}},
        {"binary, no sections", binary, AllDataLoad::Foreign, None, {}},
        {"none of the four sections", "Song*Bank>" + QByteArray(600, ' ') + "<Song*Bank", AllDataLoad::Loaded, None,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NQ4Class store;
        // Slot 1500 holds data that a readable file replaces, and 1600 data for which none of the
        // texts has a record.
        store.ProgramsToWrite()[1500].DATA = "kept";
        store.ProgramsToWrite()[1600].DATA = "an earlier file's";
        // A new list for each case keeps the names of one text out of the next one's lines.
        RecordsLeftOut::LeftOut leftOut;
        EXPECT_EQ(LoadAllData(store, reference, c.text, &leftOut), c.result);
        EXPECT_EQ(leftOut.Lines(), c.leftOut);
        // Where its bit is clear, 1500 must still hold its earlier data; the four slots after it
        // had none and must be empty.
        EXPECT_EQ(store.Program[1500].DATA, c.taken & P1500 ? numberedImage(1500) : QByteArray("kept"));
        EXPECT_EQ(store.Program[1501].DATA, c.taken & P1501 ? numberedImage(1501) : QByteArray());
        EXPECT_EQ(store.Multi[1400].DATA, c.taken & Multi ? multi('m') : QByteArray());
        EXPECT_EQ(store.FXXChain[1300].DATA, c.taken & Chain ? chain('c') : QByteArray());
        EXPECT_EQ(store.Alg[1200].DATA, c.taken & Alg ? alg('u') : QByteArray());
        // A second file merges: what it does not hold stays.
        EXPECT_EQ(store.Program[1600].DATA, QByteArray("an earlier file's"));
        // The mark shows whether the load touched the store at all: TooShort, Damaged and Foreign
        // leave even program 1 unmarked. A file with only a Song section counts as Loaded, so it
        // sets the marks though it delivers none of the five objects.
        EXPECT_EQ(store.Program[1].ROM, c.result == AllDataLoad::Loaded || c.result == AllDataLoad::Partly);
    }
}

} // namespace
