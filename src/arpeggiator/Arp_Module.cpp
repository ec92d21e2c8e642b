#include "arpeggiator/Arp_Module.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "device/NRPN_Module.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramEditViews.h"

namespace Arp_Module {

QString Let_Arp_Label(int /*format*/, int value) { return QString::number(value); }

void EXTRA_ValueChanged(int channel, const QvSVirPRGCont& control, int /*row*/, int id, int value)
{
    auto& store = New_ProgramModule::PRG_COM;
    if (channel < 0 || channel >= int(store.size()) || id < 0 || id >= int(store[0].size()))
        return;
    store[std::size_t(channel)][std::size_t(id)] = value;
    if (channel == Declaration_Module::CUR_CHANNEL)
        CommonPageView::Slot.run(&CommonPageView::Hooks::Par_SetValueC, id);
    constexpr int ProgramPage = 1;
    NRPN_Module::Send_NRPN_Any(channel, ProgramPage, 0, control.NRPN_s, control.NRPN_i, control.NRPN_p, value);
}

} // namespace Arp_Module
