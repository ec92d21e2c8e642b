// The arpeggiator's value side: how an arpeggiator control shows and words
// its value, and where it finds it.
#include "arpeggiator/ArpValues.h"

#include "arpeggiator/Arp_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ValueLists.h"

namespace {

std::optional<QString> arpeggiatorText(const QvSVirPRGCont& c, int /*channel*/, int /*layer*/, int value)
{
    return Arp_Module::Let_Arp_Label(c.Param, value);
}

// One value per parameter, whatever the channel or zone.
std::optional<int> storedValue(const QvSVirPRGCont& c, int /*channel*/, int /*layer*/)
{
    return ParameterFamily::EntryOr0(Arp_Module::ARP_VAL, c.xIndex);
}

// The values of the control's range that have a text, as the value menu
// offers them; the arpeggiator's formats are not those of the families it
// serves.
bool arpeggiatorList(ValueList& list, const QvSVirPRGCont& c, int /*channel*/, int /*layer*/)
{
    const int format = c.Param;
    list.AddRange([format](int v) { return Arp_Module::Let_Arp_Label(format, v); });
    return true;
}

} // namespace

namespace Arp_Module {

void SetValueARP(QvSVirPRGCont& control, int /*channel*/, int /*layer*/)
{
    if (control.ShowElement({false, true}))
        control.ValueLab(*arpeggiatorText(control, 0, 0, control.mValue));
}

void InstallArpeggiatorValues()
{
    // Its changes and menus go to the arpeggiator's handlers, whichever family
    // the control is of; its releases and right clicks are the family's.
    const QvSVirPRGCont::FamilyValues values{.read = storedValue,
                                             .write = SetValueARP,
                                             .text = arpeggiatorText,
                                             .list = arpeggiatorList,
                                             .face = &QvSVirPRGCont::InitSTP,
                                             .route = &QvSVirPRGCont::ChangesAndMenusToGroup};
    QvSVirPRGCont::setFamilyValues(ParameterFamily::ProgramCommon, ParameterFamily::ArpeggiatorGroup, values);
    QvSVirPRGCont::setFamilyValues(ParameterFamily::Multi, ParameterFamily::ArpeggiatorGroup, values);
}

} // namespace Arp_Module
