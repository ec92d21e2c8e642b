// The effect algorithm catalogue as the editor ships it: the six tables in
// the capture layouts and the answers built from them; effect preset names
// by number.
#include "model/FXCatalogueFixture.h"

#include "app/Declaration_Module_Objects.h"
#include "effects/FXPresetNamesModule.h"
#include "files/FactoryData.h"
#include "model/FX_Alg_Class.h"
#include "model/NQ4Class.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace FXCatalogueFixture;

// RT9_WRITE_FX_CATALOGUE=<folder> writes the generator's tables there, to be
// copied into resources/factory/ when the fixture changes.
TEST(FXAlgCatalogueResources, AreWhatTheGeneratorWrites)
{
    const FXAlgTables generated = Tables();
    // Without the variable nothing is written. With it the test still goes on to compare the
    // tables that FactoryData gives.
    if (const QString folder = qEnvironmentVariable("RT9_WRITE_FX_CATALOGUE"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        for (const auto& [name, bytes] : Files(generated)) {
            QFile file(QDir(folder).filePath(QLatin1String(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
            file.write(bytes);
        }
    }
    const auto shipped = Files(FactoryData::FXAlgCatalogue());
    const auto expected = Files(generated);
    // Fatal, because the loop below uses one index for both lists and pairs the tables by their
    // position.
    ASSERT_EQ(shipped.size(), expected.size());
    for (std::size_t i = 0; i < shipped.size(); ++i)
        EXPECT_EQ(shipped[i].second, expected[i].second) << expected[i].first;
    // A capture writes 1501 entries of names, categories and preset names
    // and 3000 offset bytes.
    EXPECT_EQ(generated.names.size(), 1501 * 20);
    EXPECT_EQ(generated.categories.size(), 1501 * 4);
    EXPECT_EQ(generated.presetNames.size(), 1501 * 20);
    // Two bytes for each algorithm, so this table ends at number 1499, one entry before the
    // others; 1500 then answers offset 0.
    EXPECT_EQ(generated.parOffset.size(), 3000);
}

class FactoryCatalogue : public ::testing::Test {
protected:
    const FX_Alg_Class fx{FactoryData::FXAlgCatalogue()};
};

TEST_F(FactoryCatalogue, AnswersEachAlgorithmFromItsTableEntries)
{
    struct Row {
        int algorithm;
        const char* name;
        const char* category;
        int count, offset;
    };
    // Names lose their trailing blanks but categories keep theirs: number 0 answers an empty name
    // and four blanks, while 1501, past the tables, answers an empty category as well.
    const Row rows[] = {
        {0, "", "    ", 0, 0}, // 20 blanks and no record
        {7, "Velvet Hall", "RVRB", 12, 2},
        {23, "Glass Chorus Hall", "CRVB", 17, 0},
        {150, "Stairwell Echo", "CDLY", 17, 1},
        {301, "Prism Wash A", "DW6A", 29, 3},
        {302, "Prism Wash B", "DW6B", 20, 0},
        {600, "Tilt EQ", "EQ  ", 5, 0}, // the table says 9
        {1000, "Quad Slap", "CDLY", 5, 1},
        {1500, "", "    ", 0, 0},
        {1501, "", "", 0, 0}, // past every table
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.algorithm);
        EXPECT_EQ(fx.algName(r.algorithm), QLatin1String(r.name));
        EXPECT_EQ(fx.algCategory(r.algorithm), QLatin1String(r.category));
        EXPECT_EQ(fx.algParCount(r.algorithm), r.count);
        EXPECT_EQ(fx.algParOffset(r.algorithm), r.offset);
    }
    // The table's byte is left as it is; algParCount answers 5 for this number in spite of it.
    EXPECT_EQ(fx.fx_alg_param_count[600], char(9));
}

TEST_F(FactoryCatalogue, AnswersEachParameterFromItsEntry)
{
    struct Row {
        int algorithm, index;
        const char* name;
        int min, max, display, unit;
    };
    // Indexes run from 0 to the count less one: algorithm 7 has 12 parameters, so 11 is the last
    // and 12 answers an empty name and zeros. Algorithm 8 has no record and answers the same from
    // index 0.
    const Row rows[] = {
        {7, 0, "Wet/Dry", -100, 100, 0, 8},
        {7, 11, "Bass Boost", -12, 12, 0, 3},    // the last entry
        {7, 12, "", 0, 0, 0, 0},                 // one past it
        {23, 16, "Input Gain", -79, 24, 1, 1},
        {150, 1, "Beat Delay", 0, 255, 90, 26},
        {301, 21, "Drive", -128, 20, 49, 0},
        {302, 0, "Cutoff", -12, 127, 2, 2},
        {600, 4, "Band", 0, 2, 126, 0},
        {1000, 0, "Slap Time", -206, 206, 58, 5}, // body after all eight marker characters
        {1000, 4, "Slap Offset", -100, 100, 92, 10},
        {8, 0, "", 0, 0, 0, 0},                  // no record
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.algorithm << "/" << r.index);
        EXPECT_EQ(fx.get_Param_Name(r.algorithm, r.index), QLatin1String(r.name));
        EXPECT_EQ(fx.get_Param_Min(r.algorithm, r.index), r.min);
        EXPECT_EQ(fx.get_Param_Max(r.algorithm, r.index), r.max);
        EXPECT_EQ(fx.get_Param_DisplayType(r.algorithm, r.index), r.display);
        EXPECT_EQ(fx.get_Param_UnitType(r.algorithm, r.index), r.unit);
    }
}

TEST_F(FactoryCatalogue, PresetNamesKeepTheirTrailingBlanks)
{
    // Unlike algName, PresetName gives all 20 characters of the entry; a number past the table or
    // below 0 gives an empty string instead of blanks.
    EXPECT_EQ(fx.PresetName(1), "Velvet Hall Small   ");
    EXPECT_EQ(fx.PresetName(0), QString(20, QLatin1Char(' ')));
    EXPECT_EQ(fx.PresetName(1500), QString(20, QLatin1Char(' ')));
    EXPECT_EQ(fx.PresetName(1501), "");
    EXPECT_EQ(fx.PresetName(-1), "");
}

TEST(FXAlgCatalogueTables, ShortTablesAnswerTheBytesThatExist)
{
    // Each table breaks off early. The names hold one full entry of 20 bytes and 3 bytes of the
    // next, the categories one of 4 and 2 more, the counts three entries and the offsets a single
    // pair.
    FXAlgTables t;
    t.names = "Short Name          Cut";
    t.categories = "RvrbCD";
    t.paramNum = QByteArray(3, '\4');
    t.parOffset = QByteArray::fromHex("0902");
    t.presetNames = "Preset Zero         Pre";
    const FX_Alg_Class fx(t);
    EXPECT_EQ(fx.algName(0), "Short Name");
    EXPECT_EQ(fx.algName(1), "Cut");
    EXPECT_EQ(fx.algCategory(1), "CD");
    EXPECT_EQ(fx.algParCount(2), 4);
    // Number 3 is the first one past the three counts and answers 0.
    EXPECT_EQ(fx.algParCount(3), 0);
    EXPECT_EQ(fx.algParCount(600), 5) << "600 answers 5 also past the end of the count table";
    // The pair is 09 02 and the second byte is the answer.
    EXPECT_EQ(fx.algParOffset(0), 2) << "the first byte of the pair is not the offset";
    EXPECT_EQ(fx.algParOffset(1), 0);
    EXPECT_EQ(fx.PresetName(1), "Pre");
}

} // namespace

namespace {

// Preset names come from the object store's preset bank.
class FXPresetNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The store in place is set aside and not deleted, so TearDown can put it back; that
        // assignment also frees the test's own store.
        saved = std::move(Declaration_Module::NQ4OBJ);
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    }
    void TearDown() override { Declaration_Module::NQ4OBJ = std::move(saved); }

    std::unique_ptr<NQ4Class> saved;
};

