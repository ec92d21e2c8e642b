// The buffer list windows against the keyboard emulator: with each window
// open, the editor's own requests of a program's blocks, of the effects
// chain being edited and of the master's segments bring the block the
// keyboard sent into the window's newest list, byte for byte, and a second
// reply that differs in one byte marks that index.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/Wire.h"

#include "app/Declaration_Module.h"
#include "device/DumpReq_Module.h"
#include "device/ObjectModule.h"
#include "tools/ui/BufferListWindows.h"
#include "tools/ui/DebARP.h"
#include "tools/ui/DebMst.h"
#include "tools/ui/ListPair.h"

#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>

// Named, not anonymous: the road files are compiled together.
namespace developer_lists_road {

using namespace e2e;
namespace wire = rt9emu::wire;

constexpr int Channel = 0;
constexpr int ProgramType = 2, MasterType = 4, ChainType = 13;
constexpr int NameLength = 20;
// The arpeggiator block travels behind a 4-byte length header.
constexpr int ArpHeader = 4;

// The bytes a list shows, read back from its rows ("00012 =  64"): a row
// that is not the next index or not a byte value ends the reading.
QByteArray listedBytes(const QListWidget& list)
{
    static const QRegularExpression row(QStringLiteral("^(\\d{5,}) =  (\\d{1,3})$"));
    QByteArray bytes;
    for (int r = 0; r < list.count(); ++r) {
        const QRegularExpressionMatch m = row.match(list.item(r)->text());
        if (!m.hasMatch() || m.captured(1).toInt() != r || m.captured(2).toInt() > 255) {
            ADD_FAILURE() << "row " << r << " reads \"" << list.item(r)->text().toStdString() << '"';
            break;
        }
        bytes += char(m.captured(2).toInt());
    }
    return bytes;
}

// The list of the pair that the last listing filled.
const QListWidget& newest(const ListPair& pair) { return *pair.ListB[pair.Buffers().Fill() == 0 ? 1 : 0]; }

// Every byte its own value, so a listing that starts at the wrong place or
// drops a byte shows.
void fillPattern(QByteArray& block, int seed)
{
    for (qsizetype i = 0; i < block.size(); ++i)
        block[i] = char((i * 5 + seed) & 0xFF);
}

struct Road {
    const char* name;
    const char* command;
    // Where the keyboard keeps the block; its replies carry this type and part.
    wire::Address address;
    std::function<void()> ask;
    // The block as it stands in the reply's data field.
    std::function<QByteArray(const QByteArray&)> decode;
    std::function<const ListPair&()> pair;
    std::function<QString()> status;
    // The status line once the one byte at changedAt differs.
    std::function<QString(int)> marked;
    int changedAt;
    // Whether the block carries every byte value (the master's segments and
    // the arpeggiator block keep the content the keyboard starts with: they
    // set the editor's current multi, user level and arpeggiator mode).
    bool pattern;
};

QByteArray unpacked(const QByteArray& data) { return wire::unpack(data); }
QByteArray unpackedAfterName(const QByteArray& data) { return wire::unpack(data.mid(NameLength)); }

template <typename W>
std::function<const ListPair&()> pairOf()
{
    return []() -> const ListPair& { return *W::existing()->pair; };
}
template <typename W>
std::function<QString()> statusOf()
{
    return [] { return W::existing()->stat->text(); };
}
std::function<QString(int)> every(const char* label = "")
{
    return [label](int i) { return QLatin1String(label) + QLatin1Char(' ') + QString::number(i); };
}

class DeveloperListsRoad : public EmulatedKeyboard {
protected:
    // The data field of the newest data reply about the road's block since
    // `from`, once one came.
    std::optional<QByteArray> replySince(const Road& road, qsizetype from) const
    {
        for (qsizetype i = emulator.replied.size() - 1; i >= from; --i) {
            const std::optional<wire::Dump> dump = wire::parseDump(emulator.replied[i]);
            if (dump && dump->opcode == 1 && dump->address.type == road.address.type
                && dump->address.part == road.address.part
                && (road.address.type != ProgramType || dump->address.source == Channel))
                return dump->data;
        }
        return std::nullopt;
    }
    // Asks as the editor asks and returns the block the keyboard sent.
    QByteArray fetch(const Road& road)
    {
        const qsizetype from = emulator.replied.size();
        road.ask();
        std::optional<QByteArray> data;
        EXPECT_TRUE(waitFor([&] { return (data = replySince(road, from)).has_value(); })) << "no reply came";
        settle();
        return data ? road.decode(*data) : QByteArray();
    }
};

TEST_F(DeveloperListsRoad, EachListShowsTheBlockTheKeyboardSentAndMarksTheByteThatChanged)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    Declaration_Module::CUR_CHANNEL = Channel;
    const int slot = ObjectModule::Cur_Chain;
    const Road roads[] = {
        {"organ-mode block", "DebugToolsDw6Segmentdump", {ProgramType, 0, Channel, 2, 0},
         [] { DumpReq_Module::ASK_PROGRAM_DW6(0, Channel); }, unpacked, pairOf<DebDW6>(), statusOf<DebDW6>(),
         [](int i) { return QString::number(i); }, 17, true},
        {"program common block", "DebugToolsProgCommsegmentdump", {ProgramType, 0, Channel, 0, 0},
         [] { DumpReq_Module::ASK_PROGRAM_COMM(0, Channel); }, unpackedAfterName, pairOf<DebPcomm>(),
         statusOf<DebPcomm>(), every(), 40, true},
        {"effects chain block", "DebugDebugFX", {ChainType, 0, 0, 0, slot},
         [slot] { DumpReq_Module::ASK_FX_CHAIN(0, Channel, slot); }, unpackedAfterName, pairOf<DebFX>(),
         statusOf<DebFX>(), every(), 9, true},
        {"extra block", "DebugDebugExtra", {ProgramType, 0, Channel, 7, 0},
         [] { DumpReq_Module::ASK_PROGRAM_EXTRA(0, Channel); }, unpacked, pairOf<DebEXTRA>(), statusOf<DebEXTRA>(),
         every(), 15, true},
        {"arpeggiator block", "DebugDebugArp", {ProgramType, 0, Channel, 6, 0},
         [] { DumpReq_Module::ASK_PROGRAM_ARP(0, Channel); },
         [](const QByteArray& data) { return wire::unpack(data).mid(ArpHeader); }, pairOf<DebARP>(),
         statusOf<DebARP>(), every(), 3, false},
        {"master MIDI segment", "DebugToolsMasterSeqdump", {MasterType, 0, 0, 0, 0},
         [] { DumpReq_Module::ASK_MASTER_MIDI(); }, unpacked, []() -> const ListPair& { return *DebMst::existing()->pairB; },
         statusOf<DebMst>(), every("Seg 0 (M): "), 30, false},
        {"master edit segment", "DebugToolsMasterSeqdump", {MasterType, 0, 0, 2, 0},
         [] { DumpReq_Module::ASK_MASTER_EDIT(); }, unpacked, []() -> const ListPair& { return *DebMst::existing()->pairC; },
         statusOf<DebMst>(), every("Seg 2 (E): "), 600, false},
        {"master volume and pan segment", "DebugToolsMasterSeqdump", {MasterType, 0, 0, 3, 0},
         [] { DumpReq_Module::ASK_MASTER_VOLP(); }, unpacked, []() -> const ListPair& { return *DebMst::existing()->pairA; },
         statusOf<DebMst>(), every("Seg 3 (V): "), 13, false},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        chooseDeveloperItem(road.command);
        QByteArray& held = emulator.keyboard().block(road.address).data;
        if (road.pattern)
            fillPattern(held, road.changedAt);
        if (road.address.type == ProgramType && road.address.part == 0) {
            // One layer, and not an organ-mode program (which asks its
            // organ block again).
            held[35] = 1;
            held[132] = 0;
        }

        const QByteArray first = fetch(road);
        ASSERT_FALSE(first.isEmpty());
        EXPECT_EQ(listedBytes(newest(road.pair())), first);

        held[road.changedAt] = char(held[road.changedAt] ^ 0x21);
        const QByteArray second = fetch(road);
        ASSERT_EQ(second.size(), first.size());
        QList<int> differing;
        for (qsizetype i = 0; i < first.size(); ++i)
            if (first[i] != second[i])
                differing << int(i);
        ASSERT_EQ(differing, QList<int>{road.changedAt}) << "the keyboard's second reply differs in that byte alone";
        EXPECT_EQ(listedBytes(newest(road.pair())), second);
        EXPECT_EQ(road.status().toStdString(), road.marked(road.changedAt).toStdString());
    }
}

} // namespace developer_lists_road
