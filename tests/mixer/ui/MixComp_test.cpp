// One mixer channel strip at its full size: what values draw, what presses,
// drags and releases propose, and that a repaint shows what was applied.
#include "mixer/ui/MixComp.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/ui/DrawnControlTesting.h"
#include "controls/ui/Pictures.h"
#include "mixer/MixStrip.h"
#include "model/NQ4Class.h"

#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using DrawnControlTesting::image;

// One proposal as the owner reads it.
struct Act {
    int callType;
    int param;
    int value;
    bool operator==(const Act&) const = default;
};

void PrintTo(const Act& a, std::ostream* out) { *out << "{" << a.callType << ", " << a.param << ", " << a.value << "}"; }

class MixCompTest : public ::testing::Test {
protected:
    MixCompTest()
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        host.resize(100, 620);
        strip = new MixComp(&host);
        strip->setGeometry(10, 10, MixStrip::Width, MixStrip::Height);
        EXPECT_TRUE(DrawnControlTesting::showExposed(host));
        QCoreApplication::processEvents();
        QObject::connect(strip, &MixComp::QvsMixCompAct, [this] {
            const int p = strip->Param;
            acts.push_back({strip->CallType, p, strip->CallType == 1 ? strip->chValue[p] : strip->Par_mValue[p]});
            if (applies)
                strip->ValueChanged(p, strip->chValue[p]);
        });
    }
    ~MixCompTest() override { Declaration_Module::NQ4OBJ.reset(); }

    QImage shown() const { return strip->Surface().convertToFormat(QImage::Format_ARGB32); }
    QImage area(int x, int y, int w, int h) const { return shown().copy(x, y, w, h); }
    // A patch of the strip's plate with part of a picture drawn over it, as
    // the strip composes it.
    static QImage onPlate(int x, int y, int w, int h, const QPixmap& picture, int sx = 0, int sy = 0)
    {
        QImage plate = Pictures::MixChan().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied).copy(x, y, w, h);
        QPainter(&plate).drawPixmap(0, 0, picture, sx, sy, w, h);
        return plate.convertToFormat(QImage::Format_ARGB32);
    }
    static QImage onPlate(const QPixmap& picture, int x, int y)
    {
        return onPlate(x, y, picture.width(), picture.height(), picture);
    }
    // The ladder's segments that differ from the unlit ladder.
    int litSegments() const
    {
        const QImage dark = onPlate(Pictures::led_indicator(), 40, 423);
        const QImage ladder = area(40, 423, dark.width(), dark.height());
        int lit = 0;
        for (int i = 0; i < MixStrip::LadderSegments; ++i) {
            const QRect segment(1, 116 - 11 * i, 6, 9);
            if (ladder.copy(segment) != dark.copy(segment))
                ++lit;
        }
        return lit;
    }
    // The thumb's centre line, which is opaque whatever lies under it.
    bool thumbAt(int offset) const
    {
        const QImage thumb = image(Pictures::MixSlidVPX());
        for (int x = 3; x < 16; ++x)
            if (shown().pixel(18 + x, 408 + offset + 20) != thumb.pixel(x, 20))
                return false;
        return true;
    }
    void press(int x, int y) { QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(x, y)); }
    void move(int x, int y) { QTest::mouseMove(strip, QPoint(x, y)); }
    void release(int x, int y) { QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(x, y)); }

    QWidget host;
    MixComp* strip = nullptr;
    std::vector<Act> acts;
    bool applies = false;
};

