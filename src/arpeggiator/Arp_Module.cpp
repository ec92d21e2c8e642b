/*
 * Carries a changed value to three places in turn: the shared store, the open view and the
 * keyboard. The handlers registered at the bottom unpack an action and pass its index on as the
 * zone; the control's family then decides the page and channel of the message. Both change
 * functions store before they update the view, because the view hooks are given an id and no
 * value.
 */
#include "arpeggiator/Arp_Module.h"

#include "app/Declaration_Module.h"
#include "arpeggiator/ArpEditView.h"
#include "controls/QvSVirPRGCont.h"
#include "device/NRPN_Module.h"
#include "main/Win_Manage_Module.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramEditViews.h"

namespace Arp_Module {

void EXTRA_ValueChanged(int channel, const QvSVirPRGCont& control, int /*row*/, int id, int value)
{
    auto& store = New_ProgramModule::PRG_COM;
    // The channel is tested first, so store[0] is read only once a row is known to exist.
    if (channel < 0 || channel >= int(store.size()) || id < 0 || id >= int(store[0].size()))
        return;
    store[std::size_t(channel)][std::size_t(id)] = value;
    // Only the view update depends on the current channel; the message below goes out for any
    // valid channel.
    if (channel == Declaration_Module::CUR_CHANNEL)
        CommonPageView::Slot.run(&CommonPageView::Hooks::Par_SetValueC, id);
    constexpr int ProgramPage = 1;
    NRPN_Module::Send_NRPN_Any(channel, ProgramPage, 0, control.NRPN_s, control.NRPN_i, control.NRPN_p, value);
}

void ARP_ValueChanged(const QvSVirPRGCont& control, int zone, int id, int value)
{
    if (id < 0 || id >= int(ARP_VAL.size()))
        return;
    ARP_VAL[std::size_t(id)] = value;
    ArpEditView::Slot.run(&ArpEditView::Hooks::Update_ARP_Par, id);
    constexpr int ProgramPage = 1;
    constexpr int ZonePage = 5;
    // A control of any other family is stored and shown but sends nothing. For a program the zone
    // handed in is ignored and 0 goes out in its place.
    if (control.DomainType == ParameterFamily::Multi) {
        Win_Manage_Module::SetupHasChanged = true;
        NRPN_Module::Send_NRPN_Arp(0, ZonePage, zone, control.NRPN_s, control.NRPN_i, control.NRPN_p, value);
    } else if (control.DomainType == ParameterFamily::ProgramCommon) {
        NRPN_Module::Send_NRPN_Arp(Declaration_Module::CUR_CHANNEL, ProgramPage, 0, control.NRPN_s, control.NRPN_i,
                                   control.NRPN_p, value);
    }
}

void InstallArpeggiatorChanges()
{
    // Both families route their arpeggiator group to the same place.
    using Kind = QvSVirPRGCont::HandlerKind;
    using Action = QvSVirPRGCont::ParameterAction;
    QvSVirPRGCont::setHandler(Kind::ValueChanged, ParameterFamily::ArpeggiatorGroup,
                              [](QvSVirPRGCont& control, const Action& a) {
                                  ARP_ValueChanged(control, a.index, a.id, a.value);
                              });
    QvSVirPRGCont::setHandler(Kind::ShowMenu, ParameterFamily::ArpeggiatorGroup,
                              [](QvSVirPRGCont& control, const Action& a) {
                                  ARP_ShowMenu(control, a.index, a.id, a.x, a.y);
                              });
}

} // namespace Arp_Module
