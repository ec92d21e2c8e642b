/*
 * Fills M_TRNView's slot with calls into the transmit dialog, so that whoever runs a queue reaches
 * the window through the slot; the M_BAR_PN panel is installed and removed along with it.
 */
#include "device/ui/SpoolProgress.h"

#include "device/M_TRNView.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "device/ui/M_TRN.h"

namespace SpoolProgress {

namespace {
// Only its address matters: install and remove must pass the same one.
const char owner = 0;
} // namespace

void install()
{
    M_TRNView::Slot.install(&owner, {.RunQueue = [](SpoolClass& queue, int mode) { M_TRN::instance().RunQueue(queue, mode); },
                                     .CloseQueue =
                                         [] {
                                             // Closing acts only on a dialog that exists already.
                                             if (M_TRN* dialog = M_TRN::existing())
                                                 dialog->close();
                                         },
                                     .ShowTransmitRange = [](int kind) { M_TRN::ShowMe(kind, 0); }});
    M_BAR_PN::Panel::install();
}

void uninstall()
{
    M_TRNView::Slot.remove(&owner);
    M_BAR_PN::Panel::uninstall();
}

} // namespace SpoolProgress
