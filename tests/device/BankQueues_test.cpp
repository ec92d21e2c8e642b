// Queueing stored objects for the keyboard: the object-transfer messages of
// one object, the bank range queues and the whole-bank and user sends, and
// how the whole-keyboard store follows what the keyboard really received.
#include "app/Declaration_Module_Objects.h"
#include "device/IOClass.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "device/Write_Module_Queues.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/NQ4Class.h"
#include "platform/VirtualMidiBackend.h"
#include "DeviceWire.h"
#include "support/KeyboardPorts.h"
#include "support/ProgressStandIn.h"
#include "support/StandInHooks.h"
#include "main/KMAINView.h"
#include "support/ClearedNumbers.h"

#include <gtest/gtest.h>

namespace {

using device_wire::Header;

// The name takes the first 20 bytes, filled up with zero bytes, and the body starts at byte 20:
// "Piano" is followed by 15 zeros. The name must not be longer than 20 bytes, or the body would
// start later than the tests reckon with.
QByteArray image(const QByteArray& name, const QByteArray& body)
{
    QByteArray bytes = name;
    bytes.append(QByteArray(20 - name.size(), '\0'));
    return bytes + body;
}

// One queue entry as the tests compare it.
struct QueueEntry {
    QByteArray message;
    QString description;
    // The object type on a prepare message, such as 138 for a program, and -1 on the data and save
    // messages that follow it. The tests count objects by looking for entries whose kind is not
    // -1.
    int kind;
    bool operator==(const QueueEntry&) const = default;
};

// Joins the queue's three parallel lists, index by index, into entries of their own, so a test can
// still compare them after the queue has run on or been replaced.
std::vector<QueueEntry> queueEntries(const SpoolClass& queue)
{
    std::vector<QueueEntry> list;
    for (int i = 0; i < queue.Count(); ++i)
        list.push_back({queue.Item[i], queue.ItemDesc[i], queue.itemType[i]});
    return list;
}

// Lets a failed comparison print the message in hex with its description and kind, not as raw
// object bytes.
std::ostream& operator<<(std::ostream& out, const QueueEntry& entry)
{
    return out << entry.message.toHex(' ').toStdString() << " \"" << entry.description.toStdString() << "\" "
               << entry.kind;
}

// Messages of one object, built independently of the engine: the wire form
// of the object-transfer protocol.
QByteArray prepare(int type, int number, int size, const QByteArray& nameField18)
{
    // Numbers go out in 7-bit digits, lowest first, to keep them below 80 hex: type 138 is 0a 01,
    // number 1025 is 01 08, and size 2500 is 44 13 00 (68 + 19 * 128). The size counts the body
    // without the 20 name bytes, except for an algorithm, whose whole image counts. The name field
    // must already be 18 bytes long.
    QByteArray m = Header + QByteArray::fromHex("5a0600");
    m.append(char(type % 128)).append(char(type / 128)).append(char(number % 128)).append(char(number / 128));
    m.append(char(size % 128)).append(char(size / 128 % 128)).append(char(size / 16384));
    return m + nameField18 + QByteArray(1, char(0xF7));
}

QByteArray save(int type, int number)
{
    // Carries the same type and number digits as the prepare message, but no size and no name, so
    // it is matched to its object by those two alone.
    QByteArray m = Header + QByteArray::fromHex("5a2100");
    m.append(char(type % 128)).append(char(type / 128)).append(char(number % 128)).append(char(number / 128));
    return m + QByteArray(1, char(0xF7));
}

// Takes a name of at most 18 bytes. The names expected on the wire are cut to 16, so at least two
// zero bytes close the field.
QByteArray field18(const QByteArray& name) { return name + QByteArray(18 - name.size(), '\0'); }

// Reads the fields of a data message: offset, slice size, checksum bytes.
struct DataFields {
    // The offset and size count bytes of the body before packing, while the checksum is taken over
    // the packed bytes.
    int type, number, offset, size, checksum;
    QByteArray packed;
};

// Type and number stand at the same place in a prepare message, so those two fields may be read
// from one as well; the other fields then mean nothing.
DataFields dataFields(const QByteArray& m)
{
    // Goes through unsigned char because a plain char may be signed, and a byte of 80 hex or more
    // would then spoil the sums below.
    auto b = [&m](int i) { return int(static_cast<unsigned char>(m[i])); };
    DataFields f;
    f.type = b(8) + 128 * b(9);
    f.number = b(10) + 128 * b(11);
    f.offset = b(12) + 128 * b(13) + 16384 * b(14);
    f.size = b(15) + 128 * b(16) + 16384 * b(17);
    // 18 bytes stand before the packed data, and two checksum bytes and the closing F7 after it,
    // 21 in all. The 25-byte message of the three-byte program in the first test thus leaves 4
    // packed bytes.
    f.packed = m.mid(18, m.size() - 21);
    f.checksum = b(int(m.size()) - 3) + 128 * b(int(m.size()) - 2);
    return f;
}

class Queues : public ::testing::Test {
protected:
    // What is written here is below the question that clears it.
    StoreGate::Clearance cleared = cleared_numbers::All();

