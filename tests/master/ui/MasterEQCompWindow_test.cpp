// The "Master  EQ and Compressor" window over the master table: made unshown
// with its three panels, what its activation, "Write", "OK" and Escape send,
// the EQ's deferred whole-block send redrawing the window from the mirrored
// block, and its EQ and compressor pop-up.
#include "device/DeviceWire.h"
#include "master/MasterEditFixture.h"
#include "program/ui/New_ProgramModule_Form.h"
#include "support/ScriptedSeams.h"

#include "controls/ui/Button_Class.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "library/Copy_Module.h"
#include "master/MasterEQTimer.h"
#include "master/ui/MasterDrawnPanels.h"
#include "master/ui/MasterEQCOMP.h"
#include "master/ui/PresetsCon.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "multi/Setup_Menu_Module.h"
#include "program/New_ProgramModule.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

namespace master_eq_comp_window {

// The request for the master's effects block. Its five arguments are the ones dumpReply gets first
// in the tests below, so the request and the block that is sent address the same data.
const QByteArray AskFX = device_wire::dumpRequest(4, 0, 0, 1, 0);
// The store command of the master: type 4, number 0, opcode 11 hex.
const QByteArray StoreMaster = device_wire::Header + device_wire::hex("04000000000011f7");

// The entries the window's three panels list.
std::vector<int> panelIds(const MasterEQCOMP& w)
{
    // A copy that grows: the EQ's 15 ids come first, then the bar's 2 and the compressor's 25.
    std::vector<int> ids = w.CMN_MSTeq->CntP();
    // The two panels have different types, and a braced list in a range for needs one element
    // type, hence the casts to the common base.
    for (const ParameterPanel* panel : {static_cast<const ParameterPanel*>(w.CMN_MSTeqBar),
                                        static_cast<const ParameterPanel*>(w.CMN_MSTcomp)})
        ids.insert(ids.end(), panel->CntP().begin(), panel->CntP().end());
    return ids;
}

// Runs each test over a freshly built master table. The timer, the receive engine, the copied
// block and the current form are not part of a window, so TearDown resets them by hand.
class MasterEQCompWindow : public MasterEditFixture {
protected:
    void SetUp() override
    {
        // Goes before the base's SetUp, which builds the table: the entries get their faces at
        // that moment.
        ParameterControlDrawing::Install();
        ASSERT_NO_FATAL_FAILURE(MasterEditFixture::SetUp());
        // The block a send mirrors reaches the master object through the
        // receive engine.
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
    }
    void TearDown() override
    {
        // An edit may have left the timer running. Stopped first, it cannot fire while the window
        // and the table are taken down.
        MasterEQTimer::TimerEQ()->stop();
        // Null when the test made no window, and deleting null does nothing.
        delete MasterEQCOMP::existing();
        // Objects handed to deleteLater wait for an event loop; this destroys them now, while the
        // table still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Copy_Module::Copy_SetEQ.clear();
        New_ProgramModule::Cur_Form = nullptr;
        MasterEditFixture::TearDown();
        New_MasterModule::MSTPAR.clear();
        QvSVirPRGCont::Painter = nullptr;
    }

    // Hands out the window shown, activated and drawn once, with the sent list empty.
    MasterEQCOMP& open()
    {
        MasterEQCOMP::ShowMe();
        MasterEQCOMP& window = *MasterEQCOMP::existing();
        // Activated now, so its request is not one the test sees later.
        QApplication::setActiveWindow(&window);
        QCoreApplication::processEvents();
        (void)window.grab();
        // Has to come last: the request sent on activation would otherwise stand first in the list
        // a test compares.
        freshStart();
        return window;
    }

    // Runs the event loop until the timer is idle, for at most 5 seconds. A timer that was not
    // started also gives true at once, so the caller has to check that it ran or compare what was
    // sent.
    static bool waitForTimerEQ()
    {
        return QTest::qWaitFor([] { return !MasterEQTimer::TimerEQ()->isActive(); }, 5000);
    }
};

TEST_F(MasterEQCompWindow, IsMadeUnshownWithItsPanels)
{
    MasterEQCOMP& w = MasterEQCOMP::instance();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Declaration_Module::MasterEQCOMP_Win, 0);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Master  EQ and Compressor"));
    EXPECT_EQ(w.size(), QSize(901, 447));
    EXPECT_EQ(w.CMN_MSTeqBar->geometry(), QRect(0, 0, 817, 22));
    EXPECT_EQ(w.CMN_MSTcomp->geometry(), QRect(6, 24, 889, 200));
    EXPECT_EQ(w.CMN_MSTeq->geometry(), QRect(6, 229, 727, 200));
    EXPECT_EQ(w.ExitC->Caption(), QStringLiteral("OK"));
    EXPECT_EQ(w.ExitSav->Caption(), QStringLiteral("Write"));
    EXPECT_EQ(w.TimerEQ, MasterEQTimer::TimerEQ()) << "the master module's timer";
    EXPECT_EQ(w.Presets->LB->count(), 2) << "the built-in presets";
    EXPECT_TRUE(keyboard.sent().isEmpty());

    MasterEQCOMP::ShowMe();
    (void)w.grab();
    EXPECT_EQ(Declaration_Module::MasterEQCOMP_Win, 1);
    // This point is right of the EQ panel, which ends at 6 + 727 = 733, and below the compressor,
    // which ends at 24 + 200 = 224, so it shows the window's own background.
    EXPECT_EQ(w.grab().toImage().pixelColor(860, 300), QColor(13, 23, 30));
    EXPECT_EQ(w.ExitC->geometry(), QRect(793, 409, 52, 20)) << "the look makes it 20 high";
    EXPECT_EQ(w.ExitSav->geometry(), QRect(793, 379, 52, 20));
    EXPECT_FALSE(w.Butt[0]->isVisible()) << "laid out hidden";
    EXPECT_FALSE(w.Presets->isVisible()) << "laid out hidden";
}

