#pragma once

#include "app/ViewSlot.h"

#include <functional>

// What the widget-free code reaches of the object choosers that list one
// small kind of stored object while they are open: the shift pattern,
// velocity pattern and intonation table editors (PatShiftEdit, PatVelEdit,
// PatIntEdit; open flags Declaration_Module::PatShiftEdit_win,
// PatVelEdit_win, PatIntEdit_win) and the arpeggiator preset chooser
// (ArpSelect; open flag Declaration_Module::ArpSelect_win); none has an
// Edit-menu code of its own, and only the arpeggiator preset chooser is
// built yet. One slot per window, one set of hooks for all four.
namespace ObjectChooserView {

struct Hooks {
    // GridShowType(99): every object of the kind listed again, by name.
    std::function<void()> ShowAllByName;
    // SelectObject(n): n becomes the chooser's object and is applied where
    // the chooser was opened for.
    std::function<void(int number)> SelectObject;
    // The list's rows painted again from the store, the rows kept as they
    // are (after a reception of the kind).
    std::function<void()> RePaint;
};

inline ViewSlot<Hooks> PatShiftEdit;
inline ViewSlot<Hooks> PatVelEdit;
inline ViewSlot<Hooks> PatIntEdit;
inline ViewSlot<Hooks> ArpSelect;

} // namespace ObjectChooserView
