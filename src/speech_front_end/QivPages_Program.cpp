/*
 * Turns the items of the program and layer columns into parameter pages and keeps the edited
 * program's list of layers. Opening a page matches the item, stores the page's title in xCOMMAND
 * and returns the captions; a chosen caption is later turned into its parameter id from the same
 * constant tables. The layer list has its own path: an arriving summary fills the heading and the
 * rows and notes which channel and program they belong to, and a later rename replaces a single
 * row. That note lets the rows be dropped once another program is edited.
 */
#include "speech_front_end/QivClass.h"

#include "app/Declaration_Module.h"
#include "main/SearchViews.h"
#include "speech_front_end/QIVSView.h"
#include "speech_front_end/QivPages.h"

#include <array>

using QIVSView::Hooks;
using QivPages::CaptionRow;

namespace {

using namespace Qt::Literals::StringLiterals;

// The program's own pages: each caption with its id in the program-common
// table. "Program Globals " and "Portamento " end in a blank that belongs to
// the caption.
constexpr CaptionRow ProgramPageRows[] = {
    {"Program Common"_L1, "Program Globals "_L1, 100},
    {"Program Common"_L1, "Pitch Bend Range Up"_L1, 37},
    {"Program Common"_L1, "Pitch Bend Range Dn"_L1, 53},
    {"Program Common"_L1, "Out Gain"_L1, 55},
    {"Program Common"_L1, "Out Pan"_L1, 58},
    {"Program Common"_L1, "Out Pan Mode"_L1, 57},
    {"Program Common"_L1, "Song"_L1, 8},
    {"Program Common"_L1, "Drum Remap"_L1, 40},
    {"Program Common"_L1, "Monophonic"_L1, 102},
    {"Program Common"_L1, "Legato Play"_L1, 103},
    {"Program Common"_L1, "Portamento "_L1, 104},
    {"Program Common"_L1, "Portamento Rate"_L1, 38},
    {"Program Common"_L1, "Portamento Attack"_L1, 105},
    {"Program FX"_L1, "Insert FX Assign"_L1, 84},
    {"Program FX"_L1, "Insert Output"_L1, 83},
    {"Program FX"_L1, "AUX 1 Assign"_L1, 96},
    {"Program FX"_L1, "AUX 1 Gain"_L1, 86},
    {"Program FX"_L1, "AUX 1 Gain Type"_L1, 176},
    {"Program FX"_L1, "AUX 1 Modulation"_L1, 90},
    {"Program FX"_L1, "AUX 1 Output"_L1, 95},
    {"Program FX"_L1, "AUX 1 Pre/Post"_L1, 186},
    {"Program FX"_L1, "AUX 2 Assign"_L1, 108},
    {"Program FX"_L1, "AUX 2 Gain"_L1, 87},
    {"Program FX"_L1, "AUX 2 Gain Type"_L1, 177},
    {"Program FX"_L1, "AUX 2 Modulation"_L1, 91},
    {"Program FX"_L1, "AUX 2 Output"_L1, 107},
    {"Program FX"_L1, "AUX 2 Pre/Post"_L1, 187},
    {"Program Controls"_L1, "Modulation Wheel"_L1, 50},
    {"Program Controls"_L1, "Breath"_L1, 51},
    {"Program Controls"_L1, "Switch 2"_L1, 52},
    {"Program Controls"_L1, "Slider A"_L1, 41},
    {"Program Controls"_L1, "Slider B"_L1, 42},
    {"Program Controls"_L1, "Slider C"_L1, 43},
    {"Program Controls"_L1, "Slider D"_L1, 44},
    {"Program Controls"_L1, "Slider E"_L1, 45},
    {"Program Controls"_L1, "Slider F"_L1, 46},
    {"Program Controls"_L1, "Slider G"_L1, 47},
    {"Program Controls"_L1, "Slider H"_L1, 48},
    {"Program Controls"_L1, "Slider I"_L1, 49},
};

// The capital P of "Parameter" matters. The organ page of the same item stores "Program FX
// parameter", and IsOrganPageTitle compares titles with letter case counting, so "Program FX
// Parameter" is not taken for the organ page. Respelling a title here could send the captions of
// this page to the organ lookup.
constexpr QivPages::PageTitle ProgramPageTitles[] = {
    {"Program Common"_L1, "Program Common Parameter"_L1},
    {"Program FX"_L1, "Program FX Parameter"_L1},
    {"Program Controls"_L1, "Program Controls Parameter"_L1},
};

// The nineteen layer groups' captions with their ids in the layer table.
// "Envelope Control  Decay Adjust" and "Envelope Control  Release Adjust"
// hold two blanks, as the keyboard's own page names them.
constexpr CaptionRow LayerPageRows[] = {
    {"OUTPUT"_L1, "Pan 1"_L1, 79},
    {"OUTPUT"_L1, "Pan 2"_L1, 80},
    {"OUTPUT"_L1, "Pan Table"_L1, 84},
    {"OUTPUT"_L1, "Pan Mode"_L1, 320},
    {"OUTPUT"_L1, "Cross Fade"_L1, 83},
    {"OUTPUT"_L1, "XFade Sense"_L1, 85},
    {"KEYMAP"_L1, "Stereo"_L1, 6},
    {"KEYMAP"_L1, "Key Map 1"_L1, 0},
    {"KEYMAP"_L1, "Key Map 2"_L1, 1},
    {"KEYMAP"_L1, "XPose"_L1, 2},
    {"KEYMAP"_L1, "KeyTrack"_L1, 3},
    {"KEYMAP"_L1, "Vel Track"_L1, 4},
    {"KEYMAP"_L1, "Alt Method"_L1, 5},
    {"KEYMAP"_L1, "Timbre Shift"_L1, 7},
    {"KEYMAP"_L1, "Playback Mode"_L1, 8},
    {"KEYMAP"_L1, "Alt Control"_L1, 9},
    {"AMP ENVELOPE"_L1, "AMP Envelope Attack 1 Time"_L1, 28},
    {"AMP ENVELOPE"_L1, "AMP Envelope Attack 2 Time"_L1, 29},
    {"AMP ENVELOPE"_L1, "AMP Envelope Attack 3 Time"_L1, 30},
    {"AMP ENVELOPE"_L1, "AMP Envelope Decay 1 Time"_L1, 31},
    {"AMP ENVELOPE"_L1, "AMP Envelope Release 1 Time"_L1, 32},
    {"AMP ENVELOPE"_L1, "AMP Envelope Release 2 Time"_L1, 33},
    {"AMP ENVELOPE"_L1, "AMP Envelope Release 3 Time"_L1, 34},
    {"AMP ENVELOPE"_L1, "AMP Envelope Attack 1 %"_L1, 35},
    {"AMP ENVELOPE"_L1, "AMP Envelope Attack 2 %"_L1, 36},
    {"AMP ENVELOPE"_L1, "AMP Envelope Attack 3 %"_L1, 37},
    {"AMP ENVELOPE"_L1, "AMP Envelope Decay 1 %"_L1, 38},
    {"AMP ENVELOPE"_L1, "AMP Envelope Release 1 %"_L1, 39},
    {"AMP ENVELOPE"_L1, "AMP Envelope Release 2 %"_L1, 40},
    {"AMP ENVELOPE"_L1, "AMP Envelope Mode"_L1, 41},
    {"AMP ENVELOPE"_L1, "AMP Envelope Loop"_L1, 42},
    {"AMP ENVELOPE"_L1, "AMP Envelope Loop X"_L1, 43},
    {"ENVELOPE 2"_L1, "Envelope 2 Attack 1 Time"_L1, 44},
    {"ENVELOPE 2"_L1, "Envelope 2 Attack 2 Time"_L1, 45},
    {"ENVELOPE 2"_L1, "Envelope 2 Attack 3 Time"_L1, 46},
    {"ENVELOPE 2"_L1, "Envelope 2 Decay 1 Time"_L1, 47},
    {"ENVELOPE 2"_L1, "Envelope 2 Release 1 Time"_L1, 48},
    {"ENVELOPE 2"_L1, "Envelope 2 Release 2 Time"_L1, 49},
    {"ENVELOPE 2"_L1, "Envelope 2 Release 3 Time"_L1, 50},
    {"ENVELOPE 2"_L1, "Envelope 2 Attack 1 %"_L1, 51},
    {"ENVELOPE 2"_L1, "Envelope 2 Attack 2 %"_L1, 52},
    {"ENVELOPE 2"_L1, "Envelope 2 Attack 3 %"_L1, 53},
    {"ENVELOPE 2"_L1, "Envelope 2 Decay 1 %"_L1, 54},
    {"ENVELOPE 2"_L1, "Envelope 2 Release 1 %"_L1, 55},
    {"ENVELOPE 2"_L1, "Envelope 2 Release 2 %"_L1, 56},
    {"ENVELOPE 2"_L1, "Envelope 2 Release 3 %"_L1, 57},
    {"ENVELOPE 2"_L1, "Envelope 2 Loop"_L1, 58},
    {"ENVELOPE 2"_L1, "Envelope 2 Loop X"_L1, 59},
    {"ENVELOPE 3"_L1, "Envelope 3 Attack 1 Time"_L1, 60},
    {"ENVELOPE 3"_L1, "Envelope 3 Attack 2 Time"_L1, 61},
    {"ENVELOPE 3"_L1, "Envelope 3 Attack 3 Time"_L1, 62},
    {"ENVELOPE 3"_L1, "Envelope 3 Decay 1 Time"_L1, 63},
    {"ENVELOPE 3"_L1, "Envelope 3 Release 1 Time"_L1, 64},
    {"ENVELOPE 3"_L1, "Envelope 3 Release 2 Time"_L1, 65},
    {"ENVELOPE 3"_L1, "Envelope 3 Release 3 Time"_L1, 66},
    {"ENVELOPE 3"_L1, "Envelope 3 Attack 1 %"_L1, 67},
    {"ENVELOPE 3"_L1, "Envelope 3 Attack 2 %"_L1, 68},
    {"ENVELOPE 3"_L1, "Envelope 3 Attack 3 %"_L1, 69},
    {"ENVELOPE 3"_L1, "Envelope 3 Decay 1 %"_L1, 70},
    {"ENVELOPE 3"_L1, "Envelope 3 Release 1 %"_L1, 71},
    {"ENVELOPE 3"_L1, "Envelope 3 Release 2 %"_L1, 72},
    {"ENVELOPE 3"_L1, "Envelope 3 Release 3 %"_L1, 73},
    {"ENVELOPE 3"_L1, "Envelope 3 Loop"_L1, 74},
    {"ENVELOPE 3"_L1, "Envelope 3 Loop X"_L1, 75},
    {"ENV CONTROLS"_L1, "Envelope Control Attack Adjust"_L1, 124},
    {"ENV CONTROLS"_L1, "Envelope Control  Decay Adjust"_L1, 125},
    {"ENV CONTROLS"_L1, "Envelope Control  Release Adjust"_L1, 126},
    {"ENV CONTROLS"_L1, "Envelope Control Impact Adjust"_L1, 127},
    {"ENV CONTROLS"_L1, "Envelope Control Attack KeyTrack"_L1, 128},
    {"ENV CONTROLS"_L1, "Envelope Control Decay KeyTrack"_L1, 129},
    {"ENV CONTROLS"_L1, "Envelope Control Release KeyTrack"_L1, 130},
    {"ENV CONTROLS"_L1, "Envelope Control Impact KeyTrack"_L1, 131},
    {"ENV CONTROLS"_L1, "Envelope Control Attack VelTrack"_L1, 132},
    {"ENV CONTROLS"_L1, "Envelope Control Decay VelTrack"_L1, 133},
    {"ENV CONTROLS"_L1, "Envelope Control Release VelTrack"_L1, 134},
    {"ENV CONTROLS"_L1, "Envelope Control Impact VelTrack"_L1, 135},
    {"ENV CONTROLS"_L1, "Envelope Control Attack Source"_L1, 136},
    {"ENV CONTROLS"_L1, "Envelope Control Decay Source"_L1, 137},
    {"ENV CONTROLS"_L1, "Envelope Control Release Source"_L1, 138},
    {"ENV CONTROLS"_L1, "Envelope Control Impact Source"_L1, 139},
    {"ENV CONTROLS"_L1, "Envelope Control Attack Depth"_L1, 140},
    {"ENV CONTROLS"_L1, "Envelope Control Decay Depth"_L1, 141},
    {"ENV CONTROLS"_L1, "Envelope Control Release Depth"_L1, 142},
    {"ENV CONTROLS"_L1, "Envelope Control Impact Depth"_L1, 143},
    {"ASR 1"_L1, "ASR 1 Trigger"_L1, 86},
    {"ASR 1"_L1, "ASR 1 Mode"_L1, 87},
    {"ASR 1"_L1, "ASR 1 Delay"_L1, 88},
    {"ASR 1"_L1, "ASR 1 Attack"_L1, 89},
    {"ASR 1"_L1, "ASR 1 Release"_L1, 90},
    {"ASR 2"_L1, "ASR 2 Trigger"_L1, 91},
    {"ASR 2"_L1, "ASR 2 Mode"_L1, 92},
    {"ASR 2"_L1, "ASR 2 Delay"_L1, 93},
    {"ASR 2"_L1, "ASR 2 Attack"_L1, 94},
    {"ASR 2"_L1, "ASR 2 Release"_L1, 95},
    {"LFO 1"_L1, "LFO 1 Min Rate"_L1, 96},
    {"LFO 1"_L1, "LFO 1 Max Rate"_L1, 97},
    {"LFO 1"_L1, "LFO 1 Rate Control"_L1, 98},
    {"LFO 1"_L1, "LFO 1 Shape"_L1, 99},
    {"LFO 1"_L1, "LFO 1 Phase"_L1, 100},
    {"LFO 2"_L1, "LFO 2 Min Rate"_L1, 101},
    {"LFO 2"_L1, "LFO 2 Max Rate"_L1, 102},
    {"LFO 2"_L1, "LFO 2 Rate Control"_L1, 103},
    {"LFO 2"_L1, "LFO 2 Shape"_L1, 104},
    {"LFO 2"_L1, "LFO 2 Phase"_L1, 105},
    {"PITCH"_L1, "Pitch Coarse"_L1, 218},
    {"PITCH"_L1, "Pitch Fine"_L1, 219},
    {"PITCH"_L1, "Pitch Key Track"_L1, 220},
    {"PITCH"_L1, "Pitch Vel Track"_L1, 221},
    {"PITCH"_L1, "Pitch Source 1"_L1, 222},
    {"PITCH"_L1, "Pitch Depth"_L1, 223},
    {"PITCH"_L1, "Pitch Depth Ctl"_L1, 224},
    {"PITCH"_L1, "Pitch Min Depth"_L1, 225},
    {"PITCH"_L1, "Pitch Max Depth"_L1, 226},
    {"PITCH"_L1, "Pitch Source 2"_L1, 227},
    {"PITCH"_L1, "Pitch Hz"_L1, 228},
    {"AMP"_L1, "Level"_L1, 76},
    {"AMP"_L1, "Level Key Track"_L1, 210},
    {"AMP"_L1, "Level Vel Track"_L1, 211},
    {"AMP"_L1, "Level Source 1"_L1, 212},
    {"AMP"_L1, "Level Depth"_L1, 213},
    {"AMP"_L1, "Level Depth Ctl"_L1, 214},
    {"AMP"_L1, "Level Min Depth"_L1, 215},
    {"AMP"_L1, "Level Max Depth"_L1, 216},
    {"AMP"_L1, "Level Source 2"_L1, 217},
    {"FUNCTION 1"_L1, "Fun. 1 Input a"_L1, 112},
    {"FUNCTION 1"_L1, "Fun. 1 Input b"_L1, 116},
    {"FUNCTION 1"_L1, "Fun. 1 Function"_L1, 120},
    {"FUNCTION 2"_L1, "Fun. 2 Input a"_L1, 113},
    {"FUNCTION 2"_L1, "Fun. 2 Input b"_L1, 117},
    {"FUNCTION 2"_L1, "Fun. 2 Function"_L1, 121},
    {"FUNCTION 3"_L1, "Fun. 3 Input a"_L1, 114},
    {"FUNCTION 3"_L1, "Fun. 3 Input b"_L1, 118},
    {"FUNCTION 3"_L1, "Fun. 3 Function"_L1, 122},
    {"FUNCTION 4"_L1, "Fun. 4 Input a"_L1, 115},
    {"FUNCTION 4"_L1, "Fun. 4 Input b"_L1, 119},
    {"FUNCTION 4"_L1, "Fun. 4 Function"_L1, 123},
    {"LAYER SETTINGS"_L1, "PB Mode"_L1, 12},
    {"LAYER SETTINGS"_L1, "Layer Trigger"_L1, 13},
    {"LAYER SETTINGS"_L1, "Dly Control"_L1, 14},
    {"LAYER SETTINGS"_L1, "Min Delay"_L1, 15},
    {"LAYER SETTINGS"_L1, "Max Delay"_L1, 16},
    {"LAYER SETTINGS"_L1, "Enable"_L1, 17},
    {"LAYER SETTINGS"_L1, "Enable Sense"_L1, 18},
    {"LAYER SETTINGS"_L1, "Enable Min"_L1, 19},
    {"LAYER SETTINGS"_L1, "Enable Max"_L1, 20},
    {"LAYER SETTINGS"_L1, "Opaque"_L1, 21},
    {"LAYER SETTINGS"_L1, "Sus Pedal"_L1, 22},
    {"LAYER SETTINGS"_L1, "Sos Pedal"_L1, 23},
    {"LAYER SETTINGS"_L1, "Frz Pedal"_L1, 24},
    {"LAYER SETTINGS"_L1, "Ign Release"_L1, 25},
    {"LAYER SETTINGS"_L1, "Thr Attack"_L1, 26},
    {"LAYER SETTINGS"_L1, "Til Dec"_L1, 27},
    {"LAYER SETTINGS"_L1, "Hi Velocity"_L1, 10},
    {"LAYER SETTINGS"_L1, "Low Velocity"_L1, 11},
    {"ALG"_L1, "Alg ID#"_L1, 300},
    {"ALG"_L1, "Alg Alt Input"_L1, 301},
    {"LAYER FX"_L1, "Layer FX Mode"_L1, 280},
    {"LAYER FX"_L1, "Use FX From Layer"_L1, 281},
    {"LAYER FX"_L1, "Insert Chain"_L1, 277},
    {"LAYER FX"_L1, "Aux 1 Send"_L1, 278},
    {"LAYER FX"_L1, "Aux 1 Mod"_L1, 282},
    {"LAYER FX"_L1, "Aux 1 Type dB/%"_L1, 290},
    {"LAYER FX"_L1, "Aux 1 Pre/Post"_L1, 292},
    {"LAYER FX"_L1, "Aux 2 Send"_L1, 279},
    {"LAYER FX"_L1, "Aux 2 Mod"_L1, 283},
    {"LAYER FX"_L1, "Aux 2 Type dB/%"_L1, 291},
    {"LAYER FX"_L1, "Aux 2 Pre/Post"_L1, 293},
};

// The one layer page whose title carries no carriage return; the parameter
// dispatch keys on the titles byte for byte.
const QString LayerPitchGroup = QStringLiteral("PITCH");

// The program the current channel edits, as far as the tree tells programs
// apart: its channel and the program number last chosen there.
std::pair<int, int> programEditedOnChannel()
{
    // The channel counts from 0, since it indexes CUR_Prg directly.
    const int channel = Declaration_Module::CUR_CHANNEL;
    // The size is cast to int so that the comparison stays signed, and the lower bound is tested
    // first because a negative channel would turn into a huge index in the cast below.
    const bool known = channel >= 0 && channel < int(Declaration_Module::CUR_Prg.size());
    // A channel outside the list gives -1 as its program number instead of reading past the end.
    // The pair still carries the channel, so two such channels, say 40 and 41, compare as
    // different programs.
    return {channel, known ? Declaration_Module::CUR_Prg[std::size_t(channel)] : -1};
}

} // namespace

