#pragma once

#include "app/ViewSlot.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The multi editor (SetupWin) as the core reaches it; the editor installs
// these hooks while it exists.
namespace SetupView {

struct Hooks {
    // The editor's no-dump state: set when a whole multi has arrived, so the
    // editor does not ask for it again when it is activated.
    std::function<void(bool flag)> Set_No_Dump;
    // The multi's caption line (number, three blanks, name) and zone count.
    std::function<void(const QString& caption, int zoneCount)> Display_Multi_Base;
    // The given zone's pages shown again from the edit buffer.
    std::function<void(int zone)> Display_Zone;
    // The common page's tempo controls, when that page is shown.
    std::function<void()> DisplayTEMPO;
    // The effects pages shown again.
    std::function<void()> Display_FX;
};

inline ViewSlot<Hooks> Slot;

// The zone-copy window: a zone section arrived while it is open; it keeps
// the section when it waits for the current zone and stops waiting.
struct CopyZoneHooks {
    std::function<void(const QByteArray& section)> ZoneArrived;
};
inline ViewSlot<CopyZoneHooks> CopyZone;

// The arpeggiator editor shown again for a zone.
struct ArpEditorHooks {
    std::function<void(int zone)> Arrange_Arp_Mlt;
};
inline ViewSlot<ArpEditorHooks> ArpEditor;

// The multi EQ and compressor window shown again.
struct EQCompHooks {
    std::function<void()> UpdateSTPEQ;
};
inline ViewSlot<EQCompHooks> EQComp;

} // namespace SetupView
