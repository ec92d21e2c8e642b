/*
 * Builds a layer's strip as pictures and keeps the result in surface_, which the paint event
 * copies to the widget. Each Set_ member for a shown value stores it and redraws just that
 * section, while PicUp and PicDn compose the whole face through MakeLayer. Showing or resizing
 * marks the surface stale, and the next paint then rebuilds the face from the stored values.
 * Presses are sorted by zone into menu, mute, solo and button, and only the button zone arms the
 * Click that a release may raise.
 */
#include "controls/ui/ButtonLayerClass.h"

#include "app/Declaration_Module.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/KeyRangePicture.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/Visual_Par_Module.h"
#include "program/LayerStripTexts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace {

// The face leaves the strip's first and last 10 columns to the holder.
constexpr int FaceLeft = 10;
// The 10 columns left free at both ends together: a strip 854 wide has a face of 834.
constexpr int Margin = 20;
constexpr int TileWidth = 40;

// Sections of the face (x, y of their top-left corner in the face).
constexpr QPoint NameBoxAt(65, 9);
constexpr QPoint KeyMapAt(225, 6);
constexpr int KeyMapPitch = 12;
constexpr QPoint GainAt(375, 15);
constexpr QPoint KeyRangeAt(455, 8);
constexpr QPoint AsrAt(745, 5);
// Face coordinates, as for the sections above. On the strip FaceLeft is added, so this LED sits at
// (20, 20), the position that the putLed calls use.
constexpr QPoint MuteLedAt(10, 20);
constexpr QPoint SoloLedAt(35, 20);

// The mouse zones on the strip, both ends included.
bool inMuteZone(int x, int y) { return x >= 20 && x <= 32 && y >= 21 && y <= 29; }
bool inSoloZone(int x, int y) { return x >= 45 && x <= 56 && y >= 21 && y <= 29; }
// Strip coordinates, like the zones above: the push button starts right of both LEDs.
constexpr int FaceButtonLeft = 70;

// Lines of one pixel including both ends.
void hLine(QPainter& g, int x1, int x2, int y, const QColor& colour) { g.fillRect(x1, y, x2 - x1 + 1, 1, colour); }
void vLine(QPainter& g, int x, int y1, int y2, const QColor& colour) { g.fillRect(x, y1, 1, y2 - y1 + 1, colour); }

// The bounds test matters for narrow strips, where a corner such as f - 1 can be negative and
// setPixel must not be called.
void clearPixel(QImage& picture, int x, int y)
{
    if (picture.rect().contains(x, y))
        picture.setPixel(x, y, qRgba(0, 0, 0, 0));
}

// Sizes are raised to at least 1 because a painter cannot work on an empty image. A strip hidden
// by HideMe is 5 wide, which makes its face width 5 - 20 = -15.
QImage blank(int w, int h)
{
    QImage picture(std::max(1, w), std::max(1, h), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    return picture;
}

// The LED frame of an on/off value: anything but 0 shows lit.
const QPixmap& ledFrame(const Visual_Par_Module::PictureArray<3>& leds, int value) { return leds[value != 0 ? 1 : 0]; }

} // namespace

ButtonLayerClass::ButtonLayerClass(QWidget* parent) : CanvasControl(PressAndRelease, parent)
{
    // The help tags of the LEDs follow the mouse.
    setMouseTracking(true);
}

// --- Canvas events ----------------------------------------------------------------

void ButtonLayerClass::Event_Open()
{
    opened_ = true;
    EnvColor_F = Global_Module::GetColor_Envelope_Fill();
    EnvColor_D = Global_Module::GetColor_Envelope_Draw();
    DrawBevel(0, 50, 14);
}

void ButtonLayerClass::Event_Paint()
{
    if (isVisible())
        PicUp();
}

