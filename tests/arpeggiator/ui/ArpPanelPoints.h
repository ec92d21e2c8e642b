#pragma once

#include "arpeggiator/ui/Arp_Con.h"
#include "controls/QvSVirPRGCont.h"

#include <QPoint>

namespace arp_panel {

// A point on a settings-panel control's value text, where a click opens its
// menu: a slider's left of its track, a box's at its right end.
inline QPoint onValue(const Arp_Con& arp, int id)
{
    const QvSVirPRGCont& c = arp.ARP_PAR[std::size_t(id)];
    if (c.CntType == ControlKind::HorizontalSlider)
        return {c.Left + c.CapLeft + 5, c.Top + 12};
    return {c.Left + c.width - 10, c.Top + 12};
}

} // namespace arp_panel
