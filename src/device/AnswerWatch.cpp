#include "device/AnswerWatch.h"

#include "app/Speech_Module.h"
#include "device/FIFOClass.h"
#include "device/SpoolClass.h"
#include "device/StoreSettle.h"
#include "midi/MIDI_OSX_Module.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <memory>

namespace AnswerWatch {

namespace {

// What the watches' timers hang on, so that dropping it drops them all.
QPointer<QObject> watches;

QObject* watchContext()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!watches && application)
        watches = new QObject(application);
    return watches;
}

} // namespace

void DropAll() { delete watches.data(); }

void Hearing::Begin()
{
    heard_ = FIFOClass::KeyboardMessages;
    extra_ = 0;
}

bool Hearing::WaitAgain()
{
    const bool heard = FIFOClass::KeyboardMessages != heard_;
    heard_ = FIFOClass::KeyboardMessages;
    if (!heard || extra_ >= MostExtraWaits)
        return false;
    ++extra_;
    return true;
}

namespace {

// One period of the time limit of a wait for an answer: once it has passed,
// settled() says whether the wait is over, and otherwise the keyboard heard
// from meanwhile gets another period before unanswered() runs.
void period(Hearing hearing, std::function<bool()> settled, std::function<void()> unanswered)
{
    QObject* context = watchContext();
    if (!context)
        return;
    // Never before the period is up (a coarse timer may fire a twentieth
    // early): an answer as late as the period must not be told of.
    QTimer::singleShot(FIFOClass::AnswerTimeoutMs, Qt::PreciseTimer, context,
                       [hearing, settled = std::move(settled), unanswered = std::move(unanswered)]() mutable {
                           if (settled())
                               return;
                           if (hearing.WaitAgain())
                               period(hearing, std::move(settled), std::move(unanswered));
                           else
                               unanswered();
                       });
}

// A wait for an answer, from now.
void awaitAnswer(std::function<bool()> settled, std::function<void()> unanswered)
{
    Hearing hearing;
    hearing.Begin();
    period(hearing, std::move(settled), std::move(unanswered));
}

} // namespace

void Tell(const QString& told)
{
    Speech_Module::Talk(told);
    Dialogs::receptionMessage(told);
}

void TellIfUnanswered(std::function<bool()> unanswered, const QString& told)
{
    IfUnanswered(std::move(unanswered), [told] { Tell(told); });
}

void IfUnanswered(std::function<bool()> unanswered, std::function<void()> then)
{
    awaitAnswer([unanswered = std::move(unanswered)] { return !unanswered(); }, std::move(then));
}

void TellIfCountStays(int& latest, std::function<int()> count, const QString& told)
{
    const int watch = ++latest;
    const int arrived = count();
    TellIfUnanswered([&latest, count = std::move(count), watch, arrived] { return watch == latest && count() == arrived; },
                     told);
}

namespace {

// A fetch watched by AskAgainThenTell, between its waits.
struct Watched {
    FetchWatch* watch = nullptr;
    int id = 0;
    int arrived = 0;      // answers counted when it was asked
    std::function<void()> ask;
    std::function<int()> count;
    std::function<bool()> wanted;
    QString told;
    // Still unanswered, and still the fetch its window waits for.
    bool unanswered() const { return id == watch->latest && count() == arrived && wanted(); }
};

// The wait after the fetch was asked for again: its silence is told once.
void waitAfterAskingAgain(const std::shared_ptr<Watched>& watched)
{
    awaitAnswer([watched] { return !watched->unanswered(); }, [watched] {
        Watched& w = *watched;
        if (w.watch->toldAt == w.count())
            return;
        w.watch->toldAt = w.count();
        Tell(w.told);
    });
}

} // namespace

void AskAgainThenTell(FetchWatch& watch, std::function<void()> ask, std::function<int()> count,
                      std::function<bool()> wanted, const QString& told)
{
    ask();
    if (!watchContext())
        return;
    auto watched = std::make_shared<Watched>();
    watched->watch = &watch;
    watched->id = ++watch.latest;
    watched->arrived = count();
    watched->ask = std::move(ask);
    watched->count = std::move(count);
    watched->wanted = std::move(wanted);
    watched->told = told;
    awaitAnswer([watched] { return !watched->unanswered(); }, [watched] {
        // The keyboard may have gone and come back unseen during the silence.
        PortWatch::OpenAgain();
        watched->ask();
        waitAfterAskingAgain(watched);
    });
}

namespace {

// A message being settled: the next one due waits for it.
bool settlingOne = false;

void repeatThenSettle(const std::shared_ptr<const Unanswered>& sent, int repeats)
{
    QObject* context = watchContext();
    if (!context)
        return;
    QTimer::singleShot(SpoolClass::AckTimeoutMs, context, [sent, repeats] {
        if (!sent->owed() || StoreSettle::Quitting())
            return;
        if (repeats < SpoolClass::MaxRepeats) {
            sent->sendAgain();
            repeatThenSettle(sent, repeats + 1);
            return;
        }
        if (settlingOne) {
            repeatThenSettle(sent, repeats);
            return;
        }
        settlingOne = true;
        const auto settled = qScopeGuard([] { settlingOne = false; });
        sent->settle();
    });
}

} // namespace

void RepeatThenSettle(std::shared_ptr<const Unanswered> sent) { repeatThenSettle(sent, 0); }

QString FetchUnansweredText(const QString& askedFor)
{
    return QStringLiteral("The keyboard did not answer the request for %1; the editor shows its own copy until the "
                          "keyboard answers.")
        .arg(askedFor);
}

} // namespace AnswerWatch
