// The speaking front end of a started editor, driven by keys alone against
// the keyboard emulator: F5 starts the program mode, the columns lead to the
// search by number, the number typed into the search combo makes the
// keyboard play that program, and the spoken program menu's delete, once
// answered Yes, removes the user program from the keyboard, the browser
// listing it empty only once the keyboard has agreed; a delete whose answer
// is lost is told once and loses nothing. F6 starts the multi mode, where
// the spoken zone menu removes a zone from the edited multi on the keyboard,
// and the spoken multi menu's delete whose answer is lost is told once and
// loses nothing; a message answered from the search combo leaves the front
// end in front.
// The zone menu's add ends on the new zone's row, said. The MIDI menu's
// receive and transmit windows say their range, each place Tab reaches, the
// start and what came or went.
// Everything spoken is compared whole.
#include "e2e/ui/SpokenFrontEnd.h"

#include "emulator/KeyboardState.h"
#include "emulator/LostAcknowledgements.h"
#include "emulator/MultiImage.h"
#include "emulator/Wire.h"
#include "emulator/ui/ModalRuns.h"
#include "support/FileBytes.h"

#include "app/Declaration_Module.h"
#include "app/Speech_Module.h"
#include "app/ui/DesktopSeams.h"
#include "app/ui/SpokenFocus.h"
#include "device/ui/M_REC.h"
#include "device/ui/M_TRN.h"
#include "device/ui/SpoolProgress.h"
#include "device/EditBuffers.h"
#include "device/FIFOClass.h"
#include "files/TaggedText.h"
#include "library/ArrangementChoosers.h"
#include "library/Copy_Module.h"
#include "library/ui/SelectLoadALLDialog.h"
#include "controls/ui/Button_Class.h"
#include "device/SpoolClass.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"
#include "platform/Speech.h"
#include "multi/NewMLTModule.h"
#include "multi/ZoneArrayCont.h"
#include "program/ProgComm_Module.h"
#include "speech_front_end/QivClass.h"
#include "speech_front_end/ui/MenuBarAppQIV.h"
#include "speech_front_end/ui/QIVS.h"
#include "speech_front_end/ui/QIVSListClass.h"
#include "speech_front_end/ui/ShownMenusItems.h"
#include "main/ui/QIVSearchCombo.h"
#include "speech_front_end/ui/QIVmenu.h"
#include "support/SpokenFeedback.h"
#include "support/WhenModalShown.h"
#include "app/WriteDestination.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <QMessageBox>
#include <QScopeGuard>
#include <QWindow>

namespace {

using namespace e2e;
using rt9emu::MultiImage;

class SpokenFrontEndRoad : public SpokenFrontEndKeys {
protected:
    // The spoken menu's delete, the item its walk of `steps` ends on, of
    // object `number`, answered Yes, against a keyboard that loses every
    // answer to it and then answers nothing it is asked: the delete goes three times, and the user is told
    // once, spoken and shown, that it stays listed, after the place in the
    // front end the user is back in. (No progress panel runs here, so the
    // keyboard is not asked what it holds: that is not known, and the words
    // saying it is asked are not heard.)
    void expectAnUnansweredDeleteTold(const char* menu, int steps, const QString& item, int number,
                                      const QString& question, const QString& place, const QString& told,
                                      const QByteArray& deleted)
    {
        FIFOClass::AnswerTimeoutMs = 100;
        const int ackTimeout = SpoolClass::AckTimeoutMs;
        const auto restore = qScopeGuard([ackTimeout] { SpoolClass::AckTimeoutMs = ackTimeout; });
        SpoolClass::AckTimeoutMs = 100;
        dialogs.asked.clear();
        EXPECT_EQ(walkMenu(menu, steps).value(steps - 1), item);
        dialogs.answers = {Dialogs::Yes};
        emulator.lostAcknowledgements.loseOf(rt9emu::AckedKind::Delete, number);
        emulator.objects().faults.silent = true;
        press(Qt::Key_Return);
        ASSERT_TRUE(waitFor([&] { return !dialogs.messages.isEmpty(); })) << "nothing told";
        QTest::qWait(3 * SpoolClass::AckTimeoutMs);
        EXPECT_EQ(dialogs.messages, QStringList{told});
        EXPECT_EQ(heard(), (QStringList{place, told}));
        EXPECT_EQ(dialogs.asked, QStringList{question}) << "and nothing more";
        EXPECT_EQ(emulator.received.count(deleted), 3) << "the delete and its two repeats";
        EXPECT_TRUE(waitFor([] { return QIVmenu::existing() == nullptr; }));
        emulator.lostAcknowledgements.clear();
        emulator.objects().faults = {};
    }

    // Runs `open`, which runs modal windows; those still up after `ms` are
    // closed and named in what it returns, so that a road that never ends
    // fails instead of holding the suite.
    static QString stuckIn(const std::function<void()>& open, int ms)
    {
        QString stuck;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            while (QWidget* modal = QApplication::activeModalWidget()) {
                stuck += QString::fromLatin1(modal->metaObject()->className()) + " " + modal->windowTitle() + "; ";
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->done(QDialog::Rejected);
                else
                    modal->close();
                QCoreApplication::processEvents();
            }
        });
        watchdog.start(ms);
        open();
        return stuck;
    }

    // The editor's bank as received from the keyboard: 1025 to 1032 read,
    // and three of them, 1025, 1026 and 1028, holding programs.
    static void holdThreeToSend()
    {
        for (int number = 1025; number <= 1032; ++number) {
            Declaration_Module::NQ4OBJ->ProgramsToWrite()[number].DATA.clear();
            Declaration_Module::NQ4OBJ->MarkRead(ProgramType, number);
        }
        for (int number : {1025, 1026, 1028}) {
            Declaration_Module::NQ4OBJ->ProgramsToWrite()[number].DATA = programImage("Road Send", 200, number);
            Declaration_Module::NQ4OBJ->MarkRead(138, number);
        }
    }

    // The modal window up has the keys and has said what it says as it opens.
    static bool dialogHasTheKeysAndSpoke()
    {
        QWidget* dialog = QApplication::activeModalWidget();
        return dialog && QApplication::activeWindow() == dialog && QApplication::focusWidget()
            && dialog->isAncestorOf(QApplication::focusWidget()) && SpokenFeedback::allSaid();
    }

    // The desktop's own boxes and the test's voice, from now until the
    // returned guard goes, which puts the scripted dialogs back.
    [[nodiscard]] auto desktopBoxes()
    {
        DesktopSeams::install();
        Speech::setVoice(&speech.voice);
        return qScopeGuard([this] {
            // Gone whole, so that no later test meets the desktop's watch
            // of the windows' activation.
            DesktopSeams::uninstall();
            Speech::setVoice(&speech.voice);
            Dialogs::setBackend(&dialogs);
            PopUpMenu::setPresenter(nullptr);
        });
    }

    // The range window a front-end MIDI item opens, driven by keys: shown
    // and made active with the focus on its From field, then keys, which
    // adds what they said; what the window said as it opened comes first.
    template <class Dialog>
    QStringList byKeys(const char* item, QPointer<Dialog>& dialog,
                       const std::function<void(Dialog&, QStringList&)>& keys)
    {
        QStringList said;
        dialogs.onModal = [&](QObject* shown) {
            // The fetches that ask the keyboard what it holds run as the
            // desktop runs them.
            if (!qobject_cast<Dialog*>(shown)) {
                emulator_testing::runUntilClosed(shown);
                return;
            }
            dialog = qobject_cast<Dialog*>(shown);
            said << heard();
            dialog->show();
            QApplication::setActiveWindow(dialog);
            dialog->E_From->setFocus(Qt::ActiveWindowFocusReason);
            keys(*dialog, said);
        };
        MenuBarAppQIV::shared().Item(QLatin1String(item))->trigger();
        dialogs.onModal = nullptr;
        EXPECT_EQ(dialogs.modalWindows.size() - dialogs.modalWindows.count(QStringLiteral("M_BAR_PN")), 1);
        return said;
    }
};

