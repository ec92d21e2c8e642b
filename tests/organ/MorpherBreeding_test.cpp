// The organ program morpher without its window: the breeding rows, the
// codec between organ block bytes and row values, the breeding of 128
// children by each function, and the progress strip's segments.
#include "organ/MorpherFixture.h"

#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace morpher_breeding_test {

using namespace morpher_fixture;

// The morpher works on shared tables, settings and children, so each test starts and ends with a
// reset. Tests set G_Function, G_Destin or RandomDraw only where they need something other than
// the state after the reset.
class Morpher : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first, because LoadDW6Labels leaves a filled table as it is and would
        // keep a label or limit that an earlier test changed.
        resetMorpher();
        LoadDW6Labels();
    }
    void TearDown() override { resetMorpher(); }

    // Dereferences without a check, so MakeKids must have bred before a test asks for a child.
    const NQ4ProgClass& kid(int k) { return *PCRGEN_DW6[std::size_t(k)]; }

    ScriptedDialogs dialogs;
};

// ---- Rows ---------------------------------------------------------------------

TEST_F(Morpher, TheRowTableIsFilledOnce)
{
    // Both values differ from the loaded ones ("Upper XPose" and 91), so a second fill would show.
    DW6_Label[85] = QStringLiteral("changed");
    DW6_Max[3] = 7;
    LoadDW6Labels();
    EXPECT_EQ(DW6_Label[85], QStringLiteral("changed"));
    EXPECT_EQ(DW6_Max[3], 7);
}

TEST_F(Morpher, GridLinesShowTheirRowsInOrder)
{
    // A line is a place on the grid, a row the index of a byte in the organ block. Two rows may
    // carry the same label, as 64 and 65 do, so a label does not identify a row.
    const struct {
        int line, row;
        const char* label;
        int min, max;
    } cases[] = {
        {0, 85, "Upper XPose", -128, 127},
        {1, 3, "Num of Tone Wheels", 24, 91},
        {4, 25, "Upper Volume Adjust", -96, 25},
        {7, 64, "High Mid 2 Width", -64, 64},
        {15, 65, "High Mid 2 Width", -64, 64},
        {25, 52, "Loud+Fast Perc level", 0, 240},
        {36, 9, "Key Click On/Off", 0, 1},
        {45, 5, "PreAmp Response", 0, 1},
        {52, 24, "Volume Adj", -96, 96},
        {63, 80, "Drawbar 9", 0, 127},
    };
    for (const auto& c : cases) {
        const GridLine& line = Grid[std::size_t(c.line)];
        EXPECT_EQ(line.row, c.row) << c.line;
        EXPECT_EQ(DW6_Label[std::size_t(c.row)], QLatin1String(c.label)) << c.line;
        EXPECT_EQ(DW6_Min[std::size_t(c.row)], c.min) << c.line;
        EXPECT_EQ(DW6_Max[std::size_t(c.row)], c.max) << c.line;
    }
    // Drawbar n is row 71 + n, which gives rows 72 to 80.
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(DW6_Label[std::size_t(71 + n)], QStringLiteral("Drawbar %1").arg(n));
}

