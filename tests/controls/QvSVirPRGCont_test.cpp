/*
 * Checks how QvSVirPRGCont is set up, laid out and edited, and which handler hears of it. The
 * fixture puts a recorder behind the static painter pointer and others into the static handler
 * table, so a test drives a control directly and then compares the recorded entries with a table
 * of expectations. Painter, handlers and the timed send are shared by all controls, so what a test
 * installs has to be gone before its locals or its fixture are. Where a layout is tested,
 * InitBounds and InitParams come before InitApear, because the layout is worked out from size,
 * range and caption.
 */
#include "controls/ParameterControlPainter.h"
#include "controls/QvSVirPRGCont.h"
#include "support/ParameterFamilies.h"

#include <gtest/gtest.h>

#include <QSize>
#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace {

using Kind = QvSVirPRGCont::HandlerKind;

// Records what the control asks its painter to draw.
class RecordingPainter : public ParameterControlPainter {
public:
    // Holds the name of each call followed by its numbers or text, in the order the control made
    // the calls. LabelSize is a const query and leaves no entry.
    std::vector<std::string> calls;
    // The answer LabelSize gives. A default QSize has width and height -1, so a test that depends
    // on the measured label sets it first.
    QSize label;

    // The size is read from the control, so the entry also shows that width and Height were stored
    // before the painter was asked.
    void InitBounds(QvSVirPRGCont& c) override { add("InitBounds", c.width, c.Height); }
    void DrawBevel(QvSVirPRGCont&, int w, int h) override { add("DrawBevel", w, h); }
    void LabelSurface(QvSVirPRGCont&, int backValue) override { add("LabelSurface", backValue); }
    void BlackLabel(QvSVirPRGCont& c) override { add("BlackLabel", c.ValueLabWidth); }
    void SetCaption(QvSVirPRGCont& c) override { calls.push_back("SetCaption " + c.caption.toStdString()); }
    QSize LabelSize(const QvSVirPRGCont&) const override { return label; }

private:
    template <typename... Ints>
    void add(const char* name, Ints... values)
    {
        // The fold below appends the values from left to right, so one template serves calls with
        // one number or two: add("DrawBevel", 60, 18) records "DrawBevel 60 18".
        std::string text = name;
        ((text += " " + std::to_string(values)), ...);
        calls.push_back(text);
    }
};

// One handler call as a family owner sees it.
struct HandlerCall {
    Kind kind;
    // The number the handler was registered under: the control's family, or its group where that
    // has a handler of its own, as 470 has inside family 701.
    int route;
    int channel, index, id, value, block, x, y;
    bool send;
    // Compares all ten members, so comparing two vectors checks the number, the order and the full
    // content of the calls at once.
    bool operator==(const HandlerCall&) const = default;
};

// Lets GoogleTest print a failed comparison in readable form. It has to stay in the namespace of
// HandlerCall, where argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const HandlerCall& c)
{
    return out << "{kind " << int(c.kind) << " route " << c.route << " ch " << c.channel << " ix " << c.index
               << " id " << c.id << " v " << c.value << " block " << c.block << " x " << c.x << " y " << c.y
               << " send " << c.send << "}";
}

// Families and groups share one handler table: 701 to 713 and 799 are used as families below, 470,
// 480, 379, 363 and 43 as groups. A call to a route that is not listed here is not recorded.
constexpr int Routes[] = {701, 703, 705, 707, 709, 711, 713, 799, 470, 480, 379, 363, 43};

// Installs a recording handler of every kind under every route, and a
// recording painter.
class ParameterControl : public ::testing::Test {
protected:
    RecordingPainter painter;
    std::vector<HandlerCall> calls;

    ParameterControl()
    {
        InstallParameterFamilies();
        QvSVirPRGCont::Painter = &painter;
        // Done after InstallParameterFamilies, so that the recorder is what stands under these
        // kinds and routes. Kind and route come from the capture and so tell which table entry was
        // called, whatever the action says.
        for (Kind kind : {Kind::ValueChanged, Kind::ShowMenu, Kind::MouseUp, Kind::RightClick})
            for (int route : Routes)
                QvSVirPRGCont::setHandler(kind, route,
                                          [this, kind, route](QvSVirPRGCont&, const QvSVirPRGCont::ParameterAction& a) {
                                              calls.push_back({kind, route, a.channel, a.index, a.id, a.value,
                                                               a.block, a.x, a.y, a.send});
                                          });
    }

