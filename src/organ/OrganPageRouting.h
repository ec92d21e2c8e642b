#pragma once

#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <vector>

// The organ-mode window (DW6Win) without its widgets: where each changed
// value is drawn (every parameter control carries a group code that picks
// the panel), the order of the full displays, where an envelope edit goes,
// how the column of panels is laid out page by page, and the drawbars that
// wait for their redraw. The window supplies the drawing; the rules hold no
// widget.
namespace OrganPageRouting {

// The window's panels, in the order of the column.
enum class Panel {
    None,
    ToneWheel,   // KBC_ToneWh
    EQ,          // KBC_EQ
    ProgramFX,   // CMN_FX
    Output,      // KBC_Output
    DrawBar,     // KBC_DrawBar
    Percussion,  // KBC_Percus
    Misc,        // KBC_Misc
    PitchAmp,    // KBC_ModWin
    Asr,         // LRC_ASRP
    Lfo1,        // LRC_LFO1
    Lfo2,        // LRC_LFO2
    Functions,   // LRC_Fun
};

// The tables a value comes from.
enum class Table { Organ, Common, Layer };

// What the window offers the routing. Values are the current channel's (and,
// for layer values, the current layer's) stored ones.
class Target {
public:
    virtual ~Target() = default;
    // The group code of an entry; -1 for an id the table does not hold.
    virtual int group(Table table, int id) const = 0;
    virtual int value(Table table, int id) const = 0;
    // Redraws one entry on one panel at once.
    virtual void panelValue(Panel panel, Table table, int id) = 0;
    // Shows (and draws) or hides (and erases) one drawbar-panel entry.
    virtual void drawBarVisible(int id, bool show) = 0;
    // Sets point 1 to 3 of envelope editor 0 or 1 and puts it on the screen.
    virtual void envelopePoint(int envelope, int point, int value) = 0;
};

// The ids first to last, ascending: the runs the panels' and the displays'
// id lists are made of.
inline std::vector<int> IdRange(int first, int last)
{
    std::vector<int> ids(std::size_t(std::max(0, last - first + 1)));
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

// The three refresh entries: one changed value redrawn on the one panel
// that shows it. An id whose group routes nowhere draws nothing.
void Par_SetValueK(Target& window, int id);
void Par_SetValueC(Target& window, int id);
void Par_SetValueL(Target& window, int id);
// For a drawbar-panel entry (group 250) only.
void Par_SetVisibleK(Target& window, int id, bool show);

// The panel a group routes to, per table; Panel::None when it routes
// nowhere.
Panel PanelOf(Table table, int group);

// The organ "Mode" (7): 1 (live) hides the nine drawbars 72 to 80.
inline constexpr int ModeId = 7;
inline constexpr int FirstDrawbar = 72;
inline constexpr int LastDrawbar = 80;

// The full displays, each one refresh per id in this order.
// DisplayKB: organ ids through Par_SetValueK, then the percussion and
// key-click ids through the percussion panel.
extern const std::vector<int> DisplayKBIds;
extern const std::vector<int> DisplayKBPercussionIds;
// DisplayLayer: layer ids through Par_SetValueL (the Globals switch
// follows).
extern const std::vector<int> DisplayLayerIds;
// DisplayCOM: program-common ids through Par_SetValueC.
extern const std::vector<int> DisplayCOMIds;

// Where a moved envelope point goes: envelope 0 is ASR 1 (layer 87 + p);
// envelope 1 is ASR 2 (layer 92 + p) or, with the program's Globals on, the
// program's own ASR (program-common 62 + p).
struct EnvelopeEdit {
    Table table;
    int id;
};
EnvelopeEdit EnvelopeTarget(int envelope, int point, bool globals);

// The column of panels: nine groups stacked under the header, one page per
// group (KB_BoundsModule::ScrolledRowTop places them).
inline constexpr int Pages = 9;
// Where the page's group begins, 4 pixels under the header; the scroll bar
// begins there too. Groups above it are parked out of sight.
inline constexpr int ColumnTop = 62;
// The page each of the seven page buttons selects ("Tone Wheel" to
// "Functions"); pages 4 and 7 have only the scroll bar.
inline constexpr std::array<int, 7> ButtonPages{0, 1, 2, 3, 5, 6, 8};
// The scroll bar's height in a window of that height: from its top at 62 to
// 2 pixels above the window's foot, 16 more on macOS. Never below 0.
int ScrollBarHeight(int windowHeight, bool mac);

// The drawbars received from the keyboard that wait for one redraw
// (Dirty, one flag per organ id 0 to 100).
class PendingRedraws {
public:
    void mark(int id);
    bool pending(int id) const;
    // The flagged ids in ascending order, each cleared as it is handed out:
    // a later tick redraws only what was flagged since.
    std::vector<int> take();

private:
    std::array<bool, 101> dirty_{};
};

} // namespace OrganPageRouting
