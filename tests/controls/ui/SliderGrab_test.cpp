// Every kind of parameter slider, grabbed where its thumb is drawn: the thumb
// is found in the picture the user sees, pressed in its middle and moved by
// one pixel either way. The press alone changes nothing, and the move changes
// the value by no more than one pixel of the slider's travel is worth.
#include "DrawnControlTesting.h"

#include "controls/QvSVirPRGCont.h"
#include "controls/ui/PanelParameterControls.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "controls/ui/ParameterLAY.h"
#include "controls/ui/QvSVirPRGContFace.h"
#include "controls/ui/QvsVirCan.h"
#include "controls/ui/Visual_Par_Module.h"
#include "support/ParameterFamilies.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace {

using DrawnControlTesting::showExposed;

// A family no table registers: a drag stores the value in the control and
// goes nowhere else.
constexpr int OwnFamily = 9001;

// One slider on screen, as the test drives it.
struct Rig {
    std::unique_ptr<QWidget> host;
    QWidget* target = nullptr; // takes the mouse
    Qt::Orientation orientation = Qt::Horizontal;
    QRect body;                // the track picture, in target pixels
    float range = 0.0f;        // value units per pixel of travel
    std::function<void(int)> show;
    std::function<int()> value;
    std::function<QImage()> shot;
};

struct Kind {
    const char* name;
    std::function<Rig()> make;
    std::vector<int> values;
};

// --- The hosts --------------------------------------------------------------

// A parameter control on the canvas that hosts one: the layer editor's,
// program common page's and program info grid's sliders.
Rig parameterControl(int kind, int min, int max, QSize size, int sliderSize)
{
    struct Held {
        ParameterControlDrawing painter;
        QvSVirPRGCont control;
        std::unique_ptr<QvSVirPRGContFace> face;
    };
    auto held = std::make_shared<Held>();
    QvSVirPRGCont::Painter = &held->painter;
    QvSVirPRGCont& c = held->control;
    c.InitBounds(0, 0, size.width(), size.height(), true, 1);
    c.InitParams(500, QStringLiteral("XPose"), OwnFamily, min, max, -1, 5555, 0, 0, 0, 0);
    c.InitApear(kind, 40, 1, true, true, sliderSize);
    c.SetMinMax(min, max);
    held->face = std::make_unique<QvSVirPRGContFace>(c, held->painter);

    Rig r;
    r.host = std::make_unique<QWidget>();
    r.host->resize(size);
    auto* canvas = new QvsVirCan(r.host.get());
    canvas->Initialize(*held->face, 0, 0);
    r.target = canvas;
    r.orientation = kind == ControlKind::VerticalSlider ? Qt::Vertical : Qt::Horizontal;
    r.body = kind == ControlKind::VerticalSlider ? QRect(c.KnLeft, c.KnTop, 19, c.SliderZone)
                                                 : QRect(c.KnLeft, c.KnTop, c.SliderZone, 19);
    r.range = c.Range;
    r.show = [held, canvas](int v) {
        held->control.mValue = v;
        canvas->Event_Paint();
    };
    r.value = [held] { return held->control.mValue; };
    r.shot = [canvas] { return canvas->Surface().convertToFormat(QImage::Format_ARGB32); };
    return r;
}

// The multi pages' control and the layer panels' control: widgets that
// announce a value and show it when their holder hands it back.
template <class Control>
Rig panelControl(int kind, int min, int max, QSize size, int sliderSize)
{
    Rig r;
    r.host = std::make_unique<QWidget>();
    r.host->resize(size);
    auto* c = new Control(r.host.get());
    c->setGeometry(QRect({0, 0}, size));
    c->CntType = kind;
    c->Min = min;
    c->Max = max;
    c->Align = 1;
    c->HasBevel = true;
    c->ValueLabWidth = 40;
    c->SliderSize = sliderSize;
    c->Event_Open();
    c->SetMinMax(min, max);
    QObject::connect(c, &Control::ValueChanged, c, [c](int v) { c->SetValue(v); });
    r.target = c;
    r.orientation = kind == Control::VerticalSlider ? Qt::Vertical : Qt::Horizontal;
    r.body = kind == Control::VerticalSlider ? QRect(c->KnLeft, c->KnTop, 19, c->SliderZone)
                                             : QRect(c->KnLeft, c->KnTop, c->SliderZone, 19);
    r.range = c->Range;
    r.show = [c](int v) {
        c->SetValue(v);
        c->Repaint();
    };
    r.value = [c] { return c->mValue; };
    r.shot = [c] { return c->surface().convertToFormat(QImage::Format_ARGB32); };
    return r;
}