// Opens one of the three program pages. The title and the captions come from two separate tables
// joined by the item text, so a new page needs an entry in ProgramPageTitles as well as its rows
// in ProgramPageRows.
QStringList QivClass::EDIT_PROG_COMMON(const QString& item)
{
    // The pointer leads into a constant table with static lifetime, so it stays valid for as long
    // as it is needed here.
    const QivPages::PageTitle* page = QivPages::PageByItem(ProgramPageTitles, item);
    // Leaving before xCOMMAND is written keeps the title of the page opened before, so an item of
    // no program page does not change which page counts as open.
    if (!page)
        return {};
    xCOMMAND = QString(page->title);
    return QivPages::Captions(ProgramPageRows, item);
}

// Opens one of the layer pages. There is no title table as for the program pages: the title is put
// together from the group's name, for example "LFO 1" gives "LFO 1 parameter" and a carriage
// return.
QStringList QivClass::EDIT_LAYER(const QString& item)
{
    // The groups come from LAYER_GROUP, so a group listed there but without rows in LayerPageRows
    // would still set its title. Both places have to name a group alike.
    for (const QString& group : LAYER_GROUP()) {
        if (!SearchViews::Same(group, item))
            continue;
        // The title takes the group's own spelling, not that of the item passed in, because code
        // that compares titles exactly must find the same text however the item was written.
        xCOMMAND = group + QStringLiteral(" parameter");
        // The carriage return also keeps layer titles apart from organ titles: without it "ASR 1
        // parameter" would equal the organ page's title, and IsOrganPageTitle would answer true
        // for a layer page. "PITCH parameter" can do without it, as the organ page is titled
        // "Pitch parameter" and letter case counts there. This comparison is exact too, so the
        // group must be spelled "PITCH".
        if (group != LayerPitchGroup)
            xCOMMAND += QLatin1Char('\r');
        return QivPages::Captions(LayerPageRows, group);
    }
    // The layer pages answer an unknown item with one empty row, the program
    // pages with none.
    return {QString()};
}

