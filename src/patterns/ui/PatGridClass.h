#pragma once

#include "controls/ui/CanvasControl.h"
#include "patterns/PatGridCells.h"

#include <QImage>

// A grid of LED pictures, one per row and column, that reports a press on a
// cell with its row and column. The step-pattern editor shows its steps'
// on/off LEDs with it as a single row. Cells are drawn at once when set; the
// paint event draws them all again.
class PatGridClass : public CanvasControl {
    Q_OBJECT
public:
    explicit PatGridClass(QWidget* parent = nullptr);

    // States, picture sets per column, step size, rows and columns.
    PatGridCells Cells;

    void SetValue(int row, int column, int state);
    // Shows `columns` columns (0 to 48) and makes the control that many
    // steps wide; the states of columns shown again are kept.
    void ChangeCols(int columns);
    void PaintMe();
    void PaintStep(int row, int column);

    // What the grid shows.
    const QImage& Surface() const { return surface_; }

signals:
    void Click(int row, int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Reports the cell and keeps no press, so no drag or release follows.
    bool canvasPress(int x, int y, bool contextual) override;

private:
    void drawCell(QImage& surface, int row, int column) const;

    QImage surface_;
    bool painting_ = false;
};
