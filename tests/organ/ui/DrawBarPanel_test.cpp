// The drawbar panel: what it hosts and hits (shown controls only, borders
// excluded), the background it builds (caption, housing, footages centred
// over the drawbars), what it redraws when a value or a visibility changes,
// and which of its controls wait for the timed send.
#include "organ/ui/OrganPanelFixture.h"

#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"
#include "organ/ui/KBC_DrawBarCon.h"

#include <QFontMetrics>

namespace drawbar_panel_test {

using namespace organ_panel_fixture;
using namespace New_ProgramModule;

using DrawnControlTesting::difference;
using DrawnControlTesting::image;

constexpr QRgb FootageColour = 0x00ABDF;

// Delivers a synthetic mouse move with no button down, so the panel takes it as hovering and not
// as a drag. sendEvent() handles it before returning, so callers can check the result on the next
// line.
void hover(QWidget& panel, QPoint at)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(at), panel.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&panel, &event);
}

// The tests write straight into the shared control table through organ() and storedK(), then
// compare the panel's pixels and its sends with what they wrote.
class DrawBarPanel : public OrganPanelFixture {
protected:
    KBC_DrawBarCon& openPanel()
    {
        // Painting here, and not whenever the event loop gets to it, gives the tests a drawn
        // Surface() to take their first snapshot from.
        KBC_DrawBarCon& panel = open<KBC_DrawBarCon>();
        panel.repaint();
        return panel;
    }
    static QRect rectOf(int id)
    {
        const QvSVirPRGCont& c = organ(id);
        return {c.Left, c.Top, c.width, c.Height};
    }
    void TearDown() override
    {
        // Tests hide drawbars in a table that outlives the panel. Restoring the flags here, and
        // not in the test bodies, also covers a test that a failed ASSERT leaves early. Control 7
        // is outside this range, so a test that shows it must hide it again itself.
        for (int id = 72; id <= 80; ++id)
            organ(id).Visible = true;
        OrganPanelFixture::TearDown();
    }
};

TEST_F(DrawBarPanel, HostsItsTwentyControlsAndHitsOnlyShownOnesStrictlyInside)
{
    KBC_DrawBarCon& panel = openPanel();
    EXPECT_EQ(panel.objectName(), "KBC_DrawBar");
    EXPECT_EQ(panel.geometry(), QRect(264, 387, 740, 280));
    // The order counts as well as the ids: drawbars first, then 7 and 8, then the knobs.
    EXPECT_EQ(panel.CntP(), (std::vector<int>{72, 73, 74, 75, 76, 77, 78, 79, 80, 7, 8, 14, 15, 16, 17, 18, 19, 20,
                                              21, 22}));
    // One less than the twenty ids above: this is the index of the last entry, not the number of
    // entries.
    EXPECT_EQ(panel.CntPCount(), 19);
    // Only the knobs' own layout holds their sends back.
    for (int id : panel.CntP())
        EXPECT_EQ(panel.Control(id)->BlockDragSend, id >= 14 && id <= 22) << id;

    // Each row gives a point and the id expected there, -1 for none. Both borders miss: for the
    // 16' drawbar x = 176 and x = 216 fail while 177 hits. Row 193 lies between drawbar and knob
    // and belongs to neither; 192 is still the drawbar, 194 already the knob.
    expectHits(panel, {
                          {"inside the 16' drawbar", 177, 30, 72},
                          {"its left edge", 176, 100, -1},
                          {"its right edge", 216, 100, -1},
                          {"its top edge", 196, 29, -1},
                          {"between a drawbar and its knob", 196, 193, -1},
                          {"the drawbar's last row", 196, 192, 72},
                          {"the knob's first row", 196, 194, 14},
                          {"the 1' drawbar", 628, 100, 80},
                          {"the knob under it", 630, 250, 22},
                          {"the knob's bottom edge", 630, 273, -1},
                          {"between two drawbars", 221, 100, -1},
                          {"Steps", 60, 50, 8},
                          {"the caption", 40, 15, -1},
                          {"the mode's place, off the panel", -400, 50, -1},
                      });
    // The flag is set directly, with no call to the panel, so the lookup has to read it afresh
    // each time.
    organ(73).Visible = false;
    EXPECT_EQ(panel.FindControl(250, 100), -1) << "a hidden drawbar is not hit";
    organ(7).Visible = true;
    EXPECT_EQ(panel.FindControl(-400, 50), 7) << "the mode is listed; only its place keeps it out of reach";
    organ(7).Visible = false;
}

