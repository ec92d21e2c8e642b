#pragma once

#include "controls/ui/ParameterPanel.h"
#include "master/MasterView.h"
#include "multi/ui/CMN_STPeqCon.h"

#include <vector>

// The master's drawn panels: fixed lists of master table entries, every event
// and picture on channel 0 and layer 0. While a panel exists it answers the
// master change path's redraws for its slot; a redraw draws the entry it is
// given at once, listed or not, shown or hidden.

// The FX allocation strip and the EQ bar: no background of their own, so the
// host window shows between the entries; hidden entries are neither drawn nor
// hit.
class MasterDrawnPanel : public ParameterPanel {
    Q_OBJECT
public:
    MasterDrawnPanel(ViewSlot<MasterView::PageHooks>& slot, std::vector<int> ids, QWidget* parent = nullptr);
    ~MasterDrawnPanel() override;

    // The upper index of CntP.
    int CntPCount() const { return int(CntP().size()) - 1; }

    void Event_Open();
    void Initilize();
    void Par_SetValueM(int id);

protected:
    int eventChannel() const override { return 0; }
    int eventLayer() const override { return 0; }

private:
    ViewSlot<MasterView::PageHooks>& slot_;
    std::vector<int> ids_;
};

// The per-channel FX allocations 3000 to 3015 of the master effects window,
// 944 by 48.
class CMN_MSTfxallocCon : public MasterDrawnPanel {
    Q_OBJECT
public:
    explicit CMN_MSTfxallocCon(QWidget* parent = nullptr);
};

// The EQ bar of the master EQ and compressor window, 817 by 22.
class CMN_MSTeqBarCon : public MasterDrawnPanel {
    Q_OBJECT
public:
    explicit CMN_MSTeqBarCon(QWidget* parent = nullptr);
};

// The master EQ and compressor: the multi's panels over the master table.
class MasterEQCompPanel : public EQCompPanel {
    Q_OBJECT
public:
    MasterEQCompPanel(ViewSlot<MasterView::PageHooks>& slot, Layout layout, QWidget* parent);
    ~MasterEQCompPanel() override;

    // Draws one entry at once from its stored value, listed or not, shown or
    // hidden.
    void Par_SetValueM(int id) { Par_SetValueS(id); }

private:
    ViewSlot<MasterView::PageHooks>& slot_;
};

// The master EQ, 727 by 200.
class CMN_MSTeqCon : public MasterEQCompPanel {
    Q_OBJECT
public:
    explicit CMN_MSTeqCon(QWidget* parent = nullptr);
};

// The master compressor, 889 by 200.
class CMN_MSTcompCon : public MasterEQCompPanel {
    Q_OBJECT
public:
    explicit CMN_MSTcompCon(QWidget* parent = nullptr);
};
