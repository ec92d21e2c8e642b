#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>

// What the widget-free code reaches of the program common page. The page
// installs its hooks while it exists and removes them when it goes; with no
// page there is nothing to refresh and the hooks do nothing.
namespace ProgramCommonPage {

// Sets the page's data request timer "Dreq" to fire once; 50 ms later the
// page asks the keyboard for the current channel's program common data.
inline std::function<void()> StartDreq;

inline void Dreq_FireOnce()
{
    if (StartDreq)
        StartDreq();
}

// What one layer summary strip ("LYR" of the page's "LSUM") shows, from one
// record of a layer summary reply. A strip applies it in this order: key
// map 1, the name (a name starting with three blanks shows key map 1's name
// instead, so the key map comes first), key map 2, the gain text, the effects
// mode and alternative value, the key zone, the envelope.
struct LayerStripSummary {
    int keyMap1 = 0;
    QByteArray name;
    int keyMap2 = 0; // 0: the layer uses no second key map
    QString gain;
    int fxMode = 0;
    int alt = 0;
    int lowKey = 0;
    int highKey = 0;
    std::array<int, 6> envelope{};
};

// Fills strip (0 to 31) while the page is open.
inline std::function<void(int strip, const LayerStripSummary& summary)> ShowLayerStrip;

} // namespace ProgramCommonPage
