#pragma once

#include "controls/DoubleClickWindow.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QDrag;
class QMimeData;
class QPainter;

// The drawn list of the editor: a header band, numbered rows of a fixed height
// with up to three painted columns, one selected row (or, in a MultiSelect
// grid, a selected range) and its own scroll thumb.
//
// The grid owns no data: each row carries an integer (an object number), the
// host supplies every cell's text (and in paint mode 1 every cell's picture)
// through the std::function events, and hears about clicks, double clicks,
// contextual clicks, header clicks and arrow-key steps through the signals.
//
// Painting: every painting operation composes its area into the grid's
// surface (an image the size of the control) while the grid is shown, then
// asks Qt for a paint event; the paint event composes everything afresh and
// copies it. Only the rows in view are drawn, so only they are asked for
// their texts, whatever the number of rows.
class QvsGridControl : public QWidget {
    Q_OBJECT
public:
    explicit QvsGridControl(QWidget* parent = nullptr);

    int Rows = 0;
    int RowHeight = 20;
    int HeadHeight = 24;
    QString Heading;
    int Cols = 0;
    std::array<int, 51> ColWidth{};
    int TextSize = 12;
    // Paint mode: 0 text columns, 1 text with host pictures, 2 text with drawn
    // cell buttons; any other value paints no rows.
    int DisplayType = 2;
    // 0: row i carries i + 1; otherwise row i carries UAU[i].
    int ModeX = 0;
    std::vector<int> UAU = std::vector<int>(2, 0);
    int IndexTop = 0;
    // The selected row (-1 when none) and the other end of a selected range.
    int Row = -1;
    int RowSel = -1;
    // A range of rows may be selected and dragged.
    bool MultiSelect = false;
    // A range is being selected, or is shown as selected.
    bool MultiSelectON = false;
    // The last click inside the selected range started a drag.
    bool TryOnce = false;
    // True while a press in the thumb strip drags the thumb.
    bool DragON = false;
    // Thumb position (a top-row index, 0..Max) and its largest value.
    int Value = 0;
    int Max = 0;
    // The last click that may start a double click; xD is -1 or -999 when
    // there is none.
    int xD = -1;
    int yD = -1;
    DoubleClickWindow DoubleClicks;
    // Spoken when the grid gets the keyboard focus.
    QString iTalk;

    QColor ColorBack, ColorSel, ColorFore, ColorGrid, ColorFixBack, ColorFixFore, ColorForeCatM, ColorForeSel;
    QColor ColorHeadFore = QColor(224, 226, 232);
    // Set by window layouts; the grid itself does not read them.
    QColor ColorHead, ColorForeCatS;
    int ColDef = 0;
    // Base colours (red, green, blue) of the cell buttons of columns 1 and 2.
    std::array<std::array<int, 3>, 6> RGB_C{};

    // The text of one cell (value, column); the host answers from memory.
    std::function<QString(int value, int column)> GetCaption;
    // Paint mode 1: the picture of a cell of the selected row / of another row.
    std::function<QPixmap(int value, int column)> GetPicDn;
    std::function<QPixmap(int value, int column)> GetPicUp;
    // The text carried by a drag of the selected rows.
    std::function<QString()> GetDragType;
    // A key other than the arrows, while the grid has the focus; true when the
    // host handled it. Unhandled keys go on to the window.
    std::function<bool(const QString& key)> Key_Down;
    // Runs a drag that StartDrag prepared and owns it from then on. The default
    // runs Qt's drag loop until the button is released; tests put a recorder
    // here so that nothing blocks.
    std::function<void(QDrag* drag)> ExecDrag;
    // A drop of the grids' drag data on this grid (a grid without it takes no
    // drops); the host reads the kind from the data.
    std::function<void(const QMimeData& item)> DropObject;

    // ---- handlers of the control's events (Qt's events call them) ----
    // True when the following drags belong to the grid.
    bool Event_MouseDown(int x, int y);
    void Event_MouseDrag(int x, int y);
    // deltaY > 0 moves down the list (towards the user). Always true.
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    // Key text: chr(28)..chr(31) are left, right, up, down.
    bool Event_KeyDown(const QString& key);
    void Event_Paint();
    void Event_GotFocus();
    // The state of the input at the next Event_* call: whether Shift is held,
    // and whether the click is a contextual-menu click. Qt's events set them
    // from the event; tests driving the Event_* methods set them directly.
    bool ShiftDown = false;
    bool ContextualClick = false;

