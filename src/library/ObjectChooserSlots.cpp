/*
 * Maps an object type code to the slot of the window listing that kind; the result points to the
 * slot, not its hooks, so non-null does not mean the window is open.
 */
#include "library/ObjectChooserSlots.h"

#include "device/ProtocolNumbers.h"
#include "library/ArpSelectView.h"
#include "patterns/PatIntEditView.h"
#include "patterns/PatShiftEditView.h"
#include "patterns/PatVelEditView.h"

namespace ObjectChooserView {

const ViewSlot<Hooks>* SlotOf(int objectType)
{
    switch (objectType) {
    case TransferType::ShiftPattern: return &PatShiftEditView::Slot;
    case TransferType::VelocityPattern: return &PatVelEditView::Slot;
    case TransferType::IntonationTable: return &PatIntEditView::Slot;
    case TransferType::ArpPreset: return &ArpSelectView::Slot;
    default: return nullptr;
    }
}

} // namespace ObjectChooserView
