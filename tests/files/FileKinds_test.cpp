// The file kinds behind every open and save dialog: each kind code's name,
// extension and dialog titles, and the kinds no dialog offers.
#include "files/FileDialogRecorder.h"

#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// What one kind code is expected to show. The accessor is kept as a function returning a
// reference, so a test can compare the address of the kind as well as its contents.
struct KindRow {
    int code;
    const FileType& (*accessor)();
    const char* name;
    const char* extension;
    const char* saveTitle;
    const char* loadTitle;
};

// The titles follow from the name, as "Save " + name + " As..." and "Load " + name. The name for
// code 4 ends in a blank, so its save title has two blanks before "As" and its load title ends in
// one; tidying either would break the match. Codes run from 1 to 22 and then jump to 195.
const KindRow Kinds[] = {
    {1, FileTypes_RT9::F_TarvoAlgBank, "RT9 Algorithm Bank", ".t_ab", "Save RT9 Algorithm Bank As...", "Load RT9 Algorithm Bank"},
    {2, FileTypes_RT9::F_TarvoAlg, "RT9 Algorithm", ".t_ag", "Save RT9 Algorithm As...", "Load RT9 Algorithm"},
    {3, FileTypes_RT9::F_TarvoFXChainBank, "RT9 FX Chain Bank", ".t_xb", "Save RT9 FX Chain Bank As...", "Load RT9 FX Chain Bank"},
    {4, FileTypes_RT9::F_TarvoFXPresetBank, "RT9 FX Preset Bank ", ".t_xf", "Save RT9 FX Preset Bank  As...", "Load RT9 FX Preset Bank "},
    {5, FileTypes_RT9::F_TarvoFXChain, "RT9 FX Chain", ".t_fx", "Save RT9 FX Chain As...", "Load RT9 FX Chain"},
    {6, FileTypes_RT9::F_TarvoDW6Program, "RT9 DW6 Program", ".tdw6", "Save RT9 DW6 Program As...", "Load RT9 DW6 Program"},
    {7, FileTypes_RT9::F_TarvoAllData, "RT9 All Data", ".vrt9", "Save RT9 All Data As...", "Load RT9 All Data"},
    {8, FileTypes_RT9::F_TarvoMixerLibrary, "RT9 Mixer Library", ".tmix", "Save RT9 Mixer Library As...", "Load RT9 Mixer Library"},
    {9, FileTypes_RT9::F_TarvoProgramArrang, "RT9 Program Arrangement", ".tprg", "Save RT9 Program Arrangement As...", "Load RT9 Program Arrangement"},
    {10, FileTypes_RT9::F_TarvoProgramBank, "RT9 Program Bank", ".t_pb", "Save RT9 Program Bank As...", "Load RT9 Program Bank"},
    {11, FileTypes_RT9::F_TarvoProgramLayer, "RT9 Program Layer", ".t_lr", "Save RT9 Program Layer As...", "Load RT9 Program Layer"},
    {12, FileTypes_RT9::F_TarvoProgramLibrary, "RT9 Program Library", ".tprl", "Save RT9 Program Library As...", "Load RT9 Program Library"},
    {13, FileTypes_RT9::F_TarvoProgram, "RT9 Program", ".t_pr", "Save RT9 Program As...", "Load RT9 Program"},
    {14, FileTypes_RT9::F_TarvoMultiArrang, "RT9 Multi Arrangement", ".tmlt", "Save RT9 Multi Arrangement As...", "Load RT9 Multi Arrangement"},
    {15, FileTypes_RT9::F_TarvoMultiBank, "RT9 Multi Bank", ".t_mb", "Save RT9 Multi Bank As...", "Load RT9 Multi Bank"},
    {16, FileTypes_RT9::F_TarvoMulti, "RT9 Multi", ".t_mt", "Save RT9 Multi As...", "Load RT9 Multi"},
    {17, FileTypesObj::KeyMapBankData, "Key Map Bank Data", ".zmap", "Save Key Map Bank Data As...", "Load Key Map Bank Data"},
    {18, FileTypesObj::IntonationBankData, "Intonation Bank Data", ".zint", "Save Intonation Bank Data As...", "Load Intonation Bank Data"},
    {19, FileTypesObj::ShiftPatternBankData, "Shift Pattern Bank Data", ".vrtb", "Save Shift Pattern Bank Data As...", "Load Shift Pattern Bank Data"},
    {20, FileTypesObj::VelocityPatternBankData, "Velocity Pattern Bank Data", ".zvsb", "Save Velocity Pattern Bank Data As...", "Load Velocity Pattern Bank Data"},
    {21, FileTypesObj::SongBankData, "Song Bank Data", ".zsng", "Save Song Bank Data As...", "Load Song Bank Data"},
    {22, FileTypesObj::SampleBankData, "Sample Bank Data", ".zsmp", "Save Sample Bank Data As...", "Load Sample Bank Data"},
    {195, FileTypesObj::ArpPresetBankData, "Arp Preset Bank Data", ".zarpbank", "Save Arp Preset Bank Data As...", "Load Arp Preset Bank Data"},
};

