// The program library file: the numbered records written byte for byte, the
// readers over good, damaged and older files, and the default library file
// read on first need and written back only when the library changed.
#include "library/Lib_Prg_Module.h"
#include "model/ProgramImageFixture.h"
#include "support/LibraryEntries.h"
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using Entries = QList<std::pair<int, QByteArray>>;

// A program laid out whole under the name and category, as the library
// holds its programs; with a size, that many patterned bytes instead, which
// no reader takes for a program.
QByteArray fileImage(const QByteArray& name, int category, int size = 0)
{
    if (size == 0)
        return ProgramImageFixture::named(ProgramImageFixture::oneLayer(), name, category).image;
    QByteArray b(size, '\0');
    // The name's length goes into the pattern, so names of different lengths give different bytes:
    // byte 20 is 224 for "Tiny" (220 + 4).
    for (int i = 20; i < size; ++i)
        b[i] = char((i * 11 + name.size()) % 256);
    b.replace(0, 20, name.leftJustified(20, '\0', true));
    // The category is byte 30, so an image needs 31 bytes to have one; it is set last, over the
    // pattern.
    if (size > 30)
        b[30] = char(category);
    return b;
}

// Ten characters of tag and five digits stand on each side, so a record is its body plus 30 bytes.
// A body of 69 makes 99, one short of what the reader takes.
QByteArray fileRecord(int number, const QByteArray& body, const char* open = "<NQ4Pr_Lib", const char* close = "NQ4Pr_Lib>")
{
    const QByteArray digits = QByteArray::number(number).rightJustified(5, '0');
    return open + digits + body + close + digits;
}

// A program's record in the older library form, its tagged file record inside.
QByteArray olderRecord(int number, const QByteArray& bytes)
{
    // The inner record gets 0 whatever the outer number is; the outer number alone orders the
    // reading.
    return fileRecord(number, programOf(bytes).Format_PRG(0), "<NQ4PrgLib", "NQ4PrgLib>");
}

// Lib_Prg_Module keeps the library outside any object, so what one test loads would still be there
// in the next. Each test therefore starts and ends with a reset, and the closing one runs while
// the temporary folders and the scripted dialogs still exist, because gtest calls TearDown before
// the members are destroyed.
class LibraryFile : public ::testing::Test {
protected:
    void SetUp() override { Lib_Prg_Module::Reset(); }
    void TearDown() override { Lib_Prg_Module::Reset(); }
    TempFolders folders;
    ScriptedDialogs dialogs;
};

// The number in a tag runs on across categories and says nothing of the category: c is in category
// 3 and gets number 2. The reader takes the category from byte 30 of the image, which is why each
// image is built with the category it is appended to.
TEST_F(LibraryFile, RecordsAreNumberedAcrossCategoriesAndReadBackInPlace)
{
    const QByteArray a = fileImage("Grand", 0), b = fileImage("Upright", 0), c = fileImage("Tonewheel", 3);
    for (const auto& [bytes, category] : {std::pair{a, 0}, std::pair{b, 0}, std::pair{c, 3}})
        Lib_Prg_Module::AppendCopy(programOf(bytes), category);
    const QByteArray text = Lib_Prg_Module::F_Collect_Library_Program();
    EXPECT_EQ(text, "<NQ4Pr_Lib00000" + a + "NQ4Pr_Lib>00000" + "<NQ4Pr_Lib00001" + b + "NQ4Pr_Lib>00001" +
                        "<NQ4Pr_Lib00002" + c + "NQ4Pr_Lib>00002");

    Lib_Prg_Module::Reset();
    ASSERT_TRUE(Lib_Prg_Module::F_Load_Library_Program(text));
    EXPECT_EQ(libraryEntries(), (Entries{{0, a}, {0, b}, {3, c}}));
    EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_On);
    // A second load appends every program again.
    ASSERT_TRUE(Lib_Prg_Module::F_Load_Library_Program(text));
    // libraryEntries goes category by category, so the second a and b follow the first pair and
    // still come before c.
    EXPECT_EQ(libraryEntries(), (Entries{{0, a}, {0, b}, {0, a}, {0, b}, {3, c}, {3, c}}));
}

