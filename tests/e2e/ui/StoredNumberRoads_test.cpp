// What a write does with the number it stores into, in a started editor
// against the keyboard emulator whose memory differs from the editor's copy
// of it: a number the copy holds nothing under is asked of the keyboard
// before anything is written over it, on every road that writes; and every
// command that changes what a number holds leaves each copy and view of it
// naming what was stored, the channels that play it playing it, and edits a
// channel never wrote kept when the user says so.
#include "e2e/ui/ChainWriteRoad.h"
#include "e2e/ui/StoredNumberRoad.h"

#include "emulator/KeyboardState.h"
#include "emulator/ObjectServer.h"
#include "emulator/StoredImages.h"

#include "algorithm/AlgWrite.h"
#include "app/Declaration_Module.h"
#include "app/ui/App.h"
#include "app/ui/RenWin.h"
#include "device/EditBuffers.h"
#include "device/Write_Module.h"
#include "device/ui/CommandModule.h"
#include "library/Copy_Module.h"
#include "library/Lib_Prg_Module.h"
#include "library/ui/Prg_LIB.h"
#include "library/ui/WritePRGDialog.h"
#include "library/ui/WriteSTPDialog.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/ui/Menu_Module.h"
#include "model/NQ4ProgClass.h"
#include "model/ObjProgramClass.h"
#include "multi/ZoneArrayCont.h"
#include "multi/ui/SetupWin.h"
#include "program/ProgComm_Module.h"
#include "program/ProgramInfoWindow.h"
#include "program/ui/PrgCOMM.h"
#include "program/ui/VinfoP.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>

namespace stored_number_roads {

using namespace e2e;

constexpr int ChainType = 156;
constexpr int AlgorithmType = 149;

class StoredNumberRoads : public StoredNumberRoad {
protected:
    // A write into a number under which the editor's copy holds nothing.
    struct WriteRoad {
        const char* road;
        int type;
        int number;
        QString asked; // the question the check asks, answered No
        std::function<void()> write;
    };
    // Each road's write, No to its question: the question asked is the
    // road's, the keyboard's object stays, and the editor's copy holds what
    // the keyboard sent (filed) or, where it could not take it, nothing.
    void eachRoadAsksFirst(const std::vector<WriteRoad>& roads, bool filed)
    {
        for (const WriteRoad& road : roads) {
            SCOPED_TRACE(road.road);
            const QByteArray before = held(road.type, road.number);
            ASSERT_FALSE(before.isEmpty());
            ASSERT_FALSE(Declaration_Module::NQ4OBJ->Entry(road.type, road.number)->OK());
            dialogs.asked.clear();
            dialogs.answers = {Dialogs::No};
            road.write();
            dialogs.onModal = [](QObject* window) { emulator_testing::runUntilClosed(window); };
            EXPECT_EQ(dialogs.asked.join(QLatin1Char('|')).toStdString(), road.asked.toStdString());
            EXPECT_EQ(held(road.type, road.number), before) << "the keyboard's object stays";
            EXPECT_EQ(Declaration_Module::NQ4OBJ->Entry(road.type, road.number)->OK(), filed)
                << "the editor's copy holds what the keyboard sent, where it could take it";
        }
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    }

