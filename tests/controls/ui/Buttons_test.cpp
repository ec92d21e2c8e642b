// The drawn push button in its three looks: its faces pixel by pixel, where
// a release counts, its keys, focus and caption; and every button look on one
// page.

#include "controls/ui/ButtonChanClass.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/LayButtonClass.h"
#include "controls/ui/Pictures.h"

#include "app/Declaration_Module.h"
#include "app/Speech_Module.h"

#include "ButtonTesting.h"

#include <QDir>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace ButtonTesting;

// ---------------------------------------------------------------------------
// Button_Class: the normal look

TEST(Button_Class, NormalFacesFollowTheBaseColour)
{
    Button_Class button;
    button.resize(60, 20);
    // Three equal parts keep every expected colour grey, so each can be read as 100 plus or minus
    // an offset.
    button.RC = button.GC = button.BC = 100;
    button.FontSize = 11;

    button.PicUP();
    const QImage& s = button.Surface();
    // The gradient starts at +32 and falls by 3 a row: row 10 gives 102 and row 17 gives 81. The
    // highlight adds 64 and the inner shadow takes 64 away. The outer edge is 39, which is not an
    // offset from the base.
    const FaceCase up[] = {
        {"gradient row 0, +32", 30, 0, rgb(132)},    {"corner takes the gradient", 0, 0, rgb(132)},
        {"gradient row 10, +2", 30, 10, rgb(102)},   {"gradient row 17, -19", 30, 17, rgb(81)},
        {"inner shadow bottom", 30, 18, rgb(36)},    {"inner shadow right", 58, 10, rgb(36)},
        {"outer edge bottom", 30, 19, rgb(39)},      {"outer edge right", 59, 10, rgb(39)},
        {"outer edge left", 0, 10, rgb(39)},         {"highlight left", 1, 10, rgb(164)},
        {"highlight top", 30, 1, rgb(164)},          {"highlight ends at W - 3", 58, 1, rgb(36)},
        {"bottom corner keeps the gradient", 0, 19, rgb(100 + 32 - 57)},
    };
    for (const FaceCase& c : up)
        EXPECT_EQ(at(s, c.x, c.y), c.colour) << c.what;
    EXPECT_FALSE(button.showsPressed());

    button.PicDn();
    // The fill adds 12, the light edges add 96 and the dark edges take 96 away. The corners read
    // 0, meaning transparent, although a released face was drawn just before: this class starts
    // the pressed face on an empty surface, while its two siblings draw over the old one.
    const FaceCase down[] = {
        {"fill", 30, 10, rgb(112)},          {"light bottom", 30, 19, rgb(196)}, {"light right", 59, 10, rgb(196)},
        {"dark left", 0, 10, rgb(4)},        {"dark top", 30, 0, rgb(4)},        {"corner undrawn", 0, 0, 0u},
        {"corner undrawn", 59, 19, 0u},      {"corner undrawn", 59, 0, 0u},      {"corner undrawn", 0, 19, 0u},
    };
    for (const FaceCase& c : down)
        EXPECT_EQ(at(button.Surface(), c.x, c.y), c.colour) << c.what;
    EXPECT_TRUE(button.showsPressed());
}

TEST(Button_Class, ColoursOutsideTheRangeAreClamped)
{
    Button_Class button;
    button.resize(60, 20);
    // The base is chosen so that one face reaches both ends: 35 falls below 0 in the shadow and
    // 230 rises above 255 in the highlight. The parts are clamped one by one, so the others keep
    // their true values, such as 230 - 64 = 166 and 35 + 64 = 99.
    button.RC = 35;
    button.GC = 35;
    button.BC = 230;
    button.PicUP();
    EXPECT_EQ(at(button.Surface(), 30, 18), rgb(0, 0, 166)) << "35 - 64 gives 0";
    EXPECT_EQ(at(button.Surface(), 1, 10), rgb(99, 99, 255)) << "230 + 64 gives 255";
    button.PicDn();
    EXPECT_EQ(at(button.Surface(), 0, 10), rgb(0, 0, 134)) << "35 - 96 gives 0";
}