TEST_F(SpokenFrontEndRoad, AProgramFoundByNumberPlaysAndTheSpokenMenuDeletesAUserProgram)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    ASSERT_TRUE(emulator.keyboard().store({2, 1030, 0, 0, 0}, QByteArray("Road Pad").leftJustified(18, '\0')));
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[1030].DATA = programImage("Road Pad", 60, 3);
    Declaration_Module::NQ4OBJ->MarkRead(138, 1030);
    Declaration_Module::CUR_CHANNEL = 2;

    QIVS* opened = openFrontEnd();
    ASSERT_NE(opened, nullptr);
    QIVS& window = *opened;

    // F5: the program mode in column 1; then channel 3, and the search by
    // number for it, all by keys.
    QTest::keyClick(&window, Qt::Key_F5);
    EXPECT_EQ(QApplication::focusWidget(), window.XList[1]);
    // The keyboard's answers to the mode switch come in before the next key,
    // as they do while a user reaches for it.
    settle();
    QStringList said = heard();
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Down}) {
        press(key);
        settle();
        said << heard();
    }
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 2);
    // The channel row carries the channel's program caption after its blank.
    EXPECT_EQ(window.StatV->text(), QStringLiteral(" :  Program Mode :  Select Channel :  Channel 3  :  Select Program"));
    ASSERT_TRUE(waitFor([&] { return window.SearC->isVisible() && window.SearC->FindSelected("1030 Road Pad") >= 0; }));
    EXPECT_EQ(ShownMenusItems(), (QStringList{"Program Menu", "Program Info"}));

    // Tab to the search combo and the whole row typed.
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.SearC);
    window.SearC->setCompleter(nullptr);
    QTest::keyClicks(window.SearC, "1030 road pad");
    ASSERT_TRUE(waitFor([&] { return emulator.keyboard().currentProgram[2] == 1030; }))
        << "the keyboard never changed program";
    settle();
    said << heard();
    EXPECT_EQ(Declaration_Module::CUR_Prg[2], 1030);
    // Each row as the focus or the arrow reaches it (the search combo, still
    // empty, names its view as Tab reaches it); a channel made current is
    // said by its row alone, its program being the next column's first row,
    // and the combo says the found program, once.
    EXPECT_EQ(said, (QStringList{"Select Channel", "Channel 1", "Channel 2", "Channel 3",
                                 "1   Organ     -DW6-", "Select Program", "By Program Name Search", "By Program Number",
                                 "By Program Number", "1030 Road Pad"}));

    // Menus > Program Menu: the spoken menu of the program now playing.
    EXPECT_EQ(walkMenu("MenusProgramMenu", 6),
              (QStringList{"Copy (1030)  Road Pad", "Rename (1030)  Road Pad", "Load/Write Program from File",
                           "Save (1030)  Road Pad As...", "Add to Program Library", "Delete (1030)  Road Pad"}));
    dialogs.answers = {Dialogs::Yes};
    press(Qt::Key_Return);
    EXPECT_EQ(dialogs.asked, QStringList{"Delete Program: 1030   Road Pad?"});
    EXPECT_TRUE(Declaration_Module::NQ4OBJ->Program[1030].OK()) << "not before the keyboard has answered";
    ASSERT_TRUE(waitFor([] { return !Declaration_Module::NQ4OBJ->Program[1030].OK(); }));
    EXPECT_FALSE(emulator.keyboard().isUserObject(2, 1030));
    EXPECT_TRUE(waitFor([] { return QIVmenu::existing() == nullptr; })) << "the menu closes after its entry ran";

    // Another user program's delete whose every answer the keyboard loses,
    // as it then answers nothing it is asked: the delete goes again, and the
    // user is told once, spoken and shown, and the program stays listed; the
    // front end goes on working.
    ASSERT_TRUE(emulator.keyboard().store({2, 1031, 0, 0, 0}, QByteArray("Road Bass").leftJustified(18, '\0')));
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[1031].DATA = programImage("Road Bass", 60, 4);
    Declaration_Module::NQ4OBJ->MarkRead(138, 1031);
    Declaration_Module::CUR_Prg[2] = 1031;
    ASSERT_NO_FATAL_FAILURE(expectAnUnansweredDeleteTold(
        "MenusProgramMenu", 6, QStringLiteral("Delete (1031)  Road Bass"), 1031,
        QStringLiteral("Delete Program: 1031   Road Bass?"), QStringLiteral("By Program Number"),
        QStringLiteral("The keyboard did not answer the delete of Program: 1031   Road Bass, nor say what it holds "
                       "there; it stays listed."),
        // The dump delete of program 1031.
        QByteArray::fromHex("f07d0a0200 02 0807 20 0000 12 f7")));
    EXPECT_TRUE(Declaration_Module::NQ4OBJ->Program[1031].OK());
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_F5);
    EXPECT_EQ(QApplication::focusWidget(), window.XList[1]);
}

// A message the editor shows while the user works in the search combo (a
// lost answer told, say) is answered with Return in the desktop's own box:
// the front end is the active window after it, the focus back in the combo,
// and the next Return there selects the program on the keyboard.
TEST_F(SpokenFrontEndRoad, AMessageAnsweredFromTheSearchComboLeavesTheFrontEndInFront)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[1030].DATA = programImage("Road Pad", 60, 3);
    Declaration_Module::NQ4OBJ->MarkRead(138, 1030);
    QIVS* opened = openFrontEnd();
    ASSERT_NE(opened, nullptr);
    QIVS& window = *opened;
    QTest::keyClick(&window, Qt::Key_F5);
    settle();
    walk({Qt::Key_Down, Qt::Key_Tab, Qt::Key_Down});
    ASSERT_TRUE(waitFor([&] { return window.SearC->isVisible() && window.SearC->FindSelected("1030 Road Pad") >= 0; }));
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.SearC);
    const int row = window.SearC->FindSelected("1030 Road Pad");
    window.SearC->setCurrentIndex(row);

    // The desktop's box, answered with Return once it is up.
    DesktopSeams::install();
    Speech::setVoice(&speech.voice);
    whenModalShown([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); });
    Dialogs::message(QStringLiteral("The keyboard did not answer."));
    Dialogs::setBackend(&dialogs);
    PopUpMenu::setPresenter(nullptr);

    EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == &window; })) << "the front end is behind";
    ASSERT_EQ(QApplication::focusWidget(), window.SearC);
    const qsizetype before = emulator.received.size();
    press(Qt::Key_Return);
    const QByteArray select1030 = QByteArray::fromHex("f07d0a020020000806f7");
    EXPECT_TRUE(waitFor([&] { return emulator.received.mid(before).contains(select1030); }))
        << "the Return selected nothing";
}

// The spoken program menu's Delete asks in the desktop's own box, which says
// the question, each button as Tab or Shift+Tab reaches it, and the answer a
// key gives: Return presses the button the focus is on, Cancel where the box
// puts it, and the program stays; "Yes" reached by Tab and then Return, or
// Space, deletes it. Once the keyboard has taken the delete, that it did is
// said, and then, once, where the keys are.
TEST_F(SpokenFrontEndRoad, TheDeleteQuestionSaysEachButtonTheFocusKeysReachAndTheAnswerGiven)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    Declaration_Module::CUR_CHANNEL = 2;
    Declaration_Module::CUR_Prg[2] = 1030;
    // The desktop's boxes from the start: they know the front end as the
    // window the user works in.
    const auto restore = desktopBoxes();
    ASSERT_NE(openFrontEnd(), nullptr);
    // The dump delete of program 1030.
    const QByteArray delete1030 = QByteArray::fromHex("f07d0a0200 02 0806 20 0000 12 f7");
    const QString question = QStringLiteral("Delete Program: 1030   Road Pad?");
    const struct {
        const char* keys;
        QList<Qt::Key> focusKeys;
        Qt::Key answer;
        QStringList said; // after the question
        bool deleted;
    } rows[] = {
        // The focus starts on Cancel, which Return presses, and the box says
        // it as it opens.
        {"Return where the box puts the focus", {}, Qt::Key_Return, {"Cancel", "Cancel"}, false},
        {"Return on Yes", {Qt::Key_Tab}, Qt::Key_Return, {"Cancel", "Yes", "Yes"}, true},
        {"Space on Yes", {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab}, Qt::Key_Space,
         {"Cancel", "Yes", "Cancel", "Yes", "Yes"}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.keys);
        ASSERT_TRUE(emulator.keyboard().store({2, 1030, 0, 0, 0}, QByteArray("Road Pad").leftJustified(18, '\0')));
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[1030].DATA = programImage("Road Pad", 60, 3);
        Declaration_Module::NQ4OBJ->MarkRead(138, 1030);
        emulator.received.clear();
        ASSERT_EQ(walkMenu("MenusProgramMenu", 6).value(5), QStringLiteral("Delete (1030)  Road Pad"));
        QStringList said;
        whenModalHeard([&](QWidget&) {
            said << heard();
            for (Qt::Key key : row.focusKeys) {
                press(key);
                said << heard();
            }
            press(row.answer);
            said << heard();
        });
        press(Qt::Key_Return);
        EXPECT_EQ(said, QStringList{question} + row.said);
        EXPECT_TRUE(waitFor([] { return QIVmenu::existing() == nullptr; })) << "the menu closes after its entry ran";
        if (row.deleted)
            EXPECT_TRUE(waitFor([] { return !Declaration_Module::NQ4OBJ->Program[1030].OK(); })) << "kept";
        // Where the keys are, once (the front end before a mode names
        // itself): at once after Cancel, after the words that the delete
        // took after Yes.
        const QStringList after = row.deleted ? QStringList{"Deleted Program: 1030   Road Pad", "NQ4 for QIV"}
                                              : QStringList{"NQ4 for QIV"};
        EXPECT_TRUE(waitFor([&] { return speech.voice.said.size() >= after.size(); }));
        settle();
        EXPECT_EQ(heard().join(" | ").toStdString(), after.join(" | ").toStdString());
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[1030].OK(), !row.deleted);
        EXPECT_EQ(emulator.received.contains(delete1030), row.deleted);
        EXPECT_EQ(emulator.keyboard().isUserObject(2, 1030), !row.deleted);
    }
}