TEST_F(Morpher, EachGroupButtonCoversItsRows)
{
    const auto rowsOf = [](int button) {
        std::set<int> rows;
        const LineRange lines = GroupLines(button);
        // The range includes its last line; an unknown button such as 7 has to give a range this
        // loop never enters.
        for (int line = lines.first; line <= lines.last; ++line)
            rows.insert(Grid[std::size_t(line)].row);
        return rows;
    };
    const auto run = [](int first, int last) {
        std::set<int> rows;
        for (int r = first; r <= last; ++r)
            rows.insert(r);
        return rows;
    };
    std::set<int> drawbars = run(72, 80);
    drawbars.insert({7, 8});
    std::set<int> eq = run(28, 37);
    eq.insert({25, 64, 65});
    std::set<int> percussion = run(43, 49);
    percussion.merge(run(51, 54));
    percussion.merge(run(56, 63));
    std::set<int> keyClick = run(40, 42);
    keyClick.merge(run(81, 83));
    keyClick.insert({9, 50, 66});
    std::set<int> misc = run(67, 70);
    misc.insert({5, 12, 24, 87});
    EXPECT_EQ(rowsOf(Drawbars), drawbars);
    EXPECT_EQ(rowsOf(DW6EQ), eq);
    EXPECT_EQ(rowsOf(Percussion), percussion);
    EXPECT_EQ(rowsOf(KeyClick), keyClick);
    EXPECT_EQ(rowsOf(Miscellaneous), misc);
    // A set drops duplicates, so a size of 64 also shows that 64 different rows have a line.
    EXPECT_EQ(rowsOf(SelectAll).size(), 64u);
    EXPECT_FALSE(rowsOf(SelectAll).contains(55)) << "row 55 has no line";
    EXPECT_TRUE(rowsOf(7).empty());
    for (int line = 0; line < GridLines; ++line) {
        const Group group = Grid[std::size_t(line)].group;
        const LineRange lines = GroupLines(group);
        EXPECT_TRUE(group == NoGroup ? line <= 3 : line >= lines.first && line <= lines.last) << line;
    }
}

TEST_F(Morpher, OnlyTheListedRowsAreBred)
{
    int bred = 0;
    for (int row = 0; row <= LastRow; ++row)
        bred += Bred(row) ? 1 : 0;
    EXPECT_EQ(bred, 81) << "65 organ rows and 16 name characters";
    // These rows are listed by number because the count alone would still agree if one row were
    // bred in place of another.
    for (int row : {0, 1, 2, 4, 6, 10, 11, 14, 22, 26, 27, 38, 39, 71, 84, 86, 88, 179, 196, 200})
        EXPECT_FALSE(Bred(row)) << row;
    EXPECT_EQ(DW6_Label[55], QStringLiteral("Soft+Slow Perc Level"));
    EXPECT_EQ(DW6_Max[55], 240);
    // One row for each of the sixteen name characters, limited to printable ASCII, 32 to 126.
    for (int row = 180; row <= 195; ++row) {
        EXPECT_EQ(DW6_Label[std::size_t(row)], QStringLiteral("n")) << row;
        EXPECT_EQ(DW6_Min[std::size_t(row)], 32) << row;
        EXPECT_EQ(DW6_Max[std::size_t(row)], 126) << row;
    }
    // The encoding is stated both in the grid and by EncodingOf. The two have to agree, as the
    // codec tests rely on the row alone.
    for (const GridLine& line : Grid)
        EXPECT_EQ(EncodingOf(line.row), line.encoding) << line.row;
}

// ---- Codec --------------------------------------------------------------------

TEST_F(Morpher, BytesReadByTheirRowsEncoding)
{
    // Rows 24 and 85 are signed, so 200 reads as 200 - 256 = -56, while rows 3 and 55 take the
    // byte as it is. Rows 7, 8 and 9 are switches where only 255 is on. Row 5 is inverted: only
    // 255 is off, so a stray 17 reads as on.
    const struct {
        int row, byte, value;
    } cases[] = {
        {24, 200, -56}, {85, 255, -1},  {85, 127, 127}, {85, 128, -128}, {3, 200, 200},
        {7, 17, 0},     {8, 17, 0},     {8, 255, 1},    {9, 0, 0},       {9, 255, 1},
        {9, 17, 0},     {5, 17, 1},     {5, 0, 1},      {5, 255, 0},     {55, 240, 240},
    };
    for (const auto& c : cases) {
        QByteArray block(92, '\0');
        block[c.row] = char(c.byte);
        GEN_DW6Layer(1, block);
        EXPECT_EQ(DW6_PValue[1][std::size_t(c.row)], c.value) << c.row << " byte " << c.byte;
    }
}

