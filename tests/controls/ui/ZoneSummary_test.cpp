// The zone summary strip: note names, what a zone's values fill in, the
// composed strip, the lit key range, played-note marks and clicks.
#include "DrawnControlTesting.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/ui/ZoneSummaryClass.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Pictures.h"
#include "main/Program_Banks_Module.h"
#include "model/NQ4Class.h"
#include "performance/Key_Piano_Module.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using DrawnControlTesting::difference;
using DrawnControlTesting::filled;
using DrawnControlTesting::image;
using DrawnControlTesting::showExposed;

using DrawnControlTesting::Cyan;

TEST(Key_Piano_Module, NoteNames)
{
    // The name is not cut off at the last MIDI note: 128 / 12 - 1 = 9 with remainder 8 gives G#9.
    // Below 0 the name is empty.
    const struct {
        int note;
        const char* name;
    } cases[] = {{0, "C-1"}, {1, "C#-1"}, {11, "B-1"}, {12, "C0"}, {36, "C2"}, {59, "B3"}, {60, "C4"},
                 {70, "A#4"}, {96, "C7"}, {127, "G9"}, {-1, ""}, {128, "G#9"}};
    for (const auto& c : cases)
        EXPECT_EQ(Key_Piano_Module::KEYLIST(c.note), QLatin1String(c.name)) << c.note;
}

// Puts a small program bank and a category list into the globals that a zone looks its texts up
// in. A test that calls SetZone needs this fixture; the tests of the key layout and the key
// picture do without it.
class ZoneSummary : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        // A program stores its category as an index into this list, so the order matters: index 2
        // is "E. PIANO", and index 0 is what an empty program shows.
        Program_Banks_Module::CategoryPrg_M = {"-----------", "PIANO", "E. PIANO", "CLAV", "ORGAN"};
        // The length is given because the text contains zero bytes; without it the array would end
        // after "Velvet Keys". 11 letters and 9 zeros make the 20 bytes of the name field.
        QByteArray data("Velvet Keys\0\0\0\0\0\0\0\0\0", 20);
        data += QByteArray(20, '\0');
        // The data is 40 bytes long by now, and the byte at 30 holds the category index.
        data[30] = 2;
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[12].DATA = data;
    }
    void TearDown() override
    {
        // Both globals outlive the test, so they are emptied here and the next test starts without
        // this bank.
        Declaration_Module::NQ4OBJ.reset();
        Program_Banks_Module::CategoryPrg_M.clear();
    }
};

TEST_F(ZoneSummary, StateTakesNameCategoryAndChannel)
{
    // The values are the high and low part of the program number, the low key, the high key and
    // the channel counted from 1. {8, 5, ...} gives 8 x 256 + 5 = 2053, which lies above the bank,
    // so the number itself becomes the name and the category stays empty. Channel 16 is kept as
    // 15.
    const struct {
        QList<int> values;
        const char *name, *category, *chan;
        int channel, program;
    } cases[] = {
        {{0, 12, 36, 96, 1}, "Velvet Keys", "E. PIANO", "Chn: 1", 0, 12},
        {{8, 5, 0, 127, 16}, "2053", "", "Chn: 16", 15, 2053},
        {{8, 0, 0, 127, 3}, "", "-----------", "Chn: 3", 2, 2048}, // an empty program of the bank
    };
    for (const auto& c : cases) {
        ZoneSummaryState zone;
        zone.SetZone(c.values);
        EXPECT_EQ(zone.mProgName, QString::fromLatin1(c.name));
        EXPECT_EQ(zone.mCatM, QString::fromLatin1(c.category));
        EXPECT_EQ(zone.mChan, QString::fromLatin1(c.chan));
        EXPECT_EQ(zone.Chan, c.channel);
        EXPECT_EQ(zone.Program(), c.program);
    }
}

