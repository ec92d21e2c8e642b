// The layer mixer against the keyboard: opening it brings the current
// channel's whole program in again (as does its "Receive" button), so every
// strip shows what the keyboard holds, and a row edit, a key map stepped with
// the keys, the stereo switch, mute and solo reach the keyboard's edit buffer.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/KeyboardState.h"

#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LEDClass.h"
#include "controls/ui/ParameterLAY.h"
#include "device/CommandModule.h"
#include "device/ui/M_REC_SM.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "program/GEN_StrLayer_Module.h"
#include "program/ui/LayMix.h"

#include <QTest>

namespace layer_mixer_e2e_test {

using namespace e2e;

constexpr int Channel = 5;
constexpr int Layers = 3;
// The rows the mixer shows: Level, XPose, KeyTrack, Vel Track, Timbre Shift.
constexpr std::array<int, 5> Rows{76, 2, 3, 4, 7};
constexpr int LevelRow = 0;

// Where the keyboard keeps a layer's values.
constexpr int SwitchByte = 7;   // Stereo is bit 5
constexpr int StereoBit = 0x20;
constexpr int KeyMap2At = 138;  // high byte, then low byte
constexpr int KeyMap1At = 142;
constexpr int XPoseAt = 132;    // XPose less the timbre shift
constexpr int KeyTrackAt = 134;
constexpr int VelTrackAt = 135;
constexpr int TimbreShiftAt = 146;
constexpr int LevelAt = 208;

// What layer i of the keyboard's program holds.
struct LayerValues {
    int level, xpose, keyTrack, velTrack, timbreShift, keyMap1, keyMap2;
    bool stereo;
};
constexpr LayerValues Held[Layers] = {
    // XPose beyond what the range of the timbre shift first received holds.
    {-6, 130, 100, -30, 10, 301, 0, false},
    {-20, -7, 50, 64, 3, 40, 1207, true},
    {0, 0, -120, 123, -2, 999, 0, false},
};

class LayerMixer : public EmulatedKeyboard {
protected:
    ~LayerMixer() override { GEN_StrLayer_Module::PARAMLAY = {}; }

    QByteArray& keyboardLayer(int layer) { return EmulatedKeyboard::keyboardLayer(Channel, layer); }
    void putWide(QByteArray& record, int at, int value)
    {
        record[at] = char(value >> 8);
        record[at + 1] = char(value & 0xFF);
    }
    static int wide(const QByteArray& record, int at) { return quint8(record[at]) * 256 + quint8(record[at + 1]); }
    // The keyboard's program on the channel, its first `layers` layers
    // holding `held`.
    void keyboardProgram(const LayerValues (&held)[Layers], int layers)
    {
        QByteArray common(133, '\0');
        common[35] = char(layers);
        keyboardCommon(Channel) = common;
        emulator.keyboard().setLayerCount(0, Channel, layers);
        for (int i = 0; i < layers; ++i) {
            const LayerValues& v = held[i];
            QByteArray record(318, '\0');
            for (int function : {163, 185, 229, 251})
                record[function] = 60;
            record.replace(290, 7, QByteArray("Layer ") + char('A' + i));
            record[SwitchByte] = char(v.stereo ? StereoBit : 0);
            putWide(record, KeyMap1At, v.keyMap1);
            putWide(record, KeyMap2At, v.keyMap2);
            record[XPoseAt] = char(v.xpose - v.timbreShift);
            record[KeyTrackAt] = char(v.keyTrack);
            record[VelTrackAt] = char(v.velTrack);
            record[TimbreShiftAt] = char(v.timbreShift);
            record[LevelAt] = char(v.level);
            keyboardLayer(i) = record;
        }
    }
};

TEST_F(LayerMixer, OpeningReceivesTheProgramAndEditsReachTheKeyboardsEditBuffer)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    CommandModule::Select_ProgramChannel(Channel);
    ASSERT_EQ(Declaration_Module::CUR_CHANNEL, Channel);
    // The editor knows a program of one layer.
    const LayerValues first[Layers] = {Held[2], Held[0], Held[1]};
    keyboardProgram(first, 1);
    ASSERT_NO_FATAL_FAILURE(fetchProgram(Channel, 1));
    const NQ4ProgClass& program = *Program_Banks_Module::EditedProgram(Channel);
    ASSERT_EQ(program.ProgramLayerNo, 1);

