#pragma once

#include "app/ViewSlot.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <utility>

class LayerIntClass;

// What the widget-free code reaches of the program common window (PrgCOMM;
// open flag Declaration_Module::PrgCOMM_Win; Edit-menu code
// EditMenuCode::ProgramCommon), and what its layer summary strips show. The
// window holds its hooks in the slot while it is open; with no open window
// there is nothing to refresh and the hooks do nothing.
namespace PrgCOMMView {

// Set by the File menu just before it opens over the window; the window's
// next activation only clears it, asking the keyboard for nothing.
inline bool NoDump = false;

struct LayerSummary;

struct Hooks {
    // Sets the window's data request timer "Dreq" to fire once; 50 ms later
    // the window asks the keyboard for the current channel's program common
    // data.
    std::function<void()> StartDreq;
    // Closes the window (an organ-mode program has no common page).
    std::function<void()> Close;
    // The LCD's texts: program name, category, subcategory, "Layers:" with
    // the count.
    std::function<void(const QStringList& captions, int catM, int catS)> SetCaptions;
    // Shows the strip's rows 0 to lastLayer and hides the others.
    std::function<void(int lastLayer)> Set_BLayers;
    // Refreshes the program-common values the page shows.
    std::function<void(int channel)> DisplayProg;
    // One row of the strip from a layer summary.
    std::function<void(int layer, const LayerSummary& summary)> SetLayerSummary;
};
inline ViewSlot<Hooks> Slot;

// The program-common ids a whole refresh of the page shows, in the order it
// shows them; the mono and portamento switches come after the values whose
// visibility they rule, and each send type before its send. Every entry the
// Program FX panel shows is among them (aux 2's and the Pre/Post switches
// after the rest), so a received program shows whole on either panel.
inline constexpr std::array<int, 25> DisplayProgIds{84, 96, 176, 86, 90, 37, 53, 38, 100, 102, 103, 104, 105,
                                                    199, 55, 58, 57, 8, 40, 108, 177, 87, 91, 186, 187};

// Which of the page's two parameter panels shows an entry of a table group.
enum class Panel { None, Common, ProgramFX };
Panel PanelFor(int group);

// What showing an id does to the visibility of others, in the order it is
// done: after "Monophonic" (102) legato, portamento, the mono sample
// crossfade and, with portamento on, its attack and rate; after
// "Portamento" (104) its attack and rate. Only the entries of group 102 and
// 104 rule others; every other id gives nothing.
QList<std::pair<int, bool>> VisibilityAfter(int group, int monophonic, int portamento);

// Whether Par_SetVisibleC hands a visibility to the Common panel as well as
// to the table entry.
bool CommonPanelShowsVisibility(int group);

// The windows the page closes with it, by name, when their open flags say
// they are open: the played-note window, the key zones, the layer mixer, the
// layer-parameter chooser and the arpeggiator. Others opened from the page
// stay.
void CloseCompanions();

// What one layer summary strip ("LYR" of the window's "LSUM") shows, from a
// record of a layer summary reply or from the edited layer's own values. A
// strip applies it in this order: key map 1, the name (a name starting with
// three blanks shows key map 1's name instead, so the key map comes first),
// key map 2, the gain text, the effects mode and alternative value, the key
// zone, the envelope.
struct LayerSummary {
    int keyMap1 = 0;
    QByteArray name;
    int keyMap2 = 0; // 0: the layer uses no second key map
    QString gain;
    // Only a summary reply gives these two; a strip refreshed from the
    // layer's values keeps what it showed.
    std::optional<int> fxMode;
    std::optional<int> alt;
    int lowKey = 0;
    int highKey = 0;
    // Delay, attack and release of the first ASR, then of the second.
    std::array<int, 6> envelope{};
};

// The summary of a layer from its current values (the record is not expanded
// again first): key map 2 only when the layer is stereo, the level as its
// gain text.
LayerSummary SummaryOfLayer(const LayerIntClass& layer);

} // namespace PrgCOMMView
