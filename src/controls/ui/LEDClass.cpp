#include "controls/ui/LEDClass.h"

#include "controls/ui/Visual_Par_Module.h"

#include <QPainter>

LEDClass::LEDClass(QWidget* parent) : CanvasControl(PressAndRelease, parent) {}

const QPixmap* LEDClass::picture(int entry) const
{
    using namespace Visual_Par_Module;
    const PictureArray<3>* set = nullptr;
    switch (Typex) {
    case 0: set = &LedRd; break;
    case 1: set = &LedYe; break;
    case 2: set = &LedGr; break;
    case 3: set = &LedPi; break;
    case 4: set = &LedYem; break;
    case 5: set = &LedRdm; break;
    default: return nullptr;
    }
    // Hosts only set 0 or 1; anything outside the set's three pictures draws
    // nothing rather than reading past it.
    if (entry < 0 || entry >= int(set->size()))
        return nullptr;
    return &(*set)[std::size_t(entry)];
}

void LEDClass::show(const QPixmap* shown)
{
    if (drawAtOrigin(surface_, shown) && !painting_)
        update();
}

void LEDClass::SetValue(int value)
{
    Value = value;
    PicUP();
}

void LEDClass::PicUP() { show(picture(Value)); }

void LEDClass::PicDN() { show(picture(2)); }

void LEDClass::Event_Paint() { PicUP(); }

bool LEDClass::Event_MouseDown(int, int)
{
    PicDN();
    return true;
}

void LEDClass::Event_MouseUp(int x, int y)
{
    // The right edge counts as on the LED, the bottom edge does not.
    if (x >= 0 && x <= width() && y >= 0 && y < height()) {
        SetValue(Value == 0 ? 1 : 0);
        emit Click(Value);
    }
    PicUP();
}

void LEDClass::paintEvent(QPaintEvent*)
{
    // Drawing from the paint event must not ask for another paint.
    painting_ = true;
    Event_Paint();
    painting_ = false;
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

