/*
 * Paints single controls into off-screen pictures and compares them, often pixel by pixel, with
 * pictures composed here from the same artwork. A Look describes a control, make() turns it into
 * one, and the test either sets mValue and calls the fixture's painter directly or goes through
 * the control's own SetValue and mouse handlers. Painting also leaves results in the control, such
 * as KnobIndex, KnLeft and ValueLabel, which are checked beside the picture. The helpers that turn
 * a value into a frame, a thumb position or a switch face are tested on plain numbers first, and
 * the painting tests then reuse those numbers.
 */
#include "ParameterControlTesting.h"

#include "controls/ControlInput.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/ControlDrawing.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/QvSVirPRGContFace.h"
#include "controls/ui/QvsVirCan.h"
#include "controls/ui/Visual_Par_Module.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <QTest>

#include <memory>
#include <optional>

namespace {

using namespace ParameterControlTesting;

// --- Knob ---------------------------------------------------------------------------

TEST_F(ParameterControlPaintingTest, KnobFramesFollowTheValueInSinglePrecision)
{
    // Frames run from 0 to 54 and are cut down, not rounded: 53 of 0..100 gives 53 / 100 * 54 =
    // 28.6, so frame 28. The -64..63 cases show that the distance from min counts, not the value
    // itself.
    struct Case { int min, max, value, frame; };
    const Case cases[] = {
        {0, 127, 0, 0}, {0, 127, 127, 54}, {0, 127, 64, 27},
        {0, 100, 53, 28}, // the stored angle is 153.69999, not 153.7
        {-64, 63, -64, 0}, {-64, 63, 63, 54},
        {0, 127, -5, 0}, {0, 127, 200, 54}, // out of range: clamped
        {5, 5, 5, 0}, // empty range: no division by zero, frame 0
    };
    for (const Case& k : cases)
        EXPECT_EQ(ParameterControlDrawing::KnobFrame(k.value, k.min, k.max), k.frame)
            << k.min << ".." << k.max << " at " << k.value;
}

// Builds the stack by hand in the painter's order, background, shadow, then face, because the
// shadow partly lies under the face and would cover it if drawn last.
TEST_F(ParameterControlPaintingTest, KnobPaintsBackgroundShadowAndFrameAtItsPlace)
{
    // A frame is 46 pixels wide and is centred: (100 - 46) / 2 = 27 for KnLeft. KnobIndex is also
    // 27, but by way of the value: 64 / 127 * 54 = 27.2.
    Look s;
    s.width = 100;
    auto c = make(s);
    c->mValue = 64;
    painter.PaintKnob(*c);
    EXPECT_EQ(c->KnLeft, 27);
    EXPECT_EQ(c->KnobIndex, 27);
    EXPECT_EQ(c->Range, 127.0f);

    QImage expected(50, 54, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Edit);
    {
        QPainter p(&expected);
        p.drawPixmap(4, 8, Pictures::Knob_Kavex_x432pxShadow());
        // Frames lie side by side at a pitch of 47 pixels while only 46 are drawn, so frame 27
        // starts at column 47 * 27 = 1269. Using 46 as the pitch would drift one column further
        // off with each frame.
        p.drawPixmap(0, 0, Pictures::Knob_RT9_46_Filmstrip(), 47 * 27, 0, 46, 42);
    }
    EXPECT_EQ(region(image(*c), QRect(27, 14, 50, 54)), argb(expected));

    // Knob type 3: stamp, background and shadow, no face.
    c->KnobType = 3;
    // This paint goes over the picture that already holds frame 27, so the comparison also proves
    // that the background stamp covers the old face.
    painter.PaintKnob(*c);
    QImage bare(50, 54, QImage::Format_ARGB32_Premultiplied);
    bare.fill(Edit);
    {
        QPainter p(&bare);
        p.drawPixmap(4, 8, Pictures::Knob_Kavex_x432pxShadow());
    }
    EXPECT_EQ(region(image(*c), QRect(27, 14, 50, 54)), argb(bare));

    // With the control exactly as wide as a frame, nothing is left to share out: (46 - 46) / 2 =
    // 0.
    Look narrow;
    narrow.width = 46;
    auto n = make(narrow);
    painter.PaintKnob(*n);
    EXPECT_EQ(n->KnLeft, 0);
}

TEST_F(ParameterControlPaintingTest, KnobWithAnEmptyRangePaintsFrameZero)
{
    // Same empty-range rule as in the frame table, but reached through PaintKnob, which works out
    // the range for itself from the control.
    Look s{.min = 3, .max = 3};
    auto c = make(s);
    c->mValue = 3;
    painter.PaintKnob(*c);
    EXPECT_EQ(c->KnobIndex, 0);
}

// --- Sliders ---------------------------------------------------------------------------

TEST_F(ParameterControlPaintingTest, ThumbsStandWhereThePointerReadsTheirValue)
{
    // held is 1 while the mouse holds the thumb and moves it one pixel on. For 0..127 at 64 the
    // thumb is 63 steps below the top; at 127 / 71 = 1.79 steps a pixel that is 35 pixels, so 15 +
    // 35 = 50, or 51 when held.
    struct Case { int min, max, value, held, start; };
    // Body 114 high: 71 pixels of travel. The thumb picture is 12 long, so
    // its middle is 6 past its start.
    const Case cases[] = {
        {0, 127, 127, 0, 15}, {0, 127, 64, 0, 50}, {0, 127, 0, 0, 86},
        {0, 100, 0, 0, 86}, {0, 99, 0, 0, 87}, {0, 127, 64, 1, 51},
    };
    for (const Case& k : cases) {
        // Range is the number of value steps per pixel. It is divided in double and then narrowed
        // to float, so the helpers get a single-precision number; keep both steps, since positions
        // near a pixel boundary depend on it.
        const float range = float(double(k.max - k.min) / 71);
        const int start = ControlDrawing::ThumbStartV(k.value, k.min, k.max, range, k.held);
        EXPECT_EQ(start, k.start) << k.min << ".." << k.max << " at " << k.value;
        // Across, Min is at the left where the vertical slider has Max.
        EXPECT_EQ(ControlDrawing::ThumbStartH(k.max - k.value + k.min, k.min, k.max, range, k.held), start);
        // Reads the value back from the middle of the thumb. Held thumbs are left out because of
        // their extra pixel, and 64 because no pixel reads it, as shown below. The 0..99 case
        // stands at 87, one past 15 + 71 = 86, where the reading may drop under min, hence the
        // max().
        if (k.held == 0 && k.value != 64)
            EXPECT_EQ(std::max(k.min, ControlInput::SliderValueV(start + 6, k.max, range)), k.value);
    }
    // 63 steps from the top fall between two pixels that read 62 and 64: the
    // thumb stands on the one that reads 62, as near as the other.
    const float range = float(127.0 / 71);
    // In steps from the top these readings are 127 - 65 = 62 and 127 - 63 = 64, so the wanted 63
    // lies between neighbouring pixels and a tie has to be settled the same way each time.
    EXPECT_EQ(ControlInput::SliderValueV(50 + 6, 127, range), 65);
    EXPECT_EQ(ControlInput::SliderValueV(50 + 7, 127, range), 63);
    // A fine slider: the thumb stands in the middle of the pixels that read
    // its value, so a pixel either way keeps it.
    const float fine = float(10.0 / 71);
    // Ten steps over 71 pixels give about 7 pixels to each value, so there is room on both sides
    // of the middle. The 6 turns the thumb's start into its middle.
    const int middle = ControlDrawing::ThumbStartH(4, 0, 10, fine, 0) + 6;
    for (int x : {middle - 1, middle, middle + 1})
        EXPECT_EQ(ControlInput::SliderValueH(x, 0, fine), 4) << x;
    // No travel (Range 0): the thumb rests at the start of the travel; a
    // value outside the range rests at its end.
    EXPECT_EQ(ControlDrawing::ThumbStartV(50, 0, 127, 0.0f, 0), 15);
    // The held pixel is added even when there is no travel: 15 + 1 = 16.
    EXPECT_EQ(ControlDrawing::ThumbStartH(50, 0, 127, 0.0f, 1), 16);
    // Across, the maximum is at the right, 15 + 71 = 86, and the minimum at 15, so 200 and -5 are
    // clamped to opposite ends.
    EXPECT_EQ(ControlDrawing::ThumbStartH(200, 0, 127, float(127.0 / 71), 0), 86);
    EXPECT_EQ(ControlDrawing::ThumbStartH(-5, 0, 127, float(127.0 / 71), 0), 15);
}

TEST_F(ParameterControlPaintingTest, VerticalSliderBodyIsDrawnWithItsThumbAndDotScale)
{
    // 144 less the 114 of the body leaves 30 rows: 14 above it and 16 below.
    Look s{.kind = ControlKind::VerticalSlider, .width = 40};
    s.height = 144; // KnTop 14: body 114 high
    auto c = make(s);
    ASSERT_EQ(c->SliderZone, 114);
    c->SliderColor = 0x3040A0;
    c->mValue = 64;
    // The numbers 1 and 50 in the expected body are the thumb's column and row. 50 is the start
    // found for 64 in 0..127 in the thumb table, as this body has the same 71 pixels of travel.
    painter.PaintSlidV(*c);
    const QImage body = argb(ControlDrawing::VerticalSliderBody(114, QColor::fromRgb(0x3040A0), 1, 50));
    // Columns 0..19 minus the scale's columns (21 onwards).
    EXPECT_EQ(region(image(*c), QRect(c->KnLeft, 14, 19, 114)), body);

    // Dot scale at KnTop 14: large dots at 34, 71 and 108 (the same spacing
    // as a body at KnTop 20 gives 40, 77 and 114).
    const QImage& img = image(*c);
    // The 2 moves from a large dot's top row to its middle row, and column 23 is the middle of the
    // five columns starting at 21. Row 33, checked next, is just above the first dot.
    for (int y : {34 + 2, 71 + 2, 108 + 2})
        EXPECT_EQ(img.pixel(c->KnLeft + 23, y), 0xFFBFBFBF) << y;
    EXPECT_NE(img.pixel(c->KnLeft + 23, 33), 0xFFBFBFBF);

    // Held by the mouse: thumb one pixel right and down.
    c->DownB = 1;
    // DownB alone tells the painter that the slider is held; no mouse event is needed. The thumb
    // goes from (1, 50) to (2, 51), and the body must be redrawn under it so that no trace of the
    // old thumb remains.
    painter.PaintSlidV(*c);
    EXPECT_EQ(region(image(*c), QRect(c->KnLeft, 14, 19, 114)),
              argb(ControlDrawing::VerticalSliderBody(114, QColor::fromRgb(0x3040A0), 2, 51)));
}

TEST_F(ParameterControlPaintingTest, DotScalePositions)
{
    QImage img(60, 160, QImage::Format_ARGB32);
    img.fill(0xFF000000);
    {
        // Drawn at top 20, the large dots come 20, 57 and 94 rows further down, 37 apart. At top
        // 14 the same offsets give 34, 71 and 108, as in the slider test.
        QPainter p(&img);
        ControlDrawing::DrawDotScale(p, 0, 20, 114);
    }
    // Large dots 5 x 5 at x 21, small 3 x 3 at x 22.
    for (int y : {40, 77, 114}) {
        EXPECT_EQ(img.pixel(23, y + 2), 0xFFBFBFBF) << y;
        EXPECT_EQ(img.pixel(23, y - 1), 0xFF000000) << y;
    }
    // The small dots sit 10, 19 and 27 rows below the large dot above them: 40 gives 50, 59 and
    // 67, and 77 gives 87, 96 and 104. The gaps are uneven, so the rows can't be worked out from
    // one spacing.
    for (int y : {50, 59, 67, 87, 96, 104}) {
        EXPECT_NE(img.pixel(23, y + 1), 0xFF000000) << y;
        EXPECT_EQ(img.pixel(23, y - 1), 0xFF000000) << y;
    }
}

TEST_F(ParameterControlPaintingTest, HorizontalSliderThumbAndShortTrack)
{
    // Across, the thumb's two positions change places: 86 is now its column and 1 its row. Value
    // 127 stands at the right end, 15 + 71 = 86.
    Look s{.kind = ControlKind::HorizontalSlider, .width = 200, .height = 34, .sliderSize = 114};
    auto c = make(s);
    c->SliderColor = 0x205020;
    c->mValue = 127;
    painter.PaintSlidH(*c);
    EXPECT_EQ(region(image(*c), QRect(c->KnLeft, c->KnTop, 114, 19)),
              argb(ControlDrawing::HorizontalSliderBody(114, QColor::fromRgb(0x205020), 86, 1)));

    // A track of 43 pixels has no travel: Range 0, the thumb at the start of
    // the travel.
    Look shortTrack = s;
    // 114 pixels of track give 71 of travel, so 43 are taken up by the ends and the thumb. A track
    // of 43 leaves 0, and Range must be set to 0 rather than divided by it.
    shortTrack.sliderSize = 43;
    auto t = make(shortTrack);
    EXPECT_EQ(t->Range, 0.0f);
    t->SliderColor = 0x205020;
    t->mValue = 100;
    painter.PaintSlidH(*t);
    EXPECT_EQ(region(image(*t), QRect(t->KnLeft, t->KnTop, 43, 19)),
              argb(ControlDrawing::HorizontalSliderBody(43, QColor::fromRgb(0x205020), 15, 1)));
}

TEST_F(ParameterControlPaintingTest, LedLadderLightsOneStepPerTwelveValues)
{
    // The rule is value / 12 + 1 in whole numbers: 11 gives 1, 12 gives 2 and 127 gives 10 + 1 =
    // 11. One step is lit even at 0.
    struct Case { int value; int lit; };
    for (const Case& k : {Case{0, 1}, Case{11, 1}, Case{12, 2}, Case{23, 2}, Case{127, 11}}) {
        QImage img(40, 140, QImage::Format_ARGB32);
        img.fill(0xFF000000);
        {
            QPainter p(&img);
            ControlDrawing::DrawLedLadder(p, 0, 0, k.value);
        }
        // The unlit ladder alone is the reference: a step counts as lit when its area differs from
        // this picture, so the test needs no colour of its own.
        QImage ladderOnly(40, 140, QImage::Format_ARGB32);
        ladderOnly.fill(0xFF000000);
        {
            QPainter p(&ladderOnly);
            p.drawPixmap(24, 0, Pictures::led_indicator());
        }
        int lit = 0;
        // Steps are counted from the bottom, 11 rows apart, starting at row 116. The twelfth would
        // start at 116 - 121 = -5, above the picture, and the highest value does not light it.
        for (int i = 0; i < 12; ++i) {
            const QRect step(25, 116 - 11 * i, Pictures::led_indic_on().width(), Pictures::led_indic_on().height());
            if (region(img, step) != region(ladderOnly, step))
                ++lit;
        }
        EXPECT_EQ(lit, k.lit) << k.value;
    }
}

// --- LED ----------------------------------------------------------------------------------

TEST_F(ParameterControlPaintingTest, LedShowsOffAtMinAndOnOtherwise)
{
    Look s{.kind = ControlKind::Led, .width = 40, .height = 30};
    auto c = make(s);
    // Both states are painted at the same place on one picture. The ON picture is expected over
    // plain background, so the second paint must not let the OFF picture show through.
    const QRect led(c->KnLeft, c->KnTop, 19, 12);
    const QRect source(0, 0, 19, 12);
    c->mValue = 0;
    painter.PaintLed(*c);
    EXPECT_EQ(region(image(*c), led), over(Pictures::iLed_Round_White_OFF(), Edit, source));
    c->mValue = 1;
    painter.PaintLed(*c);
    EXPECT_EQ(region(image(*c), led), over(Pictures::iLed_Round_White_ON(), Edit, source));
}

// --- Drawbar ---------------------------------------------------------------------------------

TEST_F(ParameterControlPaintingTest, DrawbarShifts)
{
    // The shift is the row at which the bar's picture starts, negative because part of it is
    // hidden above the control. Only maxima of 8 and 127 have a scale here: a maximum of 50, or 9
    // on the scale of 8, gives 0. On the finer scale 0 and 1 share -3.
    struct Case { int max, value, y; };
    const Case cases[] = {
        {8, 0, -3}, {8, 4, -46}, {8, 8, -91}, {8, 9, 0},
        {127, 0, -3}, {127, 1, -3}, {127, 64, -49}, {127, 100, -75}, {127, 127, -94},
        {50, 20, 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(int(ParameterControlDrawing::DrawbarShift(k.value, k.max)), k.y) << k.max << " " << k.value;
}

TEST_F(ParameterControlPaintingTest, DrawbarPicksItsBarAndLaysTheShadowBand)
{
    Look s{.family = ParameterFamily::OrganMode, .kind = ControlKind::Drawbar, .max = 8, .width = 34, .height = 150,
           .bevel = false};
    struct Case { int id; const QPixmap* bar; };
    // The parameter's id picks the bar, and an id without one still gets the background and the
    // shadow band.
    const Case cases[] = {{72, &Pictures::Drawbar_Brown()}, {76, &Pictures::Drawbar_Black()},
                          {80, &Pictures::Drawbar_White()}, {81, nullptr}};
    for (const Case& k : cases) {
        s.id = k.id;
        auto c = make(s);
        c->mValue = 4;
        painter.PaintDrawBar(*c);
        const QImage& img = image(*c);
        // Below the shadow band: the bar over the drawbar's background.
        QImage expected(34, 100, QImage::Format_ARGB32_Premultiplied);
        expected.fill(0xFF161616);
        // Value 4 of 8 shifts the bar to row -46 of the control. The compared area starts at row
        // 20, so inside it the bar starts at -46 - 20 = -66.
        if (k.bar) {
            QPainter p(&expected);
            p.drawPixmap(6, -46 - 20, *k.bar);
        }
        EXPECT_EQ(region(img, QRect(0, 20, 34, 100)), argb(expected)) << k.id;
        // Band rows 0 to 7 at mask level 150, 13 onwards untouched.
        const QImage band = argb(ControlDrawing::ShadowBand(34, 18, 150, 10, 18));
        // Alpha is 255 less the mask level. The level stays at 150 for rows 0 to 7, then grows by
        // 18 a row: 168 at row 8 and 150 + 5 * 18 = 240 at row 12. Row 13 would reach 258, past
        // 255, so the band ends there with alpha 0.
        EXPECT_EQ(qAlpha(band.pixel(0, 7)), 105);
        EXPECT_EQ(qAlpha(band.pixel(0, 8)), 255 - 168);
        EXPECT_EQ(qAlpha(band.pixel(0, 12)), 255 - 240);
        EXPECT_EQ(qAlpha(band.pixel(0, 13)), 0);
        // Row 15 lies inside the band's 18 rows but past its last visible one, so the plain
        // background must show.
        if (!k.bar)
            EXPECT_EQ(img.pixel(2, 15), 0xFF161616);
    }
}

// --- Switch buttons ------------------------------------------------------------------------------

TEST_F(ParameterControlPaintingTest, SwitchFacesByFamilyParameterAndValue)
{
    // Parameters 2 and 3 have a first state of their own at 0, Auto or Prg, so there Sub and Pre
    // are value 2, while the two-state parameters have them at 1. A null pointer stands for a
    // combination without a face.
    struct Case { int family, id, value; const QPixmap* up; const QPixmap* down; const char* word; };
    const Case cases[] = {
        {709, 275, 0, &Pictures::ComMainup(), &Pictures::ComMaindn(), "Main"},
        {709, 275, 1, &Pictures::ComSubup(), &Pictures::ComSubdn(), "Sub"},
        {709, 292, 0, &Pictures::ComPostup(), &Pictures::ComPostdn(), "Post"},
        {709, 293, 1, &Pictures::ComPreup(), &Pictures::ComPredn(), "Pre"},
        {701, 95, 1, &Pictures::ComSubup(), &Pictures::ComSubdn(), "Sub"},
        {701, 83, 0, &Pictures::ComMainup(), &Pictures::ComMaindn(), "Main"},
        {701, 187, 0, &Pictures::ComPostup(), &Pictures::ComPostdn(), "Post"},
        {701, 2, 0, &Pictures::ComAutoup(), &Pictures::ComAutodn(), "Auto"},
        {709, 2, 2, &Pictures::ComSubup(), &Pictures::ComSubdn(), "Sub"},
        {701, 3, 0, &Pictures::ComPrgup(), &Pictures::ComPrgdn(), "Prg"},
        {709, 3, 2, &Pictures::ComPreup(), &Pictures::ComPredn(), "Pre"},
        {709, 2, 3, nullptr, nullptr, nullptr},
        {711, 2, 0, nullptr, nullptr, nullptr},
        {713, 275, 0, nullptr, nullptr, nullptr},
        {709, 95, 0, nullptr, nullptr, nullptr}, // a program-common id on a layer
    };
    // Faces are compared by address, so SwitchFace has to return the shared picture itself and not
    // a copy. The word is checked only where a face exists, and the caller may pass null for it.
    for (const Case& k : cases) {
        QString word;
        EXPECT_EQ(ParameterControlDrawing::SwitchFace(k.family, k.id, k.value, false, &word), k.up)
            << k.family << " " << k.id << " " << k.value;
        EXPECT_EQ(ParameterControlDrawing::SwitchFace(k.family, k.id, k.value, true, nullptr), k.down);
        if (k.word)
            EXPECT_EQ(word, QString::fromLatin1(k.word));
    }
}

TEST_F(ParameterControlPaintingTest, SwitchButtonDrawsItsFacesIntoThePicture)
{
    Look s{.family = ParameterFamily::ProgramCommon, .kind = ControlKind::SwitchButton, .id = 95, .max = 1, .width = 34,
           .height = 11, .caption = false};
    auto c = make(s);
    c->mValue = 1;
    painter.PicUp(*c);
    EXPECT_EQ(c->ValueLabel, QStringLiteral("Sub"));
    const QRect face(0, 0, 34, 11);
    EXPECT_EQ(region(image(*c), face), over(Pictures::ComSubup(), Edit, face));
    painter.PicDn(*c);
    EXPECT_EQ(region(image(*c), face), over(Pictures::ComSubdn(), Edit, face));
    EXPECT_EQ(c->ValueLabel, QStringLiteral("Sub")); // the pressed face keeps the word

    // A value the table lacks leaves the face and the word as they were.
    c->mValue = 3;
    // The pressed face was painted last, so finding it still there shows that PicUp drew nothing,
    // not that it drew the same face again.
    painter.PicUp(*c);
    EXPECT_EQ(region(image(*c), face), over(Pictures::ComSubdn(), Edit, face));
    EXPECT_EQ(c->ValueLabel, QStringLiteral("Sub"));
}

TEST_F(ParameterControlPaintingTest, ControlStepsReachThePainterThroughItsHooks)
{
    Look s{.family = ParameterFamily::Layer, .kind = ControlKind::SwitchButton, .id = 292, .max = 1, .width = 34,
           .height = 11, .caption = false};
    // Nothing calls PicUp or PicDn here: SetValue, the press and the release have to lead to them.
    // This covers the link between control and painter that the direct tests pass by.
    auto c = make(s);
    const QRect face(0, 0, 34, 11);
    // A value arrives: the released face and its word.
    c->SetValue(0, 0, 0);
    EXPECT_EQ(c->ValueLabel, QStringLiteral("Post"));
    EXPECT_EQ(region(image(*c), face), over(Pictures::ComPostup(), Edit, face));
    // A press shows the pressed face; a release outside the released one.
    EXPECT_TRUE(c->EH_MouseDown(0, 0, 5, 15));
    EXPECT_EQ(region(image(*c), face), over(Pictures::ComPostdn(), Edit, face));
    // x = 200 is far beyond the 34 pixels of the button, so the release counts as outside. The
    // released face still reads Post, the word for value 0.
    c->EH_MouseUp(0, 0, 200, 15);
    EXPECT_EQ(region(image(*c), face), over(Pictures::ComPostup(), Edit, face));

    // A modulated effect parameter shows its picture at (15, 27).
    Look k;
    k.family = ParameterFamily::EffectBox;
    auto fx = make(k);
    painter.PaintModulated(*fx);
    const QRect mod(0, 0, Pictures::FXModup().width(), Pictures::FXModup().height());
    EXPECT_EQ(region(image(*fx), mod.translated(15, 27)), over(Pictures::FXModup(), Edit, mod));
}

// --- Background, caption, bevel ------------------------------------------------------------------

TEST_F(ParameterControlPaintingTest, BrushedBackgroundStartsAtTheControlsColumn)
{
    // The metal is taken from column 217 on, the control's own left edge. Controls side by side
    // therefore continue one picture; starting each at column 0 would show a seam between them.
    Look s{.kind = ControlKind::DragBox, .left = 217, .backStyle = 2, .bevel = false, .caption = false};
    auto c = make(s);
    const QImage metal = argb(Pictures::BlackBrushedAluminum().toImage());
    EXPECT_EQ(region(image(*c), QRect(0, 0, 60, 12)), metal.copy(217, 0, 60, 12));

    // BackStyle 0 leaves the picture untouched (transparent).
    s.backStyle = 0;
    auto none = make(s);
    EXPECT_EQ(qAlpha(image(*none).pixel(0, 0)), 0);
}

TEST_F(ParameterControlPaintingTest, ParamGlassTakesThePageUnderTheControlThenTheCaption)
{
    // Red holds the column and green the row, so every pixel in the copied area, columns 40 to 99
    // and rows 100 to 179, has its own colour, and an offset wrong by a single pixel fails the
    // comparison.
    QImage page(300, 300, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            page.setPixel(x, y, qRgb(x % 256, y % 256, 40));
    QvSVirPRGCont c;
    c.InitBounds(40, 100, 60, 80, true, 1);
    c.InitParams(500, QStringLiteral("Gain"), ParameterFamily::Layer, 0, 127, -1, 5555, 0, 0, 0, 0);
    c.InitApear(ControlKind::Knob, 40, 0, true, true, 0);
    c.LayParCaptionColor = 0x00FF00;
    c.CapLeft = 4;
    // The page must be copied before the caption is drawn, since the copy fills the whole control
    // and would wipe the text out.
    painter.SetParamGlass(c, page);
    const QImage under = argb(page.copy(40, 100, 60, 80));
    EXPECT_EQ(argb(image(c)), withText(under, QStringLiteral("Gain"), QPoint(4, 8), DrawingHelpers::PixelFont(11, false),
                                       0x00FF00));
}

TEST_F(ParameterControlPaintingTest, CaptionPlacesByKindAndAlign)
{
    // at is where the text's baseline starts; nullopt means that nothing is drawn. CapLeft is 7 in
    // each case, so the horizontal slider's 12 is CapLeft + 5, while the LED ignores CapLeft and
    // starts at 0.
    struct Case { int kind, align, capLeft; std::optional<QPoint> at; };
    const Case cases[] = {
        {ControlKind::ValueBox, 0, 7, QPoint(7, 8)},
        {ControlKind::Led, 1, 7, QPoint(0, 13)},
        {ControlKind::ValueBox, 2, 7, std::nullopt},
        {ControlKind::HorizontalSlider, 0, 7, QPoint(12, 8)},
        {ControlKind::Knob, 1, 7, QPoint(7, 8)},
        {ControlKind::Drawbar, 3, 7, QPoint(7, 8)},
        {ControlKind::SwitchButton, 0, 7, std::nullopt},
    };
    for (const Case& k : cases) {
        Look s{.kind = k.kind, .width = 120, .height = 150, .align = k.align, .caption = true, .sliderSize = 60,
               .text = QString()};
        auto c = make(s);
        c->CapLeft = k.capLeft;
        c->LayParCaptionColor = 0x00FF00;
        // Taken before the new caption is stored, so the caption is the only thing that may differ
        // afterwards, and for the undrawn cases the picture must stay equal to this one.
        const QImage before = argb(image(*c));
        c->caption = QStringLiteral("Reso");
        painter.SetCaption(*c);
        const QImage expected = k.at ? withText(before, c->caption, *k.at, DrawingHelpers::PixelFont(11, false), 0x00FF00)
                                     : before;
        EXPECT_EQ(argb(image(*c)), expected) << k.kind << " align " << k.align;
    }

    // Without HasCaption the caption is stored but not drawn.
    Look s;
    s.caption = false;
    auto quiet = make(s);
    const QImage before = argb(image(*quiet));
    quiet->SetCaption(QStringLiteral("Drive"));
    EXPECT_EQ(quiet->caption, QStringLiteral("Drive"));
    EXPECT_EQ(argb(image(*quiet)), before);
}

TEST_F(ParameterControlPaintingTest, BevelEdgesAndStretch)
{
    QvSVirPRGCont c;
    c.InitBounds(0, 0, 200, 40, true, 1);
    c.DrawBevel(100, 14);
    // The bevel is drawn into the label's own picture, which takes the size given to DrawBevel and
    // not the control's 200 x 40.
    const QImage small = argb(painter.LabP(c));
    ASSERT_EQ(small.size(), QSize(100, 14));
    EXPECT_EQ(small.pixel(50, 0), 0xFF616161);
    EXPECT_EQ(small.pixel(0, 7), 0xFF616161);
    EXPECT_EQ(small.pixel(50, 13), 0xFF000000);
    EXPECT_EQ(small.pixel(99, 7), 0xFF000000);
    // Narrower than 160: the LCD picture unscaled.
    const QImage lcd = argb(Pictures::LCD_pic().toImage());
    // The one-pixel frame covers the outer ring, so only the inner 98 x 12 pixels are compared
    // with the LCD picture.
    EXPECT_EQ(small.copy(1, 1, 98, 12), lcd.copy(1, 1, 98, 12));

    c.DrawBevel(200, 18);
    const QImage wide = argb(painter.LabP(c));
    QImage stretched(200, 18, QImage::Format_ARGB32);
    stretched.fill(0);
    {
        // Wide labels stretch the first 160 columns over the full width, here 160 to 200, and the
        // full height of the picture to the label's 18 rows.
        QPainter p(&stretched);
        p.drawPixmap(QRect(0, 0, 200, 18), Pictures::LCD_pic(), QRect(0, 0, 160, Pictures::LCD_pic().height()));
    }
    EXPECT_EQ(wide.copy(1, 1, 198, 16), stretched.copy(1, 1, 198, 16));
}

// --- Value flow, focus, host ---------------------------------------------------------------------

TEST_F(ParameterControlPaintingTest, FirstValueAlwaysPaintsAndARepeatedOneDoesNot)
{
    Look s;
    s.caption = false;
    auto c = make(s);
    // -999 lies outside the parameter's range, so even a first value of 0 differs from the last
    // one shown and gets painted. Starting nValue at 0 would leave such a control blank.
    ASSERT_EQ(c->nValue, -999);
    c->LayParCntColor = 0xFF0000;
    c->SetValue(0, 0, 0);
    EXPECT_EQ(c->KnobIndex, 0);
    EXPECT_EQ(c->ValueLabel, QStringLiteral("0"));
    const QImage shown = argb(image(*c));
    // An empty label clears the value box and leaves the rest of the picture alone, which gives
    // the base for the expected picture: the same control with a centred "0" written on it.
    painter.ValueLab(*c, QString());
    const QFont font = DrawingHelpers::PixelFont(c->LayParCntFontSize, false);
    const int w = QFontMetrics(font).horizontalAdvance(QStringLiteral("0"));
    EXPECT_EQ(shown, withText(image(*c), QStringLiteral("0"), QPoint((60 - w) / 2, 74), font, 0xFF0000));
    c->ValueLabel = QStringLiteral("0");

    // The same value again repaints nothing.
    QImage& writable = const_cast<QImage&>(image(*c));
    // White serves as a marker. If (30, 70), in the value box, is still white after the repeated
    // value, nothing was painted there; the new value 127 then has to overwrite it.
    writable.fill(Qt::white);
    c->SetValue(0, 0, 0);
    EXPECT_EQ(argb(image(*c)).pixel(30, 70), 0xFFFFFFFF);
    c->SetValue(0, 0, 127);
    EXPECT_EQ(c->KnobIndex, 54);
    EXPECT_NE(argb(image(*c)).pixel(30, 70), 0xFFFFFFFF);
}

TEST_F(ParameterControlPaintingTest, FocusOutlineAndRepaint)
{
    Look s;
    s.caption = false;
    auto c = make(s);
    c->mValue = 10;
    painter.Repaint(*c);
    const QImage before = argb(image(*c));
    painter.InFocus(*c);
    const QImage& img = image(*c);
    EXPECT_EQ(img.pixel(0, 0), 0xFF00FFFF);
    EXPECT_EQ(img.pixel(58, 40), 0xFF00FFFF); // width - 1 wide: columns 0..58
    EXPECT_EQ(img.pixel(30, 78), 0xFF00FFFF);
    // Column 59 is the control's last one and lies outside the outline, so it must keep its old
    // colour.
    EXPECT_EQ(img.pixel(59, 40), before.pixel(59, 40));
    // Losing the focus repaints the knob and its box; the outline's pixels
    // elsewhere stay (nothing else is erased).
    painter.Outfocus(*c);
    EXPECT_EQ(region(image(*c), QRect(c->KnLeft, 14, 50, 54)), region(before, QRect(c->KnLeft, 14, 50, 54)));
    // The left edge is still cyan, so Outfocus alone does not bring back the picture from before
    // the focus.
    EXPECT_EQ(image(*c).pixel(0, 5), 0xFF00FFFF);
}

TEST_F(ParameterControlPaintingTest, HostCanvasShowsTheControlAndForwardsTheMouse)
{
    Look s{.family = ParameterFamily::VirtualParameter, .kind = ControlKind::VerticalSlider, .left = 5, .width = 40,
           .height = 144, .caption = false};
    auto c = make(s);
    c->mValue = 127;
    QvSVirPRGContFace face(*c, painter);
    EXPECT_EQ(face.width, 40);
    EXPECT_EQ(face.Height, 144);
    EXPECT_EQ(face.CntType, ControlKind::VerticalSlider);

    // The parent is declared before the canvas so that the canvas is destroyed first and takes
    // itself off the parent's list of children. In the other order the parent would delete a child
    // that lives on the stack.
    QWidget parent;
    QvsVirCan canvas(&parent);
    canvas.Initialize(face, 0, 0);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    // Called directly so that the surface is filled at this point, without depending on when the
    // window system delivers a paint event.
    canvas.Event_Paint();
    EXPECT_EQ(argb(canvas.Surface()).copy(0, 0, 40, 144), argb(image(*c)));

    // A press on the track reaches the control (taken), with the page
    // coordinates the canvas adds.
    QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(c->KnLeft + 5, c->KnTop + 60));
    // DownB is the flag that PaintSlidV reads to shift the thumb, so it must go back to 0 on
    // release or the slider would go on being drawn as held.
    EXPECT_EQ(c->DownB, 1);
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(c->KnLeft + 5, c->KnTop + 60));
    EXPECT_EQ(c->DownB, 0);
}

// --- A look at them -----------------------------------------------------------------------------

TEST_F(ParameterControlPaintingTest, GalleryPicture)
{
    // Writes a sheet for looking at and compares nothing. It runs only when the variable names a
    // folder; otherwise the skip leaves the test at once.
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    std::vector<std::unique_ptr<QvSVirPRGCont>> controls;
    auto add = [&](Look s, int value, const QString& label) {
        // SetValue comes first because it writes its own label, the bare number; ValueLab then
        // replaces it with the wanted text. The vector owns the controls, as their pictures are
        // needed until the sheet is drawn.
        auto c = make(s);
        c->SetValue(0, 0, value);
        painter.ValueLab(*c, label);
        controls.push_back(std::move(c));
    };
    Look knob;
    knob.text = QStringLiteral("Cutoff");
    add(knob, 90, QStringLiteral("90"));
    Look v{.kind = ControlKind::VerticalSlider, .width = 50, .height = 150, .text = QStringLiteral("Level")};
    add(v, 100, QStringLiteral("100"));
    v.text = QStringLiteral("Send");
    add(v, 30, QStringLiteral("30"));
    controls.back()->SliderType = 1;
    // add() has already painted this slider with the default type, so a change of SliderType shows
    // only after another paint.
    painter.PaintSlidV(*controls.back());
    Look h{.kind = ControlKind::HorizontalSlider, .width = 180, .height = 34, .sliderSize = 120,
           .text = QStringLiteral("Pan")};
    add(h, 64, QStringLiteral("64"));
    Look led{.kind = ControlKind::Led, .width = 40, .height = 30, .text = QStringLiteral("Mono")};
    add(led, 1, QStringLiteral("ON"));
    Look bar{.family = ParameterFamily::OrganMode, .kind = ControlKind::Drawbar, .id = 72, .max = 8, .width = 34,
             .height = 150, .bevel = false, .text = QStringLiteral("16'")};
    add(bar, 6, QStringLiteral("6"));
    Look box{.family = ParameterFamily::ProgramCommon, .kind = ControlKind::ValueBox, .width = 90, .height = 34,
             .labelWidth = 80, .text = QStringLiteral("Mode")};
    add(box, 1, QStringLiteral("Poly"));
    Look sw{.family = ParameterFamily::ProgramCommon, .kind = ControlKind::SwitchButton, .id = 95, .max = 1,
            .width = 34, .height = 11};
    add(sw, 1, QString());

    // The eight controls with a gap of 10 after each end at about column 620, and the tallest, 150
    // high, ends at row 155. Further controls need a wider sheet, as drawing past its edge is cut
    // off without an error.
    QImage sheet(680, 170, QImage::Format_ARGB32);
    sheet.fill(0xFF303030);
    {
        QPainter p(&sheet);
        int x = 5;
        for (const auto& c : controls) {
            p.drawImage(x, 5, image(*c));
            x += c->width + 10;
        }
    }
    // save() returns false when the file can't be written, so a folder that does not exist fails
    // the test.
    EXPECT_TRUE(sheet.scaled(sheet.size() * 2).save(folder + QStringLiteral("/parameter-controls.png")));
}

} // namespace
