// The DSP function catalogue: each list turns a function number into its name
// and the captions, unit codes and pad kinds of the positions its block
// covers; the selection picks the list by the block's width and its inputs
// and outputs, and the diagram's captions come from it.
#include "algorithm/Alg_Fun_Module.h"

#include <gtest/gtest.h>

#include <vector>

namespace function_catalogue_test {

using namespace Alg_Fun_Module;

// The six cells a lookup writes at one position: caption, slot 0 unit code,
// slot 1 kind, slot 13 kind, pad kind and modulation unit code.
using Cells = std::array<QString, 6>;
using Rows = std::array<Cells, 4>;

// Copies the shared DSPType, DSPCnt and DSPMod tables into one value in the order of Cells, so
// that a whole result can be compared at once. DSPType[p][2], DSPCnt[p][3] and DSPMod[p][1] are
// left out; the selection test checks those separately.
Rows rows()
{
    Rows r;
    for (std::size_t p = 0; p < 4; ++p)
        r[p] = {DSPType[p][0], DSPType[p][1], DSPCnt[p][0], DSPCnt[p][1], DSPCnt[p][2], DSPMod[p][0]};
    return r;
}

// Puts the same text in all cells of the four rows, including those that rows() leaves out. Blank
// text gives a clean start; a marker such as "x" lets a test tell a cell that was cleared from one
// that was not touched.
void fill(const QString& text)
{
    for (std::size_t p = 0; p < 4; ++p) {
        DSPType[p].fill(text);
        DSPCnt[p].fill(text);
        DSPMod[p].fill(text);
    }
}

std::string describe(const Rows& r)
{
    std::string s;
    for (std::size_t p = 0; p < 4; ++p) {
        s += std::to_string(p) + ":";
        for (const QString& cell : r[p])
            s += " [" + cell.toStdString() + "]";
        s += "\n";
    }
    return s;
}

// Holds null strings. QString compares a null and an empty string as equal, so this row matches
// cells filled with {} as well as cells set to "".
const Cells Empty{};
// What a number unknown to its list leaves at the block's first position: just the pad kind. Some
// named functions leave it too, such as TRIPLE SAW at its last two positions.
const Cells PadOnly{"", "", "", "", "18", ""};
const Cells Kept{"x", "x", "x", "x", "x", "x"};
// The two positions of the 2-wide lowpass.
const Cells TwoPoleLow{"LP Freq", "frq", "Fine", "", "36", "ctlpn"};
const Cells TwoPoleRes{"LP Res", "dbsa", "", "", "18", "db3"};

// The lists write to tables that outlive a test, and the selection works from the global AlgCnt,
// so each test gets blank tables and an AlgControl of its own.
class FunctionCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Keeps the present control, which may be null, alive during the test; the assignment
        // below would otherwise destroy it.
        saved_ = std::move(AlgCnt);
        AlgCnt = std::make_unique<AlgControl>();
        fill({});
    }
    void TearDown() override
    {
        // Blanks the tables again so that this test's captions do not reach a later one in the
        // same process. The move then destroys the test's AlgControl and puts the saved one back.
        fill({});
        AlgCnt = std::move(saved_);
    }

private:
    std::unique_ptr<AlgControl> saved_;
};