// Each text is read into an empty library. The result tells whether the text was long enough to be
// taken, at least 100 bytes, and not whether a record was found: filler followed by record 1 is
// taken and adds nothing. Reading starts at number 0 and goes up by one until a number is missing,
// so records 0, 1 and 3 give two programs. A record whose tags are sound but whose program is not
// gets left out, and the reading goes on.
TEST_F(LibraryFile, ReaderCases)
{
    const QByteArray p0 = fileImage("Zero", 3), p1 = fileImage("One", 5), p2 = fileImage("Two", 0);
    const QByteArray filler(100, 'x');
    const struct {
        const char* name;
        QByteArray text;
        bool taken;
        // In category order, with the bytes as stored: a program of category 21 lies under 0 but
        // keeps 21 in its image.
        Entries after;
    } cases[] = {
        {"99 bytes", QByteArray(99, 'x'), false, {}},
        {"99 bytes holding a record", fileRecord(0, fileImage("Tiny", 1, 69)), false, {}},
        {"100 bytes without record 0", filler + fileRecord(1, p1), true, {}},
        {"numbered 0, 1 and 3", fileRecord(0, p0) + fileRecord(1, p1) + fileRecord(3, p2), true, {{3, p0}, {5, p1}}},
        {"records found by number wherever they lie", filler + fileRecord(2, p2) + fileRecord(0, p0) + fileRecord(1, p1), true,
         {{0, p2}, {3, p0}, {5, p1}}},
        {"the first occurrence of a numbered tag counts", fileRecord(0, p0) + fileRecord(0, p1), true, {{3, p0}}},
        {"a closing tag before its opening one ends the reading",
         "NQ4Pr_Lib>00000" + filler + "<NQ4Pr_Lib00000" + p0, true, {}},
        {"a last record without its closing tag ends the reading",
         fileRecord(0, p0) + fileRecord(1, p1) + "<NQ4Pr_Lib00002" + p2, true, {{3, p0}, {5, p1}}},
        {"closing tags past the opening ones are passed over",
         fileRecord(0, p0) + "NQ4Pr_Lib>00001" + filler + "NQ4Pr_Lib>00000", true, {{3, p0}}},
        {"an empty record ends the reading", fileRecord(0, p0) + fileRecord(1, {}) + fileRecord(2, p2), true, {{3, p0}}},
        {"a record too short for a category is left out", fileRecord(0, QByteArray(30, 'y')) + fileRecord(1, p1) + filler,
         true, {{5, p1}}},
        {"a category past the last files under 0", fileRecord(0, fileImage("Far", 21)) + fileRecord(1, fileImage("Farther", 255)),
         true, {{0, fileImage("Far", 21)}, {0, fileImage("Farther", 255)}}},
        {"the older form", olderRecord(0, p0) + olderRecord(1, p1), true, {{3, p0}, {5, p1}}},
        {"the older form anywhere takes over", fileRecord(0, p2) + olderRecord(0, p0), true, {{3, p0}}},
        {"an older record without a program is left out", olderRecord(0, p0) + fileRecord(1, filler, "<NQ4PrgLib", "NQ4PrgLib>") +
                                                              olderRecord(2, p1),
         true, {{3, p0}, {5, p1}}},
        // A record cut short with its tags kept: the rest is read.
        {"a program not laid out whole is left out", fileRecord(0, p0.left(p0.size() - 10)) + fileRecord(1, p1), true,
         {{5, p1}}},
        {"an older program not laid out whole is left out", olderRecord(0, p0.left(p0.size() - 10)) + olderRecord(1, p1),
         true, {{5, p1}}},
    };
    for (const auto& c : cases) {
        Lib_Prg_Module::Reset();
        EXPECT_EQ(Lib_Prg_Module::F_Load_Library_Program(c.text), c.taken) << c.name;
        EXPECT_EQ(libraryEntries(), c.after) << c.name;
        EXPECT_EQ(Lib_Prg_Module::LIB_PRG_On, c.taken) << c.name;
    }
}

