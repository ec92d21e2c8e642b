/*
 * Drives the about window through the same dispatch the application uses, then checks its layout,
 * scrolling credits and ways of closing. Closing leaves the window to a deferred deletion, so the
 * helpers flush those events before asking whether it still exists. Tests of the scroll stop its
 * timer and call the tick themselves, which makes position and picture predictable. The shared key
 * handler is also tested directly, without a window.
 */
#include "app/ui/AboutWin.h"

#include "app/MacModule.h"
#include "app/ui/App.h"
#include "controls/ui/Pictures.h"
#include "main/Win_Manage_Module.h"
#include "program/New_ProgramModule.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Deferred deletions normally wait for the event loop. Naming the event type here carries them out
// at once.
void dropDeletedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class AboutWinTest : public ::testing::Test {
protected:
    // Closes a window that a test left open, so the next test's dispatch creates a new one instead
    // of finding this one.
    void TearDown() override
    {
        if (AboutWin* window = AboutWin::existing())
            window->close();
        dropDeletedWindows();
    }

    static AboutWin& open()
    {
        App::Dispatch(QStringLiteral("HelpAbout"));
        AboutWin* window = AboutWin::existing();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // Not a pure query: it carries out pending deletions first. Once it returns true, a reference
    // obtained from open() is dangling.
    static bool closed()
    {
        dropDeletedWindows();
        return AboutWin::existing() == nullptr;
    }
    static QLabel* label(AboutWin& window, const char* name)
    {
        auto* found = window.findChild<QLabel*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

// Rows of the credit area with a bright pixel in them, from the top.
QList<int> brightRows(const QImage& picture)
{
    QList<int> rows;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The threshold at mid grey leaves out the faint edge pixels of smoothed text, which
            // would otherwise blur where a line ends.
            if (qGray(picture.pixel(x, y)) > 128) {
                rows << y;
                // One bright pixel is enough, so a row is listed once and the list stays in
                // ascending order.
                break;
            }
        }
    }
    return rows;
}

TEST_F(AboutWinTest, OpeningSetsUpTheWindow)
{
    AboutWin& window = open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window.size(), Pictures::Splash_new().size());
    EXPECT_EQ(window.scrollPosition(), 0);
    EXPECT_TRUE(window.Timer2.isActive());
    EXPECT_EQ(window.Timer2.interval(), 120);
    EXPECT_FALSE(window.TimerClose.isActive());

    const QStringList& credits = window.creditLines();
    ASSERT_EQ(credits.size(), 24);
    EXPECT_EQ(credits.first(), QString());
    for (int i = 1; i < credits.size(); ++i)
        EXPECT_FALSE(credits.at(i).isEmpty()) << i;

    EXPECT_EQ(label(window, "VerLab")->text(), QStringLiteral("Version ") + App::LongVersion());
    EXPECT_EQ(label(window, "Regfff")->text(), QStringLiteral("Credits:"));
    EXPECT_EQ(label(window, "Regfff")->geometry(), QRect(341, 145, 61, 16));
    EXPECT_EQ(label(window, "LabelDS")->geometry(), QRect(184, 342, 306, 16));
    EXPECT_EQ(label(window, "LabCp")->geometry(), QRect(184, 357, 305, 16));
    EXPECT_FALSE(label(window, "LabCp")->font().bold());
    for (const char* name : {"VerLab", "LabelDS", "LabCp"})
        EXPECT_TRUE(label(window, name)->styleSheet().contains(QStringLiteral("#ffffff"))) << name;

    // The same window while it is open.
    App::Dispatch(QStringLiteral("HelpAbout"));
    // Compares addresses: a second dispatch must find the open window rather than make another.
    EXPECT_EQ(AboutWin::existing(), &window);
}

