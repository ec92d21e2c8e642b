/*
 * A caption is drawn into the one-cell picture GS and then copied to its step's place in the row
 * picture GG, from which the paint event fills the widget. Both pictures are made on demand, so a
 * caption can be set before the row is first painted.
 */
#include "patterns/ui/SlidLabClass.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr int kCellWidth = 16;
constexpr int kCellHeight = 11;
constexpr int kBaseline = 9;
} // namespace

SlidLabClass::SlidLabClass(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SlidLabClass::open(int width)
{
    if (GS.isNull()) {
        GS = QImage(kCellWidth, kCellHeight, QImage::Format_RGB32);
        GS.fill(Qt::black);
    }
    if (GG.isNull()) {
        GG = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        GG.fill(Qt::black);
    }
    if (GG.width() < width) {
        QImage wider(width, GG.height(), QImage::Format_RGB32);
        wider.fill(Qt::black);
        QPainter(&wider).drawImage(0, 0, GG);
        GG = wider;
    }
}

void SlidLabClass::SetCaption(int step, const QString& text)
{
    const int x = step * StepSize;
    // This precedes the painter on GS, which needs an existing picture, and makes room for the
    // whole cell: step 3 at a StepSize of 21 starts at 63 and needs 79 columns.
    open(x + kCellWidth);
    {
        QPainter p(&GS);
        p.fillRect(0, 0, StepSize, kCellHeight, Qt::black);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(std::max(TextSize, 1));
        p.setFont(font);
        p.setPen(Qt::white);
        // The cell's own width cuts a long text.
        p.drawText(1, kBaseline, text);
    }
    QPainter(&GG).drawImage(x, 0, GS);
    update(x, 0, kCellWidth, kCellHeight);
}

void SlidLabClass::ChangeCols(int count)
{
    Cols = std::clamp(count, 0, 48);
    resize(Cols * StepSize, height());
}

void SlidLabClass::paintEvent(QPaintEvent*)
{
    open(width());
    QPainter(this).drawImage(0, 0, GG, 0, 0, Cols * StepSize, GG.height());
}