TEST(Button_Class, TallButtonHasTheGradientOnRows0To20UnlessItShowsAPicture)
{
    Button_Class button;
    // Tall enough to have many rows below the last gradient row, number 20, which takes 60 off the
    // +32.
    button.resize(40, 95);
    button.RC = button.GC = button.BC = 150;
    button.PicUP();
    EXPECT_EQ(at(button.Surface(), 20, 20), rgb(150 + 32 - 60));
    EXPECT_EQ(at(button.Surface(), 20, 21), 0u) << "no gradient below row 20";
    EXPECT_EQ(at(button.Surface(), 20, 93), rgb(86)) << "the inner shadow still runs along the bottom";

    QPixmap dot(4, 4);
    dot.fill(Qt::red);
    // With a picture the gradient runs down the full height, still 3 darker a row. Row 60 is 150 +
    // 32 - 180 = 2, where the same button without a picture has nothing drawn.
    button.HasPicture = true;
    button.Image = dot;
    button.PicUP();
    EXPECT_EQ(at(button.Surface(), 20, 21), rgb(150 + 32 - 63));
    EXPECT_EQ(at(button.Surface(), 5, 60), rgb(2)) << "offset 32 - 180";
    // The picture is centred, one pixel right and down when pressed.
    EXPECT_EQ(at(button.Surface(), 18, 45), rgb(255, 0, 0));
    // The 4 by 4 picture starts at x (40 - 4) / 2 = 18 and y 45, half of 91 rounded down. The
    // pixel to its left still shows the gradient.
    EXPECT_EQ(at(button.Surface(), 17, 45), rgb(150 + 32 - 135));
    button.PicDn();
    EXPECT_EQ(at(button.Surface(), 18, 45), rgb(162)) << "moved off (18, 45)";
    EXPECT_EQ(at(button.Surface(), 19, 46), rgb(255, 0, 0));
    // The far corner of the moved picture, which now covers x 19 to 22 and y 46 to 49.
    EXPECT_EQ(at(button.Surface(), 22, 49), rgb(255, 0, 0));
}

TEST(Button_Class, CaptionCentredOrAtSixAndOnePixelFurtherWhenPressed)
{
    for (const bool notCentered : {false, true}) {
        Button_Class button;
        button.resize(80, 20);
        button.RC = button.GC = button.BC = 35;
        button.FontSize = 11;
        // Yellow does not occur on a grey face, so the pixels of exactly this colour are the solid
        // parts of the caption.
        button.TextColor = QColor(255, 255, 0);
        button.NotCentered = notCentered;
        button.mCaption = QStringLiteral("WRITE");
        button.PicUP();
        const int width = QFontMetrics(DrawingHelpers::PixelFont(11, false)).horizontalAdvance(QStringLiteral("WRITE"));
        // PicUP measures the caption with the real font and stores the result in CapLeft. The
        // expected value is measured in the same way, so the test does not depend on which font
        // the machine has.
        EXPECT_EQ(button.CapLeft, notCentered ? 6 : (80 - width) / 2);
        const QList<QPoint> up = pixelsOf(button.Surface(), rgb(255, 255, 0));
        ASSERT_FALSE(up.isEmpty());
        EXPECT_EQ(up, textPixels(button.size(), DrawingHelpers::PixelFont(11, false), button.CapLeft, 13,
                                 QStringLiteral("WRITE")))
            << "baseline at FontSize + 2";
        // The pressed caption moves one pixel right and one down, whether or not it is centred.
        button.PicDn();
        EXPECT_EQ(pixelsOf(button.Surface(), rgb(255, 255, 0)), shifted(up, 1, 1)) << notCentered;
    }
}

// Each full stop of a caption stands apart at the small sizes the windows
// use: "A...Z" on a view button reads as such, not "A..Z". Counted along the
// caption's last rows: the two feet of the A, the three stops, the foot of
// the Z.
TEST(Button_Class, TheFullStopsOfASmallCaptionStandApart)
{
    for (const int size : {9, 10, 11}) {
        SCOPED_TRACE(size);
        Button_Class button;
        button.resize(60, 18);
        button.RC = button.GC = button.BC = 60;
        button.FontSize = size;
        button.TextColor = QColor(255, 255, 0);
        button.mCaption = QStringLiteral("A...Z");
        button.PicUP();
        const QImage& s = button.Surface();
        // The same rule as for the other captions of the normal look: the baseline is at FontSize
        // + 2.
        const int baseline = size + 2;
        int runs = 0;
        bool inRun = false;
        for (int x = 0; x < s.width(); ++x) {
            bool lit = false;
            // A column counts as lit when either of the two rows just above the baseline has ink.
            for (int y = baseline - 2; y < baseline; ++y) {
                const QRgb p = s.pixel(x, y);
                // On the grey face red and blue are equal, so their difference comes from the
                // yellow caption alone. The threshold of 40 lets soft edge pixels count as well as
                // solid ones.
                lit = lit || qRed(p) - qBlue(p) > 40;
            }
            // Counts the columns where ink begins after a gap. Two stops that touched would form
            // one run, and the total would fall below 6.
            runs += lit && !inRun ? 1 : 0;
            inRun = lit;
        }
        EXPECT_EQ(runs, 6);
    }
}

