#include "main/ui/FrameViewPrgControl.h"

FrameViewPrgControl::FrameViewPrgControl(QWidget* parent)
    : QWidget(parent)
{
}

FrameViewPrgControl::~FrameViewPrgControl() = default;