    // The queue, the keyboard's store, the backend and the slice size are static and shared
    // between tests, so each test starts by setting them anew. Setting the slice size here also
    // undoes what a test before it chose.
    Queues()
    {
        Model_Module::SetRT9();
        EXPECT_TRUE(keyboard_ports::Open(backend));
        MIDI_Module::setBackend(&backend);
        MIDI_Module::SysexSend.clear();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        ObjectModule::Chunk_Size_OUT = 1024;
        // Stands for the progress window: it notes the mode, then lets the test act on the running
        // queue. When the callback returns the window counts as closed, so a queue not
        // acknowledged to its end by then is cancelled.
        installProgressStandIn(this, [this](SpoolClass& queue, int mode) {
            shown.push_back(mode);
            if (duringProgress)
                duringProgress(queue);
        });
        // Notes the length of the queue at the moment of the repaint, which shows not just that a
        // grid was repainted but after which object.
        setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::RepaintProgramGrid, [this] { programRepaints.push_back(queueCount()); });
        setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::RepaintMultiGrid, [this] { multiRepaints.push_back(queueCount()); });
    }
    // The hooks hold a pointer to this fixture and the MIDI module one to its backend member, so
    // both are taken back before the fixture is gone.
    ~Queues() override
    {
        removeProgressStandIn(this);
        KMAINView::Slot.remove(this);
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        Declaration_Module::NQ4OBJ.reset();
        MIDI_Module::setBackend(nullptr);
    }

    // Gives -1 when there is no queue, to tell that apart from an empty one.
    static int queueCount() { return Write_Module::SendSpool ? Write_Module::SendSpool->Count() : -1; }
    // The store of what the keyboard holds, as opposed to `file`, the store the objects are sent
    // from.
    NQ4Class& keyboard() { return *Declaration_Module::NQ4OBJ; }

    // Keeps the entries the queue held when its window showed.
    void recordQueue()
    {
        duringProgress = [this](SpoolClass& queue) { queued = queueEntries(queue); };
    }

    VirtualMidiBackend backend;
    NQ4Class file;
    // One entry for each time the progress window showed, holding its mode; an empty list means no
    // window came up.
    std::vector<int> shown;
    std::vector<int> programRepaints;
    std::vector<int> multiRepaints;
    std::function<void(SpoolClass&)> duringProgress;
    std::vector<QueueEntry> queued;
};

TEST_F(Queues, OneSmallObjectIsPrepareDataAndSaveOnTheWire)
{
    // Spool_Object adds to the current queue, so a test that calls it directly, not through a
    // range function, makes the queue first.
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    file.ProgramsToWrite()[1025].DATA = image("Piano", QByteArray::fromHex("010203"));
    file.Program[1025].Spool_Object(1025, false, false);

    // After the type and number come offset 0 and size 3. The body 01 02 03 is packed into 7-bit
    // bytes, low bits first: 01, then 02 shifted by one is 04, then 03 shifted by two is 0c, and
    // 00 for the bits left over. Their sum, 11 hex, is the checksum.
    const QByteArray data = Header + QByteArray::fromHex("5a0100" "0a01" "0108" "000000" "030000" "01040c00" "1100" "f7");
    const std::vector<QueueEntry> expected = {
        {Header + QByteArray::fromHex("5a0600" "0a01" "0108" "030000") + field18("Piano") + QByteArray::fromHex("f7"),
         QString(), 138},
        {data, QStringLiteral("Program: 1025 Piano"), -1},
        {Header + QByteArray::fromHex("5a2100" "0a01" "0108" "f7"), QStringLiteral("Program: 1025 Piano"), -1},
    };
    EXPECT_EQ(queueEntries(*Write_Module::SendSpool), expected);
    // The store takes the image at queueing, before the keyboard has received a byte; the tests on
    // cancelled queues below cover how it is given back.
    EXPECT_EQ(keyboard().Program[1025].DATA, file.Program[1025].DATA);
    EXPECT_TRUE(MIDI_Module::SysexSend.isEmpty()) << "queueing sends nothing";
}

