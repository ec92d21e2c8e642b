#pragma once

#include "controls/ui/LatchingButton.h"

#include <QString>

// The button that stands for one effect box of a chain: the 185 by 20 face
// of the effect preset buttons, with the box's caption and its type caption.
// The holder writes both texts, latches the chosen box and shows new texts
// with PicUp. The faces use neither the colours nor the font size.
class FxbButtonClass : public LatchingButton {
    Q_OBJECT
public:
    explicit FxbButtonClass(QWidget* parent = nullptr);

    QString mTypeCaption;

    QString TypeCaption() const { return mTypeCaption; }
    // Stores the type caption; it shows with the next face drawn.
    void setTypeCaption(const QString& text) { mTypeCaption = text; }

    void PicUp() override;
    void PicDn() override;
};
