// The key-zones window: one row per layer of the program common page's
// strip, sized by the number of rows, and a dragged end stored in the layer
// and sent at every key it reaches, never past the highest key a layer takes.
#include "KeyZoneDrag.h"
#include "LayerZoneViews.h"

#include "app/AppView.h"
#include "controls/ui/Button_Class.h"
#include "main/ui/EditorCleanUp.h"
#include "program/ui/WhatPlay.h"
#include "support/StandInHooks.h"
#include "program/ui/KeyZones.h"

#include <QPointer>
#include <QTest>

namespace keyzones_test {

using key_zone_drag::Message;
using key_zone_drag::parameterMessages;

// The tests reach the window in two ways, through the program common page's button or through
// showMe. Both end in state that outlives a test, which the destructor puts back.
class KeyZonesWindow : public LayerZoneViews {
protected:
    ~KeyZonesWindow() override
    {
        // The hook slot and the two window flags are global. The last test registers a hook under
        // this fixture's address, which must not outlive the fixture, and a flag left at 1 would
        // make the next test start with a window counted as open.
        AppView::Slot.remove(this);
        Declaration_Module::KeyZones_Win = 0;
        Declaration_Module::WhatPlay_Win = 0;
    }
};

TEST_F(KeyZonesWindow, TheProgramCommonPageOpensItWithOneNumberedRowPerLayer)
{
    // Each pair is the low and high key of one layer, so the three pairs make a program of three
    // layers.
    PrgCOMM& page = pageWithZones({{0, 120}, {36, 60}, {61, 96}});
    emit page.ButC[PrgCOMM::KZonesButton]->Click();
    KeyZones* window = KeyZones::existing();
    // An assertion and not an expectation, because the lines below dereference the pointer.
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Declaration_Module::KeyZones_Win, 1);
    EXPECT_EQ(window->objectName(), QStringLiteral("KeyZones"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Key Zones"));
    EXPECT_EQ(window->Typex, QStringLiteral("L"));
    EXPECT_EQ(window->CCount, 3);
    EXPECT_EQ(window->KeyZ->ChannelCount, 3);
    const KeyZoneClass& editor = *window->KeyZ;
    EXPECT_EQ((std::vector<int>{editor.ValueL[0], editor.ValueR[0], editor.ValueL[1], editor.ValueR[1],
                                editor.ValueL[2], editor.ValueR[2]}),
              (std::vector<int>{0, 120, 36, 60, 61, 96}));
    EXPECT_EQ(window->ExitC->Caption(), QStringLiteral("OK"));
    EXPECT_TRUE(window->ExitC->Bold);
    EXPECT_EQ(window->ExitC->FontSize, 10);

    // Escape closes it, as "OK" does.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(Declaration_Module::KeyZones_Win, 0);
}

TEST_F(KeyZonesWindow, IsSizedByItsRows)
{
    struct Case {
        int layers;
        QSize window;
        int okTop;
    };
    // The editor is 17 high per row plus 42, the OK button starts 14 below it and the window ends
    // 46 below it. Two rows give 76, so the button is at 90 and the window is 122 high.
    const Case cases[] = {{1, {631, 105}, 73}, {2, {631, 122}, 90}, {32, {631, 632}, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layers);
        pageWithZones(std::vector<std::pair<int, int>>(std::size_t(c.layers), {0, 120}));
        KeyZones::showMe(QStringLiteral("L"));
        KeyZones& window = *KeyZones::existing();
        EXPECT_EQ(window.size(), c.window);
        // The drawn buttons' look makes them 20 high.
        EXPECT_EQ(window.ExitC->geometry(), QRect(515, c.okTop, 52, 20));
        // The editor starts at 35 and is 596 wide, so it ends at the window's right edge, 631,
        // whatever the number of rows.
        EXPECT_EQ(window.KeyZ->geometry(), QRect(35, 0, 596, 17 * c.layers + 42));
        EXPECT_EQ(window.Chno->geometry(), QRect(0, 0, 31, 17 * c.layers + 42));
        // The last row's number stands beside it.
        const QImage shown = window.grab().toImage();
        // Looks for a pixel that differs from the background in the strip left of the editor. With
        // two layers the rows searched are 61 to 69, just around the second number, so a number
        // drawn only for the first row does not pass.
        bool numbered = false;
        for (int x = 7; x < 31; ++x)
            for (int y = 52 + 17 * (c.layers - 1) - 8; y <= 52 + 17 * (c.layers - 1); ++y)
                numbered = numbered || shown.pixelColor(x, y) != QColor::fromRgb(0x191A1C);
        EXPECT_TRUE(numbered);
        window.close();
    }
}

TEST_F(KeyZonesWindow, ADraggedEndIsSentAtEveryKeyItReachesAndStopsAtTheTopKey)
{
    struct Case {
        const char* name;
        int layer;
        bool high;
        QList<int> keys; // the keys the pointer passes over
        QList<int> sent;
        std::pair<int, int> zone; // as shown and stored afterwards
    };
    // The cases share one editor and run in this order, each starting from the zone the one before
    // left. Layer 3 goes from 36-60 to 40-60, then 33-60, then 33-61, and layer 0 from 100-118 to
    // 100-120, then 100-119. Keys beyond a limit send nothing: from 120, passing over 127 and 120
    // leaves the end where it is, and only 119 is a change.
    const Case cases[] = {
        {"low end up four keys", 3, false, {37, 38, 39, 40}, {37, 38, 39, 40}, {40, 60}},
        {"low end down", 3, false, {35, 33}, {35, 33}, {33, 60}},
        {"a key passed twice", 3, true, {61, 62, 61}, {61, 62, 61}, {33, 61}},
        {"high end past the top", 0, true, {119, 120, 121, 125, 127}, {119, 120}, {100, 120}},
        {"back down from past the top", 0, true, {127, 120, 119}, {119}, {100, 119}},
        {"low end pushed against the high end", 1, false, {51, 52, 53, 60}, {51, 52}, {52, 52}},
        {"high end pushed against the low end", 2, true, {60, 55, 54}, {60}, {60, 60}},
    };
    pageWithZones({{100, 118}, {50, 52}, {60, 70}, {36, 60}});
    KeyZones::showMe(QStringLiteral("L"));
    KeyZoneClass& editor = *KeyZones::existing()->KeyZ;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.clearSent();
        // parameterMessages starts from an empty map on each call, so an address controller left
        // out of this case's bytes would read as 0 and fail the comparison. The address therefore
        // has to go out again in each case.
        NRPN_Module::NRPN_1 = 0;
        DragZoneEnd(editor, c.layer, c.high, c.keys);
        QList<Message> expected;
        for (int key : c.sent)
            expected << key_zone_drag::ZoneEndMessage(c.layer, c.high, key);
        // The low end of layer 3 at key 37 is expected as page 2, layer 3, 1/0/3 = 37, sent as
        // 8229, which is 64 in controller 118 and 37 in 119.
        EXPECT_EQ(parameterMessages(backend.sent(), Channel), expected);
        const auto at = std::size_t(c.layer);
        // Both the editor's ends and the layer's values 106 and 107 are compared, since either
        // could be right alone.
        EXPECT_EQ(std::make_pair(editor.ValueL[at], editor.ValueR[at]), c.zone);
        const auto& stored = edited(Channel).LAY_X[at].DAT_L;
        EXPECT_EQ(std::make_pair(stored[106], stored[107]), c.zone);
    }
}

TEST_F(KeyZonesWindow, AnotherModeFillsNoRowAndSendsNothing)
{
    pageWithZones({{36, 60}, {61, 96}});
    KeyZones::showMe(QStringLiteral("S"));
    KeyZones& window = *KeyZones::existing();
    EXPECT_EQ(window.Typex, QStringLiteral("S"));
    EXPECT_EQ(window.CCount, 0);
    EXPECT_EQ(window.KeyZ->ChannelCount, 1) << "the editor as it was made";
    EXPECT_EQ(window.size(), QSize(631, 105));
    // The editor still has its one row, so there is a handle to take. The drag must reach neither
    // the keyboard nor layer 0, whose high end stays 60.
    DragZoneEnd(*window.KeyZ, 0, true, {100, 90});
    EXPECT_EQ(parameterMessages(backend.sent(), Channel), QList<Message>{});
    EXPECT_EQ(edited(Channel).LAY_X[0].DAT_L[107], 60);
}

TEST_F(KeyZonesWindow, ItAndTheLayerMonitorCloseWithTheProgramCommonPage)
{
    // Closing the page reaches the other windows through this hook, so it is connected to the
    // function that closes windows by name.
    setStandInHook(AppView::Slot, this, &AppView::Hooks::CloseWindow, &EditorCleanUp::CloseWindowsNamed);
    PrgCOMM& page = pageWithZones({{0, 120}});
    emit page.ButC[PrgCOMM::KZonesButton]->Click();
    emit page.ButC[PrgCOMM::MonitorButton]->Click();
    // A QPointer turns null when its widget is destroyed, which lets the checks below tell a
    // deleted window from a hidden one.
    QPointer<QWidget> zones = KeyZones::existing();
    QPointer<QWidget> monitor = WhatPlay::existing();
    ASSERT_TRUE(zones && monitor);
    EXPECT_EQ(Declaration_Module::WhatPlay_Win, 1);
    page.close();
    // Deletion put off with deleteLater needs an event loop to run. Delivering the deferred
    // deletes here makes it happen before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(zones);
    EXPECT_FALSE(monitor);
    EXPECT_EQ(Declaration_Module::KeyZones_Win, 0);
    EXPECT_EQ(Declaration_Module::WhatPlay_Win, 0);
}

TEST_F(KeyZonesWindow, IsDrawnAsAUserSeesIt)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    pageWithZones({{0, 120}, {36, 60}, {61, 96}, {21, 108}, {48, 48}});
    KeyZones::showMe(QStringLiteral("L"));
    EXPECT_TRUE(KeyZones::existing()->grab().save(folder + QStringLiteral("/KeyZones.png")));
}

} // namespace keyzones_test
