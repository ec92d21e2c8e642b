// The layer table's entries of the upper half of the layer page: key maps,
// layer settings, output and layer effects. Each row: table index, id,
// caption, family, min, max, value text source, param, group, left, top,
// width, height, visible, background, look (kind, value box width, align,
// bevel, caption, slider length).
#include "program/LayerBoundsModule.h"

#include "controls/ParameterFamily.h"
#include "program/New_ProgramModule.h"
#include "program/TableEntry.h"

namespace LayerBoundsModule {

namespace {

using namespace EntryRowCodes;

// "Stereo" (group 369) shows or hides the second key map and pan when refreshed.
constexpr EntryRow Keymap[] = {
    {0, 0, "Key Map 1", Layer, 0, 5120, 0, 0, 355, 20, 27, 230, 22, true, 0, {Box, 170, 1, false, true, 0}},
    {1, 1, "Key Map 2", Layer, 0, 5120, 0, 0, 355, 20, 50, 230, 22, true, 0, {Box, 170, 1, false, true, 0}},
    {2, 2, "XPose", Layer, -128, 127, 0, 0, 355, 20, 105, 300, 22, true, 0, {HSlider, 80, 1, true, true, 140}},
    {3, 3, "KeyTrack", Layer, -120, 120, 0, 0, 355, 20, 151, 300, 22, true, 0, {HSlider, 80, 1, true, true, 140}},
    {4, 4, "Vel Track", Layer, -123, 123, 0, 0, 355, 20, 174, 300, 22, true, 0, {HSlider, 80, 1, true, true, 140}},
    {5, 5, "Alt Method", Layer, 0, 1, 0, 0, 355, 290, 73, 199, 22, true, 0, {Box, 120, 1, false, true, 0}},
    {6, 6, "Stereo", Layer, 0, 1, 0, 0, 369, 93, 7, 70, 18, true, 0, {Led, 120, 1, false, true, 0}},
    {7, 7, "Timbre Shift", Layer, -60, 60, 0, 0, 355, 20, 128, 300, 22, true, 0, {HSlider, 80, 1, true, true, 140}},
    {8, 8, "Playback Mode", Layer, 0, 3, 0, 0, 355, 290, 27, 199, 22, true, 0, {Box, 120, 1, false, true, 0}},
    {9, 9, "Alt Control", Layer, 0, 998, 0, 0, 355, 290, 50, 199, 22, true, 0, {Box, 120, 1, false, true, 0}},
};

constexpr EntryRow LayerSettings[] = {
    {12, 12, "PB Mode", Layer, 0, 2, 0, 0, 323, 70, 14, 140, 24, true, 0, {Box, 60, 1, false, true, 0}},
    {13, 13, "Trigger", Layer, 0, 1, 0, 0, 323, 239, 14, 116, 24, true, 0, {Box, 70, 1, false, true, 0}},
    {14, 14, "Delay Control", Layer, 0, 998, 0, 0, 323, 70, 37, 200, 24, true, 0, {Box, 120, 1, false, true, 0}},
    {15, 15, "Min Delay", Layer, 0, 255, 0, 0, 323, 70, 60, 286, 24, true, 0, {HSlider, 60, 1, true, true, 160}},
    {16, 16, "Max Delay", Layer, 0, 255, 0, 0, 323, 70, 83, 286, 24, true, 0, {HSlider, 60, 1, true, true, 160}},
    {17, 17, "Enable", Layer, 0, 998, 0, 0, 323, 70, 106, 200, 24, true, 0, {Box, 120, 1, false, true, 0}},
    {18, 18, "Enable Sense", Layer, 0, 1, 0, 0, 323, 70, 129, 200, 24, true, 0, {Box, 100, 1, false, true, 0}},
    {19, 19, "Enable Min", Layer, -127, 127, 0, 0, 323, 70, 152, 286, 24, true, 0, {HSlider, 35, 1, true, true, 140}},
    {20, 20, "Enable Max", Layer, -127, 127, 0, 0, 323, 70, 175, 286, 24, true, 0, {HSlider, 35, 1, true, true, 140}},
    {21, 21, "Opaque", Layer, 0, 1, 0, 0, 323, 380, 14, 84, 17, true, 0, {Led, 120, 1, false, true, 0}},
    {22, 22, "Sus Pedal", Layer, 0, 1, 0, 0, 323, 380, 60, 84, 16, true, 0, {Led, 120, 1, false, true, 0}},
    {23, 23, "Sos Pedal", Layer, 0, 1, 0, 0, 323, 380, 83, 84, 16, true, 0, {Led, 120, 1, false, true, 0}},
    {24, 24, "Frz Pedal", Layer, 0, 1, 0, 0, 323, 380, 106, 84, 16, true, 0, {Led, 120, 1, false, true, 0}},
    {25, 25, "Ign Release", Layer, 0, 1, 0, 0, 323, 380, 129, 84, 16, true, 0, {Led, 120, 1, false, true, 0}},
    {26, 26, "Thr Attack", Layer, 0, 1, 0, 0, 323, 380, 152, 84, 16, true, 0, {Led, 120, 1, false, true, 0}},
    {27, 27, "Til Dec", Layer, 0, 1, 0, 0, 323, 380, 175, 84, 16, true, 0, {Led, 120, 1, false, true, 0}},
};

// The output panel's level slider stands at 302 but edits, stores and labels
// the layer level 76; the entry at 76 is on no panel of the layer page (the
// organ page places it). "Out Main/Sub" stands left of the panel: it keeps
// its parameter in the table but is never seen or clicked.
constexpr EntryRow Output[] = {
    {302, 76, "Level", Layer, -96, 24, 0, 0, 367, 82, 16, 60, 183, true, 0, {VSlider, 50, 0, true, true, 120}},
    {79, 79, "Pan 1", Layer, -64, 64, 0, 0, 367, 144, 16, 60, 80, true, 2, {Knob, 60, 0, false, true, 0}},
    {80, 80, "Pan 2", Layer, -64, 64, 0, 0, 367, 206, 16, 60, 80, true, 2, {Knob, 60, 0, false, true, 0}},
    {83, 83, "Cross Fade", Layer, 0, 998, 0, 0, 367, 280, 84, 171, 24, true, 0, {Box, 100, 1, false, true, 0}},
    {84, 84, "Pan Table", Layer, 0, 9, 0, 0, 367, 280, 39, 171, 24, true, 0, {Box, 100, 1, false, true, 0}},
    {85, 85, "XFade Sense", Layer, 0, 1, 0, 0, 367, 280, 107, 171, 24, true, 0, {Box, 100, 1, false, true, 0}},
    {320, 320, "Pan Mode", Layer, 0, 3, 0, 0, 367, 280, 16, 171, 24, true, 0, {Box, 100, 1, false, true, 0}},
    {76, 76, "Output", Layer, -96, 24, 0, 0, 365, 24, 10, 60, 183, true, 0, {VSlider, 50, 0, true, true, 120}},
    {323, 323, "Out Gain", Layer, -96, 48, 0, 0, 367, 144, 110, 60, 80, true, 2, {Knob, 40, 1, false, true, 140}},
    {325, 325, "Out Pan Mode", Layer, 0, 1, 0, 0, 367, 280, 160, 171, 24, true, 0, {Box, 80, 1, false, true, 0}},
    {326, 326, "Out Pan", Layer, -64, 64, 0, 0, 367, 206, 110, 60, 80, true, 2, {Knob, 40, 1, false, true, 140}},
    {275, 275, "Out Main/Sub", Layer, 0, 1, 0, 0, 367, -300, 30, 34, 11, true, 0, {Switch, 0, 0, false, false, 0}},
};

// "Layer FX Mode:" (group 353) decides which layer effects entries show.
constexpr EntryRow LayerFx[] = {
    {277, 277, "Insert Chain", Layer, 0, 8100, 0, 0, 363, 25, 60, 244, 24, true, 0, {Box, 160, 1, false, true, 0}},
    {278, 278, "Aux 1 Send", Layer, 0, 120, 0, 0, 363, 25, 96, 70, 80, true, 2, {Knob, 40, 1, false, true, 140}},
    {279, 279, "Aux 2 Send", Layer, 0, 120, 0, 0, 363, 290, 96, 70, 80, true, 2, {Knob, 40, 1, false, true, 140}},
    {280, 280, "Layer FX Mode:", Layer, 0, 2, 0, 0, 353, 25, 30, 244, 24, true, 0, {Box, 150, 1, false, true, 0}},
    {281, 281, "From:", Layer, 0, 31, 0, 0, 363, 281, 30, 159, 24, true, 0, {Box, 100, 1, false, true, 0}},
    {282, 282, "Mod:", Layer, 0, 1000, 0, 0, 363, 25, 179, 170, 20, true, 0, {Box, 130, 1, true, true, 50}},
    {283, 283, "Mod:", Layer, 0, 1000, 0, 0, 363, 290, 179, 170, 20, true, 0, {Box, 130, 1, true, true, 50}},
    {290, 290, "Type", Layer, 0, 1, 0, 0, 363, 96, 154, 80, 20, true, 0, {Box, 40, 1, true, true, 0}},
    {291, 291, "Type", Layer, 0, 1, 0, 0, 363, 362, 154, 80, 20, true, 0, {Box, 40, 1, true, true, 0}},
    {292, 292, "Aux 1 Pre / Post", Layer, 0, 1, 0, 0, 363, 120, 130, 34, 11, true, 0, {Switch, 0, 0, false, true, 0}},
    {293, 293, "Aux 2 Pre / Post", Layer, 0, 1, 0, 0, 363, 385, 130, 34, 11, true, 0, {Switch, 0, 0, false, true, 0}},
};

} // namespace

void Initialize_LayerKeymap() { ConfigureRows(New_ProgramModule::QVSLAY, Keymap); }

void Initialize_LayerLayer()
{
    ConfigureRows(New_ProgramModule::QVSLAY, LayerSettings);
    New_ProgramModule::QVSLAY.at(79).KnobType = 2;
    New_ProgramModule::QVSLAY.at(80).KnobType = 2;
}

void Initialize_LayerOUT() { ConfigureRows(New_ProgramModule::QVSLAY, Output); }

void Initialize_LayerLFX() { ConfigureRows(New_ProgramModule::QVSLAY, LayerFx); }

} // namespace LayerBoundsModule
