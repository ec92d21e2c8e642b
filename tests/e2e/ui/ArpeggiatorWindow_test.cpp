// The arpeggiator window in a started editor against the keyboard emulator:
// it shows the keyboard's block without sending any of it back, and a
// "Latch" chosen from the menu a click on its value opens reaches the
// channel's program, through the change handling start-up installs.
#include "e2e/ui/EmulatedKeyboard.h"

#include "arpeggiator/ArpBlocks.h"

#include "app/Declaration_Module.h"
#include "arpeggiator/ArpParameters.h"
#include "arpeggiator/Arp_Module.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/ArpPanelPoints.h"
#include "arpeggiator/ui/Arp_Con.h"
#include "arpeggiator/ui/SeqClass.h"
#include "support/ScriptedSeams.h"

namespace arpeggiator_window_e2e {

using namespace e2e;

class ArpeggiatorWindowE2E : public EmulatedKeyboard {
protected:
    void TearDown() override { endProcess(); }
    // The program arpeggiator parameters (page 1, segment 6) the keyboard
    // was sent.
    using Sent = QMap<rt9emu::KeyboardState::ParameterAddress, int>;
    Sent programArpSent()
    {
        Sent sent;
        const auto& all = emulator.keyboard().parameters;
        for (auto it = all.begin(); it != all.end(); ++it)
            if (it.key()[1] == 1 && it.key()[3] == 6)
                sent.insert(it.key(), it.value());
        return sent;
    }
};

TEST_F(ArpeggiatorWindowE2E, ALatchClickedOnTheKeyboardsArpeggiatorReachesTheChannelsProgram)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const int channel = Declaration_Module::CUR_CHANNEL;
    emulator.keyboard().block({2, 0, channel, 6, 0}).data = stepBlock(3, -1, 5);

    ArpEdit::showMe(ParameterFamily::ProgramCommon);
    ArpEdit& arp = *ArpEdit::existing();
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(&arp, &activation);
    const SeqClassModel& grid = arp.ArpSeq->Model();
    ASSERT_TRUE(waitFor([&] { return grid.NumOfSteps == 3 && grid.ValueNOTE[0] == 5; }));
    EXPECT_TRUE(programArpSent().isEmpty()) << "the load sends nothing back";

    AnsweringMenu menu;
    menu.path = {QStringLiteral("Auto")};
    QTest::mouseClick(arp.ArpX, Qt::LeftButton, Qt::NoModifier,
                      arp_panel::onValue(*arp.ArpX, ArpParameters::Latch));
    ASSERT_FALSE(menu.shown.isEmpty()) << "the latch modes are offered";
    EXPECT_EQ(menu.shown.first().caption, QStringLiteral("Keys"));
    const Sent latchAuto{{{channel, 1, 0, 6, 0, 3}, 4}};
    EXPECT_TRUE(waitFor([&] { return programArpSent() == latchAuto; })) << programArpSent().size();
}

} // namespace arpeggiator_window_e2e
