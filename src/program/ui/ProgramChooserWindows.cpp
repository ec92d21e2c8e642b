/*
 * Fills hooks of the program code: one answers with the pointer position, two open the key-map and
 * song choosers. Installing runs none of them, so no window exists until a chooser is first asked
 * for.
 */
#include "program/ui/ProgramChooserWindows.h"

#include "app/SongSelectView.h"
#include "app/ui/SongSelect.h"
#include "program/New_ProgramModule_Menus.h"
#include "program/ProgramChoosers.h"
#include "program/ui/KeyMSelWindow.h"

#include <QCursor>

namespace ProgramChooserWindows {

void Install()
{
    New_ProgramModule::PointerPosition = [] { return QCursor::pos(); };
    // The choosers' windows are made on first use.
    static const char choosers = 0;
    // Both slots get the address of the static above; static storage keeps it valid after Install
    // returns.
    KeyMSel::Chooser.Slot.install(&choosers, {[](const KeyMSel::Request& r) {
                                      KeyMSelWindow::instance().ShowMe(r.layer, r.flag, r.slot, r.value, 0, 0);
                                  }});
    SongSelectView::Opener.Slot.install(&choosers, {[](const SongSelectView::Request& r) {
                                       SongSelect::instance().ShowMe(r.kind, r.channel, r.zone, 0, 0);
                                   }});
}

} // namespace ProgramChooserWindows