TEST_F(ZoneSummary, SetZoneComposesTheStrip)
{
    ZoneSummaryClass strip;
    strip.resize(700, 24);
    // There is no picture until the first SetZone composes one.
    EXPECT_TRUE(strip.IMG.isNull());
    strip.SetZone(QList<int>{0, 12, 36, 96, 1});
    EXPECT_EQ(strip.mProgName, QStringLiteral("Velvet Keys"));
    EXPECT_EQ(strip.mCatM, QStringLiteral("E. PIANO"));
    EXPECT_EQ(strip.mChan, QStringLiteral("Chn: 1"));
    EXPECT_EQ(strip.Chan, 0);
    EXPECT_EQ(strip.KeyL, 36);
    EXPECT_EQ(strip.MvalueL, 36);
    EXPECT_EQ(strip.KeyR, 96);
    EXPECT_EQ(strip.MvalueR, 96);

    const QImage& img = strip.IMG;
    // IMG is one line shorter than the 24-pixel strip. The size is asserted because the pixel
    // positions below rely on it.
    ASSERT_EQ(img.size(), QSize(700, 23));
    // The keyboard picture at (395, 1).
    EXPECT_EQ(img.copy(395, 1, 269, 18), strip.SetKeyZone());
    // The LCD panel from x 20, clear of the texts at its right end.
    const QImage panel = image(Pictures::LCD_Zone_pic(), QImage::Format_ARGB32_Premultiplied);
    // The panel is drawn at x 20, so x 350 in the strip is column 330 of the picture.
    for (QPoint at : {QPoint(350, 0), QPoint(355, 22), QPoint(20, 0)})
        EXPECT_EQ(img.pixel(at), panel.pixel(at.x() - 20, at.y())) << at.x() << "," << at.y();
    // Black where nothing is drawn.
    for (QPoint at : {QPoint(0, 0), QPoint(380, 20), QPoint(699, 22), QPoint(500, 0), QPoint(362, 1)})
        EXPECT_EQ(img.pixel(at), 0xFF000000u) << at.x() << "," << at.y();
    // The bevels at 362 and 666 (their corners stay open), left of the key
    // names.
    const QImage bevel = image(strip.LabP, QImage::Format_ARGB32_Premultiplied);
    // The same bevel is drawn twice, at x 362 and x 666, both one pixel down. The points chosen
    // avoid its corners and the key names.
    for (int x : {362, 666})
        for (QPoint at : {QPoint(1, 1), QPoint(2, 7), QPoint(1, 12), QPoint(31, 7), QPoint(20, 13)})
            EXPECT_EQ(img.pixel(x + at.x(), 1 + at.y()), bevel.pixel(at)) << x << ": " << at.x() << "," << at.y();
}

TEST_F(ZoneSummary, ZoneNumberMovesLeftFromZoneTen)
{
    // Left of the panel only the zone number is drawn.
    const struct {
        int index;
        int x;
        const char* text;
    } cases[] = {{0, 7, "1."}, {8, 7, "9."}, {9, 1, "10."}, {15, 1, "16."}};
    for (const auto& c : cases) {
        ZoneSummaryClass strip;
        // Has to be set before SetZone, which draws the number into IMG. The index counts from 0
        // and the text from 1, so index 9 is the first with two digits and moves from x 7 to x 1.
        strip.Index = c.index;
        strip.SetZone(QList<int>{0, 12, 36, 96, 1});
        QImage reference(700, 23, QImage::Format_ARGB32_Premultiplied);
        reference.fill(Qt::black);
        QImage drawn = reference;
        {
            QPainter p(&drawn);
            // The text is drawn here with the font, colour and baseline expected of the strip, and
            // serves as the pattern for the comparison.
            p.setFont(DrawingHelpers::PixelFont(11, false));
            p.setPen(QColor::fromRgb(0xC0C0C0));
            p.drawText(QPoint(c.x, 13), QLatin1String(c.text));
        }
        const QRect left(0, 0, 20, 23);
        // Each side is the rectangle in which a picture differs from plain black. Comparing the
        // two checks the place and extent of the number without asking for equal pixels.
        EXPECT_EQ(difference(reference.copy(left), strip.IMG.copy(left)),
                  difference(reference.copy(left), drawn.copy(left)))
            << c.index;
    }
}

