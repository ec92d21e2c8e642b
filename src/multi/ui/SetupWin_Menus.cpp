#include "app/Declaration_Module.h"
#include "multi/Setup_Menu_Module.h"
#include "multi/ui/SetupWin.h"

#include <array>

void SetupWin::ShowMenu(int which)
{
    // The menu buttons' lefts (File, Edit, MIDI); each is 20 pixels high at
    // the window's top.
    constexpr std::array<int, 3> ButtonLefts = {302, 373, 444};
    constexpr int ButtonBottom = 2 + 20;
    if (which < 0 || which >= int(ButtonLefts.size()))
        return;
    // The pop-up (and any window its choice opens) takes the focus and gives
    // it back: neither should ask the keyboard for the multi again.
    Set_No_Dump(true);
    const QPoint at = mapToGlobal(QPoint(ButtonLefts[std::size_t(which)], ButtonBottom));
    const int zone = Declaration_Module::CUR_Zone;
    switch (which) {
    case 0:
        Setup_Menu_Module::PopUpFile(zone, at.x(), at.y());
        break;
    case 1:
        Setup_Menu_Module::PopUpEdit(zone, at.x(), at.y());
        break;
    default:
        Setup_Menu_Module::PopUpMIDI(zone, at.x(), at.y());
        break;
    }
}