    // Meanwhile the keyboard's program changes and grows; opening the mixer
    // (as the program common page's "Layer Mixer" does) brings it in whole.
    keyboardProgram(Held, Layers);
    GEN_StrLayer_Module::PARAMLAY = Rows;
    LayMix::showMe(program.ProgramLayerNo - 1);
    ASSERT_NE(LayMix::existing(), nullptr);
    ASSERT_TRUE(waitFor([] { return M_REC_SM::existing() == nullptr; })) << "the reception never ended";
    settle();
    LayMix& window = *LayMix::existing();
    for (int i = 0; i < Layers; ++i) {
        SCOPED_TRACE(i);
        const LayerValues& v = Held[i];
        const std::size_t l = std::size_t(i);
        const int shown[] = {v.level, v.xpose, v.keyTrack, v.velTrack, v.timbreShift};
        for (std::size_t row = 0; row < Rows.size(); ++row) {
            EXPECT_EQ(window.ParL[row][l]->ParamType, Rows[row]);
            EXPECT_EQ(window.ParL[row][l]->Value(), shown[row]) << "row " << row;
            EXPECT_FALSE(window.ParL[row][l]->isHidden());
        }
        for (QWidget* control : std::initializer_list<QWidget*>{window.ParK1[l], window.ParS[l], window.MuteL[l],
                                                                 window.SoloL[l]})
            EXPECT_FALSE(control->isHidden()) << control->metaObject()->className();
        EXPECT_EQ(window.ParK1[l]->Value(), v.keyMap1);
        EXPECT_EQ(window.ParS[l]->Value(), v.stereo ? 1 : 0);
        EXPECT_EQ(window.ParK2[l]->isHidden(), !v.stereo);
        if (v.stereo)
            EXPECT_EQ(window.ParK2[l]->Value(), v.keyMap2);
        EXPECT_EQ(window.ParL[1][l]->Min, v.timbreShift - 128) << "XPose's range follows the timbre shift";
    }
    EXPECT_TRUE(window.ParL[LevelRow][Layers]->isHidden()) << "no fourth layer";

    // Layer 1's level, one step up with the keys over its knob.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(window.ParL[LevelRow][1], &enter);
    QTest::keyClick(&window, Qt::Key_Up);
    ASSERT_TRUE(waitFor([&] { return qint8(keyboardLayer(1)[LevelAt]) == Held[1].level + 1; }));
    EXPECT_EQ(qint8(keyboardLayer(0)[LevelAt]), Held[0].level) << "other layers untouched";

    // Layer 2's first key map stepped down.
    QApplication::sendEvent(window.ParK1[2], &enter);
    QTest::keyClick(&window, Qt::Key_Down);
    ASSERT_TRUE(waitFor([&] { return wide(keyboardLayer(2), KeyMap1At) == Held[2].keyMap1 - 1; }));

    // Layer 0 made stereo with its switch.
    QTest::mouseClick(window.ParS[0], Qt::LeftButton, {}, QPoint(window.ParS[0]->width() - 4, 8));
    ASSERT_TRUE(waitFor([&] { return (keyboardLayer(0)[SwitchByte] & StereoBit) != 0; }));
    EXPECT_FALSE(window.ParK2[0]->isHidden()) << "a stereo layer shows its second key map";

    // Mute and solo.
    rt9emu::KeyboardState& keyboard = emulator.keyboard();
    QTest::mouseClick(window.MuteL[1], Qt::LeftButton, {}, QPoint(7, 5));
    ASSERT_TRUE(waitFor([&] { return keyboard.mutedLayers[Channel][1]; }));
    QTest::mouseClick(window.MuteL[1], Qt::LeftButton, {}, QPoint(7, 5));
    ASSERT_TRUE(waitFor([&] { return !keyboard.mutedLayers[Channel][1]; }));
    QTest::mouseClick(window.SoloL[2], Qt::LeftButton, {}, QPoint(7, 5));
    ASSERT_TRUE(waitFor([&] { return keyboard.soloedLayer[Channel] == 2; }));
    for (int i = 0; i < rt9emu::KeyboardState::Layers; ++i)
        EXPECT_FALSE(keyboard.mutedLayers[Channel][std::size_t(i)]) << i;

    // A level changed on the keyboard itself comes in with "Receive".
    keyboardLayer(0)[LevelAt] = char(-40);
    QTest::mouseClick(window.ButC[0], Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return window.ParL[LevelRow][0]->Value() == -40; }));
    ASSERT_TRUE(waitFor([] { return M_REC_SM::existing() == nullptr; })) << "the reception never ended";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

} // namespace layer_mixer_e2e_test
