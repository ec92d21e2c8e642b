#pragma once

#include "controls/ui/ParameterPanel.h"
#include "multi/ui/SetupPage.h"

#include <QRect>

// The common page's surface: the multi common table's organ-mode channel,
// clock source and two tempo sliders drawn over the page's title and the
// tempo figure. Every control reads and writes the multi-wide values (zone
// XUR_Zone, always 0) on channel 0.
class SetupCommonPanel : public ParameterPanel {
    Q_OBJECT
public:
    explicit SetupCommonPanel(QWidget* parent = nullptr);

    // The zone the controls are handed.
    int XUR_Zone = 0;

    // The upper index of CntP.
    int CntPCount() const { return int(CntP().size()) - 1; }

    void Event_Open();
    void Initilize();
    // Redraws one listed control at once (when shown) and, for a tempo id,
    // the tempo figure.
    void Par_SetValueS(int id);
    // Shows or hides one listed control.
    void Par_SetVisibleS(int id, bool show);
    // Draws the tempo figure and its label again at once from the edited
    // multi: nothing but the background while the clock is external.
    void Paint_BPM();

    // The label "Tempo:" stands in LabelArea, the figure is centred in
    // FigureArea; both are cleared whenever the tempo is drawn.
    static constexpr QRect LabelArea{100, 162, 50, 20};
    static constexpr QRect FigureArea{160, 166, 100, 20};

protected:
    int shownLayer() const override { return XUR_Zone; }
    int eventChannel() const override { return 0; }
    int eventLayer() const override { return XUR_Zone; }
    void paintBackground(QPainter& p) override;

private:
    void drawTempo(QPainter& p) const;
};

// The multi editor's common page: the organ-mode channel, the clock source
// and the multi's tempo. The multi change handler reaches it through its
// hooks; a received zone 0 refreshes the tempo through DisplayTEMPO.
class SetupCommonCon : public SetupPage {
    Q_OBJECT
public:
    explicit SetupCommonCon(QWidget* parent = nullptr);
    ~SetupCommonCon() override;

    SetupCommonPanel* Panel = nullptr;

    // The tempo part follows a received zone 0 or an edit, not a zone
    // change: only the organ-mode channel is redrawn.
    void UpdateCM();
    void Update() override { UpdateCM(); }
    // The tempo controls redrawn, the sliders shown on the internal clock
    // and hidden on an external one.
    void DisplayTEMPO();
    void HideMe() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
