#include "platform/Dialogs.h"

#include <QStringList>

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
bool g_holding = false;
QStringList g_held;

} // namespace

namespace Dialogs {

Backend& backend() { return *g_backend; }

void setBackend(Backend* backend) { g_backend = backend ? backend : &g_none; }

void message(const QString& text)
{
    if (g_holding)
        g_held << text;
    else
        backend().message(text);
}

void holdMessages() { g_holding = true; }

void releaseMessages()
{
    g_holding = false;
    // A message may itself lead to another one (or to holding again); each
    // is taken off the list before it shows.
    while (!g_holding && !g_held.isEmpty())
        backend().message(g_held.takeFirst());
}

} // namespace Dialogs