TEST(Button_Class, BoldCaptionIsWider)
{
    Button_Class button;
    button.resize(120, 20);
    button.FontSize = 12;
    button.TextColor = QColor(255, 255, 255);
    button.mCaption = QStringLiteral("Compare");
    button.PicUP();
    const int plain = button.CapLeft;
    button.Bold = true;
    button.PicUP();
    // The caption is centred, so a wider text starts further left; comparing the left ends is
    // enough to compare the widths.
    EXPECT_LT(button.CapLeft, plain);
}

// ---------------------------------------------------------------------------
// Button_Class: choosing the look

enum class ButtonLook { Normal, Rubber, RubberBlue, RT9, NoPicture };

TEST(Button_Class, StyleChoosesTheLook)
{
    struct Case {
        int style;
        ButtonLook look;
    };
    // The values sit on both sides of each border: anything below 100, negative numbers included,
    // is the normal look, 100 to 102 are the three picture looks, and from 103 on there is no
    // face.
    const Case cases[] = {{0, ButtonLook::Normal},      {-4, ButtonLook::Normal},    {99, ButtonLook::Normal},
                          {100, ButtonLook::Rubber},    {101, ButtonLook::RubberBlue}, {102, ButtonLook::RT9},
                          {103, ButtonLook::NoPicture}, {500, ButtonLook::NoPicture}};
    const int w = 90;
    for (const Case& c : cases) {
        for (const bool down : {false, true}) {
            // A new button for each style and state, so that nothing drawn for an earlier case can
            // be left on the surface.
            Button_Class button;
            button.resize(w, c.look == ButtonLook::RT9 ? 25 : 20);
            button.RC = button.GC = button.BC = 100;
            button.Style = c.style;
            if (down)
                button.PicDn();
            else
                button.PicUP();
            const QImage& s = button.Surface();
            const int h = button.height();
            SCOPED_TRACE(testing::Message() << "Style " << c.style << (down ? " down" : " up"));
            switch (c.look) {
            case ButtonLook::Normal: EXPECT_EQ(at(s, 30, 10), rgb(down ? 112 : 102)); break;
            case ButtonLook::Rubber:
            case ButtonLook::RubberBlue: {
                // The pictures by their resource numbers: left cap, centre
                // and right cap, released then pressed, grey then blue.
                constexpr int pieces[2][2][3] = {{{285, 283, 287}, {286, 284, 288}},
                                                 {{291, 289, 294}, {292, 290, 293}}};
                // The two flags serve as indexes, blue first and pressed second. Style 101 pressed
                // picks 292, 290 and 293.
                const int* piece = pieces[c.look == ButtonLook::RubberBlue][down];
                EXPECT_EQ(region(s, 0, 0, 20, h), picture(Pictures::ByNumber(piece[0]), 0, 0, 20, h));
                // The centre picture is drawn from its own left edge, starting behind the left cap
                // and cut to the width between the caps, here 90 - 40 = 50.
                EXPECT_EQ(region(s, 20, 0, w - 40, 2), picture(Pictures::ByNumber(piece[1]), 0, 0, w - 40, 2));
                EXPECT_EQ(region(s, w - 20, 0, 20, h), picture(Pictures::ByNumber(piece[2]), 0, 0, 20, h));
                break;
            }
            case ButtonLook::RT9: {
                const QPixmap& face = Pictures::ByNumber(down ? 296 : 295);
                EXPECT_EQ(region(s, 0, 0, w - 20, 3), picture(face, 0, 0, w - 20, 3));
                // The right end is taken from columns 100 to 119 of the picture, whatever the
                // button's width. At width 90 they land on columns 70 to 89, so the rounded or
                // shaded end is not cut off.
                EXPECT_EQ(region(s, w - 20, 0, 20, 25), picture(face, 100, 0, 20, 25));
                break;
            }
            case ButtonLook::NoPicture:
                // There is no face at all for these styles; the surface stays transparent in both
                // states.
                EXPECT_EQ(at(s, 1, 1), 0u);
                EXPECT_EQ(at(s, w - 2, 10), 0u);
                break;
            }
        }
    }
}

