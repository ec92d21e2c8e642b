// The key-zone editor: where notes sit on its keyboard and which note a drag
// picks, what its rows and keyboard band show, and which edge a press, a drag
// or a wheel turn moves, with the events each raises.
#include "controls/ui/KeyZoneClass.h"
#include "controls/ui/KeyZoneLayout.h"
#include "controls/ui/Pictures.h"
#include "main/Win_Manage_Module.h"

#include "DrawnControlTesting.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

constexpr int PP = 35;

int rowY(int row) { return KeyZoneClass::RowsTop + KeyZoneClass::RowPitch * row; }
// A point on the low / high handle of a range drawn at the given notes.
int onHandle(int note) { return PP + KeyZoneClass::GetPos(note) + 2; }

// Records every event of a control in the order raised.
struct Events {
    QStringList log;
    explicit Events(KeyZoneClass& zone)
    {
        QObject::connect(&zone, &KeyZoneClass::ValueChangedL, [this](int i) { log << QStringLiteral("L%1").arg(i); });
        QObject::connect(&zone, &KeyZoneClass::ValueChangedR, [this](int i) { log << QStringLiteral("R%1").arg(i); });
        QObject::connect(&zone, &KeyZoneClass::ZonePointer,
                         [this](bool on, int x) { log << QStringLiteral("P%1@%2").arg(on).arg(x); });
    }
};

bool isLight(QRgb c) { return qGray(c) > 128; }
bool isDark(QRgb c) { return qGray(c) < 64; }

class WheelPreference : public ::testing::Test {
protected:
    void SetUp() override { Win_Manage_Module::Pref_Control[0] = 1; }
    void TearDown() override { Win_Manage_Module::Pref_Control[0] = 0; }
};

TEST(KeyZoneLayout, NotePositions)
{
    const struct {
        int note;
        int x;
    } cases[] = {{0, 0},     {1, 8},     {2, 11},    {11, 47},  {12, 52},  {59, 47 + 4 * 49},
                 {60, 248},  {61, 253},  {64, 264},  {65, 270}, {126, 518}, {127, 521},
                 // Outside the keyboard: the nearest end, never an index past the table.
                 {-1, 0},    {-130, 0},  {128, 521}, {100000, 521}};
    for (const auto& c : cases)
        EXPECT_EQ(KeyZoneClass::GetPos(c.note), c.x) << c.note;
}

TEST(KeyZoneLayout, EveryKeyPlaceTurnsBackIntoItsNote)
{
    // What the drag reads at a note's own x is that note: the places and the
    // zones are one table.
    for (int note = 1; note <= 126; ++note)
        EXPECT_EQ(KeyZoneLayout::NoteAtX(KeyZoneClass::GetPos(note)), note) << note;
    // And every column of an octave belongs to exactly the key its zone says.
    const int firstColumn[12] = {0, 6, 10, 14, 17, 22, 27, 31, 34, 37, 41, 45};
    const int lastColumn[12] = {5, 9, 13, 16, 21, 26, 30, 33, 36, 40, 44, 48};
    for (int pitch = 0; pitch < 12; ++pitch)
        for (int column = firstColumn[pitch]; column <= lastColumn[pitch]; ++column)
            EXPECT_EQ(KeyZoneLayout::NoteAtX(5 * 49 + column), 60 + pitch) << column;
}

TEST(KeyZoneClass, InitializeSizesForTheRangesAndOpensTheirTops)
{
    const struct {
        int count;
        int height;
        int opened;
    } cases[] = {{1, 59, 1}, {5, 127, 5}, {32, 586, 32}, {0, 42, 0},
                 // Beyond the 32 ranges the arrays hold, no more are shown.
                 {40, 586, 32}, {-3, 42, 0}};
    for (const auto& c : cases) {
        KeyZoneClass zone(nullptr, c.count);
        EXPECT_EQ(zone.size(), QSize(596, c.height)) << c.count;
        EXPECT_EQ(zone.PP, 35);
        for (int i = 0; i < KeyZoneClass::Entries; ++i) {
            EXPECT_EQ(zone.ValueR[std::size_t(i)], i < c.opened ? 127 : 0) << c.count << " range " << i;
            EXPECT_EQ(zone.ValueL[std::size_t(i)], 0);
        }
    }

    // A holder that changes the count runs it again; low notes stay.
    KeyZoneClass zone(nullptr, 1);
    zone.SetValueLR(0, 90, 30);
    zone.ChannelCount = 3;
    zone.Initialize();
    EXPECT_EQ(zone.height(), 17 * 3 + 42);
    EXPECT_EQ(zone.ValueL[0], 30);
    EXPECT_EQ(zone.ValueR[0], 127);
}

