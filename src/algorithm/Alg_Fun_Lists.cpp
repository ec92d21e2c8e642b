/*
 * Holds fixed tables of DSP functions and answers a function number with a name, writing the
 * matching row's texts into the shared arrays DSPType, DSPCnt and DSPMod on the way. Each ALGFUN0_
 * routine binds one table to one block width and leaves the search and the writing to lookUp. The
 * selection routines ALGFUN0_1 to ALGFUN0_4 empty the block's rows first, and that order matters,
 * because blank texts are skipped here and would leave the previous function's cells standing.
 * SlotRangeOf later reads the same cells to decide which slots are in use and with what range.
 */
#include "algorithm/Alg_Fun_Module.h"

#include <span>

namespace Alg_Fun_Module {

namespace {

// What one function writes at one position of its block. An empty text is
// not written, so a list never clears a cell the caller left filled.
struct Cells {
    const char* caption = "";
    // Unit code of slot 0, which SlotRangeOf turns into a range: "frq" gives -48 to 79, "st" gives
    // -120 to 60. Codes are matched without regard to case, so "Frq" works like "frq".
    const char* slot0 = "";
    // Kind of slot 1. "Tune" and "Fine" give -100 to 100, "KStart" gives -128 to 127, and a blank
    // leaves the slot out of use.
    const char* slot1 = "";
    const char* slot13 = "";
    // Pad kind of slot 10. Some rows hold nothing but "18" here: such a position has no caption or
    // units, yet SlotRangeOf still gives its slot 10 the range 0 to 3.
    const char* pad = "";
    // One code serves slots 2, 3, 5, 7 and 8 together, so changing it moves the ranges of them
    // all.
    const char* mod = "";
};

// One function of a list: its number, the retired number the keyboard once
// used for it (-1 for none), its name and its cells at the block's first to
// fourth position.
struct Entry {
    // The first matching row wins, so neither this number nor the retired one may occur twice
    // within a list.
    int fun;
    // The value -1 lies outside the numbers 1 to 127 that BlockFunctionItems tries, so a row
    // without a retired number is not matched by accident.
    int alternative;
    // Must not be empty or exactly "NONE", since BlockFunctionItems drops both from the pop-up.
    const char* name;
    // Positions left out of an initializer hold blank cells. SYNC SAW gives two of its four, so
    // the last two rows stay as the caller emptied them.
    std::array<Cells, 4> at;
};

// One input, one output.
const Entry List100[] = {
    {15, 22, "LOPASS", {{{"LP Freq", "frq", "Fine", "", "18", "ctlpn"}}}},
    {16, 23, "HIPASS", {{{"HP Freq", "frq", "Fine", "", "18", "ctlpn"}}}},
    {19, -1, "SHAPER", {{{"Shp Amt", "sha", "KStart", "", "18", "sh"}}}},
    {20, -1, "DIST", {{{"Dist", "dbd", "KStart", "", "18", "dbd"}}}},
    {27, -1, "SW+SHP", {{{"Pch Coar", "st", "Tune", "Hz", "18", "ct"}}}},
    {45, 34, "TREBLE", {{{"Treble", "db", "", "", "18", "dbt"}}}},
    {70, -1, "SINE", {{{"Sin Pch", "st", "Tune", "Hz", "18", "ct"}}}},
    {72, -1, "SAW ", {{{"Saw Pch", "st", "Tune", "Hz", "18", "ct"}}}},
    {78, -1, "WRAP", {{{"Wrap", "db", "Kstart", "", "18", "db"}}}},
    {82, -1, "TRI ", {{{"Tri Pch", "st", "Tune", "Hz", "18", "ct"}}}},
    {83, -1, "SQUARE", {{{"Squ Pch", "st", "Tune", "Hz", "18", "ct"}}}},
    {85, -1, "PWMOD", {{{"PWM", "Pwmn", "", "", "18", "PwMNu"}}}},
    {88, -1, "NOISE", {{{"Noise", "ndb", "", "", "18", "ndb"}}}},
    {89, -1, "LPNOIZ", {{{"Noiz Frq", "frq", "Fine", "", "18", "ctlpn"}}}},
    {98, -1, "GAIN", {{{"Gain", "dbg", "", "", "18", "dbg"}}}},
    {104, -1, "ALPASS", {{{"AP Freq", "Frq", "Fine", "", "18", "ctlpn"}}}},
};

// Two inputs, one output: the mixers.
const Entry List110[] = {
    {75, -1, "XFADE", {{{"XFade", "%x", "", "", "18", "%x"}}}},
    {76, -1, "MIX ", {{{"Mix", "dbb", "", "", "18", "dbb"}}}},
    {77, -1, "MIX -", {{{"Mix", "dbb", "", "", "18", "dbb"}}}},
    {79, -1, "+ GAIN", {{{"+ GAIN", "dbb", "", "", "18", "dbb"}}}},
    {80, -1, "xGAIN", {{{"xGAIN", "dbb", "", "", "18", "dbb"}}}},
};

// Blocks two positions wide with NoIns and NoOuts both 0. Function 2 at box 1 puts "LP Freq" in
// row 1 and "LP Res" in row 2.
const Entry List200[] = {
    {2, 5, "2 POLE LOWPASS",
     {{{"LP Freq", "frq", "Fine", "", "36", "ctlpn"}, {"LP Res", "dbsa", "", "", "18", "db3"}}}},
    {3, 7, "BAND PASS", {{{"BP Freq", "frq", "Fine", "", "", "ctlpn"}, {"BP Width", "boct", "", "", "", "boct"}}}},
    {4, 9, "NOTCH",
     {{{"Notch Freq", "frq", "Fine", "", "", "ctlpn"}, {"Notch Width", "boct", "", "", "", "boct"}}}},
    {51, 11, "PARA MID", {{{"Mid Freq", "frq", "Fine", "", "", "ctlpn"}, {"Mid Level", "dbb", "", "", "", "db9"}}}},
    {64, -1, "SINE", {{{"Sin Pch", "st", "Tune", "Hz", "", "ct"}, {"Sin Amp", "ndb", "", "", "18", "db6"}}}},
    {66, -1, "SINE+", {{{"Sin+Pch", "st", "Tune", "Hz", "", "ct"}, {"Sin+Amp", "ndb", "", "", "18", "db3"}}}},
    {67, -1, "2 POLE HIPASS",
     {{{"HP Freq", "frq", "Fine", "", "36", "ctlpn"}, {"HP Res", "dbsa", "", "", "18", "db3"}}}},
    {73, -1, "SAW ", {{{"Saw Pch", "st", "Tune", "Hz", "", "ct"}, {"", "", "", "", "18", ""}}}},
    {74, -1, "SHAPED SAW",
     {{{"Saw Pch", "st", "Tune", "Hz", "", "ct"}, {"Shape", "nu", "KStart", "nu", "18", "PwMNu"}}}},
    {84, -1, "PWM ", {{{"PWM Pch", "st", "Tune", "Hz", "18", "ct"}, {"PWM Wid", "nu2", "", "", "18", "PwMNu"}}}},
    {86, -1, "LOW SHELF",
     {{{"Shelf Freq", "frq", "Fine", "", "18", "ctlpn"}, {"Shelf Amp", "db2", "", "", "", "db6"}}}},
    {87, -1, "HIGH SHELF",
     {{{"Shelf Freq", "frq", "Fine", "", "18", "ctlpn"}, {"Shelf Amp", "db2", "", "", "", "db6"}}}},
    {90, -1, "RES NOISE", {{{"Noiz Frq", "frq", "Fine", "", "18", "ctlpn"}, {"Noiz Q", "db2", "", "", "", "db3"}}}},
    {92, -1, "2 PARAM SHAPER", {{{"Shape 1", "ndb", "dbg", "", "18", "dbg"}, {"Shape 2", "", "", "", "", "dbg"}}}},
    {97, -1, "SQUARE", {{{"Squ Pch", "st", "Tune", "Hz", "", "ct"}, {"", "", "", "", "18", ""}}}},
    {99, -1, "QUANTIZE", {{{"Quantize", "%q", "KStart", "", "18", "dbg"}}}},
    {105, -1, "2 POLE ALLPASS",
     {{{"AP Freq", "frq", "Fine", "", "18", "ctlpn"}, {"AP Width", "boct", "", "", "", "boct"}}}},
};

// One input, two outputs.
const Entry List201[] = {
    {93, -1, "PANNER", {{{"Pan", "Pan", "", "", "", "Pan"}, {"Pan Gain", "dbg", "", "", "", "dbb"}}}},
};

// Two inputs, two outputs.
const Entry List211[] = {
    {81, -1, "BAL/WID", {{{"Balance", "num", "", "", "18", "num"}, {"Bal Width", "%b", "", "", "", "%b"}}}},
};

// Blocks three positions wide. ALGFUN0_3 has a list for NoIns and NoOuts both 0 only; the other
// pairs of 0 and 1 get "NONE" without a search here.
const Entry List300[] = {
    {94, -1, "PARAMETRIC EQ",
     {{{"EQ Freq", "k-f", "Fine", "", "18", "ctlpn"},
       {"EQ Width", "boct", "", "", "", "boct"},
       {"EQ Amp", "db2", "", "", "", "db6"}}}},
    {95, -1, "STEEP RESONANT BASS",
     {{{"Bass Freq", "k-f", "Fine", "", "36", "ctlpn"},
       {"Bass Res", "dbsa", "", "", "", "db6"},
       {"Bass Amp", "db2", "", "", "", "db6"}}}},
    {100, -1, "PWM ",
     {{{"PWM Pch", "st", "Tune", "Hz", "", "ct"}, {"PWM Width", "nu2", "", "", "", "num"}, {"", "", "", "", "18", ""}}}},
    {106, -1, "3 POLE ALLPASS",
     {{{"AP Freq", "k-f", "Fine", "", "18", "ctlpn"},
       {"AP Width", "boct", "", "", "", "boct"},
       {"AP Sep", "ctlpn", "Fine", "", "", "ct"}}}},
};

// Only the block at position 0 is this wide.
const Entry List400[] = {
    {65, -1, "4 POLE LOWPASS W/SEP",
     {{{"LP Freq", "frq", "Fine", "", "36", "ctlpn"},
       {"LP Res", "dbsa", "", "", "", "db3"},
       {"LP Sep 1", "ctlpn", "Fine", "", "", "ct"},
       {"LP Sep 2", "ctlpn", "Fine", "", "18", "ct"}}}},
    {69, -1, "4 POLE HIPASS W/SEP",
     {{{"HP Freq", "frq", "Fine", "", "36", "ctlpn"},
       {"HP Res", "dbsa", "", "", "", "db3"},
       {"HP Sep 1", "ctlpn", "Fine", "", "", "ct"},
       {"HP Sep 2", "ctlpn", "Fine", "", "18", "ct"}}}},
    {96, -1, "TWIN PEAKS W/SEP",
     {{{"TP Freq", "frq", "Fine", "", "36", "ctlpn"},
       {"TP Width 1", "boct", "", "", "", "boct"},
       {"TP Width 2", "boct", "", "", "", "boct"},
       {"HP Sep 2", "ctlpn", "Fine", "", "", "ct"}}}},
    {101, -1, "HIFREQ STIMULATOR",
     {{{"HF Freq", "frq", "Fine", "", "36", "ctlpn"},
       {"Gain", "dbg", "", "", "", "dbg"},
       {"Gain", "dbg", "", "", "", "dbg"}}}},
    {107, -1, "SYNC SAW",
     {{{"Sync Pch", "st", "Tune", "Hz", "", "ct"}, {"Sync Off", "st", "Tune", "Hz", "18", "ctlpn"}}}},
    {109, -1, "4 POLE MOGUE LP",
     {{{"LP Freq", "frq", "Fine", "", "36", "ctlpn"}, {"LP Res", "dbsa", "", "", "", "db3"}, {}, {"", "", "", "", "18", ""}}}},
    {110, -1, "SUPER SAW",
     {{{"Saw Pch", "st", "Tune", "", "", "ct"}, {"Detune", "ct50", "", "", "", "50co"}, {}, {"", "", "", "", "18", ""}}}},
    {111, -1, "SYNC SQUARE (master) >>",
     {{{"Sync Pch", "st", "Tune", "Hz", "", "ct"},
       {"Sync Off", "st", "Tune", "Hz", "18", "ctlpn"},
       {"Master Wid", "Nss", "", "", "", "Nss"},
       {"Slave Wid", "Nss", "", "", "", "Nss"}}}},
    // The slave half of the sync pair has no parameters of its own.
    {112, -1, ">> SYNC SQUARE (slave)", {}},
    {113, -1, "TRIPLE SAW",
     {{{"Saw Pch", "st", "Tune", "", "18", "ct"},
       {"Detune", "ct50", "", "", "18", "50co"},
       {"", "", "", "", "18", ""},
       {"", "", "", "", "18", ""}}}},
};

void write(QString& cell, const char* text)
{
    // The first character is read without a null check, which holds because the members of Cells
    // default to "" and not to null.
    if (*text)
        cell = QString::fromLatin1(text);
}

// The arrays have four rows: a block reaching past position 3 (which no
// caller asks for) writes only its rows that exist.
QString lookUp(std::span<const Entry> list, int width, int box, int fun)
{
    // A box outside 0 to 3 still gets the function's name; only the writing is skipped, so the
    // index casts below never see a negative number.
    const bool boxExists = box >= 0 && box <= 3;
    for (const Entry& entry : list) {
        // Either number finds the row: 15 and 22 both give "LOPASS" with identical cells.
        if (entry.fun != fun && entry.alternative != fun)
            continue;
        // With box 2 and width 3, offsets 0 and 1 fill rows 2 and 3, and offset 2 ends the loop
        // because 2 + 2 exceeds 3.
        for (int offset = 0; boxExists && offset < width && box + offset <= 3; ++offset) {
            const Cells& cells = entry.at[std::size_t(offset)];
            const auto p = std::size_t(box + offset);
            // These indexes are the layout SlotRangeOf reads back, so the two must change
            // together.
            write(DSPType[p][0], cells.caption);
            write(DSPType[p][1], cells.slot0);
            write(DSPCnt[p][0], cells.slot1);
            write(DSPCnt[p][1], cells.slot13);
            write(DSPCnt[p][2], cells.pad);
            write(DSPMod[p][0], cells.mod);
        }
        return QString::fromLatin1(entry.name);
    }
    // An unknown number touches this one cell of the first position only; the block's other rows
    // keep what they held.
    if (boxExists)
        DSPCnt[std::size_t(box)][2] = QStringLiteral("18");
    // BlockFunctionItems and ALGTSETCAPTION compare against this exact text. ALGTSETCAPTION
    // answers it with ALGTSETPAD, which may run the same lookup again; repeating it gives the same
    // cells.
    return QStringLiteral("NONE");
}

bool isAlternativeIn(std::span<const Entry> list, int fun)
{
    for (const Entry& entry : list)
        if (entry.alternative == fun)
            return true;
    return false;
}

} // namespace

// The three digits of the suffix are the block width, NoIns and NoOuts. The signature has to stay
// the same for all seven, as selectFor calls them through one function pointer type.
QString ALGFUN0_100(int box, int fun) { return lookUp(List100, 1, box, fun); }
QString ALGFUN0_110(int box, int fun) { return lookUp(List110, 1, box, fun); }
QString ALGFUN0_200(int box, int fun) { return lookUp(List200, 2, box, fun); }
QString ALGFUN0_201(int box, int fun) { return lookUp(List201, 2, box, fun); }
QString ALGFUN0_211(int box, int fun) { return lookUp(List211, 2, box, fun); }
QString ALGFUN0_300(int box, int fun) { return lookUp(List300, 3, box, fun); }
QString ALGFUN0_400(int box, int fun) { return lookUp(List400, 4, box, fun); }

bool IsAlternativeNumber(int fun)
{
    // Only these two lists carry retired numbers; the other five have -1 throughout. A retired
    // number added to another list would need that list searched here too, or the pop-up would
    // offer the function twice.
    return isAlternativeIn(List100, fun) || isAlternativeIn(List200, fun);
}

} // namespace Alg_Fun_Module