// The spoken menu says its name as it opens, also when it opens again right
// after, and again for a Return before any entry is chosen, which runs
// nothing; then each entry as the arrow keys reach it, and a key past the
// first or the last entry moves nothing and says the entry the user is
// still on.
TEST_F(SpokenFrontEndRoad, TheSpokenMenuSaysItsNameAsItOpensAndWhereTheUserIsPastEitherEnd)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[1030].DATA = programImage("Road Pad", 60, 3);
    Declaration_Module::NQ4OBJ->MarkRead(138, 1030);
    Declaration_Module::CUR_CHANNEL = 2;
    Declaration_Module::CUR_Prg[2] = 1030;
    ASSERT_NE(openFrontEnd(), nullptr);
    const auto open = [this] {
        MenuBarAppQIV::shared().Item(QStringLiteral("MenusProgramMenu"))->trigger();
        EXPECT_TRUE(
            waitFor([] { return QIVmenu::existing() && QApplication::focusWidget() == QIVmenu::existing()->ListB; }));
        settle();
        return heard();
    };
    EXPECT_EQ(open(), QStringList{"Program Menu"});
    press(Qt::Key_Escape);
    ASSERT_TRUE(waitFor([] { return QIVmenu::existing() == nullptr; }));
    EXPECT_EQ(open(), QStringList{"Program Menu"}) << "opened again";
    // Return before an entry is chosen runs none, and says where the user is.
    press(Qt::Key_Return);
    EXPECT_EQ(heard(), QStringList{"Program Menu"});
    settle();
    EXPECT_TRUE(dialogs.asked.isEmpty());
    ASSERT_TRUE(QIVmenu::existing()) << "an entry ran";

    QStringList said;
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                        Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Home, Qt::Key_Up}) {
        press(key);
        said << heard().join(QStringLiteral(" + "));
    }
    EXPECT_EQ(said, (QStringList{"Copy (1030)  Road Pad", "Rename (1030)  Road Pad", "Load/Write Program from File",
                                 "Save (1030)  Road Pad As...", "Add to Program Library", "Delete (1030)  Road Pad",
                                 "Info Page(1030)  Road Pad", "Info Page(1030)  Road Pad",
                                 "Info Page(1030)  Road Pad", "Copy (1030)  Road Pad", "Copy (1030)  Road Pad"}));
    press(Qt::Key_Escape);
    EXPECT_TRUE(waitFor([] { return QIVmenu::existing() == nullptr; }));
}

// The front end's MIDI > Receive Data > Programs, by keys and ear: the
// receive window says what it receives and the range it proposes, Tab says
// each field and button, Start says the reception started, and its end says
// how many programs came (the keyboard holds three of the six numbers asked).
TEST_F(SpokenFrontEndRoad, TheReceiveWindowSaysItsRangeItsStartAndWhatCame)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    for (int number : {1025, 1026, 1028})
        emulator.objects().put(ProgramType, number, programImage("Road Bank", 200, number));
    QIVS* opened = openFrontEnd();
    ASSERT_NE(opened, nullptr);

    QPointer<M_REC> dialog;
    QStringList said = byKeys<M_REC>("ReceiveProgramBank", dialog, [&](M_REC& shown, QStringList& heardThere) {
        shown.E_To->setText(QStringLiteral("1030"));
        for (int tab = 0; tab < 3; ++tab) {
            press(Qt::Key_Tab);
            heardThere << heard();
        }
        ASSERT_EQ(QApplication::focusWidget(), shown.StartCom);
        press(Qt::Key_Space);
        heardThere << heard();
        EXPECT_EQ(QApplication::focusWidget(), shown.CancelCom) << "what a key can still do: Cancel";
    });
    ASSERT_TRUE(waitFor([&] { return dialog.isNull(); })) << "the reception never ended";
    settle();
    said << heard();
    EXPECT_EQ(said, (QStringList{"Receive Programs: From 1025 To 2048", "To 1030", "Cancel", "Start",
                                 "Receiving Programs 1025 to 1030", "Received Programs 1025 to 1030: 3 objects"}));
}

// A range whose end is below its start, in the desktop's own boxes: Start
// says "Wrong Range!", and once Return has answered it the OK is heard and
// then where the keys are again, the field they were in; nothing is asked of
// the keyboard, and Escape leaves the window.
TEST_F(SpokenFrontEndRoad, AWrongRangeBoxAnsweredSaysWhereTheKeysAreInTheReceiveWindow)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const auto restore = desktopBoxes();
    ASSERT_NE(openFrontEnd(), nullptr);
    emulator.received.clear();

    QStringList said;
    QPointer<M_REC> receive;
    whenModalHeard([&](QWidget& window) {
        receive = qobject_cast<M_REC*>(&window);
        ASSERT_NE(receive, nullptr);
        heard();
        receive->E_From->setText(QStringLiteral("1101"));
        receive->E_To->setText(QStringLiteral("1100"));
        receive->E_To->setFocus(Qt::TabFocusReason);
        heard();
        whenModalHeard([&](QWidget& box) {
            said << heard();
            QTest::keyClick(&box, Qt::Key_Return);
        });
        QTest::keyClick(receive->E_To, Qt::Key_Return);
        // The place is said once the Start that asked has gone on.
        EXPECT_TRUE(waitFor([&] { return speech.voice.said.contains(QStringLiteral("To 1100")); }));
        said << heard();
        EXPECT_TRUE(waitFor([&] { return QApplication::focusWidget() == receive->E_To; }))
            << "the receive window does not have the keys again";
        if (receive)
            QTest::keyClick(receive.data(), Qt::Key_Escape);
    });
    MenuBarAppQIV::shared().Item(QStringLiteral("ReceiveProgramBank"))->trigger();
    EXPECT_EQ(said, (QStringList{"Wrong Range!", "OK", "OK", "To 1100"}));
    EXPECT_TRUE(waitFor([&] { return receive.isNull() || !receive->isVisible(); })) << "Escape left it open";
    EXPECT_TRUE(emulator.received.isEmpty()) << "the keyboard was asked for a range refused";
}

