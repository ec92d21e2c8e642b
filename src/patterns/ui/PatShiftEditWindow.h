#pragma once

#include "app/ui/SharedWindow.h"
#include "patterns/ui/PatternChooser.h"

// The shift-pattern chooser "Shift Pattern Select", run modally from the
// arpeggiator's "Shift Pattern": every pattern picked becomes that
// parameter's value at once while the arpeggiator editor is open, else it is
// only recorded. Its step-pattern editor stays hidden and takes a played
// note only while it accepts keys, which in this window it never does.
class PatShiftEditWindow : public PatternChooser, public SharedWindow<PatShiftEditWindow> {
    Q_OBJECT
public:
    // The one window, created on first use, listing the patterns found.
    static PatShiftEditWindow& instance();
    // Lets the arpeggiator open the chooser (PatShiftEdit::ShowMe).
    static void Install();

    void SelectObject(int n) override;

    int MBn = 0;
    int MPr = 0;

private:
    friend class SharedWindow<PatShiftEditWindow>;
    PatShiftEditWindow();
    void Event_Open();
};