TEST_F(FXPresetNames, NameByNumberWithinTheBankOnly)
{
    auto& bank = Declaration_Module::NQ4OBJ->FX_Box;
    // A name takes 20 bytes, so 19 are too few and answer an empty name, not a shortened one.
    bank[0].DATA = QByteArray(19, 'A');
    // 14 letters and 6 zero bytes fill the name's 20 bytes. The name ends at the first zero, and
    // the bytes after the 20 must not appear in it.
    bank[1].DATA = QByteArray("Stairwell Echo") + QByteArray(6, '\0') + "block";
    // The last number in the bank. Blanks, unlike zero bytes, stay in the name, so all 20
    // characters come back.
    bank[5120].DATA = QByteArray("Tilt EQ Warm        ") + "block";
    struct Row {
        int number;
        QString name;
    };
    const Row rows[] = {
        {0, ""}, // an image one byte short of a name
        {1, "Stairwell Echo"},
        {2, ""}, // never loaded
        {5120, "Tilt EQ Warm        "},
        {5121, ""}, // outside the bank
        {-1, ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(FXPresetNamesModule::FXPresetName(r.number), r.name) << r.number;
    // With no store to read, the name that was found a moment ago must come back empty.
    Declaration_Module::NQ4OBJ.reset();
    EXPECT_EQ(FXPresetNamesModule::FXPresetName(1), "") << "no store yet";
}

} // namespace
