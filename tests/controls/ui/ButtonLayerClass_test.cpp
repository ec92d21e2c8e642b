/*
 * Drives a layer strip mostly by calling its event handlers and setters directly, and judges it by
 * its signals and by the pixels of its surface. An LED press only reports a wish through a signal;
 * the lit picture comes when the holder answers with a setter, and the tests play that holder. The
 * copy window flag and the key map store are globals that steer the strip, so the fixture clears
 * them between tests. The last test sends real Qt mouse events down the same paths.
 */
#include "controls/ui/ButtonLayerClass.h"

#include "DrawnControlTesting.h"
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/KeyRangePicture.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/Visual_Par_Module.h"
#include "model/NQ4Class.h"

#include <QDir>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using DrawnControlTesting::image;

struct LayerStrip : ::testing::Test {
    QWidget parent;
    // Owned by parent, so no test deletes it. It is still alive after TearDown has dropped the key
    // map store, and goes when the fixture does.
    ButtonLayerClass* strip = nullptr;

    void SetUp() override
    {
        Visual_Par_Module::LoadAllControlSupport();
        Declaration_Module::WinCopyLayer_Win = 0;
        parent.resize(900, 90);
        strip = new ButtonLayerClass(&parent);
        strip->setGeometry(0, 0, 854, 34);
        strip->RC = 10;
        strip->GC = 10;
        strip->BC = 28;
        strip->Index = 3;
        strip->Event_Open();
    }
    void TearDown() override
    {
        Declaration_Module::WinCopyLayer_Win = 0;
        Declaration_Module::NQ4OBJ.reset();
    }
    // Drops alpha so that plain 0xRRGGBB values compare; a test of transparency has to read
    // surface() itself.
    QRgb at(int x, int y) const { return strip->surface().pixel(x, y) & 0xFFFFFF; }
    // Pixel (7, 5) of an LED picture falls on (27, 25) of the strip for mute and (52, 25) for
    // solo, where the tests look: the pictures stand at (20, 20) and (45, 20).
    QRgb ledPixel(const QPixmap& led) const { return image(led).pixel(7, 5) & 0xFFFFFF; }
    static void nameKeyMap(int number, const char* name)
    {
        if (!Declaration_Module::NQ4OBJ)
            Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        // Pads the name with zero bytes, which must not turn up in the captions: entry 12 reads
        // "12 Bright Grand" with nothing after it. The number is used as an index without a range
        // check.
        Declaration_Module::NQ4OBJ->KeyMap[std::size_t(number)].DATA = QByteArray(name) + QByteArray(40, '\0');
    }
};

TEST_F(LayerStrip, CaptionShowsTheLayerOfAStripInASetOnly)
{
    strip->PicUp();
    const QImage inSet = strip->surface();
    strip->Index = ButtonLayerClass::NoIndex;
    strip->PicUp();
    const QRect changed = DrawnControlTesting::difference(inSet, strip->surface());
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_TRUE(QRect(16, 0, 60, 16).contains(changed)) << changed.x() << "," << changed.y();
    // The face starts 10 pixels in; its tile repeats every 40.
    const QImage tile = image(Pictures::LaySumImg_C());
    EXPECT_EQ(at(10 + 40 + 3, 30), tile.pixel(3, 30) & 0xFFFFFF);
}

TEST_F(LayerStrip, LedPressesToggleAndShowThePressedFrameUntilTheHolderAnswers)
{
    // Set_Mute on a hidden strip only stores the value, so the parent has to be on screen before
    // LED pixels can be compared.
    ASSERT_TRUE(DrawnControlTesting::showExposed(parent));
    strip->PicUp();
    QSignalSpy mute(strip, &ButtonLayerClass::PopMute);
    QSignalSpy solo(strip, &ButtonLayerClass::PopSolo);
    QSignalSpy pop(strip, &ButtonLayerClass::Pop);

    // The third argument marks the right button: even on the mute LED such a press raises Pop and
    // no PopMute.
    EXPECT_TRUE(strip->Event_MouseDown(25, 25, true));
    ASSERT_EQ(pop.count(), 1);
    EXPECT_EQ(pop.at(0).at(0).toInt(), 25);
    EXPECT_EQ(mute.count(), 0);

    EXPECT_TRUE(strip->Event_MouseDown(20, 21));
    ASSERT_EQ(mute.count(), 1);
    EXPECT_EQ(mute.at(0).at(0).toInt(), 1);
    EXPECT_EQ(at(27, 25), ledPixel(Visual_Par_Module::LedRdm[2]));
    strip->Set_Mute(1);
    EXPECT_EQ(at(27, 25), ledPixel(Visual_Par_Module::LedRdm[1]));
    // A Mute of 5 counts as on just like 1, so either press asks for 0.
    for (int before : {1, 5}) {
        strip->Mute = before;
        strip->Event_MouseDown(32, 29);
        EXPECT_EQ(mute.last().at(0).toInt(), 0) << before;
    }

    EXPECT_TRUE(strip->Event_MouseDown(56, 21));
    EXPECT_EQ(solo.count(), 1);
    EXPECT_EQ(solo.at(0).at(0).toInt(), 1);
    EXPECT_EQ(at(52, 25), ledPixel(Visual_Par_Module::LedYem[2]));
    strip->Set_Solo(1);
    EXPECT_EQ(at(52, 25), ledPixel(Visual_Par_Module::LedYem[1]));
    // Between and beside the zones: neither LED, not yet the face button.
    EXPECT_FALSE(strip->Event_MouseDown(40, 25));
    EXPECT_FALSE(strip->Event_MouseDown(25, 30));
    EXPECT_EQ(mute.count() + solo.count(), 4);
}

