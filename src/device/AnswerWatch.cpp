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

} // namespace AnswerWatch
