#pragma once

#include "app/RequestSlot.h"

// The arpeggiator copy window (ArpLib; open flag Arp_Module::ArpLib_on), as
// the settings panel's "Copy From" opens it: ShowMe hands the request to the
// window in the slot. The window copies the arpeggiator of another stored
// program into the one on the current channel; start-up installs a stand-in
// until the window is built.
namespace ArpCopy {

struct Request {};

inline RequestSlot<Request> Window;
inline void ShowMe() { Window.open({}); }

} // namespace ArpCopy