    // The recorders hold this and Painter points at a member, so both are taken out before the
    // fixture dies. GoogleTest builds a new fixture for each test, and a leftover entry would
    // write into the destroyed one.
    ~ParameterControl() override
    {
        QvSVirPRGCont::Painter = nullptr;
        for (Kind kind : {Kind::ValueChanged, Kind::ShowMenu, Kind::MouseUp, Kind::RightClick})
            for (int route : Routes)
                QvSVirPRGCont::setHandler(kind, route, nullptr);
    }

    // Builds a control with parameters but without bounds or appearance, which is enough for value
    // and menu calls. ParamType and Param are 0 here.
    static QvSVirPRGCont control(int family, int group, int id, int min, int max, int domain = 0)
    {
        QvSVirPRGCont c;
        c.InitParams(id, QStringLiteral("P"), family, min, max, domain, 5555, 0, 0, group, 1111);
        return c;
    }

    // The expected entry of a value change. Its x and y are 0, since only menu requests carry a
    // position.
    static HandlerCall changed(int route, int channel, int index, int id, int value, int block = 0, bool send = true)
    {
        return {Kind::ValueChanged, route, channel, index, id, value, block, 0, 0, send};
    }
};

TEST_F(ParameterControl, InitParamsIgnoresItsSeventhArgumentAndSetContKeepsTheTextSource)
{
    // Values of different sign and size must all lead to the same fields.
    for (int spare : {5555, 0, -7, 1 << 30}) {
        QvSVirPRGCont c;
        // Preset so that finding -999 afterwards proves a reset by InitParams and not just an
        // untouched default.
        c.nValue = 12;
        c.InitParams(14, QStringLiteral("Source 1"), 709, -1, 998, 0, spare, 3, 4, 363, 1111);
        EXPECT_EQ(c.xIndex, 14);
        EXPECT_EQ(c.caption, QStringLiteral("Source 1"));
        EXPECT_EQ(c.DomainType, 709);
        EXPECT_EQ(c.Min, -1);
        EXPECT_EQ(c.Max, 998);
        EXPECT_EQ(c.Domain, 0);
        EXPECT_EQ(c.ParamType, 3);
        EXPECT_EQ(c.Param, 4);
        EXPECT_EQ(c.Group, 363);
        EXPECT_EQ(c.WPX, 1111);
        EXPECT_EQ(c.nValue, -999) << spare;
    }

    QvSVirPRGCont c;
    // Gives the fields that SetCont has no argument for recognisable values: Domain 99, ParamType
    // 7 and WPX 1111 have to survive, while Group 9 and Param 8 are replaced.
    c.InitParams(1, QStringLiteral("Old"), 701, 0, 5, 99, 5555, 7, 8, 9, 1111);
    c.SetCont(93, QStringLiteral("Program"), 1, 2048, 713, 43, 2, 3, 4, 60);
    // The parentheses around the braced list keep the macro from splitting it at its commas.
    EXPECT_EQ(std::vector<int>({c.xIndex, c.Min, c.Max, c.DomainType, c.Group, c.NRPN_s, c.NRPN_i, c.NRPN_p,
                                c.Param, c.nValue}),
              std::vector<int>({93, 1, 2048, 713, 43, 2, 3, 4, 60, -999}));
    EXPECT_EQ(c.caption, QStringLiteral("Program"));
    EXPECT_EQ(std::vector<int>({c.Domain, c.ParamType, c.WPX}), std::vector<int>({99, 7, 1111}));
}

TEST_F(ParameterControl, InitBoundsKeepsThePlaceAndHasThePictureMade)
{
    QvSVirPRGCont c;
    c.InitBounds(300, 20, 64, 48, true, 2);
    EXPECT_EQ(std::vector<int>({c.Left, c.Top, c.width, c.Height, c.BackStyle}),
              std::vector<int>({300, 20, 64, 48, 2}));
    EXPECT_TRUE(c.Visible);
    EXPECT_FLOAT_EQ(c.ScaleWN, 1.0f);
    // Exactly one request, made with the new size.
    EXPECT_EQ(painter.calls, std::vector<std::string>({"InitBounds 64 48"}));
}

