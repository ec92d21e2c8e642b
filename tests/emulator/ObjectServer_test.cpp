// The keyboard's object-transfer side: first its answers byte for byte to
// hand-made messages, then the editor's own engine reading, writing and
// recovering against it over the virtual MIDI back end.
#include "support/WholeImages.h"
#include "emulator/EditorRoad.h"
#include "emulator/ObjectServer.h"

#include "app/Declaration_Module_Objects.h"
#include "device/ClockWin.h"
#include "device/IOClass.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/ReceptionControls.h"
#include "device/SpoolClass.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "model/NQ4Class.h"
#include "platform/VirtualMidiBackend.h"
#include "emulator/EmulatorTesting.h"
#include "support/ClearedNumbers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <gtest/gtest.h>

using rt9emu::ObjectServer;
using rt9emu::openEditorRoad;

namespace {

using emulator_testing::Header;

using emulator_testing::hex;
// A message from the header's end on: header + hex + F7.
QByteArray msg(const char* body) { return Header + hex(body) + hex("f7"); }

QByteArray pattern(int size, int seed = 0)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char((i * 37 + 11 + seed) & 0xFF));
    return bytes;
}

// A name field as the keyboard keeps it: zero bytes after the name.
QByteArray name20(const QByteArray& name) { return name.leftJustified(20, '\0', true); }

// One answer expected.
QByteArray only(const QList<QByteArray>& answers)
{
    EXPECT_EQ(answers.size(), 1);
    return answers.value(0);
}

// ---------------------------------------------------------------------------
// Framing and answers, against bytes written out by hand.

TEST(ObjectServerFraming, OpenAnswersInfoOrRefusesWithTheCodeAfterTheZeroByte)
{
    ObjectServer server;
    server.put(138, 5, name20("Piano") + pattern(100));
    server.put(155, 1025, name20("Split") + pattern(3));

    // type 138 = 0A 01, number 5 = 05 00, length 100 = 64 00 00, one spare byte, the name.
    EXPECT_EQ(only(server.handle(msg("5a20000a010500"))),
              Header + hex("5a05000a010500""640000""00") + name20("Piano") + hex("f7"));
    EXPECT_EQ(only(server.handle(msg("5a20000a010500"))).size(), 37);
    // number 1025 = 01 08
    EXPECT_EQ(only(server.handle(msg("5a20001b010108"))).mid(8, 7), hex("1b01010803""0000"));

    const struct {
        const char* open;
        const char* refusal;
    } refused[] = {
        {"5a20000a010600", "5a0300040a010600"},  // nothing at 6: not found
        {"5a200001010100", "5a03000301010100"},  // type 129 is no kind: bad type
        {"5a20000a01", "5a030007""00000000"},    // cut short: bad size
    };
    for (const auto& r : refused)
        EXPECT_EQ(only(server.handle(msg(r.open))), msg(r.refusal)) << r.open;
    EXPECT_EQ(server.refusalsSent(), 3);

    // A keyboard whose refusals carry their code alone; the rest is framed
    // as before.
    server.bareRefusals = true;
    EXPECT_EQ(only(server.handle(msg("5a20000a010600"))), hex("f07d0a02005a030004f7"));
    EXPECT_EQ(only(server.handle(msg("5a00000a010500""000000""0a0000"))).mid(5, 2), hex("5a01"));
    EXPECT_EQ(only(server.handle(msg("5a00000a010500""6e0000""0a0000"))), hex("f07d0a02005a030007f7"));  // offset 110
}

// A keyboard that will not hand over an object it holds: the next open or
// the next read is refused once with the code asked for; nothing held is
// refused as not found whatever is asked.
TEST(ObjectServerFraming, AnOpenOrAReadIsRefusedOnceOnDemand)
{
    ObjectServer server;
    server.put(138, 5, name20("Piano") + pattern(100));
    const QByteArray open = msg("5a20000a010500");
    const QByteArray read = msg("5a00000a010500""000000""0a0000");

    server.faults.refuseNextOpen = ObjectServer::ObjectBeingEdited;
    EXPECT_EQ(only(server.handle(msg("5a20000a010600"))), msg("5a0300040a010600")) << "nothing held: not found";
    EXPECT_EQ(only(server.handle(open)), msg("5a0300090a010500"));
    EXPECT_EQ(only(server.handle(open)).mid(5, 2), hex("5a05"));

    server.faults.refuseNextRead = ObjectServer::NoMemToProcess;
    EXPECT_EQ(only(server.handle(read)), msg("5a0300080a010500"));
    EXPECT_EQ(only(server.handle(read)).mid(5, 2), hex("5a01"));
    EXPECT_EQ(server.faults.refuseNextOpen, 0);
    EXPECT_EQ(server.faults.refuseNextRead, 0);
}

