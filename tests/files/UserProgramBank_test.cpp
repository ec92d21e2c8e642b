// The user program bank file (programs 1025 to 2048) and the import of a
// program bank file, one bank or the user bank the editor saves, into the
// program library: a saved file loads back, both numberings of the records
// load, the transmit offer, the library filing and the files that are
// refused, with one message, without changing anything.
#include "model/ProgramImageFixture.h"
#include "support/RecordDamage.h"
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "controls/Global_Module.h"
#include "files/HLQ_FileM_Module.h"
#include "files/NQ4_File_Module.h"
#include "files/TaggedText.h"
#include "support/LibraryEntries.h"
#include "library/Lib_Prg_Module.h"
#include "model/NQ4Class.h"
#include "support/StandInHooks.h"
#include "main/KMAINView.h"
#include "device/M_TRNView.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using namespace NQ4_File_Module;

// A whole program image named for its seed, with its main category at byte
// 30.
QByteArray programImage(int seed, int category = 3)
{
    // The seed goes into the program's name, so images with different seeds differ and comparing
    // whole images shows which program landed where.
    return ProgramImageFixture::named(ProgramImageFixture::oneLayer(), QByteArray("Prog") + TaggedText::Number4(seed),
                                      category)
        .image;
}

// Format_PRG wraps the image in an outer tag pair that carries the number and an inner pair
// without one: "Prog*Dat*>0001Prog_Dat*>", the image, then "<Prog_Dat*<Prog*Dat*0001". The damage
// cases below cut into exactly this text.
QByteArray record(int number, const QByteArray& image)
{
    ObjProgramClass program;
    program.DATA = image;
    return program.Format_PRG(number);
}

// The bank number 000 stands between the opening tag and the first record, and the reader counts
// on those three characters. The map writes the records in ascending number order and cannot hold
// one number twice.
QByteArray userBank(const std::map<int, QByteArray>& records)
{
    QByteArray text = "ProgUBank>000";
    for (const auto& [number, image] : records)
        text += record(number, image);
    return text + "<ProgUBank000";
}

// Unlike the user bank, the closing tag carries no number here. The bank number is passed as three
// digits of text and written as it is, so a case can also use a bank such as 999.
QByteArray programBank(const QByteArray& bankNumber, const std::map<int, QByteArray>& records)
{
    QByteArray text = "Prog*Bank>" + bankNumber;
    for (const auto& [number, image] : records)
        text += record(number, image);
    return text + "<Prog*Bank";
}

// Compared character by character with what the dialog was asked, including the space before the
// line break.
const QString TransmitQuestion = QStringLiteral(
    "Transmit Program Data to USER Bank \nThis will replace existing programs in USER Bank.");
const QString SortQuestion = QStringLiteral("Sort bank programs into corresponding library categories?");

