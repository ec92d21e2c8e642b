#include "platform/Dialogs.h"

#include <QList>
#include <QScopeGuard>
#include <QString>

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

struct Held {
    QString text;
    bool reception = false;
};
QList<Held> g_held;
// A message about received data is open or held.
bool g_receptionUp = false;

void show(const Held& held)
{
    if (!held.reception) {
        Dialogs::backend().message(held.text);
        return;
    }
    const auto closed = qScopeGuard([] { g_receptionUp = false; });
    Dialogs::backend().message(held.text);
}

void showOrHold(const Held& held)
{
    if (g_holding)
        g_held << held;
    else
        show(held);
}

} // namespace

namespace Dialogs {

Backend& backend() { return *g_backend; }

void setBackend(Backend* backend) { g_backend = backend ? backend : &g_none; }

void message(const QString& text) { showOrHold({text, false}); }

void receptionMessage(const QString& text)
{
    if (g_receptionUp)
        return;
    g_receptionUp = true;
    showOrHold({text, true});
}

void holdMessages() { g_holding = true; }

void releaseMessages()
{
    g_holding = false;
    // A message may itself lead to another one (or to holding again); each
    // is taken off the list before it shows.
    while (!g_holding && !g_held.isEmpty())
        show(g_held.takeFirst());
}

} // namespace Dialogs
