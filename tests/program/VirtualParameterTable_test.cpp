// A channel's virtual parameter table: its VP, INFO and FX info blocks read
// and written byte for byte, the queries the info window asks per row, and
// blocks from the keyboard or a file that lie about their length.
#include "program/New_ProgramModule.h"
#include "program/VP_Module.h"

#include "ProgramTables.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// fromHex reads two digits per byte. Callers split their literals after the head and after each
// entry; the compiler joins them again.
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// Masking to the low eight bits lets callers pass numbers wider than a byte, which word relies on
// for its low half.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v & 0xFF));
    return b;
}

// High byte first: 300 becomes 01 2c, and 0xFFFF becomes ff ff.
QByteArray word(int value) { return bytes({value >> 8, value}); }

// One record of an INFO or FX info block: reserved pair, control, value word,
// text length, text.
QByteArray record(int control, int value, const QByteArray& text, int reserved = 0)
{
    // Eight bytes of head come before the text, so a one-character record is nine bytes long. The
    // reserved pair is zero unless a test of the FX blocks sets it, where it carries the subsystem
    // number.
    return word(reserved) + word(control) + word(value) + word(int(text.size())) + text;
}

// The count is written as given and not compared with the entries, so that a test can build a
// block that promises more or fewer records than it holds.
QByteArray block(int version, int count, const QList<QByteArray>& entries)
{
    QByteArray b = word(version) + word(count);
    for (const QByteArray& e : entries)
        b += e;
    return b;
}

struct InfoEntry {
    int control;
    int value;
    QString text;
    // Needed by EXPECT_EQ, which compares whole vectors of these entries.
    bool operator==(const InfoEntry&) const = default;
};

// Stops at Item_Count_IP because the arrays behind it are not emptied by a shorter block: numbers
// and values of an earlier one can remain past the count.
std::vector<InfoEntry> infoEntries(const VPTClass& t)
{
    std::vector<InfoEntry> entries;
    for (int i = 0; i < t.PVP.Item_Count_IP; ++i)
        entries.push_back({t.ip_Cnt_No[std::size_t(i)], t.ip_Cnt_Val[std::size_t(i)], t.ip_String[std::size_t(i)]});
    return entries;
}

// GoogleTest finds this by its name and the argument's namespace, and uses it to print a mismatch
// as readable entries instead of raw bytes.
void PrintTo(const InfoEntry& e, std::ostream* os)
{
    *os << "{" << e.control << ", " << e.value << ", \"" << e.text.toStdString() << "\"}";
}

class VirtualParameterTable : public ::testing::Test {
protected:
    // Declared before the table, so it is constructed first and destroyed last.
    FreshProgramTables tables;
    VPTClass table;
};

TEST_F(VirtualParameterTable, InfoBlocksDecodeTheirRecordsWithinTheBlock)
{
    const QByteArray pad = QByteArray(12, 'x');
    struct Case {
        const char* name;
        QByteArray block;
        int version;
        std::vector<InfoEntry> entries;
    };
    // Values up to 127 are kept, while 128 and 0xFFFF both become -1. The trimming row has its
    // edge between 14 and 15: "cd\x0e" loses its last byte, "ef\x0f" keeps it. The first text is
    // built with an explicit length because a plain C string would end at its NUL. A record that
    // does not fit in the block is dropped whole, and the ones before it stay.
    const Case cases[] = {
        {"values 127, 128 and none", block(2, 3, {record(1, 0x7F, "abc"), record(2, 0x80, "d"), record(3, 0xFFFF, "e")}),
         2, {{1, 127, "abc"}, {2, -1, "d"}, {3, -1, "e"}}},
        {"a last byte below 15 is no part of the text",
         block(1, 3, {record(4, 5, QByteArray("ab\0", 3)), record(5, 5, "cd\x0e"), record(6, 5, "ef\x0f")}), 1,
         {{4, 5, "ab"}, {5, 5, "cd"}, {6, 5, "ef\x0f"}}},
        {"a 16-bit control number", block(1, 1, {record(300, 5, "wide" + pad)}), 1, {{300, 5, "wide" + pad}}},
        // A block of its head and more is read, however short: a one-character
        // description is a block of 13 bytes.
        {"a description of one character", block(3, 1, {record(74, 0, "X")}), 3, {{74, 0, "X"}}},
        {"a head alone", block(2, 0, {}), 2, {}},
        {"shorter than a head", hex("000201"), 0, {}},
        // Counts from the keyboard or a file are not trusted.
        {"a count past the records", block(1, 9, {record(1, 5, "abcdefgh"), record(2, 6, "x")}), 1,
         {{1, 5, "abcdefgh"}, {2, 6, "x"}}},
        {"a text that runs past the end", block(1, 2, {record(1, 5, "abcdefgh"), record(2, 6, "xyz").chopped(1)}), 1,
         {{1, 5, "abcdefgh"}}},
        {"a head that runs past the end", block(1, 2, {record(1, 5, "abcdefgh"), hex("000000")}), 1,
         {{1, 5, "abcdefgh"}}},
    };
    for (const Case& c : cases) {
        // A new table per case, since fields left over from the previous block could hide an entry
        // that was not read.
        VPTClass t;
        t.Decode_IP(c.block);
        // The raw block is kept as received even when its records are read in part or, with three
        // bytes, not at all.
        EXPECT_EQ(t.Data_IP, c.block) << c.name;
        EXPECT_EQ(infoEntries(t), c.entries) << c.name;
        EXPECT_EQ(t.PVP.Version_IP, c.version) << c.name;
    }
}

