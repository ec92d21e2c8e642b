#pragma once

#include "program/layer_panels/ui/LayerPanelCanvas.h"

// The layer page's panels that are a canvas and its hosted list, and little
// more. Each is a class of its own, so that a window finds it by its type.

// LAYER: trigger, delay, enable and pedal settings. A switch or an LED shows
// its pressed face at the press.
class LRC_LayerCom final : public LayerPanelCanvas {
    Q_OBJECT
public:
    explicit LRC_LayerCom(QWidget* parent);
};

// KEYMAP: the key maps, transposition and tracking. Presses redraw as on
// LAYER.
class LRC_KeyMap final : public LayerPanelCanvas {
    Q_OBJECT
public:
    explicit LRC_KeyMap(QWidget* parent);
};

// OUTPUT: level, pans, cross fade and the layer's output settings.
class LRC_OutPutCon final : public LayerPanelCanvas {
    Q_OBJECT
public:
    explicit LRC_OutPutCon(QWidget* parent);
};

// AMP ENVELOPE: the amplitude envelope's times, levels, mode and loop. Its
// window hides all but the mode while the mode is 1.
class LRC_ENV1P final : public LayerPanelCanvas {
    Q_OBJECT
public:
    explicit LRC_ENV1P(QWidget* parent);
    // Only its own entries: the seventh level (144), which the mode hides
    // with them, belongs to the graph.
    void Par_SetVisibleL(int id, bool visible) override;
};

// ENVELOPE 2 and ENVELOPE 3: every hosted entry is drawn, whatever its
// Visible says; nothing shows or hides them.
class LRC_ENV2P final : public LayerPanelCanvas {
    Q_OBJECT
public:
    explicit LRC_ENV2P(QWidget* parent);
};

class LRC_ENV3P final : public LayerPanelCanvas {
    Q_OBJECT
public:
    explicit LRC_ENV3P(QWidget* parent);
};

// ALGORITHM: the algorithm number and the alternative input; the window's
// algorithm display and its "Edit Alg Wiring" button lie on it.
class LRC_ALGPCon final : public LayerPanelCanvas {
    Q_OBJECT
public:
    explicit LRC_ALGPCon(QWidget* parent);
};

// LFO 1, on the layer page and on the organ page alike.
class LRC_LFO1P final : public LayerPanelCanvas {
    Q_OBJECT
public:
    explicit LRC_LFO1P(QWidget* parent);
};

// LAYER FX: the layer's effects mode and, by the mode, its own insert chain
// and aux sends or the layer whose effects it borrows.
class LRC_FXcon final : public LayerPanelCanvas {
    Q_OBJECT
public:
    explicit LRC_FXcon(QWidget* parent);
    // The show and hide of every panel, under this panel's name.
    void Par_SetVisibleLFX(int id, bool visible) { Par_SetVisibleL(id, visible); }
};

// AMP ENVELOPE CONTROLS: four rows of adjust, key track, velocity track,
// source and depth, named and headed in the background. Every hosted entry
// is drawn; nothing shows or hides them.
class LRC_ENVCNTcon final : public LayerPanelCanvas {
    Q_OBJECT
public:
    explicit LRC_ENVCNTcon(QWidget* parent);
    void Event_Open() override;
    // Writes the row names, column headings and row separators into Pic.
    void More();
};

// The bar across the top of the layer window: the velocity range, and the
// window's own buttons, zone strip and display on it. No caption; it keeps
// its place when the page scrolls.
class LRC_BARcon final : public LayerPanelCanvas {
    Q_OBJECT
public:
    explicit LRC_BARcon(QWidget* parent);
    void Event_Open() override;
};
