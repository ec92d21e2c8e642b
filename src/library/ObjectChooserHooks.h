#pragma once

#include <functional>

// What the widget-free code asks of an object chooser that lists one small
// kind of stored object while it is open (the arpeggiator preset chooser
// and the shift pattern, velocity pattern and intonation table choosers);
// each window holds these hooks in the slot of its own view header.
namespace ObjectChooserView {

struct Hooks {
    // GridShowType(99): every object of the kind listed again, by name.
    std::function<void()> ShowAllByName;
    // SelectObject(n): n becomes the chooser's object and is applied where
    // the chooser was opened for.
    std::function<void(int number)> SelectObject;
    // After a reception of the kind: the list shown again from the store in
    // the view it shows (a Found or A...Z list built anew, keeping the row
    // selected where it is still listed), and the library panel's bank side
    // the same.
    std::function<void()> Received;
};

} // namespace ObjectChooserView