TEST_F(MixCompTest, ValuesAreHeldToTheSlotsRangeAndDrawnOnce)
{
    strip->ValueChanged(4, 110);
    EXPECT_EQ(strip->Par_Value[4], 100);
    EXPECT_EQ(strip->KnobIndex[4], 54);
    EXPECT_EQ(strip->Caption[4], QStringLiteral("100 %"));
    strip->ValueChanged(12, -120);
    EXPECT_EQ(strip->Caption[12], QStringLiteral("-96 dB"));
    EXPECT_EQ(strip->KnobIndex[12], 116);
    EXPECT_EQ(litSegments(), 0);
    // A first 0 equals the guard's start and draws nothing until it is opened.
    strip->ValueChanged(11, 0);
    EXPECT_EQ(strip->Caption[11], QString());
    strip->Par_mValue[11] = 999;
    strip->ValueChanged(11, 0);
    EXPECT_EQ(strip->KnobIndex[11], 27);
    EXPECT_EQ(strip->Caption[11], QStringLiteral("0"));

    // The value already shown changes nothing, not even Par_Value, until the
    // guard is opened.
    strip->ValueChanged(8, 40);
    strip->Par_Value[8] = 3;
    const QImage before = shown();
    strip->ValueChanged(8, 40);
    EXPECT_EQ(strip->Par_Value[8], 3);
    strip->Par_mValue[8] = 999;
    strip->ValueChanged(8, 40);
    EXPECT_EQ(strip->Par_Value[8], 40);
    EXPECT_EQ(shown(), before);

    // Hidden slots keep 0 or 1 and draw nothing.
    strip->ValueChanged(5, 7);
    strip->ValueChanged(2, -3);
    EXPECT_EQ(strip->Par_Value[5], 1);
    EXPECT_EQ(strip->Par_Value[2], 0);
    EXPECT_EQ(shown(), before);
}

TEST_F(MixCompTest, KnobFaceAndTextLandWhereTheSlotSays)
{
    strip->ValueChanged(4, 50);
    EXPECT_EQ(area(2, 88, 46, 46), onPlate(2, 88, 46, 46, Pictures::Knob_RT9_46_Filmstrip(), 47 * 27));
    // The text sits on a patch of the plate just under the knob.
    EXPECT_NE(area(2, 134, 54, 11), image(Pictures::MixChan()).copy(2, 134, 54, 11));
    strip->ValueChanged(11, -64);
    EXPECT_EQ(area(2, 322, 46, 46), onPlate(2, 322, 46, 46, Pictures::Knob_RT9_46_Filmstrip_pan()));
}

TEST_F(MixCompTest, LadderShowsTheGain)
{
    const std::pair<int, int> cases[] = {{-91, 0}, {-90, 1}, {-85, 1}, {0, 9}, {11, 9}, {24, 11}, {-96, 0}};
    for (auto [gain, lit] : cases) {
        SCOPED_TRACE(gain);
        strip->ValueChanged(12, gain);
        EXPECT_EQ(litSegments(), lit);
        EXPECT_TRUE(thumbAt(strip->KnobIndex[12]));
    }
}

TEST_F(MixCompTest, ChainFieldsNameTheStoredChain)
{
    Declaration_Module::NQ4OBJ->FXXChain[12].DATA = QByteArray("Big Hall") + QByteArray(12, '\0');
    strip->ValueChanged(1, 12);
    EXPECT_EQ(strip->Caption[1], QStringLiteral("Big Hall"));
    EXPECT_NE(area(2, 34, 54, 12), image(Pictures::MixStripFX()));
    // A chain never loaded shows the field alone.
    strip->ValueChanged(3, 5);
    EXPECT_EQ(strip->Caption[3], QString());
    EXPECT_EQ(area(2, 70, 54, 12), image(Pictures::MixStripFX()));
    // The name is taken when the value is applied, not at a repaint.
    Declaration_Module::NQ4OBJ->FXXChain[12].DATA = QByteArray("Other") + QByteArray(15, '\0');
    strip->PaintMe_Tarvo();
    EXPECT_EQ(strip->Caption[1], QStringLiteral("Big Hall"));
}

TEST_F(MixCompTest, KnobDragProposesTheWholeTravelOnlyWhileItDiffers)
{
    strip->ValueChanged(4, 50);
    press(20, 100);
    move(16, 90);
    // Not applied: the same proposal comes again at the next move.
    move(16, 90);
    EXPECT_EQ(acts, (std::vector<Act>{{1, 4, 56}, {1, 4, 56}}));
    EXPECT_EQ(strip->Par_Value[4], 50);
    acts.clear();
    applies = true;
    move(16, 90);
    move(16, 90);
    EXPECT_EQ(acts, (std::vector<Act>{{1, 4, 56}}));
    EXPECT_EQ(strip->Par_Value[4], 56);
    acts.clear();
    move(20, -100);
    move(20, -150);
    EXPECT_EQ(acts, (std::vector<Act>{{1, 4, 100}}));
    const QImage before = shown();
    release(20, -150);
    EXPECT_EQ(acts.size(), 1u);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), before);
}

