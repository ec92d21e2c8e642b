// Which slots of an algorithm block position are in use, and the ranges their
// layer entries take, from the unit codes and kinds the function catalogue
// left in the position's cells.
#include "program/ProgramTables.h"

#include "algorithm/Alg_Fun_Module.h"
#include "controls/QvSVirPRGCont.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace block_function_slots_test {

using namespace Alg_Fun_Module;

// A range no code gives, put on every slot entry first so that any range the
// routines set shows.
constexpr SlotRange Untouched{-7, 7};

using Routine = void (*)(int, int);
// Indexed by block position, so entry p must be called with p as its first argument.
constexpr Routine Routines[] = {Let_AlgModMinMax0, Let_AlgModMinMax1, Let_AlgModMinMax2, Let_AlgModMinMax3};

// The cells of one position: slot 0 unit code, slot 1 kind, slot 13 kind,
// pad kind, modulation unit code.
struct Cells {
    // An empty string stands for a cell with no code, so a default Cells describes a position
    // without a function.
    const char* slot0 = "";
    const char* slot1 = "";
    const char* slot13 = "";
    const char* pad = "";
    const char* mod = "";
};

// What one run leaves behind: the slots whose flag is still set, in rising order, and the changed
// ranges keyed by layer entry id.
struct Outcome {
    std::vector<int> used;
    // The slot entries (of all four positions) whose range changed.
    std::map<int, std::pair<int, int>> ranges;
    // Both members take part in the comparison, so a range set on another position's entry fails a
    // case just as a missing one does.
    bool operator==(const Outcome&) const = default;
};

// Lets gtest print a failed comparison as slots and ranges, for example "used: 4 6 9 10 ranges:
// 610=0..3".
std::ostream& operator<<(std::ostream& os, const Outcome& o)
{
    os << "used:";
    for (int s : o.used)
        os << ' ' << s;
    os << " ranges:";
    for (const auto& [id, r] : o.ranges)
        os << ' ' << id << '=' << r.first << ".." << r.second;
    return os;
}

// The cells and flags are shared globals and the layer entries belong to the program tables. The
// fixture marks the entries before a test, fills the cells of one position in run, and empties the
// cells afterwards so that later tests don't inherit them.
class BlockFunctionSlots : public ::testing::Test {
protected:
    void SetUp() override { untouchAll(); }
    void TearDown() override { clearCells(); }

    static void untouchAll()
    {
        // An id is 400 + 100 * position + slot, so 510 is slot 10 of the second position. The
        // remainder test skips the ids between positions, such as 414 to 499.
        for (int id = 400; id <= 713; ++id)
            if (id % 100 <= 13)
                New_ProgramModule::QVSLAY[std::size_t(id)].SetMinMax(Untouched.min, Untouched.max);
    }
    static void clearCells()
    {
        DSPType = {};
        DSPCnt = {};
        DSPMod = {};
        DSPCntOn = {};
    }

