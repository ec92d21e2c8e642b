#pragma once

#include "controls/ui/ParameterPanel.h"

#include <vector>

// A drawn panel over a fixed list of entries of one multi table that hold
// whole-multi values: every event and picture uses channel 0 and zone 0
// (each zone's value has an id of its own). It shows as many of its ids as
// CntPCount says, draws each of them whether or not the entry is marked
// visible, and every box it draws answers the mouse. What no entry covers
// shows the panel's background, the editor's by default.
class MultiDrawnPanel : public ParameterPanel {
    Q_OBJECT
public:
    // The table must outlive the panel and keep its size.
    MultiDrawnPanel(std::vector<QvSVirPRGCont>& table, std::vector<int> ids, QWidget* parent = nullptr);

    // Lists every fixed id.
    void Initilize();
    // The upper index of the ids shown; listing fewer takes the rest off the
    // panel and out of the hit test. Values beyond the list are held to it.
    int CntPCount() const { return int(CntP().size()) - 1; }
    void SetCntPCount(int last);
    // Redraws the entry of id at once from the edited multi, listed or not
    // and visible or not (what falls outside the panel is clipped).
    void Par_SetValueS(int id);

protected:
    int eventChannel() const override { return 0; }
    int eventLayer() const override { return 0; }
    void paintBackground(QPainter& p) override;

private:
    std::vector<QvSVirPRGCont>& table_;
    std::vector<int> fixed_;
};

// The multi effects page's strip of per-channel effect allocations: one value
// box per channel ("1" to "16"), pressed below its caption to toggle between
// "N " and "(Y)". The page trims it to the multi's zone count.
class CMN_STPfxallocCon : public MultiDrawnPanel {
    Q_OBJECT
public:
    explicit CMN_STPfxallocCon(QWidget* parent = nullptr);
};
