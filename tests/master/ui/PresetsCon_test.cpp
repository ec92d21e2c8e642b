// The master EQ and compressor preset list: its two protected built-in
// entries, the rows it shows, deleting, and the preset file it writes to and
// reads from the preferences folder.
#include "master/MasterEQPresets.h"
#include "master/ui/PresetsCon.h"
#include "support/ListRows.h"
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace presets_con_test {

using MasterEQPresets::FileContent;
using MasterEQPresets::FileName;
using MasterEQPresets::FirstEntry;
using MasterEQPresets::MakeEntry;
using MasterEQPresets::PresetBytes;

// Each entry made here carries the same bytes, so entries differ by name alone.
QString entry(const char* name) { return MakeEntry(name, QByteArray(PresetBytes, '\x11')); }

// The master's panel with a third and a fourth entry of a musician's.
class PresetList : public ::testing::Test {
protected:
    // The panel gets no parent, so the unique_ptr is its one owner. The callback counts how often
    // the panel asks to be hidden.
    PresetList()
    {
        panel.reset(MakeMasterEQPresets(nullptr, [this] { ++hidden; }));
        // Adding to the collection leaves the list box as it is; SetMe below fills the rows from
        // it.
        panel->DATACOL->Add(entry("Warm"));
        panel->DATACOL->Add(entry("Bright"));
        panel->SetMe();
    }
    // Declared before the panel, the folders and dialogs exist when it is made and outlast it when
    // it is destroyed.
    TempFolders folders;
    ScriptedDialogs dialogs;
    int hidden = 0;
    std::unique_ptr<PresetsCon> panel;
};

TEST_F(PresetList, StartsWithTheTwoBuiltInEntriesInAlternatingRows)
{
    std::unique_ptr<PresetsCon> fresh(MakeMasterEQPresets(nullptr, {}));
    ASSERT_TRUE(fresh->DATACOL);
    EXPECT_EQ(fresh->NumbOfDef, 2);
    EXPECT_EQ(ListRows(*fresh->LB), (QStringList{QStringLiteral("Default`"), QStringLiteral("Revert`")}));
    EXPECT_EQ(fresh->DATACOL->Item.at(0), FirstEntry());
    EXPECT_EQ(fresh->size(), QSize(333, 300));

    // Even rows are tinted and odd rows white. QColor::rgb() sets the top byte to opaque, so the
    // comparison masks it off.
    const QRgb colours[] = {0xF1F6FE, 0xFFFFFF, 0xF1F6FE, 0xFFFFFF};
    ASSERT_EQ(panel->LB->count(), 4);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(panel->LB->item(r)->background().color().rgb() & 0xFFFFFF, colours[r]) << r;
}

TEST_F(PresetList, DeletingLeavesTheBuiltInEntriesAndSelectsTheFollowingRow)
{
    // Rows 0 and 1 are protected and stay selected. Deleting row 2 moves Bright up into it, and it
    // is selected there; after row 3 no row follows, so the selection ends at -1.
    const struct {
        const char* name;
        int selected;
        QStringList left;
        int selectedAfter;
    } cases[] = {
        {"nothing selected", -1, {"Default`", "Revert`", "Warm", "Bright"}, -1},
        {"first built-in", 0, {"Default`", "Revert`", "Warm", "Bright"}, 0},
        {"second built-in", 1, {"Default`", "Revert`", "Warm", "Bright"}, 1},
        {"third row", 2, {"Default`", "Revert`", "Bright"}, 2},
        {"last row", 3, {"Default`", "Revert`", "Warm"}, -1},
    };
    for (const auto& c : cases) {
        // Each case starts from the same four entries, since a deletion changes the collection for
        // the next one.
        panel->DATACOL->Clear();
        for (const char* name : {"Default`", "Revert`", "Warm", "Bright"})
            panel->DATACOL->Add(entry(name));
        panel->SetMe();
        // Chosen after SetMe has filled the rows; -1 clears the selection.
        panel->LB->setCurrentRow(c.selected);
        panel->Action_DEL();
        EXPECT_EQ(ListRows(*panel->LB), c.left) << c.name;
        EXPECT_EQ(panel->DATACOL->Count, c.left.size()) << c.name;
        EXPECT_EQ(panel->LB->currentRow(), c.selectedAfter) << c.name;
    }
}

TEST_F(PresetList, AddingTakesOnlyAnEntryTheHostGives)
{
    panel->Action_ADD(); // the master's host gives none
    EXPECT_EQ(panel->DATACOL->Count, 4);

    // Captured by reference, so assigning it later changes what the host gives. While empty it
    // stands for no entry.
    QString answer;
    PresetsCon::Events events;
    events.AddItem = [&answer] { return answer; };
    PresetsCon other(nullptr, events);
    // DATACOL is still null here, so the call must return without using it.
    other.Action_ADD(); // no collection yet, and nothing given
    other.DATACOL = std::make_unique<STCollection>();
    other.Action_ADD();
    EXPECT_EQ(other.DATACOL->Count, 0);
    // The spaces around the name show that the row is trimmed. No SetMe follows, so Action_ADD has
    // to fill the list itself.
    answer = entry("  Stage  ");
    other.Action_ADD();
    EXPECT_EQ(other.DATACOL->Count, 1);
    EXPECT_EQ(ListRows(*other.LB), QStringList{QStringLiteral("Stage")});
}

TEST_F(PresetList, ButtonsChangeNothingButCloseWhichHidesThePanel)
{
    // Row 3 is Bright, which Action_DEL would remove, so a button that deleted the selected entry
    // would show up below.
    panel->LB->setCurrentRow(3);
    for (int i : {1, 2, 3, 4})
        QTest::mouseClick(panel->PushB[std::size_t(i)], Qt::LeftButton);
    EXPECT_EQ(ListRows(*panel->LB), (QStringList{"Default`", "Revert`", "Warm", "Bright"}));
    EXPECT_EQ(hidden, 0);
    QTest::mouseClick(panel->PushB[0], Qt::LeftButton);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(panel->PushB[4]->text(), QStringLiteral("Down "));
}

TEST_F(PresetList, SavesEveryEntryAsOneRecordAndLoadsWholeRecordsBack)
{
    // Item 3 is Bright, which leaves the two built-in entries and Warm.
    panel->DATACOL->Remove(3, 3);
    panel->Load_Save(QStringLiteral("S"));
    const QByteArray file = folders.readPref(QLatin1String(FileName));
    // Three records of 170 bytes each.
    ASSERT_EQ(file.size(), 510);
    EXPECT_EQ(file, FileContent(*panel->DATACOL));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // A partial record after the whole ones is left out.
    folders.writePref(QLatin1String(FileName), file + entry("Torn").toLatin1().left(100));
    // Warm is dropped from memory, so its return below can come from the file alone. The file now
    // holds 510 + 100 bytes: three whole records and a rest too short for a fourth.
    panel->DATACOL->Remove(2, 2);
    panel->Load_Save(QStringLiteral("L"));
    EXPECT_EQ(ListRows(*panel->LB), (QStringList{"Default`", "Revert`", "Warm"}));
    // Packing the loaded collection again gives the same bytes, so the contents survived along
    // with the names.
    EXPECT_EQ(FileContent(*panel->DATACOL), file);

    // A file too short for one record keeps the list as it is.
    folders.writePref(QLatin1String(FileName), "short");
    // Five bytes, less than one record of 170. The load leaves the three entries and shows no
    // message.
    panel->Load_Save(QStringLiteral("L"));
    EXPECT_EQ(panel->DATACOL->Count, 3);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // One that cannot be read (a folder in its place) keeps it too, and says
    // why, as every file that cannot be read is told.
    const QString path = folders.prefDir() + QLatin1String(FileName);
    // The file has to go first, because mkdir fails where something of that name exists.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir(folders.prefDir()).mkdir(QLatin1String(FileName)));
    panel->Load_Save(QStringLiteral("L"));
    EXPECT_EQ(panel->DATACOL->Count, 3);
    // The list holds this message alone, so the earlier loads added none.
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("The file \"%1\" could not be read: it is not a file (a folder, a pipe or a "
                                         "device stands in its place). Nothing was loaded.")
                              .arg(QDir::toNativeSeparators(path))});
}

