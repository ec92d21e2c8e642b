/*
 * Holds the names and ranges of the layer parameters and builds the menu from which one is picked.
 * The compact catalogue is first spread into the label and limit tables, indexed by parameter
 * number; the menu then takes its captions from those tables. LoadKLYRLabels therefore has to run
 * before LayParItems or PopLayParNo, neither of which calls it. Grouping is kept apart from the
 * catalogue, so menu order is free of number order.
 */
#include "program/GEN_StrLayer_Module.h"

#include "main/Menu_Module_Items.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"

namespace {

using Menu_Module::MenuItem;

// A run of consecutive parameter numbers that share one range; the names,
// separated by '|', belong to the numbers from `first` on.
struct Run {
    // Number of the first name; the later names count up from it by one.
    int first;
    int min;
    int max;
    // The number of names sets the length of the run, as no last number is stored. A name dropped
    // from the middle would shift the ones after it to wrong numbers.
    const char* names;
};

// Runs are in ascending order and leave gaps, such as 106 to 111, whose table entries the loader
// doesn't touch. A run has to end before the next one starts: the seven names from 28 reach 34,
// and the next run begins at 35. Neighbours with different ranges need runs of their own, which is
// why "LFO 1 Min Rate" and "LFO 1 Max Rate" are separate.
constexpr Run Catalogue[] = {
    {0, 0, 999, "Key Map 1|Key Map 2"},
    {2, -128, 127, "XPose"},
    {3, -120, 120, "KeyTrack"},
    {4, -123, 123, "Vel Track"},
    {5, 0, 1, "Alt Method|Stereo"},
    {7, -60, 60, "Timbre Shift"},
    {8, 0, 3, "Playback Mode"},
    {9, 0, 998, "Alt Control"},
    {10, 0, 7, "Hi Velocity|Low Velocity"},
    {12, 0, 2, "PB Mode"},
    {13, 0, 1, "Layer Trigger"},
    {14, 0, 998, "Dly Control"},
    {15, 0, 255, "Min Delay|Max Delay"},
    {17, 0, 998, "Enable"},
    {18, 0, 1, "Enable Sense"},
    {19, -127, 127, "Enable Min|Enable Max"},
    {21, 0, 1, "Opaque|Sus Pedal|Sos Pedal|Frz Pedal|Ign Release|Thr Attack|Til Dec"},
    {28, 0, 255,
     "AMP Env Att 1 Tm|AMP Env Att 2 Tm|AMP Env Att 3 Tm|AMP Env Dec 1 Tm|AMP Env Rel 1 Tm|AMP Env Rel 2 Tm|"
     "AMP Env Rel 3 Tm"},
    {35, 0, 100, "AMP Env Att 1 %|AMP Env Att 2 %|AMP Env Att 3 %|AMP Env Dec 1 %|AMP Env Rel 1 %|AMP Env Rel 2 %"},
    {41, 0, 1, "AMP Env Mode"},
    {42, 0, 6, "AMP Env Loop"},
    {43, 0, 31, "AMP Env Loop X"},
    {44, 0, 255,
     "Env 2 Att 1 Tm|Env 2 Att 2 Tm|Env 2 Att 3 Tm|Env 2 Dec 1 Tm|Env 2 Rel 1 Tm|Env 2 Rel 2 Tm|Env 2 Rel 3 Tm"},
    {51, -100, 100, "Env 2 Att 1 %|Env 2 Att 2 %|Env 2 Att 3 %|Env 2 Dec 1 %|Env 2 Rel 1 %|Env 2 Rel 2 %|Env 2 Rel 3 %"},
    {58, 0, 6, "Env 2 Loop"},
    {59, 0, 31, "Env 2 Loop X"},
    {60, 0, 255,
     "Env 3 Att 1 Tm|Env 3 Att 2 Tm|Env 3 Att 3 Tm|Env 3 Dec 1 Tm|Env 3 Rel 1 Tm|Env 3 Rel 2 Tm|Env 3 Rel 3 Tm"},
    {67, -100, 100, "Env 3 Att 1 %|Env 3 Att 2 %|Env 3 Att 3 %|Env 3 Dec 1 %|Env 3 Rel 1 %|Env 3 Rel 2 %|Env 3 Rel 3 %"},
    {74, 0, 6, "Env 3 Loop"},
    {75, 0, 31, "Env 3 Loop X"},
    {76, -96, 24, "Level"},
    {79, -64, 64, "Pan 1|Pan 2"},
    {83, 0, 998, "Cross Fade"},
    {84, 0, 9, "Pan Table"},
    {85, 0, 1, "XFade Sense"},
    {86, 0, 998, "ASR 1 Trigger"},
    {87, 0, 2, "ASR 1 Mode"},
    {88, 0, 249, "ASR 1 Delay|ASR 1 Attack|ASR 1 Release"},
    {91, 0, 998, "ASR 2 Trigger"},
    {92, 0, 2, "ASR 2 Mode"},
    {93, 0, 249, "ASR 2 Delay|ASR 2 Attack|ASR 2 Release"},
    {96, -4, 184, "LFO 1 Min Rate"},
    {97, 0, 184, "LFO 1 Max Rate"},
    {98, 0, 998, "LFO 1 Rate Control"},
    {99, 0, 59, "LFO 1 Shape"},
    {100, 0, 3, "LFO 1 Phase"},
    {101, -4, 184, "LFO 2 Min Rate"},
    {102, 0, 184, "LFO 2 Max Rate"},
    {103, 0, 998, "LFO 2 Rate Control"},
    {104, 0, 59, "LFO 2 Shape"},
    {105, 0, 3, "LFO 2 Phase"},
    {112, 0, 998,
     "Fun. 1 Input a|Fun. 2 Input a|Fun. 3 Input a|Fun. 4 Input a|Fun. 1 Input b|Fun. 2 Input b|Fun. 3 Input b|"
     "Fun. 4 Input b"},
    {120, 0, 69, "Fun. 1 Function|Fun. 2 Function|Fun. 3 Function|Fun. 4 Function"},
    // The keyboard's own captions: 125 and 126 keep their two blanks.
    {124, -43, 43, "Env Cnt Attack Adjust|Env Cnt  Decay Adjust|Env Cnt  Release Adjust"},
    {127, -120, 120, "Env Cnt Impact Adjust"},
    {128, -43, 43, "Env Cnt Attack KeyTkr|Env Cnt Decay KeyTrk|Env Cnt Release KeyTrk"},
    {131, -100, 100, "Env Cnt Impact KeyTrk"},
    {132, -43, 43, "Env Cnt Attack VelTrk|Env Cnt Decay VelTrk|Env Cnt Release VelTrk"},
    {135, -120, 120, "Env Cnt Impact VelTrk"},
    {136, 0, 998, "Env Cnt Attack Source|Env Cnt Decay Source|Env Cnt Release Source|Env Cnt Impact Source"},
    {140, -43, 43, "Env Cnt Attack Depth|Env Cnt Decay Depth|Env Cnt Release Depth"},
    {143, -120, 120, "Env Cnt Impact Depth"},
    {210, -100, 100, "Level Key Track"},
    {211, -96, 96, "Level Vel Track"},
    {212, 0, 998, "Level Source 1"},
    {213, -96, 96, "Level Depth"},
    {214, 0, 998, "Level Depth Ctl"},
    {215, -96, 96, "Level Min Depth|Level Max Depth"},
    {217, 0, 998, "Level Source 2"},
    {218, -128, 127, "Pitch Coarse"},
    {219, -100, 100, "Pitch Fine"},
    {220, -120, 120, "Pitch Key Track"},
    {221, -123, 123, "Pitch Vel Track"},
    {222, 0, 998, "Pitch Source 1"},
    {223, -123, 123, "Pitch Depth"},
    {224, 0, 998, "Pitch Depth Ctl"},
    {225, -123, 123, "Pitch Min Depth|Pitch Max Depth"},
    {227, 0, 998, "Pitch Source 2"},
    {228, -100, 100, "Pitch Hz"},
    {277, 0, 8100, "Insert Chain"},
    {278, 0, 120, "Aux 1 Send|Aux 2 Send"},
    {280, 0, 2, "Layer FX Mode"},
    {281, 0, 31, "Use FX From Layer"},
    {282, 0, 1000, "Aux 1 Mod|Aux 2 Mod"},
    {290, 0, 1, "Aux 1 Type dB/%|Aux 2 Type dB/%|Aux 1 Pre/Post|Aux 2 Pre/Post"},
    {300, 1, 2560, "Alg ID#"},
    {301, 0, 32, "Alg Alt Input"},
    {320, 0, 3, "Pan Mode"},
    {323, -96, 48, "Out Gain"},
    {325, 0, 1, "Out Pan Mode"},
    {326, -64, 64, "Out Pan"},
};

// Both ends are included: runOf(2, 5) gives 2, 3, 4, 5. A first number above the last gives an
// empty list.
QList<int> runOf(int first, int last)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers << n;
    return numbers;
}