bool ButtonLayerClass::Event_MouseDown(int x, int y, bool contextual)
{
    // The copy window shows a strip that only displays.
    if (Declaration_Module::WinCopyLayer_Win > 0)
        return false;
    // Clearing MDown first means that a press on an LED or for the menu cannot end in a Click, as
    // Event_MouseUp returns at once without it.
    DraG = false;
    MDown = false;
    if (contextual) {
        emit Pop(x, y);
        return true;
    }
    if (inMuteZone(x, y)) {
        Mute = Mute == 0 ? 1 : 0;
        // Frame 2 is the pressed look; ledFrame picks only 0 or 1. The release does not redraw it,
        // because MDown is false, so it stays until Set_Mute or a new face replaces it.
        putLed(20, 20, Visual_Par_Module::LedRdm[2]);
        emit PopMute(Mute);
        return true;
    }
    if (inSoloZone(x, y)) {
        Solo = Solo == 0 ? 1 : 0;
        putLed(45, 20, Visual_Par_Module::LedYem[2]);
        emit PopSolo(Solo);
        return true;
    }
    // Left of this column and outside the LEDs a press is not taken.
    if (x >= FaceButtonLeft) {
        MDown = true;
        PicDn();
        return true;
    }
    return false;
}

void ButtonLayerClass::Event_MouseUp(int x, int y)
{
    if (!MDown)
        return;
    // The released face comes back before the position is judged, so a release that does not click
    // still ends the pressed look.
    PicUp();
    const int w = width();
    const int h = height();
    const bool outside = x < 0 || x > w || y < 0 || y > h;
    // The LED corner does not click even when the press began on the button: a release at (60, 25)
    // is ignored, one at (60, 10) clicks.
    const bool lowerLeft = y >= 21 && x <= 69;
    const bool leftMargin = x >= 0 && x <= 20;
    const bool rightMargin = x >= w - 20 && x <= w;
    if (outside || lowerLeft || leftMargin || rightMargin || DraG)
        return;
    emit Click();
}

void ButtonLayerClass::Event_MouseMove(int x, int y)
{
    // An empty text outside both zones removes the tag that an LED left behind.
    setToolTip(inMuteZone(x, y) ? QStringLiteral("Mute") : inSoloZone(x, y) ? QStringLiteral("Solo") : QString());
}

bool ButtonLayerClass::canvasPress(int x, int y, bool contextual) { return Event_MouseDown(x, y, contextual); }

void ButtonLayerClass::canvasRelease(int x, int y) { Event_MouseUp(x, y); }

void ButtonLayerClass::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    Event_MouseMove(p.x(), p.y());
    CanvasControl::mouseMoveEvent(event);
}

void ButtonLayerClass::showEvent(QShowEvent* event)
{
    // Event_Open runs on the first showing only, but every showing makes the face stale, since
    // Set_Solo and Set_Mute just store their value while the strip is hidden.
    if (!opened_)
        Event_Open();
    stale_ = true;
    CanvasControl::showEvent(event);
}

void ButtonLayerClass::resizeEvent(QResizeEvent* event)
{
    stale_ = true;
    CanvasControl::resizeEvent(event);
}

