// The MIDI channel button and the layer and zone toggle button: opening
// from the channel's program, faces and caption places, clicks, keys that go
// on to the window, focus, and the current channel's highlight.

#include "controls/ui/ButtonChanClass.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/LayButtonClass.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/Speech_Module.h"
#include "model/NQ4Class.h"

#include "ButtonTesting.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

namespace {

using namespace ButtonTesting;

// ---------------------------------------------------------------------------
// ButtonChanClass

class ChannelButtons : public testing::Test {
protected:
    // The current channel and the program table are process-wide state. Each test gets them saved
    // here and put back in TearDown, so the order of the tests does not matter.
    void SetUp() override
    {
        savedChannel = Declaration_Module::CUR_CHANNEL;
        savedPrograms = Declaration_Module::CUR_Prg;
    }
    void TearDown() override
    {
        Declaration_Module::CUR_CHANNEL = savedChannel;
        Declaration_Module::CUR_Prg = savedPrograms;
        // The store is dropped and not restored, so a test that needs one calls makeStore itself
        // and the next test starts without one.
        Declaration_Module::NQ4OBJ.reset();
    }
    // Fills two programs, 12 and 7. Each name is followed by 30 zero bytes, and the captions
    // expected below end with the name, so the padding must not reach the caption.
    static void makeStore()
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[12].DATA = QByteArray("Grand Piano") + QByteArray(30, '\0');
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[7].DATA = QByteArray("Strings Pad") + QByteArray(30, '\0');
    }
    int savedChannel = 0;
    // Seventeen entries, indexes 0 to 16, which is the range the clamp in openWith keeps to.
    std::array<int, 17> savedPrograms{};
};

// Opening builds the caption from Index and the CUR_Prg entry at Index: the channel counted from
// one in two digits, the program number, then its name. Index 3 with program 7 gives "04:   7
// Strings Pad". Bold is expected just where Index equals CUR_CHANNEL.
TEST_F(ChannelButtons, OpeningCaptionsTheChannelAndItsProgram)
{
    makeStore();
    Declaration_Module::CUR_CHANNEL = 3;
    Declaration_Module::CUR_Prg[0] = 12;
    Declaration_Module::CUR_Prg[3] = 7;
    Declaration_Module::CUR_Prg[15] = 12;
    struct Case {
        int channel;
        const char* caption;
        bool bold;
    };
    for (const Case& c : {Case{0, "01:   12   Grand Piano", false}, Case{3, "04:   7   Strings Pad", true},
                          Case{15, "16:   12   Grand Piano", false}}) {
        ButtonChanClass button;
        button.resize(237, 20);
        channelLayout(button);
        button.Index = c.channel;
        // Called directly, so no window is needed. Index, CUR_Prg and the store must all be set
        // before this, because opening reads them.
        button.Event_Open();
        EXPECT_EQ(button.Caption(), QLatin1String(c.caption));
        EXPECT_EQ(button.Bold, c.bold) << c.channel;
        EXPECT_EQ(button.CapLeft, 6);
        EXPECT_EQ(button.Text_Color_Sel, QColor::fromRgb(0xE2A71D));
        EXPECT_EQ(button.Text_Color, QColor::fromRgb(0xCDCDCD));
    }
}

// Opening marks the current channel first and reads the program afterwards. A failed read
// therefore leaves Bold set, while the caption and both text colours stay at their defaults.
TEST_F(ChannelButtons, AProgramTheStoreCannotGiveLeavesTheLayoutCaption)
{
    Declaration_Module::CUR_CHANNEL = 2;
    const auto openWith = [](int channel, int program) {
        // The clamp protects the table write alone; the button still gets the raw channel. For the
        // smallest int the program goes into entry 0.
        Declaration_Module::CUR_Prg[std::size_t(std::clamp(channel, 0, 16))] = program;
        auto button = std::make_unique<ButtonChanClass>();
        button->Index = channel;
        button->Event_Open();
        return button;
    };
    // No store yet.
    auto noStore = openWith(2, 12);
    EXPECT_TRUE(noStore->Caption().isEmpty());
    EXPECT_TRUE(noStore->Bold) << "the current channel is marked before the program is read";
    EXPECT_EQ(noStore->Text_Color, QColor(0, 0, 0));

    makeStore();
    // One negative number and two large ones: each must be refused without touching the caption or
    // the colours.
    for (const int program : {-1, 5121, 1 << 30}) {
        auto button = openWith(0, program);
        EXPECT_TRUE(button->Caption().isEmpty()) << program;
        EXPECT_EQ(button->Text_Color_Sel, QColor(0, 0, 0)) << program;
    }
    // A button outside the selector has no channel to read.
    auto outside = openWith(std::numeric_limits<int>::min(), 12);
    EXPECT_TRUE(outside->Caption().isEmpty());
}