TEST_F(MasterEQCompWindow, ActivationAsksWriteStoresAndOkCloses)
{
    MasterEQCOMP& w = open();
    // Sent straight to the window, so the count does not depend on when the platform activates it.
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activation);
    QApplication::sendEvent(&w, &activation);
    EXPECT_EQ(keyboard.sent(), (QList<QByteArray>{AskFX, AskFX})) << "one request per activation";
    EXPECT_EQ(New_ProgramModule::Cur_Form, &w);

    freshStart();
    QTest::mouseClick(w.ExitSav, Qt::LeftButton, {}, QPoint(20, 9));
    EXPECT_EQ(keyboard.sent(), QList<QByteArray>{StoreMaster}) << "the store command alone";
    EXPECT_TRUE(w.isVisible());

    freshStart();
    QTest::mouseClick(w.ExitC, Qt::LeftButton, {}, QPoint(20, 9));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Declaration_Module::MasterEQCOMP_Win, 0);
    EXPECT_TRUE(keyboard.sent().isEmpty());
    // Carries out a deletion that closing may have postponed. From here on w is not used, and
    // open() fetches the window anew.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    MasterEQCOMP& again = open();
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());
    EXPECT_TRUE(keyboard.sent().isEmpty());
}

// Two EQ edits go out as one whole block 100 ms after the last; the mirrored
// block then redraws every entry of the window from the master object.
TEST_F(MasterEQCompWindow, EQEditsGoAsOneBlockAndTheWindowFollowsIt)
{
    MasterEQCOMP& w = open();
    // 15 EQ entries, 2 of the bar and 25 of the compressor. The check also keeps the loops below
    // from passing over an empty list.
    ASSERT_EQ(panelIds(w).size(), 42u);
    EXPECT_EQ(MasterEQTimer::TimerEQ()->interval(), 100);
    EXPECT_TRUE(MasterEQTimer::TimerEQ()->isSingleShot());
    // Values the entries do not show yet: the master object holds them,
    // nothing has drawn them.
    for (const int id : panelIds(w))
        master().write_Master(id, entry(id).Max);
    // These edits follow the loop, so they replace the maximum just written for 191 and 193.
    entry(191).PutValue(0, 0, 3);
    entry(193).PutValue(0, 0, -2);
    EXPECT_TRUE(keyboard.sent().isEmpty()) << "nothing before the timer fires";
    ASSERT_TRUE(MasterEQTimer::TimerEQ()->isActive());
    // Packed after both edits and before any event is processed, so the timer cannot have fired
    // yet. It is the block the send must carry.
    const QByteArray block = master().PackFX();
    ASSERT_TRUE(waitForTimerEQ());
    // Comparing the whole list also proves that the two edits gave one message, not two.
    EXPECT_EQ(keyboard.sent(), QList<QByteArray>{device_wire::dumpReply(4, 0, 0, 1, 0, 1, block)});

    for (const int id : panelIds(w)) {
        const QvSVirPRGCont& e = entry(id);
        EXPECT_EQ(e.mValue, master().read_Master(id)) << id;
    }
    EXPECT_EQ(entry(191).mValue, 3);
    // 231 is a compressor entry that nobody edited: its maximum was written to the master object
    // alone, so it can reach mValue just through the redraw.
    EXPECT_EQ(entry(231).mValue, entry(231).Max);
}

TEST_F(MasterEQCompWindow, AnEQEditWithNoWindowSendsTheBlockAndMakesNoWindow)
{
    // The edit itself starts the timer; no window is needed for the send.
    entry(201).PutValue(0, 0, 5);
    ASSERT_TRUE(waitForTimerEQ());
    EXPECT_EQ(keyboard.sent(), QList<QByteArray>{device_wire::dumpReply(4, 0, 0, 1, 0, 1, master().PackFX())});
    EXPECT_EQ(MasterEQCOMP::existing(), nullptr);
}

TEST_F(MasterEQCompWindow, FunctionsPopUpServesTheMaster)
{
    MasterEQCOMP& w = open();
    w.move(100, 50);
    // Stands in for the pop-up, answers with the code set below and records where it was asked to
    // open.
    AnsweringMenu menu;
    menu.code = Setup_Menu_Module::EQCopy;
    // Called directly, because the button is laid out hidden.
    w.Butt_Click(0);
    // The window's corner plus the button's left 17, top 3 and height 18 gives 117, 71.
    EXPECT_EQ(menu.at, QPoint(100 + 17, 50 + 3 + 18)) << "at the button's lower-left corner";
    EXPECT_EQ(Copy_Module::Copy_SetEQ, master().PackFX()) << "the master's block, kind mfx";
    EXPECT_TRUE(keyboard.sent().isEmpty());
}

TEST_F(MasterEQCompWindow, GalleryPicture)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    MasterEQCOMP& w = open();
    int n = 0;
    for (const int id : panelIds(w)) {
        const QvSVirPRGCont& e = entry(id);
        // Spreads the pictures' values within each range: with Min 0 and Max 3 the first three
        // entries get 0, 7 % 4 = 3 and 14 % 4 = 2. The condition keeps the divisor at 2 or more.
        if (e.Max > e.Min)
            master().write_Master(id, e.Min + (n++ * 7) % (e.Max - e.Min + 1));
    }
    // write_Master draws nothing. Handing the object its own packed block acts as a received one
    // and redraws the entries.
    master().SetFX(master().PackFX());
    EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/master-eq-comp-window.png")));
}

} // namespace master_eq_comp_window
