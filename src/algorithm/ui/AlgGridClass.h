#pragma once

#include "algorithm/AlgSmControl.h"
#include "controls/ui/CanvasControl.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <array>

// The drawn list of the keyboard's stored algorithms: one row per algorithm
// number, the number in a narrow left column and the algorithm's small
// diagram beside it, with a scroll strip of its own at the right edge. It
// keeps no list: every drawing reads the rows it shows from the object
// store, so a changed store shows at the next drawing. Only the rows in view
// are drawn.
//
// Row r (1 to Rows) shows the number r + StartAlg and the stored algorithm of
// that number. A press on a row selects it and raises ValueChanged, also when
// the row was already selected; a contextual press then raises Pop with the
// column under the pointer.
class AlgGridClass : public CanvasControl {
    Q_OBJECT
public:
    // No row above this is ever drawn, whatever Rows says.
    static constexpr int LastAlgorithm = 2560;

    explicit AlgGridClass(QWidget* parent = nullptr);

    // The settings every window gives its grid, at (left, top), height high
    // and numbered from startAlg + 1; the grid is named "AlgGrid".
    void Setup(int left, int top, int height, int startAlg);

    int Rows = 0;
    int RowHeight = 0;
    QColor ColorBack;
    QColor ColorSel;
    QColor ColorGrid;
    QColor ColorFixBack;
    QColor ColorFixFore;
    int TextSize = 12;
    int Cols = 0;
    std::array<int, 51> ColWidth{};
    int HeadHeight = 0;
    int StartAlg = 0;
    // Rows scrolled past: the first visible row is IndexTop + 1.
    int IndexTop = 0;
    // The selected row, -1 when none.
    int Row = -1;
    // Whether the last drawing drew the selected row.
    bool HL = false;
    // What the current press drags: 0 nothing, 1 the list, 2 the thumb.
    int DragType = 0;
    // Rows per pixel of thumb travel.
    float SFactor = 0.0f;
    // The rows scrolled past that the thumb stands for, and the last of them
    // that scrolled the list. The thumb moves only while it is dragged.
    int Suv_Value = 0;
    int Suv_PValue = 0;
    // Draws every row's picture.
    AlgSmControl AlgGG;
    // The rows the last list drawing drew (0 and -1 before any).
    int FirstDrawn = 0;
    int LastDrawn = -1;

    int ListIndex() const { return Row; }
    // Selects row (-1 for a negative one, Rows above Rows) without an event;
    // a selection the view does not show becomes the first visible row.
    void SetListIndex(int row);

    // ---- handlers of the control's events (Qt's events call them) ----
    void Event_Open();
    // True when the drags that follow belong to the grid.
    bool Event_MouseDown(int x, int y, bool contextual);
    void Event_MouseDrag(int x, int y);
    // deltaY > 0 scrolls down. Never handled: the window may scroll too.
    bool Event_MouseWheel(int deltaY);
    // The arrows move the selection without an event; never handled.
    bool Event_KeyDown(const QString& key);

    // ---- operations ----
    // Scrolls so that top rows are scrolled past, as far as the rows allow;
    // a negative top changes nothing.
    void TopIndex(int top);
    void RePaint();
    void SuV_Drag(int y);
    void Suv_Repaint();
    void PaintMe();

    // What the control shows, in its own coordinates.
    const QImage& Surface() const { return surface_; }

signals:
    void ValueChanged(int row);
    void Pop(int row, int column);

protected:
    bool canvasPress(int x, int y, bool contextual) override;
    void canvasDrag(int x, int y) override;
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int thumbHeight() const;
    // The algorithm picture of store entry number, null when it holds none.
    QImage rowPicture(int number);
    QImage& surface();

    QImage surface_;
    bool inPaint_ = false;
};