TEST_F(Queues, LargeImagesTravelInSlicesWithOffsetsAndChecksums)
{
    // 2500 bytes leave a short last slice of 452. An exact multiple such as 2048 gets no empty
    // slice after it, yet an empty body still sends one data message of size 0.
    const struct {
        int bodySize, chunk;
        std::vector<int> slices;
    } cases[] = {
        {2500, 1024, {1024, 1024, 452}},
        {480, 1024, {480}},
        {2048, 1024, {1024, 1024}},
        {0, 1024, {0}},
    };
    for (const auto& c : cases) {
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        ObjectModule::Chunk_Size_OUT = c.chunk;
        ObjProgramClass program;
        // Bytes of FF have the top bit set, so they would break the 7-bit rule checked at the end
        // if they went out unpacked.
        program.DATA = image("Big", QByteArray(c.bodySize, char(0xFF)));
        program.Spool_Object(7, false, false);
        const SpoolClass& queue = *Write_Module::SendSpool;
        // One prepare message and one save message stand around the slices.
        ASSERT_EQ(queue.Count(), int(c.slices.size()) + 2) << c.bodySize;
        EXPECT_EQ(queue.Item[0], prepare(138, 7, c.bodySize, field18("Big")));
        EXPECT_EQ(queue.Item.back(), save(138, 7));
        int offset = 0;
        for (std::size_t i = 0; i < c.slices.size(); ++i) {
            const DataFields f = dataFields(queue.Item[int(i) + 1]);
            EXPECT_EQ(f.type, 138);
            EXPECT_EQ(f.number, 7);
            EXPECT_EQ(f.offset, offset) << c.bodySize << " slice " << i;
            EXPECT_EQ(f.size, c.slices[i]);
            EXPECT_EQ(f.packed, MIDI_codec_Module::Data_Pack_NoF7(QByteArray(c.slices[i], char(0xFF))));
            // A full slice of FF bytes adds up to far more than 16384, so the remainder matters
            // here: the checksum has room for just two 7-bit digits.
            int sum = 0;
            for (char byte : f.packed)
                sum += static_cast<unsigned char>(byte);
            EXPECT_EQ(f.checksum, sum % 16384);
            EXPECT_EQ(queue.ItemDesc[int(i) + 1], QStringLiteral("Program: 0007 Big"));
            EXPECT_EQ(queue.itemType[int(i) + 1], -1);
            offset += c.slices[i];
        }
        for (const QByteArray& message : queue.Item)
            for (int i = 1; i + 1 < message.size(); ++i)
                ASSERT_LE(static_cast<unsigned char>(message[i]), 0x7F) << c.bodySize;
    }
}

TEST_F(Queues, NamesAreCutFilledAndKeptBelow80HexAndAlgorithmsAreNamedAlg)
{
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    // Twenty letters fill the name field with no zero byte to end it; 16 of them are sent.
    file.ProgramsToWrite()[1].DATA = image("ABCDEFGHIJKLMNOPQRST", "x");
    // The byte e9 cannot travel in a system exclusive message, so a space is expected in its
    // place.
    file.ProgramsToWrite()[2].DATA = image("Caf\xe9", "x");
    file.Alg[1500].DATA = QByteArray(24, 'a');
    file.Program[1].Spool_Object(1, false, false);
    file.Program[2].Spool_Object(2, false, false);
    file.Alg[1500].Spool_Object(1500, false);
    const SpoolClass& queue = *Write_Module::SendSpool;
    // Three objects of one slice each make three entries apiece: prepare messages stand at 0, 3
    // and 6, and the algorithm's data at 7.
    ASSERT_EQ(queue.Count(), 9);
    EXPECT_EQ(queue.Item[0], prepare(138, 1, 1, field18("ABCDEFGHIJKLMNOP")));
    EXPECT_EQ(queue.Item[3], prepare(138, 2, 1, field18("Caf ")));
    EXPECT_EQ(queue.Item[6], prepare(149, 1500, 24, field18("Alg")));
    EXPECT_EQ(queue.ItemDesc[7], QStringLiteral("Alg 1500"));
    EXPECT_EQ(dataFields(queue.Item[7]).size, 24) << "an algorithm sends its whole image";
}

