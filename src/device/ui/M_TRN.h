#pragma once

namespace M_TRN {
// Sets up the transmit range dialog for the kind and runs it modally.
void ShowMe(int kind, int unused = 0);
}
