// The layer table's entries of the upper half of the layer page: key maps,
// layer settings, output and layer effects.
#include "program/LayerBoundsModule.h"

#include "controls/ParameterFamily.h"
#include "program/New_ProgramModule.h"
#include "program/TableEntry.h"

namespace LayerBoundsModule {

namespace {

TableEntry entry(int id, const char* caption, int min, int max, int group, const EntryLook& look, int left, int top,
                 int w, int h, int backStyle)
{
    return MakeEntry(ParameterFamily::Layer, id, QString::fromLatin1(caption), min, max, 0, 0, group, left, top, w,
                     h, true, backStyle, look);
}

// A value box with its caption at the left and the box at the right edge.
constexpr EntryLook box(int valueLabWidth, bool hasBevel = false, int sliderSize = 0)
{
    return {ControlKind::ValueBox, valueLabWidth, 1, hasBevel, true, sliderSize};
}

constexpr EntryLook Led{ControlKind::Led, 120, 1, false, true, 0};

constexpr EntryLook slider(int valueLabWidth, int sliderSize)
{
    return {ControlKind::HorizontalSlider, valueLabWidth, 1, true, true, sliderSize};
}

constexpr EntryLook knob(int valueLabWidth, int align, int sliderSize)
{
    return {ControlKind::Knob, valueLabWidth, align, false, true, sliderSize};
}

constexpr EntryLook LevelSlider{ControlKind::VerticalSlider, 50, 0, true, true, 120};
constexpr EntryLook PictureSwitch{ControlKind::SwitchButton, 0, 0, false, true, 0};

} // namespace

void Initialize_LayerKeymap()
{
    constexpr int group = 355;
    ConfigureEntries(New_ProgramModule::QVSLAY, {
        entry(0, "Key Map 1", 0, 5120, group, box(170), 20, 27, 230, 22, 0),
        entry(1, "Key Map 2", 0, 5120, group, box(170), 20, 50, 230, 22, 0),
        entry(2, "XPose", -128, 127, group, slider(80, 140), 20, 105, 300, 22, 0),
        entry(3, "KeyTrack", -120, 120, group, slider(80, 140), 20, 151, 300, 22, 0),
        entry(4, "Vel Track", -123, 123, group, slider(80, 140), 20, 174, 300, 22, 0),
        entry(5, "Alt Method", 0, 1, group, box(120), 290, 73, 199, 22, 0),
        // Its refresh shows or hides the second key map and pan.
        entry(6, "Stereo", 0, 1, 369, Led, 93, 7, 70, 18, 0),
        entry(7, "Timbre Shift", -60, 60, group, slider(80, 140), 20, 128, 300, 22, 0),
        entry(8, "Playback Mode", 0, 3, group, box(120), 290, 27, 199, 22, 0),
        entry(9, "Alt Control", 0, 998, group, box(120), 290, 50, 199, 22, 0),
    });
}

void Initialize_LayerLayer()
{
    constexpr int group = 323;
    std::vector<TableEntry> entries = {
        entry(12, "PB Mode", 0, 2, group, box(60), 70, 14, 140, 24, 0),
        entry(13, "Trigger", 0, 1, group, box(70), 239, 14, 116, 24, 0),
        entry(14, "Delay Control", 0, 998, group, box(120), 70, 37, 200, 24, 0),
        entry(15, "Min Delay", 0, 255, group, slider(60, 160), 70, 60, 286, 24, 0),
        entry(16, "Max Delay", 0, 255, group, slider(60, 160), 70, 83, 286, 24, 0),
        entry(17, "Enable", 0, 998, group, box(120), 70, 106, 200, 24, 0),
        entry(18, "Enable Sense", 0, 1, group, box(100), 70, 129, 200, 24, 0),
        entry(19, "Enable Min", -127, 127, group, slider(35, 140), 70, 152, 286, 24, 0),
        entry(20, "Enable Max", -127, 127, group, slider(35, 140), 70, 175, 286, 24, 0),
        entry(21, "Opaque", 0, 1, group, Led, 380, 14, 84, 17, 0),
    };
    static constexpr const char* Switches[] = {"Sus Pedal", "Sos Pedal", "Frz Pedal",
                                               "Ign Release", "Thr Attack", "Til Dec"};
    for (int i = 0; i < 6; ++i)
        entries.push_back(entry(22 + i, Switches[i], 0, 1, group, Led, 380, 60 + 23 * i, 84, 16, 0));
    ConfigureEntries(New_ProgramModule::QVSLAY, entries);
    New_ProgramModule::QVSLAY.at(79).KnobType = 2;
    New_ProgramModule::QVSLAY.at(80).KnobType = 2;
}

void Initialize_LayerOUT()
{
    constexpr int group = 367;
    auto& table = New_ProgramModule::QVSLAY;
    ConfigureEntries(table, {
        entry(79, "Pan 1", -64, 64, group, knob(60, 0, 0), 144, 16, 60, 80, 2),
        entry(80, "Pan 2", -64, 64, group, knob(60, 0, 0), 206, 16, 60, 80, 2),
        entry(83, "Cross Fade", 0, 998, group, box(100), 280, 84, 171, 24, 0),
        entry(84, "Pan Table", 0, 9, group, box(100), 280, 39, 171, 24, 0),
        entry(85, "XFade Sense", 0, 1, group, box(100), 280, 107, 171, 24, 0),
        entry(320, "Pan Mode", 0, 3, group, box(100), 280, 16, 171, 24, 0),
        // On no panel of the layer page; the organ-mode page places it.
        entry(76, "Output", -96, 24, 365, LevelSlider, 24, 10, 60, 183, 0),
        entry(323, "Out Gain", -96, 48, group, knob(40, 1, 140), 144, 110, 60, 80, 2),
        entry(325, "Out Pan Mode", 0, 1, group, box(80), 280, 160, 171, 24, 0),
        entry(326, "Out Pan", -64, 64, group, knob(40, 1, 140), 206, 110, 60, 80, 2),
        // Kept in the table but left of the panel: never seen or clicked.
        entry(275, "Out Main/Sub", 0, 1, group, {ControlKind::SwitchButton, 0, 0, false, false, 0}, -300, 30, 34,
              11, 0),
    });
    // The output panel's level slider stands at 302 but edits, stores and
    // labels the layer level 76.
    ConfigureEntry(table.at(302), entry(76, "Level", -96, 24, group, LevelSlider, 82, 16, 60, 183, 0));
}

void Initialize_LayerLFX()
{
    constexpr int group = 363;
    ConfigureEntries(New_ProgramModule::QVSLAY, {
        entry(277, "Insert Chain", 0, 8100, group, box(160), 25, 60, 244, 24, 0),
        entry(278, "Aux 1 Send", 0, 120, group, knob(40, 1, 140), 25, 96, 70, 80, 2),
        entry(279, "Aux 2 Send", 0, 120, group, knob(40, 1, 140), 290, 96, 70, 80, 2),
        // Its value decides which layer effects entries are shown.
        entry(280, "Layer FX Mode:", 0, 2, 353, box(150), 25, 30, 244, 24, 0),
        entry(281, "From:", 0, 31, group, box(100), 281, 30, 159, 24, 0),
        entry(282, "Mod:", 0, 1000, group, box(130, true, 50), 25, 179, 170, 20, 0),
        entry(283, "Mod:", 0, 1000, group, box(130, true, 50), 290, 179, 170, 20, 0),
        entry(290, "Type", 0, 1, group, box(40, true), 96, 154, 80, 20, 0),
        entry(291, "Type", 0, 1, group, box(40, true), 362, 154, 80, 20, 0),
        entry(292, "Aux 1 Pre / Post", 0, 1, group, PictureSwitch, 120, 130, 34, 11, 0),
        entry(293, "Aux 2 Pre / Post", 0, 1, group, PictureSwitch, 385, 130, 34, 11, 0),
    });
}

} // namespace LayerBoundsModule
