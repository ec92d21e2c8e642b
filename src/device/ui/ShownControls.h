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
    status->View.install(label, {[label](const QString& caption) { label->setText(caption); }});
    return status;
}

inline ProgressBar* ProgressShownBy(QProgressBar* bar)
{
    auto* progress = new ProgressBar(bar);
    progress->View.install(bar, {[bar](int value, int maximum) {
                               bar->setRange(0, maximum);
                               bar->setValue(value);
                           }});
    return progress;
}

// The status line of the small progress windows: "-" in the system font at
// 11 points, black, left-aligned on one line.
inline QLabel* StatusLine(QWidget* parent, const QRect& geometry)
{
    auto* label = new QLabel(QStringLiteral("-"), parent);
    label->setObjectName(QStringLiteral("Stat"));
    label->setGeometry(geometry);
    QFont font = label->font();
    font.setPointSize(11);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(false);
    return label;
}

// Their bar: 0 of 100, without a text of its own.
inline QProgressBar* ProgressLine(QWidget* parent, const QRect& geometry)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QStringLiteral("PBar"));
    bar->setGeometry(geometry);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}

} // namespace ShownControls
