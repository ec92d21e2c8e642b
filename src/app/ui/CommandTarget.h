#pragma once

#include <QString>

// A window that serves some menu commands itself while it is the frontmost
// window. Returns true when it handled the command.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    virtual bool handleCommand(const QString& name) = 0;
};