TEST_F(LibraryFile, TagExtractionSearchesTheWholeText)
{
    EXPECT_EQ(Lib_Prg_Module::F_GET_DATA_FROM_FILE("<A", "A>", "x<Abody A>y"), "body ");
    // The first closing tag in the text counts. It lies before the opening one here, so the result
    // is empty although another closing tag follows.
    EXPECT_EQ(Lib_Prg_Module::F_GET_DATA_FROM_FILE("<A", "A>", "A> <Abody A>"), QByteArray());
    EXPECT_EQ(Lib_Prg_Module::F_GET_DATA_FROM_FILE("<A", "A>", "<Abody"), QByteArray());
}

// What a run that reads the default library file, adds or not, and quits
// leaves in the file, and what it tells the user.
TEST_F(LibraryFile, DefaultFileIsWrittenOnlyWhenChangedAndNeverOverWhatItCouldNotRead)
{
    const QByteArray saved = fileRecord(0, fileImage("Saved", 2)) + fileRecord(1, fileImage("Kept", 4));
    // Collecting the library would write this in the newer tags, so the unchanged file shows that
    // reading alone does not convert it.
    const QByteArray older = olderRecord(0, fileImage("Older", 2));
    const QByteArray added = fileImage("Added", 6);
    // Category 6 comes after 2 and 4, so the added program is last and gets number 2.
    const QByteArray withAdded = saved + fileRecord(2, added);
    // Both tags stay and ten bytes of the image go, so counting tags finds nothing wrong; only the
    // image itself shows the loss.
    const QByteArray cutFirst = fileRecord(0, fileImage("Saved", 2).chopped(10)) + fileRecord(1, fileImage("Kept", 4));
    // The closing tag behind it then reads "<NQ4Pr_Lib>", which is no opening tag.
    QByteArray endsInLess = fileImage("Saved", 2);
    endsInLess[endsInLess.size() - 1] = '<';
    // The text holds "<NQ4Pr_Lib" three times for two records; the digits behind it tell a real
    // opening tag from the false one.
    const QByteArray lessFirst = fileRecord(0, endsInLess) + fileRecord(1, fileImage("Kept", 4));
    const QString kept = QStringLiteral("The program library file nqd.4prl could not be read whole. It is kept as it is "
                                        "and the library is not saved over it when the editor quits.");
    const struct {
        const char* name;
        std::optional<QByteArray> file; // none: no file
        bool add;
        std::optional<QByteArray> after;
        Lib_Prg_Module::SaveResult result;
        QStringList messages;
    } cases[] = {
        {"no file, nothing added", std::nullopt, false, std::nullopt, Lib_Prg_Module::SaveResult::NotNeeded, {}},
        {"no file, one added", std::nullopt, true, fileRecord(0, added), Lib_Prg_Module::SaveResult::Saved, {}},
        {"an empty file, one added", QByteArray(), true, fileRecord(0, added), Lib_Prg_Module::SaveResult::Saved, {}},
        {"read and nothing changed", saved, false, saved, Lib_Prg_Module::SaveResult::NotNeeded, {}},
        {"an older file read and nothing changed", older, false, older, Lib_Prg_Module::SaveResult::NotNeeded, {}},
        {"read and one added", saved, true, withAdded, Lib_Prg_Module::SaveResult::Saved, {}},
        {"a foreign short file", "not a library", true, "not a library", Lib_Prg_Module::SaveResult::Kept, {kept}},
        {"a foreign long file", QByteArray(500, 'z'), true, QByteArray(500, 'z'), Lib_Prg_Module::SaveResult::Kept,
         {kept}},
        {"a record cut short", saved.left(saved.size() - 40), true, saved.left(saved.size() - 40),
         Lib_Prg_Module::SaveResult::Kept, {kept}},
        {"a gap in the numbering", fileRecord(0, fileImage("Saved", 2)) + fileRecord(2, fileImage("Kept", 4)), true,
         fileRecord(0, fileImage("Saved", 2)) + fileRecord(2, fileImage("Kept", 4)), Lib_Prg_Module::SaveResult::Kept, {kept}},
        {"a program not laid out whole", cutFirst, true, cutFirst, Lib_Prg_Module::SaveResult::Kept, {kept}},
        {"a program ending in '<', nothing changed", lessFirst, false, lessFirst, Lib_Prg_Module::SaveResult::NotNeeded, {}},
        {"a program ending in '<', one added", lessFirst, true, lessFirst + fileRecord(2, added),
         Lib_Prg_Module::SaveResult::Saved, {}},
    };
    for (const auto& c : cases) {
        // Makes the library forget that the default file was read, so the next need reads this
        // case's file.
        Lib_Prg_Module::Reset();
        dialogs.messages.clear();
        QFile::remove(folders.prefDir() + "nqd.4prl");
        if (c.file)
            folders.writePref("nqd.4prl", *c.file);
        const ObjProgramClass p = programOf(added);
        // Adding is a first need too: it reads the file before it appends, or "read and one added"
        // would lose the programs in the file.
        if (c.add)
            Lib_Prg_Module::Add_Program_To_Lib(p, 6);
        else
            Lib_Prg_Module::Load_Default_Library();
        EXPECT_EQ(Lib_Prg_Module::Save_Default_Library(), c.result) << c.name;
        EXPECT_EQ(QFile::exists(folders.prefDir() + "nqd.4prl"), c.after.has_value()) << c.name;
        if (c.after)
            EXPECT_EQ(folders.readPref("nqd.4prl"), *c.after) << c.name;
        EXPECT_EQ(dialogs.messages, c.messages) << c.name;
        // The message comes once; later needs leave the file alone as well.
        Lib_Prg_Module::Add_Program_To_Lib(p, 6);
        EXPECT_EQ(dialogs.messages, c.messages) << c.name;
    }
}

