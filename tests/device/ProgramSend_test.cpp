// Sending a whole program: the order of its dump messages in the send queue,
// their addresses, opcodes, descriptions and kinds, and the bytes that reach
// the keyboard one acknowledgement at a time.
#include "DeviceWire.h"

#include "device/SpoolClass.h"
#include "midi/MIDI_codec_Module.h"
#include "model/NQ4ProgClass.h"
#include "support/ProgressStandIn.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace device_wire;

// One queued message, read back from its bytes: where it goes, what it is.
struct Entry {
    // Every field but kind and description is decoded from bytes 6 to 11 of the message; those two
    // come from the queue's parallel lists. In the expected lists below, kind repeats part, or is
    // -1 for an empty organ block or empty layer.
    int number, source, part, index, opcode, kind;
    std::string description;
    bool operator==(const Entry&) const = default;
};

// GoogleTest prints failed comparisons through this operator and finds it by argument-dependent
// lookup, so it has to stay in Entry's namespace.
std::ostream& operator<<(std::ostream& out, const Entry& e)
{
    return out << "{#" << e.number << " src " << e.source << " part " << e.part << " idx " << e.index << " op "
               << e.opcode << " kind " << e.kind << " \"" << e.description << "\"}";
}

// Plain char may be signed; without the cast a byte such as 0xF7 would read as -9.
int at(const QByteArray& m, int i) { return static_cast<unsigned char>(m[i]); }

std::vector<Entry> entries(const SpoolClass& queue)
{
    std::vector<Entry> list;
    for (int i = 0; i < queue.Count(); ++i) {
        const QByteArray& m = queue.Item[i];
        // The ASSERT macros need a function returning void, so a malformed message is reported
        // here and the walk goes on. Byte 5, the first after the header, must be 2, the type of
        // program messages.
        EXPECT_TRUE(m.startsWith(Header) && m.endsWith('\xF7') && at(m, 5) == 2) << i << ": " << m.toHex().toStdString();
        // The number travels as two 7-bit halves, high half first: bytes 08 01 give 8 * 128 + 1 =
        // 1025.
        list.push_back({at(m, 6) * 128 + at(m, 7), at(m, 8), at(m, 9), at(m, 10), at(m, 11), queue.itemType[i],
                        queue.ItemDesc[i].toStdString()});
    }
    return list;
}

// The data field of an empty layer (364 zero bytes) or organ block (106).
QByteArray zeros(int count) { return QByteArray(count, '\0') + char(0xF7); }

// A program named "Grand" of the given layers; layer i's record is 318
// bytes of i + 1, so each layer's message is told apart by its data.
std::unique_ptr<NQ4ProgClass> program(int layers, bool organ)
{
    auto p = std::make_unique<NQ4ProgClass>();
    QByteArray common(133, '\0');
    // Byte 35 of the common block holds the layer count, and byte 132 below switches organ mode.
    // Spool follows these two values, not the number of Set_Layer calls.
    common[35] = char(layers);
    common[132] = char(organ ? 120 : 0);
    p->CopyFrom_Common("Grand", common);
    for (int i = 0; i < layers; ++i)
        p->Set_Layer(i, QByteArray(318, char(i + 1)));
    // Organ data is loaded in both modes. With organ false the tests still expect the empty organ
    // block, which shows that the mode, not the presence of data, decides what goes out.
    p->CopyFrom_DW6(QByteArray(92, '\x07'));
    return p;
}

// Gives each test its own send queue and a scripted progress window. Spool fills the queue and
// leaves it there to be read afterwards; Send opens the window, so whatever a test wants to know
// about the queue then has to be collected inside duringProgress.
class ProgramSend : public KeyboardOutput {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns from that function alone; the macro makes this
        // one stop as well.
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        Write_Module::SendSpoolON = false;
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        // The progress window runs modally: what happens while it is open
        // is the test's, and the queue is emptied once it closes.
        installProgressStandIn(this, [this](SpoolClass& queue, int mode) {
            modes.push_back(mode);
            // Tests that set no action leave the std::function empty, and calling an empty one
            // throws.
            if (duringProgress)
                duringProgress(queue);
        });
    }
    void TearDown() override
    {
        removeProgressStandIn(this);
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        KeyboardOutput::TearDown();
    }

    SpoolClass& queue() { return *Write_Module::SendSpool; }
    std::vector<int> modes;
    std::function<void(SpoolClass&)> duringProgress;
};