TEST(Button_Class, FacePicturesHaveTheSizesTheLooksAssume)
{
    // The looks place the caps at fixed 20 pixel steps and do not scale them, so a picture of
    // another size would leave a gap or an overlap.
    for (const QPixmap* cap : {&Pictures::trv_but_L(), &Pictures::trv_but_R(), &Pictures::trv_but_L_dn(),
                               &Pictures::trv_but_R_dn(), &Pictures::trv_b_but_L(), &Pictures::trv_b_but_R(),
                               &Pictures::trv_b_but_L_dn(), &Pictures::trv_b_but_R_dn()})
        EXPECT_EQ(cap->size(), QSize(20, 20));
    for (const QPixmap* centre : {&Pictures::trv_but_C(), &Pictures::trv_but_C_dn(), &Pictures::trv_b_but_C(),
                                  &Pictures::trv_b_but_C_dn()}) {
        // The centre has to fill the width less the two caps, so 400 pixels serve buttons up to
        // 440 wide.
        EXPECT_GE(centre->width(), 400);
        EXPECT_EQ(centre->height(), 20);
    }
    for (const QPixmap* rt9 : {&Pictures::rt9_rub_0(), &Pictures::rt9_rub_1()}) {
        // The right end is read from columns 100 to 119 and the face is 25 rows high, hence these
        // minimums.
        EXPECT_GE(rt9->width(), 120);
        EXPECT_GE(rt9->height(), 25);
    }
    // Compares addresses, not contents: the number and the name must lead to the same pixmap
    // object. This also ties the numbers used in the style test to the named pictures.
    EXPECT_EQ(&Pictures::ByNumber(285), &Pictures::trv_but_L());
    EXPECT_EQ(&Pictures::ByNumber(296), &Pictures::rt9_rub_1());
}

TEST(Button_Class, RubberAndRT9CentreTheCaptionAndMoveItDownOnly)
{
    struct Case {
        int style, height, upBaseline;
    };
    // The rubber and the empty look put the baseline 4 below the middle, 20 / 2 + 4 = 14. The RT9
    // look has it at 16.
    for (const Case c : {Case{100, 20, 10 + 4}, Case{103, 20, 10 + 4}, Case{102, 25, 16}}) {
        Button_Class button;
        button.resize(100, c.height);
        button.Style = c.style;
        button.FontSize = 10;
        button.NotCentered = true; // ignored by these looks
        button.Bold = true;        // and so is this
        button.TextColor = QColor(255, 0, 255);
        // Where the caption changes the face.
        const auto ink = [&button](bool down) {
            const auto paint = [&] { down ? button.PicDn() : button.PicUP(); };
            button.mCaption = QStringLiteral("Mode");
            paint();
            const QImage withCaption = button.Surface().copy();
            button.mCaption.clear();
            paint();
            QList<QPoint> changed;
            for (int y = 0; y < withCaption.height(); ++y)
                for (int x = 0; x < withCaption.width(); ++x)
                    if (withCaption.pixel(x, y) != button.Surface().pixel(x, y))
                        changed << QPoint(x, y);
            // Painting with no caption also changes CapLeft, so the caption is put back and
            // painted once more before the caller checks where it starts.
            button.mCaption = QStringLiteral("Mode");
            paint();
            return changed;
        };
        const QList<QPoint> up = ink(false);
        // The RT9 look replaces the 10 set above with 11, so the caption must be measured at that
        // size.
        const int fontSize = c.style == 102 ? 11 : 10;
        const QFont plain = DrawingHelpers::PixelFont(fontSize, false);
        EXPECT_EQ(button.CapLeft, (100 - QFontMetrics(plain).horizontalAdvance(QStringLiteral("Mode"))) / 2);
        ASSERT_FALSE(up.isEmpty()) << c.style;
        // None of the letters in "Mode" goes below the baseline, so the lowest changed row is the
        // one just above it.
        int lowest = 0;
        for (const QPoint& p : up)
            lowest = std::max(lowest, p.y());
        EXPECT_EQ(lowest, c.upBaseline - 1) << "the caption sits on its baseline, Style " << c.style;
        // Unlike the normal look, which also moves right, these looks move the pressed caption
        // down only.
        EXPECT_EQ(ink(true), shifted(up, 0, 1)) << c.style;
    }
}