// A group of the parameter menu and its parameter numbers in item order; a
// program with shared globals offers none of a `global` group's numbers per
// layer.
struct MenuGroup {
    QString caption;
    // Should be numbers the catalogue names, since the menu takes its captions from the label
    // table by these numbers.
    QList<int> numbers;
    // Set for LFO 2 and ASR 2 only.
    bool global = false;
};

// The order here is the order on screen, for groups and items alike, and need not follow the
// numbers: LAYER puts 10 and 11 after 27, and LAYER FX lists the Aux 1 parameters 278, 282, 290
// and 292 before their Aux 2 partners 279, 283, 291 and 293. The function groups step by four,
// because the catalogue lists one kind of setting for the four functions in a row: function 2 has
// inputs 113 and 117 and function 121. A catalogued parameter is not offered until a group names
// it; 323, for instance, stands in none.
QList<MenuGroup> menuGroups()
{
    return {
        {QStringLiteral("KEYMAP"), runOf(2, 5) + runOf(7, 9)},
        {QStringLiteral("LAYER"), runOf(12, 27) + QList<int>{10, 11}},
        {QStringLiteral("PITCH"), runOf(218, 228)},
        {QStringLiteral("AMP"), QList<int>{76} + runOf(210, 217)},
        {QStringLiteral("ALG"), {300, 301}},
        {QStringLiteral("OUTPUT"), {79, 80, 84, 320, 83, 85}},
        {QStringLiteral("LFO 1"), runOf(96, 100)},
        {QStringLiteral("LFO 2"), runOf(101, 105), true},
        {QStringLiteral("ASR 1"), runOf(86, 90)},
        {QStringLiteral("ASR 2"), runOf(91, 95), true},
        {QStringLiteral("FUNCTION 1"), {112, 116, 120}},
        {QStringLiteral("FUNCTION 2"), {113, 117, 121}},
        {QStringLiteral("FUNCTION 3"), {114, 118, 122}},
        {QStringLiteral("FUNCTION 4"), {115, 119, 123}},
        {QStringLiteral("AMP ENV"), runOf(28, 43)},
        {QStringLiteral("ENV 2"), runOf(44, 59)},
        {QStringLiteral("ENV 3"), runOf(60, 75)},
        {QStringLiteral("ENV CONTROLS"), runOf(124, 143)},
        {QStringLiteral("LAYER FX"), {280, 281, 277, 278, 282, 290, 292, 279, 283, 291, 293}},
    };
}