TEST_F(LayerStrip, FaceButtonClicksOnlyWhenReleasedOnTheFace)
{
    strip->PicUp();
    QSignalSpy click(strip, &ButtonLayerClass::Click);
    const QImage up = strip->surface();
    EXPECT_FALSE(strip->Event_MouseDown(69, 10));
    EXPECT_FALSE(strip->MDown);
    EXPECT_TRUE(DrawnControlTesting::difference(up, strip->surface()).isEmpty());

    ASSERT_TRUE(strip->Event_MouseDown(70, 10));
    EXPECT_TRUE(strip->MDown);
    // The pressed face: dark edge on top and left, light one below and right,
    // from the base (10, 10, 28) kept inside 0..255.
    EXPECT_EQ(at(11 + 100, 0), 0x000000u);
    EXPECT_EQ(at(10, 10), 0x000000u);
    // The light edge lies 96 above the base: 10 gives 106 and 28 gives 124.
    EXPECT_EQ(at(11 + 100, 33), qRgb(106, 106, 124) & 0xFFFFFFu);
    EXPECT_EQ(at(10 + 833, 10), qRgb(106, 106, 124) & 0xFFFFFFu);
    // Its transparent corner keeps what lay below.
    EXPECT_EQ(at(10, 0), up.pixel(10, 0) & 0xFFFFFF);

    const int w = strip->width();
    // One press serves all five releases: each miss draws the face up again but leaves the press
    // in force, or the release at (60, 10) after the loop could not click. That release also shows
    // that in row 10 the face reaches further left for a release than for a press, which needs x
    // 70.
    for (const QPoint release : {QPoint(60, 25), QPoint(10, 10), QPoint(w - 5, 10), QPoint(w + 5, 10), QPoint(100, -1)}) {
        strip->Event_MouseUp(release.x(), release.y());
        EXPECT_EQ(click.count(), 0) << release.x() << "," << release.y();
        EXPECT_TRUE(DrawnControlTesting::difference(up, strip->surface()).isEmpty());
    }
    strip->Event_MouseUp(60, 10);
    EXPECT_EQ(click.count(), 1);
    // DraG, set by no press of the strip, stops the click.
    strip->DraG = true;
    strip->Event_MouseUp(60, 10);
    EXPECT_EQ(click.count(), 1);
    // The next press clears MDown, so a release after an LED press clicks
    // nothing.
    strip->Event_MouseDown(25, 25);
    strip->Event_MouseUp(100, 10);
    EXPECT_EQ(click.count(), 1);
}

TEST_F(LayerStrip, CopyWindowOpenTakesNoPressButKeepsTheHelpTags)
{
    Declaration_Module::WinCopyLayer_Win = 1;
    QSignalSpy mute(strip, &ButtonLayerClass::PopMute);
    QSignalSpy pop(strip, &ButtonLayerClass::Pop);
    EXPECT_FALSE(strip->Event_MouseDown(25, 25));
    EXPECT_FALSE(strip->Event_MouseDown(25, 25, true));
    EXPECT_FALSE(strip->Event_MouseDown(300, 10));
    EXPECT_EQ(strip->Mute, 0);
    EXPECT_EQ(mute.count() + pop.count(), 0);
    strip->Event_MouseMove(25, 25);
    EXPECT_EQ(strip->toolTip(), "Mute");
    strip->Event_MouseMove(50, 22);
    EXPECT_EQ(strip->toolTip(), "Solo");
    strip->Event_MouseMove(50, 30);
    EXPECT_EQ(strip->toolTip(), "");
}