TEST_F(DrawBarPanel, FootagesAreCentredOverTheirDrawbarsTruncatingTheHalfPixel)
{
    // A column is 40 wide, so the offset is (40 - width) / 2 in integer division, which drops the
    // fraction towards zero. Width 17 gives 11.5, cut to 11, hence 187; width 43 gives -1.5, cut
    // to -1, hence 175. Rounding down would give 174 there, and 175 for width 41.
    const struct {
        int left, width, expected;
    } cases[] = {
        {176, 17, 187}, {176, 43, 175}, // -1.5 goes to -1
        {176, 40, 176}, {176, 41, 176}, // -0.5 goes to 0
        {176, 39, 176}, {230, 0, 250},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KBC_DrawBarCon::FootageLeft(c.left, c.width), c.expected) << c.left << " " << c.width;

    // On the background each footage stands within its column's reach, the
    // columns in order.
    KBC_DrawBarCon& panel = openPanel();
    QFont font = DrawingHelpers::PixelFont(10, true);
    // Has to come before the metrics are built, as QFontMetrics keeps the font as it was at
    // construction. The widths must match the drawn captions or the computed starts would be off.
    font.setItalic(true);
    const QFontMetrics metrics(font);
    for (int i = 0; i < 9; ++i) {
        const int left = organ(72 + i).Left;
        const QString caption = QString::fromLatin1(KBC_DrawBarCon::Footages[std::size_t(i)]);
        const int start = KBC_DrawBarCon::FootageLeft(left, metrics.horizontalAdvance(caption));
        EXPECT_TRUE(holds(panel.Pic, QRect(start, 5, metrics.horizontalAdvance(caption), 13), FootageColour))
            << caption.toStdString();
        // These six columns begin 4 pixels past the 40-wide drawbar, x = 220 to 225 for the first.
        // A caption that is shifted or too wide would leave its colour here.
        EXPECT_FALSE(holds(panel.Pic, QRect(left + 44, 5, 6, 13), FootageColour)) << "gap after " << i;
    }
    EXPECT_EQ(KBC_DrawBarCon::Footages[1], std::string("5 1/3'"));
    EXPECT_EQ(KBC_DrawBarCon::Footages[8], std::string("1'"));
}

TEST_F(DrawBarPanel, TheBackgroundLaysTheHousingBehindTheDrawbarsUnderTheCaption)
{
    KBC_DrawBarCon& panel = openPanel();
    // Fatal, because the pixel reads below go as far as x = 739 and would leave a smaller picture.
    ASSERT_EQ(panel.Pic.size(), QSize(740, 280));
    EXPECT_TRUE(holds(panel.Pic, QRect(33, 9, 80, 13), Global_Module::GetGrpCaptionColor().rgb()))
        << "\"DRAWBARS\" over the steps switch";

    // The pieces begin at 150, 160 and 660; the middle strip is stretched
    // across, so each of its columns repeats the strip's first.
    const QImage left = image(Pictures::DrawBarBack_L());
    const QImage middle = image(Pictures::DrawBarBack_M());
    const QImage right = image(Pictures::DrawBarBack_R());
    ASSERT_GE(middle.width(), 14);
    ASSERT_GE(middle.height(), 176);
    const QImage pic = panel.Pic.convertToFormat(QImage::Format_ARGB32);
    // A row within the pieces, which are laid 22 pixels down: row 88 of a piece is row 110 of the
    // background.
    const int row = 88;
    EXPECT_EQ(pic.pixel(152, 22 + row), left.pixel(2, row)) << "the left end at 150";
    // The strip's first and last columns and one between. 659 is the last before the right end
    // begins at 660.
    for (int x : {160, 400, 659})
        EXPECT_EQ(pic.pixel(x, 22 + row), middle.pixel(0, row)) << "the middle at " << x;
    for (int x : {0, 5, 40, 79})
        EXPECT_EQ(pic.pixel(660 + x, 22 + row), right.pixel(x, row)) << "the right end at " << 660 + x;
}