// Painting in this look writes to the FontSize field itself and not to a local value. Going back
// to another style does not bring the old size back, so a holder that wants 14 again has to set
// it.
TEST(Button_Class, TheRT9LookSetsTheFontSizeForGood)
{
    Button_Class button;
    button.resize(100, 25);
    button.FontSize = 14;
    button.Style = 102;
    button.PicUP();
    EXPECT_EQ(button.FontSize, 11);
    button.Style = 0;
    button.PicDn();
    EXPECT_EQ(button.FontSize, 11);
}

// ---------------------------------------------------------------------------
// Button_Class: mouse, keys, focus and captions

TEST(Button_Class, ReleaseClicksOnTheButtonEdgesIncluded)
{
    struct Case {
        int x, y;
        bool clicks;
    };
    // For a 60 by 20 button x counts from 0 to 60 and y from 0 to 20, both ends included. A
    // release one pixel past the last drawn column or row therefore still clicks.
    const Case cases[] = {{0, 0, true},    {60, 20, true},  {61, 10, false}, {30, 21, false},
                          {-1, 10, false}, {30, -1, false}, {59, 19, true}};
    for (const Case& c : cases) {
        for (const bool latched : {false, true}) {
            Button_Class button;
            button.resize(60, 20);
            button.mValue = latched;
            QSignalSpy clicked(&button, &Button_Class::Click);
            EXPECT_TRUE(button.Event_MouseDown(10, 10));
            EXPECT_TRUE(button.showsPressed());
            button.Event_MouseUp(c.x, c.y);
            EXPECT_EQ(clicked.size(), c.clicks ? 1 : 0) << c.x << "," << c.y;
            // The release position is stored even when it lies off the button and raises no click.
            EXPECT_EQ(button.CurX, c.x);
            EXPECT_EQ(button.CurY, c.y);
            EXPECT_EQ(button.showsPressed(), latched) << "the resting face follows mValue";
        }
    }
}

TEST(Button_Class, QtPressShowsThePressedFaceAndAClickRaisesClick)
{
    // The set-up function runs before the host is shown, so the first paint already has the
    // colours and the caption.
    Shown<Button_Class> shown(60, 20, [](Button_Class& b) {
        b.RC = b.GC = b.BC = 100;
        b.setCaption(QStringLiteral("OK"));
    });
    ASSERT_TRUE(shown.show());
    Button_Class& button = *shown.button;
    QSignalSpy clicked(&button, &Button_Class::Click);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(30, 10));
    // The pressed fill is 100 + 12. After the release the same pixel is gradient row 10 again, 100
    // + 2.
    EXPECT_EQ(at(button.Surface(), 30, 10), rgb(112));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(30, 10));
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_EQ(at(button.Surface(), 30, 10), rgb(102));
    // What the screen shows is the surface.
    QCoreApplication::processEvents();
    EXPECT_EQ(button.grab().toImage().pixel(30, 10), rgb(102));
}

TEST(Button_Class, ReturnAndEnterClickOtherKeysGoToKey_Down)
{
    Button_Class button;
    QSignalSpy clicked(&button, &Button_Class::Click);
    // Keys arrive here as one-character strings. Characters 13 and 3 both click and report the key
    // as handled.
    EXPECT_TRUE(button.Event_KeyDown(QString(QChar(13))));
    EXPECT_TRUE(button.Event_KeyDown(QString(QChar(3))));
    EXPECT_EQ(clicked.size(), 2);
    EXPECT_FALSE(button.Event_KeyDown(QStringLiteral("a"))) << "no holder handler: not handled";
    EXPECT_FALSE(button.Event_KeyDown(QString()));

    QStringList passed;
    // The handler's return value becomes the result of Event_KeyDown, so the holder decides which
    // keys count as handled.
    button.Key_Down = [&](const QString& key) {
        passed << key;
        return key == QLatin1String("b");
    };
    EXPECT_FALSE(button.Event_KeyDown(QStringLiteral("a")));
    EXPECT_TRUE(button.Event_KeyDown(QStringLiteral("b")));
    EXPECT_EQ(passed, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // Keys that go through the holder's handler do not click, whatever it returns.
    EXPECT_EQ(clicked.size(), 2);
}

TEST(Button_Class, QtKeysHandledStayUnhandledGoOnToTheWindow)
{
    KeyWindow window;
    window.resize(100, 60);
    auto* button = new Button_Class(&window);
    button->setGeometry(5, 5, 60, 20);
    QStringList passed;
    button->Key_Down = [&](const QString& key) {
        passed << key;
        return key == QLatin1String("x");
    };
    ASSERT_TRUE(DrawnControlTesting::showExposed(window));
    QSignalSpy clicked(button, &Button_Class::Click);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter);
    QTest::keyClick(button, Qt::Key_X);
    QTest::keyClick(button, Qt::Key_Y);
    // The Up key has no text of its own and reaches the handler as character 30.
    QTest::keyClick(button, Qt::Key_Up);
    EXPECT_EQ(clicked.size(), 2);
    // Return and Enter are used up by the click and appear in neither list. X is handled by the
    // holder and stops there. Y and Up are refused, so they appear here and in the window's list
    // as well.
    EXPECT_EQ(passed, (QStringList{QStringLiteral("x"), QStringLiteral("y"), QString(QChar(30))}));
    EXPECT_EQ(window.keys, (QList<int>{Qt::Key_Y, Qt::Key_Up}));
}

