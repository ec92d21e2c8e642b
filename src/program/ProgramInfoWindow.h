#pragma once

#include "app/ViewSlot.h"
#include "model/NQ4ProgClass.h"

#include <functional>
#include <memory>

class ObjProgramClass;

// What the widget-free code reaches of the program info window (VinfoP):
// the program it shows, filled block by block by the program receptions
// while the window is open (Declaration_Module::VinfoP_Win).
namespace ProgramInfoWindow {

// The program the window shows; its blocks are copies, independent of the
// edited program of any channel.
inline std::unique_ptr<NQ4ProgClass> PRGp;

struct Hooks {
    // VinfoP.ShowMeObj: shows the window for a stored program (number, the
    // store's program) on the current channel.
    std::function<void(int number, const ObjProgramClass& program)> ShowMeObj;
    // Closes the window (its close clears VinfoP_Win).
    std::function<void()> Close;
};
// Without the window installed both do nothing.
inline ViewSlot<Hooks> Slot;

} // namespace ProgramInfoWindow