TEST_F(PresetList, AFailedWriteIsReportedAndNothingWithoutACollection)
{
    // A folder in the file's place cannot be replaced by a file.
    ASSERT_TRUE(QDir(folders.prefDir()).mkdir(QLatin1String(FileName)));
    panel->Load_Save(QStringLiteral("S"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.at(0).contains(QLatin1String(FileName))) << dialogs.messages.at(0).toStdString();

    // rmdir removes empty folders only, so this also proves the failed write left nothing inside.
    // With the path free again, the save below cannot fail for the old reason.
    ASSERT_TRUE(QDir(folders.prefDir()).rmdir(QLatin1String(FileName)));
    // From here the panel has no collection, and saving, deleting and refilling must each cope
    // with null.
    panel->DATACOL.reset();
    panel->Load_Save(QStringLiteral("S"));
    panel->Action_DEL();
    panel->SetMe();
    // SetMe still clears the rows that the lost collection had filled.
    EXPECT_EQ(panel->LB->count(), 0);
    // Not even an empty file is written, and the message count stays at the one from the failed
    // write.
    EXPECT_FALSE(QFile::exists(folders.prefDir() + QLatin1String(FileName)));
    EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST_F(PresetList, RendersThePanel)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    // grab() renders the widget without showing it.
    EXPECT_TRUE(panel->grab().save(folder + QStringLiteral("/master-eq-presets.png")));
}

} // namespace presets_con_test