// The front end's MIDI > Transmit Data > Programs, by keys and ear, as the
// receive window speaks: the transmit window says what it sends and the
// range it proposes, Tab says each field and button, Start says the sending
// started and its end how many programs the keyboard took (the editor holds
// three of the six numbers), which the keyboard then holds as the editor
// does. A range holding nothing says so and leaves the window open.
TEST_F(SpokenFrontEndRoad, TheTransmitWindowSaysItsRangeItsStartAndWhatWasSent)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    SpoolProgress::install();
    const auto uninstall = qScopeGuard([] { SpoolProgress::uninstall(); });
    // Start asks the keyboard about each of the bank's few numbers all the
    // same, and its question is answered Yes.
    holdThreeToSend();
    dialogs.answers = {Dialogs::Yes};
    ASSERT_NE(openFrontEnd(), nullptr);

    QPointer<M_TRN> dialog;
    const auto keys = [&](M_TRN& shown, QStringList& heardThere) {
        // First a range the editor holds nothing in: Start says so.
        shown.E_From->setText(QStringLiteral("1031"));
        shown.E_To->setText(QStringLiteral("1032"));
        shown.StartCom->setFocus(Qt::ActiveWindowFocusReason);
        press(Qt::Key_Space);
        heardThere << heard();
        ASSERT_TRUE(dialog && dialog->isVisible()) << "nothing was sent: the window stays";
        shown.E_From->setText(QStringLiteral("1025"));
        shown.E_To->setText(QStringLiteral("1030"));
        shown.E_From->setFocus(Qt::ActiveWindowFocusReason);
        for (int tab = 0; tab < 4; ++tab) {
            press(Qt::Key_Tab);
            heardThere << heard();
        }
        ASSERT_EQ(QApplication::focusWidget(), shown.StartCom);
        press(Qt::Key_Space);
        heardThere << heard();
    };
    const QStringList said = byKeys<M_TRN>("TransmitDataProgramBanks", dialog, keys);
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible()) << "the sending's end closed the window";
    EXPECT_EQ(said.join(QLatin1Char('|')).toStdString(),
              "Transmit Programs: From 1025 To 2048|Nothing to send in Programs 1031 to 1032|To 1030|Cancel|Stop|Start|"
              "Asking the keyboard what 3 numbers hold|Sending Programs 1025 to 1030|Sent Programs 1025 to 1030: 3 "
              "objects");
    for (int number = 1025; number <= 1030; ++number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(emulator.objects().get(ProgramType, number), Declaration_Module::NQ4OBJ->Program[number].DATA);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A full multi of sixteen zones: the spoken zone menu's "Import Zone" and
// "Add New Zone" each say "Cannot insert more zones!" in the desktop's own
// box, which stands over the menu the user chose from, not over the main
// window. Answered, the menu is gone and the front end is the active window
// again, so the next key is heard there; the keyboard keeps its sixteen
// zones and is sent no zone.
TEST_F(SpokenFrontEndRoad, CannotInsertMoreZonesLeavesTheFrontEndActive)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    // The desktop's boxes, installed before any window of the user's opens,
    // as the editor installs them.
    DesktopSeams::install();
    Speech::setVoice(&speech.voice);
    const MultiImage full = MultiImage::blank(true, "Road Full", 16);
    QIVS* opened = openOnMulti(full);
    ASSERT_NE(opened, nullptr);
    QIVS& window = *opened;
    ASSERT_NO_FATAL_FAILURE(toZoneRows(window, 16));
    walk({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Tab});
    ASSERT_EQ(Declaration_Module::CUR_Zone, 1);
    ASSERT_TRUE(waitFor([] { return editedMultiHolds(16); }));
    settle();

    const struct {
        const char* entry;
        int steps;
    } entries[] = {{"Import Zone", 3}, {"Add New Zone", 4}};
    for (const auto& e : entries) {
        SCOPED_TRACE(e.entry);
        ASSERT_EQ(walkMenu("MenusZoneMenu", e.steps).value(e.steps - 1), QLatin1String(e.entry));
        const QPointer<QIVmenu> menu = QIVmenu::existing();
        QString told;
        QPointer<QWindow> over;
        whenModalShown([&](QWidget& box) {
            if (auto* shown = qobject_cast<QMessageBox*>(&box))
                told = shown->text();
            over = box.windowHandle() ? box.windowHandle()->transientParent() : nullptr;
            QTest::keyClick(&box, Qt::Key_Return);
        });
        const qsizetype before = emulator.received.size();
        press(Qt::Key_Return);
        EXPECT_EQ(told, QStringLiteral("Cannot insert more zones!"));
        EXPECT_TRUE(over && (over == window.windowHandle() || (menu && over == menu->windowHandle())))
            << "the box stood over another window";
        EXPECT_TRUE(waitFor([] { return QIVmenu::existing() == nullptr; })) << "the menu stays";
        EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == &window; }))
            << "the front end is behind: "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_TRUE(window.isAncestorOf(QApplication::focusWidget()));
        settle();
        heard();
        press(Qt::Key_Down);
        EXPECT_TRUE(heard().endsWith(QStringLiteral("Edit Program"))) << "the next key went unheard";
        press(Qt::Key_Up);
        EXPECT_TRUE(heard().endsWith(QStringLiteral("Edit Zone")));
        for (const rt9emu::wire::Dump& d : rt9emu::wire::dumpsAmong(emulator.received.mid(before)))
            EXPECT_FALSE(d.address.type == 11 && d.opcode != rt9emu::wire::Request) << "a zone was sent";
        EXPECT_EQ(emulator.keyboard().zoneCount(0), 16);
    }
    Dialogs::setBackend(&dialogs);
    PopUpMenu::setPresenter(nullptr);
}

// A multi of six zones, edited and stored as 1030 on the keyboard: the
// columns reach its second zone, the spoken zone menu's remove moves every
// later zone down on the keyboard and ends with the lowered count, and the
// spoken multi menu's delete whose answer is lost is told once while the
// multi stays listed.
TEST_F(SpokenFrontEndRoad, TheSpokenZoneMenuRemovesAZoneAndALostMultiDeleteIsTold)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const MultiImage six = MultiImage::blank(true, "Road Split", 6);
    QIVS* opened = openOnMulti(six);
    ASSERT_NE(opened, nullptr);
    QIVS& window = *opened;

    // F6: the multi mode in column 1; "Edit Setup" asks for the edited
    // multi, whose zone rows come with its summary; then the second zone
    // and its editing, all by keys.
    QTest::keyClick(&window, Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), window.XList[1]);
    settle();
    QStringList said = heard();
    said << walk({Qt::Key_Down, Qt::Key_Tab});
    ASSERT_TRUE(waitFor([] { return QIVS_Module::QIVC->SetupZoneRows.size() == 6; })) << "no zone summary";
    said << walk({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Tab});
    EXPECT_EQ(Declaration_Module::CUR_Zone, 1);
    EXPECT_EQ(Declaration_Module::CUR_SetNo, 1030);
    EXPECT_EQ(window.StatV->text(), QStringLiteral(" :  Setup Mode :  Edit Setup :  Zone 2  :  Edit Zone"));
    // The zone rows carry the names of the zones' programs the editor knows.
    EXPECT_EQ(said, (QStringList{"Select Setup", "Multi 1030 Road Split", "Edit Setup", "1030  Road Split",
                                 "Setup Common", "Setup FX",
                                 "Setup EQ and Compressor", "Zone 1 Organ", "Zone 2", "Edit Zone"}));
    EXPECT_EQ(ShownMenusItems(), (QStringList{"Setup Menu", "Zone Menu"}));
    // The zone shown comes a moment later, as a user reaches for the menu.
    ASSERT_TRUE(waitFor([&] {
        const MultiClass* multi = Program_Banks_Module::EditedMulti();
        return multi && multi->read_ZONE_COUNT() == 6 && multi->EXPORT_ZONE(1) == six.zone(1);
    }));
    settle();

    // Menus > Zone Menu: the spoken menu of the second zone.
    // Speech leaves out the blank that ends "Add New Zone ".
    EXPECT_EQ(walkMenu("MenusZoneMenu", 5),
              (QStringList{"Copy Zone 2", "Paste Zone From", "Import Zone", "Add New Zone", "Remove Zone 2"}));
    const qsizetype before = emulator.received.size();
    press(Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] {
        return emulator.keyboard().zoneCount(0) == 5 && !NewMLTModule::RecMLT_ON
            && QIVS_Module::QIVC->SetupZoneRows.size() == 5;
    })) << "the keyboard kept its zones, or no zone summary followed";
    settle();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();

    // Each later zone asked for and sent one place down, then the base with
    // the lowered count, then the zone summary asked for: what the removal
    // sends, in order (the request of the zone the editor goes over to
    // aside: a timer may send it at any point).
    QStringList sent;
    for (const rt9emu::wire::Dump& d : rt9emu::wire::dumpsAmong(emulator.received.mid(before)))
        if (d.address.type == 11 && !(d.opcode == rt9emu::wire::Request && d.address.part == 2 && d.address.index == 1))
            sent << QStringLiteral("%1 %2.%3")
                        .arg(d.opcode == rt9emu::wire::Request ? "ask" : "send")
                        .arg(d.address.part)
                        .arg(d.address.index);
    EXPECT_EQ(sent, (QStringList{"ask 2.2", "send 2.1", "ask 2.3", "send 2.2", "ask 2.4", "send 2.3", "ask 2.5",
                                 "send 2.4", "send 0.0", "ask 3.0"}));
    // What is shown and said follows: the multi column lists five zones,
    // the zone now in the removed one's place is chosen, said and current,
    // what was open for the removed zone is gone, and the main window's zone
    // strip shows five zones.
    QListWidget* setupColumn = window.XList[2];
    ASSERT_EQ(setupColumn->count(), 21);
    QStringList zoneRows;
    for (int row = 4; row < 10; ++row)
        zoneRows << setupColumn->item(row)->text();
    EXPECT_EQ(zoneRows, (QStringList{"Zone 1 Organ", "Zone 2 ", "Zone 3 ", "Zone 4 ", "Zone 5 ", ""}));
    EXPECT_EQ(setupColumn->currentRow(), 5);
    EXPECT_EQ(window.focusWidget(), setupColumn);
    EXPECT_EQ(Declaration_Module::CUR_Zone, 1);
    // Where the user is back in the front end as the menu goes, then the
    // zone the keyboard's summary leads to.
    EXPECT_EQ(heard(), (QStringList{"Edit Zone", "Zone 2"}));
    EXPECT_EQ(window.StatV->text(), QStringLiteral(" :  Setup Mode :  Edit Setup :  Zone 2 "));
    EXPECT_EQ(ZoneArrayCont::ZoneArr().NoOfZones, 4);
    const QList<QByteArray> kept{*six.zone(0), *six.zone(2), *six.zone(3), *six.zone(4), *six.zone(5)};
    const MultiImage& keyboardMulti = emulator.keyboard().multi(0);
    ASSERT_EQ(keyboardMulti.zones().size(), 5);
    for (int z = 0; z < 5; ++z) {
        EXPECT_EQ(keyboardMulti.zone(z), kept[z]) << "keyboard zone " << z;
        EXPECT_EQ(Program_Banks_Module::EditedMulti()->EXPORT_ZONE(z), kept[z]) << "editor zone " << z;
    }
    EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
    EXPECT_TRUE(waitFor([] { return QIVmenu::existing() == nullptr; })) << "the menu closes after its entry ran";

    // Menus > Setup Menu: the stored multi's delete, every answer lost, as
    // the keyboard then answers nothing it is asked.
    ASSERT_NO_FATAL_FAILURE(expectAnUnansweredDeleteTold(
        "MenusSetupMenu", 5, QStringLiteral("Delete (1030)  Road Split"), 1030,
        QStringLiteral("Delete Multi 1030   Road Split?"), QStringLiteral("Zone 2"),
        QStringLiteral("The keyboard did not answer the delete of Multi 1030   Road Split, nor say what it holds "
                       "there; it stays listed."),
        // The object-transfer delete of multi 1030.
        QByteArray::fromHex("f07d0a0200 5a 07 00 1b01 0608 f7")));
    EXPECT_TRUE(Declaration_Module::NQ4OBJ->Multi[1030].OK());
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), window.XList[1]);
}

