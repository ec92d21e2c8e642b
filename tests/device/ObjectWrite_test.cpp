// Writing a stored object: prepare, slices and save go into the send queue,
// each further message only on the keyboard's acknowledgement of the one on
// its way, and the write ends only when the save itself is acknowledged.
#include "DeviceWire.h"

#include "app/Declaration_Module_Objects.h"
#include "device/FIFOClass.h"
#include "device/IOClass.h"
#include "device/ObjectModule.h"
#include "device/ReceptionControls.h"
#include "device/SpoolClass.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "support/ProgressStandIn.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

namespace {

using namespace device_wire;

// The fields of a queued message as the keyboard reads them.
struct Fields {
    int code, offset, length;
};
Fields fieldsOf(const QByteArray& message)
{
    auto at = [&](int i) { return int(static_cast<unsigned char>(message.at(i))); };
    const int code = at(6);
    if (code != 0x01 && code != 0x06)
        return {code, 0, 0};
    // A data slice carries offset and length; a prepare only the size.
    const int first = at(12) + 128 * at(13) + 16384 * at(14);
    return code == 0x01 ? Fields{code, first, at(15) + 128 * at(16) + 16384 * at(17)} : Fields{code, 0, first};
}

class ObjectWrite : public KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        ObjectModule::I_O_I = std::make_shared<IOClass>();
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        Write_Module::SendSpoolON = false;
        savedChunk = ObjectModule::Chunk_Size_OUT;
        installProgressStandIn(this, [this](SpoolClass& queue, int) {
            queue.Attach(&stat, &bar);
            if (whileSending)
                whileSending(queue);
        });
    }
    void TearDown() override
    {
        removeProgressStandIn(this);
        ObjectModule::Chunk_Size_OUT = savedChunk;
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        ObjectModule::I_O_I.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4OBJ.reset();
        KeyboardOutput::TearDown();
    }
    static void receive(const QByteArray& message) { NQ4_MIDI_Declarations_Module::FIFO->Receive(message); }
    SpoolClass& queue() { return *Write_Module::SendSpool; }
    IOClass& engine() { return *ObjectModule::I_O_I; }

    StaticText stat;
    ProgressBar bar;
    std::function<void(SpoolClass&)> whileSending;
    int savedChunk = 0;
    ScriptedDialogs dialogs;
};

