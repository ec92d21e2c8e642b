#include "device/AnswerWatch.h"

#include "app/Speech_Module.h"
#include "device/FIFOClass.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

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

void AskAgainThenTell(FetchWatch& watch, std::function<void()> ask, std::function<int()> count,
                      std::function<bool()> wanted, const QString& told)
{
    ask();
    QObject* context = watchContext();
    if (!context)
        return;
    const int id = ++watch.latest;
    const int arrived = count();
    const auto unanswered = [&watch, id, arrived, count, wanted = std::move(wanted)] {
        return id == watch.latest && count() == arrived && wanted();
    };
    QTimer::singleShot(FIFOClass::AnswerTimeoutMs, context, [&watch, unanswered, ask = std::move(ask), count, told] {
        if (!unanswered())
            return;
        ask();
        QObject* stillWatched = watchContext();
        if (!stillWatched)
            return;
        QTimer::singleShot(FIFOClass::AnswerTimeoutMs, stillWatched, [&watch, unanswered, count, told] {
            if (!unanswered() || watch.toldAt == count())
                return;
            watch.toldAt = count();
            Speech_Module::Talk(told);
            Dialogs::receptionMessage(told);
        });
    });
}

} // namespace AnswerWatch
