#pragma once

// Keyboard commands about multis.
namespace Master_Module {

// Records number as the current multi and tells the keyboard to select it:
// header, 0x11, number div 128, number mod 128, F7. Negative numbers do nothing.
void COM_ChangeSetup(int number);

} // namespace Master_Module