    // The edited chain's write into `number`, the question about what the
    // keyboard holds there answered No: the dialog stays for another number
    // and is looked at (`after`) before it is cancelled.
    void writeChainRefused(int number, const std::function<void(WriteFX::Dialog&)>& after)
    {
        dialogs.onModal = [number, after](QObject* window) {
            auto* dialog = qobject_cast<WriteFX::Dialog*>(window);
            if (!dialog) {
                emulator_testing::runUntilClosed(window);
                return;
            }
            dialog->show();
            dialog->EFT->clear();
            QTest::keyClicks(dialog->EFT, QString::number(number));
            QTest::mouseClick(dialog->WriteB, Qt::LeftButton);
            settle();
            EXPECT_TRUE(dialog->isVisible()) << "No leaves the dialog for another number";
            after(*dialog);
            QTest::mouseClick(dialog->CancelB, Qt::LeftButton);
        };
        openChainWrite(0, 1, QStringLiteral("Init Chain"));
        settle();
        forgetChainWrite();
        dialogs.onModal = [](QObject* window) { emulator_testing::runUntilClosed(window); };
    }
};

// A fresh editor (nothing received, no data file) against a keyboard whose
// 1025 holds "Kbd Piano": every road that writes into the number the editor's
// copy lists as empty asks the keyboard first, names what it holds, and with
// No leaves it as it was; the row or list that showed the number names it now.
TEST_F(StoredNumberRoads, ANumberTheEditorNeverReadIsAskedOfTheKeyboardBeforeEveryWrite)
{
    const QString occupied = QStringLiteral(
        "Program 1025 \"Kbd Piano\" is stored in the keyboard, where the editor had nothing listed. Replace it?");
    const struct {
        const char* road;
        QList<int> answers;
        QString asked;
        std::function<void()> write;
    } roads[] = {
        {"the program write dialog", {Dialogs::No}, occupied,
         [this] {
             writeFromProgramCommon([](WritePRG::Window& dialog) {
                 EXPECT_EQ(dialog.C_PrgNo, 1025) << "the first number the copy lists empty is proposed";
                 EXPECT_EQ(rowName(*dialog.BankList, 0), QStringLiteral("(not read)"));
                 if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
                     EXPECT_TRUE(dialog.grab().save(folder + QStringLiteral("/write-dialog-not-read.png")));
                 QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
                 settle();
                 EXPECT_TRUE(dialog.isVisible()) << "No leaves the dialog for another number";
                 EXPECT_EQ(rowName(*dialog.BankList, 0), QStringLiteral("Kbd Piano"));
             });
         }},
        {"Paste/Write", {Dialogs::No},
         QStringLiteral("Program 1025 \"Kbd Piano\" is stored in the keyboard. Replace it with the copied program?"),
         [this] {
             click(browser().FrameView_prg->BBank3);
             ASSERT_NO_FATAL_FAILURE(
                 rightClickRow(browser().PRGGrid, 1030, QStringLiteral("Copy (1030)  Test Prog 1030")));
             ASSERT_NO_FATAL_FAILURE(rightClickRow(browser().PRGGrid, 1025, pasteItem("Test Prog 1030")));
         }},
        // Yes to the librarian's own question, which names no occupant.
        {"the librarian's write", {Dialogs::Yes, Dialogs::No}, occupied,
         [this] { moveFirstEntryTo(librarianWithEntry("Lib Strings"), 1025); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        ASSERT_NO_FATAL_FAILURE(startEditor());
        keyboardHoldsPrograms({{1030, 2}});
        ASSERT_NO_FATAL_FAILURE(keyboardAloneHolds(1025, "Kbd Piano"));
        const QByteArray before = held(ProgramType, 1025);
        dialogs.asked.clear();
        dialogs.answers = road.answers;
        road.write();
        ASSERT_FALSE(dialogs.asked.isEmpty());
        EXPECT_EQ(dialogs.asked.last(), road.asked);
        EXPECT_EQ(held(ProgramType, 1025), before) << "the keyboard's program stays";
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[1025].DisplayName(), "Kbd Piano")
            << "the editor's copy names what the keyboard holds";
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
        TearDown();
        Lib_Prg_Module::LIB_PRG[1].clear();
    }
}

// A fresh editor against a keyboard holding 1025 to 1035: WRITE lists them
// "(not read)"; a write of the program channel 1 plays into 1025, whose
// check files the keyboard's program there, reads that number and no other; and neither the factory set the
// first quit writes nor a quit and start make the others look free.
TEST_F(StoredNumberRoads, NotReadFollowsEachNumberAcrossAWriteAQuitAndAStart)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    for (int number = 1025; number <= 1035; ++number)
        ASSERT_NO_FATAL_FAILURE(keyboardAloneHolds(number, "Kbd " + QByteArray::number(number)));
    keyboardHoldsPrograms({{1040, 2}});
    ASSERT_NO_FATAL_FAILURE(playOn(0, 1040));
    const auto rows = [](const WritePRG::Window& dialog) {
        return QStringList{rowName(*dialog.BankList, 0).trimmed(), rowName(*dialog.BankList, 1),
                           rowName(*dialog.BankList, 10), rowName(*dialog.BankList, 11)};
    };
    const QString notRead = QStringLiteral("(not read)");
    QString written;
    writeFromProgramCommon([&](WritePRG::Window& dialog) {
        EXPECT_EQ(rows(dialog), (QStringList{notRead, notRead, notRead, notRead}));
        ASSERT_TRUE(waitFor([&] { return dialog.NameText->text() == "Test Prog 1040"; }));
        written = dialog.NameText->text();
        dialog.EFT->clear();
        QTest::keyClicks(dialog.EFT, QStringLiteral("1025"));
        dialogs.answers = {Dialogs::Yes};
        // The dialog goes as it closes, maybe before the wait looks.
        const QPointer<WritePRG::Window> open(&dialog);
        QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
        EXPECT_TRUE(waitFor([&] { return !open || !open->isVisible(); }));
    }, true);
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_TRUE(dialogs.asked[0].startsWith(QStringLiteral("Program 1025 \"Kbd 1025\" is stored in the keyboard")));
    ASSERT_EQ(named(held(ProgramType, 1025)), written.toStdString());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();

    for (const char* when : {"after the write", "after a quit and a start"}) {
        SCOPED_TRACE(when);
        writeFromProgramCommon([&](WritePRG::Window& dialog) {
            EXPECT_EQ(rows(dialog), (QStringList{written, notRead, notRead, notRead}));
        }, true);
        quitEditor();
        endProcess();
        ASSERT_NO_FATAL_FAILURE(startEditor());
    }
}

// The same for the writes of a multi, an effects chain and an algorithm: each
// number the editor holds nothing under is asked of the keyboard, whose
// object there is named, and No stores nothing.
TEST_F(StoredNumberRoads, AMultiChainOrAlgorithmNumberTheEditorNeverReadIsAskedOfTheKeyboardFirst)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    emulator.putMulti(1025, rt9emu::MultiImage::blank(true, "Kbd Multi", 2));
    const QByteArray chain = rt9emu::ObjectServer::makeImage(
        ChainType, "Kbd Chain", rt9emu::images::chainData({{7, 1, {100, 200}}}, rt9emu::images::infoBlock(1, {})));
    emulator.objects().put(ChainType, 700, chain);
    emulator.keyboard().putStoredChain(700, chain);
    const rt9emu::images::Algorithm algorithm;
    const QByteArray record = rt9emu::images::algorithmData(algorithm);
    emulator.objects().put(AlgorithmType, 5, record);
    emulator.keyboard().storedAlgorithm(5) = record;

