#pragma once

// The speaking front end of a started editor against the keyboard emulator,
// driven by keys alone: what a key where the focus is makes the front end
// say, the Menus items' spoken menus, and a lost answer told once.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/MultiImage.h"

#include "app/Declaration_Module.h"

#include "device/FIFOClass.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "speech_front_end/QivClass.h"
#include "speech_front_end/ui/QIVS_Module.h"
#include "speech_front_end/ui/MenuBarAppQIV.h"
#include "speech_front_end/ui/QIVS.h"
#include "speech_front_end/ui/QIVmenu.h"
#include "support/SpokenFeedback.h"

#include <QAction>
#include <QListWidget>

namespace e2e {

class SpokenFrontEndKeys : public EmulatedKeyboard {
protected:
    ~SpokenFrontEndKeys() override { FIFOClass::AnswerTimeoutMs = answerTimeout_; }

    // Presses a key where the focus is and lets the deferred speech out.
    void press(Qt::Key key)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "nothing has the focus";
        QTest::keyClick(target, key);
        SpokenFeedback::speakPending();
    }
    // Each key where the focus is, the keyboard's answers let in before the
    // next; what was said meanwhile.
    QStringList walk(std::initializer_list<Qt::Key> keys)
    {
        QStringList said;
        for (Qt::Key key : keys) {
            press(key);
            settle();
            said << heard();
        }
        return said;
    }
    // NQ4forQIV, as a user opens the front end, and its window made the
    // active one; what was said before is dropped.
    QIVS* openFrontEnd()
    {
        runCommand("NQ4forQIV");
        QIVS* window = QIVS::existing();
        if (window) {
            QApplication::setActiveWindow(window);
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        }
        heard();
        return window;
    }
    // A Menus item of the bar, then the down arrow steps times in the
    // spoken menu it opens; what each step said.
    QStringList walkMenu(const char* item, int steps)
    {
        MenuBarAppQIV::shared().Item(QLatin1String(item))->trigger();
        if (!waitFor([] { return QIVmenu::existing() && QApplication::focusWidget() == QIVmenu::existing()->ListB; })) {
            ADD_FAILURE() << item << " opened no spoken menu";
            return {};
        }
        settle();
        heard();
        QStringList said;
        for (int step = 0; step < steps; ++step) {
            press(Qt::Key_Down);
            said << heard();
        }
        return said;
    }
    // A lost answer is told once, spoken and shown, and the menu closes.
    void expectToldOnce(const QString& told)
    {
        ASSERT_TRUE(waitFor([&] { return !dialogs.messages.isEmpty(); })) << "nothing told";
        QTest::qWait(3 * FIFOClass::AnswerTimeoutMs);
        EXPECT_EQ(dialogs.messages, QStringList{told});
        EXPECT_EQ(heard(), QStringList{told});
        EXPECT_TRUE(waitFor([] { return QIVmenu::existing() == nullptr; }));
    }
    // The multi edited on the keyboard and stored there and in the editor as
    // 1030, the multi the browser has selected (which the multi mode
    // selects); then the front end opened.
    QIVS* openOnMulti(const rt9emu::MultiImage& multi)
    {
        emulator.putMulti(0, multi);
        emulator.putMulti(1030, multi);
        // The editor's copy is the keyboard's, as read.
        Declaration_Module::NQ4OBJ->MultisToWrite()[1030].DATA = multi.used();
        Declaration_Module::NQ4OBJ->MarkRead(155, 1030);
        Declaration_Module::CUR_MULTI = 1030;
        return openFrontEnd();
    }
    // F6, then "Edit Setup" chosen and its column entered by keys; the zone
    // rows listed, this many, once the keyboard's zone summary has come.
    void toZoneRows(QIVS& window, int zones)
    {
        QTest::keyClick(&window, Qt::Key_F6);
        settle();
        walk({Qt::Key_Down, Qt::Key_Tab});
        ASSERT_TRUE(waitFor([zones] { return QIVS_Module::QIVC->SetupZoneRows.size() == zones; }))
            << "no zone summary";
    }
    // Whether the multi being edited holds this many zones.
    static bool editedMultiHolds(int zones)
    {
        const MultiClass* multi = Program_Banks_Module::EditedMulti();
        return multi && multi->read_ZONE_COUNT() == zones;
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

} // namespace e2e
