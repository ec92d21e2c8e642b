// The multi effects window over a six-zone edited multi: the allocation
// strip, the page's send rows, routing buttons and override boxes, and the
// window as the multi editor opens, refreshes and closes it.
#include "device/ControlRuns.h"
#include "device/DeviceWire.h"
#include "multi/ui/MultiPageFixture.h"

#include "controls/Cnt_POPView.h"
#include "controls/ui/ButtonComClass.h"
#include "controls/ui/ParControlRow.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "multi/MultiFXPage.h"
#include "multi/SetupPageTable.h"
#include "multi/SetupView.h"
#include "multi/ui/CMN_STPfxallocCon.h"
#include "multi/ui/MultiFX.h"
#include "multi/ui/Multi_FXCon.h"
#include "multi/ui/SetupWin.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramChoosers.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace multi_fx_window {

using namespace ControlRuns;

constexpr int Zones = 6;
// Where the effects block starts in a new-layout multi image; a channel's
// allocation is its byte 2 + channel.
constexpr int FXBlock = 68;

QByteArray effectsRequest() { return device_wire::dumpRequest(11, 0, 0, 1, 0); }

QvSVirPRGCont& mfx(int id) { return New_SetupModule::MLT_MFX[std::size_t(id)]; }

// The pointer moved over a widget with no button held, delivered as the
// application delivers it: a widget that leaves it passes it to its parent.
void hover(QWidget* widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

class MultiFXWindow : public MultiPageFixture {
protected:
    MultiFXWindow() : MultiPageFixture(Zones) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MultiPageFixture::SetUp());
        // A chooser would be modal: only the request is kept.
        FXSelect::Chooser.Slot.install(this, {[](const FXSelect::Request&) {}});
        FXSelect::Chooser.Requests = 0;
    }
    void TearDown() override
    {
        FXSelect::Chooser.Slot.remove(this);
        delete MultiFX::existing();
        New_SetupModule::MultiFX_ON = false;
        MultiPageFixture::TearDown();
    }

    void setAllocation(int channel, int value) { multi().DATA[FXBlock + 2 + channel] = char(value); }

    // The multi editor open on the effects page, the page drawn once.
    MultiFX& openEffects()
    {
        SetupWin::showMe();
        SetupWin::existing()->DisplayCon(SetupPageTable::MultiFX);
        MultiFX* window = MultiFX::existing();
        EXPECT_NE(window, nullptr);
        (void)window->grab();
        freshStart();
        return *window;
    }
    Multi_FXCon& page() { return *MultiFX::existing()->Multi_AFX; }
};

TEST(MultiFXLayout, StripsEndAfterTheLastZone)
{
    const struct {
        int zones;
        int width;
    } cases[] = {{1, 58}, {2, 117}, {3, 175}, {6, 351}, {16, 936}};
    for (const auto& c : cases)
        EXPECT_EQ(MultiFXPage::StripWidth(c.zones), c.width) << c.zones << " zones";
}