TEST_F(Queues, ProgramRangeSkipsEmptyNumbersAndRepaintsTheGridOnceAfterTheLast)
{
    file.ProgramsToWrite()[1025].DATA = image("One", "1");
    file.ProgramsToWrite()[1027].DATA = image("Three", "3");
    recordQueue();
    Write_Module::SpoolProgram_ALL(file, 1025, 1027, false);

    // The two data messages are taken from the queue itself, so this comparison checks their
    // place, description and kind; their bytes are checked in the tests above.
    const std::vector<QueueEntry> expected = {
        {prepare(138, 1025, 1, field18("One")), QString(), 138},
        {Write_Module::SendSpool ? queued.at(1).message : QByteArray(), QStringLiteral("Program: 1025 One"), -1},
        {save(138, 1025), QStringLiteral("Program: 1025 One"), -1},
        {prepare(138, 1027, 1, field18("Three")), QString(), 138},
        {queued.at(4).message, QStringLiteral("Program: 1027 Three"), -1},
        {save(138, 1027), QStringLiteral("Program: 1027 Three"), -1},
    };
    EXPECT_EQ(queued, expected);
    EXPECT_EQ(shown, std::vector<int>{0});
    // Two objects of three entries make 6; 1026 is empty and adds none.
    EXPECT_EQ(programRepaints, std::vector<int>{6}) << "once, after 1027 was queued";
    EXPECT_EQ(MIDI_Module::SysexSend, prepare(138, 1025, 1, field18("One"))) << "the first entry goes out at once";

    // The repaint hangs on the last number of the range, not on the last object found: with 1027
    // empty, 1025 is still queued but the grid is not repainted.
    file.ProgramsToWrite()[1027].DATA.clear();
    programRepaints.clear();
    Write_Module::SpoolProgram_ALL(file, 1025, 1027, false);
    EXPECT_TRUE(programRepaints.empty()) << "no repaint when the last number is empty";
}

TEST_F(Queues, AnEmptyRangeSendsNothingAndShowsNothing)
{
    Write_Module::SpoolFXChain_ALL(file, 1, 8100, false);
    Write_Module::SpoolSong_ALL(file, 1, 2560, false);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(MIDI_Module::SysexSend.isEmpty());
    EXPECT_FALSE(Write_Module::SendSpoolON);
}