TEST(Button_Class, FocusSpeaksTheCaptionAndRingsUntilTheNextFace)
{
    Button_Class button;
    button.resize(60, 20);
    button.RC = button.GC = button.BC = 100;
    button.mCaption = QStringLiteral("Write");
    // Latched, so that the paint below shows the pressed face and the released face after the
    // focus is lost can be told apart from it.
    button.mValue = true;
    Speech_Module::SpeakText.clear();
    button.Event_Paint();
    button.Event_GotFocus();
    EXPECT_EQ(Speech_Module::SpeakText, QStringLiteral("Write"));
    const QRgb cyan = rgb(0, 255, 255);
    // On 60 by 20 the ring covers x 0 to 58 and y 0 to 18. It closes over the corners, which the
    // pressed face leaves empty.
    for (const QPoint p : {QPoint(0, 0), QPoint(58, 0), QPoint(0, 18), QPoint(58, 18), QPoint(30, 18), QPoint(58, 9)})
        EXPECT_EQ(at(button.Surface(), p.x(), p.y()), cyan) << p.x() << "," << p.y();
    EXPECT_NE(at(button.Surface(), 59, 10), cyan) << "the ring is W - 1 wide";
    EXPECT_NE(at(button.Surface(), 30, 19), cyan) << "and H - 1 high";

    // Losing the focus paints the released face, latched or not, and no ring.
    button.Event_LostFocus();
    EXPECT_FALSE(button.showsPressed());
    EXPECT_EQ(at(button.Surface(), 0, 0), rgb(132));
    EXPECT_EQ(at(button.Surface(), 30, 10), rgb(102));
    button.Event_Paint();
    EXPECT_TRUE(button.showsPressed()) << "the next paint event shows the latched face again";
}

TEST(Button_Class, QtFocusShowsTheRingWhichAPressRemoves)
{
    Shown<Button_Class> shown(60, 20, [](Button_Class& b) { b.RC = b.GC = b.BC = 100; });
    // A second button gives the focus somewhere to go later. It is moved down so that it does not
    // cover the first.
    auto* other = shown.host.add<Button_Class>(60, 20);
    other->move(10, 60);
    ASSERT_TRUE(shown.show());
    shown.host.parent.activateWindow();
    // Focus events are delivered in the active window, so nothing after this line would hold
    // without waiting for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown.host.parent));
    Button_Class& button = *shown.button;
    button.setFocus();
    QCoreApplication::processEvents();
    const QRgb cyan = rgb(0, 255, 255);
    EXPECT_EQ(button.grab().toImage().pixel(0, 0), cyan) << "the repaint after the focus keeps the ring";
    button.Event_MouseDown(5, 5);
    // A press draws a fresh face, and the ring goes with the old one although the button still has
    // the focus.
    EXPECT_NE(at(button.Surface(), 0, 5), cyan);
    button.Event_MouseUp(5, 5);
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_NE(button.grab().toImage().pixel(0, 5), cyan);
}

