#include "controls/ui/ParControlRow.h"

#include "DrawnControlTesting.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/Visual_Par_Module.h"
#include "main/Win_Manage_Module.h"
#include "model/NQ4Class.h"
#include "support/ParameterFamilies.h"

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Raised = std::vector<std::pair<int, int>>;

// The aux-send row of the master effects window: 16 knobs with chain
// captions above them.
struct SendRow : ::testing::Test {
    QWidget parent;
    ParControlRow* row = nullptr;
    Raised raised;

    void SetUp() override
    {
        Visual_Par_Module::LoadAllControlSupport();
        InstallParameterFamilies();
        Win_Manage_Module::Pref_Control = {};
        Win_Manage_Module::Pref_Control[0] = 1;
        parent.resize(960, 120);
        row = new ParControlRow(&parent);
        row->setGeometry(0, 0, 16 * 59, 90);
        row->CntType = ParControlRow::Knob;
        row->NumbOfControls = 15;
        row->Cwspace = 59;
        row->CWidth = 52;
        row->ValueLabWidth = 50;
        row->ifAux = 13;
        row->ParamType = 3;
        row->Caption = QStringLiteral("Send");
        row->HasBottom = true;
        row->HadTop = true;
        row->Min = -1;
        row->Max = 120;
        QObject::connect(row, &ParControlRow::ValueChanged, [this](int i, int v) { raised.emplace_back(i, v); });
    }
    void TearDown() override
    {
        Win_Manage_Module::Pref_Control = {};
        Declaration_Module::NQ4OBJ.reset();
    }
    QRgb at(int x, int y) const { return row->surface().pixel(x, y) & 0xFFFFFF; }
};

TEST(ParControlRowFormat, PositionUnderTheMouseSkipsTheGapOfEveryColumn)
{
    const std::vector<std::tuple<int, int, int>> cases = {
        {59, 0, -1}, {59, 7, -1}, {59, 8, 0}, {59, 58, 0}, {59, 59, -1},
        {59, 66, -1}, {59, 67, 1}, {59, 15 * 59 + 8, 15}, {0, 7, -1}, {0, 8, 0}, {0, 5000, 0},
    };
    for (const auto& [pitch, x, expected] : cases)
        EXPECT_EQ(ParControlRowFormat::FindIndex(x, pitch), expected) << pitch << " " << x;
}

TEST(ParControlRowFormat, ValueTextsByRule)
{
    InstallParameterFamilies();
    struct Case {
        int paramType, captionType, dBt, value;
        QString text;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, -5, "-5"},   {1, 0, 0, 3, "3 dB"},       {2, 0, 0, 0, "OFF"},
        {2, 0, 0, 96, "0 dB"}, {2, 0, 0, 1, "-95 dB"},     {2, 0, 1, 50, "50 %"},
        {3, 0, 0, -1, "PRG"},  {3, 0, 0, 96, "0 dB"},      {3, 0, 0, 120, "24 dB"},
        {3, 69, 0, -1, "PRG"}, {3, 69, 0, 50, "50%"},      {3, 69, 0, 0, "0%"},
    };
    for (const Case& c : cases) {
        ParControlRowFormat f;
        f.ParamType = c.paramType;
        f.CaptionType = c.captionType;
        f.dBt[2] = c.dBt;
        EXPECT_EQ(f.ValueText(2, c.value), c.text) << c.paramType << " " << c.captionType << " " << c.value;
    }
    ParControlRowFormat none;
    none.ParamType = 4;
    EXPECT_TRUE(none.ValueText(0, 1).isNull());
    // A position the row cannot have reads as dB, never outside the array.
    none.ParamType = 2;
    EXPECT_EQ(none.ValueText(40, 0), "OFF");
}

