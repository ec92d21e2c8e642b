#pragma once

#include <QString>

class FXChainClass;

// Checks that an object received from the keyboard is whole before it is
// written to a file.
namespace Check_Obj_Module {

// Empty when the chain is complete. Otherwise "FXChain data missing - Receive
// object again." (no chain, no base text, or a box count above the 16 boxes a
// chain can hold) or "FXChain Box No. " + the first missing box counted from 1
// + " - Receive object again.".
QString Check_FXChain(const FXChainClass* chain);

} // namespace Check_Obj_Module
