/*
 * Paints into an off-screen image, which paintEvent copies to the window. Event_Open draws the
 * fixed parts once: keyboard, slot numbers and frames. After that SetKeyNoteSm adds ticks and
 * recolours bars, and TimerNT_Action wipes both. Neither of them redraws the fixed parts, so their
 * fills must stay inside the tick strip and the bars.
 */
#include "program/ui/WhatPlay.h"

#include "app/Declaration_Module.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/KeyStripLayout.h"
#include "controls/ui/Pictures.h"
#include "main/ui/WindowKeys.h"
#include "midi/MidiFollowers.h"
#include "program/LayerMonitorView.h"
#include "program/ProgramEditViews.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

const QColor WhatPlayBackground = QColor::fromRgb(0x0F2237);
const QColor Tick = QColor::fromRgb(0x00FFFF);
const QColor Covering = QColor::fromRgb(0x008484);
const QColor Cleared = QColor::fromRgb(0x112740);
const QColor FrameGrey = QColor::fromRgb(0x6C6C6C);

} // namespace

WhatPlay::WhatPlay()
    : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                                       Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("WhatPlay"));
    setWindowTitle(QStringLiteral("Layer Monitor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(LayerMonitorView::Width, LayerMonitorView::Height);

    TimerNT.setInterval(1000);
    TimerNT.setSingleShot(true);
    connect(&TimerNT, &QTimer::timeout, this, &WhatPlay::TimerNT_Action);

    // Needs the fixed size set above, since the image takes width() and height(), and comes before
    // bindView so that an arriving note finds an image to paint on.
    Event_Open();
    bindOpenFlag(Declaration_Module::WhatPlay_Win);
    bindView(MidiFollowers::LayerMonitorNotes,
             {[this](int channel, int note) { SetKeyNoteSm(channel, note); }, [this] { TimerNT_Action(); }});
}

void WhatPlay::showMe()
{
    WhatPlay& window = instance();
    window.show();
    window.raise();
}

void WhatPlay::Event_Open()
{
    using namespace LayerMonitorView;
    GGG = QImage(width(), height(), QImage::Format_ARGB32_Premultiplied);
    GGG.fill(WhatPlayBackground);
    QPainter g(&GGG);
    g.drawPixmap(0, KeyboardTop, Pictures::uOct127());
    g.setFont(DrawingHelpers::PixelFont(10, false));
    g.setPen(Qt::white);
    for (int i = 0; i < Slots; ++i)
        g.drawText(LabelAt(i), QStringLiteral("%1.").arg(i + 1));
    g.setPen(FrameGrey);
    g.setBrush(Qt::NoBrush);
    g.setRenderHint(QPainter::Antialiasing, false);
    // A one-pixel outline reaches one pixel past the right and bottom of its rectangle; the
    // adjustment keeps it inside Frame(i).
    for (int i = 0; i < Slots; ++i)
        g.drawRoundedRect(Frame(i).adjusted(0, 0, -1, -1), 2, 2);
}

void WhatPlay::SetKeyNoteSm(int, int note)
{
    using namespace LayerMonitorView;
    // Only MIDI notes have a key on the picture.
    if (note < 0 || note > 127)
        return;
    {
        QPainter g(&GGG);
        g.fillRect(KeyStripLayout::Left(note), 0, TickWidth, TickHeight, Tick);
        // The layers the page's strip shows; slots past them keep what they
        // show.
        const QList<std::pair<int, int>> zones = CommonPageView::StripKeyZones();
        // Zones beyond the last slot are left out, so Bar is asked only for slots that were
        // framed.
        for (int i = 0; i < std::min<int>(int(zones.size()), Slots); ++i)
            g.fillRect(Bar(i), Covers(zones[i], note) ? Covering : WhatPlayBackground);
    }
    update();
    // Starting a running timer begins its interval again, so ticks of notes less than a second
    // apart gather on the strip and go together.
    TimerNT.start();
}

void WhatPlay::TimerNT_Action()
{
    using namespace LayerMonitorView;
    QPainter g(&GGG);
    const QRect strip(0, 0, Width, StripHeight);
    // Cleared is not quite WhatPlayBackground, so a wiped bar differs slightly from one whose
    // layer just misses the note.
    g.fillRect(strip, Cleared);
    update(strip);
    for (int i = 0; i < Slots; ++i) {
        g.fillRect(Bar(i), Cleared);
        update(Bar(i));
    }
}

void WhatPlay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, GGG);
}

void WhatPlay::keyPressEvent(QKeyEvent* event)
{
    if (Win_Manage_Module::Win_Key_Down(this, 0, 0, *event))
        event->accept();
    else
        event->ignore();
}