// Set-up asks the holder for the eraser once, and the first value of each
// position always draws; the same value again draws nothing, a value below
// Min is kept but not shown.
TEST_F(SendRow, ShowsAValueOnlyWhenItChangesAndNeverBelowMin)
{
    QSignalSpy eraser(row, &ParControlRow::MakeEraser);
    row->Initialize();
    ASSERT_EQ(eraser.count(), 1);
    EXPECT_EQ(eraser.at(0).at(0).toInt(), 50);
    EXPECT_EQ(eraser.at(0).at(1).toInt(), 14);
    EXPECT_EQ(row->LayParCntColor, QColor::fromRgb(0xE8E8E8));
    EXPECT_EQ(row->KnLeft, 1);
    EXPECT_EQ(row->CapLeft, 16);
    EXPECT_EQ(row->Offset, 1);

    row->SetValue(3, 96);
    EXPECT_EQ(row->ValueLabel[3], "0 dB");
    EXPECT_EQ(row->nValue[3], 96);
    const QImage once = row->surface();
    row->SetValue(3, 96);
    EXPECT_TRUE(DrawnControlTesting::difference(once, row->surface()).isEmpty());

    row->SetValue(4, -5);
    EXPECT_EQ(row->mValue[4], -5);
    EXPECT_EQ(row->nValue[4], -999);
    EXPECT_TRUE(row->ValueLabel[4].isEmpty());
    EXPECT_TRUE(DrawnControlTesting::difference(once, row->surface()).isEmpty());

    // Positions the row cannot have are ignored.
    row->SetValue(17, 5);
    row->SetValue(-1, 5);
    row->Increment(40, 1);
    EXPECT_TRUE(raised.empty());

    row->CaptionType = 69;
    row->SetValue(5, -1);
    EXPECT_EQ(row->ValueLabel[5], "PRG");
    row->SetValue(5, 50);
    EXPECT_EQ(row->ValueLabel[5], "50%");
}

TEST_F(SendRow, KnobFramesFollowTheRangeOrThePercentScale)
{
    row->Initialize();
    struct Case {
        int dBt, value, frame;
    };
    // -1..120: 121 values over 290 degrees; dBt 1: 0..100 whatever the range.
    const std::vector<Case> cases = {
        {0, -1, 0}, {0, 120, 54}, {0, 59, int(float(290.0 - (121.0 - 60.0) * double(float(290.0 / 121.0))) / 5.3)},
        {1, 100, 54}, {1, 0, 0}, {1, 50, int(145.0 / 5.3)}, {1, 140, 54}, {1, -20, 0},
    };
    for (const Case& c : cases) {
        row->dBt[2] = c.dBt;
        row->mValue[2] = c.value;
        row->PaintKnob(2);
        EXPECT_EQ(row->KnobIndex, c.frame) << c.dBt << " " << c.value;
    }
    // The frame lands in the column at (2 * 59 + KnLeft, ifAux + 14).
    const QImage strip = DrawnControlTesting::image(Pictures::Knob_RT9_46_Filmstrip());
    row->mValue[2] = 120;
    row->dBt[2] = 0;
    row->PaintKnob(2);
    EXPECT_EQ(at(2 * 59 + 1 + 23, 27 + 23), strip.pixel(54 * 47 + 23, 23) & 0xFFFFFF);
}

TEST_F(SendRow, CircularDragNeverJumpsAcrossTheDeadZone)
{
    Win_Manage_Module::Pref_Control[2] = 1;
    row->Initialize();
    row->SetValue(1, 120);
    ASSERT_TRUE(row->Event_MouseDown(59 + 26, 13 + 50));
    // Left of the knob, about a quarter up the travel: well below the middle.
    row->Event_MouseDrag(59 + 2, 13 + 26);
    EXPECT_TRUE(raised.empty());
    row->SetValue(1, -1);
    // Right of the knob: near the top of the travel.
    row->Event_MouseDrag(59 + 50, 13 + 26);
    EXPECT_TRUE(raised.empty());
    // From the middle the same point is taken, relative to the column.
    row->SetValue(1, 60);
    row->Event_MouseDrag(59 + 50, 13 + 26);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].first, 1);
    EXPECT_GT(raised[0].second, 90);
    EXPECT_EQ(row->mValue[1], raised[0].second);
    EXPECT_EQ(row->nValue[1], 60); // shown only when the holder sets it
    // The knob's centre has no angle.
    raised.clear();
    row->Event_MouseDrag(59 + 26, 13 + 26);
    EXPECT_TRUE(raised.empty());
}

