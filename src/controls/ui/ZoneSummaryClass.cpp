/*
 * Composes a zone's strip into IMG each time SetZone runs, then copies it to surface_, the image
 * paintEvent puts on screen. Note marks and the pressed frame go straight onto surface_ and are
 * absent from IMG, so drawing IMG over them again is how they are taken off. A resize or show
 * rebuilds surface_ from IMG, marks gone, while KeysOn goes on remembering which notes were
 * marked. Before the first SetZone IMG is null and the surface starts out transparent.
 */
#include "controls/ui/ZoneSummaryClass.h"

#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/KeyRangePicture.h"
#include "controls/ui/KeyStripLayout.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/Visual_Par_Module.h"
#include "performance/Key_Piano_Module.h"

#include <QPainter>

namespace {

// The length of KeysOn too, so a note that passes isNote is a valid index into it.
constexpr int Notes = 128;

bool isNote(int note) { return note >= 0 && note < Notes; }

using DrawingHelpers::DrawTextAt;

} // namespace

ZoneSummaryClass::ZoneSummaryClass(QWidget* parent) : CanvasControl(TakesDrags, parent) { Event_Open(); }

void ZoneSummaryClass::Event_Open()
{
    MarkColor = QColor::fromRgb(0x00FFFF);
    LabP = Visual_Par_Module::DrawBevelGlobal(32, 14);
}

std::pair<int, int> ZoneSummaryClass::LitColumns(int low, int high) { return KeyRangePicture::LitColumns(low, high); }

QImage ZoneSummaryClass::SetKeyZone() const { return KeyRangePicture::Make(KeyL, KeyR); }

void ZoneSummaryClass::SetZone(const QList<int>& values)
{
    ZoneSummaryState zone;
    zone.SetZone(values);
    SetZone(zone);
}

// Index is drawn into IMG here, so the holder has to set it first; a later change shows only at
// the next SetZone.
void ZoneSummaryClass::SetZone(const ZoneSummaryState& zone)
{
    Chan = zone.Chan;
    IMG = QImage(StripWidth, StripHeight, QImage::Format_ARGB32_Premultiplied);
    // fromRgb gives an opaque colour, so IMG covers whatever lay under it when drawn onto
    // surface_.
    IMG.fill(QColor::fromRgb(0x000000));
    const int program = zone.Program();
    mProgName = zone.mProgName;
    mCatM = zone.mCatM;
    mChan = zone.mChan;
    {
        // This painter has to end before Event_Paint reads IMG below, hence the inner block.
        QPainter p(&IMG);
        p.drawPixmap(QRect(20, 0, 336, 23), Pictures::LCD_Zone_pic(), QRect(0, 0, 336, 23));
        // Texts are drawn unclipped in this order, so a long name runs under
        // the category and channel.
        DrawTextAt(p, Index >= 9 ? 1 : 7, 13, QString::number(Index + 1) + QLatin1Char('.'), 11, false, 0xC0C0C0);
        DrawTextAt(p, 70, 13, mProgName, 11, true, 0xFFFFFF);
        DrawTextAt(p, 40, 13, QString::number(program), 11, false, 0xFFFFFF);
        DrawTextAt(p, 310, 13, mChan, 10, false, 0xFFFFFF);
        DrawTextAt(p, 230, 13, mCatM, 10, false, 0xE9E9E9);

        // SetKeyZone reads KeyL and KeyR, so both are taken in before the keyboard is drawn.
        KeyL = MvalueL = zone.Value(2);
        KeyR = MvalueR = zone.Value(3);
        p.drawImage(KeysLeft, KeysTop, SetKeyZone());
        p.drawPixmap(362, 1, LabP);
        p.drawPixmap(666, 1, LabP);
        DrawTextAt(p, 365, 12, Key_Piano_Module::KEYLIST(KeyL), 11, false, 0xFFFFF0);
        DrawTextAt(p, 669, 12, Key_Piano_Module::KEYLIST(KeyR), 11, false, 0xFFFFF0);
    }
    if (isVisible()) {
        if (surface_.size() != size()) {
            resetSurface();
        } else {
            QPainter p(&surface_);
            Event_Paint(p);
        }
        update();
    }
}

QRect ZoneSummaryClass::markRect(int note) const
{
    return QRect(KeysLeft + KeyStripLayout::Left(note), MarkTop, MarkWidth, MarkHeight);
}

void ZoneSummaryClass::SetKeyNoteSm(int note)
{
    // Only incoming notes arrive here; anything else has no key to mark.
    if (!isNote(note))
        return;
    // Noted even while hidden, so that ResetKeys finds the note later.
    KeysOn[std::size_t(note)] = true;
    if (!isVisible() || surface_.isNull())
        return;
    const QRect r = markRect(note);
    QPainter p(&surface_);
    p.fillRect(r, MarkColor);
    update(r);
}

// KeysOn is left alone here; ResetKeys clears the flag itself.
void ZoneSummaryClass::ResetKeyNoteSm(int note)
{
    if (!isNote(note) || !isVisible() || surface_.isNull())
        return;
    const QRect r = markRect(note);
    QPainter p(&surface_);
    // In Source mode the transparent fill replaces the mark's pixels; under SourceOver it would
    // change nothing.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(r, Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Event_Paint draws the whole strip, and without the clip it would wipe the marks of other
    // notes.
    p.setClipRect(r);
    Event_Paint(p);
    update(r);
}

void ZoneSummaryClass::ResetKeys()
{
    for (int note = 0; note < Notes; ++note) {
        if (KeysOn[std::size_t(note)]) {
            ResetKeyNoteSm(note);
            // Cleared even where ResetKeyNoteSm returned early on a hidden control; the next show
            // rebuilds the surface without marks.
            KeysOn[std::size_t(note)] = false;
        }
    }
}

bool ZoneSummaryClass::Event_MouseDown(int, int, bool contextual)
{
    if (contextual) {
        emit Pop();
        return false;
    }
    if (isVisible() && !surface_.isNull()) {
        const int w = width();
        const int h = height();
        QPainter p(&surface_);
        DrawingHelpers::DrawPressedFrame(p, w, h, h - 2);
        update();
    }
    return true;
}

void ZoneSummaryClass::Event_MouseDrag(int, int) {}

void ZoneSummaryClass::Event_MouseUp(int x, int y)
{
    const int w = width();
    const int h = height();
    if (isVisible() && !surface_.isNull()) {
        QPainter p(&surface_);
        Event_Paint(p);
        p.setPen(QColor::fromRgb(0x0B131A));
        p.drawLine(1, h - 2, w - 1, h - 2);
        update();
    }
    // A press dragged off the control and released there raises nothing.
    if (x >= 0 && x <= w && y >= 0 && y <= h)
        emit Click();
}

void ZoneSummaryClass::Event_Paint(QPainter& g)
{
    if (!IMG.isNull())
        g.drawImage(0, 0, IMG);
}

void ZoneSummaryClass::resetSurface()
{
    surface_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    // A control with no area gives a null image, on which no painter can begin.
    if (surface_.isNull())
        return;
    surface_.fill(Qt::transparent);
    QPainter p(&surface_);
    Event_Paint(p);
}

void ZoneSummaryClass::paintEvent(QPaintEvent*)
{
    if (surface_.size() != size())
        resetSurface();
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

void ZoneSummaryClass::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    resetSurface();
}

void ZoneSummaryClass::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    resetSurface();
}