// "Program GLB" needs a choosable code of its own that no parameter has; the
// menu turns it into "nothing chosen".
constexpr int ProgramGlbCode = GEN_StrLayer_Module::CatalogueLast + 1;

} // namespace

namespace GEN_StrLayer_Module {

void LoadKLYRLabels()
{
    // The tables are filled once; later calls return here and leave them as they are.
    if (LoadKLAYLabels_OK)
        return;
    LoadKLAYLabels_OK = true;
    for (const Run& run : Catalogue) {
        int n = run.first;
        // Splits the run and numbers its pieces: "Key Map 1|Key Map 2" from 0 labels parameters 0
        // and 1, both with the range 0 to 999. Blanks are kept, so captions appear just as they
        // are spelled in the catalogue.
        for (const QString& name : QString::fromLatin1(run.names).split(QLatin1Char('|'))) {
            LR_Label[std::size_t(n)] = name;
            LR_Min[std::size_t(n)] = run.min;
            LR_Max[std::size_t(n)] = run.max;
            ++n;
        }
    }
}

// Builds the whole menu anew on each call, so a change of globalsOn shows at the next opening.
QList<Menu_Module::MenuItem> LayParItems(bool globalsOn)
{
    QList<MenuItem> groups;
    for (const MenuGroup& group : menuGroups()) {
        QList<MenuItem> items;
        if (group.global && globalsOn) {
            // The single entry stands in for the group's parameters, so the group keeps its place
            // in the menu without offering any number to edit.
            items.append({QStringLiteral("Program GLB"), ProgramGlbCode});
        } else {
            for (int n : group.numbers)
                items.append({LR_Label[std::size_t(n)], n});
        }
        // The group's own code is 0, which is also the number of "Key Map 1"; that parameter is in
        // none of the groups, so no item carries the same code.
        groups.append({group.caption, 0, true, items});
    }
    return groups;
}

int PopLayParNo(int channel, int /*row*/, int x, int y)
{
    // May be null; the menu is then built as for a program without shared globals.
    const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel);
    const int chosen = Menu_Module::ShowItems(LayParItems(program && program->GlobalsON), x, y, NothingChosen);
    // Callers thus get a parameter number or NothingChosen, and never see the placeholder's code,
    // which lies just past the catalogue's last number.
    return chosen == ProgramGlbCode ? NothingChosen : chosen;
}

} // namespace GEN_StrLayer_Module
