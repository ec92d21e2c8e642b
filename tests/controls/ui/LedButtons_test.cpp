// The LED switch and the effects routing button: which picture each shows,
// where a release counts, how the value steps and what is reported.
#include "DrawnControlTesting.h"

#include "controls/ui/ButtonComClass.h"
#include "controls/ui/LEDClass.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/Visual_Par_Module.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using DrawnControlTesting::showExposed;

// The picture as it lands on a transparent surface of the control's size.
QImage onSurface(const QPixmap& picture, QSize size)
{
    // Same format and transparent start as the surfaces under test, so that whole images can be
    // compared. The picture is not scaled; what exceeds the size is cut off.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.drawPixmap(0, 0, picture);
    return image;
}

// The expected surface when a control has drawn nothing at all.
QImage blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Collects the first argument of each recorded signal in order, so one comparison checks the
// number of signals as well as their values.
QList<int> reported(const QSignalSpy& spy)
{
    QList<int> values;
    for (const auto& args : spy)
        values << args.at(0).toInt();
    return values;
}

// Gives every LED picture its own colour, so a test sees which set and entry
// was drawn; the shared sets are put back afterwards.
class LedFixture : public ::testing::Test {
protected:
    using Set = Visual_Par_Module::PictureArray<3>;

    void SetUp() override
    {
        // Each of the 18 pictures gets a shade 12 above the one before, from 10 up to 214, so no
        // two are alike and none leaves the colour range. Entry 1 of set 2 is the eighth, with
        // shade 94 and the colour 94, 161, 128.
        int shade = 10;
        for (std::size_t i = 0; i < 6; ++i) {
            Set& set = *sets()[i];
            for (std::size_t e = 0; e < 3; ++e) {
                // The original is kept before the entry is overwritten. The sets are shared by the
                // whole program, so the change is visible to the controls under test.
                saved_[i][e] = set[e];
                QPixmap picture(14, 10);
                picture.fill(QColor(shade, 255 - shade, 128));
                set[e] = picture;
                shade += 12;
            }
        }
    }

    void TearDown() override
    {
        // Without this, tests that run later in the same process would still see the plain
        // coloured pictures.
        for (std::size_t i = 0; i < 6; ++i)
            *sets()[i] = saved_[i];
    }

    // The sets in the order of Typex.
    static std::array<Set*, 6> sets()
    {
        using namespace Visual_Par_Module;
        // The position in this list is the kind number, so the order must match what LEDClass
        // draws for Typex 0 to 5.
        return {&LedRd, &LedYe, &LedGr, &LedPi, &LedYem, &LedRdm};
    }
    // There is no range check: typex must be 0 to 5, and the tests for unknown kinds do not call
    // this with their kind.
    static const Set& setOf(int typex) { return *sets()[std::size_t(typex)]; }

private:
    std::array<std::array<QPixmap, 3>, 6> saved_;
};

TEST_F(LedFixture, EachKindDrawsItsOwnSet)
{
    // Entry 0 is the off picture, entry 1 the on picture and entry 2 the pressed one. PicDN
    // changes what is shown and leaves Value at 1.
    for (int typex = 0; typex <= 5; ++typex) {
        LEDClass led;
        led.resize(14, 10);
        led.Typex = typex;
        led.SetValue(0);
        EXPECT_EQ(led.Surface(), onSurface(setOf(typex)[0], led.size())) << "off, kind " << typex;
        led.SetValue(1);
        EXPECT_EQ(led.Surface(), onSurface(setOf(typex)[1], led.size())) << "on, kind " << typex;
        led.PicDN();
        EXPECT_EQ(led.Surface(), onSurface(setOf(typex)[2], led.size())) << "pressed, kind " << typex;
        EXPECT_EQ(led.Value, 1);
    }
    // Unknown kinds and values outside the set draw nothing.
    for (const auto& [typex, value] : {std::pair{6, 0}, {-1, 1}, {0, 3}, {0, -1}}) {
        LEDClass led;
        led.resize(14, 10);
        led.Typex = typex;
        led.SetValue(value);
        // The pressed picture does not depend on the value, so kind 0 shows entry 2 even with a
        // value of 3 or -1. Kinds 6 and -1 have no set, and their surface stays empty through both
        // calls.
        led.PicDN();
        if (typex == 0)
            EXPECT_EQ(led.Surface(), onSurface(setOf(0)[2], led.size())) << "pressed still shows";
        else
            EXPECT_EQ(led.Surface(), blank(led.size())) << typex;
    }
}