void ButtonLayerClass::paintEvent(QPaintEvent* /*event*/)
{
    if (stale_) {
        stale_ = false;
        // While inPaint_ is set, put() skips update(); otherwise each rebuild would ask for
        // another paint.
        inPaint_ = true;
        Event_Paint();
        inPaint_ = false;
    }
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

// --- Drawing on the strip ---------------------------------------------------------

QImage& ButtonLayerClass::canvas()
{
    drawAtOrigin(surface_, nullptr);
    return surface_;
}

void ButtonLayerClass::put(int x, int y, const QImage& picture)
{
    {
        QPainter g(&canvas());
        g.drawImage(x, y, picture);
    }
    if (!inPaint_)
        update();
}

void ButtonLayerClass::putLed(int x, int y, const QPixmap& led)
{
    {
        QPainter g(&canvas());
        g.drawPixmap(x, y, led);
    }
    if (!inPaint_)
        update();
}

void ButtonLayerClass::PicUp()
{
    // MakeLayer leaves the LEDs out, so both faces add them on top from Mute and Solo.
    QImage face = MakeLayer();
    {
        QPainter g(&face);
        g.drawPixmap(MuteLedAt, ledFrame(Visual_Par_Module::LedRdm, Mute));
        g.drawPixmap(SoloLedAt, ledFrame(Visual_Par_Module::LedYem, Solo));
    }
    put(FaceLeft, 0, face);
}

void ButtonLayerClass::PicDn()
{
    const int f = width() - Margin;
    const int h = height();
    QImage face = blank(f, h);
    {
        QPainter g(&face);
        // The content moves one pixel right and down to look pushed in. Its last row and column
        // fall off the face, and the edge lines cover the border. The LEDs are drawn later at
        // their usual place, so they do not move.
        g.drawImage(1, 1, MakeLayer());
        // Lit from the top left: a light edge right and below, a dark one
        // left and above. Colour sums are kept inside 0..255.
        const QColor light = DrawingHelpers::Shifted(RC, GC, BC, 96);
        const QColor dark = DrawingHelpers::Shifted(RC, GC, BC, -96);
        hLine(g, 1, f - 2, h - 1, light);
        vLine(g, f - 1, 1, h - 2, light);
        vLine(g, 0, 1, h - 2, dark);
        hLine(g, 1, f - 2, 0, dark);
    }
    // put() draws over the surface, so a transparent corner keeps the pixel already there, which
    // rounds the face.
    for (const QPoint corner : {QPoint(0, 0), QPoint(f - 1, 0), QPoint(0, h - 1), QPoint(f - 1, h - 1)})
        clearPixel(face, corner.x(), corner.y());
    {
        QPainter g(&face);
        g.drawPixmap(MuteLedAt, ledFrame(Visual_Par_Module::LedRdm, Mute));
        g.drawPixmap(SoloLedAt, ledFrame(Visual_Par_Module::LedYem, Solo));
    }
    put(FaceLeft, 0, face);
}

QImage ButtonLayerClass::MakeLayer()
{
    const int f = width() - Margin;
    QImage face = blank(f, height());
    QPainter g(&face);
    // With a face of 834 the tiles start at 0, 40 and so on to 800, and the last is cut at the
    // edge. A negative width draws none.
    for (int x = 0; x <= f; x += TileWidth)
        g.drawPixmap(x, 0, Pictures::LaySumImg_C());
    g.setPen(QColor::fromRgb(0xEFEFEF));
    g.setFont(DrawingHelpers::PixelFont(10, true));
    // NoIndex is negative and gets no number. Index 0 shows as "LAYER 1"; the sum is made in 64
    // bits so that the largest int cannot overflow.
    if (Index >= 0)
        g.drawText(QPoint(6, 14), QStringLiteral("LAYER ") + QString::number(qint64(Index) + 1));
    g.drawImage(NameBoxAt, SetNameCap());
    g.drawImage(KeyMapAt, SetKeyMap(0));
    g.drawImage(KeyMapAt + QPoint(0, KeyMapPitch), SetKeyMap(1));
    g.setFont(DrawingHelpers::PixelFont(10, false));
    g.drawText(QPoint(387, 11), QStringLiteral("Level"));
    g.drawImage(GainAt, SetGain());
    g.drawImage(KeyRangeAt, SetKeyZone());
    g.drawImage(AsrAt, SetASR());
    return face;
}

// --- Sections ---------------------------------------------------------------------

QImage ButtonLayerClass::SetNameCap()
{
    QImage box = blank(150, 18);
    QPainter g(&box);
    // The 160 x 38 part of the LCD picture is squeezed into the 150 x 18 box.
    g.drawPixmap(QRect(0, 0, 150, 18), Pictures::LCD_pic(), QRect(0, 0, 160, 38));
    g.setPen(QColor::fromRgb(0xFFFFFF));
    g.setFont(DrawingHelpers::PixelFont(11, true));
    g.drawText(QPoint(6, 13), CapName);
    const QColor black = QColor::fromRgb(0x000000);
    hLine(g, 0, 150, 0, black);
    vLine(g, 0, 0, 17, black);
    const QColor grey = QColor::fromRgb(0x5B5B5B);
    hLine(g, 0, 150, 17, grey);
    vLine(g, 149, 0, 17, grey);
    return box;
}

QImage ButtonLayerClass::SetKeyMap(int line)
{
    QImage box = blank(120, 12);
    // The box takes the colour of the strip's background at a small scale.
    QImage sample = blank(5, 5);
    {
        QPainter s(&sample);
        const QPixmap& tile = Pictures::LaySumImg_C();
        s.drawPixmap(QRect(0, 0, 5, 5), tile, QRect(5, 5, 5, tile.height()));
    }
    // The middle pixel of the reduced sample is taken as the background colour, with its alpha
    // bits masked off.
    box.fill(QColor::fromRgb(sample.pixel(2, 2) & 0xFFFFFF));
    if (line == 0 || line == 1) {
        QPainter g(&box);
        g.setPen(QColor::fromRgb(0xD2D2D2));
        g.setFont(DrawingHelpers::PixelFont(10, false));
        g.drawText(QPoint(0, 9), CapKeyMap[std::size_t(line)]);
    }
    return box;
}

QImage ButtonLayerClass::SetGain()
{
    // Set_Gain may come before the strip is first shown, when Event_Open has not made the bevel
    // yet.
    if (LabP[0].isNull())
        DrawBevel(0, 50, 14);
    QImage box = blank(50, 14);
    QPainter g(&box);
    g.drawImage(0, 0, LabP[0]);
    g.setPen(QColor::fromRgb(0xCFCFCF));
    g.setFont(DrawingHelpers::PixelFont(11, false));
    g.drawText(QPoint(8, 11), CapGain);
    g.end();
    for (const QPoint corner : {QPoint(0, 0), QPoint(49, 0), QPoint(0, 13), QPoint(49, 13)})
        clearPixel(box, corner.x(), corner.y());
    return box;
}

QImage ButtonLayerClass::SetKeyZone() { return KeyRangePicture::Make(KeyL, KeyR); }

// The drawing area is 70 x 17, and a frame of 3 pixels on every side makes the graph 76 x 23. AX2
// is painted first, so AX1 covers it where the two overlap.
QImage ButtonLayerClass::SetASR()
{
    const QColor fill = Global_Module::GetColor_Envelope_Fill();
    const QColor outline = QColor::fromRgb(0x7F7F7F);
    QImage inner(70, 17, QImage::Format_ARGB32);
    inner.fill(fill);
    {
        QPainter g(&inner);
        const auto outlineOf = [](const std::array<int, 15>& points) {
            QPolygon polygon;
            // Takes the pairs (1, 2) to (13, 14) as seven points; drawPolygon joins the last to
            // the first.
            for (int p = 1; p <= 13; p += 2)
                polygon << QPoint(points[std::size_t(p)], points[std::size_t(p + 1)]);
            return polygon;
        };
        g.setPen(outline);
        g.setBrush(QColor::fromRgb(0x495241));
        g.drawPolygon(outlineOf(AX2));
        g.setBrush(QColor::fromRgb(0x4B4B4B));
        g.drawPolygon(outlineOf(AX1));
    }
    QImage graph(76, 23, QImage::Format_ARGB32);
    graph.fill(fill);
    QPainter g(&graph);
    // Draws one bottom line and one right-hand line in the same shade; the three calls step
    // inwards from the outer edge.
    const auto frame = [&](QRgb colour, int bottomY, int bottomFrom, int bottomTo, int sideX, int sideTo) {
        hLine(g, bottomFrom, bottomTo, bottomY, QColor::fromRgb(colour));
        vLine(g, sideX, 0, sideTo, QColor::fromRgb(colour));
    };
    frame(0x303133, 22, 1, 74, 75, 22);
    frame(0x414244, 21, 0, 74, 74, 21);
    frame(0x383936, 20, 0, 73, 73, 20);
    hLine(g, 0, 76, 0, QColor::fromRgb(0x131415));
    vLine(g, 0, 0, 22, QColor::fromRgb(0x131415));
    const QColor shade = QColor::fromRgb(0x0C0C0C);
    hLine(g, 1, 74, 1, shade);
    vLine(g, 1, 1, 21, shade);
    hLine(g, 2, 73, 2, shade);
    vLine(g, 2, 2, 20, shade);
    g.drawImage(3, 3, inner);
    g.end();
    return graph;
}

void ButtonLayerClass::DrawBevel(int index, int w, int h)
{
    // LabP has two elements, so any other index is ignored.
    if (index < 0 || index > 1)
        return;
    LabP[std::size_t(index)] = Visual_Par_Module::DrawBevelGlobal(w, h).toImage().convertToFormat(QImage::Format_ARGB32);
}

// --- Setters ----------------------------------------------------------------------

void ButtonLayerClass::Set_KeyZone(int low, int high)
{
    // The section offset counts from the face, so FaceLeft is added: the keyboard goes to x = 10 +
    // 455 = 465.
    KeyL = low;
    KeyR = high;
    put(FaceLeft + KeyRangeAt.x(), KeyRangeAt.y(), SetKeyZone());
}

void ButtonLayerClass::Set_NameCap(const QString& name)
{
    // A name of blanks stands for the key map's name.
    CapName = LayerStripTexts::ShownName(name, mCapName);
    put(FaceLeft + NameBoxAt.x(), NameBoxAt.y(), SetNameCap());
}

void ButtonLayerClass::Set_Gain(const QString& text)
{
    CapGain = text;
    put(FaceLeft + GainAt.x(), GainAt.y(), SetGain());
}

// Turns times into columns, each point starting from the one before. Delay 100, attack 100 and
// release 200 give x3 = int(9.49 + 1) = 10, x4 = int(9.49 + 10) = 19 and x5 = int(18.97 + 19) =
// 37. Nothing limits x5; it stays within the closing column 68 while times of 0 or more add up to
// at most 706.
void ButtonLayerClass::Set_ASR(int delay1, int attack1, int release1, int delay2, int attack2, int release2)
{
    // The time scale is held in single precision, each product in double.
    const double k = double(35.0f / 369.0f);
    const auto outline = [k](std::array<int, 15>& ax, int delay, int attack, int release, int peak) {
        const int x3 = int(delay * k + 1);
        const int x4 = int(attack * k + x3);
        const int x5 = int(release * k + x4);
        // After the unused element come (1, 16), (1, 12), (x3, 12), (x4, peak), (x5, 12), (68, 12)
        // and (68, 16): a base line at row 12, the rise to the peak, the fall back and the floor
        // at row 16.
        ax = {0, 1, 16, 1, 12, x3, 12, x4, peak, x5, 12, 68, 12, 68, 16};
    };
    outline(AX1, delay1, attack1, release1, 1);
    // The second peak is one row higher, so its tip still shows above the first outline, which is
    // painted over it, when the times are equal.
    outline(AX2, delay2, attack2, release2, 0);
    put(FaceLeft + AsrAt.x(), AsrAt.y(), SetASR());
}

void ButtonLayerClass::Set_KeyMap(int line, int keyMap)
{
    // Only two lines exist.
    if (line != 0 && line != 1)
        return;
    // A number the store has no key map for shows as no key map.
    QString name;
    CapKeyMap[std::size_t(line)] = LayerStripTexts::KeyMapCaption(keyMap, &name);
    if (line == 0)
        mCapName = name;
    put(FaceLeft + KeyMapAt.x(), KeyMapAt.y() + KeyMapPitch * line, SetKeyMap(line));
}

// Besides hiding, this parks the strip left of its parent's visible area, 5 pixels wide; y and
// height are kept.
void ButtonLayerClass::HideMe()
{
    setVisible(false);
    setGeometry(-100, y(), 5, height());
}

void ButtonLayerClass::ShowMe()
{
    // The full width is restored before the strip becomes visible, so the paint that follows
    // builds the face at its proper size.
    setGeometry(30, y(), ShownWidth, height());
    setVisible(true);
}

// Raises no PopSolo, unlike a press. While hidden only the value is stored, and the face built at
// the next showing picks it up.
void ButtonLayerClass::Set_Solo(int value)
{
    Solo = value;
    if (isVisible())
        putLed(45, 20, ledFrame(Visual_Par_Module::LedYem, Solo));
}

// Works like Set_Solo: the holder's value replaces the pressed LED frame, and PopMute is not
// raised.
void ButtonLayerClass::Set_Mute(int value)
{
    Mute = value;
    if (isVisible())
        putLed(20, 20, ledFrame(Visual_Par_Module::LedRdm, Mute));
}