// The device image, the library, the current category and the hooks are all global, so SetUp
// builds them and TearDown undoes them. Otherwise one test's programs or callbacks would reach the
// next.
class UserProgramBank : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before any use of program() or device(), which dereference this pointer
        // without a check.
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Declaration_Module::NL = QStringLiteral("\n");
        HLQ_FileM_Module::FILEMANData.clear();
        // A repaint of any list other than the programs adds 100, so an expected count of 1 proves
        // both that there was a single repaint and that it was of the right list.
        setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::RefreshBankList, [this](KMAINView::BankList list) {
            repaints += list == KMAINView::BankList::Programs ? 1 : 100;
        });
        // Same weighting as the repaints: only kind 1 adds 1, so a total of 1 means one opening
        // with the right kind.
        setStandInHook(M_TRNView::Slot, this, &M_TRNView::Hooks::ShowTransmitRange, [this](int kind) { transmits += kind == 1 ? 1 : 100; });
        Lib_Prg_Module::Reset();
        // Category 4 is where the import files everything after Cancel, and also a program whose
        // own category the library does not have. The category test expects this number.
        Lib_Prg_Module::Cur_LPrgCat = 4;
    }
    void TearDown() override
    {
        // The hooks capture this fixture, so they have to go before it is destroyed; a later
        // repaint or transmit would otherwise call into a dead object.
        KMAINView::Slot.remove(this);
        M_TRNView::Slot.remove(this);
        Lib_Prg_Module::Reset();
        Lib_Prg_Module::Cur_LPrgCat = 0;
        Declaration_Module::NQ4OBJ.reset();
    }

    static NQ4Class& device() { return *Declaration_Module::NQ4OBJ; }
    // Indexed by program number, 1025 being the first user program, and returned by reference so
    // that a test can plant an image directly. The reference dies when a test replaces NQ4OBJ, so
    // call this again after a replacement instead of keeping it.
    static QByteArray& program(int number) { return device().ProgramsToWrite()[number].DATA; }
    QString path(const char* name) const { return folders.appDir() + QLatin1String(name); }
    // Each call overwrites the same bank.t_pb, so only the last text written can be loaded. The
    // check is EXPECT because the ASSERT macros need a function that returns void.
    QString file(const QByteArray& text) const
    {
        const QString f = path("bank.t_pb");
        EXPECT_TRUE(MacModule::Save_File(f, text));
        return f;
    }
    // Every program's image, to show that a refused load changed none.
    static QList<QByteArray> snapshot()
    {
        QList<QByteArray> images;
        for (const ObjProgramClass& p : device().Program)
            images << p.DATA;
        return images;
    }
    static QList<std::pair<int, QByteArray>> library()
    {
        return libraryEntries();
    }

    TempFolders folders;
    // Answers are scripted before a call, while questions and messages collect until cleared. A
    // test that loops over cases therefore clears the lists it compares at the start of each
    // round.
    ScriptedDialogs dialogs;
    int repaints = 0;
    int transmits = 0;
};

// Saves the first, a middle and the last user program plus the neighbour just below the range,
// then loads the file into a new device image. Planting 1024 on both sides catches an error of one
// at the lower edge.
TEST_F(UserProgramBank, TheSavedFileLoadsBackIntoTheUserPrograms)
{
    program(1025) = programImage(1);
    program(1500) = programImage(2);
    program(2048) = programImage(3);
    program(1024) = programImage(4);   // not a user program: not saved

    const QString saved = path("user.t_pb");
    ASSERT_TRUE(Save_Bank_Program_USER(false, saved));
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // The file holds the formatted text and nothing more, with no header or line-end conversion.
    EXPECT_EQ(text, S_Format_NQ4_Program_Bank_USER_Prg());
    EXPECT_TRUE(text.startsWith("ProgUBank>000Prog*Dat*>1025Prog_Dat*>"));
    EXPECT_TRUE(text.endsWith("<Prog*Dat*2048<ProgUBank000"));
    EXPECT_TRUE(text.contains("Prog*Dat*>1026Prog_Dat*><Prog_Dat*<Prog*Dat*1026")) << "an empty program keeps its record";
    // Counts opening tags only: the closing tag has the number where the opening one has ">", and
    // the inner tag is spelled with an underscore. 2048 - 1025 + 1 gives 1024 records, empty ones
    // included.
    EXPECT_EQ(text.count("Prog*Dat*>"), 1024);
    EXPECT_FALSE(text.contains(programImage(4)));

    // Into a fresh image whose user programs hold something else.
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    program(1025) = "old";
    program(1026) = programImage(9);   // its saved record is empty: kept
    program(1024) = "not a user program";
    // The first argument chooses between a file dialog and the given path, the last one whether
    // the transmission is offered afterwards.
    ASSERT_TRUE(LoadTo_Bank_Program_USER(false, saved, false));
    EXPECT_EQ(program(1025), programImage(1));
    EXPECT_EQ(program(1500), programImage(2));
    EXPECT_EQ(program(2048), programImage(3));
    EXPECT_EQ(program(1026), programImage(9));
    EXPECT_EQ(program(1024), "not a user program");
    EXPECT_EQ(repaints, 1) << "the program list shows what the store now holds, once";
    EXPECT_TRUE(dialogs.asked.isEmpty()) << "offer false asks nothing";
}

