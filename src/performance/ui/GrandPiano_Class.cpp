/*
 * Draws a piano keyboard into an off-screen image and turns pointer events into key signals. A
 * press or drag finds its key through PianoZone and hands it to playKey, which raises Key_ON and
 * then paints the key; the release walks KON and raises Key_OFF for the keys it finds down. The
 * owner paints through the same PaintKeyDN and PaintKeyUP, so KON holds the keys shown down
 * whichever side painted them. A paint event redraws the keys from KON and copies the image to the
 * screen, which is why KON must be kept in step with what is drawn.
 */
#include "performance/ui/GrandPiano_Class.h"

#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"
#include "performance/PianoKeyboard.h"

#include <QPainter>
#include <QPointer>

namespace {

// Behind the keys and under the status line.
constexpr QRgb PianoCanvasBack = 0xFF0B131A;

bool pianoPlayableKey(int key) { return key >= 0 && key < PianoKeyboard::Keys; }

// The conversion gives one QRgb per pixel, which the cast of each scan line relies on. The test
// masks out alpha, and a match becomes 0, fully transparent; 0xFFFFFE is already not a match and
// stays.
QPixmap withoutPureWhite(const QPixmap& picture)
{
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] & 0xFFFFFF) == 0xFFFFFF)
                row[x] = 0;
    }
    return QPixmap::fromImage(image);
}

} // namespace

GrandPiano_Class::GrandPiano_Class(QWidget* parent) : CanvasControl(TakesDrags | TakesHovers, parent)
{
    setCursor(Qt::PointingHandCursor);
}

int GrandPiano_Class::PianoZone(int x, int y) { return PianoKeyboard::PianoZone(x, y); }

// pitchClass must be 0 to 11, since it indexes the table unchecked. The returned reference stays
// valid because the table is static.
const QPixmap& GrandPiano_Class::KeyPicture(int pitchClass, bool down)
{
    // Made once: each white key with its pure white taken out, so the black
    // keys beside it stay in view when it is drawn again.
    static const auto pictures = [] {
        using Source = const QPixmap& (*)();
        const std::array<std::array<Source, 2>, PianoKeyboard::KeysPerOctave> sources{{
            {&Pictures::key_Cu, &Pictures::key_Cd},
            {&Pictures::key_Su, &Pictures::key_Sd},
            {&Pictures::key_Du, &Pictures::key_Dd},
            {&Pictures::key_Su, &Pictures::key_Sd},
            {&Pictures::key_Eu, &Pictures::key_Ed},
            {&Pictures::key_Fu, &Pictures::key_Fd},
            {&Pictures::key_Su, &Pictures::key_Sd},
            {&Pictures::key_Gu, &Pictures::key_Gd},
            {&Pictures::key_Su, &Pictures::key_Sd},
            {&Pictures::key_Au, &Pictures::key_Ad},
            {&Pictures::key_Su, &Pictures::key_Sd},
            {&Pictures::key_Bu, &Pictures::key_Bd},
        }};
        std::array<std::array<QPixmap, 2>, PianoKeyboard::KeysPerOctave> made;
        for (int p = 0; p < PianoKeyboard::KeysPerOctave; ++p) {
            for (int d = 0; d < 2; ++d) {
                const QPixmap& picture = sources[std::size_t(p)][std::size_t(d)]();
                made[std::size_t(p)][std::size_t(d)] =
                    PianoKeyboard::IsBlack(p) ? picture : withoutPureWhite(picture);
            }
        }
        return made;
    }();
    return pictures[std::size_t(pitchClass)][down ? 1 : 0];
}