// With 24 lines the last index is 23, and 15 * 23 = 345. Position 344 still steps to 345, while
// 345 and anything beyond it, such as 400, go back to 0.
TEST_F(AboutWinTest, ScrollWrapsAfterFifteenTimesTheLastIndex)
{
    AboutWin& window = open();
    // A tick of the running timer between setting and reading the position would shift the result
    // by one.
    window.Timer2.stop();
    const struct {
        int from;
        int to;
    } rows[] = {{0, 1}, {344, 345}, {345, 0}, {400, 0}};
    for (const auto& row : rows) {
        window.setScrollPosition(row.from);
        window.Timer2_Action();
        EXPECT_EQ(window.scrollPosition(), row.to) << "from " << row.from;
    }
    // A new opening starts again at 0 with a fresh list.
    window.setScrollPosition(200);
    window.close();
    // The old window must really be gone, otherwise open() would return it again and the fresh
    // start would not be tested.
    ASSERT_TRUE(closed());
    AboutWin& again = open();
    EXPECT_EQ(again.scrollPosition(), 0);
    EXPECT_EQ(again.creditLines().size(), 24);
}

TEST_F(AboutWinTest, CreditLinesSitOnTheirBaselines)
{
    // On a black backdrop the text is the only source of bright pixels.
    QPixmap black(Pictures::Splash_new().size());
    black.fill(Qt::black);
    const QStringList lines = {QString(), QStringLiteral("HHHH"), QStringLiteral("HHHH")};

    // At position 0 the empty line 0 is at baseline 25 (nothing drawn above
    // the first name) and line 1 at 41, line 2 at 57.
    const QImage atZero = AboutWin::renderCredits(black, lines, 0);
    ASSERT_EQ(atZero.size(), AboutWin::Credlab.size());
    const QList<int> rows = brightRows(atZero);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_GT(rows.first(), 25);
    EXPECT_TRUE(rows.contains(40)) << "line 1 ends on the row above its baseline";
    EXPECT_FALSE(rows.contains(42));
    EXPECT_TRUE(rows.contains(56));
    EXPECT_FALSE(rows.contains(58));
    EXPECT_EQ(rows.last(), 56);

    // The text starts at x 10.
    EXPECT_TRUE(brightRows(atZero.copy(0, 0, 9, atZero.height())).isEmpty());
    // Thirteen columns reach x 12, which leaves room for the small gap a font may put before the
    // stem of the H.
    EXPECT_FALSE(brightRows(atZero.copy(0, 0, 13, atZero.height())).isEmpty());

    // Each pixel of scroll lifts the lines one row; lines above the area are clipped.
    const QImage lifted = AboutWin::renderCredits(black, lines, 40);
    EXPECT_EQ(brightRows(lifted).last(), 16);
    EXPECT_EQ(brightRows(lifted).first(), 0);
}

TEST_F(AboutWinTest, CreditsAreDrawnOverTheBackdropUnderTheirArea)
{
    const QPixmap& backdrop = Pictures::Splash_new();
    const QImage nothing = AboutWin::renderCredits(backdrop, {}, 0);
    // QImage equality also compares the format, so the cropped backdrop is converted before the
    // comparison.
    EXPECT_EQ(nothing, backdrop.toImage().copy(AboutWin::Credlab).convertToFormat(nothing.format()));

    // The window shows what the last tick composed at the area's place.
    AboutWin& window = open();
    window.Timer2.stop();
    window.setScrollPosition(30);
    window.Timer2_Action();
    // The tick draws at the position it finds and then steps on, so the picture belongs to 30
    // although the position has moved past it.
    const QImage composed = AboutWin::renderCredits(backdrop, window.creditLines(), 30);
    EXPECT_EQ(window.creditPicture(), composed);
    const QImage shown = window.grab().toImage().copy(AboutWin::Credlab).convertToFormat(composed.format());
    EXPECT_EQ(shown, composed);
}

TEST_F(AboutWinTest, EscClosesOtherKeysDoNot)
{
    AboutWin& window = open();
    // The event is built and sent by hand so that its accepted flag can be read afterwards, which
    // tells a handled key from one passed on.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&window, &letter);
    EXPECT_TRUE(letter.isAccepted()) << "a piano key counts as handled";
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(&window, &up);
    EXPECT_FALSE(up.isAccepted()) << "no parameter control takes it";
    EXPECT_FALSE(closed());

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(closed());
}

