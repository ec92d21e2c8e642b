#include "multi/New_SetupModule_Riff.h"

#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "model/RiffPosition.h"
#include "multi/New_SetupModule.h"
#include "multi/SetupView.h"

#include <algorithm>
#include <functional>

namespace {

using namespace New_SetupModule;
using RiffPosition::Parts;

// The start and stop as the riff table names them: three part ids, the
// position's id and the id of its low half's address.
struct Point {
    int firstPartId;
    int positionId;
    int lowId;
};
constexpr Point Start{RiffStartBarId, RiffStartId, RiffStartLowId};
constexpr Point Stop{RiffStopBarId, RiffStopId, RiffStopLowId};

using Page = SetupView::RiffPageHooks;
using SetupView::RiffField;

bool riffPageShown(const Page& page)
{
    return page.SetupRiffON && page.SetupRiffON();
}

// The bar, beat and fraction fields of the start or the stop, from bar on.
void showParts(const Page& page, RiffField bar, const Parts& p)
{
    if (!page.SetValue)
        return;
    page.SetValue(bar, p.bar);
    page.SetValue(RiffField(int(bar) + 1), p.beat);
    page.SetValue(RiffField(int(bar) + 2), p.fraction);
}

// Stores the three parts and the position in the edited multi, which it
// gives back; null, with nothing stored, when there is none or it does not
// hold the zone.
MultiClass* store(int zone, const Point& point, const Parts& p, int position)
{
    MultiClass* multi = Program_Banks_Module::NQ4SET.get();
    if (!multi || !multi->w_MULTI_PAR_VALUE(SetupGroup::Riff, zone, point.firstPartId, p.bar))
        return nullptr;
    multi->w_MULTI_PAR_VALUE(SetupGroup::Riff, zone, point.firstPartId + 1, p.beat);
    multi->w_MULTI_PAR_VALUE(SetupGroup::Riff, zone, point.firstPartId + 2, p.fraction);
    multi->w_MULTI_PAR_VALUE(SetupGroup::Riff, zone, point.positionId, position);
    return multi;
}

void send(const MultiClass& multi, int zone, const Point& point, int position)
{
    const QvSVirPRGCont& high = MLT_RIFF.at(std::size_t(point.positionId));
    const QvSVirPRGCont& low = MLT_RIFF.at(std::size_t(point.lowId));
    multi.Upd_Zone(zone, point.positionId, RiffPosition::HighHalf(position), high.NRPN_s, high.NRPN_i, high.NRPN_p);
    multi.Upd_Zone(zone, point.lowId, RiffPosition::LowHalf(position), low.NRPN_s, low.NRPN_i, low.NRPN_p);
}

} // namespace

namespace New_SetupModule {

void Change_Riff_Start(int zone, int bar, int beat, int fraction)
{
    const Parts parts{bar, beat, fraction};
    const int position = RiffPosition::Ticks(parts);
    MultiClass* multi = store(zone, Start, parts, position);
    if (!multi)
        return;

    // The stop lies at least two bars after the start; past the last bar but
    // one the lowest stop is the last bar, so that a stop can still be set.
    const int startBar = multi->r_MULTI_PAR_VALUE(SetupGroup::Riff, zone, RiffStartBarId);
    const int lowestStop = std::min(startBar + 2, RiffPosition::LastBar);
    MLT_RIFF.at(RiffStopBarId).Min = lowestStop;

    const Page page = SetupView::SetupRiff.current();
    if (riffPageShown(page)) {
        // The stop is not moved: a stop bar below the new lowest one is kept
        // by the multi and the keyboard, and the field goes on showing it
        // (it draws no value below its minimum).
        const int stopBar = multi->r_MULTI_PAR_VALUE(SetupGroup::Riff, zone, RiffStopBarId);
        if (page.SetMinMax)
            page.SetMinMax(RiffField::StopBar, lowestStop, RiffPosition::LastBar);
        if (page.SetValue)
            page.SetValue(RiffField::StopBar, stopBar);
        showParts(page, RiffField::StartBar,
                  RiffPosition::PartsOf(multi->r_MULTI_PAR_VALUE(SetupGroup::Riff, zone, RiffStartId)));
    }
    send(*multi, zone, Start, position);
}

void Change_Riff_Stop(int zone, int bar, int beat, int fraction)
{
    const Parts parts{bar, beat, fraction};
    const int position = RiffPosition::Ticks(parts);
    MultiClass* multi = store(zone, Stop, parts, position);
    if (!multi)
        return;

    const Page page = SetupView::SetupRiff.current();
    if (riffPageShown(page))
        showParts(page, RiffField::StopBar, RiffPosition::PartsOf(multi->r_MULTI_PAR_VALUE(SetupGroup::Riff, zone, RiffStopId)));
    send(*multi, zone, Stop, position);
}

void Change_Riff_Part(int zone, int id, int value)
{
    if (id < RiffStartBarId || id > RiffStopFractionId)
        return;
    const MultiClass* multi = Program_Banks_Module::NQ4SET.get();
    if (!multi)
        return;
    const bool stop = id >= RiffStopBarId;
    const int positionId = stop ? RiffStopId : RiffStartId;
    // A position from the keyboard or a file may lie outside what the page
    // can set; the parts not edited are brought into their ranges.
    Parts p = RiffPosition::InRange(RiffPosition::PartsOf(multi->r_MULTI_PAR_VALUE(SetupGroup::Riff, zone, positionId)));
    switch ((id - RiffStartBarId) % 3) {
    case 0:
        p.bar = value;
        break;
    case 1:
        p.beat = value;
        break;
    default:
        p.fraction = value;
        break;
    }
    if (stop)
        Change_Riff_Stop(zone, p.bar, p.beat, p.fraction);
    else
        Change_Riff_Start(zone, p.bar, p.beat, p.fraction);
}

} // namespace New_SetupModule
