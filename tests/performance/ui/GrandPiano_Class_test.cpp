// The drawn piano keyboard as the piano window holds it: 639 x 108, dragging
// plays each key entered. What presses, drags and releases raise, and that
// every pixel of the keys shows the key the hit test finds there.
#include "performance/ui/GrandPiano_Class.h"
#include "controls/ui/DrawnControlTesting.h"
#include "performance/PianoKeyboard.h"

#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using DrawnControlTesting::spyValues;
using KeyList = std::vector<int>;

// The members are built in the order they stand: the host, the piano as its child, then the two
// spies, which need a live piano. They go in reverse, so the spies end before the host deletes the
// piano. Both spies gather from the start of a test, so an expected list covers what was raised up
// to that point.
class GrandPianoTest : public ::testing::Test {
protected:
    GrandPiano_Class* makePiano()
    {
        host.resize(700, 130);
        auto* made = new GrandPiano_Class(&host);
        made->setGeometry(10, 10, 639, PianoKeyboard::Height);
        made->DragMe = true;
        return made;
    }

    void press(int x, int y) { QTest::mousePress(piano, Qt::LeftButton, {}, QPoint(x, y)); }
    void move(int x, int y) { QTest::mouseMove(piano, QPoint(x, y)); }
    void release(int x, int y) { QTest::mouseRelease(piano, Qt::LeftButton, {}, QPoint(x, y)); }

    QWidget host;
    GrandPiano_Class* piano = makePiano();
    QSignalSpy on{piano, &GrandPiano_Class::Key_ON};
    QSignalSpy off{piano, &GrandPiano_Class::Key_OFF};
};

TEST_F(GrandPianoTest, AGlissandoAlongTheWhiteRowPlaysEachKeyAndTheReleaseEndsThemInOrder)
{
    press(5, 80);
    move(20, 80);
    move(21, 80); // still key 2: nothing new
    move(40, 80);
    EXPECT_EQ(spyValues(on), (KeyList{0, 2, 4}));
    EXPECT_TRUE(off.isEmpty());
    EXPECT_TRUE(piano->KON[0] && piano->KON[2] && piano->KON[4]);

    release(40, 80);
    EXPECT_EQ(spyValues(off), (KeyList{0, 2, 4}));
    EXPECT_FALSE(piano->KON[0] || piano->KON[2] || piano->KON[4]);
    // The single release ends the whole drag and puts both fields back to -1, which is no key, so
    // a later press on key 4 is not mistaken for the key played last.
    EXPECT_EQ(piano->xqx, -1);
    EXPECT_EQ(piano->LastN, -1);
}

// Only the key played last is held back from sounding again. Going 0, 2, 0 raises key 0 twice, yet
// the release ends it once, since it ends the keys that are down and not the presses.
TEST_F(GrandPianoTest, AKeyReachedAgainAfterAnotherPlaysAgain)
{
    press(5, 80);
    move(20, 80);
    move(6, 80);
    release(6, 80);
    EXPECT_EQ(spyValues(on), (KeyList{0, 2, 0}));
    EXPECT_EQ(spyValues(off), (KeyList{0, 2}));
}

// The column stays at 15 while the row goes from 30 to 80. A different key under the pointer is
// not enough to play it when the pointer has only moved down.
TEST_F(GrandPianoTest, AVerticalDragFromABlackKeyIntoTheWhiteOneBelowPlaysNothing)
{
    press(15, 30);
    move(15, 80);
    EXPECT_EQ(spyValues(on), (KeyList{1}));
    release(15, 80);
    EXPECT_EQ(spyValues(off), (KeyList{1}));
}

TEST_F(GrandPianoTest, WithoutDragMeADragPlaysNothingAfterTheFirstKey)
{
    piano->DragMe = false;
    press(5, 80);
    move(40, 80);
    release(40, 80);
    EXPECT_EQ(spyValues(on), (KeyList{0}));
    EXPECT_EQ(spyValues(off), (KeyList{0}));
}

// Rows 96 and 104 lie below the keys. The last two cases are on a key, but a right button or Ctrl
// with the left one makes the press contextual.
TEST_F(GrandPianoTest, PressesOffTheKeysOrContextualAreRefusedAndStartNothing)
{
    const struct {
        QPoint at;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
    } refused[] = {
        {{20, 96}, Qt::LeftButton, {}},
        {{20, 104}, Qt::LeftButton, {}},
        {{20, 40}, Qt::RightButton, {}},
        {{20, 40}, Qt::LeftButton, Qt::ControlModifier},
    };
    for (const auto& r : refused) {
        QTest::mousePress(piano, r.button, r.modifiers, r.at);
        // Column 60 is on key 5, so a refused press that had still begun a drag would show up here
        // as a played key.
        move(60, 80);
        QTest::mouseRelease(piano, r.button, r.modifiers, QPoint(60, 80));
    }
    EXPECT_TRUE(on.isEmpty());
    EXPECT_TRUE(off.isEmpty());
    EXPECT_EQ(piano->xqx, -1);
}

