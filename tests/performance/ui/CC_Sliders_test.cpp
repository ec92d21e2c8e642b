// The controller sliders window: a slider move stored and sent on the
// window's channel, the channel box choosing another one, and controllers of
// its channel, received or sent by any window, moving the slider of their
// number while other channels and controllers move none.
#include "midi/ui/PianoFixture.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "controls/ui/ParameterANY.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "performance/CCSlidersView.h"
#include "performance/ui/CC_Sliders.h"
#include "support/ScriptedSeams.h"

#include <QDir>
#include <QLabel>
#include <QTest>

namespace {

using Bytes = QList<QByteArray>;

class ControllerSliders : public PianoFixture {
protected:
    ControllerSliders() { NQ4_MIDI_Module::CC_DATA = {}; }
    ~ControllerSliders() override
    {
        delete CC_Sliders::existing();
        NQ4_MIDI_Module::CC_DATA = {};
        MacModule::MACX = false;
    }

    // The window opened on the current channel, as its first activation
    // binds it.
    CC_Sliders& opened(int channel)
    {
        Declaration_Module::CUR_CHANNEL = channel;
        CC_Sliders& w = CC_Sliders::showMe();
        w.Event_Activate();
        midi.clearSent();
        return w;
    }
    // A slider dragged to a value: what it sent.
    Bytes move(CC_Sliders& w, int index, int value)
    {
        midi.clearSent();
        w.ParS[std::size_t(index)]->PutValue(value);
        return midi.sent();
    }
    static std::vector<int> shown(const CC_Sliders& w)
    {
        std::vector<int> values;
        for (const ParameterANY* s : w.ParS)
            values.push_back(s->Value());
        return values;
    }
};

TEST_F(ControllerSliders, SliderMoveStoresAndSendsOnTheChannelTheFirstActivationBound)
{
    NQ4_MIDI_Module::CC_DATA[2][13] = 40;
    NQ4_MIDI_Module::CC_DATA[2][28] = 9;
    NQ4_MIDI_Module::CC_DATA[3][22] = 77; // another channel's, not shown
    CC_Sliders& w = opened(2);
    EXPECT_TRUE(Declaration_Module::CC_Sliders_Win);
    EXPECT_EQ(w.MIDIbox->text(), QStringLiteral("Channel 3"));
    EXPECT_EQ(shown(w), (std::vector<int>{0, 40, 0, 0, 0, 0, 0, 0, 9}));

    EXPECT_EQ(move(w, 0, 100), Bytes{QByteArray::fromHex("b20c64")});
    EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[2][12], 100);
    EXPECT_EQ(w.ParS[0]->Value(), 100);

    // A later activation shows the current channel but keeps the sliders'.
    Declaration_Module::CUR_CHANNEL = 5;
    w.Event_Activate();
    EXPECT_EQ(w.MIDIbox->text(), QStringLiteral("Channel 6"));
    EXPECT_EQ(move(w, 2, 1), Bytes{QByteArray::fromHex("b21601")});
}

