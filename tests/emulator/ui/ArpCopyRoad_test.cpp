// The arpeggiator copy window over the virtual back end to the keyboard
// emulator: a stored program clicked in it leaves that program's
// arpeggiator in the keyboard's edit buffer of the current channel, as the
// emulator keeps it on its own; a copy the keyboard refuses is told once and
// leaves both sides with the arpeggiator they had.
#include "ArpeggiatorRoad.h"

#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"

#include "arpeggiator/ArpCopy.h"
#include "arpeggiator/ui/ArpLibWindow.h"
#include "controls/ui/QvsGridControl.h"
#include "model/NQ4Class.h"
#include "model/ProgramImageFixture.h"
#include "support/ScriptedSeams.h"

#include <QTest>

#include <gtest/gtest.h>

namespace arp_copy_road {

using namespace rt9emu;
using emulator_testing::hexOf;
using emulator_testing::waitFor;
namespace F = ProgramImageFixture;

class ArpCopyRoad : public ArpeggiatorRoad {
protected:
    void SetUp() override
    {
        ArpeggiatorRoad::SetUp();
        ArpLibWindow::Install();
        Declaration_Module::CUR_CHANNEL = 3;
        // The edited arpeggiator plays, so every copy goes switched on.
        Arp_Module::ARP_VAL[16] = 1;
    }
    void TearDown() override
    {
        ArpLib::Opener.Slot.clear();
        ArpLib::Forget();
        ArpeggiatorRoad::TearDown();
    }

    // Stores a program in the editor's image of the keyboard; returns its
    // arpeggiator block as the copy carries it.
    static QByteArray store(int number, const QByteArray& name, int mode, int steps)
    {
        const F::Program p = F::named(F::build({.arpMode = mode, .arpSteps = steps}), name);
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[std::size_t(number)].CopyFrom(p.image);
        QByteArray block = p.arp;
        block[6] = char(1);
        return block;
    }
    QByteArray keyboardArp() { return emulator.keyboard().block(wire::Address{2, 0, 3, 6, 0}).data; }
    static void click(ArpLibWindow& w, int row)
    {
        QTest::mouseClick(w.ABGrid, Qt::LeftButton, Qt::NoModifier, QPoint(60, 24 + row * 20 + 10));
    }

    ScriptedDialogs dialogs;
};

TEST_F(ArpCopyRoad, AProgramClickedLeavesItsArpeggiatorInTheEditBufferAndARefusedOneLeavesItAsItWas)
{
    const QByteArray pulse = store(40, "Pulse", 1, 3);
    store(41, "Chord", 0, 0);
    ArpLib::ShowMe();
    ArpLibWindow& w = *ArpLibWindow::existing();

    click(w, 0);
    EXPECT_TRUE(waitFor([&] { return keyboardArp() == pulse && !ArpLib::Waiting(); })) << hexOf(keyboardArp());
    EXPECT_EQ(keyboardArp().size(), 86) << "three steps behind the 74 bytes";
    EXPECT_EQ(edited(3).DAT_ARP, pulse);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    emulator.faults.refuseNextStore = true;
    click(w, 1);
    EXPECT_TRUE(waitFor([&] { return !dialogs.messages.isEmpty(); }));
    EXPECT_EQ(dialogs.messages, QStringList{ArpLib::RefusalText(41, 3)});
    EXPECT_EQ(keyboardArp(), pulse);
    EXPECT_EQ(edited(3).DAT_ARP, pulse) << "the editor keeps what the keyboard plays";
}

} // namespace arp_copy_road
