// How a placed kit control lays itself out and paints each kind.
#include "template_kit/ui/ParameterKIT.h"

#include "controls/ui/Pictures.h"
#include "controls/ui/Visual_Par_Module.h"
#include "template_kit/KitFixture.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every test builds its controls through control(), which gives a kit its settings and size before
// Init, then reads pixels through shown(). The kits stay alive until the fixture goes, so one test
// can compare several of them. The LED pictures load first because the LED tests read them.
class ParameterKITPainting : public ::testing::Test {
protected:
    ParameterKITPainting() { Visual_Par_Module::LoadLEDs(); }

    ParameterKIT& control(int type, int min, int max, QSize size = {59, 100}, const QByteArray& caption = "Cutoff")
    {
        // The vector holds pointers, so a reference handed out earlier stays good when a later
        // call makes the vector grow.
        kits.push_back(std::make_unique<ParameterKIT>());
        ParameterKIT& kit = *kits.back();
        kit.Settings = kit_fixture::Control(caption, min, max, type);
        kit.resize(size);
        kit.Init();
        return kit;
    }
    static QImage shown(ParameterKIT& kit)
    {
        kit.Repaint();
        // The copy has its own pixels, so a later repaint cannot change a picture kept for
        // comparison.
        return kit.Surface().copy();
    }

    std::vector<std::unique_ptr<ParameterKIT>> kits;
};

TEST_F(ParameterKITPainting, TheKnobShowsTheFrameOfItsValue)
{
    ParameterKIT& knob = control(3, 0, 100, {59, 100}, "Resonance!");
    EXPECT_EQ(knob.CapLeft, 4) << "a caption of 10 bytes";
    const QImage strip = Pictures::Knob_RT9_46_Filmstrip().toImage();
    // Values 99 and 100 share frame 54: the last picture is reached one step before the end of the
    // range.
    for (auto [value, frame] : {std::pair{0, 0}, {50, 27}, {99, 54}, {100, 54}}) {
        knob.SetValue(value);
        EXPECT_EQ(knob.KnobIndex, frame) << value;
        // Both sides go to one format because QImage counts pictures of different formats as
        // unequal.
        const QImage face = shown(knob).copy(knob.KnLeft, 14, 46, 46).convertToFormat(QImage::Format_ARGB32);
        // Frames are 46 wide but start 47 apart, so frame 27 begins at x = 1269 and the column
        // between frames is left out.
        EXPECT_EQ(face, strip.copy(47 * frame, 0, 46, 46).convertToFormat(QImage::Format_ARGB32)) << value;
    }
}

TEST_F(ParameterKITPainting, SlidersPlaceTheirThumbAndScale)
{
    ParameterKIT& across = control(2, 0, 100, {200, 40});
    EXPECT_FLOAT_EQ(across.Range, 100.0f / 57.0f);
    EXPECT_EQ(across.KnLeft, 100);
    EXPECT_EQ(across.ThumbOffset(0), 1);
    // Range is the value per pixel: 100 / (100 / 57) is 57 pixels, plus the 1 pixel that value 0
    // already has, giving 58.
    EXPECT_EQ(across.ThumbOffset(100), 58);
    across.DownB = 1;
    EXPECT_EQ(across.ThumbOffset(0), 2) << "held";

    ParameterKIT& upright = control(4, 0, 100, {59, 100});
    EXPECT_EQ(upright.SliderZone, 70);
    const std::vector<ParameterKIT::ScaleTick> ticks = upright.ScaleTicks();
    ASSERT_EQ(ticks.size(), 19u);
    // 23 + 1.875 is 24.875, cut to 24. The list is not in order from top to bottom: entry 14 lies
    // above entry 0.
    EXPECT_EQ(ticks[0].y, upright.KnTop + 24) << "step 1 of 1.875 from KnTop + 23";
    EXPECT_EQ(ticks[14].y, upright.KnTop + 23) << "the first long tick";
    EXPECT_EQ(ticks[17].y, upright.KnTop + 23 + 28) << "the last long tick is step 15";
    EXPECT_TRUE(ticks[18].centre);
    EXPECT_EQ(ticks[18].y, upright.KnTop + 23 + 15);
}

