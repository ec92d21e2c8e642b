// The mixer's program button: the name fitted in the button's own font,
// presses on the body and the edit corner, releases that count, and the face
// it draws released and pressed.
#include "mixer/ui/ChanButClass.h"

#include "controls/ui/DrawnControlTesting.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace chan_but_class_test {

// The edge cases below follow from this size: the corner starts at column W - 15 = 43, and a
// release at x = 58 or y = 44 is already outside.
constexpr int W = 58;
constexpr int H = 44;

class ChanButTest : public ::testing::Test {
protected:
    ChanButTest()
    {
        button = shown.add<ChanButClass>(W, H);
        button->InitializeMe(QStringLiteral("01:BS1:000 "), QStringLiteral("Arial"), 11, QColor::fromRgb(0xDDF8F8), false, 0);
    }
    // The check stands here and not in the constructor because a fatal assertion returns from its
    // function, which GoogleTest does not allow in constructors.
    void SetUp() override { ASSERT_TRUE(shown.show()); }

    DrawnControlTesting::ShownParent shown;
    ChanButClass* button = nullptr;
};

// Rows of r holding a light pixel (the texts are light on a dark face).
std::vector<int> litRows(const QImage& face, const QRect& r)
{
    // The rows come out from top to bottom, each at most once, so two results can be compared
    // directly to see whether a text has moved.
    std::vector<int> rows;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(face.pixel(x, y)) > 150) {
                rows.push_back(y);
                break;
            }
    return rows;
}

bool anyLit(const QImage& face, const QRect& r) { return !litRows(face, r).empty(); }

TEST_F(ChanButTest, SetCaptionsTrimsSplitsAndNumbers)
{
    struct Case {
        int program;
        const char* name;
        const char* caption;
        const char* top;
        const char* bottom;
        const char* number;
    };
    // Blanks and tabs around the name are removed before it is split, while the blank at the split
    // stays at the end of the top line, as in "Grand ". An empty name leaves the caption and both
    // lines empty but still shows the program number.
    const Case cases[] = {
        {1, "  Grand Piano \t", "Grand Piano", "Grand ", "Piano", "1"},
        {1025, "BrassEnsemble", "BrassEnsemble", "Brass", "Ensemble", "1025"},
        {2048, " Oboe ", "Oboe", "Oboe", "", "2048"},
        {7, "", "", "", "", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->SetCaptions(c.program, QString::fromLatin1(c.name));
        EXPECT_EQ(button->nCaption, QString::fromLatin1(c.caption));
        EXPECT_EQ(button->xCaptionT, QString::fromLatin1(c.top));
        EXPECT_EQ(button->xCaptionB, QString::fromLatin1(c.bottom));
        EXPECT_EQ(button->xNum, QString::fromLatin1(c.number));
    }
}

TEST_F(ChanButTest, AReleaseStrictlyInsideRaisesWhatThePressChose)
{
    struct Case {
        QPoint press;
        QPoint release;
        bool corner;
        bool raised;
    };
    // The press alone chooses between corner and body, and the release decides whether it counts.
    // A press at 57, 0 released at 1, 1 therefore still opens the editor. The corner ends at row
    // 15, so a press at 50, 16 belongs to the body. A release on column 0 or row 0 counts as
    // outside, as does one at W or H.
    const Case cases[] = {
        {{42, 5}, {20, 20}, false, true},
        {{43, 15}, {20, 20}, true, true},
        {{50, 16}, {50, 16}, false, true},
        {{57, 0}, {1, 1}, true, true},
        {{43, 15}, {0, 20}, true, false},
        {{43, 15}, {20, 0}, true, false},
        {{20, 20}, {W, 20}, false, false},
        {{20, 20}, {20, H}, false, false},
        {{20, 20}, {-5, 70}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.press.x() << "," << c.press.y() << " to " << c.release.x() << ","
                                        << c.release.y());
        QSignalSpy chooser(button, &ChanButClass::showPRBanks);
        QSignalSpy editor(button, &ChanButClass::showEdit);
        // The event comes while the pressed look still shows.
        bool pressedAtEvent = false;
        // The connections end with this object at the close of each pass, so no lambda outlives
        // the pressedAtEvent it refers to.
        QObject context;
        QObject::connect(button, &ChanButClass::showPRBanks, &context, [&] { pressedAtEvent = button->DownAOn; });
        QObject::connect(button, &ChanButClass::showEdit, &context, [&] { pressedAtEvent = button->DownBOn; });
        QTest::mousePress(button, Qt::LeftButton, {}, c.press);
        EXPECT_EQ(button->DownBOn, c.corner);
        EXPECT_EQ(button->DownAOn, !c.corner);
        QTest::mouseRelease(button, Qt::LeftButton, {}, c.release);
        EXPECT_EQ(chooser.count(), c.raised && !c.corner ? 1 : 0);
        EXPECT_EQ(editor.count(), c.raised && c.corner ? 1 : 0);
        // The pressed flag must still be set while the signal runs and be cleared afterwards.
        // Without a signal the variable keeps its initial false.
        EXPECT_EQ(pressedAtEvent, c.raised);
        // The flags are cleared after a release outside as well, so the button does not stay
        // pressed.
        EXPECT_FALSE(button->DownAOn || button->DownBOn);
    }
}

TEST_F(ChanButTest, PressedCornerChangesOnlyTheCorner)
{
    button->SetCaptions(12, QStringLiteral("Grand Piano"));
    // A copy is needed because the press redraws the button's surface, and the comparison needs
    // the earlier face.
    const QImage released = button->Surface().copy();
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(50, 5));
    const QRect changed = DrawnControlTesting::difference(released, button->Surface());
    EXPECT_FALSE(changed.isEmpty());
    // The allowed area covers columns 43 to 57 and rows 0 to 16, one row more than the part of the
    // corner that takes presses.
    EXPECT_TRUE(QRect(W - 15, 0, 15, 17).contains(changed)) << changed.x() << "," << changed.y() << " " << changed.width() << "x" << changed.height();
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(50, 5));
    // Releasing must bring back the earlier face exactly, pixel for pixel.
    EXPECT_EQ(button->Surface(), released);
}

