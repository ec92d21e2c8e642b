// The manual parameter-message window: what Send and the value bar put on
// the wire, what the address bars and the typed numbers do, the channel list.
#include "TrafficWindowFixture.h"

#include "device/ControlRuns.h"

#include "app/ui/App.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

namespace {

using namespace ControlRuns;

// Sets the bars and fields as a user would and compares the controllers that reach the back end.
// The expected lists come from ControlRuns: full for a message with its whole address, tail for
// the controllers that go out with each send.
class NRPNORAMATest : public TrafficWindowFixture {
protected:
    NRPNORAMA& open() { return openWindow<NRPNORAMA>("DebugNRPNORama"); }

    // Clears the record first, so the result holds only what the click on Send put out, not what
    // moving the value bar sent before it.
    Controls sendAndRead(NRPNORAMA& window)
    {
        backend.clearSent();
        QTest::mouseClick(window.BevelButton1, Qt::LeftButton);
        return asControls(backend.sent());
    }

    // The key press is what commits the text; setText by itself does not emit returnPressed.
    static void type(QLineEdit* field, const char* text)
    {
        field->setText(QLatin1String(text));
        QTest::keyClick(field, Qt::Key_Return);
    }
};

TEST_F(NRPNORAMATest, SendRightAfterOpeningUsesChannelZeroAndZeroFields)
{
    // Another message went before, so the whole address goes out.
    NRPN_Module::Send_NRPN(4, 9, 1, 2, 3, 4, 64, 0);
    NRPNORAMA& window = open();
    EXPECT_EQ(window.windowTitle(), "NRPN-O-RAMA");
    for (int k = 0; k < NRPNORAMA::Rows; ++k) {
        EXPECT_EQ(window.ScrollP[k]->value(), 0);
        EXPECT_EQ(window.TP[k]->text(), "0");
    }
    // The address differs from the one sent before opening, so zeros must go out as well. A window
    // that left them out would leave the receiver on the earlier address.
    EXPECT_EQ(sendAndRead(window), full(0, 0, 0, 0, 0, 0, 0));

    // Closing discards the window; the next one starts afresh.
    window.ScrollP[3]->setValue(44);
    QPointer<NRPNORAMA> alive(&window);
    window.close();
    flushDeletes();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(open().ScrollP[3]->value(), 0);
}

TEST_F(NRPNORAMATest, ValueGoesOutAsTwoHalvesOfValuePlus8192)
{
    NRPNORAMA& window = open();
    // Each half has 7 bits. -1 gives 8191 = 63 * 128 + 127, and 255 gives 8447 = 65 * 128 + 127.
    const struct {
        int value;
        int high;
        int low;
    } cases[] = {{0, 64, 0}, {-1, 63, 127}, {255, 65, 127}, {-127, 63, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        window.ScrollP[NRPNORAMA::ValueRow]->setValue(c.value);
        // The zero address matches the cache the fixture reset, so 110 to 113 stay out and only
        // 114 and the two value halves are sent.
        EXPECT_EQ(sendAndRead(window), (Controls{cc(0, 114, 0), cc(0, 118, c.high), cc(0, 119, c.low)}));
    }
}

TEST_F(NRPNORAMATest, DraggingTheValueSendsEachValueAndAddressBarsSendNothing)
{
    NRPNORAMA& window = open();
    QScrollBar* value = window.ScrollP[NRPNORAMA::ValueRow];
    value->setSliderDown(true);
    // The second 2 is sent again because the bar comes back to it from 3. Letting go of the slider
    // adds no fifth message.
    for (int position : {1, 2, 3, 2})
        value->setSliderPosition(position);
    value->setSliderDown(false);
    EXPECT_EQ(asControls(backend.sent()), tail(0, 0, 1) + tail(0, 0, 2) + tail(0, 0, 3) + tail(0, 0, 2));
    EXPECT_EQ(window.TP[NRPNORAMA::ValueRow]->text(), "2");

    backend.clearSent();
    window.ScrollP[4]->setValue(17);
    // One page step moves the bar from 0 to 20, the number expected in the text and on controller
    // 112 below.
    window.ScrollP[2]->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(asControls(backend.sent()), Controls{});
    EXPECT_EQ(window.TP[2]->text(), "20");
    // Row 2 goes out on 112 because it changed. Row 4 goes out on 114, which is part of the tail
    // and would be sent even if unchanged.
    EXPECT_EQ(sendAndRead(window), Controls{cc(0, 112, 20)} + tail(0, 17, 2)) << "the address goes out with the next send";
}

TEST_F(NRPNORAMATest, TypedNumbersMoveTheirBarOnlyWithinItsRange)
{
    // Each case starts with its bar at 5. A refused entry leaves the bar there and the typed text
    // as it is; an accepted one rewrites the text from the number, so "12.9" becomes "12". Address
    // rows take 0 to 127, the value row -127 to 255.
    const struct {
        const char* name;
        int row;
        const char* typed;
        int bar;
        const char* text;
    } cases[] = {
        {"address in range", 1, "127", 127, "127"},
        {"address below range", 1, "-1", 5, "-1"},
        {"address above range", 1, "128", 5, "128"},
        {"fraction dropped", 3, "12.9", 12, "12"},
        {"no number reads as 0", 0, "abc", 0, "0"},
        {"value at its lowest", 5, "-127", -127, "-127"},
        {"value below range", 5, "-128", 5, "-128"},
        {"value at its highest", 5, "255", 255, "255"},
        {"value above range", 5, "256", 5, "256"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NRPNORAMA& window = open();
        window.ScrollP[c.row]->setValue(5);
        backend.clearSent();
        type(window.TP[c.row], c.typed);
        EXPECT_EQ(window.ScrollP[c.row]->value(), c.bar);
        EXPECT_EQ(window.TP[c.row]->text(), c.text);
        const bool moved = c.bar != 5;
        EXPECT_EQ(backend.sent().isEmpty(), !(moved && c.row == NRPNORAMA::ValueRow))
            << "only a moved value bar sends";
        // Gives the next case a new window, with its bars back at 0.
        closeWindows();
    }

    NRPNORAMA& window = open();
    type(window.TP[NRPNORAMA::ValueRow], "-1");
    EXPECT_EQ(asControls(backend.sent()), tail(0, 0, -1));
    backend.clearSent();
    // The bar already stands at -1, so its value does not change and nothing is sent.
    type(window.TP[NRPNORAMA::ValueRow], "-1");
    EXPECT_EQ(asControls(backend.sent()), Controls{}) << "the bar holds the value already";
}

TEST_F(NRPNORAMATest, SendsDifferingOnlyInTheSegmentSendItAndTheTail)
{
    NRPNORAMA& window = open();
    // Five different non-zero numbers, so two address fields swapped on the way out would show.
    const int address[] = {3, 1, 2, 4, 5};
    for (int k = 0; k < 5; ++k)
        window.ScrollP[k]->setValue(address[k]);
    EXPECT_EQ(sendAndRead(window), full(0, 3, 1, 2, 4, 5, 0));
    window.ScrollP[2]->setValue(7);
    // The cache now holds the address just sent, so of 110 to 113 only 112 goes out again,
    // followed by the tail with the unchanged 5 on 114.
    EXPECT_EQ(sendAndRead(window), Controls{cc(0, 112, 7)} + tail(0, 5, 0));
}

TEST_F(NRPNORAMATest, ChannelComesFromAListThatCannotBeLeftEmpty)
{
    NRPNORAMA& window = open();
    EXPECT_FALSE(window.ChnBox->isEditable());
    ASSERT_EQ(window.ChnBox->count(), 16);
    EXPECT_EQ(window.ChnBox->itemText(0), "Channel 1");
    EXPECT_EQ(window.ChnBox->itemText(15), "Channel 16");
    window.ChnBox->setCurrentIndex(9);
    window.ScrollP[0]->setValue(2);
    // The list counts from 1 and the wire from 0: index 9 reads "Channel 10" and is sent as
    // channel 9.
    EXPECT_EQ(sendAndRead(window), full(9, 2, 0, 0, 0, 0, 0));
}

TEST_F(NRPNORAMATest, RendersTheWindow)
{
    NRPNORAMA& window = open();
    window.ScrollP[0]->setValue(2);
    window.ScrollP[4]->setValue(17);
    window.ScrollP[NRPNORAMA::ValueRow]->setValue(-12);
    render(window, "parameter-messages.png");
}

} // namespace
