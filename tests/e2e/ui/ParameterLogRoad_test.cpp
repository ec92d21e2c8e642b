// The parameter-message log of a started editor against the keyboard
// emulator: with the log open and switched on, the throughput test's steps
// are listed line by line, each one a parameter message the keyboard took,
// in the order it took them.
#include "e2e/ui/EmulatedKeyboard.h"

#include "controls/ui/LabelClass.h"
#include "device/ControlRuns.h"
#include "tools/Debug_Module.h"
#include "tools/ui/DebNRPN.h"
#include "tools/ui/TestWPX.h"

#include <QListWidget>

namespace {

using namespace e2e;
using ControlRuns::Parameter;

class ParameterLogRoad : public EmulatedKeyboard {
protected:
    ~ParameterLogRoad() override { Debug_Module::DEBUGNRPN_WIN = false; }

    // The log's line for a message as the keyboard read it.
    static QString line(const Parameter& p)
    {
        const auto hex = [](int byte) { return QString::number(byte, 16).toUpper(); };
        return QStringLiteral("DOM: %1 LAY: %2 SEG: %3 INS: %4 PAG: %5 Param Value Sent MSB: %6 LSB: %7")
            .arg(p.page)
            .arg(p.c111)
            .arg(p.c112)
            .arg(p.c113)
            .arg(p.c114)
            .arg(hex(ControlRuns::high(p.value)), hex(ControlRuns::low(p.value)));
    }
};

TEST_F(ParameterLogRoad, EachLoggedLineIsAParameterMessageTheKeyboardTookInOrder)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    chooseDeveloperItem("DebugNRPNMonitor");
    chooseDeveloperItem("DebugNRPNStaturONOFF");
    chooseDeveloperItem("DebugWPXIOTest");
    ASSERT_NE(DebNRPN::existing(), nullptr);
    ASSERT_NE(TestWPX::existing(), nullptr);
    ASSERT_TRUE(Debug_Module::DEBUGNRPN_WIN);
    const QListWidget& log = *DebNRPN::existing()->ListN;
    ASSERT_EQ(log.count(), 0);

    constexpr int Steps = 3;
    for (int step = 0; step < Steps; ++step)
        TestWPX::existing()->Timer1_Action();
    settle();

    const std::vector<Parameter> took = ControlRuns::parameters(emulator.received);
    ASSERT_EQ(log.count(), Steps * 32);
    ASSERT_GE(int(took.size()), log.count());
    const std::size_t first = took.size() - std::size_t(log.count());
    for (int row = 0; row < log.count(); ++row) {
        SCOPED_TRACE(row);
        const Parameter& p = took[first + std::size_t(row)];
        EXPECT_EQ(log.item(row)->text(), line(p));
        EXPECT_EQ(p.channel, row / 2 % 16);
    }
    // The last step's values are what the keyboard holds at those addresses.
    for (std::size_t i = took.size() - 32; i < took.size(); ++i) {
        const Parameter& p = took[i];
        EXPECT_EQ(emulator.keyboard().parameters.value({p.channel, p.page, p.c111, p.c112, p.c113, p.c114}), Steps);
    }
    EXPECT_EQ(TestWPX::existing()->NumS->Caption(), QString::number(Steps * 32));
}

} // namespace