TEST(ObjectServerFraming, ReadAnswersTheSlicePackedWithItsChecksum)
{
    ObjectServer server;
    server.put(138, 5, name20("Seven") + hex("01020304050607"));
    // 01..07 pack as 01 04 0C 20 50 40 41 03, which add up to 261 = 05 02.
    EXPECT_EQ(only(server.handle(msg("5a00000a010500""000000""070000"))),
              msg("5a01000a010500""000000""070000""01040c2050404103""0502"));

    // A slice is clipped to the object; the length field says what came.
    server.put(156, 300, name20("Chain") + pattern(2500));
    const QByteArray data = pattern(2500);
    const struct {
        int offset, asked, got;
    } cases[] = {{0, 1024, 1024}, {2048, 1024, 452}, {2500, 10, 0}, {1000, 1, 1}};
    for (const auto& c : cases) {
        QByteArray read = Header + hex("5a00001c012c02");
        ObjectServer::put3(read, c.offset);
        ObjectServer::put3(read, c.asked);
        read.append(char(0xF7));
        const QByteArray reply = only(server.handle(read));
        ASSERT_GE(reply.size(), 21) << c.offset;
        EXPECT_EQ(reply.mid(5, 7), hex("5a01001c012c02"));
        EXPECT_EQ(ObjectServer::get3(reply, 12), c.offset);
        EXPECT_EQ(ObjectServer::get3(reply, 15), c.got);
        const QByteArray packed = reply.mid(18, reply.size() - 21);
        EXPECT_EQ(packed, MIDI_codec_Module::Data_Pack_NoF7(data.mid(c.offset, c.got)));
        int sum = 0;
        for (char b : packed)
            sum += static_cast<unsigned char>(b);
        EXPECT_EQ(ObjectServer::get2(reply, reply.size() - 3), sum % 16384);
    }
    // Past the end, or of nothing: refused.
    EXPECT_EQ(only(server.handle(msg("5a00001c012c02""652700""010000"))), msg("5a0300071c012c02"));  // offset 5093
    EXPECT_EQ(only(server.handle(msg("5a00001c012d02""000000""010000"))), msg("5a0300041c012d02"));
}

TEST(ObjectServerFraming, NumbersGoAsSevenBitGroupsLowFirst)
{
    const struct {
        int value;
        const char* two;
        const char* three;
    } cases[] = {
        {0, "0000", "000000"}, {168, "2801", "280100"}, {8191, "7f3f", "7f3f00"},
        {1025, "0108", "010800"}, {2048, "0010", "001000"}, {2097151, "7f7f", "7f7f7f"},
    };
    for (const auto& c : cases) {
        QByteArray two, three;
        ObjectServer::put2(two, c.value % 16384);
        ObjectServer::put3(three, c.value);
        if (c.value < 16384)
            EXPECT_EQ(two, hex(c.two)) << c.value;
        EXPECT_EQ(three, hex(c.three)) << c.value;
        EXPECT_EQ(ObjectServer::get3(three, 0), c.value);
    }
    EXPECT_EQ(ObjectServer::checksum(hex("017f7f")), 255);
    EXPECT_EQ(ObjectServer::checksum(QByteArray(128, char(0x7F)) + QByteArray(2, char(0x40))), (128 * 127 + 128) % 16384);
}

// A write as the keyboard takes it: prepare, slices in order, save; every
// step acknowledged with the fields it carried, anything out of order refused.
class ObjectServerWrite : public ::testing::Test {
protected:
    static QByteArray prepare(int type, int number, int size, const QByteArray& name)
    {
        QByteArray m = Header + hex("5a0600");
        ObjectServer::put2(m, type);
        ObjectServer::put2(m, number);
        ObjectServer::put3(m, size);
        m.append(name.left(16).leftJustified(18, '\0', true));
        return m + hex("f7");
    }
    static QByteArray data(int type, int number, int offset, const QByteArray& slice, int checksumError = 0)
    {
        const QByteArray packed = MIDI_codec_Module::Data_Pack_NoF7(slice);
        QByteArray m = Header + hex("5a0100");
        ObjectServer::put2(m, type);
        ObjectServer::put2(m, number);
        ObjectServer::put3(m, offset);
        ObjectServer::put3(m, int(slice.size()));
        m.append(packed);
        ObjectServer::put2(m, (ObjectServer::checksum(packed) + checksumError) % 16384);
        return m + hex("f7");
    }
    static QByteArray bare(int code, int type, int number, const QByteArray& tail = {})
    {
        QByteArray m = Header;
        m.append(char(0x5A));
        m.append(char(code));
        m.append(char(0));
        ObjectServer::put2(m, type);
        ObjectServer::put2(m, number);
        return m + tail + hex("f7");
    }
    ObjectServer server;
};

