// The speaking front end of a started editor, driven by keys alone against
// the keyboard emulator: F5 starts the program mode, the columns lead to the
// search by number, the number typed into the search combo makes the
// keyboard play that program, and the spoken program menu's delete, once
// answered Yes, removes the user program from the keyboard, the browser
// listing it empty only once the keyboard has agreed; a delete whose answer
// is lost is told once and loses nothing. Everything spoken is compared
// whole.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/KeyboardState.h"

#include "app/Declaration_Module.h"
#include "app/Speech_Module.h"
#include "device/FIFOClass.h"
#include "speech_front_end/ui/MenuBarAppQIV.h"
#include "speech_front_end/ui/QIVS.h"
#include "speech_front_end/ui/QIVSListClass.h"
#include "speech_front_end/ui/ShownMenusItems.h"
#include "speech_front_end/ui/QIVSearchCombo.h"
#include "speech_front_end/ui/QIVmenu.h"
#include "support/SpokenFeedback.h"

#include <QAction>
#include <QMenu>

namespace {

using namespace e2e;

class SpokenFrontEndRoad : public EmulatedKeyboard {
protected:
    ~SpokenFrontEndRoad() override { FIFOClass::AnswerTimeoutMs = answerTimeout_; }

    // Presses a key where the focus is and lets the deferred speech out.
    void press(Qt::Key key)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "nothing has the focus";
        QTest::keyClick(target, key);
        SpokenFeedback::speakPending();
    }
    QStringList heard()
    {
        SpokenFeedback::speakPending();
        QStringList said = speech.voice.said;
        speech.voice.said.clear();
        return said;
    }
    SpokenFeedback speech;

private:
    const int answerTimeout_ = FIFOClass::AnswerTimeoutMs;
};

TEST_F(SpokenFrontEndRoad, AProgramFoundByNumberPlaysAndTheSpokenMenuDeletesAUserProgram)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    ASSERT_TRUE(emulator.keyboard().store({2, 1030, 0, 0, 0}, QByteArray("Road Pad").leftJustified(18, '\0')));
    Declaration_Module::NQ4OBJ->Program[1030].DATA = programImage("Road Pad", 60, 3);
    Declaration_Module::CUR_CHANNEL = 2;

    runCommand("NQ4forQIV");
    ASSERT_NE(QIVS::existing(), nullptr);
    QIVS& window = *QIVS::existing();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    heard();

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
    // Each row as the focus or the arrow reaches it; the main window says
    // the program of each channel made current, and the found program.
    EXPECT_EQ(said, (QStringList{"Select Channel", "Channel 1", "1Organ", "Channel 2", "1Organ", "Channel 3",
                                 "1   Organ     -DW6-", "Select Program", "By Program Name Search", "By Program Number",
                                 "1030Road Pad", "1030 Road Pad"}));

    // Menus > Program Menu: the spoken menu of the program now playing.
    MenuBarAppQIV::shared().Item(QStringLiteral("MenusProgramMenu"))->trigger();
    ASSERT_NE(QIVmenu::existing(), nullptr);
    ASSERT_TRUE(waitFor([] { return QApplication::focusWidget() == QIVmenu::existing()->ListB; }));
    QStringList walked;
    for (int step = 0; step < 6; ++step) {
        press(Qt::Key_Down);
        walked << heard();
    }
    EXPECT_EQ(walked, (QStringList{"Copy (1030)  Road Pad", "Rename (1030)  Road Pad", "Load/Write Program from File",
                                   "Save (1030)  Road Pad As...", "Add to Program Library", "Delete (1030)  Road Pad"}));
    dialogs.answers = {Dialogs::Yes};
    press(Qt::Key_Return);
    EXPECT_EQ(dialogs.asked, QStringList{"Delete Program: 1030   Road Pad?"});
    EXPECT_TRUE(Declaration_Module::NQ4OBJ->Program[1030].OK()) << "not before the keyboard has answered";
    ASSERT_TRUE(waitFor([] { return !Declaration_Module::NQ4OBJ->Program[1030].OK(); }));
    EXPECT_FALSE(emulator.keyboard().isUserObject(2, 1030));
    EXPECT_TRUE(waitFor([] { return QIVmenu::existing() == nullptr; })) << "the menu closes after its entry ran";

    // Another user program's delete whose answer the keyboard loses: the
    // user is told once, spoken and shown, and the program stays listed;
    // the front end goes on working.
    ASSERT_TRUE(emulator.keyboard().store({2, 1031, 0, 0, 0}, QByteArray("Road Bass").leftJustified(18, '\0')));
    Declaration_Module::NQ4OBJ->Program[1031].DATA = programImage("Road Bass", 60, 4);
    Declaration_Module::CUR_Prg[2] = 1031;
    FIFOClass::AnswerTimeoutMs = 100;
    emulator.faults.dropNextReply = true;
    dialogs.asked.clear();
    MenuBarAppQIV::shared().Item(QStringLiteral("MenusProgramMenu"))->trigger();
    ASSERT_TRUE(waitFor([] { return QIVmenu::existing() && QApplication::focusWidget() == QIVmenu::existing()->ListB; }));
    for (int step = 0; step < 6; ++step)
        press(Qt::Key_Down);
    EXPECT_EQ(heard().value(5), QStringLiteral("Delete (1031)  Road Bass"));
    dialogs.answers = {Dialogs::Yes};
    press(Qt::Key_Return);
    const QString lost = QStringLiteral("The keyboard did not answer the delete of Program: 1031   Road Bass; it stays listed.");
    ASSERT_TRUE(waitFor([&] { return !dialogs.messages.isEmpty(); }));
    QTest::qWait(3 * FIFOClass::AnswerTimeoutMs);
    EXPECT_EQ(dialogs.messages, QStringList{lost});
    EXPECT_EQ(heard(), QStringList{lost});
    EXPECT_TRUE(Declaration_Module::NQ4OBJ->Program[1031].OK());
    ASSERT_TRUE(waitFor([] { return QIVmenu::existing() == nullptr; }));
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_F5);
    EXPECT_EQ(QApplication::focusWidget(), window.XList[1]);
}

} // namespace