// Gives the caption's id in the program-common table, or NoMatch when no program page has the
// caption. It does not read xCOMMAND, so unlike CHG_DW6 it does not depend on which page was
// opened last.
int QivClass::CHG_PROG_COMMON(const QString& caption)
{
    // No page is passed, so the rows of all three pages are searched. That works because no
    // caption stands on two of them; a caption added twice with different ids would need the page
    // as well, as CHG_MASTER_TAB passes it.
    return QivPages::IdOf(ProgramPageRows, caption);
}

// Gives the caption's id in the layer table. The number means nothing without its table: 100 is
// "LFO 1 Phase" here but "Program Globals " in the program-common table, so the caller must pair
// the id with the right one.
int QivClass::CHG_LAYER(const QString& caption)
{
    // The search runs over every group, which needs captions that are unique across them. Hence
    // the prefixes: "Pitch Depth" is 223 and "Level Depth" is 213, where the organ pages call both
    // "Depth" and need the page title to tell them apart.
    return QivPages::IdOf(LayerPageRows, caption);
}

// The mode change is handed over as a member pointer, so calling it is left to jumpToEditColumn.
void QivClass::CHANGE_TO_PROGRAM_COMMON()
{
    // The program's jump keeps what the columns after the program column show.
    jumpToEditColumn(A_Start[0], &QivClass::CHANGE_MODE_PROGRAM, QivCommands::EditProgram, false);
}