TEST_F(ObjectWrite, DataIsCutIntoSlicesOfTheWriteSize)
{
    const struct {
        int chunk, size;
        std::vector<std::pair<int, int>> slices;  // offset, length
    } cases[] = {
        {1024, 2500, {{0, 1024}, {1024, 1024}, {2048, 452}}},
        {1024, 2048, {{0, 1024}, {1024, 1024}}},  // no empty last slice
        {1024, 1, {{0, 1}}},
        {1024, 0, {{0, 0}}},  // empty data still travels as one empty slice
        {128, 300, {{0, 128}, {128, 128}, {256, 44}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        ObjectModule::Chunk_Size_OUT = c.chunk;
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        QByteArray data(c.size, 'd');
        engine().SPOOL_OBJECT(data, "Name", 156, 77, QStringLiteral("FX Chain: 0077 Name"));
        ASSERT_EQ(queue().Count(), int(c.slices.size()) + 2);
        const Fields prepare = fieldsOf(queue().Item.first());
        EXPECT_EQ(prepare.code, 0x06);
        EXPECT_EQ(prepare.length, c.size);
        EXPECT_EQ(queue().ItemDesc.first(), QString());
        EXPECT_EQ(queue().itemType.first(), 156);
        for (std::size_t i = 0; i < c.slices.size(); ++i) {
            const QByteArray& message = queue().Item[int(i) + 1];
            const Fields f = fieldsOf(message);
            EXPECT_EQ(f.code, 0x01);
            EXPECT_EQ(std::make_pair(f.offset, f.length), c.slices[i]);
            const std::optional<IOClass::Message> parsed = IOClass::ParseMessage(message);
            ASSERT_TRUE(parsed);
            EXPECT_TRUE(parsed->ChecksumMatches());
            EXPECT_EQ(MIDI_codec_Module::Data_Unpack(parsed->packed).left(f.length), data.mid(f.offset, f.length));
            EXPECT_EQ(queue().ItemDesc[int(i) + 1], QStringLiteral("FX Chain: 0077 Name"));
            EXPECT_EQ(queue().itemType[int(i) + 1], -1);
        }
        EXPECT_EQ(queue().Item.last(), IOClass::SaveMessage(156, 77));
        EXPECT_EQ(queue().itemType.last(), -1);
    }
}

// Each message goes out on the acknowledgement that echoes the one on its
// way; a stray acknowledgement (another object or another slice) moves
// nothing, and the run ends only when the save is acknowledged.
TEST_F(ObjectWrite, OnlyTheEchoOfTheMessageOnItsWayMovesTheQueue)
{
    ObjectModule::Chunk_Size_OUT = 128;
    engine().SPOOL_OBJECT(QByteArray(200, 'p'), "Piano", 138, 5, QStringLiteral("Program: 0005 Piano"));
    bool ended = false;
    whileSending = [&](SpoolClass& q) {
        ASSERT_EQ(backend.sent().size(), 1);
        const QList<QByteArray> strays = {
            IOClass::AcknowledgeMessage(138, 6, 0, 0),   // another number
            IOClass::AcknowledgeMessage(155, 5, 0, 0),   // another type
            dataAcknowledgement(),                       // echoes nothing
        };
        for (const QByteArray& stray : strays)
            receive(stray);
        EXPECT_EQ(backend.sent().size(), 1) << "stray acknowledgements move nothing";

        receive(acknowledgementOf(backend.sent().last()));  // prepare: first slice goes
        ASSERT_EQ(backend.sent().size(), 2);
        receive(IOClass::AcknowledgeMessage(138, 5, 128, 72));  // the second slice, not yet sent
        EXPECT_EQ(backend.sent().size(), 2) << "an echo of another slice moves nothing";
        receive(acknowledgementOf(backend.sent().last()));
        receive(acknowledgementOf(backend.sent().last()));
        ASSERT_EQ(backend.sent().size(), 4);
        EXPECT_EQ(backend.sent().last(), IOClass::SaveMessage(138, 5));
        EXPECT_TRUE(q.Running()) << "the save is not yet acknowledged";
        EXPECT_TRUE(Write_Module::SendSpoolON);
        receive(acknowledgementOf(backend.sent().last()));
        ended = !q.Running();
    };
    queue().Start(SpoolClass::Small);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(Write_Module::SendSpoolON);
}

// A refused save is no finished write: the run ends there, saying in words
// what the keyboard did not store and why, and its end gives the store back
// the image the keyboard refused.
TEST_F(ObjectWrite, ARefusedSaveEndsTheRunInWordsAndGivesTheImageBack)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    StoredObject& stored = Declaration_Module::NQ4OBJ->Song[9];
    stored.DATA = "before";
    engine().SPOOL_OBJECT(QByteArray(10, 's'), "Song", 112, 9, QStringLiteral("Song: 0009 Song"));
    queue().AddUndo(0, queue().Count() - 1, [&stored] { stored.DATA = "before"; });
    stored.DATA = "queued";
    whileSending = [&](SpoolClass& q) {
        receive(acknowledgementOf(backend.sent().last()));
        receive(acknowledgementOf(backend.sent().last()));
        ASSERT_EQ(backend.sent().last(), IOClass::SaveMessage(112, 9));
        receive(IOClass::RefuseMessage(IOClass::NackNoMemToProcess));
        EXPECT_TRUE(q.Refused());
        EXPECT_FALSE(q.Running()) << "the run ends at the refusal";
        receive(acknowledgementOf(backend.sent().last()));
    };
    queue().Start(SpoolClass::Small);
    EXPECT_EQ(stored.DATA, QByteArray("before"));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral(
                                    "The keyboard did not store Song: 0009 Song (the keyboard's memory is full); the "
                                    "transmission was stopped.\nStored (0 of 1): none\nNot stored (1 of 1): Song: "
                                    "0009 Song")});
}

TEST_F(ObjectWrite, DeleteRecordsItsActionAndCleaningLeavesFXAlgorithmsAlone)
{
    EXPECT_EQ(engine().DELETE_OBJECT(138, 12), IOClass::DeleteMessage(138, 12));
    EXPECT_EQ(engine().Action_Type, IOClass::ActionDelete);
    EXPECT_TRUE(backend.sent().isEmpty()) << "the caller sends it";

    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    store.KeyMap[12].DATA = "keys";
    store.ProgramsToWrite()[12].DATA = "prog";
    engine().Clean_Object(157, 12);
    engine().Clean_Object(133, 12);
    EXPECT_EQ(store.Program[12].DATA, QByteArray("prog"));
    EXPECT_TRUE(store.KeyMap[12].IsEmpty());
}

} // namespace