TEST_F(MixCompTest, FaderFollowsThePointersRowAlone)
{
    strip->ValueChanged(12, 0);
    press(25, 500);
    move(25, 429);
    move(33, 429);
    move(25, 545);
    move(3, 600);
    EXPECT_EQ(acts, (std::vector<Act>{{1, 12, 24}, {1, 12, 24}, {1, 12, -96}, {1, 12, -96}}));
}

TEST_F(MixCompTest, SwitchesToggleOnlyWhenReleasedInside)
{
    struct Case {
        int slot;
        int x, y;
        int releaseX, releaseY;
        std::vector<Act> acts;
        int value;
    };
    const Case cases[] = {
        {6, 20, 165, 30, 170, {{4, 6, 1}}, 1},
        {10, 20, 290, 40, 295, {{4, 10, 1}}, 1},
        {0, 40, 8, 45, 10, {{4, 0, 1}}, 1},
        // Released outside, or over another element.
        {6, 20, 165, 20, 200, {}, 0},
        {10, 20, 290, 20, 330, {}, 0},
        // A field reports its click and holds no value.
        {1, 10, 40, 50, 42, {{3, 1, 0}}, 0},
        {7, 10, 200, 10, 250, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        acts.clear();
        strip->Par_mValue.fill(999);
        for (int s = 0; s < MixStrip::Slots; ++s)
            strip->ValueChanged(s, 0);
        QCoreApplication::processEvents();
        const QImage rest = shown();
        press(c.x, c.y);
        release(c.releaseX, c.releaseY);
        EXPECT_EQ(acts, c.acts);
        EXPECT_EQ(strip->Par_Value[c.slot], c.value);
        QCoreApplication::processEvents();
        if (c.value == 0)
            EXPECT_EQ(shown(), rest) << "the pressed look goes again";
    }
    // Pressed shows the pressed face even at post; the toggle shows the new face.
    strip->ValueChanged(6, 1);
    press(20, 165);
    EXPECT_EQ(area(15, 163, 30, 11), onPlate(Pictures::Pre_sm_dn(), 15, 163));
    release(20, 165);
    EXPECT_EQ(strip->Par_Value[6], 0);
    EXPECT_EQ(area(15, 163, 30, 11), onPlate(Pictures::Pre_sm_up(), 15, 163));
    // The first column of an element takes no press: nothing follows.
    acts.clear();
    press(15, 165);
    release(20, 165);
    EXPECT_TRUE(acts.empty());
    EXPECT_EQ(strip->DownCntr, -1);
}

TEST_F(MixCompTest, RepaintShowsEveryValueAsApplied)
{
    Declaration_Module::NQ4OBJ->FXXChain[3].DATA = QByteArray("Plate") + QByteArray(15, '\0');
    const std::pair<int, int> values[] = {{0, 1}, {1, 3}, {3, 3}, {4, 75}, {6, 1}, {7, 3},
                                          {8, 30}, {10, 1}, {11, -20}, {12, -6}};
    for (auto [slot, value] : values)
        strip->ValueChanged(slot, value);
    const QImage applied = shown();
    strip->PaintMe_Tarvo();
    EXPECT_EQ(DrawnControlTesting::difference(shown(), applied), QRect());
    EXPECT_EQ(litSegments(), 8);

    // Lengthened as the panel does, with a value drawn before the next paint:
    // that paint still shows the whole strip.
    strip->resize(MixStrip::Width, 546);
    QCoreApplication::processEvents();
    strip->resize(MixStrip::Width, MixStrip::Height);
    strip->ValueChanged(12, 0);
    QCoreApplication::processEvents();
    const QImage lengthened = shown();
    strip->PaintMe_Tarvo();
    EXPECT_EQ(DrawnControlTesting::difference(lengthened, shown()), QRect());

    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(shown().scaled(MixStrip::Width * 2, MixStrip::Height * 2).save(folder + "/mixer_strip.png"));
    }
}

} // namespace
