// The program library's store: what each adder takes, where its copy goes,
// the duplicate test, the default library file read on first need, and the
// guard over the ROM bank.
#include "library/Lib_Prg_Module.h"
#include "model/ProgramImageFixture.h"
#include "support/LibraryEntries.h"
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

namespace {

// A program image of the size, name in front and main category in byte 30;
// the bytes behind vary with the seed, zero bytes among them.
QByteArray storeImage(const QByteArray& name, int category, int size = 400, int seed = 0)
{
    // Bytes 0 to 19 stay zero for the name, and the pattern starts at 20. Byte 30 is set last
    // because the pattern has already written there: with seed 0 it held 210 (30 * 7). An image of
    // 30 bytes or fewer has no category byte, hence the size check.
    QByteArray b(size, '\0');
    for (int i = 20; i < size; ++i)
        b[i] = char((i * 7 + seed) % 251);
    b.replace(0, name.size(), name);
    if (size > 30)
        b[30] = char(category);
    return b;
}

// A program laid out whole under the name and category, as a library file
// holds its programs.
QByteArray wholeImage(const QByteArray& name, int category)
{
    return ProgramImageFixture::named(ProgramImageFixture::oneLayer(), name, category).image;
}

// The library is static state shared by the whole test program, so it is reset on both sides of
// each test. The folders and dialogs are members, so they exist before SetUp and are still there
// when TearDown resets the library.
class LibraryStore : public ::testing::Test {
protected:
    void SetUp() override { Lib_Prg_Module::Reset(); }
    void TearDown() override { Lib_Prg_Module::Reset(); }
    TempFolders folders;
    ScriptedDialogs dialogs;
};

TEST_F(LibraryStore, EachAdderTakesWhatItShould)
{
    using Adder = void (*)(const ObjProgramClass&, int);
    // The three adders share one signature, which lets a single table run the same image through
    // each and show where their rules differ.
    const Adder outside = Lib_Prg_Module::Add_Program_To_Lib;
    const Adder grid = Lib_Prg_Module::Libra_Program_AddItem;
    const Adder bank = Lib_Prg_Module::AddPresetToLibLg;
    const QByteArray piano = storeImage("Grand", 3);
    QByteArray oneByteOff = piano;
    // With seed 0, byte 200 is 1400 % 251 = 145 and becomes 146. Name, size and category stay
    // equal, so only a comparison of the contents can tell the two images apart.
    oneByteOff[200] = char(oneByteOff[200] + 1);
    const struct {
        const char* name;
        Adder add;
        QByteArray held;  // already in category 3
        QByteArray given; // added to the category
        int category;
        // The expected entries as category and image. An added copy has byte 30 rewritten to the
        // category it is filed under: the 40-byte image made with category 2 is expected back with
        // 3.
        QList<std::pair<int, QByteArray>> after;
        bool working;
    } cases[] = {
        {"outside: an empty image", outside, {}, {}, 3, {}, false},
        {"outside: a duplicate is added again", outside, piano, piano, 3, {{3, storeImage("Grand", 3)}, {3, storeImage("Grand", 3)}}, true},
        {"outside: a short image is taken", outside, {}, storeImage("Short", 2, 40), 3, {{3, storeImage("Short", 3, 40)}}, true},
        {"grid: 99 bytes", grid, {}, storeImage("Short", 3, 99), 3, {}, false},
        {"grid: 100 bytes", grid, {}, storeImage("Short", 3, 100), 3, {{3, storeImage("Short", 3, 100)}}, true},
        {"grid: a duplicate", grid, piano, piano, 3, {{3, storeImage("Grand", 3)}}, false},
        {"grid: the same program in another category", grid, piano, piano, 7,
         {{3, storeImage("Grand", 3)}, {7, storeImage("Grand", 7)}}, true},
        {"grid: the same name, one byte differing", grid, piano, oneByteOff, 3,
         {{3, storeImage("Grand", 3)}, {3, [&] { QByteArray b = oneByteOff; b[30] = 3; return b; }()}}, true},
        {"bank: an empty image", bank, {}, {}, 3, {}, false},
        {"bank: a duplicate", bank, piano, piano, 3, {{3, storeImage("Grand", 3)}}, false},
        {"bank: a short image is taken, not flagged", bank, {}, storeImage("Short", 3, 40), 3, {{3, storeImage("Short", 3, 40)}}, false},
        {"a category past the last files under 0", grid, {}, piano, 21, {{0, storeImage("Grand", 0)}}, true},
        {"a negative category files under 0", outside, {}, piano, -1, {{0, storeImage("Grand", 0)}}, true},
    };
    for (const auto& c : cases) {
        Lib_Prg_Module::Reset();
        // The held program goes in through AppendCopy, which leaves LIB_PRG_On unset; otherwise
        // the refused duplicates could not expect false below.
        if (!c.held.isEmpty())
            Lib_Prg_Module::AppendCopy(programOf(c.held), 3);
        const ObjProgramClass given = programOf(c.given);
        c.add(given, c.category);
        EXPECT_EQ(libraryEntries(), c.after) << c.name;
        // The flag is raised by a successful outside or grid add. A refused add leaves it alone,
        // and so does a bank add even when the program is taken.
        EXPECT_EQ(Lib_Prg_Module::LIB_PRG_On, c.working) << c.name;
        EXPECT_EQ(given.DATA, c.given) << c.name << ": the source keeps its own category";
    }
}

TEST_F(LibraryStore, EntriesAreTheLibrarysOwnCopies)
{
    // One source is filed twice, then the source and the copy in category 3 are renamed. The copy
    // in category 7 must show neither change, and the source must keep category 5 although its
    // copies carry 3 and 7.
    ObjProgramClass source = programOf(storeImage("Strings", 5));
    Lib_Prg_Module::Libra_Program_AddItem(source, 3);
    Lib_Prg_Module::Libra_Program_AddItem(source, 7);
    source.ReName("Changed");
    Lib_Prg_Module::LIB_PRG[3][0].ReName("Renamed");
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG[7][0].DATA, storeImage("Strings", 7));
    EXPECT_EQ(source.CatM(), 5);
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE(3), 1);
    // Asking for the size of a category past the last is allowed and gives 0.
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE(21), 0);
}

