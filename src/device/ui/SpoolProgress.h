#pragma once

// Gives the send queue its progress windows: the transmit dialog (M_TRN) in
// the large and mixed modes and for bank transmissions, the progress panel
// (M_BAR_PN) in the small one and for fetches of one object.
namespace SpoolProgress {
void install();
// Back to a queue that runs without a window.
void uninstall();
} // namespace SpoolProgress
