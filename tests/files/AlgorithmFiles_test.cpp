// Single-algorithm texts and files, and the algorithm bank load: what is
// written, what is read back, what goes to the keyboard's edit buffer and
// what a bad file is refused with.
#include "files/SingleFileFixture.h"
#include "model/AlgorithmFixture.h"
#include "support/WholeImages.h"

#include "emulator/Emulator.h"
#include "emulator/KeyboardState.h"
#include "emulator/Wire.h"

#include "files/TaggedText.h"
#include "midi/MIDI_codec_Module.h"
#include "program/ModToVP_module.h"
#include "device/DeviceWire.h"

#include <QDir>

namespace F = NQ4_File_Module;

namespace {

using device_wire::Header;

// A packed algorithm block as the layer makes it: 28 bytes below 80 hex, F7.
QByteArray packedBlock() { return MIDI_codec_Module::Data_Pack(WholeImages::algorithm(3)); }

// Fills all 15 slots with consecutive values, so ramp(10) gives 10 to 24. Two ramps with different
// starts differ in every slot, which lets a comparison catch a swapped table or a shifted slot.
F::ModSlots ramp(int start)
{
    F::ModSlots values{};
    for (int i = 0; i < 15; ++i)
        values[std::size_t(i)] = start + i;
    return values;
}

// Fixture for the tests that load into channel 4, layer 2. It gives that layer and its four mod
// tables known contents before each test, so a test can tell loaded values from ones left alone.
class AlgorithmFiles : public SingleFileTest {
protected:
    void SetUp() override
    {
        SingleFileTest::SetUp();
        // Layer 2 of channel 4 holds a whole record, so it can be collected
        // again and sent.
        edited(4).Set_Layer(2, QByteArray(318, '\x01'));
        // The tables are static and outlive a test, so they are refilled each time. The 9 is a
        // marker: the refusal test takes a 9 still in slot 0 as proof that a bad file changed
        // nothing there.
        for (auto* table : {&ModToVP_module::Mod_A_Box, &ModToVP_module::Mod_B_Box, &ModToVP_module::Mod_C_Box,
                            &ModToVP_module::Mod_D_Box})
            (*table)[4][2].fill(9);
    }
};

// Fixes the layout by offset. The opening tag and number take 14 bytes, the block 29, the two
// middle tags 24, then four tables of 15 one-byte slots start at 67, 82, 97 and 112, and the
// 10-byte closing tag ends the text at 137.
TEST(AlgorithmText, IsLaidOutByteForByteAndReadsBackTheBlockAndTheLowBytesOfEverySlot)
{
    const QByteArray block = packedBlock();
    F::ModSlots a = ramp(0), b = ramp(100), c = ramp(200), d = ramp(0);
    // Each slot is written as one byte, so values outside 0 to 255 come back changed: -1 reads as
    // 255, and 300 as 300 - 256 = 44. The expected tables are adjusted to this before they are
    // compared.
    a[3] = -1;  // low eight bits: 255
    d[14] = 300; // 44
    const QByteArray text = F::S_Format_nQ4_AlgFun(block, a, b, c, d);

    ASSERT_EQ(text.size(), 137);
    EXPECT_EQ(text.left(14), "Alg**Data>0000");
    EXPECT_EQ(text.mid(14, 29), block);
    EXPECT_EQ(text.mid(43, 24), "<Alg**Data0000AlgFnData>");
    EXPECT_EQ(uchar(text[67 + 3]), 255);
    EXPECT_EQ(uchar(text[82]), 100);
    EXPECT_EQ(text.right(10), "<AlgFnData");

    QByteArray readBlock;
    F::ModSlots ra{}, rb{}, rc{}, rd{};
    F::U_Format_NQ4_AlgFun(text, readBlock, ra, rb, rc, rd);
    EXPECT_EQ(readBlock, block);
    a[3] = 255;
    d[14] = 44;
    EXPECT_EQ(ra, a);
    EXPECT_EQ(rb, b);
    EXPECT_EQ(rc, c);
    EXPECT_EQ(rd, d);

    // An empty mod section, or a short one, reads as zeros where it ends.
    F::ModSlots za = ramp(1), zb = ramp(1), zc = ramp(1), zd = ramp(1);
    // The tables start as ramps rather than zeros, so finding zeros afterwards shows that the
    // reader overwrites every slot even when the section holds no bytes.
    F::U_Format_NQ4_AlgFun("Alg**Data>0000" + block + "<Alg**Data0000AlgFnData><AlgFnData", readBlock, za, zb, zc,
                           zd);
    EXPECT_EQ(za, F::ModSlots{});
    EXPECT_EQ(zd, F::ModSlots{});
    // (The closing tag counts only from the text's 15th byte on.)
    F::U_Format_NQ4_AlgFun("----AlgFnData>\x05\x06<AlgFnData", readBlock, za, zb, zc, zd);
    // The four dashes and the ten-byte opening tag fill bytes 1 to 14, so the section's data
    // begins at byte 15 and its closing tag is late enough to count. The two data bytes land in
    // the first two slots of the first table.
    EXPECT_EQ(za[0], 5);
    EXPECT_EQ(za[1], 6);
    EXPECT_EQ(za[2], 0);
    // readBlock held a block after the first read, so a text without an algorithm section empties
    // the output instead of keeping the old value. U_Format_NQ4_Alg behaves differently and keeps
    // it, as the next test shows.
    EXPECT_TRUE(readBlock.isEmpty());
}

// Section lengths of 33 bytes (four digits and the 29-byte packed block) and 24 bytes (a stored
// image) are accepted. Other lengths tried here leave the caller's variable as it was, so a caller
// must preset it to notice a refusal.
TEST(AlgorithmText, BlockAloneIsTakenOnlyFromASectionOfAnAcceptedLength)
{
    const QByteArray kept = "kept";
    struct Case {
        const char* name;
        QByteArray section;
        QByteArray expected;
    };
    const QByteArray block = packedBlock();
    const QByteArray image(24, '\x11');
    const Case cases[] = {
        {"number and packed block", "0000" + block, block},
        {"stored image", image, image},
        {"30 bytes", QByteArray(30, 'x'), kept},
        {"empty", QByteArray(), kept},
    };
    for (const Case& c : cases) {
        QByteArray out = kept;
        // For the 33-byte form the number is stripped and only the block is handed back; the
        // 24-byte form comes back whole, still unpacked.
        F::U_Format_NQ4_Alg("Alg**Data>" + c.section + "<Alg**Data0000", out);
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

TEST(AlgorithmText, RecordByNumberIsTheBodyBetweenItsOwnTags)
{
    // The bodies differ in length and are not valid algorithms: this lookup goes by the number in
    // the tags and does not check what it returns. A number that is absent gives an empty result.
    const QByteArray text = "Alg**Bank>Alg**Data>0011AAAA<Alg**Data0011Alg**Data>0012BBBBBBBB<Alg**Data0012<Alg**Bank";
    EXPECT_EQ(F::U_Format_NQ4_Alg_One(text, 12), "BBBBBBBB");
    EXPECT_EQ(F::U_Format_NQ4_Alg_One(text, 11), "AAAA");
    EXPECT_TRUE(F::U_Format_NQ4_Alg_One(text, 13).isEmpty());
}

TEST_F(AlgorithmFiles, SavedFileLoadsIntoALayerAndGoesToTheEditBufferWithTheLayerAfterIt)
{
    const QByteArray block = packedBlock();
    const F::ModSlots a = ramp(10), b = ramp(20), c = ramp(30), d = ramp(40);
    dialogs.chosenPath = path("one.t_ag");
    // With ask true and no path, the file goes where the scripted dialog points. The single empty
    // entry in proposedNames shows that the dialog was opened once, without a suggested name.
    ASSERT_TRUE(F::Save_Single_Alg(block, a, b, c, d, true, QString()));
    EXPECT_EQ(read(dialogs.chosenPath), F::S_Format_nQ4_AlgFun(block, a, b, c, d));
    EXPECT_EQ(dialogs.proposedNames, QStringList{QString()});

    ASSERT_TRUE(F::LoadTo_Single_Alg_Edit(4, 2, false, dialogs.chosenPath));
    // Slots 0 to 13 as loaded; slot 14, the block's function, follows the
    // algorithm as the mirrored block is taken in.
    for (int slot = 0; slot < 14; ++slot) {
        EXPECT_EQ(ModToVP_module::Mod_A_Box[4][2][std::size_t(slot)], a[std::size_t(slot)]) << slot;
        EXPECT_EQ(ModToVP_module::Mod_D_Box[4][2][std::size_t(slot)], d[std::size_t(slot)]) << slot;
    }

    const QList<QByteArray> sent = backend.sent();
    ASSERT_EQ(sent.size(), 2);
    // Type 5, channel 4 as source, part 1, layer 2, status 1, the block.
    EXPECT_EQ(sent[0], Header + QByteArray::fromHex("05000004010201") + block);
    // Then the layer, collected again with the loaded mod slots, status 5.
    EXPECT_EQ(sent[1].left(12), Header + QByteArray::fromHex("02000004010205"));
    // The first 12 bytes are the header and the seven address and status bytes; the rest is the
    // packed layer record, which must unpack to the 318 bytes set up for the layer.
    const QByteArray record = MIDI_codec_Module::Data_Unpack(sent[1].mid(12));
    ASSERT_EQ(record.size(), 318);
    // The record was filled with 01 in SetUp, while the loaded values here run from 10 to 20 and
    // from 40 to 50. A match therefore proves that the mod tables were merged into the record
    // before it was sent.
    for (int slot = 0; slot <= 10; ++slot) {
        EXPECT_EQ(record[ModToVP_module::SlotByte(163, slot)], char(a[std::size_t(slot)])) << slot;
        EXPECT_EQ(record[ModToVP_module::SlotByte(251, slot)], char(d[std::size_t(slot)])) << slot;
    }

    // The keyboard's own reading of both messages.
    rt9emu::Emulator keyboard;
    // Replies from the emulator are dropped, since only the state it ends up with is compared. It
    // keeps blocks unpacked, under type, number, channel, part and layer.
    keyboard.send = [](const QByteArray&) {};
    for (const QByteArray& message : sent)
        keyboard.receive(message);
    EXPECT_EQ(keyboard.keyboard().block({5, 0, 4, 1, 2}).data, MIDI_codec_Module::Data_Unpack(block));
    EXPECT_EQ(keyboard.keyboard().block({2, 0, 4, 1, 2}).data, record);
}

// A 24-byte image is a valid file body but cannot go out as it is: it has to become the 29-byte
// packed form first, giving a message of 12 + 29 = 41 bytes.
TEST_F(AlgorithmFiles, StoredImageInTheFileIsPackedBeforeItIsSent)
{
    QByteArray image(24, '\0');
    image[0] = char(0x55);
    image[1] = 2;
    image[20] = 1;
    write(path("img.alg"), "Alg**Data>0000" + image + "<Alg**Data0000AlgFnData><AlgFnData");
    ASSERT_TRUE(F::LoadTo_Single_Alg_Edit(4, 2, false, path("img.alg")));
    ASSERT_FALSE(backend.sent().isEmpty());
    EXPECT_EQ(backend.sent()[0], Header + QByteArray::fromHex("05000004010201") + MIDI_codec_Module::Data_Pack(image));
    EXPECT_EQ(backend.sent()[0].size(), 12 + 29);
}

TEST_F(AlgorithmFiles, BadFilesAreRefusedWithAMessageAndNothingIsSentOrChanged)
{
    // Index 5 lies among the 28 data bytes, which must stay below 80 hex. Index 28 is the last
    // byte, where F7 must stand; noEnd keeps the right length and breaks only that rule.
    QByteArray highByte = packedBlock();
    highByte[5] = char(0x85);
    QByteArray noEnd = packedBlock();
    noEnd[28] = 0x10;
    const QByteArray mods = "AlgFnData>" + QByteArray(60, '\x33') + "<AlgFnData";
    const auto file = [&](const QByteArray& block) { return "Alg**Data>0000" + block + "<Alg**Data0000" + mods; };
    struct Case {
        const char* name;
        QByteArray text;
    };
    // The mod section is intact in the block cases, so the refusal comes from the block alone. The
    // cut text keeps 16 bytes of the block and no closing tag. The binary text is given its length
    // explicitly because it starts with a zero byte, which would otherwise end it at once.
    const Case cases[] = {
        {"empty file", QByteArray()},
        {"no algorithm section", mods},
        {"block one byte short", file(packedBlock().left(28))},
        {"block one byte long", file(packedBlock() + '\x01')},
        {"byte above 7F", file(highByte)},
        {"no closing F7", file(noEnd)},
        {"cut in the middle", file(packedBlock()).left(30)},
        {"binary", QByteArray("\x00\xff\xf0\xf7\x80", 5).repeated(50)},
    };
    for (const Case& c : cases) {
        dialogs.messages.clear();
        write(path("bad.alg"), c.text);
        EXPECT_FALSE(F::LoadTo_Single_Alg_Edit(4, 2, false, path("bad.alg"))) << c.name;
        EXPECT_EQ(dialogs.messages, QStringList{F::AlgFileRefused}) << c.name;
        // The sent list is not cleared between cases, so it must stay empty over the whole run;
        // one message sent by mistake would also fail the cases after it.
        EXPECT_TRUE(backend.sent().isEmpty()) << c.name;
        EXPECT_EQ(ModToVP_module::Mod_A_Box[4][2][0], 9) << c.name;
    }
}

TEST_F(AlgorithmFiles, CancelledDialogOrALayerOutsideTheProgramReadsAndSendsNothing)
{
    EXPECT_FALSE(F::LoadTo_Single_Alg_Edit(4, 2, true, QString()));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    write(path("one.alg"), F::S_Format_nQ4_AlgFun(packedBlock(), ramp(1), ramp(1), ramp(1), ramp(1)));
    // The file itself is good, so only the layer or channel index can cause these refusals. The
    // indices are used to address tables, and must be checked before anything is stored.
    EXPECT_FALSE(F::LoadTo_Single_Alg_Edit(4, 33, false, path("one.alg")));
    EXPECT_FALSE(F::LoadTo_Single_Alg_Edit(4, -1, false, path("one.alg")));
    EXPECT_FALSE(F::LoadTo_Single_Alg_Edit(16, 2, false, path("one.alg")));
    EXPECT_TRUE(backend.sent().isEmpty());
}

// Builds a bank text with the records in the order given, each body between tags that both carry
// its number. Bodies are not checked, which lets the tests put in damaged ones.
QByteArray algBank(const QList<std::pair<int, QByteArray>>& records)
{
    QByteArray text = "Alg**Bank>";
    for (const auto& [number, body] : records)
        text += TaggedText::Record("Alg**Data>", "<Alg**Data", number, body);
    return text + "<Alg**Bank";
}

TEST_F(AlgorithmFiles, BankLoadUpdatesExactlyTheAlgorithmsItHoldsWholeRecordsFor)
{
    const QByteArray one = WholeImages::algorithm(1), seven = WholeImages::algorithm(7),
                     last = WholeImages::algorithm(10);
    // Algorithms 8 and 9 are filled beforehand because their records in the file are bad: keeping
    // these images proves that a bad record neither overwrites nor clears what was held.
    store().Alg[8].DATA = WholeImages::algorithm(8);
    store().Alg[9].DATA = WholeImages::algorithm(9);
    dialogs.chosenPath = path("bank.t_ab");
    write(dialogs.chosenPath, algBank({{1, one}, {7, seven}, {8, QByteArray(15, '\x55')}, {9, QByteArray(20, 'z')},
                                       {2560, last}}));
    F::LoadTo_Bank_Alg_File(true, QString());
    EXPECT_EQ(store().Alg[1].DATA, one);
    EXPECT_EQ(store().Alg[7].DATA, seven);
    EXPECT_EQ(store().Alg[2560].DATA, last);
    EXPECT_EQ(store().Alg[8].DATA, WholeImages::algorithm(8));
    EXPECT_EQ(store().Alg[9].DATA, WholeImages::algorithm(9));
    EXPECT_TRUE(store().Alg[2].DATA.isEmpty());
    EXPECT_TRUE(dialogs.asked.isEmpty());
    // The two bodies that hold no 24-byte image are named, with the file,
    // not taken.
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("These records of the file \"%1\" could not be read and were "
                                                           "left out:\nAlgorithm 0008\nAlgorithm 0009")
                                                .arg(dialogs.chosenPath)});
}

// Each field of an algorithm at the last value it allows and one past it:
// the single-algorithm file sends only a whole algorithm and refuses any
// other in one message; the bank file takes a whole one and leaves any
// other out, naming it, with the algorithm it held kept.
TEST_F(AlgorithmFiles, EveryFieldOfAnAlgorithmIsHeldToWhatItsRecordAllowsOnBothFileRoads)
{
    // The image is packed correctly in every case, so length, high bits and F7 are all in order
    // and only the field's value decides between acceptance and refusal.
    for (const algorithm_fixture::FieldCase& c : algorithm_fixture::FieldCases) {
        SCOPED_TRACE(c.field);
        const QByteArray image = algorithm_fixture::withField(c);
        const QByteArray packed = MIDI_codec_Module::Data_Pack(image);
        dialogs.messages.clear();
        // Accepted cases send messages, so the list must be emptied on each pass or a later
        // refused case would find the earlier ones.
        backend.clearSent();
        write(path("one.t_ag"), F::S_Format_nQ4_AlgFun(packed, ramp(1), ramp(2), ramp(3), ramp(4)));
        EXPECT_EQ(F::LoadTo_Single_Alg_Edit(4, 2, false, path("one.t_ag")), c.whole);
        if (c.whole) {
            ASSERT_FALSE(backend.sent().isEmpty());
            EXPECT_EQ(backend.sent()[0], Header + QByteArray::fromHex("05000004010201") + packed);
            EXPECT_TRUE(dialogs.messages.isEmpty());
        } else {
            EXPECT_TRUE(backend.sent().isEmpty());
            EXPECT_EQ(dialogs.messages, QStringList{F::AlgFileRefused});
        }

        // Number 5 starts with an image of its own, so keeping it can be told from taking the
        // file's. Number 4 is whole in every pass and must load even when its neighbour is left
        // out.
        store().Alg[5].DATA = WholeImages::algorithm(50);
        dialogs.messages.clear();
        write(path("bank.t_ab"), algBank({{4, WholeImages::algorithm(4)}, {5, image}}));
        F::LoadTo_Bank_Alg_File(false, path("bank.t_ab"));
        EXPECT_EQ(store().Alg[4].DATA, WholeImages::algorithm(4));
        EXPECT_EQ(store().Alg[5].DATA, c.whole ? image : WholeImages::algorithm(50));
        const QStringList leftOut{QStringLiteral("These records of the file \"%1\" could not be read and were left "
                                                 "out:\nAlgorithm 0005")
                                      .arg(path("bank.t_ab"))};
        EXPECT_EQ(dialogs.messages, c.whole ? QStringList{} : leftOut);
    }
}

TEST_F(AlgorithmFiles, OnlyTheOpenBankWindowAsksToTransmitABankLoad)
{
    write(path("bank.alg"), algBank({{3, WholeImages::algorithm(3)}}));

    Declaration_Module::ALG_Win = 1;
    F::LoadTo_Bank_Alg_File(false, path("bank.alg"));
    EXPECT_TRUE(dialogs.asked.isEmpty());

    Declaration_Module::ALG_Win = 0;
    Declaration_Module::ALGBank_Win = 1;
    // Each answer is paired with what should be transmitted. Cancel and No both transmit nothing
    // and differ only in the value left in OKSelect.
    const std::pair<int, QList<int>> answers[] = {
        {Dialogs::Cancel, {}}, {Dialogs::No, {}}, {Dialogs::Yes, {200}}};
    for (const auto& [answer, expected] : answers) {
        transmitted.clear();
        dialogs.asked.clear();
        dialogs.answers = {answer};
        F::LoadTo_Bank_Alg_File(false, path("bank.alg"));
        EXPECT_EQ(dialogs.asked, QStringList{"Transmit Alg User Data?\nThis may replace existing User Algs."});
        EXPECT_EQ(Declaration_Module::OKSelect, answer);
        EXPECT_EQ(transmitted, expected) << answer;
    }
}

TEST_F(AlgorithmFiles, BankFileWithoutItsBankTagsIsRefusedWhole)
{
    // With the bank window open a successful load would ask about transmitting, so the absence of
    // a question below shows that the load stopped before that point.
    Declaration_Module::ALGBank_Win = 1;
    // Both records stay intact in the damaged texts. Cutting 5 bytes leaves the closing tag as
    // "<Alg*", and dropping 10 removes exactly the opening tag, so the load must be refused
    // although the records could be read.
    const QByteArray whole = algBank({{1, WholeImages::algorithm(1)}, {2, WholeImages::algorithm(2)}});
    // A bank cut before its closing tag is damaged; one without its opening
    // tag, or an empty file, holds no bank.
    const std::pair<QByteArray, QString> texts[] = {
        {QByteArray(), QString::fromLatin1(F::AlgBankRefused)},
        {whole.left(whole.size() - 5), QStringLiteral("The file \"%1\" is damaged. Nothing was loaded from it.")
                                           .arg(QDir::toNativeSeparators(path("bad.alg")))},
        {whole.mid(10), QString::fromLatin1(F::AlgBankRefused)}};
    for (const auto& [text, told] : texts) {
        dialogs.messages.clear();
        write(path("bad.alg"), text);
        F::LoadTo_Bank_Alg_File(false, path("bad.alg"));
        EXPECT_EQ(dialogs.messages, QStringList{told});
        EXPECT_TRUE(store().Alg[1].DATA.isEmpty());
        EXPECT_TRUE(dialogs.asked.isEmpty());
    }
}

} // namespace
