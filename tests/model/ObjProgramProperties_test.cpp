// The texts of the program properties window for a stored program: the
// display captions, the where-used lines and the chains, layers and
// algorithms it uses.
#include "ProgramRefsFixture.h"
#include "device/MultiImageFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "main/Program_Banks_Module.h"
#include "main/Property_Module.h"
#include "model/NQ4Class.h"
#include "model/ObjProgramClass.h"
#include "model/STCollection.h"
#include "library/ProgPropView.h"
#include "support/StandInHooks.h"

#include <gtest/gtest.h>

namespace {

using ProgramRefsFixture::LayerRefs;
using ProgramRefsFixture::Refs;

using ProgramRefsFixture::programOf;

// Every test here works on module-wide state: the object store, the line end, the two category
// tables and the flag of the where-used cache. SetUp fills all of it before each test and TearDown
// empties it again, so nothing leaks into other tests of the same program.
class StoredProgramProperties : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        // Each chain image is a name filled up with zero bytes to 20, for example 10 letters and
        // 10 zeros. The expected lines hold the name without the zeros.
        chain(7) = QByteArray("Plate Verb") + QByteArray(10, '\0');
        chain(12) = QByteArray("Big Hall") + QByteArray(12, '\0');
        chain(300) = QByteArray("Chorus") + QByteArray(14, '\0');
        chain(8120) = QByteArray("Last Chain") + QByteArray(10, '\0');
        Declaration_Module::NL = QStringLiteral("\r\n");
        Program_Banks_Module::CategoryPrg_M = {"None", "Piano", "Organ"};
        // The first index is the main category, the second the sub-category within it. Main 2 with
        // sub 5 is "Pipe" under "Organ", while sub 9 of main 1 lies past its row of two.
        Program_Banks_Module::CategoryPrg_S = {{"-"}, {"Grand", "Upright"}, {"A", "B", "C", "D", "E", "Pipe"}};
        // False makes the next search build its cache anew. A cache left true would answer from
        // the multis of an earlier test.
        Property_Module::ResetProgamInSetups = false;
    }
    void TearDown() override
    {
        Declaration_Module::NQ4OBJ.reset();
        Declaration_Module::NL.clear();
        Program_Banks_Module::CategoryPrg_M.clear();
        Program_Banks_Module::CategoryPrg_S.clear();
        Property_Module::ResetProgamInSetups = false;
    }
    // The reference points into the store, so it holds only between SetUp and TearDown.
    static QByteArray& chain(int number) { return Declaration_Module::NQ4OBJ->FXXChain[std::size_t(number)].DATA; }
};

