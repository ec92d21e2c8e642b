#include "app/ui/WindowScrolling.h"

#include "app/ui/WindowMenuBar.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace WindowScrolling {

namespace {

const char* const AreaName = "WindowScroller";

class Scroller final : public QScrollArea {
public:
    Scroller(QWidget& window, QSize least) : QScrollArea(&window), least_(least)
    {
        setObjectName(QLatin1String(AreaName));
        setFrameShape(QFrame::NoFrame);
        // Neither a tab stop nor a place the keyboard focus rests.
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(false);
        // The window's own painting shows through, as it did under the
        // content area alone.
        setAutoFillBackground(false);
        viewport()->setAutoFillBackground(false);
    }

    QSize least() const { return least_; }

protected:
    // Keys belong to the window's controls and its own key handling (the
    // editors' value keys and Tab, the speaking front end), not to the
    // scroll bars; the mouse and the wheel scroll.
    bool event(QEvent* event) override { return !WindowMenuBar::PassKeyOn(*event) && QScrollArea::event(event); }
    bool viewportEvent(QEvent* event) override
    {
        return WindowMenuBar::PassKeyOn(*event) || QScrollArea::viewportEvent(event);
    }

private:
    QSize least_;
};

Scroller* scrollerOf(const QWidget& content)
{
    // The content sits in the scroll area's viewport.
    QWidget* viewport = content.parentWidget();
    return viewport ? dynamic_cast<Scroller*>(viewport->parentWidget()) : nullptr;
}

} // namespace

QWidget* Attach(QWidget& window, QWidget* content, QSize least)
{
    if (!content)
        content = WindowMenuBar::MakeContent(window, 0);
    const QRect place = content->geometry();
    auto* area = new Scroller(window, least.isEmpty() ? place.size() : least);
    area->setGeometry(place);
    area->setWidget(content);
    // The scroll area fills what it is given; the window's painting shows
    // through the content area as before.
    content->setAutoFillBackground(false);
    area->show();
    Fit(window, *content, place.y());
    return content;
}

void Fit(QWidget& window, QWidget& content, int top)
{
    Scroller* area = scrollerOf(content);
    if (!area)
        return;
    area->setGeometry(0, top, window.width(), std::max(0, window.height() - top));
    // What the window shows of the content, less the room of each scroll bar
    // the content's least size calls for; a bar that one direction needs
    // can make the other need one too.
    const QSize least = area->least();
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    const QSize room = area->maximumViewportSize();
    bool wide = false;
    bool tall = false;
    for (int pass = 0; pass < 2; ++pass) {
        wide = least.width() > room.width() - (tall ? bar : 0);
        tall = least.height() > room.height() - (wide ? bar : 0);
    }
    const QSize shown(room.width() - (tall ? bar : 0), room.height() - (wide ? bar : 0));
    content.resize(shown.expandedTo(least));
}

QScrollArea* AreaOf(const QWidget& content) { return scrollerOf(content); }

} // namespace WindowScrolling