TEST_F(LayerStrip, KeyMapLinesAndTheBlankNameStandIn)
{
    // Must come before Set_KeyMap, which looks the name up and keeps it in mCapName.
    nameKeyMap(12, "Bright Grand");
    strip->Set_NameCap("   ");
    EXPECT_EQ(strip->CapName, "");
    strip->Set_KeyMap(0, 12);
    EXPECT_EQ(strip->CapKeyMap[0], "12 Bright Grand");
    EXPECT_EQ(strip->mCapName, "Bright Grand");
    // Three leading spaces make the name count as blank whatever follows, so the key map's name
    // takes its place; two spaces, as in the next case, are kept.
    strip->Set_NameCap("   old name");
    EXPECT_EQ(strip->CapName, "Bright Grand");
    strip->Set_NameCap("  Pad");
    EXPECT_EQ(strip->CapName, "  Pad");
    strip->Set_NameCap("");
    EXPECT_EQ(strip->CapName, "");

    // No key map, and numbers the store holds no key map for, leave the
    // line empty and are never looked up out of range.
    for (int number : {0, -3, 8121, 1 << 30}) {
        // Puts text in first, so a bad number that was merely ignored would leave "12 Bright
        // Grand" behind and fail.
        strip->Set_KeyMap(0, 12);
        strip->Set_KeyMap(0, number);
        EXPECT_EQ(strip->CapKeyMap[0], "") << number;
        EXPECT_EQ(strip->mCapName, "") << number;
    }
    strip->Set_KeyMap(1, 0);
    EXPECT_EQ(strip->CapKeyMap[1], "");
    strip->Set_KeyMap(7, 12); // no such line
    EXPECT_EQ(strip->CapKeyMap[1], "");

    // The line is redrawn in the background's colour, text in light grey.
    strip->Set_KeyMap(1, 12);
    // The bottom right pixel of the 120 by 12 line at (235, 18), taken as a background sample
    // while the text is up. Once the text goes, every pixel of the line must match it; ASSERT
    // stops at the first that does not instead of reporting up to 1440.
    const QRgb back = at(235 + 119, 18 + 11);
    strip->Set_KeyMap(1, 0);
    for (int x = 235; x < 355; ++x)
        for (int y = 18; y < 30; ++y)
            ASSERT_EQ(at(x, y), back) << x << "," << y;
}

