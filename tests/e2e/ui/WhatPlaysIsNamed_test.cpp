// What each channel and the current multi play after a command changed what
// a stored number holds, in a started editor against the keyboard emulator
// whose memory differs from the editor's copy: a write whose read-back never
// came leaves every channel on the number playing and editing what was
// written; the Program Loader's send gives every channel that plays the
// number what it stored; a multi the editor never received is selected
// again when a program its zones play is written; Write Multi, a delete, a
// first multi mode and an edit buffer the keyboard sends leave the displays
// and the channel buttons naming what is played, and a channel is named by
// what its edit buffer holds once the keyboard is connected and when a
// number never read is played. What the keyboard plays is
// read from its own edit buffers and from the messages it was given.
#include "e2e/ui/StoredNumberRoad.h"

#include "emulator/LostObjectAnswers.h"
#include "emulator/ObjectServer.h"
#include "model/ProgramRefsFixture.h"

#include "app/Declaration_Module.h"
#include "app/Speech_Module.h"
#include "device/ClockWin.h"
#include "device/M_BAR_PN.h"
#include "device/ProtocolNumbers.h"
#include "library/Copy_Module.h"
#include "library/Lib_Prg_Module.h"
#include "library/ui/ProgramLoader.h"
#include "library/ui/SelectLoadDialog.h"
#include "library/ui/WriteSTPDialog.h"
#include "main/ui/Menu_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "model/MultiClass.h"
#include "model/NQ4ProgClass.h"
#include "multi/New_SetupModule.h"
#include "multi/ZoneArrayCont.h"
#include "multi/ui/SetupWin.h"
#include "program/Program_Menu_Module.h"

#include <QPointer>
#include <QLabel>
#include <QLineEdit>

namespace what_plays_is_named {

using namespace e2e;

class WhatPlaysIsNamed : public StoredNumberRoad {
protected:
    // A read the keyboard leaves unanswered is asked again, and then given
    // up, sooner than on the desktop.
    WhatPlaysIsNamed() { ClockWin::instance().TimerRR->setInterval(300); }
    ~WhatPlaysIsNamed() override { ClockWin::instance().TimerRR->setInterval(repeatPeriod_); }

