#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

// The double-click window of one drawn list: a first press opens it, a second
// press completes a double click only while it is open, and it closes 500 ms
// after the first press or when a double click completes. Each list owns one,
// so a press on one list never completes a double click on another.
//
// Time comes from a clock of milliseconds that only ever goes forward; tests
// hand in their own so that no test waits on real time.
class DoubleClickWindow {
public:
    using Clock = std::function<qint64()>;
    static constexpr qint64 Period = 500;

    DoubleClickWindow();

    void SetClock(Clock clock) { clock_ = std::move(clock); }
    // A first press: the window runs anew from now.
    void Open();
    // The window is open: a second press now completes a double click.
    bool IsOpen() const;
    // A second press: true when it completes a double click. Either way the
    // window is closed afterwards.
    bool Complete();
    void Close() { openedAt_.reset(); }

private:
    Clock clock_;
    std::optional<qint64> openedAt_;
};
