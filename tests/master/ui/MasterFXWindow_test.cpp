// The "Master FX" window over the master table: its controls and where they
// stand, each column editing its own channel's entry, the override chains
// following their switches, the window's own value boxes, the keys, and the
// window following a received effects block.
#include "device/ControlRuns.h"
#include "device/DeviceWire.h"
#include "master/MasterEditFixture.h"

#include "controls/ui/ButtonComClass.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/ParControlRow.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "main/Win_Manage_Module.h"
#include "master/ui/MasterDrawnPanels.h"
#include "master/ui/Master_AFX.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramChoosers.h"
#include "program/ui/New_ProgramModule_Form.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

namespace master_fx_window {

using namespace ControlRuns;

const QByteArray AskFX = device_wire::dumpRequest(4, 0, 0, 1, 0);

// The pointer moved over a widget with no button held, delivered as the
// application delivers it: a widget that leaves it passes it to its parent.
void hover(QWidget* widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void activate(QWidget& window)
{
    QEvent event(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &event);
}

// A knob's column: 59 pixels a channel, the knob 8 pixels in.
int knobX(int column) { return 59 * column + 30; }

class MasterFXWindow : public MasterEditFixture {
protected:
    void SetUp() override
    {
        // The entries get their faces when the table is built.
        ParameterControlDrawing::Install();
        ASSERT_NO_FATAL_FAILURE(MasterEditFixture::SetUp());
        // A chooser would be modal: only the request is kept.
        FXSelect::Chooser.Slot.install(this, {[](const FXSelect::Request&) {}});
        FXSelect::Chooser.Requests = 0;
    }
    void TearDown() override
    {
        FXSelect::Chooser.Slot.remove(this);
        delete Master_AFX::existing();
        New_ProgramModule::QVSACT = nullptr;
        New_ProgramModule::ACT_READY = false;
        New_ProgramModule::Cur_Form = nullptr;
        MasterEditFixture::TearDown();
        New_MasterModule::MSTPAR.clear();
        QvSVirPRGCont::Painter = nullptr;
    }

    // The window as the menu opens it, drawn once, nothing sent yet.
    Master_AFX& open()
    {
        Master_AFX::ShowMe();
        Master_AFX& window = *Master_AFX::existing();
        // Activated now, so its request is not one the test sees later.
        QApplication::setActiveWindow(&window);
        QCoreApplication::processEvents();
        (void)window.grab();
        freshStart();
        return window;
    }
    // A block as the keyboard sends it: what the master object holds.
    void receiveBlock() { master().SetFX(master().PackFX()); }
};

TEST_F(MasterFXWindow, OpensWithItsControlsInPlace)
{
    Master_AFX& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Master FX"));
    EXPECT_EQ(w.size(), QSize(952, 405));
    EXPECT_EQ(w.Surface().pixelColor(600, 395), QColor(17, 18, 19));
    EXPECT_EQ(Declaration_Module::Master_AFX_win, 1);
    EXPECT_EQ(MasterView::Master_AFX.owner(), &w);
    EXPECT_EQ(MasterView::Master_AFXWindow.owner(), &w);

    EXPECT_EQ(w.ParAux1->geometry(), QRect(4, 102, 944, 114));
    EXPECT_EQ(w.ParAux2->geometry(), QRect(4, 250, 944, 114));
    EXPECT_EQ(w.ExitC->geometry(), QRect(858, 375, 52, 20)) << "laid out 18 high, its look makes it 20";
    EXPECT_EQ(w.CMN_MSTfxalloc->geometry(), QRect(4, 20, 944, 48));
    EXPECT_EQ(w.ST1->text(), QStringLiteral("Allocate FX per Channel:"));
    EXPECT_EQ(w.Aux2Cap->geometry(), QRect(20, 220, 56, 20));
    for (ParControlRow* row : {w.ParAux1, w.ParAux2}) {
        EXPECT_EQ(row->NumbOfControls, 15) << "16 knobs, 0 to 15";
        EXPECT_EQ(row->FindIndex(knobX(15)), 15);
    }
    EXPECT_EQ(w.ParPA1[3]->geometry(), QRect(13 + 59 * 3, 196, 34, 11));
    EXPECT_EQ(w.ParPA2[15]->geometry(), QRect(13 + 59 * 15, 344, 34, 11));
    EXPECT_EQ(w.ParPA1[0]->ValueLabel, QStringLiteral("Program"));
    EXPECT_EQ(w.ParO171->geometry(), QRect(Master_AFX::ParkedLeft, 77, 34, 11));
    EXPECT_EQ(w.ParO173->geometry(), QRect(Master_AFX::ParkedLeft, 225, 34, 11));
    EXPECT_EQ(w.CntP(), (std::vector<int>{3162, 3164, 3167, 3169, 3174, 3175}));
    EXPECT_EQ(w.CntPCount(), 5);

    // Only the window takes the keys: they go to the entry armed under the
    // pointer.
    for (QWidget* child : w.findChildren<QWidget*>())
        EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
}

// Column i and selector i are MIDI channel i + 1 in every row.
TEST_F(MasterFXWindow, EachColumnEditsItsChannelsEntry)
{
    Master_AFX& w = open();
    const int wheelStep = Win_Manage_Module::Pref_Control[0];
    Win_Manage_Module::Pref_Control[0] = 1;
    w.ParAux1->Event_MouseWheel(knobX(3), 60, 0, 120);
    Win_Manage_Module::Pref_Control[0] = wheelStep;
    EXPECT_EQ(master().read_Master(3303), 1);
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 15, 0, 1, 3, 2, 1));
    EXPECT_EQ(w.ParAux1->ValueLabel[3], QStringLiteral("-95 dB"));

