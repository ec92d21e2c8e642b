// A riff's start and stop: bar, beat and fraction as one tick position in
// the zone, shown on the riff page and sent in two halves.
#include "multi/New_SetupModule.h"

#include "app/Declaration_Module.h"
#include "main/Program_Banks_Module.h"
#include "model/MultiClass.h"
#include "multi/SetupView.h"

#include <algorithm>

namespace {

constexpr int RiffGroup = SetupGroup::Riff;
constexpr int TicksPerBeat = 960;
constexpr int TicksPerBar = 4 * TicksPerBeat;
constexpr int LastBar = 100;
// A parameter message carries 14 bits of value: the position goes as the
// count of 8192s and the rest.
constexpr int Half = 8192;

int ticks(int bar, int beat, int fraction) { return (bar - 1) * TicksPerBar + (beat - 1) * TicksPerBeat + fraction; }

bool riffPageShown()
{
    if (Declaration_Module::Setup_Win <= 0)
        return false;
    const SetupView::RiffPageHooks page = SetupView::SetupRiff.current();
    return page.SetupRiffON && page.SetupRiffON();
}

void showPoint(int position, SetupView::RiffField bar)
{
    using H = SetupView::RiffPageHooks;
    const auto field = [bar](int step) { return SetupView::RiffField(int(bar) + step); };
    SetupView::SetupRiff.run(&H::SetValue, field(0), position / TicksPerBar + 1);
    SetupView::SetupRiff.run(&H::SetValue, field(1), position % TicksPerBar / TicksPerBeat + 1);
    SetupView::SetupRiff.run(&H::SetValue, field(2), position % TicksPerBeat);
}

void sendPoint(const MultiClass& multi, int zone, int highId, int position)
{
    const auto& table = New_SetupModule::MLT_RIFF;
    const QvSVirPRGCont& high = table.at(std::size_t(highId));
    const QvSVirPRGCont& low = table.at(std::size_t(highId + 1));
    multi.Upd_Zone(zone, highId, position / Half, high.NRPN_s, high.NRPN_i, high.NRPN_p);
    multi.Upd_Zone(zone, highId + 1, position % Half, low.NRPN_s, low.NRPN_i, low.NRPN_p);
}

} // namespace

namespace New_SetupModule {

void Change_Riff_Start(int zone, int bar, int beat, int fraction)
{
    MultiClass* multi = Program_Banks_Module::NQ4SET.get();
    if (!multi)
        return;
    const int position = ticks(bar, beat, fraction);
    multi->w_MULTI_PAR_VALUE(RiffGroup, zone, RiffStartId, position);
    // The stop lies at least a bar after the start's bar; from bar 99 on
    // that would be past the last bar and leave no stop to choose, so the
    // lowest stop bar stays at the last one.
    const int startBar = multi->r_MULTI_PAR_VALUE(RiffGroup, zone, RiffStartBarId);
    const int lowestStop = std::min(startBar + 2, LastBar);
    MLT_RIFF.at(RiffStopBarId).Min = lowestStop;
    if (riffPageShown()) {
        using H = SetupView::RiffPageHooks;
        const int stopBar = multi->r_MULTI_PAR_VALUE(RiffGroup, zone, RiffStopBarId);
        SetupView::SetupRiff.run(&H::SetMinMax, SetupView::RiffField::StopBar, lowestStop, LastBar);
        SetupView::SetupRiff.run(&H::SetValue, SetupView::RiffField::StopBar, std::clamp(stopBar, lowestStop, LastBar));
        showPoint(multi->r_MULTI_PAR_VALUE(RiffGroup, zone, RiffStartId), SetupView::RiffField::StartBar);
    }
    sendPoint(*multi, zone, RiffStartId, position);
}

void Change_Riff_Stop(int zone, int bar, int beat, int fraction)
{
    MultiClass* multi = Program_Banks_Module::NQ4SET.get();
    if (!multi)
        return;
    const int position = ticks(bar, beat, fraction);
    multi->w_MULTI_PAR_VALUE(RiffGroup, zone, RiffStopId, position);
    if (riffPageShown())
        showPoint(multi->r_MULTI_PAR_VALUE(RiffGroup, zone, RiffStopId), SetupView::RiffField::StopBar);
    sendPoint(*multi, zone, RiffStopId, position);
}

} // namespace New_SetupModule