// A position n stands for program 1024 + n, so 3 loads into 1027 and 700 into 1724. Numbers that
// already lie in 1025 to 2048 are taken as they are.
TEST_F(UserProgramBank, RecordsNumberedByPositionOrByProgramBothLoad)
{
    const struct {
        const char* name;
        std::map<int, QByteArray> records;
        std::map<int, QByteArray> expected; // program number -> image
    } cases[] = {
        {"by position", {{1, programImage(1)}, {1024, programImage(2)}}, {{1025, programImage(1)}, {2048, programImage(2)}}},
        {"by program number", {{1025, programImage(1)}, {2048, programImage(2)}}, {{1025, programImage(1)}, {2048, programImage(2)}}},
        {"positions 3 and 700 only", {{3, programImage(5)}, {700, programImage(6)}}, {{1027, programImage(5)}, {1724, programImage(6)}}},
    };
    for (const auto& c : cases) {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        // None of the cases has a record for 1026, so this program must survive each load. It is
        // the one extra in the count below.
        program(1026) = "kept";
        ASSERT_TRUE(LoadTo_Bank_Program_USER(false, file(userBank(c.records)), false)) << c.name;
        for (const auto& [number, image] : c.expected)
            EXPECT_EQ(program(number), image) << c.name << " " << number;
        int changed = 0;
        // Counts the programs that are not empty, relying on a new NQ4Class starting with empty
        // ones. Two loaded records and the kept 1026 make 3, and a record stored anywhere else
        // would raise the count.
        for (int n = 1; n <= 5120; ++n)
            changed += !program(n).isEmpty();
        EXPECT_EQ(changed, int(c.expected.size()) + 1) << c.name << ": nothing else changed";
    }

    // A first record directly behind the opening tag loses three bytes of its
    // tag to the bank number: it is not found; the others are.
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    // Without the 000, the reader takes "Pro" as the bank number and is left with "g*Dat*>0001",
    // which matches no opening tag. Record 2 is untouched and goes to 1026.
    const QByteArray text = "ProgUBank>" + record(1, programImage(1)) + record(2, programImage(2)) + "<ProgUBank000";
    ASSERT_TRUE(LoadTo_Bank_Program_USER(false, file(text), false));
    EXPECT_TRUE(program(1025).isEmpty());
    EXPECT_EQ(program(1026), programImage(2));
}

TEST_F(UserProgramBank, ALoadOffersTheTransmissionAndOnlyYesOpensIt)
{
    const struct {
        int answer;
        int transmits;
    } cases[] = {{Dialogs::Yes, 1}, {Dialogs::No, 0}, {Dialogs::Cancel, 0}};
    const QString bank = file(userBank({{3, programImage(5)}}));
    for (const auto& c : cases) {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        // The counters add up over the whole test, so they start from zero for each answer.
        repaints = transmits = 0;
        dialogs.asked.clear();
        dialogs.answers = {c.answer};
        ASSERT_TRUE(LoadTo_Bank_Program_USER(false, bank, true)) << c.answer;
        EXPECT_EQ(repaints, 1) << "the program list shows the loaded names";
        EXPECT_EQ(dialogs.asked, QStringList{TransmitQuestion});
        // The answer also stays behind in the global OKSelect, for No and Cancel as well as for
        // Yes.
        EXPECT_EQ(Declaration_Module::OKSelect, c.answer);
        EXPECT_EQ(transmits, c.transmits) << c.answer;
        EXPECT_EQ(program(1027), programImage(5)) << "the loaded program stays, whatever the answer";
    }
}

TEST_F(UserProgramBank, DialogsOpenAndSaveTheProgramBankKind)
{
    program(1025) = programImage(1);
    dialogs.chosenPath = path("chosen.t_pb");
    // With the dialog on, the second argument is only the name proposed to the user; the file goes
    // to the path chosen there.
    ASSERT_TRUE(Save_Bank_Program_USER(true, QStringLiteral("My Bank")));
    EXPECT_EQ(dialogs.proposedNames, QStringList{QStringLiteral("My Bank")});
    // The saved text is also left in FILEMANData, the same buffer the library import reads from.
    EXPECT_EQ(HLQ_FileM_Module::FILEMANData, S_Format_NQ4_Program_Bank_USER_Prg());

    // Overwritten so that the next check can only pass if the load really brought the saved image
    // back.
    program(1025) = "changed";
    ASSERT_TRUE(LoadTo_Bank_Program_USER(true, QString(), false));
    EXPECT_EQ(program(1025), programImage(1));

    // An empty chosen path plays the part of a cancelled dialog. Both calls then return false, and
    // the load asks nothing even though the offer is on.
    dialogs.chosenPath.clear();
    program(1025) = "changed";
    EXPECT_FALSE(LoadTo_Bank_Program_USER(true, QString(), true));
    EXPECT_FALSE(Save_Bank_Program_USER(true, QString()));
    EXPECT_EQ(program(1025), "changed");
    EXPECT_TRUE(dialogs.asked.isEmpty());
}

