// The step-pattern editor panel as a user meets it: arrow buttons that step
// and repeat, LEDs that switch steps off, the status line under the pointer,
// the length field and slider, the zoom, the function bar per pattern type,
// the key-entry hint and a function menu opened under its button. What the
// panel shows is read from its controls; what it edits from its Model.
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/SMSlidVClass.h"
#include "device/ProtocolNumbers.h"
#include "patterns/ui/PatGridClass.h"
#include "patterns/ui/PattShiftPanel.h"
#include "patterns/ui/SlidButClass.h"
#include "patterns/ui/SlidLabClass.h"
#include "patterns/ui/SliderGroupClass.h"
#include "support/ScriptedSeams.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace patt_shift_panel_test {

// Width in pixels of one step's column, shared by the rows of arrows, LEDs and sliders. stepAt(3)
// gives x = 3 * 21 + 10 = 73, inside the cell from 63 to 83. The length test relies on it too: 24
// steps make ButUp 504 pixels wide.
constexpr int kStep = 21;

// The middle of a step's cell in a step row.
QPoint stepAt(int step, int y = 5) { return {step * kStep + 10, y}; }

// Builds a fresh panel on a visible host for each test. Input goes in as mouse events on the child
// controls or as calls on the Model, and timer ticks are made by calling the timer's action, so no
// test waits on the clock.
class PattShiftPanelTest : public ::testing::Test {
protected:
    PattShiftPanelTest()
    {
        // Large enough to hold the panel whole: its right edge falls at 197 + 1039 = 1236 and its
        // lower edge at 2 + 386 = 388.
        host.resize(1250, 400);
        host.move(100, 50);
        // The host is the Qt parent and deletes the panel with itself, so the raw pointer must not
        // be deleted here.
        panel = new PattShiftPanel(&host);
        panel->setGeometry(197, 2, 1039, 386);
        // Shown last, so the panel appears along with its parent. The isVisible() checks need
        // this, since a child of a hidden window counts as not visible.
        host.show();
    }

    // A stored pattern as the choosers hand it over: its data block.
    void load(const std::vector<int>& steps)
    {
        // The explicit length matters: the literal begins with a zero byte, and without the 5 it
        // would be read as an empty string.
        QByteArray block("\0\1\1\0\0", 5);
        // Byte 5 holds the step count and the steps follow from byte 6, one signed byte each; an
        // off step of -128 is stored as 0x80.
        block.append(char(steps.size()));
        for (int v : steps)
            block.append(char(v & 0xFF));
        // Three zero bytes end the block, so 8 steps make 5 + 1 + 8 + 3 = 17 bytes.
        block.append(3, '\0');
        panel->Model.SetPattern(7, block, QStringLiteral("Pat"));
    }

    // QTest's zoom-slider moves: one Increment per notch, as a drag makes.
    void zoomTo(int value) { panel->ScrollV->Increment(value - panel->ScrollV->Value()); }

    // Reads the step as the Model holds it, counted from 0. An off step is stored as one below the
    // window's minimum: -128 in the full window, -13 at plus or minus 12.
    int value(int step) const { return panel->Model.StepVal[std::size_t(step)]; }
    // Row 0 of the LED grid: 0 is dark, 1 is lit, and other values such as 2 are lit in another
    // colour.
    int led(int step) const { return panel->PatLed->Cells.xValue[0][std::size_t(step)]; }
    // Joins the two status labels for one comparison. The step number shown counts from 1, so
    // index 3 with value 4 reads "4 4".
    QString status() const { return panel->StepNC->text() + QLatin1Char(' ') + panel->StepVC->text(); }

    QWidget host;
    PattShiftPanel* panel = nullptr;
};

