#include "controls/ui/NoteIndClass.h"

#include "controls/ui/KeyRangePicture.h"

#include <QPainter>

namespace {
constexpr int BarWidth = 2;
}

NoteIndClass::NoteIndClass(QWidget* parent) : CanvasControl(PressAndRelease, parent)
{
    setFocusPolicy(Qt::NoFocus);
    Event_Open();
}

void NoteIndClass::Event_Open()
{
    drawColor_ = QColor::fromRgb(0x00FFFF);
    mHeight = height();
}

void NoteIndClass::clearSurface()
{
    // The layout sizes the strip after it is made; the bars take the height
    // it has when its surface is started.
    mHeight = height();
    surface_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    surface_.fill(Qt::transparent);
}

void NoteIndClass::SetKeyNoteSm(int note)
{
    // Only MIDI notes have a column; anything else is not drawn.
    if (note < 0 || note > 127)
        return;
    if (surface_.size() != size())
        clearSurface();
    const QRect bar(KeyRangePicture::Left(note), 0, BarWidth, mHeight);
    QPainter p(&surface_);
    p.fillRect(bar, drawColor_);
    update(bar);
}

MidiFollowers::NoteIndicator NoteIndClass::Follower()
{
    return {[this](int, int note) { SetKeyNoteSm(note); }, [this] { Refresh(); }};
}

void NoteIndClass::Refresh()
{
    clearSurface();
    update();
}

void NoteIndClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

void NoteIndClass::resizeEvent(QResizeEvent* event)
{
    CanvasControl::resizeEvent(event);
    clearSurface();
}

void NoteIndClass::showEvent(QShowEvent* event)
{
    CanvasControl::showEvent(event);
    clearSurface();
}
