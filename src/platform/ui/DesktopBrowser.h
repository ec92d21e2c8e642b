#pragma once

#include "platform/Browser.h"

#include <QObject>
#include <QString>

// The system's browser, as the desktop opens a web address. Where the
// desktop's opener (xdg-open) is there, it is run and its answer heard: it
// ends with an exit code of its own when no browser showed the address ("no
// tool found", a browser that started and failed), while it may stay as long
// as the browser it started does. Elsewhere the toolkit opens the address,
// and says at once when it cannot.
class DesktopBrowser : public Browser::Opener {
public:
    DesktopBrowser() = default;
    // An opener still running (the browser it started still open) is left
    // to run on.
    ~DesktopBrowser() override;
    DesktopBrowser(const DesktopBrowser&) = delete;
    DesktopBrowser& operator=(const DesktopBrowser&) = delete;

    void open(const QString& address) override;
    // Whether an opener it ran has not ended yet.
    bool Waiting() const { return !running_.children().isEmpty(); }

    // xdg-open's exit codes for "a required tool could not be found" and
    // "the action failed" (a browser that started and failed).
    static constexpr int NoToolFound = 3;
    static constexpr int ActionFailed = 4;

private:
    QObject running_;
};
