#include "patterns/ui/PattShiftPanel.h"

#include <QKeyEvent>

PattShiftPanel::PattShiftPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PSC"));
}

void PattShiftPanel::keyPressEvent(QKeyEvent* event)
{
    if (KeyDown && KeyDown(*event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}