TEST_F(ControllerSliders, ChannelBoxBindsTheChosenChannelAndADismissedOneRebindsTheWindowsChannel)
{
    NQ4_MIDI_Module::CC_DATA[15][24] = 64;
    NQ4_MIDI_Module::CC_DATA[4][12] = 11;
    CC_Sliders& w = opened(0);
    {
        ScriptedMenu sixteenth(15);
        EXPECT_FALSE(w.MIDIbox_MouseDown());
    }
    EXPECT_EQ(w.MIDIbox->text(), QStringLiteral("Channel 16"));
    EXPECT_EQ(shown(w), (std::vector<int>{0, 0, 0, 0, 64, 0, 0, 0, 0}));
    EXPECT_EQ(move(w, 8, 5), Bytes{QByteArray::fromHex("bf1c05")});
    EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[15][28], 5);

    // An activation moved the window's channel to 4: a dismissed pop-up
    // leaves the box's text and binds the sliders there.
    Declaration_Module::CUR_CHANNEL = 4;
    w.Event_Activate();
    w.MIDIbox->setText(QStringLiteral("kept"));
    {
        ScriptedMenu dismissed(-1);
        w.MIDIbox_MouseDown();
    }
    EXPECT_EQ(w.MIDIbox->text(), QStringLiteral("kept"));
    EXPECT_EQ(shown(w), (std::vector<int>{11, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(move(w, 0, 3), Bytes{QByteArray::fromHex("b40c03")});
}

// From a window on channel 7, the box's first entry binds channel 1 as any
// other entry binds its own: the box names it, the sliders show its
// controllers and send on it.
TEST_F(ControllerSliders, TheChannelBoxsFirstEntryBindsChannel1)
{
    NQ4_MIDI_Module::CC_DATA[0][12] = 21;
    NQ4_MIDI_Module::CC_DATA[9][12] = 90;
    NQ4_MIDI_Module::CC_DATA[6][12] = 55;
    const struct {
        int entry;
        const char* box;
        int shownFirst;
        const char* sent;
    } cases[] = {
        {0, "Channel 1", 21, "b00c03"},
        {9, "Channel 10", 90, "b90c03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        CC_Sliders& w = opened(6);
        {
            ScriptedMenu menu(c.entry);
            w.MIDIbox_MouseDown();
            ASSERT_EQ(menu.shown.size(), 16);
            EXPECT_EQ(menu.shown.value(c.entry), QLatin1String(c.box));
        }
        EXPECT_EQ(w.MIDIbox->text(), QLatin1String(c.box));
        EXPECT_EQ(w.ParS[0]->Value(), c.shownFirst);
        EXPECT_EQ(move(w, 0, 3), Bytes{QByteArray::fromHex(c.sent)});
        delete CC_Sliders::existing();
    }
}

TEST_F(ControllerSliders, ControllersOfTheSlidersChannelMoveTheirSliderWhetherReceivedOrSentByAnotherWindow)
{
    struct Row {
        const char* name;
        QByteArray message;
        bool sentByAWindow;
        std::vector<int> shown;
    };
    const Row rows[] = {
        {"received controller 24", QByteArray::fromHex("b21840"), false, {0, 0, 0, 0, 64, 0, 0, 0, 0}},
        {"sent controller 22 (the knobs window)", QByteArray::fromHex("b21621"), true, {0, 0, 33, 0, 0, 0, 0, 0, 0}},
        {"another channel", QByteArray::fromHex("b31840"), false, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a controller no slider has", QByteArray::fromHex("b20e40"), false, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        NQ4_MIDI_Module::CC_DATA = {};
        CC_Sliders& w = opened(2);
        const auto u = [&](int i) { return static_cast<unsigned char>(row.message.at(i)); };
        if (row.sentByAWindow)
            MIDI_Module::Send_CC(u(0), u(1), u(2));
        else
            NQ4_MIDI_Module::Accept_CC(row.message);
        EXPECT_EQ(shown(w), row.shown) << row.name;
        EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[std::size_t(u(0) & 15)][u(1)], u(2)) << row.name;
        delete &w;
    }
}

TEST_F(ControllerSliders, OnMacOSAFollowedControllerIsDrawnAtTheNextTick)
{
    MacModule::MACX = true;
    CC_Sliders& w = opened(1);
    NQ4_MIDI_Module::Accept_CC(QByteArray::fromHex("b11b50"));
    EXPECT_EQ(w.ParS[7]->Value(), 0x50);
    EXPECT_EQ(w.ParS[7]->nValue, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.ParS[7]->nValue == 0x50; }));
}

TEST_F(ControllerSliders, EscapeClosesAndANewWindowShowsWhatWasReceivedMeanwhile)
{
    CC_Sliders& w = opened(6);
    midi.clearSent();
    w.Event_KeyDown(QString(QLatin1Char('z')));
    EXPECT_FALSE(midi.sent().isEmpty()) << "other keys play notes";
    EXPECT_EQ(shown(w), std::vector<int>(9, 0));

    w.Event_KeyDown(QString(QChar(27)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Declaration_Module::CC_Sliders_Win);
    EXPECT_FALSE(CCSlidersView::Slot.installed());
    NQ4_MIDI_Module::Accept_CC(QByteArray::fromHex("b60d2a"));
    EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[6][13], 0x2a);

    CC_Sliders& again = opened(6);
    EXPECT_EQ(again.ParS[1]->Value(), 0x2a);
}

// RT9_CONTROL_GALLERY=<folder> keeps the window's picture for a look.
TEST_F(ControllerSliders, RendersItsSlidersStripsAndChannelBox)
{
    NQ4_MIDI_Module::CC_DATA[0] = {};
    for (int i = 0; i < CC_Sliders::Sliders; ++i)
        NQ4_MIDI_Module::CC_DATA[0][std::size_t(NQ4_MIDI_Module::SliderControllers[std::size_t(i)])] = 14 * i;
    CC_Sliders& w = opened(0);
    const QImage picture = w.grab().toImage();
    EXPECT_EQ(picture.size(), QSize(576, 241));
    // The footage strip's background is the window's colour.
    EXPECT_EQ(picture.pixelColor(465, 220).rgb() & 0xFFFFFF, 0x151515u);
    if (const QByteArray folder = qgetenv("RT9_CONTROL_GALLERY"); !folder.isEmpty())
        picture.save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("CC_Sliders.png")));
}

} // namespace
