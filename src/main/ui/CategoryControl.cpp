#include "main/ui/CategoryControl.h"

CategoryControl::CategoryControl(QWidget* parent)
    : QWidget(parent)
{
}

CategoryControl::~CategoryControl() = default;
