#pragma once

#include "app/ui/SharedWindow.h"
#include "controls/ParameterValueLists.h"
#include "controls/ui/OneLinePopUp.h"

class QvSVirPRGCont;

// The combo box of the parameter-control pop-up: lists every value text of
// one control and applies each text it changes to that matches a row. It
// also works without its window (StandAlone), as the list engine of the
// speaking front end.
class Cnt_Combo : public OneLineCombo, public ParameterValueLists {
    Q_OBJECT
public:
    explicit Cnt_Combo(QWidget* parent = nullptr);

    // Builds the list of the control's family and, inside its window, shows
    // the window with the focus in an empty text. True when a list was built.
    bool Set_Me(QvSVirPRGCont& control, int channel, int layer, int currentValue);
    // Applies the first row the text begins with to the control.
    void ChangeValue(const QString& text) { ParameterValueLists::ChangeValue(text); }

    void Event_TextChanged(const QString& text);

protected:
    void applyTyped() override { ChangeValue(currentText()); }
    QWidget* ownWindow() const override;
};

// The one-line pop-up of a parameter control's value box.
class Cnt_POP : public OneLinePopUpWindow, public SharedWindow<Cnt_POP> {
    Q_OBJECT
public:
    Cnt_POP();

    Cnt_Combo* Combo = nullptr;

    // Builds the control's list and, when there is one, shows the pop-up at
    // (left, top) in screen coordinates, width wide, with an empty text.
    void Show_Me(QvSVirPRGCont& control, int channel, int layer, int currentValue, int left, int top, int width);
    // Opens the pop-up of a control at the mouse with the control's own
    // pop-up width; what the parameter control's pop-up seam is set to.
    static void OpenAtMouse(QvSVirPRGCont& control, int channel, int layer);

protected:
    void applyTyped() override { Combo->ChangeValue(Combo->currentText()); }
    // The program window being edited.
    QWidget* owner() const override;
};