TEST_F(ParameterKITPainting, ThePanelValueIsBoldInTheFirstTwoMembersOfASet)
{
    QImage looks[3];
    for (int index : {0, 1, 2}) {
        ParameterKIT& panel = control(0, 0, 10, {160, 20});
        panel.Align = 1;
        panel.Index = index;
        // Align and Index were set after the Init in control(), so the layout is made again.
        panel.Init();
        panel.ValueLabel = QStringLiteral("Layer 1");
        looks[index] = shown(panel);
    }
    EXPECT_EQ(looks[0], looks[1]);
    EXPECT_NE(looks[0], looks[2]);
}

TEST_F(ParameterKITPainting, TheFocusFrameComesAndGoes)
{
    ParameterKIT& led = control(1, 0, 1);
    led.SetValue(1);
    EXPECT_EQ(led.ValueLabel, QStringLiteral("ON"));
    led.Repaint();
    led.FocusSet();
    // The two points lie on the top edge and on the last column of a control 59 wide.
    EXPECT_EQ(led.Surface().pixelColor(30, 0), QColor(128, 0, 255));
    EXPECT_EQ(led.Surface().pixelColor(58, 50), QColor(128, 0, 255));
    led.FocusOut();
    EXPECT_NE(led.Surface().pixelColor(30, 0), QColor(128, 0, 255));
}

// Every kind side by side, for looking at.
// The pressed picture stays through any repaint until the release, which
// shows the new state.
TEST_F(ParameterKITPainting, AHeldLedShowsItsPressedPictureUntilTheRelease)
{
    ParameterKIT& led = control(1, 0, 1);
    // Each check repaints through shown(), so the held picture must survive a repaint to pass.
    const auto showsPicture = [&](int entry) {
        const QImage picture = Visual_Par_Module::LedRd[std::size_t(entry)].toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        return shown(led).convertToFormat(QImage::Format_ARGB32_Premultiplied)
                   .copy(led.KnLeft, led.KnTop, picture.width(), picture.height())
            == picture;
    };
    ASSERT_TRUE(showsPicture(0));
    const QPoint on(led.KnLeft + 2, led.KnTop + 2);
    ASSERT_TRUE(led.Event_MouseDown(on.x(), on.y(), false, false));
    EXPECT_TRUE(showsPicture(2)) << "held";
    led.Event_MouseUp(on.x(), on.y());
    EXPECT_TRUE(showsPicture(1)) << "released on it: on";
}

TEST_F(ParameterKITPainting, EveryKindRendersToTheGallery)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    QWidget strip;
    strip.setStyleSheet(QStringLiteral("background: rgb(40, 40, 44)"));
    strip.resize(640, 110);
    const struct {
        int type, x, width, height, value;
        const char* caption;
    } placed[] = {{3, 0, 59, 100, 64, "Cutoff"},  {4, 70, 59, 100, 30, "Attack"},  {1, 140, 59, 100, 1, "Mute"},
                  {5, 210, 100, 40, 42, "Release"}, {2, 320, 200, 40, 75, "Level"}, {0, 530, 100, 40, 3, "Layer"}};
    for (const auto& p : placed) {
        ParameterKIT& kit = control(p.type, 0, 100, {p.width, p.height}, p.caption);
        kit.setParent(&strip);
        kit.move(p.x, 5);
        kit.Init();
        kit.SetValue(p.value);
        if (p.type == 0)
            kit.ValueLabel = QStringLiteral("Layer 4");
    }
    kits.front()->InFocus = true;
    strip.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(strip.grab().save(folder + QStringLiteral("/kit_controls.png")));
    // The kits belong to the fixture's unique_ptrs. Left as children, they would be deleted by
    // strip at the end of the test and then a second time by the fixture.
    for (auto& kit : kits)
        kit->setParent(nullptr);
}

} // namespace