TEST_F(ProgramSend, StoredProgramOfTwoLayersWithATableOnly)
{
    auto p = program(2, false);
    p->CopyFrom_VPS(hex("000100010a0b0c0d"));
    // Spool takes the number first, then the channel. A number other than 0 addresses the stored
    // program: source becomes 32 and the channel 9 appears nowhere.
    p->Spool(5, 9);

    // The common block comes last, with opcode 1 where the others have 3. An empty layer at index
    // 2, the layer count, follows the two real ones.
    const std::vector<Entry> expected{
        {5, 32, 5, 0, 3, 5, "0005 Virrual Par Table "},
        {5, 32, 2, 0, 3, -1, ""},
        {5, 32, 1, 0, 3, 1, "0005 Grand Layer 1"},
        {5, 32, 1, 1, 3, 1, "0005 Grand Layer 2"},
        {5, 32, 1, 2, 3, -1, ""},
        {5, 32, 0, 0, 1, 0, "0005 Grand Common "},
    };
    EXPECT_EQ(entries(queue()), expected);

    // The data each message carries: the packed blocks, or zero bytes for
    // the empty organ block and the empty layer.
    const QList<QByteArray>& items = queue().Item;
    // Stops the test before the fixed indices below could run past the list.
    ASSERT_EQ(items.size(), 6);
    // The table is packed behind a four-byte header ending in its length, here 8 for the eight
    // bytes loaded above.
    EXPECT_EQ(items[0].mid(12), MIDI_codec_Module::Data_Pack(hex("00000008000100010a0b0c0d")));
    EXPECT_EQ(items[1].mid(12), zeros(106));
    EXPECT_EQ(items[2].mid(12), p->PackLayer(0));
    EXPECT_EQ(items[3].mid(12), p->PackLayer(1));
    EXPECT_EQ(items[4].mid(12), zeros(364));
    // The name fills a 20-byte field, 5 letters and 15 zeros, and stays outside the packing.
    EXPECT_EQ(items[5].mid(12), QByteArray("Grand") + QByteArray(15, '\0') + MIDI_codec_Module::Data_Pack(p->DAT_C));
}

