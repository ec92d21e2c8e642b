#pragma once

#include "controls/DoubleClickWindow.h"

#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The logic of the key-map selector's drawn list of numbered names: its rows,
// selection, scrolling, scroll thumb and the meaning of every press, drag,
// wheel turn and key. It paints nothing; the list control (SamplesGrid)
// draws what it holds and turns the toolkit's input into these calls.
//
// Geometry is in the control's own pixels: Width and Height are the control's
// size, the list area starts at HeadHeight and the scroll strip takes the 18
// pixels at the right edge.
class SamplesGridModel {
public:
    // The rows a list can hold.
    static constexpr int MaxRows = 16384;
    // The width of the scroll strip at the right edge.
    static constexpr int StripWidth = 18;

    // What one input raised for the host, in the order it is raised:
    // ValueChanged first, then Pop; DoubleClick stands alone.
    struct Events {
        // The press keeps the pointer: the drags that follow belong to it.
        bool kept = false;
        std::optional<int> valueChanged;
        std::optional<std::pair<int, int>> pop; // row, column
        bool doubleClick = false;
    };

    int Rows = 0;
    int RowHeight = 18;
    int HeadHeight = 20;
    int TextSize = 12;
    int Cols = 2;
    std::array<int, 51> ColWidth{};
    QString Heading;
    int IndexTop = 0;
    int Row = -1;
    // The thumb value last applied to the list, and the one the thumb stands
    // for; only a thumb drag changes them.
    int Suv_mValue = 0;
    int Suv_Value = 0;
    // What the current press drives: 0 nothing, 1 a row press, 2 the thumb.
    int DragType = 0;
    float SFactor = 0.0f;
    // The selected row was among the rows last painted.
    bool HL = false;
    // The last first press. A second press on it, a wheel turn, or nothing
    // yet: a value no press has, so no double click can pend.
    int xD = -1;
    int yD = -1;
    DoubleClickWindow DoubleClicks;

    // The control's size: a list control hands in its own through Size, so
    // the list always reckons with the size the control has now; without it
    // Width and Height serve.
    int Width = 0;
    int Height = 0;
    std::function<QSize()> Size;
    int ThumbHeight = 30;

    // Asked whenever a part of the list should be drawn again.
    std::function<void()> RepaintWanted;

    // The text of a cell; empty for a cell never written. Only columns 0 (the
    // number) and 1 (the name) are ever written.
    QString Cell(int row, int column) const;
    // Writes row Rows and counts it; false, nothing changed, when the list
    // already holds MaxRows rows. Paints nothing.
    bool AddRow(int number, const QString& text);
    int ListIndex() const { return Row; }
    void SetListIndex(int value);
    void TopIndex(int row);
    void Initialize(int width0, int width1, int columns);

    // Painting: each asks for a repaint and keeps the list's paint state.
    void RePaint();
    void HeaderPaint()
    {
        ++headerPaints_;
        wantRepaint();
    }
    void Suv_Repaint() { wantRepaint(); }
    void PaintMe();

    Events Event_MouseDown(int x, int y, bool contextual);
    void Event_MouseDrag(int x, int y);
    void Event_MouseWheel(int deltaY);
    // Key codes 28 to 31 are left, right, up and down; nullopt for a key the
    // list does not handle.
    std::optional<Events> Event_KeyDown(int code);
    Events Increment(int step);
    void SuV_Drag(int y);

    // The rows whose texts RePaint draws: IndexTop to IndexTop + this; -1
    // when none.
    int PaintedLast() const;
    // The rows fully inside the list area.
    int VisibleRows() const;
    // The scroll bar is drawn: the rows fill or overflow the list area.
    bool ScrollBarShown() const;
    int ThumbTop() const;
    int ListPaints() const { return listPaints_; }
    int HeaderPaints() const { return headerPaints_; }

private:
    void wantRepaint() const
    {
        if (RepaintWanted)
            RepaintWanted();
    }
    float computeFactor() const;
    int width() const { return Size ? Size().width() : Width; }
    int height() const { return Size ? Size().height() : Height; }
    int trackLength() const { return height() - HeadHeight - ThumbHeight; }

    std::vector<std::array<QString, 2>> cells_;
    int listPaints_ = 0;
    int headerPaints_ = 0;
};