TEST_F(LayerStrip, AsrOutlinesFollowTheTimes)
{
    // With all times zero the three moving points, entries 5, 7 and 9, fall together on 1. The two
    // outlines then differ only in entry 8.
    strip->Set_ASR(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(strip->AX1, (std::array<int, 15>{0, 1, 16, 1, 12, 1, 12, 1, 1, 1, 12, 68, 12, 68, 16}));
    EXPECT_EQ(strip->AX2, (std::array<int, 15>{0, 1, 16, 1, 12, 1, 12, 1, 0, 1, 12, 68, 12, 68, 16}));
    // The first three times shape AX1, the others AX2. The results fit a running sum from 1 of
    // time * 23 / 249, rounded down: 100, 50 and 200 add 9, 4 and 18, giving 10, 14 and 32; 249
    // adds 23 each time, giving 24, 47 and 70.
    strip->Set_ASR(100, 50, 200, 249, 249, 249);
    EXPECT_EQ((std::array<int, 3>{strip->AX1[5], strip->AX1[7], strip->AX1[9]}), (std::array<int, 3>{10, 14, 32}));
    EXPECT_EQ((std::array<int, 3>{strip->AX2[5], strip->AX2[7], strip->AX2[9]}), (std::array<int, 3>{24, 47, 70}));
    // In the graph at (755, 5): ASR 1's fill over ASR 2's, the frame round it.
    EXPECT_EQ(at(755 + 3 + 20, 5 + 3 + 14), 0x4B4B4Bu);
    EXPECT_EQ(at(755 + 3 + 40, 5 + 3 + 8), 0x495241u);
    EXPECT_EQ(at(755 + 3 + 69, 5 + 3 + 2), 0x2D3840u);
    EXPECT_EQ(at(755 + 75, 5 + 10), 0x303133u);
    EXPECT_EQ(at(755 + 1, 5 + 10), 0x0C0C0Cu);
    EXPECT_EQ(at(755 + 10, 5), 0x131415u);
}

TEST_F(LayerStrip, GainKeyRangeAndPanSections)
{
    strip->Set_Gain("127");
    // The bevel's dark top edge, its transparent corner.
    EXPECT_EQ(at(385 + 10, 15), 0x463E40u);
    EXPECT_EQ(qAlpha(strip->surface().pixel(385, 15)), 0);
    // A long text stops at the box's edge.
    const QImage before = strip->surface();
    strip->Set_Gain("WWWWWWWWWWWWWWWWWWWWWWWW");
    const QRect changed = DrawnControlTesting::difference(before, strip->surface());
    EXPECT_TRUE(QRect(385, 15, 50, 14).contains(changed));

    strip->Set_KeyZone(48, 72);
    const QImage keys = KeyRangePicture::Make(48, 72);
    for (const QPoint p : {QPoint(0, 5), QPoint(130, 15), QPoint(110, 3), QPoint(268, 17)})
        EXPECT_EQ(at(465 + p.x(), 8 + p.y()), keys.pixel(p) & 0xFFFFFF) << p.x();

    const QImage unchanged = strip->surface();
    strip->Set_Pan("L 12");
    EXPECT_TRUE(DrawnControlTesting::difference(unchanged, strip->surface()).isEmpty());
}

TEST_F(LayerStrip, HiddenStripsAreParkedAndShownOnesTakeTheirPlace)
{
    strip->HideMe();
    // Asks whether the strip would show if its parent did; isVisible would be false either way, as
    // the parent is never shown here.
    EXPECT_FALSE(strip->isVisibleTo(&parent));
    EXPECT_EQ(strip->geometry(), QRect(-100, 0, 5, 34));
    strip->Set_Mute(1); // hidden: stored, not drawn
    EXPECT_EQ(strip->Mute, 1);
    strip->ShowMe();
    EXPECT_TRUE(strip->isVisibleTo(&parent));
    // ShowMe puts the strip at x 30, not back at the 0 that SetUp gave it, and undoes the parked
    // width of 5.
    EXPECT_EQ(strip->geometry(), QRect(30, 0, 854, 34));
}

// The Qt wiring, and the strip as the program window shows it: a strip up
// with mute and solo lit and one pressed, for a person to look at.
TEST_F(LayerStrip, MouseEventsAndTheLookOfTheStrip)
{
    nameKeyMap(12, "Bright Grand");
    ButtonLayerClass* second = new ButtonLayerClass(&parent);
    second->setGeometry(0, 40, 854, 34);
    second->RC = 10;
    second->GC = 10;
    second->BC = 28;
    second->Index = 4;
    for (ButtonLayerClass* s : {strip, second}) {
        // Key maps go first: the blank name set below takes over mCapName, which Set_KeyMap fills.
        s->Set_KeyMap(0, 12);
        s->Set_KeyMap(1, 12);
        s->Set_NameCap("   ");
        s->Set_Gain("-6.0 dB");
        s->Set_KeyZone(36, 84);
        s->Set_ASR(20, 60, 120, 0, 30, 200);
        s->Mute = 1;
        s->Solo = 1;
    }
    parent.setStyleSheet(QStringLiteral("background: #202028"));
    ASSERT_TRUE(DrawnControlTesting::showExposed(parent));

    QSignalSpy click(strip, &ButtonLayerClass::Click);
    QSignalSpy pop(strip, &ButtonLayerClass::Pop);
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(300, 10));
    EXPECT_EQ(click.count(), 1);
    QTest::mouseClick(strip, Qt::RightButton, {}, QPoint(300, 12));
    ASSERT_EQ(pop.count(), 1);
    EXPECT_EQ(pop.at(0).at(1).toInt(), 12);

    // The button stays down during the grab, so the picture shows the lower strip pressed and the
    // upper one at rest.
    QTest::mousePress(second, Qt::LeftButton, {}, QPoint(300, 10));
    const QImage shot = parent.grab().toImage();
    EXPECT_EQ(shot.pixel(27, 25) & 0xFFFFFF, ledPixel(Visual_Par_Module::LedRdm[1]));
    EXPECT_EQ(shot.pixel(52, 25) & 0xFFFFFF, ledPixel(Visual_Par_Module::LedYem[1]));
    if (const QByteArray folder = qgetenv("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(folder));
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(folder) + QStringLiteral("/buttonlayerclass.png")));
    }
    QTest::mouseRelease(second, Qt::LeftButton, {}, QPoint(300, 10));
}

} // namespace
