#pragma once

#include "controls/ui/ParameterPanel.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

class HSlider;
class QColor;
class QLabel;
class QWidget;

// What the functions panels of the layer page and of the organ page share:
// the row titles and column headings, a slider under every input that sets
// it to a constant (133 to 251), the two hosted lists, and where a slider's
// value goes. With the program's Globals switch on, functions 2 and 4 are
// the program's own (program-common inputs and functions) in place of the
// layer's.
class FunctionRows {
public:
    // The row titles and column headings (0 to 6).
    std::array<QLabel*, 7> ST{};
    // The sliders under the inputs, by the layer id of the input above
    // (112 to 119 at 0 to 7).
    std::array<HSlider*, 8> SliD{};
    HSlider* Slider(int inputId) const;
    // Sets the slider under a layer input (112 to 119) to the current layer's
    // stored value; any other id has no slider.
    void FollowLayerInput(int inputId);

    // The titles of rows 2 and 4 and their colour, set by the Globals switch.
    void SetGlobalTitles(const QString& function2, const QString& function4, const QColor& colour);

protected:
    static constexpr int FirstInput = 112;
    static constexpr int LastInput = 119;
    // The inputs of rows 2 and 4 and the global entries they edit with
    // Globals on.
    struct GlobalInput {
        int layerId;
        int commonId;
    };
    static constexpr GlobalInput GlobalInputs[] = {{113, 68}, {115, 78}, {117, 69}, {119, 79}};

    // Creates the labels and sliders on panel; a slider the user moves hands
    // its input id and new value to moved.
    void buildRows(QWidget* panel, const std::function<void(int inputId, int value)>& moved);
    // The layer's twelve entries, rows by column.
    static std::vector<ParameterPanel::Hosted> LayerList();
    // The same with the program's global entries in rows 2 and 4.
    static std::vector<ParameterPanel::Hosted> GlobalsList();
    // A slider's value goes to its layer input, or with Globals on at that
    // moment, for rows 2 and 4, to the program's global input.
    static void PutSliderValue(int inputId, int value);
};
