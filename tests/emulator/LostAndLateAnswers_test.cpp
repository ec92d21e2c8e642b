// A bank reception against the emulator, each answer taking a tenth of a
// second on the keyboard's own clock, when one answer is lost or comes late
// (after its repeat has been answered and the reception has gone on), from a
// keyboard whose refusals name their object and from one whose refusals carry
// only their code. Whatever the answer carries: it costs one repeat of its
// object, every object the keyboard holds is read and filed, every number it
// refuses is emptied, and no number after it is asked for twice.
#include "support/WholeImages.h"
#include "emulator/LateKeyboard.h"
#include "emulator/LostObjectAnswers.h"
#include "emulator/ObjectServer.h"
#include "emulator/TransferRoadFixture.h"

#include "device/IOClass.h"
#include "device/ProtocolNumbers.h"
#include "model/StoredObject.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

// Named for the unity build, which joins the emulator's test files.
namespace lost_and_late_answers {
namespace {

using rt9emu::LateKeyboard;
using rt9emu::ObjectAnswer;
using rt9emu::ObjectServer;

constexpr int Type = TransferType::Program;
constexpr int Chunk = 1000;
constexpr int ObjectSize = 2500;  // read as slices at 0, 1000 and 2000
constexpr int First = 1;
constexpr int Last = 16;
constexpr int Latency = 100;  // every answer, on the keyboard's clock
constexpr int Period = rt9emu::road::TransferRoadTest::RepeatPeriod;
constexpr int Late = 1500;    // the late answer, beside its latency
// The keyboard holds these; it refuses the others as not found. After each
// number a fault is played on come refused numbers, then held ones, so that
// an answer still owed to it meets both.
bool held(int number)
{
    switch (number) {
    case 1: case 3: case 6: case 7: case 9: case 10: case 12: case 15: return true;
    default: return false;
    }
}

QByteArray image(int number)
{
    return QByteArray("Program ").append(QByteArray::number(number)).leftJustified(ObjectServer::NameSize, ' ')
        + WholeImages::programData(ObjectSize, number);
}

class LostAndLateAnswers : public rt9emu::road::TransferRoadTest {
protected:
    LostAndLateAnswers() : TransferRoadTest(Chunk) {}
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TransferRoadTest::SetUp());
        // The keyboard's clock fires the repeat; on its own it would fire
        // only after a time no test run reaches.
        clock().TimerRR->setInterval(std::numeric_limits<int>::max());
    }

    struct Fault {
        ObjectAnswer answer;
        int number;
        int nth;     // of the answers of its kind about that number
        int lateMs;  // 0: lost
    };

    // The bank received from a keyboard that plays the fault, if any; the
    // keyboard's time when it ended.
    int receive(bool bare, std::optional<Fault> fault)
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        ObjectServer& keyboard = emulator.objects();
        keyboard.clear();
        keyboard.lostAnswers.clear();
        keyboard.bareRefusals = bare;
        for (int n = First; n <= Last; ++n) {
            // What the editor held before: a held number is replaced, a
            // refused one emptied.
            Declaration_Module::NQ4OBJ->EntryToWrite(Type, n)->PUT(QByteArray(30, 'x'), QByteArray(20, 'o'));
            if (held(n))
                keyboard.put(Type, n, image(n));
        }
        if (fault && fault->lateMs > 0)
            keyboard.lostAnswers.delay(fault->answer, fault->number, fault->nth, fault->lateMs);
        else if (fault)
            keyboard.lostAnswers.lose(fault->answer, fault->number, fault->nth);
        clock().nOb_ID = clock().nOb_Type = 0;
        dialogs.asked.clear();
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        emulator.received.clear();
        LateKeyboard time(emulator, Latency, Period, LateKeyboard::Tie::AnswerFirst);
        ObjectModule::I_O_I->PREPARE_CONTROLS(&progress, &status, &closeTimer);
        ObjectModule::I_O_I->REQUEST_ROM_BANK(Type, First, Last, 0, 0);
        time.start();
        time.run();
        return time.now();
    }

    // The numbers opened, in the order the opens went out; every read asks
    // for the number opened last.
    QList<int> opens()
    {
        QList<int> out;
        for (const QByteArray& m : emulator.received) {
            const int code = static_cast<unsigned char>(m[6]);
            const int number = ObjectServer::get2(m, 10);
            if (code == ObjectServer::Open)
                out << number;
            else if (code == ObjectServer::Read)
                EXPECT_EQ(number, out.value(out.size() - 1)) << "a read of " << number << " while another is open";
        }
        return out;
    }
};

TEST_F(LostAndLateAnswers, OneLostOrLateAnswerCostsOneRepeatWhateverARefusalCarries)
{
    const struct {
        const char* name;
        Fault fault;
    } faults[] = {
        {"lost refusal, a held number next", {ObjectAnswer::Refusal, 2, 1, 0}},
        {"lost refusal, a refused number next", {ObjectAnswer::Refusal, 4, 1, 0}},
        {"lost info", {ObjectAnswer::Info, 3, 1, 0}},
        {"lost slice", {ObjectAnswer::Slice, 3, 2, 0}},
        {"late refusal, a held number next", {ObjectAnswer::Refusal, 2, 1, Late}},
        {"late refusal, a refused number next", {ObjectAnswer::Refusal, 4, 1, Late}},
        {"late info", {ObjectAnswer::Info, 3, 1, Late}},
        {"late slice", {ObjectAnswer::Slice, 3, 2, Late}},
    };
    for (const bool bare : {false, true}) {
        // Without a fault, as the measure of what one costs.
        const int onTime = receive(bare, std::nullopt);
        QList<int> everyNumberOnce;
        for (int n = First; n <= Last; ++n)
            everyNumberOnce << n;
        EXPECT_EQ(opens(), everyNumberOnce);
        for (const auto& row : faults) {
            const std::string name = std::string(row.name) + (bare ? ", refusals carrying only their code" : "");
            SCOPED_TRACE(name);
            const int took = receive(bare, row.fault);

            ASSERT_EQ(row.fault.lateMs > 0 ? emulator.objects().lostAnswers.late()
                                           : emulator.objects().lostAnswers.lost(),
                      1);
            // The faulted number is opened once more; every other once, in order.
            QList<int> expected = everyNumberOnce;
            expected.insert(row.fault.number, row.fault.number);
            EXPECT_EQ(opens(), expected);
            IOClass& engine = *ObjectModule::I_O_I;
            EXPECT_FALSE(engine.Receive_ON) << "the reception never ended";
            EXPECT_FALSE(clock().TimerRR->isActive());
            EXPECT_TRUE(dialogs.asked.isEmpty());
            EXPECT_TRUE(engine.NotReadText().isEmpty()) << engine.NotReadText().toStdString();
            for (int n = First; n <= Last; ++n) {
                const QByteArray stored = Declaration_Module::NQ4OBJ->Entry(Type, n)->DATA;
                if (held(n))
                    EXPECT_EQ(stored, emulator.objects().get(Type, n)) << "program " << n << " not read";
                else
                    EXPECT_TRUE(stored.isEmpty()) << "program " << n << " not emptied";
            }
            // A lost answer costs its repeat period, and a bare refusal the
            // time it waits for the answer still owed to it.
            EXPECT_LE(took - onTime, 3 * Period);
        }
    }
}

} // namespace
} // namespace lost_and_late_answers