// Each case presses an arrow on index 3 and compares the Model, the status line and the slider
// row, then checks that the repeat timer runs just as long as the button is held.
TEST_F(PattShiftPanelTest, ArrowButtonsStepWithinTheWindow)
{
    struct Case {
        const char* what;
        int zoom;
        bool up;
        int before, after;
        const char* shown;
    };
    // Zoom 11 is the window -127 to 127 and zoom 1 is -12 to 12. Off lies one below the minimum,
    // so an up press at zoom 1 takes -13 to -12, while a down press stops at the minimum and does
    // not switch the step off.
    const Case cases[] = {
        {"down one", 11, false, 5, 4, "4 4"},
        {"down at the minimum stays on", 11, false, -127, -127, "4 -127"},
        {"down on an off step leaves it off", 11, false, -128, -128, "4 NONE"},
        {"up one", 11, true, 5, 6, "4 6"},
        {"up on an off step comes on at the minimum", 11, true, -128, -127, "4 -127"},
        {"up at the maximum stays there", 11, true, 127, 127, "4 127"},
        {"up on an off step at plus or minus 12", 1, true, -13, -12, "4 -12"},
        {"up at plus or minus 12's maximum", 1, true, 12, 12, "4 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reloading clears what the case before left in step 3.
        load(std::vector<int>(8, 0));
        // The zoom comes before SetValue because the window decides what a value means: -13 is off
        // at zoom 1 but an ordinary value at zoom 11.
        zoomTo(c.zoom);
        panel->Model.SetValue(3, c.before);
        SlidButClass* row = c.up ? panel->ButUp : panel->ButDn;
        // Press and release are sent separately, because the value must change on the press and
        // the timer can be seen running only in between.
        QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, stepAt(3));
        EXPECT_EQ(value(3), c.after);
        EXPECT_EQ(status(), QLatin1String(c.shown));
        // The slider row keeps its own copy of the values, so it is compared apart from the Model.
        EXPECT_EQ(panel->PatSlid->Value[3], c.after) << "the slider follows";
        // Holds for the cases at a limit too: the timer starts even when the press could not move
        // the value.
        EXPECT_TRUE(panel->Timer1.isActive());
        QTest::mouseRelease(row, Qt::LeftButton, Qt::NoModifier, stepAt(3));
        EXPECT_FALSE(panel->Timer1.isActive());
    }
}