// The quit compares the library with what the read left: a change to a
// program where it stands is a change, one put back as it was is none, and
// a program moved to another category at its place in the order leaves the
// file's text, and so the file, as it was.
TEST_F(LibraryFile, TheQuitSeesEveryChangeToTheProgramsRead)
{
    // Only categories 2 and 4 hold a program. Moving Saved from 2 to 3 keeps it in front of Kept,
    // and its image still says 2, so the collected text is the same; swapping the two images
    // changes the order and so the text.
    const QByteArray saved = fileRecord(0, fileImage("Saved", 2)) + fileRecord(1, fileImage("Kept", 4));
    const struct {
        const char* name;
        std::function<void()> edit;
        Lib_Prg_Module::SaveResult result;
    } cases[] = {
        {"a byte of a program changed in place", [] { Lib_Prg_Module::LIB_PRG[4][0].DATA[3] = 'X'; },
         Lib_Prg_Module::SaveResult::Saved},
        {"a program renamed and named back",
         [] {
             ObjProgramClass& entry = Lib_Prg_Module::LIB_PRG[2][0];
             // The copy shares its bytes with the entry until the next line writes to the entry,
             // which then gets bytes of its own; read keeps the old ones.
             const QByteArray read = entry.DATA;
             entry.DATA[0] = 'Z';
             // Building from pointer and size copies the bytes, so the entry is equal to what was
             // read but lies in another buffer. The comparison has to go by content.
             entry.DATA = QByteArray(read.constData(), read.size());
         },
         Lib_Prg_Module::SaveResult::NotNeeded},
        {"the first category's program moved to the next category",
         [] { Lib_Prg_Module::LIB_PRG[3].prepend(Lib_Prg_Module::LIB_PRG[2].takeFirst()); },
         Lib_Prg_Module::SaveResult::NotNeeded},
        {"the two programs swapped",
         [] { std::swap(Lib_Prg_Module::LIB_PRG[2][0].DATA, Lib_Prg_Module::LIB_PRG[4][0].DATA); },
         Lib_Prg_Module::SaveResult::Saved},
    };
    for (const auto& c : cases) {
        Lib_Prg_Module::Reset();
        folders.writePref("nqd.4prl", saved);
        Lib_Prg_Module::Load_Default_Library();
        // The edits index the first program of a category directly, which needs both programs to
        // be there.
        ASSERT_EQ(Lib_Prg_Module::EntryCount(), 2) << c.name;
        c.edit();
        EXPECT_EQ(Lib_Prg_Module::Save_Default_Library(), c.result) << c.name;
        EXPECT_EQ(folders.readPref("nqd.4prl"),
                  c.result == Lib_Prg_Module::SaveResult::Saved ? Lib_Prg_Module::F_Collect_Library_Program() : saved)
            << c.name;
    }
}

