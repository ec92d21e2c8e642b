// The multi editor window over a five-zone edited multi: its layout, the
// requests its activation and deactivation send (and the one-shot flags that
// hold them back), the pages its buttons show and the zone page's drawn
// entries, all proved by what the window shows and the bytes the keyboard
// receives.
#include "device/ControlRuns.h"
#include "device/DeviceWire.h"
#include "device/MultiImageFixture.h"
#include "multi/MultiEditFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/JustCont.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "controls/ui/ZoneKeyClass.h"
#include "controls/ui/ZoneVelClass.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/ui/ProgSelect.h"
#include "midi/NQ4_MIDI_Module.h"
#include "multi/SetupGroups.h"
#include "multi/SetupPageTable.h"
#include "multi/Setup_Menu_Module.h"
#include "multi/ui/SetupPage.h"
#include "multi/ui/MultiFXWindow.h"
#include "multi/ui/SetupWin.h"
#include "multi/ui/SetupZoneCon.h"
#include "program/New_ProgramModule.h"
#include "program/ui/PrgCOMM.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace multi_editor_window {

using namespace ControlRuns;
using namespace SetupPageTable;
using device_wire::dumpRequest;

// These build the whole request messages that keyboard.sent() is compared with. In the first four,
// the fourth argument picks the part of the multi: 0 the base, 1 the effects, 2 a zone, 3 the zone
// summary. The last argument carries the zone, counted from 0.
QByteArray multiBase() { return dumpRequest(11, 0, 0, 0, 0); }
QByteArray multiZone(int zone) { return dumpRequest(11, 0, 0, 2, zone); }
QByteArray zoneSummary() { return dumpRequest(11, 0, 0, 3, 0); }
QByteArray multiFX() { return dumpRequest(11, 0, 0, 1, 0); }
QByteArray masterMIDI() { return dumpRequest(4, 0, 0, 0, 0); }

// Windows, the current zone and the armed entry live in statics, so each test has to leave them as
// it found them. SetUp prepares the edited multi before a window exists; tests open the window
// themselves, after any changes of their own to the multi.
class MultiEditorWindow : public MultiEditFixture {
protected:
    MultiEditorWindow() : MultiEditFixture(5) {}

    void SetUp() override
    {
        // A fatal failure in the base fixture leaves this SetUp at once, so nothing below runs on
        // a half-built multi.
        ASSERT_NO_FATAL_FAILURE(MultiEditFixture::SetUp());
        // As the application does at start-up: the entries get pictures.
        ParameterControlDrawing::Install();
        // Another zone was being edited before the editor opened.
        Declaration_Module::CUR_Zone = 3;
    }
    void TearDown() override
    {
        // Windows go first, then the globals they use, and the base fixture with the edited multi
        // last. The posted deferred deletions are delivered by hand, because no event loop runs
        // between tests to do it.
        MultiFXWindow::Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete SetupWin::existing();
        delete ArpEdit::existing();
        Declaration_Module::Setup_Win = 0;
        Declaration_Module::ArpEdit_ON = false;
        Declaration_Module::CUR_Zone = 0;
        NQ4_MIDI_Module::Accept_Note = 0;
        // QVSACT points at a table entry; the hovering test, for one, leaves it armed on the
        // program entry. Without this the next test would begin with a key target already chosen.
        New_ProgramModule::QVSACT = nullptr;
        New_ProgramModule::ACT_READY = false;
        QvSVirPRGCont::Painter = nullptr;
        MultiEditFixture::TearDown();
    }

    // Forgets what opening the window sent, so a test counts only the bytes its own steps cause.
    // Changes to CUR_Zone must come after this call, because opening sets it back to 0.
    SetupWin& open()
    {
        SetupWin::showMe();
        keyboard.clearSent();
        return *SetupWin::existing();
    }
    // Delivers the event directly and returns once it is handled, so activation can be tested
    // without depending on the desktop's window focus.
    static void send(QWidget& window, QEvent::Type type)
    {
        QEvent event(type);
        QCoreApplication::sendEvent(&window, &event);
    }
};