// The one pattern a dialog's filter offers: what stands between "(" and ")".
QString pattern(const QString& filter)
{
    // Searches from the end, so a bracket within the name would do no harm. It expects ")" to be
    // the last character: for "RT9 Program (*.t_pr)" the bracket is at 12 and the size is 20, so
    // six characters from 13 give "*.t_pr". Without a bracket the result is empty.
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    return open < 0 ? QString() : filter.mid(open + 1, filter.size() - open - 2);
}

TEST(FileKinds, EveryKindCodeNamesItsKindAndTitlesItsDialogs)
{
    // The loop below visits only the rows above, so a kind added to the code table without a row
    // would go unnoticed but for this count.
    ASSERT_EQ(std::size(Kinds), FileKinds::codes().size());
    for (const KindRow& row : Kinds) {
        SCOPED_TRACE(row.code);
        const FileType* kind = FileKinds::byCode(row.code);
        // Stops the test here, as the lines below read through the pointer.
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind, &row.accessor()) << "the code and the accessor share one instance";
        EXPECT_EQ(kind->Name, QString::fromLatin1(row.name));
        EXPECT_EQ(kind->Extensions, QString::fromLatin1(row.extension));
        EXPECT_TRUE(kind->MacType.isEmpty());
        EXPECT_TRUE(kind->MacCreator.isEmpty());

        FileDialogRecorder dialogs; // answers every dialog with a cancel
        // The save comes before the open, which fixes the order of the recorded titles. The
        // recorder is new for each row, so exactly two are expected.
        EXPECT_FALSE(HLQ_FileM_Module::SetFileDial(row.code, 2, QStringLiteral("Name")));
        EXPECT_FALSE(HLQ_FileM_Module::SetFileDial(row.code, 1, QString()));
        EXPECT_EQ(dialogs.titles, QStringList({QString::fromLatin1(row.saveTitle), QString::fromLatin1(row.loadTitle)}));
        // Guards the indexing that follows: a dialog that was not shown would leave fewer than two
        // filters.
        ASSERT_EQ(dialogs.filters.size(), 2);
        EXPECT_EQ(dialogs.filters[0], dialogs.filters[1]);
        EXPECT_TRUE(dialogs.filters[0].startsWith(kind->Name)) << dialogs.filters[0].toStdString();
        EXPECT_EQ(pattern(dialogs.filters[0]), QStringLiteral("*") + QString::fromLatin1(row.extension));
        // Both dialogs were cancelled, so the default extension is set by the choice of kind and
        // does not wait for a file.
        EXPECT_EQ(HLQ_FileM_Module::DefExt, QString::fromLatin1(row.extension));
    }
}

TEST(FileKinds, EachDialogOffersOnlyItsOwnEnding)
{
    // A set drops duplicates, so its size equals the number of codes only if no two kinds share a
    // pattern. With 23 codes, one shared ending would leave 22.
    QSet<QString> patterns;
    for (int code : FileKinds::codes())
        patterns.insert(pattern(FileKinds::byCode(code)->filter()));
    EXPECT_EQ(patterns.size(), qsizetype(FileKinds::codes().size())) << "two dialogs would offer the same files";
    // The sister model's all-data ending is offered by no dialog.
    EXPECT_FALSE(patterns.contains(QStringLiteral("*.tvro")));
}

TEST(FileKinds, CodesOutsideTheTableNameNoKind)
{
    // Besides values below and above the table, this tries the gap between 22 and 195, including
    // both of its ends.
    for (int code : {-1, 0, 23, 100, 194, 196, 1000})
        EXPECT_EQ(FileKinds::byCode(code), nullptr) << code;
}

TEST(FileKinds, SisterModelKindsMirrorThisModelsUnderTheirOwnNames)
{
    // These lists have an order of their own, not that of the kind codes: the all-data kind is at
    // index 0 but has code 7, and the FX preset bank is at index 9 but has code 4.
    const auto& rt9 = FileTypes_RT9::kinds();
    const auto& trv = FileTypes_TRV::kinds();
    // The loop below uses one index for both lists, so unequal sizes must end the test first.
    ASSERT_EQ(trv.size(), rt9.size());
    EXPECT_EQ(trv[0].Name, QStringLiteral("Tarvo All Data"));
    EXPECT_EQ(trv[0].Extensions, QStringLiteral(".tvro"));
    EXPECT_EQ(trv[9].Name, QStringLiteral("Tarvo FX Preset Bank "));
    EXPECT_EQ(trv[10].Name, QStringLiteral("Tarvo DW6 Program"));
    EXPECT_EQ(trv[15].Name, QStringLiteral("Tarvo Program Arrangement"));
    // Starts at 1 because the all-data kind at index 0 is the one whose extension differs, ".tvro"
    // against ".vrt9".
    for (std::size_t i = 1; i < trv.size(); ++i) {
        EXPECT_EQ(trv[i].Extensions, rt9[i].Extensions) << i;
        // Cuts off the model prefix, six characters for "Tarvo " and four for "RT9 ", so that
        // "Tarvo DW6 Program" and "RT9 DW6 Program" both leave "DW6 Program".
        EXPECT_EQ(trv[i].Name.mid(6), rt9[i].Name.mid(4)) << i;
    }
    // Compares addresses, not contents, since most sister kinds share their extension with a kind
    // that does have a code.
    for (int code : FileKinds::codes())
        for (const FileType& sister : trv)
            EXPECT_NE(FileKinds::byCode(code), &sister);
}

} // namespace
