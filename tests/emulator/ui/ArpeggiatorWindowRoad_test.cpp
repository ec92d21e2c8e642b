// The arpeggiator editor window against the keyboard emulator: opened for a
// program, it asks for the channel's arpeggiator block and shows its steps
// without sending any back; a dragged step and a wheel step reach the
// emulator with the step as instance; a lost reply or a damaged block leaves
// the window showing what it showed, and the next activation still works.
#include "ArpeggiatorRoad.h"

#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"
#include "emulator/Wire.h"

#include "arpeggiator/ArpBlocks.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/SeqClass.h"
#include "controls/ControlPreferences.h"

#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace arpeggiator_window_road {

using namespace rt9emu;
using emulator_testing::waitFor;
using Address = KeyboardState::ParameterAddress;

class ArpeggiatorWindowRoad : public ArpeggiatorRoad {
protected:
    void SetUp() override
    {
        ArpeggiatorRoad::SetUp();
        Declaration_Module::CUR_CHANNEL = 2;
        keyboardArp() = stepBlock(3, -1, 5);
    }
    void TearDown() override
    {
        ControlPreferences::Pref_Control[0] = 0;
        delete ArpEdit::existing();
        QCoreApplication::processEvents();
        ArpeggiatorRoad::TearDown();
    }
    QByteArray& keyboardArp() { return emulator.keyboard().block(wire::Address{2, 0, 2, 6, 0}).data; }
    static std::vector<int> notes(const ArpEdit& w)
    {
        const SeqClassModel& g = w.ArpSeq->Model();
        return {g.ValueNOTE.begin(), g.ValueNOTE.begin() + g.NumOfSteps};
    }
    void activate(ArpEdit& w)
    {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activation);
    }
    // The window opened for the program, showing the keyboard's three steps.
    ArpEdit& opened()
    {
        ArpEdit::showMe(ParameterFamily::ProgramCommon);
        ArpEdit& w = *ArpEdit::existing();
        activate(w);
        EXPECT_TRUE(waitFor([&] { return notes(w) == std::vector<int>{5, 6, 7}; }));
        return w;
    }
};

TEST_F(ArpeggiatorWindowRoad, TheProgramsBlockIsShownAndGridEditsReachTheKeyboard)
{
    ArpEdit& w = opened();
    EXPECT_TRUE(w.ArpSeq->isVisible()) << "step sequencer";
    EXPECT_TRUE(emulator.keyboard().parameters.isEmpty()) << "nothing of the load went back";

    // A note dragged up, then a velocity stepped by the wheel.
    const SeqClassModel& g = w.ArpSeq->Model();
    const int noteY = (g.BandTop(SeqClassModel::RowNote) + g.BandTop(SeqClassModel::RowNote + 1)) / 2;
    QTest::mousePress(w.ArpSeq, Qt::LeftButton, {}, QPoint(10, noteY));
    QTest::mouseMove(w.ArpSeq, QPoint(10, noteY - 21));
    QTest::mouseRelease(w.ArpSeq, Qt::LeftButton, {}, QPoint(10, noteY - 21));
    ASSERT_NE(g.ValueNOTE[0], 5);
    EXPECT_TRUE(waitFor([&] { return emulator.keyboard().parameters.value(Address{2, 1, 0, 6, 0, 34}, 999)
                                     == g.ValueNOTE[0]; }));
    ControlPreferences::Pref_Control[0] = 1;  // one unit a notch
    const QPoint vel(36 + 10, g.BandTop(SeqClassModel::RowVelocity) + 20);
    QWheelEvent wheel(vel, w.ArpSeq->mapToGlobal(QPointF(vel)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.ArpSeq, &wheel);
    ASSERT_NE(g.ValueVEL[1], 101);
    EXPECT_TRUE(waitFor([&] { return emulator.keyboard().parameters.value(Address{2, 1, 0, 6, 1, 35}, 999)
                                     == g.ValueVEL[1]; }));
}

TEST_F(ArpeggiatorWindowRoad, ALostReplyOrADamagedBlockLeavesTheWindowAsItWas)
{
    ArpEdit& w = opened();
    QByteArray manySteps = stepBlock(3, -1, 9);
    manySteps[51] = char(255);
    const struct {
        const char* name;
        QByteArray block;
    } damaged[] = {
        {"255 steps", manySteps},
        {"cut before its steps", stepBlock(3, -1, 9).left(60)},
        {"shorter than its common fields", stepBlock(3, -1, 9).left(40)},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.name);
        keyboardArp() = c.block;
        activate(w);
        ASSERT_TRUE(waitFor([&] { return edited(2).DAT_ARP == c.block; })) << "the reply came";
        EXPECT_EQ(notes(w), (std::vector<int>{5, 6, 7}));
        EXPECT_TRUE(w.ArpSeq->isVisible());
    }

    keyboardArp() = stepBlock(3, -1, 9);
    emulator.faults.dropNextReply = true;
    activate(w);
    EXPECT_EQ(notes(w), (std::vector<int>{5, 6, 7}));
    activate(w);
    EXPECT_TRUE(waitFor([&] { return notes(w) == std::vector<int>{9, 10, 11}; }))
        << "the lost reply leaves nothing waiting for it";
}

} // namespace arpeggiator_window_road
