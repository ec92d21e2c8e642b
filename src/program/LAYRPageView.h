#pragma once

#include "app/ViewSlot.h"

#include <QStringList>

#include <functional>

// What the widget-free code reaches of the layer window (LAYR; open flag
// Declaration_Module::LAYR_Win, open from its creation until it closes;
// Edit-menu code EditMenuCode::LayerEditor) beyond one value's refresh: a
// received layer and algorithm, and the organ-mode close. The window holds the
// hooks while it is open.
namespace LAYRPageView {

struct Hooks {
    // Closes the window (an organ-mode program has no layers to edit).
    std::function<void()> Close;
    // The display's texts: "NN" + three blanks + the layer's name, then the
    // layer's category.
    std::function<void(const QStringList& captions)> SetCaptions;
    // Draws every entry and graph of the page from the stored values.
    std::function<void()> DisplayLayer;
    // Shows the algorithm blocks of the channel's layer with their functions.
    std::function<void(int channel, int layer)> DisplayFunction;
    // Draws the algorithm display from the diagram.
    std::function<void()> DisplayAlg;
};
inline ViewSlot<Hooks> Slot;

} // namespace LAYRPageView
