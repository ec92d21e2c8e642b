#include "controls/ui/PanelParameterControls.h"

#include "controls/ui/CntCnt.h"

// The pop-up's width: the value box plus 40 for a value box, slider, knob or
// drag box, 0 for any other kind; it stands 40 pixels right of the control.
bool PanelParameterControl::placePopUp(int left, int top) const
{
    if (CntType == 1)
        return false;
    const bool sized = CntType == 0 || (CntType >= 2 && CntType <= 5);
    const int w = sized ? ValueLabWidth + 40 : 0;
    CntCnt& pop = CntCnt::instance();
    pop.setGeometry(left + x() + w - ValueLabWidth, top + y(), w, pop.height());
    return true;
}

void ParameterSTP::PopCnt(int left, int top, QWidget* window)
{
    if (!placePopUp(left, top))
        return;
    CntCnt& pop = CntCnt::instance();
    pop.Combo->PSTP = this;
    pop.ShowMe(QStringLiteral("STP"), Index, window);
}

void ParameterSTP::PutValue(int value)
{
    if (value < Min || value > Max)
        return;
    emit ValueChanged(value);
}