// The spoken zone menu's "Add New Zone " on a multi of four zones: the
// keyboard takes the copy of zone 1 as zone 5 and its count, the front end
// then asks for the zone summary, and the summary's fifth zone row is chosen
// and said, the setup column focused on it, so the user hears the add and is
// on the new zone.
TEST_F(SpokenFrontEndRoad, AZoneAddedFromTheSpokenZoneMenuIsListedChosenAndSaid)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    QIVS* opened = openOnMulti(MultiImage::blank(true, "Road Quad", 4));
    ASSERT_NE(opened, nullptr);
    QIVS& window = *opened;
    ASSERT_NO_FATAL_FAILURE(toZoneRows(window, 4));
    EXPECT_EQ(walk({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Tab}).mid(3),
              (QStringList{"Zone 1 Organ", "Edit Zone"}));
    ASSERT_TRUE(waitFor([] { return editedMultiHolds(4); }));
    settle();

    ASSERT_EQ(walkMenu("MenusZoneMenu", 4).value(3), QStringLiteral("Add New Zone"));
    const qsizetype before = emulator.received.size();
    press(Qt::Key_Return);
    QListWidget* setupColumn = window.XList[2];
    ASSERT_TRUE(waitFor([&] {
        return emulator.keyboard().zoneCount(0) == 5 && QIVS_Module::QIVC->SetupZoneRows.size() == 5
            && window.focusWidget() == setupColumn;
    })) << "the new zone was never listed";
    settle();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();

    // The new zone and the count, then the summary asked for after the
    // count (the requests of the zone the editor goes over to aside: a timer
    // may send them at any point).
    QStringList sent;
    for (const rt9emu::wire::Dump& d : rt9emu::wire::dumpsAmong(emulator.received.mid(before)))
        if (d.address.type == 11 && (d.opcode != rt9emu::wire::Request || d.address.part == 3))
            sent << QStringLiteral("%1 %2.%3")
                        .arg(d.opcode == rt9emu::wire::Request ? "ask" : "send")
                        .arg(d.address.part)
                        .arg(d.address.index);
    EXPECT_EQ(sent, (QStringList{"send 2.4", "send 0.0", "ask 3.0"}));

    ASSERT_EQ(setupColumn->count(), 21);
    EXPECT_EQ(setupColumn->item(8)->text(), QStringLiteral("Zone 5 Organ"));
    EXPECT_EQ(setupColumn->currentRow(), 8);
    EXPECT_EQ(Declaration_Module::CUR_Zone, 4);
    EXPECT_EQ(heard(), (QStringList{"Edit Zone", "Zone 5 Organ"}));
    EXPECT_EQ(window.StatV->text(), QStringLiteral(" :  Setup Mode :  Edit Setup :  Zone 5 Organ"));
    // The zone before it is one Up away.
    QApplication::setActiveWindow(&window);
    press(Qt::Key_Up);
    EXPECT_EQ(heard(), QStringList{"Zone 4"});
}

} // namespace

namespace {

// The program changes the keyboard took since from, by number.
QList<int> programChanges(const QList<QByteArray>& received, qsizetype from)
{
    QList<int> numbers;
    for (qsizetype i = from; i < received.size(); ++i) {
        const QByteArray& m = received[i];
        if (m.size() == 10 && m.startsWith(QByteArray::fromHex("f07d0a0200")) && quint8(m[5]) == 0x20)
            numbers << quint8(m[7]) * 128 + quint8(m[8]);
    }
    return numbers;
}

} // namespace

// The search combo as the toolkit's completion fills in the rest of a name:
// typing a name switches the keyboard once, when the typed text names a row,
// and says that row once; Return plays the row the field shows, also after
// the focus has been away and the musician typed another name over the one
// shown before.
TEST_F(SpokenFrontEndRoad, TypingANameSwitchesTheKeyboardOnceAndReturnPlaysTheRowTheFieldShows)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    for (int number = 1025; number <= 1030; ++number)
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[std::size_t(number)].DATA =
            programImage("Test Prog " + QByteArray::number(number), 60, number);
    QIVS* opened = openFrontEnd();
    ASSERT_NE(opened, nullptr);
    QIVS& window = *opened;
    QTest::keyClick(&window, Qt::Key_F5);
    settle();
    walk({Qt::Key_Down, Qt::Key_Tab});
    ASSERT_TRUE(waitFor([&] { return window.SearC->isVisible() && window.SearC->count() > 0; }));
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.SearC);
    ASSERT_NE(window.SearC->completer(), nullptr) << "the toolkit's completion stays on";
    heard();

    // Letter by letter the completion shows "Test Prog 1025" from the first
    // letter on; only the whole name typed acts.
    qsizetype from = emulator.received.size();
    QTest::keyClicks(window.SearC, "Test Prog 1027");
    settle();
    EXPECT_EQ(programChanges(emulator.received, from), QList<int>{1027});
    EXPECT_EQ(heard(), QStringList{"Test Prog 1027"});
    from = emulator.received.size();
    press(Qt::Key_Return);
    settle();
    EXPECT_EQ(programChanges(emulator.received, from), QList<int>{1027}) << "Return plays the row shown again";

    // A question answered in between (the spoken program menu's delete,
    // cancelled), then another name typed over the one shown.
    EXPECT_EQ(walkMenu("MenusProgramMenu", 6).value(5), QStringLiteral("Delete (1027)  Test Prog 1027"));
    dialogs.answers = {Dialogs::Cancel};
    press(Qt::Key_Return);
    ASSERT_TRUE(waitFor([] { return QIVmenu::existing() == nullptr; }));
    QApplication::setActiveWindow(&window);
    window.SearC->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == window.SearC; }));
    settle();
    heard();
    from = emulator.received.size();
    QTest::keyClick(window.SearC, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window.SearC, "Test Prog 1030");
    settle();
    EXPECT_EQ(programChanges(emulator.received, from), QList<int>{1030});
    press(Qt::Key_Return);
    settle();
    EXPECT_EQ(programChanges(emulator.received, from), (QList<int>{1030, 1030}));
    EXPECT_EQ(emulator.keyboard().currentProgram[0], 1030);
    EXPECT_EQ(window.SearC->currentText(), QStringLiteral("Test Prog 1030"));
    // The name found, and the program again as Return selects it.
    EXPECT_EQ(heard(), (QStringList{"Test Prog 1030", "Test Prog 1030"}));
}

