// A stored program as program dump messages: the whole program queued into
// an edit buffer or a stored number, and the single blocks stored at once.
#include "ProgramSendFixture.h"

#include "midi/MIDI_codec_Module.h"
#include "device/DeviceWire.h"

#include <string>
#include <vector>

namespace {

using namespace ProgramSendFixture;
using MIDI_codec_Module::Data_Pack;

using device_wire::bytes;

// Builds the expected message independently of the code under test. The program number is split
// into two 7-bit bytes, 130 into 1 and 2. The data has to bring its own closing F7, as nothing is
// added behind it.
QByteArray dump(int number, int source, int part, int index, int opcode, const QByteArray& data)
{
    return Header + bytes({2, number / 128, number % 128, source, part, index, opcode}) + data;
}

// A blank block in its packed size. Packing adds one byte for every seven begun, so 106 stands for
// 92 bytes (92 + 14) and 364 for a layer of 318 (318 + 46).
QByteArray zeros(int n) { return QByteArray(n, '\0') + char(0xF7); }

// A block as it travels behind its length header (0, 0, length high, low).
QByteArray payload(const QByteArray& block)
{
    // The length is that of the block before packing and without the four header bytes; a block of
    // 300 bytes gets 0, 0, 1, 44. Header and block are then packed together as one run.
    return Data_Pack(bytes({0, 0, int(block.size() / 256), int(block.size() % 256)}) + block);
}

struct Queued {
    QByteArray message;
    QString description;
    int kind;
    bool operator==(const Queued&) const = default;
};

// Found by googletest through the argument's namespace. It prints the first 12 bytes, which are
// the message header, so a mismatch in a long dump stays readable.
void PrintTo(const Queued& q, std::ostream* os)
{
    *os << q.kind << " \"" << q.description.toStdString() << "\" " << q.message.left(12).toHex(' ').toStdString()
        << " ... (" << q.message.size() << " bytes)";
}

class ProgramDump : public Fixture {
protected:
    // The queue keeps message, description and kind in three parallel lists; this joins them by
    // index so that an entry is compared as a whole.
    std::vector<Queued> queued()
    {
        std::vector<Queued> out;
        for (int i = 0; i < queue().Count(); ++i)
            out.push_back({queue().Item[i], queue().ItemDesc[i], queue().itemType[i]});
        return out;
    }
    // part/index/kind of each entry, with number and source, for the shape
    // cases.
    std::vector<std::string> shape()
    {
        std::vector<std::string> out;
        // Bytes 9 and 10 are part and index, behind the five header bytes, the type byte, the two
        // number bytes and the source. A layer 2 entry reads "1/2 k1", a zero block ends in k-1.
        for (const Queued& q : queued())
            out.push_back(std::to_string(quint8(q.message[9])) + "/" + std::to_string(quint8(q.message[10])) + " k"
                          + std::to_string(q.kind));
        return out;
    }
};

// The worked example: a program named Grand with three layers.
std::vector<Queued> grandExample(int number, int source, bool edit)
{
    // Spells out the order in which a layered program goes: a zero organ block, the layers, a zero
    // layer behind the last one, the info pages, the parameter table and finally the common block
    // with the name.
    const ProgramImageFixture::Program p = program("Grand", 3);
    const QString nnnn = QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
    std::vector<Queued> out;
    // Zero blocks have kind -1 and belong to no named part, so their text is a marker for an edit
    // buffer and empty for a stored program.
    const QString zero = edit ? QStringLiteral(" *** ") : QString();
    out.push_back({dump(number, source, 2, 0, 3, zeros(106)), zero, -1});
    for (int i = 0; i < 3; ++i) {
        // The text counts layers from 1 while the message index counts from 0.
        const QString layer = QStringLiteral("Grand Layer %1").arg(i + 1);
        out.push_back({dump(number, source, 1, i, 3, Data_Pack(p.layers[std::size_t(i)])),
                       edit ? layer : QString(nnnn + " " + layer), 1});
    }
    out.push_back({dump(number, source, 1, 3, 3, zeros(364)), zero, -1});
    out.push_back({dump(number, source, 4, 0, 3, payload(p.info)),
                   edit ? QStringLiteral(" Info Page ") : QString(nnnn + " Info Page "), 4});
    out.push_back({dump(number, source, 5, 0, 3, payload(p.vps)),
                   edit ? QStringLiteral(" Virtual Param Table ") : QString(nnnn + " Virtual Param Table "), 5});
    // The common block differs from the others: opcode 1 instead of 3, the name field ahead of the
    // packed data, and no length header.
    out.push_back({dump(number, source, 0, 0, 1, nameField("Grand") + Data_Pack(p.common)),
                   edit ? QStringLiteral("Common") : QString(nnnn + " Grand Common "), 0});
    return out;
}

} // namespace