TEST_F(VirtualParameterTable, AnInfoBlockNeverFillsMoreThanTheTablesHold)
{
    QList<QByteArray> records;
    // The control number equals the position, so the number found in slot 256 shows which record
    // landed there.
    for (int i = 0; i < 300; ++i)
        records.append(record(i, 1, "t"));
    table.Decode_IP(block(1, 300, records));
    // Of the 300 records the first 257 are taken, in slots 0 to 256; the count is cut as well, so
    // loops that run up to it stay inside the arrays.
    EXPECT_EQ(table.PVP.Item_Count_IP, 257);
    EXPECT_EQ(table.ip_Cnt_No[256], 256);

    // A shorter one empties the texts after its own up to entry 100 and keeps
    // the other fields.
    table.Decode_IP(block(1, 2, {record(7, 1, "abcdefgh"), record(8, 2, "i")}));
    EXPECT_EQ(table.PVP.Item_Count_IP, 2);
    EXPECT_EQ(table.ip_String[2], "");
    EXPECT_EQ(table.ip_String[100], "");
    // Slot 101 is the first one past the emptied stretch and still has the "t" of the long block.
    // Code that reads the table must therefore go by Item_Count_IP, not by whether a text is
    // empty.
    EXPECT_EQ(table.ip_String[101], "t");
    EXPECT_EQ(table.ip_Cnt_No[2], 2);
}