TEST_F(LibraryStore, AnOutsideAddReadsTheDefaultLibraryFirst)
{
    // The file needs a complete program, so wholeImage is used here instead of the patterned bytes
    // of storeImage. It is written before any add, since the first outside add is what reads it.
    ObjProgramClass saved = programOf(wholeImage("Saved", 2));
    folders.writePref("nqd.4prl", saved.Format_LIB(0));

    // The library grid never reads it.
    Lib_Prg_Module::Libra_Program_AddItem(programOf(storeImage("Grid", 4)), 4);
    EXPECT_EQ(libraryEntries(), (QList<std::pair<int, QByteArray>>{{4, storeImage("Grid", 4)}}));

    // Drops the grid's entry and the working state it set; without this the outside add would not
    // read the file.
    Lib_Prg_Module::Reset();
    Lib_Prg_Module::Add_Program_To_Lib(programOf(storeImage("Added", 9)), 6);
    const QList<std::pair<int, QByteArray>> both{{2, wholeImage("Saved", 2)}, {6, storeImage("Added", 6)}};
    EXPECT_EQ(libraryEntries(), both);
    // Once the working library, the file is not read again; after New it is.
    Lib_Prg_Module::Add_Program_To_Lib(programOf(storeImage("Added", 9)), 6);
    // Category 2 still holds one program after the second outside add, so "Saved" was not loaded
    // again. That add itself does go in, as outside adds accept duplicates.
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE(2), 1);
    Lib_Prg_Module::Libra_ClearStore();
    Lib_Prg_Module::Add_Program_To_Lib(programOf(storeImage("After New", 9)), 6);
    // Both "Added" copies are gone and "Saved" is back from the file, filed ahead of the new
    // program.
    EXPECT_EQ(libraryEntries(), (QList<std::pair<int, QByteArray>>{{2, wholeImage("Saved", 2)}, {6, storeImage("After New", 6)}}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(LibraryStore, EveryRomProgramIsRefused)
{
    const QString refusal = QStringLiteral("Writing to ROM BANK is disabeld.");
    const struct {
        int number;
        bool rom;
    } cases[] = {{-1, true}, {0, true}, {1, true}, {256, true}, {257, true}, {1024, true}, {1025, false}, {2048, false}};
    for (const auto& c : cases) {
        // is_ROM both answers and reports, so the list is emptied for each number; the comparison
        // below then proves exactly one message per refusal and none otherwise.
        dialogs.messages.clear();
        EXPECT_EQ(Lib_Prg_Module::is_ROM(c.number), c.rom) << c.number;
        EXPECT_EQ(dialogs.messages, c.rom ? QStringList{refusal} : QStringList()) << c.number;
    }
}

} // namespace
