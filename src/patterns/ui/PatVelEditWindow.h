#pragma once

#include "app/ui/SharedWindow.h"
#include "patterns/ui/PatternChooser.h"

// The velocity-pattern chooser "Velocity Pattern Select", run modally from
// the arpeggiator's "Velocity Pattern", with the step-pattern editor beside
// its list. In program and multi mode every pattern picked is loaded into
// the editor and, while the arpeggiator editor is open, becomes that
// parameter's value at once; in song mode a pick is only recorded.
class PatVelEditWindow : public PatternChooser, public SharedWindow<PatVelEditWindow> {
    Q_OBJECT
public:
    // The one window, created on first use, listing the patterns found.
    static PatVelEditWindow& instance();
    // Lets the arpeggiator open the chooser (PatVelEdit::ShowMe).
    static void Install();

    void SelectObject(int n) override;

private:
    friend class SharedWindow<PatVelEditWindow>;
    PatVelEditWindow();
    void Event_Open();
};
