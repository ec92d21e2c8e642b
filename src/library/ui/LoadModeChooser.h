#pragma once

#include "app/ui/ViewWindow.h"
#include "library/ArrangementChoosers.h"

#include <QDialog>
#include <QKeyEvent>

// What the two load-mode choosers ("Select Loading Mode", "Select Load
// Mode") share: a modal dialog without a close box that only its buttons
// end, each storing its index as the answer (SelectLoad::Answer); Return
// presses "Custom" and Escape does nothing.
class LoadModeChooser : public ViewWindow<QDialog> {
    Q_OBJECT
public:
    LoadModeChooser() : ViewWindow<QDialog>(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    {
        setModal(true);
    }

    // The index of the button that ended the dialog; 0 before one did.
    int answer() const { return answer_; }

protected:
    void press(int index)
    {
        answer_ = index;
        accept();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            press(SelectLoad::Custom);
        else if (event->key() != Qt::Key_Escape)
            ViewWindow<QDialog>::keyPressEvent(event);
    }
    // A close request from the window system ends nothing either.
    void reject() override {}

private:
    int answer_ = 0;
};
