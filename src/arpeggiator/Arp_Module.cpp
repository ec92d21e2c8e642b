#include "arpeggiator/Arp_Module.h"

namespace Arp_Module {

QString Let_Arp_Label(int /*format*/, int value) { return QString::number(value); }

} // namespace Arp_Module
