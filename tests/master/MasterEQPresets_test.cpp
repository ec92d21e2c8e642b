// The master EQ and compressor presets as entries and as a file: 128-byte
// names padded with blanks, 42 preset bytes, whole 170-byte records.
#include "master/MasterEQPresets.h"
#include "model/STCollection.h"

#include <gtest/gtest.h>

namespace master_eq_presets_test {

using MasterEQPresets::AddRecords;
using MasterEQPresets::EntryName;
using MasterEQPresets::FileContent;
using MasterEQPresets::FirstEntry;
using MasterEQPresets::MakeDefaultPreset;
using MasterEQPresets::MakeEntry;
using MasterEQPresets::NameBytes;
using MasterEQPresets::PresetBytes;
using MasterEQPresets::RecordBytes;
using MasterEQPresets::SecondEntry;

QByteArray preset(char fill) { return QByteArray(PresetBytes, fill); }

TEST(MasterEQPresets, EntriesAreTheBlankPaddedNameThenThePreset)
{
    const QString first = FirstEntry();
    ASSERT_EQ(first.size(), RecordBytes);
    EXPECT_EQ(first.left(8), QStringLiteral("Default`"));
    EXPECT_EQ(first.mid(8, NameBytes - 8), QString(NameBytes - 8, QLatin1Char(' ')));
    EXPECT_EQ(first.mid(NameBytes).toLatin1(), MakeDefaultPreset());
    EXPECT_EQ(SecondEntry().left(NameBytes).trimmed(), QStringLiteral("Revert`"));
    EXPECT_EQ(MakeDefaultPreset(), QByteArray(PresetBytes, '\0'));

    // A name longer than its field is cut; the preset still starts at 128.
    const QString longName = MakeEntry(QByteArray(200, 'x'), preset('\x05'));
    EXPECT_EQ(longName.size(), RecordBytes);
    EXPECT_EQ(longName.mid(NameBytes).toLatin1(), preset('\x05'));
}

TEST(MasterEQPresets, TheListShowsTheNameWithoutItsOuterBlanks)
{
    const struct {
        QByteArray name;
        QString shown;
    } cases[] = {
        {"Default`", QStringLiteral("Default`")},
        {"  Warm room  ", QStringLiteral("Warm room")},
        {"\tTab", QStringLiteral("\tTab")}, // only blanks pad a name
        {"", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntryName(MakeEntry(c.name, preset('\x7f'))), c.shown) << c.name.constData();
    // The preset bytes never reach the shown name, even when they are letters.
    EXPECT_EQ(EntryName(MakeEntry("Bright", preset('z'))), QStringLiteral("Bright"));
}

TEST(MasterEQPresets, TheFileIsTheRecordsAndReadsBackWholeRecordsOnly)
{
    STCollection entries;
    entries.Add(FirstEntry());
    entries.Add(SecondEntry());
    entries.Add(MakeEntry("Live", preset('\xff')));
    const QByteArray content = FileContent(entries);
    ASSERT_EQ(content.size(), 3 * RecordBytes);
    EXPECT_EQ(content.mid(2 * RecordBytes + NameBytes), preset('\xff'));

    STCollection empty;
    EXPECT_TRUE(FileContent(empty).isEmpty());

    // A trailing partial record is left out; the whole ones come back as written.
    STCollection read;
    EXPECT_EQ(AddRecords(read, content + QByteArray(RecordBytes - 1, 'p')), 3);
    ASSERT_EQ(read.Count, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(read.Item.at(i), entries.Item.at(i)) << i;

    STCollection none;
    EXPECT_EQ(AddRecords(none, QByteArray(RecordBytes - 1, 'p')), 0);
    EXPECT_EQ(none.Count, 0);
}

} // namespace master_eq_presets_test