TEST_F(ObjectServerWrite, StoresTheWrittenObjectUnderItsNumberWithTheNamePaddedWithSpaces)
{
    const QByteArray object = pattern(300);
    // Prepare is acknowledged with its type and number, zeros elsewhere.
    EXPECT_EQ(only(server.handle(prepare(138, 1100, 300, "Warm Pad"))), msg("5a02000a014c08""000000""000000"));
    // Each slice with its type, number, offset and length: 200 = 48 01 00.
    EXPECT_EQ(only(server.handle(data(138, 1100, 0, object.left(200)))), msg("5a02000a014c08""000000""480100"));
    EXPECT_EQ(only(server.handle(data(138, 1100, 200, object.mid(200)))), msg("5a02000a014c08""480100""640000"));
    EXPECT_FALSE(server.has(138, 1100)) << "nothing is stored before the save";
    EXPECT_EQ(only(server.handle(bare(0x21, 138, 1100))), msg("5a02000a014c08""000000""000000"));
    EXPECT_EQ(server.get(138, 1100), name20("Warm Pad") + object);
    EXPECT_TRUE(server.hasUser(138, 1100));
    EXPECT_EQ(server.savesStored(), 1);
    // Read back, the info carries the name as stored and the data's length.
    EXPECT_EQ(only(server.handle(bare(0x20, 138, 1100))), bare(0x05, 138, 1100, hex("2c0200""00") + name20("Warm Pad")));
}

