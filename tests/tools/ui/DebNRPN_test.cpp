// The parameter-message log: what the parameter messages sent put in it,
// while it is open and its switch is on, and its two buttons.
#include "TrafficWindowFixture.h"

#include "app/Declaration_Module.h"
#include "app/ui/App.h"
#include "support/ListRows.h"
#include "tools/ParameterLog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace {

class DebNRPNTest : public TrafficWindowFixture {
protected:
    static DebNRPN& open() { return openWindow<DebNRPN>("DebugNRPNMonitor"); }
    static void sendCommonValue() { NRPN_Module::Send_NRPN(0, 1, 2, 0, 0, 30, 64, 5); }

    static constexpr const char* CommonLine = "DOM: 1 LAY: 2 SEG: 0 INS: 0 PAG: 30 Param Value Sent MSB: 40 LSB: 5";
};

TEST_F(DebNRPNTest, ListsEachMessageSentWhileOpenAndSwitchedOn)
{
    DebNRPN& window = open();
    EXPECT_EQ(window.windowTitle(), "NRPNs");
    EXPECT_EQ(window.size(), QSize(605, 300));
    EXPECT_EQ(Declaration_Module::DebNRPN_win, 1);

    sendCommonValue();
    EXPECT_EQ(ListRows(*window.ListN), QStringList()) << "the switch is off";

    App::Dispatch(QStringLiteral("DebugNRPNStaturONOFF"));
    ASSERT_TRUE(Debug_Module::DEBUGNRPN_WIN);
    sendCommonValue();
    // The same message again (only its value on the wire) and on another
    // channel: one row each, the same text, nothing merged.
    sendCommonValue();
    NRPN_Module::Send_NRPN(9, 1, 2, 0, 0, 30, 64, 5);
    // A message the primitive refuses to send is not listed.
    NRPN_Module::Send_NRPN(0, 1, 2, 0, 0, 30, 128, 5);
    EXPECT_EQ(ListRows(*window.ListN), QStringList({CommonLine, CommonLine, CommonLine}));

    App::Dispatch(QStringLiteral("DebugNRPNStaturONOFF"));
    sendCommonValue();
    EXPECT_EQ(ListRows(*window.ListN).size(), 3) << "switched off again";

    // Closed, the log goes with its rows and nothing is handed to it.
    App::Dispatch(QStringLiteral("DebugNRPNStaturONOFF"));
    QPointer<DebNRPN> alive(&window);
    window.close();
    EXPECT_EQ(Declaration_Module::DebNRPN_win, 0);
    EXPECT_FALSE(ParameterLog::Slot.installed());
    sendCommonValue();
    flushDeletes();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(ListRows(*open().ListN), QStringList());
}

TEST_F(DebNRPNTest, ClearEmptiesTheLogAndCopyChangesNothing)
{
    DebNRPN& window = open();
    QTest::mouseClick(window.BevelButton2, Qt::LeftButton);
    EXPECT_EQ(window.ListN->count(), 0) << "clearing an empty log";

    Debug_Module::DEBUGNRPN_WIN = true;
    sendCommonValue();
    NRPN_Module::Send_NRPN(0, 1, 2, 0, 0, 31, 16, 0);
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    EXPECT_EQ(window.BevelButton1->text(), "Copy to Clipbd");
    QTest::mouseClick(window.BevelButton1, Qt::LeftButton);
    EXPECT_EQ(ListRows(*window.ListN),
              QStringList({CommonLine, "DOM: 1 LAY: 2 SEG: 0 INS: 0 PAG: 31 Param Value Sent MSB: 10 LSB: 0"}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");

    EXPECT_EQ(window.BevelButton2->text(), "Clear");
    QTest::mouseClick(window.BevelButton2, Qt::LeftButton);
    EXPECT_EQ(window.ListN->count(), 0);
    sendCommonValue();
    EXPECT_EQ(ListRows(*window.ListN), QStringList({CommonLine})) << "the log goes on after a clear";
}

TEST_F(DebNRPNTest, Picture)
{
    DebNRPN& window = open();
    Debug_Module::DEBUGNRPN_WIN = true;
    for (int value = 0; value < 6; ++value)
        NRPN_Module::Send_NRPN(value % 3, 1, 0, value, 1, 55, 64 + value, value * 20);
    NRPN_Module::Send_NRPN(2, 2, 3, 0, 9, 127, 63, 127);
    render(window, "DebNRPN.png");
}

} // namespace
