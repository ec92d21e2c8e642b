#pragma once

#include "controls/ui/ParameterPanel.h"
#include "program/LayerPageRouting.h"

#include <QString>

#include <vector>

// A panel of the layer page: it draws the layer table's entries whose group
// it shows, with the current layer's values, under its title.
class LayerPagePanel : public ParameterPanel {
    Q_OBJECT
public:
    LayerPagePanel(LayerPageRouting::Panel which, const QString& title, QWidget* parent);

    const LayerPageRouting::Panel Which;
    const QString Title;

    // Lists the layer entries of the panel's groups, less those left to the
    // program-wide overlay.
    void ListEntries(const std::vector<int>& leftOut = {});
    // Draws an entry again after its Visible changed.
    void Par_SetVisibleL(int id, bool visible);

protected:
    int shownLayer() const override;
    void paintBackground(QPainter& p) override;
};

// The program-wide entries that stand in for a layer panel's own while the
// program's Globals switch is on (the second ASR, LFO 2, functions 2 and 4).
// It paints no background of its own.
class LayerGlobalsOverlay : public ParameterPanel {
    Q_OBJECT
public:
    explicit LayerGlobalsOverlay(QWidget* parent);
};
