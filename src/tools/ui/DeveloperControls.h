#pragma once

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <QSize>
#include <QString>
#include <QWidget>

// The plain controls the developer windows lay out by hand: a caption or a
// button at its place, in the window's font or at a text size of its own
// (in pixels, so that the layout does not follow the screen's resolution);
// and the window around them.
namespace DeveloperControls {

// A document window with a close and a minimise box, deleted when it closes.
inline void ShapeFrame(QWidget& window, const char* name, const char* title)
{
    window.setObjectName(QLatin1String(name));
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
    window.setWindowTitle(QLatin1String(title));
}

// That window at a fixed size.
inline void ShapeWindow(QWidget& window, const char* name, const char* title, QSize size)
{
    ShapeFrame(window, name, title);
    window.setFixedSize(size);
}

// That window opening at size, which the user may make as small as a corner
// or as large as a wall of screens.
inline void ShapeResizableWindow(QWidget& window, const char* name, const char* title, QSize size)
{
    ShapeFrame(window, name, title);
    window.resize(size);
    window.setMinimumSize(64, 64);
    window.setMaximumSize(32000, 32000);
}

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

// A scroll bar at its place over minimum to maximum, at value, stepping by 1
// and by 20 a page, reporting while its thumb is dragged.
inline QScrollBar* scrollBar(QWidget* parent, Qt::Orientation orientation, QRect place, int minimum, int maximum,
                             int value)
{
    auto* bar = new QScrollBar(orientation, parent);
    bar->setGeometry(place);
    bar->setRange(minimum, maximum);
    bar->setValue(value);
    bar->setSingleStep(1);
    bar->setPageStep(20);
    return bar;
}

} // namespace DeveloperControls