    eachRoadAsksFirst({
        {"Write Multi", MultiType, 1025,
         QStringLiteral("Multi 1025 \"Kbd Multi\" is stored in the keyboard, where the editor had nothing listed. "
                        "Replace it?"),
         [this] {
             click(browser().ButMLT);
             settle();
             runCommand("SETUPEDITZones");
             ASSERT_TRUE(waitFor([] { return SetupWin::existing() && SetupWin::existing()->isVisible(); }));
             dialogs.onModal = [](QObject* window) {
                 if (emulator_testing::writtenAs(window, 1025)) {
                     settle();
                     auto* dialog = qobject_cast<WriteSTP::Dialog*>(window);
                     EXPECT_TRUE(dialog->isVisible()) << "No leaves the dialog for another number";
                     EXPECT_EQ(rowName(*dialog->BankList, 0), QStringLiteral("Kbd Multi"));
                     QTest::mouseClick(dialog->CancelB, Qt::LeftButton);
                 } else {
                     emulator_testing::runUntilClosed(window);
                 }
             };
             click(SetupWin::existing()->ButtM[3]);
             settle();
         }},
        {"the effects chain's write", ChainType, 700,
         QStringLiteral("FX Chain 700 \"Kbd Chain\" is stored in the keyboard, where the editor had nothing listed. "
                        "Replace it?"),
         [this] {
             writeChainRefused(700, [](WriteFX::Dialog& dialog) {
                 EXPECT_EQ(rowName(*dialog.BankList, 699), QStringLiteral("Kbd Chain"));
             });
         }},
        {"the algorithm's write", AlgorithmType, 5,
         QStringLiteral("Algorithm 5 is stored in the keyboard, where the editor had nothing listed. Replace it?"),
         [] { EXPECT_EQ(AlgWrite::Write(AlgWrite::StoreKind, 5), AlgWrite::Written::Stays); }},
    }, true);
}