TEST_F(ZoneSummary, LongProgramNumberAndNoCategoryAboveTheBank)
{
    ZoneSummaryClass strip;
    strip.SetZone(QList<int>{8, 5, 0, 127, 16});
    EXPECT_EQ(strip.mProgName, QStringLiteral("2053"));
    EXPECT_TRUE(strip.mCatM.isEmpty());
    EXPECT_EQ(strip.Chan, 15);
    // The picture is 269 columns wide, but the full range ends at 267: the last two columns are
    // never part of a range.
    EXPECT_EQ(ZoneSummaryClass::LitColumns(0, 127), std::make_pair(0, 267));
}

TEST(ZoneSummaryClass, LitColumnsFollowTheKeyLayout)
{
    // The end is exclusive, so {125, 126} is a single column. An octave is 25 columns: C4 begins
    // at 125, C5 at 125 + 25 = 150 and C2 at 125 - 50 = 75. A range the wrong way round, or with
    // an end outside 0 to 127, lights nothing.
    const struct {
        int low, high, first, end; // first == end: nothing lit
    } cases[] = {
        {59, 60, 125, 126}, // B to C: B's left and C's right are one column
        {0, 127, 0, 267},   {60, 60, 125, 126}, {61, 61, 128, 130}, {36, 96, 75, 201},
        {0, 0, 0, 1},       {71, 72, 150, 151}, {70, 60, 0, 0},     {-1, 60, 0, 0},
        {60, 128, 0, 0},
    };
    for (const auto& c : cases) {
        const auto [first, end] = ZoneSummaryClass::LitColumns(c.low, c.high);
        // An empty range may lie anywhere, so just the equality of both ends is checked, not their
        // position.
        if (c.first == c.end) {
            EXPECT_EQ(first, end) << c.low << "-" << c.high;
        } else {
            EXPECT_EQ(first, c.first) << c.low << "-" << c.high;
            EXPECT_EQ(end, c.end) << c.low << "-" << c.high;
        }
    }
}

TEST(ZoneSummaryClass, KeyZonePictureLightsExactlyTheRangesColumns)
{
    const QImage dark = image(Pictures::uOct127drk(), QImage::Format_ARGB32_Premultiplied).copy(0, 0, 269, 18);
    const QImage lit = image(Pictures::uOct127(), QImage::Format_ARGB32_Premultiplied).copy(0, 0, 269, 18);
    const struct {
        int low, high, first, end;
    } cases[] = {{59, 60, 125, 126}, {0, 127, 0, 267}, {64, 60, 0, 0}};
    for (const auto& c : cases) {
        ZoneSummaryClass strip;
        // SetKeyZone draws from these two fields, so they are set directly and no zone or program
        // bank is needed.
        strip.KeyL = c.low;
        strip.KeyR = c.high;
        const QImage keys = strip.SetKeyZone();
        ASSERT_EQ(keys.size(), QSize(269, 18));
        // Going column by column shows both that the range is lit and that its neighbours stay
        // dark, and a failure names the column.
        for (int x = 0; x < 269; ++x) {
            const QImage& want = x >= c.first && x < c.end ? lit : dark;
            EXPECT_EQ(keys.copy(x, 0, 1, 18), want.copy(x, 0, 1, 18)) << c.low << "-" << c.high << " column " << x;
        }
    }
}

