#include "device/AnswerWatch.h"

#include "app/Speech_Module.h"
#include "device/FIFOClass.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QTimer>

namespace AnswerWatch {

void TellIfUnanswered(std::function<bool()> unanswered, const QString& told)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    QTimer::singleShot(FIFOClass::AnswerTimeoutMs, application, [unanswered = std::move(unanswered), told] {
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
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    const int id = ++watch.latest;
    const int arrived = count();
    const auto unanswered = [&watch, id, arrived, count, wanted = std::move(wanted)] {
        return id == watch.latest && count() == arrived && wanted();
    };
    QTimer::singleShot(FIFOClass::AnswerTimeoutMs, application, [&watch, unanswered, ask = std::move(ask), count, told] {
        if (!unanswered())
            return;
        ask();
        QTimer::singleShot(FIFOClass::AnswerTimeoutMs, QCoreApplication::instance(), [&watch, unanswered, count, told] {
            if (!unanswered() || watch.toldAt == count())
                return;
            watch.toldAt = count();
            Speech_Module::Talk(told);
            Dialogs::receptionMessage(told);
        });
    });
}

} // namespace AnswerWatch