// The keyboard answers the check with an object whose data the editor cannot
// take (not laid out as its kind is): the question names what the keyboard
// said it holds and why it could not be read, and No writes nothing over it.
TEST_F(StoredNumberRoads, AnOccupantThatCouldNotBeReadIsNamedWithWhyBeforeTheWrite)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    ASSERT_TRUE(emulator.putNotWhole(ChainType, 700));
    ASSERT_TRUE(emulator.putNotWhole(AlgorithmType, 5));
    eachRoadAsksFirst({
        {"the effects chain's write", ChainType, 700,
         QStringLiteral("The keyboard holds \"Not Whole 700\" under FX Chain 700, but it could not be read (its data "
                        "is not laid out whole). Write there all the same?"),
         [this] { writeChainRefused(700, [](WriteFX::Dialog&) {}); }},
        // An algorithm carries no name to give.
        {"the algorithm's write", AlgorithmType, 5,
         QStringLiteral("Algorithm 5 could not be read from the keyboard (its data is not laid out whole). Write there "
                        "all the same?"),
         [] { EXPECT_EQ(AlgWrite::Write(AlgWrite::StoreKind, 5), AlgWrite::Written::Stays); }},
    }, false);
}

// Where the keyboard holds nothing under the number either, the write goes
// ahead without a question (WRITE in the main window, no editor open): the
// channel then plays the written program, and the program it edits is that.
TEST_F(StoredNumberRoads, ANumberTheKeyboardHoldsNothingUnderIsWrittenUnasked)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    keyboardHoldsPrograms({{1030, 2}});
    ASSERT_NO_FATAL_FAILURE(playOn(0, 1030));
    writeFromProgramCommon([](WritePRG::Window& dialog) {
        ASSERT_TRUE(waitFor([&] { return dialog.NameText->text() == "Test Prog 1030"; }));
        dialog.EFT->clear();
        QTest::keyClicks(dialog.EFT, QStringLiteral("1025"));
        dialog.NameText->selectAll();
        QTest::keyClicks(dialog.NameText, QStringLiteral("Fresh One"));
        QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
        EXPECT_TRUE(waitFor([&] { return !Declaration_Module::NQ4OBJ->Program[1025].DATA.isEmpty(); }));
    }, true);
    EXPECT_EQ(dialogs.asked, QStringList{}) << "nothing asked";
    EXPECT_EQ(named(held(ProgramType, 1025)), "Fresh One");
    // The channel plays what was written, and its editors name it so.
    EXPECT_EQ(named(Program_Banks_Module::EditedProgram(0)->ProgramName()), "Fresh One");
    EXPECT_EQ(channelPlays(0).first, "Fresh One");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