TEST_F(UserProgramBank, BadFilesAreRefusedWithNothingChangedAndNothingOffered)
{
    const QByteArray good = userBank({{1, programImage(1)}, {2, programImage(2)}, {3, programImage(3)}});
    // Only record 2 loses its closing tag. Records 1 and 3 could still be read, yet the whole file
    // has to be refused.
    QByteArray lostClose = good;
    lostClose.replace("<Prog*Dat*0002", "");
    // "0x01" is not a four-digit number, so record 1 cannot be placed, and this too refuses the
    // whole file.
    QByteArray lostOpen = good;
    lostOpen.replace("Prog*Dat*>0001", "Prog*Dat*>0x01");
    const char* none = NoUserBankText;
    const char* damaged = nullptr; // the file named as damaged
    // The cases tell two refusals apart: no user bank with content, and a bank that is damaged.
    // Cutting 30 bytes removes the 13 of the bank's closing tag, the 14 of record 3's and 3 of its
    // inner one.
    const struct {
        const char* name;
        // Null and empty differ here: QByteArray() writes no file at all, while "" writes a file
        // of zero length.
        QByteArray text; // null: no file
        const char* message;
    } cases[] = {
        {"no file", QByteArray(), none},
        {"an empty file", "", none},
        {"binary bytes", QByteArray("\xf0\x00\x7f\xff\xf7", 5), none},
        {"cut before the bank's closing tag", good.left(good.size() - 30), damaged},
        {"no user bank section", programBank("000", {{1, programImage(1)}}), none},
        {"a section without records", "ProgUBank>000<ProgUBank000", none},
        {"records with empty bodies", "ProgUBank>000Prog*Dat*>0001<Prog*Dat*0001<ProgUBank000", none},
        {"a record's closing tag lost", lostClose, damaged},
        {"a record's number damaged", lostOpen, damaged},
    };
    for (const auto& c : cases) {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        program(1025) = "held";
        const QList<QByteArray> before = snapshot();
        dialogs.messages.clear();
        QString at = path("bad.t_pb");
        // Makes sure that the path really has no file for the null case. The other cases switch to
        // bank.t_pb, and the message must name whichever path was loaded.
        QFile::remove(at);
        if (!c.text.isNull())
            at = file(c.text);
        EXPECT_FALSE(LoadTo_Bank_Program_USER(false, at, true)) << c.name;
        EXPECT_TRUE(snapshot() == before) << c.name << ": no program changed";
        EXPECT_EQ(dialogs.messages,
                  QStringList{c.message ? QString::fromLatin1(c.message) : QStringLiteral("The file \"%1\" is damaged. Nothing was loaded from it.").arg(QDir::toNativeSeparators(at))})
            << c.name;
        EXPECT_TRUE(dialogs.asked.isEmpty()) << c.name;
        // The counters are not reset between cases, so a single repaint or transmission would fail
        // this case and the ones after it.
        EXPECT_EQ(repaints + transmits, 0) << c.name;
    }
}