// The point (360, 150) lies inside the "Regfff" label, whose rectangle starts at (341, 145) and is
// 61 by 16, so a click on a child widget must close the window too. Each round needs a new window
// because the click before it destroyed the last.
TEST_F(AboutWinTest, AnyClickCloses)
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        AboutWin& window = open();
        // On a label as well as on the backdrop.
        QTest::mouseClick(&window, button, {}, QPoint(360, 150));
        EXPECT_TRUE(closed()) << button;
    }
    AboutWin& window = open();
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(50, 200));
    EXPECT_TRUE(closed());
}

TEST_F(AboutWinTest, LosingActivationClosesShortlyAfter)
{
    AboutWin& window = open();
    // The window must have been active first, or showing the other one would not take activation
    // away from it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(window.hasFocus());

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(window.TimerClose.isActive());
    EXPECT_TRUE(window.TimerClose.isSingleShot());
    EXPECT_EQ(window.TimerClose.interval(), 100);

    // Coming back to the front does not stop the closing.
    window.activateWindow();
    // The check is repeated while events are processed, which lets the 100 ms timer fire. The 5000
    // ms are only an upper limit for slow machines.
    QTRY_VERIFY_WITH_TIMEOUT(closed(), 5000);
}

// The shared key handler, as the editors' windows use it.
TEST(Win_Key_Down, ClosesOnEscAndRoutesOtherKeys)
{
    // The result "handled" and the closing are separate: a piano key is handled without closing.
    // Only Esc and, with the mac flag set, Command-W call the close function.
    const struct {
        const char* what;
        QString key;
        bool command;
        bool mac;
        bool handled;
        bool closes;
    } rows[] = {
        {"Esc", QString(QChar(27)), false, false, true, true},
        {"Command-W on macOS", "w", true, true, true, true},
        {"Command-W elsewhere is a piano key", "w", true, false, true, false},
        {"W without Command", "w", false, true, true, false},
        {"Return", QString(QChar(13)), false, false, false, false},
        {"Enter", QString(QChar(3)), false, false, false, false},
        {"left", QString(QChar(28)), false, false, false, false},
        {"down", QString(QChar(31)), false, false, false, false},
        {"piano key", "q", false, false, true, false},
        {"no text", QString(), false, false, false, false},
    };
    // The platform flag is global, so its value is kept here and put back after the loop. The
    // checks inside do not end the test on failure, so the restore is still reached.
    const bool wasMac = MacModule::MACX;
    // No parameter control is armed, so the keys a control would take are
    // handed on (an earlier test may have left one armed).
    New_ProgramModule::QVSACT = nullptr;
    New_ProgramModule::ACT_READY = false;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        MacModule::MACX = row.mac;
        // A counter rather than a flag, so that closing twice for one key would fail as well.
        int closes = 0;
        EXPECT_EQ(Win_Manage_Module::Win_Key_Down([&closes] { ++closes; }, 0, 0, row.key, row.command), row.handled);
        EXPECT_EQ(closes, row.closes ? 1 : 0);
    }
    MacModule::MACX = wasMac;
}

TEST_F(AboutWinTest, RendersAsAPicture)
{
    AboutWin& window = open();
    window.Timer2.stop();
    window.setScrollPosition(0);
    // One tick by hand composes the credits at position 0, so the grabbed picture does not depend
    // on how long the window has been open.
    window.Timer2_Action();
    const QPixmap picture = window.grab();
    ASSERT_EQ(picture.size(), Pictures::Splash_new().size());
    // Set RT9_GRAB_DIR to keep the picture for a look.
    const QString dir = qEnvironmentVariable("RT9_GRAB_DIR");
    // The directory must already exist, because saving a pixmap does not create it. With the
    // variable unset or empty, only the size is checked.
    if (!dir.isEmpty())
        EXPECT_TRUE(picture.save(QDir(dir).filePath(QStringLiteral("rt9-about.png"))));
}

} // namespace
