/*
 * Sets up the chooser for shift patterns, with an embedded step-pattern editor. Install hooks
 * opening into the Chooser slot of PatShiftEdit; a picked number goes through SelectObject to the
 * arpeggiator, and played keys reach the editor's model through a follower bound in the
 * constructor.
 */
#include "patterns/ui/PatShiftEditWindow.h"

#include "app/Declaration_Module.h"
#include "arpeggiator/ArpParameters.h"
#include "arpeggiator/PatternChoosers.h"
#include "device/ProtocolNumbers.h"
#include "midi/MidiFollowers.h"
#include "patterns/PatShiftEditView.h"
#include "patterns/ui/PattShiftPanel.h"

namespace {

const int ShiftEditToken = 0;

PatternChooser::Form shiftForm()
{
    PatternChooser::Form form;
    form.name = QStringLiteral("PatShiftEdit");
    form.kind = TransferType::ShiftPattern;
    form.allHeading = QStringLiteral("All Patterns:");
    form.size = QSize(360, 472);
    form.minimum = QSize(360, 428);
    form.listHeight = 440;
    form.ok = QPoint(287, 434);
    form.selectNone = QPoint(244, 404);
    form.selectNoneAboveOk = true;
    form.editor = QRect(197, 2, 1039, 390);
    form.library = QPoint(-612, 2);
    return form;
}

} // namespace

PatShiftEditWindow::PatShiftEditWindow()
    : PatternChooser(shiftForm(), Declaration_Module::PatShiftEdit_win, PatShiftEditView::Slot)
{
    // Keys are ignored while AcceptArpKey is false; once it is set, key 76 sets the model's
    // current step to 12.
    bindView(MidiFollowers::PatShiftEditPattern, MidiFollowers::Hooks{[this](int key) {
                 if (PSC->Model.AcceptArpKey)
                     PSC->Model.SetByKey(key);
             }});
}

PatShiftEditWindow& PatShiftEditWindow::instance() { return openedInstance(); }

void PatShiftEditWindow::Install()
{
    PatShiftEdit::Chooser.Slot.install(&ShiftEditToken, {[](const PatternChooserRequest& request) {
                                           Open<PatShiftEditWindow>(request.mode, request.title);
                                       }});
}

void PatShiftEditWindow::Event_Open()
{
    // The base class runs first; its result decides whether the step editor is hidden.
    if (PatternChooser::Event_Open())
        PSC->hide();
}

void PatShiftEditWindow::SelectObject(int n)
{
    // Splits the number into groups of 128: 300 gives MBn 2 and MPr 44.
    MBn = n / 128;
    MPr = n % 128;
    Cur_Obj = n;
    PutIntoArpeggiator(ArpParameters::ShiftPattern, n);
}
