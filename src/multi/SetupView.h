#pragma once

#include "app/ViewSlot.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// The multi editor (SetupWin; open flag Declaration_Module::Setup_Win;
// Edit-menu code EditMenuCode::MultiEditor) and the windows it opens, as the
// core reaches them; each window and each of its pages holds its hooks while
// the window is open.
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

// The zone-copy window (WinCopyZone; open flag
// Declaration_Module::WinCopyZone_Win; no Edit-menu code of its own): a zone
// section arrived while it is open; it keeps the section when it waits for the
// current zone and stops waiting.
struct CopyZoneHooks {
    std::function<void(const QByteArray& section)> ZoneArrived;
};
inline ViewSlot<CopyZoneHooks> CopyZone;

// The arpeggiator editor (ArpEdit; open flag Declaration_Module::ArpEdit_ON;
// no Edit-menu code of its own) while it shows a zone: shown again for a
// zone. Its other hooks are in arpeggiator/ArpEditView.h.
struct ArpEditorHooks {
    std::function<void(int zone)> Arrange_Arp_Mlt;
};
inline ViewSlot<ArpEditorHooks> ArpEditor;

// The multi EQ and compressor window (SetupEQCOMP; open flag
// Declaration_Module::SetupEQCOMP_Win; no Edit-menu code of its own) shown
// again.
struct EQCompHooks {
    std::function<void()> UpdateSTPEQ;
};
inline ViewSlot<EQCompHooks> EQComp;

// A drawn page of multi controls while its container exists: redraws one
// listed control from the edited multi, or shows or hides it. Ids the page
// does not list are its own business to ignore.
struct PageHooks {
    std::function<void(int id)> Par_SetValueS;
    std::function<void(int id, bool visible)> Par_SetVisibleS;
};

// The multi editor's pages (installed while the editor is open and the page
// has been shown once), the multi effects window's page and allocation strip
// (MultiFX; open flag New_SetupModule::MultiFX_ON; no Edit-menu code of its
// own), and the EQ and compressor window's two panes.
inline ViewSlot<PageHooks> SetupCommon;
inline ViewSlot<PageHooks> Multi_Wheels;
inline ViewSlot<PageHooks> SetupSliders;
inline ViewSlot<PageHooks> Multi_Pressure;
inline ViewSlot<PageHooks> Multi_PedalCC;
inline ViewSlot<PageHooks> Multi_PedalSW;
inline ViewSlot<PageHooks> Multi_Switches;
inline ViewSlot<PageHooks> Multi_Keys;
inline ViewSlot<PageHooks> Multi_AFX;
inline ViewSlot<PageHooks> CMN_STPfxalloc;
inline ViewSlot<PageHooks> CMN_STPeq;
inline ViewSlot<PageHooks> CMN_STPcomp;

// The zone page: one control redrawn (the velocity mode lays out its
// neighbours itself), and its drawn key and velocity ranges.
struct ZonePageHooks {
    std::function<void(int id)> Par_SetValueZn;
    std::function<void(int low, int high)> Set_KeyZone;
    std::function<void(int low, int high)> Set_VelZone;
    // The display's four lines: the zone's program as number and name, its
    // number in four digits, its main and its sub-category.
    std::function<void(const QStringList& lines)> SetCaptions;
};
inline ViewSlot<ZonePageHooks> ZonePanel;

// The riff page's drawn key ranges: the root note (one key shown as both
// ends), the trigger and the release range.
enum class RiffKeys { Root, Trigger, Release };
// Its fields: the fixed tempo (whole beats, hundredths) and the start and
// stop bar, beat and fraction.
enum class RiffField { TempoBPM, TempoFraction, StartBar, StartBeat, StartFraction, StopBar, StopBeat, StopFraction };

// The riff page while its container exists. SetupRiffON says whether it is
// the page shown.
struct RiffPageHooks {
    std::function<void(int id)> Par_SetValueS;
    std::function<void(bool visible)> HideCnt;
    std::function<void(RiffKeys range, int low, int high)> Set_KeyZone;
    // The low and high key a range shows now.
    std::function<std::pair<int, int>(RiffKeys range)> Keys;
    // A field's value, shown unless it lies below the field's minimum.
    std::function<void(RiffField field, int value)> SetValue;
    std::function<void(RiffField field, int min, int max)> SetMinMax;
    std::function<void(RiffField field, bool visible)> SetVisible;
    std::function<bool()> SetupRiffON;
};
inline ViewSlot<RiffPageHooks> SetupRiff;

} // namespace SetupView