// A record whose program is not whole (its inner closing tag edited away, a
// step-arpeggiator program cut by its last 10 bytes with its tags kept, a
// layer count of 200) is left out on both roads that read a program bank,
// and named before anything is offered or filed; the others come in.
TEST_F(UserProgramBank, AProgramThatIsNotWholeIsLeftOutAndNamedOnBothRoads)
{
    const QByteArray good = userBank({{1, programImage(1)}, {2, programImage(2)}, {3, programImage(3)}});
    QByteArray innerTagLost = good;
    // Searches from record 2's opening tag, so it hits that record's inner closing tag and not
    // record 1's. The ten characters put in match the tag's length, and the outer tags stay
    // intact, so only this record is affected.
    innerTagLost.replace(innerTagLost.indexOf("<Prog_Dat*", innerTagLost.indexOf("Prog*Dat*>0002")), 10, "xxxxxxxxxx");
    const struct {
        const char* name;
        QByteArray text;
    } damages[] = {
        {"its inner closing tag edited away", innerTagLost},
        {"a step arpeggiator program cut by its last 10 bytes", RecordDamage::cutImage(good, 138, 2, 10)},
        {"a layer count of 200", RecordDamage::setByte(good, 138, 2, 60, 200)},
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.name);
        // Makes sure the damage took hold; a helper that changed nothing would leave a good file
        // and the case would test nothing.
        ASSERT_NE(d.text, good);
        ASSERT_EQ(programImage(2)[25 + 132], 3) << "not an organ program";

        // The bank browser's FILE > Load User Program Data: positions 1 to 3
        // are programs 1025 to 1027.
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        // A held image shows that the bad record was skipped: neither its damaged image nor an
        // empty one may replace this.
        program(1026) = "held";
        dialogs.messages.clear();
        dialogs.asked.clear();
        dialogs.answers = {Dialogs::No};
        EXPECT_TRUE(LoadTo_Bank_Program_USER(false, file(d.text), true));
        EXPECT_EQ(program(1025), programImage(1));
        EXPECT_EQ(program(1026), "held") << "never kept";
        EXPECT_EQ(program(1027), programImage(3));
        const QStringList leftOut{QStringLiteral("These records of the file \"%1\" could not be read and were left "
                                                 "out:\nProgram 1026")
                                      .arg(path("bank.t_pb"))};
        EXPECT_EQ(dialogs.messages, leftOut);
        EXPECT_EQ(dialogs.asked, QStringList{TransmitQuestion});

        // Librarian > Import From Program Bank File.
        Lib_Prg_Module::Reset();
        dialogs.messages.clear();
        dialogs.asked.clear();
        dialogs.answers = {Dialogs::Yes};
        // The import reads this text, not a path, and yet its message must name bank.t_pb. No read
        // path is set here, so the name depends on the load above; keep the import after it.
        HLQ_FileM_Module::FILEMANData = d.text;
        EXPECT_TRUE(LoadTo_Bank_Program_Data_To_Lib());
        QList<QByteArray> filed;
        for (const auto& [category, image] : libraryEntries())
            filed << image;
        EXPECT_EQ(filed, (QList<QByteArray>{programImage(1), programImage(3)}));
        EXPECT_EQ(dialogs.messages, leftOut);
        EXPECT_EQ(dialogs.asked, QStringList{SortQuestion});
    }

    // Nothing whole in the file: named, nothing changed, nothing offered.
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    dialogs.messages.clear();
    dialogs.asked.clear();
    // With its only record left out, the load has nothing to store and returns false, whereas one
    // good record among bad ones is enough for true.
    EXPECT_FALSE(LoadTo_Bank_Program_USER(false, file(RecordDamage::cutImage(userBank({{1, programImage(1)}}), 138, 1, 10)),
                                          true));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("These records of the file \"%1\" could not be read and "
                                                           "were left out:\nProgram 1025")
                                                .arg(path("bank.t_pb"))});
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_TRUE(program(1025).isEmpty());
}

