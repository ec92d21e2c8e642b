#pragma once

class QvSVirPRGCont;

namespace Arp_Module {

// The arpeggiator's value setter: the arpeggiator texts of format Param; a
// switch button stops at its up face, a drawbar is not redrawn.
void SetValueARP(QvSVirPRGCont& control, int channel, int layer);
// Registers the arpeggiator's value side with the parameter engine, for its
// group of the program-common and the multi families: the stored value, the
// texts and the value list; its controls take the steps of those families.
void InstallArpeggiatorValues();

} // namespace Arp_Module
