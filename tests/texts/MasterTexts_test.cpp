/*
 * Pins the label texts that master, zone, pad, riff and arpeggiator settings show for a raw int
 * value. The tests hand tables of rows to expectCases, which calls each function and compares; the
 * last one calls the functions itself to see which values give a text at all. An empty text means
 * that a value has no label, and value menus rely on that. Closed lists are empty outside their
 * range, while other functions compute a number or fall back to a fixed word for any int. No test
 * sets up state, so their order does not matter.
 */
#include "TextCases.h"

#include "texts/NQ4_Labels_Module.h"

#include <QString>

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace NQ4_Labels_Module;

namespace {

using namespace text_cases;

// Word lists: the first and last entry, and the neighbours outside the list.
TEST(MasterTexts, MasterWordLists)
{
    // The lists do not start alike: MSF_Destin and MSF_DigiOut begin at 0, but MSF_PressMap and
    // MSF_VeloMap at 1, so their 0 must be empty and not the first word. MSF_Destin reads as a sum
    // of 1 for LOCAL, 2 for MIDI and 4 for USB: 5 is 4 + 1, "USB +LOCAL". The blank before the
    // plus belongs to the text.
    expectCases({
        {TEXT_OF(MSF_Destin), 0, u"NONE"},
        {TEXT_OF(MSF_Destin), 3, u"MIDI+LOCAL"},
        {TEXT_OF(MSF_Destin), 5, u"USB +LOCAL"},
        {TEXT_OF(MSF_Destin), 6, u"USB +MIDI"},
        {TEXT_OF(MSF_Destin), 7, u"USB+MIDI+LOCAL"},
        {TEXT_OF(MSF_Destin), 8, u""},
        {TEXT_OF(MSF_Destin), -1, u""},
        {TEXT_OF(MSF_DigiOut), 0, u"44.1 KHz"},
        {TEXT_OF(MSF_DigiOut), 4, u"176.4 KHz"},
        {TEXT_OF(MSF_DigiOut), 8, u"EXT 120-220 K"},
        {TEXT_OF(MSF_DigiOut), 9, u"MUTED"},
        {TEXT_OF(MSF_DigiOut), 10, u""},
        {TEXT_OF(MSF_DigiOut), -1, u""},
        {TEXT_OF(MSF_PressMap), 0, u""},
        {TEXT_OF(MSF_PressMap), 1, u"Linear"},
        {TEXT_OF(MSF_PressMap), 7, u"Hardest"},
        {TEXT_OF(MSF_PressMap), 8, u""},
        {TEXT_OF(MSF_VeloMap), 0, u""},
        {TEXT_OF(MSF_VeloMap), 1, u"1 Linear"},
        {TEXT_OF(MSF_VeloMap), 8, u"8 Piano Touch"},
        {TEXT_OF(MSF_VeloMap), 10, u"10 GM Receive"},
        {TEXT_OF(MSF_VeloMap), 11, u""},
    });
}

// SEP_Status has holes inside its range, so a check of the two ends alone would not do: 3, 4 and 7
// have no text although 5 and 6 do.
TEST(MasterTexts, ZoneWordLists)
{
    // For SEP_BankMode and SEP_NoteMap the value 0 has a label of its own, "---" and "OFF", which
    // keeps it selectable in a menu. For SEP_Status and SEP_VelCurve 0 is empty and gets no row.
    expectCases({
        {TEXT_OF(SEP_Status), 0, u""},
        {TEXT_OF(SEP_Status), 1, u"Muted"},
        {TEXT_OF(SEP_Status), 2, u"Active"},
        {TEXT_OF(SEP_Status), 3, u""},
        {TEXT_OF(SEP_Status), 4, u""},
        {TEXT_OF(SEP_Status), 5, u"Solo + Muted"},
        {TEXT_OF(SEP_Status), 6, u"Solo"},
        {TEXT_OF(SEP_Status), 7, u""},
        {TEXT_OF(SEP_BankMode), -1, u""},
        {TEXT_OF(SEP_BankMode), 0, u"---"},
        {TEXT_OF(SEP_BankMode), 3, u"Ctl 0/32"},
        {TEXT_OF(SEP_BankMode), 4, u"M4800"},
        {TEXT_OF(SEP_BankMode), 5, u""},
        {TEXT_OF(SEP_NoteMap), 0, u"OFF"},
        {TEXT_OF(SEP_NoteMap), 2, u"1 of 2"},
        {TEXT_OF(SEP_NoteMap), 10, u"4 of 4"},
        {TEXT_OF(SEP_NoteMap), 12, u"Constant"},
        {TEXT_OF(SEP_NoteMap), 13, u""},
        {TEXT_OF(SEP_VelCurve), 0, u""},
        {TEXT_OF(SEP_VelCurve), 1, u"Linear"},
        {TEXT_OF(SEP_VelCurve), 6, u"Rvrs Linear"},
        {TEXT_OF(SEP_VelCurve), 9, u"Rvrs Crossfade"},
        {TEXT_OF(SEP_VelCurve), 10, u""},
        {TEXT_OF(PEPFXOUT), 0, u"Auto"},
        {TEXT_OF(PEPFXOUT), 2, u"Sub"},
        {TEXT_OF(PEPFXOUT), 3, u""},
        {TEXT_OF(SEP_FXChnRT), 0, u"PRG"},
        {TEXT_OF(SEP_FXChnRT), 2, u"PRE"},
        {TEXT_OF(SEP_FXChnRT), 3, u""},
        {TEXT_OF(SEP_FXChnRT), -1, u""},
    });
}

// Two channel ranges that both show channels 2 to 17.
TEST(MasterTexts, ZoneInputChannelSegments)
{
    // The number shown is the value plus 1 in the first range and the value minus 15 in the
    // second: 16 gives 17, and 17 starts again at 2. The suffix is then the only thing that tells
    // value 1 from value 17. Both -1 and 0 read "None", so the text cannot be turned back into a
    // value.
    expectCases({
        {TEXT_OF(SEP_InpCh), -2, u""},
        {TEXT_OF(SEP_InpCh), -1, u"None"},
        {TEXT_OF(SEP_InpCh), 0, u"None"},
        {TEXT_OF(SEP_InpCh), 1, u"2 Local + MIDI"},
        {TEXT_OF(SEP_InpCh), 16, u"17 Local + MIDI"},
        {TEXT_OF(SEP_InpCh), 17, u"2 MIDI"},
        {TEXT_OF(SEP_InpCh), 32, u"17 MIDI"},
        {TEXT_OF(SEP_InpCh), 33, u"Any Local + MIDI"},
        {TEXT_OF(SEP_InpCh), 34, u"Any MIDI"},
        {TEXT_OF(SEP_InpCh), 35, u""},
    });
}

// SEP_Estate starts at -1, so a general "negative means empty" check would lose its "NONE".
TEST(MasterTexts, ControllerTexts)
{
    // SEP_EnEx shows the value minus 1, with 0 set apart as dashes, and has no lower end. INT_MIN
    // therefore needs a subtraction wider than 32 bits to read -2147483649 instead of wrapping to
    // a large positive number.
    expectCases({
        {TEXT_OF(SEP_RibNum), 0, u"One Section"},
        {TEXT_OF(SEP_RibNum), 1, u"Three Sections"},
        {TEXT_OF(SEP_RibNum), 2, u""},
        {TEXT_OF(SEP_RibSec), 0, u"Absolute"},
        {TEXT_OF(SEP_RibSec), 1, u"Relative"},
        {TEXT_OF(SEP_RibSec), 2, u""},
        {TEXT_OF(SEP_SWType), -1, u""},
        {TEXT_OF(SEP_SWType), 0, u"Momentary"},
        {TEXT_OF(SEP_SWType), 1, u"Toggled"},
        {TEXT_OF(SEP_SWType), 2, u""},
        {TEXT_OF(SEP_Estate), -2, u""},
        {TEXT_OF(SEP_Estate), -1, u"NONE"},
        {TEXT_OF(SEP_Estate), 0, u"OFF"},
        {TEXT_OF(SEP_Estate), 1, u"ON"},
        {TEXT_OF(SEP_Estate), 2, u""},
        {TEXT_OF(SEP_EnEx), 0, u"----"},
        {TEXT_OF(SEP_EnEx), 1, u"0"},
        {TEXT_OF(SEP_EnEx), 128, u"127"},
        {TEXT_OF(SEP_EnEx), -1, u"-2"},
        {TEXT_OF(SEP_EnEx), INT_MIN, u"-2147483649"},
    });
}

// The pad parameter names are the keyboard's own, misspellings and the
// accented letter included; a parameter without a name shows its number.
TEST(MasterTexts, DrumPadTexts)
{
    // The two functions treat unknown values differently. SEP_DrumPadMode returns an empty text,
    // while SEP_PadParam falls back to "Param" and the number, for gaps such as 2 and 22 as well
    // as for -2. Only -1 is set apart as "NONE".
    expectCases({
        {TEXT_OF(SEP_DrumPadMode), 0, u"---"},
        {TEXT_OF(SEP_DrumPadMode), 4, u"Riff"},
        {TEXT_OF(SEP_DrumPadMode), 5, u""},
        {TEXT_OF(SEP_DrumPadMode), -1, u""},
        {TEXT_OF(SEP_PadParam), -1, u"NONE"},
        {TEXT_OF(SEP_PadParam), 0, u"Param 0"},
        {TEXT_OF(SEP_PadParam), 1, u"Env Control"},
        {TEXT_OF(SEP_PadParam), 2, u"Param 2"},
        {TEXT_OF(SEP_PadParam), 18, u"+Aux FX Wet/Dry"},
        {TEXT_OF(SEP_PadParam), 19, u"Kick Leyer Vol"},
        {TEXT_OF(SEP_PadParam), 20, u"+Snare Lyr Vol"},
        {TEXT_OF(SEP_PadParam), 21, u"Syn Hi Hat Lay Vol"},
        {TEXT_OF(SEP_PadParam), 22, u"Param 22"},
        {TEXT_OF(SEP_PadParam), 23, u"Crash Ride\u00E9HH Lyr Vol"},
        {TEXT_OF(SEP_PadParam), 26, u"FX Ins2:Delay Time"},
        {TEXT_OF(SEP_PadParam), 64, u"Sustain"},
        {TEXT_OF(SEP_PadParam), 66, u"Sostenuto"},
        {TEXT_OF(SEP_PadParam), -2, u"Param -2"},
    });
    // One character, not the two bytes of its UTF-8 form.
    const QString crash = SEP_PadParam(23);
    // Ten characters of "Crash Ride", the accented letter and ten more. Read as two single bytes,
    // the letter would make it 22.
    EXPECT_EQ(crash.size(), 21);
    // Index 10 is the place right after "Crash Ride"; the length alone would not show a wrong
    // letter there.
    EXPECT_EQ(crash.at(10), QChar(0x00E9));
}

// SEP_RSyncZone packs two numbered runs into one list: 1 to 16 are riffs by their own number, 18
// to 33 are arps numbered value minus 17, and 17 between them is the main sequence.
TEST(MasterTexts, RiffTexts)
{
    // SEP_RSrcTrack adds 1, so INT_MAX must read 2147483648 and not wrap; -1, which would come out
    // as 0, is "ALL" instead. SEP_RTempo names only -2, -1 and 0 and answers "BPM" for the other
    // values listed, -3 included, so it has no empty text there. SEP_BMP is a plain number with a
    // suffix and accepts values below 0.
    expectCases({
        {TEXT_OF(SEP_RSyncZone), -1, u""},
        {TEXT_OF(SEP_RSyncZone), 0, u"First Available"},
        {TEXT_OF(SEP_RSyncZone), 1, u"Riff 1"},
        {TEXT_OF(SEP_RSyncZone), 16, u"Riff 16"},
        {TEXT_OF(SEP_RSyncZone), 17, u"Main Seq."},
        {TEXT_OF(SEP_RSyncZone), 18, u"Arp 1"},
        {TEXT_OF(SEP_RSyncZone), 33, u"Arp 16"},
        {TEXT_OF(SEP_RSyncZone), 34, u"First Riff Avl"},
        {TEXT_OF(SEP_RSyncZone), 35, u"First Arp Avl"},
        {TEXT_OF(SEP_RSyncZone), 36, u""},
        {TEXT_OF(SEP_RSyncType), 0, u"NONE"},
        {TEXT_OF(SEP_RSyncType), 3, u"DownBeat Wait"},
        {TEXT_OF(SEP_RSyncType), 10, u"Stop Wait"},
        {TEXT_OF(SEP_RSyncType), 11, u""},
        {TEXT_OF(SEP_RSrcTrack), -2, u"-1"},
        {TEXT_OF(SEP_RSrcTrack), -1, u"ALL"},
        {TEXT_OF(SEP_RSrcTrack), 0, u"1"},
        {TEXT_OF(SEP_RSrcTrack), 127, u"128"},
        {TEXT_OF(SEP_RSrcTrack), INT_MAX, u"2147483648"},
        {TEXT_OF(SEP_RTempo), -3, u"BPM"},
        {TEXT_OF(SEP_RTempo), -2, u"SEQUENCE"},
        {TEXT_OF(SEP_RTempo), -1, u"MULTI"},
        {TEXT_OF(SEP_RTempo), 0, u"EXTERNAL"},
        {TEXT_OF(SEP_RTempo), 1, u"BPM"},
        {TEXT_OF(SEP_RTempo), 120, u"BPM"},
        {TEXT_OF(SEP_BMP), 20, u"20 bpm"},
        {TEXT_OF(SEP_BMP), 120, u"120 bpm"},
        {TEXT_OF(SEP_BMP), 400, u"400 bpm"},
        {TEXT_OF(SEP_BMP), -5, u"-5 bpm"},
    });
}

// SEP_ArpSync is a yes or no question: 0 is "Not In Sync" and the nonzero values listed, -1
// included, are "Sync Mode".
TEST(MasterTexts, ArpeggiatorTexts)
{
    // SEP_ArpBeatsNew only writes the value behind "1/" and never divides, so 0 gives "1/0" and -8
    // keeps its sign. The word lists around it are closed, and their last rows pin the length:
    // SEP_ArpVel ends at 23.
    expectCases({
        {TEXT_OF(SEP_ArpBeat), 0, u"Quarter Notes"},
        {TEXT_OF(SEP_ArpBeat), 6, u"32nd Triplets"},
        {TEXT_OF(SEP_ArpBeat), 7, u""},
        {TEXT_OF(SEP_ArpBeat), -1, u""},
        {TEXT_OF(SEP_ArpBeatsNew), 0, u"1/0"},
        {TEXT_OF(SEP_ArpBeatsNew), 4, u"1/4"},
        {TEXT_OF(SEP_ArpBeatsNew), -8, u"1/-8"},
        {TEXT_OF(SEP_ArpLimit), 0, u"Stop"},
        {TEXT_OF(SEP_ArpLimit), 6, u"Float Bipolar"},
        {TEXT_OF(SEP_ArpLimit), 7, u""},
        {TEXT_OF(SEP_ArpLatch), 0, u"Keys"},
        {TEXT_OF(SEP_ArpLatch), 7, u"1NoteAuto"},
        {TEXT_OF(SEP_ArpLatch), 9, u"1NoteAutoHi"},
        {TEXT_OF(SEP_ArpLatch), 10, u""},
        {TEXT_OF(SEP_ArpOrder), 0, u"Played"},
        {TEXT_OF(SEP_ArpOrder), 4, u"UpDown Repeat"},
        {TEXT_OF(SEP_ArpOrder), 8, u"Simultaneous"},
        {TEXT_OF(SEP_ArpOrder), 9, u""},
        {TEXT_OF(SEP_ArpSync), 0, u"Not In Sync"},
        {TEXT_OF(SEP_ArpSync), 1, u"Sync Mode"},
        {TEXT_OF(SEP_ArpSync), 2, u"Sync Mode"},
        {TEXT_OF(SEP_ArpSync), -1, u"Sync Mode"},
        {TEXT_OF(SEP_ArpVel), -1, u""},
        {TEXT_OF(SEP_ArpVel), 0, u"First"},
        {TEXT_OF(SEP_ArpVel), 4, u"MIDI 109"},
        {TEXT_OF(SEP_ArpVel), 11, u"Chimp1"},
        {TEXT_OF(SEP_ArpVel), 23, u"MissNotes9"},
        {TEXT_OF(SEP_ArpVel), 24, u""},
    });
}

// Value menus ask every value of a parameter's range; the lists must give a
// row for exactly the values they name, and the ends of the 32-bit range
// must not wrap into a list.
TEST(MasterTexts, ValueMenusListOnlyNamedValues)
{
    // A function, the range a menu would walk, and the values expected to get a row.
    struct Menu {
        const char* function;
        TextFunction text;
        // Both ends are included in the walk.
        int min, max;
        // In ascending order, because the comparison is of whole vectors and the walk collects
        // upwards.
        std::vector<int> listed;
    };
    // The ranges reach beyond the named values where there is an edge to test: MSF_VeloMap is
    // walked from 0 to 11 for a list of 1 to 10. SEP_RTempo stays below 0 and shows that negative
    // values are offered as well.
    const std::vector<Menu> menus = {
        {TEXT_OF(SEP_Status), 0, 7, {1, 2, 5, 6}},
        {TEXT_OF(MSF_VeloMap), 0, 11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {TEXT_OF(SEP_Estate), -3, 3, {-1, 0, 1}},
        {TEXT_OF(SEP_RTempo), -3, -1, {-3, -2, -1}},
    };
    for (const Menu& menu : menus) {
        std::vector<int> listed;
        for (int v = menu.min; v <= menu.max; ++v) {
            // The same test a menu applies: an empty text means no row.
            if (!menu.text(v).isEmpty())
                listed.push_back(v);
        }
        // Comparing the complete lists catches a missing value and an extra one alike.
        EXPECT_EQ(listed, menu.listed) << menu.function;
    }

    // Only functions with a closed list belong here; each TEXT_OF fills a whole pair. Those that
    // compute or fall back, such as SEP_RSrcTrack and SEP_PadParam, do have a text at the ends of
    // int and would fail the check below. A new closed list should be added by hand, as nothing
    // collects them.
    const std::vector<std::pair<const char*, TextFunction>> lists = {
        {TEXT_OF(MSF_Destin)}, {TEXT_OF(MSF_DigiOut)}, {TEXT_OF(MSF_PressMap)}, {TEXT_OF(MSF_VeloMap)},
        {TEXT_OF(SEP_Status)}, {TEXT_OF(SEP_BankMode)}, {TEXT_OF(SEP_NoteMap)}, {TEXT_OF(SEP_VelCurve)},
        {TEXT_OF(SEP_InpCh)}, {TEXT_OF(PEPFXOUT)}, {TEXT_OF(SEP_FXChnRT)}, {TEXT_OF(SEP_RibNum)},
        {TEXT_OF(SEP_RibSec)}, {TEXT_OF(SEP_SWType)}, {TEXT_OF(SEP_Estate)}, {TEXT_OF(SEP_DrumPadMode)},
        {TEXT_OF(SEP_RSyncZone)}, {TEXT_OF(SEP_RSyncType)}, {TEXT_OF(SEP_ArpBeat)}, {TEXT_OF(SEP_ArpLimit)},
        {TEXT_OF(SEP_ArpLatch)}, {TEXT_OF(SEP_ArpOrder)}, {TEXT_OF(SEP_ArpVel)},
    };
    for (const auto& [name, text] : lists) {
        // A list that starts at 1 and subtracts before its range check would wrap here to a large
        // positive index.
        EXPECT_TRUE(text(INT_MIN).isEmpty()) << name << "(INT_MIN)";
        // The opposite case: a list starting at -1 that adds 1 first would wrap to a negative
        // index.
        EXPECT_TRUE(text(INT_MAX).isEmpty()) << name << "(INT_MAX)";
    }
}

} // namespace