    // The program's name and layer count as the editor edits it on the
    // channel.
    static std::pair<std::string, int> channelEdits(int channel)
    {
        const NQ4ProgClass* edited = Program_Banks_Module::EditedProgram(channel);
        return {named(edited->ProgramName()), edited->ProgramLayerNo};
    }
    // The keyboard's every answer to an open of the number from the nth on
    // is lost, as on a cable that drops them.
    void loseOpenAnswersOf(int number, int fromNth)
    {
        emulator.objects().lostAnswers.clear();
        for (int nth = fromNth; nth < fromNth + 6; ++nth)
            emulator.objects().lostAnswers.lose(rt9emu::ObjectAnswer::Info, number, nth);
    }

private:
    const int repeatPeriod_ = ClockWin::instance().TimerRR->interval();
};

// Channel 1 plays 1026 (three layers) and writes it into 1030 as "New Tune"
// from the program common page; channel 16 plays 1030. The keyboard takes
// the store, but the read-back of 1030 never comes, so the editor's copy of
// 1030 stays as it was. Whether the editor held 1030 or the number was never
// read (the keyboard, asked first, names its "Kbd Piano"), both channels then
// play and edit the written program, and their buttons name it as not the
// copy the editor stores.
TEST_F(WhatPlaysIsNamed, AWriteWhoseReadBackNeverComesLeavesEachChannelOnWhatWasWritten)
{
    const struct {
        const char* number;
        const char* old;
        bool read;
    } cases[] = {{"held by the editor", "Old Tune", true}, {"never read", "Kbd Piano", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        ASSERT_NO_FATAL_FAILURE(startEditor());
        keyboardHoldsPrograms({{1026, 3}});
        if (c.read)
            keyboardHoldsProgram(1030, c.old, layeredProgram(1));
        else
            ASSERT_NO_FATAL_FAILURE(keyboardAloneHolds(1030, c.old));
        ASSERT_NO_FATAL_FAILURE(playOn(15, 1030));
        ASSERT_NO_FATAL_FAILURE(playOn(0, 1026));
        ASSERT_NO_FATAL_FAILURE(editOutGain(0, -5));
        // The check of a number never read is answered; what follows the
        // store is not.
        loseOpenAnswersOf(1030, c.read ? 1 : 2);
        emulator.received.clear();
        dialogs.asked.clear();
        dialogs.answers = c.read ? QList<int>{Dialogs::No} : QList<int>{Dialogs::Yes, Dialogs::No};
        writeFromProgramCommon([](WritePRG::Window& dialog) {
            dialog.EFT->clear();
            QTest::keyClicks(dialog.EFT, QStringLiteral("1030"));
            dialog.NameText->selectAll();
            QTest::keyClicks(dialog.NameText, QStringLiteral("New Tune"));
            // The dialog goes as it closes, maybe before the wait looks.
            const QPointer<WritePRG::Window> open(&dialog);
            QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
            EXPECT_TRUE(waitFor([&] { return !open || !open->isVisible(); }));
        });
        settle();
        ASSERT_EQ(named(held(ProgramType, 1030)), "New Tune") << "the keyboard took the store";
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[1030].DisplayName().toStdString(), c.old)
            << "the editor's copy stays until 1030 is received again";
        EXPECT_FALSE(Declaration_Module::NQ4OBJ->Read(ProgramType, 1030))
            << "the copy is not what the keyboard holds: a send of many asks it first";
        EXPECT_EQ(dialogs.asked.last(), QStringLiteral("Request object ID# 1030 again?"));
        for (const int channel : {0, 15}) {
            SCOPED_TRACE(channel + 1);
            EXPECT_EQ(channelPlays(channel), (std::pair<std::string, int>{"New Tune", 3}));
            EXPECT_EQ(channelEdits(channel), (std::pair<std::string, int>{"New Tune", 3}))
                << "a later write stores what the channel edits, which is what it plays";
        }
        EXPECT_EQ(programChangesTo(15, 1030), 1) << "channel 16 is given 1030 again";
        EXPECT_EQ(programDisplay()[0].toStdString(), "1030   New Tune *");
        // The channel selector, opened now for the first time, names them
        // as its buttons open.
        click(browser().ButCHN);
        settle();
        EXPECT_EQ(channelButton(0), "01:   1030   New Tune *");
        EXPECT_EQ(channelButton(15), "16:   1030   New Tune *");
        if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty() && c.read)
            EXPECT_TRUE(KMAIN::existing()->grab().save(folder + QStringLiteral("/channels-own-copy.png")));
        TearDown();
    }
}

// Channels 1, 2 and 16 play 1030; channel 16 holds edits it never wrote.
// The Program Loader opens a program file of "Test Prog 1033" (three layers)
// and sends it into 1030: channel 16 is asked about, keeps its edits and is
// given nothing, its button naming the program it plays as not the stored
// one; channels 1 and 2 are each given 1030 once and play and name what was
// stored.
TEST_F(WhatPlaysIsNamed, TheProgramLoadersSendGivesEveryChannelOnTheNumberWhatItStored)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    keyboardHoldsPrograms({{1030, 2}});
    const QByteArray file = ProgramRefsFixture::image({.name = "Test Prog 1033"});
    emulator.objects().put(ProgramType, 1033, file);
    ASSERT_NO_FATAL_FAILURE(playOn(0, 1033));
    const QString path = folders.appDir() + QStringLiteral("tune");
    dialogs.chosenPath = path;
    {
        AnsweringMenu save;
        save.code = Program_Menu_Module::TagSave;
        Program_Menu_Module::PopProgComFile(0, 0, 0);
        settle();
    }
    for (const int channel : {15, 1, 0})
        ASSERT_NO_FATAL_FAILURE(playOn(channel, 1030));
    ASSERT_NO_FATAL_FAILURE(editOutGain(15, -5));

    dialogs.onModal = [](QObject* window) {
        if (auto* chooser = qobject_cast<SelectLoad::Dialog*>(window)) {
            QTest::mouseClick(chooser->Buttons[std::size_t(SelectLoad::Custom)], Qt::LeftButton, {}, QPoint(5, 5));
        } else if (auto* write = qobject_cast<WritePRG::Window*>(window)) {
            write->show();
            write->EFT->clear();
            QTest::keyClicks(write->EFT, QStringLiteral("1030"));
            QTest::mouseClick(write->WriteB, Qt::LeftButton);
        } else {
            emulator_testing::runUntilClosed(window);
        }
    };
    dialogs.chosenPath = path + QStringLiteral(".tprg");
    {
        AnsweringMenu load;
        load.code = Program_Menu_Module::TagLoad;
        Program_Menu_Module::PopProgComFile(0, 0, 0);
        settle();
    }
    ASSERT_NE(ProgramLoader::existing(), nullptr);
    emulator.received.clear();
    dialogs.asked.clear();
    dialogs.messages.clear();
    dialogs.answers = {Dialogs::Yes};
    QTest::mouseClick(ProgramLoader::existing()->ButtF[3], Qt::LeftButton, {}, QPoint(5, 5));
    settle();

    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("Channel 16 plays 1030 with edits that were never written. "
                                                        "Keep the edits? (No gives it the new 1030, and the edits "
                                                        "are lost.)")});
    ASSERT_EQ(held(ProgramType, 1030), file) << "the keyboard holds the file's program";
    for (const int channel : {0, 1}) {
        SCOPED_TRACE(channel + 1);
        EXPECT_EQ(programChangesTo(channel, 1030), 1);
        EXPECT_EQ(channelPlays(channel).first, "Test Prog 1033");
        EXPECT_EQ(channelEdits(channel).first, "Test Prog 1033");
    }
    EXPECT_EQ(channelButton(1), "02:  1030   Test Prog 1033");
    EXPECT_EQ(programChangesTo(15, 1030), 0);
    EXPECT_EQ(channelPlays(15), (std::pair<std::string, int>{"Test Prog 1030", 2}));
    EXPECT_TRUE(EditBuffers::Edited(15)) << "its edits stay";
    EXPECT_EQ(channelButton(15), "16:  1030   Test Prog 1030 *");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