// A mode key leaves an edit of the multi the keyboard plays in its edit
// buffer: F6 again, and F5 then F6, select the multi nowhere, so the zone
// added and not written stays; a mode key that would select another multi
// while the multi has been edited asks first, and No keeps the edit.
TEST_F(SpokenFrontEndRoad, AModeKeyKeepsTheZonesAddedToTheMultiBeingEdited)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    QIVS* opened = openOnMulti(MultiImage::blank(true, "Road Quad", 4));
    ASSERT_NE(opened, nullptr);
    QIVS& window = *opened;
    const QByteArray select1030 = QByteArray::fromHex("f07d0a0200110806f7");
    const auto selects = [&](qsizetype from) {
        QList<QByteArray> multis;
        for (const QByteArray& m : emulator.received.mid(from))
            if (m.size() == 9 && m.startsWith(QByteArray::fromHex("f07d0a020011")))
                multis << m;
        return multis;
    };
    qsizetype from = emulator.received.size();
    QTest::keyClick(&window, Qt::Key_F6);
    settle();
    EXPECT_EQ(selects(from), QList<QByteArray>{select1030}) << "the first F6 selects the keyboard's current multi";
    walk({Qt::Key_Down, Qt::Key_Tab});
    ASSERT_TRUE(waitFor([] { return QIVS_Module::QIVC->SetupZoneRows.size() == 4; })) << "no zone summary";
    walk({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Tab});
    ASSERT_TRUE(waitFor([] { return editedMultiHolds(4); }));
    settle();
    ASSERT_EQ(walkMenu("MenusZoneMenu", 4).value(3), QStringLiteral("Add New Zone"));
    press(Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return emulator.keyboard().zoneCount(0) == 5 && QIVS_Module::QIVC->SetupZoneRows.size() == 5; }));
    ASSERT_TRUE(waitFor([] { return QIVmenu::existing() == nullptr; }));
    settle();

    const struct {
        const char* keys;
        QList<Qt::Key> modes;
    } roads[] = {{"F6 again", {Qt::Key_F6}}, {"F5, then F6", {Qt::Key_F5, Qt::Key_F6}}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.keys);
        from = emulator.received.size();
        for (Qt::Key mode : road.modes) {
            QApplication::setActiveWindow(&window);
            QTest::keyClick(&window, mode);
            settle();
        }
        EXPECT_TRUE(selects(from).isEmpty()) << "a multi was selected again";
        EXPECT_EQ(emulator.keyboard().zoneCount(0), 5);
        EXPECT_EQ(Program_Banks_Module::EditedMulti()->read_ZONE_COUNT(), 5);
        EXPECT_TRUE(dialogs.asked.isEmpty()) << dialogs.asked.join('\n').toStdString();
    }

    // The keyboard reports another multi as its current one: F6 would
    // select it over the edited one, and asks.
    emulator.putMulti(1031, MultiImage::blank(true, "Road Pair", 2));
    Declaration_Module::NQ4OBJ->MultisToWrite()[1031].DATA = MultiImage::blank(true, "Road Pair", 2).used();
    Declaration_Module::NQ4OBJ->MarkRead(155, 1031);
    Declaration_Module::CUR_MULTI = 1031;
    const QByteArray select1031 = QByteArray::fromHex("f07d0a0200110807f7");
    for (const Dialogs::Answer answer : {Dialogs::No, Dialogs::Yes}) {
        SCOPED_TRACE(answer == Dialogs::Yes ? "Yes" : "No");
        dialogs.asked.clear();
        dialogs.answers = {answer};
        from = emulator.received.size();
        QApplication::setActiveWindow(&window);
        QTest::keyClick(&window, Qt::Key_F6);
        settle();
        EXPECT_EQ(dialogs.asked,
                  QStringList{"Select Multi 1031 and lose the changes not written to the multi being edited?"});
        EXPECT_EQ(selects(from), answer == Dialogs::Yes ? QList<QByteArray>{select1031} : QList<QByteArray>{});
        EXPECT_EQ(Declaration_Module::CUR_SetNo, answer == Dialogs::Yes ? 1031 : 1030);
    }
    EXPECT_TRUE(waitFor([&] { return emulator.keyboard().zoneCount(0) == 2; })) << "Yes plays the other multi";
}

// A multi found by the search is the one the keyboard plays: a mode key
// afterwards (F5, then F6) selects that multi again, not the one the
// keyboard reported as current before the search.
TEST_F(SpokenFrontEndRoad, AModeKeyAfterAMultiFoundBySearchKeepsThatMultiPlaying)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const MultiImage found = MultiImage::blank(true, "Road Pair", 2);
    emulator.putMulti(1031, found);
    Declaration_Module::NQ4OBJ->MultisToWrite()[1031].DATA = found.used();
    Declaration_Module::NQ4OBJ->MarkRead(155, 1031);
    QIVS* opened = openOnMulti(MultiImage::blank(true, "Road Quad", 4));
    ASSERT_NE(opened, nullptr);
    QIVS& window = *opened;
    QTest::keyClick(&window, Qt::Key_F6);
    settle();
    ASSERT_EQ(emulator.keyboard().currentMulti, 1030);
    // Select Setup, then By Setup Number, then the combo.
    walk({Qt::Key_Tab, Qt::Key_Down, Qt::Key_Tab});
    ASSERT_TRUE(waitFor([&] { return window.SearC->isVisible() && window.SearC->FindSelected("1031 Road Pair") >= 0; }));
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.SearC);
    window.SearC->setCompleter(nullptr);
    QTest::keyClicks(window.SearC, "1031 Road Pair");
    ASSERT_TRUE(waitFor([&] { return emulator.keyboard().currentMulti == 1031; })) << "the search selected no multi";
    settle();

    for (Qt::Key mode : {Qt::Key_F5, Qt::Key_F6}) {
        QApplication::setActiveWindow(&window);
        QTest::keyClick(&window, mode);
        settle();
    }
    EXPECT_EQ(emulator.keyboard().currentMulti, 1031) << "the mode key put another multi in its place";
    EXPECT_EQ(Declaration_Module::CUR_SetNo, 1031);
    EXPECT_TRUE(dialogs.asked.isEmpty()) << dialogs.asked.join('\n').toStdString();
}

// In the search by number a number typed is answered once the typing rests,
// before Return: the combo says the program the number finds, which Return
// then plays, or that it names none; the keyboard plays nothing until Return.
TEST_F(SpokenFrontEndRoad, ANumberTypedInTheSearchIsSaidOnceTheTypingRests)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    for (int number = 1025; number <= 1030; ++number)
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[std::size_t(number)].DATA =
            programImage("Test Prog " + QByteArray::number(number), 60, number);
    QIVS* opened = openFrontEnd();
    ASSERT_NE(opened, nullptr);
    QIVS& window = *opened;
    QTest::keyClick(&window, Qt::Key_F5);
    settle();
    walk({Qt::Key_Down, Qt::Key_Tab, Qt::Key_Down});
    ASSERT_TRUE(waitFor([&] { return window.SearC->isVisible() && window.SearC->FindSelected("1027 Test Prog 1027") >= 0; }));
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.SearC);
    ASSERT_EQ(window.SearC->SearchMode, QStringLiteral("By Program Number"));
    const struct {
        const char* typed;
        const char* said;
        QList<int> played;  // by Return
    } rows[] = {
        {"1027", "1027 Test Prog 1027", {1027}},
        {"1099", "1099 not listed", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        QTest::keyClick(window.SearC, Qt::Key_A, Qt::ControlModifier);
        settle();
        heard();
        const qsizetype from = emulator.received.size();
        QTest::keyClicks(window.SearC, QLatin1String(row.typed));
        EXPECT_TRUE(waitFor([&] { return speech.voice.said.contains(QLatin1String(row.said)); }))
            << speech.voice.said.join(" | ").toStdString();
        EXPECT_EQ(heard(), QStringList{QLatin1String(row.said)});
        EXPECT_TRUE(programChanges(emulator.received, from).isEmpty()) << "played before Return";
        press(Qt::Key_Return);
        settle();
        EXPECT_EQ(programChanges(emulator.received, from), row.played);
    }
}