// Adds a strip inside a shown window, with a zone already set, for tests that look at the painted
// surface or send mouse events. The surface is IMG plus what is painted over it for a while: note
// marks and the pressed look. The helpers cut the same rectangle from both, so that a test can
// tell whether such painting has been taken away again.
class ShownStrip : public ZoneSummary {
protected:
    void SetUp() override
    {
        // The bank has to exist before SetZone below, which looks up program 12 in it.
        ZoneSummary::SetUp();
        host.resize(720, 40);
        strip = new ZoneSummaryClass(&host);
        strip->setGeometry(0, 0, 700, 24);
        // A failed ASSERT in SetUp keeps the test body from running, so no test works on a strip
        // that is not on screen.
        ASSERT_TRUE(showExposed(host));
        strip->SetZone(QList<int>{0, 12, 36, 96, 1});
    }
    QImage surfaceAt(const QRect& r) const { return strip->Surface().copy(r); }
    QImage imgAt(const QRect& r) const
    {
        // IMG has 23 lines and the surface 24, so IMG is laid on a transparent picture of the
        // strip's size. The last line then stays transparent, as the surface is expected to have
        // it.
        QImage whole(strip->size(), QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        QPainter p(&whole);
        p.drawImage(0, 0, strip->IMG);
        // Ends the painting before the picture is copied.
        p.end();
        return whole.copy(r);
    }

    // Deletes the strip with it, but only after TearDown has dropped the bank, so the strip must
    // not look up a program while it is destroyed.
    QWidget host;
    ZoneSummaryClass* strip = nullptr;
};

TEST_F(ShownStrip, MarksArePaintedOnTheSurfaceAndCleared)
{
    EXPECT_EQ(surfaceAt(strip->rect()), imgAt(strip->rect()));
    strip->SetKeyNoteSm(71);
    // The keyboard picture starts at x 395 and note 71 at its column 150, which makes 545. A mark
    // is 2 wide and 8 high.
    const QRect mark(545, 12, 2, 8);
    EXPECT_TRUE(filled(strip->Surface(), mark, Cyan));
    EXPECT_EQ(strip->IMG.copy(mark), imgAt(mark)) << "the mark is not part of IMG";
    EXPECT_TRUE(strip->KeysOn[71]);
    strip->ResetKeyNoteSm(71);
    // Taking a mark away brings back the pixels of IMG. That works because the mark was never
    // drawn into IMG.
    EXPECT_EQ(surfaceAt(mark), imgAt(mark));
    EXPECT_TRUE(strip->KeysOn[71]) << "only ResetKeys clears the entry";

    // B and the C above it begin at the same column, 150, so the same rectangle is expected to
    // fill again.
    strip->SetKeyNoteSm(72);
    EXPECT_TRUE(filled(strip->Surface(), mark, Cyan)) << "note 72 shares B's place";

    // Notes with no key are ignored.
    const QImage before = strip->Surface();
    // Notes below 0 or above 127 must change neither the surface nor anything else, as there is no
    // key to mark.
    strip->SetKeyNoteSm(128);
    strip->SetKeyNoteSm(-1);
    strip->ResetKeyNoteSm(200);
    EXPECT_EQ(strip->Surface(), before);

    // Both 71 and 72 are still entered in KeysOn here, although they share one mark; afterwards
    // the surface equals IMG and no entry is left.
    strip->ResetKeys();
    EXPECT_EQ(surfaceAt(strip->rect()), imgAt(strip->rect()));
    for (bool on : strip->KeysOn)
        EXPECT_FALSE(on);
}

TEST_F(ShownStrip, ResetKeysClearsExactlyTheMarkedNotes)
{
    strip->SetKeyNoteSm(60);
    strip->SetKeyNoteSm(64);
    strip->SetKeyNoteSm(100);
    strip->KeysOn[100] = false; // a mark the list no longer holds stays
    // Goes by the entries in KeysOn, not by what is on the surface: 60 and 64 are wiped, while the
    // mark of 100 has lost its entry and remains.
    strip->ResetKeys();
    const QRect c4(395 + 125, 12, 2, 8), e4(395 + 134, 12, 2, 8), e7(395 + 209, 12, 2, 8);
    EXPECT_EQ(surfaceAt(c4), imgAt(c4));
    EXPECT_EQ(surfaceAt(e4), imgAt(e4));
    EXPECT_TRUE(filled(strip->Surface(), e7, Cyan));
    EXPECT_FALSE(strip->KeysOn[60]);
    EXPECT_FALSE(strip->KeysOn[64]);
    // The difference is the rectangle around the pixels that differ, so being equal to e7 means
    // that nothing outside this one mark is left over.
    EXPECT_EQ(difference(strip->Surface(), imgAt(strip->rect())), e7);
}

TEST_F(ShownStrip, PressReleaseAndContextualClick)
{
    const int w = 700, h = 24;
    QSignalSpy clicks(strip, &ZoneSummaryClass::Click);
    QSignalSpy pops(strip, &ZoneSummaryClass::Pop);

    // A copy of the surface before the press, to compare with afterwards.
    const QImage before = strip->Surface();
    // The third argument marks a contextual press. It raises Pop at once and returns false, while
    // a plain press returns true and waits for the release.
    EXPECT_FALSE(strip->Event_MouseDown(10, 10, true));
    EXPECT_EQ(pops.count(), 1);
    EXPECT_EQ(strip->Surface(), before) << "no pressed look";

    EXPECT_TRUE(strip->Event_MouseDown(10, 10));
    // The pressed look is a grey line along the top and the left edge and a lighter one inside the
    // right and bottom edges. The corners are checked because the lines meet there: (0, 23)
    // belongs to the left line, (699, 0) to the top one.
    const QImage& s = strip->Surface();
    EXPECT_EQ(s.pixel(1, 0), 0xFF808080u);
    EXPECT_EQ(s.pixel(w - 1, 0), 0xFF808080u);
    EXPECT_EQ(s.pixel(0, 1), 0xFF808080u);
    EXPECT_EQ(s.pixel(0, h - 1), 0xFF808080u);
    EXPECT_EQ(s.pixel(1, h - 2), 0xFFCCCCCCu);
    EXPECT_EQ(s.pixel(w - 1, 1), 0xFFCCCCCCu);
    EXPECT_EQ(s.pixel(w - 1, h - 1), 0xFFCCCCCCu);

    // One pixel beyond the width counts as outside: no click is raised, but the pressed look still
    // has to go.
    strip->Event_MouseUp(w + 1, 5);
    EXPECT_EQ(clicks.count(), 0) << "released outside";
    EXPECT_EQ(strip->Surface().pixel(1, 0), strip->IMG.pixel(1, 0));
    EXPECT_EQ(strip->Surface().pixel(5, h - 2), 0xFF0B131Au);

    strip->Event_MouseDown(10, 10);
    // The point (700, 24) is just past the last pixel (699, 23) and still counts as inside, so the
    // limits are compared inclusively.
    strip->Event_MouseUp(w, h);
    EXPECT_EQ(clicks.count(), 1) << "the edges count as inside";
    // The click has painted with other colours; a mark drawn next must not take one of them over.
    // Note 60 lies at 395 + 125 = 520.
    strip->SetKeyNoteSm(60);
    EXPECT_TRUE(filled(strip->Surface(), QRect(520, 12, 2, 8), Cyan)) << "a mark after a click is still cyan";
    EXPECT_EQ(pops.count(), 1);
}

TEST_F(ShownStrip, MouseThroughQt)
{
    QSignalSpy clicks(strip, &ZoneSummaryClass::Click);
    QSignalSpy pops(strip, &ZoneSummaryClass::Pop);
    QTest::mouseClick(strip, Qt::RightButton, {}, QPoint(100, 10));
    // Control with the left button counts as a contextual click, just like the right button, and
    // must not raise Click as well.
    QTest::mouseClick(strip, Qt::LeftButton, Qt::ControlModifier, QPoint(100, 10));
    EXPECT_EQ(pops.count(), 2);
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(100, 10));
    // The release at y 60 is below the 24-pixel strip. It still reaches the strip, which lets the
    // press go without a second click.
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(100, 60));
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
