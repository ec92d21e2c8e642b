/*
 * Fills in the form that turns the shared chooser into the velocity-pattern one, and puts an
 * opener for it into the arpeggiator's slot. A request arriving there runs the window modally. A
 * pick then comes to SelectObject, which records it, offers it to the arpeggiator editor and loads
 * the pattern's data into PSC.
 */
#include "patterns/ui/PatVelEditWindow.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "arpeggiator/ArpParameters.h"
#include "arpeggiator/PatternChoosers.h"
#include "device/ProtocolNumbers.h"
#include "main/Win_Manage_Module.h"
#include "model/NQ4Class.h"
#include "patterns/PatVelEditView.h"
#include "patterns/ui/PattShiftPanel.h"

namespace {

// The slot is given this constant's address, which is unique and lasts as long as the program; the
// value plays no part here.
const int VelocityEditToken = 0;
constexpr int LastPattern = 2560;

PatternChooser::Form velocityForm()
{
    PatternChooser::Form form;
    form.name = QStringLiteral("PatVelEdit");
    form.kind = TransferType::VelocityPattern;
    form.allHeading = QStringLiteral("All Patterns:");
    form.size = QSize(843, 428);
    form.minimum = QSize(384, 428);
    form.listHeight = 386;
    form.ok = QPoint(771, 400);
    form.selectNone = QPoint(222, 400);
    form.boldButtons = true;
    // Wider than the window reaches: nothing here moves or resizes it.
    form.editor = QRect(197, 2, 1039, 386);
    form.editorShown = true;
    form.library = QPoint(-619, -18);
    return form;
}

} // namespace

PatVelEditWindow::PatVelEditWindow()
    : PatternChooser(velocityForm(), Declaration_Module::PatVelEdit_win, PatVelEditView::Slot)
{
}

PatVelEditWindow& PatVelEditWindow::instance() { return openedInstance(); }

void PatVelEditWindow::Install()
{
    PatVelEdit::Chooser.Slot.install(&VelocityEditToken, {[](const PatternChooserRequest& request) {
                                         Open<PatVelEditWindow>(request.mode, request.title);
                                     }});
}

void PatVelEditWindow::Event_Open()
{
    // False means the window was destroyed during the listing, and PSC with it.
    if (PatternChooser::Event_Open())
        PSC->Model.SetPatType(TransferType::VelocityPattern);
}

void PatVelEditWindow::SelectObject(int n)
{
    Cur_Obj = n;
    // Song mode has no arpeggiator to play the pattern.
    if (Win_Manage_Module::NQ4_Mode != Win_Manage_Module::ProgramMode
        && Win_Manage_Module::NQ4_Mode != Win_Manage_Module::MultiMode)
        return;
    // The number is offered to the arpeggiator before the LastPattern test, so 2561 would still go
    // there but not load here. A false result means this window is gone, so no member may be
    // touched after it.
    if (!PutIntoArpeggiator(ArpParameters::VelocityPattern, n) || n > LastPattern)
        return;
    const auto& store = Declaration_Module::NQ4OBJ;
    // A pattern without data leaves the editor as it is.
    if (const ObjPatVelClass* pattern = store ? store->Patt_Vel.find(n) : nullptr)
        PSC->Model.SetPattern(n, pattern->Get_Data(), pattern->DisplayName());
}