// Channel 1 plays 1030; right click 1030 > Rename > "Renamed P30", then the
// program common page's Write into 1030: the dialog offers the new name and
// the keyboard then holds it under 1030, not the old one.
TEST_F(StoredNumberRoads, ARenamedProgramIsWhatTheNextWriteOffersAndStores)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    keyboardHoldsPrograms({{1030, 2}});
    ASSERT_NO_FATAL_FAILURE(playOn(0, 1030));
    ASSERT_NO_FATAL_FAILURE(playOn(15, 1030));
    NQ4_Program_Setup_Module::Select_Prg_Channel(0);
    click(browser().FrameView_prg->BBank3);

    ASSERT_NO_FATAL_FAILURE(rightClickRow(browser().PRGGrid, 1030, QStringLiteral("Rename (1030)  Test Prog 1030")));
    RenWin* rename = RenWin::existing();
    ASSERT_TRUE(rename && rename->isVisible());
    rename->RenText->selectAll();
    QTest::keyClicks(rename->RenText, QStringLiteral("Renamed P30"));
    QTest::keyClick(rename->RenText, Qt::Key_Return);
    settle();
    for (const int channel : {0, 15}) {
        SCOPED_TRACE(channel + 1);
        EXPECT_EQ(named(Program_Banks_Module::EditedProgram(channel)->ProgramName()), "Renamed P30");
        EXPECT_EQ(channelPlays(channel).first, "Renamed P30") << "the keyboard's edit buffer takes the name";
        EXPECT_FALSE(EditBuffers::Edited(channel)) << "the new name is no unsaved edit";
    }
    EXPECT_EQ(channelButton(15), "16:  1030   Renamed P30");

    QString offered;
    writeFromProgramCommon([&](WritePRG::Window& dialog) {
        ASSERT_TRUE(waitFor([&] { return dialog.NameText->text() == "Renamed P30"; }))
            << dialog.NameText->text().toStdString();
        offered = dialog.NameText->text();
        dialog.EFT->clear();
        QTest::keyClicks(dialog.EFT, QStringLiteral("1030"));
        // The dialog goes as it closes, maybe before the wait looks.
        const QPointer<WritePRG::Window> open(&dialog);
        QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
        EXPECT_TRUE(waitFor([&] { return !open || !open->isVisible(); }));
    });
    EXPECT_EQ(offered.toStdString(), "Renamed P30");
    EXPECT_EQ(named(held(ProgramType, 1030)), "Renamed P30");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