// Boxes at 9 + 60c, top 7, 40 x 32: a point on the left or top edge misses,
// the last column and row inside still hit.
TEST_F(MultiFXWindow, StripHitsEveryBoxItShowsStrictlyInside)
{
    CMN_STPfxallocCon strip;
    strip.resize(940, 45);
    EXPECT_EQ(strip.CntPCount(), 15);
    strip.SetCntPCount(Zones - 1);
    EXPECT_EQ(strip.CntP(), (std::vector<int>{3000, 3001, 3002, 3003, 3004, 3005}));
    // A box the table marks hidden is drawn, so it answers too.
    mfx(3005).Visible = false;
    const struct {
        const char* name;
        int x, y, id;
    } cases[] = {
        {"left edge of channel 1", 9, 20, -1},     {"first column inside", 10, 20, 3000},
        {"last column inside", 48, 20, 3000},      {"right edge", 49, 20, -1},
        {"top edge", 30, 7, -1},                   {"first row inside", 30, 8, 3000},
        {"last row inside", 30, 38, 3000},         {"bottom edge", 30, 39, -1},
        {"between channels 1 and 2", 55, 20, -1}, {"channel 5", 270, 20, 3004},
        {"channel 6, hidden in the table", 330, 20, 3005}, {"channel 7, beyond the zones", 390, 20, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(strip.FindControl(c.x, c.y), c.id) << c.name;
    mfx(3005).Visible = true;

    EXPECT_FALSE(strip.Event_MouseDown(55, 20));
    EXPECT_EQ(strip.Cur_Cnt, -1);
    strip.Event_MouseDrag(30, 30);
    strip.Event_MouseUp(30, 30);
    EXPECT_TRUE(keyboard.sent().isEmpty());
}

// The value part toggles through the handler: sent, then the block asked
// for; the caption rows above it do nothing. The wheel steps and is never
// taken.
TEST_F(MultiFXWindow, StripTogglesAChannelBelowItsCaption)
{
    setAllocation(0, 1);
    CMN_STPfxallocCon strip;
    strip.resize(940, 45);
    strip.SetCntPCount(Zones - 1);
    strip.Par_SetValueS(3000);
    strip.Par_SetValueS(3005);
    EXPECT_EQ(mfx(3000).ValueLabel, QStringLiteral("(Y)"));
    EXPECT_EQ(mfx(3005).ValueLabel, QStringLiteral("N "));

    const struct {
        const char* name;
        int x, y;
        Controls sent;
    } presses[] = {
        {"channel 1 shows (Y): off", 30, 7 + 14, full(0, 6, 0, 1, 0, 0, 0)},
        {"channel 6 shows N : on", 330, 7 + 14, full(0, 6, 0, 1, 5, 0, 1)},
        {"channel 1's caption rows", 30, 7 + 13, {}},
    };
    for (const auto& p : presses) {
        freshStart();
        EXPECT_FALSE(strip.Event_MouseDown(p.x, p.y)) << p.name;
        QList<QByteArray> sent = keyboard.sent();
        if (p.sent.empty()) {
            EXPECT_TRUE(sent.isEmpty()) << p.name;
            continue;
        }
        ASSERT_FALSE(sent.isEmpty()) << p.name;
        EXPECT_EQ(sent.takeLast(), effectsRequest()) << p.name;
        EXPECT_EQ(asControls(sent), p.sent) << p.name;
    }

    freshStart();
    const int wheelStep = Win_Manage_Module::Pref_Control[0];
    Win_Manage_Module::Pref_Control[0] = 1;
    EXPECT_FALSE(strip.Event_MouseWheel(270, 20, 0, 120)) << "a wheel over a box is not taken";
    Win_Manage_Module::Pref_Control[0] = wheelStep;
    QList<QByteArray> sent = keyboard.sent();
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.takeLast(), effectsRequest());
    EXPECT_EQ(asControls(sent), full(0, 6, 0, 1, 4, 0, 1));
    freshStart();
    EXPECT_FALSE(strip.Event_MouseWheel(55, 20, 0, 120));
    EXPECT_TRUE(keyboard.sent().isEmpty());
}

TEST_F(MultiFXWindow, OpensTrimmedToTheMultisZones)
{
    MultiFX& window = openEffects();
    EXPECT_EQ(window.objectName(), QStringLiteral("MultiFX"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Multi FX"));
    EXPECT_EQ(window.size(), QSize(952, 518));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0x14, 0x16, 0x18));
    EXPECT_TRUE(New_SetupModule::MultiFX_ON);

    Multi_FXCon& p = page();
    EXPECT_EQ(p.geometry(), QRect(0, 0, 952, 454));
    EXPECT_EQ(p.NumberOfZones, Zones);
    EXPECT_EQ(p.CntP(), (std::vector<int>{3162, 3164, 3167, 3169, 3174, 3175, 3171, 3173, 1022}));
    EXPECT_EQ(p.CMN_STPfxalloc->CntPCount(), Zones - 1);
    for (QWidget* strip : {static_cast<QWidget*>(p.CMN_STPfxalloc), static_cast<QWidget*>(p.ParAux1),
                           static_cast<QWidget*>(p.ParAux2)})
        EXPECT_EQ(strip->width(), 351) << strip->objectName().toStdString();
    for (int z = 0; z < Multi_FXCon::Columns; ++z) {
        EXPECT_EQ(p.ParPA1[std::size_t(z)]->isVisible(), z < Zones) << z;
        EXPECT_EQ(p.ParPA2[std::size_t(z)]->isVisible(), z < Zones) << z;
    }
    EXPECT_EQ(p.ParPA2[3]->geometry(), QRect(23 + 59 * 3, 380, 34, 11));
    // The change handler reaches the page and its strip through these.
    EXPECT_EQ(SetupView::Multi_AFX.owner(), &p);
    EXPECT_EQ(SetupView::CMN_STPfxalloc.owner(), &p);
}

TEST_F(MultiFXWindow, SendKnobsShowTheStoredSendsInPercent)
{
    const int sends[] = {-1, 0, 1, 50, 99, 100};
    for (int z = 0; z < Zones; ++z) {
        multi().write_FX_AUX_1_Lev(z, sends[z]);
        multi().write_FX_AUX_2_Lev(z, sends[Zones - 1 - z]);
    }
    openEffects();
    const QString texts[] = {"PRG", "0%", "1%", "50%", "99%", "100%"};
    for (int z = 0; z < Zones; ++z) {
        EXPECT_EQ(page().ParAux1->ValueLabel[std::size_t(z)], texts[z]) << z;
        EXPECT_EQ(page().ParAux2->ValueLabel[std::size_t(z)], texts[Zones - 1 - z]) << z;
    }
}

// Each click steps the route, stores it and sends it once; a press released
// outside the button changes and sends nothing.
TEST_F(MultiFXWindow, RoutingButtonsCycleAndSendOneValuePerClick)
{
    openEffects();
    ButtonComClass& button = *page().ParPA1[2];
    EXPECT_EQ(button.ValueLabel, QStringLiteral("Program"));
    const struct {
        const char* face;
        int value;
    } steps[] = {{"Post", 1}, {"Pre", 2}, {"Program", 0}};
    for (const auto& s : steps) {
        freshStart();
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(17, 5));
        EXPECT_EQ(button.ValueLabel, QString::fromLatin1(s.face));
        EXPECT_EQ(multi().read_FX_AUX_1_Rt(2), s.value) << s.face;
        EXPECT_EQ(asControls(keyboard.sent()), full(0, 6, 0, 1, 2, 4, s.value)) << s.face;
    }

    freshStart();
    ButtonComClass& second = *page().ParPA2[4];
    QTest::mousePress(&second, Qt::LeftButton, {}, QPoint(17, 5));
    QTest::mouseRelease(&second, Qt::LeftButton, {}, QPoint(40, 5));
    EXPECT_EQ(second.ValueLabel, QStringLiteral("Program"));
    EXPECT_EQ(multi().read_FX_AUX_2_Rt(4), 0);
    EXPECT_TRUE(keyboard.sent().isEmpty());

    QTest::mouseClick(&second, Qt::LeftButton, {}, QPoint(17, 5));
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 6, 0, 1, 4, 5, 1));
}

