// The asking before a send of many over a real MIDI server: the keyboard
// emulator runs as a program of its own on JACK ports, holding user programs
// 1025 to 1032 with "Other 1030" in place of its stand-in there, and the
// editor, connected to it by the names kept in its MIDI settings file, asks
// about every number a send would store into. One progress panel, run
// modally as the desktop runs it, asks them one after another: each number
// is answered, named as the keyboard names its object, and filed where the
// editor held nothing.
#include "JackEmulatorRoad.h"

#include "emulator/ui/ModalRuns.h"
#include "support/ScriptedSeams.h"

#include "device/BulkStore.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/M_BAR_PN_Panel.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace jack_send_of_many_asking {
namespace {

constexpr int First = 1025, Last = 1032;

class JackSendOfManyAsking : public JackEmulatorRoad {
protected:
    void SetUp() override { startRoad({"--programs", "1025-1032", "--other-program", "1030"}); }
};

TEST_F(JackSendOfManyAsking, OnePanelAsksEveryNumberAndNamesWhatTheKeyboardHolds)
{
#if RT9_TEST_JACK
    ScriptedDialogs dialogs;
    dialogs.onModal = [](QObject* window) { emulator_testing::runUntilClosed(window); };
    M_BAR_PN::Panel::install();
    const auto uninstall = qScopeGuard([] { M_BAR_PN::Panel::uninstall(); });
    std::vector<BulkStore::Target> plan;
    for (int number = First; number <= Last; ++number)
        plan.push_back({TransferType::Program, number, "Sent", QByteArray(300, 's')});

    const BulkStore::Findings findings = BulkStore::Occupants(plan);

    EXPECT_FALSE(findings.stopped);
    EXPECT_EQ(findings.asked, Last - First + 1);
    EXPECT_EQ(dialogs.modalWindows, QStringList{"M_BAR_PN"}) << "one panel for the whole asking";
    QStringList named, expected;
    for (const BulkStore::Occupant& occupant : findings.occupants)
        named << (occupant.holds == BulkStore::Holds::Other ? occupant.name : QStringLiteral("?"));
    for (int number = First; number <= Last; ++number)
        expected << (number == 1030 ? QStringLiteral("Other 1030") : QStringLiteral("Program %1").arg(number));
    EXPECT_EQ(named, expected);
    for (int number = First; number <= Last; ++number)
        EXPECT_TRUE(Declaration_Module::NQ4OBJ->Read(TransferType::Program, number))
            << number << ": what the keyboard named is filed where the editor held nothing";
#endif
}

} // namespace
} // namespace jack_send_of_many_asking
