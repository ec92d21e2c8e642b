// The program's tagged text record: its exact layout, what a reader keeps and
// leaves, and the round trip object -> record -> object -> record.
#include "app/MacModule.h"
#include "files/NQ4_File_Module.h"
#include "files/RecordCursor.h"
#include "midi/MIDI_codec_Module.h"
#include "model/NQ4ProgClass.h"
#include "support/TempFolders.h"

#include <QFile>

#include <utility>

#include <gtest/gtest.h>

namespace {

// Since 7 is odd and the sum wraps at 256, values repeat only after 256 bytes: seed 3 starts 3,
// 10, 17, and byte 37 is 262 - 256 = 6. Different seeds make the blocks differ, so a layer read
// into the wrong slot shows.
QByteArray steppedBlock(int size, int seed)
{
    QByteArray block(size, '\0');
    for (int i = 0; i < size; ++i)
        block[i] = char((seed + 7 * i) & 0xFF);
    return block;
}

// A common block saying `layers` layers, not in organ mode.
QByteArray recordCommonBlock(int layers)
{
    QByteArray block = steppedBlock(133, 3);
    // Byte 35 is the layer count and byte 132 the organ mode flag. Stepping alone would leave 159
    // in byte 132, so it has to be cleared.
    block[35] = char(layers);
    block[132] = 0;
    return block;
}

// A program of `layers` layers with every block filled, built the way the
// receptions fill it.
NQ4ProgClass makeProgram(int layers, bool organBlock)
{
    // Unpack_Common expects a 20-byte name field in front of the packed block, here 8 letters and
    // 12 zeros. It also sets ProgramLayerNo from the block's byte 35, so the count needs no
    // assignment of its own.
    NQ4ProgClass p;
    p.Unpack_Common(QByteArray("Warm Pad") + QByteArray(12, '\0') + MIDI_codec_Module::Data_Pack(recordCommonBlock(layers)));
    if (organBlock)
        p.Unpack_DW6(MIDI_codec_Module::Data_Pack(steppedBlock(92, 40)));
    for (int i = 0; i < layers; ++i)
        p.Set_Layer(i, steppedBlock(318, 100 + i));
    p.CopyFrom_Info(steppedBlock(30, 9));
    p.CopyFrom_VPS(steppedBlock(12, 11));
    return p;
}

// A layer's record as the writer puts it in the record: refreshed from the
// layer's values.
QByteArray layerCollected(const NQ4ProgClass& p, int layer) { return p.LAY_X[std::size_t(layer)].Collect_Layer(p.OwnChannel(), layer); }

int occurrences(const QByteArray& text, const QByteArray& what) { return int(text.count(what)); }

} // namespace

TEST(ProgramRecord, EmptyProgramIsHeadThenInfoTableAndTail)
{
    NQ4ProgClass p = makeProgram(0, false);
    ASSERT_EQ(p.ProgramLayerNo, 0);
    // With no layers and no organ block, nothing stands between the common and info sections. The
    // program number is padded to four digits, 7 as 0007, and repeated in the closing tag.
    const QByteArray expected = "Prog*Dat*>0007Prog*Comm>" + p.PackCommon() + "<Prog*Comm" + "<InfoPages"
                                + p.Pack_Info() + "InfoPages>" + "<VirParTab" + p.Pack_VPS() + "VirParTab>"
                                + "<Prog*Dat*0007";
    EXPECT_EQ(p.Format_PRG(7), expected);
    EXPECT_TRUE(p.Format_PRG(0).startsWith("Prog*Dat*>0000Prog*Comm>"));
    EXPECT_TRUE(p.Format_PRG(0).endsWith("VirParTab><Prog*Dat*0000"));
    // Numbers wider than four digits keep all their digits.
    EXPECT_TRUE(p.Format_PRG(12345).endsWith("<Prog*Dat*12345"));
}

TEST(ProgramRecord, OrganSectionStandsBetweenCommonAndFirstLayer)
{
    NQ4ProgClass p = makeProgram(2, true);
    const QByteArray text = p.Format_PRG(0);
    // Organ and layer sections carry three-digit indexes, and the organ's is 000.
    const QByteArray organ = "DW6**Data>000" + p.PackDW6() + "<DW6**Data000";
    const QByteArray layer0 = "Layer*Dat>000" + p.PackLayer(0) + "<Layer*Dat000";
    // Searching for the parts joined together shows that no byte comes between them.
    EXPECT_NE(text.indexOf("<Prog*Comm" + organ + layer0), -1);
}

