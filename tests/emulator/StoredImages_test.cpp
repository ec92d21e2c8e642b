// A stored program taken apart again from the form the object transfer
// carries: the emulated keyboard files a program saved that way as the
// blocks its dump requests read, and a form it cannot read whole it does
// not take apart at all.
#include "emulator/StoredImages.h"

#include <gtest/gtest.h>

namespace {

namespace images = rt9emu::images;
using StoredProgram = rt9emu::images::Program;

StoredProgram sample(int layers, int arpSteps)
{
    StoredProgram p;
    for (int k = 0; k < p.common.size(); ++k)
        p.common[k] = char((k * 7 + 3) & 0x7F);
    p.common[35] = char(layers);
    p.organ[0] = p.common[132];
    for (int k = 1; k < p.organ.size(); ++k)
        p.organ[k] = char(k);
    for (int i = 0; i < layers; ++i)
        p.layers.append(QByteArray(318, char(i + 1)));
    p.info = images::infoBlock(0x102, {{7, 74, "Cutoff"}, {9, -1, ""}});
    p.vps = images::virtualParameterBlock(3, {{1, 2, 3, 4}, {5, 6, 7, 8}});
    p.arp = QByteArray(74 + 4 * arpSteps, char(0x11));
    p.pad = QByteArray(22, char(0x60));
    return p;
}

TEST(StoredImages, AProgramComesBackBlockForBlock)
{
    const struct {
        int layers, arpSteps;
    } cases[] = {{0, 0}, {1, 0}, {3, 4}, {32, 0}};
    for (const auto& c : cases) {
        const StoredProgram p = sample(c.layers, c.arpSteps);
        const std::optional<StoredProgram> back = images::parseProgramData(images::programData(p));
        ASSERT_TRUE(back) << c.layers << " layers";
        EXPECT_EQ(back->common, p.common);
        EXPECT_EQ(back->organ, p.organ);
        EXPECT_EQ(back->layers, p.layers);
        EXPECT_EQ(back->info, p.info);
        EXPECT_EQ(back->vps, p.vps);
        EXPECT_EQ(back->arp, p.arp);
        EXPECT_EQ(back->pad, p.pad);
    }
}

TEST(StoredImages, AFormCutShortOrWithAnotherStampIsNotTakenApart)
{
    const QByteArray whole = images::programData(sample(2, 0));
    // Every cut: inside the stamp, the common block, a layer, the tables, the
    // arpeggiator block.
    for (qsizetype length : {qsizetype(0), qsizetype(3), qsizetype(100), qsizetype(300), qsizetype(600),
                             qsizetype(900), whole.size() - 100, whole.size() - 1})
        EXPECT_FALSE(images::parseProgramData(whole.left(length))) << length;
    QByteArray stamped = whole;
    stamped[3] = char(3);
    EXPECT_FALSE(images::parseProgramData(stamped));
    QByteArray tooManyLayers = whole;
    tooManyLayers[5 + 35] = char(33);
    EXPECT_FALSE(images::parseProgramData(tooManyLayers));
}

TEST(StoredImages, AStepPatternIsItsCountAndSignedStepsBetweenFixedBytes)
{
    const QByteArray data = images::stepPatternData({0, -1, 12});
    EXPECT_EQ(data.toHex(' '), QByteArray("00 01 01 00 00 03 00 ff 0c 00 00 00"));
    EXPECT_EQ(images::parseStepPattern(data), (QList<int>{0, -1, 12}));
    EXPECT_EQ(images::parseStepPattern(data.left(8)), std::nullopt) << "a count the data does not hold";
}

// An algorithm record byte by byte from the record's table: the carried
// bytes, the join flags, each stage's two inputs, the input and then the
// output flags.
TEST(StoredImages, AnAlgorithmRecordLaysItsFieldsOutInTheirBytes)
{
    images::Algorithm a;
    a.carried0 = 0xF1;
    a.carried4 = 0x44;
    a.joins = {2, 0, 3};
    a.inputs = {{{1, 10}, {2, 3}, {4, 10}, {6, 7}, {8, 9}}};
    a.inputFlags = {0, 1, 0, 1, 1};
    a.outputFlags = {1, 0, 0, 1};
    EXPECT_EQ(images::algorithmData(a).toHex(' '),
              QByteArray("f1 02 00 03 44 01 0a 02 03 04 0a 06 07 08 09 00 01 00 01 01 01 00 00 01"));
    // Four single blocks one after another by default, no flag set.
    EXPECT_EQ(images::algorithmData({}).toHex(' '),
              QByteArray("00 00 00 00 00 01 0a 02 0a 04 0a 06 0a 08 0a 00 00 00 00 00 00 00 00 00"));
}

} // namespace