// A fresh editor that received programs alone, MULTI: the keyboard plays its
// multi 1, whose zone 2 plays 1026, and the editor reads that edit multi (the
// multi editor's MIDI > Receive Current Multi) but holds no stored multi 1.
// 1027 is pasted over 1026. Unedited, the multi is selected again, so zone 2
// plays what was written; edited (zone 2's lowest key), the user is asked
// whether the multi keeps its edits: Yes selects nothing and the keyboard
// keeps the edit, No selects the multi again and the edit is gone. The zone
// strip names what 1026 now holds either way.
TEST_F(WhatPlaysIsNamed, AMultiNeverReceivedIsSelectedAgainUnlessItsEditsAreKept)
{
    const QString asked = QStringLiteral("The current multi 1 has edits that were never written, and its zones play "
                                         "1026. Keep the edits? (No selects the multi again with the new 1026, and "
                                         "its edits are lost.)");
    const struct {
        const char* multi;
        bool edited;
        int keep;
        int selects;
        int lowestKey;
    } cases[] = {{"not edited", false, Dialogs::No, 1, 0},
                 {"edited, kept", true, Dialogs::Yes, 0, 40},
                 {"edited, not kept", true, Dialogs::No, 1, 0}};
    const QByteArray selectMulti1 = QByteArray::fromHex("f07d0a0200 11 0001 f7");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multi);
        ASSERT_NO_FATAL_FAILURE(startEditor());
        keyboardHoldsPrograms({{1026, 1}, {1027, 3}});
        rt9emu::MultiImage multi = rt9emu::MultiImage::blank(true, "Multi 0001", 2);
        ASSERT_TRUE(multi.takeZone(1, rt9emu::MultiImage::smallZone(2, 1026)));
        emulator.putMulti(1, multi);
        emulator.putMulti(0, multi);
        click(browser().ButMLT);
        settle();
        M_BAR_PN::ShowRecR(M_BAR_PN::CodeReceiveMulti, RecKind::EditedMulti, 0, 0, 0);
        settle();
        ASSERT_EQ(Program_Banks_Module::NQ4SET->read_ZONE_COUNT(), 2);
        ASSERT_TRUE(waitFor([] { return ZoneArrayCont::ZoneArr().ZoneSum[1].Program() == 1026; }));
        ASSERT_TRUE(Declaration_Module::NQ4OBJ->Multi[1].IsEmpty()) << "no stored multi 1";
        if (c.edited) {
            New_SetupModule::MLT_ZONE[New_SetupModule::KeyZoneLowId].PutValue(0, 1, 40);
            settle();
            ASSERT_EQ(int(quint8(emulator.keyboard().multi(0).summary()[7])), 40);
        }
        Copy_Module::Copy_Program_Fun(0, 1027, true);
        emulator.received.clear();
        dialogs.asked.clear();
        dialogs.answers = {Dialogs::Yes, c.keep};
        Win_Manage_Module::Editor_ROM_Functions(ProgramType, Win_Manage_Module::ActionPaste, 1026);
        settle();
        ASSERT_EQ(named(held(ProgramType, 1026)), "Test Prog 1027");
        EXPECT_EQ(dialogs.asked.mid(1), c.edited ? QStringList{asked} : QStringList{});
        EXPECT_EQ(std::count(emulator.received.begin(), emulator.received.end(), selectMulti1), c.selects);
        EXPECT_EQ(emulator.keyboard().currentMulti, 1);
        EXPECT_EQ(int(quint8(emulator.keyboard().multi(0).summary()[7])), c.lowestKey)
            << "zone 2's lowest key, as the keyboard plays it";
        EXPECT_TRUE(waitFor([] { return ZoneArrayCont::ZoneArr().ZoneSum[1].mProgName == "Test Prog 1027"; }));
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
        TearDown();
    }
}

