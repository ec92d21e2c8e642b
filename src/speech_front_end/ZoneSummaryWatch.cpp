#include "speech_front_end/ZoneSummaryWatch.h"

#include "app/Speech_Module.h"
#include "device/DumpReq_Module.h"
#include "device/FIFOClass.h"
#include "platform/Dialogs.h"
#include "speech_front_end/QivClass.h"

#include <QCoreApplication>
#include <QTimer>

namespace QIVS_Module {

namespace {
// The request whose answer is watched for now.
int latestZoneSummaryWatch = 0;
} // namespace

void ASK_ZoneSummary()
{
    DumpReq_Module::ASK_SUMMARY_SETUP(0);
    QCoreApplication* application = QCoreApplication::instance();
    if (!QIVC || !application)
        return;
    const int watch = ++latestZoneSummaryWatch;
    const int arrived = QIVC->ZoneSummaries;
    QTimer::singleShot(FIFOClass::AnswerTimeoutMs, application, [watch, arrived] {
        if (watch != latestZoneSummaryWatch || !QIVC || QIVC->ZoneSummaries != arrived)
            return;
        Speech_Module::Talk(ZoneSummaryLost);
        Dialogs::receptionMessage(ZoneSummaryLost);
    });
}

} // namespace QIVS_Module