// The caption strip above a knob (row y 14 to 22) opens the chain chooser
// for the program on that knob's channel when pressed and released on it.
TEST_F(MultiFXWindow, CaptionStripOpensTheChainChooserForTheChannel)
{
    openEffects();
    ParControlRow& row = *page().ParAux2;
    const int knob2 = 59 * 2 + 20;
    QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(knob2, 16));
    QTest::mouseRelease(&row, Qt::LeftButton, {}, QPoint(knob2, 60));
    EXPECT_EQ(FXSelect::Chooser.Requests, 0) << "released below the strip";

    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(knob2, 18));
    ASSERT_EQ(FXSelect::Chooser.Requests, 1);
    EXPECT_EQ(FXSelect::Chooser.Last.title, QStringLiteral("Program Chn: 3  Select FX Chain for Aux 2"));
    EXPECT_EQ(FXSelect::Chooser.Last.kind, FXSelect::ProgramAux2);
    EXPECT_EQ(FXSelect::Chooser.Last.channel, 2);

    QTest::mouseClick(page().ParAux1, Qt::LeftButton, {}, QPoint(59 * 2 + 4, 18));
    EXPECT_EQ(FXSelect::Chooser.Requests, 1) << "the first 8 pixels of a column hold no knob";
    EXPECT_TRUE(keyboard.sent().isEmpty());
}

// An override switched off takes its chain, output and modulation boxes off
// the page: not hit, not armed. Switching it on brings them back at once.
TEST_F(MultiFXWindow, OverrideBoxesFollowTheirSwitch)
{
    multi().write_FX_Override_1_Yes(0);
    multi().write_FX_Override_2_Yes(1);
    openEffects();
    Multi_FXCon& p = page();
    const int chain1 = p.FindControl(131, 88), chain2 = p.FindControl(131, 254);
    EXPECT_EQ(chain1, -1);
    EXPECT_EQ(chain2, 3164);
    for (const int id : {3162, 3171, 3174})
        EXPECT_FALSE(mfx(id).Visible) << id;
    EXPECT_EQ(p.FindControl(71, 88), 3167) << "the switch itself stays";
    EXPECT_EQ(p.FindControl(70, 88), -1) << "on its left edge";
    EXPECT_FALSE(p.Event_MouseWheel(320, 88, 0, 120));
    hover(&p, {320, 88});
    EXPECT_FALSE(New_ProgramModule::ACT_READY);

    // The switch's value part: "NO" becomes "YES", sent and shown.
    keyboard.clearSent();
    EXPECT_FALSE(p.Event_MouseDown(95, 72 + 20));
    EXPECT_EQ(multi().read_FX_Override_1_Yes(), 1);
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 6, 0, 0, 0, 2, 1));
    for (const int id : {3162, 3171, 3174})
        EXPECT_TRUE(mfx(id).Visible) << id;
    EXPECT_EQ(p.FindControl(131, 88), 3162);
    EXPECT_EQ(mfx(3167).ValueLabel, QStringLiteral("YES"));
}