TEST_F(ChanButTest, PressedBodyLowersTheTextsAndDropsWrapAndEllipsis)
{
    // The number and a short name: every lit row moves one row down.
    button->SetCaptions(12, QStringLiteral("Oboe"));
    // The area ends at column 41, left of the corner at 43, so the corner's own drawing does not
    // add lit rows.
    const QRect texts(2, 1, 40, 41);
    std::vector<int> released = litRows(button->Surface(), texts);
    ASSERT_FALSE(released.empty());
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 30));
    std::vector<int> pressed = litRows(button->Surface(), texts);
    // Adding one to each row gives the expected pressed picture: a text lit on rows 14 to 20 would
    // then be lit on 15 to 21.
    for (int& row : released)
        ++row;
    EXPECT_EQ(pressed, released);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 30));

    // Past 52 pixels the released button stops at the ellipsis; pressed, the
    // bottom line runs on under the corner's column.
    const QRect pastWrap(54, 17, 3, 26);
    button->SetCaptions(3, QStringLiteral("Big Pneumatically"));
    // Makes sure that the name was split after "Big " and the long word is on the bottom line;
    // otherwise the checks below would test nothing.
    ASSERT_EQ(button->xCaptionB, QStringLiteral("Pneumatically"));
    EXPECT_FALSE(anyLit(button->Surface(), pastWrap));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 30));
    EXPECT_TRUE(anyLit(button->Surface(), pastWrap));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 30));

    // A whole top line wider than 50 pixels wraps onto the rows below when
    // released, and runs on in one line when pressed.
    button->SetCaptions(4, QStringLiteral("stringpadsynthpad"));
    // The name has neither a blank nor a capital, so there is no place to split it and all of it
    // stays in the top line.
    ASSERT_TRUE(button->xCaptionB.isEmpty());
    EXPECT_FALSE(anyLit(button->Surface(), pastWrap));
    EXPECT_TRUE(anyLit(button->Surface(), QRect(4, 30, 40, 10)));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 30));
    EXPECT_TRUE(anyLit(button->Surface(), pastWrap));
    // Rows 30 to 39 held the wrapped part while the button was released, and in the pressed face
    // they must be dark.
    EXPECT_FALSE(anyLit(button->Surface(), QRect(4, 30, 40, 10)));
}

TEST_F(ChanButTest, InitializeMeShowsAtTheNextDrawing)
{
    button->SetCaptions(5, QStringLiteral("Oboe"));
    const QImage before = button->Surface().copy();
    const QRgb red = qRgb(255, 0, 0);
    // The new font settings and colour are stored without drawing, so the surface must still equal
    // the earlier copy. The next SetCaptions draws with them, and the name then appears in red.
    button->InitializeMe(QString(), QStringLiteral("Arial"), 11, QColor(red), true, 0);
    EXPECT_EQ(button->Surface(), before);
    button->SetCaptions(5, QStringLiteral("Oboe"));
    EXPECT_TRUE(DrawnControlTesting::holds(button->Surface(), QRect(4, 14, 40, 14), red));
}

} // namespace chan_but_class_test