// Starts the program edit through the view's command hook. Unlike Poke_MasterFX and Poke_SetupFX
// it makes no dump request of its own here and leaves NRPN_1 as it is.
void QivClass::Poke_ProgCom()
{
    QIVSView::Slot.run(&Hooks::RunCommand, QivCommands::StartProgramEdit, 0);
}

// --- the layer list ---

void QivClass::ADD_LAYERS(const QString& text, const QStringList& names, int last)
{
    // Counted before anything else, so a summary without a single layer counts as well.
    ++LayerSummaryCount;
    EditProgramHeading = text;
    // The old rows go first because the loop only appends. The parameter last is the index of the
    // last layer, not a count: with last 2 and five names, rows 0, 1 and 2 are made, and with last
    // -1 the list stays empty.
    EditProgramLayers.clear();
    // The column has room for 32 layer rows, as many as a program holds;
    // names past them are dropped.
    for (int i = 0; i <= last && i < names.size() && i < ProgramLayerRowCount; ++i)
        EditProgramLayers.append(memberRow(QivCommands::ChangeLayer, i, names[i]));
    // Marks whose layers these are, for forgetLayersOfAnotherProgram to compare with later.
    // Without a new mark, fresh rows could be dropped as those of the program before.
    LayersOf = programEditedOnChannel();
    // This comes last so that the column's items are built when the heading, the rows and the mark
    // already belong to the new list.
    refreshEditColumn(QivCommands::EditProgram, PRG_PROGRAMCOM());
}