// Calls the lists directly, without the selection, to pin down what a number means within one
// list. The same number can differ between lists: 75 is "XFADE" in ALGFUN0_110 but "NONE" in
// ALGFUN0_100.
TEST_F(FunctionCatalogue, EachListNamesItsFunctionsAndFillsTheirPositions)
{
    using List = QString (*)(int, int);
    // box is the zero-based position where the block starts. expected covers all four rows, so a
    // write outside the block fails the case too: function 2 of ALGFUN0_200 at box 1 must fill
    // rows 1 and 2 and leave 0 and 3 blank.
    struct Case {
        const char* list;
        List run;
        int box;
        int fun;
        const char* name;
        Rows expected;
    };
    const Cells lowpass{"LP Freq", "frq", "Fine", "", "18", "ctlpn"};
    const Cells treble{"Treble", "db", "", "", "18", "dbt"};
    const Cells mix{"Mix", "dbb", "", "", "18", "dbb"};
    // Names are compared exactly, so the trailing spaces in "SAW ", "PWM " and "MIX " count. A
    // function may fill fewer rows than its block is wide: QUANTIZE fills one of two, and 112
    // returns a name without filling any.
    const Case cases[] = {
        {"100", ALGFUN0_100, 2, 15, "LOPASS", {Empty, Empty, lowpass, Empty}},
        {"100", ALGFUN0_100, 2, 22, "LOPASS", {Empty, Empty, lowpass, Empty}},
        {"100", ALGFUN0_100, 0, 34, "TREBLE", {treble, Empty, Empty, Empty}},
        {"100", ALGFUN0_100, 1, 45, "TREBLE", {Empty, treble, Empty, Empty}},
        {"100", ALGFUN0_100, 3, 104, "ALPASS", {Empty, Empty, Empty, {"AP Freq", "Frq", "Fine", "", "18", "ctlpn"}}},
        {"100", ALGFUN0_100, 0, 78, "WRAP", {Cells{"Wrap", "db", "Kstart", "", "18", "db"}, Empty, Empty, Empty}},
        {"100", ALGFUN0_100, 0, 70, "SINE", {Cells{"Sin Pch", "st", "Tune", "Hz", "18", "ct"}, Empty, Empty, Empty}},
        {"100", ALGFUN0_100, 0, 72, "SAW ", {Cells{"Saw Pch", "st", "Tune", "Hz", "18", "ct"}, Empty, Empty, Empty}},
        {"100", ALGFUN0_100, 1, 1, "NONE", {Empty, PadOnly, Empty, Empty}},
        {"100", ALGFUN0_100, 1, 60, "NONE", {Empty, PadOnly, Empty, Empty}},
        {"100", ALGFUN0_100, 1, 127, "NONE", {Empty, PadOnly, Empty, Empty}},
        {"100", ALGFUN0_100, 1, 75, "NONE", {Empty, PadOnly, Empty, Empty}},
        {"110", ALGFUN0_110, 1, 75, "XFADE", {Empty, {"XFade", "%x", "", "", "18", "%x"}, Empty, Empty}},
        {"110", ALGFUN0_110, 1, 76, "MIX ", {Empty, mix, Empty, Empty}},
        {"110", ALGFUN0_110, 1, 77, "MIX -", {Empty, mix, Empty, Empty}},
        {"110", ALGFUN0_110, 1, 15, "NONE", {Empty, PadOnly, Empty, Empty}},
        {"200", ALGFUN0_200, 1, 2, "2 POLE LOWPASS", {Empty, TwoPoleLow, TwoPoleRes, Empty}},
        {"200", ALGFUN0_200, 1, 5, "2 POLE LOWPASS", {Empty, TwoPoleLow, TwoPoleRes, Empty}},
        {"200", ALGFUN0_200, 0, 7, "BAND PASS",
         {Cells{"BP Freq", "frq", "Fine", "", "", "ctlpn"}, {"BP Width", "boct", "", "", "", "boct"}, Empty, Empty}},
        {"200", ALGFUN0_200, 0, 4, "NOTCH",
         {Cells{"Notch Freq", "frq", "Fine", "", "", "ctlpn"}, {"Notch Width", "boct", "", "", "", "boct"}, Empty, Empty}},
        {"200", ALGFUN0_200, 2, 11, "PARA MID",
         {Empty, Empty, {"Mid Freq", "frq", "Fine", "", "", "ctlpn"}, {"Mid Level", "dbb", "", "", "", "db9"}}},
        {"200", ALGFUN0_200, 0, 64, "SINE",
         {Cells{"Sin Pch", "st", "Tune", "Hz", "", "ct"}, {"Sin Amp", "ndb", "", "", "18", "db6"}, Empty, Empty}},
        {"200", ALGFUN0_200, 0, 73, "SAW ", {Cells{"Saw Pch", "st", "Tune", "Hz", "", "ct"}, PadOnly, Empty, Empty}},
        {"200", ALGFUN0_200, 0, 74, "SHAPED SAW",
         {Cells{"Saw Pch", "st", "Tune", "Hz", "", "ct"}, {"Shape", "nu", "KStart", "nu", "18", "PwMNu"}, Empty, Empty}},
        {"200", ALGFUN0_200, 0, 84, "PWM ",
         {Cells{"PWM Pch", "st", "Tune", "Hz", "18", "ct"}, {"PWM Wid", "nu2", "", "", "18", "PwMNu"}, Empty, Empty}},
        {"200", ALGFUN0_200, 2, 92, "2 PARAM SHAPER",
         {Empty, Empty, {"Shape 1", "ndb", "dbg", "", "18", "dbg"}, {"Shape 2", "", "", "", "", "dbg"}}},
        {"200", ALGFUN0_200, 0, 99, "QUANTIZE", {Cells{"Quantize", "%q", "KStart", "", "18", "dbg"}, Empty, Empty, Empty}},
        {"200", ALGFUN0_200, 0, 15, "NONE", {PadOnly, Empty, Empty, Empty}},
        {"201", ALGFUN0_201, 2, 93, "PANNER",
         {Empty, Empty, {"Pan", "Pan", "", "", "", "Pan"}, {"Pan Gain", "dbg", "", "", "", "dbb"}}},
        {"201", ALGFUN0_201, 2, 81, "NONE", {Empty, Empty, PadOnly, Empty}},
        {"211", ALGFUN0_211, 0, 81, "BAL/WID",
         {Cells{"Balance", "num", "", "", "18", "num"}, {"Bal Width", "%b", "", "", "", "%b"}, Empty, Empty}},
        {"211", ALGFUN0_211, 0, 93, "NONE", {PadOnly, Empty, Empty, Empty}},
        {"300", ALGFUN0_300, 1, 100, "PWM ",
         {Empty, {"PWM Pch", "st", "Tune", "Hz", "", "ct"}, {"PWM Width", "nu2", "", "", "", "num"}, PadOnly}},
        {"300", ALGFUN0_300, 0, 95, "STEEP RESONANT BASS",
         {Cells{"Bass Freq", "k-f", "Fine", "", "36", "ctlpn"},
          {"Bass Res", "dbsa", "", "", "", "db6"},
          {"Bass Amp", "db2", "", "", "", "db6"},
          Empty}},
        {"400", ALGFUN0_400, 0, 65, "4 POLE LOWPASS W/SEP",
         {TwoPoleLow,
          {"LP Res", "dbsa", "", "", "", "db3"},
          {"LP Sep 1", "ctlpn", "Fine", "", "", "ct"},
          {"LP Sep 2", "ctlpn", "Fine", "", "18", "ct"}}},
        {"400", ALGFUN0_400, 0, 101, "HIFREQ STIMULATOR",
         {Cells{"HF Freq", "frq", "Fine", "", "36", "ctlpn"},
          {"Gain", "dbg", "", "", "", "dbg"},
          {"Gain", "dbg", "", "", "", "dbg"},
          Empty}},
        {"400", ALGFUN0_400, 0, 107, "SYNC SAW",
         {Cells{"Sync Pch", "st", "Tune", "Hz", "", "ct"}, {"Sync Off", "st", "Tune", "Hz", "18", "ctlpn"}, Empty, Empty}},
        {"400", ALGFUN0_400, 0, 110, "SUPER SAW",
         {Cells{"Saw Pch", "st", "Tune", "", "", "ct"}, {"Detune", "ct50", "", "", "", "50co"}, Empty, PadOnly}},
        {"400", ALGFUN0_400, 0, 111, "SYNC SQUARE (master) >>",
         {Cells{"Sync Pch", "st", "Tune", "Hz", "", "ct"},
          {"Sync Off", "st", "Tune", "Hz", "18", "ctlpn"},
          {"Master Wid", "Nss", "", "", "", "Nss"},
          {"Slave Wid", "Nss", "", "", "", "Nss"}}},
        {"400", ALGFUN0_400, 0, 112, ">> SYNC SQUARE (slave)", {Empty, Empty, Empty, Empty}},
        {"400", ALGFUN0_400, 0, 113, "TRIPLE SAW",
         {Cells{"Saw Pch", "st", "Tune", "", "18", "ct"}, {"Detune", "ct50", "", "", "18", "50co"}, PadOnly, PadOnly}},
        {"400", ALGFUN0_400, 0, 1, "NONE", {PadOnly, Empty, Empty, Empty}},
        // No caller asks for a block past the last position; one asked for
        // anyway writes only the rows that exist.
        {"400", ALGFUN0_400, 2, 65, "4 POLE LOWPASS W/SEP",
         {Empty, Empty, TwoPoleLow, Cells{"LP Res", "dbsa", "", "", "", "db3"}}},
        {"400", ALGFUN0_400, 4, 1, "NONE", {Empty, Empty, Empty, Empty}},
    };
    for (const Case& c : cases) {
        // Without this, rows written by the previous case would show up in this one.
        fill({});
        SCOPED_TRACE(std::string("list ") + c.list + " function " + std::to_string(c.fun));
        // This call has to come before the comparison below: the return value carries only the
        // name, and the rows arrive as a side effect in the tables.
        EXPECT_EQ(c.run(c.box, c.fun), QString::fromLatin1(c.name));
        EXPECT_EQ(rows(), c.expected) << describe(rows());
    }
}