// MULTI in a fresh editor, whose store holds no multi 1 or an older copy
// of it: the keyboard selects its multi 1 "Stack One" (two zones), and the
// multi display names it by its number and name, as the multi editor opened
// then does.
TEST_F(WhatPlaysIsNamed, AFirstMultiModeNamesTheMultiTheKeyboardPlays)
{
    const struct {
        const char* store;
        bool olderCopy;
    } cases[] = {{"no multi 1", false}, {"an older multi 1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.store);
        ASSERT_NO_FATAL_FAILURE(startEditor());
        emulator.putMulti(1, rt9emu::MultiImage::blank(true, "Stack One", 2));
        if (c.olderCopy)
            Declaration_Module::NQ4OBJ->MultisToWrite()[1].DATA =
                rt9emu::MultiImage::blank(true, "Old Stack", 3).used();
        click(browser().ButMLT);
        settle();
        ASSERT_EQ(emulator.keyboard().currentMulti, 1);
        EXPECT_EQ(browser().LCD_mlt->Caption[0], QStringLiteral("1   Stack One"));
        EXPECT_EQ(browser().LCD_mlt->Caption[2], QStringLiteral("Zones: 2"));
        if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty() && !c.olderCopy)
            EXPECT_TRUE(KMAIN::existing()->grab().save(folder + QStringLiteral("/first-multi-mode.png")));
        CommandModule::Edit_Setup(true);
        ASSERT_TRUE(waitFor([] { return SetupWin::existing() && SetupWin::existing()->isVisible(); }));
        EXPECT_TRUE(waitFor([] { return SetupWin::existing()->LCD->Caption[0] == QStringLiteral("1   Stack One"); }))
            << SetupWin::existing()->LCD->Caption[0].toStdString();
        EXPECT_EQ(browser().LCD_mlt->Caption[0], SetupWin::existing()->LCD->Caption[0]);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
        TearDown();
    }
}

// Multi mode on the keyboard's multi 1; WRITE > Write Multi into 1026 as
// "My Split": the keyboard plays 1026, and the multi display names it by its
// new number and name, whether the read-back brings it into the store or
// never comes (the store then keeps what it held there).
TEST_F(WhatPlaysIsNamed, WriteMultiLeavesTheMultiDisplayNamingTheMultiWritten)
{
    const struct {
        const char* readBack;
        bool lost;
    } cases[] = {{"read back", false}, {"never read back", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readBack);
        ASSERT_NO_FATAL_FAILURE(startEditor());
        emulator.putMulti(1, rt9emu::MultiImage::blank(true, "Stack One", 2));
        emulator.putMulti(0, rt9emu::MultiImage::blank(true, "Stack One", 2));
        keyboardHoldsMulti(1026, "Old Split", 3);
        click(browser().ButMLT);
        settle();
        emulator.objects().faults.silent = c.lost;
        dialogs.answers = {Dialogs::No};
        dialogs.onModal = [&](QObject* window) {
            if (auto* dialog = qobject_cast<WriteSTP::Dialog*>(window)) {
                const QPointer<WriteSTP::Dialog> open(dialog);
                dialog->show();
                dialog->EFT->clear();
                QTest::keyClicks(dialog->EFT, QStringLiteral("1026"));
                dialog->NameText->clear();
                QTest::keyClicks(dialog->NameText, QStringLiteral("My Split"));
                QTest::mouseClick(dialog->WriteB, Qt::LeftButton);
                EXPECT_TRUE(waitFor([&] { return !open || !open->isVisible(); }, 15000)) << "the dialog closes";
                return;
            }
            emulator_testing::runUntilClosed(window);
        };
        click(browser().mButWRITE);
        ASSERT_TRUE(waitFor([] { return !Win_Manage_Module::Write_Set_ON; }, 15000));
        settle();
        dialogs.onModal = [](QObject* window) { emulator_testing::runUntilClosed(window); };
        emulator.objects().faults.silent = false;

        ASSERT_EQ(emulator.keyboard().currentMulti, 1026);
        EXPECT_EQ(emulator.keyboard().multi(1026).name(), QByteArray("My Split").leftJustified(20, '\0'));
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Multi[1026].DisplayName(),
                  c.lost ? QStringLiteral("Old Split") : QStringLiteral("My Split"));
        EXPECT_EQ(Declaration_Module::CUR_SetNo, 1026);
        EXPECT_EQ(browser().LCD_mlt->Caption[0], QStringLiteral("1026   My Split"));
        EXPECT_EQ(browser().LCD_mlt->Caption[2], QStringLiteral("Zones: 2"));
        EXPECT_EQ(dialogs.asked, c.lost ? QStringList{QStringLiteral("Request object ID# 1026 again?")} : QStringList{});
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
        TearDown();
    }
}