// Renames one layer in place, without rebuilding the column or touching the heading, the counter
// or the mark. The layer counts from 0.
void QivClass::ADD_upLAYER(const QString& name, int layer)
{
    // Only a layer the rows hold: the organ pages' items follow the last one.
    if (layer < 0 || layer >= EditProgramLayers.size())
        return;
    // The stored row is replaced as well as the shown one, so that a later rebuild from the stored
    // rows does not bring the old name back. It is made with the same command and index as in
    // ADD_LAYERS, so only the name differs.
    EditProgramLayers[layer] = memberRow(QivCommands::ChangeLayer, layer, name);
    // The layer rows start at FirstMemberRow in the column, so layer 3 is rewritten at
    // FirstMemberRow + 3.
    rewriteRows(QivCommands::EditProgram, FirstMemberRow + layer, EditProgramLayers[layer]);
}

// Drops the kept layer texts when the channel or its program number is no longer the one they were
// stored for.
void QivClass::forgetLayersOfAnotherProgram()
{
    // Both halves of the pair count: rows marked channel 0, program 12 are dropped for program 13
    // on channel 0 and also for program 12 on channel 1. Choosing the same number again on the
    // same channel keeps them.
    if (LayersOf == programEditedOnChannel())
        return;
    // The mark itself stays, so repeated calls merely clear empty lists. Going back to the earlier
    // program does not restore its rows; ADD_LAYERS has to fill them again.
    EditProgramHeading.clear();
    EditProgramLayers.clear();
    LayerSummaries.clear();
}