TEST_F(UserProgramBank, ImportReadsRecordsNumberedByBankOrElseByPosition)
{
    // The file Save USER Bank writes: its empty programs file nothing.
    program(1025) = programImage(11);
    program(2048) = programImage(12);
    // The text has all 1024 records, but only the first and the last hold an image, so two
    // programs are to be filed.
    const QByteArray saved = S_Format_NQ4_Program_Bank_USER_Prg();
    const struct {
        const char* name;
        QByteArray text;
        // These images all have category 3, so they land in one category and the library lists
        // them in the order they were filed.
        QList<QByteArray> filed; // in position order
    } userCases[] = {
        {"the user bank the editor saves", saved, {programImage(11), programImage(12)}},
        {"a user bank numbered by position", userBank({{3, programImage(13)}, {1024, programImage(14)}}),
         {programImage(13), programImage(14)}},
        {"a user bank numbered by program", userBank({{1030, programImage(15)}}), {programImage(15)}},
    };
    for (const auto& c : userCases) {
        Lib_Prg_Module::Reset();
        dialogs.answers = {Dialogs::Yes};
        dialogs.asked.clear();
        HLQ_FileM_Module::FILEMANData = c.text;
        ASSERT_TRUE(LoadTo_Bank_Program_Data_To_Lib()) << c.name;
        EXPECT_EQ(dialogs.asked, QStringList{SortQuestion}) << c.name;
        QList<QByteArray> filed;
        for (const auto& [category, image] : libraryEntries())
            filed << image;
        EXPECT_EQ(filed, c.filed) << c.name;
    }

    // Bank 7 starts at 7 * 128 + 1 = 897, but bank 32 at 32 * 128 = 4096, with nothing added. Bank
    // 5 covers 641 to 768, so a record 642 settles the numbering by bank and records 1 and 2 are
    // passed over. Bank 999 would start at 127873, which four digits cannot hold, so positions are
    // used.
    const struct {
        const char* name;
        QByteArray bank;
        std::map<int, QByteArray> records;
        QList<QByteArray> filed; // in position order
    } cases[] = {
        {"bank 7: 897 to 1024", "007", {{897, programImage(1)}, {1024, programImage(2)}}, {programImage(1), programImage(2)}},
        {"bank 32: 4096 to 4223", "032", {{4096, programImage(3)}, {4223, programImage(4)}}, {programImage(3), programImage(4)}},
        {"bank 0: 1 to 128", "000", {{1, programImage(5)}, {128, programImage(6)}}, {programImage(5), programImage(6)}},
        {"bank 5 numbered by position", "005", {{1, programImage(7)}, {2, programImage(8)}}, {programImage(7), programImage(8)}},
        {"bank 5 with one record by bank: the others are not read", "005",
         {{1, programImage(7)}, {2, programImage(8)}, {642, programImage(9)}}, {programImage(9)}},
        {"a bank number past four digits reads by position", "999", {{1, programImage(10)}}, {programImage(10)}},
    };
    for (const auto& c : cases) {
        Lib_Prg_Module::Reset();
        dialogs.answers = {Dialogs::Yes};
        HLQ_FileM_Module::FILEMANData = programBank(c.bank, c.records);
        ASSERT_TRUE(LoadTo_Bank_Program_Data_To_Lib()) << c.name;
        QList<QByteArray> filed;
        for (const auto& [category, image] : libraryEntries())
            filed << image;
        EXPECT_EQ(filed, c.filed) << c.name;
    }
}

TEST_F(UserProgramBank, ImportFilesByOwnCategoryOrIntoTheCurrentOne)
{
    // Categories 2 and 9, and 25, which names no category of the library.
    HLQ_FileM_Module::FILEMANData =
        programBank("000", {{1, programImage(1, 2)}, {2, programImage(2, 9)}, {3, programImage(3, 25)}});
    // Takes the image by value and changes the copy's byte 30, the main category, which is what
    // the import does to a program it files elsewhere.
    const auto withCategory = [](QByteArray image, int category) {
        image[30] = char(category);
        return image;
    };

    dialogs.answers = {Dialogs::Yes};   // OK: each to its own category
    ASSERT_TRUE(LoadTo_Bank_Program_Data_To_Lib());
    EXPECT_EQ(dialogs.asked, QStringList{SortQuestion});
    // OK and Cancel, Return pressing Cancel.
    EXPECT_EQ(dialogs.buttons, QList<Dialogs::Buttons>{Dialogs::Buttons::OkCancel});
    EXPECT_EQ(dialogs.defaults, QList<Dialogs::Answer>{Dialogs::Cancel});
    // Listed by category, not by file order: program 3 has the unknown category 25, goes to the
    // current category 4 with its byte rewritten, and so comes before program 2 in category 9. The
    // other two images stay unchanged.
    const QList<std::pair<int, QByteArray>> sorted{
        {2, programImage(1, 2)}, {4, withCategory(programImage(3, 25), 4)}, {9, programImage(2, 9)}};
    EXPECT_EQ(library(), sorted);

    // Cancel: all into the current category, its byte set to it; a second
    // import of the same file files every program again.
    Lib_Prg_Module::Libra_ClearStore();
    // FILEMANData is not refilled between the rounds: the import leaves its text in place, and the
    // second round reads it again.
    for (int round = 0; round < 2; ++round) {
        dialogs.answers = {Dialogs::Cancel};
        ASSERT_TRUE(LoadTo_Bank_Program_Data_To_Lib());
    }
    QList<std::pair<int, QByteArray>> current;
    // Both rounds append in file order, so seeds 1, 2, 3 appear twice in a row. Each image is
    // built with its original category and then set to 4, leaving byte 30 as the only change.
    for (int round = 0; round < 2; ++round) {
        for (int seed : {1, 2, 3})
            current.append({4, withCategory(programImage(seed, seed == 1 ? 2 : seed == 2 ? 9 : 25), 4)});
    }
    EXPECT_EQ(library(), current);
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE(4), 6);
    EXPECT_EQ(libraryEntries().size(), 6) << "no category outside the library";
}