TEST_F(ProgramDump, WorkedExampleGoesToStoredProgram130AsEightMessages)
{
    // The channel 9 must not show up anywhere: for a stored number the source byte is 32.
    objectOf(program("Grand", 3).image).Spool_PRG(130, 9);

    const std::vector<Queued> expected = grandExample(130, 32, false);
    EXPECT_EQ(queued(), expected);
    // The example's own bytes: 130 = 1 * 128 + 2, zero blocks of 106 and 364.
    ASSERT_EQ(queued().size(), 8u);
    EXPECT_EQ(queued()[0].message.mid(5, 7), bytes({2, 1, 2, 32, 2, 0, 3}));
    EXPECT_EQ(queued()[0].message.size(), 12 + 106 + 1);
    EXPECT_EQ(queued()[4].message.mid(5, 7), bytes({2, 1, 2, 32, 1, 3, 3}));
    EXPECT_EQ(queued()[4].message.size(), 12 + 364 + 1);
    EXPECT_EQ(queued()[1].message.size(), 12 + 364 + 1) << "a 318-byte layer packs into 364, then F7";
    // 12 header bytes, a name field of 20, the 133 common bytes packed into 152, and F7.
    EXPECT_EQ(queued()[7].message.size(), 12 + 20 + 152 + 1);
    EXPECT_TRUE(backend.sent().isEmpty()) << "queued only; the caller starts the queue";
    EXPECT_FALSE(queue().Running());
}

TEST_F(ProgramDump, EditBufferTakesTheSameMessagesWithNumberZeroAndTheChannel)
{
    // Number 0 selects the edit buffer, and the source byte then carries the channel, here 4.
    objectOf(program("Grand", 3).image).Spool_PRG(0, 4);
    EXPECT_EQ(queued(), grandExample(0, 4, true));
}