// From the front end, File > Load Data File, the file's name typed, Return,
// and "Send to original locations" pressed by keys, on a keyboard whose
// programs 1025 to 1028 the editor never read and which holds others at 1026
// and 1027: the keyboard is asked about each number once, the asking said
// once for them all, and then the question naming what it holds there is heard whole, with the
// button the keys are on, before a key can answer it; the answer is heard,
// then where the keys are, once, and nothing is stored.
TEST_F(SpokenFrontEndRoad, TheQuestionBeforeADataFileIsSentIsHeardWholeBeforeItsAnswer)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    SpoolProgress::install();
    const auto uninstall = qScopeGuard([] { SpoolProgress::uninstall(); });
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    QByteArray bank = "Prog*Bank>";
    for (int number = 1025; number <= 1028; ++number) {
        store.CleanToWrite(ProgramType, number);
        store.MarkUnread(ProgramType, number);
        emulator.objects().remove(ProgramType, number);
        bank += TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", number,
                                   "Prog_Dat*>" + programImage("File " + QByteArray::number(number), 660, number)
                                       + "<Prog_Dat*");
    }
    const QByteArray six = programImage("Kbd Tune Six", 640, 6), seven = programImage("Kbd Tune Seven", 640, 7);
    emulator.objects().put(ProgramType, 1026, six);
    emulator.objects().put(ProgramType, 1027, seven);
    const QString file = folders.appDir() + QStringLiteral("programs.vrt9");
    ASSERT_TRUE(FileBytes::write(file, bank + "<Prog*Bank"));
    const auto restore = desktopBoxes();
    ASSERT_NE(openFrontEnd(), nullptr);

    QString shown;
    QStringList beforeTheAnswer;
    // The file's name typed and Return; the load mode's button reached and
    // Return; the question, once it has the keys and was heard, answered by
    // Return.
    whenModalShown([&](QWidget& window) {
        auto* name = window.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) {
            ADD_FAILURE() << "no file dialog came first, but " << window.metaObject()->className();
            QMetaObject::invokeMethod(&window, "reject");
            return;
        }
        name->setText(file);
        QTest::keyClick(name, Qt::Key_Return);
        whenModalShown(
            [&](QWidget& chooser) {
                auto& mode = static_cast<SelectLoadALL::Dialog&>(chooser);
                mode.PushB[std::size_t(SelectLoad::SendOriginal)]->setFocus(Qt::TabFocusReason);
                QTest::keyClick(mode.PushB[std::size_t(SelectLoad::SendOriginal)], Qt::Key_Return);
                whenModalShown(
                    [&](QWidget& box) {
                        shown = static_cast<QMessageBox&>(box).text();
                        beforeTheAnswer = heard();
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    },
                    [] {
                        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                        return box && QApplication::activeWindow() == box && SpokenFeedback::allSaid();
                    });
            },
            [] { return qobject_cast<SelectLoadALL::Dialog*>(QApplication::activeModalWidget()) != nullptr; });
    });
    MenuBarAppQIV::shared().Item(QStringLiteral("FileLoadNQ4"))->trigger();
    ASSERT_TRUE(waitFor([&] { return !shown.isEmpty() && QApplication::activeModalWidget() == nullptr; }))
        << "no question came";
    EXPECT_TRUE(shown.contains(QLatin1String("Program 1026 \"Kbd Tune Six\""))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QLatin1String("Program 1027 \"Kbd Tune Seven\""))) << shown.toStdString();
    // The asking of several numbers is said once for all of them, so that
    // the question is not queued behind a sentence per number.
    const qsizetype asking = beforeTheAnswer.indexOf(QStringLiteral("Asking the keyboard what 4 numbers hold"));
    ASSERT_GE(asking, 0) << beforeTheAnswer.join(" | ").toStdString();
    EXPECT_EQ(beforeTheAnswer.mid(asking).join(" | ").toStdString(),
              "Asking the keyboard what 4 numbers hold | " + shown.toStdString() + " | No");
    QList<int> opened;
    for (const QByteArray& m : emulator.received) {
        if (m.size() == 13 && uchar(m[5]) == 0x5A && m[6] == 0x20 && (m[8] | m[9] << 7) == ProgramType)
            opened.append(m[10] | m[11] << 7);
    }
    EXPECT_EQ(opened, (QList<int>{1025, 1026, 1027, 1028})) << "each number asked once";
    EXPECT_TRUE(waitFor([&] { return speech.voice.said.size() >= 2; }));
    QTest::qWait(300);
    EXPECT_EQ(heard().join(" | ").toStdString(), "No | NQ4 for QIV");
    EXPECT_EQ(emulator.objects().get(ProgramType, 1026), six) << "nothing stored";
    EXPECT_EQ(emulator.objects().get(ProgramType, 1027), seven) << "nothing stored";
    EXPECT_FALSE(emulator.objects().hasUser(ProgramType, 1025));
}

namespace {

// Escape out of each write dialog the front end's Menus open, in the mode
// that offers it: the dialog is heard as it opens, and once it has gone
// where the keys are is said, once, and nothing of the dialog left; nothing
// is stored.
TEST_F(SpokenFrontEndRoad, EscapeOutOfAWriteDialogSaysWhereTheKeysAreOnce)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[1030].DATA = programImage("Road Pad", 60, 3);
    const auto restore = desktopBoxes();
    QIVS* window = openOnMulti(MultiImage::blank(true, "Road Two", 2));
    ASSERT_NE(window, nullptr);
    const int saves = emulator.objects().savesStored();
    const struct {
        Qt::Key mode;
        const char* item;
    } writes[] = {{Qt::Key_F5, "MenusWriteProgram"}, {Qt::Key_F6, "MenusWriteSetup"}};
    for (const auto& write : writes) {
        SCOPED_TRACE(write.item);
        QApplication::setActiveWindow(window);
        QTest::keyClick(window, write.mode);
        settle();
        QTest::qWait(300);
        ASSERT_FALSE(heard().isEmpty());
        QString opened;
        QStringList heardThere;
        whenModalShown(
            [&](QWidget& dialog) {
                opened = dialog.windowTitle();
                heardThere = heard();
                press(Qt::Key_Escape);
            },
            dialogHasTheKeysAndSpoke);
        MenuBarAppQIV::shared().Item(QLatin1String(write.item))->trigger();
        ASSERT_TRUE(waitFor([] { return QApplication::activeModalWidget() == nullptr; }));
        EXPECT_EQ(heardThere.value(0), opened) << "the write dialog opened unheard";
        EXPECT_TRUE(waitFor([&] { return !speech.voice.said.isEmpty(); })) << "Escape said nothing";
        QTest::qWait(300);
        EXPECT_EQ(heard(), QStringList{SpokenFocus::WindowPlace(*window)});
        EXPECT_EQ(QApplication::activeWindow(), window);
    }
    EXPECT_EQ(emulator.objects().savesStored(), saves) << "nothing stored";
}

} // namespace

namespace {

// F5, then Menus > "Save Program to the NQ4" and Return, by keys and ear: the
// dialog says the number it proposes with the name shown beside it as it
// opens; once the keyboard has stored the program, that it did is said,
// then, once, where the keys are in the front end, and nothing of the
// dialog that has closed.
TEST_F(SpokenFrontEndRoad, AProgramWriteSaysItsOutcomeThenWhereTheKeysAreOnce)
{
    // Channel 1 edits a whole one-layer program, which the keyboard sends
    // back whole once stored.
    rt9emu::KeyboardState& k = emulator.keyboard();
    k.block({ProgramDumpType, 0, 0, ProgramCommonPart, 0}).name = QByteArray("Emu Grand").leftJustified(20, '\0');
    keyboardCommon(0)[35] = 1;
    keyboardLayer(0, 0) = QByteArray(318, '\x01');
    k.setLayerCount(0, 0, 1);
    ASSERT_NO_FATAL_FAILURE(startEditor());
    // The panels that ask the keyboard what it holds, as the editor runs them.
    SpoolProgress::install();
    const auto uninstall = qScopeGuard([] { SpoolProgress::uninstall(); });
    // The editor read the first user numbers empty, as the keyboard holds
    // them: the write asks nothing before it goes.
    for (int number = WriteDestination::FirstUser; number <= 1032; ++number) {
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[number].DATA.clear();
        Declaration_Module::NQ4OBJ->MarkRead(ProgramType, number);
    }
    const auto restore = desktopBoxes();
    QIVS* window = openOnMulti(MultiImage::blank(true, "Road Two", 2));
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, Qt::Key_F5);
    settle();
    QTest::qWait(300);
    heard();
    QString opened;
    int proposed = 0;
    QString proposedRow;
    QStringList heardThere;
    whenModalShown(
        [&](QWidget& dialog) {
            opened = dialog.windowTitle();
            heardThere = heard();
            const auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("BankList"));
            if (list && list->currentItem()) {
                proposed = WriteDestination::FirstUser + list->indexOfTopLevelItem(list->currentItem());
                proposedRow = SpokenFocus::WindowPlace(dialog);
            }
            press(Qt::Key_Return);
        },
        dialogHasTheKeysAndSpoke);
    const QString stuck
        = stuckIn([] { MenuBarAppQIV::shared().Item(QLatin1String("MenusWriteProgram"))->trigger(); }, 20000);
    ASSERT_TRUE(stuck.isEmpty()) << "the write never ended in " << stuck.toStdString()
                                   << " having said " << speech.voice.said.join(" | ").toStdString();
    ASSERT_TRUE(waitFor([] { return QApplication::activeModalWidget() == nullptr; })) << "the dialog stayed";
    ASSERT_GE(proposed, WriteDestination::FirstUser) << "no number proposed";
    EXPECT_EQ(heardThere.value(0), opened) << "the write dialog opened unheard";
    // The number proposed, with what the list shows beside it.
    EXPECT_EQ(heardThere, (QStringList{opened, proposedRow}));
    EXPECT_TRUE(proposedRow.contains(QString::number(proposed) + QLatin1Char(' '))) << proposedRow.toStdString();
    EXPECT_TRUE(waitFor([&] { return emulator.keyboard().isUserObject(2, proposed); })) << "nothing stored";
    EXPECT_TRUE(waitFor([&] { return speech.voice.said.size() >= 3; }));
    settle();
    QTest::qWait(300);
    // The keyboard is asked first what the number holds, as before every
    // write to a number the editor has not seen hold it.
    EXPECT_EQ(heard().join(" | ").toStdString(),
              (QStringList{QStringLiteral("Asking the keyboard what Program %1 holds").arg(proposed),
                           WriteDestination::StoredText(QStringLiteral("program"), proposed),
                           SpokenFocus::WindowPlace(*window)})
                  .join(" | ")
                  .toStdString());
    EXPECT_EQ(QApplication::activeWindow(), window);
}

} // namespace

