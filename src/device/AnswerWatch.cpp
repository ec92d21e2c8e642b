#include "device/AnswerWatch.h"

#include "app/Speech_Module.h"
#include "device/FIFOClass.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QPointer>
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

void TellIfUnanswered(std::function<bool()> unanswered, const QString& told)
{
    QObject* context = watchContext();
    if (!context)
        return;
    QTimer::singleShot(FIFOClass::AnswerTimeoutMs, context, [unanswered = std::move(unanswered), told] {
        if (!unanswered())
            return;
        Speech_Module::Talk(told);
        Dialogs::receptionMessage(told);
    });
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
    int heard = 0;        // messages heard from the keyboard when the wait began
    bool askedAgain = false;
    std::function<void()> ask;
    std::function<int()> count;
    std::function<bool()> wanted;
    QString told;
};

// One wait of the time limit. A keyboard heard from meanwhile is still
// working through what it was asked before, in order: it is given another
// wait rather than asked again or taken for silent.
void waitOnce(const std::shared_ptr<Watched>& watched)
{
    QObject* context = watchContext();
    if (!context)
        return;
    watched->heard = FIFOClass::KeyboardMessages;
    QTimer::singleShot(FIFOClass::AnswerTimeoutMs, context, [watched] {
        Watched& w = *watched;
        if (w.id != w.watch->latest || w.count() != w.arrived || !w.wanted())
            return;
        if (FIFOClass::KeyboardMessages != w.heard) {
            waitOnce(watched);
            return;
        }
        if (!w.askedAgain) {
            w.askedAgain = true;
            w.ask();
            waitOnce(watched);
            return;
        }
        if (w.watch->toldAt == w.count())
            return;
        w.watch->toldAt = w.count();
        Speech_Module::Talk(w.told);
        Dialogs::receptionMessage(w.told);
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
    waitOnce(watched);
}

QString FetchUnansweredText(const QString& askedFor)
{
    return QStringLiteral("The keyboard did not answer the request for %1; the editor shows its own copy until the "
                          "keyboard answers.")
        .arg(askedFor);
}

} // namespace AnswerWatch
