/*
 * Keeps the last played note while AcceptArpKey is set, and offers key presses to the host's
 * KeyDown before Qt's own handling.
 */
#include "arpeggiator/ui/PattShiftControl.h"

#include <QKeyEvent>

PattShiftControl::PattShiftControl(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PSC"));
}

void PattShiftControl::SetByKey(int key)
{
    if (AcceptArpKey)
        KeySet = key;
}

void PattShiftControl::keyPressEvent(QKeyEvent* event)
{
    if (KeyDown && KeyDown(*event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}