TEST(ProgramRecord, ThirtyTwoLayersGiveSections000To031OnceEachInOrder)
{
    NQ4ProgClass p = makeProgram(32, false);
    const QByteArray text = p.Format_PRG(0);
    // Starting at the end of the common section places layer 0 behind it, and the rising positions
    // then prove the order of the rest.
    qsizetype previous = text.indexOf("<Prog*Comm");
    for (int i = 0; i < 32; ++i) {
        const QByteArray index = QByteArray::number(i).rightJustified(3, '0');
        SCOPED_TRACE(index.toStdString());
        EXPECT_EQ(occurrences(text, "Layer*Dat>" + index), 1);
        EXPECT_EQ(occurrences(text, "<Layer*Dat" + index), 1);
        const qsizetype at = text.indexOf("Layer*Dat>" + index);
        EXPECT_GT(at, previous);
        previous = at;
    }
    EXPECT_EQ(occurrences(text, "Layer*Dat>032"), 0);
}

TEST(ProgramRecord, EmptyLayerRecordGivesEmptySectionAndReadingItKeepsTheLayer)
{
    NQ4ProgClass p = makeProgram(3, false);
    // An empty record still gets its pair of tags, so the indexes of the later layers do not
    // shift.
    p.Set_Layer(1, QByteArray());
    const QByteArray text = p.Format_PRG(0);
    EXPECT_NE(text.indexOf("Layer*Dat>001<Layer*Dat001"), -1);

    NQ4ProgClass q = makeProgram(3, false);
    const QByteArray kept = steppedBlock(318, 55);
    q.Set_Layer(1, kept);
    // An empty section counts as nothing to load: layer 1 keeps its 318 bytes while layer 0 is
    // replaced.
    q.U_Format_PRG(text);
    EXPECT_EQ(q.LAY_X[1].MLbL, kept);
    EXPECT_EQ(q.LAY_X[0].MLbL, layerCollected(p, 0));
}

TEST(ProgramRecord, RoundTripGivesTheSameBlocksAndTheSameRecord)
{
    for (const bool organ : {false, true}) {
        for (const int layers : {0, 1, 3, 32}) {
            SCOPED_TRACE(testing::Message() << "layers " << layers << " organ " << organ);
            NQ4ProgClass source = makeProgram(layers, organ);
            // Format_PRG collects the layers from their values on the way out. That is why the
            // copy's layers are compared with collected records and not with the raw blocks from
            // makeProgram.
            const QByteArray text = source.Format_PRG(5);

            NQ4ProgClass copy;
            copy.U_Format_PRG(text);
            EXPECT_EQ(copy.DAT_C, source.DAT_C);
            EXPECT_EQ(copy.DAT_K, source.DAT_K);
            EXPECT_EQ(copy.DAT_I, source.DAT_I);
            EXPECT_EQ(copy.DAT_VPS, source.DAT_VPS);
            EXPECT_EQ(copy.ProgramName(), QByteArray("Warm Pad"));
            EXPECT_EQ(copy.ProgramLayerNo, layers);
            for (int i = 0; i < layers; ++i)
                EXPECT_EQ(copy.LAY_X[std::size_t(i)].MLbL, layerCollected(source, i)) << "layer " << i;
            // Writing the copy again must give the same text, so loading and saving a program
            // changes nothing in its record.
            EXPECT_EQ(copy.Format_PRG(5), text);
        }
    }
}

TEST(ProgramRecord, FileWrittenBySystemReadsBack)
{
    TempFolders folders;
    NQ4ProgClass source = makeProgram(4, true);
    const QString path = folders.appDir() + QStringLiteral("single.prg");
    ASSERT_TRUE(MacModule::Save_File(path, source.Format_PRG(0)));

    QFile file(path);
    // QIODevice::Text is left out, so no line-end translation can change the packed bytes.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    NQ4ProgClass read;
    read.U_Format_PRG(file.readAll());
    EXPECT_EQ(read.Format_PRG(0), source.Format_PRG(0));
}

TEST(ProgramRecord, TextWithoutCommonSectionLeavesTheObjectAsItWas)
{
    NQ4ProgClass p = makeProgram(2, true);
    const QByteArray before = p.Format_PRG(0);
    QByteArray text = makeProgram(3, false).Format_PRG(0);
    // This breaks the opening tag alone; the closing tag has its bracket in front and does not
    // match. The text holds three layers and no organ block, the object two layers and an organ
    // block, so a partly applied read would show.
    text.replace("Prog*Comm>", "Prog*Xomm>");
    p.U_Format_PRG(text);
    EXPECT_EQ(p.Format_PRG(0), before);
    p.U_Format_PRG(QByteArray());
    EXPECT_EQ(p.Format_PRG(0), before);
}

