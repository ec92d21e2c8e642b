#pragma once

#include "app/ViewSlot.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

// What the program change handlers reach of the windows that show program,
// layer and organ values. Each window holds its hooks in its slot while it is
// open, so a closed window is never created to be refreshed.

// How the Globals switch of a program shows on the layer page and on the
// organ page: with Globals on, the second ASR, LFO 2 and functions 2 and 4
// are the program's own, shared by all layers.
struct GlobalsLook {
    bool global = false;
    // The second ASR envelope draws in its global colours.
    bool envelopeGlobal = false;
    // The "GLOBAL" captions over the second ASR and over LFO 2.
    bool globalAsrCaption = false;
    bool globalLfoCaption = false;
    // The "ASR 2" caption; the layer page always shows it.
    bool asr2Caption = true;
    // The titles of functions 2 and 4 (ST index 1 and 3 of LRC_Fun) and their
    // colour as 0xRRGGBB.
    QString function2Title;
    QString function4Title;
    std::uint32_t titleColor = 0;
};

// The layer window (LAYR; open flag Declaration_Module::LAYR_Win; Edit-menu
// code EditMenuCode::LayerEditor).
namespace LayerPageView {
struct Hooks {
    // Shows the current value of a layer id (of the current layer) or of a
    // program-common id on the panel that holds it.
    std::function<void(int id)> Par_SetValueL;
    std::function<void(int id)> Par_SetValueC;
    // Applies the Globals look; bindGlobal binds the function, LFO 2 and ASR
    // panels to the program-global entries (true) or to the layer's (false).
    // The window repaints the second envelope last.
    std::function<void(const GlobalsLook& look, bool bindGlobal)> ShowGlobals;
};
inline ViewSlot<Hooks> Slot;
} // namespace LayerPageView

// The organ-mode window (DW6Win; open flag Declaration_Module::DW6Win_win;
// Edit-menu code EditMenuCode::OrganEditor).
namespace OrganPageView {
struct Hooks {
    std::function<void(int id)> Par_SetValueK;
    std::function<void(int id)> Par_SetValueC;
    std::function<void(int id)> Par_SetValueL;
    // The percussion and key-click panel ("KBC_Percus") refreshes an organ id.
    std::function<void(int id)> Percus_SetValueK;
    // Captions, colours and the envelope switch; the second ASR and LFO 2
    // are bound to the entries the switch names.
    std::function<void(const GlobalsLook& look)> ShowGlobals;
};
inline ViewSlot<Hooks> Slot;
} // namespace OrganPageView

// The program common window's (PrgCOMM; open flag
// Declaration_Module::PrgCOMM_Win; Edit-menu code EditMenuCode::ProgramCommon)
// refresh of one control and its layer strip "LSUM", one row "LYR" per layer.
namespace CommonPageView {
struct Hooks {
    std::function<void(int id)> Par_SetValueC;
    // Key map 1 (which 0) or 2 (which 1) of a strip row; 0 shows none.
    std::function<void(int layer, int which, int keyMap)> Set_KeyMap;
    std::function<void(int layer, const QString& gain)> Set_Gain;
    std::function<void(int layer, int low, int high)> Set_KeyZone;
    // Delay, attack and release of the first ASR, then of the second.
    std::function<void(int layer, const std::array<int, 6>& envelope)> Set_ASR;
    // The key zone (low, high) of every row the strip shows, row 0 first:
    // the key-zones window and the layer monitor read the layers' ranges as
    // the strip holds them.
    std::function<QList<std::pair<int, int>>()> ShownKeyZones;
    // Every row's solo and mute LEDs show the flags of the channel the page
    // shows (Layer_Module::SoloL_ON, MuteL_ON), after a solo or a mute made
    // from any window.
    std::function<void()> ShowLayerFlags;
};
inline ViewSlot<Hooks> Slot;

// The strip's key zones; none while the window is closed.
inline QList<std::pair<int, int>> StripKeyZones()
{
    const Hooks hooks = Slot.current();
    return hooks.ShownKeyZones ? hooks.ShownKeyZones() : QList<std::pair<int, int>>{};
}
} // namespace CommonPageView

// The sliders window (SlidWin; open flag Declaration_Module::Slid_Win; no
// Edit-menu code of its own).
namespace SlidersView {
struct Hooks {
    std::function<void(int id)> Par_SetValueC;
};
inline ViewSlot<Hooks> Slot;
} // namespace SlidersView

// A layer summary of the layer mixer (LayMix; open flag
// Declaration_Module::LayMix_Win) or of the layer array window (LRARR; open
// flag Declaration_Module::LRARR_Win), neither with an Edit-menu code: the
// knobs "ParK1" and "ParK2" (key maps), the switch "ParS" (stereo) and the
// solo light "SoloL" of each layer and, in the mixer only, the value rows ParL[row][layer]. Values are
// shown without raising a change.
struct LayerSummaryHooks {
    std::function<void(const QString& control, int layer, int value)> SetValue;
    std::function<void(const QString& control, int layer, bool visible)> SetVisible;
    std::function<void(int row, int layer, int value)> SetRowValue;
    // The mixer binds a row to a catalogue parameter again.
    std::function<void(int row, int index)> BindRow;
    // The mixer shows the strips of layers 0 to lastLayer and hides the rest.
    std::function<void(int lastLayer)> ShowLayers;
};
namespace LayerMixerView {
inline ViewSlot<LayerSummaryHooks> Slot;
} // namespace LayerMixerView
namespace LayerArrayView {
inline ViewSlot<LayerSummaryHooks> Slot;
} // namespace LayerArrayView

// The group level window (LRMAKE; open flag Declaration_Module::LRMake_Win;
// no Edit-menu code of its own): a layer of
// a program was displayed, so the window takes that layer's level into its
// reference when the program is the one it works on.
namespace GroupLevelView {
struct Hooks {
    std::function<void(int channel, int layer)> UpdateControls;
};
inline ViewSlot<Hooks> Slot;
} // namespace GroupLevelView