TEST_F(ProgramSend, EditBufferForms)
{
    struct Case {
        const char* name;
        int layers;
        bool organ;
        bool info;
        std::vector<Entry> expected;
    };
    const std::string vpt = " Virtual Parameter Table  ";
    // Number 0 addresses the edit buffer, so source is the channel, 3. In organ mode the block of
    // part 2 moves behind the layers, and of the four layers just layer 0 is sent.
    const std::vector<Case> cases{
        {"organ mode: layer 0, an empty layer 1, then the organ block", 4, true, false,
         {{0, 3, 5, 0, 3, 5, vpt},
          {0, 3, 1, 0, 3, 1, "Grand Layer 1"},
          {0, 3, 1, 1, 3, -1, " *** "},
          {0, 3, 2, 0, 3, 2, "Grand DW6 Segment"},
          {0, 3, 0, 0, 1, 0, "Common"}}},
        {"no layers: the empty organ block and the empty layer 0", 0, false, false,
         {{0, 3, 5, 0, 3, 5, vpt}, {0, 3, 2, 0, 3, -1, " *** "}, {0, 3, 1, 0, 3, -1, " *** "}, {0, 3, 0, 0, 1, 0, "Common"}}},
        {"an info page goes first when it holds data", 1, false, true,
         {{0, 3, 4, 0, 3, 4, " Info Page "},
          {0, 3, 5, 0, 3, 5, vpt},
          {0, 3, 2, 0, 3, -1, " *** "},
          {0, 3, 1, 0, 3, 1, "Grand Layer 1"},
          {0, 3, 1, 1, 3, -1, " *** "},
          {0, 3, 0, 0, 1, 0, "Common"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Spool appends, so the previous case's messages have to go first.
        queue().Clear();
        auto p = program(c.layers, c.organ);
        if (c.info)
            p->CopyFrom_Info(hex("00010000"));
        p->Spool(0, 3);
        EXPECT_EQ(entries(queue()), c.expected);
        // The table goes also when empty: its packed header alone.
        EXPECT_EQ(queue().Item[c.info ? 1 : 0].mid(12), MIDI_codec_Module::Data_Pack(hex("00000000")));
    }
}

TEST_F(ProgramSend, ThirtyTwoLayersHaveNoEmptyLayerAfterTheLast)
{
    // The program is destroyed at the end of this statement; the queued messages are complete
    // copies and outlive it.
    program(32, false)->Spool(0, 0);
    const std::vector<Entry> sent = entries(queue());
    ASSERT_EQ(sent.size(), 35u); // table, empty organ block, 32 layers, common
    // Two messages precede the layers, so index 31 sits at 2 + 31 = 33.
    EXPECT_EQ(sent[33], (Entry{0, 0, 1, 31, 3, 1, "Grand Layer 32"}));
    EXPECT_EQ(sent[34].part, 0);
}

TEST_F(ProgramSend, AnEmptyLayerWithinTheCountGoesAsTheEmptyLayerOfItsIndex)
{
    auto p = program(3, false);
    // Empties the record but leaves the layer count at 3.
    p->Set_Layer(1, QByteArray());
    p->Spool(7, 0);
    const std::vector<Entry> sent = entries(queue());
    // Organ block, three layers, the closing empty layer and common make six. An empty table is
    // left out for a stored program, unlike in the edit buffer.
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[1], (Entry{7, 32, 1, 0, 3, 1, "0007 Grand Layer 1"}));
    EXPECT_EQ(sent[2], (Entry{7, 32, 1, 1, 3, -1, ""}));
    EXPECT_EQ(queue().Item[2].mid(12), zeros(364)) << "a whole message, never one without data and F7";
    EXPECT_EQ(sent[3], (Entry{7, 32, 1, 2, 3, 1, "0007 Grand Layer 3"}));
    EXPECT_EQ(sent[4], (Entry{7, 32, 1, 3, 3, -1, ""}));
}

TEST_F(ProgramSend, SendStartsANewQueueAndAcknowledgementsReleaseTheRest)
{
    // Something left in the old queue is not sent.
    queue().Add(hex("f07e7ff7"), QStringLiteral("old"), 0);
    auto p = program(1, false);
    QList<QByteArray> sentAtOpen;
    QStringList descriptions;
    duringProgress = [&](SpoolClass& q) {
        sentAtOpen = backend.sent();
        descriptions = q.ItemDesc;
        // Each Send call plays one acknowledgement, until the queue has run dry.
        while (q.Running())
            q.Send();
    };
    // Send takes the channel before the number, the reverse of Spool. 1025 splits into the address
    // bytes 8 and 1.
    p->Send(0, 1025, true);

    ASSERT_EQ(modes, std::vector<int>{1}) << "the small progress window";
    const QByteArray number = bytes({1025 / 128, 1025 % 128});
    const QList<QByteArray> expected{
        Header + bytes({2}) + number + bytes({32, 2, 0, 3}) + zeros(106),
        Header + bytes({2}) + number + bytes({32, 1, 0, 3}) + p->PackLayer(0),
        Header + bytes({2}) + number + bytes({32, 1, 1, 3}) + zeros(364),
        Header + bytes({2}) + number + bytes({32, 0, 0, 1}) + p->PackCommon(),
    };
    EXPECT_EQ(sentAtOpen, QList<QByteArray>{expected[0]}) << "one message until the keyboard acknowledges";
    EXPECT_EQ(descriptions, (QStringList{"", "1025 Grand Layer 1", "", "1025 Grand Common "}));
    EXPECT_EQ(backend.sent(), expected);
}

TEST_F(ProgramSend, WithoutANewQueueTheProgramIsAppended)
{
    queue().Add(hex("f07e7ff7"), QStringLiteral("before"), 9);
    int count = 0;
    QString last;
    duringProgress = [&](SpoolClass& q) {
        // Read while the window is open, because the queue is emptied once it closes.
        count = q.Count();
        last = q.ItemDesc.last();
    };
    program(1, false)->Send(2, 0, false);
    // No acknowledgement is played here, so the message already waiting at the head is the only
    // one to leave.
    EXPECT_EQ(backend.sent(), QList<QByteArray>{hex("f07e7ff7")});
    // The program adds five: table, empty organ block, layer 1, the empty layer after it and
    // common.
    EXPECT_EQ(count, 1 + 5);
    EXPECT_EQ(last, QStringLiteral("Common"));
}

} // namespace
