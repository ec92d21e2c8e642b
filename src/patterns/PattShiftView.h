#pragma once

#include <QString>

#include <functional>

// What the step-pattern editor's model asks of the panel that shows it (the
// sliders, the LED row, the labels and the function bar). Each embedding
// window's panel installs these on its own PattShiftControl while it exists;
// with nothing installed the model still keeps every value, so it works and
// is tested without a window.
struct PattShiftHooks {
    // One step as shown: its slider's value, whether it is on (a dark LED
    // lights, a lit one keeps its colour; off darkens it) and the caption of
    // its label cell (empty while the step is off). The LED row keeps the
    // LED states; the model keeps none.
    std::function<void(int step, int value, bool on, const QString& caption)> ShowStep;
    // The status line's step number and value texts (StepNC, StepVC).
    std::function<void(const QString& number, const QString& value)> ShowCap;
    // The pattern length changed: every per-step control is length steps
    // wide, the length text and the range sliders follow.
    std::function<void(int length)> ShowLength;
    // The step range (0-based, both included) or the value window changed.
    std::function<void()> ShowSliders;
    // The function bar's buttons (visibility, place) changed.
    std::function<void()> ShowBar;
};