TEST_F(LibraryFile, AFileThatCannotBeReadIsKept)
{
    // A folder standing where the file should be cannot be read whole.
    ASSERT_TRUE(QDir(folders.prefDir()).mkdir("nqd.4prl"));
    Lib_Prg_Module::Add_Program_To_Lib(programOf(fileImage("Added", 6)), 6);
    EXPECT_EQ(Lib_Prg_Module::Save_Default_Library(), Lib_Prg_Module::SaveResult::Kept);
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(QFileInfo(folders.prefDir() + "nqd.4prl").isDir());
}

TEST_F(LibraryFile, NewLeavesTheDefaultFileForTheNextRun)
{
    // The zero bytes behind the record are no damage: the save further down goes ahead with them
    // there.
    const QByteArray saved = fileRecord(0, fileImage("Saved", 2)) + QByteArray(100, '\0');
    folders.writePref("nqd.4prl", saved);
    Lib_Prg_Module::Load_Default_Library();
    Lib_Prg_Module::Libra_ClearStore();
    // The library no longer matches the file, yet no save is due: clearing this way does not count
    // as a change to the default file.
    EXPECT_EQ(Lib_Prg_Module::Save_Default_Library(), Lib_Prg_Module::SaveResult::NotNeeded);
    EXPECT_EQ(folders.readPref("nqd.4prl"), saved);

    // Emptied through the window instead, the working library writes an
    // empty file.
    Lib_Prg_Module::Load_Default_Library();
    // Category 2 holds the only program, so this leaves the library empty, and unlike the clearing
    // above it counts as a change.
    Lib_Prg_Module::LIB_PRG[2].clear();
    EXPECT_EQ(Lib_Prg_Module::Save_Default_Library(), Lib_Prg_Module::SaveResult::Saved);
    EXPECT_EQ(folders.readPref("nqd.4prl"), QByteArray());
    EXPECT_TRUE(QFile::exists(folders.prefDir() + "nqd.4prl"));
}

} // namespace

namespace {

// Save As, Load and New through the program library's file dialogs.
class LibraryCommands : public LibraryFile {
protected:
    QString chosen() const { return folders.appDir() + "Show.tprl"; }
    static Entries twoPrograms() { return {{1, fileImage("Grand", 1)}, {4, fileImage("Organ", 4)}}; }
    static void fill()
    {
        for (const auto& [category, bytes] : twoPrograms())
            Lib_Prg_Module::AppendImage(bytes, category);
        // Set by hand, so the tests know its state: New must turn it off when it empties the
        // library and leave it on when it does not.
        Lib_Prg_Module::LIB_PRG_On = true;
    }
};

TEST_F(LibraryCommands, SaveAsWritesTheLibraryOrSaysThereIsNothing)
{
    EXPECT_FALSE(Lib_Prg_Module::F_Save_Library_As(QString()));
    EXPECT_EQ(dialogs.messages, QStringList{"Nothing in the Library!"});
    EXPECT_TRUE(dialogs.fileDialogs.isEmpty());

    fill();
    dialogs.chosenPath = chosen();
    ASSERT_TRUE(Lib_Prg_Module::F_Save_Library_As(QString()));
    EXPECT_EQ(dialogs.fileDialogs.size(), 1);
    EXPECT_TRUE(dialogs.fileDialogs[0].contains(".tprl")) << dialogs.fileDialogs[0].toStdString();
    QFile file(chosen());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Lib_Prg_Module::F_Collect_Library_Program());
}

