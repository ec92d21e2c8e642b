// The arpeggiator panel's parameters: a changed key-zone end or preset number
// is stored, shown in the open arpeggiator editor and sent as the parameter
// message of the zone's or the program's arpeggiator; the preset display
// opens the preset chooser for the "Arp Preset" parameter and its wheel steps
// the preset. A changed value switches the controls it governs at once. The
// buttons: the copy window, the grid's edit mode and the request of the
// arpeggiator, which also follows a new mode or step count after 200 ms.
#include "ArpWindowFixture.h"

#include "device/ControlRuns.h"
#include "device/DeviceWire.h"

#include "app/AppView.h"
#include "app/Declaration_Module.h"
#include "arpeggiator/ArpCopy.h"
#include "arpeggiator/PatternChoosers.h"
#include "arpeggiator/ArpValues.h"
#include "arpeggiator/Arp_Module.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/ArpPanelPoints.h"
#include "arpeggiator/ui/Arp_Con.h"
#include "controls/ControlPreferences.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "controls/ui/ZoneKeyClass.h"
#include "device/NRPN_Module.h"
#include "library/ui/ArpSelect.h"
#include "main/Win_Manage_Module.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Menus.h"
#include "support/ScriptedSeams.h"
#include "support/StandInHooks.h"

#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <map>

