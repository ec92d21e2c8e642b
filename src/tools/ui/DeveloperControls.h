#pragma once

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

// The plain controls the developer windows lay out by hand: a caption or a
// button at its place, in the window's font or at a text size of its own
// (in pixels, so that the layout does not follow the screen's resolution).
namespace DeveloperControls {

inline void SetTextSize(QWidget* control, int textSize)
{
    if (textSize <= 0)
        return;
    QFont font = control->font();
    font.setPixelSize(textSize);
    control->setFont(font);
}

inline QLabel* label(QWidget* parent, const char* text, QRect place, int textSize = 0)
{
    auto* l = new QLabel(QLatin1String(text), parent);
    l->setGeometry(place);
    SetTextSize(l, textSize);
    return l;
}

inline QPushButton* button(QWidget* parent, const char* text, QRect place, int textSize = 0)
{
    auto* b = new QPushButton(QLatin1String(text), parent);
    b->setGeometry(place);
    SetTextSize(b, textSize);
    return b;
}

} // namespace DeveloperControls