    // ---- operations ----
    // Clears the selection and sets the widths of columns 0 to 2 and the
    // number of columns shown. Nothing is painted.
    void Initialize(int width0, int width1, int width2, int columns);
    // Full repaint: header, scroll strip and rows.
    void PaintMe();
    // Loads a row set: mode 0 rows carry 1..count; mode 1 row i carries
    // values[i + 1] (values[0] is a placeholder). Clears the selection and
    // returns to the top row.
    void ChangeMode(int mode, const std::vector<int>& values, int count, const QString& heading);
    // Selects the row that carries value (none when no row does); no signal.
    void SetValue(int value, bool scroll);
    // The value of the selected row, -1 when none is selected.
    int GetValue() const;
    // Makes the grid as high as the heading plus the whole rows that fit in
    // height less the heading and 5 pixels. The width is not used.
    void ResizeMe(int height, int width);
    // Redraws the row that carries value in place, when it is in view.
    void PaintRow(int value);
    // Takes the painting colours of a grid colour scheme.
    void SetCustomColors(int scheme, bool repaint);
    float i_GetRatio() const;
    // True when the rows do not all fit.
    bool i_ScrollON() const;
    int i_ThumbPosition() const { return 0; }
    int i_TopRow() const { return 0; }
    // Row index under a vertical position (clamped to the rows; -1 when empty).
    int GetCurRow(int y) const;
    // Column under a horizontal position: column i covers x from its left edge
    // up to, not including, the next column's; right of the columns is the
    // last column (with a width).
    int GetCurCol(int x) const;
    bool isSelected(int row) const;
    void setRows(int rows);
    int getRows() const { return Rows; }
    void setRow(int row);
    // The multi-select part of a mouse-down; true when it handled the press.
    bool MultiSelCom(int x, int y);
    // The values of the selected rows in row order.
    std::vector<int> Selected() const;
    void SelectAll();

    // The value that row index r carries; -1 (no texts) for a row without one.
    int ValueOfRow(int r) const;
    // How many row sets ChangeMode has loaded: a filler that yields can tell
    // whether someone else loaded the grid meanwhile.
    int LoadCount() const { return loads_; }

    // ---- painting and the thumb ----
    void RePaint();
    void HeaderPaint();
    void Paint_Scroll();
    void SetMax();
    int CalculateTop() const;
    void SetPosition(int position);
    void Increase_n(int step);
    void TopIndex(int index);

    // The composed face: what the last painting operations drew, in the
    // control's coordinates (transparent where the grid draws nothing).
    const QImage& Surface() const { return surface_; }
    // Where the last drag item was placed, in the window's coordinates.
    QRect LastDragRect() const { return lastDragRect_; }
    // The type name of the grid's drag data, "Panel" on macOS and "Text"
    // elsewhere, as an application-private mime type; drop targets accept it.
    static QString DragMimeType();

signals:
    void ValueChanged(int value, int column);
    void Pop(int value, int column, int x, int y);
    void PopHeader(int row);
    void DoubleClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Increment(int step);
    int CalculateTopInd() const;
    void StartDrag(int x, int y);
    void thumbDrag(int y);
    QString caption(int value, int column) const;
    int thumbHeight() const;
    int thumbMax() const;
    int visibleLast() const;
    std::array<int, 52> columnEdges() const;

    // Composition onto a painter in the control's coordinates.
    void composeAll(QPainter& p);
    void composeHeader(QPainter& p) const;
    void composeRows(QPainter& p);
    void composeScroll(QPainter& p) const;
    void DrawRow0(QPainter& g, int column, int value, int x, int baseline, bool selected);
    void DrawRow2(QPainter& g, int column, int value, int x, int baseline, bool selected);
    void PicUp(QPainter& g, int colourIndex, int left, int top, int width, int height) const;
    void PicDn(QPainter& g, int colourIndex, int left, int top, int width, int height) const;
    // Runs paint on the surface when the grid is shown, then asks for a paint.
    template <class Paint> void drawOnSurface(Paint&& paint);

    QImage surface_;
    QRect lastDragRect_;
    int loads_ = 0;
    // The last mouse-down returned true: its drags and release are ours.
    bool mouseOwned_ = false;
};