TEST_F(VirtualParameterTable, TheFxInfoBlocksFillTheirOwnTables)
{
    // The subsystem comes from the reserved pair of the first record: 4 is expected below although
    // the second record has 0 there.
    const QByteArray chain = block(4, 2, {record(12, 0xFFFF, "Drive", 4), record(13, 9, "Tone")});
    table.Decode_FX_INS(chain);
    // Two records but a count of 1: the count limits the reading, so "Feedback" must not appear.
    // The aux 2 block is built the same way.
    table.Decode_FX_AUX1(block(5, 1, {record(14, 3, "Time ms", 2), record(15, 3, "Feedback")}));
    table.Decode_FX_AUX2(block(6, 1, {record(16, 2, "Size", 3), record(17, 3, "Damp")}));
    // A reference, not a copy, so the checks further down see the result of each later decode.
    const PVP_Class& p = table.PVP;
    EXPECT_EQ((std::vector<int>{p.Version_FX_ins, p.Item_Count_FX_ins, p.Subsystem_ins, p.Version_FX_aux1,
                                p.Item_Count_FX_aux1, p.Version_FX_aux2, p.Item_Count_FX_aux2}),
              (std::vector<int>{4, 2, 4, 5, 1, 6, 1}));
    EXPECT_EQ((std::vector<int>{table.fx_ins_Cnt_No[1], table.fx_ins_Cnt_Val[0], table.fx_aux1_Cnt_No[0],
                                table.fx_aux1_Cnt_Val[0], table.fx_aux2_Cnt_No[0], table.fx_aux2_Cnt_Val[0]}),
              (std::vector<int>{13, -1, 14, 3, 16, 2}));
    EXPECT_EQ((QStringList{table.fx_ins_String[1], table.fx_aux1_String[0], table.fx_aux2_String[0]}),
              (QStringList{"Tone", "Time ms", "Size"}));
    EXPECT_EQ(table.Data_FX_INS, chain);
    EXPECT_EQ(p.Item_Count_IP, 0) << "the program's own entries stay as they were";

    // Short blocks are read as far as they hold records; a head alone names
    // no subsystem, and one shorter than its head holds nothing.
    const QByteArray oneRecord = block(7, 1, {record(18, 1, "M", 5)});
    table.Decode_FX_INS(oneRecord);
    EXPECT_EQ((std::vector<int>{p.Version_FX_ins, p.Item_Count_FX_ins, p.Subsystem_ins}), (std::vector<int>{7, 1, 5}));
    EXPECT_EQ(table.fx_ins_String[0], "M");
    // A head alone still sets the version, 7 to 8, and the count, 1 to 0. The subsystem stays 5
    // because there is no record to take it from.
    table.Decode_FX_INS(block(8, 0, {}));
    EXPECT_EQ((std::vector<int>{p.Version_FX_ins, p.Item_Count_FX_ins, p.Subsystem_ins}), (std::vector<int>{8, 0, 5}));
    // Three bytes are less than a head, so unlike the step before, not even the version changes.
    table.Decode_FX_INS(chain.left(3));
    EXPECT_EQ((std::vector<int>{p.Version_FX_ins, p.Item_Count_FX_ins, p.Subsystem_ins}), (std::vector<int>{8, 0, 5}));
}

TEST_F(VirtualParameterTable, VpBlocksDecodeWholeEntriesOnly)
{
    struct Case {
        const char* name;
        QByteArray block;
        int count;
    };
    // Four bytes of head, then four per entry: subsystem, control, value, controller. The torn
    // block has seven bytes after its head, which makes one whole entry; the five-byte block has
    // one, which makes none.
    const Case cases[] = {
        {"as counted", hex("00010002" "01140a07" "020b0bff"), 2},
        {"a count past the entries", hex("00010009" "01140a07" "020b0bff"), 2},
        {"a torn last entry", hex("00010002" "01140a07" "020b0b"), 1},
        {"five bytes are too few", hex("0001000101"), 0},
    };
    for (const Case& c : cases) {
        VPTClass t;
        t.Decode_VP(c.block);
        EXPECT_EQ(t.Data_VP, c.block) << c.name;
        EXPECT_EQ(t.PVP.Item_Count_VP, c.count) << c.name;
    }
    table.Decode_VP(hex("00010002" "01140a07" "020b0bff"));
    const PVP_Class& p = table.PVP;
    EXPECT_EQ((std::vector<int>{p.vp_subsystem[1], p.vp_control_id[1], p.vp_value[1], p.vp_MidiCC[1]}),
              (std::vector<int>{2, 11, 11, 255}));

    // The count word 0x0120 is 288, matched by as many entries below, so the limit of 257 comes
    // from the table and not from the block running out.
    QByteArray many = hex("00030120");
    for (int i = 0; i < 0x120; ++i)
        many += bytes({1, i % 128, 5, 0});
    table.Decode_VP(many);
    EXPECT_EQ(p.Item_Count_VP, 257);
    EXPECT_EQ(p.MostCount, 257);
}

// Decoding a VP block has an effect outside its own table: the value of entry i goes to the shared
// control QVSCOM[200 + i], for i from 0 to 100.
TEST_F(VirtualParameterTable, VpValuesGoToTheValueControlsOfEntriesUpToOneHundred)
{
    auto& controls = New_ProgramModule::QVSCOM;
    // A marker value in the control just past the last one in use. Entry 101 of the block below
    // would overwrite it with 101 if the limit were one too high.
    controls[301].mValue = -7;
    QByteArray b = hex("00010066");
    // 0x66 is 102 entries, one more than there are value controls for. Entry 1 has the value 255
    // to show that it reaches its control unchanged, not as -1.
    for (int i = 0; i < 0x66; ++i)
        b += bytes({1, 2, i == 1 ? 255 : i, 0});
    // Whichever channel's table reads the block.
    VP_Module::INFOVP[9].Decode_VP(b);
    EXPECT_EQ((std::vector<int>{controls[200].mValue, controls[201].mValue, controls[300].mValue, controls[301].mValue}),
              (std::vector<int>{0, 255, 100, -7}));
    // INFOVP is shared by the whole program, so the entry filled here is emptied again for later
    // tests.
    VP_Module::INFOVP[9] = VPTClass();
}

