#pragma once

#include "app/ViewSlot.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class LayerIntClass;

// What the widget-free code reaches of the program common window (PrgCOMM),
// and what its layer summary strips show. The window installs its hooks in
// the slot while it exists; with no window there is nothing to refresh and
// the hooks do nothing. Declaration_Module::PrgCOMM_Win says whether it is
// open.
namespace PrgCOMMView {

// Set by the File menu just before it opens over the window; the window's
// next activation only clears it, asking the keyboard for nothing.
inline bool NoDump = false;

struct Hooks {
    // Sets the window's data request timer "Dreq" to fire once; 50 ms later
    // the window asks the keyboard for the current channel's program common
    // data.
    std::function<void()> StartDreq;
};
inline ViewSlot<Hooks> Slot;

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
