// Captions longer than their room are drawn smaller or cut short inside it,
// and the panel's tool tip then gives the whole caption.
#include "ParameterControlTesting.h"

#include "controls/ui/ParameterPanel.h"

#include <gtest/gtest.h>

#include <QTest>

#include <vector>

namespace {

using namespace ParameterControlTesting;

struct CutCase {
    const char* caption;
    int family;
    int kind;
    int align;
    int width;
    int height;
    int labelWidth;
    int sliderSize;
    // The columns the caption may use: up to the value box on its row, or
    // the control's width.
    int roomRight;
};

// The geometry of the parameter tables' entries whose captions ran past
// their room.
const CutCase CutCases[] = {
    {"Pitch Bend Range Up", ParameterFamily::ProgramCommon, ControlKind::DragBox, 1, 187, 17, 70, 50, 117},
    {"Out Pan Mode", ParameterFamily::ProgramCommon, ControlKind::ValueBox, 0, 80, 35, 80, 0, 80},
    {"Drum Remap", ParameterFamily::ProgramCommon, ControlKind::ValueBox, 0, 80, 35, 80, 0, 80},
    {"Mod Wh", ParameterFamily::ProgramCommon, ControlKind::VerticalSlider, 0, 50, 174, 40, 120, 50},
    {"Aux 1 Send", ParameterFamily::Layer, ControlKind::Knob, 1, 70, 80, 40, 140, 70},
    {"Upper Tonewheel Keymap", ParameterFamily::Layer, ControlKind::ValueBox, 1, 307, 24, 170, 0, 137},
    {"Decay Time", ParameterFamily::OrganMode, ControlKind::Knob, 0, 64, 80, 50, 0, 64},
};

Look lookOf(const CutCase& k, bool caption)
{
    return {.family = k.family, .kind = k.kind, .min = 0, .max = 100, .width = k.width, .height = k.height,
            .backStyle = 0, .labelWidth = k.labelWidth, .align = k.align, .bevel = true, .caption = caption,
            .sliderSize = k.sliderSize, .text = QString::fromLatin1(k.caption)};
}

bool inked(QRgb captioned, QRgb bare) { return captioned != bare; }

class CaptionFitTest : public ParameterControlPaintingTest {};

// Compared with the same control drawn without its caption, every pixel the
// caption changes lies inside its room, something is drawn there, and the
// room's last column stays clear, so no letter is cut by the control's edge
// or hidden under its value box.
TEST_F(CaptionFitTest, ACaptionStaysInsideItsRoom)
{
    for (const CutCase& k : CutCases) {
        SCOPED_TRACE(k.caption);
        auto captioned = make(lookOf(k, true));
        auto bare = make(lookOf(k, false));
        ASSERT_EQ(captioned->CapLeft, bare->CapLeft);
        const QImage a = argb(image(*captioned));
        const QImage b = argb(image(*bare));
        int drawn = 0;
        bool outside = false;
        bool lastColumn = false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                if (!inked(a.pixel(x, y), b.pixel(x, y)))
                    continue;
                ++drawn;
                outside = outside || x >= k.roomRight;
                lastColumn = lastColumn || x == k.roomRight - 1;
            }
        EXPECT_GT(drawn, 20);
        EXPECT_FALSE(outside);
        EXPECT_FALSE(lastColumn);
        painter.Forget(*captioned);
        painter.Forget(*bare);
    }
}

// The panel's tool tip gives the whole caption of a shortened entry and none
// for an entry whose caption fits.
TEST_F(CaptionFitTest, ThePanelsToolTipGivesTheWholeCaption)
{
    QvSVirPRGCont::Painter = &ParameterControlDrawing::instance();
    std::vector<QvSVirPRGCont> table(2);
    // A caption far wider than its box in any font.
    table[0].InitBounds(0, 0, 40, 35, true, 1);
    table[0].InitParams(0, QStringLiteral("Out Pan Mode"), ParameterFamily::ProgramCommon, 0, 1, -1, 5555, 0, 0, 0, 0);
    table[0].InitApear(ControlKind::ValueBox, 40, 0, false, true, 0);
    table[1].InitBounds(100, 0, 80, 35, true, 1);
    table[1].InitParams(1, QStringLiteral("Gain"), ParameterFamily::ProgramCommon, 0, 1, -1, 5555, 0, 0, 0, 0);
    table[1].InitApear(ControlKind::ValueBox, 80, 0, false, true, 0);
    {
        ParameterPanel panel(table);
        panel.SetList({0, 1});
        panel.resize(200, 40);
        panel.show();
        EXPECT_EQ(panel.ToolTipAt(20, 10), QStringLiteral("Out Pan Mode"));
        EXPECT_EQ(panel.ToolTipAt(140, 10), QString());
        EXPECT_EQ(panel.ToolTipAt(190, 10), QString());

        // Resting on an entry makes its tool tip the panel's.
        QTest::mouseMove(&panel, QPoint(20, 10));
        EXPECT_EQ(panel.toolTip(), QStringLiteral("Out Pan Mode"));
        QTest::mouseMove(&panel, QPoint(140, 10));
        EXPECT_EQ(panel.toolTip(), QString());
    }
    for (QvSVirPRGCont& c : table)
        ParameterControlDrawing::instance().Forget(c);
}

} // namespace
