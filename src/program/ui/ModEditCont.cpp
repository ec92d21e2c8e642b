#include "program/ui/ModEditCont.h"

ModEditCont::ModEditCont(QWidget* parent) : QWidget(parent) { setVisible(false); }

void ModEditCont::ShowMe(const QString&, int, int, int width, int height, int)
{
    emit OnShow();
    setGeometry(0, 0, width, height);
    setVisible(true);
    raise();
}

void ModEditCont::HideMe()
{
    setVisible(false);
    emit OnHide();
}
