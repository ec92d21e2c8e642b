// The three step controls stacked as the step-pattern editor lays them out:
// up arrows, sliders, down arrows and captions, each arrow and caption over
// its step's bar column. With RT9_CONTROL_GALLERY=<folder> the picture is
// written to <folder>/step_sliders.png.
#include "patterns/ui/SlidButClass.h"
#include "patterns/ui/SlidLabClass.h"
#include "patterns/ui/SliderGroupClass.h"
#include "controls/ui/DrawnControlTesting.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

constexpr int kLayoutStep = 21;

TEST(StepSliderLayout, RendersBarsWithTheirArrowsAndCaptions)
{
    QWidget host;
    host.resize(24 + 16 * kLayoutStep + 24, 380);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, QColor(40, 42, 46));
    host.setPalette(palette);
    host.setAutoFillBackground(true);

    auto* up = new SlidButClass(&host);
    up->setGeometry(24, 59, 48 * kLayoutStep, 10);
    auto* slider = new SliderGroupClass(&host);
    slider->setGeometry(24, 70, 48 * kLayoutStep, 271);
    auto* down = new SlidButClass(&host);
    down->setGeometry(24, 342, 48 * kLayoutStep, 10);
    down->Orient = 1;
    auto* captions = new SlidLabClass(&host);
    captions->setGeometry(24, 352, 48 * kLayoutStep, 14);

    const int values[16] = {0, 12, 24, -12, 127, -127, 1, -1, -128, 7, 60, -60, 0, 36, -128, 90};
    for (auto* row : {up, down})
        row->ChangeCols(16);
    slider->Initialize();
    slider->ChangeCols(16);
    captions->ChangeCols(16);
    for (int step = 0; step < 16; ++step) {
        const int v = values[step];
        captions->SetCaption(step, v < slider->Min ? QString() : QString::number(v));
        slider->SetValue(step, v);
    }
    slider->SetToFrom(2, 13);

    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    const QImage shot = host.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto column = [](int step) { return 24 + step * kLayoutStep + 10; };
    // Step 4 (127) rises to the top, step 5 (-127) hangs to the bottom.
    EXPECT_EQ(shot.pixel(column(4), 75), slider->ColorFore.rgb());
    EXPECT_EQ(shot.pixel(column(5), 335), slider->ColorFore.rgb());
    // Steps 0 and 1 lie outside the from-to range, step 2 inside.
    EXPECT_EQ(shot.pixel(column(0), 80), slider->ColorBackSel.rgb());
    EXPECT_EQ(shot.pixel(column(2), 80), slider->ColorBackG.rgb());
    // Orange arrows over the bar columns, none beyond the steps shown.
    const QColor arrowUp = shot.pixelColor(column(3), 59 + 7);
    const QColor arrowDn = shot.pixelColor(column(3), 342 + 3);
    EXPECT_GT(arrowUp.red(), arrowUp.blue() + 80);
    EXPECT_GT(arrowDn.red(), arrowDn.blue() + 80);
    EXPECT_EQ(shot.pixel(24 + 16 * kLayoutStep + 10, 64), shot.pixel(5, 5));
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(shot.scaled(shot.size() * 2).save(folder + QStringLiteral("/step_sliders.png")));
    }
}

} // namespace