    freshStart();
    QTest::mouseClick(w.ParPA1[3], Qt::LeftButton, {}, QPoint(17, 5));
    EXPECT_EQ(master().read_Master(3103), 1);
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 15, 0, 1, 3, 4, 1));
    EXPECT_EQ(w.ParPA1[3]->ValueLabel, QStringLiteral("Post"));

    freshStart();
    QTest::mouseClick(w.ParPA2[15], Qt::LeftButton, {}, QPoint(17, 5));
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 15, 0, 1, 15, 5, 1));

    // The override outputs stay out of sight but edit and follow 3171 and
    // 3173.
    freshStart();
    w.ParO173->PutValue(2);
    EXPECT_EQ(master().read_Master(3173), 2);
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 15, 0, 0, 0, 5, 2));
    New_MasterModule::MSTPAR[3171].PutValue(0, 0, 1);
    EXPECT_EQ(w.ParO171->ValueLabel, QStringLiteral("Main"));
    EXPECT_EQ(w.ParO171->x(), Master_AFX::ParkedLeft);

    // The chain caption above knob 3 names channel 4's program.
    QTest::mouseClick(w.ParAux1, Qt::LeftButton, {}, QPoint(knobX(3), 18));
    ASSERT_EQ(FXSelect::Chooser.Requests, 1);
    EXPECT_EQ(FXSelect::Chooser.Last.title, QStringLiteral("Program Chn: 4  Select FX Chain for Aux 1"));
    QTest::mouseClick(w.ParAux2, Qt::LeftButton, {}, QPoint(knobX(0), 18));
    EXPECT_EQ(FXSelect::Chooser.Last.kind, FXSelect::ProgramAux2);
    EXPECT_EQ(FXSelect::Chooser.Last.channel, 0);
}

// An override at 0 takes its chain off the window at once: its rectangle
// shows the background and the pointer no longer finds it; 1 or 2 brings it
// back at once.
TEST_F(MasterFXWindow, OverrideChainsFollowTheirSwitches)
{
    Master_AFX& w = open();
    const struct {
        int overrideId, chainId, value;
        bool shown;
    } cases[] = {
        {3167, 3162, 0, false}, {3167, 3162, 1, true}, {3167, 3162, 0, false}, {3167, 3162, 2, true},
        {3169, 3164, 0, false}, {3169, 3164, 2, true},
    };
    for (const auto& c : cases) {
        New_MasterModule::MSTPAR[std::size_t(c.overrideId)].PutValue(0, 0, c.value);
        const QvSVirPRGCont& chain = entry(c.chainId);
        EXPECT_EQ(chain.Visible, c.shown) << c.overrideId << "=" << c.value;
        EXPECT_EQ(w.FindControl(chain.Left + 100, chain.Top + 12), c.shown ? c.chainId : -1)
            << c.overrideId << "=" << c.value;
        (void)w.grab();
        const QImage place = w.Surface().copy(chain.Left, chain.Top, chain.width, chain.Height);
        QImage background(place.size(), place.format());
        background.fill(Master_AFX::Background());
        EXPECT_EQ(place == background, !c.shown) << c.overrideId << "=" << c.value;
    }
}

// The six boxes the window draws: a press on the override's value flips it;
// the wheel steps a box and is never taken; the free area takes nothing.
TEST_F(MasterFXWindow, TheWindowsOwnBoxesTakeThePointer)
{
    Master_AFX& w = open();
    const QvSVirPRGCont& override1 = entry(3167);
    EXPECT_FALSE(w.Event_MouseDown(override1.Left + 80, override1.Top + 14));
    EXPECT_EQ(w.Cur_Cnt, 3167);
    EXPECT_EQ(master().read_Master(3167), 1);
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 15, 0, 0, 0, 2, 1));
    EXPECT_EQ(override1.ValueLabel, QStringLiteral("YES"));

    freshStart();
    const int wheelStep = Win_Manage_Module::Pref_Control[0];
    Win_Manage_Module::Pref_Control[0] = 1;
    EXPECT_FALSE(w.Event_MouseWheel(600, 85, 0, 120)) << "stepped, not taken";
    EXPECT_EQ(master().read_Master(3174), 1);
    EXPECT_FALSE(w.Event_MouseWheel(600, 385, 0, 120));
    Win_Manage_Module::Pref_Control[0] = wheelStep;
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 15, 0, 0, 0, 6, 1));

    EXPECT_FALSE(w.Event_MouseDown(600, 385));
    EXPECT_EQ(w.Cur_Cnt, -1);
}