TEST_F(MultiEditorWindow, OpensOnZoneOneWithItsLayout)
{
    SetupWin& window = open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Multi"));
    EXPECT_EQ(window.size(), QSize(970, 700));
    EXPECT_EQ(Declaration_Module::Setup_Win, 1);
    EXPECT_EQ(Declaration_Module::CUR_Zone, 0) << "opening starts on zone 1 whatever was current";
    EXPECT_TRUE(window.ButZ[0]->mValue);
    EXPECT_EQ(window.ZonePanel->geometry(), QRect(110, 55, 850, 200));

    // The spacing is not uniform, so the positions are listed and not calculated: mostly 41
    // pixels, 44 between groups of four (252 to 296), and 42 from 545 to 587.
    const int lefts[16] = {129, 170, 211, 252, 296, 337, 378, 419, 463, 504, 545, 587, 631, 672, 713, 754};
    for (int zone = 0; zone < 16; ++zone) {
        const Button_Class& b = *window.ButZ[std::size_t(zone)];
        EXPECT_EQ(b.geometry(), QRect(lefts[zone], 31, 40, 20)) << zone;
        EXPECT_EQ(b.Caption(), QString::number(zone + 1));
        // All sixteen buttons exist whatever the multi holds; only their visibility follows the
        // zone count. The index counts from 0 and the caption from 1.
        EXPECT_EQ(b.isVisible(), zone < 5) << "one button per zone of the multi";
    }
    // The switch counts zones from 0, so five zones give the range 0 to 4.
    EXPECT_EQ(window.SwZones->Min, 0);
    EXPECT_EQ(window.SwZones->Max, 4);

    const struct {
        int page;
        const char* caption;
        QRect place;
        bool reachable;
    } buttons[] = {
        {Common, "COMMON", {9, 65, 88, 20}, true},     {MultiFX, "MULTI FX", {9, 95, 88, 20}, true},
        {Wheels, "WHEEL", {9, 155, 88, 20}, true},     {PedalSW, "PEDAL SW", {9, 185, 88, 20}, true},
        {PedalCC, "CC PEDAL", {9, 215, 88, 20}, true}, {Switches, "SWITCH", {9, 245, 88, 20}, true},
        {Sliders, "KNOB", {9, 275, 88, 20}, true},     {Keys, "KEYS", {9, 305, 88, 20}, true},
        {Arp, "ARP", {9, 335, 88, 20}, true},          {Riff, "RIFF", {-108, 95, 88, 20}, false},
        {EQComp, "EQ + COMP", {-122, 414, 88, 20}, false}, {Pressure, "PRESSURE", {-200, 245, 88, 20}, false},
    };
    for (const auto& b : buttons) {
        const Button_Class& button = *window.Butt.at(b.page);
        EXPECT_EQ(button.Caption(), QLatin1String(b.caption));
        EXPECT_EQ(button.geometry(), b.place) << b.caption;
        // Qt calls a child visible even when it lies wholly outside its window, so the geometry
        // must be checked as well. RIFF starts at x -108 and is 88 wide, ending at -20, where no
        // click can reach it.
        const bool reachable = button.isVisible() && button.geometry().intersects(window.rect());
        EXPECT_EQ(reachable, b.reachable) << b.caption;
    }
    Button_Class& common = *window.Butt.at(Common);
    // The caption takes three colours: E9 until the first hover, FF while the pointer is over it,
    // and DD once the pointer has left.
    EXPECT_EQ(common.TextColor, QColor(0xE9, 0xE9, 0xE9));
    send(common, QEvent::Enter);
    EXPECT_EQ(common.TextColor, QColor(0xFF, 0xFF, 0xFF));
    send(common, QEvent::Leave);
    EXPECT_EQ(common.TextColor, QColor(0xDD, 0xDD, 0xDD));

    const char* menus[4] = {"File", "Edit", "MIDI", "Write"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(window.ButtM[std::size_t(i)]->Caption(), QLatin1String(menus[i]));

    // The heading's brightest pixels are its grey (the rest is smoothing).
    const QImage shot = window.grab().toImage();
    // Smoothed text blends its colour with the darker background, so the brightest pixel in the
    // heading's box comes closest to the text colour. The lower bound shows that something was
    // painted, the upper bound that it is grey and not white.
    int brightest = 0;
    for (int x = 25; x < 80; ++x)
        for (int y = 132; y < 146; ++y)
            brightest = std::max(brightest, shot.pixelColor(x, y).red());
    EXPECT_GT(brightest, 0xA0) << "\"Controls:\" is painted";
    EXPECT_LE(brightest, 0xCF);
}

// The requests follow activation and deactivation; the one-shot flags hold
// back whichever of the two comes next, and only that one.
TEST_F(MultiEditorWindow, ActivationAndDeactivationAskUnlessHeldBackOnce)
{
    SetupWin& window = open();
    // Set after opening, which has put the zone back to 0; the zone request expected below
    // therefore carries 2.
    Declaration_Module::CUR_Zone = 2;
    const auto hold = [&] { window.Set_No_Dump(true); };
    const auto menu = [&] { window.ButtM_Click(0); };
    // The steps share one window and run in order, each starting from the flags the one before it
    // left. Moving a step changes what the next should send.
    const struct {
        const char* name;
        std::function<void()> before;
        QEvent::Type event;
        QList<QByteArray> sent;
    } steps[] = {
        {"activation asks for base, then the current zone", nullptr, QEvent::WindowActivate,
         {multiBase(), multiZone(2)}},
        {"deactivation asks for the zone summary", nullptr, QEvent::WindowDeactivate, {zoneSummary()}},
        {"held back: the next activation sends nothing", hold, QEvent::WindowActivate, {}},
        {"and the flags are gone after it", nullptr, QEvent::WindowDeactivate, {zoneSummary()}},
        {"a menu button holds back the deactivation its pop-up causes", menu, QEvent::WindowDeactivate, {}},
        {"and the activation after it asks again", nullptr, QEvent::WindowActivate, {multiBase(), multiZone(2)}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        // The preparation runs before the record is cleared, so anything it sends itself is not
        // counted against the event. Steps without one hold an empty function, which tests false.
        if (s.before)
            s.before();
        keyboard.clearSent();
        send(window, s.event);
        EXPECT_EQ(keyboard.sent(), s.sent);
        // Both flags must be down after every step, whichever event came. After a hold, the
        // activation uses up the deactivation's flag too, which is why the following deactivation
        // asks for the zone summary again.
        EXPECT_FALSE(window.No_Dump_A || window.No_Dump_D);
    }
    // Accept_Note follows the window's activation, 2 while it is active and 0 when it is not. It
    // is checked apart from the steps, whose subject is the bytes sent.
    send(window, QEvent::WindowActivate);
    EXPECT_EQ(NQ4_MIDI_Module::Accept_Note, 2);
    send(window, QEvent::WindowDeactivate);
    EXPECT_EQ(NQ4_MIDI_Module::Accept_Note, 0);
}

TEST_F(MultiEditorWindow, ClosingClosesTheArpeggiatorWindow)
{
    SetupWin& window = open();
    window.DisplayCon(Arp);
    // Closing may destroy the arpeggiator window or merely hide it. A QPointer turns null when its
    // object is destroyed, so the check after the close can accept either outcome without touching
    // a deleted widget.
    QPointer<ArpEdit> arp = ArpEdit::existing();
    ASSERT_TRUE(arp && arp->isVisible());
    // Set by hand, so that the close finds the arpeggiator marked as open whatever DisplayCon did
    // with the flag.
    Declaration_Module::ArpEdit_ON = true;
    window.close();
    EXPECT_EQ(Declaration_Module::Setup_Win, 0);
    EXPECT_TRUE(!arp || !arp->isVisible());
}

TEST_F(MultiEditorWindow, PagesTakeTheirPlacesAndTheZonePanelMakesRoomForFullPages)
{
    SetupWin& window = open();
    // The order matters, because a request depends on what was shown before: Common asks for the
    // master MIDI data when it becomes the shown page, asks nothing when it is shown already, and
    // asks again after other pages. Pages at y 250 leave the zone panel above them; those at y 55
    // take its place.
    const struct {
        int page;
        const char* name;
        QRect place;
        bool zonePanel;
        QList<QByteArray> sent;
    } steps[] = {
        {Common, "SetupCommonCon", {110, 250, 786, 400}, true, {masterMIDI()}},
        {Common, "SetupCommonCon", {110, 250, 786, 400}, true, {}}, // shown already: nothing asked
        {Sliders, "Multi_SlidersCon", {110, 55, 860, 670}, false, {}},
        {Keys, "Multi_KeysCon", {110, 55, 860, 670}, false, {}},
        {Wheels, "Multi_WheelCon", {110, 250, 860, 420}, true, {}},
        {Switches, "Multi_SwitchesCon", {110, 55, 860, 670}, false, {}},
        {PedalSW, "Multi_PedalSWCon", {110, 250, 860, 420}, true, {}},
        {Riff, "SetupRiffCon", {110, 250, 786, 420}, true, {}},
        {Pressure, "Multi_PressureCon", {110, 250, 860, 420}, true, {}},
        {Common, "SetupCommonCon", {110, 250, 786, 400}, true, {masterMIDI()}}, // newly shown again
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        keyboard.clearSent();
        window.DisplayCon(s.page);
        SetupPage* page = window.Page(s.page);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->objectName(), QLatin1String(s.name));
        EXPECT_EQ(page->geometry(), s.place);
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(window.ShownPage(), s.page);
        EXPECT_EQ(window.ZonePanel->isVisible(), s.zonePanel);
        if (s.zonePanel)
            EXPECT_EQ(window.ZonePanel->pos(), QPoint(110, 55));
        EXPECT_EQ(keyboard.sent(), s.sent);
        // Counts the visible pages across the whole container table. Page may give null for an
        // entry, so each pointer is tested before its visibility is read.
        int showing = 0;
        for (const ContainerPage& c : Containers)
            if (SetupPage* other = window.Page(c.page); other && other->isVisible())
                ++showing;
        EXPECT_EQ(showing, 1) << "one page at a time";
    }
    // The steps above ended on Common, so showing Wheels here is what hides it.
    SetupPage* common = window.Page(Common);
    window.DisplayCon(Wheels);
    EXPECT_FALSE(common->isVisible());
    EXPECT_EQ(common->y(), -1001) << "a hidden page is parked above the window";
}

TEST_F(MultiEditorWindow, WindowPagesLeaveThePageShownAndAZoneChangeReachesIt)
{
    SetupWin& window = open();
    window.DisplayCon(Sliders);
    SetupPage* sliders = window.Page(Sliders);

    keyboard.clearSent();
    // The effects and arpeggiator pages open as windows of their own. They must not replace the
    // page recorded as shown, or the zone change below would miss the Sliders page.
    window.DisplayCon(MultiFX);
    EXPECT_EQ(keyboard.sent(), QList<QByteArray>{multiFX()});
    window.DisplayCon(Arp);
    EXPECT_EQ(window.ShownPage(), Sliders);
    EXPECT_TRUE(sliders->isVisible());
    EXPECT_FALSE(window.ZonePanel->isVisible()) << "the zone panel stays as the full page left it";

    // One click has to reach every place that keeps the zone: the global, the shown page's ZIndex,
    // the old and new buttons, and the switch. All but the button captions count from 0, so button
    // 4 is the fifth zone.
    window.ButZ[4]->Click();
    EXPECT_EQ(Declaration_Module::CUR_Zone, 4);
    EXPECT_EQ(sliders->ZIndex, 4);
    EXPECT_TRUE(window.ButZ[4]->mValue);
    EXPECT_FALSE(window.ButZ[0]->mValue);
    EXPECT_EQ(window.SwZones->mValue, 4);
}

TEST_F(MultiEditorWindow, BaseAndZonesReachTheWindowOnlyForTheCurrentZone)
{
    SetupWin& window = open();
    // The window takes the zone count from this call and not from the edited multi, which still
    // holds five zones. With 2, button index 1 is the last one visible and the switch ends at 1.
    window.Display_Multi_Base(QStringLiteral("7   Split"), 2);
    EXPECT_EQ(window.LCD->Caption[0], QStringLiteral("7   Split"));
    EXPECT_EQ(window.NumberOfZones, 2);
    EXPECT_TRUE(window.ButZ[1]->isVisible());
    EXPECT_FALSE(window.ButZ[2]->isVisible());
    EXPECT_EQ(window.SwZones->Max, 1);

    // The zone panel shows the current zone's program; a zone that is not
    // current leaves it as it is.
    New_SetupModule::MLT_ZONE[93].PutValue(0, 1, 300);
    // A text that the display would not get from a zone. If it is still there after
    // Display_Zone(1) while zone 0 is current, the call wrote nothing.
    window.ZonePanel->LCD->SetCaption(1, QStringLiteral("mark"), 0, 0);
    multi().Display_Zone(1);
    EXPECT_EQ(window.ZonePanel->LCD->Caption[1], QStringLiteral("mark"));
    // The same call now gets through, since only the current zone has changed. The number 300
    // stored above appears filled up to four digits, as "0300".
    Declaration_Module::CUR_Zone = 1;
    multi().Display_Zone(1);
    EXPECT_EQ(window.ZonePanel->LCD->Caption[1], QStringLiteral("0300"));
    window.Display_Zone(5);
    EXPECT_EQ(window.ZonePanel->LCD->Caption[1], QStringLiteral("0300")) << "zone 6 is past the multi's zones";
}

// The current zone arriving brings its own program, key range and velocity
// range to the zone page; the next zone shown replaces all three. Neither
// zone's ranges are those of a fresh page or of the other zone.
TEST_F(MultiEditorWindow, AnArrivingZoneShowsItsProgramAndItsKeyAndVelocityRanges)
{
    multi().DATA = multi_image::multiImage(
        "Edited",
        {{}, {.program = 300, .low = 20, .high = 90, .channel = 2}, {.program = 1027, .low = 36, .high = 100, .channel = 3},
         {}, {}},
        true);
    // The image was replaced as a whole, so the offsets are worked out again before zones are
    // written and shown from it.
    multi().Calculate_Offsets();
    const struct {
        int zone;
        const char* program;
        std::pair<int, int> keys, velocities;
    } zones[] = {{1, "0300", {20, 90}, {30, 100}}, {2, "1027", {36, 100}, {12, 64}}};
    // The key ranges come with the image, but the velocity ranges are written here through the
    // parameter ids. The writes are asserted, because a refused one would leave the zone with
    // other values and make the later comparison misleading.
    for (const auto& z : zones) {
        ASSERT_TRUE(multi().w_MULTI_PAR_VALUE(SetupGroup::Zone, z.zone, New_SetupModule::VelocityLowId,
                                              z.velocities.first));
        ASSERT_TRUE(multi().w_MULTI_PAR_VALUE(SetupGroup::Zone, z.zone, New_SetupModule::VelocityHighId,
                                              z.velocities.second));
    }
    SetupWin& window = open();
    SetupZoneCon& page = *window.ZonePanel;
    // Both zones are shown on the same page one after the other, so a range left over from zone 1
    // would show up as a failure in the second round.
    for (const auto& z : zones) {
        SCOPED_TRACE(z.zone);
        Declaration_Module::CUR_Zone = z.zone;
        multi().Display_Zone(z.zone);
        EXPECT_EQ(page.LCD->Caption[1], QLatin1String(z.program));
        // Each pair compares the low and the high end together, so swapped ends fail as well as
        // wrong ones.
        EXPECT_EQ(std::pair(page.ZoneKey->KeyL, page.ZoneKey->KeyR), z.keys);
        EXPECT_EQ(std::pair(page.VelZone->mValueB, page.VelZone->mValueT), z.velocities);
    }
}

TEST_F(MultiEditorWindow, ZonePageListsDrawsAndHitsOnlyItsVisibleEntries)
{
    SetupWin& window = open();
    SetupZoneCon& page = *window.ZonePanel;
    // The list is in the page's own order, not by id, and it includes hidden entries such as 17
    // and 93. Leaving hidden ones out is the work of FindControl, which the points below test.
    EXPECT_EQ(page.CntP(), (std::vector<int>{2, 3, 4, 11, 12, 13, 14, 17, 18, 19, 21, 26, 28, 93, 5, 95, 34, 35, 37,
                                              31, 33, 36, 38}));
    const struct {
        const char* name;
        QPoint at;
        int id;
    } hits[] = {
        {"inside Active", {224, 9}, 2},
        {"on Active's left edge", {223, 20}, -1},
        {"inside Channel", {50, 60}, 3},
        {"where the hidden program entry lies", {200, -30}, -1},
        {"inside Volume", {300, 100}, 26},
        {"empty area", {420, 180}, -1},
    };
    // The left edge does not belong to an entry: Active starts at x 223, so 223 misses and 224
    // hits. The program entry spans y -36 to -12, so y -30 lies within it and still gives -1,
    // because it is hidden.
    for (const auto& h : hits)
        EXPECT_EQ(page.FindControl(h.at.x(), h.at.y()), h.id) << h.name;

    keyboard.clearSent();
    // A value box declines a press away from its value: the press is
    // remembered all the same.
    EXPECT_FALSE(page.Event_MouseDown(20, 66));
    EXPECT_EQ(page.Cur_Cnt, 3);
    EXPECT_FALSE(page.Event_MouseDown(420, 180));
    EXPECT_EQ(page.Cur_Cnt, -1);
    // This point is inside Volume, which a fresh press would hit. The drag must follow the entry
    // remembered from the press, now -1, and not the one under the pointer.
    page.Event_MouseDrag(300, 100);
    page.Event_MouseUp(300, 100);
    EXPECT_TRUE(keyboard.sent().isEmpty()) << "a press on nothing sends nothing";
}

// The zone's velocity mode shows either scale, offset and curve or the fixed
// velocity; the area of the set that goes is shown as background again.
TEST_F(MultiEditorWindow, VelocityModeSwapsTheVisibleSet)
{
    SetupWin& window = open();
    SetupZoneCon& page = *window.ZonePanel;
    (void)page.grab();
    auto& table = New_SetupModule::MLT_ZONE;
    const auto visible = [&](int id) { return table[std::size_t(id)].Visible; };
    // Measured from the Mode entry's corner with the page's own sizes; this is the area whose
    // entries change with the mode.
    const QRect modeArea(table[37].Left, table[37].Top, SetupZoneCon::ModeAreaWidth, SetupZoneCon::ModeAreaHeight);
    const QRect curve(table[36].Left, table[36].Top, table[36].width, table[36].Height);

    // The surface only has content once the page has been drawn, hence the grab above. Without it,
    // the comparison with the background could pass or fail for the wrong reason.
    ASSERT_EQ(page.Surface().size(), page.size()) << "the page has been drawn";
    // Changing the entry itself must be enough to swap the set: value 1 shows 38 and hides 31, 33
    // and 36, and value 0 below does the reverse.
    table[37].PutValue(0, 0, 1);
    EXPECT_TRUE(visible(38));
    EXPECT_FALSE(visible(31) || visible(33) || visible(36));
    // Limits the comparison to the part of Vel Curve's place that lies inside the mode area.
    const QRect below = curve.adjusted(0, 0, 0, 0) & modeArea;
    EXPECT_EQ(page.Surface().copy(below), page.Pic.copy(below)) << "Vel Curve's place is background again";
    EXPECT_EQ(page.FindControl(curve.center().x(), curve.center().y()), -1);

    table[37].PutValue(0, 0, 0);
    EXPECT_FALSE(visible(38));
    EXPECT_TRUE(visible(31) && visible(33) && visible(36));
    EXPECT_EQ(page.FindControl(curve.center().x(), curve.center().y()), 36);
}

TEST_F(MultiEditorWindow, ZoneEditsReachTheKeyboard)
{
    SetupWin& window = open();
    SetupZoneCon& page = *window.ZonePanel;
    Declaration_Module::CUR_Zone = 2;
    // Gives Active a known start. The value is written into the edited multi first and then read
    // into the page by UpdateZN, so the click begins from 1 and has 2 to go to.
    multi().w_MULTI_PAR_VALUE(SetupGroup::Zone, 2, 2, 1);
    page.UpdateZN(2);
    // Comes after the preparation, so only the click's own messages are compared below.
    freshStart();
    const int before = multi().r_MULTI_PAR_VALUE(SetupGroup::Zone, 2, 2);
    // Active covers x 223 to 273 and y 8 to 40, so this point falls well inside it.
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(257, 28));
    const int after = multi().r_MULTI_PAR_VALUE(SetupGroup::Zone, 2, 2);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 2) << "a click on Active switches the zone";
    // The zone's status is sent, then the zone asked for again.
    Controls expected = full(0, 5, 2, 0, 0, 0, after);
    // The zone request is not a parameter message, so it is converted to the same form and
    // appended. Comparing one list also fixes the order: first the new status, then the request.
    expected.push_back(asControls({multiZone(2)}).front());
    EXPECT_EQ(asControls(keyboard.sent()), expected);

    // The drawn ranges put their ends into the hidden entries, which store
    // and send them.
    const struct {
        const char* name;
        std::function<void()> drag;
        Controls sent;
    } ranges[] = {
        {"lowest key", [&] { emit page.ZoneKey->ValueChangedL(40); }, full(0, 5, 2, 0, 0, 15, 40)},
        {"highest key", [&] { emit page.ZoneKey->ValueChangedR(100); }, full(0, 5, 2, 0, 0, 16, 100)},
        {"lowest velocity", [&] { emit page.VelZone->ValueChangedB(10); }, full(0, 5, 2, 1, 0, 2, 10)},
        {"highest velocity", [&] { emit page.VelZone->ValueChangedT(120); }, full(0, 5, 2, 1, 0, 3, 120)},
    };
    // The addresses are those of the hidden entries in the zone table. Key Zone Low sits at
    // 0/0/15, so key 40 in zone 2 goes out with 0, 0, 15, 40; Velocity Low at 1/0/2 goes out with
    // 1, 0, 2, 10.
    for (const auto& r : ranges) {
        SCOPED_TRACE(r.name);
        freshStart();
        r.drag();
        EXPECT_EQ(asControls(keyboard.sent()), r.sent);
    }
    // Emitting a signal does not change the widget that emits it. These values can only have come
    // back from the page, after the entries took them.
    EXPECT_EQ(page.ZoneKey->mValueL, 40);
    EXPECT_EQ(page.ZoneKey->mValueR, 100);
    EXPECT_EQ(page.VelZone->mValueB, 10);
    EXPECT_EQ(page.VelZone->mValueT, 120);
}

