#include "controls/DoubleClickWindow.h"

#include <QElapsedTimer>

namespace {

qint64 MonotonicMilliseconds()
{
    static QElapsedTimer since = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return since.elapsed();
}

} // namespace

DoubleClickWindow::DoubleClickWindow() : clock_(MonotonicMilliseconds) {}

void DoubleClickWindow::Open() { openedAt_ = clock_(); }

bool DoubleClickWindow::IsOpen() const
{
    // A press exactly 500 ms after the first one is already too late, as the
    // window's timer would have fired by then.
    return openedAt_ && clock_() - *openedAt_ < Period;
}

bool DoubleClickWindow::Complete()
{
    const bool open = IsOpen();
    Close();
    return open;
}