// An entry in NoIns or NoOuts is one less than the count it stands for, so ins 1 with outs 0 means
// two inputs and one output. For a 2-wide block, 0 and 0 lead to the functions of ALGFUN0_200, 0
// and 1 to those of ALGFUN0_201, and 1 and 1 to those of ALGFUN0_211.
TEST_F(FunctionCatalogue, TheBlockPatternAndTheBlocksInputsAndOutputsChooseTheList)
{
    struct Case {
        const char* what;
        int pattern;
        int position;
        int ins;
        int outs;
        int fun;
        const char* caption;
        Rows expected;
    };
    // Three kinds of failure are kept apart. A position that starts no block returns an empty
    // caption and leaves all rows alone. A number the block cannot use clears the block's rows,
    // then returns "NONE" and sets the first row's pad kind: pattern 1 at position 0 gives
    // PadOnly, Empty, Kept, Kept. An entry out of range clears the block too, but returns an empty
    // caption and sets no pad kind.
    const Case cases[] = {
        {"inside a wider block", 5, 1, 0, 0, 15, "", {Kept, Kept, Kept, Kept}},
        {"inside a 4-wide block", 7, 3, 0, 0, 15, "", {Kept, Kept, Kept, Kept}},
        {"no such pattern", 8, 0, 0, 0, 15, "", {Kept, Kept, Kept, Kept}},
        {"1-wide mixer", 0, 2, 1, 0, 75, "XFADE", {Kept, Kept, {"XFade", "%x", "", "", "18", "%x"}, Kept}},
        {"1-wide", 4, 1, 0, 0, 16, "HIPASS", {Kept, {"HP Freq", "frq", "Fine", "", "18", "ctlpn"}, Kept, Kept}},
        {"1-wide, two outputs", 0, 0, 0, 1, 15, "NONE", {PadOnly, Kept, Kept, Kept}},
        {"unknown number", 0, 3, 0, 0, 60, "NONE", {Kept, Kept, Kept, PadOnly}},
        {"2-wide, two inputs and one output", 1, 0, 1, 0, 2, "NONE", {PadOnly, Empty, Kept, Kept}},
        {"2-wide", 2, 1, 0, 0, 5, "2 POLE LOWPASS", {Kept, TwoPoleLow, TwoPoleRes, Kept}},
        {"2-wide, two outputs", 5, 2, 0, 1, 93, "PANNER",
         {Kept, Kept, {"Pan", "Pan", "", "", "", "Pan"}, {"Pan Gain", "dbg", "", "", "", "dbb"}}},
        {"2-wide, two inputs and outputs", 5, 0, 1, 1, 81, "BAL/WID",
         {Cells{"Balance", "num", "", "", "18", "num"}, {"Bal Width", "%b", "", "", "", "%b"}, Kept, Kept}},
        {"3-wide, two outputs", 3, 0, 0, 1, 94, "NONE", {PadOnly, Empty, Empty, Kept}},
        {"3-wide", 6, 1, 0, 0, 94, "PARAMETRIC EQ",
         {Kept,
          {"EQ Freq", "k-f", "Fine", "", "18", "ctlpn"},
          {"EQ Width", "boct", "", "", "", "boct"},
          {"EQ Amp", "db2", "", "", "", "db6"}}},
        {"4-wide", 7, 0, 0, 0, 69, "4 POLE HIPASS W/SEP",
         {Cells{"HP Freq", "frq", "Fine", "", "36", "ctlpn"},
          {"HP Res", "dbsa", "", "", "", "db3"},
          {"HP Sep 1", "ctlpn", "Fine", "", "", "ct"},
          {"HP Sep 2", "ctlpn", "Fine", "", "18", "ct"}}},
        {"4-wide, two inputs", 7, 0, 1, 0, 69, "NONE", {PadOnly, Empty, Empty, Empty}},
        {"inputs entry out of range", 0, 1, 2, 0, 15, "", {Kept, Empty, Kept, Kept}},
        {"outputs entry out of range", 5, 2, 0, -1, 93, "", {Kept, Kept, Empty, Empty}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill(QStringLiteral("x"));
        AlgCnt->AlgTypeNo = c.pattern;
        AlgCnt->NoIns = {};
        AlgCnt->NoOuts = {};
        // Only the block's first position gets the case's entries; the reset above leaves the
        // others at zero.
        AlgCnt->NoIns[std::size_t(c.position)] = c.ins;
        AlgCnt->NoOuts[std::size_t(c.position)] = c.outs;
        EXPECT_EQ(ALGTSETCAPTION(c.position, c.fun), QString::fromLatin1(c.caption));
        EXPECT_EQ(rows(), c.expected) << describe(rows());
        // rows() does not read these three cells, so they are checked here, including in cases
        // where the rest of the row is cleared.
        EXPECT_EQ(DSPType[std::size_t(c.position)][2], "x") << "the reserved cells are never written";
        EXPECT_EQ(DSPCnt[std::size_t(c.position)][3], "x");
        EXPECT_EQ(DSPMod[std::size_t(c.position)][1], "x");
    }
}

// Numbers given for positions inside a block are ignored. Pattern 5 has blocks at 0 and 2, so {2,
// 15, 81, 15} captions those two and leaves 1 and 3 empty. Number 81 needs two inputs and two
// outputs, so with zero entries it comes out as "NONE".
TEST_F(FunctionCatalogue, TheDiagramCaptionsEveryBlockOfItsPatternByName)
{
    struct Case {
        int pattern;
        std::array<int, 4> functions;
        std::array<const char*, 4> captions;
    };
    const Case cases[] = {
        {0, {15, 22, 75, 1}, {"LOPASS", "LOPASS", "XFADE", "NONE"}},
        {5, {2, 15, 81, 15}, {"2 POLE LOWPASS", "", "NONE", ""}},
        {6, {98, 94, 0, 0}, {"GAIN", "PARAMETRIC EQ", "", ""}},
        {7, {113, 1, 2, 3}, {"TRIPLE SAW", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        AlgCnt->AlgTypeNo = c.pattern;
        AlgCnt->NoIns = {};
        AlgCnt->NoOuts = {};
        // Function 75 needs the second input; without this entry, position 2 of the first case
        // would be captioned "NONE".
        if (c.pattern == 0)
            AlgCnt->NoIns[2] = 1;
        AlgCnt->ALGTYPECONFIG(c.functions[0], c.functions[1], c.functions[2], c.functions[3]);
        for (std::size_t p = 0; p < 4; ++p)
            EXPECT_EQ(AlgCnt->Caption[p], QString::fromLatin1(c.captions[p])) << p;
    }
    // The rows follow the last block set up: the 4-wide saw at every position.
    EXPECT_EQ(DSPCnt[3][2], "18");
    // Both checks depend on pattern 7 being the last case: function 113 puts "ct50" beside
    // "Detune" in row 1 and a lone pad kind in row 3.
    EXPECT_EQ(DSPType[1][1], "ct50");
}

} // namespace function_catalogue_test
