#pragma once

#include "app/ui/ViewWindow.h"

#include "platform/Dialogs.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QPushButton;

// The shared modal question box: "Yes", "No" and "Cancel" (or "Yes" and
// "Cancel"); the pressed button's number lands in Declaration_Module::OKSelect
// (1 Yes, 2 No, 0 Cancel), and the button says its text as it answers.
// Callers ask through the dialog seam.
class MsgWin : public ViewWindow<QDialog> {
    Q_OBJECT
public:
    MsgWin();

    // Asks through the dialog seam and stores the answer in OKSelect.
    static void Message(const QString& text);
    static void Ask(const QString& text);

    // Runs the window itself modally: the desktop's answer to a question.
    // The focus starts on defaultButton ("Cancel" unless a caller names
    // another shown button); Return presses the button with the focus.
    // With a withdrawal, the question closes answering Cancel when it is
    // taken back. beforeShow gets the window before it shows (where it
    // stands).
    static int Run(const QString& text, bool withNo, Dialogs::Answer defaultButton = Dialogs::Cancel,
                   Dialogs::Withdrawal* withdrawal = nullptr,
                   const std::function<void(QDialog&)>& beforeShow = {});

    QLabel* Stat;
    std::array<QPushButton*, 3> PushB; // index = answer

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PushB_Action(int index);
};
