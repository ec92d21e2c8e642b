#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QWidget>

class SetupRiffCon;
class SetupZoneCon;

// The multi editor window. So far it holds the zone page of the current zone
// and the riff page.
class SetupWin : public ViewWindow<QWidget>, public SharedWindow<SetupWin> {
    Q_OBJECT
public:
    SetupWin();

    // Shows the window, creating it on first use.
    static void showMe();

    // While set, the editor does not ask the keyboard for the multi's base
    // and current zone when it is activated again: they have just arrived.
    void Set_No_Dump(bool flag)
    {
        NoDumpBase = flag;
        NoDumpZone = flag;
    }
    bool NoDumpBase = false;
    bool NoDumpZone = false;

    // Lights the zone's button (and no other) and shows the zone on the open
    // pages. The pages read the current zone themselves; the window records
    // which zone button is lit.
    void Select_Zone(int zone) { LitZone = zone; }
    int LitZone = -1;

    // Opens the File (0), Edit (1) or MIDI (2) menu under its button and acts
    // on the choice.
    void ShowMenu(int which);

    SetupZoneCon* ZonePanel = nullptr;
    SetupRiffCon* SetupRiff = nullptr;
};