// Channels 1 and 16 play 1031, channel 2 plays 1030; 1031 is deleted from
// the program list. The keyboard loads nothing into the channels, whose edit
// buffers still hold "Test Prog 1031": their buttons and the program display
// name it, as the copy of their own it now is, while the list holds nothing
// there; channel 2 is as it was.
TEST_F(WhatPlaysIsNamed, ChannelsPlayingADeletedProgramAreNamedByWhatTheirEditBuffersHold)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    keyboardHoldsPrograms({{1030, 1}, {1031, 2}});
    ASSERT_NO_FATAL_FAILURE(playOn(1, 1030));
    ASSERT_NO_FATAL_FAILURE(playOn(15, 1031));
    ASSERT_NO_FATAL_FAILURE(playOn(0, 1031));
    emulator.received.clear();
    dialogs.answers = {Dialogs::Yes};
    Menu_Module::DeleteProgram(1031);
    ASSERT_TRUE(waitFor([] { return Declaration_Module::NQ4OBJ->Program[1031].IsEmpty(); }));
    settle();

    EXPECT_TRUE(held(ProgramType, 1031).isEmpty()) << "the keyboard deleted it";
    for (const int channel : {0, 15}) {
        SCOPED_TRACE(channel + 1);
        EXPECT_EQ(channelPlays(channel), (std::pair<std::string, int>{"Test Prog 1031", 2}));
        EXPECT_EQ(programChangesTo(channel, 1031), 0);
    }
    EXPECT_EQ(channelButton(0), "01:  1031   Test Prog 1031 *");
    EXPECT_EQ(channelButton(15), "16:  1031   Test Prog 1031 *");
    EXPECT_EQ(channelButton(1), "02:  1030   Test Prog 1030");
    EXPECT_EQ(programDisplay()[0].toStdString(), "1031   Test Prog 1031 *");
    EXPECT_EQ(programDisplay()[3].toStdString(), "Layers: 2");
    EXPECT_EQ(browser().PRGGrid->GetCaption(1031, 1), QString()) << "the list holds nothing there";
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        click(browser().ButCHN);
        settle();
        EXPECT_TRUE(KMAIN::existing()->grab().save(folder + QStringLiteral("/deleted-program-played.png")));
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