TEST_F(DrawBarPanel, RedrawsOneControlAtOnceButNoHiddenDrawbar)
{
    KBC_DrawBarCon& panel = openPanel();
    const struct {
        const char* what;
        int id;
        bool visible;
        bool drawn;
    } cases[] = {
        {"a shown drawbar", 73, true, true},
        {"a hidden drawbar", 73, false, false},
        {"the steps switch", 8, true, true},
        {"the mode, off the panel", 7, false, false},
    };
    for (const auto& c : cases) {
        organ(c.id).Visible = c.visible;
        // Swaps between Min and Min + 1, so the stored value differs from the previous one and a
        // shown control has something new to paint.
        storedK(c.id) = storedK(c.id) == organ(c.id).Min ? organ(c.id).Min + 1 : organ(c.id).Min;
        // A separate copy, since the call below draws into the surface itself.
        const QImage before = panel.Surface().copy();
        panel.Par_SetValueK(c.id);
        const QRect changed = difference(before, panel.Surface());
        EXPECT_EQ(!changed.isEmpty(), c.drawn) << c.what;
        if (c.drawn)
            EXPECT_TRUE(rectOf(c.id).contains(changed)) << c.what << ": only its own rectangle";
        // Puts the defaults back for the next case; of the controls used here only 7 is normally
        // hidden.
        organ(c.id).Visible = c.id != 7;
        storedK(c.id) = organ(c.id).Min;
    }
}

TEST_F(DrawBarPanel, EveryStepShowsTheHandleAboveTheValueBox)
{
    KBC_DrawBarCon& panel = openPanel();
    // The line across the brown handle, drawn in one flat colour; the value
    // box takes the control's last 16 rows, the shadow band its first 18.
    constexpr QRgb HandleLine = 0xF0E6D2;
    const QvSVirPRGCont& bar = organ(72);
    // What remains between the two bands. With the top at 29 and a height of 164 this is 130 rows,
    // 47 to 176, and the value box starts at 177.
    const QRect clear(bar.Left, bar.Top + 18, bar.width, bar.Height - 18 - 16);
    for (int value = 0; value <= 8; ++value) {
        // The value is stored first because Par_SetValueK() is given just the id.
        storedK(72) = value;
        panel.Par_SetValueK(72);
        EXPECT_TRUE(holds(panel.Surface(), clear, HandleLine)) << value;
    }
}

TEST_F(DrawBarPanel, AHiddenDrawbarLeavesTheHousingAndIsOutOfReachUntilShownAgain)
{
    KBC_DrawBarCon& panel = openPanel();
    storedK(73) = 2;
    panel.Par_SetValueK(73);
    const QRect place = rectOf(73);
    const QImage shown = panel.Surface().copy(place);
    // Without a visible difference between drawbar and background, the comparisons below would
    // prove nothing.
    ASSERT_NE(shown, panel.Pic.copy(place));

    panel.Par_SetVisibleK(73, false);
    EXPECT_FALSE(organ(73).Visible);
    panel.repaint();
    EXPECT_EQ(panel.Surface().copy(place), panel.Pic.copy(place)) << "the background strip shows";
    const QPoint inside(place.center());
    press(panel, inside);
    EXPECT_EQ(panel.Cur_Cnt, -1);
    EXPECT_FALSE(wheel(panel, inside));
    // Set beforehand so that a hover which arms the control would be seen to clear it.
    ACT_READY = true;
    hover(panel, inside);
    EXPECT_FALSE(ACT_READY) << "hovering arms nothing";
    EXPECT_EQ(storedK(73), 2);
    // Changed while hidden, so that the drawbar, once shown, must look different from the picture
    // taken at value 2.
    storedK(73) = 6;
    panel.Par_SetValueK(73);
    EXPECT_EQ(panel.Surface().copy(place), panel.Pic.copy(place)) << "a redraw of a hidden drawbar draws nothing";

    panel.Par_SetVisibleK(73, true);
    const QImage atOnce = panel.Surface().copy(place);
    EXPECT_NE(atOnce, panel.Pic.copy(place));
    EXPECT_NE(atOnce, shown) << "drawn at once with its current value";
    // A full repaint has to give the same pixels as the single redraw made on showing.
    panel.repaint();
    EXPECT_EQ(panel.Surface().copy(place), atOnce);
}

