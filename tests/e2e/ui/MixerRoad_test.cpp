// The channel mixer against the keyboard emulator: "Channel Mixer" opens it,
// it fills itself from the keyboard, and the strips' fader and send knob
// change the keyboard's edit buffers.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/KeyboardState.h"

#include "app/Declaration_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "mixer/MixStrip.h"
#include "mixer/ui/ChanButClass.h"
#include "mixer/ui/MixCatClass.h"
#include "mixer/ui/MixComp.h"
#include "mixer/ui/MixerNQ4Class.h"
#include "mixer/ui/MixerP.h"
#include "performance/Mix_Module.h"

namespace {

using namespace e2e;
using emulator_testing::Header;

const QByteArray AskVolumePan = Header + QByteArray::fromHex("04000000030000f7");

// The common-block bytes the strips show, as the keyboard keeps them.
constexpr int GainByte = 55, PanByte = 58, Send1Byte = 86, Send2Byte = 87, CategoryByte = 5;

struct ChannelHeld {
    QByteArray name;
    int program, gain, pan, send1, send2;
};

ChannelHeld channelHeld(int channel)
{
    return {"Mix Chan " + QByteArray::number(channel + 1), 1100 + channel * 3, 12 - channel * 6, channel * 8 - 64,
            channel * 5, 100 - channel * 5};
}

class MixerRoad : public EmulatedKeyboard {
protected:
    // The keyboard's sixteen channels: each its own program, name, category
    // and mixer values.
    void keyboardHoldsSixteenChannels()
    {
        for (int c = 0; c < 16; ++c) {
            const ChannelHeld h = channelHeld(c);
            QByteArray common(133, '\0');
            common[CategoryByte] = char(c % 8);
            common[35] = 1;
            common[GainByte] = char(h.gain);
            common[PanByte] = char(h.pan);
            common[Send1Byte] = char(h.send1);
            common[Send2Byte] = char(h.send2);
            auto& block = emulator.keyboard().block({ProgramDumpType, 0, c, ProgramCommonPart, 0});
            block.data = common;
            block.name = h.name + QByteArray(20 - h.name.size(), '\0');
            emulator.keyboard().currentProgram[std::size_t(c)] = h.program;
        }
    }
    // What the editor asked the emulator for among the mixer's requests.
    QList<QByteArray> mixerRequestsSince(qsizetype from) const
    {
        QList<QByteArray> asked;
        for (qsizetype i = from; i < emulator.received.size(); ++i) {
            const QByteArray& m = emulator.received[i];
            if (m == AskVolumePan)
                asked << m;
            for (int c = 0; c < 16; ++c)
                if (m == askCommon(c))
                    asked << m;
        }
        return asked;
    }
};

TEST_F(MixerRoad, TheMenuOpensAMixerThatShowsTheKeyboardAndItsStripsEditIt)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    keyboardHoldsSixteenChannels();
    const qsizetype from = emulator.received.size();

    runCommand("SETUPEDITMixer");
    ASSERT_NE(MixerP::existing(), nullptr);
    MixerP& window = *MixerP::existing();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(waitFor([&] { return mixerRequestsSince(from).size() >= 17 && !Mix_Module::Mix_Rec_ON; }));
    settle();
    QList<QByteArray> expected{AskVolumePan};
    for (int c = 0; c < 16; ++c)
        expected << askCommon(c);
    EXPECT_EQ(mixerRequestsSince(from), expected);

    MixerNQ4Class& mix = *window.Mix;
    for (int c = 0; c < 16; ++c) {
        SCOPED_TRACE(c);
        const ChannelHeld h = channelHeld(c);
        const auto i = std::size_t(c);
        EXPECT_EQ(mix.ChanBut[i]->xNum, QString::number(h.program));
        // Each edit buffer bears another name than the editor's copy of its
        // number: the strip names it, marked, as the channel's button in the
        // main window does.
        EXPECT_EQ(mix.ChanBut[i]->nCaption, QString::fromLatin1(h.name) + NQ4_Program_Setup_Module::OwnCopyMark);
        const MixComp& strip = *mix.ChnV[i];
        EXPECT_EQ(strip.Par_Value[MixStrip::FaderSlot], h.gain);
        EXPECT_EQ(strip.Par_Value[MixStrip::PanSlot], h.pan);
        EXPECT_EQ(strip.Par_Value[4], h.send1);
        EXPECT_EQ(strip.Par_Value[8], h.send2);
    }

    // Channel 3's fader pulled to its top row, then its first send knob
    // dragged 10 pixels up and 4 left: six steps up.
    MixComp& strip = *mix.ChnV[3];
    QTest::mousePress(&strip, Qt::LeftButton, {}, QPoint(25, 500));
    QTest::mouseMove(&strip, QPoint(25, 429));
    QTest::mouseRelease(&strip, Qt::LeftButton, {}, QPoint(25, 429));
    QTest::mousePress(&strip, Qt::LeftButton, {}, QPoint(20, 100));
    QTest::mouseMove(&strip, QPoint(16, 90));
    QTest::mouseRelease(&strip, Qt::LeftButton, {}, QPoint(16, 90));
    ASSERT_TRUE(waitFor([&] {
        return keyboardCommon(3)[GainByte] == char(24) && keyboardCommon(3)[Send1Byte] == char(channelHeld(3).send1 + 6);
    })) << "gain " << int(keyboardCommon(3)[GainByte]) << ", send " << int(keyboardCommon(3)[Send1Byte]);
    EXPECT_EQ(keyboardCommon(2)[GainByte], char(channelHeld(2).gain)) << "the neighbour is left alone";
    EXPECT_EQ(strip.Par_Value[MixStrip::FaderSlot], 24);
}

} // namespace