TEST_F(Queues, SkipEqualComparesWithTheKeyboardCopy)
{
    // Four cases against the store: 10 is equal, 11 differs in one byte, 12 is longer but starts
    // the same, and 13 is missing from the keyboard. Only 10 may be skipped.
    keyboard().FXXChain[10].DATA = image("Same", "abc");
    keyboard().FXXChain[11].DATA = image("Byte", "abc");
    keyboard().FXXChain[12].DATA = image("Long", "abc");
    file.FXXChain[10].DATA = image("Same", "abc");
    file.FXXChain[11].DATA = image("Byte", "abd");
    file.FXXChain[12].DATA = image("Long", "abcd");
    file.FXXChain[13].DATA = image("New", "n");
    recordQueue();
    // Compares while the queue is still open, since nothing is acknowledged here and the store
    // gets its old images back once the callback returns.
    duringProgress = [this](SpoolClass& queue) {
        queued = queueEntries(queue);
        // The store took the images as they were queued.
        EXPECT_EQ(keyboard().FXXChain[11].DATA, file.FXXChain[11].DATA);
        EXPECT_EQ(keyboard().FXXChain[13].DATA, file.FXXChain[13].DATA);
    };
    Write_Module::SpoolFXChain_ALL(file, 1, 20, true);
    // An object's type appears as kind on its prepare message alone, so each object gives its
    // number once.
    std::vector<int> numbers;
    for (const QueueEntry& entry : queued)
        if (entry.kind == 156)
            numbers.push_back(dataFields(entry.message).number);
    EXPECT_EQ(numbers, (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(queued.at(1).description, QStringLiteral("FX Chain: 0011 Byte"));

    shown.clear();
    Write_Module::SpoolFXChain_ALL(keyboard(), 1, 8100, true);
    EXPECT_TRUE(shown.empty()) << "the keyboard's own store equals itself";
}

TEST_F(Queues, MultisRepaintTheirGridAfterEveryPresentOneEvenWhenSkipped)
{
    keyboard().MultisToWrite()[3].DATA = image("M3", "x");
    file.MultisToWrite()[2].DATA = image("M2", "y");
    file.MultisToWrite()[3].DATA = image("M3", "x");
    Write_Module::SpoolSetup_ALL(file, 1, 4, true);
    // Multi 2 brings the queue to 3 entries; multi 3 equals the keyboard's and adds none, so the
    // second repaint sees 3 again. The empty numbers 1 and 4 repaint nothing.
    EXPECT_EQ(multiRepaints, (std::vector<int>{3, 3})) << "after multi 2 was queued, and after 3 was skipped";
}

TEST_F(Queues, SongsNeedAHundredAndOneBytes)
{
    // The 20 name bytes count towards the limit: 20 + 80 is 100 and is left out, 20 + 81 is 101
    // and is sent, with 81 as the size in its prepare message.
    file.Song[1].DATA = image("Short", QByteArray(80, 's'));
    file.Song[2].DATA = image("Whole", QByteArray(81, 's'));
    recordQueue();
    Write_Module::SpoolSong_ALL(file, 1, 2, false);
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_EQ(queued[0].message, prepare(112, 2, 81, field18("Whole")));
    EXPECT_EQ(queued[1].description, QStringLiteral("Song: 0002 Whole"));
}

TEST_F(Queues, SpoolAllSendsEveryKindInBankOrder)
{
    // Most objects sit on the last number of their bank, so a range that ends one too early loses
    // its object. Keymap 5121 lies one past the end and must stay out.
    file.Alg[2560].DATA = QByteArray(24, 'a');
    file.Song[2560].DATA = image("S", QByteArray(81, 's'));
    file.Patt_Int[2].DATA = image("I", "i");
    file.Arp_Obj[2].DATA = image("A", "a");
    file.Patt_Shift[2].DATA = image("H", "h");
    file.Patt_Vel[2].DATA = image("V", "v");
    file.Sample[5120].DATA = image("SS", "s");
    file.KeyMap[5120].DATA = image("K", "k");
    file.FXXChain[8100].DATA = image("F", "f");
    file.ProgramsToWrite()[2048].DATA = image("P", "p");
    file.MultisToWrite()[2048].DATA = image("M", "m");
    file.KeyMap[5121].DATA = image("Beyond", "k");
    recordQueue();
    Write_Module::Spool_ALL(file, true);

    std::vector<int> kinds;
    QStringList descriptions;
    // Data and save messages both carry the description, so it is taken only from the save
    // message, known by 21 hex at byte 6, and an object is listed once however many slices it has.
    for (const QueueEntry& entry : queued) {
        if (entry.kind != -1)
            kinds.push_back(entry.kind);
        else if (entry.message.at(6) == 0x21)
            descriptions << entry.description;
    }
    EXPECT_EQ(kinds, (std::vector<int>{155, 138, 156, 133, 158, 164, 163, 168, 103, 112, 149}));
    EXPECT_EQ(descriptions,
              (QStringList{"Multi: 2048 M", "Program: 2048 P", "FX Chain: 8100 F", "Keymap: 5120 K",
                           "Sample Setting: 5120 SS", "Velocity Pattern: 0002 V", "Shift Pattern: 0002 H",
                           "Arp Preset: 0002 A", "Intonation Table: 0002 I", "Song: 2560 S", "Alg 2560"}));
    EXPECT_EQ(shown, std::vector<int>{0});
    EXPECT_TRUE(programRepaints.empty());
    EXPECT_EQ(multiRepaints.size(), 1u);
}

TEST_F(Queues, UserSendSkipsFactoryObjectsAndTheStoreHoldsWhatItSent)
{
    // Equal in both stores, to show that this send does not skip equal objects as the range sends
    // can.
    keyboard().ProgramsToWrite()[1025].DATA = image("Same", "p");
    file.ProgramsToWrite()[1025].DATA = image("Same", "p");
    file.ProgramsToWrite()[1].DATA = image("Factory", "p");
    file.ProgramsToWrite()[1].ROM = true;
    file.MultisToWrite()[1030].DATA = image("User", "m");
    file.FXXChain[1].DATA = image("Factory", "f");
    file.FXXChain[1].ROM = true;
    file.Alg[1100].DATA = QByteArray(24, 'a');
    // Six bytes longer than the usual algorithm image: it is sent and stored like the other one,
    // but its mDATA stays empty.
    file.Alg[1101].DATA = QByteArray(30, 'b');
    // Acknowledges up to the end, so the queue finishes and no image is given back.
    duringProgress = [this](SpoolClass& queue) {
        queued = queueEntries(queue);
        while (queue.Running())
            queue.Acknowledge();
    };
    Write_Module::Spool_USER_ALL(file);

    std::vector<int> kinds;
    for (const QueueEntry& entry : queued)
        if (entry.kind != -1)
            kinds.push_back(entry.kind);
    EXPECT_EQ(kinds, (std::vector<int>{155, 138, 149, 149})) << "even an object equal to the keyboard's";
    EXPECT_EQ(shown, std::vector<int>{2});
    // What was sent and taken is the editor's: its store holds each image,
    // and keeps it as what was last sent from a file.
    EXPECT_EQ(keyboard().Multi[1030].DATA, file.Multi[1030].DATA);
    EXPECT_EQ(keyboard().Multi[1030].mDATA, file.Multi[1030].DATA);
    EXPECT_EQ(keyboard().Program[1025].DATA, image("Same", "p"));
    EXPECT_EQ(keyboard().Program[1025].mDATA, file.Program[1025].DATA);
    EXPECT_TRUE(keyboard().Program[1].mDATA.isEmpty());
    EXPECT_TRUE(keyboard().Program[1].DATA.isEmpty()) << "a factory object is not sent";
    EXPECT_TRUE(keyboard().FXXChain[1].DATA.isEmpty());
    EXPECT_EQ(keyboard().Alg[1100].mDATA, file.Alg[1100].DATA);
    EXPECT_TRUE(keyboard().Alg[1101].mDATA.isEmpty()) << "only a 24-byte algorithm image is kept as the second";
    EXPECT_EQ(keyboard().Alg[1100].DATA, file.Alg[1100].DATA);
    EXPECT_EQ(keyboard().Alg[1101].DATA, file.Alg[1101].DATA);

    // A run the keyboard stops (refusing the program) gives back what it
    // never took: the multi stays, the program and the algorithms are the
    // store's own again.
    keyboard().MultisToWrite()[1030] = ObjMultiClass();
    // Gives the store contents that differ from the file's, so that an image given back can be
    // told from one that was kept.
    keyboard().ProgramsToWrite()[1025].DATA = image("Kept", "p");
    keyboard().Alg[1100].DATA.clear();
    keyboard().Alg[1101].DATA.clear();
    file.ProgramsToWrite()[1025].DATA = image("Other", "p");
    duringProgress = [](SpoolClass& queue) {
        // The multi's prepare, its data and its save, then the program's
        // prepare.
        for (int entry = 0; entry < 3 && queue.Running(); ++entry)
            queue.Acknowledge();
        queue.Refuse(QStringLiteral("refused"));
    };
    Write_Module::Spool_USER_ALL(file);
    EXPECT_EQ(keyboard().Multi[1030].DATA, file.Multi[1030].DATA);
    EXPECT_EQ(keyboard().Program[1025].DATA, image("Kept", "p"));
    EXPECT_TRUE(keyboard().Alg[1100].DATA.isEmpty());
    EXPECT_TRUE(keyboard().Alg[1101].DATA.isEmpty());
    EXPECT_TRUE(programRepaints.empty());
    EXPECT_TRUE(multiRepaints.empty());
}

// The store took each image as it was queued; a queue that ends before the
// keyboard acknowledged an object's messages gives that object's old image
// back, so a later send that skips equal objects still sends it.
TEST_F(Queues, ACancelledQueueGivesBackTheImagesTheKeyboardNeverReceived)
{
    keyboard().ProgramsToWrite()[1026].DATA = image("Old", "o");
    file.ProgramsToWrite()[1025].DATA = image("First", "1");
    file.ProgramsToWrite()[1026].DATA = image("Second", "2");
    duringProgress = [this](SpoolClass& queue) {
        queue.Acknowledge(); // prepare of 1025
        queue.Acknowledge(); // its slice
        queue.Acknowledge(); // its save
        queue.Acknowledge(); // prepare of 1026
        EXPECT_TRUE(Write_Module::SendSpoolON);
        // Four acknowledgements have passed entries 0 to 3, so entry 4, the data of 1026, is on
        // its way and its save has not been sent.
        EXPECT_EQ(MIDI_Module::SysexSend, queue.Item[4]);
        // The user closes the window here.
    };
    Write_Module::SpoolProgram_ALL(file, 1025, 1026, true);
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_EQ(keyboard().Program[1025].DATA, file.Program[1025].DATA) << "received in full";
    EXPECT_EQ(keyboard().Program[1026].DATA, image("Old", "o")) << "never saved by the keyboard";

    // The same send again: 1025 now equals the store and is skipped, while 1026 has its old image
    // back, differs, and is queued with its three messages.
    recordQueue();
    Write_Module::SpoolProgram_ALL(file, 1025, 1026, true);
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_EQ(queued[0].message, prepare(138, 1026, 1, field18("Second")));
}

TEST_F(Queues, AnObjectQueuedTwiceGetsItsFirstImageBack)
{
    keyboard().FXXChain[5].DATA = image("Before", "b");
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    file.FXXChain[5].DATA = image("After", "a");
    file.FXXChain[5].Spool_Object(5, false);
    // By now the store already holds "After". If this second queueing noted that as the image to
    // give back, "Before" would be lost when the queue is cancelled.
    file.FXXChain[5].Spool_Object(5, false);
    Write_Module::SendSpool->Start(0);
    EXPECT_EQ(keyboard().FXXChain[5].DATA, image("Before", "b"));
}

TEST_F(Queues, AFinishedQueueKeepsEveryImageAndAFailedWalkSendsNothing)
{
    file.KeyMap[8].DATA = image("Map", "k");
    duringProgress = [](SpoolClass& queue) {
        while (queue.Running())
            queue.Acknowledge();
    };
    Write_Module::SpoolKeyMap_ALL(file, 1, 10, true);
    EXPECT_EQ(keyboard().KeyMap[8].DATA, file.KeyMap[8].DATA);

    // A range past the store's array: nothing goes out, the store is as it was.
    file.ProgramsToWrite()[5118].DATA = image("Far", "f");
    shown.clear();
    MIDI_Module::SysexSend.clear();
    // The walk reaches 5118 before it runs past the array, so that object is met before the
    // failure. The checks below want no trace of it: no window, no message, and an empty image in
    // the store.
    Write_Module::SpoolProgram_ALL(file, 5113, 5200, false);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(MIDI_Module::SysexSend.isEmpty());
    EXPECT_TRUE(keyboard().Program[5118].DATA.isEmpty());
}

TEST_F(Queues, WithoutAWindowTheQueueRunsOnAcknowledgements)
{
    removeProgressStandIn(this);
    // Slots holding other hooks but no progress window count as no window.
    setStandInHook(M_TRNView::Slot, this, &M_TRNView::Hooks::ShowTransmitRange, [](int) {});
    setStandInHook(M_BAR_PNView::Slot, this, &M_BAR_PNView::Hooks::RunFetch,
                   [](const M_BAR_PN::Reception&, int) {});
    file.Sample[3].DATA = image("S", "s");
    Write_Module::SpoolSample_ALL(file, 3, 3, false);
    // With no window to wait for, the range function returns while the queue is still running, and
    // the test drives it from here.
    SpoolClass& queue = *Write_Module::SendSpool;
    EXPECT_TRUE(Write_Module::SendSpoolON);
    EXPECT_EQ(queue.Current(), 0);
    // Each acknowledgement sends the next entry: the first lets the data go, the second the save,
    // and the third ends the queue, with the stored image kept.
    queue.Acknowledge();
    queue.Acknowledge();
    EXPECT_EQ(MIDI_Module::SysexSend, save(158, 3));
    queue.Acknowledge();
    EXPECT_FALSE(queue.Running());
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_EQ(keyboard().Sample[3].DATA, file.Sample[3].DATA);
}

} // namespace