TEST_F(ObjectServerWrite, RefusesWhatTheKeyboardRefuses)
{
    const QByteArray object = pattern(100);
    const struct {
        const char* what;
        QList<QByteArray> before;
        QByteArray message;
        int code;
    } cases[] = {
        {"data unprepared", {}, data(138, 7, 0, object), 6},
        {"data of another number", {prepare(138, 7, 100, "A")}, data(138, 8, 0, object), 6},
        {"bad checksum", {prepare(138, 7, 100, "A")}, data(138, 7, 0, object, 1), 2},
        {"slice not at the end so far", {prepare(138, 7, 100, "A")}, data(138, 7, 10, object.left(10)), 7},
        {"slice past the announced size", {prepare(138, 7, 50, "A")}, data(138, 7, 0, object), 7},
        {"save unprepared", {}, bare(0x21, 138, 7), 6},
        {"save short of the size", {prepare(138, 7, 100, "A"), data(138, 7, 0, object.left(60))}, bare(0x21, 138, 7), 7},
        {"save of another number", {prepare(138, 7, 100, "A"), data(138, 7, 0, object)}, bare(0x21, 138, 9), 6},
        {"prepare of no kind", {}, prepare(200, 7, 100, "A"), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.clear();
        for (const QByteArray& m : c.before)
            EXPECT_EQ(server.handle(m).value(0).at(6), 0x02);
        const QByteArray refusal = only(server.handle(c.message));
        ASSERT_GE(refusal.size(), 10);
        EXPECT_EQ(refusal.mid(5, 4), QByteArray::fromHex("5a0300") + char(c.code));
        EXPECT_FALSE(server.has(138, 7));
    }
}

TEST_F(ObjectServerWrite, SaveAsNamesAnewAndAlgorithmsKeepNoName)
{
    server.handle(prepare(155, 20, 5, "Old"));
    server.handle(data(155, 20, 0, "12345"));
    const QByteArray field = QByteArray("A Name Of Twenty").leftJustified(18, '\0');
    EXPECT_EQ(server.handle(bare(0x22, 155, 21, field)).value(0).at(6), 0x02);
    EXPECT_EQ(server.get(155, 21), name20("A Name Of Twenty") + "12345");
    EXPECT_FALSE(server.has(155, 20));

    server.handle(prepare(149, 3, 4, "Alg"));
    server.handle(data(149, 3, 0, "wxyz"));
    server.handle(bare(0x21, 149, 3));
    EXPECT_EQ(server.get(149, 3), QByteArray("wxyz"));
    const QByteArray info = only(server.handle(bare(0x20, 149, 3)));
    EXPECT_EQ(ObjectServer::get3(info, 12), 4);
    EXPECT_EQ(info.mid(16, 20), QByteArray("Alg").leftJustified(20, ' ')) << "an algorithm has no name of its own";
}

TEST_F(ObjectServerWrite, DeleteUncoversTheFactoryObjectOrRefusesWhenNothingIsLeft)
{
    server.put(138, 10, name20("Factory") + "rom");   // a ROM number
    server.put(138, 1030, name20("User") + "usr");    // a user number
    server.handle(prepare(138, 10, 3, "Mine"));
    server.handle(data(138, 10, 0, "new"));
    server.handle(bare(0x21, 138, 10));
    EXPECT_EQ(server.get(138, 10), name20("Mine") + "new");

    EXPECT_EQ(only(server.handle(bare(0x07, 138, 10))), bare(0x05, 138, 10, hex("030000""00") + name20("Factory")));
    EXPECT_EQ(server.get(138, 10), name20("Factory") + "rom");
    // The factory object itself stays.
    EXPECT_EQ(only(server.handle(bare(0x07, 138, 10))).at(6), 0x05);
    EXPECT_TRUE(server.has(138, 10));
    // A user object goes, and nothing is left.
    EXPECT_EQ(only(server.handle(bare(0x07, 138, 1030))), msg("5a0300040a010608"));
    EXPECT_FALSE(server.has(138, 1030));
}

TEST_F(ObjectServerWrite, IgnoresTheKeyboardsOwnCodesAndOtherMessages)
{
    const QByteArray ignored[] = {
        msg("5a02000a010500""000000""000000"),    // an acknowledgement
        msg("5a05000a010500"),                  // an info
        msg("5a23000a010500"),                  // an unknown code
        hex("f07e7f0601f7"),                    // an identity request
        Header + hex("0200010000000000f7"),     // a dump request
    };
    for (const QByteArray& m : ignored)
        EXPECT_TRUE(server.handle(m).isEmpty()) << m.toHex().constData();
    server.put(138, 1, name20("B") + "x");
    EXPECT_EQ(only(server.handle(Header + hex("5b20000a010100f7"))).at(6), 0x05) << "5B is taken like 5A";
}

TEST_F(ObjectServerWrite, FaultsApplyOnceEach)
{
    server.put(138, 1, name20("P") + pattern(40));
    QByteArray read = Header + hex("5a00000a010100""000000""280000f7");

    server.faults.dropNextReply = true;
    EXPECT_TRUE(server.handle(read).isEmpty());
    EXPECT_EQ(server.handle(read).size(), 1);

    server.faults.stallSliceAt = 0;
    EXPECT_TRUE(server.handle(read).isEmpty());
    EXPECT_EQ(server.faults.stallSliceAt, -1);
    const QByteArray good = only(server.handle(read));

    server.faults.wrongChecksumNext = true;
    const QByteArray badSum = only(server.handle(read));
    EXPECT_EQ(badSum.left(badSum.size() - 3), good.left(good.size() - 3));
    EXPECT_EQ(ObjectServer::get2(badSum, badSum.size() - 3), (ObjectServer::get2(good, good.size() - 3) + 1) % 16384);
    EXPECT_EQ(server.handle(read).value(0), good);

    server.faults.wrongSizeNext = true;
    EXPECT_EQ(ObjectServer::get3(only(server.handle(read)), 15), 39);
    EXPECT_EQ(server.handle(read).value(0), good);

    server.faults.refuseNextSave = true;
    server.faults.refuseCode = ObjectServer::ObjectBeingEdited;
    server.handle(prepare(138, 2, 1, "Q"));
    server.handle(data(138, 2, 0, "q"));
    EXPECT_EQ(only(server.handle(bare(0x21, 138, 2))).mid(5, 4), hex("5a030009"));
    EXPECT_FALSE(server.has(138, 2));
    EXPECT_EQ(only(server.handle(bare(0x21, 138, 2))).at(6), 0x02) << "the same save again is taken";
    EXPECT_EQ(server.get(138, 2), name20("Q") + "q");
}

// ---------------------------------------------------------------------------
// The editor's engine against the server. Every message the editor sends is
// answered later, from the event loop, as the instrument input would deliver
// it; the tests spin the loop until the transfer is over.

using emulator_testing::waitFor;

class EditorAgainstServer : public ::testing::Test {
protected:
    // What is written here is below the question that clears it.
    StoreGate::Clearance cleared = cleared_numbers::All();

    void SetUp() override
    {
        backend.setPorts({QStringLiteral("RT9 Virtual Out")}, {QStringLiteral("RT9 Virtual In")});
        ASSERT_TRUE(openEditorRoad(backend));
        QObject::connect(
            &backend, &VirtualMidiBackend::messageSent, &backend,
            [this](const QByteArray& message) {
                for (const QByteArray& answer : server.handle(message))
                    backend.deliverFromInstrument(answer);
            },
            Qt::QueuedConnection);
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        Write_Module::SendSpoolON = false;
        savedIn = ObjectModule::Chunk_Size_IN;
        savedOut = ObjectModule::Chunk_Size_OUT;
        ObjectModule::Chunk_Size_IN = 1000;
        ObjectModule::Chunk_Size_OUT = 256;
    }
    void TearDown() override
    {
        QCoreApplication::processEvents();
        ObjectModule::Chunk_Size_IN = savedIn;
        ObjectModule::Chunk_Size_OUT = savedOut;
        if (ClockWin* clock = ClockWin::existing())
            clock->TimerRR->stop();
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        ObjectModule::I_O_I.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4OBJ.reset();
        MIDI_Module::setBackend(nullptr);
    }

    IOClass& engine() { return *ObjectModule::I_O_I; }
    NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    QByteArray editorImage(int type, int number)
    {
        const StoredObject* entry = store().Entry(type, number);
        return entry ? entry->DATA : QByteArray();
    }
    int sentWithCode(int code) const
    {
        int n = 0;
        for (const QByteArray& m : backend.sent())
            n += m.size() > 6 && static_cast<unsigned char>(m[6]) == code;
        return n;
    }
    // Queues one object's write the way the stored-object classes do (the
    // data without its name, the name apart) and starts the queue.
    void write(int type, int number, const QByteArray& image)
    {
        const bool alg = type == ObjectServer::AlgorithmType;
        engine().SPOOL_OBJECT(alg ? image : image.mid(20), alg ? QByteArray() : image.left(20).trimmed(), type, number,
                              QStringLiteral("Object %1").arg(number));
    }

    VirtualMidiBackend backend;
    ObjectServer server;
    int savedIn = 0, savedOut = 0;
};

TEST_F(EditorAgainstServer, ABankReceptionFilesEveryObjectAsTheKeyboardHoldsIt)
{
    // Sizes around the read slice (1000): one slice, exactly one, several,
    // one byte over; each program laid out whole, as the editor keeps them.
    const int sizes[] = {700, 1000, 2500, 1001};
    for (int n = 1; n <= 4; ++n)
        server.put(138, n, name20(QByteArray("Prog ") + QByteArray::number(n)) + WholeImages::programData(sizes[n - 1], n));
    // 5 holds nothing on the keyboard: the editor's stale copy is cleared.
    store().ProgramsToWrite()[5].DATA = name20("Stale") + "old";
    server.put(138, 6, name20("Last") + WholeImages::programData(3000, 6));

    // With the caller's controls lent, as the receive range dialog does.
    ProgressBar bar;
    StaticText status;
    QTimer done;
    engine().PREPARE_CONTROLS(&bar, &status, &done);
    engine().REQUEST_ROM_BANK(138, 1, 6, 0, 0);
    ASSERT_TRUE(waitFor([&] { return !engine().Receive_ON; }));
    for (int n : {1, 2, 3, 4, 6})
        EXPECT_EQ(editorImage(138, n), server.get(138, n)) << n;
    EXPECT_TRUE(editorImage(138, 5).isEmpty());
    EXPECT_FALSE(engine().Transfer_Failed);
    EXPECT_EQ(engine().MES, QStringLiteral("Done"));
}

TEST_F(EditorAgainstServer, OneObjectOfEachKindArrivesWhole)
{
    const struct {
        int type, number, size;
    } kinds[] = {{155, 12, 1500}, {156, 8000, 700}, {149, 33, 1200}, {112, 2, 4000}, {168, 40, 90}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.type);
        const QByteArray data = WholeImages::data(k.type, k.size, k.type);
        const QByteArray image = k.type == 149 ? data : name20("Kind") + data;
        server.put(k.type, k.number, image);
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        engine().REQUEST_ROM_ONE(k.type, k.number, k.number, 0, 0);
        ASSERT_TRUE(waitFor([&] { return !engine().Receive_ON; }));
        EXPECT_EQ(editorImage(k.type, k.number), image);
    }
}