// MostCount becomes the larger of the VP and INFO counts, but is worked out while a VP block is
// decoded. An INFO block alone leaves it behind: after seven entries it is still 5 until the next
// VP block makes it 7.
TEST_F(VirtualParameterTable, TheRowCountIsSetByVpBlocksOnly)
{
    QList<QByteArray> five;
    for (int i = 0; i < 7; ++i)
        five.append(record(i, 1, "abcdefgh"));
    table.Decode_IP(block(1, 5, five.mid(0, 5)));
    table.Decode_VP(hex("00010003" "00010203" "00010203" "00010203"));
    EXPECT_EQ(table.PVP.MostCount, 5);
    table.Decode_IP(block(1, 7, five));
    EXPECT_EQ(table.PVP.MostCount, 5);
    table.Decode_VP(hex("00010003" "00010203" "00010203" "00010203"));
    EXPECT_EQ(table.PVP.MostCount, 7);

    // A block without entries counts none and leaves the rest.
    table.Decode_VP(hex("00090000"));
    // The head said version 9, yet 1 remains: with no entries just the count is taken over. An
    // INFO or FX block differs here, as its head alone does set the version.
    EXPECT_EQ((std::vector<int>{table.PVP.Item_Count_VP, table.PVP.Version_VP, table.PVP.MostCount}),
              (std::vector<int>{0, 1, 7}));
}

// The tables are filled by hand where a decoded block could not give the wanted state. A value of
// -1 is written as ff ff in an INFO block and as a single ff in a VP block.
TEST_F(VirtualParameterTable, TablesEncodeIntoTheirBlocks)
{
    table.PVP.Item_Count_IP = 1;
    table.ip_Cnt_No[0] = 1;
    table.ip_Cnt_Val[0] = -1;
    table.ip_String[0] = "abc";
    EXPECT_EQ(table.Collect_IP().toHex(' '), "00 00 00 01 00 00 00 01 ff ff 00 03 61 62 63");
    table.ip_Cnt_Val[0] = 5;
    table.ip_Cnt_No[0] = 300;
    EXPECT_EQ(table.Collect_IP().toHex(' '), "00 00 00 01 00 00 01 2c 00 05 00 03 61 62 63")
        << "a control above 255 keeps its high byte";

    // The value 0xc8 is 200, beyond 127, so it shows as "----" and is written back as ff. Encoding
    // also raises version 2 to 3, both in the bytes and in the table, whereas 0x0102 further down
    // is kept.
    table.Decode_VP(hex("00020001" "0114c8ff"));
    EXPECT_EQ(table.Get_vpValue(0), "----");
    EXPECT_EQ(table.Collect_VP().toHex(' '), "00 03 00 01 01 14 ff ff");
    EXPECT_EQ(table.PVP.Version_VP, 3);
    table.Decode_VP(hex("01020003" "00000000" "01010101" "02020202"));
    table.PVP.vp_value[1] = -1;
    EXPECT_EQ(table.Collect_VP().toHex(' '), "01 02 00 03 00 00 00 00 01 01 ff 01 02 02 02 02");

    QList<QByteArray> records;
    for (int i = 0; i < 257; ++i)
        records.append(record(i, 1, ""));
    table.Decode_IP(block(1, 257, records));
    EXPECT_EQ(table.Collect_IP().left(4).toHex(' '), "00 01 01 01") << "a count above 255 keeps its high byte";
}

