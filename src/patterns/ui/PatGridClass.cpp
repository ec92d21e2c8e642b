/*
 * Draws the cell states into an off-screen image and copies that image to the widget when it is
 * painted. SetValue redraws a single cell, while ChangeCols and the paint event redraw the grid
 * through PaintMe; a press goes the other way, from pixel to cell to the Click signal. Rows and
 * StepSize must be set before drawing, since cell positions are computed from them.
 */
#include "patterns/ui/PatGridClass.h"

#include "controls/ui/Pictures.h"

#include <QPainter>

namespace {

const QPixmap& picture(PatGridCells::Led led)
{
    switch (led) {
    case PatGridCells::Led::Gn: return Pictures::patLedGn();
    case PatGridCells::Led::Og: return Pictures::patLedOg();
    case PatGridCells::Led::Ye: return Pictures::patLedYe();
    case PatGridCells::Led::Nil: break;
    }
    return Pictures::patLedNil();
}

} // namespace

PatGridClass::PatGridClass(QWidget* parent) : CanvasControl(PressAndRelease, parent) {}

void PatGridClass::drawCell(QImage& surface, int row, int column) const
{
    PatGridCells::Led led;
    // led has no value until PictureAt returns true, so this return must stay ahead of its use.
    if (!Cells.PictureAt(row, column, led))
        return;
    QPainter p(&surface);
    // The picture replaces the cell's pixels whole, its transparent edge too,
    // so a dark LED drawn over a lit one leaves nothing of it.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawPixmap(Cells.PictureLeft(column), Cells.PictureTop(row), picture(led));
}

void PatGridClass::SetValue(int row, int column, int state)
{
    if (Cells.Set(row, column, state))
        PaintStep(row, column);
}

void PatGridClass::ChangeCols(int columns)
{
    Cells.Cols = columns < 0 ? 0 : columns > PatGridCells::MaxCols ? PatGridCells::MaxCols : columns;
    // Uses the clamped count: 16 columns of 21 pixels make a width of 336.
    resize(Cells.Cols * Cells.StepSize, height());
    PaintMe();
}

void PatGridClass::PaintMe()
{
    QImage& surface = drawingSurface(surface_, painting_);
    surface.fill(Qt::transparent);
    for (int column = 0; column < Cells.ShownCols(); ++column)
        for (int row = 0; row < Cells.ShownRows(); ++row)
            drawCell(surface, row, column);
}

void PatGridClass::PaintStep(int row, int column)
{
    // Negative indexes pass this test and are dropped by PictureAt.
    if (row < Cells.ShownRows() && column < Cells.ShownCols())
        drawCell(drawingSurface(surface_, painting_), row, column);
}

bool PatGridClass::canvasPress(int x, int y, bool)
{
    // With one row, 16 columns and a step of 21, a press at (50, 5) gives row 0, column 2.
    const PatGridCells::Cell cell = Cells.CellAt(x, y);
    emit Click(cell.row, cell.column);
    return false;
}

void PatGridClass::paintEvent(QPaintEvent*)
{
    // Drawing from the paint event must not ask for another paint.
    painting_ = true;
    PaintMe();
    painting_ = false;
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}
