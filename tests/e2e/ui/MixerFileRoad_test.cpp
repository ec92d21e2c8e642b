// A mix through its file, in the started editor against the emulator: the
// mixer window receives the sixteen channels, they are edited and saved as a
// mixer file through the save dialog, and after the keyboard's programs and
// values have changed the tool bar's "Load" puts each channel's program and
// values into the keyboard again, and one receive reads the sixteen channels
// back, each asked for once. Saved once more, the file is the same; a file
// cut short applies its whole records only and says so. The MIDI menu's send
// items put the strips back into the keyboard the same way.
#include "e2e/ui/EmulatedKeyboard.h"

#include "device/ControlRuns.h"
#include "support/FileBytes.h"

#include "app/Declaration_Module.h"
#include "device/ClockWin.h"
#include "device/Master_Module.h"
#include "mixer/MixPanel.h"
#include "mixer/MixStrip.h"
#include "mixer/ui/MixComp.h"
#include "mixer/ui/MixerNQ4Class.h"
#include "mixer/ui/MixerP.h"
#include "performance/Mix_Module.h"
#include "program/MixerPView.h"
#include "program/New_ProgramModule.h"

#include <array>

namespace {

using namespace e2e;
using emulator_testing::sameBytes;

class MixerFileRoad : public EmulatedKeyboard {
protected:
    void selectPrograms(int first)
    {
        for (int c = 0; c < 16; ++c)
            Master_Module::COM_ChangeProgram(c, first + c);
        ASSERT_TRUE(waitFor([&] { return emulator.keyboard().currentProgram[15] == first + 15; }));
        settle();
    }
    void editChannels(int gain, int send)
    {
        for (int c = 0; c < 16; ++c) {
            panel->xMIX_Parameter(c, 55, gain - c, true);
            panel->xMIX_Parameter(c, 58, 4 * c - 30, true);
            panel->xMIX_Parameter(c, 86, send + c, true);
        }
        // Channel 16's gain is the last edit the keyboard takes.
        const rt9emu::KeyboardState::ParameterAddress gain16{15, 1, 0, 1, 0, 20};
        ASSERT_TRUE(waitFor([&] { return emulator.keyboard().parameters.value(gain16, 999) == gain - 15; }));
        settle();
    }
    // "Channel Mixer" opened and made active: it receives all channels.
    void openMixer()
    {
        const int before = int(emulator.replied.size());
        runCommand("SETUPEDITMixer");
        ASSERT_NE(MixerP::existing(), nullptr);
        QApplication::setActiveWindow(MixerP::existing());
        ASSERT_TRUE(waitFor([&] { return int(emulator.replied.size()) >= before + 17 && !Mix_Module::Mix_Rec_ON; }));
        settle();
        panel = MixerP::existing()->Mix;
    }
    QString save(const char* name)
    {
        dialogs.chosenPath = folders.appDir() + QLatin1String(name);
        panel->ToolB_QvsButAct(MixPanel::Save, 0, 0);
        const QString file = dialogs.chosenPath + QStringLiteral(".tmix");
        EXPECT_EQ(dialogs.messages.value(dialogs.messages.size() - 1), "RT9 Mixer Library saved!\n" + file);
        dialogs.messages.removeAll("RT9 Mixer Library saved!\n" + file);
        return file;
    }
    void load(const QString& path)
    {
        dialogs.chosenPath = path;
        panel->ToolB_QvsButAct(MixPanel::Load, 0, 0);
        EXPECT_FALSE(Mix_Module::LoadON);
    }

    // The channels whose common block the keyboard was asked for, in order.
    QList<int> commonsAskedSince(qsizetype from) const
    {
        QList<int> asked;
        for (const QByteArray& m : emulator.received.mid(from)) {
            for (int channel = 0; channel < 16; ++channel)
                if (m == askCommon(channel))
                    asked << channel;
        }
        return asked;
    }
    // Programs 100 to 115 on the sixteen channels, the mixer open and every
    // channel edited; the keyboard's common blocks then.
    void startWithAnEditedMix(std::array<QByteArray, 16>& common)
    {
        ASSERT_NO_FATAL_FAILURE(startEditor());
        ASSERT_NO_FATAL_FAILURE(selectPrograms(100));
        ASSERT_NO_FATAL_FAILURE(openMixer());
        ASSERT_NO_FATAL_FAILURE(editChannels(-10, 100));
        for (int c = 0; c < 16; ++c)
            common[std::size_t(c)] = keyboardCommon(c);
    }

    MixerNQ4Class* panel = nullptr;
};

} // namespace