TEST_F(StoredProgramProperties, PropertyLinesByCase)
{
    // The layer's fxType picks its FX line: 0 gives PROGRAM, 1 the layer's own chain, 2 a route to
    // another layer's FX, and 3 leaves the line out. The four-layer case therefore has 4 + 2 + 2 +
    // 2 + 1 = 11 lines. Chain 0 and route 0 both read NONE. Chain 9000 is below the array's bound
    // of 10000 and 65535 is above it, but neither has an object, so only the number and a blank
    // remain.
    const struct {
        const char* name;
        Refs refs;
        QStringList lines;
    } cases[] = {
        {"organ program: the three chain lines and DW6 alone",
         Refs{.insert = 12, .layers = {LayerRefs{.fxType = 1, .chain = 7, .algorithm = 1030}}, .organ = true},
         {"FX Insert: 12 Big Hall", "Aux 1: NONE", "Aux 2: NONE", "Layers: DW6"}},
        {"two layers: program effects without algorithm, own chain 7 with algorithm 1030",
         Refs{.aux1 = 300, .aux2 = 12,
              .layers = {LayerRefs{.fxType = 0}, LayerRefs{.fxType = 1, .chain = 7, .algorithm = 1030}}},
         {"FX Insert: NONE", "Aux 1: 300 Chorus", "Aux 2: 12 Big Hall", "Layers: 2", "Layer 1 FX: PROGRAM",
          "Layer 1 ALG: NONE", "Layer 2 FX: 7 Plate Verb", "Layer 2 ALG: 1030"}},
        {"own chain 0, route 3, route 0, type 3",
         Refs{.layers = {LayerRefs{.fxType = 1, .chain = 0}, LayerRefs{.fxType = 2, .route = 3, .chain = 9},
                         LayerRefs{.fxType = 2, .route = 0}, LayerRefs{.fxType = 3, .algorithm = 5}}},
         {"FX Insert: NONE", "Aux 1: NONE", "Aux 2: NONE", "Layers: 4", "Layer 1 FX: NONE", "Layer 1 ALG: NONE",
          "Layer 2 FX: -> Layer FX 3", "Layer 2 ALG: NONE", "Layer 3 FX: NONE", "Layer 3 ALG: NONE",
          "Layer 4 ALG: 5"}},
        {"an empty chain ends with the blank; numbers past the store have no chain",
         Refs{.insert = 40, .aux1 = 8120, .aux2 = 9000, .layers = {LayerRefs{.fxType = 1, .chain = 65535}}},
         {"FX Insert: 40 ", "Aux 1: 8120 Last Chain", "Aux 2: 9000 ", "Layers: 1", "Layer 1 FX: 65535 ",
          "Layer 1 ALG: NONE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(programOf(c.refs).PropertyLines(), c.lines);
    }
}

TEST_F(StoredProgramProperties, LayerCountPastThirtyTwoStopsAtTheRecordsAProgramHas)
{
    Refs refs;
    refs.layers.assign(32, LayerRefs{.fxType = 0});
    ObjProgramClass p = programOf(refs);
    // Byte 60 of the image is the layer count. It now claims 40 layers while the image still has
    // the records of 32.
    p.DATA[60] = char(40);
    const QStringList lines = p.PropertyLines();
    EXPECT_EQ(lines[3], "Layers: 40");
    // The count line shows the raw 40, but the layer lines stop at 32: four leading lines and two
    // per layer make 68.
    EXPECT_EQ(lines.size(), 4 + 2 * 32);
    EXPECT_EQ(lines.last(), "Layer 32 ALG: NONE");
}

TEST_F(StoredProgramProperties, CaptionsByNumberAndCategory)
{
    // The captions run from the number and name through the sub-category to the main category,
    // with two more that stay empty in these cases. Number 0 drops the prefix. A main category
    // outside the table blanks both category texts, a bad sub-category only its own. 255 would be
    // -1 if the byte were read as signed.
    const struct {
        const char* name;
        int number, catM, catS;
        QStringList captions;
    } cases[] = {
        {"bank program 1025", 1025, 2, 5, {"1025   Strings 1", "Pipe", "Organ", "", ""}},
        {"library program: the name alone", 0, 1, 1, {"Strings 1", "Upright", "Piano", "", ""}},
        {"a sub-category without a name", 7, 1, 9, {"7   Strings 1", "", "Piano", "", ""}},
        {"a main category above 30", 7, 31, 0, {"7   Strings 1", "", "", "", ""}},
        {"the largest category byte", 7, 255, 255, {"7   Strings 1", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ObjProgramClass p = programOf(Refs{.name = "Strings 1", .catM = c.catM, .catS = c.catS});
        EXPECT_EQ(p.PropertyCaptions(c.number), c.captions);
    }
}

TEST_F(StoredProgramProperties, TextsEndEveryLineWithTheLineEnd)
{
    EXPECT_EQ(ObjProgramClass::PropertyText({"a", "b"}), "a\r\nb\r\n");
    // No lines give an empty text, not a lone line end.
    EXPECT_EQ(ObjProgramClass::PropertyText({}), "");
}

TEST_F(StoredProgramProperties, WhereUsedListsEveryZoneOfEveryMultiPlayingTheProgram)
{
    using multi_image::multiImage;
    auto& multis = Declaration_Module::NQ4OBJ->MultisToWrite();
    // Multi 3 plays the program in its first and third zones, so it must give two lines, with
    // zones counted from 1. Multi 10 plays only program 7 and must not appear yet. Multi 2049 also
    // plays 1025 but lies past the last number searched, 2048.
    multis[3].DATA = multiImage("Stage", {{.program = 1025}, {.program = 7}, {.program = 1025}});
    multis[10].DATA = multiImage("Other", {{.program = 7}});
    multis[2048].DATA = multiImage("Last", {{.program = 1025}});
    multis[2049].DATA = multiImage("Beyond", {{.program = 1025}});
    int progress = -1;
    int reports = 0;
    const Property_Module::Progress bar{.value = [&](int value) {
        progress = value;
        ++reports;
    }};

    STCollection none;
    Property_Module::FindProgamInSetups(0, none, bar);
    EXPECT_EQ(none.Count, 0);
    EXPECT_EQ(reports, 0) << "number 0 searches nothing";

    STCollection list;
    Property_Module::FindProgamInSetups(1025, list, bar);
    // Count says how much of Item is valid, so only that many entries are compared.
    EXPECT_EQ(list.Item.mid(0, list.Count),
              (QStringList{"0003  Stage:  Zone 1", "0003  Stage:  Zone 3", "2048  Last:  Zone 1"}));
    EXPECT_EQ(reports, 2048) << "one report per multi while the cache is built";
    // The bar ends at 128 after 2048 reports, so its value moves one step for 16 multis.
    EXPECT_EQ(progress, 128);
    // Despite its name, the flag is true once the cache is built. Setting it to false is what
    // forces a rebuild.
    EXPECT_TRUE(Property_Module::ResetProgamInSetups);

    // Later searches read the cache and leave the bar alone, until the
    // cache is cleared.
    multis[10].DATA = multiImage("Other", {{.program = 1025}});
    // Multi 10 has just been given the program, yet the count stays 3 because the cache was built
    // before that change.
    STCollection cached;
    Property_Module::FindProgamInSetups(1025, cached, bar);
    EXPECT_EQ(cached.Count, 3);
    EXPECT_EQ(reports, 2048);
    Property_Module::ResetProgamInSetups = false;
    STCollection fresh;
    Property_Module::FindProgamInSetups(1025, fresh, bar);
    EXPECT_EQ(fresh.Count, 4);
    // The rebuilt list follows the multi numbers, so the new line comes after the two of multi 3
    // and before that of multi 2048.
    EXPECT_EQ(fresh.Item[2], "0010  Other:  Zone 1");
}

TEST_F(StoredProgramProperties, EmptyProgramShowsNothing)
{
    int shown = 0;
    // The hook captures the local counter by reference and is registered under this test object,
    // so it has to be removed before the test returns.
    setStandInHook(ProgPropView::Slot, this, &ProgPropView::Hooks::Display,
                   [&](const ObjProgramClass&, int) { ++shown; });
    // A program without an image never reaches the view. One built from default Refs has an image
    // and is shown, even though nothing in it was chosen.
    ObjProgramClass().DisplayProgramProperty(5);
    EXPECT_EQ(shown, 0);
    programOf(Refs{}).DisplayProgramProperty(5);
    EXPECT_EQ(shown, 1);
    ProgPropView::Slot.remove(this);
}

} // namespace
