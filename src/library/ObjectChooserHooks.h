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
    // After a reception of the kind: the list's rows painted again from the
    // store, the rows kept as they are, and the library panel's bank side
    // shown again from the store.
    std::function<void()> RePaint;
};

} // namespace ObjectChooserView