TEST_F(SendRow, LinearDragStepsEveryFewPixelsByTheRangeTop)
{
    row->Initialize();
    struct Case {
        int max, pixels;
    };
    for (const Case c : {Case{14, 15}, Case{59, 2}, Case{120, 1}}) {
        row->Min = 0;
        row->Max = c.max;
        row->mValue[0] = row->nValue[0] = 5;
        raised.clear();
        ASSERT_TRUE(row->Event_MouseDown(20, 50));
        EXPECT_EQ(row->BackValue[0], 5);
        row->Event_MouseDrag(20, 50 - (c.pixels - 1));
        EXPECT_TRUE(raised.empty()) << c.max;
        row->Event_MouseDrag(20, 50 - c.pixels);
        EXPECT_EQ(raised, (Raised{{0, 6}})) << c.max;
        // Right counts as up.
        row->Event_MouseDrag(20 + c.pixels, 50 - c.pixels);
        EXPECT_EQ(raised.back(), std::make_pair(0, 7)) << c.max;
        row->Event_MouseUp(20, 50);
    }
    // On the percent scale a drag past the ends lands on 0 or 100.
    row->Max = 100;
    row->dBt[0] = 1;
    row->mValue[0] = row->nValue[0] = 90;
    ASSERT_TRUE(row->Event_MouseDown(20, 50));
    row->Event_MouseDrag(20, 0);
    EXPECT_EQ(raised.back(), std::make_pair(0, 100));
}

TEST_F(SendRow, StepsAreRefusedOutsideTheRangeAndSilencedByStyleMinusOne)
{
    row->Initialize();
    row->mValue[0] = 119;
    row->Increment(0, 2);
    EXPECT_TRUE(raised.empty());
    row->Increment(0, 1);
    EXPECT_EQ(raised, (Raised{{0, 120}}));
    row->dBt[1] = 1;
    row->mValue[1] = 100;
    row->Increment(1, 1);
    EXPECT_EQ(raised.size(), 1u);
    row->CntType = ParControlRow::Silent;
    row->Increment(1, -1);
    EXPECT_EQ(row->mValue[1], 99);
    EXPECT_EQ(raised.size(), 1u);

    // PutValue hands an in-range value on and keeps nothing.
    row->CntType = ParControlRow::Knob;
    raised.clear();
    const QImage before = row->surface();
    row->PutValue(4, 120);
    row->PutValue(4, 121);
    row->PutValue(4, -2);
    EXPECT_EQ(raised, (Raised{{4, 120}}));
    EXPECT_EQ(row->mValue[4], 0);
    EXPECT_TRUE(DrawnControlTesting::difference(before, row->surface()).isEmpty());
}

TEST_F(SendRow, ArrowKeysAndWheelStepThePositionLastPointedAt)
{
    row->Initialize();
    row->mValue[2] = 10;
    ASSERT_TRUE(row->Event_MouseDown(2 * 59 + 20, 50));
    row->Event_MouseUp(2 * 59 + 20, 50);
    for (char code : {30, 28})
        EXPECT_FALSE(row->Event_KeyDown(QString(QChar(code))));
    for (char code : {31, 29, 31})
        row->Event_KeyDown(QString(QChar(code)));
    EXPECT_EQ(raised, (Raised{{2, 9}, {2, 8}, {2, 9}, {2, 10}, {2, 11}}));

    raised.clear();
    EXPECT_FALSE(row->Event_MouseWheel(3 * 59 + 20, 40, 0, 120));
    EXPECT_FALSE(row->Event_MouseWheel(3 * 59 + 20, 40, 0, -120));
    Win_Manage_Module::Pref_Control[0] = -1;
    row->Event_MouseWheel(3 * 59 + 20, 40, 0, 120);
    EXPECT_EQ(raised, (Raised{{3, 1}, {3, 0}, {3, -1}}));

    // A turn in a gap leaves CUR at -1, and keys then do nothing.
    raised.clear();
    row->Event_MouseWheel(59 + 3, 40, 0, 120);
    EXPECT_EQ(row->CUR, -1);
    row->Event_KeyDown(QString(QChar(31)));
    // Beyond the last position neither.
    row->NumbOfControls = 1;
    row->Event_MouseWheel(5 * 59 + 20, 40, 0, 120);
    row->Event_KeyDown(QString(QChar(31)));
    EXPECT_TRUE(raised.empty());
    // A style-0 row takes no keys.
    row->NumbOfControls = 15;
    row->CntType = ParControlRow::ValueBox;
    row->CUR = 2;
    row->Event_KeyDown(QString(QChar(31)));
    EXPECT_TRUE(raised.empty());
}

