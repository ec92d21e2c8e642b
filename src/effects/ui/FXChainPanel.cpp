/*
 * Paints a row of captioned cells, one for each counted box; DrawChain sets the count and
 * SetCaption can only raise it, and both leave the drawing to paintEvent through update().
 */
#include "effects/ui/FXChainPanel.h"

#include "effects/FXWindows.h"
#include "model/FXChainClass.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int CellWidth = 60;
constexpr int CellGap = 2;

} // namespace

FXChainPanel::FXChainPanel(QWidget* parent) : QWidget(parent) {}

void FXChainPanel::DrawChain(int boxes)
{
    NoOfFX = std::clamp(boxes, 0, FXChainClass::BoxCount);
    update();
}

void FXChainPanel::SetCaption(int box)
{
    // With a count of 3, box 4 raises it to 5. The caption itself is fetched while painting.
    NoOfFX = std::max(NoOfFX, std::min(box + 1, FXChainClass::BoxCount));
    update();
}

void FXChainPanel::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(24, 24, 28));
    QFont font = g.font();
    font.setPixelSize(10);
    g.setFont(font);
    for (int box = 0; box < NoOfFX; ++box) {
        const QRect cell(2 + box * (CellWidth + CellGap), 3, CellWidth, height() - 6);
        g.fillRect(cell, QColor(50, 70, 100));
        g.setPen(QColor(150, 180, 220));
        g.drawRect(cell.adjusted(0, 0, -1, -1));
        g.setPen(Qt::white);
        g.drawText(cell, Qt::AlignCenter, FXWindows::ChainMapCaption(box));
    }
}
