/*
 * Keeps the current opener behind a pointer that is never null, and words the message for an
 * address that could not be shown.
 */
#include "platform/Browser.h"

#include "platform/Dialogs.h"
#include "platform/Folders.h"

namespace {

class OpensNothing final : public Browser::Opener {
public:
    void open(const QString&) override {}
};

OpensNothing g_opensNothing;
Browser::Opener* g_opener = &g_opensNothing;

const char* const ReadmeText = "The README on this computer says how the editor is used: ";

} // namespace

namespace Browser {

Opener& opener() { return *g_opener; }

void setOpener(Opener* opener) { g_opener = opener ? opener : &g_opensNothing; }

void NotOpened(const QString& address)
{
    QString text = QLatin1String(NotOpenedText) + address;
    // With an empty path the second line is left out and the message ends with the address.
    if (const QString readme = Folders::readmeFile(); !readme.isEmpty())
        text += QLatin1Char('\n') + QLatin1String(ReadmeText) + readme;
    Dialogs::message(text);
}

} // namespace Browser
