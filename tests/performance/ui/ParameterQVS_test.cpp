// The controller knob as a user meets it: drags and wheel steps raise values
// that the host hands back to be drawn, the film-strip frame, value text and
// caption it draws, and a gallery of knobs in the knobs window's grid.
#include "performance/ui/ParameterQVS.h"

#include "controls/ControlPreferences.h"
#include "controls/ui/DrawnControlTesting.h"
#include "controls/ui/Pictures.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

using ControlPreferences::Pref_Control;
using DrawnControlTesting::spyValues;

// This is plain RGB with no alpha. Where it is filled into or compared with ARGB pixels,
// 0xFF000000 is added to make it opaque.
constexpr QRgb Panel = 0x151515;

// A window of knobs that accepts every value they raise and draws their
// captions over their top strips, as the knobs window does.
class KnobHost : public QWidget {
public:
    KnobHost() { resize(480, 332); }

    ParameterQVS* add(int left, int top, const QString& caption, int index, int backStyle = 0)
    {
        auto* knob = new ParameterQVS(this);
        knob->setGeometry(left, top, 70, 80);
        knob->Index = index;
        knob->InitMe(caption, 0, 127, backStyle, Panel);
        knob->GetCaption = [this](int v) {
            ++valueTexts;
            return QString::number(v);
        };
        // The knob is also the context object, so the connection ends with the knob and its
        // captured pointer is not used afterwards.
        QObject::connect(knob, &ParameterQVS::ValueChanged, knob, [knob](int v) { knob->Set_Value(v); });
        QObject::connect(knob, &ParameterQVS::DrawCaption, knob, [this](int left, int top) { captionsAt.push_back({left, top}); });
        knobs.push_back(knob);
        return knob;
    }

    int valueTexts = 0;
    std::vector<QPoint> captionsAt;
    std::vector<ParameterQVS*> knobs;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor::fromRgb(Panel));
        // The caption is painted by the host because it may be wider than the 70 pixel knob;
        // CapLeft can then lie left of the knob's own edge.
        for (const ParameterQVS* k : knobs)
            p.drawImage(k->CapLeft, k->y(), k->IMAGE_CAP);
    }
};

// The whole preference array is copied before anything else is built and put back at the end, so a
// test may change the knob mode or wheel direction freely. Each test starts with one knob, shown
// at (29, 50) in the host.
class KnobTest : public ::testing::Test {
protected:
    KnobTest() : saved(Pref_Control)
    {
        knob = host.add(29, 50, QStringLiteral("FILTER 1"), 4);
        // A constructor cannot use the ASSERT macros, which return from the function, so a failure
        // here is recorded and the test still runs.
        EXPECT_TRUE(DrawnControlTesting::showExposed(host));
    }
    ~KnobTest() override { Pref_Control = saved; }

