#pragma once

#include "program/PrgCOMMView.h"

#include <QWidget>

#include <array>

class ButtonLayerClass;
class LscrollClass;
class NoteIndClass;

// The layer summary strip of the program common page ("LSUM"): one row per
// layer of the current channel's program, stacked at a fixed pitch and
// scrolled by whole rows, with the note indicator of the played notes. A row
// click opens the layer editor on that layer, a contextual click the layer's
// menu at the pressed point, and the mute and solo LEDs mute and solo the
// layer in the keyboard; the LEDs show the flags as the window hosting the
// strip is told of every solo and mute (CommonPageView::ShowLayerFlags).
class LayerSumCon : public QWidget {
    Q_OBJECT
public:
    static constexpr int Rows = 32;
    static constexpr int RowPitch = 40;
    static constexpr int DesignWidth = 955;
    static constexpr int DesignHeight = 324;

    explicit LayerSumCon(QWidget* parent = nullptr);

    std::array<ButtonLayerClass*, Rows> LYR{};
    NoteIndClass* NoteInd = nullptr;
    LscrollClass* ScrollMe = nullptr;
    // The index of the last row shown: the program's layer count - 1.
    int L_Count = 0;

    // Shows rows 0 to lastLayer (row 0 whatever it is), stacked from the
    // top; the scroll bar's position is left as it was.
    void Set_BLayers(int lastLayer);
    // Shows the scroll bar, with the range that brings the last row into
    // view, when the rows below row 0 do not fit.
    void ScrollON();
    // Fills the window below the strip's top, the scroll bar at its right.
    void ResizeMe(int width, int height);

    // A row as a layer summary shows it.
    static void ShowSummary(ButtonLayerClass& row, const PrgCOMMView::LayerSummary& summary);
    // Every row's solo and mute LEDs as the channel's flags hold them; a
    // channel outside 0..15 leaves them.
    void ShowLayerFlags(int channel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ScrollMe_Changed();
    void LYR_Click(int layer);
    void LYR_Pop(int layer, int x, int y);
    void LYR_PopMute(int layer, int state);
    void LYR_PopSolo(int layer, int state);
};
