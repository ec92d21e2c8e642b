#pragma once

#include "app/ui/SharedWindow.h"
#include "library/ui/LoadModeChooser.h"

#include <array>

class Button_Class;
class QLabel;

namespace SelectLoad {

// The modal chooser "Select Loading Mode": a status line and the buttons
// "Send to original locations" (3), "Custom" (1, the default: Return) and
// "Cancel" (0). "Send to unused locations" (2) has no button, so 2 is never
// the answer; neither Escape nor a close box ends the chooser.
class Dialog : public LoadModeChooser, public SharedWindow<Dialog> {
    Q_OBJECT
public:
    Dialog();
    ~Dialog() override;

    // Start-up: the opener that runs the chooser for SelectLoad::SelectMode.
    static void Install();
    // Runs the chooser modally and returns the pressed button's index.
    // Every caller passes mode 0; the mode changes nothing.
    static int SelectMode(int mode, const QString& text);

    // StatO: one centred line.
    QLabel* Status = nullptr;
    // By index; Buttons[2] is null.
    std::array<Button_Class*, 4> Buttons{};
};

} // namespace SelectLoad
