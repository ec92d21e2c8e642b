#include "speech_front_end/ZoneSummaryWatch.h"

#include "device/AnswerWatch.h"
#include "device/DumpReq_Module.h"
#include "speech_front_end/QivClass.h"

namespace QIVS_Module {

namespace {
// The request whose answer is watched for now.
int latestZoneSummaryWatch = 0;
} // namespace

void ASK_ZoneSummary()
{
    DumpReq_Module::ASK_SUMMARY_SETUP(0);
    if (!QIVC)
        return;
    const int watch = ++latestZoneSummaryWatch;
    const int arrived = QIVC->ZoneSummaries;
    AnswerWatch::TellIfUnanswered(
        [watch, arrived] { return watch == latestZoneSummaryWatch && QIVC && QIVC->ZoneSummaries == arrived; },
        ZoneSummaryLost);
}

} // namespace QIVS_Module