// The layout of every kind as the family set-up computes it.
TEST_F(ParameterControl, FamilySetUpLaysOutEveryKind)
{
    struct Row {
        const char* name;
        int family, group, kind, w, h, labWidth, align;
        bool bevel;
        // The track length of the horizontal slider, kind 2. The vertical kinds 4 and 77 take
        // theirs from the height less 30, so 100 high gives a SliderZone of 70.
        int sliderSize;
        const char* caption;
        // The range handed to InitParams. It may differ from eMin and eMax: the LED given 3..9
        // ends up with 0..1.
        int min, max;
        // Expected.
        int eMin, eMax, knLeft, knTop, capLeft, sliderZone, offset;
        // For sliders this is value steps per pixel of travel, the travel being the track less 43:
        // 154 / (120 - 43) = 2 for the horizontal one, 135 / (70 - 43) = 5 for the vertical one.
        // The knobs expect the plain span, 63 - (-64) = 127.
        float range;
        // What InitApear alone asks for, in order: the background of the value first, then the
        // caption.
        std::vector<std::string> paint;
    };
    // In the last row the three letters take six bytes in UTF-8, so CapLeft is 23 and not a place
    // right of the 26 that the five-byte "Level" gets in a box of the same size. Offset, where it
    // is set, is half of what the label leaves of the width, such as (200 - 50) / 2 = 75.
    const std::vector<Row> rows = {
        {"LED forced to 0..1", 701, 0, 1, 60, 40, 40, 0, false, 0, "Mono", 3, 9,
         0, 1, 30, 15, 28, 0, 10, 0.0f, {"SetCaption Mono"}},
        {"LED laid out right", 709, 0, 1, 60, 40, 40, 1, false, 0, "Mono", 0, 1,
         0, 1, 41, 4, 0, 0, 10, 0.0f, {"SetCaption Mono"}},
        {"value box bevels 18 high without HasBevel", 709, 0, 0, 80, 30, 60, 0, false, 0, "Level", 0, 127,
         0, 127, 0, 0, 26, 0, 0, 0.0f, {"DrawBevel 60 18", "SetCaption Level"}},
        {"drag box without bevel is black", 713, 0, 5, 90, 30, 50, 1, false, 0, "Trans", -24, 24,
         -24, 24, 40, 0, 31, 0, 0, 0.0f, {"BlackLabel 50", "SetCaption Trans"}},
        {"drag box with bevel", 713, 0, 5, 90, 30, 50, 0, true, 0, "Trans", -24, 24,
         -24, 24, 0, 13, 31, 0, 0, 0.0f, {"DrawBevel 50 14", "SetCaption Trans"}},
        {"knob", 701, 0, 3, 70, 80, 50, 0, true, 0, "Pan", -64, 63,
         -64, 63, 10, 0, 27, 0, 10, 127.0f, {"DrawBevel 50 14", "SetCaption Pan"}},
        {"horizontal slider takes the value-box background", 709, 0, 2, 200, 30, 50, 0, false, 120, "Tune", 0, 154,
         0, 154, 80, 13, 26, 120, 75, 2.0f, {"LabelSurface 0", "SetCaption Tune"}},
        {"vertical slider 100 high", 711, 0, 4, 40, 100, 30, 0, false, 0, "Vol", 0, 135,
         0, 135, 10, 14, 12, 70, 5, 5.0f, {"SetCaption Vol"}},
        {"drawbar of a program", 707, 0, 77, 40, 100, 30, 0, true, 0, "16'", 0, 8,
         0, 8, 10, 14, 12, 70, 5, 8.0f / 27, {"DrawBevel 30 14", "SetCaption 16'"}},
        {"arpeggiator entry of a program", 701, 470, 3, 70, 80, 50, 0, false, 0, "Rate", 0, 127,
         0, 127, 10, 0, 25, 0, 10, 127.0f, {"SetCaption Rate"}},
        {"effect box parameter gets only its look", 705, 1, 3, 80, 78, 60, 0, true, 0, "Mix", 0, 100,
         0, 100, 0, 0, 0, 0, 0, 0.0f, {"SetCaption Mix"}},
        {"caption measured in bytes", 709, 0, 0, 80, 30, 60, 0, false, 0, "\xC3\x84\xC3\xB6\xC3\xBC", 0, 1,
         0, 1, 0, 0, 23, 0, 0, 0.0f, {"DrawBevel 60 18", "SetCaption \xC3\x84\xC3\xB6\xC3\xBC"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QvSVirPRGCont c;
        c.InitBounds(0, 0, r.w, r.h, true, 0);
        c.InitParams(5, QString::fromUtf8(r.caption), r.family, r.min, r.max, 0, 5555, 0, 0, r.group, 1111);
        // Drops the InitBounds entry, so that the comparison sees only what InitApear paints.
        painter.calls.clear();
        c.InitApear(r.kind, r.labWidth, r.align, r.bevel, true, r.sliderSize);
        EXPECT_EQ(std::vector<int>({c.Min, c.Max, c.KnLeft, c.KnTop, c.CapLeft, c.SliderZone, c.Offset}),
                  std::vector<int>({r.eMin, r.eMax, r.knLeft, r.knTop, r.capLeft, r.sliderZone, r.offset}));
        EXPECT_FLOAT_EQ(c.Range, r.range);
        EXPECT_EQ(painter.calls, r.paint);
        EXPECT_EQ(c.CntType, r.kind);
        // Family 705 still stores its kind and paints its caption, but InitApear leaves its layout
        // fields and font size at 0.
        if (r.family != 705) {
            EXPECT_EQ(c.LayParCntColor, 0xE8E8E8u);
            EXPECT_EQ(c.LayParLabColor, 0xFFD8B0u);
            EXPECT_EQ(c.LayParCaptionColor, 0xCBCBCBu);
            EXPECT_EQ(c.LayParCntFontSize, 11);
        } else {
            EXPECT_EQ(c.LayParCntFontSize, 0);
        }
    }
}

TEST_F(ParameterControl, SetUpWithoutPainterStillComputesTheLayout)
{
    // Needs no undoing, as the next fixture installs its own painter.
    QvSVirPRGCont::Painter = nullptr;
    QvSVirPRGCont c;
    c.InitBounds(0, 0, 40, 100, true, 1);
    c.InitParams(1, QStringLiteral("Vol"), 709, 0, 127, 0, 5555, 0, 0, 0, 1111);
    c.InitApear(4, 30, 0, true, true, 0);
    EXPECT_EQ(c.SliderZone, 70);
    EXPECT_EQ(c.KnTop, 14);
}

// A slider track of 43 pixels or less has no travel: Range stays 0 rather
// than dividing by zero or going negative.
TEST_F(ParameterControl, ShortSliderTrackLeavesRangeZero)
{
    struct Row {
        int kind, height, sliderSize;
        float range;
    };
    // The cases sit on both sides of the limit. A height of 73 leaves 73 - 30 = 43 and no travel,
    // 74 leaves one pixel and so 127 / 1. A height of 20 gives a track below zero, which must end
    // at 0 as well. For kind 2 the slider size counts directly, hence 43 against 44.
    for (const Row& r : std::vector<Row>{{4, 73, 0, 0.0f}, {4, 60, 0, 0.0f}, {77, 20, 0, 0.0f}, {4, 74, 0, 127.0f},
                                         {2, 0, 43, 0.0f}, {2, 0, 10, 0.0f}, {2, 0, 44, 127.0f}}) {
        QvSVirPRGCont c;
        c.InitBounds(0, 0, 40, r.height, true, 0);
        c.InitParams(1, QStringLiteral("S"), 709, 0, 127, 0, 5555, 0, 0, 0, 1111);
        c.InitApear(r.kind, 30, 0, false, true, r.sliderSize);
        EXPECT_FLOAT_EQ(c.Range, r.range) << r.kind << " " << r.height << " " << r.sliderSize;
    }
}

// The family setters that paint are tested with the painting; here only that
// a value from the holder is kept whatever its range and raises nothing.
TEST_F(ParameterControl, SetValueStoresAnyValueWithoutAnEvent)
{
    QvSVirPRGCont c = control(709, 0, 14, 0, 10);
    // 500 lies far above Max 10. PutValue would refuse it, as the table in the next test shows.
    c.SetValue(2, 3, 500);
    EXPECT_EQ(c.mValue, 500);
    EXPECT_TRUE(calls.empty());
}

// Stepping, putting and toggling, each from a start value, with the value the
// control ends with and what reached the family's handlers.
TEST_F(ParameterControl, ValueOperationsStoreAndDispatch)
{
    struct Row {
        const char* name;
        // Kept by value; each row runs on a copy, so the table itself stays unchanged.
        QvSVirPRGCont control;
        int start;
        std::function<void(QvSVirPRGCont&)> act;
        int end;
        // Empty both for a refused change and for one that is stored without a handler call; the
        // expected end value tells the two apart.
        std::vector<HandlerCall> handled;
    };
    // Step and put use channel 2 and index 1, the two numbers that come back in the expected
    // calls.
    auto step = [](int by) { return [by](QvSVirPRGCont& c) { c.Increment(2, 1, by); }; };
    auto put = [](int v) { return [v](QvSVirPRGCont& c) { c.PutValue(2, 1, v); }; };
    // Entries of algorithm modulation are numbered 400 + 100 * block + parameter: 404 is parameter
    // 4 of block 0 and 506 is parameter 6 of block 1. The handler receives the parameter and the
    // block separately, not the full number.
    auto algorithm = [](int id, int mixP, int max) {
        QvSVirPRGCont c = control(709, 379, id, 0, max, 5);
        c.MixP = mixP;
        return c;
    };
    // With BlockDragSend set, the outcome of a put depends on whether DeferSend is installed. In
    // the table it is not, so the call carries send true.
    auto blocked = [] {
        QvSVirPRGCont c = control(707, 0, 20, 0, 127);
        c.BlockDragSend = true;
        return c;
    };
    // A step is not clamped when it starts inside the range: 8 + 5 = 13 exceeds Max 10, so the
    // value stays 8. From outside, a step towards the range goes at least to the near limit: 0 + 1
    // becomes Min 8, while -3 + 5 = 2 is already inside and stays 2. Organ sources move a result
    // that falls into a gap to its far edge, so 130 + 10 = 140 becomes 252, and only then is the
    // range checked: 37 + 1 skips to 43, which Max 40 refuses.
    const std::vector<Row> rows = {
        {"put the current value dispatches it again", control(711, 0, 40, 0, 10), 5, put(5), 5,
         {changed(711, 2, 1, 40, 5)}},
        {"put Max + 1 does nothing", control(711, 0, 40, 0, 10), 5, put(11), 5, {}},
        {"put Min - 1 does nothing", control(711, 0, 40, 0, 10), 5, put(-1), 5, {}},
        {"step at Max is refused", control(713, 0, 40, 0, 10), 10, step(1), 10, {}},
        {"no partial step to Max", control(713, 0, 40, 0, 10), 8, step(5), 8, {}},
        {"step by 0 does nothing", control(701, 0, 40, 0, 10), 4, step(0), 4, {}},
        // A value the keyboard sent outside the range: a step towards the
        // range lands inside it, one away from it is refused.
        {"step up from below Min lands on Min", control(705, 1, 3, 8, 200), 0, step(1), 8,
         {changed(705, 2, 1, 3, 8)}},
        {"step down from above Max lands on Max", control(705, 1, 3, -12, 12), 48, step(-1), 12,
         {changed(705, 2, 1, 3, 12)}},
        {"long step up from below Min lands past it", control(713, 0, 40, 0, 10), -3, step(5), 2,
         {changed(713, 2, 1, 40, 2)}},
        {"step away from the range is refused", control(705, 1, 3, -12, 12), 48, step(1), 48, {}},
        {"step below Min going down is refused", control(705, 1, 3, 8, 200), 0, step(-1), 0, {}},
        {"program common step", control(701, 0, 40, 0, 10), 4, step(-3), 1, {changed(701, 2, 1, 40, 1)}},
        {"layer algorithm is stored, not dispatched", control(709, 0, 300, 1, 2560), 7, step(1), 8, {}},
        {"layer entry with a text dispatches", control(709, 0, 14, 0, 998), 7, step(10), 17,
         {changed(709, 2, 1, 14, 17)}},
        {"effect box step", control(705, 1, 3, 0, 100), 50, step(1), 51, {changed(705, 2, 1, 3, 51)}},
        {"effect modulation step", control(703, 7, 3, 0, 100), 50, step(-1), 49, {changed(703, 2, 1, 3, 49)}},
        {"virtual parameter step is sent", control(799, 0, 210, -1, 127), -1, step(1), 0,
         {changed(799, 2, 1, 210, 0)}},
        {"family without handlers only stores", control(0, 0, 3, 0, 10), 1, step(1), 2, {}},
        // Organ control sources skip the numbers that name no source, in the
        // direction of the step.
        {"organ source up over 38..42", control(707, 0, 9, 0, 998), 37, step(1), 43, {changed(707, 2, 1, 9, 43)}},
        {"organ source down over 38..42", control(707, 0, 9, 0, 998), 43, step(-1), 37, {changed(707, 2, 1, 9, 37)}},
        {"organ source up over 128", control(707, 0, 86, 0, 998), 127, step(1), 129, {changed(707, 2, 1, 86, 129)}},
        {"organ source down over 128", control(707, 0, 86, 0, 998), 129, step(-1), 127,
         {changed(707, 2, 1, 86, 127)}},
        {"organ source down over 133..251", control(707, 0, 104, 0, 998), 252, step(-1), 132,
         {changed(707, 2, 1, 104, 132)}},
        {"organ source up over 133..251 by ten", control(707, 0, 98, 0, 998), 130, step(10), 252,
         {changed(707, 2, 1, 98, 252)}},
        {"organ source up from 255 wraps to 0", control(707, 0, 9, 0, 998), 255, step(1), 0,
         {changed(707, 2, 1, 9, 0)}},
        {"organ source down over 256..1000", control(707, 0, 91, 0, 1001), 1001, step(-1), 255,
         {changed(707, 2, 1, 91, 255)}},
        {"organ source wrap below Min is refused", control(707, 0, 9, 1, 998), 255, step(1), 255, {}},
        {"organ source skip beyond Max is refused", control(707, 0, 9, 0, 40), 37, step(1), 37, {}},
        {"organ entry 14 takes the values 38..42", control(707, 0, 14, 0, 127), 39, step(1), 40,
         {changed(707, 2, 1, 14, 40)}},
        {"organ entry 83 steps down from 43 to 42", control(707, 0, 83, 0, 127), 43, step(-1), 42,
         {changed(707, 2, 1, 83, 42)}},
        {"organ entry of another text source keeps its value", control(707, 0, 9, 0, 998, 99), 37, step(1), 38,
         {changed(707, 2, 1, 9, 38)}},
        // Algorithm modulation: the control-source slots move to the next
        // source that has a name, and never beyond the range.
        {"algorithm source up to the next named source", algorithm(404, 0, 998), 132, step(1), 252,
         {changed(379, 2, 1, 4, 252, 0)}},
        {"algorithm source down to the next named source", algorithm(506, 1, 998), 252, step(-1), 132,
         {changed(379, 2, 1, 6, 132, 1)}},
        {"algorithm source search stops at Max", algorithm(709, 3, 200), 132, step(1), 132, {}},
        {"algorithm level slot steps plainly", algorithm(405, 0, 998), 132, step(1), 133,
         {changed(379, 2, 1, 5, 133, 0)}},
        {"algorithm entry 404 of block 0 is parameter 4", algorithm(404, 0, 998), 0, put(7), 7,
         {changed(379, 2, 1, 4, 7, 0)}},
        {"toggle 0..1 at 0", control(711, 0, 60, 0, 1), 0, [](QvSVirPRGCont& c) { EXPECT_TRUE(c.ToggleValue(2, 1)); },
         1, {changed(711, 2, 1, 60, 1)}},
        {"toggle 0..1 at 1", control(711, 0, 60, 0, 1), 1, [](QvSVirPRGCont& c) { EXPECT_TRUE(c.ToggleValue(2, 1)); },
         0, {changed(711, 2, 1, 60, 0)}},
        {"toggle 0..2 refuses", control(711, 0, 60, 0, 2), 0, [](QvSVirPRGCont& c) { EXPECT_FALSE(c.ToggleValue(2, 1)); },
         0, {}},
        {"program arpeggiator", control(701, 470, 12, 0, 127), 0, put(3), 3, {changed(470, 2, 1, 12, 3)}},
        {"multi arpeggiator", control(713, 470, 12, 0, 127), 0, put(3), 3, {changed(470, 2, 1, 12, 3)}},
        {"program extra parameter", control(701, 480, 401, 0, 11), 0, put(3), 3, {changed(480, 2, 1, 401, 3)}},
        {"multi extra group is plain multi", control(713, 480, 12, 0, 127), 0, put(3), 3,
         {changed(713, 2, 1, 12, 3)}},
        // Nothing would send a chosen value later: it goes at once.
        {"organ blocked entry's choice is sent without a timed send", blocked(), 0, put(9), 9,
         {changed(707, 2, 1, 20, 9, 0, true)}},
        {"organ blocked entry sends through ValueChanging", blocked(), 9,
         [](QvSVirPRGCont& c) { c.CEXE_ValueChanging(0, 3, c.xIndex, c.mValue); }, 9,
         {changed(707, 0, 3, 20, 9, 0, true)}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QvSVirPRGCont c = r.control;
        // Written directly, because some rows start outside the range and PutValue would neither
        // accept that nor stay silent.
        c.mValue = r.start;
        // The recorder is shared by all rows, so each one starts with an empty list.
        calls.clear();
        r.act(c);
        EXPECT_EQ(c.mValue, r.end);
        EXPECT_EQ(calls, r.handled);
    }
    EXPECT_TRUE(painter.calls.empty()) << "editing paints nothing itself";

    // With a timed send installed, the choice is stored unsent and handed to it.
    QvSVirPRGCont held = blocked();
    std::vector<int> handed;
    // The hook is static and refers to the local vector, so it has to be reset before this test
    // returns; left in place it would also change how later controls send.
    QvSVirPRGCont::DeferSend = [&](QvSVirPRGCont& c) { handed.push_back(c.mValue); };
    calls.clear();
    held.PutValue(2, 1, 9);
    QvSVirPRGCont::DeferSend = nullptr;
    // The handler still runs, but with send false: the value is applied now and left for the timed
    // send to pass on.
    EXPECT_EQ(calls, (std::vector<HandlerCall>{changed(707, 2, 1, 20, 9, 0, false)}));
    EXPECT_EQ(handed, std::vector<int>{9});
}

TEST_F(ParameterControl, DispatchedValuesAreKeptPerChannelAndIndex)
{
    QvSVirPRGCont c = control(713, 0, 34, 0, 127);
    c.PutValue(0, 5, 40);
    // Steps from the control's own value, 40, and files the result under index 6. That is why
    // index 6 reads 41 although nothing was stored there before.
    c.Increment(0, 6, 1);
    EXPECT_EQ(c.StoredValue(0, 5, -1), 40);
    EXPECT_EQ(c.StoredValue(0, 6, -1), 41);
    // Nothing was dispatched on channel 1, so the third argument comes back as the fallback.
    EXPECT_EQ(c.StoredValue(1, 5, -1), -1);
}

// Menu requests, releases and right clicks go to the family, a few groups to
// their own choosers.
TEST_F(ParameterControl, MenuReleaseAndRightClickReachTheirFamily)
{
    struct Row {
        const char* name;
        int family, group, id;
        std::vector<HandlerCall> handled; // menu (x 7, y 8), release, right click
    };
    // The value 5 and the position 7, 8 match the arguments of CEXE_Show_Menu in the loop below.
    auto menu = [](int route, int id) { return HandlerCall{Kind::ShowMenu, route, 2, 1, id, 5, 0, 7, 8, true}; };
    auto up = [](int route, int id) { return HandlerCall{Kind::MouseUp, route, 2, 1, id, 5, 0, 0, 0, true}; };
    // A right click reports value 0, although the call below passes 5.
    auto right = [](int route, int id) { return HandlerCall{Kind::RightClick, route, 2, 1, id, 0, 0, 0, 0, true}; };
    // A group redirects only the menu; release and right click stay with the family. The
    // redirection may hang on the entry too: in group 363 only 277 opens the chain chooser, while
    // 276 goes to family 709. Entry 404 keeps its full number here, unlike in a value change.
    const std::vector<Row> rows = {
        {"layer", 709, 0, 20, {menu(709, 20), up(709, 20), right(709, 20)}},
        {"layer insert chain opens the chain chooser", 709, 363, 277, {menu(363, 277), up(709, 277), right(709, 277)}},
        {"other entry of the insert group", 709, 363, 276, {menu(709, 276), up(709, 276), right(709, 276)}},
        {"algorithm modulation menu is the layer's", 709, 379, 404, {menu(709, 404), up(709, 404), right(709, 404)}},
        {"program common", 701, 0, 8, {menu(701, 8), up(701, 8), right(701, 8)}},
        {"program arpeggiator", 701, 470, 8, {menu(470, 8), up(701, 8), right(701, 8)}},
        {"program extra", 701, 480, 400, {menu(480, 400), up(701, 400), right(701, 400)}},
        {"organ", 707, 0, 9, {menu(707, 9), up(707, 9), right(707, 9)}},
        {"master", 711, 0, 42, {menu(711, 42), up(711, 42), right(711, 42)}},
        {"multi", 713, 0, 34, {menu(713, 34), up(713, 34), right(713, 34)}},
        {"zone program opens the program chooser", 713, 43, 93, {menu(43, 93), up(713, 93), right(713, 93)}},
        {"multi arpeggiator", 713, 470, 5, {menu(470, 5), up(713, 5), right(713, 5)}},
        {"effect modulation", 703, 7, 30, {menu(703, 30), up(703, 30), right(703, 30)}},
        {"effect box has only a menu", 705, 1, 3, {menu(705, 3)}},
        {"virtual parameter has none", 799, 0, 210, {}},
        {"unknown family has none", 0, 0, 1, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QvSVirPRGCont c = control(r.family, r.group, r.id, 0, 127);
        calls.clear();
        // The order of these three calls is the order of the entries in each row.
        c.CEXE_Show_Menu(2, 1, r.id, 5, 7, 8);
        c.CEXE_MouseUp(2, 1, r.id, 5);
        c.CEXE_RightClick(2, 1, r.id, 5);
        EXPECT_EQ(calls, r.handled);
    }
}

TEST_F(ParameterControl, ShowMenuPlacesTheMenuByTheValueBox)
{
    QvSVirPRGCont c = control(713, 43, 93, 1, 2048);
    c.InitBounds(0, 0, 100, 40, true, 0);
    c.mValue = 12;
    // The label's size shifts the menu: without a painter it opens at 90, -3, and a label of 60 by
    // 14 moves it to 90 - 60 = 30 and -3 + 14 = 11.
    painter.label = QSize(60, 14);
    c.Show_Menu(0, 4, 10, 3);
    // The second request shows that a missing painter counts as a label of no size and does not
    // stop the menu.
    QvSVirPRGCont::Painter = nullptr;
    c.Show_Menu(0, 4, 10, 3);
    EXPECT_EQ(calls, (std::vector<HandlerCall>{{Kind::ShowMenu, 43, 0, 4, 93, 12, 0, 30, 11, true},
                                        {Kind::ShowMenu, 43, 0, 4, 93, 12, 0, 90, -3, true}}));
}

TEST_F(ParameterControl, RemovedHandlerIsNotCalled)
{
    // Takes out only the ValueChanged entry of 711. The put must still store its value, since
    // storing does not depend on a handler.
    QvSVirPRGCont::setChangeHandler(711, nullptr);
    QvSVirPRGCont c = control(711, 0, 1, 0, 10);
    c.PutValue(0, 0, 3);
    EXPECT_EQ(c.mValue, 3);
    EXPECT_TRUE(calls.empty());
}

} // namespace