// Channel 2 plays 1039 with Out Gain turned and not written; on channel 1
// 1026 is copied and pasted over 1039. The user is asked, naming channel 2,
// whether it keeps its edits: Yes, and channel 2 is given nothing and keeps
// its edited program, which its button and the program display name as not
// the stored one until the channel is given 1039 again; No, and it is given
// the pasted 1039 as channel 1 is.
TEST_F(StoredNumberRoads, AChannelsUnwrittenEditIsKeptOrReplacedAsTheUserSays)
{
    const struct {
        const char* answer;
        int keep;
        int channel2Changes;
        const char* plays;
    } cases[] = {{"keep", Dialogs::Yes, 0, "1039   Test Prog 1039 *"},
                 {"replace", Dialogs::No, 1, "1039   Test Prog 1026"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        ASSERT_NO_FATAL_FAILURE(startEditor());
        keyboardHoldsPrograms({{1026, 3}, {1039, 1}});
        ASSERT_NO_FATAL_FAILURE(playOn(1, 1039));
        ASSERT_NO_FATAL_FAILURE(editOutGain(1, -5));
        ASSERT_NO_FATAL_FAILURE(playOn(0, 1039));
        click(browser().FrameView_prg->BBank3);
        ASSERT_NO_FATAL_FAILURE(rightClickRow(browser().PRGGrid, 1026, QStringLiteral("Copy (1026)  Test Prog 1026")));
        emulator.received.clear();
        dialogs.asked.clear();
        dialogs.answers = {Dialogs::Yes, c.keep};
        ASSERT_NO_FATAL_FAILURE(rightClickRow(browser().PRGGrid, 1039, pasteItem("Test Prog 1026")));
        settle();
        EXPECT_EQ(dialogs.asked,
                  (QStringList{QStringLiteral("Program 1039 \"Test Prog 1039\" is stored in the keyboard. Replace it "
                                              "with the copied program?"),
                               QStringLiteral("Channel 2 plays 1039 with edits that were never written. Keep the "
                                              "edits? (No gives it the new 1039, and the edits are lost.)")}));
        EXPECT_EQ(named(held(ProgramType, 1039)), "Test Prog 1026");
        // Channel 1, whose row the right click chose, plays what was written.
        EXPECT_EQ(channelPlays(0), (std::pair<std::string, int>{"Test Prog 1026", 3}));
        EXPECT_EQ(programChangesTo(1, 1039), c.channel2Changes);
        EXPECT_EQ(named(Program_Banks_Module::EditedProgram(1)->ProgramName()),
                  c.channel2Changes ? "Test Prog 1026" : "Test Prog 1039");
        EXPECT_EQ(EditBuffers::Edited(1), c.channel2Changes == 0);
        EXPECT_EQ(channelButton(1), std::string("02:  ") + c.plays);
        EXPECT_EQ(channelButton(0), "01:  1039   Test Prog 1026");
        QTest::mouseClick(browser().SETCHANNEL->ChanBut[1], Qt::LeftButton, {}, QPoint(10, 10));
        settle();
        EXPECT_EQ(programDisplay()[0].toStdString(), c.plays) << "channel 2 chosen";
        ASSERT_NO_FATAL_FAILURE(playOn(1, 1039));
        EXPECT_EQ(channelButton(1), "02:  1039   Test Prog 1026") << "given 1039 again";
        TearDown();
    }
}

// LIBRARIAN > USER Bank, row 1039 (played by channels 1, 2 and 16), a library
// entry, the left arrow, Yes: each channel is given the number again and
// plays what its button names; the program display and the program the
// editor edits on the current channel are the library's.
TEST_F(StoredNumberRoads, ChannelsThatPlayANumberTheLibrarianWritesPlayWhatTheirButtonsName)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    keyboardHoldsPrograms({{1039, 1}});
    for (const int channel : {15, 1, 0})
        ASSERT_NO_FATAL_FAILURE(playOn(channel, 1039));
    Prg_LIB& librarian = librarianWithEntry("Lib Strings");
    emulator.received.clear();
    dialogs.answers = {Dialogs::Yes};
    moveFirstEntryTo(librarian, 1039);
    EXPECT_EQ(named(held(ProgramType, 1039)), "Lib Strings");
    for (const int channel : {0, 1, 15}) {
        SCOPED_TRACE(channel + 1);
        EXPECT_EQ(programChangesTo(channel, 1039), 1);
        EXPECT_EQ(channelPlays(channel).first, "Lib Strings");
        EXPECT_EQ(named(Program_Banks_Module::EditedProgram(channel)->ProgramName()), "Lib Strings");
    }
    EXPECT_EQ(channelButton(15), "16:  1039   Lib Strings");
    EXPECT_EQ(programDisplay()[0].toStdString(), "1039   Lib Strings");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

// Every command that changes what 1039 holds, walked one after the other
// with channels 1 (current) and 16 playing it: afterwards the librarian's
// bank names what the store holds there, and what the keyboard holds, and
// the program display and the channel buttons what the channels play: that
// too, but after the delete, which leaves in their edit buffers the program
// written last, a copy of their own.
TEST_F(StoredNumberRoads, EveryCommandThatChangesAStoredNumberLeavesItsViewsNamingWhatItHolds)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    keyboardHoldsPrograms({{1026, 3}, {1039, 1}});
    for (const int channel : {15, 0})
        ASSERT_NO_FATAL_FAILURE(playOn(channel, 1039));
    Prg_LIB& librarian = librarianWithEntry("Lib Strings");
    click(browser().FrameView_prg->BBank3);
    const struct {
        const char* command;
        std::function<void()> run;
        std::string holds;  // the name 1039 holds afterwards; empty: nothing
        std::string plays = holds; // what channels 1 and 16 play then
    } commands[] = {
        {"rename",
         [this] {
             NQ4_Program_Setup_Module::Select_Prg_Channel(0);
             Write_Module::Change_ProgNameRom(1039, "Renamed 39");
         },
         "Renamed 39"},
        {"Paste/Write",
         [this] {
             Copy_Module::Copy_Program_Fun(0, 1026, true);
             dialogs.answers = {Dialogs::Yes};
             Win_Manage_Module::Editor_ROM_Functions(ProgramType, 2, 1039);
         },
         "Test Prog 1026"},
        {"the librarian's write",
         [&] {
             dialogs.answers = {Dialogs::Yes};
             moveFirstEntryTo(librarian, 1039);
         },
         "Lib Strings"},
        {"a reception", [this] {
             emulator.putProgram(1039, "Kbd Edit", layeredProgram(2));
             receiveRange("ReceiveProgramBank", 1, [](int) {}, 1039);
         },
         "Kbd Edit"},
        {"the write dialog's store",
         [this] {
             writeFromProgramCommon([](WritePRG::Window& dialog) {
                 dialog.EFT->clear();
                 QTest::keyClicks(dialog.EFT, QStringLiteral("1039"));
                 dialog.NameText->selectAll();
                 QTest::keyClicks(dialog.NameText, QStringLiteral("Written 39"));
                 // The dialog goes as it closes, maybe before the wait looks.
                 const QPointer<WritePRG::Window> open(&dialog);
                 QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
                 EXPECT_TRUE(waitFor([&] { return !open || !open->isVisible(); }));
             });
         },
         "Written 39"},
        {"a delete",
         [this] {
             dialogs.answers = {Dialogs::Yes};
             Menu_Module::DeleteProgram(1039);
             EXPECT_TRUE(waitFor([] { return Declaration_Module::NQ4OBJ->Program[1039].IsEmpty(); }));
         },
         "", "Written 39 *"},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        c.run();
        settle();
        EXPECT_EQ(named(held(ProgramType, 1039)), c.holds);
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[1039].DisplayName().toStdString(), c.holds);
        EXPECT_EQ(programDisplay()[0].toStdString(), "1039   " + c.plays);
        EXPECT_EQ(channelButton(0), "01:  1039   " + c.plays);
        EXPECT_EQ(channelButton(15), "16:  1039   " + c.plays);
        EXPECT_EQ(librarian.PRGGrid_GetCaption(1039, 1).toStdString(), c.holds);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

// In multi mode, a program pasted over the number a zone plays: the zone strip
// names what the store now holds and the keyboard is given the multi again,
// so the zone plays what was written.
TEST_F(StoredNumberRoads, AZoneThatPlaysAWrittenNumberIsNamedAndPlayedAsWritten)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    keyboardHoldsPrograms({{1026, 3}, {1039, 1}});
    rt9emu::MultiImage multi = rt9emu::MultiImage::blank(true, "Zone Stack", 2);
    ASSERT_TRUE(multi.takeZone(1, rt9emu::MultiImage::smallZone(2, 1039)));
    keyboardHoldsMulti(1025, multi);
    click(browser().ButMLT);
    settle();
    click(browser().FrameView_mlt->BUser);
    // The multi chosen from its row: it plays, and the strip shows its zones.
    CommandModule::Select_Setup(1025);
    ASSERT_TRUE(waitFor([] { return ZoneArrayCont::ZoneArr().ZoneSum[1].Program() == 1039; }));
    settle();
    ASSERT_EQ(ZoneArrayCont::ZoneArr().ZoneSum[1].mProgName.toStdString(), "Test Prog 1039");

    // The program list, shown beside the strip, pastes 1026 over 1039.
    Copy_Module::Copy_Program_Fun(0, 1026, true);
    emulator.received.clear();
    dialogs.answers = {Dialogs::Yes};
    Win_Manage_Module::Editor_ROM_Functions(ProgramType, 2, 1039);
    settle();
    EXPECT_EQ(named(held(ProgramType, 1039)), "Test Prog 1026");
    EXPECT_EQ(ZoneArrayCont::ZoneArr().ZoneSum[1].mProgName.toStdString(), "Test Prog 1026");
    const QByteArray selectMulti = QByteArray::fromHex("f07d0a0200 11 0801 f7");
    EXPECT_EQ(std::count(emulator.received.begin(), emulator.received.end(), selectMulti), 1)
        << "the keyboard is given the multi again";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

// The program info window of 1039, opened on channel 1 (whose edit buffer the
// keyboard's panel renamed "Info Tune"), Write, with channel 16 playing 1039
// too: the keyboard's 1039 holds the window's blocks and the edit buffer's
// name, the editor's copy is the keyboard's, the display and the buttons
// name it, and each channel is given 1039 again, but channel 16 where its
// unwritten edit is kept.
TEST_F(StoredNumberRoads, TheInfoWindowsWriteIsFollowedByTheViewsAndTheChannelsThatPlayTheNumber)
{
    const struct {
        const char* channel16;
        bool edited;
        int channel16Changes;
        const char* button16;
    } cases[] = {{"unedited", false, 1, "16:  1039   Info Tune"},
                 {"edited and kept", true, 0, "16:  1039   Test Prog 1039 *"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel16);
        ASSERT_NO_FATAL_FAILURE(startEditor());
        keyboardHoldsPrograms({{1039, 1}});
        ASSERT_NO_FATAL_FAILURE(playOn(15, 1039));
        if (c.edited)
            ASSERT_NO_FATAL_FAILURE(editOutGain(15, -5));
        ASSERT_NO_FATAL_FAILURE(playOn(0, 1039));
        emulator.keyboard().block({ProgramDumpType, 0, 0, ProgramCommonPart, 0}).name
            = QByteArray("Info Tune").leftJustified(20, '\0');
        constexpr int InfoPart = 4;
        constexpr int VirtualParametersPart = 5;
        ASSERT_TRUE(emulator.keyboard().putPayloadBlock({ProgramDumpType, 0, 0, InfoPart, 0},
                                                        rt9emu::images::infoBlock(1, {{7, -1, "Cut Off Freq"}})));
        ASSERT_TRUE(emulator.keyboard().putPayloadBlock({ProgramDumpType, 0, 0, VirtualParametersPart, 0},
                                                        rt9emu::images::virtualParameterBlock(3, {{1, 7, 64, 74}})));
        click(browser().ButINFO);
        ASSERT_TRUE(waitFor([] {
            return VinfoP::existing() && ProgramInfoWindow::PRGp && ProgramInfoWindow::PRGp->DAT_C.size() == 133
                && !ProgramInfoWindow::PRGp->DAT_VPS.isEmpty();
        })) << "the edit buffer's blocks never arrived";
        settle();
        emulator.received.clear();
        dialogs.asked.clear();
        dialogs.answers = {Dialogs::Yes};
        click(VinfoP::existing()->ButF[0]);
        settle();

        EXPECT_EQ(dialogs.asked,
                  c.edited ? QStringList{QStringLiteral("Channel 16 plays 1039 with edits that were never written. "
                                                        "Keep the edits? (No gives it the new 1039, and the edits are "
                                                        "lost.)")}
                           : QStringList{});
        EXPECT_EQ(named(held(ProgramType, 1039)), "Info Tune");
        // The editor's copy holds the keyboard's blocks (the info block's
        // version as the editor stamps it).
        ObjProgramClass keyboards;
        keyboards.DATA = held(ProgramType, 1039);
        const ObjProgramClass& copy = Declaration_Module::NQ4OBJ->Program[1039];
        EXPECT_EQ(copy.GET_Common().toHex().toStdString(), keyboards.GET_Common().toHex().toStdString());
        EXPECT_EQ(copy.GET_VPS().toHex().toStdString(), keyboards.GET_VPS().toHex().toStdString());
        EXPECT_EQ(copy.GET_Info().mid(2).toHex().toStdString(), keyboards.GET_Info().mid(2).toHex().toStdString());
        EXPECT_EQ(copy.DATA.size(), keyboards.DATA.size());
        EXPECT_EQ(copy.VP_Item_Count_VP(), 1) << "the edit buffer's table";
        EXPECT_EQ(programDisplay()[0].toStdString(), "1039   Info Tune");
        EXPECT_EQ(channelButton(0), "01:  1039   Info Tune");
        EXPECT_EQ(programChangesTo(0, 1039), 1);
        EXPECT_EQ(channelPlays(0).first, "Info Tune");
        EXPECT_EQ(channelButton(15), c.button16);
        EXPECT_EQ(programChangesTo(15, 1039), c.channel16Changes);
        EXPECT_EQ(channelPlays(15).first, c.edited ? "Test Prog 1039" : "Info Tune");
        EXPECT_EQ(EditBuffers::Edited(15), c.edited);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
        TearDown();
    }
}

} // namespace stored_number_roads
