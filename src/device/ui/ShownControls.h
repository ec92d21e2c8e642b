#pragma once

#include "device/ReceptionControls.h"

#include <QLabel>
#include <QProgressBar>

// The reception controls a window lends to an engine, each shown by one of
// its widgets and living as long as that widget.
namespace ShownControls {

inline StaticText* StatusShownBy(QLabel* label)
{
    auto* status = new StaticText(label);
    QObject::connect(status, &StaticText::captionChanged, label, &QLabel::setText);
    return status;
}

inline ProgressBar* ProgressShownBy(QProgressBar* bar)
{
    auto* progress = new ProgressBar(bar);
    QObject::connect(progress, &ProgressBar::changed, bar, [bar](int value, int maximum) {
        bar->setRange(0, maximum);
        bar->setValue(value);
    });
    return progress;
}

} // namespace ShownControls
