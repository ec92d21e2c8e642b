#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <vector>

#include "controls/QvSVirPRGCont.h"

class Button_Class;
class LCDClass;
class ParameterPanel;

// One effect box unit of the FX chain window's rack (and the one unit of the
// "Effect" window): a display with the box's preset and effect, the buttons
// "Select", "Edit" and "More", an on/off switch and the effect's parameter
// controls, ten in the rack and up to fifty-nine in the "Effect" window.
class FXRackCon : public QWidget {
    Q_OBJECT
public:
    static constexpr int RackParameters = 10;
    static constexpr int MoreParameters = 59;
    static constexpr int ControlWidth = 80;
    static constexpr int ControlHeight = 78;

    explicit FXRackCon(QWidget* parent = nullptr);
    ~FXRackCon() override;

    // The box 0 to 15 the unit shows.
    int BoxNumber = 0;
    // The box exists in the chain being edited.
    bool exists = false;
    // The unit of the "Effect" window: all its parameters, no buttons.
    bool MoreON = false;
    bool Initalized = false;
    // The on/off switch: the box runs.
    bool FX_ON = false;
    bool LEDP_ON = false;
    int FXPresetNo = 0;

    LCDClass* LCD = nullptr;
    std::array<Button_Class*, 3> ButC{};
    Button_Class* OnOff = nullptr;
    ParameterPanel* Params = nullptr;
    // The parameter controls, one per parameter index.
    std::vector<QvSVirPRGCont> Controls;

    // Only the first time: builds the parameter controls for the unit.
    void InitializeR();
    // For the "Effect" window's unit: all parameters, the buttons hidden.
    void InitializeMoreR();
    // Shows the effect algorithm (its number in four digits and its name)
    // and sets the parameter controls up for it, hiding those at and above
    // the count.
    void Select_FX(int algorithm, int count, const QString& category);
    // Shows the preset ("id", two blanks, the name) and asks the keyboard for
    // the box, unless a box operation past its first steps runs or the
    // "FX Mods" window is open.
    void Select_FXPR(int number);
    // The on/off switch as the user works it: off sends bypass, on unbypass.
    void SwitchFX(bool on);
    void ButC_Click(int index);

private:
    void showSwitch();
    int parameterCount() const { return MoreON ? MoreParameters : RackParameters; }
};
