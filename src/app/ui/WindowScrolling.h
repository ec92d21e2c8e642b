#pragma once

#include <QSize>

class QScrollArea;
class QWidget;

// A window that the user may make smaller than what it shows: its content
// area sits in a scroll area that fills the window below its menu bar and
// keeps at least the content's own size, so that a window made smaller shows
// a scroll bar for each side it cuts and every control stays within reach.
// At its own size or larger the content fills the window as before and no
// scroll bar shows.
//
// The window keeps its coordinates: its children stay at the places it gave
// them inside the content area, its own painting follows the content as it
// scrolls (WindowMenuBar::ShiftPainter), and keys go on to the window's own
// handling rather than scrolling.
namespace WindowScrolling {

// Puts content (the window's content area below its bar; none: one is made
// for the window's children) into a scroll area at its place and returns the
// content area. The content keeps at least `least` (empty: its size now).
QWidget* Attach(QWidget& window, QWidget* content, QSize least);
// Fits the scroll area to the window below the bar's `top` pixels, and the
// content to the larger of what the window shows and its least size.
void Fit(QWidget& window, QWidget& content, int top);
// The scroll area a window's content sits in; none for a window whose
// content does not scroll.
QScrollArea* AreaOf(const QWidget& content);

} // namespace WindowScrolling
