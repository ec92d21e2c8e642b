#include "ParameterControlTesting.h"

#include "controls/QvSVirPRGCont.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/Visual_Par_Module.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <optional>

namespace {

using namespace ParameterControlTesting;

class ValueBoxTest : public ParameterControlPaintingTest {
protected:
    // Draws the box with an empty text, then with text, and returns whether
    // the second picture is the first plus text at the pen position at.
    bool showsAt(QvSVirPRGCont& c, const QString& text, const QPoint& at, bool bold = false)
    {
        painter.ValueLab(c, QString());
        const QImage box = argb(image(c));
        painter.ValueLab(c, text);
        const bool plain = c.CntType == ControlKind::ValueBox;
        const QFont font = DrawingHelpers::PixelFont(plain ? 11 : c.LayParCntFontSize, bold);
        const QImage expected = withText(box, text, at, font, plain ? c.LayParLabColor : c.LayParCntColor);
        return argb(image(c)) == expected;
    }
    // Whether the value text leaves the picture as it was.
    bool drawsNothing(QvSVirPRGCont& c, const QString& text)
    {
        const QImage before = argb(image(c));
        painter.ValueLab(c, text);
        return argb(image(c)) == before && c.ValueLabel == text;
    }
    int measured(const QvSVirPRGCont& c, const QString& text) const
    {
        const bool plain = c.CntType == ControlKind::ValueBox;
        return QFontMetrics(DrawingHelpers::PixelFont(plain ? 11 : c.LayParCntFontSize, false)).horizontalAdvance(text);
    }
};

TEST_F(ValueBoxTest, ValueBoxBelowTheCaptionCentresByFamily)
{
    const QString text = QStringLiteral("Saw");
    for (int family : {ParameterFamily::Layer, ParameterFamily::ProgramCommon, ParameterFamily::EffectsModulation,
                       ParameterFamily::Master, ParameterFamily::Multi, ParameterFamily::OrganMode}) {
        Look s{.family = family, .kind = ControlKind::ValueBox, .width = 73, .height = 34, .labelWidth = 60,
               .caption = false};
        auto c = make(s);
        ASSERT_EQ(painter.LabP(*c).size(), QSize(60, 18));
        const int w = measured(*c, text);
        const bool onControl = family == ParameterFamily::Layer || family == ParameterFamily::EffectsModulation;
        // 73 wide, box 60: the layer text starts at 6 + (60 - w) / 2.
        const int x = onControl ? int(6 + (60 - w) / 2.0) : int((60 - w) / 2.0);
        EXPECT_TRUE(showsAt(*c, text, QPoint(x, 27))) << family;
        // The box itself stays at x 0, row 14.
        EXPECT_EQ(argb(image(*c)).pixel(30, 14), argb(painter.LabP(*c)).pixel(30, 0)) << family;
    }
}

TEST_F(ValueBoxTest, ValueBoxAtTheTopRightIsBoldOnlyForLowLayerIds)
{
    struct Case { int family, id; bool bold; };
    for (const Case& k : {Case{709, 0, true}, Case{703, 1, true}, Case{709, 2, false}, Case{701, 0, false},
                          Case{711, 1, false}}) {
        Look s{.family = k.family, .kind = ControlKind::ValueBox, .id = k.id, .width = 120, .height = 20,
               .labelWidth = 50, .align = 1, .caption = false};
        auto c = make(s);
        const QString text = QStringLiteral("Mono");
        // Placed by the regular width in either weight.
        const QPoint at(int(70 + (50 - measured(*c, text)) / 2.0), 13);
        EXPECT_TRUE(showsAt(*c, text, at, k.bold)) << k.family << " " << k.id;
        EXPECT_FALSE(showsAt(*c, text, at, !k.bold)) << k.family << " " << k.id;
    }
}

TEST_F(ValueBoxTest, SlidersPlaceTheTextByTheByteEstimate)
{
    Look v{.kind = ControlKind::VerticalSlider, .width = 60, .height = 150, .labelWidth = 40, .caption = false};
    auto c = make(v);
    ASSERT_EQ(c->Offset, 10);
    EXPECT_TRUE(showsAt(*c, QStringLiteral("127"), QPoint(21, 147)));
    EXPECT_TRUE(showsAt(*c, QStringLiteral("1270"), QPoint(18, 147)));
    // Multibyte characters count by their bytes.
    EXPECT_TRUE(showsAt(*c, QString::fromUtf8("\xc2\xb5s"), QPoint(21, 147)));

    // Truncation before adding the offset: 41 wide, 7 bytes.
    v.labelWidth = 41;
    v.width = 61;
    auto odd = make(v);
    ASSERT_EQ(odd->Offset, 10);
    EXPECT_TRUE(showsAt(*odd, QStringLiteral("1234567"), QPoint(10, 147)));

    // ... and after it on a horizontal slider with CapLeft 10.
    Look h{.kind = ControlKind::HorizontalSlider, .width = 170, .height = 34, .labelWidth = 41, .caption = false,
           .sliderSize = 114};
    auto hs = make(h);
    hs->CapLeft = 10;
    EXPECT_TRUE(showsAt(*hs, QStringLiteral("1234567"), QPoint(9, hs->KnTop + 13)));
    EXPECT_EQ(argb(image(*hs)).pixel(30, hs->KnTop + 2), argb(painter.LabP(*hs)).pixel(20, 0));

    // A vertical slider without a frame shows the shared label strip.
    v.bevel = false;
    auto plain = make(v);
    painter.ValueLab(*plain, QString());
    EXPECT_EQ(argb(image(*plain)).copy(0, 136, 60, 14), argb(Visual_Par_Module::ContrLabSurf[0].toImage()));
}

TEST_F(ValueBoxTest, KnobBoxBackgroundsByFamily)
{
    Look s{.width = 60, .height = 80, .labelWidth = 40, .bevel = true, .caption = false};
    // Framed box centred at row 63; text measured and centred on the control.
    auto framed = make(s);
    const QString text = QStringLiteral("64");
    EXPECT_TRUE(showsAt(*framed, text, QPoint(int((60 - measured(*framed, text)) / 2.0), 74)));
    EXPECT_EQ(region(image(*framed), QRect(10, 63, 40, 1)), region(painter.LabP(*framed), QRect(0, 0, 40, 1)));

    // No frame, no background: the dark band, 16 rows high.
    s.bevel = false;
    s.backStyle = 0;
    auto dark = make(s);
    painter.ValueLab(*dark, QString());
    EXPECT_EQ(image(*dark).pixel(0, 78), Edit);
    EXPECT_EQ(qAlpha(image(*dark).pixel(0, 79)), 0);

    // Brushed background: the strip of the page from the control's column,
    // 15 rows.
    s.backStyle = 2;
    s.left = 300;
    auto brushed = make(s);
    const_cast<QImage&>(image(*brushed)).fill(Qt::white);
    painter.ValueLab(*brushed, QString());
    const QImage metal = argb(Pictures::BlackBrushedAluminum().toImage());
    EXPECT_EQ(region(image(*brushed), QRect(0, 63, 60, 15)), metal.copy(300, 63, 60, 15));
    EXPECT_EQ(image(*brushed).pixel(0, 78), 0xFFFFFFFF);

    // An effect-box knob shows the strip even with a frame, and places its
    // text by the byte estimate.
    s.family = ParameterFamily::EffectBox;
    s.bevel = true;
    s.backStyle = 1;
    auto effect = make(s);
    // Effect boxes are laid out by their own set-up; the least of it here.
    effect->SetMinMax(0, 127);
    effect->LayParCntFontSize = 11;
    ASSERT_EQ(effect->Offset, 10);
    const_cast<QImage&>(image(*effect)).fill(Qt::white);
    EXPECT_TRUE(showsAt(*effect, text, QPoint((40 - 12) / 2 + 10, 74)));
    EXPECT_EQ(region(image(*effect), QRect(0, 64, 10, 14)), metal.copy(300, 64, 10, 14));

    // Multi knobs centre the framed box and place the text by the estimate.
    s.family = ParameterFamily::Multi;
    s.left = 0;
    auto multi = make(s);
    ASSERT_EQ(multi->Offset, 10);
    EXPECT_TRUE(showsAt(*multi, text, QPoint((40 - 12) / 2 + 10, 74)));
}

TEST_F(ValueBoxTest, KindsWithoutABoxAndFamiliesWithoutAPainterOnlyStoreTheText)
{
    Look s{.kind = ControlKind::Led, .width = 40, .height = 30};
    auto led = make(s);
    EXPECT_TRUE(drawsNothing(*led, QStringLiteral("ON")));

    Look v;
    v.family = ParameterFamily::VirtualParameter;
    auto virt = make(v);
    EXPECT_TRUE(drawsNothing(*virt, QStringLiteral("12")));
    // Nor does a family never registered, which has no rule at all.
    v.family = 797;
    auto unknown = make(v);
    EXPECT_TRUE(drawsNothing(*unknown, QStringLiteral("12")));

    // The multi and master families have no drawbar box, the organ family has.
    Look d{.family = ParameterFamily::Multi, .kind = ControlKind::Drawbar, .width = 40, .height = 150, .bevel = false,
           .caption = false};
    auto multi = make(d);
    EXPECT_TRUE(drawsNothing(*multi, QStringLiteral("8")));
    d.family = ParameterFamily::OrganMode;
    auto organ = make(d);
    EXPECT_TRUE(showsAt(*organ, QStringLiteral("8"), QPoint((40 - 6) / 2 + organ->Offset, 147)));

    // Effect boxes show no box for sliders or plain value boxes.
    Look e{.family = ParameterFamily::EffectBox, .kind = ControlKind::VerticalSlider, .height = 150};
    auto effect = make(e);
    EXPECT_TRUE(drawsNothing(*effect, QStringLiteral("3")));
}

// A family of its own, registered as the family recipe has it (its values
// and its face, no value-box rule), shows its value as the installed families
// do: the value box of its knob and of its plain value box changes with the
// value, and is the program common family's pixel for pixel.
TEST_F(ValueBoxTest, AFamilyOfItsOwnShowsItsValueAsTheStandardFamiliesDo)
{
    constexpr int Probe = 795;
    const auto number = [](const QvSVirPRGCont&, int, int, int value) -> std::optional<QString> {
        return QString::number(value);
    };
    QvSVirPRGCont::setFamilyValues(Probe, {.write = [number](QvSVirPRGCont& c, int channel, int layer) {
                                               if (c.ShowElement({}))
                                                   c.ValueLab(*number(c, channel, layer, c.mValue));
                                           },
                                           .text = number,
                                           .face = &QvSVirPRGCont::InitPRG});
    const struct {
        Look look;
        QRect box;
    } cases[] = {
        {{.family = Probe}, QRect(0, 63, 60, 16)},
        {{.family = Probe, .kind = ControlKind::ValueBox, .width = 73, .height = 34, .labelWidth = 60, .caption = false},
         QRect(0, 14, 73, 18)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.look.kind);
        auto probe = make(k.look);
        probe->SetValue(0, 0, 0);
        const QImage zero = region(image(*probe), k.box);
        probe->SetValue(0, 0, 64);
        EXPECT_EQ(probe->ValueLabel, "64");
        EXPECT_TRUE(region(image(*probe), k.box) != zero) << "the value box stays as it was at 0";

        Look common = k.look;
        common.family = ParameterFamily::ProgramCommon;
        auto fresh = make(k.look);
        auto standard = make(common);
        for (QvSVirPRGCont* c : {fresh.get(), standard.get()}) {
            c->mValue = 64;
            c->ValueLabel = QStringLiteral("64");
            painter.Repaint(*c);
        }
        EXPECT_EQ(argb(image(*fresh)), argb(image(*standard)));
    }
    QvSVirPRGCont::removeFamilyValues(Probe);
}

// The rule a family registers decides how its controls draw their value box.
TEST_F(ValueBoxTest, AFamilysOwnRuleDecidesItsValueBox)
{
    constexpr int Probe = 796;
    using Rule = QvSVirPRGCont::ValueBoxRule;
    const QString text = QStringLiteral("64");
    Look knob{.family = Probe};

    QvSVirPRGCont::setFamilyValues(Probe, {.valueBox = Rule{.knobMeasured = false}});
    auto estimated = make(knob);
    ASSERT_EQ(estimated->Offset, 10);
    // 40 wide, 2 bytes: (40 - 12) / 2 from the offset.
    EXPECT_TRUE(showsAt(*estimated, text, QPoint(24, 74)));

    QvSVirPRGCont::setFamilyValues(Probe, {.valueBox = Rule{.knob = false}});
    auto boxless = make(knob);
    EXPECT_TRUE(drawsNothing(*boxless, text));

    // Without a frame: the dark band of the standard rule, or no background.
    knob.bevel = false;
    knob.backStyle = 0;
    QvSVirPRGCont::setFamilyValues(Probe, {.valueBox = Rule{.knobBevelOnly = true}});
    auto bare = make(knob);
    EXPECT_TRUE(drawsNothing(*bare, QString()));
    QvSVirPRGCont::removeFamilyValues(Probe);
}

TEST_F(ValueBoxTest, DragBoxMeasuresFromKnLeft)
{
    Look s{.family = ParameterFamily::Master, .kind = ControlKind::DragBox, .width = 120, .height = 20,
           .labelWidth = 50, .align = 1, .bevel = false, .caption = false};
    auto c = make(s);
    ASSERT_EQ(c->KnLeft, 70);
    const QString text = QStringLiteral("Off");
    EXPECT_TRUE(showsAt(*c, text, QPoint(int((50 - measured(*c, text)) / 2.0) + 70, 13)));
    EXPECT_EQ(image(*c).pixel(71, 3), 0xFF000000); // the black label
}

} // namespace
