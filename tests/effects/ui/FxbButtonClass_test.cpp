// The effect box button: its two faces follow the latch and the pointer, a
// release on the button and Return or Enter click it, and the focus speaks
// and rings it.
#include "effects/ui/FxbButtonClass.h"

#include "app/Speech_Module.h"
#include "controls/ui/FXPresetFaces.h"

#include "../../controls/ui/DrawnControlTesting.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

// The face FXP_PicUp or FXP_PicDn draws for the texts.
QImage face(bool pressed, const QString& caption, const QString& type)
{
    QImage image(FXPresetNamesModule::FaceWidth, FXPresetNamesModule::FaceHeight,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter g(&image);
    if (pressed)
        FXPresetNamesModule::FXP_PicDn(g, caption, type);
    else
        FXPresetNamesModule::FXP_PicUp(g, caption, type);
    return image;
}

class KeyWindow : public QWidget {
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

class BoxButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(260, 60);
        button = new FxbButtonClass(&window);
        button->move(10, 10);
        button->mCaption = "Plate Reverb";
        button->mTypeCaption = "3";
        ASSERT_TRUE(DrawnControlTesting::showExposed(window));
        QCoreApplication::processEvents();
    }
    QImage shown() const { return button->Surface().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

    KeyWindow window;
    FxbButtonClass* button = nullptr;
};

TEST_F(BoxButton, PressAndReleaseInsideClickOnceAndOutsideOnlyRedraw)
{
    QSignalSpy clicked(button, &FxbButtonClass::Click);
    struct Case {
        QPoint release;
        int clicks;
    };
    // The right and bottom edges still count as inside.
    const Case cases[] = {{{90, 10}, 1}, {{185, 20}, 1}, {{186, 10}, 0}, {{-1, 10}, 0}, {{90, 21}, 0}};
    int expected = 0;
    for (const Case& c : cases) {
        button->Event_MouseDown(5, 5);
        EXPECT_EQ(shown(), face(true, "Plate Reverb", "3"));
        button->Event_MouseUp(c.release.x(), c.release.y());
        expected += c.clicks;
        EXPECT_EQ(clicked.size(), expected) << c.release.x() << "," << c.release.y();
        EXPECT_EQ(shown(), face(false, "Plate Reverb", "3")) << "the face is redrawn either way";
    }

    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(90, 10));
    EXPECT_EQ(clicked.size(), expected + 1);
}

TEST_F(BoxButton, ASelectedButtonIsDrawnPressedAfterReleaseAndOnRepaint)
{
    button->SetValue(true);
    EXPECT_TRUE(button->showsPressed());
    button->Event_MouseDown(5, 5);
    button->Event_MouseUp(90, 10);
    EXPECT_EQ(shown(), face(true, "Plate Reverb", "3"));

    // The paint PicUp asks for shows what it drew; a paint the window asks
    // for draws the face from the selection.
    button->PicUp();
    button->repaint();
    button->repaint();
    EXPECT_EQ(shown(), face(true, "Plate Reverb", "3"));

    button->SetValue(false);
    EXPECT_EQ(shown(), face(false, "Plate Reverb", "3"));
}

TEST_F(BoxButton, ReturnAndEnterClickAndStillReachTheWindow)
{
    QSignalSpy clicked(button, &FxbButtonClass::Click);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter);
    QTest::keyClick(button, Qt::Key_A);
    EXPECT_EQ(clicked.size(), 2);
    EXPECT_EQ(window.keys, (QList<int>{Qt::Key_Return, Qt::Key_Enter, Qt::Key_A}));
}

TEST_F(BoxButton, FocusSpeaksABlankAndTheCaptionAndDrawsACyanFrameThatLosingItRemoves)
{
    Speech_Module::SpeakText.clear();
    button->mValue = true;
    button->Event_GotFocus();
    EXPECT_EQ(Speech_Module::SpeakText, " Plate Reverb");
    const QImage ringed = shown();
    EXPECT_EQ(ringed.pixel(0, 0), DrawnControlTesting::Cyan);
    EXPECT_EQ(ringed.pixel(183, 10), DrawnControlTesting::Cyan);
    EXPECT_EQ(ringed.pixel(90, 18), DrawnControlTesting::Cyan);

    button->Event_LostFocus();
    EXPECT_EQ(shown(), face(false, "Plate Reverb", "3")) << "released even while selected";
}

TEST_F(BoxButton, CaptionDrawsAtOnceButTheTypeCaptionWaitsForTheNextFace)
{
    button->setCaption("Chorus");
    EXPECT_EQ(shown(), face(false, "Chorus", "3"));
    button->setTypeCaption("12");
    EXPECT_EQ(button->TypeCaption(), "12");
    EXPECT_EQ(shown(), face(false, "Chorus", "3"));
    button->PicDn();
    EXPECT_EQ(shown(), face(true, "Chorus", "12"));
}

TEST(FxbButtonClass, ANeverShownButtonOnlyStoresItsCaption)
{
    FxbButtonClass button;
    button.setCaption("Delay");
    button.SetValue(true);
    EXPECT_EQ(button.Caption(), "Delay");
    EXPECT_TRUE(button.Surface().isNull());
}

} // namespace