// Moves over the rows and the allocation strip are theirs; the free area
// disarms the keys.
TEST_F(MasterFXWindow, PointerArmsTheEntryUnderIt)
{
    Master_AFX& w = open();
    hover(w.ParAux2, {knobX(5), 60});
    EXPECT_EQ(New_ProgramModule::QVSACT, &entry(3405));
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    hover(&w, {300, 395});
    EXPECT_FALSE(New_ProgramModule::ACT_READY);

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w.ParPA1[7], &enter);
    EXPECT_EQ(New_ProgramModule::QVSACT, &entry(3107));
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    hover(w.ParPA1[7], {17, 5});
    EXPECT_TRUE(New_ProgramModule::ACT_READY) << "a move over a selector lies within its row";

    const QvSVirPRGCont& mod2 = entry(3175);
    hover(&w, {mod2.Left + 150, mod2.Top + 12});
    EXPECT_EQ(New_ProgramModule::QVSACT, &mod2);
}

// A received block redraws every control, and the entries behind the knobs
// and selectors take the values too: a key step on an armed send starts
// from the value shown.
TEST_F(MasterFXWindow, AReceivedBlockIsShownAndKeyStepsStartFromIt)
{
    Master_AFX& w = open();
    entry(3303).PutValue(0, 0, 10);
    master().write_Master(3303, 100);
    master().write_Master(3209, 2);
    // The master object keeps an allocation only as the keyboard sends it.
    master().DAT_F[2 + 5] = 1;
    master().write_Master(3169, 1);
    master().write_Master(3173, 1);
    freshStart();
    receiveBlock();
    EXPECT_TRUE(keyboard.sent().isEmpty()) << "a redraw sends nothing";
    EXPECT_EQ(w.ParAux1->ValueLabel[3], QStringLiteral("4 dB"));
    EXPECT_EQ(w.ParPA2[9]->ValueLabel, QStringLiteral("Pre"));
    EXPECT_EQ(w.ParO173->ValueLabel, QStringLiteral("Main"));
    EXPECT_EQ(entry(3005).ValueLabel, QStringLiteral("(Y)"));
    EXPECT_FALSE(entry(3162).Visible) << "Aux 1 override is off";
    EXPECT_TRUE(entry(3164).Visible);
    EXPECT_EQ(entry(3303).mValue, 100);
    EXPECT_EQ(entry(3209).mValue, 2);

    hover(w.ParAux1, {knobX(3), 60});
    freshStart();
    QTest::keyClick(&w, Qt::Key_Right);
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 15, 0, 1, 3, 2, 101));
    EXPECT_EQ(w.ParAux1->ValueLabel[3], QStringLiteral("5 dB"));

    freshStart();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w.ParPA2[9], &enter);
    QTest::keyClick(&w, Qt::Key_Left);
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 15, 0, 1, 9, 5, 1));
}

TEST_F(MasterFXWindow, EachActivationAsksForTheBlockAndEscapeCloses)
{
    Master_AFX& w = open();
    activate(w);
    activate(w);
    EXPECT_EQ(keyboard.sent(), (QList<QByteArray>{AskFX, AskFX}));
    EXPECT_EQ(New_ProgramModule::Cur_Form, &w);

    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(Declaration_Module::Master_AFX_win, 0);
    EXPECT_FALSE(w.isVisible());
    // Closed, a change is stored and sent but reaches no window.
    freshStart();
    entry(3300).PutValue(0, 0, 5);
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 15, 0, 1, 0, 2, 5));
}

TEST_F(MasterFXWindow, GalleryPicture)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    for (int c = 0; c < 16; ++c) {
        master().DAT_F[2 + c] = char(c % 3 == 0 ? 1 : 0);
        master().write_Master(3100 + c, c % 3);
        master().write_Master(3200 + c, (c + 1) % 3);
        master().write_Master(3300 + c, c * 8 - 1);
        master().write_Master(3400 + c, 120 - c * 7);
    }
    master().write_Master(3167, 1);
    master().write_Master(3162, 12);
    master().write_Master(3174, 3);
    Master_AFX& w = open();
    receiveBlock();
    EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/master-fx-window.png")));
}

} // namespace master_fx_window
