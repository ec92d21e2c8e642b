#pragma once

#include "controls/ui/CanvasControl.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QPainter;

// A drawn table of rows and columns with one selected row and its own scroll
// track. It knows nothing of what it shows: the host answers GetCaption for
// every cell's text and paints the cells of slider columns (ColType 1) in
// GetPicture; presses, drags and releases on a slider cell go back to the
// host with coordinates relative to that cell, so the host can edit the value
// the cell shows.
//
// Set-up: RowHeight, the colour, centring and type tables, Color_BackGrd, then
// Initialize, then Rows, then a selection with SetRow or SetValue.
class VptGridControl : public CanvasControl {
    Q_OBJECT
public:
    explicit VptGridControl(QWidget* parent = nullptr);

    // The colour tables hold 21 entries, so a grid has at most 21 columns.
    static constexpr int MaxColumns = 21;

    int Rows = 0;
    int RowHeight = 0;
    int Cols = 0;
    std::array<int, 51> ColWidth{};
    std::array<int, 52> ColLeft{};
    // 1: slider column; anything else: text column.
    std::array<int, 51> ColType{};
    std::array<bool, 51> ColCentred{};
    std::array<QColor, MaxColumns> Color_Back{};
    std::array<QColor, MaxColumns> Color_BackSel{};
    std::array<QColor, MaxColumns> Color_Fore{};
    std::array<QColor, MaxColumns> Color_ForeSel{};
    QColor Color_BackGrd = Qt::black;
    QColor ColorGrid = Qt::black;
    int TextSize = 0;
    // The table row shown in the top line.
    int IndexTop = 0;
    // The selected row, -1 when none.
    int Row = -1;
    // One picture per column, ColWidth x RowHeight: each cell of the column is
    // drawn into it in turn and then copied into PicBuf.
    std::array<QImage, 51> CellPic{};
    // The grid picture, (width - 24) x (height - 1), made anew by RePaint.
    QImage PicBuf;
    // The slider cell under the last press (-1 when that press was elsewhere)
    // and its column.
    int DragRow = -1;
    int Cur_C = 0;
    // What the last press hit: 0 nothing yet, 1 the grid area, 2 the track.
    int DragType = 0;
    // The thumb position as a row number, and the one last applied to IndexTop.
    int Suv_Value = 0;
    int Suv_mValue = 0;
    // Rows per pixel of thumb travel.
    float SFactor = 0.0f;
    // Spoken when the grid gets the keyboard focus.
    QString iTalk;
    // Six colour sets (red, green, blue) for PicDn and PicUp.
    std::array<std::array<int, 3>, 6> RGB_C{};

    // The text of a cell; unanswered, the cell has none.
    std::function<QString(int row, int column)> GetCaption;
    // Paints the whole cell picture of a slider cell (g draws on CellPic(column)).
    std::function<void(QPainter& g, int column, int row)> GetPicture;

    // ---- handlers of the control's events (Qt's events call them) ----
    // True when the drags and the release that follow belong to the grid.
    bool Event_MouseDown(int x, int y, bool contextual);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);
    // deltaY > 0 scrolls down the table. Always handled.
    bool Event_MouseWheel(int deltaY);
    // Key text: chr(28)..chr(31) are left, right, up, down; true for those.
    bool Event_KeyDown(const QString& key);
    void Event_GotFocus();

    // ---- operations ----
    // Clears the selection and sets the columns; makes each column's cell
    // picture. Paints nothing; IndexTop stays.
    void Initialize(const std::vector<int>& widths, int count);
    void PaintMe();
    // Selects row (none when outside the rows); with scroll the view moves to
    // the selection's page. No event is raised.
    void SetValue(int row, bool scroll);
    int GetValue() const { return Row; }
    // Whole rows that fit in height less 5; the second argument is not used.
    void ResizeMe(int height, int other);
    // Selects row unchecked and repaints.
    void SetRow(int row);
    void RePaint();
    // One cell into the grid picture at height y of it; called on its own, the
    // cell also shows at once.
    void DrawCell(int column, int row, bool selected, int y);
    void DrawSliderH(int column, int row, int y);
    // Pressed and raised bevelled faces in colour set set, for hosts that
    // paint cell pictures.
    void PicDn(QPainter& g, int set, int x, int y, int width, int height) const;
    void PicUp(QPainter& g, int set, int x, int y, int width, int height) const;
    void UpdateSlider() {}

    // What the control shows: the grid picture and the track, in the
    // control's coordinates.
    const QImage& Surface() const { return surface_; }

signals:
    void ValueChanged(int row);
    void Pop(int row, int column, int x, int y);
    // A press on the selected row outside slider columns; y is the top of the
    // pressed row within the control.
    void PopCell(int row, int column, int y);
    // x and y are within the pressed slider cell.
    void Mouse_Down(int row, int column, int x, int y);
    void Mouse_Drag(int row, int column, int x, int y);
    void Mouse_Up(int row, int column, int x, int y);

protected:
    bool canvasPress(int x, int y, bool contextual) override;
    void canvasDrag(int x, int y) override;
    void canvasRelease(int x, int y) override;
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void TopIndex(int top);
    int CalculateTopInd() const;
    void Increment(int step);
    void SuV_Drag(int y);
    void Suv_Repaint();
    int thumbHeight() const;
    // The column whose inside (edges excluded) holds x, -1 when none; only
    // slider columns when sliderOnly.
    int columnAt(int x, bool sliderOnly) const;
    QString caption(int row, int column) const;
    // The cell picture of a column, null when the column has none.
    QImage* cellPicture(int column);
    // A cell's caption, centred in the column or 5 pixels from its left.
    void drawCaption(QPainter& g, int column, int row, bool bold, const QColor& colour, bool centred,
                     int baseline) const;
    void copyCell(int column, int y);
    // Brings the surface to the control's size and asks for a paint, unless a
    // paint is running.
    QImage& surface();

    QImage surface_;
    bool inPaint_ = false;
    bool inRePaint_ = false;
};
