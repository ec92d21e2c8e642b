// The FX transfer progress window: the line each step shows, the first
// request it sends, and ending the transfer from the window.
#include "../DeviceWire.h"

#include "app/Declaration_Module.h"
#include "device/ObjectModule.h"
#include "effects/FXBoxObjClass.h"
#include "effects/New_FXModule.h"
#include "effects/ui/RecFXWindow.h"
#include "device/FIFOClass.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

namespace {

using namespace device_wire;

// Channel and chain are process-wide statics, so SetUp picks them for each test and TearDown puts
// them back to 0, with the window deleted and the shared objects released before the base fixture
// ends.
class RecFXWindowTest : public KeyboardOutput {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns from that function alone; the macro makes this
        // one return too, before it installs anything on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        RecFXWindow::Install();
        Declaration_Module::CUR_CHANNEL = 3;
        ObjectModule::Cur_Chain = 2;
    }
    void TearDown() override
    {
        RecFX::Close();
        RecFX::Window.clear();
        delete RecFXWindow::existing();
        RecFX::FlagX = RecFX::Exchange_A = RecFX::Exchange_B = 0;
        RecFX::Stat.clear();
        FX_menu_Module::Exchange_FXBox.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::CUR_CHANNEL = 0;
        ObjectModule::Cur_Chain = 0;
        KeyboardOutput::TearDown();
    }

    static RecFXWindow& window() { return RecFXWindow::instance(); }
    static QString line() { return window().Stat->text(); }
};

QByteArray chainRequest() { return dumpRequest(13, 0, 3, 0, 2); }
// Boxes count from 0 here and the fourth argument is offset by 16, so box 4 asks for 20; a chain
// request has 0 in that place.
QByteArray boxRequest(int box) { return dumpRequest(13, 0, 3, 16 + box, 2); }

TEST_F(RecFXWindowTest, EachStepShowsItsLineAndSendsItsFirstRequest)
{
    // The lines show box numbers one higher than the arguments: step 111 with 2 and 3 reads "3 and
    // 4". Step 117 takes its number from b, so 12 and 5 give "Box 6".
    const struct {
        int step, a, b;
        QString line;
        QByteArray request;
    } cases[] = {
        {110, 4, 0, "Copying FX Box 5", boxRequest(4)},
        {111, 2, 3, "Moving Boxes 3 and 4", chainRequest()},
        {113, 0, 15, "Requesting Boxes 1 and 16", chainRequest()},
        {115, 7, 0, "Requesting Box 8", chainRequest()},
        {117, 12, 5, "Sending Box 6", chainRequest()},
        {1015, 2, 0, "Sending FX Mod Info ", chainRequest()},
    };
    for (const auto& c : cases) {
        // Without this the exact list comparison below would also see the requests of earlier
        // rows.
        backend.clearSent();
        RecFX::ShowMe(c.step, c.a, c.b);
        EXPECT_TRUE(window().isVisible()) << c.step;
        EXPECT_EQ(line(), c.line) << c.step;
        EXPECT_EQ(backend.sent(), QList<QByteArray>{c.request}) << c.step;
        EXPECT_TRUE(New_FXModule::RecFX_ON) << c.step;
        RecFX::Close();
        EXPECT_FALSE(window().isVisible()) << c.step;
    }
    EXPECT_EQ(window().windowTitle(), "Receiving");
    EXPECT_EQ(window().size(), QSize(302, 36));
    // The label starts at x 10 and is 292 wide, so it ends at 302, the window's right edge.
    EXPECT_EQ(window().Stat->geometry(), QRect(10, 10, 292, 20));
}

TEST_F(RecFXWindowTest, AMoveStartsWithAnEmptyExchange)
{
    FX_menu_Module::Exchange_FXBox = std::make_shared<FXBoxObjClass>();
    // The marker tells a cleared exchange from one left as it was.
    FX_menu_Module::Exchange_FXBox->DATAX[0] = "old";
    RecFX::ShowMe(111, 2, 3);
    ASSERT_TRUE(FX_menu_Module::Exchange_FXBox);
    EXPECT_TRUE(FX_menu_Module::Exchange_FXBox->DATAX[0].isEmpty());
}

// A step taken while the window shows changes the same window in place; a
// refresh of the whole chain keeps the line and asks for the chain.
TEST_F(RecFXWindowTest, AFollowingStepUpdatesTheWindowShown)
{
    RecFX::ShowMe(117, 12, 5);
    RecFXWindow* shown = &window();
    // This text belongs to no step, so finding it after step 0 proves that step wrote no line of
    // its own.
    RecFX::SetStat("Base: Big Hall");
    backend.clearSent();
    RecFX::ShowMe(0, 0, 0);
    EXPECT_EQ(&window(), shown);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(line(), "Base: Big Hall");
    EXPECT_EQ(RecFX::FlagX, 0);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{chainRequest()});
}

TEST_F(RecFXWindowTest, EscOrAClickEndsTheTransfer)
{
    RecFX::ShowMe(115, 1, 0);
    // An unrelated key goes first, to show that Escape is what closes the window.
    QTest::keyClick(&window(), Qt::Key_A);
    EXPECT_TRUE(New_FXModule::RecFX_ON) << "other keys do nothing";
    EXPECT_TRUE(window().isVisible());
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_FALSE(New_FXModule::RecFX_ON);
    EXPECT_FALSE(window().isVisible());

    // The label covers most of the window, so a click has to work on both widgets.
    for (QWidget* target : {static_cast<QWidget*>(&window()), static_cast<QWidget*>(window().Stat)}) {
        RecFX::ShowMe(115, 1, 0);
        // Set by hand so that the 0 expected below is a reset and not the value it already had.
        NQ4_MIDI_Declarations_Module::FIFO->RecType = 5;
        QTest::mouseClick(target, Qt::LeftButton);
        EXPECT_FALSE(New_FXModule::RecFX_ON) << target->objectName().toStdString();
        EXPECT_EQ(NQ4_MIDI_Declarations_Module::FIFO->RecType, 0);
        EXPECT_FALSE(window().isVisible());
    }
}

} // namespace