// A size change makes a new image of at least 1 x 1 and copies the old one to its top left corner.
// Growing from 639 to 700 wide leaves 61 columns of plain background on the right until keys are
// drawn there.
QImage& GrandPiano_Class::surface()
{
    if (surface_.size() != size()) {
        QImage resized(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        resized.fill(PianoCanvasBack);
        // This temporary painter ends with its statement, so nothing is painting on the image when
        // it is assigned below.
        QPainter(&resized).drawImage(0, 0, surface_);
        surface_ = resized;
    }
    return surface_;
}

void GrandPiano_Class::drawKey(int key, bool down)
{
    const QPixmap& picture = KeyPicture(PianoKeyboard::PitchClass(key), down);
    const int left = PianoKeyboard::KeyLeft(key);
    QPainter(&surface()).drawPixmap(left, 0, picture);
    update(left, 0, picture.width(), picture.height());
}

void GrandPiano_Class::PaintKeyDN(int key)
{
    if (!pianoPlayableKey(key))
        return;
    drawKey(key, true);
    LastN = key;
    KON[std::size_t(key)] = true;
}

// LastN is cleared whichever key goes up, so pressing the same key again counts as a new key and
// plays.
void GrandPiano_Class::PaintKeyUP(int key)
{
    if (!pianoPlayableKey(key))
        return;
    drawKey(key, false);
    KON[std::size_t(key)] = false;
    LastN = -1;
}

// Asks for no update, since it runs inside paintEvent, where a request would bring on paint after
// paint.
void GrandPiano_Class::PaintKeyALL()
{
    QImage& image = surface();
    QPainter p(&image);
    for (int key = 0; key < PianoKeyboard::KeysDrawn(width()); ++key)
        p.drawPixmap(PianoKeyboard::KeyLeft(key), 0, KeyPicture(PianoKeyboard::PitchClass(key), KON[std::size_t(key)]));
}

// The text is drawn into the image only here; paint events do not write it again. The strip is
// filled first, or the new text would mix with the old.
void GrandPiano_Class::SetParamerStat(const QString& text)
{
    Status = text;
    QImage& image = surface();
    QPainter p(&image);
    p.fillRect(0, PianoKeyboard::StatusTop, width(), PianoKeyboard::StatusRows, QColor(PianoCanvasBack));
    p.setFont(DrawingHelpers::PixelFont(PianoKeyboard::StatusTextSize, false));
    p.setPen(QColor(QRgb(PianoKeyboard::StatusColour)));
    p.drawText(PianoKeyboard::StatusLeft, PianoKeyboard::StatusBaseline, text);
    update(0, PianoKeyboard::StatusTop, width(), PianoKeyboard::StatusRows);
}

void GrandPiano_Class::playKey(int key)
{
    const QPointer<GrandPiano_Class> alive(this);
    // LastN and KON still hold the state before this key while the handlers run. The guard is
    // needed because a handler may delete the control, and PaintKeyDN would then write to freed
    // memory.
    emit Key_ON(key);
    if (alive)
        PaintKeyDN(key);
}

bool GrandPiano_Class::canvasPress(int x, int y, bool contextual)
{
    if (contextual || !PianoKeyboard::OnKeys(x, y, width()))
        return false;
    xqx = x;
    const int key = PianoZone(x, y);
    if (!pianoPlayableKey(key))
        return false;
    // When the key is already the last one painted down, for example by the owner, no second
    // Key_ON is raised, yet the press still counts as taken.
    if (key != LastN)
        playKey(key);
    return true;
}

void GrandPiano_Class::canvasDrag(int x, int y)
{
    // A move that keeps the same x is dropped before the hit test. Going from key 40 to 41 and
    // back plays 40 again, as LastN is 41 by then.
    if (!DragMe || x == xqx || !PianoKeyboard::OnKeys(x, y, width()))
        return;
    xqx = x;
    const int key = PianoZone(x, y);
    if (key != LastN && pianoPlayableKey(key))
        playKey(key);
}

void GrandPiano_Class::canvasRelease(int, int)
{
    const QPointer<GrandPiano_Class> alive(this);
    // The whole table is walked because a glissando can leave many keys down. The guard is tested
    // before each look at KON, since a Key_OFF handler may delete the control.
    for (int key = 0; key < PianoKeyboard::Keys && alive; ++key) {
        if (!KON[std::size_t(key)])
            continue;
        PaintKeyUP(key);
        emit Key_OFF(key);
    }
    if (alive)
        xqx = -1;
}

void GrandPiano_Class::canvasHover(int x, int y)
{
    const int key = PianoZone(x, y);
    if (pianoPlayableKey(key))
        emit Key_Over(key);
}

void GrandPiano_Class::paintEvent(QPaintEvent*)
{
    PaintKeyALL();
    QPainter(this).drawImage(0, 0, surface_);
}
