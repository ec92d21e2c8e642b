// The transparency slider on a target window: the opacity set at once and
// while dragging, remembered per window index, and an index outside the table
// ignored. The offscreen platform shows no opacity, so the tests read what
// was set on the target.
#include "performance/ui/TransWin.h"
#include "app/Declaration_Module.h"
#include "controls/ui/DrawnControlTesting.h"

#include <QDir>
#include <QLabel>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

// The opacity a window keeps is stored in 255 steps.
constexpr double kTransOpacityStep = 1.0 / 255;

class TransWinTest : public ::testing::Test {
protected:
    TransWinTest() { Declaration_Module::TransPar.fill(0); }
    ~TransWinTest() override
    {
        delete TransWin::existing();
        Declaration_Module::TransPar.fill(0);
    }

    TransWin& slider = TransWin::instance();
    QWidget target;
    QWidget other;
};

TEST_F(TransWinTest, MovingTheSliderSetsTheTargetsOpacityAtOnceAndRemembersIt)
{
    slider.ShowMe(&target, 9);
    EXPECT_TRUE(slider.isVisible());
    EXPECT_EQ(slider.size(), QSize(160, 35));
    EXPECT_EQ(slider.Slider1->value(), 100);
    EXPECT_EQ(slider.StaticT->text(), QStringLiteral("100 %"));
    EXPECT_FALSE(target.testAttribute(Qt::WA_WState_WindowOpacitySet)) << "untouched until the slider moves";

    slider.Slider1->setValue(40);
    EXPECT_EQ(slider.StaticT->text(), QStringLiteral("40 %"));
    EXPECT_NEAR(target.windowOpacity(), 0.40, kTransOpacityStep);
    EXPECT_EQ(Declaration_Module::TransPar[9], 40);

    // Clicking elsewhere dismisses it; opened again it shows what was chosen.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&slider, &deactivate);
    EXPECT_FALSE(slider.isVisible());
    slider.ShowMe(&target, 9);
    EXPECT_EQ(slider.Slider1->value(), 40);
    EXPECT_EQ(slider.StaticT->text(), QStringLiteral("40 %"));

    // Never below 10 %, and dragging applies every position.
    slider.Slider1->setValue(0);
    EXPECT_EQ(slider.Slider1->value(), 10);
    EXPECT_NEAR(target.windowOpacity(), 0.10, kTransOpacityStep);
    slider.Slider1->setSliderDown(true);
    slider.Slider1->setSliderPosition(55);
    EXPECT_NEAR(target.windowOpacity(), 0.55, kTransOpacityStep);
    EXPECT_EQ(Declaration_Module::TransPar[9], 55);
    slider.Slider1->setSliderDown(false);

    // What is remembered is the run's, not the slider's: a new slider shows it.
    delete TransWin::existing();
    TransWin& fresh = TransWin::instance();
    fresh.ShowMe(&target, 9);
    EXPECT_EQ(fresh.Slider1->value(), 55);
    EXPECT_EQ(fresh.StaticT->text(), QStringLiteral("55 %"));

    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        fresh.Slider1->setValue(40);
        QDir().mkpath(folder);
        EXPECT_TRUE(fresh.grab().scaled(320, 70).save(folder + "/transparency_window.png"));
    }
}

TEST_F(TransWinTest, EachWindowIndexKeepsItsOwnSetting)
{
    slider.ShowMe(&target, 9);
    slider.Slider1->setValue(40);
    // A window with nothing chosen yet keeps its opacity until the slider moves.
    slider.ShowMe(&other, 3);
    EXPECT_EQ(slider.StaticT->text(), QStringLiteral("40 %"));
    EXPECT_FALSE(other.testAttribute(Qt::WA_WState_WindowOpacitySet));
    slider.Slider1->setValue(70);
    EXPECT_NEAR(other.windowOpacity(), 0.70, kTransOpacityStep);
    EXPECT_NEAR(target.windowOpacity(), 0.40, kTransOpacityStep);
    EXPECT_EQ(Declaration_Module::TransPar[3], 70);
    EXPECT_EQ(Declaration_Module::TransPar[9], 40);
}

TEST_F(TransWinTest, AnIndexOutsideTheTableIsIgnored)
{
    slider.ShowMe(&target, 9);
    slider.hide();
    for (int index : {-1, 51}) {
        slider.ShowMe(&other, index);
        EXPECT_FALSE(slider.isVisible()) << "index " << index;
        EXPECT_EQ(slider.PIndex, 9);
    }
    slider.Slider1->setValue(60);
    EXPECT_NEAR(target.windowOpacity(), 0.60, kTransOpacityStep);
    EXPECT_FALSE(other.testAttribute(Qt::WA_WState_WindowOpacitySet));
}

} // namespace
