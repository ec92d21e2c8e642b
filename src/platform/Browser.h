#pragma once

#include <QString>

// A web address leaves the editor through this seam: the desktop's opener
// shows it in the system's browser, a test's records it.
namespace Browser {

class Opener {
public:
    virtual ~Opener() = default;
    virtual void open(const QString& address) = 0;
};

Opener& opener();
// Installs an opener (not owned); nullptr restores the one that opens
// nothing, which is what runs before the desktop's is installed.
void setOpener(Opener* opener);

} // namespace Browser
