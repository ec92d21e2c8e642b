#include "controls/ui/PanelParameterControls.h"

#include "controls/ui/CntCnt.h"

namespace {

// The pop-up's width: the value box plus 40 for a value box, slider, knob or
// drag box, 0 for any other kind; it stands 40 pixels right of the control.
template <class Control>
bool placePopUp(const Control& control, int left, int top)
{
    if (control.CntType == 1)
        return false;
    const bool sized = control.CntType == 0 || (control.CntType >= 2 && control.CntType <= 5);
    const int w = sized ? control.ValueLabWidth + 40 : 0;
    CntCnt& pop = CntCnt::instance();
    pop.setGeometry(left + control.x() + w - control.ValueLabWidth, top + control.y(), w, pop.height());
    return true;
}

} // namespace

void ParameterLAY::PopCnt(int left, int top, QWidget* window)
{
    if (!placePopUp(*this, left, top))
        return;
    CntCnt& pop = CntCnt::instance();
    pop.Combo->PLMP = this;
    pop.ShowMe(QStringLiteral("LMX"), ParamType, window);
}

void ParameterLAY::PutValue(int value)
{
    if (value < Min || value > Max)
        return;
    mValue = value;
    emit ValueChanged(value);
}

void ParameterSTP::PopCnt(int left, int top, QWidget* window)
{
    if (!placePopUp(*this, left, top))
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
