// Edits a channel has not written, in a started editor against the keyboard
// emulator: its views mark the program it plays with them, a rename of that
// program keeps them in the keyboard's edit buffer, and a program change
// from the editor that drops them says so. What the keyboard plays is read
// from its own edit buffers and from the messages it was given.
#include "e2e/ui/StoredNumberRoad.h"

#include "app/Declaration_Module.h"
#include "app/Speech_Module.h"
#include "app/ui/RenWin.h"
#include "controls/ui/StatClass.h"
#include "device/EditBuffers.h"
#include "main/ui/FrameViewPrgControl.h"
#include "main/ui/KMAIN.h"
#include "mixer/ui/ChanButClass.h"
#include "mixer/ui/MixerNQ4Class.h"
#include "mixer/ui/MixerP.h"

#include <QLineEdit>
#include <QPointer>

namespace unwritten_edits {

using namespace e2e;

class UnwrittenEdits : public StoredNumberRoad {
protected:
    void SetUp() override
    {
        // Heard as well, for those who do not watch the screen.
        Speech_Module::SpeechON = true;
    }

    // A click on the row of number in the program list.
    static void clickRow(int number) { StoreViews::clickRow(browser().PRGGrid, number); }
    // The Out Gain of the program the keyboard plays on a channel.
    int keyboardOutGain(int channel) { return int(qint8(keyboardCommon(channel)[55])); }
    static QString statusLine() { return KMAIN::existing()->StatO->Caption(); }
    // The rename window just opened, which shows `shown`, given `name` and
    // Return; then the keyboard's answers.
    static void renameTo(const char* shown, const char* name)
    {
        RenWin* rename = RenWin::existing();
        ASSERT_TRUE(rename && rename->isVisible());
        EXPECT_EQ(rename->RenText->text(), QLatin1String(shown)) << "no mark is part of the name";
        rename->RenText->selectAll();
        QTest::keyClicks(rename->RenText, QLatin1String(name));
        QTest::keyClick(rename->RenText, Qt::Key_Return);
        settle();
    }
    // What the channel mixer's button of channel 1 names.
    static QString mixerNames() { return MixerP::existing()->Mix->ChanBut[0]->nCaption; }
};

// Channel 1 plays 1025 with its Out Gain turned to -6 and not written;
// channel 16 plays it as stored. 1025 is renamed from the program list (a
// right click on its row) or from the program display. The keyboard stores
// the name, and each channel's edit buffer takes it and nothing else: channel
// 1 is given no program, keeps its Out Gain and stays marked as edited.
TEST_F(UnwrittenEdits, ARenameKeepsTheEditsAChannelHasNotWritten)
{
    const struct {
        const char* road;
        bool fromList;
    } roads[] = {{"the program list", true}, {"the program display", false}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        ASSERT_NO_FATAL_FAILURE(startEditor());
        keyboardHoldsPrograms({{1025, 2}});
        ASSERT_NO_FATAL_FAILURE(playOn(15, 1025));
        ASSERT_NO_FATAL_FAILURE(playOn(0, 1025));
        ASSERT_NO_FATAL_FAILURE(editOutGain(0, -6));
        settle();
        ASSERT_EQ(keyboardOutGain(0), -6);
        click(browser().FrameView_prg->BBank3);
        emulator.received.clear();
        voice.said.clear();
        if (road.fromList)
            ASSERT_NO_FATAL_FAILURE(
                rightClickRow(browser().PRGGrid, 1025, QStringLiteral("Rename (1025)  Test Prog 1025")));
        else
            emit browser().LCD_prg->Click(0);
        settle();
        ASSERT_NO_FATAL_FAILURE(renameTo("Test Prog 1025", "Renamed P25"));

        EXPECT_EQ(named(held(ProgramType, 1025)), "Renamed P25");
        EXPECT_EQ(programChangesTo(0, 1025), 0) << "the channel's edits stay in its edit buffer";
        for (const int channel : {0, 15}) {
            SCOPED_TRACE(channel + 1);
            EXPECT_EQ(channelPlays(channel).first, "Renamed P25");
            EXPECT_EQ(channelPlays(channel).second, 2);
        }
        EXPECT_EQ(keyboardOutGain(0), -6);
        EXPECT_TRUE(EditBuffers::Edited(0));
        EXPECT_FALSE(EditBuffers::Edited(15)) << "the new name is no edit of the channel's";
        EXPECT_EQ(programDisplay()[0].toStdString(), "1025   Renamed P25 *");
        EXPECT_EQ(channelButton(15), "16:  1025   Renamed P25");
        EXPECT_EQ(voice.said.filter(QStringLiteral("were not written")), QStringList{});
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
        TearDown();
    }
}

// Channel 1 plays 1025, chosen in the editor; then 1026, whose Out Gain is
// -4 where 1025's is 0, is chosen on the keyboard itself. 1026 renamed from
// the program display: the channel's edit buffer takes the new name and
// keeps 1026's Out Gain, with nothing of 1025, which it played before.
TEST_F(UnwrittenEdits, ARenameSendsNothingOfTheProgramTheChannelPlayedBefore)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    keyboardHoldsPrograms({{1025, 2}});
    rt9emu::images::Program quieter = layeredProgram(3);
    quieter.common[55] = char(-4);
    keyboardHoldsProgram(1026, "Test Prog 1026", quieter);
    ASSERT_NO_FATAL_FAILURE(playOn(0, 1025));
    ASSERT_EQ(keyboardOutGain(0), 0);

