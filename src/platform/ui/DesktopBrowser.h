#pragma once

#include "platform/Browser.h"

// The system's browser, as the desktop opens a web address.
class DesktopBrowser : public Browser::Opener {
public:
    void open(const QString& address) override;
};