TEST_F(Morpher, RowNineReadsAStrayByteAsOffWhateverCameBefore)
{
    QByteArray on(92, '\0');
    on[9] = char(255);
    GEN_DW6Layer(0, on);
    // Makes sure the layer really holds a 1. Without it the last check could pass on a value that
    // was 0 all along.
    ASSERT_EQ(DW6_PValue[0][9], 1);
    QByteArray stray(92, '\0');
    stray[9] = char(17);
    GEN_DW6Layer(0, stray);
    EXPECT_EQ(DW6_PValue[0][9], 0);
}

TEST_F(Morpher, ValuesAreWrittenIntoTheOrganBlockOrTheName)
{
    // The reverse of reading: -56 is stored as 256 - 56 = 200, a switch that is on as 255, and row
    // 5 the other way round, with 1 as 0 and 0 as 255.
    const struct {
        int row, value, byte;
    } cases[] = {
        {24, -56, 200}, {85, -1, 255}, {87, 3, 3}, {3, 91, 91}, {7, 1, 255}, {9, 0, 0}, {5, 1, 0}, {5, 0, 255},
    };
    for (const auto& c : cases) {
        NQ4ProgClass p;
        // The filler 0x11 is none of the bytes written, so both a missing write and a write to the
        // wrong place show up in the comparison of the whole block.
        p.DAT_K = QByteArray(92, '\x11');
        GEN_UpdateDW6(p, c.row, c.value);
        QByteArray expected(92, '\x11');
        expected[c.row] = char(c.byte);
        EXPECT_EQ(p.DAT_K, expected) << c.row << " value " << c.value;
    }

    NQ4ProgClass p;
    p.DAT_K = QByteArray(92, '\x11');
    p.pName = "Kept";
    // Rows 180 to 195 are places 0 to 15 of this buffer, so 'A' lands first and 'Z' last. It must
    // already have its sixteen bytes, and the zeros between show that nothing else was written.
    DW6_GenName = QByteArray(16, '\0');
    GEN_UpdateDW6(p, 180, 'A');
    GEN_UpdateDW6(p, 195, 'Z');
    GEN_UpdateDW6(p, 196, 'Q');
    GEN_UpdateDW6(p, 2, 9);
    EXPECT_EQ(DW6_GenName, QByteArray("A") + QByteArray(14, '\0') + "Z");
    EXPECT_EQ(p.DAT_K, QByteArray(92, '\x11')) << "names, row 196 and unlisted rows leave the block";
    // Name characters gather in DW6_GenName; GEN_UpdateDW6 itself does not touch the program's
    // name.
    EXPECT_EQ(p.pName, QByteArray("Kept"));
}

TEST_F(Morpher, NothingIsReadOrWrittenPastAShortBlock)
{
    NQ4ProgClass p;
    // Fifty bytes end at index 49, so row 72 lies past the end and row 24 inside.
    p.DAT_K = QByteArray(50, '\x05');
    GEN_UpdateDW6(p, 72, 100);
    EXPECT_EQ(p.DAT_K, QByteArray(50, '\x05'));
    // A leftover value is planted to show that a missing byte is read as 0 and does not keep the
    // previous reading.
    DW6_PValue[1][72] = 33;
    GEN_DW6Layer(1, p.DAT_K);
    EXPECT_EQ(DW6_PValue[1][72], 0);
    EXPECT_EQ(DW6_PValue[1][24], 5);
}

// ---- Breeding -----------------------------------------------------------------