// The round trip holds for contents that neither side has to change: values up to 127 or 0xFFFF,
// texts of at most 128 characters, zero reserved pairs. A value of 0x80, for instance, would come
// back as ff ff.
TEST_F(VirtualParameterTable, DecodedBlocksEncodeIntoTheSameBytes)
{
    const QByteArray blocks[] = {
        block(2, 3, {record(1, 0x7F, "Brightness"), record(255, 0xFFFF, QByteArray(128, 'w')), record(7, 0, "")}),
        block(0, 2, {record(22, 64, "Drawbar"), record(23, 1, "x")}),
        block(3, 1, {record(74, 0, "X")}),
    };
    for (const QByteArray& b : blocks) {
        VPTClass t;
        t.Decode_IP(b);
        EXPECT_EQ(t.Collect_IP().toHex(' '), b.toHex(' '));
    }
    const QByteArray vp = hex("00040003" "0106407f" "0c1000ff" "0416ff4a");
    table.Decode_VP(vp);
    EXPECT_EQ(table.Collect_VP().toHex(' '), vp.toHex(' '));
}

TEST_F(VirtualParameterTable, AddedDescriptionsAreCheckedAndCut)
{
    EXPECT_FALSE(table.Add_Parameter("", 3));
    // Two limits apply at different times. Adding cuts the 300 characters to 256; Collect_IP then
    // cuts to 128 and stores the shorter text in the table, so encoding is not free of side
    // effects.
    EXPECT_TRUE(table.Add_Parameter(QString(300, 'a'), 3));
    EXPECT_FALSE(table.Add_Parameter("Again", 3)) << "control 3 is described already";
    EXPECT_EQ(infoEntries(table), (std::vector<InfoEntry>{{3, 0, QString(256, 'a')}}));
    EXPECT_EQ(table.PVP.MostCount, 0) << "the row count waits for the next VP block";

    // The block's head, one record's head and the text cut to 128 characters, 140 bytes in all.
    EXPECT_EQ(table.Collect_IP().size(), 4 + 8 + 128);
    EXPECT_EQ(table.ip_String[0], QString(128, 'a')) << "the cut text is kept";

    // Controls 4 to 259 are 256 new entries, which with control 3 fill the 257 slots. 999 is not
    // described yet, so its refusal can come from the full table alone.
    for (int control = 4; control < 260; ++control)
        ASSERT_TRUE(table.Add_Parameter("x", control)) << control;
    EXPECT_FALSE(table.Add_Parameter("x", 999)) << "the tables hold 257 entries";
    EXPECT_EQ(table.PVP.Item_Count_IP, 257);
}

TEST_F(VirtualParameterTable, RowTexts)
{
    table.Decode_VP(hex("00030003" "04017f00" "0c018000" "0d01ff00"));
    table.Decode_IP(block(1, 2, {record(1, 0xFFFF, "abcdefgh"), record(2, 5, "x")}));
    // Set directly, because decoding would already have turned a value this large into -1. The two
    // read differently: -1 shows as "-1", 3200 as "----".
    table.ip_Cnt_Val[1] = 3200;
    EXPECT_EQ((QStringList{table.Get_vpValue(0), table.Get_vpValue(1), table.Get_SubSystem(0), table.Get_SubSystem(1),
                           table.Get_SubSystem(2), table.Get_ip_Cnt_Val(0), table.Get_ip_Cnt_Val(1)}),
              (QStringList{"127", "----", "Prg Insert", "Layer Insert 8", "", "-1", "----"}));
    // ItemExists_IP takes a position and NotAlreadyExist_Cntr_IP a control number. With two
    // entries for controls 1 and 2, position 2 does not exist although control 2 is taken.
    EXPECT_EQ((std::vector<bool>{table.ItemExists_IP(1), table.ItemExists_IP(2), table.NotAlreadyExist_Cntr_IP(2),
                                 table.NotAlreadyExist_Cntr_IP(3), table.OK_IP(), VPTClass().OK_IP()}),
              (std::vector<bool>{true, false, false, true, true, false}));

    QStringList names;
    // Numbers 5 to 12 are the layer inserts 1 to 8, the number less 4. 13 and -1 lie just outside
    // the known range and give an empty text.
    for (int s : {0, 1, 2, 3, 4, 5, 12, 13, -1})
        names << VP_Module::Description_SubSystem(s);
    EXPECT_EQ(names, (QStringList{"Global", "Synth", "Aux 1", "Aux 2", "Prg Insert", "Layer Insert 1",
                                  "Layer Insert 8", "", ""}));
}

} // namespace
