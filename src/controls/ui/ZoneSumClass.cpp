/*
 * Builds a picture of one zone from a list of numbers and shows it as a clickable strip. SetZone
 * looks up the program, draws everything into IMG and copies that to the surface, which paintEvent
 * puts on screen. A press draws its frame on the surface alone, so IMG stays unpressed and drawing
 * it again on release removes the frame. The surface follows the widget's size and is made anew
 * from IMG when the two sizes differ.
 */
#include "controls/ui/ZoneSumClass.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/KeyRangePicture.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/Visual_Par_Module.h"
#include "main/Program_Banks_Module.h"
#include "model/NQ4Class.h"
#include "performance/Key_Piano_Module.h"

#include <QPainter>

namespace {

using DrawingHelpers::DrawTextAt;

// A short list reads as zeros, so an empty one gives program 0, keys 0 to 0 and channel 0.
int element(const QList<int>& values, qsizetype i) { return i < values.size() ? values[i] : 0; }

} // namespace

ZoneSumClass::ZoneSumClass(QWidget* parent) : CanvasControl(TakesDrags, parent)
{
    setFocusPolicy(Qt::NoFocus);
    Event_Open();
}

void ZoneSumClass::Event_Open() { LabP = Visual_Par_Module::DrawBevelGlobal(32, 14); }

QImage ZoneSumClass::SetKeyZone() const { return KeyRangePicture::Make(KeyL, KeyR); }

void ZoneSumClass::SetZone(const QList<int>& values)
{
    // Two bytes can name a program past the end of the list; such a number
    // has no program, so no name and no category are shown for it.
    const auto& store = Declaration_Module::NQ4OBJ;
    SetZone(values, store ? store->Program.find(256 * element(values, 0) + element(values, 1)) : nullptr);
}

// The program is read only during the call and its pointer is not kept, so the strip does not
// depend on it afterwards.
void ZoneSumClass::SetZone(const QList<int>& values, const ObjProgramClass* program)
{
    // High byte first: 2 and 5 give 2 * 256 + 5 = 517. The number is shown even when there is no
    // program to name.
    const int n = 256 * element(values, 0) + element(values, 1);
    IMG = QImage(StripWidth, StripHeight, QImage::Format_ARGB32_Premultiplied);
    IMG.fill(QColor::fromRgb(0x191A1C));

    mProgName.clear();
    mCatM.clear();
    if (program) {
        mProgName = program->DisplayName();
        mCatM = Program_Banks_Module::CategoryPrg_M.value(program->CatM());
    }
    mChan = QStringLiteral("Chn: ") + QString::number(element(values, 4));
    KeyL = element(values, 2);
    KeyR = element(values, 3);

    QPainter p(&IMG);
    // The LCD text band and its frame.
    p.drawPixmap(QRect(1, 0, 334, 18), Pictures::LCD_pic(), QRect(0, 0, 160, 38));
    p.setPen(QColor::fromRgb(0xD3D3D3));
    p.drawLine(333, 2, 333, 14);
    p.drawLine(2, 16, 332, 16);
    p.setPen(QColor::fromRgb(0x000000));
    p.drawLine(0, 1, 0, 16);
    p.drawLine(335, 1, 335, 16);
    p.drawLine(1, 0, 334, 0);
    p.drawLine(1, 17, 334, 17);
    DrawTextAt(p, 90, 13, mProgName, 11, true, 0xEAEAEA);
    DrawTextAt(p, 55, 13, QString::number(n), 11, false, 0xEAEAEA);
    DrawTextAt(p, 294, 13, mChan, 10, false, 0xEAEAEA);
    DrawTextAt(p, 210, 13, mCatM, 10, false, 0xD3D3D3);

    // The key band, laid out as the key range control.
    p.drawImage(33, KeyBandY, SetKeyZone());
    p.drawPixmap(0, KeyBandY, LabP);
    p.drawPixmap(304, KeyBandY, LabP);
    // The baseline 30 is KeyBandY plus 11, the same height within the band as the names in the key
    // range control.
    DrawTextAt(p, 3, 30, Key_Piano_Module::KEYLIST(KeyL), 11, false, 0xFFFFF0);
    DrawTextAt(p, 307, 30, Key_Piano_Module::KEYLIST(KeyR), 11, false, 0xFFFFF0);
    p.end();

    if (surface_.size() != size()) {
        resetSurface();
    } else {
        QPainter s(&surface_);
        Event_Paint(s);
    }
    update();
}

bool ZoneSumClass::Event_MouseDown(int, int, bool contextual)
{
    if (contextual) {
        emit Pop();
        return false;
    }
    if (surface_.size() != size())
        resetSurface();
    const int w = width();
    const int h = height();
    QPainter p(&surface_);
    DrawingHelpers::DrawPressedFrame(p, w, h, h - 1);
    update();
    return true;
}

void ZoneSumClass::Event_MouseDrag(int, int) {}

void ZoneSumClass::Event_MouseUp(int x, int y)
{
    const int w = width();
    const int h = height();
    // Both far edges count as inside, so x equal to the width still clicks. The signal goes out
    // before the redraw, so a strip set by its handler is the one drawn below.
    if (x >= 0 && x <= w && y >= 0 && y <= h)
        emit Click();
    if (!IMG.isNull()) {
        if (surface_.size() != size())
            resetSurface();
        QPainter p(&surface_);
        Event_Paint(p);
        update();
    }
}

void ZoneSumClass::Event_Paint(QPainter& g)
{
    if (!IMG.isNull())
        g.drawImage(0, 0, IMG);
}

void ZoneSumClass::resetSurface()
{
    surface_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    surface_.fill(Qt::transparent);
    QPainter p(&surface_);
    Event_Paint(p);
}

void ZoneSumClass::paintEvent(QPaintEvent*)
{
    if (surface_.size() != size())
        resetSurface();
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

void ZoneSumClass::resizeEvent(QResizeEvent* event)
{
    CanvasControl::resizeEvent(event);
    // IMG is not scaled to the new size: a larger widget keeps transparent surface beyond the 336
    // x 38 strip.
    resetSurface();
}