TEST(KeyZoneClass, OctavePicturesFollowTheKeyTableColumnByColumn)
{
    const QImage normal = DrawnControlTesting::image(Pictures::OctaveSM12());
    const QImage dimmed = DrawnControlTesting::image(Pictures::OctaveSM12D());
    ASSERT_EQ(normal.size(), QSize(49, 36));
    ASSERT_EQ(dimmed.size(), QSize(49, 36));
    for (int column = 0; column < 49; ++column) {
        const int pitch = KeyZoneLayout::PitchAtColumn(column);
        const bool black = KeyZoneLayout::IsBlack(pitch);
        // Up where the black keys are, every column shows its own key.
        for (int y : {2, 12}) {
            EXPECT_EQ(isDark(normal.pixel(column, y)), black) << "column " << column << " y " << y;
            EXPECT_EQ(isLight(normal.pixel(column, y)), !black) << "column " << column << " y " << y;
        }
        // The dimmed look is the same keys, darker.
        EXPECT_LT(qGray(dimmed.pixel(column, 12)), qGray(normal.pixel(column, 12)) + (black ? 1 : 0)) << column;
        // Below the black keys there are only white keys.
        EXPECT_FALSE(isDark(normal.pixel(column, 30))) << column;
    }
}

// The keyboard band as drawn on the control: at each column, the pixel of the
// normal or dimmed octave picture.
void expectBand(const KeyZoneClass& zone, int normalFrom, int normalTo, const char* what)
{
    const QImage normal = DrawnControlTesting::image(Pictures::OctaveSM12());
    const QImage dimmed = DrawnControlTesting::image(Pictures::OctaveSM12D());
    const QImage shown = zone.Surface().convertToFormat(QImage::Format_ARGB32);
    int wrong = 0;
    for (int x = 0; x < 526 && wrong < 5; ++x)
        for (int y : {5, 30}) {
            const QImage& source = x >= normalFrom && x < normalTo ? normal : dimmed;
            if (shown.pixel(35 + x, y) != source.pixel(x % 49, y)) {
                ADD_FAILURE() << what << ": band column " << x << " row " << y;
                ++wrong;
            }
        }
}

TEST(KeyZoneClass, BandShowsOnlyTheCurrentRangeInTheNormalLook)
{
    KeyZoneClass zone(nullptr, 2);
    zone.SetValueLR(0, 72, 60);
    zone.SetValueLR(1, 127, 0);
    zone.CurIndex = 0;
    zone.Repaint();
    expectBand(zone, 248, 297, "60 to 72");
    zone.CurIndex = 1;
    zone.Repaint();
    expectBand(zone, 0, 521, "the whole keyboard");

    // Nothing drawn for range 0 yet: both stored edges are 0, all dimmed.
    KeyZoneClass none(nullptr, 0);
    none.Repaint();
    EXPECT_EQ(none.height(), 42);
    expectBand(none, 0, 0, "no range");
}