TEST_F(MixerFileRoad, AMixSavedAndLoadedPutsEveryChannelBackIntoTheKeyboard)
{
    std::array<QByteArray, 16> common;
    ASSERT_NO_FATAL_FAILURE(startWithAnEditedMix(common));

    const QString first = save("Song Mix");
    ASSERT_EQ(dialogs.fileDialogs.size(), 1);
    EXPECT_TRUE(dialogs.fileDialogs[0].startsWith(QStringLiteral("Save RT9 Mixer Library As...")));
    const QByteArray saved = FileBytes::read(first);
    ASSERT_EQ(saved.size(), 1630);
    EXPECT_EQ(quint8(saved[15 + 100 * 3 + 17]), 103) << "channel 4's send beyond the strip's 100 %";

    // The keyboard moves on: other programs, other values.
    ASSERT_NO_FATAL_FAILURE(selectPrograms(500));
    ASSERT_NO_FATAL_FAILURE(editChannels(-80, 0));
    ASSERT_FALSE(keyboardCommon(3) == common[3]);

    const qsizetype loadedFrom = emulator.received.size();
    load(first);
    EXPECT_EQ(dialogs.fileDialogs.last().section(QStringLiteral(" | "), 0, 0), QStringLiteral("Load RT9 Mixer Library"));
    ASSERT_TRUE(waitFor([&] { return emulator.keyboard().currentProgram[15] == 115; }));
    settle();
    for (int c = 0; c < 16; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(emulator.keyboard().currentProgram[std::size_t(c)], 100 + c);
        EXPECT_TRUE(sameBytes(keyboardCommon(c), common[std::size_t(c)]));
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    // One receive after the load: each channel's common block asked for
    // once, in channel order, and the walk over.
    ASSERT_TRUE(waitFor([&] { return !Mix_Module::Mix_Rec_ON; }));
    settle();
    QList<int> once;
    for (int c = 0; c < 16; ++c)
        once << c;
    EXPECT_EQ(commonsAskedSince(loadedFrom), once);
    EXPECT_FALSE(Mix_Module::LoadON);

    EXPECT_TRUE(sameBytes(FileBytes::read(save("Song Mix again")), saved));

    // Initialising channel 2: four parameter messages, all 0.
    const int received = int(emulator.received.size());
    {
        ScriptedMenu menu(2);
        panel->CommandMenuInit(0, 0);
    }
    ASSERT_TRUE(waitFor([&] { return ControlRuns::parameters(emulator.received.mid(received)).size() >= 4; }));
    settle();
    const std::vector<ControlRuns::Parameter> init = ControlRuns::parameters(emulator.received.mid(received));
    ASSERT_EQ(init.size(), 4u);
    for (const ControlRuns::Parameter& p : init) {
        EXPECT_EQ(p.channel, 2);
        EXPECT_EQ(p.value, 0);
    }
}

TEST_F(MixerFileRoad, ALoadReadsTheChannelsBackOnceWhenEverTheWindowIsActivatedAgain)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    ASSERT_NO_FATAL_FAILURE(openMixer());
    const QString file = save("Once Mix");
    const struct {
        const char* name;
        bool activeDuringTheLoad; // the file dialog gave the window back before the load ended
    } cases[] = {{"activated again before the load ends", true}, {"activated again after it", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MixerP& window = *MixerP::existing();
        QApplication::setActiveWindow(c.activeDuringTheLoad ? &window : nullptr);
        const qsizetype from = emulator.received.size();
        dialogs.chosenPath = file;
        panel->ToolB_QvsButAct(MixPanel::Load, 0, 0);
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(waitFor([&] { return !Mix_Module::Mix_Rec_ON; }));
        settle();
        const QList<int> asked = commonsAskedSince(from);
        EXPECT_EQ(asked.size(), 16) << "one receive";
        EXPECT_EQ(asked.value(0), 0);
        EXPECT_EQ(asked.value(15), 15);
        EXPECT_FALSE(Mix_Module::LoadON);
    }
}

TEST_F(MixerFileRoad, AFileCutShortPutsBackItsWholeChannelsOnlyAndSaysWhatWasNot)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    ASSERT_NO_FATAL_FAILURE(selectPrograms(100));
    ASSERT_NO_FATAL_FAILURE(openMixer());
    const QByteArray saved = FileBytes::read(save("Whole Mix"));
    ASSERT_EQ(saved.size(), 1630);
    const QString cut = folders.appDir() + QStringLiteral("Cut Mix.tmix");
    // Channels 1 and 2 whole, channel 3 cut in the middle of its values.
    ASSERT_TRUE(FileBytes::write(cut, saved.left(15 + 2 * 100 + 20)));

    ASSERT_NO_FATAL_FAILURE(selectPrograms(500));
    dialogs.messages.clear();
    load(cut);
    ASSERT_TRUE(waitFor([&] { return emulator.keyboard().currentProgram[1] == 101; }));
    settle();
    EXPECT_EQ(emulator.keyboard().currentProgram[0], 100);
    for (int c = 2; c < 16; ++c)
        EXPECT_EQ(emulator.keyboard().currentProgram[std::size_t(c)], 500 + c) << c;
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("The mixer is cut short: channels 3 to 16 were not applied.")});
    EXPECT_TRUE(sameBytes(FileBytes::read(cut), saved.left(235))) << "a file read is never written";
}

