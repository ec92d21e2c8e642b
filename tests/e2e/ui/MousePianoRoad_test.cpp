// The "Piano" window of a started editor against the keyboard emulator: a
// glissando and both wheels reach the keyboard as the exact channel messages
// on the piano's channel, the notes the keyboard sends light the keys of that
// channel only, and with the output port gone nothing is sent and the window
// goes on working.
#include "e2e/ui/EmulatedKeyboard.h"
#include "e2e/ui/PlayedMessages.h"

#include "app/Declaration_Module.h"
#include "performance/Key_Piano_Module.h"
#include "performance/ui/GrandPiano_Class.h"
#include "performance/ui/ParameterP.h"
#include "performance/ui/PianoKeyPoints.h"
#include "performance/ui/VPiano.h"

namespace {

using namespace e2e;
using Bytes = QList<QByteArray>;
using PianoKeyPoints::WhiteRow;
using PianoKeyPoints::whiteKeyX;

class MousePianoRoad : public EmulatedKeyboard {
protected:
    static void drag(QWidget* control, QPoint from, QPoint to)
    {
        QTest::mousePress(control, Qt::LeftButton, {}, from);
        QTest::mouseMove(control, to);
        QTest::mouseRelease(control, Qt::LeftButton, {}, to);
    }
    PlayedMessages keyboard{emulator.received};
};

TEST_F(MousePianoRoad, AGlissandoAndTheWheelsReachTheKeyboardAndItsNotesLightTheKeys)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    Key_Piano_Module::MIDI_CH = 2;
    Declaration_Module::MIDIVolume = 90;
    runCommand("OptionsVPiano");
    ASSERT_NE(VPiano::existing(), nullptr);
    VPiano& piano = *VPiano::existing();
    ASSERT_TRUE(piano.isVisible());
    keyboard.sinceLastLook();

    // C4, D4 and E4 in one stroke, then the release.
    QTest::mousePress(piano.GrandP, Qt::LeftButton, {}, QPoint(whiteKeyX(24), WhiteRow));
    QTest::mouseMove(piano.GrandP, QPoint(whiteKeyX(26), WhiteRow));
    QTest::mouseMove(piano.GrandP, QPoint(whiteKeyX(28), WhiteRow));
    QTest::mouseRelease(piano.GrandP, Qt::LeftButton, {}, QPoint(whiteKeyX(28), WhiteRow));
    EXPECT_EQ(keyboard.await(6), (Bytes{QByteArray::fromHex("923c5a"), QByteArray::fromHex("923e5a"),
                                     QByteArray::fromHex("92405a"), QByteArray::fromHex("823c00"),
                                     QByteArray::fromHex("823e00"), QByteArray::fromHex("824000")}));

    // The pitch wheel pushed to the top and let go; the modulation wheel up.
    drag(piano.SlidWh, QPoint(5, 50), QPoint(5, 5));
    EXPECT_EQ(keyboard.await(2), (Bytes{QByteArray::fromHex("e2007f"), QByteArray::fromHex("e20040")}));
    drag(piano.SlidMd, QPoint(5, 50), QPoint(5, 5));
    EXPECT_EQ(keyboard.await(1), Bytes{QByteArray::fromHex("b2017f")});

    // The keyboard's own notes: on another channel nothing, on the piano's
    // channel the key goes down and up again; its wheels move the wheels.
    emulator.sendUnsolicited(QByteArray::fromHex("933c40"));
    emulator.sendUnsolicited(QByteArray::fromHex("923e40"));
    EXPECT_TRUE(waitFor([&] { return piano.GrandP->KON[26]; }));
    EXPECT_FALSE(piano.GrandP->KON[24]);
    emulator.sendUnsolicited(QByteArray::fromHex("823e00"));
    EXPECT_TRUE(waitFor([&] { return !piano.GrandP->KON[26]; }));
    emulator.sendUnsolicited(QByteArray::fromHex("e20010"));
    EXPECT_TRUE(waitFor([&] { return piano.SlidWh->Value == 0x10; }));
    QTest::qWait(50);
    EXPECT_EQ(keyboard.sinceLastLook(), Bytes{}) << "what the keyboard sent is not sent back";

    // Without an output port a stroke sends nothing and the piano stays
    // usable; with the port back it plays again.
    midi.closeOutput();
    QTest::mouseClick(piano.GrandP, Qt::LeftButton, {}, QPoint(whiteKeyX(24), WhiteRow));
    drag(piano.SlidWh, QPoint(5, 50), QPoint(5, 5));
    QTest::qWait(50);
    EXPECT_EQ(keyboard.sinceLastLook(), Bytes{});
    EXPECT_EQ(piano.GrandP->Status, QStringLiteral("Pitch: 127"));
    ASSERT_TRUE(midi.openOutput(PortName));
    QTest::mouseClick(piano.GrandP, Qt::LeftButton, {}, QPoint(whiteKeyX(24), WhiteRow));
    EXPECT_EQ(keyboard.await(2), (Bytes{QByteArray::fromHex("923c5a"), QByteArray::fromHex("823c00")}));
}

} // namespace