TEST_F(DrawBarPanel, OnlyTheKnobsWaitForTheTimerAndTheWheelIsNeverTaken)
{
    KBC_DrawBarCon& panel = openPanel();
    // Starting from zero, any positive value after the drag must come from the drag.
    storedK(14) = 0;
    organ(14).mValue = 0;
    const QPoint knob = knobCentre(organ(14));

    // A drag step that leaves the knob where it is hands nothing over; one
    // that turns it does, and only the timer sends it.
    press(panel, knob);
    ASSERT_EQ(panel.Cur_Cnt, 14);
    drag(panel, knob);
    EXPECT_FALSE(sender.ParTimer.isActive());
    // Ten pixels up, as y grows downwards; moving up raises the value.
    drag(panel, knob - QPoint(0, 10));
    EXPECT_GT(storedK(14), 0);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(sender.ParRef, &organ(14));
    // Drops what the drag handed over, so an active timer after the release can only be the
    // release's doing.
    sender.Cancel();
    release(panel, knob - QPoint(0, 10));
    EXPECT_TRUE(sender.ParTimer.isActive()) << "the release hands it over in any case";
    // Called directly, so the test need not wait for the timer to run out. One message is
    // expected, carrying the value stored at that moment.
    sender.ParTimer_Action();
    const std::vector<std::string> atTick = sent();
    EXPECT_EQ(atTick, std::vector<std::string>{directly(14, storedK(14))});
    // False means the event was not taken, yet the step still reaches the timer, as the next line
    // checks.
    EXPECT_FALSE(wheel(panel, knob));
    EXPECT_TRUE(sender.ParTimer.isActive()) << "every wheel step over a knob is handed over";
    sender.Cancel();
    clear();

    // A drawbar, the steps switch: sent as they change, never handed over.
    storedK(72) = 0;
    press(panel, {196, 60});
    ASSERT_EQ(panel.Cur_Cnt, 72);
    drag(panel, {196, 150});
    release(panel, {196, 150});
    EXPECT_NE(storedK(72), 0);
    EXPECT_FALSE(sent().empty()) << "the drawbar is sent from the drag";
    EXPECT_FALSE(sender.ParTimer.isActive());
    EXPECT_FALSE(wheel(panel, {196, 100}));
    EXPECT_FALSE(sender.ParTimer.isActive());
    clear();
    storedK(8) = 0;
    // Its value, under its caption, toggles.
    press(panel, {60, 60});
    release(panel, {60, 60});
    EXPECT_EQ(storedK(8), 1);
    EXPECT_FALSE(sent().empty());
    EXPECT_FALSE(sender.ParTimer.isActive());

    // Off every control: refused, and what follows the press changes nothing.
    clear();
    EXPECT_FALSE(wheel(panel, {40, 150})) << "not taken over the background either";
    const int before = storedK(72);
    // Row 193 is the gap between drawbar and knob, so the press picks no control. The drag then
    // moves onto drawbar 72, which must stay as it was: the control is chosen at the press, not by
    // where the pointer goes later.
    press(panel, {196, 193});
    EXPECT_EQ(panel.Cur_Cnt, -1);
    drag(panel, {196, 60});
    release(panel, {196, 60});
    EXPECT_EQ(storedK(72), before);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(sender.ParTimer.isActive());
}

} // namespace drawbar_panel_test
