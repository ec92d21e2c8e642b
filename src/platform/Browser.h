#pragma once

#include <QString>

// A web address leaves the editor through this seam: the desktop's opener
// shows it in the system's browser, a test's records it.
namespace Browser {

class Opener {
public:
    virtual ~Opener() = default;
    // Shows the address; when no browser can be started for it, the opener
    // calls NotOpened, at once or as soon as it knows.
    virtual void open(const QString& address) = 0;
};

Opener& opener();
// Installs an opener (not owned); nullptr restores the one that opens
// nothing, which is what runs before the desktop's is installed.
void setOpener(Opener* opener);

inline const char* NotOpenedText = "No web browser could be started. Open this address in a browser: ";
// Tells the user, through the dialog seam, that no browser could show the
// address: gives the address and, where it is found (Folders::readmeFile),
// the README on this computer, which needs no browser.
void NotOpened(const QString& address);

} // namespace Browser
