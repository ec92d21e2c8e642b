#pragma once

#include "controls/ui/ParameterLAY.h"

#include <functional>

// A drawn control whose value text its holder supplies: GetCaption answers
// the text to show, and an empty answer shows the value as a number. It
// draws and announces like the layer control it is built on.
class ParameterANY : public ParameterLAY {
public:
    explicit ParameterANY(QWidget* parent = nullptr) : ParameterLAY(parent) {}

    std::function<QString()> GetCaption;

protected:
    QString valueText(int v) const override
    {
        const QString text = GetCaption ? GetCaption() : QString();
        return text.isEmpty() ? QString::number(v) : text;
    }
};