TEST_F(ProgramDump, LayerAndOrganShapesFollowTheProgram)
{
    // The shape of a layered program with the given count, so the rows differ in the count alone.
    const auto layers = [](int count) {
        std::vector<std::string> s{"2/0 k-1"};
        for (int i = 0; i < count; ++i)
            s.push_back("1/" + std::to_string(i) + " k1");
        // Layer indexes end at 31, so a full program has no free index for a closing zero layer.
        if (count < 32)
            s.push_back("1/" + std::to_string(count) + " k-1");
        s.insert(s.end(), {"4/0 k4", "5/0 k5", "0/0 k0"});
        return s;
    };
    const struct {
        const char* what;
        ProgramImageFixture::Program program;
        std::vector<std::string> expected;
    } cases[] = {
        {"one layer", program("One", 1), layers(1)},
        {"five layers: the zero layer is index 5", program("Five", 5), layers(5)},
        {"32 layers: no zero layer", program("Full", 32), layers(32)},
        // The layer count byte says 3; only layer 0 goes, then a zero layer 1
        // and the organ block, and no zero organ block.
        {"organ program", program("Organ", 3, true), {"1/0 k1", "1/1 k-1", "2/0 k2", "4/0 k4", "5/0 k5", "0/0 k0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new queue for each row, as spooling adds to whatever the queue already holds.
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        objectOf(c.program.image).Spool_PRG(1500, 0);
        EXPECT_EQ(shape(), c.expected);
    }
    // The organ program's organ block is its own, packed.
    const ProgramImageFixture::Program organ = program("Organ", 3, true);
    // The queue still holds the last row of the table, the organ program under number 1500. A row
    // added behind it would change what these three checks look at.
    EXPECT_EQ(queued()[2].message, dump(1500, 32, 2, 0, 3, Data_Pack(organ.organ)));
    EXPECT_EQ(queued()[2].description, "1500  DW6 Seg");
    EXPECT_EQ(queued()[0].message, dump(1500, 32, 1, 0, 3, Data_Pack(organ.layers[0])));

    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    objectOf(organ.image).Spool_PRG(0, 2);
    // In the edit buffer, too, a blank layer 1 follows layer 0, although the image has three
    // layers.
    EXPECT_EQ(queued()[1].message, dump(0, 2, 1, 1, 3, zeros(364)));
    EXPECT_EQ(queued()[2].description, "Organ DW6 Segment");
}

// A receiver has to see one destination through the whole run. The channel matters for number 0
// alone; 1 and 2048 both get source 32, and 2048 is 16 * 128 + 0.
TEST_F(ProgramDump, EveryMessageCarriesTheSameNumberAndSource)
{
    const struct {
        int number, channel;
        QByteArray numberAndSource;
    } cases[] = {
        {0, 5, bytes({0, 0, 5})},
        {1, 5, bytes({0, 1, 32})},
        {2048, 0, bytes({16, 0, 32})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        objectOf(program("P", 2).image).Spool_PRG(c.number, c.channel);
        // Two layers plus the zero organ block, the zero layer, info, parameter table and common
        // make seven.
        ASSERT_EQ(queue().Count(), 7);
        for (const QByteArray& m : queue().Item)
            EXPECT_EQ(m.mid(6, 3), c.numberAndSource);
    }
}

TEST_F(ProgramDump, EmptyInfoAndParameterTablesStillGoWithTheirHeaders)
{
    ProgramImageFixture::Options o;
    o.info = {};
    o.vpsEntries = 0;
    const ProgramImageFixture::Program p = named(ProgramImageFixture::build(o), "Bare");
    objectOf(p.image).Spool_PRG(7, 0);

    // One layer less than seven: empty blocks are not skipped, so the info pages stay at index 3
    // and the parameter table at 4.
    ASSERT_EQ(queue().Count(), 6);
    EXPECT_EQ(queue().Item[3], dump(7, 32, 4, 0, 3, payload(p.info)));
    EXPECT_EQ(queue().Item[4], dump(7, 32, 5, 0, 3, payload(p.vps)));
    EXPECT_EQ(p.info.size(), 4) << "the block's own version and count alone";
    EXPECT_EQ(queue().ItemDesc.last(), "0007 Bare Common ");
}

// The checks come before the first entry is queued, so a program goes as a whole or leaves no
// trace.
TEST_F(ProgramDump, NothingIsQueuedForAProgramThatCannotGoWhole)
{
    const QByteArray image = program("Cut", 3).image;
    QByteArray tooMany = program("Many", 3).image;
    // Byte 60 is the layer count; 33 is one more than a program can have.
    tooMany[60] = char(33);
    // The cuts sit just inside a limit: three layers end at 249 + 3 * 318 = 1203 and the image has
    // 1202 bytes. 16384 is 128 * 128, the first number that does not fit into two 7-bit bytes.
    const struct {
        const char* what;
        QByteArray image;
        int number, channel;
    } cases[] = {
        {"empty image", QByteArray(), 130, 0},
        {"image cut inside its last layer", image.left(249 + 318 * 3 - 1), 130, 0},
        {"image cut inside the common block", image.left(100), 130, 0},
        {"a layer count above 32", tooMany, 130, 0},
        {"no channel 16 edit buffer", image, 0, 16},
        {"no program number 16384", image, 16384, 0},
    };
    // An entry from before makes both failures visible: a count of 2 or more means something was
    // queued, 0 that the queue was emptied.
    queue().Add("earlier", "earlier", 0);
    for (const auto& c : cases) {
        objectOf(c.image).Spool_PRG(c.number, c.channel);
        EXPECT_EQ(queue().Count(), 1) << c.what;
    }
}

TEST_F(ProgramDump, SendEditStartsANewQueueIntoTheChannelsEditBuffer)
{
    // Holding the pointer keeps the old queue alive, so the new one cannot get the same address
    // and the comparison below means something.
    const std::shared_ptr<SpoolClass> previous = Write_Module::SendSpool;
    previous->Add("earlier", "earlier", 0);

    objectOf(program("Grand", 3).image).Send_EDIT(4);

    ASSERT_NE(Write_Module::SendSpool, previous) << "whatever the previous queue held is dropped";
    EXPECT_EQ(queued(), grandExample(0, 4, true));
    EXPECT_TRUE(queue().Running());
    EXPECT_EQ(queue().Mode(), SpoolClass::Small);
    // Just the zero organ block has left; the other seven messages stay in the queue.
    EXPECT_EQ(backend.sent(), QList<QByteArray>{dump(0, 4, 2, 0, 3, zeros(106))}) << "the first goes out at once";

    // A program without an image starts an empty queue, which sends nothing.
    backend.clearSent();
    // The queue is replaced here as well, so the eight entries from above are gone and not sent
    // later.
    ObjProgramClass().Send_EDIT(4);
    EXPECT_EQ(queue().Count(), 0);
    EXPECT_FALSE(queue().Running());
    EXPECT_TRUE(backend.sent().isEmpty());
}

TEST_F(ProgramDump, SingleBlocksAreStoredAtOnce)
{
    const ProgramImageFixture::Program p = program("Grand", 2);
    ObjProgramClass grand = objectOf(p.image);
    // A different program under the number, so that a block taken over from Grand can be told from
    // what was there before.
    store().ProgramsToWrite()[130].DATA = program("Other", 1).image;

    // The common block, named: the store is not touched.
    grand.Write_ProgCom(130, false);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{dump(130, 32, 0, 0, 1, nameField("Grand") + Data_Pack(p.common))});
    EXPECT_EQ(store().Program[130].DATA, program("Other", 1).image);

    // The organ block: sent, and the store's program takes it.
    backend.clearSent();
    // The returned array is empty here, as it is for the refused number 0 in the next test, so it
    // does not tell the two apart.
    EXPECT_EQ(grand.Write_DW6(130, true), QByteArray());
    EXPECT_EQ(backend.sent(), QList<QByteArray>{dump(130, 32, 2, 0, 3, Data_Pack(p.organ))});
    EXPECT_EQ(store().Program[130].GET_DW6(), p.organ);

    // The info pages: into this image and the store's program, and the
    // block as given goes out.
    backend.clearSent();
    const QByteArray info = ProgramImageFixture::infoBlock({{3, 20, "Tone"}}, 1 * 256 + 2);
    // Handed over as it travels, packed and behind its length header; both images must hold the
    // plain block afterwards.
    grand.Write_Prog_Info(130, payload(info));
    EXPECT_EQ(grand.GET_Info(), info);
    EXPECT_EQ(store().Program[130].GET_Info(), info);
    EXPECT_EQ(grand.GET_Layer(1), p.layers[1]) << "the blocks around the info pages stay";
    EXPECT_EQ(backend.sent(), QList<QByteArray>{dump(130, 32, 4, 0, 3, payload(info))});
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Number 0 and negative numbers are refused with a message to the user, and a missing block ends
// the call silently. In neither case does anything reach the wire or an image.
TEST_F(ProgramDump, SingleBlockStoresRefuseNumberZeroAndSendNothingUnsendable)
{
    const QByteArray image = program("Grand", 2).image;
    ObjProgramClass grand = objectOf(image);
    store().ProgramsToWrite()[0].DATA = image;
    const QByteArray info = payload(ProgramImageFixture::infoBlock({{3, 20, "Tone"}}, 1));

    grand.Write_ProgCom(0, true);
    grand.Write_Prog_Info(0, info);
    EXPECT_EQ(grand.Write_DW6(0, false), QByteArray());
    grand.Write_ProgCom(-1, true);
    // Four calls, four equal messages; -1 gets the text about ID 0 as well.
    EXPECT_EQ(dialogs.messages, QStringList(4, QStringLiteral("Cannot save object with ID# 0!")));
    EXPECT_EQ(grand.DATA, image);
    EXPECT_EQ(store().Program[0].DATA, image);

    // No block to send: an empty image, or an info block without its header.
    ObjProgramClass empty;
    empty.Write_ProgCom(5, true);
    empty.Write_DW6(5, true);
    grand.Write_Prog_Info(5, QByteArray());
    EXPECT_EQ(grand.DATA, image);
    EXPECT_TRUE(backend.sent().isEmpty());
    // Still the four from above, so the three calls without a block added none.
    EXPECT_EQ(dialogs.messages.size(), 4);
}

// 0xE9 has its top bit set, which a MIDI data byte may not have. The name goes out with a blank in
// its place and keeps its length.
TEST_F(ProgramDump, NameBytesAboveSevenBitsTravelAsBlanks)
{
    ProgramImageFixture::Program p = program("Caf\xE9", 1);
    objectOf(p.image).Write_ProgCom(9, true);
    objectOf(p.image).Spool_PRG(9, 0);

    const QByteArray common = dump(9, 32, 0, 0, 1, nameField("Caf ") + Data_Pack(p.common));
    EXPECT_EQ(backend.sent(), QList<QByteArray>{common});
    // Both ways of sending must build the same common message, and in the queue that one comes
    // last.
    EXPECT_EQ(queue().Item.last(), common);
}
