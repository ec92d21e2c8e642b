#pragma once

// Connects the device data files to the windows they hand over to.
namespace FileWindows {

// Installs the transmit dialog that a user program bank load offers.
void Install();

} // namespace FileWindows