// Keys set down by the owner raise no Key_ON, but the release raises Key_OFF for them too. Key 5
// is already in LastN, so the press on it stays silent. The keys went down as 9, 5 and end as 5,
// 9: the release goes by key number, not by the order of playing.
TEST_F(GrandPianoTest, TheOwnersKeysDownGoUpWithTheReleaseAndItsLastOneIsNotPlayedAgain)
{
    piano->PaintKeyDN(9);
    piano->PaintKeyDN(5);
    piano->PaintKeyDN(128); // ignored
    piano->PaintKeyUP(-1);  // ignored
    EXPECT_EQ(piano->LastN, 5);
    press(60, 80); // key 5
    EXPECT_TRUE(on.isEmpty());
    release(60, 80);
    EXPECT_EQ(spyValues(off), (KeyList{5, 9}));
}

TEST_F(GrandPianoTest, HoveringReportsTheKeyUnderThePointerAlsoOverTheStatusLine)
{
    // A move with no button held reaches a shown control only.
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    QSignalSpy over(piano, &GrandPiano_Class::Key_Over);
    move(15, 30);
    move(15, 100);
    // Row 100 is in the status line, where a press is refused, yet hovering there still names key
    // 0.
    EXPECT_EQ(spyValues(over), (KeyList{1, 0}));
    EXPECT_TRUE(on.isEmpty());
}

// The key whose picture a pixel of the keys shows: the hit test's key, except
// in the column where the C-sharp zone reaches left of its picture.
int drawnKeyAt(int x, int y)
{
    const int key = PianoKeyboard::PianoZone(x, y);
    // In that column the offset from KeyLeft is -1, outside the C-sharp picture, so the pixel
    // belongs to the C just below: hit key 1 gives drawn key 0.
    if (PianoKeyboard::PitchClass(key) == 1 && x == PianoKeyboard::KeyLeft(key) - 1)
        return key - 1;
    return key;
}

TEST_F(GrandPianoTest, A639PixelControlDrawsKeys0To60FromTheHitTestsTable)
{
    // The keys down take in both ends of the range, neighbours 0 and 1, and the cut-off key 60, so
    // pressed pictures are checked beside released ones and at the edges.
    const KeyList down{0, 1, 4, 30, 59, 60};
    for (int key : down)
        piano->PaintKeyDN(key);
    piano->PaintKeyALL();
    piano->SetParamerStat(QStringLiteral("Play Chn: 1 Key: C4 Vel: 100"));
    const QImage shown = piano->Surface().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), QSize(639, PianoKeyboard::Height));

    std::vector<QImage> pictures;
    // Each pitch class adds its released picture, then its pressed one. The lookup below depends
    // on this order: pitch class 6 pressed is entry 6 * 2 + 1 = 13.
    for (int p = 0; p < 12; ++p)
        for (bool d : {false, true})
            pictures.push_back(GrandPiano_Class::KeyPicture(p, d).toImage().convertToFormat(QImage::Format_ARGB32));
    int mismatches = 0;
    // Both loops stop after five mismatches, so a keyboard drawn one column off does not report
    // thousands of pixels.
    for (int y = 0; y < PianoKeyboard::KeyRows && mismatches < 5; ++y) {
        for (int x = 0; x < shown.width() && mismatches < 5; ++x) {
            const int key = drawnKeyAt(x, y);
            ASSERT_GE(key, 0);
            ASSERT_LE(key, 60) << "at (" << x << ", " << y << ")";
            const bool isDown = std::find(down.begin(), down.end(), key) != down.end();
            const QImage& picture = pictures[std::size_t(PianoKeyboard::PitchClass(key) * 2 + (isDown ? 1 : 0))];
            const QRgb want = picture.pixel(x - PianoKeyboard::KeyLeft(key), y);
            // The expected pixel must also be opaque. A transparent one would mean that the key
            // picked for this place does not cover it.
            if (qAlpha(want) != 255 || shown.pixel(x, y) != want) {
                ADD_FAILURE() << "key " << key << " at (" << x << ", " << y << ") " << std::hex << shown.pixel(x, y) << " want " << want;
                ++mismatches;
            }
        }
    }
    // Key 60 starts at x 630 and is cut off by the edge.
    EXPECT_EQ(drawnKeyAt(638, 80), 60);
    const QRect status = QRect(0, PianoKeyboard::StatusTop, 639, PianoKeyboard::StatusRows).intersected(shown.rect());
    EXPECT_TRUE(DrawnControlTesting::holds(shown, status, PianoKeyboard::StatusColour));

    // An empty text has to wipe the old one, so no pixel of the status colour may remain.
    piano->SetParamerStat(QString());
    EXPECT_FALSE(DrawnControlTesting::holds(piano->Surface().convertToFormat(QImage::Format_ARGB32), status,
                                            PianoKeyboard::StatusColour));

    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        piano->SetParamerStat(QStringLiteral("Play Chn: 1 Key: C4 Vel: 100"));
        EXPECT_TRUE(piano->Surface().scaled(639 * 2, PianoKeyboard::Height * 2).save(folder + "/piano_keys.png"));
    }
}

} // namespace
