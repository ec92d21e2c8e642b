#include "platform/Browser.h"

#include "platform/Dialogs.h"

namespace {

class OpensNothing final : public Browser::Opener {
public:
    void open(const QString&) override {}
};

OpensNothing g_opensNothing;
Browser::Opener* g_opener = &g_opensNothing;

} // namespace

namespace Browser {

Opener& opener() { return *g_opener; }

void setOpener(Opener* opener) { g_opener = opener ? opener : &g_opensNothing; }

void NotOpened(const QString& address) { Dialogs::message(QLatin1String(NotOpenedText) + address); }

} // namespace Browser
