#include "speech_front_end/ZoneSummaryWatch.h"

#include "app/Declaration_Module.h"
#include "device/AnswerWatch.h"
#include "device/DumpReq_Module.h"
#include "speech_front_end/QivClass.h"

namespace QIVS_Module {

namespace {

// A summary request's watch; received counts the summaries of its kind
// that have reached a tree (nothing is watched, or told, without one).
void watchSummary(int& latest, const int& received, const QString& told)
{
    if (!QIVC)
        return;
    AnswerWatch::TellIfCountStays(latest, [&received] { return QIVC ? received : -1; }, told);
}

// The requests whose answers are watched for now.
int latestZoneSummaryWatch = 0;
int latestLayerSummaryWatch = 0;

} // namespace

void ASK_ZoneSummary()
{
    DumpReq_Module::ASK_SUMMARY_SETUP(0);
    watchSummary(latestZoneSummaryWatch, QivClass::ZoneSummaries, ZoneSummaryLost);
}

void ASK_ZoneSummaryChoosing(int zone)
{
    if (QIVC)
        QIVC->ZoneToChoose = zone;
    ASK_ZoneSummary();
}

void ASK_LayerSummary()
{
    DumpReq_Module::ASK_SUMMARY_PROGRAM(0, Declaration_Module::CUR_CHANNEL);
    watchSummary(latestLayerSummaryWatch, QivClass::LayerSummaryCount, LayerSummaryLost);
}

} // namespace QIVS_Module
