#pragma once

#include "program/layer_panels/ui/LayerPanelCanvas.h"

#include <QString>

#include <array>

class HSlider;
class QColor;
class QLabel;

// The FUNCTIONS panel: four rows of "Input a", "Input b" and "Function", with
// a slider under every input that sets it to a constant (133 to 251). While
// the program's Globals switch is on, rows 2 and 4 show and edit the
// program's two global functions in place of the layer's.
//
// The panel draws and hits every hosted entry, shown or not, and has no
// glass: its value boxes keep their own backdrop.
class FunWinCon final : public LayerPanelCanvas {
    Q_OBJECT
public:
    explicit FunWinCon(QWidget* parent);

    // The row titles and column headings (0 to 6).
    std::array<QLabel*, 7> ST{};
    // The sliders under the inputs, by the layer id of the input above
    // (112 to 119 at 0 to 7).
    std::array<HSlider*, 8> SliD{};
    HSlider* Slider(int inputId) const;

    void Event_Open() override;
    // Chooses the hosted list by the current program's Globals switch.
    void Initialize();
    void InitializeL();
    void InitializeC();
    void AddGlass() override {}
    // Draws the entry and, for an input, sets its slider. An id whose entry
    // the panel does not show at the moment (a layer input of rows 2 and 4
    // with Globals on, a global one with Globals off) is left alone, so the
    // page never shows a value other than the one being edited.
    void Par_SetValueL(int id) override;
    void Par_SetValueC(int id) override;
    // The titles of rows 2 and 4 and their colour, set by the Globals switch.
    void SetGlobalTitles(const QString& function2, const QString& function4, const QColor& colour);

private:
    void SliD_Change(int inputId, int value);
    // Whether the hosted list shows entry id of table.
    bool shows(const std::vector<QvSVirPRGCont>& table, int id) const;
};
