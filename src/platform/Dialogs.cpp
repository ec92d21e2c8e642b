#include "platform/Dialogs.h"

namespace {

class NoDialogs final : public Dialogs::Backend {
public:
    int ask(const QString&, Dialogs::Buttons, Dialogs::Answer) override { return Dialogs::Cancel; }
    void message(const QString&) override {}
    QString openFile(const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    int runModal(QObject*) override { return 0; }
};

NoDialogs g_none;
Dialogs::Backend* g_backend = &g_none;

} // namespace

namespace Dialogs {

Backend& backend() { return *g_backend; }

void setBackend(Backend* backend) { g_backend = backend ? backend : &g_none; }

} // namespace Dialogs
