// The open multi views redrawn after an edit. Each view is reached only
// while its window is open and its page exists; nothing here stores, sends or
// opens anything.
#include "multi/New_SetupModule.h"

#include "app/Declaration_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "multi/SetupView.h"

#include <initializer_list>

namespace {

using namespace SetupGroup;

using Program_Banks_Module::EditedMulti;

void redraw(const ViewSlot<SetupView::PageHooks>& page, int id) { page.run(&SetupView::PageHooks::Par_SetValueS, id); }

void show(const ViewSlot<SetupView::PageHooks>& page, std::initializer_list<int> ids, bool visible)
{
    for (int id : ids)
        page.run(&SetupView::PageHooks::Par_SetVisibleS, id, visible);
}

// An aux override switched off takes its chain, output and modulation
// override off the page.
void overrideRule(const MultiClass& multi, int id)
{
    if (id == 3167)
        show(SetupView::Multi_AFX, {3162, 3171, 3174}, multi.read_FX_Override_1_Yes() > 0);
    else if (id == 3169)
        show(SetupView::Multi_AFX, {3164, 3173, 3175}, multi.read_FX_Override_2_Yes() > 0);
}

// The common page's settings that depend on another: the tempo only runs on
// the internal clock, sections 2 and 3 of the ribbon exist only when it has
// three, and "Arp Sync" applies only while no arpeggiator runs globally.
void commonRules(const MultiClass& multi, int id)
{
    constexpr int ClockSourceId = 1026, SectionsId = 1015, ArpGlobalId = 1020;
    if (id == ClockSourceId)
        show(SetupView::SetupCommon, {1025, 1027}, multi.r_MULTI_PAR_VALUE(Tempo, 0, ClockSourceId) == 0);
    else if (id == SectionsId)
        show(SetupView::SetupCommon, {1007, 1008, 1009, 1011, 1012, 1013},
             multi.old_read_BASE_Ribbon_Number_of_sections() != 0);
    else if (id == ArpGlobalId)
        show(SetupView::SetupCommon, {1021}, multi.read_BASE_Arp_Global() == 0);
}

const ViewSlot<SetupView::PageHooks>* controllerPage(int group)
{
    switch (group) {
    case Wheels:
        return &SetupView::Multi_Wheels;
    case Sliders:
        return &SetupView::SetupSliders;
    case Pressure:
        return &SetupView::Multi_Pressure;
    case PedalCC:
        return &SetupView::Multi_PedalCC;
    case PedalSwitches:
        return &SetupView::Multi_PedalSW;
    case Switches:
        return &SetupView::Multi_Switches;
    case Keys:
        return &SetupView::Multi_Keys;
    default:
        return nullptr;
    }
}

void zonePage(const MultiClass& multi, int zone, int id)
{
    using H = SetupView::ZonePageHooks;
    const auto& page = SetupView::ZonePanel;
    page.run(&H::Par_SetValueZn, id);
    // Both ends come back from the multi, whichever was edited.
    const auto value = [&](int at) { return multi.r_MULTI_PAR_VALUE(Zone, zone, at); };
    if (id == New_SetupModule::KeyZoneLowId || id == New_SetupModule::KeyZoneHighId)
        page.run(&H::Set_KeyZone, value(New_SetupModule::KeyZoneLowId), value(New_SetupModule::KeyZoneHighId));
    else if (id == New_SetupModule::VelocityLowId || id == New_SetupModule::VelocityHighId)
        page.run(&H::Set_VelZone, value(New_SetupModule::VelocityLowId), value(New_SetupModule::VelocityHighId));
}

void riffPage(const MultiClass& multi, int zone, int id)
{
    using H = SetupView::RiffPageHooks;
    using SetupView::RiffField;
    using SetupView::RiffKeys;
    const auto& page = SetupView::SetupRiff;
    if (!page.installed())
        return;
    page.run(&H::Par_SetValueS, id);
    const int v = multi.r_MULTI_PAR_VALUE(Riff, zone, id);
    // A trigger or release end keeps the other end the range shows.
    const auto range = [&](RiffKeys which, bool high) {
        const H hooks = page.current();
        std::pair<int, int> keys = hooks.Keys ? hooks.Keys(which) : std::pair<int, int>{0, 0};
        (high ? keys.second : keys.first) = v;
        page.run(&H::Set_KeyZone, which, keys.first, keys.second);
    };
    switch (id) {
    case 257:
        page.run(&H::HideCnt, v != 0);
        break;
    case 265:
        page.run(&H::Set_KeyZone, RiffKeys::Root, v, v);
        break;
    case 266:
    case 267:
        range(RiffKeys::Trigger, id == 267);
        break;
    case 268:
    case 269:
        range(RiffKeys::Release, id == 269);
        break;
    case New_SetupModule::RiffTempoId: {
        const bool fixed = v < -2 || v > 0;
        if (fixed) {
            // What the handler sent on switching to a fixed tempo.
            page.run(&H::SetValue, RiffField::TempoBPM, 120);
            page.run(&H::SetValue, RiffField::TempoFraction, 0);
        }
        page.run(&H::SetVisible, RiffField::TempoBPM, fixed);
        page.run(&H::SetVisible, RiffField::TempoFraction, fixed);
        break;
    }
    case New_SetupModule::RiffTempoBpmId:
        page.run(&H::SetValue, RiffField::TempoBPM, v);
        break;
    default:
        break;
    }
}

} // namespace

namespace New_SetupModule {

void STP_Update(const QvSVirPRGCont& control, int, int id)
{
    const MultiClass* multi = EditedMulti();
    if (!multi)
        return;
    switch (control.Group) {
    case Aux1Level:
    case Aux2Level:
    case Aux1Route:
    case Aux2Route:
    case Aux1OverrideOutput:
    case Aux2OverrideOutput:
        redraw(SetupView::Multi_AFX, id);
        break;
    case Aux1Override:
    case Aux2Override:
        redraw(SetupView::Multi_AFX, id);
        overrideRule(*multi, id);
        break;
    case FXAllocation:
        redraw(SetupView::CMN_STPfxalloc, id);
        break;
    case EQ:
        redraw(SetupView::CMN_STPeq, id);
        break;
    case Compressor:
        redraw(SetupView::CMN_STPcomp, id);
        break;
    case Base:
    case Tempo:
        // The common page's settings are the editor's: nothing of them shows
        // while it is closed.
        if (!SetupView::Slot.installed())
            break;
        // The AUX effects channel sits on the multi effects page.
        if (id == 1022) {
            redraw(SetupView::Multi_AFX, id);
        } else {
            redraw(SetupView::SetupCommon, id);
        }
        commonRules(*multi, id);
        break;
    default:
        break;
    }
}

void STP_UpdateZones(const QvSVirPRGCont& control, int zone, int id)
{
    const MultiClass* multi = EditedMulti();
    if (!multi || zone != Declaration_Module::CUR_Zone)
        return;
    const int group = control.Group;
    if (group == Zone)
        zonePage(*multi, zone, id);
    else if (group == Riff)
        riffPage(*multi, zone, id);
    else if (const auto* page = controllerPage(group))
        redraw(*page, id);
}

} // namespace New_SetupModule