TEST_F(ChannelButtons, CurrentChannelShowsPressedWithTheHighlightColourWhateverSelectedHolds)
{
    ButtonChanClass button;
    button.resize(237, 20);
    channelLayout(button);
    // Pure blue and pure red do not occur in the face itself, so finding one of them tells which
    // colour the caption was drawn in.
    button.Text_Color = QColor(0, 0, 255);
    button.Text_Color_Sel = QColor(255, 0, 0);
    // Writing the field skips setCaption and its estimate, so CapLeft has to be given by hand.
    button.mCaption = QStringLiteral("01:   12   Grand Piano");
    button.CapLeft = 6;

    button.Bold = true; // the current channel, Selected still clear
    button.Event_Paint();
    EXPECT_TRUE(button.showsPressed());
    EXPECT_EQ(at(button.Surface(), 225, 10), rgb(33, 33, 42)) << "pressed fill, base + 12";
    EXPECT_FALSE(pixelsOf(button.Surface(), rgb(255, 0, 0)).isEmpty());
    EXPECT_TRUE(pixelsOf(button.Surface(), rgb(0, 0, 255)).isEmpty());

    button.Bold = false;
    button.PicUp();
    EXPECT_FALSE(button.showsPressed());
    // Row 0 of the released gradient is the base plus 32: 21 gives 53 and 30 gives 62.
    EXPECT_EQ(at(button.Surface(), 200, 0), rgb(53, 53, 62));
    EXPECT_FALSE(pixelsOf(button.Surface(), rgb(0, 0, 255)).isEmpty());
    EXPECT_TRUE(pixelsOf(button.Surface(), rgb(255, 0, 0)).isEmpty());
    // Selected alone is enough for the highlight colour, even on the released face.
    button.Selected = true;
    button.PicUp();
    EXPECT_TRUE(pixelsOf(button.Surface(), rgb(0, 0, 255)).isEmpty());
    EXPECT_FALSE(pixelsOf(button.Surface(), rgb(255, 0, 0)).isEmpty());

    // Pressing a button that is not current shows the highlight colour until
    // the release; the pressed face is drawn over what was there, so its
    // corners keep the released face.
    button.Selected = false;
    // Puts a complete released face on the surface first; the corner check after the press depends
    // on it.
    button.PicUp();
    button.Event_MouseDown(5, 5);
    EXPECT_FALSE(pixelsOf(button.Surface(), rgb(255, 0, 0)).isEmpty());
    EXPECT_EQ(at(button.Surface(), 0, 0), rgb(53, 53, 62));
    button.Event_MouseUp(5, 5);
    EXPECT_TRUE(pixelsOf(button.Surface(), rgb(255, 0, 0)).isEmpty());
}

// Painting a Button_Class measures the caption and rewrites CapLeft. This button must keep the
// estimate that setCaption made, in both faces.
TEST_F(ChannelButtons, PaintingKeepsTheEstimatedCaptionPlace)
{
    ButtonChanClass button;
    button.resize(237, 20);
    channelLayout(button);
    // Has to follow channelLayout, which turns centring off.
    button.NotCentered = false;
    button.Text_Color = QColor(255, 255, 255);
    button.setCaption(QStringLiteral("01:   12   Grand Piano"));
    // The caption has 22 characters at an estimated 5.5 pixels each, 121 in all. 237 - 121 leaves
    // 116, and half of that is 58.
    const int estimated = int(237 - 5.5 * 22) / 2;
    EXPECT_EQ(button.CapLeft, estimated);
    button.PicUp();
    button.PicDn();
    EXPECT_EQ(button.CapLeft, estimated);
    const QList<QPoint> up = [&] {
        button.PicUp();
        return pixelsOf(button.Surface(), rgb(255, 255, 255));
    }();
    // Without this check the loop below would pass on a face with no caption at all.
    ASSERT_FALSE(up.isEmpty());
    for (const QPoint& p : up)
        EXPECT_GE(p.x(), estimated);
}

