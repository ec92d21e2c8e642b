// Stores into the keyboard's user banks, the empty-block messages and the
// info header, byte for byte.
#include "WriteFixture.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/QvSVirPRGCont.h"
#include "device/M_BAR_PN.h"
#include "device/M_BAR_PNView.h"
#include "device/Write_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "program/New_ProgramModule.h"
#include "DeviceWire.h"
#include "support/StandInHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

using namespace WriteFixture;

using device_wire::F7;
// Each refused store is compared with a list holding just this text, so a second message box fails
// the test as surely as a missing one.
const QString Refusal = QStringLiteral("Cannot save object with ID# 0!");

using ObjectStores = Writing;

// The name is cut at 16 bytes but its field on the wire is 18 wide, so even the longest name is
// followed by two fill bytes before F7.
TEST_F(ObjectStores, ProgramStoreCarriesTheNameCutToSixteenAndFilledToEighteen)
{
    const struct {
        const char* name;
        QByteArray given;
        QByteArray wire;
    } cases[] = {
        {"twenty characters", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP" + filled("", 2)},
        {"three characters", "Pad", filled("Pad", 18)},
        {"exactly sixteen", "0123456789abcdef", "0123456789abcdef" + filled("", 2)},
        {"a write dialog's 20-byte field", field("Choir"), filled("Choir", 18)},
        {"empty", "", filled("", 18)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.clearSent();
        Write_Module::Write_Prog_Obj(c.given, 4, 1025);
        ASSERT_EQ(sent().size(), 1);
        // Numbers travel as two 7-bit groups, high one first: 1025 = 8 * 128 + 1 gives 08 01. The
        // 04 after them is the channel.
        EXPECT_EQ(sent()[0], Header + hex("02080104000011") + c.wire + F7);
        // 31 is 5 bytes of header, 7 of address, 18 of name and the closing F7; it does not vary
        // with the length of the given name.
        EXPECT_EQ(sent()[0].size(), 31);
    }
}

TEST_F(ObjectStores, EditBufferStoresOfEachKind)
{
    // These two values are not passed to any store. They show up only in the message that follows
    // the chain store: 02 for the channel and 21 hex for slot 33.
    ObjectModule::Cur_Chain = 33;
    Declaration_Module::CUR_CHANNEL = 2;
    Write_Module::Write_Prog_Obj("Lead", 15, 1);
    Write_Module::Write_Setup_Obj("Band", 5120);
    Write_Module::Write_FXChain_Obj("Hall Verb", 8100, 35);

    // Three stores give four messages. 5120 = 40 * 128 travels as 28 00 and 8100 = 63 * 128 + 36
    // as 3f 24. The program's channel 15 sits in the fourth byte, the chain's slot 35 (23 hex) in
    // the sixth.
    EXPECT_EQ(sent(), (QList<QByteArray>{
                          Header + hex("0200010f000011") + filled("Lead", 18) + F7,
                          Header + hex("0b280000000011") + filled("Band", 18) + F7,
                          Header + hex("0d3f2400002311") + filled("Hall Verb", 18) + F7,
                          // then effects-box editing of the current slot ends on the current channel
                          Header + hex("130221f7"),
                      }));
}

// A refusal has to come before any side effect, so besides the message box this checks the wire,
// the stored multi, the layer table and RecType.
TEST_F(ObjectStores, NumberBelowOneIsRefusedByEveryStoreAndNothingMoves)
{
    New_ProgramModule::Initialize_QVSLAY();
    int tableChanges = 0;
    // The handler holds a reference to a local counter, so it has to be taken off again before the
    // test returns. It is attached after the table's setup, which therefore cannot add to the
    // count.
    QvSVirPRGCont::setChangeHandler(ParameterFamily::Layer, [&](QvSVirPRGCont&, const QvSVirPRGCont::ParameterAction&) { ++tableChanges; });
    // Entry 0 is where a store with number 0 would land if the number were not tested first. It is
    // filled, since an empty multi takes no import and would hide the mistake.
    auto& multi = Declaration_Module::NQ4OBJ->MultisToWrite()[0];
    multi.DATA = field("Edit") + QByteArray(60, '\x01');
    const QByteArray before = multi.DATA;

    // The multi base is listed with and without data because its number is tested first: empty
    // data does not silence the refusal. The common block has the opposite order, checked further
    // down.
    const std::vector<std::pair<const char*, std::function<void()>>> stores = {
        {"common", [] { Write_Module::Write_ProgCom(0, field("X") + hex("00f7"), true); }},
        {"info", [] { Write_Module::Write_Prog_Info(0, hex("0000f7"), true); }},
        {"virtual parameters", [] { Write_Module::Write_Prog_VPS(-1, hex("0000f7"), true); }},
        {"multi base", [] { Write_Module::Write_SetupBase(0, field("Y") + hex("0102f7"), true); }},
        {"multi base, empty data", [] { Write_Module::Write_SetupBase(0, QByteArray(), true); }},
        {"program", [] { Write_Module::Write_Prog_Obj("P", 0, 0); }},
        {"multi", [] { Write_Module::Write_Setup_Obj("M", 0); }},
        {"chain", [] { Write_Module::Write_FXChain_Obj("C", 0, 3); }},
        {"algorithm", [] { Write_Module::Write_Alg_As(0, 1, 0); }},
    };
    for (const auto& [name, store] : stores) {
        SCOPED_TRACE(name);
        dialogs.messages.clear();
        store();
        EXPECT_EQ(dialogs.messages, QStringList{Refusal});
    }
    // Checked once after the loop, so one stray message from any of the stores above is enough to
    // fail.
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(multi.DATA, before);
    EXPECT_EQ(tableChanges, 0);
    EXPECT_EQ(NQ4_MIDI_Declarations_Module::FIFO->RecType, 0);

    // An empty common block is tested before the number: nothing, not even the box.
    dialogs.messages.clear();
    Write_Module::Write_ProgCom(0, QByteArray(), true);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(sent().isEmpty());
    QvSVirPRGCont::setChangeHandler(ParameterFamily::Layer, nullptr);
}

// With false as the last argument the blocks go out exactly as given, behind an address whose
// fourth byte is 20 hex, where a whole-program store carries the channel.
TEST_F(ObjectStores, BlockStoresIntoAStoredObject)
{
    // The block brings its own F7, so the store must not append another one.
    const QByteArray common = field("Piano") + hex("0102030405f7");
    const QByteArray info = hex("00000004000102030405f7");
    const QByteArray base = field("Set") + MIDI_codec_Module::Data_Pack(QByteArray(27, '\x09'));
    Write_Module::Write_ProgCom(1025, common, false);
    Write_Module::Write_Prog_Info(1025, info, false);
    Write_Module::Write_Prog_VPS(1025, info, false);
    Write_Module::Write_SetupBase(130, base, false);

    // Info and virtual parameters share their data here and differ only in the fifth byte, 04
    // against 05. For the multi, 130 = 1 * 128 + 2 gives 01 02.
    EXPECT_EQ(sent(), (QList<QByteArray>{
                          Header + hex("02080120000001") + common,
                          Header + hex("02080120040003") + info,
                          Header + hex("02080120050003") + info,
                          Header + hex("0b010220000001") + base,
                      }));
}

// With true as the last argument the editor's own multi is updated as well: the name and the
// unpacked 27-byte section are replaced and the rest of the image is left alone.
TEST_F(ObjectStores, MultiBaseStoreImportsTheBlockIntoTheStoredMultiFirst)
{
    auto& multi = Declaration_Module::NQ4OBJ->MultisToWrite()[9];
    // The image is 20 bytes of name, 3 bytes that must survive, the 27-byte section at offsets 23
    // to 49, and a tail from offset 50 that must survive too.
    multi.DATA = field("Old") + "abc" + QByteArray(27, '\0') + "ZONES";
    QByteArray section(27, '\0');
    // Each byte gets its own value, 1 to 27, so a section that lands one place off or loses a byte
    // in unpacking cannot pass.
    for (int i = 0; i < 27; ++i)
        section[i] = char(i + 1);

    Write_Module::Write_SetupBase(9, field("New") + MIDI_codec_Module::Data_Pack(section), true);

    EXPECT_EQ(multi.DATA, field("New") + "abc" + section + "ZONES");
    ASSERT_EQ(sent().size(), 1);

    // Empty data, with a valid number, sends nothing and changes nothing.
    backend.clearSent();
    // With a valid number, empty data is passed over quietly; with number 0 the same call shows
    // the refusal.
    Write_Module::Write_SetupBase(9, QByteArray(), true);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // An empty stored multi stays empty; the keyboard still gets the block.
    Write_Module::Write_SetupBase(10, field("Fresh") + MIDI_codec_Module::Data_Pack(section), true);
    EXPECT_TRUE(Declaration_Module::NQ4OBJ->Multi[10].DATA.isEmpty());
    EXPECT_EQ(sent().size(), 1);
}

// Bytes with the top bit set cannot travel inside a MIDI system exclusive message. Each such byte
// becomes one space, so the two bytes of the accented letter turn into two spaces and the length
// stays the same.
TEST_F(ObjectStores, NameBytesAboveSevenFTravelAsSpaces)
{
    const QByteArray cafe = "Caf\xC3\xA9";
    const QByteArray section = MIDI_codec_Module::Data_Pack(QByteArray(27, '\x09'));
    // The stored multi must not be empty, or the import would be skipped and there would be no
    // local name to check at the end.
    Declaration_Module::NQ4OBJ->MultisToWrite()[6].DATA = QByteArray(60, '\x01');
    Write_Module::Write_Prog_Obj(cafe, 0, 5);
    Write_Module::Write_Setup_Obj(cafe, 5);
    Write_Module::Write_FXChain_Obj(cafe, 5, 0);
    Write_Module::Write_ProgCom(5, filled(cafe, 20) + hex("0102f7"), true);
    Write_Module::Write_SetupBase(6, filled(cafe, 20) + section, true);

    // The fourth message belongs to the chain store, which sends two; the other stores send one
    // each.
    EXPECT_EQ(sent(), (QList<QByteArray>{
                          Header + hex("02000500000011") + filled("Caf  ", 18) + F7,
                          Header + hex("0b000500000011") + filled("Caf  ", 18) + F7,
                          Header + hex("0d000500000011") + filled("Caf  ", 18) + F7,
                          Header + hex("130000f7"),
                          Header + hex("02000520000001") + filled("Caf  ", 20) + hex("0102f7"),
                          Header + hex("0b000620000001") + filled("Caf  ", 20) + section,
                      }));
    // The editor's copy takes the name as it was sent, with spaces, so it agrees with what the
    // keyboard received.
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Multi[6].DATA.left(20), filled("Caf  ", 20));
}

TEST_F(ObjectStores, ChainStoreThatCannotBeBuiltLeavesNothingBehind)
{
    // A data byte ends at 127, so slot 128 has no encoding. The message that normally follows a
    // chain store must stay away as well.
    Write_Module::Write_FXChain_Obj("Chain", 100, 128); // a slot no byte carries
    Write_Module::Write_Prog_Obj("P", 200, 5);          // nor a channel of 200
    EXPECT_TRUE(sent().isEmpty());
}

// The algorithm save is a parameter message the keyboard does not answer:
// the stored algorithm is asked for after it (first the one held there when
// the editor has no copy of it), and the layer takes the number only when
// the keyboard now holds another algorithm there than before. Otherwise the
// layer keeps its own algorithm, and one message says why.
TEST_F(ObjectStores, AnAlgorithmStoreIsSettledByAskingBeforeTheLayerTakesTheNumber)
{
    New_ProgramModule::Initialize_QVSLAY();
    // 2560 is the upper end of the entry's range: 1100 fits, while 3000, used at the end of the
    // test, does not.
    New_ProgramModule::QVSLAY[300].Setup(300, ParameterFamily::Layer, 0, 0, 2560, QStringLiteral("Alg ID#"));
    std::vector<std::vector<int>> changes;
    qsizetype sentBeforeChange = -1;
    // Each change is noted as entry, channel, index and value, so a store of 1100 to layer 2 of
    // channel 3 reads 300, 3, 2, 1100.
    QvSVirPRGCont::setChangeHandler(ParameterFamily::Layer, [&](QvSVirPRGCont& c, const QvSVirPRGCont::ParameterAction& a) {
        changes.push_back({c.xIndex, a.channel, a.index, a.value});
        sentBeforeChange = backend.sent().size();
    });
    // 1100 + 8192 = 9292 = 72 * 128 + 76.
    const QList<QByteArray> command = {hex("b36e0b"), hex("b36f02"), hex("b37000"), hex("b37100"),
                                       hex("b37207"), hex("b37648"), hex("b3774c")};
    const QByteArray old = QByteArray(24, '\x01');
    const QByteArray edited = QByteArray(24, '\x02');
    const QString notStored = QStringLiteral("The keyboard did not store algorithm 1100: the edited algorithm is still "
                                             "in its layer.");
    // This text covers both silence and an unchanged algorithm: the same bytes before and after do
    // not tell whether the store took place. Only an empty answer gives the plain "did not store"
    // text.
    const QString inDoubt = QStringLiteral("The keyboard did not show whether it stored algorithm 1100: it may have "
                                           "been stored. The edited algorithm is still in its layer.");
    const struct {
        const char* name;
        QByteArray known;                       // the editor's copy of 1100 before
        // An empty array means the keyboard answered that it holds nothing, while nullopt means no
        // answer came; the two lead to different messages.
        QList<std::optional<QByteArray>> holds; // the keyboard's answers to the fetches, in order (none: no answer)
        int fetches;
        bool taken;
        QStringList messages;
    } rows[] = {
        {"it holds the edited algorithm now", old, {edited}, 1, true, {}},
        {"it holds what it held", old, {old}, 1, false, {inDoubt}},
        {"it holds nothing", old, {QByteArray()}, 1, false, {notStored}},
        {"it does not answer", old, {std::nullopt}, 1, false, {inDoubt}},
        {"the editor knew nothing there: asked first", QByteArray(), {old, edited}, 2, true, {}},
        {"the editor knew nothing, nor did it change", QByteArray(), {old, old}, 2, false, {inDoubt}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Declaration_Module::NQ4OBJ->Alg[1100].DATA = row.known;
        // The hook takes answers off the front, so it works on a copy and the row stays as
        // written.
        QList<std::optional<QByteArray>> answers = row.holds;
        QList<M_BAR_PN::Reception> fetches;
        qsizetype sentAtFetch = -1;
        // The hook plays the panel's fetch: it notes the request, files the next answer as the
        // editor's copy and then reports completion.
        setStandInHook(M_BAR_PNView::Slot, this, &M_BAR_PNView::Hooks::RunFetch,
                       [&](const M_BAR_PN::Reception& request, int type) {
                           EXPECT_EQ(type, 149);
                           fetches << request;
                           sentAtFetch = backend.sent().size();
                           const std::optional<QByteArray> answer = answers.isEmpty() ? std::nullopt : answers.takeFirst();
                           // Without an answer neither the copy nor the completion step is
                           // touched, as when a fetch runs out.
                           if (!answer)
                               return;
                           // The copy has to be in place before Actions runs, because the outcome
                           // is judged by comparing it with what was held before.
                           Declaration_Module::NQ4OBJ->Alg[1100].DATA = *answer;
                           M_BAR_PN::Actions();
                       });
        changes.clear();
        backend.clearSent();
        dialogs.messages.clear();
        // Each row's command whole: the parameter messages leave out what
        // the last one sent alike.
        NRPN_Module::NRPN_0 = NRPN_Module::NRPN_1 = NRPN_Module::NRPN_2 = NRPN_Module::NRPN_3 = 0;
        NRPN_Module::NRPN_4 = NRPN_Module::NRPN_5 = 0;
        EXPECT_EQ(Write_Module::Write_Alg_As(3, 2, 1100), row.taken);
        // Two fetches are expected only where the editor had no copy: the first learns what the
        // keyboard held, the second what it holds after the command.
        ASSERT_EQ(fetches.size(), row.fetches);
        for (const M_BAR_PN::Reception& fetch : fetches) {
            EXPECT_EQ(fetch.code, M_BAR_PN::CodeAlg);
            EXPECT_EQ(fetch.number, 1100);
        }
        EXPECT_EQ(sent(), command) << "the command alone goes out, the fetches being the panel's";
        // Each fetch overwrites this count, so it tells of the last one: all seven messages were
        // out by then.
        EXPECT_EQ(sentAtFetch, command.size()) << "the last fetch follows the command";
        const std::vector<std::vector<int>> taken{{300, 3, 2, 1100}};
        EXPECT_EQ(changes, row.taken ? taken : std::vector<std::vector<int>>());
        EXPECT_EQ(dialogs.messages, row.messages);
        // The hook refers to locals of this row, so it is removed before they go out of scope.
        M_BAR_PNView::Slot.remove(this);
    }

    // A number outside the entry's range still stores and asks; the layer
    // keeps its value.
    setStandInHook(M_BAR_PNView::Slot, this, &M_BAR_PNView::Hooks::RunFetch, [&](const M_BAR_PN::Reception& r, int) {
        Declaration_Module::NQ4OBJ->Alg[std::size_t(r.number)].DATA = edited;
        M_BAR_PN::Actions();
    });
    // The known copy differs from what the fetch will bring, so the store counts as done and only
    // the range can keep the layer from changing.
    Declaration_Module::NQ4OBJ->Alg[3000].DATA = old;
    changes.clear();
    backend.clearSent();
    Write_Module::Write_Alg_As(3, 2, 3000);
    EXPECT_TRUE(changes.empty());
    // Only the last message is compared, since the parameter state is not reset here and parts
    // that equal the previous command may be left out.
    EXPECT_EQ(sent().last(), hex("b37738")) << "the command's last part: 3000 + 8192 = 87 * 128 + 56";
    M_BAR_PNView::Slot.remove(this);
    QvSVirPRGCont::setChangeHandler(ParameterFamily::Layer, nullptr);
}

// The stored forms carry the object's number and 20 hex in the channel's place; the edit-buffer
// forms carry number 0 and the channel, and their last argument becomes the final address byte.
TEST_F(ObjectStores, EmptyBlockMessages)
{
    const QByteArray layer = QByteArray(364, '\0') + F7;
    const QByteArray organ = QByteArray(106, '\0') + F7;
    // The last two rows lie just past what the fields can hold: 127 for a channel byte and 127 *
    // 128 + 127 = 16383 for a number. The builders then return an empty message.
    const struct {
        const char* name;
        QByteArray message;
        QByteArray expected;
    } cases[] = {
        {"stored layer 7 of 1025", Write_Module::Print_ZeroLayer(1025, 7), Header + hex("02080120010703") + layer},
        {"stored organ block", Write_Module::Print_ZeroDW6(1), Header + hex("02000120020003") + organ},
        {"edit-buffer layer", Write_Module::Print_Edit_ZeroLayer(9, 32, 3), Header + hex("02000009012003") + layer},
        {"edit-buffer organ block", Write_Module::Print_Edit_ZeroDW6(15, 1), Header + hex("0200000f020001") + organ},
        {"a channel no byte carries", Write_Module::Print_Edit_ZeroLayer(128, 1, 3), QByteArray()},
        {"a number past 16383", Write_Module::Print_ZeroDW6(16384), QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.message, c.expected);
    }
    // 12 is the 5-byte header plus 7 address bytes; the 364 zeros and F7 follow.
    EXPECT_EQ(Write_Module::Print_ZeroLayer(1025, 7).size(), 12 + 364 + 1);
    EXPECT_TRUE(sent().isEmpty()) << "the builders only return their message";
}

// The length is written in full 8-bit bytes, not 7-bit groups: 200 stays c8, and 300 = 1 * 256 +
// 44 gives 01 2c.
TEST_F(ObjectStores, InfoHeaderGivesTheLengthBigEndian)
{
    const struct {
        int length;
        QByteArray header;
    } cases[] = {
        {0, hex("00000000")}, {200, hex("000000c8")}, {255, hex("000000ff")},
        {256, hex("00000100")}, {300, hex("0000012c")}, {4660, hex("00001234")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        // The content is the same filler throughout, so the header can depend on nothing but the
        // length, including zero.
        EXPECT_EQ(Write_Module::IPVP_Header(QByteArray(c.length, '\x7f')), c.header);
    }
}

} // namespace