TEST_F(EditorAgainstServer, AWrittenObjectArrivesAndReadsBackTheSame)
{
    const QByteArray first = name20("Bright Piano Long") + WholeImages::programData(700, 1); // slices 256, 256, 188
    const QByteArray second = name20("Exact") + WholeImages::data(155, 512, 2);             // two whole slices
    const QByteArray alg = WholeImages::algorithm(3);
    write(138, 1100, first);
    write(155, 1500, second);
    write(149, 7, alg);
    Write_Module::SendSpool->Start(SpoolClass::Small);
    ASSERT_TRUE(waitFor([] { return !Write_Module::SendSpoolON; }));

    // The name travels cut to 16 bytes; the keyboard fills the field with zero
    // bytes.
    EXPECT_EQ(server.get(138, 1100), name20("Bright Piano Lon") + first.mid(20));
    EXPECT_EQ(server.get(155, 1500), second);
    EXPECT_EQ(server.get(149, 7), alg);
    EXPECT_EQ(server.savesStored(), 3);
    EXPECT_EQ(server.refusalsSent(), 0);
    EXPECT_EQ(sentWithCode(0x01), 3 + 2 + 1);

    // Received again, the editor files exactly what the keyboard now holds.
    engine().REQUEST_ROM_ONE(138, 1100, 1100, 0, 0);
    ASSERT_TRUE(waitFor([&] { return !engine().Receive_ON; }));
    EXPECT_EQ(editorImage(138, 1100), server.get(138, 1100));
}

