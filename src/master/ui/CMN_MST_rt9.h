#pragma once

#include "controls/ui/ParameterPanel.h"

#include <QImage>
#include <QRect>

// The global settings page: the master table's global entries drawn over a
// metal skin with the group captions "Main", "Overrides", "Clock" and
// "Tempo", and the tempo shown large with two decimals. Every control is
// handed channel 0 and layer 0. The page is 780 by 464 whatever its window
// gives it; the window shows its top-left part.
class CMN_MST_rt9 : public ParameterPanel {
    Q_OBJECT
public:
    explicit CMN_MST_rt9(QWidget* parent = nullptr);

    // The upper index of CntP.
    int CntPCount() const { return int(CntP().size()) - 1; }

    // The background with the group captions, built once when the page
    // opens.
    QImage Pic;

    void Event_Open();
    void Initilize_RT9();
    void Punch(int width, int height);
    // Each hosted entry takes the part of the background under it.
    void AddGlass();
    // One hosted, visible entry redrawn at once from the master; any other
    // id draws nothing.
    void Par_SetValue_MT(int id);
    // The same, and for the tempo entries the tempo display as well.
    void Par_SetValue_MAIN(int id);
    // Redraws the tempo display at once from the master.
    void PaintBPM();
    // The wheel over the power-off time is taken and changes nothing.
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);

    static constexpr QSize PageSize{780, 464};
    static constexpr QRect TempoBox{340, 270, 100, 20};

protected:
    int eventChannel() const override { return 0; }
    int eventLayer() const override { return 0; }
    void paintBackground(QPainter& p) override;
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override { return Event_MouseWheel(x, y, deltaX, deltaY); }

private:
    void drawTempo(QPainter& p) const;
};