TEST(ProgramRecord, MissingSectionsKeepOrEmptyTheirParts)
{
    NQ4ProgClass source = makeProgram(3, false);
    QByteArray text = source.Format_PRG(0);
    // Drop layer section 001 and both the info and the table sections.
    const qsizetype from = text.indexOf("Layer*Dat>001");
    // 13 is the length of the closing tag with its index, so the cut takes the whole section.
    const qsizetype to = text.indexOf("<Layer*Dat001") + 13;
    text.remove(from, to - from);
    const qsizetype info = text.indexOf("<InfoPages");
    // The info and table sections stand side by side, so one cut up to the program's closing tag
    // removes both.
    text.remove(info, text.indexOf("<Prog*Dat*") - info);

    NQ4ProgClass p = makeProgram(3, true);
    const QByteArray organ = p.DAT_K;
    const QByteArray layer1 = steppedBlock(318, 77);
    p.Set_Layer(1, layer1);
    // Missing parts are not treated alike: the organ block and the layers keep what the object
    // had, while info and table are emptied. The failed search for section 001 must not move the
    // read position past 002, or that layer would be missed too.
    p.U_Format_PRG(text);
    EXPECT_EQ(p.DAT_K, organ);                       // no organ section: kept
    EXPECT_EQ(p.LAY_X[0].MLbL, layerCollected(source, 0));     // read
    EXPECT_EQ(p.LAY_X[1].MLbL, layer1);               // missing: kept
    EXPECT_EQ(p.LAY_X[2].MLbL, layerCollected(source, 2));     // found after the gap
    EXPECT_TRUE(p.DAT_I.isEmpty());                   // missing: emptied
    EXPECT_TRUE(p.DAT_VPS.isEmpty());
}

TEST(ProgramRecord, CommonBlockClaimingMoreThan32LayersReadsAtMost32)
{
    NQ4ProgClass source = makeProgram(32, false);
    QByteArray text = source.Format_PRG(0);
    // A stray section 032 after the others, and a common block saying 40.
    const QByteArray stray = "Layer*Dat>032" + MIDI_codec_Module::Data_Pack(steppedBlock(318, 1)) + "<Layer*Dat032";
    text.insert(text.indexOf("<InfoPages"), stray);
    QByteArray common = recordCommonBlock(40);
    // Taken before DAT_C changes, because PackCommon packs the block as it stands. Afterwards the
    // old section could no longer be rebuilt to find it in the text.
    const QByteArray oldCommon = "Prog*Comm>" + source.PackCommon() + "<Prog*Comm";
    source.DAT_C = common;
    text.replace(oldCommon, "Prog*Comm>" + source.PackCommon() + "<Prog*Comm");

    NQ4ProgClass p;
    p.U_Format_PRG(text);
    // ProgramLayerNo keeps the claimed 40 although loading stops after layer 31. A loop that
    // followed the count would put the stray section into LAY_X[32].
    EXPECT_EQ(p.ProgramLayerNo, 40);
    EXPECT_EQ(p.LAY_X[31].MLbL, layerCollected(source, 31));
    EXPECT_TRUE(p.LAY_X[32].MLbL.isEmpty());
}

TEST(ProgramRecord, ReadingByNumberPicksThatProgramOnly)
{
    NQ4ProgClass seven = makeProgram(2, false);
    seven.Rename("Seven");
    NQ4ProgClass eight = makeProgram(1, true);
    eight.Rename("Eight");
    // Program 8 comes first, so taking the first record would fail. It also has an organ block and
    // a different layer count, so anything carried over from it would alter the record compared
    // below.
    const QByteArray text = eight.Format_PRG(8) + seven.Format_PRG(7);

    NQ4ProgClass p;
    p.U_Format_PRG_no(text, 7);
    EXPECT_EQ(p.ProgramName(), QByteArray("Seven"));
    EXPECT_EQ(p.Format_PRG(7), seven.Format_PRG(7));

    NQ4ProgClass untouched = makeProgram(1, false);
    const QByteArray before = untouched.Format_PRG(0);
    // A number the text does not hold leaves the object alone.
    untouched.U_Format_PRG_no(eight.Format_PRG(8), 7);
    EXPECT_EQ(untouched.Format_PRG(0), before);
}

TEST(ProgramRecord, SectionCursorMovesToTheClosingTag)
{
    // Sections as long as real ones: the closing tag is looked for 15 bytes
    // on from the position.
    const QByteArray one(20, '1'), two(20, '2'), three(20, '3');
    const QByteArray text = "A>" + one + "<A" + "B>" + two + "<B" + "A>" + three + "<A";
    SectionCursor sections(text);
    EXPECT_EQ(sections.Next("A>", "<A"), one);
    // Position counts from 1: the first closing tag stands at index 22, after 2 tag bytes and 20
    // data bytes, so the cursor reports 23.
    EXPECT_EQ(sections.Position(), text.indexOf("<A") + 1);
    EXPECT_EQ(sections.Next("B>", "<B"), two);
    // A failed search returns an empty array and leaves the position at 47, so a missing section
    // does not cost the ones behind it.
    EXPECT_EQ(sections.Next("Z>", "<Z"), QByteArray());
    EXPECT_EQ(sections.Position(), text.indexOf("<B") + 1);
    // The next search starts where the last section ended, so the second "A"
    // section is found, not the first.
    EXPECT_EQ(sections.Next("A>", "<A"), three);
    // Another load's cursor starts at the beginning, whatever this one read.
    EXPECT_EQ(SectionCursor(text).Next("A>", "<A"), one);
}