TEST_F(MultiEditorWindow, HoveringArmsKeysAndTheProgramDisplayArmsTheProgram)
{
    SetupWin& window = open();
    SetupZoneCon& page = *window.ZonePanel;
    auto& table = New_SetupModule::MLT_ZONE;
    // Qt hands a move without a pressed button only to a widget that has mouse tracking on, so
    // these moves also depend on the page and its display having it enabled.
    const auto move = [](QWidget& on, QPoint at) {
        QMouseEvent event(QEvent::MouseMove, at, on.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&on, &event);
    };
    move(page, {50, 60});
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    EXPECT_EQ(New_ProgramModule::QVSACT, &table[3]);
    // Leaving the entries disarms the keys. It also means that the armed state seen over the
    // display next is set by the display and not left over from Channel.
    move(page, {420, 180});
    EXPECT_FALSE(New_ProgramModule::ACT_READY);
    move(*page.LCD, {80, 10});
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    EXPECT_EQ(New_ProgramModule::QVSACT, &table[93]) << "the hidden program entry is armed over the display";
}

TEST_F(MultiEditorWindow, OnlyTheProgramNameLineOpensTheChooser)
{
    SetupWin& window = open();
    Declaration_Module::CUR_Zone = 2;
    // The other lines of the display are tried first, while no chooser exists; after label 0 has
    // opened one, this check would mean nothing.
    for (int label : {1, 2, 3})
        emit window.ZonePanel->LCD->Click(label);
    EXPECT_EQ(ProgSelect::existing(), nullptr);
    emit window.ZonePanel->LCD->Click(0);
    ProgSelect* chooser = ProgSelect::existing();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->TypeX, QStringLiteral("Szone"));
    // The chooser gets the current zone, counted from 0, as its channel.
    EXPECT_EQ(chooser->MyChan, 2);
    // The fixture's TearDown does not delete the chooser, so the test has to.
    delete chooser;
}