TEST(Button_Class, CaptionSetEstimatesTheLeftEndAndRepaintsReleasedOnceShown)
{
    struct Case {
        int width;
        const char* text;
        bool notCentered;
        int capLeft;
    };
    // The estimate takes 5.5 pixels for each character and halves what is left of the width,
    // dropping the fraction. A text wider than the button gives a negative start, so both its ends
    // are cut; an empty one starts in the middle.
    const Case cases[] = {
        {52, "OK", false, 20},                 // (52 - 11) / 2
        {52, "Cancel", false, 9},              // (52 - 33) / 2
        {52, "Cancel", true, 6},
        {20, "A very long caption", false, -42}, // 20 - 104.5 gives -84
        {60, "", false, 30},
    };
    for (const Case& c : cases) {
        Button_Class button;
        button.resize(c.width, 20);
        button.NotCentered = c.notCentered;
        button.SetCaption(QLatin1String(c.text));
        EXPECT_EQ(button.Caption(), QLatin1String(c.text));
        EXPECT_EQ(button.mCaption, QLatin1String(c.text));
        EXPECT_EQ(button.CapLeft, c.capLeft) << c.text;
        // Before the button is shown, setting a caption stores the text and the estimate but draws
        // nothing. PicUP and PicDn, by contrast, draw as soon as they are called.
        EXPECT_TRUE(button.Surface().isNull()) << "not drawn before it can be";
    }

    Shown<Button_Class> shown(60, 20, [](Button_Class& b) { b.RC = b.GC = b.BC = 100; });
    ASSERT_TRUE(shown.show());
    Button_Class& button = *shown.button;
    button.SetValue(true);
    EXPECT_TRUE(button.showsPressed());
    // The caption change draws the released face while mValue stays true, so the next paint event
    // goes back to the latched face.
    button.setCaption(QStringLiteral("Zone 3"));
    EXPECT_FALSE(button.showsPressed()) << "a caption paints the button released";
    button.Event_Paint();
    EXPECT_TRUE(button.showsPressed());
    button.SetValue(false);
    EXPECT_FALSE(button.showsPressed());
}

TEST(Button_Class, TheFirstPaintShowsTheLookTheHolderGaveAtOpening)
{
    // Latched before it is shown, in the normal look; opening gives it the
    // blue rubber look and its height.
    Shown<Button_Class> shown(60, 30, [](Button_Class& b) {
        b.RC = b.GC = b.BC = 100;
        b.setFocusPolicy(Qt::NoFocus); // no ring over the face
        b.SetValue(true);
        // Connected before the host is shown, because OpenMe is raised at the first showing. The
        // button is also the context object, so the connection ends with it.
        QObject::connect(&b, &Button_Class::OpenMe, &b, [&b] { Global_Module::Set_But_RGB(b, 10); });
    });
    ASSERT_TRUE(shown.show());
    QCoreApplication::processEvents();
    Button_Class& button = *shown.button;
    EXPECT_EQ(button.height(), 20);
    // The button was 30 high when it was latched. The surface must follow the height set at
    // opening, or the first paint would show a face of the old size and look.
    EXPECT_EQ(button.Surface().size(), QSize(60, 20));
    EXPECT_EQ(region(button.Surface(), 0, 0, 20, 20), picture(Pictures::trv_b_but_L_dn(), 0, 0, 20, 20));
    // On the screen, where the cap is opaque.
    EXPECT_EQ(button.grab().toImage().pixel(50, 10), picture(Pictures::trv_b_but_R_dn(), 0, 0, 20, 20).pixel(10, 10));
}

TEST(Button_Class, StartsEmptyAndRaisesOpenMeOnceWhenFirstShown)
{
    Button_Class button;
    EXPECT_EQ(button.Style, 0);
    EXPECT_EQ(button.FontSize, 0);
    EXPECT_EQ(button.RC + button.GC + button.BC, 0);
    EXPECT_EQ(button.TextColor, QColor(0, 0, 0));
    EXPECT_FALSE(button.mValue);
    EXPECT_TRUE(button.Image.isNull());
    QSignalSpy opened(&button, &Button_Class::OpenMe);
    // The event is called by hand, which raises the signal without a window.
    button.Event_Open();
    EXPECT_EQ(opened.size(), 1);
}

// ---------------------------------------------------------------------------
// Every look on one page, as a user sees them.

