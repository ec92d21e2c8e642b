#include "platform/Dialogs.h"

#include <QList>
#include <QScopeGuard>
#include <QString>

#include <cstdio>

namespace {

using Dialogs::toStandardError;

class NoDialogs : public Dialogs::Backend {
public:
    int ask(const QString&, Dialogs::Buttons, Dialogs::Answer) override { return Dialogs::Cancel; }
    void message(const QString&) override {}
    QString openFile(const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    int runModal(QObject*) override { return 0; }
};

NoDialogs g_none;

// What a quit the system asked for leaves: nothing opens, as before the
// desktop's dialogs are installed, and a message is written where whoever
// stopped the editor can read it.
class Quitting final : public NoDialogs {
public:
    void message(const QString& text) override { toStandardError(text); }
    void alert(const QString&) override {}
};

Quitting g_quitting;
Dialogs::Backend* g_backend = &g_none;
bool g_holding = false;
// Pop-up menus up now (Dialogs::MenuUp).
int g_menusUp = 0;
bool g_systemQuit = false;
// PlaceAfterOutcome objects alive, and those among them owed by any answer.
int g_placesHeld = 0;
int g_placesHeldForAny = 0;

struct Held {
    QString text;
    bool reception = false;
    // On standard error already (an alert).
    bool alert = false;
};
QList<Held> g_held;
// A message about received data is open or held.
bool g_receptionUp = false;

void show(const Held& held)
{
    if (held.alert) {
        Dialogs::backend().alert(held.text);
        return;
    }
    if (!held.reception) {
        Dialogs::backend().message(held.text);
        return;
    }
    const auto closed = qScopeGuard([] { g_receptionUp = false; });
    Dialogs::backend().message(held.text);
}

// Nothing holds a message during a quit the system asked for: it goes where
// whoever stopped the editor reads it, at once.
bool holdingNow() { return (g_holding || g_menusUp > 0) && !g_systemQuit; }

void showOrHold(const Held& held)
{
    if (holdingNow())
        g_held << held;
    else
        show(held);
}

void showHeld()
{
    // A message may itself lead to another one (or to holding again); each
    // is taken off the list before it shows.
    while (!holdingNow() && !g_held.isEmpty())
        show(g_held.takeFirst());
}

} // namespace

namespace Dialogs {

Backend& backend() { return g_systemQuit ? g_quitting : *g_backend; }

void setBackend(Backend* backend) { g_backend = backend ? backend : &g_none; }

void beginSystemQuit()
{
    if (g_systemQuit)
        return;
    g_systemQuit = true;
    g_holding = false;
    while (!g_held.isEmpty()) {
        const Held held = g_held.takeFirst();
        if (!held.alert)
            toStandardError(held.text);
    }
    g_backend->closeAll();
}

bool systemQuitting() { return g_systemQuit; }

PlaceAfterOutcome::PlaceAfterOutcome(Answers answers) : answers_(answers)
{
    ++g_placesHeld;
    if (answers_ == Answers::Any)
        ++g_placesHeldForAny;
}
PlaceAfterOutcome::~PlaceAfterOutcome()
{
    --g_placesHeld;
    if (answers_ == Answers::Any)
        --g_placesHeldForAny;
}
bool PlaceAfterOutcome::Owes(int answer)
{
    return g_placesHeldForAny > 0 || (answer == Yes && g_placesHeld > 0);
}

void placeAfterOutcome() { g_backend->placeAfterOutcome(); }

void resetSystemQuit() { g_systemQuit = false; }

void message(const QString& text) { showOrHold({text, false}); }

void alert(const QString& text)
{
    toStandardError(text);
    if (!g_systemQuit)
        showOrHold({text, false, true});
}

void toStandardError(const QString& text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
}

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
    showHeld();
}

MenuUp::MenuUp() { ++g_menusUp; }

MenuUp::~MenuUp()
{
    --g_menusUp;
    showHeld();
}

} // namespace Dialogs
