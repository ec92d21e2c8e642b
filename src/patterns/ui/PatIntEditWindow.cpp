/*
 * Sets up the shared chooser window for intonation tables: the form gives its texts and layout,
 * Install hooks opening into the Chooser slot of PatIntEdit, and a picked number goes through
 * SelectObject to PatIntEdit::Choose. Install has to run before a request can open the window
 * through that slot.
 */
#include "patterns/ui/PatIntEditWindow.h"

#include "app/Declaration_Module.h"
#include "device/ProtocolNumbers.h"
#include "patterns/PatIntEditView.h"
#include "program/PatIntEdit.h"

namespace {

// Its address, not its value, is what Install passes to the slot.
const int IntonationEditToken = 0;

PatternChooser::Form intonationForm()
{
    PatternChooser::Form form;
    form.name = QStringLiteral("PatIntEdit");
    form.kind = TransferType::IntonationTable;
    form.allHeading = QStringLiteral("All Tables:");
    form.size = QSize(384, 400);
    form.minimum = QSize(384, 400);
    form.listHeight = 364;
    form.ok = QPoint(321, 368);
    form.selectNone = QPoint(214, 368);
    form.library = QPoint(-626, 32);
    return form;
}

} // namespace

PatIntEditWindow::PatIntEditWindow()
    : PatternChooser(intonationForm(), Declaration_Module::PatIntEdit_win, PatIntEditView::Slot)
{
}

PatIntEditWindow& PatIntEditWindow::instance() { return openedInstance(); }

void PatIntEditWindow::Install()
{
    PatIntEdit::Chooser.Slot.install(&IntonationEditToken, {[](const PatIntEdit::Request& request) {
                                         Open<PatIntEditWindow>(request.mode, request.title);
                                     }});
}

// The caller's family (ModeX) stays with the request, where Choose reads it.
void PatIntEditWindow::SelectObject(int n)
{
    // "SELECT NONE " applies 0 and keeps the number the object menu acts on.
    if (n > 0)
        Cur_Obj = n;
    PatIntEdit::Choose(n);
}