TEST(ButtonGallery, EveryLookAndTheChannelSelector)
{
    QWidget page;
    page.resize(760, 420);
    page.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor::fromRgb(0x141618));
    page.setPalette(palette);

    // Adds one button to the page, which owns it. The pointer is returned so that the caller can
    // still change the button before the page is shown.
    const auto push = [&](int x, int y, int w, int h, const QString& caption, int style) {
        auto* b = new Button_Class(&page);
        b->setGeometry(x, y, w, h);
        b->RC = b->GC = b->BC = 35;
        b->FontSize = 11;
        b->TextColor = QColor(255, 255, 255);
        b->Style = style;
        b->setCaption(caption);
        return b;
    };
    push(10, 10, 80, 20, QStringLiteral("Normal"), 0);
    // Setting the field draws nothing yet; the first paint of the shown page picks the pressed
    // face from it.
    push(100, 10, 80, 20, QStringLiteral("Latched"), 0)->mValue = true;
    Button_Class* focused = push(190, 10, 80, 20, QStringLiteral("Focused"), 0);
    Button_Class* bold = push(280, 10, 80, 20, QStringLiteral("Bold"), 0);
    bold->Bold = true;
    Button_Class* left = push(370, 10, 80, 20, QStringLiteral("Left"), 0);
    left->NotCentered = true;
    Button_Class* pictured = push(460, 10, 40, 40, QString(), 0);
    pictured->HasPicture = true;
    pictured->Image = Pictures::iLedG1();
    push(10, 60, 80, 20, QStringLiteral("Rubber"), 100);
    push(100, 60, 80, 20, QStringLiteral("Latched"), 100)->mValue = true;
    push(190, 60, 120, 20, QStringLiteral("Rubber blue"), 101);
    push(320, 60, 80, 20, QStringLiteral("Latched"), 101)->mValue = true;
    push(10, 100, 110, 25, QStringLiteral("RT9"), 102);
    push(130, 100, 110, 25, QStringLiteral("RT9 latched"), 102)->mValue = true;

    // The current channel's button marks itself when it opens.
    const int savedChannel = Declaration_Module::CUR_CHANNEL;
    // Must be set before the page is shown, because each channel button compares its Index with it
    // on opening. Index 2 is the third button.
    Declaration_Module::CUR_CHANNEL = 2;
    for (int i = 0; i < 16; ++i) {
        auto* b = new ButtonChanClass(&page);
        // Two columns of eight: i / 8 picks the column and i % 8 the row. Button 9 lands at x 255,
        // y 161.
        b->setGeometry(10 + (i / 8) * 245, 140 + (i % 8) * 21, 237, 20);
        channelLayout(*b);
        b->Index = i;
        b->Text_Color_Sel = QColor::fromRgb(0xE2A71D);
        b->Text_Color = QColor::fromRgb(0xCDCDCD);
        // The caption and the colours are given by hand, since this test makes no store from which
        // opening could read a program.
        b->setCaption(QStringLiteral("%1:   %2   Program %3").arg(i + 1, 2, 10, QLatin1Char('0')).arg(i + 1).arg(i + 1));
        // No button was current before, so the previous one is null and only the new one is
        // marked.
        if (i == 2)
            ButtonChanClass::MoveCurrentChannel(nullptr, b);
    }
    for (int i = 0; i < 6; ++i) {
        auto* b = new LayButtonClass(&page);
        b->setGeometry(520 + (i / 3) * 0, 10 + i * 21, 203, 20);
        layerLayout(*b, 11, 3);
        b->setCaption(QStringLiteral("%1    0%2  Layer name").arg(i + 1).arg(100 + i));
        b->mValue = i == 1;
    }

    ASSERT_TRUE(DrawnControlTesting::showExposed(page));
    // Put back after the showing, once the channel buttons have opened and read it.
    Declaration_Module::CUR_CHANNEL = savedChannel;
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    // The focus is given after the window is active, so that the ring is on the surface when the
    // page is grabbed.
    focused->setFocus();
    QCoreApplication::processEvents();
    const QImage shot = page.grab().toImage();
    EXPECT_EQ(shot.pixel(190 + 0, 10 + 0), rgb(0, 255, 255)) << "the focused button's ring";
    // This point lies in the left column, on the bottom row of the second channel button, which
    // covers y 161 to 180. Any colour other than the page's background will do.
    EXPECT_NE(shot.pixel(200, 180), QColor::fromRgb(0x141618).rgb()) << "the channel buttons are drawn";
    // The picture is written when the variable names a folder; unset and empty are treated alike,
    // and then nothing is saved. The folder is created first, with its parents, because saving
    // does not create it.
    if (const QByteArray folder = qgetenv("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(folder));
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(folder) + QStringLiteral("/buttons.png")));
    }
}

} // namespace