TEST_F(MultiEditorWindow, EditProgramMakesTheZonesNumberTheCurrentChannel)
{
    // The edited programs and the tables the program editor shows.
    New_ProgramModule::Initialize_QVSCOM();
    // The program editor needs its tables, the NQ4Class object and the edited programs, none of
    // which the fixture provides. All are in place before the click that opens it.
    New_ProgramModule::Initialize_QVSLAY();
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    for (auto& program : Program_Banks_Module::NQ4EDIT)
        program = std::make_unique<NQ4ProgClass>();
    SetupWin& window = open();
    // The channel starts at a value other than the zone, so finding 3 afterwards shows that the
    // click copied the zone's number.
    Declaration_Module::CUR_CHANNEL = 0;
    Declaration_Module::CUR_Zone = 3;
    window.ZonePanel->ButP->Click();
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 3);
    EXPECT_NE(PrgCOMM::existing(), nullptr) << "the program editor opens";
    // The editor goes before the programs it shows are released.
    delete PrgCOMM::existing();
    Declaration_Module::CUR_CHANNEL = 0;
    for (auto& program : Program_Banks_Module::NQ4EDIT)
        program.reset();
    Declaration_Module::NQ4OBJ.reset();
}

TEST_F(MultiEditorWindow, RendersTheZonePage)
{
    // The picture is for people to look at, so the test runs only on request. An unset variable
    // and an empty one both read as empty and skip it.
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    const struct {
        int id, value;
    } zone[] = {{2, 2}, {3, 1}, {17, 36}, {18, 84}, {26, 100}, {28, 64}, {21, 12}, {34, 20}, {35, 127}, {36, 3}};
    // The values are stored before the window opens, and UpdateZN(0) later brings them onto the
    // page before the picture is taken.
    for (const auto& v : zone)
        multi().w_MULTI_PAR_VALUE(SetupGroup::Zone, 0, v.id, v.value);
    SetupWin& window = open();
    send(window, QEvent::WindowActivate);
    window.Display_Multi_Base(QStringLiteral("12   Split Stage"), 5);
    window.ZonePanel->UpdateZN(0);
    // The folder must exist already: save does not create it and returns false, which fails the
    // test.
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/multi-editor.png")));
}

// Needs no fixture, because the lines are worked out from the number alone, without a window or an
// edited multi. For 7000 the first two lines both carry the number and the last two stay empty.
TEST(ZoneProgramTexts, NumberOutsideTheStoreShowsTheNumberAlone)
{
    EXPECT_EQ(Setup_Menu_Module::ZoneProgramLines(7000), (QStringList{"7000", "7000", "", ""}));
}

} // namespace multi_editor_window
