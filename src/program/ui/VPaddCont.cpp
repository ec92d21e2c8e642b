#include "program/ui/VPaddCont.h"

VPaddCont::VPaddCont(QWidget* parent) : QWidget(parent) { setVisible(false); }

void VPaddCont::ShowMe(const QString&, int, int, int width, int height)
{
    emit OnShow();
    setGeometry(0, 0, width, height);
    setVisible(true);
    raise();
}

void VPaddCont::HideMe()
{
    setVisible(false);
    emit OnHide();
}
