// The layer monitor: played notes ticked above its keyboard, the layers
// whose key zones hold the latest note marked, everything cleared a second
// after the last note.
#include "LayerZoneViews.h"

#include "controls/ui/Button_Class.h"
#include "midi/MidiFollowers.h"
#include "program/ui/WhatPlay.h"

#include <QTest>

namespace whatplay_test {

const QRgb Background = qRgb(0x0F, 0x22, 0x37);
const QRgb Tick = qRgb(0x00, 0xFF, 0xFF);
const QRgb Covering = qRgb(0x00, 0x84, 0x84);
const QRgb Cleared = qRgb(0x11, 0x27, 0x40);
const QRgb FrameGrey = qRgb(0x6C, 0x6C, 0x6C);

class LayerMonitor : public LayerZoneViews {
protected:
    ~LayerMonitor() override { Declaration_Module::WhatPlay_Win = 0; }

    WhatPlay& opened(const std::vector<std::pair<int, int>>& zones)
    {
        PrgCOMM& page = pageWithZones(zones);
        emit page.ButC[PrgCOMM::MonitorButton]->Click();
        return *WhatPlay::existing();
    }
    // A note as the MIDI input hands it to the monitor.
    static void play(int channel, int note)
    {
        MidiFollowers::LayerMonitorNotes.run(&MidiFollowers::NoteIndicator::Mark, channel, note);
    }
    // The colour of slot i's bar, read at its middle.
    static QRgb bar(const WhatPlay& w, int slot)
    {
        const int column = slot < 16 ? 30 : 160;
        return w.GGG.pixel(column + 3 + 47, 45 + 12 * (slot % 16) + 3);
    }
    // The columns of the strip that hold a tick.
    static QList<int> ticked(const WhatPlay& w)
    {
        QList<int> columns;
        for (int x = 0; x < 270; ++x)
            if (w.GGG.pixel(x, 0) == Tick && w.GGG.pixel(x, 4) == Tick && w.GGG.pixel(x, 5) != Tick)
                columns << x;
        return columns;
    }
};

TEST_F(LayerMonitor, TheLMButtonOpensItOverItsLayerSlots)
{
    WhatPlay& w = opened({{0, 120}});
    EXPECT_EQ(Declaration_Module::WhatPlay_Win, 1);
    EXPECT_EQ(w.objectName(), QStringLiteral("WhatPlay"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Layer Monitor"));
    EXPECT_EQ(w.size(), QSize(270, 240));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w.GGG.size(), QSize(270, 240));
    EXPECT_FALSE(w.TimerNT.isActive());
    // Above the keyboard and below the last slots: the background. The
    // frames' top edges, and the untouched bars inside them.
    EXPECT_EQ(w.GGG.pixel(100, 3), Background);
    EXPECT_EQ(w.GGG.pixel(100, 235), Background);
    EXPECT_NE(w.GGG.pixel(100, 15), Background) << "the keyboard";
    for (int slot : {0, 15, 16, 31}) {
        SCOPED_TRACE(slot);
        const int column = slot < 16 ? 30 : 160;
        EXPECT_EQ(w.GGG.pixel(column + 50, 45 + 12 * (slot % 16)), FrameGrey);
        EXPECT_EQ(bar(w, slot), Background);
    }

    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(Declaration_Module::WhatPlay_Win, 0);
}

TEST_F(LayerMonitor, TicksEachNoteAtItsKey)
{
    struct Case {
        int note;
        int column; // the tick's first column; it is two wide
    };
    const Case cases[] = {{0, 0}, {1, 3}, {11, 25}, {12, 25}, {60, 125}, {127, 265}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        WhatPlay& w = opened({{0, 120}});
        play(0, c.note);
        EXPECT_EQ(ticked(w), (QList<int>{c.column, c.column + 1}));
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LayerMonitor, MarksTheLayersWhoseZoneHoldsTheLatestNote)
{
    // Layer 1 is one key wide; layers 2 and 3 meet it on either side.
    WhatPlay& w = opened({{60, 60}, {0, 59}, {61, 127}});
    struct Case {
        int channel;
        int note;
        std::vector<QRgb> bars; // slots 0 to 3
    };
    const Case cases[] = {
        {3, 60, {Covering, Background, Background, Background}},
        {9, 59, {Background, Covering, Background, Background}}, // another channel is shown too
        {0, 61, {Background, Background, Covering, Background}},
        {15, 0, {Background, Covering, Background, Background}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        play(c.channel, c.note);
        std::vector<QRgb> bars;
        for (int slot = 0; slot < 4; ++slot)
            bars.push_back(bar(w, slot));
        EXPECT_EQ(bars, c.bars);
    }
    // Every note of the run is still ticked until the clearing (59 and 60
    // share a place).
    EXPECT_EQ(ticked(w), (QList<int>{0, 1, 125, 126, 128, 129}));
    EXPECT_TRUE(w.TimerNT.isActive());
    EXPECT_TRUE(w.TimerNT.isSingleShot());
    EXPECT_EQ(w.TimerNT.interval(), 1000);

    // The clearing takes the ticks and every bar, also of slots no layer
    // holds; the frames stay.
    w.TimerNT.stop();
    w.TimerNT_Action();
    EXPECT_EQ(ticked(w), QList<int>{});
    for (int x : {0, 120, 269})
        EXPECT_EQ(w.GGG.pixel(x, 0), Cleared);
    for (int slot = 0; slot < 32; ++slot)
        EXPECT_EQ(bar(w, slot), Cleared) << slot;
    EXPECT_EQ(w.GGG.pixel(80, 45), FrameGrey);
}

TEST_F(LayerMonitor, IsDrawnAsAUserSeesIt)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    WhatPlay& w = opened({{0, 59}, {60, 60}, {36, 96}, {61, 127}, {0, 120}});
    play(0, 48);
    play(0, 60);
    EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/LayerMonitor.png")));
}

} // namespace whatplay_test