// --- Finding the thumb ---------------------------------------------------------

// The middle of the thumb along the line through the middle of the track:
// the thumbs are the only light pixels on the dark tracks.
std::optional<QPoint> thumbMiddle(const QImage& shot, const Rig& r)
{
    const bool horizontal = r.orientation == Qt::Horizontal;
    const int across = horizontal ? r.body.center().y() : r.body.center().x();
    const int from = horizontal ? r.body.left() : r.body.top();
    const int to = horizontal ? r.body.right() : r.body.bottom();
    int first = -1;
    int last = -1;
    for (int i = from; i <= to; ++i) {
        const QRgb p = horizontal ? shot.pixel(i, across) : shot.pixel(across, i);
        if (qGray(p) > 60) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return std::nullopt;
    const int middle = (first + last + 1) / 2;
    return horizontal ? QPoint(middle, across) : QPoint(across, middle);
}

const Kind Kinds[] = {
    // The layer editor's XPose: 255 values over 97 pixels.
    {"parameter control, horizontal, XPose",
     [] { return parameterControl(ControlKind::HorizontalSlider, -128, 127, {300, 22}, 140); },
     {0, -128, 127, 1, -1, 40}},
    // The program info grid's value: -1..127 over 157 pixels.
    {"parameter control, horizontal, info grid",
     [] { return parameterControl(ControlKind::HorizontalSlider, -1, 127, {340, 36}, 200); },
     {100, 64, -1, 127, 0, 1, 99}},
    {"parameter control, vertical",
     [] { return parameterControl(ControlKind::VerticalSlider, 0, 127, {40, 174}, 0); }, {0, 127, 64, 100, 1}},
    {"parameter control, vertical, fine", [] { return parameterControl(ControlKind::VerticalSlider, 0, 10, {40, 174}, 0); },
     {0, 10, 5, 3}},
    {"multi page control, horizontal",
     [] { return panelControl<ParameterSTP>(ParameterSTP::HorizontalSlider, 20, 400, {361, 24}, 280); },
     {120, 20, 400, 21, 399}},
    {"multi page control, vertical",
     [] { return panelControl<ParameterSTP>(ParameterSTP::VerticalSlider, 0, 127, {40, 140}, 0); }, {0, 127, 64}},
    {"layer panel control, horizontal",
     [] { return panelControl<ParameterLAY>(ParameterLAY::HorizontalSlider, -60, 60, {260, 22}, 200); },
     {0, -60, 60, 7}},
    {"layer panel control, vertical",
     [] { return panelControl<ParameterLAY>(ParameterLAY::VerticalSlider, 0, 127, {40, 140}, 0); }, {0, 127, 64}},
};

class SliderGrab : public ::testing::Test {
protected:
    void SetUp() override
    {
        Visual_Par_Module::LoadAllControlSupport();
        InstallParameterFamilies();
        saved_ = QvSVirPRGCont::Painter;
    }
    void TearDown() override { QvSVirPRGCont::Painter = saved_; }

private:
    ParameterControlPainter* saved_ = nullptr;
};

TEST_F(SliderGrab, APressOnTheDrawnThumbAndAOnePixelMoveKeepTheValueWithinOneStep)
{
    for (const Kind& kind : Kinds) {
        Rig r = kind.make();
        ASSERT_TRUE(showExposed(*r.host)) << kind.name;
        ASSERT_GT(r.range, 0.0f) << kind.name;
        // One pixel of travel is worth range values. On a coarse slider a
        // value may lie between two pixels' values: the thumb stands on the
        // nearer, and a move reaches one pixel's worth beyond it.
        const int pixel = int(std::ceil(double(r.range) - 1e-6));
        const int step = r.range <= 1.0f ? 1 : 2 * pixel - 1;
        for (int v : kind.values) {
            for (int move : {1, -1}) {
                SCOPED_TRACE(testing::Message() << kind.name << ", value " << v << ", move " << move);
                r.show(v);
                ASSERT_EQ(r.value(), v);
                const std::optional<QPoint> at = thumbMiddle(r.shot(), r);
                ASSERT_TRUE(at) << "no thumb drawn on the track";
                QTest::mousePress(r.target, Qt::LeftButton, {}, *at);
                EXPECT_EQ(r.value(), v) << "the press alone";
                const QPoint to = *at + (r.orientation == Qt::Horizontal ? QPoint(move, 0) : QPoint(0, move));
                QTest::mouseMove(r.target, to);
                EXPECT_LE(std::abs(r.value() - v), step) << "now " << r.value();
                QTest::mouseRelease(r.target, Qt::LeftButton, {}, to);
            }
        }
    }
}

} // namespace
