/*
 * Names modulation sources, function operators, LFO shapes and zone destinations by looking up
 * stored numbers in constant lists. Sources are layered: PEPModFunControl tries the constants,
 * then its own spellings, and then hands over to PEPModControl. Unlisted numbers below 128 become
 * a generic MIDI controller label for both sources and destinations. SEP_ModDestVP also reads the
 * shared VP_Module::INFOVP, so its text depends on the program data held for the channel and not
 * only on its arguments.
 */
#include "texts/NQ4_Labels_Sources.h"

#include "program/VP_Module.h"
#include "texts/LabelTables.h"

#include <array>
#include <cstddef>

namespace NQ4_Labels_Module {

namespace {

using LabelTables::Word;
using LabelTables::wordFor;

// The text of the entry whose value matches exactly; null when none does,
// so a caller can tell "no entry" from a fallback.
template <std::size_t N>
const char* find(const std::array<Word, N>& list, int value)
{
    const Word* word = LabelTables::findWord(list, value);
    return word ? word->text : nullptr;
}

// An unnamed MIDI controller: "MIDI " and at least two digits. Like every
// digit mask, it prints no sign.
QString midiController(int value)
{
    // Widened before the sign is turned, because the lowest int has no positive counterpart in 32
    // bits.
    const qint64 magnitude = value < 0 ? -qint64(value) : qint64(value);
    // The width is a minimum: 3 gives "MIDI 03", -5 gives "MIDI 05", and a number of three digits
    // is printed in full.
    return QStringLiteral("MIDI ") + QStringLiteral("%1").arg(magnitude, 2, 10, QLatin1Char('0'));
}

// The declared size must follow the rows: too many rows do not compile, while too few leave
// default rows at the end. The numbers 133 to 251 are absent, and PEPModFunControl uses that range
// for constants.
constexpr std::array<Word, 93> ControlSources{{
    {0, "OFF"}, {1, "Mod Wheel"}, {2, "Breath"}, {4, "Foot"}, {5, "Port Time"},
    {6, "Data"}, {7, "Volume"}, {8, "Balance"}, {10, "Pan"}, {11, "Expression"},
    {16, "Control A"}, {17, "Control B"}, {18, "Control C"}, {19, "Control D"},
    {32, "Chan St"}, {33, "MPress"}, {34, "BMPRESS"}, {35, "PWheel"}, {36, "Bi-Mw1"},
    {37, "AbsPw1"}, {43, "Vol Ctl"}, {44, "Bal Ctl"}, {45, "Pan Ctl"}, {46, "Chan Cnt"},
    {47, "A Clk4"}, {48, "~AClk4"}, {49, "BClk4"}, {50, "~BCkl4"}, {51, "A CLk2"},
    {52, "~A Ckl2"}, {53, "BCkl2"}, {54, "~BCkl2"}, {55, "Tempo"}, {56, "AClock"},
    {57, "~A Clk"}, {58, "BClock"}, {59, "~ Bckl"}, {60, "GPhas1"}, {61, "GPhas2"},
    {62, "GRand1"}, {63, "GRand2"}, {64, "Sustain"}, {65, "Port Sw"}, {66, "Sos Ped"},
    {67, "Soft Ped"}, {68, "Legato Sw"}, {69, "Frez Pd"}, {80, "Control E"},
    {81, "Control F"}, {82, "Control G"}, {83, "Control H"}, {91, "FX Depth"},
    {96, "Note St"}, {97, "Key St"}, {98, "Key Num"}, {99, "BKeyNum"}, {100, "Attvel"},
    {101, "InvAVel"}, {102, "PPress"}, {103, "BPPress"}, {104, "RelVel"}, {105, "B-AVel"},
    {106, "VTrig1"}, {107, "VTrig2"}, {108, "RandV1"}, {109, "RandV2"}, {110, "ASR1"},
    {111, "ASR2"}, {112, "FUN1"}, {113, "FUN2"}, {114, "LFO1"}, {115, "LFO1PH"},
    {116, "LFO2"}, {117, "Data+MP"}, {118, "FUN 3"}, {119, "FUN 4"}, {120, "AMPENV"},
    {121, "ENV2"}, {122, "ENV3"}, {123, "Loop St"}, {124, "PB Rate"}, {125, "Atk State"},
    {126, "Rel Stat"}, {127, "ON"}, {128, "-ON"}, {129, "GKeyNum"}, {130, "GAttVel"},
    {131, "GLowKey"}, {132, "GHiKey"}, {252, "Roll Off"}, {253, "MPrs+MW"},
    {254, "Slider I+Switch 9"}, {255, "Soft Pd+ MW"}}};

// Function inputs spell these sources out differently.
constexpr std::array<Word, 40> FunctionInputNames{{
    {33, "M Press"}, {34, "BMPress"}, {35, "P Wheel"}, {36, "Bi-Mw 1"}, {37, "Abs Pw 1"},
    {47, "A Clk 4"}, {48, "~AClk 4"}, {49, "BClk 4"}, {50, "~BCkl 4"}, {51, "A CLk 2"},
    {52, "~A Ck 2"}, {60, "GPhas 1"}, {61, "GPhas 2"}, {62, "GRand 1"}, {63, "GRand 2"},
    {99, "B Key Num"}, {100, "Att Vel"}, {101, "Inv A Vel"}, {102, "P Press"},
    {103, "BP Press"}, {104, "Rel Vel"}, {105, "B-A Vel"}, {106, "V Trig 1"},
    {107, "V Trig 2"}, {108, "Rand V1"}, {109, "Rand V2"}, {110, "ASR 1"}, {111, "ASR 2"},
    {112, "FUN 1"}, {113, "FUN 2"}, {114, "LFO 1"}, {115, "LFO 1 PH"}, {116, "LFO 2"},
    {120, "AMP ENV"}, {121, "ENV 2"}, {122, "ENV 3"}, {126, "Rel State"},
    {131, "G Low Key"}, {132, "G Hi Key"}, {255, "Soft Pd"}}};

// The keys are stored operator numbers with gaps, such as 7 and 8, so a row's position says
// nothing about its value.
constexpr std::array<Word, 53> FunctionOperators{{
    {0, "None"}, {1, "a + b"}, {2, "a - b"}, {3, "(a + b) /2"}, {4, "a / 2 + b"},
    {5, "a / 4 + b / 2"}, {6, "(a + 2b) / 3"}, {9, "a * b"}, {10, "-a * b"},
    {13, "a * 10^b"}, {16, "|a + b|"}, {17, "|a - b|"}, {18, "Min(a,b)"},
    {19, "Max(a,b)"}, {20, "Quantize b to a"}, {22, "LowPass (f=a,b)"},
    {23, "HiPass (f=a,b)"}, {25, "b/(1 - a)"}, {27, "a(b - y)"}, {29, "(a + b)^2"},
    {31, "sin(a + b)"}, {32, "cos(a + b)"}, {33, "tri(a,b)"}, {35, "Warp1(a,b)"},
    {36, "Warp2(a,b)"}, {37, "Warp3(a,b)"}, {38, "Warp4(a,b)"}, {39, "Warp8(a,b)"},
    {41, "a AND b"}, {42, "a OR b"}, {43, "b > a"}, {47, "Ramp(f = a + b)"},
    {48, "Ramp(f = a - b)"}, {49, "Ramp(f = (a + b) / 2)"}, {50, "Ramp(f = a * b)"},
    {51, "Ramp(f = -a + b)"}, {52, "Ramp(f = a * 10^b)"}, {53, "Ramp(f = (a + b)/4)"},
    {54, "a(y + b)"}, {55, "ay + b"}, {56, "(a + 1)y+b"}, {57, "y + a(y + b)"},
    {58, "a|y| + b"}, {61, "Sample B on A"}, {62, "Sample B on ~A"},
    {63, "Track B While A"}, {64, "diode(a - b)"}, {65, "diode(a - b + .5)"},
    {66, "diode(a - b - .5)"}, {67, "diode(a - b + .25)"}, {68, "diode(a - b - .25)"},
    {69, "Track B While ~A"}, {70, "a * (1-b)"}}};

// The step shapes follow a pattern: n steps are stored as 40 + 2 * (n - 3), and the "+" form is
// one higher. Ten steps give 54 and 55.
constexpr std::array<Word, 45> LFOShapes{{
    {0, "None"}, {1, "1/4 Sine"}, {2, "1/2 Sine"}, {3, "3/4 Sine"}, {4, "Sine"},
    {5, "1/4 + Sine"}, {6, "1/2 + Sine"}, {7, "3/4 + Sine"}, {8, "+ Sine"},
    {9, "1/4 Square"}, {10, "1/2 Square"}, {11, "3/4 Square"}, {12, "Square"},
    {13, "1/4 + Square"}, {14, "1/2 + Square"}, {15, "3/4 + Square"}, {16, "+ Square"},
    {17, "1/4 Triangle"}, {18, "1/2 Triangle"}, {19, "3/4 Triangle"}, {20, "Triangle"},
    {21, "1/4 + Triangle"}, {22, "1/2 + Triangle"}, {23, "3/4 + Triangle"},
    {24, "+ Triangle"}, {25, "Rise Saw"}, {26, "+ Rise Saw"}, {27, "Fall Saw"},
    {28, "+ Fall Saw"}, {40, "3 Step"}, {41, "+ 3 Step"}, {42, "4 Step"},
    {43, "+ 4 Step"}, {44, "5 Step"}, {45, "+ 5 Step"}, {46, "6 Step"}, {47, "+ 6 Step"},
    {48, "7 Step"}, {49, "+ 7 Step"}, {50, "8 Step"}, {51, "+ 8 Step"}, {54, "10 Step"},
    {55, "+ 10 Step"}, {58, "12  Step"}, {59, "+ 12 Step"}}};

// Values 1 to 127 are only defaults, since SEP_ModDestVP prefers the program's own description for
// them. -1 and 0 have fixed meanings of their own, and numbers from 128 up are not controllers.
constexpr std::array<Word, 92> ZoneDestinations{{
    {-1, "OFF"}, {0, "Bank"}, {1, "Mod Wheel"}, {2, "Breath"}, {4, "Foot"},
    {5, "Port Time"}, {6, "Data"}, {7, "Volume"}, {8, "Balance"}, {10, "Pan"},
    {11, "Expression"}, {16, "Control A"}, {17, "Control B"}, {18, "Control C"},
    {19, "Control D"}, {32, "Bank MSB"}, {64, "Sustain"}, {65, "MIDI 65"},
    {66, "Sostenut"}, {67, "Soft Ped"}, {68, "Legato Sw"}, {69, "Freeze "},
    {80, "MIDI 80"}, {81, "MIDI 81"}, {82, "MIDI 82"}, {83, "MIDI 83"},
    {84, "Portamento"}, {91, "GM Reverb"}, {93, "GM Chorus"}, {96, "Data Incr"},
    {97, "Data Decr"}, {98, "NRegParL"}, {99, "NRegParM"}, {100, "RegParL"},
    {101, "RegParM"}, {120, "Sound OFF"}, {121, "Reset Cntrs"},
    {122, "Local (MIDI 122)"}, {123, "Notes OFF"}, {124, "Poly"}, {125, "Omni"},
    {126, "Mono ON"}, {127, "Mono OFF"}, {128, "Pitch"}, {129, "Pitch Reverse"},
    {130, "Pitch Up"}, {131, "Pitch Down"}, {132, "Pressure"}, {133, "Tempo"},
    {134, "Key Numuber"}, {135, "Key Velocity"}, {136, "Program Incr"},
    {137, "Program Decr"}, {138, "Program Goto"}, {139, "Multi Incr"},
    {140, "Multi Decr"}, {141, "Multi GoTo"}, {142, "Start"}, {143, "Stop"},
    {144, "Continue"}, {145, "Tranpsose Up"}, {146, "Tranpsose Down"}, {147, "Arp"},
    {148, "Unused"}, {149, "Mute Zone"}, {150, "Arp Order"}, {151, "Arp Beats"},
    {152, "Arp Shift"}, {153, "Arp Limit"}, {154, "Arp Lmt Op"}, {155, "Arp Vel"},
    {156, "Arp Dur"}, {157, "Latch"}, {158, "Latch 2"}, {159, "Arp Gliss"},
    {160, "Sus Latch"}, {161, "Panic"}, {162, "Solo Zone"}, {168, "Tap Tempo"},
    {169, "DW6 Mutes"}, {170, "-Arp Shift"}, {171, "Shift Patt"}, {172, "Shift Bank"},
    {173, "Vel Patt"}, {174, "Vel Bank"}, {175, "Vel Fixed"}, {176, "ShKeyNum"},
    {177, "Shift Key"}, {178, "ShKeyNum+Vel"}, {179, "Favorites"}, {180, "ChInt"},
    {181, "ChIntKey"}}};

// A function input constant, in hundredths. The constants are steps of 0.01
// and 0.02 in hundredths, so whole numbers give the displayed digits exactly.
QString constantText(int value)
{
    // Expects 133 to 251, which PEPModFunControl checks before the call; the last branch takes
    // whatever the others leave. The values rise from -0.99 at 133 to 0.99 at 251, in steps of
    // 0.01 near zero and at both ends and 0.02 between. hundredths holds the magnitude and
    // negative the sign.
    int hundredths = 0;
    bool negative = false;
    if (value >= 193 && value <= 201) {
        hundredths = 1 + (value - 193);
    } else if (value >= 202 && value <= 242) {
        // 202 gives 0.10 and 242 gives 10 + 2 * 40 = 90, or 0.90.
        hundredths = 10 + 2 * (value - 202);
    } else if (value >= 243 && value <= 251) {
        // Counts from 242, the last value of the coarse range, so 243 goes on at 0.91 and 251 ends
        // at 0.99.
        hundredths = 90 + (value - 242);
    } else if (value >= 182 && value <= 192) {
        // 192 is a negative zero and keeps its sign: -0.00.
        hundredths = 10 - (value - 182);
        negative = true;
    } else if (value >= 142 && value <= 181) {
        // 142 gives -0.90 and 181 gives 90 - 2 * 39 = 12, or -0.12; the next value, 182, starts
        // the fine steps at -0.10.
        hundredths = 90 - 2 * (value - 142);
        negative = true;
    } else {
        // Left for 133 to 141: 133 gives -0.99 and 141 gives 99 - 8 = 91, or -0.91.
        hundredths = 99 - (value - 133);
        negative = true;
    }
    // The sign cannot come from the number, as a magnitude below 100 has a whole part of 0. Value
    // 187 has 5 hundredths: the whole part is 0 and the rest is padded to "05", giving "-0.05".
    return (negative ? QStringLiteral("-") : QString()) + QString::number(hundredths / 100)
        + QLatin1Char('.') + QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

QString PEPModControl(int value)
{
    // The list has to be asked first, or named numbers below 128 would show as plain MIDI
    // controllers.
    if (const char* name = find(ControlSources, value))
        return QString::fromLatin1(name);
    // Negative numbers come here too and lose their sign. An unlisted number from 128 up, such as
    // 133, gives the empty text.
    if (value < 128)
        return midiController(value);
    return QString();
}

QString PEPModFunControl(int value)
{
    // No named source is hidden by this range, because both name lists jump from 132 to 252 or
    // above.
    if (value >= 133 && value <= 251)
        return constantText(value);
    // Only differing spellings are listed: 47 shows "A Clk 4" here and "A Clk4" in PEPModControl.
    // A source such as 1 is not listed and falls through to the common name.
    if (const char* name = find(FunctionInputNames, value))
        return QString::fromLatin1(name);
    return PEPModControl(value);
}

QString PEPFunFun(int value) { return wordFor(FunctionOperators, value); }

QString PEPLFOShape(int value) { return wordFor(LFOShapes, value); }

// Picks the most specific text there is: the program's description, then the fixed destination
// name, then a generic MIDI label, then "Unused". Channels count from 0, and a channel outside the
// table only skips the first step.
QString SEP_ModDestVP(int channel, int destination)
{
    // A controller the channel's program describes shows that description;
    // a channel outside the 16 has no table and so no description.
    if (destination >= 1 && destination <= 127 && channel >= 0
        && channel < int(VP_Module::INFOVP.size())) {
        // The cast to an unsigned index relies on the test above having ruled out a negative
        // channel.
        const QString description
            = VP_Module::INFOVP[std::size_t(channel)].PVP.VP_DestinationSh(destination);
        // An empty description means the program says nothing about this controller, so the fixed
        // names still get their turn.
        if (!description.isEmpty())
            return description;
    }
    if (const char* name = find(ZoneDestinations, destination))
        return QString::fromLatin1(name);
    // Catches unlisted controllers such as 3, "MIDI 03".
    if (destination < 128)
        return midiController(destination);
    // Reached by unlisted numbers from 128 up, such as 163 to 167. Unlike PEPModControl, this
    // function gives them a word and not the empty text.
    return QStringLiteral("Unused");
}

} // namespace NQ4_Labels_Module