TEST_F(ChannelButtons, ReleaseAndReturnClickButTheKeyGoesOnToTheWindow)
{
    KeyWindow window;
    window.resize(260, 60);
    // The window is the Qt parent and deletes the button, so there is no delete here.
    auto* button = new ButtonChanClass(&window);
    button->setGeometry(5, 5, 237, 20);
    channelLayout(*button);
    ASSERT_TRUE(DrawnControlTesting::showExposed(window));
    QSignalSpy clicked(button, &ButtonChanClass::Click);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_EQ(clicked.size(), 1);
    button->Event_MouseDown(1, 1);
    // The right and bottom limits are inclusive: (237, 20) on a 237 by 20 button still clicks,
    // while x 238 does not. With the mouse click above that makes two.
    button->Event_MouseUp(237, 20);
    button->Event_MouseDown(1, 1);
    button->Event_MouseUp(238, 5);
    EXPECT_EQ(clicked.size(), 2);

    // Return and Enter each add a click, from 2 to 4, and are still passed to the window. A
    // Button_Class keeps those two keys to itself.
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter);
    QTest::keyClick(button, Qt::Key_A);
    EXPECT_EQ(clicked.size(), 4);
    EXPECT_EQ(window.keys, (QList<int>{Qt::Key_Return, Qt::Key_Enter, Qt::Key_A}));
}

TEST_F(ChannelButtons, FocusSpeaksAndRings)
{
    ButtonChanClass button;
    button.resize(237, 20);
    channelLayout(button);
    button.mCaption = QStringLiteral("02:   5   Organ");
    button.Event_Paint();
    // SpeakText is shared by the whole program and may still hold what an earlier test spoke.
    Speech_Module::SpeakText.clear();
    button.Event_GotFocus();
    EXPECT_EQ(Speech_Module::SpeakText, QStringLiteral("02:   5   Organ"));
    // The ring is one pixel smaller than the button each way, so on 237 by 20 its lower right
    // corner is at (235, 18).
    EXPECT_EQ(at(button.Surface(), 235, 18), rgb(0, 255, 255));
    button.Event_LostFocus();
    EXPECT_NE(at(button.Surface(), 235, 18), rgb(0, 255, 255));
}

TEST_F(ChannelButtons, MovingTheCurrentChannelSwapsTheHighlight)
{
    ButtonChanClass previous, next;
    for (ButtonChanClass* b : {&previous, &next}) {
        b->resize(237, 20);
        channelLayout(*b);
    }
    // Starts the old button in the highlighted state, 10 above the layout's 21, 21, 30. The move
    // must bring it back to the layout's values and raise the new button by the same 10.
    previous.RC = previous.GC = 31;
    previous.BC = 40;
    previous.Selected = previous.Bold = true;
    ButtonChanClass::MoveCurrentChannel(&previous, &next);
    EXPECT_EQ(std::tie(previous.RC, previous.GC, previous.BC), std::make_tuple(21, 21, 30));
    EXPECT_FALSE(previous.Selected || previous.Bold);
    EXPECT_FALSE(previous.showsPressed());
    EXPECT_EQ(std::tie(next.RC, next.GC, next.BC), std::make_tuple(31, 31, 40));
    EXPECT_TRUE(next.Selected && next.Bold);
    EXPECT_TRUE(next.showsPressed());
    ButtonChanClass::MoveCurrentChannel(&next, &next);
    EXPECT_TRUE(next.Bold) << "the same channel again changes nothing";
}


// ---------------------------------------------------------------------------
// LayButtonClass

TEST(LayButtonClass, FacesHaveALitTopAndTheCaptionAtFour)
{
    LayButtonClass button;
    button.resize(160, 20);
    // Font size 11 with offset 3 puts the baseline at y 14, the value given to textPixels below.
    layerLayout(button, 11, 3);
    button.setCaption(QStringLiteral("1    Dark Brass"));
    EXPECT_EQ(button.CapLeft, 6);
    button.PicUp();
    const QImage& s = button.Surface();
    // Worked from the base 11, 24, 38: the top line adds 96, gradient row 0 adds 32, and row 10
    // adds 2 because the gradient falls by 3 a row. The outer edge is grey 39.
    const FaceCase up[] = {
        {"lit top", 80, 0, rgb(107, 120, 134)},     {"top line ends at W - 2", 158, 0, rgb(107, 120, 134)},
        {"corner keeps the gradient", 0, 0, rgb(43, 56, 70)}, {"corner keeps the gradient", 159, 0, rgb(43, 56, 70)},
        {"gradient row 10", 150, 10, rgb(13, 26, 40)}, {"outer edge", 159, 10, rgb(39)},
    };
    for (const FaceCase& c : up)
        EXPECT_EQ(at(s, c.x, c.y), c.colour) << c.what;
    const QList<QPoint> text = pixelsOf(s, rgb(255, 255, 255));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(text, textPixels(button.size(), DrawingHelpers::PixelFont(11, false), 4, 14, button.mCaption))
        << "at x 4 whatever NotCentered and CapLeft say, baseline at FontSize + FondOffset";

    button.PicDn();
    EXPECT_EQ(at(button.Surface(), 150, 10), rgb(23, 36, 50));
    EXPECT_EQ(at(button.Surface(), 80, 0), rgb(0, 0, 0)) << "dark top edge, clamped";
    EXPECT_EQ(at(button.Surface(), 0, 0), rgb(43, 56, 70)) << "drawn straight over the released face";
    EXPECT_EQ(pixelsOf(button.Surface(), rgb(255, 255, 255)), shifted(text, 1, 1));
}