TEST(KeyZoneClass, RowShowsTrackBarHandlesAndNames)
{
    KeyZoneClass zone(nullptr, 2);
    zone.SetValueLR(0, 127, 0);
    zone.SetValueLR(1, 96, 36);
    const QImage img = zone.Surface().convertToFormat(QImage::Format_ARGB32);
    const int top = rowY(1);
    const int L = PP + 150; // note 36
    const int R = PP + 3 + 8 * 49; // note 96
    EXPECT_EQ(zone.PoLValue[1], L);
    EXPECT_EQ(zone.PoRValue[1], R);
    const struct {
        int x;
        int y;
        QRgb colour;
        const char* what;
    } cases[] = {
        {PP + 20, top + 2, 0xFF484848, "track"},      {PP, top + 8, 0xFF000000, "track outline left"},
        {PP + 525, top + 8, 0xFF000000, "track outline right"}, {PP + 60, top + 15, 0xFF000000, "track outline bottom"},
        {L + 20, top + 8, 0xFFA2A2A2, "bar"},         {L + 20, top + 6, 0xFF000000, "bar outline top"},
        {L + 20, top + 11, 0xFF000000, "bar outline bottom"}, {R + 3, top + 8, 0xFF7F7F7F, "high handle, 5 wide"},
        {R + 4, top + 8, 0xFF000000, "high handle outline"}, {R + 5, top + 8, 0xFF484848, "track past the high handle"},
        {L + 2, top + 3, 0xFF7F7F7F, "low handle"},   {L + 5, top + 3, 0xFF000000, "low handle outline, 6 wide"},
        {L, top, 0xFF000000, "low handle corner"},   {1, top + 14, 0xFF000000, "left name box"},
        {PP + 528 + 32, top + 1, 0xFF000000, "right name box"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(img.pixel(c.x, c.y), c.colour) << c.what;

    // Unpainted parts let the control's background through.
    for (QPoint p : {QPoint(33, top + 5), QPoint(34, top + 5), QPoint(5, top + 15), QPoint(PP + 526, top + 5),
                     QPoint(100, top + 16), QPoint(100, 37)})
        EXPECT_EQ(qAlpha(img.pixel(p)), 0) << p.x() << "," << p.y();

    // The names, in the near-white text colour, inside their boxes.
    auto hasText = [&](int left, int width) {
        for (int y = top; y < top + 15; ++y)
            for (int x = left; x < left + width; ++x)
                if (qGray(img.pixel(x, y)) > 150)
                    return true;
        return false;
    };
    EXPECT_TRUE(hasText(0, 33));
    EXPECT_TRUE(hasText(PP + 528, 33));
}

TEST(KeyZoneClass, SetValueLRStoresAsGivenAndRaisesNothing)
{
    KeyZoneClass zone;
    Events events(zone);
    zone.SetValueLR(0, 40, 80); // low above high: stored anyway
    EXPECT_EQ(zone.ValueL[0], 80);
    EXPECT_EQ(zone.ValueR[0], 40);
    EXPECT_EQ(zone.mValueL[0], 0);
    EXPECT_EQ(zone.mValueR[0], 0);
    EXPECT_EQ(zone.PoLValue[0], PP + KeyZoneClass::GetPos(80)) << "the row is drawn from them";
    // Indexes the arrays do not have are ignored.
    zone.SetValueLR(-1, 90, 10);
    zone.SetValueLR(33, 90, 10);
    zone.SetValueL(40, 5);
    zone.SetValueR(-7, 5);
    zone.PaintRange(99);
    // A current range the arrays do not have finds no edge and drags nothing.
    zone.CurIndex = 99;
    zone.Event_MouseMove(PP + 2, rowY(0) + 3);
    zone.HL = 1;
    zone.Event_MouseDrag(PP + 300, 0);
    zone.Repaint();
    EXPECT_TRUE(events.log.isEmpty());
    // More ranges asked for than the arrays hold: only 32 rows exist.
    zone.ChannelCount = 40;
    zone.Initialize();
    zone.Repaint();
    EXPECT_FALSE(zone.Event_MouseDown(PP + 2, rowY(35) + 3));
    Win_Manage_Module::Pref_Control[0] = 1;
    zone.Event_MouseWheel(10, rowY(35) + 3, 0, 1);
    Win_Manage_Module::Pref_Control[0] = 0;
    EXPECT_TRUE(events.log.isEmpty());
}

TEST(KeyZoneClass, PressFindsTheHandles)
{
    KeyZoneClass zone(nullptr, 2);
    zone.SetValueLR(0, 72, 60); // handles at 248 and 297
    zone.SetValueLR(1, 64, 63); // handles at 260 and 264: zones overlap at 265
    zone.SetValueLR(1, 64, 63);
    const struct {
        int x;
        int y;
        bool taken;
        int hl;
        const char* what;
    } cases[] = {
        {PP + 248, rowY(0) + 5, false, -1, "left end of the low zone is out"},
        {PP + 249, rowY(0) + 5, true, 0, "low zone starts"},
        {PP + 253, rowY(0) + 15, true, 0, "low zone ends"},
        {PP + 254, rowY(0) + 5, false, -1, "past the low zone"},
        {PP + 297, rowY(0) + 5, false, -1, "left end of the high zone is out"},
        {PP + 298, rowY(0) + 16, true, 1, "high zone, gap pixel under the row"},
        {PP + 302, rowY(0) + 5, true, 1, "high zone ends"},
        {PP + 303, rowY(0) + 5, false, -1, "past the high zone"},
        {PP + 249, 39, false, -1, "over the keyboard band"},
        {PP + 265, rowY(1) + 5, true, 0, "overlap: the low edge wins"},
        {PP + 266, rowY(1) + 5, true, 1, "only the high zone"},
        {PP + 249, rowY(2) + 5, false, -1, "below the last range"},
    };
    for (const auto& c : cases) {
        zone.HL = -1;
        EXPECT_EQ(zone.Event_MouseDown(c.x, c.y), c.taken) << c.what;
        if (c.taken) {
            EXPECT_EQ(zone.HL, c.hl) << c.what;
        }
    }
    zone.CurIndex = 1;
    zone.Event_MouseDown(PP + 249, rowY(2) + 5);
    EXPECT_EQ(zone.CurIndex, 1) << "a refused press below the ranges keeps the current range";
    zone.Event_MouseDown(PP + 10, rowY(0) + 5);
    EXPECT_EQ(zone.CurIndex, 0) << "a press on a row makes it current even off the handles";

    // Both notes on one spot: a press anywhere on the row takes the edge
    // that can move away.
    KeyZoneClass same;
    same.SetValueLR(0, 60, 60);
    EXPECT_TRUE(same.Event_MouseDown(500, rowY(0) + 3));
    EXPECT_EQ(same.HL, 1);
    same.SetValueLR(0, 127, 127);
    EXPECT_TRUE(same.Event_MouseDown(0, rowY(0) + 3));
    EXPECT_EQ(same.HL, 0);

    KeyZoneClass empty(nullptr, 0);
    EXPECT_FALSE(empty.Event_MouseDown(PP + 2, rowY(0) + 3));
}

TEST(KeyZoneClass, DragPicksTheNoteUnderThePointer)
{
    const struct {
        int x;
        int note;
    } cases[] = {{PP + 248, 60}, {PP, 0}, {0, 0}, {-50, 0}, {PP + 522, 127}, {PP + 521, 127},
                 {PP + 600, 127}, {100000, 127}, {PP + 245 + 6, 61}, {PP + 245 + 48, 71}, {PP + 49 + 22, 17}};
    for (const auto& c : cases) {
        KeyZoneClass zone;
        zone.SetValueLR(0, 127, 0);
        ASSERT_TRUE(zone.Event_MouseDown(PP + 522, rowY(0) + 3)) << "the high handle";
        ASSERT_EQ(zone.HL, 1);
        zone.Event_MouseDrag(c.x, -400); // y plays no part
        EXPECT_EQ(zone.ValueR[0], c.note) << c.x;
    }
}

TEST(KeyZoneClass, DragMovesTheHeldEdgeWithoutCrossing)
{
    QWidget window;
    auto* zone = new KeyZoneClass(&window, 1);
    zone->move(10, 40);
    zone->SetValueLR(0, 72, 60);
    Events events(*zone);

    ASSERT_TRUE(zone->Event_MouseDown(onHandle(72), rowY(0) + 4));
    zone->Event_MouseDrag(PP + KeyZoneClass::GetPos(76), 0);
    EXPECT_EQ(zone->ValueR[0], 76);
    EXPECT_EQ(zone->nValueR[0], 76);
    EXPECT_EQ(zone->mValueR[0], 0) << "a drag leaves the memories of SetValueR alone";
    EXPECT_EQ(zone->PoRValue[0], PP + KeyZoneClass::GetPos(76)) << "the row is drawn again";
    // Another step onto the same note raises no change, but the pointer moves.
    zone->Event_MouseDrag(PP + KeyZoneClass::GetPos(76) + 1, 0);
    // Below the low note: nothing at all, not even the pointer.
    const QImage before = zone->Surface();
    zone->Event_MouseDrag(PP + KeyZoneClass::GetPos(50), 0);
    EXPECT_EQ(zone->ValueR[0], 76);
    EXPECT_EQ(zone->Surface(), before);
    // Back to the low note: the edges meet.
    zone->Event_MouseDrag(PP + KeyZoneClass::GetPos(60), 0);
    EXPECT_EQ(zone->ValueR[0], 60);
    zone->Event_MouseUp(0, 0);

    const int left = 10 + PP; // the control's left in its window, plus the margin
    EXPECT_EQ(events.log, (QStringList{QStringLiteral("R0"), QStringLiteral("P1@%1").arg(left + 264 + 49),
                                       QStringLiteral("P1@%1").arg(left + 264 + 49), QStringLiteral("R0"),
                                       QStringLiteral("P1@%1").arg(left + 248), QStringLiteral("P0@35")}));

    // The low edge is refused above the high note.
    events.log.clear();
    zone->SetValueLR(0, 72, 60);
    ASSERT_TRUE(zone->Event_MouseDown(onHandle(60), rowY(0) + 4));
    ASSERT_EQ(zone->HL, 0);
    zone->Event_MouseDrag(PP + KeyZoneClass::GetPos(80), 0);
    EXPECT_EQ(zone->ValueL[0], 60);
    EXPECT_TRUE(events.log.isEmpty());
    zone->Event_MouseDrag(PP + KeyZoneClass::GetPos(48), 0);
    EXPECT_EQ(zone->ValueL[0], 48);
    EXPECT_EQ(events.log.first(), QStringLiteral("L0"));
}

TEST(KeyZoneClass, ADragStepOnTheNoteTheLastDragLeftRaisesNothing)
{
    KeyZoneClass zone;
    zone.SetValueLR(0, 72, 60);
    QSignalSpy high(&zone, &KeyZoneClass::ValueChangedR);
    // The first drag step raises even when the note did not move: only drags
    // set the note last dragged to.
    ASSERT_TRUE(zone.Event_MouseDown(onHandle(72), rowY(0) + 4));
    zone.Event_MouseDrag(PP + KeyZoneClass::GetPos(72), 0);
    EXPECT_EQ(high.count(), 1);
    zone.Event_MouseUp(0, 0);
    // A new drag that lands where the last one ended raises nothing.
    zone.SetValueLR(0, 72, 60);
    ASSERT_TRUE(zone.Event_MouseDown(onHandle(72), rowY(0) + 4));
    zone.Event_MouseDrag(PP + KeyZoneClass::GetPos(72), 0);
    EXPECT_EQ(high.count(), 1);
}

TEST(KeyZoneClass, HoverSetsCursorEdgeAndWithSeveralRangesTheCurrentRange)
{
    KeyZoneClass zone(nullptr, 3);
    zone.SetValueLR(0, 64, 63);
    zone.SetValueLR(1, 96, 24);
    zone.SetValueLR(2, 127, 0);
    zone.CurIndex = 0;

    zone.Event_MouseMove(PP + 265, 10); // the overlap of range 0, over the band
    EXPECT_EQ(zone.HL, 1) << "hovering the overlap reports the high edge";
    EXPECT_EQ(zone.cursor().shape(), Qt::SizeHorCursor);
    EXPECT_EQ(zone.CurIndex, 0) << "over the band the range stays";
    zone.Event_MouseMove(PP + 400, 10);
    EXPECT_EQ(zone.cursor().shape(), Qt::ArrowCursor);

    zone.Event_MouseMove(PP + 400, rowY(1) + 3);
    EXPECT_EQ(zone.CurIndex, 1);
    expectBand(zone, KeyZoneClass::GetPos(24), KeyZoneClass::GetPos(96), "band follows the hovered range");
    zone.Event_MouseMove(PP + 400, rowY(3) + 3);
    EXPECT_EQ(zone.CurIndex, 1) << "no range below the last";

    // A single range never follows the pointer; an equal range shows the
    // east-west cursor everywhere.
    KeyZoneClass single;
    single.SetValueLR(0, 60, 60);
    single.CurIndex = 0;
    single.Event_MouseMove(3, 3);
    EXPECT_EQ(single.cursor().shape(), Qt::SizeHorCursor);
    EXPECT_EQ(single.HL, 1);
    single.Event_MouseMove(300, rowY(5));
    EXPECT_EQ(single.CurIndex, 0);

    // Through Qt: a move with no button down is the hover.
    QMouseEvent move(QEvent::MouseMove, QPointF(PP + 400, rowY(2) + 3), QPointF(), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&zone, &move);
    EXPECT_EQ(zone.CurIndex, 2);
}

TEST_F(WheelPreference, WheelStepsTheEdgeOfTheHalfUnderThePointer)
{
    const struct {
        const char* what;
        int low, high;
        int x, y, deltaY, preference;
        int newLow, newHigh;
        QStringList events;
    } cases[] = {
        {"left half moves the low edge", 40, 80, 298, rowY(0) + 3, 1, 1, 41, 80, {"L0"}},
        {"right half moves the high edge", 40, 80, 299, rowY(0) + 3, 1, 1, 40, 81, {"R0"}},
        {"scrolling up steps down", 40, 80, 596, rowY(0) + 3, -1, 1, 40, 79, {"R0"}},
        {"reversed preference", 40, 80, 0, rowY(0) + 3, 1, -1, 39, 80, {"L0"}},
        {"lifting low above high moves both", 60, 60, 10, rowY(0) + 3, 1, 1, 61, 61, {"R0", "L0"}},
        {"lowering high below low moves both", 60, 60, 500, rowY(0) + 3, -1, 1, 59, 59, {"L0", "R0"}},
        {"low at 0, high steps down", 0, 80, 400, rowY(0) + 3, -1, 1, 0, 79, {"R0"}},
        {"no step below 0", 0, 80, 100, rowY(0) + 3, -1, 1, 0, 80, {}},
        {"no step above 127", 40, 127, 400, rowY(0) + 3, 1, 1, 40, 127, {}},
        {"over the band", 40, 80, 100, 39, 1, 1, 40, 80, {}},
        {"below the ranges", 40, 80, 100, rowY(1) + 3, 1, 1, 40, 80, {}},
        {"left of the control", 40, 80, -1, rowY(0) + 3, 1, 1, 40, 80, {}},
        {"right of the control", 40, 80, 597, rowY(0) + 3, 1, 1, 40, 80, {}},
        {"no vertical delta", 40, 80, 100, rowY(0) + 3, 0, 1, 40, 80, {}},
        {"preference 0", 40, 80, 100, rowY(0) + 3, 1, 0, 40, 80, {}},
    };
    for (const auto& c : cases) {
        Win_Manage_Module::Pref_Control[0] = c.preference;
        KeyZoneClass zone;
        zone.SetValueLR(0, c.high, c.low);
        Events events(zone);
        EXPECT_FALSE(zone.Event_MouseWheel(c.x, c.y, 7, c.deltaY)) << c.what;
        EXPECT_EQ(zone.ValueL[0], c.newLow) << c.what;
        EXPECT_EQ(zone.ValueR[0], c.newHigh) << c.what;
        EXPECT_EQ(events.log, c.events) << c.what;
    }
}

TEST_F(WheelPreference, WheelNeverChangesTheCurrentRangeAndReachesQt)
{
    KeyZoneClass zone(nullptr, 2);
    zone.SetValueLR(0, 80, 40);
    zone.SetValueLR(1, 80, 40);
    zone.CurIndex = 0;
    QSignalSpy low(&zone, &KeyZoneClass::ValueChangedL);
    // A Qt turn towards the user (scrolling down) counts as a positive step.
    const QPoint at(100, rowY(1) + 3);
    QWheelEvent event(at, zone.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&zone, &event);
    EXPECT_EQ(zone.ValueL[1], 41);
    EXPECT_EQ(low.count(), 1);
    EXPECT_EQ(low.first().at(0).toInt(), 1);
    EXPECT_EQ(zone.CurIndex, 0);
    EXPECT_FALSE(event.isAccepted()) << "the wheel is left to the window";
}

TEST(KeyZoneClass, SetValueLAndRPushTheOtherEdgeAndRaiseOnlyItsEvent)
{
    KeyZoneClass zone;
    zone.SetValueLR(0, 80, 40);
    Events events(zone);
    zone.SetValueL(0, 50);
    EXPECT_TRUE(events.log.isEmpty()) << "no event of the edge asked for";
    EXPECT_EQ(zone.mValueL[0], 50);

    zone.SetValueL(0, 90);
    EXPECT_EQ(zone.ValueR[0], 90);
    EXPECT_EQ(zone.mValueR[0], 90);
    EXPECT_EQ(events.log, QStringList{QStringLiteral("R0")});

    events.log.clear();
    zone.SetValueR(0, 20);
    EXPECT_EQ(zone.ValueL[0], 20);
    EXPECT_EQ(events.log, QStringList{QStringLiteral("L0")});

    // Both notes as the memories hold them: nothing is drawn.
    events.log.clear();
    zone.SetValueLR(0, 20, 20);
    zone.PoLValue[0] = zone.PoRValue[0] = -1;
    zone.SetValueL(0, 20);
    EXPECT_EQ(zone.PoLValue[0], -1) << "not drawn again";
    EXPECT_TRUE(events.log.isEmpty());
}

TEST(KeyZoneClass, QtPressDragAndReleaseMoveAHandle)
{
    DrawnControlTesting::ShownParent host;
    host.parent.resize(640, 120);
    auto* zone = new KeyZoneClass(&host.parent, 1);
    zone->move(10, 20);
    zone->SetValueLR(0, 96, 36);
    ASSERT_TRUE(host.show());
    Events events(*zone);

    const QPoint press(onHandle(36), rowY(0) + 8);
    const QPoint to(PP + KeyZoneClass::GetPos(40), rowY(0) + 8);
    QTest::mousePress(zone, Qt::LeftButton, {}, press);
    QTest::mouseMove(zone, to);
    QTest::mouseRelease(zone, Qt::LeftButton, {}, to);
    EXPECT_EQ(zone->ValueL[0], 40);
    EXPECT_EQ(events.log, (QStringList{QStringLiteral("L0"), QStringLiteral("P1@%1").arg(10 + PP + 166),
                                       QStringLiteral("P0@35")}));

    // A press off the handles takes nothing: no drag, no release.
    events.log.clear();
    QTest::mousePress(zone, Qt::LeftButton, {}, QPoint(300, rowY(0) + 8));
    QTest::mouseMove(zone, QPoint(100, rowY(0) + 8));
    QTest::mouseRelease(zone, Qt::LeftButton, {}, QPoint(100, rowY(0) + 8));
    EXPECT_TRUE(events.log.isEmpty());

    // What Qt shows is the composed surface.
    const QImage grabbed = zone->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(grabbed.pixel(PP + 20, rowY(0) + 2), 0xFF484848u);
}

TEST(KeyZoneClass, GalleryOneAndSeveralRanges)
{
    QWidget page;
    page.resize(620, 300);
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, QColor(40, 44, 48));
    page.setPalette(palette);
    auto* one = new KeyZoneClass(&page, 1);
    one->move(10, 10);
    one->SetValueLR(0, 84, 36);
    auto* several = new KeyZoneClass(&page, 5);
    several->move(10, 80);
    const int ranges[5][2] = {{0, 127}, {21, 108}, {48, 72}, {60, 60}, {100, 127}};
    for (int i = 0; i < 5; ++i)
        several->SetValueLR(i, ranges[i][1], ranges[i][0]);
    several->CurIndex = 2;
    const QImage shot = page.grab().toImage();
    EXPECT_EQ(shot.size(), QSize(620, 300));
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(shot.scaled(shot.size() * 2).save(folder + QStringLiteral("/keyzone.png")));
    }
}

} // namespace
