/*
 * Checks the texts shown for the values of an algorithm block, from single formatters up to whole
 * labels. A slot number picks which code cell of the block applies, and the code in that cell
 * picks the formatter. DSPValueText gets the cells in a BlockUnits, while Let_AlgMod_Label reads
 * them from the global arrays of Alg_Fun_Module at each call. Asking for the label of slot 14 also
 * rewrites those arrays for the block, so the order of calls matters there. The last test swaps
 * the global diagram, puts it back and empties the cells.
 */
#include "algorithm/ALg_DSPModule.h"

#include "algorithm/Alg_Fun_Module.h"
#include "texts/NQ4_Labels_Scales.h"
#include "texts/TextCases.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <utility>

namespace dsp_value_texts_test {

using namespace ALg_DSPModule;

TEST(ControlSourceNames, NamesAndTheMidiControllerSet)
{
    struct Row {
        int source;
        const char* name;
        bool midi;
    };
    // The rows sit on both sides of the places where the answer changes: 45 and 46, 95 and 96, 100
    // and 101. The names stop after 132 and resume for 252 to 255; a source without a name is no
    // MIDI controller either.
    const Row rows[] = {
        {0, "OFF", false},           {1, "Mod Wheel", true},   {3, "MIDI 03", true},
        {9, "MIDI 09", true},        {20, "MIDI 20", true},    {45, "Pan Ctl", true},
        {46, "Chan Cnt", false},     {63, "GRand2", false},    {64, "Sustain", true},
        {95, "MIDI 95", true},       {96, "Note St", false},   {99, "BKeyNum", false},
        {100, "Attvel", true},       {101, "InvAVel", false},  {127, "ON", false},
        {128, "-ON", false},         {132, "GHiKey", false},   {133, "", false},
        {251, "", false},            {252, "Roll Off", false}, {255, "Soft Pd+ MW", false},
        {256, "", false},            {998, "", false},
    };
    for (const Row& row : rows) {
        // The name does not decide the second answer: "Pan Ctl" and "Attvel" count as MIDI
        // controllers, "Chan Cnt" does not. Both functions are therefore checked for each source.
        EXPECT_EQ(PEDModControl(row.source).toStdString(), row.name) << "source " << row.source;
        EXPECT_EQ(isMIDIModControl(row.source), row.midi) << "source " << row.source;
    }
}

// The scales are piecewise, so the cases sit at the joints, where a step size changes. Fun_BP_OctV
// moves by 0.02 from 10 to 55 and by 0.05 up to 75: 54 gives 0.10 + 44 * 0.02 = 0.98, and 75 gives
// 1.00 + 20 * 0.05 = 2.00. Fun_LPN_VtCt doubles its value up to 12, then takes wider steps.
// INT_MIN is included because its negation does not fit an int, so a formatter must not simply
// flip the sign.
TEST(DSPValueTexts, FormattersFollowTheirScalesToBothEnds)
{
    // Fun_BP_Frq counts semitones from C4, so 79 is six octaves and seven keys up, G10. INT_MAX
    // must still name a key, which rules out adding an offset to it as an int. Fun_KStart names
    // key 129 + value when negative: -1 is key 128, G#9. Fun_ShapAmt reads negative values as the
    // upper half of a byte: -128 follows 127, and -17 is step 239, the end of the scale. Values
    // beyond that end give the lowest text.
    text_cases::expectCases({
        {TEXT_OF(Fun_BP_Frq), 0, u"C4 262 Hz"},
        {TEXT_OF(Fun_BP_Frq), 9, u"A4 440 Hz"},
        {TEXT_OF(Fun_BP_Frq), -48, u"C0 16 Hz"},
        {TEXT_OF(Fun_BP_Frq), 79, u"G10 25088 Hz"},
        // Off the keyboard the key is still named, at no frequency.
        {TEXT_OF(Fun_BP_Frq), -49, u"B-1 0 Hz"},
        {TEXT_OF(Fun_BP_Frq), 80, u"G#10 0 Hz"},
        {TEXT_OF(Fun_BP_Frq), INT_MAX, u"G178956974 0 Hz"},

        {TEXT_OF(Fun_BPW), 0, u"0.010 Oct"},
        {TEXT_OF(Fun_BPW), 1, u"0.010 Oct"},
        {TEXT_OF(Fun_BPW), 2, u"0.011 Oct"},
        {TEXT_OF(Fun_BPW), 5, u"0.015 Oct"},
        {TEXT_OF(Fun_BPW), 6, u"0.015 Oct"},
        {TEXT_OF(Fun_BPW), 7, u"0.016 Oct"},
        {TEXT_OF(Fun_BPW), 9, u"0.019 Oct"},
        {TEXT_OF(Fun_BPW), 10, u"0.020 Oct"},
        {TEXT_OF(Fun_BPW), 12, u"0.024 Oct"},
        {TEXT_OF(Fun_BPW), 24, u"0.048 Oct"},
        {TEXT_OF(Fun_BPW), 25, u"0.050 Oct"},
        {TEXT_OF(Fun_BPW), 34, u"0.095 Oct"},
        {TEXT_OF(Fun_BPW), 35, u"0.100 Oct"},
        {TEXT_OF(Fun_BPW), 44, u"0.190 Oct"},
        {TEXT_OF(Fun_BPW), 45, u"0.200 Oct"},
        {TEXT_OF(Fun_BPW), 59, u"0.480 Oct"},
        {TEXT_OF(Fun_BPW), 60, u"0.500 Oct"},
        {TEXT_OF(Fun_BPW), 150, u"5.000 Oct"},
        {TEXT_OF(Fun_BPW), 151, u"0.000 Oct"},
        {TEXT_OF(Fun_BPW), -1, u"0.000 Oct"},

        {TEXT_OF(Fun_BP_OctK), -100, u"-0.200 Oct/k"},
        {TEXT_OF(Fun_BP_OctK), 100, u"0.200 Oct/k"},
        {TEXT_OF(Fun_BP_OctK), 0, u"0.000 Oct/k"},

        {TEXT_OF(Fun_BP_OctV), 9, u"0.09 Oct"},
        {TEXT_OF(Fun_BP_OctV), 10, u"0.10 Oct"},
        {TEXT_OF(Fun_BP_OctV), 54, u"0.98 Oct"},
        {TEXT_OF(Fun_BP_OctV), 55, u"1.00 Oct"},
        {TEXT_OF(Fun_BP_OctV), 75, u"2.00 Oct"},
        {TEXT_OF(Fun_BP_OctV), -105, u"-5.00 Oct"},
        // Past the scale no number is formed; a negative value keeps its sign.
        {TEXT_OF(Fun_BP_OctV), 106, u""},
        {TEXT_OF(Fun_BP_OctV), -106, u"-"},
        {TEXT_OF(Fun_BP_OctV), INT_MIN, u"-"},

        {TEXT_OF(Fun_DBKey), -1, u"- 0.02 dB/key"},
        {TEXT_OF(Fun_DBKey), 50, u"1.00 dB/key"},

        {TEXT_OF(Fun_KStart), 0, u"C-1 UniP"},
        {TEXT_OF(Fun_KStart), 127, u"G9 UniP"},
        {TEXT_OF(Fun_KStart), -1, u"G#9 BiP"},
        {TEXT_OF(Fun_KStart), -128, u"C#-1 BiP"},

        {TEXT_OF(Fun_LPN_KtCt), -3, u"-6 ct/key"},

        {TEXT_OF(Fun_LPN_VtCt), 12, u"24 ct"},
        {TEXT_OF(Fun_LPN_VtCt), 13, u"27 ct"},
        {TEXT_OF(Fun_LPN_VtCt), -13, u"- 27 ct"},
        {TEXT_OF(Fun_LPN_VtCt), 14, u"30 ct"},
        {TEXT_OF(Fun_LPN_VtCt), 19, u"55 ct"},
        {TEXT_OF(Fun_LPN_VtCt), 20, u"60 ct"},
        {TEXT_OF(Fun_LPN_VtCt), 25, u"120 ct"},
        {TEXT_OF(Fun_LPN_VtCt), -26, u"- 150 ct"},
        {TEXT_OF(Fun_LPN_VtCt), -32, u"- 450 ct"},
        {TEXT_OF(Fun_LPN_VtCt), 33, u"500 ct"},
        {TEXT_OF(Fun_LPN_VtCt), 124, u"9600 ct"},
        {TEXT_OF(Fun_LPN_VtCt), 125, u"10000 ct"},
        {TEXT_OF(Fun_LPN_VtCt), -127, u"- 10800 ct"},
        {TEXT_OF(Fun_LPN_VtCt), 128, u""},
        {TEXT_OF(Fun_LPN_VtCt), -128, u""},
        {TEXT_OF(Fun_LPN_VtCt), INT_MIN, u""},

        {TEXT_OF(Fun_ShapAmt), 0, u"0.005"},
        {TEXT_OF(Fun_ShapAmt), 1, u"0.005"},
        {TEXT_OF(Fun_ShapAmt), 2, u"0.015"},
        {TEXT_OF(Fun_ShapAmt), 98, u"0.495"},
        {TEXT_OF(Fun_ShapAmt), 99, u"0.500"},
        {TEXT_OF(Fun_ShapAmt), 127, u"0.780"},
        {TEXT_OF(Fun_ShapAmt), -128, u"0.79"},
        {TEXT_OF(Fun_ShapAmt), -127, u"0.800"},
        {TEXT_OF(Fun_ShapAmt), -108, u"0.990"},
        {TEXT_OF(Fun_ShapAmt), -107, u"1.000"},
        {TEXT_OF(Fun_ShapAmt), -58, u"1.980"},
        {TEXT_OF(Fun_ShapAmt), -57, u"2.000"},
        {TEXT_OF(Fun_ShapAmt), -17, u"4.000"},
        {TEXT_OF(Fun_ShapAmt), -16, u"0.005"},
        {TEXT_OF(Fun_ShapAmt), 128, u"0.005"},
        {TEXT_OF(Fun_ShapAmt), -129, u"0.005"},

        {TEXT_OF(Fun_ShapKt), 5, u"0.005x/key"},
        {TEXT_OF(Fun_ShapKt), -12, u"- 0.012x/key"},
        {TEXT_OF(Fun_ShapKt), 100, u"0.100x/key"},

        {TEXT_OF(Fun_ShapV), -5, u"- 0.025"},
        {TEXT_OF(Fun_ShapV), 39, u"0.195"},
        {TEXT_OF(Fun_ShapV), 40, u"0.200"},
        {TEXT_OF(Fun_ShapV), 70, u"0.500"},
        {TEXT_OF(Fun_ShapV), 95, u"1.000"},
        {TEXT_OF(Fun_ShapV), 125, u"4.000"},
        {TEXT_OF(Fun_ShapV), 126, u""},
        {TEXT_OF(Fun_ShapV), -126, u""},

        {TEXT_OF(Fun_Wrap_DB), -3, u"- 0.75 dB"},
        {TEXT_OF(Fun_Wrap_DB), 4, u"1.00 dB"},
    });
}

// A block whose function fills one code cell, and the Coarse caption.
BlockUnits withCode(QString BlockUnits::*cell, const char* code, const char* caption = "")
{
    // The cell is chosen by a pointer to member and the others stay empty, so a slot that read the
    // wrong cell would give an empty text and fail its row.
    BlockUnits u;
    u.coarseCaption = QLatin1String(caption);
    u.*cell = QLatin1String(code);
    return u;
}
BlockUnits coarse(const char* code) { return withCode(&BlockUnits::coarseCode, code); }
BlockUnits fine(const char* code) { return withCode(&BlockUnits::fineCode, code); }
BlockUnits modulation(const char* code, const char* caption = "")
{
    // The caption matters for codes whose text repeats it, as "db" does on the velocity track.
    return withCode(&BlockUnits::modulationCode, code, caption);
}
BlockUnits pad(const char* code) { return withCode(&BlockUnits::padCode, code); }
BlockUnits output(const char* code) { return withCode(&BlockUnits::outputCode, code); }
// Every cell holding a code that has a form in every table.
BlockUnits everyCell()
{
    // Used for slots that must ignore the cells. With a usable code in each one, a slot that
    // wrongly read a cell would show a text of that cell and not the source name or the empty
    // string.
    BlockUnits u = modulation("db", "Wrap");
    u.coarseCode = u.modulationCode;
    u.fineCode = QStringLiteral("Fine");
    u.outputCode = QStringLiteral("Hz");
    u.padCode = QStringLiteral("18");
    return u;
}

// Slot 0 reads the coarse code, 1 the fine code, 10 the pad and 13 the output code, while 2, 3, 5,
// 7 and 8 share the modulation code. Slots 4, 6 and 9 name a control source and need no code. The
// other slots tested here give no text.
TEST(DSPValueTexts, EachSlotReadsItsOwnCodeCell)
{
    struct Row {
        const char* name;
        BlockUnits units;
        int slot;
        int value;
        // A QString and not a literal, because two rows take their expected text from the label
        // functions of NQ4_Labels_Module.
        QString text;
    };
    // One code can scale differently by slot: "db3" with value 5 reads 2.5dB on the velocity track
    // but 5 dB as a depth. "dbsa" counts half decibels and drops the decimals of a whole result:
    // -3 gives -1.5 dB, 6 gives 3 dB. The output slot counts tenths, so -15 is -1.5 Hz and 100 is
    // 10 Hz. Both pad rows use value 3, so the difference between 18 and 36 dB comes from the code
    // alone. Spacing is part of the expected text: "- 0.75 dB" and "-1.00 dB/key" differ after the
    // sign.
    const Row rows[] = {
        // Codes compare without regard to letter case.
        {"coarse Frq", coarse("Frq"), 0, 0, QStringLiteral("C4 262 Hz")},
        {"coarse k-f", coarse("k-f"), 0, 9, QStringLiteral("A4 440 Hz")},
        {"coarse dbsa", coarse("dbsa"), 0, -3, QStringLiteral("-1.5 dB")},
        {"coarse dbsa whole", coarse("dbsa"), 0, 6, QStringLiteral("3 dB")},
        {"coarse st", coarse("st"), 0, -12, QStringLiteral("-12 ST")},
        {"coarse ct50", coarse("ct50"), 0, 25, QStringLiteral("25 ct")},
        {"coarse db", coarse("db"), 0, -3, QStringLiteral("- 0.75 dB")},
        {"coarse db2", coarse("db2"), 0, -3, QStringLiteral("-3 dB")},
        {"coarse %q", coarse("%q"), 0, 40, QStringLiteral("40 %")},
        {"coarse dec", coarse("dec"), 0, 7, QStringLiteral("* 0 dec7")},
        {"coarse sha", coarse("sha"), 0, -17, QStringLiteral("4.000")},
        {"coarse nu2", coarse("nu2"), 0, -5, QStringLiteral("-5")},
        {"coarse ctlpn", coarse("ctlpn"), 0, -32, QStringLiteral("- 450 ct")},
        {"coarse boct", coarse("boct"), 0, 150, QStringLiteral("5.000 Oct")},
        {"coarse %b has no text", coarse("%b"), 0, 3, QString()},
        {"coarse empty", coarse(""), 0, 3, QString()},
        {"coarse code in the fine cell", fine("Frq"), 0, 0, QString()},

        {"fine Kstart", fine("Kstart"), 1, -1, QStringLiteral("G#9 BiP")},
        {"fine Tune", fine("Tune"), 1, -7, QStringLiteral("-7 ct")},
        {"fine code of slot 0 only", fine("st"), 1, 3, QString()},
        {"fine code in the coarse cell", coarse("Fine"), 1, 3, QString()},

        {"key track db6", modulation("db6"), 2, -50, QStringLiteral("-1.00 dB/key")},
        {"key track dbd", modulation("dbd"), 2, -50, QStringLiteral("- 1.00 dB/key")},
        {"key track %x", modulation("%x"), 2, -20, QStringLiteral("-1.00 %/key")},
        {"key track 50co", modulation("50co"), 2, 4, QStringLiteral("4 c/Oct")},
        {"key track ct", modulation("ct"), 2, -30, NQ4_Labels_Module::PEP1KeyTrk(-30)},
        {"key track ctlpn", modulation("ctlpn"), 2, 3, QStringLiteral("6 ct/key")},
        {"key track sh", modulation("sh"), 2, 5, QStringLiteral("0.005x/key")},
        {"key track boct", modulation("boct"), 2, -100, QStringLiteral("-0.200 Oct/k")},
        {"key track f", modulation("f"), 2, 3, QString()},

        {"vel track db3", modulation("db3"), 3, 5, QStringLiteral("2.5dB")},
        {"vel track db", modulation("db", "Wrap"), 3, 12, QStringLiteral("* 3 Wrap12")},
        {"vel track ct50", modulation("ct50"), 3, -30, NQ4_Labels_Module::PEP1VelTrk(-30)},
        {"vel track 50co", modulation("50co"), 3, 4, QStringLiteral("4 ct")},
        {"vel track %x", modulation("%x"), 3, 10, QStringLiteral("10 %")},
        {"vel track sh", modulation("sh"), 3, -5, QStringLiteral("- 0.025")},
        {"vel track boct", modulation("boct"), 3, -105, QStringLiteral("-5.00 Oct")},
        {"vel track ctlpn", modulation("ctlpn"), 3, 13, QStringLiteral("27 ct")},
        {"vel track f", modulation("f"), 3, 3, QString()},

        {"depth db3", modulation("db3"), 5, 5, QStringLiteral("5 dB")},
        {"min depth db3", modulation("db3"), 7, 5, QStringLiteral("5 dB")},
        {"max depth db3", modulation("db3"), 8, 5, QStringLiteral("5 dB")},
        {"depth db", modulation("db", "Wrap"), 5, 12, QStringLiteral("12 dB")},
        {"depth f", modulation("f"), 5, 3, QStringLiteral("3")},
        {"depth sh", modulation("sh"), 8, -5, QStringLiteral("- 0.025")},
        {"depth boct", modulation("boct"), 7, 54, QStringLiteral("0.98 Oct")},

        {"pad 18", pad("18"), 10, 3, QStringLiteral("18 dB")},
        {"pad 36", pad("36"), 10, 3, QStringLiteral("36 dB")},
        {"no pad", pad(""), 10, 3, QString()},

        {"output -1.5", output("Hz"), 13, -15, QStringLiteral("-1.5 Hz")},
        {"output 10", output("Hz"), 13, 100, QStringLiteral("10 Hz")},
        {"output 0.7", output("hz"), 13, 7, QStringLiteral("0.7 Hz")},
        {"output unused", output(""), 13, 7, QString()},

        {"source 1", everyCell(), 4, 1, QStringLiteral("Mod Wheel")},
        {"depth control", everyCell(), 6, 1, QStringLiteral("Mod Wheel")},
        {"source 2", everyCell(), 9, 1, QStringLiteral("Mod Wheel")},
        {"source without a function", BlockUnits{}, 9, 3, QStringLiteral("MIDI 03")},
        {"slot 11", everyCell(), 11, 1, QString()},
        {"slot 12", everyCell(), 12, 1, QString()},
        {"slot 15", everyCell(), 15, 1, QString()},
        {"slot -1", everyCell(), -1, 1, QString()},
    };
    // Converted to std::string so that a failure prints readable text; the row name tells which
    // case it was.
    for (const Row& row : rows)
        EXPECT_EQ(DSPValueText(row.units, row.slot, row.value).toStdString(), row.text.toStdString()) << row.name;
}

// The texts follow the cells the catalogue last wrote for the block, at
// every call, and only that block's.
TEST(DSPValueTexts, LabelsReadTheBlocksCurrentCells)
{
    // The first index is the block. DSPType holds the caption and then the coarse code; DSPCnt
    // holds the fine, output and pad codes in that order; DSPMod starts with the modulation code.
    Alg_Fun_Module::DSPType[2] = {QStringLiteral("Wrap"), QStringLiteral("db"), QString()};
    Alg_Fun_Module::DSPCnt[2] = {QStringLiteral("Kstart"), QStringLiteral("Hz"), QStringLiteral("36")};
    Alg_Fun_Module::DSPMod[2] = {QStringLiteral("db"), QString(), QString()};

    EXPECT_EQ(Let_AlgMod_Label(2, 0, -3), QStringLiteral("- 0.75 dB"));
    EXPECT_EQ(Let_AlgMod_Label(2, 1, -1), QStringLiteral("G#9 BiP"));
    // This text joins two cells: the modulation code "db" selects the form, and the caption "Wrap"
    // from DSPType appears in it. The 3 is 12 quarter decibels.
    EXPECT_EQ(Let_AlgMod_Label(2, 3, 12), QStringLiteral("* 3 Wrap12"));
    EXPECT_EQ(Let_AlgMod_Label(2, 5, 12), QStringLiteral("12 dB"));
    EXPECT_EQ(Let_AlgMod_Label(2, 10, 3), QStringLiteral("36 dB"));
    EXPECT_EQ(Let_AlgMod_Label(2, 13, -15), QStringLiteral("-1.5 Hz"));
    EXPECT_EQ(Let_AlgMod_Label(2, 6, 1), QStringLiteral("Mod Wheel"));
    // Only block 2 was filled, so its code must not show up for block 1.
    EXPECT_EQ(Let_AlgMod_Label(1, 0, -3), QString());
    // 4 and -1 lie outside the four blocks. A slot that needs a code then gives no text, while a
    // control source is still named, since that needs no cell.
    EXPECT_EQ(Let_AlgMod_Label(4, 0, -3), QString());
    EXPECT_EQ(Let_AlgMod_Label(-1, 4, 1), QStringLiteral("Mod Wheel"));

    // Changing the cells between calls shows that no text is kept from before: slot 0 turns from
    // decibels to a frequency, and 5 on the velocity track now follows "db3".
    Alg_Fun_Module::DSPType[2][1] = QStringLiteral("Frq");
    Alg_Fun_Module::DSPMod[2][0] = QStringLiteral("db3");
    EXPECT_EQ(Let_AlgMod_Label(2, 0, 0), QStringLiteral("C4 262 Hz"));
    EXPECT_EQ(Let_AlgMod_Label(2, 3, 5), QStringLiteral("2.5dB"));
}

// The function slot names the function from the catalogue, which then
// describes the block by it: the block's next texts follow that function.
TEST(DSPValueTexts, TheFunctionSlotNamesItAndTheBlockFollowsIt)
{
    // The global diagram is replaced by a fresh one for this test, and the old one is held in
    // saved until it is put back below.
    std::unique_ptr<AlgControl> saved = std::exchange(Alg_Fun_Module::AlgCnt, std::make_unique<AlgControl>());
    Alg_Fun_Module::AlgCnt->AlgTypeNo = 4; // four 1-wide blocks

    // The order counts. The slot 14 call returns the name of function 16 and, on the way, fills
    // the cells of block 1; only then does slot 0 have a frequency code to format.
    EXPECT_EQ(Let_AlgMod_Label(1, 14, 16), QStringLiteral("HIPASS"));
    EXPECT_EQ(Let_AlgMod_Label(1, 0, 0), QStringLiteral("C4 262 Hz"));
    // Function 60 is named NONE and leaves the block without a coarse code, so the same slot 0
    // value that read "C4 262 Hz" before now gives an empty text.
    EXPECT_EQ(Let_AlgMod_Label(1, 14, 60), QStringLiteral("NONE"));
    EXPECT_EQ(Let_AlgMod_Label(1, 0, 0), QString());

    // The checks above are EXPECT and not ASSERT, so a failed one still reaches this line and the
    // old diagram returns.
    Alg_Fun_Module::AlgCnt = std::move(saved);
    // The cells are global too. All four blocks are emptied so that tests running later in the
    // same process start without codes.
    for (std::size_t p = 0; p < 4; ++p) {
        Alg_Fun_Module::DSPType[p] = {};
        Alg_Fun_Module::DSPCnt[p] = {};
        Alg_Fun_Module::DSPMod[p] = {};
    }
}

} // namespace dsp_value_texts_test