TEST_F(LedFixture, ReleaseTogglesInsideIncludingTheRightEdge)
{
    // The right edge is included and the bottom edge is not: on a 14 x 10 LED a release at x 14
    // toggles, while one at y 10 does not.
    const struct {
        int x, y;
        bool toggles;
    } cases[] = {{0, 0, true}, {13, 9, true}, {14, 5, true}, {15, 5, false}, {5, 10, false},
                 {5, 9, true},  {-1, 5, false}, {5, -1, false}};
    for (const auto& c : cases) {
        LEDClass led;
        led.resize(14, 10);
        led.Typex = 5;
        QSignalSpy click(&led, &LEDClass::Click);
        // The press shows the pressed picture and leaves the value alone; toggling waits for the
        // release.
        ASSERT_TRUE(led.Event_MouseDown(5, 5));
        EXPECT_EQ(led.Surface(), onSurface(setOf(5)[2], led.size())) << "pressed shows entry 2";
        led.Event_MouseUp(c.x, c.y);
        EXPECT_EQ(led.Value, c.toggles ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(reported(click), c.toggles ? QList<int>{1} : QList<int>{}) << c.x << "," << c.y;
        // A release outside must also take the pressed picture away, so the surface is checked
        // against the current value in both cases.
        EXPECT_EQ(led.Surface(), onSurface(setOf(5)[led.Value], led.size())) << "released picture restored";
    }
}

TEST_F(LedFixture, QtClicksToggleAndReportTheNewValue)
{
    QWidget host;
    LEDClass led(&host);
    led.setGeometry(3, 3, 14, 10);
    led.Typex = 4;
    ASSERT_TRUE(showExposed(host));
    QSignalSpy click(&led, &LEDClass::Click);
    QTest::mouseClick(&led, Qt::LeftButton, {}, QPoint(7, 5));
    QTest::mouseClick(&led, Qt::LeftButton, {}, QPoint(7, 5));
    QTest::mousePress(&led, Qt::LeftButton, {}, QPoint(7, 5));
    // Released at y 30, below the LED, so the third press reports nothing and the value stays at
    // the 0 left by the second click.
    QTest::mouseRelease(&led, Qt::LeftButton, {}, QPoint(7, 30));
    EXPECT_EQ(reported(click), (QList<int>{1, 0}));
    EXPECT_EQ(led.Value, 0);
    EXPECT_EQ(led.Surface(), onSurface(setOf(4)[0], led.size()));
    // The pictures are a single colour, so one pixel of the grabbed widget is enough to tell which
    // of them reached the screen.
    EXPECT_EQ(led.grab().toImage().pixelColor(7, 5), setOf(4)[0].toImage().pixelColor(7, 5));
}

// Setting the value from code is silent, so a stored state can be loaded without coming back as a
// click.
TEST_F(LedFixture, SetValueRaisesNothing)
{
    LEDClass led;
    led.resize(14, 10);
    QSignalSpy click(&led, &LEDClass::Click);
    led.SetValue(1);
    led.SetValue(0);
    EXPECT_EQ(click.count(), 0);
}

// --- ButtonComClass --------------------------------------------------------

struct Route {
    // Holds the functions and not the pictures, so a picture is fetched when a test asks for it
    // and not when the route is listed.
    const QPixmap& (*up)();
    const QPixmap& (*down)();
    const char* name;
};

std::unique_ptr<ButtonComClass> button(int typeX, int value)
{
    auto b = std::make_unique<ButtonComClass>();
    b->resize(34, 11);
    // The kind must be set before the value, because SetValue draws at once and picks the picture
    // by kind. If the kind lacks the value, the button comes back with an empty surface and no
    // label.
    b->TypeX = typeX;
    b->SetValue(value);
    return b;
}

TEST(ButtonComClass, EachKindShowsItsRoutes)
{
    const Route mainR{Pictures::ComMainup, Pictures::ComMaindn, "Main"};
    const Route sub{Pictures::ComSubup, Pictures::ComSubdn, "Sub"};
    const Route post{Pictures::ComPostup, Pictures::ComPostdn, "Post"};
    const Route pre{Pictures::ComPreup, Pictures::ComPredn, "Pre"};
    const Route autoR{Pictures::ComAutoup, Pictures::ComAutodn, "Auto"};
    const Route program{Pictures::ComPrgup, Pictures::ComPrgdn, "Program"};
    // The same value means different routes in different kinds: 1 is Sub in kind 0, Pre in kind 1,
    // Main in kind 2 and Post in kind 3.
    const struct {
        int typeX, value;
        // Refers to the routes declared above, which therefore have to outlive the table.
        const Route& route;
    } cases[] = {{0, 0, mainR}, {0, 1, sub},  {1, 0, post},  {1, 1, pre},  {2, 0, autoR},
                 {2, 1, mainR}, {2, 2, sub},  {3, 0, program}, {3, 1, post}, {3, 2, pre}};
    for (const auto& c : cases) {
        auto b = button(c.typeX, c.value);
        EXPECT_EQ(b->ValueLabel, QLatin1String(c.route.name)) << c.typeX << "/" << c.value;
        EXPECT_EQ(b->Surface(), onSurface(c.route.up(), b->size())) << c.typeX << "/" << c.value;
        ASSERT_TRUE(b->Event_MouseDown(5, 5));
        EXPECT_EQ(b->Surface(), onSurface(c.route.down(), b->size())) << c.typeX << "/" << c.value;
        EXPECT_EQ(b->ValueLabel, QLatin1String(c.route.name)) << "pressing keeps the label";
    }
}

TEST(ButtonComClass, ClicksStepThroughTheRoutes)
{
    // Kinds 0 and 1 switch between two values, and kinds 2 and 3 step through three and wrap, so
    // kind 3 goes 0, 1, 2, 0. Labels are noted after each step because the value alone does not
    // tell the route.
    const struct {
        const char* name;
        int typeX, start;
        QList<int> values;
        QStringList labels;
    } cases[] = {
        {"kind 3 cycles", 3, 0, {1, 2, 0}, {"Post", "Pre", "Program"}},
        {"kind 2 cycles", 2, 1, {2, 0, 1}, {"Sub", "Auto", "Main"}},
        {"kind 0 toggles", 0, 0, {1, 0, 1}, {"Sub", "Main", "Sub"}},
        {"kind 1 toggles", 1, 1, {0, 1, 0}, {"Post", "Pre", "Post"}},
        // A value the kind lacks: kind 0 falls back to 0, kind 2 keeps it and
        // still reports it.
        {"kind 0 from 2", 0, 2, {0, 1, 0}, {"Main", "Sub", "Main"}},
        {"kind 2 from 5", 2, 5, {5, 5, 5}, {"", "", ""}},
    };
    for (const auto& c : cases) {
        auto b = button(c.typeX, c.start);
        // Attached after the start value is set, so the list holds the reports of the three clicks
        // alone.
        QSignalSpy change(b.get(), &ButtonComClass::ChangeValue);
        QStringList labels;
        for (int i = 0; i < 3; ++i) {
            b->Event_MouseDown(10, 5);
            b->Event_MouseUp(10, 5);
            labels << b->ValueLabel;
        }
        EXPECT_EQ(reported(change), c.values) << c.name;
        EXPECT_EQ(labels, c.labels) << c.name;
    }
}

TEST(ButtonComClass, ARouteTheKindLacksDrawsNothingAndKeepsTheLabel)
{
    auto b = button(0, 1);
    ASSERT_EQ(b->ValueLabel, QStringLiteral("Sub"));
    const QImage sub = b->Surface();
    // SetValue does not check the value against the kind. Kind 0 has no route 2, so neither the
    // picture nor the label is replaced and both still show Sub.
    b->SetValue(2);
    EXPECT_EQ(b->ValueLabel, QStringLiteral("Sub"));
    EXPECT_EQ(b->Surface(), sub) << "nothing drawn over the last picture";

    // The same value on a new button has no earlier picture to leave standing, so the surface is
    // empty.
    auto fresh = button(0, 2);
    EXPECT_EQ(fresh->Surface(), blank(fresh->size()));
    EXPECT_TRUE(fresh->ValueLabel.isEmpty());
}

TEST(ButtonComClass, OnlyTheFixedAreaSteps)
{
    // The clickable area is 34 x 11 with its far edges included, whatever the size of the button.
    // On an 80 x 30 button a release at 40,5 is ignored although it is inside, and on a 20 x 8
    // button one at 30,10 counts although it is outside.
    const struct {
        int width, height, x, y;
        bool steps;
    } cases[] = {{34, 11, 34, 11, true}, {34, 11, 0, 0, true},   {34, 11, 35, 5, false}, {34, 11, 5, 12, false},
                 {34, 11, -1, 5, false}, {34, 11, 5, -1, false}, {80, 30, 40, 5, false}, {80, 30, 20, 20, false},
                 {20, 8, 30, 10, true}};
    for (const auto& c : cases) {
        ButtonComClass b;
        b.resize(c.width, c.height);
        b.TypeX = 3;
        b.SetValue(0);
        QSignalSpy change(&b, &ButtonComClass::ChangeValue);
        b.Event_MouseDown(1, 1);
        b.Event_MouseUp(c.x, c.y);
        EXPECT_EQ(b.Value, c.steps ? 1 : 0) << c.width << " wide, at " << c.x << "," << c.y;
        EXPECT_EQ(change.count(), c.steps ? 1 : 0) << c.x << "," << c.y;
        // The press has put the down picture on the surface. The release must bring back an up
        // picture even when it does not count: Post after a step from 0 to 1, Program otherwise.
        EXPECT_EQ(b.Surface(), onSurface(c.steps ? Pictures::ComPostup() : Pictures::ComPrgup(), b.size()))
            << "released picture shown";
    }
}

// Unlike SetValue, PutValue checks the value against the kind and reports what it accepts. A
// refused value changes nothing and raises no signal.
TEST(ButtonComClass, PutValueTakesOnlyTheKindsRoutes)
{
    // Kind 0 refuses 2 and keeps Main, while kind 3 takes 2 and shows Pre. The unknown kind 5
    // still accepts and reports 0, but has no route and so no label.
    const struct {
        const char* name;
        int typeX, value;
        bool taken;
        const char* label;
    } cases[] = {
        {"kind 0, 2", 0, 2, false, "Main"}, {"kind 0, 1", 0, 1, true, "Sub"},  {"kind 1, -1", 1, -1, false, "Post"},
        {"kind 3, 2", 3, 2, true, "Pre"},   {"kind 2, 3", 2, 3, false, "Auto"}, {"kind 5, 0", 5, 0, true, ""},
        {"kind 5, 1", 5, 1, false, ""},
    };
    for (const auto& c : cases) {
        // The button starts at value 0, so a refused value must leave 0 behind together with the
        // label of the kind's first route.
        auto b = button(c.typeX, 0);
        QSignalSpy change(b.get(), &ButtonComClass::ChangeValue);
        b->PutValue(c.value);
        EXPECT_EQ(reported(change), c.taken ? QList<int>{c.value} : QList<int>{}) << c.name;
        EXPECT_EQ(b->Value, c.taken ? c.value : 0) << c.name;
        EXPECT_EQ(b->ValueLabel, QLatin1String(c.label)) << c.name;
    }
}

TEST(ButtonComClass, QtClickSteps)
{
    QWidget host;
    ButtonComClass b(&host);
    b.setGeometry(0, 0, 34, 11);
    b.TypeX = 1;
    b.SetValue(0);
    ASSERT_TRUE(showExposed(host));
    QSignalSpy change(&b, &ButtonComClass::ChangeValue);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(10, 5));
    // At x 50 the release is past the 34 wide area, so the second press does not step and the one
    // report is the 1 from the first click.
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(50, 5));
    EXPECT_EQ(reported(change), (QList<int>{1}));
    EXPECT_EQ(b.ValueLabel, QStringLiteral("Pre"));
    // Compares a pixel of the widget as shown with the up picture of Pre, which must be back on
    // screen after the release that did not count.
    EXPECT_EQ(b.grab().toImage().pixelColor(10, 5), Pictures::ComPreup().toImage().pixelColor(10, 5));
}

} // namespace