namespace arp_con_test {

using arp_panel::onValue;

// One parameter message with its whole address, as the keyboard reads it:
// 110 to 114 the address, 118 and 119 the value + 8192.
QList<QByteArray> message(int channel, int page, int c111, int segment, int instance, int parameter, int value)
{
    // A control change status byte carries the channel in its low four bits, so channel 4 gives
    // 0xB4.
    const char status = char(0xB0 | channel);
    // The offset keeps negative values sendable in two 7-bit halves. 2560 becomes 10752 and goes
    // out as 84 and 0; -1 becomes 8191 and goes out as 63 and 127.
    const int v = value + 8192;
    QList<QByteArray> bytes;
    // The order is part of the expectation, since the lists are compared element by element: the
    // address first, then the high half of the value, then the low half.
    for (auto [controller, data] : {std::pair{110, page}, {111, c111}, {112, segment}, {113, instance},
                                    {114, parameter}, {118, v >> 7}, {119, v & 0x7F}})
        bytes << (QByteArray(1, status) + char(controller) + char(data));
    return bytes;
}

// Works on the panel inside the real arpeggiator editor. laidOut() fills ARP_VAL and has the panel
// lay itself out from it; a test then clicks, drags or turns the wheel and compares ARP_VAL, the
// controls shown and the bytes sent. Messages are shortened while NRPN_1 remembers an address, so
// tests that expect a whole one set it to 0 and clear the sent bytes first.
class ArpPanel : public ArpWindowFixture {
protected:
    void TearDown() override
    {
        ArpWindowFixture::TearDown();
        // These two are global and the base fixture does not reset them, so a test that changed
        // them would otherwise alter the ones after it.
        Arp_Module::SeqDrawSteps = false;
        ControlPreferences::Pref_Control[0] = 0;
    }
    static Arp_Con& panel(int family)
    {
        ArpEdit::showMe(family);
        // The panel belongs to the editor, so the reference is good only while that editor stays
        // open. A test that closes the editor has to call this again.
        return *ArpEdit::existing()->ArpX;
    }
    // The panel shown for a family and laid out for values.
    static Arp_Con& laidOut(int family, const std::map<int, int>& values)
    {
        // Parameters not named in the map read 0, whatever an earlier case left. The values must
        // be in place before UpdateARP(), which decides from them what is shown.
        Arp_Module::ARP_VAL.fill(0);
        for (auto [id, value] : values)
            Arp_Module::ARP_VAL[std::size_t(id)] = value;
        Arp_Con& arp = panel(family);
        arp.UpdateARP();
        return arp;
    }
    static std::vector<int> shown(const Arp_Con& arp)
    {
        std::vector<int> ids;
        // This reads the controls' Visible flags. The controls are entries of ARP_PAR and not
        // widgets, so isVisible() is not there to ask.
        for (int id = 1; id <= 23; ++id)
            if (arp.ARP_PAR[std::size_t(id)].Visible)
                ids.push_back(id);
        return ids;
    }
    // A wheel turn of steps notches towards higher values; whether it was taken.
    static bool turn(QWidget& target, QPoint at, int steps)
    {
        // Higher values lie in the direction of a negative wheel delta: one step up is -120, one
        // step down is +120.
        QWheelEvent wheel(at, target.mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -120 * steps), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent() delivers the event before it returns, so the accepted flag read next is the
        // panel's answer.
        QApplication::sendEvent(&target, &wheel);
        return wheel.isAccepted();
    }
    // The request timer's 200 ms are over.
    static void fire(QTimer& timer)
    {
        ASSERT_TRUE(timer.isActive());
        EXPECT_EQ(timer.interval(), 200);
        EXPECT_TRUE(timer.isSingleShot());
        // The timer is stopped and its timeout raised by hand, which saves the wait and keeps the
        // real timeout from sending a second request.
        timer.stop();
        QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
    }
    static QList<QByteArray> programRequest(int channel)
    {
        // A program's request carries the channel, while a zone's carries the zone and leaves the
        // channel at 0.
        return {device_wire::dumpRequest(2, 0, channel, 6, 0)};
    }
    static QList<QByteArray> zoneRequest(int zone) { return {device_wire::dumpRequest(11, 0, 0, 2, zone)}; }
};

TEST_F(ArpPanel, EachParameterIsStoredShownAndSentToItsArpeggiator)
{
    Declaration_Module::CUR_CHANNEL = 4;
    const struct {
        const char* name;
        int family;
        int id;
        // For a zone this number appears in the address, on channel 0. For a program it leaves no
        // trace: the program preset is put with zone 3, and its message still has segment 0 and
        // goes out on channel 4.
        int zone;
        int value;
        QList<QByteArray> sent;
    } cases[] = {
        {"zone preset", ParameterFamily::Multi, 22, 3, 2560, message(0, 5, 3, 0, 0, 37, 2560)},
        {"zone preset, first", ParameterFamily::Multi, 22, 0, 1, message(0, 5, 0, 0, 0, 37, 1)},
        {"zone key high", ParameterFamily::Multi, 5, 2, 90, message(0, 5, 2, 5, 0, 1, 90)},
        {"zone key low", ParameterFamily::Multi, 6, 2, 40, message(0, 5, 2, 5, 0, 0, 40)},
        {"program preset", ParameterFamily::ProgramCommon, 22, 3, 2560, message(4, 1, 0, 10, 0, 2, 2560)},
        {"program key high", ParameterFamily::ProgramCommon, 5, 0, 100, message(4, 1, 0, 6, 0, 1, 100)},
        {"program key low", ParameterFamily::ProgramCommon, 6, 0, 20, message(4, 1, 0, 6, 0, 0, 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arp_Con& arp = panel(c.family);
        // Cleared once the panel is open, so that the flag checked below can come from PutValue
        // alone.
        Win_Manage_Module::SetupHasChanged = false;
        // Without this a message whose address matches the one before could go out shortened and
        // would not equal the full message expected.
        NRPN_Module::NRPN_1 = 0;
        backend.clearSent();
        arp.ARP_PAR[std::size_t(c.id)].PutValue(0, c.zone, c.value);
        EXPECT_EQ(backend.sent(), c.sent);
        EXPECT_EQ(Arp_Module::ARP_VAL[std::size_t(c.id)], c.value);
        EXPECT_EQ(Win_Manage_Module::SetupHasChanged, c.family == ParameterFamily::Multi) << "only a zone changes the multi";
    }
    // The open editor shows the key zone the last changes left.
    Arp_Con& arp = *ArpEdit::existing()->ArpX;
    // The last two cases left 100 as the high end and 20 as the low end, and the strip holds the
    // low one in mValueL.
    EXPECT_EQ(arp.ParKZ->mValueL, 20);
    EXPECT_EQ(arp.ParKZ->mValueR, 100);
}

TEST_F(ArpPanel, TheKeyRangesEndsAreDraggedIntoTheirParametersAndArmedForTheKeys)
{
    Declaration_Module::CUR_CHANNEL = 4;
    Declaration_Module::CUR_Zone = 2;
    const struct {
        int family;
        QList<QByteArray> low, high;
    } cases[] = {
        {ParameterFamily::Multi, message(0, 5, 2, 5, 0, 0, 41), message(0, 5, 2, 5, 0, 1, 86)},
        {ParameterFamily::ProgramCommon, message(4, 1, 0, 6, 0, 0, 41), message(4, 1, 0, 6, 0, 1, 86)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        // The range starts at 36 to 96, and one pixel of drag is one key: 5 pixels to the right
        // take the low end to 41, 10 to the left take the high end to 86.
        Arp_Con& arp = laidOut(c.family, {{9, 0}, {6, 36}, {5, 96}});
        ZoneKeyClass& range = *arp.ParKZ;
        for (const auto& [from, to, sent] : {std::tuple{QPoint(10, 9), QPoint(15, 9), c.low},
                                             std::tuple{QPoint(320, 9), QPoint(310, 9), c.high}}) {
            NRPN_Module::NRPN_1 = 0;
            backend.clearSent();
            QTest::mousePress(&range, Qt::LeftButton, Qt::NoModifier, from);
            QTest::mouseMove(&range, to);
            QTest::mouseRelease(&range, Qt::LeftButton, Qt::NoModifier, to);
            // One move gives exactly one message, so neither the press nor the release sends
            // anything of its own.
            EXPECT_EQ(backend.sent(), sent);
        }
        EXPECT_EQ(std::pair(Arp_Module::ARP_VAL[6], Arp_Module::ARP_VAL[5]), std::pair(41, 86));
        EXPECT_EQ(std::pair(range.mValueL, range.mValueR), std::pair(41, 86));

        // Hovering over an end arms its parameter for the keys.
        New_ProgramModule::ACT_READY = false;
        // No button is down here. The point lies on the strip's left end, and from there the low
        // parameter, number 6, becomes the one the keys act on.
        QTest::mouseMove(&range, QPoint(12, 9));
        EXPECT_EQ(New_ProgramModule::QVSACT, &arp.ARP_PAR[6]);
        EXPECT_TRUE(New_ProgramModule::ACT_READY);
        EXPECT_EQ(arp.ARP_PAR[6].mValue, 41);
        QTest::mouseMove(&range, QPoint(320, 9));
        EXPECT_EQ(New_ProgramModule::QVSACT, &arp.ARP_PAR[5]);
    }
    // QVSACT points at a control inside this panel, so it must not outlive the test.
    New_ProgramModule::QVSACT = nullptr;
    New_ProgramModule::ACT_READY = false;
}

// As the window system hands a press in, to the widget under the pointer:
// a press on either plate (the strip's two ends) drags that end, anywhere
// between them it opens the key-capture window and moves no end. Each drag
// goes its own distance: a drag whose first value is the previous drag's
// last is skipped there.
TEST_F(ArpPanel, TheKeyRangesPlatesDragThroughTheWindowAndTheKeysBetweenThemAskForKeys)
{
    enum Answer { LowEnd, HighEnd, KeyCapture };
    const struct {
        // The places are chosen at the edges: 0 to 32 is the left plate and 303 to 335 the right
        // one, each 33 pixels wide, while 33 and 302 are the first and the last pixel between
        // them.
        int x;
        int leftwards;
        Answer answer;
    } cases[] = {{0, 1, LowEnd},       {16, 2, LowEnd},     {32, 3, LowEnd},   {33, 3, KeyCapture},
                 {170, 3, KeyCapture}, {302, 3, KeyCapture}, {303, 1, HighEnd}, {320, 2, HighEnd},
                 {335, 3, HighEnd}};
    Arp_Con& arp = laidOut(ParameterFamily::ProgramCommon, {{9, 0}, {6, 36}, {5, 96}});
    ZoneKeyClass& range = *arp.ParKZ;
    QWidget& window = *range.window();
    // The mouse events below go to the native window handle, which takes them reliably only once
    // the window is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int captures = 0;
    QObject::connect(&range, &ZoneKeyClass::Click, &range, [&captures] { ++captures; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        // The zone the keyboard holds, as a reply brings it back between drags.
        Arp_Module::ARP_VAL[6] = 36;
        Arp_Module::ARP_VAL[5] = 96;
        arp.UpdateARP();
        const int before = captures;
        // The events are given in the window's coordinates, so the point on the strip is
        // translated first. Qt then finds the widget under it, as it would for a real press.
        const QPoint at = range.mapTo(&window, QPoint(c.x, 9));
        const QPoint to = at - QPoint(c.leftwards, 0);
        QTest::mouseMove(window.windowHandle(), at);
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseMove(window.windowHandle(), to);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, to);
        const std::pair<int, int> ends{range.mValueL, range.mValueR};
        switch (c.answer) {
        // A drag of 3 pixels to the left from 36 ends at 33, and the other end has to stay where
        // it was.
        case LowEnd: EXPECT_EQ(ends, std::pair(36 - c.leftwards, 96)); break;
        case HighEnd: EXPECT_EQ(ends, std::pair(36, 96 - c.leftwards)); break;
        case KeyCapture: EXPECT_EQ(ends, std::pair(36, 96)); break;
        }
        EXPECT_EQ(captures - before, c.answer == KeyCapture ? 1 : 0);
        // A key-capture window left open is modal and would keep the next case's press from
        // reaching the strip.
        if (QWidget* capture = QApplication::activeModalWidget())
            capture->close();
    }
}

TEST_F(ArpPanel, APresetOutsideItsRangeIsNeitherStoredNorSent)
{
    Arp_Con& arp = panel(ParameterFamily::Multi);
    backend.clearSent();
    // The two values lie just outside the permitted range of 1 to 2560, one on each side.
    for (int value : {0, 2561}) {
        arp.ARP_PAR[Arp_Con::ArpPreset].PutValue(0, 0, value);
        EXPECT_TRUE(backend.sent().isEmpty()) << value;
        EXPECT_EQ(Arp_Module::ARP_VAL[Arp_Con::ArpPreset], 0) << value;
    }
}

TEST_F(ArpPanel, WithTheEditorClosedAChangeIsStoredAndSentAlone)
{
    // This panel has no parent and is not the editor's own ArpX, so a change made on it has no
    // open editor to refresh.
    Arp_Con standalone(nullptr, ParameterFamily::Multi);
    NRPN_Module::NRPN_1 = 0;
    standalone.ARP_PAR[Arp_Con::KeyZoneLow].PutValue(0, 1, 30);
    EXPECT_EQ(backend.sent(), message(0, 5, 1, 5, 0, 0, 30));
    EXPECT_EQ(Arp_Module::ARP_VAL[Arp_Con::KeyZoneLow], 30);
    EXPECT_EQ(standalone.ParKZ->mValueL, 0) << "a panel outside the editor is not refreshed";
}

TEST_F(ArpPanel, ThePresetDisplayClosesTheCopyWindowAndRunsTheChooserForTheArpPreset)
{
    ScriptedDialogs dialogs;
    Arp_Con& arp = panel(ParameterFamily::ProgramCommon);
    EXPECT_EQ(arp.aLCD->Caption[0], QStringLiteral("Edited Arp"));
    QStringList closed;
    // The hook only notes the names it is asked to close, so no copy window has to exist for this
    // test.
    setStandInHook(AppView::Slot, this, &AppView::Hooks::CloseWindow, [&](const QString& name) { closed << name; });
    for (bool copyWindowOpen : {false, true}) {
        SCOPED_TRACE(copyWindowOpen);
        closed.clear();
        // The flag alone stands for an open copy window. It decides whether the click first asks
        // for "ArpLib" to be closed.
        Arp_Module::ArpLib_on = copyWindowOpen;
        const QvSVirPRGCont* target = nullptr;
        // Runs while the chooser is up: it notes which parameter the chooser was given and rejects
        // it, since otherwise the click would not return.
        dialogs.onModal = [&](QObject* window) {
            if (auto* chooser = qobject_cast<ArpSelect*>(window)) {
                target = chooser->APR_PST;
                chooser->reject();
            }
        };
        QTest::mouseClick(arp.aLCD, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        EXPECT_EQ(target, &arp.ARP_PAR[Arp_Con::ArpPreset]);
        EXPECT_EQ(target->caption, QStringLiteral("Arp Preset"));
        EXPECT_EQ(closed, copyWindowOpen ? QStringList{QStringLiteral("ArpLib")} : QStringList());
    }
    Arp_Module::ArpLib_on = false;
    dialogs.onModal = nullptr;
    // The hook refers to the local list of names, so it is removed before that list goes out of
    // scope.
    AppView::Slot.remove(this);
}

TEST_F(ArpPanel, ThePanelLaysItselfOutForTheModeAndNeverHitsTheKeyZoneEnds)
{
    const struct {
        const char* name;
        int family;
        int mode;
        // Numbers 5 and 6, the key-zone ends, count as shown whenever the arpeggiator is on,
        // although the strip ParKZ is what the user works with.
        std::vector<int> shown;
    } cases[] = {
        {"program classic", ParameterFamily::ProgramCommon, 0, {1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19}},
        {"zone step sequencer", ParameterFamily::Multi, 1, {5, 6, 7, 8, 9, 10, 16, 23}},
        {"zone off", ParameterFamily::Multi, -1, {9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The values are set before the panel is opened, and its geometry is checked before
        // UpdateARP() lays it out from them.
        Arp_Module::ARP_VAL.fill(0);
        Arp_Module::ARP_VAL[9] = c.mode;
        Arp_Module::ARP_VAL[17] = 120;
        Arp_Module::ARP_VAL[6] = 36;
        Arp_Module::ARP_VAL[5] = 96;
        Arp_Con& arp = panel(c.family);
        EXPECT_EQ(arp.geometry(), QRect(0, 4, 828, 110)) << "where the editor places it before a load";
        arp.UpdateARP();
        std::vector<int> shown;
        for (int id = 1; id <= 23; ++id)
            if (arp.ARP_PAR[std::size_t(id)].Visible)
                shown.push_back(id);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(arp.ParKZ->isVisible(), c.mode != -1);
        EXPECT_EQ(arp.KeyLab->isVisible(), c.mode != -1);
        // This holds with the arpeggiator off as well, where the mode box is the one control left
        // to turn it on again.
        EXPECT_EQ(arp.FindControl(392, 4), 9) << "the mode box is hit";
        // The whole panel is sampled at every third pixel. An end found by the hit test would take
        // clicks and wheel turns meant for the strip or for another control.
        for (int x = 0; x < arp.width(); x += 3)
            for (int y = 0; y < arp.height(); y += 3)
                if (const int hit = arp.FindControl(x, y); hit == 5 || hit == 6)
                    FAIL() << "a key-zone end is hit at " << x << ", " << y;
        // With the arpeggiator off the strip is hidden, so its ends are not compared.
        if (c.mode != -1)
            EXPECT_EQ(std::pair(arp.ParKZ->mValueL, arp.ParKZ->mValueR), std::pair(36, 96));

        const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
        if (!folder.isEmpty())
            EXPECT_TRUE(arp.grab().save(folder + QStringLiteral("/arp-panel-%1.png").arg(QString::fromLatin1(c.name).replace(' ', '-'))));
    }
}

TEST_F(ArpPanel, AChangedValueRedrawsItsControlInTheOpenEditor)
{
    Arp_Con& arp = panel(ParameterFamily::Multi);
    arp.UpdateARP();
    backend.clearSent();
    arp.ARP_PAR[7].PutValue(0, 0, 4);
    // PutValue alone has to bring this about: UpdateARP() ran before the change and is not called
    // again.
    EXPECT_EQ(arp.ARP_PAR[7].ValueLabel, QStringLiteral("Auto")) << "the latch shows its new text";
}

TEST_F(ArpPanel, AValueChangedOnThePanelSwitchesTheControlsItGovernsAtOnce)
{
    // The tempo case turns the wheel, and the tests here that do so set this preference to 1
    // first.
    ControlPreferences::Pref_Control[0] = 1;
    Declaration_Module::CUR_CHANNEL = 2;
    // Each value chosen from its menu, or (a slider's) turned by the wheel.
    const struct {
        const char* name;
        int family;
        std::map<int, int> before;
        int id;
        // Null means that the value is reached by one wheel step down and not through a menu.
        const char* choice;
        int value;
        // What matters is the difference from the layout before. Shift mode "Pattern" drops 11 and
        // 12 and brings 15, "Fixed" velocity brings 20, duration "Pattern" puts 4 in place of 2,
        // and a tempo of 19 drops 18.
        std::vector<int> shown;
    } cases[] = {
        {"shift mode", ParameterFamily::ProgramCommon, {{9, 0}, {17, 120}}, 14, "Pattern", 1,
         {1, 2, 3, 5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 18, 19}},
        {"velocity", ParameterFamily::Multi, {{9, 0}}, 19, "Fixed", 5,
         {1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 16, 19, 20, 23}},
        {"duration mode", ParameterFamily::Multi, {{9, 0}}, 3, "Pattern", 1,
         {1, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 16, 19, 23}},
        {"tempo down to System", ParameterFamily::ProgramCommon, {{9, 0}, {17, 20}}, 17, nullptr, 19,
         {1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 19}},
        {"mode", ParameterFamily::ProgramCommon, {{9, 0}, {17, 120}}, 9, "Step Sequencer", 1,
         {5, 6, 7, 8, 9, 10, 16, 17, 18}},
        {"mode off", ParameterFamily::ProgramCommon, {{9, 1}}, 9, "Off", -1, {9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arp_Con& arp = laidOut(c.family, c.before);
        AnsweringMenu menu;
        if (c.choice)
            menu.path = {QString::fromLatin1(c.choice)};
        NRPN_Module::NRPN_1 = 0;
        backend.clearSent();
        if (c.choice)
            QTest::mouseClick(&arp, Qt::LeftButton, Qt::NoModifier, onValue(arp, c.id));
        else
            EXPECT_TRUE(turn(arp, onValue(arp, c.id), -1));
        EXPECT_EQ(Arp_Module::ARP_VAL[std::size_t(c.id)], c.value);
        // The number is taken from the control itself, so this checks the address and the value
        // sent, not the numbering of the parameters.
        const int parameter = arp.ARP_PAR[std::size_t(c.id)].NRPN_p;
        EXPECT_EQ(backend.sent(), c.family == ParameterFamily::Multi ? message(0, 5, 0, 5, 0, parameter, c.value)
                                                                     : message(2, 1, 0, 6, 0, parameter, c.value));
        EXPECT_EQ(shown(arp), c.shown);
        // The strip disappears in just one case, the mode set to -1.
        EXPECT_EQ(arp.ParKZ->isVisible(), c.value != -1 || c.id != 9) << "the key range goes with the arpeggiator";
        // A changed mode starts the 200 ms request. The timer is stopped so that it cannot send
        // into a later case.
        arp.TimerReqArp->stop();
    }
}

TEST_F(ArpPanel, ARightClickOffersTheValuesOrOpensThePatternChooser)
{
    // The menu opens where this function says the pointer is, which gives the test a fixed place
    // to compare with.
    New_ProgramModule::PointerPosition = [] { return QPoint(300, 400); };
    Declaration_Module::CUR_Zone = 1;
    // With these values for 14 and 19 the shift and the velocity are both set to a pattern, so a
    // right click on them asks for the pattern chooser and not for a menu.
    Arp_Con& arp = laidOut(ParameterFamily::Multi, {{9, 0}, {14, 1}, {19, 6}});
    // The counters live longer than one test, so the difference is compared and not the count
    // itself.
    const int shiftChoosers = PatShiftEdit::Chooser.Requests;
    const int velocityChoosers = PatVelEdit::Chooser.Requests;
    AnsweringMenu menu;
    menu.path = {QStringLiteral("Auto")};
    NRPN_Module::NRPN_1 = 0;
    backend.clearSent();
    QTest::mouseClick(&arp, Qt::RightButton, Qt::NoModifier, QPoint(50, 74));
    EXPECT_EQ(menu.at, QPoint(300, 400)) << "at the pointer";
    EXPECT_EQ(Arp_Module::ARP_VAL[7], 4);
    EXPECT_EQ(backend.sent(), message(0, 5, 1, 5, 0, 3, 4));

    // Cleared so that the two checks for emptiness at the end speak of the three clicks that
    // follow and not of the latch menu.
    menu.shown.clear();
    backend.clearSent();
    QTest::mouseClick(&arp, Qt::RightButton, Qt::NoModifier, QPoint(50, 130));
    QTest::mouseClick(&arp, Qt::RightButton, Qt::NoModifier, QPoint(50, 186));
    EXPECT_EQ(PatShiftEdit::Chooser.Requests, shiftChoosers + 1);
    EXPECT_EQ(PatVelEdit::Chooser.Requests, velocityChoosers + 1);
    QTest::mouseClick(&arp, Qt::RightButton, Qt::NoModifier, QPoint(600, 262));
    EXPECT_TRUE(menu.shown.isEmpty()) << "neither a pattern nor the empty panel has a menu";
    EXPECT_TRUE(backend.sent().isEmpty());
    New_ProgramModule::PointerPosition = nullptr;
}

TEST_F(ArpPanel, TheButtonRowFollowsTheFamily)
{
    const struct {
        int family;
        bool copy;
        // Without the copy button the other two move left by its width of 74: 696 - 74 = 622 and
        // 750 - 74 = 676.
        int modeLeft, receiveLeft;
    } cases[] = {
        {ParameterFamily::ProgramCommon, true, 696, 750},
        {ParameterFamily::Multi, false, 622, 676},
        {ParameterFamily::ProgramCommon, true, 696, 750},
    };
    // The program family comes twice, so the row is also seen to move back after a zone was shown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        Arp_Con& arp = panel(c.family);
        EXPECT_EQ(arp.ButCOPY->isVisible(), c.copy);
        EXPECT_EQ(arp.ButCOPY->geometry(), QRect(622, 1, 74, 20));
        EXPECT_EQ(arp.ButMD->geometry(), QRect(c.modeLeft, 1, 54, 20));
        EXPECT_EQ(arp.ButRQ->geometry(), QRect(c.receiveLeft, 1, 54, 20));
        EXPECT_FALSE(arp.ButWRITE->isVisible());
    }
    const Arp_Con& arp = *ArpEdit::existing()->ArpX;
    EXPECT_EQ(QStringList({arp.ButCOPY->Caption(), arp.ButMD->Caption(), arp.ButRQ->Caption()}),
              QStringList({"Copy From", "Mode", "Receive"}));
    EXPECT_EQ(QStringList({arp.ButCOPY->toolTip(), arp.ButMD->toolTip(), arp.ButRQ->toolTip()}),
              QStringList({"Copy Arp from other Programs", "Select Sequencer Step change mode",
                           "Receive current Arp settings"}));
}

TEST_F(ArpPanel, ReceiveAsksForTheArpeggiatorOfThePanelsFamilyAtOnce)
{
    Declaration_Module::CUR_CHANNEL = 4;
    Declaration_Module::CUR_Zone = 2;
    for (const auto& [family, request] : {std::pair{ParameterFamily::ProgramCommon, programRequest(4)},
                                          std::pair{ParameterFamily::Multi, zoneRequest(2)}}) {
        SCOPED_TRACE(family);
        Arp_Con& arp = panel(family);
        backend.clearSent();
        QTest::mouseClick(arp.ButRQ, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        EXPECT_EQ(backend.sent(), request);
        // The request has already gone out with the click, so a running timer would mean a second
        // one.
        EXPECT_FALSE(arp.TimerReqArp->isActive());
    }
}

TEST_F(ArpPanel, ANewModeOrStepCountAsksAgainOnce200MsLater)
{
    ControlPreferences::Pref_Control[0] = 1;
    Declaration_Module::CUR_CHANNEL = 3;
    Declaration_Module::CUR_Zone = 1;

    // Three wheel steps of "Number Steps": each goes out, one request follows.
    Arp_Con& zone = laidOut(ParameterFamily::Multi, {{9, 1}, {10, 8}});
    const QPoint steps(100, 100);
    // Makes sure that the fixed point lies on the step count, since a wheel turn elsewhere would
    // prove nothing.
    ASSERT_EQ(zone.FindControl(steps.x(), steps.y()), 10);
    NRPN_Module::NRPN_1 = 0;
    backend.clearSent();
    // NRPN_1 was set to 0 once, before the three steps. The first message therefore carries the
    // whole address, and the next two carry just the parameter and the value.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(turn(zone, steps, 1));
    EXPECT_EQ(Arp_Module::ARP_VAL[10], 11);
    using namespace ControlRuns;
    EXPECT_EQ(asControls(backend.sent()), full(0, 5, 1, 5, 0, 33, 9) + tail(0, 33, 10) + tail(0, 33, 11));
    EXPECT_TRUE(zone.TimerReqArp->isActive()) << "nothing is asked before the 200 ms are over";
    backend.clearSent();
    // Three changes started the timer again and again, yet it is one single-shot timer, so a
    // single request goes out.
    fire(*zone.TimerReqArp);
    EXPECT_EQ(backend.sent(), zoneRequest(1));
    EXPECT_FALSE(zone.TimerReqArp->isActive());

    // At its end the step count does not change, and nothing is asked.
    Arp_Module::ARP_VAL[10] = 48;
    zone.UpdateARP();
    backend.clearSent();
    // The turn is still taken at the upper end of 48, although it changes nothing; the panel does
    // not hand it on to the window.
    EXPECT_TRUE(turn(zone, steps, 1));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_FALSE(zone.TimerReqArp->isActive());

    // A program's mode chosen from its menu asks for the program's block.
    Arp_Con& program = laidOut(ParameterFamily::ProgramCommon, {{9, 0}, {17, 120}});
    {
        // The block ends this scripted menu before the dismissed one further down is set up.
        AnsweringMenu menu;
        menu.path = {QStringLiteral("Step Sequencer")};
        QTest::mouseClick(&program, Qt::LeftButton, Qt::NoModifier, onValue(program, 9));
        ASSERT_FALSE(menu.shown.isEmpty()) << "a click on the mode's value opens its menu";
    }
    EXPECT_EQ(Arp_Module::ARP_VAL[9], 1);
    // Drops the message of the mode change itself, so that what remains after the timer is the
    // request alone.
    backend.clearSent();
    fire(*program.TimerReqArp);
    EXPECT_EQ(backend.sent(), programRequest(3));

    // A dismissed menu changes nothing and asks nothing.
    {
        // With no path set the menu is answered as if the user had closed it without choosing.
        AnsweringMenu dismissed;
        QTest::mouseClick(&program, Qt::LeftButton, Qt::NoModifier, onValue(program, 9));
        ASSERT_FALSE(dismissed.shown.isEmpty());
    }
    EXPECT_EQ(Arp_Module::ARP_VAL[9], 1);
    // fire() stopped the timer, so it would be running again only if the dismissed menu had
    // counted as a change.
    EXPECT_FALSE(program.TimerReqArp->isActive());
}

TEST_F(ArpPanel, TheWheelNeverChangesTheModeAndIsLeftAloneOverNoControl)
{
    ControlPreferences::Pref_Control[0] = 1;
    for (int family : {ParameterFamily::ProgramCommon, ParameterFamily::Multi}) {
        SCOPED_TRACE(family);
        Arp_Con& arp = laidOut(family, {{9, 0}, {17, 120}});
        backend.clearSent();
        // The turn counts as handled although the mode stays at 0. Over the empty panel the same
        // turn is refused, which leaves it to the window.
        EXPECT_TRUE(turn(arp, onValue(arp, 9), 1)) << "taken";
        EXPECT_EQ(Arp_Module::ARP_VAL[9], 0);
        ASSERT_EQ(arp.FindControl(600, 262), -1);
        EXPECT_FALSE(turn(arp, QPoint(600, 262), 1)) << "left to the window";
        EXPECT_TRUE(backend.sent().isEmpty());
        EXPECT_FALSE(arp.TimerReqArp->isActive());
    }
}

TEST_F(ArpPanel, PressingAZonesModeOnlySaysSoInTheTitleUntilTheRelease)
{
    ArpEdit::showMe(ParameterFamily::Multi);
    ArpEdit& window = *ArpEdit::existing();
    // A known title is set by hand so that the test can see the very same text come back after the
    // release.
    window.setWindowTitle(QStringLiteral("Arp Settings - Zone 3"));
    Arp_Con& arp = laidOut(ParameterFamily::Multi, {{9, 0}});
    AnsweringMenu menu;
    // Had the menu opened, this answer would have switched the mode to 1. The 0 found at the end
    // therefore shows that the press really led nowhere.
    menu.path = {QStringLiteral("Step Sequencer")};
    backend.clearSent();
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(button);
        QTest::mousePress(&arp, button, Qt::NoModifier, onValue(arp, 9));
        EXPECT_EQ(window.windowTitle(),
                  QStringLiteral("The Arp Mode cannot be changed here. Select Arp Presets instead."));
        // The pointer leaves the mode's value with the button still down, so the title has to come
        // back wherever the button is let go.
        QTest::mouseMove(&arp, onValue(arp, 9) + QPoint(-60, 0));
        QTest::mouseRelease(&arp, button, Qt::NoModifier, onValue(arp, 9) + QPoint(-60, 0));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Arp Settings - Zone 3"));
    }
    EXPECT_TRUE(menu.shown.isEmpty());
    EXPECT_EQ(Arp_Module::ARP_VAL[9], 0);
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_FALSE(arp.TimerReqArp->isActive());

    // Nor do the keys reach it: hovering arms a zone's other controls only.
    QTest::mouseMove(&arp, onValue(arp, 7));
    // The latch arms the keys first, so the false that follows over the mode is a real change and
    // not the state from the start.
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    QTest::mouseMove(&arp, onValue(arp, 9));
    EXPECT_FALSE(New_ProgramModule::ACT_READY);
}

TEST_F(ArpPanel, TheModeButtonChoosesHowTheGridEditsWithOneTickAndKeepsIt)
{
    // A pointer and not a reference, because the editor is closed in each round and the panel of
    // the new one has to be put in its place.
    Arp_Con* arp = &panel(ParameterFamily::ProgramCommon);
    auto ticks = [](const AnsweringMenu& menu) {
        QStringList ticked;
        for (const auto& item : menu.shown)
            if (item.checked)
                ticked << item.caption;
        return ticked;
    };
    const struct {
        const char* choice; // none: dismissed
        bool drawAfter;
        // The menu is built before the choice is made, so its tick shows the mode the round before
        // left. The first round finds "Slider", as SeqDrawSteps starts out false.
        const char* tickedBefore;
    } steps[] = {
        {"Draw", true, "Slider"},
        {nullptr, true, "Draw"},
        {"Draw", true, "Draw"},
        {"Slider", false, "Draw"},
    };
    backend.clearSent();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.choice ? step.choice : "dismissed");
        AnsweringMenu menu;
        if (step.choice)
            menu.path = {QString::fromLatin1(step.choice)};
        QTest::mouseClick(arp->ButMD, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        ASSERT_EQ(menu.shown.size(), 2);
        EXPECT_EQ(QStringList({menu.shown[0].caption, menu.shown[1].caption}), QStringList({"Slider", "Draw"}));
        EXPECT_EQ(ticks(menu), QStringList{QString::fromLatin1(step.tickedBefore)});
        // The button is 20 pixels high, so this point is its lower left corner.
        EXPECT_EQ(menu.at, arp->ButMD->mapToGlobal(QPoint(0, 20))) << "under the button";
        EXPECT_EQ(Arp_Module::SeqDrawSteps, step.drawAfter);
        // The choice outlives the window.
        ArpEdit::existing()->close();
        // The editor comes back for a zone, which shows that the choice belongs to neither the
        // window nor the family.
        arp = &panel(ParameterFamily::Multi);
    }
    EXPECT_TRUE(backend.sent().isEmpty());
}

TEST_F(ArpPanel, ThePresetWheelSendsEachNumberAndNamesOnlyAStoredPreset)
{
    ControlPreferences::Pref_Control[0] = 1;
    Declaration_Module::CUR_CHANNEL = 5;
    // The name field is 20 bytes long and is followed by 74 zero bytes. The blanks around the name
    // have to be gone when the display shows it.
    QByteArray image = QByteArray("  Up Down  ").leftJustified(20, '\0') + QByteArray(74, '\0');
    // This is the one preset the test stores, and it is the one that value 3 names.
    Declaration_Module::NQ4OBJ->Arp_Obj[3].DATA = image;
    Arp_Con& arp = laidOut(ParameterFamily::ProgramCommon, {{9, 0}, {22, 2}});
    // Gives the display a known text to start from, so that a turn to a number without a stored
    // preset can be seen to leave it alone.
    arp.DisplayPreset(QStringLiteral("Edited Arp"));
    const struct {
        int steps;
        int value;
        // From 2 the turns lead to 1, 2, 3 and 4. At 3 the stored name appears, and at 4, where
        // the test stored nothing, it stays.
        const char* lcd;
    } turns[] = {
        {-1, 1, "Edited Arp"}, // none stored
        {1, 2, "Edited Arp"},
        {1, 3, "Up Down"},
        {1, 4, "Up Down"},
    };
    for (const auto& t : turns) {
        SCOPED_TRACE(t.value);
        NRPN_Module::NRPN_1 = 0;
        backend.clearSent();
        EXPECT_TRUE(turn(*arp.aLCD, QPoint(20, 10), t.steps));
        EXPECT_EQ(Arp_Module::ARP_VAL[22], t.value);
        EXPECT_EQ(backend.sent(), message(5, 1, 0, 10, 0, 2, t.value));
        EXPECT_EQ(arp.aLCD->Caption[0], QString::fromLatin1(t.lcd));
    }
    // The stored value is where a step starts, whatever the control last held.
    Arp_Module::ARP_VAL[22] = 2560;
    backend.clearSent();
    // The control last held 4, so a step counted from there would send 5. That nothing is sent
    // shows the step began at the stored 2560.
    EXPECT_TRUE(turn(*arp.aLCD, QPoint(20, 10), 1));
    EXPECT_TRUE(backend.sent().isEmpty()) << "no preset beyond 2560";
    // Stepping the preset does not start the delayed request, unlike a new mode or step count.
    EXPECT_FALSE(arp.TimerReqArp->isActive());
}

TEST_F(ArpPanel, CopyFromOpensTheCopyWindowAndSendsNothing)
{
    Arp_Con& arp = panel(ParameterFamily::ProgramCommon);
    const int before = ArpLib::Opener.Requests;
    backend.clearSent();
    QTest::mouseClick(arp.ButCOPY, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The count is compared with the one taken before the click, as the opener outlives a single
    // test.
    EXPECT_EQ(ArpLib::Opener.Requests, before + 1);
    EXPECT_TRUE(backend.sent().isEmpty());
}

} // namespace arp_con_test
