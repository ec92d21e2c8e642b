#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QDialog>

#include <array>

class Button_Class;
class QLabel;

namespace SelectLoad {

// The modal chooser "Select Loading Mode": a status line and the buttons
// "Cancel" (0), "Custom" (1, the default), "Send to unused locations" (2,
// disabled and placed outside the visible area) and "Send to original
// locations" (3).
class Dialog : public ViewWindow<QDialog>, public SharedWindow<Dialog> {
    Q_OBJECT
public:
    Dialog();
    ~Dialog() override;

    // Start-up: the opener that runs the chooser for SelectLoad::SelectMode.
    static void Install();
    // Runs the chooser modally and returns the pressed button's index.
    static int SelectMode(int mode, const QString& text);

    QLabel* Status = nullptr;
    std::array<Button_Class*, 4> Buttons{};

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void press(int index);
    int answer_ = 0;
};

} // namespace SelectLoad