// New reports whether the library was emptied. Cancel keeps it, No empties it unsaved, and Yes
// empties it only once the save has gone through: a cancelled save dialog counts as a cancelled
// New, so nothing is lost.
TEST_F(LibraryCommands, NewAsksWhileTheLibraryHoldsPrograms)
{
    const struct {
        const char* name;
        bool filled;
        QList<int> answers;
        QString path; // the save dialog's answer
        bool emptied;
        int questions;
    } cases[] = {
        {"an empty library asks nothing", false, {}, {}, true, 0},
        {"Cancel", true, {Dialogs::Cancel}, {}, false, 1},
        {"No", true, {Dialogs::No}, {}, true, 1},
        {"Yes and a cancelled save", true, {Dialogs::Yes}, {}, false, 1},
        {"Yes and a save", true, {Dialogs::Yes}, "chosen", true, 1},
    };
    for (const auto& c : cases) {
        Lib_Prg_Module::Reset();
        dialogs.asked.clear();
        QFile::remove(chosen());
        if (c.filled)
            fill();
        dialogs.answers = c.answers;
        // An empty path is how the scripted save dialog is cancelled.
        dialogs.chosenPath = c.path.isEmpty() ? QString() : chosen();
        EXPECT_EQ(Lib_Prg_Module::Libra_NewLibrary(), c.emptied) << c.name;
        EXPECT_EQ(dialogs.asked.size(), c.questions) << c.name;
        if (c.questions)
            EXPECT_EQ(dialogs.asked[0], "Save changes to the library?") << c.name;
        EXPECT_EQ(libraryEntries(), c.emptied ? Entries{} : twoPrograms()) << c.name;
        EXPECT_EQ(Lib_Prg_Module::LIB_PRG_On, !c.emptied) << c.name;
        EXPECT_EQ(QFile::exists(chosen()), !c.path.isEmpty()) << c.name;
    }
}

TEST_F(LibraryCommands, LoadMergesAndReportsAFileItCannotTakeWhole)
{
    // Record 0 is of category 5 and record 1 of category 1, so the added entries are listed in the
    // opposite order to the file.
    const QByteArray good = fileRecord(0, fileImage("Strings", 5)) + fileRecord(1, fileImage("Grand", 1));
    const QString damaged = QStringLiteral("The program library file could not be read whole: only the programs "
                                           "that could be read were added.");
    const QString foreign = QStringLiteral("The file holds no program library: nothing was added.");
    const struct {
        const char* name;
        std::optional<QByteArray> file; // none: the dialog is cancelled
        // Cutting 20 bytes off the good text takes the last closing tag, 15 bytes, and 5 bytes of
        // Grand, so only Strings is added and the damage is reported.
        Entries added;
        QStringList messages;
    } cases[] = {
        {"cancelled", std::nullopt, {}, {}},
        {"a library", good, {{1, fileImage("Grand", 1)}, {5, fileImage("Strings", 5)}}, {}},
        {"cut short", good.left(good.size() - 20), {{5, fileImage("Strings", 5)}}, {damaged}},
        {"a program not laid out whole", fileRecord(0, fileImage("Strings", 5).chopped(10)) + fileRecord(1, fileImage("Grand", 1)),
         {{1, fileImage("Grand", 1)}}, {damaged}},
        {"foreign", QByteArray(300, 'f'), {}, {foreign}},
        {"short", "abc", {}, {foreign}},
        {"empty", QByteArray(""), {}, {foreign}},
        // Every record whole, then a tail that no count of tags sees.
        {"cut inside a third record's tag", good + "<NQ4Pr",
         {{1, fileImage("Grand", 1)}, {5, fileImage("Strings", 5)}}, {damaged}},
    };
    for (const auto& c : cases) {
        Lib_Prg_Module::Reset();
        dialogs.messages.clear();
        fill();
        // Turned off after the fill, so that only the load can turn it on again.
        Lib_Prg_Module::LIB_PRG_On = false;
        dialogs.chosenPath.clear();
        if (c.file) {
            dialogs.chosenPath = chosen();
            // The file closes at the end of this block, so its bytes are written out before the
            // load reads them.
            QFile file(chosen());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*c.file);
        }
        Lib_Prg_Module::F_Load_Library_As();
        Entries expected = twoPrograms();
        for (const auto& entry : c.added)
            expected.append(entry);
        // Programs of the same category stay in the order they were appended, the library's own
        // before the loaded ones, which is why the sort has to be stable.
        std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        EXPECT_EQ(libraryEntries(), expected) << c.name;
        EXPECT_EQ(dialogs.messages, c.messages) << c.name;
        // A file of 100 bytes or more turns the flag on even when it adds nothing, as the 300
        // foreign bytes do; "abc" and a cancelled dialog leave it off.
        EXPECT_EQ(Lib_Prg_Module::LIB_PRG_On, !c.added.isEmpty() || (c.file && c.file->size() >= 100)) << c.name;
    }
}

} // namespace
