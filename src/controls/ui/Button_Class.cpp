#include "controls/ui/Button_Class.h"

#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"

#include "app/Speech_Module.h"
#include "main/ui/WindowKeys.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

using DrawingHelpers::PixelFont;
using DrawingHelpers::Shifted;

// A one-pixel line between two points of the same row or column, both ends
// included, as the faces' geometry is stated.
void line(QPainter& g, int x1, int y1, int x2, int y2, const QColor& colour)
{
    g.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))),
               colour);
}

} // namespace

// ---------------------------------------------------------------------------
// DrawnButton

DrawnButton::DrawnButton(QWidget* parent) : CanvasControl(PressAndRelease, parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void DrawnButton::NormalUpFace(QPainter& g, int w, int h, int rc, int gc, int bc, int lastGradientRow)
{
    int offset = 35;
    for (int i = 0; i <= lastGradientRow; ++i) {
        offset -= 3;
        line(g, 0, i, w, i, Shifted(rc, gc, bc, offset));
    }
    const QColor shadow = Shifted(rc, gc, bc, -64);
    line(g, 0, h - 2, w - 2, h - 2, shadow);
    line(g, w - 2, 1, w - 2, h - 2, shadow);
    const QColor edge(39, 39, 39);
    line(g, 1, h - 1, w - 2, h - 1, edge);
    line(g, w - 1, 1, w - 1, h - 2, edge);
    line(g, 0, 1, 0, h - 2, edge);
    const QColor highlight = Shifted(rc, gc, bc, 64);
    line(g, 1, 1, 1, h - 3, highlight);
    line(g, 1, 1, w - 3, 1, highlight);
}

void DrawnButton::NormalDownFace(QPainter& g, int w, int h, int rc, int gc, int bc)
{
    g.fillRect(1, 1, w - 2, h - 2, Shifted(rc, gc, bc, 12));
    const QColor light = Shifted(rc, gc, bc, 96);
    line(g, 1, h - 1, w - 2, h - 1, light);
    line(g, w - 1, 1, w - 1, h - 2, light);
    const QColor dark = Shifted(rc, gc, bc, -96);
    line(g, 0, 1, 0, h - 2, dark);
    line(g, 1, 0, w - 2, 0, dark);
}

int DrawnButton::EstimatedCaptionLeft(int w, const QString& text, bool notCentered)
{
    if (notCentered)
        return 6;
    const int whole = int(w - 5.5 * double(text.toUtf8().size()));
    return whole / 2;
}

int DrawnButton::KeyCode(const QString& key) { return key.isEmpty() ? 0 : key.at(0).unicode(); }

QString DrawnButton::KeyText(const QKeyEvent& event) { return Win_Manage_Module::KeyText(event); }

QImage DrawnButton::NewFace() const
{
    QImage face(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    return face;
}

QImage& DrawnButton::SurfaceToDraw()
{
    drawAtOrigin(surface_, nullptr);
    return surface_;
}

void DrawnButton::ShowFace(const QImage& face, bool pressed)
{
    QPainter g(&SurfaceToDraw());
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(0, 0, face);
    g.end();
    FaceDrawn(pressed);
}

void DrawnButton::FaceDrawn(bool pressed)
{
    pressedFace_ = pressed;
    faceStale_ = false;
    if (!inPaint_)
        ringShown_ = false;
    touched();
}

void DrawnButton::DrawRing()
{
    QPainter g(&SurfaceToDraw());
    DrawingHelpers::DrawFocusRing(g, width(), height());
    g.end();
    ringShown_ = true;
    touched();
}

void DrawnButton::touched()
{
    if (inPaint_)
        return;
    surfaceCurrent_ = true;
    update();
}

void DrawnButton::paintEvent(QPaintEvent*)
{
    // A paint the button asked for shows what it drew; any other paint
    // redraws the face from the button's state. The focus ring survives such
    // a repaint, so the focus does not vanish when the window is uncovered.
    if (!surfaceCurrent_ || faceStale_) {
        inPaint_ = true;
        Event_Paint();
        if (ringShown_) {
            QPainter g(&SurfaceToDraw());
            DrawingHelpers::DrawFocusRing(g, width(), height());
        }
        inPaint_ = false;
    }
    surfaceCurrent_ = false;
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

bool DrawnButton::canvasPress(int x, int y, bool) { return Event_MouseDown(x, y); }

void DrawnButton::canvasRelease(int x, int y) { Event_MouseUp(x, y); }

void DrawnButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    dropCanvasPress();
    const QPoint at = event->position().toPoint();
    canvasRelease(at.x(), at.y());
}

void DrawnButton::keyPressEvent(QKeyEvent* event)
{
    // Accepted first: a handler may close the window, and an unhandled key is
    // then left to the window.
    if (Event_KeyDown(KeyText(*event)))
        event->accept();
    else
        event->ignore();
}

void DrawnButton::focusInEvent(QFocusEvent* event)
{
    CanvasControl::focusInEvent(event);
    Event_GotFocus();
}

void DrawnButton::focusOutEvent(QFocusEvent* event)
{
    CanvasControl::focusOutEvent(event);
    Event_LostFocus();
}

void DrawnButton::resizeEvent(QResizeEvent* event)
{
    CanvasControl::resizeEvent(event);
    // A face drawn at the old size no longer fits.
    faceStale_ = true;
}

void DrawnButton::showEvent(QShowEvent* event)
{
    CanvasControl::showEvent(event);
    // What was drawn while hidden may be of another look or size by now (the
    // holder's OpenMe sets both): the first paint draws the face afresh.
    faceStale_ = true;
    if (!opened_) {
        opened_ = true;
        Event_Open();
    }
}

// ---------------------------------------------------------------------------
// Button_Class

Button_Class::Button_Class(QWidget* parent) : DrawnButton(parent) {}

void Button_Class::setCaption(const QString& text)
{
    mCaption = text;
    CapLeft = EstimatedCaptionLeft(width(), text, NotCentered);
    if (CanDraw())
        PicUP();
}

bool Button_Class::Event_MouseDown(int, int)
{
    PicDn();
    return true;
}

void Button_Class::Event_MouseUp(int x, int y)
{
    CurX = x;
    CurY = y;
    if (mValue)
        PicDn();
    else
        PicUP();
    // A release one pixel past the right or bottom edge still counts.
    if (x >= 0 && x <= width() && y >= 0 && y <= height())
        emit Click();
}

void Button_Class::Event_Paint()
{
    if (mValue)
        PicDn();
    else
        PicUP();
}

bool Button_Class::Event_KeyDown(const QString& key)
{
    const int code = KeyCode(key);
    if (code == 13 || code == 3) {
        emit Click();
        return true;
    }
    return Key_Down ? Key_Down(key) : false;
}

void Button_Class::SetValue(bool value)
{
    mValue = value;
    if (value)
        PicDn();
    else
        PicUP();
}

void Button_Class::InFocus()
{
    Speech_Module::Talk(mCaption);
    DrawRing();
}

void Button_Class::PicUP()
{
    if (Style == 102)
        Draw_rt9_Up();
    else if (Style < 100)
        Draw_Normal_Up();
    else
        Draw_Tarvo_Up();
}

void Button_Class::PicDn()
{
    if (Style == 102)
        Draw_rt9_Dn();
    else if (Style < 100)
        Draw_Normal_Dn();
    else
        Draw_Tarvo_Dn();
}

void Button_Class::Draw_Normal_Up() { drawNormal(false); }
void Button_Class::Draw_Normal_Dn() { drawNormal(true); }
void Button_Class::Draw_Tarvo_Up() { drawTarvo(false); }
void Button_Class::Draw_Tarvo_Dn() { drawTarvo(true); }
void Button_Class::Draw_rt9_Up() { drawRT9(false); }
void Button_Class::Draw_rt9_Dn() { drawRT9(true); }

void Button_Class::drawCaption(QPainter& g, bool bold, bool centred, int shift, int baseline)
{
    QFont font = PixelFont(FontSize, bold);
    // At these sizes a run of full stops melts together and into the letter
    // before it, so that "A...Z" would read "A..Z": such a caption is drawn
    // unkerned with a pixel between its letters.
    if (mCaption.contains(QLatin1String(".."))) {
        font.setKerning(false);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    }
    g.setFont(font);
    g.setPen(TextColor);
    if (centred)
        CapLeft = (width() - QFontMetrics(g.font()).horizontalAdvance(mCaption)) / 2;
    else
        CapLeft = 6;
    g.drawText(QPoint(CapLeft + shift, baseline), mCaption);
}

void Button_Class::drawNormal(bool down)
{
    const int w = width();
    const int h = height();
    QImage face = NewFace();
    QPainter g(&face);
    if (down)
        NormalDownFace(g, w, h, RC, GC, BC);
    else
        // With a picture the gradient runs over every row; a caption button
        // has it on rows 0 to 20 only.
        NormalUpFace(g, w, h, RC, GC, BC, HasPicture ? h : 20);
    const int shift = down ? 1 : 0;
    if (HasPicture)
        g.drawPixmap((w - Image.width()) / 2 + shift, (h - Image.height()) / 2 + shift, Image);
    else
        drawCaption(g, Bold, !NotCentered, shift, FontSize + 2 + shift);
    g.end();
    ShowFace(face, down);
}

void Button_Class::drawTarvo(bool down)
{
    const int w = width();
    QImage face = NewFace();
    QPainter g(&face);
    const QPixmap* left = nullptr;
    const QPixmap* centre = nullptr;
    const QPixmap* right = nullptr;
    if (Style == 100) {
        left = &(down ? Pictures::trv_but_L_dn() : Pictures::trv_but_L());
        centre = &(down ? Pictures::trv_but_C_dn() : Pictures::trv_but_C());
        right = &(down ? Pictures::trv_but_R_dn() : Pictures::trv_but_R());
    } else if (Style == 101) {
        left = &(down ? Pictures::trv_b_but_L_dn() : Pictures::trv_b_but_L());
        centre = &(down ? Pictures::trv_b_but_C_dn() : Pictures::trv_b_but_C());
        right = &(down ? Pictures::trv_b_but_R_dn() : Pictures::trv_b_but_R());
    }
    if (left) {
        g.drawPixmap(0, 0, *left);
        g.drawPixmap(20, 0, *centre);
        // The cap replaces the end of the centre piece under it, so its
        // rounded corners stay clear instead of showing the centre.
        g.setCompositionMode(QPainter::CompositionMode_Source);
        g.drawPixmap(w - 20, 0, *right);
        g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // Always centred; pressed moves the caption down only.
    drawCaption(g, false, true, 0, FontSize + (down ? 5 : 4));
    g.end();
    ShowFace(face, down);
}

void Button_Class::drawRT9(bool down)
{
    const int w = width();
    QImage face = NewFace();
    QPainter g(&face);
    const QPixmap& picture = down ? Pictures::rt9_rub_1() : Pictures::rt9_rub_0();
    g.drawPixmap(0, 0, picture);
    // The right end replaces what lies under it, as the rubber look's cap.
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawPixmap(w - 20, 0, picture, 100, 0, 20, 25);
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    FontSize = 11;
    drawCaption(g, false, true, 0, down ? 17 : 16);
    g.end();
    ShowFace(face, down);
}
