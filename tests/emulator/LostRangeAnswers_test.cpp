// A range reception of each kind against the emulator when the keyboard
// loses one answer: a refusal, an info or a slice. The lost answer costs one
// repeat of its object; every later number, a refused one above all, is
// asked for once, at the keyboard's own pace, and the range ends with what
// the keyboard holds.
#include "emulator/LostObjectAnswers.h"
#include "emulator/ObjectServer.h"
#include "emulator/TransferRoad.h"
#include "emulator/TransferRoadFixture.h"

#include "device/IOClass.h"
#include "device/ProtocolNumbers.h"
#include "model/StoredObject.h"
#include "support/WholeImages.h"

#include <gtest/gtest.h>

// Named for the unity build, which joins the emulator's test files.
namespace lost_range_answers {
namespace {

using rt9emu::ObjectAnswer;
using rt9emu::ObjectServer;

// Every object is read in three slices: 2500 bytes at 0, 1000 and 2000; an
// algorithm, whose record is always 24 bytes, at 0, 10 and 20.
constexpr int Chunk = 1000;
constexpr int ObjectSize = 2500;
constexpr int AlgorithmChunk = 10;
int chunkOf(int type) { return type == ObjectServer::AlgorithmType ? AlgorithmChunk : Chunk; }
int sizeOf(int type) { return type == ObjectServer::AlgorithmType ? 24 : ObjectSize; }
constexpr int First = 1;
constexpr int Last = 7;
// The keyboard holds 1, 4 and 6; it refuses the others. Each lost answer
// below is followed by a refusal, which a request still owed for the lost
// one would take.
bool held(int number) { return number == 1 || number == 4 || number == 6; }

// Laid out whole, as the editor keeps only such objects of the kinds with a
// layout of their own.
QByteArray image(int type, int number)
{
    const QByteArray data = WholeImages::data(type, ObjectSize, number * 7 + type);
    if (type == ObjectServer::AlgorithmType)
        return data;
    return QByteArray("Object ").append(QByteArray::number(number)).leftJustified(ObjectServer::NameSize, ' ') + data;
}

class LostRangeAnswers : public rt9emu::road::TransferRoadTest {
protected:
    LostRangeAnswers() : TransferRoadTest(Chunk) {}

    // The editor's messages, framed by the emulator's own hand.
    QByteArray open(int type, int number)
    {
        return rt9emu::road::transferMessage(emulator.objects().header(), ObjectServer::Open, {type, number});
    }
    // One whole object asked for: its open and its reads, up to the read
    // of slice stop (0 the first) when one is given (none for OpenOnly).
    static constexpr int Whole = -1;
    static constexpr int OpenOnly = -2;
    QList<QByteArray> objectMessages(int type, int number, int stop = Whole)
    {
        QList<QByteArray> out{open(type, number)};
        if (!held(number) || stop == OpenOnly)
            return out;
        const int chunk = chunkOf(type), size = sizeOf(type);
        for (int offset = 0; offset < size; offset += chunk) {
            out.append(rt9emu::road::transferMessage(emulator.objects().header(), ObjectServer::Read, {type, number},
                                                     {offset, qMin(chunk, size - offset)}));
            if (offset == stop * chunk)
                break;
        }
        return out;
    }
};

TEST_F(LostRangeAnswers, OneLostAnswerCostsOneRepeatOfItsObjectAndTheRangeGoesOnAtItsPace)
{
    const struct {
        const char* name;
        int type;
    } kinds[] = {
        {"programs", TransferType::Program}, {"multis", TransferType::Multi},
        {"FX chains", TransferType::FXChain}, {"algorithms", TransferType::Algorithm},
        {"songs", TransferType::Song}, {"arpeggiator presets", TransferType::ArpPreset},
    };
    const struct {
        const char* name;
        ObjectAnswer lost;
        int number;
        int nth;   // of the answers of its kind about that number
        int stop;  // the slice whose answer is lost, or OpenOnly
    } losses[] = {
        {"refusal", ObjectAnswer::Refusal, 2, 1, OpenOnly},
        {"info", ObjectAnswer::Info, 4, 1, OpenOnly},
        {"slice", ObjectAnswer::Slice, 4, 2, 1},
    };
    for (const auto& kind : kinds) {
        for (const auto& loss : losses) {
            const std::string row = std::string(kind.name) + ", lost " + loss.name;
            SCOPED_TRACE(row);
            Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
            emulator.objects().clear();
            emulator.objects().lostAnswers.clear();
            for (int n = First; n <= Last; ++n) {
                // What the editor held before: a held number is replaced,
                // a refused one emptied.
                Declaration_Module::NQ4OBJ->EntryToWrite(kind.type, n)->PUT(QByteArray(30, 'x'), QByteArray(20, 'o'));
                if (held(n))
                    emulator.objects().put(kind.type, n, image(kind.type, n));
            }
            emulator.objects().lostAnswers.lose(loss.lost, loss.number, loss.nth);
            ClockWin::instance().nOb_ID = ClockWin::instance().nOb_Type = 0;
            NQ4_MIDI_Declarations_Module::Reset_IOI();
            ObjectModule::Chunk_Size_IN = chunkOf(kind.type);
            emulator.received.clear();
            IOClass& engine = *ObjectModule::I_O_I;
            engine.PREPARE_CONTROLS(&progress, &status, &closeTimer);
            engine.REQUEST_ROM_BANK(kind.type, First, Last, 0, 0);
            rt9emu::road::settle(emulator);

            // The reception stands at the lost answer, and asks for its
            // object again once; nothing after it is asked for twice.
            QList<QByteArray> expected;
            for (int n = First; n < loss.number; ++n)
                expected += objectMessages(kind.type, n);
            expected += objectMessages(kind.type, loss.number, loss.stop);
            EXPECT_EQ(emulator.received, expected);
            ASSERT_TRUE(engine.Receive_ON);
            rt9emu::road::fireRepeat();
            rt9emu::road::settle(emulator);
            for (int n = loss.number; n <= Last; ++n)
                expected += objectMessages(kind.type, n);
            EXPECT_EQ(emulator.received, expected);
            EXPECT_EQ(emulator.objects().lostAnswers.lost(), 1);

            EXPECT_FALSE(engine.Receive_ON);
            EXPECT_FALSE(ClockWin::instance().TimerRR->isActive());
            EXPECT_TRUE(dialogs.asked.isEmpty());
            for (int n = First; n <= Last; ++n)
                EXPECT_EQ(Declaration_Module::NQ4OBJ->Entry(kind.type, n)->DATA, emulator.objects().get(kind.type, n))
                    << "number " << n;
        }
    }
}

} // namespace
} // namespace lost_range_answers