namespace {

// The front end's MIDI > Transmit Data > Programs in the desktop's own
// windows and boxes: once the question before the send is answered Yes and
// the keyboard has taken what was sent, the sending's end is said, then,
// once, where the keys are in the front end.
TEST_F(SpokenFrontEndRoad, TheEndOfATransmitIsSaidThenWhereTheKeysAreOnce)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    SpoolProgress::install();
    const auto uninstall = qScopeGuard([] { SpoolProgress::uninstall(); });
    holdThreeToSend();
    const auto restore = desktopBoxes();
    QIVS* window = openFrontEnd();
    ASSERT_NE(window, nullptr);
    whenModalShown(
        [&](QWidget& shown) {
            auto* transmit = qobject_cast<M_TRN*>(&shown);
            if (!transmit)
                return;
            transmit->E_From->setText(QStringLiteral("1025"));
            transmit->E_To->setText(QStringLiteral("1030"));
            transmit->StartCom->setFocus(Qt::ActiveWindowFocusReason);
            // The question before the send: Tab from its No to Yes, Return.
            whenModalHeard([](QWidget& question) {
                if (!qobject_cast<QMessageBox*>(&question))
                    return;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                SpokenFeedback::speakPending();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            });
            heard();
            press(Qt::Key_Space);
        },
        [] { return qobject_cast<M_TRN*>(QApplication::activeModalWidget()) != nullptr && SpokenFeedback::allSaid(); });
    const QString stuck
        = stuckIn([] { MenuBarAppQIV::shared().Item(QLatin1String("TransmitDataProgramBanks"))->trigger(); }, 30000);
    ASSERT_TRUE(stuck.isEmpty()) << "the transmit never ended in " << stuck.toStdString() << " having said "
                                   << speech.voice.said.join(" | ").toStdString();
    ASSERT_TRUE(waitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    settle();
    QTest::qWait(300);
    const QStringList said = heard();
    const qsizetype sent = said.indexOf(QStringLiteral("Sent Programs 1025 to 1030: 3 objects"));
    ASSERT_GE(sent, 0) << said.join(" | ").toStdString();
    EXPECT_EQ(said.mid(sent).join(" | ").toStdString(),
              "Sent Programs 1025 to 1030: 3 objects | " + SpokenFocus::WindowPlace(*window).toStdString())
        << said.join(" | ").toStdString();
    EXPECT_EQ(QApplication::activeWindow(), window);
    for (int number : {1025, 1026, 1028})
        EXPECT_EQ(emulator.objects().get(ProgramType, number), Declaration_Module::NQ4OBJ->Program[number].DATA);
}

} // namespace

namespace {

// The spoken program menu's Paste/Write in the desktop's own boxes, over a
// program the editor read: answered Yes, once the keyboard has stored the
// copied program, that it did is said, then, once, where the keys are in the
// front end, also where the channel that plays the number was asked whether
// it keeps its edits and answered No; answered No, only where the keys are,
// and nothing is sent.
TEST_F(SpokenFrontEndRoad, APasteSaysItsOutcomeThenWhereTheKeysAreOnce)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    SpoolProgress::install();
    const auto uninstall = qScopeGuard([] { SpoolProgress::uninstall(); });
    Win_Manage_Module::NQ4_Mode = Win_Manage_Module::ProgramMode;
    Declaration_Module::CUR_CHANNEL = 2;
    Declaration_Module::CUR_Prg[2] = 1030;
    // The clipboard holds stored program 1029, "Warm Pad".
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[1029].DATA = programImage("Warm Pad", 90, 5);
    Declaration_Module::NQ4OBJ->MarkRead(138, 1029);
    Copy_Module::Copy_Program_Fun(0, 1029, true);
    const QByteArray copied = Declaration_Module::NQ4OBJ->Program[1029].DATA;
    const auto restore = desktopBoxes();
    QIVS* window = openFrontEnd();
    ASSERT_NE(window, nullptr);
    const QList<Qt::Key> yes{Qt::Key_Backtab, Qt::Key_Return};
    const QList<Qt::Key> no{Qt::Key_Return};
    const struct {
        const char* answers;
        bool edited;
        QList<QList<Qt::Key>> keys; // for each question
        bool stored;
    } rows[] = {
        {"No", false, {no}, false},
        {"Yes", false, {yes}, true},
        {"Yes, then No to keeping the edits", true, {yes, no}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answers);
        ASSERT_TRUE(emulator.keyboard().store({2, 1030, 0, 0, 0}, QByteArray("Road Pad").leftJustified(18, '\0')));
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[1030].DATA = programImage("Road Pad", 60, 3);
        Declaration_Module::NQ4OBJ->MarkRead(138, 1030);
        if (row.edited) {
            constexpr int OutGain = 55;
            ProgComm_Module::COM_Parameter(2, OutGain, 3);
            ASSERT_TRUE(EditBuffers::Edited(2));
        }
        emulator.received.clear();
        ASSERT_EQ(walkMenu("MenusProgramMenu", 2).value(1).trimmed(), QStringLiteral("Paste/Write: Warm Pad"));
        QStringList asked;
        std::function<void(int)> answer = [&](int question) {
            whenModalHeard([&, question](QWidget&) {
                asked << heard().value(0);
                for (Qt::Key key : row.keys[question])
                    press(key);
                if (question + 1 < row.keys.size())
                    answer(question + 1);
            });
        };
        answer(0);
        const QString stuck = stuckIn([&] { press(Qt::Key_Return); }, 20000);
        ASSERT_TRUE(stuck.isEmpty()) << "the paste never ended in " << stuck.toStdString() << " having said "
                                       << speech.voice.said.join(" | ").toStdString();
        ASSERT_EQ(asked.size(), row.keys.size()) << asked.join(" | ").toStdString();
        EXPECT_EQ(asked.value(0), Win_Manage_Module::PasteQuestion(138, 1030, QStringLiteral("Road Pad")));
        EXPECT_TRUE(waitFor([] { return QIVmenu::existing() == nullptr; })) << "the menu closes after its entry ran";
        if (row.stored)
            EXPECT_TRUE(waitFor([&] { return emulator.objects().get(ProgramType, 1030) == copied; })) << "not stored";
        const QStringList after
            = row.stored ? QStringList{WriteDestination::StoredText(QStringLiteral("program"), 1030),
                                       SpokenFocus::WindowPlace(*window)}
                         : QStringList{SpokenFocus::WindowPlace(*window)};
        EXPECT_TRUE(waitFor([&] { return speech.voice.said.size() >= after.size(); }));
        settle();
        QTest::qWait(300);
        // The last answer the keys gave, then the outcome, then the place,
        // once.
        const QStringList said = heard();
        const QString lastAnswer = row.keys.last() == yes ? QStringLiteral("Yes") : QStringLiteral("No");
        EXPECT_EQ(said.mid(said.lastIndexOf(lastAnswer) + 1).join(" | ").toStdString(), after.join(" | ").toStdString())
            << said.join(" | ").toStdString();
        EXPECT_EQ(QApplication::activeWindow(), window);
        EXPECT_EQ(emulator.objects().get(ProgramType, 1030) == copied, row.stored);
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[1030].DATA == copied, row.stored);
        EXPECT_FALSE(EditBuffers::Edited(2));
    }
}

} // namespace
