/*
 * Fills the two pattern chooser slots, where they are still free, with hooks that show a
 * placeholder window under the request's title.
 */
#include "arpeggiator/ui/PatternChooserWindows.h"

#include "app/ui/PlaceholderWindow.h"
#include "arpeggiator/PatternChoosers.h"

namespace PatternChooserWindows {

void Install()
{
    // The placeholders hold the slots until the pattern editors are built.
    static const char placeholders = 0;
    // The hook captures nothing, so it does not depend on this call's locals; the title comes with
    // each request.
    if (!PatShiftEdit::Chooser.Slot.installed())
        PatShiftEdit::Chooser.Slot.install(&placeholders, {[](const PatternChooserRequest& r) {
                                       PlaceholderWindow::show(QStringLiteral("PatShiftEdit"), r.title);
                                   }});
    if (!PatVelEdit::Chooser.Slot.installed())
        PatVelEdit::Chooser.Slot.install(&placeholders, {[](const PatternChooserRequest& r) {
                                     PlaceholderWindow::show(QStringLiteral("PatVelEdit"), r.title);
                                 }});
}

} // namespace PatternChooserWindows
