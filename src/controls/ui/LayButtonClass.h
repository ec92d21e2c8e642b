#pragma once

#include "controls/ui/LatchingButton.h"

// The list button of the windows that pick one layer or one zone out of
// another object (32 for the layers of a program, 16 for the zones of a
// multi). It shows one left-aligned line of text in the push button's normal
// look, with a lit top edge when released; the holder latches the chosen
// button and releases the others, so the set works as a radio group. Both
// faces are drawn straight onto the button, and the caption always starts
// at x 4 (5 when pressed).
class LayButtonClass : public LatchingButton {
    Q_OBJECT
public:
    explicit LayButtonClass(QWidget* parent = nullptr);

    void PicUp() override;
    void PicDn() override;

private:
    void drawCaption(QPainter& g, int left, int baseline);
};
