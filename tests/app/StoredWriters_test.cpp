// What a stored program or multi holds changes on one road, StoredChange,
// which every copy and view of the number follows. The store's programs and
// multis, and its entries reached by type, are read-only but through the
// members whose names end in ToWrite, and a store replaced whole is its
// programs and multis replaced: every source file that uses either is listed
// below with why it writes and how it reaches the road, so a new writer, or
// a new write in a listed file, is seen when it is made.
#include "support/SourceCode.h"
#include "support/SourceIncludes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace stored_writers_test {

namespace {

struct Writer {
    const char* file;  // below src/
    int uses;
    const char* why;
};

// Every writer, with its uses of the ToWrite members (and of a store put in
// place whole).
const Writer Writers[] = {
    {"model/NQ4Class.h", 7, "the store itself: declares the ToWrite members"},
    {"main/NQ4_Program_Setup_Module.cpp", 1,
     "makes the empty store at start-up, before any data file is read or any view exists"},
    {"files/Load_Obj_from_File_Module.cpp", 2,
     "reads a data file's bank into a store: the start-up load before any view exists, or a store of its own "
     "(the factory set's)"},
    {"files/Load_Obj_from_File_Module_User.cpp", 2,
     "reads a file's user programs and multis into the data-file loader's own store, whose sends go through the "
     "send queue's road"},
    {"device/IOClass_Load.cpp", 2,
     "a reception files what the keyboard sent, or its word that it holds nothing, then ends at "
     "StoredChange::Program or Multi (Received)"},
    {"device/StoreSettle.cpp", 1,
     "a settle gives the store its own copy back (giveBack) and ends at StoredChange::Program or Multi (Shown)"},
    {"device/DeleteKinds.cpp", 1,
     "empties the entry of a delete the keyboard took; Master_Module's showDeleted then ends it at "
     "StoredChange::Program or Multi (Shown)"},
    {"device/Write_Module.cpp", 2,
     "the category change sends through a queue that follows the number to StoredChange::Many; the store of a "
     "multi's base block (Write_SetupBase), which no command calls, takes the block into the stored multi"},
    {"device/Write_Module_Rename.cpp", 2,
     "a rename the keyboard took gives the store the name (on the keyboard's own object where that was renamed), "
     "then ends at StoredChange::Program or Multi (Renamed)"},
    {"model/ObjProgramClass_Transfer.cpp", 1,
     "the send queue takes a queued program into the store: queueObject registers it (SpoolClass::AddStored) and "
     "the run ends it at StoredChange::Many"},
    {"model/StoredObjectSpool.cpp", 1,
     "the send queue takes a queued multi into the store, registered and ended at StoredChange::Many the same way"},
    {"model/ObjProgramClass_Send.cpp", 1,
     "a single block stored at once into a stored program goes into the store's copy too, then "
     "StoredChange::Program (Shown)"},
    {"program/ProgramInfoWindow.cpp", 1,
     "the info window's Write stores its blocks into the number, asks first (StoredChange::Ask) and ends at "
     "StoredChange::Program (Written)"},
    {"library/ui/Prg_LIB_Bank.cpp", 1,
     "the librarian's write into its bank entry, sent first through the send queue's road or into the editor's "
     "bank alone, ends at StoredChange::Program (Shown)"},
    {"files/NQ4_File_Module_UserBank.cpp", 1,
     "a user program bank file read into the store ends at StoredChange::Many (Shown)"},
    {"files/NQ4_File_Module_Banks.cpp", 2,
     "a bank file read into the store ends at StoredChange::Many (Shown) for the multis it changed; the librarian's "
     "bank files go into its own store"},
    {"main/ui/Menu_Module_Bank.cpp", 2,
     "a program or multi bank emptied in the editor ends at StoredChange::Many (Shown)"},
};

// The writes of every source file under root (ending in '/') that has any,
// by its path below root: each use of a ToWrite member, and each time the
// whole-keyboard store is put in place (assigned, reset, swapped).
std::map<QString, int> writesUnder(const QString& root)
{
    static const QRegularExpression writes(QStringLiteral(
        R"re(\b(?:ProgramsToWrite|MultisToWrite|VisitEntryToWrite|EntryToWrite|CleanToWrite)\b)re"
        R"re(|\bNQ4OBJ\s*(?:=(?!=)|\.\s*(?:reset|swap)\s*\())re"
        R"re(|\b(?:swap|exchange)\s*\([^;]*\bNQ4OBJ\b)re"));
    return SourceCode::matchesUnder(root, writes);
}

// "file: count" lines, for a comparison that shows the first difference.
std::string listed(const std::map<QString, int>& writes)
{
    QStringList lines;
    for (const auto& [file, count] : writes)
        lines << QStringLiteral("%1: %2").arg(file).arg(count);
    return lines.join(QLatin1Char('\n')).toStdString();
}

TEST(StoredWriters, EveryFileThatWritesTheStoresProgramsOrMultisIsListedWithItsUses)
{
    const std::map<QString, int> found = writesUnder(SourceIncludes::SourceDir);
    ASSERT_FALSE(found.empty()) << "no source under " << SourceIncludes::SourceDir.toStdString();
    std::map<QString, int> rows;
    for (const Writer& w : Writers)
        EXPECT_TRUE(rows.emplace(QString::fromLatin1(w.file), w.uses).second) << w.file << " is listed twice";

    QStringList faults;
    for (const auto& [file, uses] : found) {
        const auto row = rows.find(file);
        if (row == rows.end())
            faults << QStringLiteral("src/%1 writes the store's programs, multis or entries (%2 use(s) of a ToWrite "
                                     "member or of a store put in place), and no row lists it: end the command at StoredChange "
                                     "(Program, Multi or Many) and add its row, saying why it writes and how it "
                                     "reaches the road.")
                          .arg(file)
                          .arg(uses);
        else if (row->second != uses)
            faults << QStringLiteral("src/%1 has %2 use(s) of the ToWrite members where its row says %3: a new write "
                                     "ends at StoredChange, then the row says so and counts it; a write taken away "
                                     "lowers the count.")
                          .arg(file)
                          .arg(uses)
                          .arg(row->second);
    }
    for (const auto& [file, uses] : rows)
        if (!found.count(file))
            faults << QStringLiteral("src/%1 no longer writes the store: take its row away, so that the table names "
                                     "every writer and none else.")
                          .arg(file);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The scan itself, on a made-up tree: what counts as a write and what does
// not.
TEST(StoredWriters, TheScanCountsWritesInCodeAndNothingElse)
{
    const struct {
        const char* file;
        const char* text;
        int writes;
    } cases[] = {
        {"a/Uses.cpp", "store->ProgramsToWrite()[5] = x; store.MultisToWrite().find(2);", 2},
        {"a/Generic.cpp", "s.VisitEntryToWrite(t, n, f); s.EntryToWrite(t, n); s.CleanToWrite(t, n);", 3},
        {"a/Reads.cpp", "store->Program[5].Name(); store->Entry(t, n); store->VisitEntry(t, n, f);", 0},
        {"a/Comments.cpp", "// ProgramsToWrite()\n/* MultisToWrite()\n EntryToWrite */ int x = 1;", 0},
        {"a/Texts.cpp", "f(\"ProgramsToWrite \\\" CleanToWrite\"); g('\"'); h(\"//\"); s.CleanToWrite(1, 2);", 1},
        {"a/Separator.cpp", "int n = 1'000'000; s.EntryToWrite(t, n); char c = '\\'';", 1},
        {"b/Replaced.cpp", "NQ4OBJ = std::make_unique<NQ4Class>(); Declaration_Module::NQ4OBJ.reset();", 2},
        {"b/Swapped.cpp", "std::swap(Declaration_Module::NQ4OBJ, other); NQ4OBJ.swap(other);", 2},
        {"b/Compared.cpp", "if (NQ4OBJ == nullptr || NQ4OBJ.get() != store) return; auto* s = NQ4OBJ.get();", 0},
        {"b/Header.h", "inline auto& all(NQ4Class& s) { return s.ProgramsToWrite(); }", 1},
        {"b/Other.txt", "ProgramsToWrite()", 0},
    };
    SourceIncludes::MadeUpTree tree;
    ASSERT_TRUE(tree.valid());
    std::map<QString, int> expected;
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(tree.write(QString::fromLatin1(c.file), c.text));
        if (c.writes > 0)
            expected[QString::fromLatin1(c.file)] = c.writes;
    }
    EXPECT_EQ(listed(writesUnder(tree.root())), listed(expected));
}

} // namespace

} // namespace stored_writers_test
