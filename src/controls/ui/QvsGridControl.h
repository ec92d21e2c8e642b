#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

// The drawn list of the editor: a header band, numbered rows of a fixed height
// with up to three painted columns, one selected row and its own scroll thumb.
// The grid owns no data: each row carries an integer (an object number), the
// host supplies every cell's text through GetCaption and hears about clicks,
// double clicks, contextual clicks and arrow-key steps through the signals.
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
    // Paint mode: 0 text columns, 2 text with drawn cell buttons (1 paints as
    // 0 until host pictures are needed); any other value paints no rows.
    int DisplayType = 2;
    // 0: row i carries i + 1; otherwise row i carries UAU[i].
    int ModeX = 0;
    std::vector<int> UAU = std::vector<int>(2, 0);
    int IndexTop = 0;
    int Row = -1;
    int RowSel = -1;
    // Thumb position (a top-row index, 0..Max) and its largest value.
    int Value = 0;
    int Max = 0;
    // The last click that may start a double click; xD is -1 or -999 when
    // there is none.
    int xD = -1;
    int yD = -1;
    // True while a press in the thumb strip drags the thumb.
    bool DragON = false;
    // Spoken when the grid gets the keyboard focus.
    QString iTalk;

    QColor ColorBack, ColorSel, ColorFore, ColorGrid, ColorFixBack, ColorFixFore, ColorForeCatM, ColorForeSel;
    QColor ColorHeadFore = QColor(224, 226, 232);
    // Base colours (red, green, blue) of the cell buttons of columns 1 and 2.
    std::array<std::array<int, 3>, 6> RGB_C{};

    // The text of one cell (value, column); the host answers from memory.
    std::function<QString(int value, int column)> GetCaption;
    // A key other than the arrows, while the grid has the focus; true when the
    // host handled it. Unhandled keys go on to the window.
    std::function<bool(const QString& key)> Key_Down;

    // Clears the selection and sets the widths of columns 0 to 2 and the
    // number of columns shown. Nothing is painted.
    void Initialize(int width0, int width1, int width2, int columns);
    // Takes the painting colours of a grid colour scheme.
    void SetCustomColors(int scheme, bool repaint);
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
    // Full repaint: header, scroll strip and rows.
    void PaintMe();
    // How many row sets ChangeMode has loaded: a filler that yields can tell
    // whether someone else loaded the grid meanwhile.
    int LoadCount() const { return loads_; }

    // Row index under a vertical position (clamped to the rows; -1 when empty).
    int GetCurRow(int y) const;
    // Column under a horizontal position; 0 past the last column and on each
    // column's last pixel.
    int GetCurCol(int x) const;
    // The value that row index r carries.
    int ValueOfRow(int r) const;
    // True when the rows do not all fit.
    bool i_ScrollON() const;
    void TopIndex(int index);
    void SetPosition(int position);
    void Increase_n(int step);
    void SetMax();
    int CalculateTop() const;

    // Height of the thumb picture.
    static constexpr int ThumbHeight = 30;

signals:
    void ValueChanged(int value, int column);
    void Pop(int value, int column, int x, int y);
    void PopHeader(int row);
    void DoubleClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void Increment(int step);
    int CalculateTopInd() const;
    QString caption(int value, int column) const;
    void paintHeader(QPainter& p) const;
    void paintRows(QPainter& p) const;
    void paintScroll(QPainter& p) const;
    void drawTextCell(QPainter& p, int column, int value, int x, int baseline, bool selected) const;
    void drawButtonCell(QPainter& p, int column, int value, int x, int baseline, bool selected) const;

    int loads_ = 0;
};