    emulator.keyboard().currentProgram[0] = 1026;
    emulator.keyboard().load(1026, 0);
    constexpr int Index = 1026 - 1;
    emulator.sendUnsolicited(QByteArray::fromHex("b020") + char(Index / 128));
    emulator.sendUnsolicited(QByteArray::fromHex("c0") + char(Index % 128));
    ASSERT_TRUE(waitFor([] { return Declaration_Module::CUR_Prg[0] == 1026; }));
    settle();
    ASSERT_EQ(keyboardOutGain(0), -4);

    emit browser().LCD_prg->Click(0);
    settle();
    ASSERT_NO_FATAL_FAILURE(renameTo("Test Prog 1026", "Renamed P26"));
    EXPECT_EQ(named(held(ProgramType, 1026)), "Renamed P26");
    EXPECT_EQ(channelPlays(0), (std::pair<std::string, int>{"Renamed P26", 3}));
    EXPECT_EQ(keyboardOutGain(0), -4) << "the buffer keeps what it holds";
    EXPECT_EQ(programDisplay()[0].toStdString(), "1026   Renamed P26");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

// 1029 played on channel 1 with its Out Gain turned and not written: the
// program display, the channel's button and the channel mixer's mark it
// " *". A click on 1030
// gives the channel 1030 and drops the edits, which the status line and
// speech say; nothing is marked then, and a click back on 1029 tells
// nothing. Edits written into 1031 are the program the channel is then
// given: nothing is told either.
TEST_F(UnwrittenEdits, AProgramChangeThatDropsEditsNeverWrittenSaysSo)
{
    const QString dropped = QStringLiteral("The edits of Program 1029 were not written");
    ASSERT_NO_FATAL_FAILURE(startEditor());
    keyboardHoldsPrograms({{1029, 2}, {1030, 1}});
    click(browser().FrameView_prg->BBank3);
    click(browser().ButCHN);
    ASSERT_TRUE(waitFor([&] { return voice.said.contains(QStringLiteral("CHANNEL")); })) << "the button says itself";
    ASSERT_NO_FATAL_FAILURE(clickRow(1029));
    EXPECT_EQ(programDisplay()[0].toStdString(), "1029   Test Prog 1029");
    runCommand("SETUPEDITMixer");
    ASSERT_NE(MixerP::existing(), nullptr);
    // The mixer names the channels once the keyboard's volume and pan block
    // has come.
    EXPECT_TRUE(waitFor([] { return mixerNames() == QStringLiteral("Test Prog 1029"); }))
        << mixerNames().toStdString();
    ASSERT_NO_FATAL_FAILURE(editOutGain(0, 3));
    settle();
    EXPECT_EQ(programDisplay()[0].toStdString(), "1029   Test Prog 1029 *");
    EXPECT_EQ(channelButton(0), "01:  1029   Test Prog 1029 *");
    EXPECT_EQ(mixerNames(), QStringLiteral("Test Prog 1029 *"));
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
        EXPECT_TRUE(KMAIN::existing()->grab().save(folder + QStringLiteral("/edits-not-written.png")));

    voice.said.clear();
    ASSERT_NO_FATAL_FAILURE(clickRow(1030));
    ASSERT_EQ(programChangesTo(0, 1030), 1);
    EXPECT_EQ(statusLine(), dropped);
    EXPECT_EQ(voice.said, (QStringList{dropped, QStringLiteral("1030 Test Prog 1030")}));
    EXPECT_EQ(programDisplay()[0].toStdString(), "1030   Test Prog 1030");
    EXPECT_EQ(channelButton(0), "01:  1030   Test Prog 1030");
    EXPECT_EQ(mixerNames(), QStringLiteral("Test Prog 1030"));

    voice.said.clear();
    ASSERT_NO_FATAL_FAILURE(clickRow(1029));
    EXPECT_EQ(voice.said, QStringList{QStringLiteral("1029 Test Prog 1029")}) << "nothing was left unwritten";
    EXPECT_EQ(programDisplay()[0].toStdString(), "1029   Test Prog 1029");
    EXPECT_EQ(keyboardCommon(0)[55], char(0)) << "the keyboard plays 1029 as stored";

    ASSERT_NO_FATAL_FAILURE(editOutGain(0, 3));
    voice.said.clear();
    writeFromProgramCommon(
        [](WritePRG::Window& dialog) {
            dialog.EFT->clear();
            QTest::keyClicks(dialog.EFT, QStringLiteral("1031"));
            const QPointer<WritePRG::Window> open(&dialog);
            QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
            EXPECT_TRUE(waitFor([&] { return !open || !open->isVisible(); }));
        },
        true);
    settle();
    ASSERT_EQ(named(held(ProgramType, 1031)), "Test Prog 1029");
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], 1031);
    EXPECT_EQ(voice.said.filter(QStringLiteral("were not written")), QStringList{});
    EXPECT_EQ(programDisplay()[0].toStdString(), "1031   Test Prog 1029");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

} // namespace unwritten_edits