    // Runs the routine of the position over every slot 0 to 15, starting
    // from every flag set, as the layer page does after a change.
    static Outcome run(int position, const Cells& c)
    {
        // The cells are spread over three arrays: the slot 0 code is in DSPType[p][1], the kinds
        // of slots 1 and 13 and the pad are in DSPCnt[p][0], [1] and [2], and the modulation code
        // is in DSPMod[p][0].
        const auto p = std::size_t(position);
        DSPType[p][1] = QString::fromLatin1(c.slot0);
        DSPCnt[p][0] = QString::fromLatin1(c.slot1);
        DSPCnt[p][1] = QString::fromLatin1(c.slot13);
        DSPCnt[p][2] = QString::fromLatin1(c.pad);
        DSPMod[p][0] = QString::fromLatin1(c.mod);
        // With each flag set beforehand, a slot missing from the result was switched off by the
        // routine itself and not left off by an earlier run.
        DSPCntOn[p].fill(true);
        Outcome o;
        // Slots 14 and 15 have no range entry to look at here, but their flags are still checked.
        for (int slot = 0; slot < 16; ++slot) {
            Routines[p](position, slot);
            if (DSPCntOn[p][std::size_t(slot)])
                o.used.push_back(slot);
        }
        for (int id = 400; id <= 713; ++id) {
            const QvSVirPRGCont& entry = New_ProgramModule::QVSLAY[std::size_t(id)];
            // Changes are found by comparing with the marker, so a routine that set exactly -7..7
            // would go unnoticed. A new case that expects that range needs another marker.
            if (id % 100 <= 13 && (entry.Min != Untouched.min || entry.Max != Untouched.max))
                o.ranges[id] = {entry.Min, entry.Max};
        }
        return o;
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the tables exist
    // whenever the entries are marked.
    FreshProgramTables tables;
};

TEST_F(BlockFunctionSlots, TheCellsOfAPositionGiveItsSlotsTheirRanges)
{
    // These three slots stay in use even with all cells empty, and they are never given a range.
    const std::vector<int> sources{4, 6, 9};
    // Slot 0 plus the slots that a modulation code switches on. Slots 1, 10 and 13 depend on cells
    // of their own, so cases that fill those cells spell out their list.
    const std::vector<int> modulation{0, 2, 3, 4, 5, 6, 7, 8, 9};
    struct Case {
        const char* what;
        int position;
        Cells cells;
        Outcome expected;
    };
    const Case cases[] = {
        {"no function", 0, {}, {sources, {}}},
        {"an unknown number: the pad alone", 2, {"", "", "", "18", ""}, {{4, 6, 9, 10}, {{610, {0, 3}}}}},
        {"the 12 dB pad", 1, {"", "", "", "36", ""}, {{4, 6, 9, 10}, {{510, {0, 3}}}}},
        {"an oscillator",
         0,
         {"st", "Tune", "Hz", "18", "ct"},
         {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13},
          {{400, {-120, 60}},
           {401, {-100, 100}},
           {402, {-120, 120}},
           {403, {-123, 123}},
           {405, {-123, 123}},
           {407, {-123, 123}},
           {408, {-123, 123}},
           {410, {0, 3}},
           {413, {-100, 100}}}}},
        {"a filter, letter case aside",
         3,
         {"Frq", "Fine", "", "", "CTLPN"},
         {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
          {{700, {-48, 79}},
           {701, {-100, 100}},
           {702, {-125, 125}},
           {703, {-127, 127}},
           {705, {-127, 127}},
           {707, {-127, 127}},
           {708, {-127, 127}}}}},
        {"key-follow frequency, key start kind",
         1,
         {"k-f", "Kstart", "", "", ""},
         {{0, 1, 4, 6, 9}, {{500, {-48, 79}}, {501, {-128, 127}}}}},
        {"balance width: a one-value main slot",
         1,
         {"%b", "", "", "", "%b"},
         {modulation,
          {{500, {127, 127}},
           {502, {-100, 100}},
           {503, {-127, 127}},
           {505, {-127, 127}},
           {507, {-127, 127}},
           {508, {-127, 127}}}}},
        {"db: no velocity track",
         0,
         {"db", "", "", "18", "db"},
         {{0, 2, 4, 5, 6, 7, 8, 9, 10},
          {{400, {-122, 48}}, {402, {-100, 100}}, {405, {-96, 96}}, {407, {-96, 96}}, {408, {-96, 96}}, {410, {0, 3}}}}},
        {"noise level",
         2,
         {"ndb", "", "", "", "ndb"},
         {modulation,
          {{600, {-96, 24}},
           {602, {-100, 100}},
           {603, {-60, 60}},
           {605, {-96, 96}},
           {607, {-96, 96}},
           {608, {-96, 96}}}}},
        {"cross-fade",
         0,
         {"%x", "", "", "", "%x"},
         {modulation,
          {{400, {0, 100}},
           {402, {-100, 100}},
           {403, {0, 100}},
           {405, {-100, 100}},
           {407, {-100, 100}},
           {408, {-100, 100}}}}},
        {"panner",
         0,
         {"Pan", "", "", "", "Pan"},
         {modulation,
          {{400, {-64, 64}},
           {402, {-125, 125}},
           {403, {-100, 100}},
           {405, {-100, 100}},
           {407, {-100, 100}},
           {408, {-100, 100}}}}},
        {"distortion", 0, {"dbd", "", "", "", "dbt"}, {modulation, {{400, {-96, 18}}, {402, {-100, 100}}, {403, {-96, 96}},
                                                                   {405, {-96, 96}}, {407, {-96, 96}}, {408, {-96, 96}}}}},
        {"kinds that name no range: gain slot 1, shape slot 13", 1, {"", "dbg", "nu", "", ""}, {sources, {}}},
        {"a code no table holds", 0, {"Hz", "Hz", "Fine", "72", "frq"}, {sources, {}}},
        {"detune at the second position",
         1,
         {"ct50", "", "", "", "50co"},
         {modulation,
          {{500, {0, 50}},
           {502, {-50, 50}},
           {503, {-50, 50}},
           {505, {-50, 50}},
           {507, {-50, 50}},
           {508, {-50, 50}}}}},
        {"detune codes elsewhere", 2, {"ct50", "", "", "", "50co"}, {sources, {}}},
        {"pulse width at the fourth position",
         3,
         {"Nss", "", "", "", "Nss"},
         {modulation,
          {{700, {1, 99}},
           {702, {-100, 100}},
           {703, {-100, 100}},
           {705, {-100, 100}},
           {707, {-100, 100}},
           {708, {-100, 100}}}}},
        {"pulse width codes at the second position", 1, {"Nss", "", "", "", "Nss"}, {sources, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ranges outlive a run, so without this reset and the next one the ranges of the previous
        // case would show up in this outcome.
        clearCells();
        untouchAll();
        EXPECT_EQ(run(c.position, c.cells), c.expected);
        // Nothing is reset between the two runs, so this one starts from ranges that are already
        // set.
        EXPECT_EQ(run(c.position, c.cells), c.expected) << "a second run gives the same";
        for (int slot : {4, 6, 9}) {
            const QvSVirPRGCont& source = New_ProgramModule::QVSLAY[std::size_t(400 + 100 * c.position + slot)];
            EXPECT_EQ(std::pair(source.Min, source.Max), std::pair(Untouched.min, Untouched.max));
        }
    }
}

TEST_F(BlockFunctionSlots, ASlotThatFallsOutOfUseKeepsItsLastRange)
{
    // Position 0 gets ranges on slots 0 and 13 first. The second run has empty cells and no reset
    // in between: the flags fall back to 4, 6 and 9, while entries 400 and 413 keep what the first
    // run gave them.
    run(0, {"frq", "Fine", "Hz", "18", "ct"});
    const Outcome after = run(0, {});
    EXPECT_EQ(after.used, (std::vector<int>{4, 6, 9}));
    EXPECT_EQ(after.ranges.at(400), std::pair(-48, 79));
    EXPECT_EQ(after.ranges.at(413), std::pair(-100, 100));
}

TEST_F(BlockFunctionSlots, TheCatalogueFunctionsRangeTheirBlocksSlots)
{
    // A 4-wide sync square: its pulse widths at the third and fourth
    // positions are ranged by those positions' routines.
    ALGFUN0_400(0, 111);
    // The routines are called directly because run would overwrite the cells that the catalogue
    // has just filled.
    for (int position = 0; position < 4; ++position)
        for (int slot = 0; slot <= 13; ++slot)
            Routines[position](position, slot);
    const auto range = [](int id) {
        const QvSVirPRGCont& e = New_ProgramModule::QVSLAY[std::size_t(id)];
        return std::pair(e.Min, e.Max);
    };
    // One id is taken from each position: 400 is its slot 0, 510 the pad of the second, 600 the
    // width of the third and 708 slot 8 of the fourth.
    EXPECT_EQ(range(400), std::pair(-120, 60));
    EXPECT_EQ(range(510), std::pair(0, 3));
    EXPECT_EQ(range(600), std::pair(1, 99));
    EXPECT_EQ(range(708), std::pair(-100, 100));
    EXPECT_FALSE(DSPCntOn[2][10]) << "no pad at the third position";
    EXPECT_TRUE(DSPCntOn[1][13]);
}

} // namespace block_function_slots_test