TEST(LayButtonClass, LongCaptionIsCutAtTheRightAndASmallButtonHasItsBaselineAtFontSize)
{
    LayButtonClass button;
    button.resize(169, 15);
    layerLayout(button, 10, 0);
    button.setCaption(QStringLiteral("1    A NAME THAT IS FAR TOO LONG FOR THE LIST"));
    button.PicUp();
    const QList<QPoint> text = pixelsOf(button.Surface(), rgb(255, 255, 255));
    // textPixels draws on an image of the same size, so its text is cut at the same right edge and
    // the two lists can be compared whole.
    EXPECT_EQ(text, textPixels(button.size(), DrawingHelpers::PixelFont(10, false), 4, 10, button.mCaption))
        << "baseline at y 10";
    // A copy is kept because the next PicUp draws the bare face on the button's surface. Any pixel
    // that differs then belongs to the caption, soft edges included.
    const QImage withCaption = button.Surface().copy();
    button.mCaption.clear();
    button.PicUp();
    int right = 0;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 169; ++x)
            if (withCaption.pixel(x, y) != button.Surface().pixel(x, y))
                right = std::max(right, x);
    EXPECT_GE(right, 160) << "the caption runs to the right edge";
}

TEST(LayButtonClass, LatchedButtonLosingTheFocusIsDrawnReleasedUntilTheNextPaint)
{
    LayButtonClass button;
    button.resize(203, 20);
    layerLayout(button, 11, 3);
    button.iTalk = QStringLiteral("Zone");
    button.mCaption = QStringLiteral("2    0012  Strings");
    button.SetValue(true);
    EXPECT_TRUE(button.showsPressed());
    Speech_Module::SpeakText.clear();
    button.Event_GotFocus();
    EXPECT_EQ(Speech_Module::SpeakText, QStringLiteral("Zone 2    0012  Strings"));
    EXPECT_EQ(at(button.Surface(), 0, 9), rgb(0, 255, 255));
    // Losing the focus draws the released face without looking at the latch. The value itself is
    // kept, so the paint that follows shows the button pressed again.
    button.Event_LostFocus();
    EXPECT_FALSE(button.showsPressed());
    EXPECT_NE(at(button.Surface(), 0, 9), rgb(0, 255, 255));
    button.Event_Paint();
    EXPECT_TRUE(button.showsPressed());

    // With nothing in iTalk the separating space is still spoken. SpeakText is not cleared before
    // this focus, so the match also shows that the text is replaced, not appended.
    button.iTalk.clear();
    button.Event_GotFocus();
    EXPECT_EQ(Speech_Module::SpeakText, QStringLiteral(" 2    0012  Strings"));
}

TEST(LayButtonClass, QtClicksAndKeysClickTheKeyGoesOnToTheWindow)
{
    KeyWindow window;
    window.resize(200, 60);
    auto* button = new LayButtonClass(&window);
    button->setGeometry(5, 5, 160, 20);
    layerLayout(*button, 11, 3);
    ASSERT_TRUE(DrawnControlTesting::showExposed(window));
    QSignalSpy clicked(button, &LayButtonClass::Click);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(80, 10));
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_FALSE(button->showsPressed());
    button->mValue = true;
    button->Event_MouseDown(3, 3);
    // One pixel beyond the inclusive limit of 160, so there is no click, yet the resting face is
    // still drawn from mValue.
    button->Event_MouseUp(161, 10);
    EXPECT_EQ(clicked.size(), 1) << "released off the button";
    EXPECT_TRUE(button->showsPressed()) << "latched rests pressed";
    button->Event_MouseDown(3, 3);
    button->Event_MouseUp(160, 20);
    EXPECT_EQ(clicked.size(), 2);

    // Return both clicks and reaches the window; Z just reaches the window, so the count goes up
    // by one.
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Z);
    EXPECT_EQ(clicked.size(), 3);
    EXPECT_EQ(window.keys, (QList<int>{Qt::Key_Return, Qt::Key_Z}));
}

} // namespace
