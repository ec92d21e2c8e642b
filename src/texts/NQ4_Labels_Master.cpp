/*
 * Turns stored setting numbers into words or numbered labels. Most functions pass a constant list
 * to wordFrom, where the position in the list plus the first number is the stored value, so the
 * order of the entries is part of the data. Lists with gaps go through wordOf, which compares the
 * stored numbers themselves. Both give the empty text for a value they do not hold, and
 * SEP_PadParam and SEP_RTempo rely on that to choose their fallback text.
 */
#include "texts/NQ4_Labels_Master.h"

#include "texts/LabelTables.h"

#include <cstddef>

namespace NQ4_Labels_Module {

namespace {

// The words of a list whose values run without gaps from first on.
template <std::size_t N>
QString wordFrom(int first, const char16_t* const (&words)[N], int value)
{
    // Wide arithmetic: values near the ends of the 32-bit range must not wrap
    // into the list.
    const long long index = static_cast<long long>(value) - first;
    // With first 1 and the seven pressure maps, value 7 has index 6 and gives "Hardest"; value 8
    // has index 7, one past the end, and gives the empty text.
    if (index < 0 || index >= static_cast<long long>(N))
        return QString();
    return QString::fromUtf16(words[index]);
}

// One entry of a list with gaps.
struct WideWord {
    int value;
    const char16_t* text;
};

// Needs an exact match: value 3 falls in the gap between 2 and 5 of ZoneStates and gives the empty
// text, not a neighbouring word.
template <std::size_t N>
QString wordOf(const WideWord (&words)[N], int value)
{
    const WideWord* word = LabelTables::findWord(words, value);
    return word ? QString::fromUtf16(word->text) : QString();
}

// The number of a value shifted by offset; computed wide, so the shift never
// overflows.
QString shifted(int value, int offset) { return QString::number(static_cast<long long>(value) + offset); }

// The index reads as three bits: 1 is LOCAL, 2 is MIDI and 4 is USB. Value 5 is 4 + 1, "USB
// +LOCAL", so the entries cannot be reordered.
constexpr const char16_t* Destinations[] = {u"NONE", u"LOCAL", u"MIDI", u"MIDI+LOCAL",
    u"USB", u"USB +LOCAL", u"USB +MIDI", u"USB+MIDI+LOCAL"};

constexpr const char16_t* DigitalRates[] = {u"44.1 KHz", u"48 KHz", u"88.2 KHz", u"96 KHz",
    u"176.4 KHz", u"192 KHz", u"EXT 20-60 K", u"EXT 60-120 K", u"EXT 120-220 K", u"MUTED"};

// Pressure and velocity maps are numbered from 1.
constexpr const char16_t* PressureMaps[] = {u"Linear", u"Easy", u"Easier", u"Easiest",
    u"Hard", u"Harder", u"Hardest"};

// The number inside the text equals the stored value because the list is read from 1; a new entry
// in the middle would shift both.
constexpr const char16_t* VelocityMaps[] = {u"1 Linear", u"2 Light 1", u"3 Light 2",
    u"4 Light 3", u"5 Hard 1", u"6 Hard 2", u"7 Hard 3", u"8 Piano Touch", u"9 Easy Touch",
    u"10 GM Receive"};

// Solo adds 4 to the plain state: 1 + 4 = 5 is solo and muted, 2 + 4 = 6 is solo and active.
constexpr WideWord ZoneStates[] = {{1, u"Muted"}, {2, u"Active"}, {5, u"Solo + Muted"}, {6, u"Solo"}};

constexpr const char16_t* BankModes[] = {u"---", u"Ctl 0", u"Ctl 32", u"Ctl 0/32", u"M4800"};

// The split maps lie in blocks: 2 and 3 are the halves, 4 to 6 the thirds and 7 to 10 the
// quarters, so value 9 shows "3 of 4".
constexpr const char16_t* NoteMaps[] = {u"OFF", u"Linear", u"1 of 2", u"2 of 2", u"1 of 3",
    u"2 of 3", u"3 of 3", u"1 of 4", u"2 of 4", u"3 of 4", u"4 of 4", u"Inverse", u"Constant"};

// Numbered from 1.
constexpr const char16_t* VelocityCurves[] = {u"Linear", u"Compress", u"Expand", u"Crossfade",
    u"Bump", u"Rvrs Linear", u"Rvrs Expand", u"Rvrs Compress", u"Rvrs Crossfade"};

constexpr const char16_t* FXOutputs[] = {u"Auto", u"Main", u"Sub"};

constexpr const char16_t* FXChainRoutes[] = {u"PRG", u"POST", u"PRE"};

constexpr const char16_t* RibbonSections[] = {u"One Section", u"Three Sections"};

constexpr const char16_t* RibbonModes[] = {u"Absolute", u"Relative"};

constexpr const char16_t* SwitchTypes[] = {u"Momentary", u"Toggled"};

// From -1.
constexpr const char16_t* SwitchStates[] = {u"NONE", u"OFF", u"ON"};

constexpr const char16_t* DrumPadModes[] = {u"---", u"Note", u"Chord", u"Switch", u"Riff"};

// The keyboard's own spellings, "Leyer" and the accented letter included.
constexpr WideWord PadParameters[] = {{-1, u"NONE"}, {1, u"Env Control"}, {10, u"Pan"},
    {11, u"Expression"}, {14, u"FX Ins3:Pitch"}, {17, u"FX Ins2:Revb Time"},
    {18, u"+Aux FX Wet/Dry"}, {19, u"Kick Leyer Vol"}, {20, u"+Snare Lyr Vol"},
    {21, u"Syn Hi Hat Lay Vol"}, {23, u"Crash Ride\u00E9HH Lyr Vol"}, {26, u"FX Ins2:Delay Time"},
    {64, u"Sustain"}, {66, u"Sostenuto"}};

constexpr const char16_t* RiffSyncTypes[] = {u"NONE", u"Down Beat", u"Any Beat",
    u"DownBeat Wait", u"Any Beat Wait", u"Start", u"Loop", u"Stop", u"Start Wait",
    u"Loop Wait", u"Stop Wait"};

// From -2.
constexpr const char16_t* RiffTempoSources[] = {u"SEQUENCE", u"MULTI", u"EXTERNAL"};

constexpr const char16_t* ArpBeats[] = {u"Quarter Notes", u"8th Notes", u"8th Triplets",
    u"16th Notes", u"16th Triplets", u"32nd Notes", u"32nd Triplets"};

constexpr const char16_t* ArpLimits[] = {u"Stop", u"Reset", u"Unipolar", u"Bipolar",
    u"Float Reset", u"Float Unipolar", u"Float Bipolar"};

constexpr const char16_t* ArpLatches[] = {u"Keys", u"Overplay", u"Arpeg", u"Add", u"Auto",
    u"Pedals", u"AutoHold", u"1NoteAuto", u"1NoteAutoLow", u"1NoteAutoHi"};

constexpr const char16_t* ArpOrders[] = {u"Played", u"Upwards", u"Downwards", u"UpDown",
    u"UpDown Repeat", u"Random", u"Shuffle", u"Walking", u"Simultaneous"};

// The numbered families follow one another: Human1 is value 7, Chimp1 is 11 and MissNotes1 is 15,
// with MissNotes9 last at 23.
constexpr const char16_t* ArpVelocities[] = {u"First", u"Played", u"Last", u"Aftertouch",
    u"MIDI 109", u"Fixed", u"Pattern", u"Human1", u"Human2", u"Human3", u"Human4", u"Chimp1",
    u"Chimp2", u"Chimp3", u"Chimp4", u"MissNotes1", u"MissNotes2", u"MissNotes3", u"MissNotes4",
    u"MissNotes5", u"MissNotes6", u"MissNotes7", u"MissNotes8", u"MissNotes9"};

} // namespace

QString MSF_Destin(int value) { return wordFrom(0, Destinations, value); }
QString MSF_DigiOut(int value) { return wordFrom(0, DigitalRates, value); }
QString MSF_PressMap(int value) { return wordFrom(1, PressureMaps, value); }
QString MSF_VeloMap(int value) { return wordFrom(1, VelocityMaps, value); }

// Expects hundredths from 0 to 99. One digit gets a zero in front, so 0 gives ".00" and 50 gives
// ".50"; a third digit would be printed as it stands.
QString TempoText(int beats, int hundredths)
{
    return QString::number(beats) + QLatin1String(hundredths > 9 ? "." : ".0") + QString::number(hundredths);
}

QString SEP_Status(int value) { return wordOf(ZoneStates, value); }
QString SEP_BankMode(int value) { return wordFrom(0, BankModes, value); }
QString SEP_NoteMap(int value) { return wordFrom(0, NoteMaps, value); }
QString SEP_VelCurve(int value) { return wordFrom(1, VelocityCurves, value); }

QString SEP_InpCh(int value)
{
    // Both channel ranges show channels 2 to 17: one heard locally and over
    // MIDI, the other over MIDI only.
    if (value == -1 || value == 0)
        return QStringLiteral("None");
    // Value 1 shows channel 2 and value 16 shows channel 17.
    if (value >= 1 && value <= 16)
        return shifted(value, 1) + QStringLiteral(" Local + MIDI");
    // The offset brings the second range back to the same numbers: 17 - 15 = 2 and 32 - 15 = 17.
    if (value >= 17 && value <= 32)
        return shifted(value, -15) + QStringLiteral(" MIDI");
    if (value == 33)
        return QStringLiteral("Any Local + MIDI");
    if (value == 34)
        return QStringLiteral("Any MIDI");
    return QString();
}

QString PEPFXOUT(int value) { return wordFrom(0, FXOutputs, value); }
QString SEP_FXChnRT(int value) { return wordFrom(0, FXChainRoutes, value); }

QString SEP_RibNum(int value) { return wordFrom(0, RibbonSections, value); }
QString SEP_RibSec(int value) { return wordFrom(0, RibbonModes, value); }
QString SEP_SWType(int value) { return wordFrom(0, SwitchTypes, value); }
// The list starts at -1, so -1 is "NONE", 0 is "OFF" and 1 is "ON".
QString SEP_Estate(int value) { return wordFrom(-1, SwitchStates, value); }

QString SEP_EnEx(int value)
{
    // 0 stands for no value; the stored values are one above the shown ones.
    if (value == 0)
        return QStringLiteral("----");
    // A stored 1 shows 0 and a stored 128 shows 127. There is no upper limit here.
    return shifted(value, -1);
}

QString SEP_DrumPadMode(int value) { return wordFrom(0, DrumPadModes, value); }

QString SEP_PadParam(int value)
{
    // An empty result can stand for "not listed" because no entry of PadParameters has an empty
    // text. Value 12 is in a gap and shows "Param 12".
    const QString word = wordOf(PadParameters, value);
    return word.isEmpty() ? QStringLiteral("Param ") + QString::number(value) : word;
}

// One number covers several kinds of target: 1 to 16 are riffs, 18 to 33 are arpeggiators, and 0,
// 17, 34 and 35 are single choices. Any other value gives the empty text.
QString SEP_RSyncZone(int value)
{
    if (value == 0)
        return QStringLiteral("First Available");
    if (value >= 1 && value <= 16)
        return QStringLiteral("Riff ") + QString::number(value);
    if (value == 17)
        return QStringLiteral("Main Seq.");
    // The arpeggiators are numbered from 1 again: 18 - 17 = 1 and 33 - 17 = 16.
    if (value >= 18 && value <= 33)
        return QStringLiteral("Arp ") + shifted(value, -17);
    if (value == 34)
        return QStringLiteral("First Riff Avl");
    if (value == 35)
        return QStringLiteral("First Arp Avl");
    return QString();
}

QString SEP_RSyncType(int value) { return wordFrom(0, RiffSyncTypes, value); }

QString SEP_RSrcTrack(int value)
{
    // Must be tested before the shift, which would turn -1 into track 0. Stored tracks count from
    // 0, so 0 shows 1.
    if (value == -1)
        return QStringLiteral("ALL");
    return shifted(value, 1);
}

QString SEP_RTempo(int value)
{
    // Any value past the three sources is a tempo of its own.
    const QString source = wordFrom(-2, RiffTempoSources, value);
    // Values -2 to 0 give a source word. The others give only the unit "BPM", without the number;
    // SEP_BMP is the function that prints a number with its unit.
    return source.isEmpty() ? QStringLiteral("BPM") : source;
}

QString SEP_BMP(int value) { return QString::number(value) + QStringLiteral(" bpm"); }

QString SEP_ArpBeat(int value) { return wordFrom(0, ArpBeats, value); }
// Takes the divisor itself rather than a list position: 16 shows "1/16", while SEP_ArpBeat needs 3
// to show "16th Notes".
QString SEP_ArpBeatsNew(int value) { return QStringLiteral("1/") + QString::number(value); }
QString SEP_ArpLimit(int value) { return wordFrom(0, ArpLimits, value); }
QString SEP_ArpLatch(int value) { return wordFrom(0, ArpLatches, value); }
QString SEP_ArpOrder(int value) { return wordFrom(0, ArpOrders, value); }

QString SEP_ArpSync(int value)
{
    // Only 0 means not in sync; any other number, negative ones included, counts as sync mode.
    return value == 0 ? QStringLiteral("Not In Sync") : QStringLiteral("Sync Mode");
}

QString SEP_ArpVel(int value) { return wordFrom(0, ArpVelocities, value); }

} // namespace NQ4_Labels_Module