TEST_F(Morpher, MorphStepsFromMommyToDaddy)
{
    SeededDraw draw(1);
    // std::ref keeps the counter in this object. A copy held by RandomDraw would count its own
    // draws, and the check for 0 at the end would prove nothing.
    RandomDraw = std::ref(draw);
    const NQ4ProgClass mommy = parent("Mommy", organBlock({{72, 10}, {7, 0}, {8, 255}}));
    const NQ4ProgClass daddy = parent("Daddy", organBlock({{72, 0}, {7, 255}, {8, 0}}));
    ASSERT_EQ(MakeKids(mommy, daddy), MakeKidsResult::Bred);
    // The numbers fit mommy + (daddy - mommy) * k / 127, cut to a whole number after the sum. For
    // the drawbar, child 64 gets 10 - 5.04 = 4.96, so 4. A switch rising from 0 to 1 therefore
    // turns on only at child 127, and one falling from 1 to 0 is off from child 1.
    const struct {
        int k, drawbar, mode, steps;
    } cases[] = {{0, 10, 0, 1}, {1, 9, 0, 0}, {64, 4, 0, 0}, {126, 0, 0, 0}, {127, 0, 1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(valueIn(kid(c.k), 72), c.drawbar) << c.k;
        EXPECT_EQ(valueIn(kid(c.k), 7), c.mode) << c.k;
        EXPECT_EQ(valueIn(kid(c.k), 8), c.steps) << c.k;
    }
    EXPECT_EQ(kid(0).pName, QByteArray("Mommy"));
    EXPECT_EQ(kid(127).pName, QByteArray("Daddy"));
    EXPECT_EQ(kid(5).DAT_C, mommy.DAT_C) << "a child is a copy of Mommy";
    EXPECT_EQ(kid(5).DAT_K.size(), 92);
    EXPECT_EQ(draw.draws, 0) << "morph draws nothing";
}

TEST_F(Morpher, MinimumDestinationEndsAtEveryRowsMinimumWithDaddysName)
{
    // The destination replaces Daddy's values but not his name: his drawbar of 50 plays no part,
    // while the last child still takes his name, cut to sixteen characters.
    G_Destin = ToMinimum;
    const NQ4ProgClass mommy = parent("Mommy", organBlock({{72, 100}, {85, 20}, {3, 80}}));
    const NQ4ProgClass daddy = parent("A Name Longer Than Sixteen", organBlock({{72, 50}}));
    MakeKids(mommy, daddy);
    for (const GridLine& line : Grid)
        EXPECT_EQ(valueIn(kid(127), line.row), line.min) << line.row;
    // Row 55 has no grid line, so the loop above does not reach it.
    EXPECT_EQ(valueIn(kid(127), 55), 0);
    EXPECT_EQ(kid(127).pName, QByteArray("A Name Longer Th"));
    // The first child still has Mommy's value, so only the end of the morph has moved.
    EXPECT_EQ(valueIn(kid(0), 72), 100);

    G_Destin = ToMaximum;
    MakeKids(mommy, daddy);
    EXPECT_EQ(valueIn(kid(127), 85), 127);
    EXPECT_EQ(valueIn(kid(127), 25), 25);
}

TEST_F(Morpher, MixAndMutateOfEqualParentsGiveMommy)
{
    SeededDraw draw(7);
    RandomDraw = std::ref(draw);
    // Every byte has to lie within its row's limits, or clamping would make the children differ
    // from the parents.
    const QByteArray organ = organBlock({{72, 66}, {24, 0xF0}, {9, 255}});
    for (int function : {Mix, Mutate}) {
        G_Function = function;
        MakeKids(parent("Twin", organ), parent("Twin", organ));
        for (int k = 0; k < KidCount; ++k) {
            EXPECT_EQ(kid(k).DAT_K, organ) << function << " child " << k;
            EXPECT_EQ(kid(k).pName, QByteArray("Twin")) << function << " child " << k;
        }
    }
    // Equal parents hide which one was drawn, so the count is what shows that both functions drew
    // for every bred row, name characters included: 2 * 128 * 81 = 20736.
    EXPECT_EQ(draw.draws, 2 * 128 * 81) << "one draw per bred row of each child";
}

TEST_F(Morpher, MixTakesEachRowFromAParentDrawn)
{
    SeededDraw draw(11);
    RandomDraw = std::ref(draw);
    G_Function = Mix;
    // The two values lie far apart so that a blend, say 50, would fail. The names fill all sixteen
    // places, which makes each character show the parent it came from.
    MakeKids(parent("AAAAAAAAAAAAAAAA", organBlock({{72, 10}, {73, 10}})),
             parent("BBBBBBBBBBBBBBBB", organBlock({{72, 90}, {73, 90}})));
    std::set<int> seen;
    for (int k = 0; k < KidCount; ++k) {
        for (int row : {72, 73}) {
            const int v = valueIn(kid(k), row);
            EXPECT_TRUE(v == 10 || v == 90) << k;
            seen.insert(v);
        }
        for (char c : kid(k).pName)
            EXPECT_TRUE(c == 'A' || c == 'B') << k;
    }
    // Without this, children copied from a single parent would pass the checks above.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(Morpher, RandomStaysWithinTheLimitsAndBreedsPrintableNames)
{
    SeededDraw draw(3);
    RandomDraw = std::ref(draw);
    G_Function = Random;
    const NQ4ProgClass mommy = parent("Mommy", organBlock());
    MakeKids(mommy, parent("Daddy", organBlock()));
    for (int k = 0; k < KidCount; ++k) {
        const QByteArray name = kid(k).pName;
        EXPECT_LE(name.size(), 16) << k;
        // Blanks at either end are trimmed, which is why the length is only bounded and not fixed
        // at 16.
        EXPECT_FALSE(name.startsWith(' ') || name.endsWith(' ')) << k;
        for (char c : name)
            EXPECT_TRUE(c >= 32 && c <= 126) << k;
        // Fatal, because the loop below indexes the child's block by the length of Mommy's.
        ASSERT_EQ(kid(k).DAT_K.size(), mommy.DAT_K.size());
        for (int row = 0; row < mommy.DAT_K.size(); ++row) {
            // Rows that are not bred must keep Mommy's byte. Switches are left out of the limit
            // check because they read only as 0 or 1, which would pass in any case.
            if (!Bred(row))
                EXPECT_EQ(kid(k).DAT_K[row], mommy.DAT_K[row]) << row;
            else if (EncodingOf(row) != Encoding::Switch && EncodingOf(row) != Encoding::InvertedSwitch) {
                EXPECT_GE(valueIn(kid(k), row), DW6_Min[std::size_t(row)]) << row;
                EXPECT_LE(valueIn(kid(k), row), DW6_Max[std::size_t(row)]) << row;
            }
        }
    }
}

TEST_F(Morpher, AllBlanksGiveAnEmptyName)
{
    // Returns a blank for the range of the name characters and the lowest value for any other
    // range, so just the names are forced to sixteen blanks.
    RandomDraw = [](int low, int high) { return low == 32 && high == 126 ? 32 : low; };
    G_Function = Random;
    MakeKids(parent("Mommy", organBlock()), parent("Daddy", organBlock()));
    EXPECT_EQ(kid(0).pName, QByteArray());
}

TEST_F(Morpher, ValuesOutsideTheLimitsAreClampedUnlessExcluded)
{
    // Row 3 allows 24 to 91 and row 72 allows 0 to 127, so one value is too low and the other too
    // high. Clamping applies to the first and last child too, although they otherwise equal a
    // parent.
    const QByteArray organ = organBlock({{3, 10}, {72, 200}});
    MakeKids(parent("Mommy", organ), parent("Daddy", organ));
    for (int k : {0, 64, 127}) {
        EXPECT_EQ(valueIn(kid(k), 3), 24) << k;
        EXPECT_EQ(valueIn(kid(k), 72), 127) << k;
    }
    // An excluded row is not bred at all: Mommy's byte is kept, even one outside the limits.
    DW6_Excl[3] = true;
    MakeKids(parent("Mommy", organ), parent("Daddy", organ));
    EXPECT_EQ(valueIn(kid(64), 3), 10);
}

TEST_F(Morpher, WithEveryLineExcludedOnlyRow55AndTheNameAreBred)
{
    // Exclusions are given by grid line. Row 55 and the name characters have none, so they cannot
    // be excluded this way.
    std::array<bool, GridLines> all{};
    all.fill(true);
    SetExclusions(all);
    SeededDraw draw(5);
    RandomDraw = std::ref(draw);
    G_Function = Random;
    const NQ4ProgClass mommy = parent("Mommy", organBlock({{72, 44}}));
    MakeKids(mommy, parent("Daddy", organBlock()));
    // Row 55 and sixteen name characters make 17 draws a child.
    EXPECT_EQ(draw.draws, 128 * 17);
    for (int k = 0; k < KidCount; ++k) {
        QByteArray expected = mommy.DAT_K;
        // The child's own byte is taken over, which leaves this one place free while every other
        // byte must equal Mommy's.
        expected[55] = kid(k).DAT_K[55];
        EXPECT_EQ(kid(k).DAT_K, expected) << k;
    }
}

TEST_F(Morpher, ParentsWithoutAnOrganBlockBreedNothing)
{
    // Children are bred first so that a refused breeding has something it could wrongly replace.
    const NQ4ProgClass bred = parent("Bred", organBlock());
    MakeKids(bred, bred);
    const NQ4ProgClass* first = PCRGEN_DW6[0].get();
    const NQ4ProgClass none = parent("None", QByteArray());
    // Its 87 bytes end at index 86, one short of row 87, which is bred. Such a block counts as no
    // block at all.
    const NQ4ProgClass tooShort = parent("Short", organBlock().left(87));
    const struct {
        const NQ4ProgClass& mommy;
        const NQ4ProgClass& daddy;
        MakeKidsResult result;
        // The message appears only when neither parent can be used; a single missing parent is
        // told by the result alone.
        int messages;
    } cases[] = {
        {none, none, MakeKidsResult::NoParents, 1},
        {none, bred, MakeKidsResult::OneParentMissing, 0},
        {bred, none, MakeKidsResult::OneParentMissing, 0},
        {tooShort, tooShort, MakeKidsResult::NoParents, 1},
        {tooShort, bred, MakeKidsResult::OneParentMissing, 0},
    };
    for (const auto& c : cases) {
        // Messages add up over the cases, so each case looks at the increase.
        const qsizetype before = dialogs.messages.size();
        EXPECT_EQ(MakeKids(c.mommy, c.daddy), c.result);
        EXPECT_EQ(dialogs.messages.size() - before, c.messages);
        // Compares the object's address, not its contents: even equal children bred anew would
        // fail.
        EXPECT_EQ(PCRGEN_DW6[0].get(), first) << "the children stay";
    }
    EXPECT_EQ(dialogs.messages, QStringList(2, QStringLiteral("Select Mommy and Daddy!")));
}

TEST_F(Morpher, TheStripShowsOneSegmentPerChild)
{
    const auto segments = GenBarSegments(5);
    EXPECT_EQ(segments[0].left, 20);
    EXPECT_EQ(std::tie(segments[0].top, segments[0].width, segments[0].height), std::tuple(0, 2, 6));
    EXPECT_EQ(std::tie(segments[0].red, segments[0].green, segments[0].blue), std::tuple(183, 145, 13));
    // The second segment lies inside the first, from y 1 to 4 within 0 to 5, which leaves one
    // pixel of the darker colour above and below it.
    EXPECT_EQ(std::tie(segments[1].left, segments[1].top, segments[1].width, segments[1].height),
              std::tuple(20, 1, 2, 4));
    EXPECT_EQ(std::tie(segments[1].red, segments[1].green, segments[1].blue), std::tuple(238, 188, 17));

    QStringList drawn;
    GEN_DW6View::Hooks hooks;
    hooks.GenBar = [&](int k) { drawn << QString::number(k); };
    hooks.EraseGenBar = [&] { drawn << QStringLiteral("erase"); };
    GEN_DW6View::Slot.install(this, hooks);
    MakeKids(parent("Mommy", organBlock()), parent("Daddy", organBlock()));
    // One erase before the first child, 128 bars and one erase after the last make 130 calls, so
    // child k is found at place k + 1.
    ASSERT_EQ(drawn.size(), 130);
    EXPECT_EQ(drawn.first(), QStringLiteral("erase"));
    EXPECT_EQ(drawn[1], QStringLiteral("0"));
    EXPECT_EQ(drawn[128], QStringLiteral("127"));
    EXPECT_EQ(drawn.last(), QStringLiteral("erase"));
}

} // namespace morpher_breeding_test