// The height of the press within the slider sets the value: the top pixel row gives the window's
// maximum and the bottom one its minimum.
TEST_F(PattShiftPanelTest, APressOnAStepSliderSetsTheStepEverywhere)
{
    struct Case {
        const char* what;
        int zoom;
        bool top;
        int after;
    };
    const Case cases[] = {
        {"top of the full window", 11, true, 127},
        {"bottom of the full window comes on", 11, false, -127},
        {"top at plus or minus 12", 1, true, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Step 1 starts off, so a lit LED afterwards comes from the press, and step 0 shows that
        // the neighbour is left alone.
        load({0, -128, 0});
        zoomTo(c.zoom);
        // height() - 1 is the last row inside the widget; height() itself would already lie
        // outside.
        const QPoint at = stepAt(1, c.top ? 0 : panel->PatSlid->height() - 1);
        QTest::mousePress(panel->PatSlid, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(panel->PatSlid, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(value(1), c.after);
        EXPECT_EQ(led(1), 1);
        EXPECT_EQ(status(), QStringLiteral("2 ") + QString::number(c.after));
        EXPECT_EQ(value(0), 0);
    }
}

// Starts three below the maximum, so one press and three ticks cover both the climb and the stop:
// 124, 125, then 126, 127, 127.
TEST_F(PattShiftPanelTest, AHeldUpButtonRepeatsEveryTickUntilTheMaximumOrTheRelease)
{
    load({0, 0, 124, 0});
    QTest::mousePress(panel->ButUp, Qt::LeftButton, Qt::NoModifier, stepAt(2));
    EXPECT_EQ(value(2), 125) << "+1 at once";
    EXPECT_EQ(panel->Timer1.interval(), 300);
    EXPECT_FALSE(panel->Timer1.isSingleShot());
    std::vector<int> seen;
    for (int tick = 0; tick < 3; ++tick) {
        // Makes the tick by hand; three of them stand for 900 ms of holding the button.
        panel->Timer1_Action();
        seen.push_back(value(2));
    }
    EXPECT_EQ(seen, (std::vector<int>{126, 127, 127})) << "+1 a tick, nothing at the maximum";
    // Reaching 127 does not stop the timer. Ticks go on without effect until the mouse button
    // comes up.
    EXPECT_TRUE(panel->Timer1.isActive()) << "until the release";
    EXPECT_EQ(status(), QStringLiteral("3 127"));
    QTest::mouseRelease(panel->ButUp, Qt::LeftButton, Qt::NoModifier, stepAt(2));
    EXPECT_FALSE(panel->Timer1.isActive());
    EXPECT_EQ(value(1), 0) << "no other step moved";
}

// A click on an LED writes the window's minimum less one, so the stored number depends on the
// zoom: -127 - 1 = -128 at zoom 11, -12 - 1 = -13 at zoom 1. The status line reads NONE for both.
TEST_F(PattShiftPanelTest, AnLedClickTurnsTheStepOffBelowTheMinimum)
{
    struct Case {
        const char* what;
        int zoom, before, after;
    };
    const Case cases[] = {
        {"full window", 11, 5, -128},
        {"plus or minus 12", 1, 5, -13},
        {"an off step stays off", 11, -128, -128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(std::vector<int>(6, 1));
        zoomTo(c.zoom);
        panel->Model.SetValue(4, c.before);
        QTest::mouseClick(panel->PatLed, Qt::LeftButton, Qt::NoModifier, stepAt(4));
        EXPECT_EQ(value(4), c.after);
        EXPECT_EQ(led(4), 0);
        EXPECT_EQ(status(), QStringLiteral("5 NONE"));
        EXPECT_EQ(led(3), 1) << "its neighbour stays lit";
    }

    // The LED row keeps each LED's colour: lighting a lit step keeps it.
    panel->PatLed->SetValue(0, 2, 2);
    // The last case left zoom 11, so 9 is in range and the step stays on. The 2 put into its LED
    // must survive, not fall back to the 1 of a newly lit step.
    panel->Model.SetValue(2, 9);
    EXPECT_EQ(led(2), 2);
}

// Moves the pointer with no button held: the Model's CurrentStep follows, counted from 0, and the
// labels show the same step counted from 1.
TEST_F(PattShiftPanelTest, ThePointerOverTheSlidersShowsItsStep)
{
    load({10, -128, 0, -20});
    struct Case {
        int step;
        const char* shown;
    };
    for (const Case& c : {Case{0, "1 10"}, Case{1, "2 NONE"}, Case{2, "3 0"}}) {
        QTest::mouseMove(panel->PatSlid, stepAt(c.step, 100));
        EXPECT_EQ(panel->Model.CurrentStep, c.step);
        EXPECT_EQ(status(), QLatin1String(c.shown));
    }

    // Narrowed below a step, the status line reads it as off; its LED keeps
    // its state until the step is set again.
    zoomTo(1);
    // The step holds -20, which is below the new minimum of -12 and so reads as NONE, though its
    // LED still shows the 1 it had from loading.
    QTest::mouseMove(panel->PatSlid, stepAt(3, 100));
    EXPECT_EQ(status(), QStringLiteral("4 NONE"));
    EXPECT_EQ(led(3), 1);
}

TEST_F(PattShiftPanelTest, TheLengthFieldSetsTheLengthAndTheRange)
{
    load(std::vector<int>(48, 3));
    // A click on the length number opens the edit field exactly over it, filled with the present
    // length.
    QTest::mouseClick(panel->StepsNum, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    ASSERT_TRUE(panel->EditLEN->isVisible());
    EXPECT_EQ(panel->EditLEN->pos(), panel->StepsNum->pos());
    EXPECT_EQ(panel->EditLEN->text(), QStringLiteral("48"));

    struct Case {
        const char* typed;
        const char* field;
        int length;
    };
    // The upper limit is 48, so 60 is rewritten to 48 in the field. Zero, empty and non-numeric
    // text leave the field empty with length 0. A fraction stays in the text but is cut from the
    // length: 2.7 gives 2. The closing 48 restores the full length for the check after the loop.
    const Case cases[] = {
        {"24", "24", 24}, {"60", "48", 48}, {"0", "", 0},    {"5", "5", 5},
        {"", "", 0},      {"x", "", 0},     {"2.7", "2.7", 2}, {"48", "48", 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Moves the range start off 1 where the slider's limits allow it, so that a 1 afterwards
        // shows a reset.
        panel->S_From->setValue(3);
        // The length follows the change of text itself; neither Enter nor leaving the field is
        // needed.
        panel->EditLEN->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(panel->EditLEN->text(), QLatin1String(c.field));
        EXPECT_EQ(panel->Model.PatLen, c.length);
        EXPECT_EQ(panel->StepsNum->text(), QString::number(c.length));
        EXPECT_EQ(panel->PatSlid->Cols, c.length);
        EXPECT_EQ(panel->PatLed->Cells.Cols, c.length);
        EXPECT_EQ(panel->ButUp->width(), c.length * kStep);
        EXPECT_EQ(panel->S_To->maximum(), c.length);
        EXPECT_EQ(panel->S_To->value(), c.length);
        EXPECT_EQ(panel->Lab_To->text(), QString::number(c.length));
        // With length 0 there is no last step, and c.length - 1 would be -1, so the range is
        // compared for real lengths only.
        if (c.length > 0) {
            EXPECT_EQ(panel->S_From->value(), 1);
            // The range sliders count steps from 1 and the Model's range from 0: length 24 gives 1
            // to 24 on the sliders and 0 to 23 here.
            EXPECT_EQ(panel->Model.PatSlid.X_From, 0);
            EXPECT_EQ(panel->Model.PatSlid.X_To, c.length - 1);
        }
    }
    EXPECT_EQ(value(40), 3) << "steps beyond a shorter length come back";

    QFocusEvent away(QEvent::FocusOut);
    // The event is sent straight to the field, so the test does not depend on which window has the
    // focus. sendEvent does not take ownership, which is why the event can live on the stack.
    QApplication::sendEvent(panel->EditLEN, &away);
    EXPECT_FALSE(panel->EditLEN->isVisible());
}

TEST_F(PattShiftPanelTest, TheLengthSliderReachesTwentyFourAndIsLeftByTheField)
{
    // Increment adds to the current value, so 23 notches bring the length to 24, the far end of
    // this slider.
    panel->ScrollL->Increment(23);
    EXPECT_EQ(panel->Model.PatLen, 24);
    EXPECT_EQ(panel->StepsNum->text(), QStringLiteral("24"));
    EXPECT_EQ(panel->S_To->value(), 24);

    QTest::mouseClick(panel->StepsNum, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    panel->EditLEN->setText(QStringLiteral("40"));
    EXPECT_EQ(panel->Model.PatLen, 40);
    // The slider cannot show 40 and stays at 24, so past that point the length must be read from
    // the Model and not from ScrollL.
    EXPECT_EQ(panel->ScrollL->Value(), 24);
}

// After a zoom the working range spans the whole pattern again while the two range sliders still
// show the old numbers; the test pins down both halves.
TEST_F(PattShiftPanelTest, ZoomSetsTheWindowAndResetsTheRangeTheRangeSlidersKeep)
{
    load(std::vector<int>(16, 0));
    struct Case {
        int zoom, range, from, to;
    };
    // The numbers differ from case to case for a reason. The sliders keep their values through a
    // zoom, and a Qt slider reports only a changed value, so repeating 3 and 10 would leave the
    // range at 0 to 15 and fail the checks before the zoom.
    for (const Case& c : {Case{10, 120, 3, 10}, Case{1, 12, 4, 12}, Case{11, 127, 2, 9}}) {
        SCOPED_TRACE(c.zoom);
        panel->S_From->setValue(c.from);
        panel->S_To->setValue(c.to);
        // Makes sure the narrowed range took hold; otherwise the reset below would prove nothing.
        ASSERT_EQ(panel->Model.PatSlid.X_From, c.from - 1);
        ASSERT_EQ(panel->PatSlid->X_To, c.to - 1);
        zoomTo(c.zoom);
        EXPECT_EQ(panel->Model.PatSlid.Min, -c.range);
        EXPECT_EQ(panel->Model.PatSlid.Max, c.range);
        EXPECT_EQ(panel->PatSlid->Min, -c.range);
        EXPECT_EQ(panel->PatSlid->Max, c.range);
        EXPECT_EQ(panel->Model.PatSlid.X_From, 0);
        EXPECT_EQ(panel->Model.PatSlid.X_To, 15);
        EXPECT_EQ(panel->PatSlid->X_To, 15);
        EXPECT_EQ(panel->S_From->value(), c.from);
        EXPECT_EQ(panel->Lab_From->text(), QString::number(c.from));
        EXPECT_EQ(panel->S_To->value(), c.to);
    }
    EXPECT_EQ(value(5), 0) << "zoom changes no step";
}

// Sliders, down arrows and labels follow the panel's height by fixed amounts: height - 101, height
// - 30 and height - 20. At 372 that is 271, 342 and 352.
TEST_F(PattShiftPanelTest, ResizingLaysTheRowsOutAroundTheSliders)
{
    struct Case {
        int height, sliders, down, labels;
    };
    for (const Case& c : {Case{372, 271, 342, 352}, Case{386, 285, 356, 366}, Case{390, 289, 360, 370}}) {
        SCOPED_TRACE(c.height);
        panel->resize(1039, c.height);
        // The width is compared with itself, so only left, top and height are tested here.
        EXPECT_EQ(panel->PatSlid->geometry(), QRect(24, 70, panel->PatSlid->width(), c.sliders));
        EXPECT_EQ(panel->ButDn->y(), c.down);
        EXPECT_EQ(panel->PatLab->y(), c.labels);
        EXPECT_EQ(panel->ScrollV->height(), 270);
    }
}

// Sets the shift type first, so that the hidden bars and the move of Write from x 273 to 144 are
// seen as changes. isHidden() asks about the button's own state, whatever its parents do.
TEST_F(PattShiftPanelTest, TheVelocityTypeHidesChordsAndKeysAndMovesWrite)
{
    panel->Model.SetPatType(TransferType::ShiftPattern);
    EXPECT_FALSE(panel->ButF[PattShiftControl::ChordsBar]->isHidden());
    EXPECT_FALSE(panel->ButF[PattShiftControl::KeysBar]->isHidden());
    EXPECT_EQ(panel->ButF[PattShiftControl::WriteBar]->x(), 273);

    panel->Model.SetPatType(TransferType::VelocityPattern);
    EXPECT_TRUE(panel->ButF[PattShiftControl::ChordsBar]->isHidden());
    EXPECT_TRUE(panel->ButF[PattShiftControl::KeysBar]->isHidden());
    EXPECT_EQ(panel->ButF[PattShiftControl::WriteBar]->geometry(), QRect(144, 0, 60, 18));
    EXPECT_FALSE(panel->ButF[PattShiftControl::ModeBar]->isHidden());
    EXPECT_FALSE(panel->ButF[PattShiftControl::FunctionsBar]->isHidden());
}

TEST_F(PattShiftPanelTest, KeysShowsItsHintForThreeSecondsAndTogglesKeyEntry)
{
    panel->Model.SetPatType(TransferType::ShiftPattern);
    const std::vector<QLabel*> labels{panel->Lab_Len, panel->StepNC,  panel->StepsNum,
                                      panel->LabStep, panel->StepVC, panel->Lab_toStep};
    // Reads the labels afresh at each call and returns the states together, so one comparison
    // covers the whole group.
    auto labelsShown = [&] {
        std::vector<bool> shown;
        for (QLabel* l : labels)
            shown.push_back(l->isVisible());
        return shown;
    };
    // The 6 must match the number of entries in labels.
    const std::vector<bool> all(6, true), none(6, false);
    Button_Class* keys = panel->ButF[PattShiftControl::KeysBar];
    EXPECT_FALSE(panel->StatN->isVisible());
    EXPECT_EQ(panel->StatN->text(), QStringLiteral("Mouse over a step and press keys on the NQ4."));

    QTest::mouseClick(keys, Qt::LeftButton, Qt::NoModifier, QPoint(10, 9));
    EXPECT_TRUE(panel->Model.AcceptArpKey);
    EXPECT_TRUE(keys->mValue);
    EXPECT_TRUE(keys->showsPressed());
    EXPECT_TRUE(panel->StatN->isVisible());
    EXPECT_EQ(panel->StatN->pos(), QPoint(165, 22));
    EXPECT_EQ(labelsShown(), none);
    EXPECT_TRUE(panel->Timer2.isActive());
    EXPECT_TRUE(panel->Timer2.isSingleShot());
    EXPECT_EQ(panel->Timer2.interval(), 3000);

    // Ends the hint by calling the timer's action, without waiting the three seconds.
    panel->Timer2_Action();
    EXPECT_EQ(labelsShown(), all);
    EXPECT_FALSE(panel->StatN->isVisible());
    EXPECT_TRUE(panel->Model.AcceptArpKey) << "the hint ends, key entry stays on";

    QTest::mouseClick(keys, Qt::LeftButton, Qt::NoModifier, QPoint(10, 9));
    EXPECT_FALSE(panel->Model.AcceptArpKey);
    EXPECT_FALSE(keys->showsPressed());
    EXPECT_EQ(labelsShown(), all) << "off shows the labels at once";
    EXPECT_FALSE(panel->StatN->isVisible());
}

TEST_F(PattShiftPanelTest, AFunctionButtonOpensItsMenuUnderItself)
{
    panel->Model.SetPatType(TransferType::VelocityPattern);
    load({1, 2, 3, 4});
    // Answers a menu with the entry named in path and records where it opened and what it listed;
    // it must exist before the click that opens the menu.
    AnsweringMenu menu;
    menu.path = {QStringLiteral("Reverse")};
    QTest::mouseClick(panel->ButF[PattShiftControl::FunctionsBar], Qt::LeftButton, Qt::NoModifier, QPoint(10, 9));
    // Adds up the panel's place in the host (197, 2), the button's x of 84 and y of 0, and its
    // height of 18, which gives (281, 20) within the host.
    EXPECT_EQ(menu.at, host.mapToGlobal(QPoint(197 + 84, 2 + 0 + 18))) << "at the button's lower-left corner";
    EXPECT_EQ((std::vector<int>{value(0), value(1), value(2), value(3)}), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(panel->PatSlid->Value[0], 4) << "the sliders follow";

    menu.path = {QStringLiteral("Free Hand")};
    QTest::mouseClick(panel->ButF[PattShiftControl::ModeBar], Qt::LeftButton, Qt::NoModifier, QPoint(10, 9));
    EXPECT_EQ(panel->PatSlid->grmode, 1);

    // A panel whose host never set a type opens nothing.
    panel->Model.PatType = 0;
    // Drops the entries recorded from the earlier menus, so that an empty list means no menu
    // opened this time.
    menu.shown.clear();
    menu.path = {QStringLiteral("Silder")};
    QTest::mouseClick(panel->ButF[PattShiftControl::ModeBar], Qt::LeftButton, Qt::NoModifier, QPoint(10, 9));
    EXPECT_TRUE(menu.shown.isEmpty());
    EXPECT_EQ(panel->PatSlid->grmode, 1);
}

TEST_F(PattShiftPanelTest, GalleryPicture)
{
    // The picture is written only on request; without the variable GTEST_SKIP leaves the test
    // here.
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    panel->Model.SetPatType(TransferType::VelocityPattern);
    load({100, 80, 60, 40, 127, -128, 20, 0, -20, -60, 90, -128, 64, 32, 16, 110});
    panel->S_From->setValue(3);
    panel->S_To->setValue(12);
    QTest::mouseMove(panel->PatSlid, stepAt(4, 100));
    // The panel shows its host's background, as in the velocity chooser.
    Global_Module::SetEditorWindowBackground(host);
    // Grabs the panel's rectangle out of the host so that the background comes along. save()
    // returns false when the file cannot be written, and the test then fails.
    EXPECT_TRUE(host.grab(panel->geometry()).save(folder + QStringLiteral("/patt-shift-panel.png")));
}

} // namespace patt_shift_panel_test