// The AUX FX channel's box is redrawn by its edit: value 2 is channel 3.
TEST_F(MultiFXWindow, AuxFXChannelShowsItsEditAtOnce)
{
    openEffects();
    EXPECT_EQ(mfx(1022).ValueLabel, QStringLiteral("Channel 1"));
    mfx(1022).PutValue(0, 0, 2);
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 4, 0, 0, 0, 9, 2));
    EXPECT_EQ(mfx(1022).ValueLabel, QStringLiteral("Channel 3"));
}

// Hovering the send rows or the strip leaves the armed box alone; bare page
// area disarms it.
TEST_F(MultiFXWindow, OnlyBarePageAreaDisarmsTheKeys)
{
    openEffects();
    Multi_FXCon& p = page();
    hover(&p, {150, 420});
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    EXPECT_EQ(New_ProgramModule::QVSACT, &mfx(1022));
    hover(p.ParAux1, {59 + 30, 50});
    EXPECT_EQ(New_ProgramModule::QVSACT, &mfx(3301)) << "a send knob arms its entry";
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    hover(&p, {600, 440});
    EXPECT_FALSE(New_ProgramModule::ACT_READY);

    // A routing button arms its entry as the pointer enters it; moving on
    // over it is the button's, not the bare page's.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(p.ParPA2[3], &enter);
    EXPECT_EQ(New_ProgramModule::QVSACT, &mfx(3203));
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    hover(p.ParPA2[3], {17, 5});
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
}

TEST_F(MultiFXWindow, ChosenAgainItIsRefreshedAndTheBlockAskedForAgain)
{
    MultiFX& window = openEffects();
    EXPECT_EQ(page().ParAux1->ValueLabel[0], QStringLiteral("0%"));
    multi().write_FX_AUX_1_Lev(0, 42);
    SetupWin::existing()->DisplayCon(SetupPageTable::MultiFX);
    EXPECT_EQ(MultiFX::existing(), &window) << "no second window";
    EXPECT_EQ(page().ParAux1->ValueLabel[0], QStringLiteral("42%"));
    EXPECT_EQ(keyboard.sent(), QList<QByteArray>{effectsRequest()});

    // The block the keyboard sends back is shown as it arrives.
    multi().write_FX_AUX_2_Lev(1, 7);
    multi().Display_FX();
    EXPECT_EQ(page().ParAux2->ValueLabel[1], QStringLiteral("7%"));

    SetupWin::existing()->DisplayCon(SetupPageTable::Wheels);
    EXPECT_FALSE(New_SetupModule::MultiFX_ON);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MultiFXWindow, EscapeClosesAndReturnOpensTheArmedBoxsPopUp)
{
    std::vector<const QvSVirPRGCont*> popUps;
    Cnt_POPView::Slot.install(this, {[&popUps](QvSVirPRGCont& control, int, int) { popUps.push_back(&control); }});
    MultiFX& window = openEffects();
    hover(&page(), {600, 440});
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(popUps.empty()) << "nothing armed over bare page area";

    hover(&page(), {150, 420});
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(popUps, std::vector<const QvSVirPRGCont*>{&mfx(1022)}) << "the AUX FX Channel box's pop-up";
    Cnt_POPView::Slot.remove(this);

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(New_SetupModule::MultiFX_ON);
    EXPECT_FALSE(window.isVisible());
}

// An arrow key typed after a click on a send knob steps the knob under the
// pointer once: one value stored, one message sent.
TEST_F(MultiFXWindow, AnArrowKeyStepsTheKnobUnderThePointerOnce)
{
    MultiFX& window = openEffects();
    QApplication::setActiveWindow(&window);
    ParControlRow& row = *page().ParAux1;
    hover(&row, {59 + 30, 50});
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(59 + 30, 60));
    freshStart();
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &window, Qt::Key_Right);
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 6, 0, 1, 1, 2, 1));
    EXPECT_EQ(multi().read_FX_AUX_1_Lev(1), 1);
    EXPECT_EQ(row.ValueLabel[1], QStringLiteral("1%"));
}

TEST_F(MultiFXWindow, GalleryPicture)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    setAllocation(0, 1);
    setAllocation(3, 1);
    for (int z = 0; z < Zones; ++z) {
        multi().write_FX_AUX_1_Lev(z, z * 20 - 1);
        multi().write_FX_AUX_2_Lev(z, 100 - z * 15);
        multi().write_FX_AUX_1_Rt(z, z % 3);
    }
    multi().write_FX_Override_1_Yes(1);
    MultiFX& window = openEffects();
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/multi-fx-window.png")));
}

} // namespace multi_fx_window
