#include "main/ui/FrameViewStpControl.h"

FrameViewStpControl::FrameViewStpControl(QWidget* parent)
    : QWidget(parent)
{
}

FrameViewStpControl::~FrameViewStpControl() = default;