TEST_F(EditorAgainstServer, AStalledSliceIsRepeatedAndTheTransferCompletes)
{
    const QByteArray image = name20("Stalled") + pattern(2500, 9);
    server.put(164, 1999, image);
    // The answer to the second read is lost: the repeat opens the object anew.
    server.faults.stallSliceAt = 1000;
    engine().REQUEST_ROM_ONE(164, 1999, 1999, 0, 0);
    ASSERT_TRUE(waitFor([&] { return !engine().Receive_ON; }));
    EXPECT_EQ(editorImage(164, 1999), image);
    EXPECT_EQ(sentWithCode(0x20), 2) << "the open went out again after the stall";
    EXPECT_FALSE(engine().Transfer_Failed);
}

TEST_F(EditorAgainstServer, ABadSliceIsAskedForAgain)
{
    const QByteArray image = name20("Noisy") + WholeImages::programData(1800, 4);
    server.put(138, 900, image);
    server.faults.wrongChecksumNext = true;
    engine().REQUEST_ROM_ONE(138, 900, 900, 0, 0);
    ASSERT_TRUE(waitFor([&] { return !engine().Receive_ON; }));
    EXPECT_EQ(editorImage(138, 900), image);
    EXPECT_EQ(sentWithCode(0x00), 3) << "the first slice was read twice";
}

TEST_F(EditorAgainstServer, ARefusedSaveEndsTheRunAndNothingMoreGoesOut)
{
    server.faults.refuseNextSave = true;
    server.faults.refuseCode = ObjectServer::ObjectBeingEdited;
    write(138, 1200, name20("Refused") + pattern(300, 5));
    write(138, 1201, name20("Never") + pattern(10, 6));
    SpoolClass& queue = *Write_Module::SendSpool;
    queue.Start(SpoolClass::Small);
    ASSERT_TRUE(waitFor([&] { return queue.Refused(); }));
    // Give any stray answer time to arrive: nothing more goes out.
    const int sent = int(backend.sent().size());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(int(backend.sent().size()), sent);
    EXPECT_EQ(sentWithCode(0x21), 1);
    EXPECT_EQ(sentWithCode(0x06), 1) << "the next object is not announced";
    EXPECT_FALSE(Write_Module::SendSpoolON) << "the run has ended";
    EXPECT_FALSE(queue.Completed());
    EXPECT_FALSE(server.has(138, 1200));
    EXPECT_FALSE(server.has(138, 1201));
}

} // namespace
