// A reception of the receive engine against the emulator, when the keyboard
// is slow and when it stops answering: the time limit waits afresh for each
// reply asked for, so a long bank goes on while its replies come, and it ends
// the reception once they stop, with what was received kept and nothing of
// a late reply taken.
#include "support/WholeImages.h"
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"
#include "emulator/ReplyGate.h"
#include "emulator/TransferRoad.h"
#include "emulator/Wire.h"

#include "app/Declaration_Module_Objects.h"
#include "device/FIFOClass.h"
#include "device/ProtocolNumbers.h"
#include "device/ReceptionControls.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "model/ObjAlgClass.h"
#include "platform/VirtualMidiBackend.h"

#include <QScopeGuard>
#include <QTimer>

#include <gtest/gtest.h>

// Named for the unity build, which joins the emulator's test files.
namespace unanswered_reception {
namespace {

using emulator_testing::waitFor;

constexpr int AlgorithmDump = 5;  // the dump type of an algorithm
// Long enough that a reply let through with half the period left is taken
// before the limit even on a slow, loaded machine.
constexpr int Period = 2000;

QByteArray algorithm(int number) { return WholeImages::algorithm(number); }

class UnansweredReception : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rt9emu::openEditorRoad(backend));
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        emulator.attach(backend);
        for (int n = 1; n <= 8; ++n)
            emulator.keyboard().block({AlgorithmDump, n, rt9emu::wire::StoredSource, 0, 0}).data = algorithm(n);
        saved = FIFOClass::AnswerTimeoutMs;
        FIFOClass::AnswerTimeoutMs = Period;
        closeTimer.setSingleShot(true);
        closeTimer.setInterval(0);
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
    }
    void TearDown() override
    {
        FIFOClass::AnswerTimeoutMs = saved;
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4OBJ.reset();
        MIDI_Module::setBackend(nullptr);
    }
    FIFOClass& engine() { return *NQ4_MIDI_Declarations_Module::FIFO; }
    QByteArray stored(int number) { return Declaration_Module::NQ4OBJ->Alg.find(number)->DATA; }

    VirtualMidiBackend backend;
    rt9emu::Emulator emulator;
    StaticText status;
    ProgressBar progress;
    QTimer closeTimer;
    int saved = 0;
};

// The bank of stored algorithms, each reply let through when half the time
// limit has passed: four replies take twice the limit, and the reception
// goes on. Then the keyboard falls silent: the reception ends, its window's
// timer fires once with the message, and the reply that comes late is
// neither stored nor followed by a request.
TEST_F(UnansweredReception, ABankGoesOnWhileRepliesComeAndEndsWhenTheyStop)
{
    rt9emu::ReplyGate gate(emulator);
    gate.holding = true;
    int closed = 0;
    QObject::connect(&closeTimer, &QTimer::timeout, [&] { ++closed; });
    engine().StartRec(RecKind::AllAlgorithms, 0, 0, &status, &progress, &closeTimer);
    QTimer* limit = engine().AnswerTimer();
    ASSERT_TRUE(limit && limit->isActive());

    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(waitFor([&] { return !gate.held.isEmpty(); })) << "algorithm " << n << " asked for";
        ASSERT_TRUE(waitFor([&] { return limit->remainingTime() < Period / 2; }));
        gate.release(1);
        ASSERT_TRUE(waitFor([&] { return progress.Value() == n; }));
        EXPECT_GT(limit->remainingTime(), Period / 2) << "the wait starts afresh";
        EXPECT_EQ(engine().RecType, RecKind::AllAlgorithms);
        EXPECT_TRUE(engine().NoAnswer.isEmpty());
        EXPECT_EQ(stored(n), algorithm(n));
    }
    EXPECT_EQ(closed, 0);

    // Algorithm 5 is asked for and its reply held back past the limit.
    ASSERT_TRUE(waitFor([&] { return closed == 1; }));
    EXPECT_EQ(engine().NoAnswer,
              QStringLiteral("The keyboard did not answer the request for the algorithms; nothing was changed."));
    EXPECT_EQ(engine().RecType, RecKind::None);
    EXPECT_FALSE(limit->isActive());

    const qsizetype asked = emulator.received.size();
    const QByteArray before = stored(5);
    gate.holding = false;
    gate.release();
    rt9emu::road::settle(emulator);
    EXPECT_EQ(emulator.received.size(), asked) << "no next request";
    EXPECT_EQ(stored(5), before);
    EXPECT_EQ(progress.Value(), 4);
    EXPECT_EQ(closed, 1);
}

// The keyboard went and came back between two looks at the lists (a
// restart): its ports are listed as before, but the connections made to the
// old ones reach nothing, so the first request is lost. The request asked
// once more after the silence goes through the ports opened again under the
// names the MIDI settings keep, and the reception goes on.
TEST_F(UnansweredReception, TheRequestAskedAgainAfterASilenceReachesAKeyboardThatCameBackUnseen)
{
    MIDI_Module::MIDI_OUT_STRING = QStringLiteral("RT9 Virtual In");
    MIDI_Module::MIDI_IN_STRING = QStringLiteral("RT9 Virtual Out");
    const auto unsaved = qScopeGuard([] {
        MIDI_Module::MIDI_OUT_STRING.clear();
        MIDI_Module::MIDI_IN_STRING.clear();
    });
    backend.renewPorts();
    engine().StartRec(RecKind::AllAlgorithms, 0, 0, &status, &progress, &closeTimer);
    rt9emu::road::settle(emulator);
    ASSERT_TRUE(emulator.received.isEmpty()) << "the first request went nowhere";

    QTimer* limit = engine().AnswerTimer();
    ASSERT_TRUE(limit && limit->isActive());
    limit->stop();
    QMetaObject::invokeMethod(limit, "timeout", Qt::DirectConnection);
    ASSERT_TRUE(waitFor([&] { return progress.Value() >= 1; })) << "asked again, the keyboard answered";
    EXPECT_EQ(stored(1), algorithm(1));
    EXPECT_EQ(backend.openOutputName(), QStringLiteral("RT9 Virtual In"));
    EXPECT_EQ(backend.openInstrumentInputName(), QStringLiteral("RT9 Virtual Out"));
}

} // namespace
} // namespace unanswered_reception