    // The angle is passed on with Qt's own sign, so -120 is a scroll down. Each call also checks
    // that the knob leaves the event unaccepted, whether or not it raised a value.
    void wheel(int angleDelta)
    {
        const QPointF where(35, 40);
        QWheelEvent turn(where, knob->mapToGlobal(where), QPoint(), QPoint(0, angleDelta), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(knob, &turn);
        EXPECT_FALSE(turn.isAccepted());
    }
    QImage shown() const { return knob->Surface().convertToFormat(QImage::Format_ARGB32); }

    const decltype(Pref_Control) saved;
    KnobHost host;
    ParameterQVS* knob = nullptr;
};

// The direction from the centre (35, 35) sets the value, not the distance moved. The press at (35,
// 20) and the move to (35, 0) both point straight up and together raise 63 once. Pointing right
// gives 102, and (60, 69), below and to the right, gives 126. The centre itself has no direction,
// so it raises nothing.
TEST_F(KnobTest, ACircularDragRaisesTheValuesPointedAt)
{
    Pref_Control[ControlPreferences::KnobModePref] = ControlPreferences::CircularKnob;
    knob->Set_Value(40);
    QSignalSpy spy(knob, &ParameterQVS::ValueChanged);
    QTest::mousePress(knob, Qt::LeftButton, {}, QPoint(35, 20));
    QTest::mouseMove(knob, QPoint(35, 0));
    QTest::mouseMove(knob, QPoint(35, 35)); // the centre: stays
    QTest::mouseMove(knob, QPoint(70, 35));
    QTest::mouseMove(knob, QPoint(60, 69));
    QTest::mouseRelease(knob, Qt::LeftButton, {}, QPoint(60, 69));
    EXPECT_EQ(spyValues(spy), (std::vector<int>{63, 102, 126}));
    EXPECT_EQ(knob->mValue, 126);
    EXPECT_EQ(knob->KnobIndex, 54);
}

// Pixels to the right count as well as pixels upward, one step each. From value 10 at (35, 30),
// the move to (40, 20) is 5 right and 10 up: 10 + 5 + 10 = 25. The move to (35, 32) is 2 down from
// the press, so 10 - 2 = 8; it does not start from the 25 just reached.
TEST_F(KnobTest, AVerticalDragCountsFromThePress)
{
    Pref_Control[ControlPreferences::KnobModePref] = ControlPreferences::VerticalKnob;
    knob->Set_Value(10);
    QSignalSpy spy(knob, &ParameterQVS::ValueChanged);
    QTest::mousePress(knob, Qt::LeftButton, {}, QPoint(35, 30));
    QTest::mouseMove(knob, QPoint(40, 20));
    QTest::mouseMove(knob, QPoint(35, 32));
    QTest::mouseRelease(knob, Qt::LeftButton, {}, QPoint(35, 32));
    EXPECT_EQ(spyValues(spy), (std::vector<int>{25, 8}));
    EXPECT_EQ(knob->Value(), 8);
}

TEST_F(KnobTest, AContextualClickOnlyAsksForTheMenu)
{
    Pref_Control[ControlPreferences::KnobModePref] = ControlPreferences::VerticalKnob;
    knob->Set_Value(10);
    QSignalSpy values(knob, &ParameterQVS::ValueChanged);
    QSignalSpy menu(knob, &ParameterQVS::Right_Click);
    QTest::mousePress(knob, Qt::RightButton, {}, QPoint(35, 30));
    // With the left button this 30 row move would be a vertical drag and raise values, so the
    // empty spy shows that the right button began none.
    QTest::mouseMove(knob, QPoint(35, 0));
    QTest::mouseRelease(knob, Qt::RightButton, {}, QPoint(35, 0));
    EXPECT_EQ(menu.count(), 1);
    EXPECT_EQ(values.count(), 0);

    // A click on the value text asks for the value pop-up.
    QSignalSpy pop(knob, &ParameterQVS::Pop_Cnt);
    QTest::mouseClick(knob, Qt::LeftButton, {}, QPoint(35, 70));
    EXPECT_EQ(pop.count(), 1);
}

TEST_F(KnobTest, WheelStepsFollowTheWheelPreference)
{
    struct Case {
        int preference;
        int delta; // Qt's: positive turns away from the user
        int before;
        std::vector<int> raised;
    };
    const Case cases[] = {
        {1, -120, 10, {11}}, {1, 120, 10, {9}},  {-1, -120, 10, {9}}, {-1, 120, 10, {11}},
        {1, -120, 127, {}},  {1, 120, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "preference " << c.preference << " delta " << c.delta << " from " << c.before);
        Pref_Control[ControlPreferences::WheelStepPref] = c.preference;
        knob->Set_Value(c.before);
        // The spy is made after the starting value is set, so it sees only what the wheel step
        // raises. At 127 and at 0 a step outward raises nothing, not the same value again.
        QSignalSpy spy(knob, &ParameterQVS::ValueChanged);
        wheel(c.delta);
        EXPECT_EQ(spyValues(spy), c.raised);
    }
    // A knob of no indexed set takes no wheel.
    Pref_Control[ControlPreferences::WheelStepPref] = 1;
    knob->Index = ParameterQVS::NoIndex;
    QSignalSpy spy(knob, &ParameterQVS::ValueChanged);
    wheel(-120);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(KnobTest, DrawsTheFrameAndValueTextOfANewValueOnly)
{
    knob->Set_Value(64);
    // The counter stands for the number of drawings: a value that is drawn asks for its text once.
    ASSERT_EQ(host.valueTexts, 1);
    QImage frame(46, 46, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Panel | 0xFF000000);
    // Frames are 46 wide and start every 47 pixels, so value 64, shown by frame 27, begins at 47 *
    // 27 = 1269. The unnamed painter ends with this statement, which leaves the frame complete
    // before it is converted.
    QPainter(&frame).drawPixmap(0, 0, Pictures::Knob_RT9_46_Filmstrip(), 47 * 27, 0, 46, 46);
    frame = frame.convertToFormat(QImage::Format_ARGB32);
    const QImage face = shown();
    // The 46 pixel frame is centred in the 70 pixel knob, (70 - 46) / 2 = 12, and starts below the
    // 16 rows of the caption strip.
    EXPECT_EQ(face.copy(12, 16, 46, 46), frame);
    // The caption strip is left to the host; the value text is white under
    // the knob.
    EXPECT_TRUE(DrawnControlTesting::filled(face, QRect(0, 0, 70, 16), 0x00000000));
    EXPECT_TRUE(DrawnControlTesting::holds(face, QRect(0, 64, 70, 16), 0xFFFFFF));

    knob->Set_Value(64);
    knob->Set_Value(-1); // below the range: stored, not drawn
    EXPECT_EQ(host.valueTexts, 1);
    EXPECT_EQ(shown(), face);
    EXPECT_EQ(knob->mValue, -1);
    // After InitMe the same value is drawn afresh: the count goes from 1 to 2 and the pixels come
    // out identical.
    knob->InitMe(QStringLiteral("FILTER 1"), 0, 127, 0, Panel);
    knob->Set_Value(64);
    EXPECT_EQ(host.valueTexts, 2);
    EXPECT_EQ(shown(), face);
}

TEST_F(KnobTest, EachPaintAsksTheHostForTheCaptionAtTheKnobsPlace)
{
    // Showing the window in the constructor has already painted the knob, so those entries are
    // dropped first. repaint() then paints at once, without waiting for the event loop.
    host.captionsAt.clear();
    knob->repaint();
    ASSERT_FALSE(host.captionsAt.empty());
    EXPECT_EQ(host.captionsAt.back(), QPoint(29, 50));
}

TEST_F(KnobTest, ACaptionWiderThanTheKnobKeepsAClearColumnEachSide)
{
    const QImage narrow = knob->IMAGE_CAP.convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(narrow.size(), QSize(70, 16));
    EXPECT_EQ(knob->CapLeft, 29);
    EXPECT_TRUE(DrawnControlTesting::holds(narrow, narrow.rect(), 0xFFFFFF));

    knob->Set_Caption(QStringLiteral("A CAPTION FAR TOO WIDE"));
    const QImage wide = knob->IMAGE_CAP.convertToFormat(QImage::Format_ARGB32);
    ASSERT_GT(wide.width(), 70);
    // The extra width is shared between both sides to keep the caption centred over the knob: one
    // 100 wide would start at 29 - 15 = 14.
    EXPECT_EQ(knob->CapLeft, 29 - (wide.width() - 70) / 2);
    const QRgb background = Panel | 0xFF000000;
    EXPECT_TRUE(DrawnControlTesting::filled(wide, QRect(0, 0, 1, 16), background));
    EXPECT_TRUE(DrawnControlTesting::filled(wide, QRect(wide.width() - 1, 0, 1, 16), background));
    // The text starts at x 1.
    EXPECT_FALSE(DrawnControlTesting::filled(wide, QRect(1, 0, 3, 16), background));
}

// This stands outside KnobTest and makes its own host, so the single knob of that class does not
// appear in the picture.
TEST(ParameterQVSGallery, KnobsInTheKnobsWindowsGrid)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    const char* captions[12] = {"ZN1 VOL/P1", "ZN2 VOL/P2", "ZN3 VOL/P3", "ZN4 VOL/P4", "FILTER 1", "FILTER 2",
                                "ATTACK",     "RELEASE",    "FX 1",       "FX 2",       "DELAY",    "REVERB"};
    const int values[12] = {0, 1, 3, 63, 64, 100, 126, 127, 32, 96, 12, 115};
    KnobHost host;
    for (int i = 0; i < 12; ++i) {
        // Four knobs make a row: i = 5 lands at left 29 + 75 = 104, top 50 + 88 = 138. The fourth
        // knob alone gets back style 2, so both styles are in the picture.
        ParameterQVS* k = host.add(29 + 75 * (i % 4), 50 + 88 * (i / 4), QString::fromLatin1(captions[i]), i, i == 3 ? 2 : 0);
        k->Set_Value(values[i]);
    }
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    // Grabbing the host and not the single knobs brings in the captions, which its own paintEvent
    // draws.
    EXPECT_TRUE(host.grab().save(folder + QStringLiteral("/controller-knobs.png")));
}

} // namespace