// A received program's two send types (bits 1 and 2 of its common byte 83)
// each reach the strip's own place and the mixer file's own byte: aux 1's
// type in record byte 9, aux 2's in byte 10.
TEST_F(MixerFileRoad, EachSendTypeOfAReceivedProgramIsShownAndSavedInItsOwnPlace)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const struct {
        int channel;
        char routing;
        int aux1, aux2;
    } channels[] = {{0, 0x00, 0, 0}, {2, 0x02, 1, 0}, {5, 0x04, 0, 1}, {9, 0x07, 1, 1}};
    for (const auto& c : channels)
        keyboardCommon(c.channel)[83] = c.routing;
    ASSERT_NO_FATAL_FAILURE(openMixer());
    const QByteArray saved = FileBytes::read(save("Send Types"));
    ASSERT_EQ(saved.size(), 1630);
    for (const auto& c : channels) {
        SCOPED_TRACE(c.channel);
        const MixComp& strip = *panel->ChnV[std::size_t(c.channel)];
        EXPECT_EQ(strip.dbt[MixerPView::Aux1SendEntry], c.aux1);
        EXPECT_EQ(strip.dbt[MixerPView::Aux2SendEntry], c.aux2);
        const QByteArray record = saved.mid(15 + 100 * c.channel, 100);
        EXPECT_EQ(int(record[9]), c.aux1);
        EXPECT_EQ(int(record[10]), c.aux2);
    }
}

// The MIDI menu's send items put what the strips hold back into a keyboard
// whose programs and values have moved on without the editor: "Send Channel
// n" that channel alone, "Send All Channels " every channel. Each channel's
// "Globals" goes first among its values; the keyboard's common block of a
// channel sent is read back once, after the last value has gone out, so the
// editor and its strips end up holding what the keyboard holds, the current
// channel included, and no channel that was not sent is asked about.
TEST_F(MixerFileRoad, TheMidiMenusSendItemsPutTheStripsBackIntoTheKeyboard)
{
    std::array<QByteArray, 16> common;
    ASSERT_NO_FATAL_FAILURE(startWithAnEditedMix(common));
    ASSERT_EQ(Declaration_Module::CUR_CHANNEL, 0);

    // Played with on the keyboard itself: the editor hears nothing of it.
    const auto keyboardMovesOn = [this] {
        for (int c = 0; c < 16; ++c) {
            emulator.keyboard().currentProgram[std::size_t(c)] = 700 + c;
            keyboardCommon(c)[55] = char(-40);
            keyboardCommon(c)[86] = char(3);
        }
    };
    const auto askedCommon = [](const QByteArray& m) {
        return m.size() == 13 && m.startsWith(QByteArray::fromHex("f07d0a0200020000")) && m[9] == 0 && m[10] == 0
               && m[11] == 0;
    };
    const struct {
        int position;
        const char* item;
        QList<int> channels;
    } items[] = {
        {2, "Send Channel 1", {0}},
        {5, "Send Channel 4", {3}},
        {19, "Send All Channels", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.item);
        keyboardMovesOn();
        const qsizetype from = emulator.received.size();
        {
            ScriptedMenu menu(item.position);
            panel->ToolB_QvsButAct(MixPanel::Dump, 0, 0);
            EXPECT_EQ(menu.shown.value(item.position).trimmed(), QLatin1String(item.item));
        }
        const int last = item.channels.last();
        ASSERT_TRUE(waitFor([&] {
            return keyboardCommon(last)[86] == char(100 + last) && !ClockWin::instance().A_COM->isActive();
        })) << "channel " << last + 1 << "'s send never came back";
        settle();

        for (int c = 0; c < 16; ++c) {
            SCOPED_TRACE(c);
            const auto i = std::size_t(c);
            if (!item.channels.contains(c)) {
                EXPECT_EQ(emulator.keyboard().currentProgram[i], 700 + c) << "a channel not sent is left alone";
                EXPECT_EQ(keyboardCommon(c)[55], char(-40));
                continue;
            }
            EXPECT_EQ(emulator.keyboard().currentProgram[i], 100 + c);
            EXPECT_TRUE(sameBytes(keyboardCommon(c), common[i]));
            EXPECT_EQ(New_ProgramModule::PRG_COM[i][55], -10 - c) << "the editor's gain";
            EXPECT_EQ(New_ProgramModule::PRG_COM[i][86], 100 + c) << "the editor's send";
            EXPECT_EQ(panel->ChnV[i]->Par_Value[MixStrip::FaderSlot], -10 - c) << "the strip's gain";
        }
        const QList<QByteArray> taken = emulator.received.mid(from);
        QList<int> asked;
        qsizetype lastValue = -1;
        qsizetype firstAsk = -1;
        for (qsizetype k = 0; k < taken.size(); ++k) {
            if (askedCommon(taken[k])) {
                asked << int(taken[k][8]);
                if (firstAsk < 0)
                    firstAsk = k;
            } else if (taken[k].size() == 3 && (uchar(taken[k][0]) & 0xF0) == 0xB0) {
                lastValue = k;
            }
        }
        EXPECT_EQ(asked, item.channels) << "the common blocks asked for";
        EXPECT_GT(firstAsk, lastValue) << "a block was asked for before the last value went out";
    }
    EXPECT_TRUE(Mix_Module::COPY_MIXER.isEmpty() && Mix_Module::COPY_MIXER_CH.isEmpty()) << "no clipboard is used";
}
