#include "controls/ui/ParameterLAY.h"

#include "DrawnControlTesting.h"
#include "app/Speech_Module.h"
#include "controls/ui/Visual_Par_Module.h"
#include "main/Win_Manage_Module.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

struct LayerControl : ::testing::Test {
    QWidget parent;
    ParameterLAY* c = nullptr;
    void SetUp() override
    {
        Visual_Par_Module::LoadAllControlSupport();
        Win_Manage_Module::Pref_Control[0] = 1;
        parent.resize(300, 200);
        c = new ParameterLAY(&parent);
        c->Domain = -1;
    }
    void TearDown() override
    {
        Win_Manage_Module::Pref_Control[0] = 0;
        Speech_Module::SpeechON = false;
        Speech_Module::SpeakText.clear();
    }
    void open(int kind, int w, int h, int align = 0)
    {
        c->setGeometry(0, 0, w, h);
        c->CntType = kind;
        c->Align = align;
        c->ValueLabWidth = 60;
        c->Event_Open();
    }
    QRgb at(int x, int y) const { return c->surface().pixel(x, y) & 0xFFFFFF; }
};

// A value label under its caption answers only below the caption row, and
// its picture and text sit there too.
TEST_F(LayerControl, ValueLabelUnderTheCaptionOpensItsMenuBelowTheCaptionRow)
{
    open(ParameterLAY::ValueBox, 100, 34);
    QSignalSpy menu(c, &ParameterLAY::ShowMenu);
    EXPECT_FALSE(c->Event_MouseDown(50, 13, false));
    EXPECT_EQ(menu.count(), 0);
    EXPECT_FALSE(c->Event_MouseDown(50, 14, false));
    EXPECT_EQ(menu.count(), 1);

    c->SetValue(7);
    EXPECT_EQ(c->ValueLabel, QStringLiteral("7"));
    // The label's bevel edge is its top row, at 14 under a caption.
    EXPECT_EQ(at(30, 14), 0x463E40u);
}

// The caption shows only when asked for, and the paint event draws it again.
TEST_F(LayerControl, CaptionIsDrawnOnlyWhenTheControlHasOne)
{
    open(ParameterLAY::Led, 100, 34);
    c->CapLeft = 2;
    const auto captionPixels = [this] {
        int n = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 40; ++x)
                n += at(x, y) == 0xCBCBCBu || qAlpha(c->surface().pixel(x, y)) != 0 ? 1 : 0;
        return n;
    };
    c->SetCaption(QStringLiteral("Stereo"));
    EXPECT_EQ(captionPixels(), 0);
    c->HasCaption = true;
    c->Repaint();
    EXPECT_GT(captionPixels(), 0);
    EXPECT_EQ(c->caption, QStringLiteral("Stereo"));
}

// An LED takes presses on a 20 x 13 zone; a drag box under its caption starts
// 13 pixels down.
TEST_F(LayerControl, LedPressZoneAndDragBoxPlace)
{
    open(ParameterLAY::Led, 100, 34);
    EXPECT_EQ(c->KnLeft, 50);
    EXPECT_EQ(c->KnTop, 15);
    EXPECT_TRUE(c->Event_MouseDown(c->KnLeft + 19, c->KnTop + 12, false));
    c->Event_MouseUp(0, 0);
    EXPECT_FALSE(c->Event_MouseDown(c->KnLeft + 20, c->KnTop, false));
    EXPECT_FALSE(c->Event_MouseDown(c->KnLeft, c->KnTop + 13, false));

    open(ParameterLAY::DragBox, 100, 30);
    EXPECT_EQ(c->KnLeft, 20);
    EXPECT_EQ(c->KnTop, 13);
    EXPECT_FALSE(c->Event_MouseDown(30, 13, false));
    EXPECT_TRUE(c->Event_MouseDown(30, 14, false));
}

// Focus speaks the control when speech is on and rings it in cyan; losing
// it takes the ring away.
TEST_F(LayerControl, FocusSpeaksAndRingsTheControl)
{
    open(ParameterLAY::Led, 100, 34);
    c->setToolTip(QStringLiteral("Stereo"));
    c->SetValue(1);
    Speech_Module::SpeechON = true;
    c->InFocus();
    EXPECT_EQ(Speech_Module::SpeakText, QStringLiteral("Stereo ON"));
    EXPECT_EQ(at(0, 0), 0x00FFFFu);
    EXPECT_EQ(at(98, 32), 0x00FFFFu);
    EXPECT_NE(at(99, 33), 0x00FFFFu);
    c->Outfocus();
    EXPECT_EQ(qAlpha(c->surface().pixel(0, 0)), 0);

    open(ParameterLAY::Knob, 80, 80);
    c->caption = QStringLiteral("Level");
    c->SetMinMax(0, 127);
    c->SetValue(64);
    c->InFocus();
    EXPECT_EQ(Speech_Module::SpeakText, QStringLiteral("Level 64"));

    Speech_Module::SpeechON = false;
    Speech_Module::SpeakText.clear();
    c->InFocus();
    EXPECT_TRUE(Speech_Module::SpeakText.isEmpty());
    EXPECT_EQ(at(0, 0), 0x00FFFFu);
}

// Values set from code show without an event; ValueQ announces once; a value
// below the range is kept but not shown.
TEST_F(LayerControl, ValueSettersAndWhatTheyShow)
{
    open(ParameterLAY::DragBox, 100, 30);
    c->SetMinMax(0, 10);
    QSignalSpy changed(c, &ParameterLAY::ValueChanged);
    c->setValue(4);
    EXPECT_EQ(c->ValueLabel, QStringLiteral("4"));
    c->setValueQ(5);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 5);
    c->SetValue(-1);
    EXPECT_EQ(c->mValue, -1);
    EXPECT_EQ(c->ValueLabel, QStringLiteral("5"));
    c->PutValue(11);
    c->mValue = 10;
    c->Increment(1);
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