TEST_F(SendRow, ChainCaptionClicksNeedPressAndReleaseOnTheStrip)
{
    row->Initialize();
    QSignalSpy click(row, &ParControlRow::Click_FX);
    row->mValue[1] = 5;
    ASSERT_TRUE(row->Event_MouseDown(59 + 20, 14));
    row->Event_MouseDrag(59 + 20, -100);
    row->Event_MouseUp(59 + 20, 22);
    ASSERT_EQ(click.count(), 1);
    EXPECT_EQ(click.at(0).at(0).toInt(), 1);
    EXPECT_TRUE(raised.empty());

    ASSERT_TRUE(row->Event_MouseDown(59 + 20, 22));
    row->Event_MouseUp(59 + 20, 23);
    EXPECT_FALSE(row->ClickFX);
    ASSERT_TRUE(row->Event_MouseDown(59 + 20, 40));
    row->Event_MouseUp(59 + 20, 18);
    EXPECT_EQ(click.count(), 1);

    row->ifAux = 12;
    ASSERT_TRUE(row->Event_MouseDown(59 + 20, 18)); // a knob press now
    EXPECT_FALSE(row->ClickFX);
    row->Event_MouseUp(59 + 20, 18);
    EXPECT_EQ(click.count(), 1);
}

// The row draws what the master window shows: brushed metal, a caption and
// a chain name over every knob, separators between the columns.
TEST_F(SendRow, PaintsCaptionsChainsKnobsAndSeparators)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    Declaration_Module::NQ4OBJ->FXXChain[3].DATA = QByteArray("Big Hall") + QByteArray(30, '\0');
    ASSERT_TRUE(DrawnControlTesting::showExposed(parent));
    row->Initialize();
    for (int i = 0; i <= 15; ++i) {
        row->FXVal[std::size_t(i)] = i == 5 ? 99999 : i == 6 ? -4 : 3;
        row->SetValue(i, i * 8 - 1);
    }
    row->Event_Paint();
    const QImage metal = DrawnControlTesting::image(Pictures::BlackBrushedAluminum());
    // Separators left of column 1, the edge lines top and bottom.
    EXPECT_EQ(at(59 - 4, 40), 0x646464u);
    EXPECT_EQ(at(59 - 3, 40), 0x000000u);
    EXPECT_EQ(at(59 - 2, 40), 0x5B5B5Bu);
    EXPECT_EQ(at(0, 40), 0x5B5B5Bu);
    EXPECT_EQ(at(300, 0), 0x5B5B5Bu);
    EXPECT_EQ(at(300, 89), 0x5B5B5Bu);
    // The chain strip of column 2 (54 x 12 at y 13) with its name in black;
    // columns 5 and 6 name no chain and show the metal there.
    const QImage plate = DrawnControlTesting::image(Pictures::MixChanFX());
    EXPECT_EQ(at(2 * 59 + 50, 14), plate.pixel(50, 1) & 0xFFFFFF);
    bool blackText = false;
    for (int x = 2 * 59 + 3; x < 2 * 59 + 40; ++x)
        for (int y = 15; y <= 22; ++y)
            blackText |= qRed(at(x, y)) + qGreen(at(x, y)) + qBlue(at(x, y)) < 200;
    EXPECT_TRUE(blackText);
    EXPECT_EQ(at(5 * 59 + 50, 14), metal.pixel(5 * 59 + 50, 14) & 0xFFFFFF);
    EXPECT_EQ(at(6 * 59 + 50, 14), metal.pixel(6 * 59 + 50, 14) & 0xFFFFFF);
    EXPECT_EQ(row->FXVal[5], 99999);
    // Caption pixels in the light caption grey (the text's edges are smoothed).
    bool caption = false;
    for (int x = 16; x < 40; ++x)
        for (int y = 2; y <= 11; ++y)
            caption |= qRed(at(x, y)) > 0xB0 && qGreen(at(x, y)) > 0xB0 && qBlue(at(x, y)) > 0xB0;
    EXPECT_TRUE(caption);
    EXPECT_EQ(row->ValueLabel[15], "23 dB");

    if (const QByteArray folder = qgetenv("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(folder));
        EXPECT_TRUE(row->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/parcontrolrow.png")));
    }
}

// The Qt wiring: a real press and drag, hovering, a wheel turn.
TEST_F(SendRow, MouseEventsReachTheHandlers)
{
    ASSERT_TRUE(DrawnControlTesting::showExposed(parent));
    row->Initialize();
    QSignalSpy pop(row, &ParControlRow::Pop_Cnt);
    QTest::mouseMove(row, QPoint(59 + 20, 40));
    QTest::mouseMove(row, QPoint(59 + 21, 40));
    QTest::mouseMove(row, QPoint(59 + 3, 40));
    ASSERT_EQ(pop.count(), 2);
    EXPECT_EQ(pop.at(1).at(0).toInt(), 1);
    EXPECT_EQ(row->IndexShown, 1);

    QTest::mousePress(row, Qt::LeftButton, {}, QPoint(2 * 59 + 20, 50));
    QMouseEvent move(QEvent::MouseMove, QPointF(2 * 59 + 20, 45), QPointF(2 * 59 + 20, 45), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(row, &move);
    QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(2 * 59 + 20, 45));
    EXPECT_EQ(raised, (Raised{{2, 5}}));

    QTest::keyClick(row, Qt::Key_Down);
    EXPECT_EQ(raised.back(), std::make_pair(2, 6));
}

// The other styles of the engine, as far as the row changes them.
TEST_F(SendRow, LedSliderAndDragBoxStyles)
{
    row->CntType = ParControlRow::Led;
    row->KnTop = 20;
    row->KnLeft = 10;
    row->Initialize();
    EXPECT_EQ(row->Max, 1);
    const int ledHeight = Visual_Par_Module::LedRd[0].height();
    EXPECT_FALSE(row->Event_MouseDown(59 + 9, 25));
    EXPECT_FALSE(row->Event_MouseDown(59 + 20, 20 + ledHeight + 1));
    ASSERT_TRUE(row->Event_MouseDown(59 + 20, 25));
    // The pressed frame sits at 19 pixels into the column, whatever KnLeft.
    const QImage pressed = DrawnControlTesting::image(Visual_Par_Module::LedRd[2]);
    EXPECT_EQ(at(59 + 19 + 7, 20 + 5), pressed.pixel(7, 5) & 0xFFFFFF);
    row->Event_MouseUp(59 + 20, 25);
    EXPECT_EQ(raised, (Raised{{1, 1}}));
    ASSERT_TRUE(row->Event_MouseDown(59 + 20, 25));
    row->Event_MouseUp(59 + 20, 5); // released off the LED: no toggle
    EXPECT_EQ(raised.size(), 1u);

    raised.clear();
    row->CntType = ParControlRow::VerticalSlider;
    row->Min = 0;
    row->Max = 100;
    row->HasBevel = true;
    row->Initialize();
    EXPECT_EQ(row->KnTop, 16);
    EXPECT_EQ(row->SliderZone, 90 - 16 - 16);
    row->mValue[0] = 50;
    // A contextual click above the thumb steps up, below it down.
    EXPECT_FALSE(row->Event_MouseDown(20, 17, true));
    EXPECT_FALSE(row->Event_MouseDown(20, 16 + 57, true));
    EXPECT_EQ(raised, (Raised{{0, 51}, {0, 50}}));
    ASSERT_TRUE(row->Event_MouseDown(20, 40));
    EXPECT_EQ(row->DownB, 1);
    row->Event_MouseDrag(20, 16 + 20);
    EXPECT_EQ(raised.back(), std::make_pair(0, 100));
    row->Event_MouseUp(20, 40);
    EXPECT_EQ(row->DownB, 0);

    raised.clear();
    row->CntType = ParControlRow::DragBox;
    row->Initialize();
    row->mValue[3] = 40;
    ASSERT_TRUE(row->Event_MouseDown(3 * 59 + 20, 20));
    row->Event_MouseDrag(3 * 59 + 27, 20);
    row->Event_MouseDrag(3 * 59 + 500, 20);
    EXPECT_EQ(raised, (Raised{{3, 47}, {3, 100}}));
}

} // namespace
