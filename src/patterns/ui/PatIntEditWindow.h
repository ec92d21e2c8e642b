#pragma once

#include "app/ui/SharedWindow.h"
#include "patterns/ui/PatternChooser.h"

// The intonation table chooser "Intonation Select", run modally from a
// program's "Intonation Map" or the master's "Intonation": every table
// picked is applied at once to the caller's parameter (PatIntEdit::Choose),
// which stores and sends it; a caller of another family only records it.
class PatIntEditWindow : public PatternChooser, public SharedWindow<PatIntEditWindow> {
    Q_OBJECT
public:
    // The one window, created on first use, listing the tables found.
    static PatIntEditWindow& instance();
    // Lets the program common page and the master settings open the chooser
    // (PatIntEdit::ShowMe).
    static void Install();

    void SelectObject(int n) override;

private:
    friend class SharedWindow<PatIntEditWindow>;
    PatIntEditWindow();
};
