// The organ editor's drawn panels (tone wheel, EQ, percussion and key click)
// over the program tables in their organ-mode layout: what each hosts and
// hits, how its background is built, what it redraws, and what reaches the
// keyboard when its controls are pressed, dragged, released, turned by the
// wheel or chosen from a menu.
#include "organ/ui/OrganPanelFixture.h"

namespace organ_panels_test {

using namespace organ_panel_fixture;
using OrganParameterRuns::messages;
using namespace New_ProgramModule;

using OrganPanelsTest = OrganPanelFixture;

TEST_F(OrganPanelsTest, ToneWheelHostsThreeTablesAndHitsTheFirstOfOverlappingControls)
{
    KBC_ToneWhCon& panel = open<KBC_ToneWhCon>();
    EXPECT_EQ(panel.geometry(), QRect(4, 62, 394, 210));
    // Ids 0 and 2 are layer controls, 13, 23, 25 and 85 organ ones, and 37, 53 and 100 common
    // ones. The order matters, since the first hit in it wins.
    EXPECT_EQ(panel.CntP(), (std::vector<int>{0, 2, 13, 23, 25, 85, 37, 53, 100}));
    EXPECT_EQ(panel.CntPCount(), 8);
    // The background picture is 30 pixels wider than the panel's 394, so its size cannot stand in
    // for the panel's.
    EXPECT_EQ(panel.Pic.size(), QSize(424, 210));
    EXPECT_EQ(panel.TableOf(0), &QVSLAY);
    EXPECT_EQ(panel.TableOf(13), &QVSDW6);
    // A table being found does not mean that the panel hosts the id; CntP() is what tells that.
    // For an id it does not list, TableOf() gives null, as for 28 below, and a caller has to allow
    // for it.
    EXPECT_EQ(panel.TableOf(3), &QVSDW6) << "listed, though not hosted";
    EXPECT_EQ(panel.TableOf(37), &QVSCOM);
    EXPECT_EQ(panel.TableOf(28), nullptr);
    EXPECT_EQ(panel.Control(37), &QVSCOM[37]) << "common 37, not organ 37";
    for (int id : panel.CntP())
        EXPECT_TRUE(panel.Control(id)->BlockDragSend) << id;

    // At 200, 111 two controls overlap, and 2 wins because it stands before 85 in the list. At y =
    // 171 two controls only touch, and the shared edge hits neither.
    expectHits(panel, {
                          {"Upper XPose over Lower XPose", 200, 111, 2},
                          {"inside Lower XPose only", 200, 100, 85},
                          {"Organ Map's bottom edge, Wheel Vol Map's top", 100, 171, -1},
                          {"inside Organ Map", 100, 160, 13},
                          {"inside Wheel Vol Map", 100, 172, 23},
                          {"Upper Vol's left edge", 21, 100, -1},
                          {"inside Upper Vol", 22, 100, 25},
                          {"Globals", 200, 16, 100},
                          {"Bend Range Dn", 300, 180, 53},
                          {"the caption", 40, 15, -1},
                          {"Num of Tone Wheels, parked far left", -1500, 70, -1},
                      });
    // The hit test does not look at Visible here, although a refresh of an organ control on this
    // panel does.
    organ(25).Visible = false;
    EXPECT_EQ(panel.FindControl(22, 100), 25) << "a hidden control is still hit";
    organ(25).Visible = true;
}

TEST_F(OrganPanelsTest, EQHostsTwelveKnobsAndDrawsItsBandsOnTheSkinOnly)
{
    KBC_EQCon& panel = open<KBC_EQCon>();
    EXPECT_EQ(panel.geometry(), QRect(398, 62, 610, 210));
    EXPECT_EQ(panel.CntP(), (std::vector<int>{28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 64, 65}));
    EXPECT_EQ(panel.CntPCount(), 11);
    EXPECT_EQ(panel.Pic.size(), QSize(612, 210));
    expectHits(panel, {
                          {"first Para Mid gain's left edge", 180, 50, -1},
                          {"inside it", 181, 50, 30},
                          {"Low Shelf width", 100, 100, 64},
                          {"High Shelf width", 540, 100, 65},
                          {"between two knobs", 170, 120, -1},
                          {"a band caption", 50, 18, -1},
                      });
    // The separators sit left of the Para Mid and High Shelf knobs, clear of
    // every knob, and the captions above them.
    for (int x : {165, 310, 457}) {
        EXPECT_EQ(panel.Pic.pixel(x, 100) & 0xFFFFFF, 0x727272u) << x;
        EXPECT_EQ(panel.FindControl(x, 100), -1) << x;
    }
    EXPECT_TRUE(holds(panel.Pic, QRect(45, 10, 50, 13), Global_Module::GetGrpCaptionColor().rgb()))
        << "\"Low Shelf\" stands over its band";
}

TEST_F(OrganPanelsTest, PercussionHostsTwentyNineControlsAndRefusesPressesOffThem)
{
    KBC_PercCon& panel = open<KBC_PercCon>(387);
    // One id, then 24 for the grid, then four more make 29, and CntPCount() again reports the last
    // index, 28.
    std::vector<int> ids{9};
    for (int id = 40; id <= 63; ++id)
        ids.push_back(id);
    ids.insert(ids.end(), {66, 81, 82, 83});
    EXPECT_EQ(panel.CntP(), ids);
    EXPECT_EQ(panel.CntPCount(), 28);
    EXPECT_EQ(panel.geometry(), QRect(4, 387, 1004, 350)) << "sized from the page's rectangle 10";
    EXPECT_EQ(panel.Pic.size(), QSize(1004, 350));
    expectHits(panel, {
                          {"the second row's level knob", 300, 100, 53},
                          {"its left edge", 283, 100, -1},
                          {"the row caption Loud+Fast", 230, 60, -1},
                          {"Percussion On/Off", 40, 40, 43},
                          {"Key Click On/Off", 640, 60, 9},
                          {"Random", 800, 200, 83},
                          {"Note Release", 700, 310, 82},
                      });

    // Captions over the skin, beside the controls.
    EXPECT_TRUE(holds(panel.Pic, QRect(24, 10, 60, 13), Global_Module::GetGrpCaptionColor().rgb())) << "Percussion";
    EXPECT_TRUE(holds(panel.Pic, QRect(620, 10, 60, 13), Global_Module::GetGrpCaptionColor().rgb())) << "Key Click";
    // The bare skin at the same size serves as the reference. A row caption only has to differ
    // from it, so the check does not depend on the font. The rows lie 79 pixels apart, at 53, 132,
    // 211 and 290.
    const QImage skin = Graphics_Module::GroupSkinImage(1004, 350);
    for (int row = 0; row < 4; ++row) {
        const QRect caption(213, 53 + 79 * row, 60, 12);
        EXPECT_NE(panel.Pic.copy(caption), skin.copy(caption)) << "row caption " << row;
    }

    const int before = storedK(53);
    press(panel, {230, 60});
    EXPECT_EQ(panel.Cur_Cnt, -1);
    // The move and the release follow although the press chose nothing. With no current control
    // they must not store, send or start the timer.
    drag(panel, {300, 40});
    release(panel, {300, 40});
    EXPECT_EQ(storedK(53), before);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(sender.ParTimer.isActive()) << "no release of a refused press reaches the panel";
}

TEST_F(OrganPanelsTest, ADraggedOrganKnobGoesOutOncePerTickAndAgainAfterTheRelease)
{
    KBC_EQCon& panel = open<KBC_EQCon>();
    const QPoint at = knobCentre(organ(30));
    press(panel, at);
    ASSERT_EQ(panel.Cur_Cnt, 30);
    drag(panel, at - QPoint(0, 10));
    const int first = storedK(30);
    EXPECT_GT(first, 0) << "dragging up raises the gain";
    EXPECT_TRUE(sent().empty()) << "a drag step only stores";
    EXPECT_EQ(sender.ParRef, &organ(30));
    ASSERT_TRUE(sender.ParTimer.isActive());
    // This second step comes before any tick, so the first value is replaced in the store and
    // never goes out. The tick below sends the second.
    drag(panel, at - QPoint(0, 20));
    const int second = storedK(30);
    EXPECT_GT(second, first);
    sender.ParTimer_Action();
    drag(panel, at - QPoint(0, 30));
    const int third = storedK(30);
    sender.ParTimer_Action();
    // Copied now, because the comparison further down calls directly(), which empties the back
    // end.
    const std::vector<std::string> ticks = sent();

    // Held still, the value does not change and nothing is handed over; the
    // release hands it over all the same.
    drag(panel, at - QPoint(0, 30));
    EXPECT_FALSE(sender.ParTimer.isActive());
    // A release hands the value over without asking whether it changed. The last tick therefore
    // repeats the third value, making three messages in all for four drag steps and one release.
    release(panel, at - QPoint(0, 30));
    EXPECT_TRUE(sender.ParTimer.isActive());
    EXPECT_EQ(panel.Cur_Cnt, 30) << "kept after the release";
    sender.ParTimer_Action();
    const std::vector<std::string> all = sent();

    EXPECT_EQ(ticks, (std::vector<std::string>{directly(30, second), directly(30, third)}))
        << "one message a tick, with the value of that moment";
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(all.back(), directly(30, third));
}

TEST_F(OrganPanelsTest, TheWheelTurnsTheControlUnderThePointerAndIsTakenOverTheBackground)
{
    KBC_ToneWhCon& panel = open<KBC_ToneWhCon>();
    storedK(25) = 0;
    EXPECT_TRUE(wheel(panel, {300, 60})) << "over the background";
    EXPECT_FALSE(sender.ParTimer.isActive());
    EXPECT_TRUE(sent().empty());

    // The last press was on a layer control; the wheel goes to Upper Vol.
    press(panel, {100, 40});
    release(panel, {100, 40});
    sender.Cancel();
    clear();
    // The result is the reverse of the one over the background: there the event is accepted though
    // nothing turns, here it is left unaccepted though the value rises from 0 to 1.
    EXPECT_FALSE(wheel(panel, {50, 100})) << "a control leaves the wheel to what holds the panel";
    EXPECT_EQ(storedK(25), 1);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(sender.ParRef, &organ(25));
    sender.ParTimer_Action();
    const std::vector<std::string> atTick = sent();
    EXPECT_EQ(atTick, std::vector<std::string>{directly(25, 1)});

    // A wheel step that cannot move the value still hands it over.
    storedK(25) = organ(25).mValue = 24;
    wheel(panel, {50, 100});
    EXPECT_EQ(storedK(25), 24);
    EXPECT_TRUE(sender.ParTimer.isActive());
}

TEST_F(OrganPanelsTest, LayerAndCommonControlsSendEachChangeOnceAndAtOnce)
{
    KBC_ToneWhCon& panel = open<KBC_ToneWhCon>();
    PRG_COM[Channel][100] = 0;
    // The Globals LED toggles on its release.
    const QvSVirPRGCont& globals = QVSCOM[100];
    // The point lies five pixels inside the LED part, found from the control's corner plus the
    // part's own offset.
    const QPoint led(globals.Left + globals.KnLeft + 5, globals.Top + globals.KnTop + 5);
    press(panel, led);
    release(panel, led);
    EXPECT_EQ(PRG_COM[Channel][100], 1);
    const std::vector<std::string> toggled = sent();
    // Press and release together give a single message: the value goes out with the toggle, and
    // the hold set on opening neither delays nor doubles it.
    EXPECT_EQ(toggled.size(), 1u);
    EXPECT_FALSE(sender.ParTimer.isActive()) << "nothing is left to send again";

    // A wheel step on "Bend Range Up" goes out once.
    QvSVirPRGCont& bend = QVSCOM[37];
    PRG_COM[Channel][37] = bend.mValue = 2;
    clear();
    wheel(panel, {bend.Left + bend.width / 2, bend.Top + bend.Height / 2});
    EXPECT_EQ(PRG_COM[Channel][37], 3);
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_FALSE(sender.ParTimer.isActive());
}

TEST_F(OrganPanelsTest, AValueChosenFromAnOrganMenuReachesTheKeyboard)
{
    KBC_ToneWhCon& panel = open<KBC_ToneWhCon>();
    storedK(13) = 0;
    // Has to exist before the press, because the menu is opened and answered within it: the chosen
    // value is already stored when press() returns.
    AnsweringMenu menu;
    menu.path = {"Vob's"};
    // The value box at the right end of "Organ Map".
    const QvSVirPRGCont& map = organ(13);
    press(panel, {map.Left + map.width - 5, map.Top + 10});
    // The stored value is the entry's place in the menu counted from 0, so the third caption gives
    // 2.
    EXPECT_EQ(storedK(13), 2);
    QStringList shown;
    for (const auto& item : menu.shown)
        shown << item.caption;
    EXPECT_EQ(shown, (QStringList{"Equal", "Dask's", "Vob's", "Orun's"}));
    // Choosing from a menu follows the same path as a drag for organ controls: the value is
    // stored, handed to the sender and goes out at the next tick.
    EXPECT_TRUE(sent().empty());
    ASSERT_EQ(sender.ParRef, &organ(13));
    sender.ParTimer_Action();
    const std::vector<std::string> atTick = sent();
    EXPECT_EQ(atTick, std::vector<std::string>{directly(13, 2)});
}

TEST_F(OrganPanelsTest, ClosingFreesTheLayerAndCommonControlsOnly)
{
    KBC_ToneWhCon& tone = open<KBC_ToneWhCon>();
    KBC_EQCon& eq = open<KBC_EQCon>();
    tone.Event_Close();
    eq.Event_Close();
    for (int id : {0, 2, 37, 53, 100})
        EXPECT_FALSE(tone.Control(id)->BlockDragSend) << id;
    for (int id : {13, 23, 25, 85})
        EXPECT_TRUE(tone.Control(id)->BlockDragSend) << id;
    // Id 37 is on both panels. The first loop found the tone wheel's 37, a common control, freed,
    // while this panel's 37 is still held: one number, two controls in different tables.
    for (int id : eq.CntP())
        EXPECT_TRUE(eq.Control(id)->BlockDragSend) << id;

    // Opening sets the hold again on all of the panel's controls, including those that closing had
    // freed.
    KBC_ToneWhCon& again = open<KBC_ToneWhCon>();
    for (int id : again.CntP())
        EXPECT_TRUE(again.Control(id)->BlockDragSend) << id;
}

TEST_F(OrganPanelsTest, RedrawsReachOnlyTheControlsEachPanelShows)
{
    KBC_PercCon& perc = open<KBC_PercCon>(62);
    KBC_ToneWhCon& tone = open<KBC_ToneWhCon>(420);
    perc.repaint();
    tone.repaint();
    auto surfaceOf = [](const OrganPanel& p) { return p.Surface().copy(); };
    auto rectOf = [](const QvSVirPRGCont& c) { return QRect(c.Left, c.Top, c.width, c.Height); };

    // EQ gain 28 is of another group: nothing is drawn where it would stand.
    QImage before = surfaceOf(perc);
    storedK(28) = 100;
    // Id 28 is a valid organ value but not one this panel hosts, so the refresh has to drop it.
    perc.Par_SetValueK(28);
    EXPECT_EQ(surfaceOf(perc), before);

    storedK(53) = 200;
    perc.Par_SetValueK(53);
    const QRect changed = DrawnControlTesting::difference(before, surfaceOf(perc));
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_TRUE(rectOf(organ(53)).contains(changed)) << "only the knob's own rectangle";

    // The knob's redraw is now part of the surface, so a fresh snapshot is needed before the next
    // comparison.
    before = surfaceOf(perc);
    storedK(60) = -100;
    storedK(9) = 1;
    // Two values at different places were changed without a refresh, and this single call must
    // bring both up to date.
    perc.DisplayMe();
    const QRect all = DrawnControlTesting::difference(before, surfaceOf(perc));
    EXPECT_TRUE(all.intersects(rectOf(organ(60))));
    EXPECT_TRUE(all.intersects(rectOf(organ(9))));

    // The tone wheel skips a hidden organ control and draws common ones always.
    before = surfaceOf(tone);
    storedK(25) = -40;
    organ(25).Visible = false;
    // A refresh by id respects Visible on this panel, but a whole repaint does not, so the new
    // value appears only with the repaint below.
    tone.Par_SetValueK(25);
    EXPECT_EQ(surfaceOf(tone), before);
    // A whole repaint draws it all the same.
    tone.repaint();
    EXPECT_FALSE(DrawnControlTesting::difference(before, surfaceOf(tone)).isEmpty());
    organ(25).Visible = true;
    before = surfaceOf(tone);
    // Another new value is needed, since the repaint has already drawn -40 and drawing it again
    // would leave no difference to find.
    storedK(25) = -20;
    tone.Par_SetValueK(25);
    EXPECT_FALSE(DrawnControlTesting::difference(before, surfaceOf(tone)).isEmpty());
}

// The percussion panel with the ids it redraws noted, in order.
class NotingPercussion : public KBC_PercCon {
public:
    using KBC_PercCon::KBC_PercCon;
    std::vector<int> drawn;
    void Par_SetValue(int id) override
    {
        // Calls land here because DisplayMe() and Par_SetValueK() redraw through the virtual
        // Par_SetValue(). The id is noted before the base class draws, and the drawing itself
        // stays as it was.
        drawn.push_back(id);
        KBC_PercCon::Par_SetValue(id);
    }
};

TEST_F(OrganPanelsTest, PercussionRedrawsTheGridFirstAndOnlyItsOwnGroup)
{
    NotingPercussion& perc = open<NotingPercussion>();
    // The list is not emptied first, so the comparison also requires that opening and showing the
    // panel redraw nothing through Par_SetValue().
    perc.DisplayMe();
    std::vector<int> expected;
    for (int id = 40; id <= 63; ++id)
        expected.push_back(id);
    // The drawing order differs from the hosting order: id 9 comes first in CntP() but is drawn
    // after the grid.
    expected.insert(expected.end(), {9, 66, 81, 82, 83});
    EXPECT_EQ(perc.drawn, expected);

    perc.drawn.clear();
    // Only 43 is among the hosted ids. The other three must be dropped before they reach
    // Par_SetValue(), or they would be noted too.
    for (int id : {28, 72, 25, 43})
        perc.Par_SetValueK(id);
    EXPECT_EQ(perc.drawn, std::vector<int>{43});
}

TEST_F(OrganPanelsTest, RendersThePanels)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    const struct {
        int id, value;
    } values[] = {{25, -6}, {85, 12}, {13, 2}, {23, 1}, {30, 40}, {31, 57}, {32, -10}, {43, 1},
                  {47, 3},  {52, 200}, {56, 100}, {60, -30}, {41, 173}, {42, 99}, {9, 1}};
    // Stored before the panels exist, so their first painting already shows these values and no
    // refresh is needed.
    for (const auto& v : values)
        storedK(v.id) = v.value;
    open<KBC_ToneWhCon>(62);
    open<KBC_EQCon>(62);
    open<KBC_PercCon>(276);
    host.resize(1034, 640);
    // Saving gives false when the picture cannot be written, so a folder that does not exist fails
    // the test instead of passing unnoticed.
    EXPECT_TRUE(host.grab().save(folder + QStringLiteral("/organ-panels.png")));
}

} // namespace organ_panels_test