TEST_F(UserProgramBank, ImportRefusalsAndRecordsThatCarryNoProgram)
{
    // Bodies of 99 bytes or fewer are found but carry nothing: the question
    // is still asked, nothing is filed, and the import succeeds.
    HLQ_FileM_Module::FILEMANData = programBank("000", {{1, QByteArray(50, 'x')}, {2, QByteArray()}});
    dialogs.answers = {Dialogs::Yes};
    EXPECT_TRUE(LoadTo_Bank_Program_Data_To_Lib());
    EXPECT_EQ(dialogs.asked, QStringList{SortQuestion});
    EXPECT_TRUE(libraryEntries().isEmpty());

    QByteArray broken = programBank("000", {{1, programImage(1)}, {2, programImage(2)}});
    broken.replace("<Prog*Dat*0002", "");
    QByteArray brokenUser = userBank({{1, programImage(1)}, {2, programImage(2)}});
    brokenUser.replace("<Prog*Dat*0002", "");
    QByteArray renumbered = programBank("000", {{1, programImage(1)}, {2, programImage(2)}});
    // The record keeps both its tags, but "00x2" is no number. This must be reported as damage and
    // not be skipped as a record that is not there.
    renumbered.replace("Prog*Dat*>0002", "Prog*Dat*>00x2");
    QByteArray renumberedUser = userBank({{1, programImage(1)}, {2, programImage(2)}});
    renumberedUser.replace("Prog*Dat*>0002", "Prog*Dat*>00x2");
    const QString noBank = QString::fromLatin1(NoProgramBankText);
    // The file the user chose to file into the library is named.
    HLQ_FileM_Module::FILEMANReadPath = path("bank.t_pb");
    const QString damaged = QStringLiteral("The file \"%1\" is damaged. Nothing was loaded from it.").arg(QDir::toNativeSeparators(path("bank.t_pb")));
    // Bank 3 covers 385 to 512 and positions run from 1 to 128, so a record 900 fits neither
    // numbering and counts as no bank. Chopping 4 characters leaves "<ProgUBan", which no longer
    // closes the user bank.
    const struct {
        const char* name;
        QByteArray text;
        QString told;
    } cases[] = {
        {"an empty text", "", noBank},
        {"a text of no bank kind", "Set*-Dat*>0001 a multi <Set*-Dat*0001", noBank},
        // Cut short: the bank opens and never closes.
        {"a one-bank tag without its closing tag", "Prog*Bank>000" + record(1, programImage(1)), damaged},
        {"no record in either numbering", programBank("003", {{900, programImage(1)}}), noBank},
        {"a user bank without records", "ProgUBank>000<ProgUBank000", noBank},
        {"a record cut short", broken, damaged},
        {"a user bank record cut short", brokenUser, damaged},
        {"a record's number damaged", renumbered, damaged},
        {"a user bank record's number damaged", renumberedUser, damaged},
        {"a user bank cut before its closing tag", userBank({{1, programImage(1)}}).chopped(4), damaged},
    };
    for (const auto& c : cases) {
        dialogs.asked.clear();
        dialogs.messages.clear();
        HLQ_FileM_Module::FILEMANData = c.text;
        EXPECT_FALSE(LoadTo_Bank_Program_Data_To_Lib()) << c.name;
        EXPECT_TRUE(dialogs.asked.isEmpty()) << c.name;
        // The library is not cleared between the cases, so anything filed by a refused import
        // would still show in the cases after it.
        EXPECT_TRUE(libraryEntries().isEmpty()) << c.name;
        EXPECT_EQ(dialogs.messages, QStringList{c.told}) << c.name;
    }
}

} // namespace