// A fresh start: the editor's copy of program 1 is the factory set's organ
// program "Organ", while the keyboard's channel 1 plays "Test Prog 0001",
// two layers. Once the keyboard is connected the editor asks for channel 1's
// edit buffer, and the display, the channel's button and what is said name
// what it holds, marked as not the copy the editor lists under 1. MULTI and
// back to PROGRAM ask again: an edit buffer the keyboard changed meanwhile
// (a program chosen on the keyboard itself) is named then.
TEST_F(WhatPlaysIsNamed, WhatChannel1PlaysIsNamedFromTheKeyboardOnceItIsConnected)
{
    auto& common = emulator.keyboard().block({ProgramDumpType, 0, 0, ProgramCommonPart, 0});
    common.name = QByteArray("Test Prog 0001").leftJustified(20, '\0');
    common.data[5] = 1;
    common.data[6] = 2;
    common.data[35] = 2;
    emulator.keyboard().setLayerCount(0, 0, 2);
    Speech_Module::SpeechON = true;
    ASSERT_NO_FATAL_FAILURE(startEditor());

    EXPECT_EQ(programDisplay()[0].toStdString(), "1   Test Prog 0001 *");
    EXPECT_EQ(programDisplay()[1].toStdString(), "PIANO");
    EXPECT_EQ(programDisplay()[3].toStdString(), "Layers: 2");
    EXPECT_TRUE(voice.said.contains(QStringLiteral("1 Test Prog 0001"))) << voice.said.join(u'|').toStdString();
    EXPECT_FALSE(voice.said.contains(QStringLiteral("1Organ"))) << "the factory set's name is never said";
    click(browser().ButCHN);
    settle();
    EXPECT_EQ(channelButton(0), "01:   1   Test Prog 0001 *");
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[1].DisplayName(), QStringLiteral("Organ"))
        << "the editor's copy is not taken for the keyboard's";
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
        EXPECT_TRUE(KMAIN::existing()->grab().save(folder + QStringLiteral("/edit-buffer-named.png")));

    common.name = QByteArray("Chosen On Keyboard").leftJustified(20, '\0');
    click(browser().ButMLT);
    settle();
    emulator.received.clear();
    click(browser().ButPRG);
    ASSERT_TRUE(waitFor([] { return programDisplay()[0] == QStringLiteral("1   Chosen On Keyboard *"); }))
        << programDisplay()[0].toStdString();
    EXPECT_EQ(std::count(emulator.received.begin(), emulator.received.end(), askCommon(0)), 1);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

// A click on a row plays its number on channel 1. Where the editor read the
// number, the copy is what the keyboard plays, and names it unasked. Where it
// never did (a bank file opened put "Test Prog 1034" there, while the
// keyboard holds "Kbd 1034", three layers), the keyboard is asked for the
// channel's edit buffer, which names the channel on the display and its
// button and in what is said, marked; the librarian's "Add Current Program"
// then adds the program under the name shown.
TEST_F(WhatPlaysIsNamed, ANumberNotReadIsNamedByWhatTheKeyboardThenPlays)
{
    const struct {
        const char* number;
        bool read;
        const char* shown;
        const char* said;
        int asked;
    } cases[] = {{"read", true, "1034   Test Prog 1034", "1034 Test Prog 1034", 0},
                 {"never read", false, "1034   Kbd 1034 *", "1034 Kbd 1034", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        Speech_Module::SpeechON = true;
        ASSERT_NO_FATAL_FAILURE(startEditor());
        keyboardHoldsPrograms({{1034, 1}});
        if (!c.read) {
            Declaration_Module::NQ4OBJ->MarkUnread(ProgramType, 1034);
            emulator.putProgram(1034, "Kbd 1034", layeredProgram(3));
        }
        click(browser().FrameView_prg->BBank3);
        click(browser().ButCHN);
        ASSERT_TRUE(waitFor([&] { return voice.said.contains(QStringLiteral("CHANNEL")); })) << "the button says itself";
        emulator.received.clear();
        voice.said.clear();
        ASSERT_NO_FATAL_FAILURE(clickRow(browser().PRGGrid, 1034));
        ASSERT_EQ(programChangesTo(0, 1034), 1);
        EXPECT_EQ(std::count(emulator.received.begin(), emulator.received.end(), askCommon(0)), c.asked);
        EXPECT_EQ(programDisplay()[0].toStdString(), c.shown);
        EXPECT_EQ(voice.said, QStringList{QLatin1String(c.said)});
        EXPECT_EQ(channelButton(0), std::string("01:  ") + c.shown);

        QTest::mouseClick(browser().mButLIB, Qt::LeftButton);
        settle();
        ASSERT_NE(Prg_LIB::existing(), nullptr);
        const int entries = Lib_Prg_Module::EntryCount();
        Prg_LIB::existing()->AddCur->Click();
        ASSERT_TRUE(waitFor([entries] { return Lib_Prg_Module::EntryCount() == entries + 1; }));
        const QString name = QString::fromLatin1(c.shown).mid(7).remove(QStringLiteral(" *"));
        int added = 0;
        for (const auto& category : Lib_Prg_Module::LIB_PRG)
            for (const ObjProgramClass& entry : category)
                added += entry.DisplayName() == name;
        EXPECT_EQ(added, 1) << "the library takes what the display names";
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
        TearDown();
    }
}

} // namespace what_plays_is_named
