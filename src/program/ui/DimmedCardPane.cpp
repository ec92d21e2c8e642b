/*
 * Runs the life of a dimmed pane over its host: built parked and hidden, fitted by placeOver,
 * shown by showNow and parked again by HideMe. Parking shrinks the pane and showNow doesn't move
 * it, so placeOver has to come before every showing. A derived class supplies ExecuteMe, and
 * nothing here hides the pane after a confirmation.
 */
#include "program/ui/DimmedCardPane.h"

#include "controls/ui/Button_Class.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/QvsGridControl.h"
#include "main/ui/WindowKeys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kDimGrey = 64;
constexpr int kMostUsageRows = 16;

} // namespace

DimmedCardPane::DimmedCardPane(QWidget* parent, const QRect& card) : QWidget(parent)
{
    BarCan4 = new SkinCard(this);
    BarCan4->setObjectName(QStringLiteral("BarCan4"));
    BarCan4->setGeometry(card);
    move(-1000, -1000);
    resize(100, 100);
    setVisible(false);
}

void DimmedCardPane::placeOver(int width, int height)
{
    setGeometry(0, 0, width, height);
    // A 400-pixel card in a 1000-pixel host lands at x 300; a card wider than the host gets a
    // negative x.
    BarCan4->move((width - BarCan4->width()) / 2, BarCan4->y());
    BarCan4->PunchSkin();
}

void DimmedCardPane::showNow()
{
    // Raised while the pane is still hidden, so directly connected slots can fill the card before
    // it appears. HideMe is the mirror image: OnHide comes when the pane is already gone.
    emit OnShow();
    raise();
    setVisible(true);
}

void DimmedCardPane::HideMe()
{
    move(-1000, -1000);
    resize(100, 100);
    setVisible(false);
    emit OnHide();
}

Button_Class* DimmedCardPane::makeButton(QWidget* card, const QString& caption, const QRect& place)
{
    auto* button = SkinCard::MakeButton(card, caption);
    button->setGeometry(place);
    return button;
}

QLabel* DimmedCardPane::makeLabel(QWidget* card, const QString& text, const QPoint& at)
{
    auto* label = new QLabel(text, card);
    label->setGeometry(at.x(), at.y(), 183, 18);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFont(DrawingHelpers::PixelFont(11, false));
    label->setStyleSheet(QStringLiteral("color: #D1D1D1; background: transparent;"));
    return label;
}

QvsGridControl* DimmedCardPane::makeGrid(QWidget* card, const QRect& place, int width0, int width1, int width2,
                                         int columns)
{
    auto* grid = new QvsGridControl(card);
    grid->setGeometry(place);
    // Without a heading, rows times RowHeight is the full height, which fitRows counts on.
    grid->HeadHeight = 0;
    grid->RowHeight = 20;
    grid->TextSize = 12;
    grid->DisplayType = 2;
    grid->Initialize(width0, width1, width2, columns);
    grid->SetCustomColors(1, false);
    return grid;
}

void DimmedCardPane::fitRows(QvsGridControl& grid, int rows)
{
    // The count is stored even when it is 0, so a hidden grid doesn't keep its former rows.
    grid.setRows(rows);
    if (rows < 1) {
        grid.setVisible(false);
        return;
    }
    // With 20-pixel rows, 5 rows make 100 pixels and 40 rows stop at 320.
    grid.resize(grid.width(), std::min(rows, kMostUsageRows) * grid.RowHeight);
    grid.setVisible(true);
    grid.PaintMe();
}

void DimmedCardPane::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.drawPixmap(0, 0, Global_Module::MakeDimmer(width(), height(), kDimGrey));
}

void DimmedCardPane::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const QRect card = BarCan4->geometry();
    // A press that the card's controls ignore also travels up to here, hence the test. The bounds
    // are strict: for a card at x 300, 400 wide, 301 to 699 count as inside.
    const bool insideCard = card.left() < p.x() && p.x() < card.left() + card.width() && card.top() < p.y()
        && p.y() < card.top() + card.height();
    // Accepted on either side of the card's edge, so the press doesn't go on to the host.
    event->accept();
    if (!insideCard)
        HideMe();
}

void DimmedCardPane::keyPressEvent(QKeyEvent* event)
{
    // Keys the pane's controls leave (Return and Enter among them) arrive
    // here; they go on to the host either way.
    const QString key = Win_Manage_Module::KeyText(*event);
    event->ignore();
    // The visibility test keeps a parked pane from confirming.
    if (isVisible() && (key == QString(QChar(13)) || key == QString(QChar(3))))
        ExecuteMe();
}
