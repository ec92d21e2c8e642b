#pragma once

#include "mixer/MixStrip.h"
#include "program/ProgramChoosers.h"

#include <QString>

#include <array>

// The arithmetic of the mixer panel `MixerNQ4Class`, with no widget in it:
// where the sixteen channel columns and the tool bar stand, the tabs' labels,
// the tool buttons' captions and command codes, and which strip slot shows a
// program-common id. The panel builds itself from these, and the window, the
// mixer record and the commands find the same places here.
namespace MixPanel {

inline constexpr int Channels = 16;
inline constexpr bool ValidChannel(int channel) { return channel >= 0 && channel < Channels; }
inline constexpr int Width = 986;
inline constexpr int Height = 684;

// Channel c's column: program button, strip and caption share its left edge;
// the tab stands one pixel further left and is one pixel wider.
constexpr int ColumnLeft(int channel) { return 6 + 61 * channel; }
constexpr int TabLeft(int channel) { return ColumnLeft(channel) - 1; }

inline constexpr int TabTop = 46, TabWidth = 59, TabHeight = 15;
inline constexpr int ButtonTop = 62, ButtonWidth = 58, ButtonHeight = 44;
inline constexpr int StripTop = 109, StripLaidHeight = 546;
inline constexpr int CaptionWidth = 58, CaptionHeight = 17;
// The caption is laid at 657 and moved 2 pixels below the lengthened strip
// when the panel opens.
inline constexpr int CaptionLaidTop = 657;
inline constexpr int CaptionTop = StripTop + MixStrip::Height + 2;

// "1." to "16.": the label's place depends on the tab, not on the label's
// length, so "10." stands with the one-digit labels.
inline QString TabLabel(int channel) { return QString::number(channel + 1) + QLatin1Char('.'); }
constexpr int TabLabelX(int channel, bool pressed) { return (channel < 10 ? 26 : 23) + (pressed ? 1 : 0); }
constexpr int TabLabelBaseline(bool pressed) { return pressed ? 10 : 11; }

// The tool bar's command codes; the six buttons carry 80 to 85, the rest are
// dispatched by the same handler but carried by no button.
enum ToolCode : int {
    Load = 80,
    Save = 81,
    Copy = 82,
    Paste = 83,
    Dump = 84,
    Init = 85,
    Effect = 86,
    EQC = 87,
    Controls = 88,
    FileMenu = 100
};

struct ToolButton {
    int index; // member of `ToolB`
    const char* caption;
    int code;
    int left;
    int leftOffset; // the caption's left edge on the button
};
// Grouped in pairs 40 pixels apart, 44 pixels between the groups.
inline constexpr std::array<ToolButton, 6> Tools{{
    {2, "Load", Load, 19, 7},
    {3, "Save", Save, 59, 7},
    {4, "Copy", Copy, 103, 6},
    {5, "Paste", Paste, 143, 6},
    {6, "MIDI", Dump, 187, 8},
    {7, "Init", Init, 231, 10},
}};
inline constexpr int FirstTool = 2;
inline constexpr int ToolTop = 15, ToolWidth = 36, ToolHeight = 14;

// The strip slot that shows a program-common id, -1 for an id no slot shows.
constexpr int SlotOf(int id)
{
    for (int slot = 0; slot < MixStrip::Slots; ++slot)
        if (MixStrip::Table[std::size_t(slot)].id == id)
            return slot;
    return -1;
}

// The chain chooser's target for a clicked chain field: the insert, aux 1 or
// aux 2 chain; 0 for a slot that is no chain field.
constexpr int ChainTarget(int slot)
{
    switch (slot) {
    case 1: return FXSelect::ProgramInsert;
    case 3: return FXSelect::ProgramAux1;
    case 7: return FXSelect::ProgramAux2;
    default: return 0;
    }
}

} // namespace MixPanel
