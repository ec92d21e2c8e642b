#include "program/ui/ProgramChooserWindows.h"

#include "app/SongSelectView.h"
#include "app/ui/PlaceholderWindow.h"
#include "app/ui/SongSelect.h"
#include "program/New_ProgramModule_Menus.h"
#include "program/ProgramChoosers.h"
#include "program/ui/KeyMSelWindow.h"

#include <QCursor>

namespace ProgramChooserWindows {

void Install()
{
    New_ProgramModule::PointerPosition = [] { return QCursor::pos(); };
    // The placeholders hold the slots until the real windows are built; a
    // window already installed keeps its own.
    static const char placeholders = 0;
    if (!AlgBank::Chooser.Slot.installed())
        AlgBank::Chooser.Slot.install(&placeholders, {[](const AlgBank::Request& r) {
                                  PlaceholderWindow::show(QStringLiteral("AlgBank"), r.title);
                              }});
    KeyMSel::Chooser.Slot.install(&placeholders, {[](const KeyMSel::Request& r) {
                                      KeyMSelWindow::instance().ShowMe(r.layer, r.flag, r.slot, r.value, 0, 0);
                                  }});
    SongSelectView::Opener.Slot.install(&placeholders, {[](const SongSelectView::Request& r) {
                                       SongSelect::instance().ShowMe(r.kind, r.channel, r.zone, 0, 0);
                                   }});
}

} // namespace ProgramChooserWindows
