// A stored program's file records: the exact bytes of the program and
// library records, round trips through every form a reader accepts (the
// current record, the library record, the older sectioned record that an
// edited program writes, read on the template program or alone), and the
// records that cannot be read, which leave the program as it was.
#include "ProgramImageFixture.h"

#include "app/Declaration_Module_Objects.h"
#include "files/NQ4_File_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "model/ObjProgramClass.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fx = ProgramImageFixture;

constexpr int Template = 999;
constexpr int Donor = 1;

QByteArray filled(int size, int seed)
{
    QByteArray block(size, '\0');
    for (int i = 0; i < size; ++i)
        block[i] = char((seed + 13 * i) & 0xFF);
    return block;
}

// The stored image of the template program: its own layers, info and
// virtual-parameter blocks, all different from any record's.
fx::Program templateProgram(int layers)
{
    fx::Options o;
    o.layers = layers;
    o.info = {{1, 2, QByteArray("Template")}};
    o.vpsEntries = 5;
    o.arpMode = 1;
    o.arpSteps = 2;
    return fx::build(o);
}

// What an older record can carry, as an edited program holds it.
struct Sections {
    int layers = 1;
    bool organ = true;
    bool info = true;
    bool table = true;
};

// An edited program with every block filled the way a reception fills it:
// a common block stamped like the keyboard's, an organ block whose byte 0 is
// the program mode, layers unlike the template's, and consistent info and
// virtual-parameter blocks.
NQ4ProgClass editedProgram(int layers)
{
    fx::Options o;
    o.layers = layers;
    const fx::Program shape = fx::build(o);
    NQ4ProgClass p;
    p.CopyFrom_Common("Record Name", shape.common);
    QByteArray organ = filled(92, 0x21);
    organ[0] = shape.common[132];
    p.CopyFrom_DW6(organ);
    for (int i = 0; i < layers && i < 33; ++i)
        p.Set_Layer(i, fx::layerRecord(i + 50));
    p.CopyFrom_Info(fx::infoBlock({{3, 21, QByteArray("Record text\0", 12)}, {4, 255, QByteArray("Two")}}, 0x0102));
    p.CopyFrom_VPS(fx::vpsBlock(2, 4));
    return p;
}

// The layer as the edited program's record carries it.
QByteArray written(const NQ4ProgClass& p, int layer) { return p.LAY_X[std::size_t(layer)].Collect_Layer(p.OwnChannel(), layer); }

QByteArray withoutSection(QByteArray text, const QByteArray& open, const QByteArray& close)
{
    const qsizetype from = text.indexOf(open);
    const qsizetype to = text.indexOf(close, from);
    if (from >= 0 && to >= 0)
        text.remove(from, to + close.size() - from);
    return text;
}

QByteArray recordOf(const NQ4ProgClass& p, const Sections& s)
{
    QByteArray text = p.Format_PRG(5);
    if (!s.organ)
        text = withoutSection(text, "DW6**Data>000", "<DW6**Data000");
    if (!s.info)
        text = withoutSection(text, "<InfoPages", "InfoPages>");
    if (!s.table)
        text = withoutSection(text, "<VirParTab", "VirParTab>");
    return text;
}

QByteArray nameOf(const NQ4ProgClass& p) { return p.PackCommon().left(20); }

// The image read on the template: the record's name and common block (the
// common block's last byte is also the organ block's first), its organ
// block or the template's, its layers with the template's end byte, then
// its info and table blocks or the template's and the template's
// arpeggiator and pad blocks.
QByteArray onTemplate(const NQ4ProgClass& p, const Sections& s, const fx::Program& t)
{
    QByteArray image = nameOf(p) + QByteArray("NQ4\x04\x05", 5) + p.DAT_C.left(132);
    image += s.organ ? p.DAT_K : p.DAT_C.right(1) + t.organ.mid(1);
    for (int i = 0; i < s.layers; ++i)
        image += written(p, i);
    if (s.layers < 32)
        image += '\0';
    image += s.info ? p.DAT_I : t.info;
    image += s.table ? p.DAT_VPS : t.vps;
    return image + t.arp + t.pad;
}

// The image built from the record alone: nothing behind the layers.
QByteArray alone(const NQ4ProgClass& p, const Sections& s, const QByteArray& donorOrgan)
{
    QByteArray image = nameOf(p) + QByteArray("NQ4\x04\x05", 5) + p.DAT_C.left(132);
    image += s.organ ? p.DAT_K : p.DAT_C.right(1) + donorOrgan.mid(1);
    for (int i = 0; i < s.layers; ++i)
        image += written(p, i);
    return image;
}

enum class Reader { Record, RecordAlone, LibraryFile };

void read(ObjProgramClass& program, Reader reader, const QByteArray& record)
{
    switch (reader) {
    case Reader::Record: program.U_Format_PRG(record); break;
    case Reader::RecordAlone: program.U_Format_PRG_Old(record); break;
    // The library file's reader copies a record's bytes as they stand.
    case Reader::LibraryFile:
        program.CopyFrom(NQ4_File_Module::GET_DATA_FROM_FILE("<NQ4Pr_Lib", "NQ4Pr_Lib>", record).mid(5));
        break;
    }
}

ObjProgramClass holdingProgram(const QByteArray& image)
{
    ObjProgramClass program;
    program.CopyFrom(image);
    return program;
}

class ProgramFileRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        useTemplate(templateProgram(3));
        // The donor is an organ-mode program: only its organ settings may
        // be borrowed, never its mode.
        donor = fx::build().image;
        donor.replace(157, 92, QByteArray(1, char(120)) + filled(91, 0x44));
        store().ProgramsToWrite()[Donor].DATA = donor;
    }
    void TearDown() override { Declaration_Module::NQ4OBJ.reset(); }

    NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    void useTemplate(const fx::Program& t)
    {
        templ = t;
        store().ProgramsToWrite()[Template].DATA = t.image;
    }
    QByteArray donorOrgan() const { return donor.mid(157, 92); }

    fx::Program templ;
    QByteArray donor;
};

TEST(ProgramFileRecordLayout, RecordsAreTagsNumberImageTagsNumber)
{
    const QByteArray image("ab\0\n\r<>\xFFz", 9);
    const ObjProgramClass program = holdingProgram(image);
    const ObjProgramClass empty;
    const struct {
        const char* name;
        QByteArray written, expected;
    } cases[] = {
        {"program record", program.Format_PRG(5),
         "Prog*Dat*>0005Prog_Dat*>" + image + "<Prog_Dat*<Prog*Dat*0005"},
        {"empty program record", empty.Format_PRG(5), "Prog*Dat*>0005Prog_Dat*><Prog_Dat*<Prog*Dat*0005"},
        {"program record 9999", program.Format_PRG(9999),
         "Prog*Dat*>9999Prog_Dat*>" + image + "<Prog_Dat*<Prog*Dat*9999"},
        {"library record", program.Format_LIB(7), "<NQ4Pr_Lib00007" + image + "NQ4Pr_Lib>00007"},
        {"library record 32000", empty.Format_LIB(32000), "<NQ4Pr_Lib32000NQ4Pr_Lib>32000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.written, c.expected) << c.name;
    EXPECT_EQ(program.Format_PRG(5).size(), 48 + image.size());
    EXPECT_EQ(program.Format_LIB(7).size(), 30 + image.size());
    EXPECT_EQ(program.DATA, image) << "writing leaves the image as it was";
}

TEST_F(ProgramFileRecord, EveryFormReadsBackWhatWasWritten)
{
    // Images of the current form: every byte value, a name that holds the
    // inner closing tag itself, the 1- and 32-layer programs, and the
    // shortest image whose inner text is read.
    QByteArray everyValue = filled(80, 0);
    everyValue.replace(20, 6, QByteArray("\0\n\r<>\xFF", 6));
    QByteArray tagInName = fx::build().image;
    tagInName.replace(0, 10, "<Prog_Dat*");
    const QByteArray one = fx::oneLayer().image;
    const QByteArray full = fx::fullProgram().image;
    auto record = [](const QByteArray& image) { return holdingProgram(image).Format_PRG(5); };
    // The text between the outer tags, without and with the number.
    auto inner = [&](const QByteArray& image) { return record(image).mid(14, image.size() + 20); };
    auto numbered = [&](const QByteArray& image) { return record(image).mid(10, image.size() + 24); };

    struct Case {
        std::string name;
        Reader reader;
        QByteArray record, expected;
    };
    std::vector<Case> cases = {
        {"current, every byte value", Reader::Record, record(everyValue), everyValue},
        {"current, inner text of 80 bytes", Reader::Record, inner(everyValue), everyValue},
        {"current, numbered inner text", Reader::Record, numbered(everyValue), everyValue},
        {"current, inner closing tag in the name", Reader::Record, record(tagInName), tagInName},
        {"current, same, inner text", Reader::Record, inner(tagInName), tagInName},
        {"current, 1 layer", Reader::Record, record(one), one},
        {"current, 32 layers", Reader::Record, record(full), full},
        {"current, 32 layers, inner text", Reader::Record, inner(full), full},
        {"library, every byte value", Reader::LibraryFile, holdingProgram(everyValue).Format_LIB(7), everyValue},
        {"library, 32 layers", Reader::LibraryFile, holdingProgram(full).Format_LIB(31999), full},
    };

    // Older records as edited programs write them, on the template of 3
    // layers and alone.
    const Sections sectioned[] = {
        {1, true, true, true},    {1, false, false, false}, {2, false, true, true}, {3, true, false, true},
        {4, true, true, false},   {32, true, true, true},   {32, false, false, false},
    };
    for (const Sections& s : sectioned) {
        const NQ4ProgClass p = editedProgram(s.layers);
        const std::string what = std::to_string(s.layers) + " layers" + (s.organ ? ", organ" : "")
                                 + (s.info ? ", info" : "") + (s.table ? ", table" : "");
        const QByteArray text = recordOf(p, s);
        cases.push_back({"sectioned, " + what, Reader::Record, text, onTemplate(p, s, templ)});
        cases.push_back({"sectioned, inner text, " + what, Reader::Record,
                         NQ4_File_Module::GET_DATA_FROM_FILE("Prog*Dat*>", "<Prog*Dat*", text),
                         onTemplate(p, s, templ)});
        cases.push_back({"sectioned alone, " + what, Reader::RecordAlone, text, alone(p, s, donorOrgan())});
    }

    for (const Case& c : cases) {
        ObjProgramClass program = holdingProgram(fx::build().image);
        read(program, c.reader, c.record);
        EXPECT_EQ(program.DATA.toHex(), c.expected.toHex()) << c.name;
    }
}

TEST_F(ProgramFileRecord, ReadImagesShowTheEditedProgramsBlocks)
{
    // The blocks as the image's own readers find them, for the layer
    // counts that move the info block: a mismatch anywhere in the layer
    // area shows as misplaced tail blocks.
    for (const int layers : {1, 4, 31, 32}) {
        SCOPED_TRACE(layers);
        const NQ4ProgClass p = editedProgram(layers);
        ObjProgramClass read;
        read.U_Format_PRG(p.Format_PRG(0));
        EXPECT_EQ(read.Name(), QByteArray("Record Name"));
        EXPECT_EQ(read.GET_Common(), p.DAT_C);
        EXPECT_EQ(read.GET_DW6(), p.DAT_K);
        EXPECT_EQ(read.FUN_Layer_Count(), layers);
        for (int i = 0; i < layers; ++i)
            EXPECT_EQ(read.GET_Layer(i), written(p, i)) << "layer " << i;
        EXPECT_EQ(read.GET_Info(), p.DAT_I);
        EXPECT_EQ(read.GET_VPS(), p.DAT_VPS);
        EXPECT_EQ(read.GET_ARP(), templ.arp);
        EXPECT_EQ(read.GET_PAD(), templ.pad);

        ObjProgramClass built;
        built.U_Format_PRG_Old(p.Format_PRG(0));
        EXPECT_EQ(built.DATA.size(), 20 + 5 + 132 + 92 + 318 * layers);
        EXPECT_EQ(built.DATA.mid(20, 5), QByteArray("NQ4\x04\x05", 5));
        EXPECT_EQ(built.GET_Common(), p.DAT_C);
        EXPECT_EQ(built.GET_DW6(), p.DAT_K);
        for (int i = 0; i < layers; ++i)
            EXPECT_EQ(built.GET_Layer(i), written(p, i)) << "layer " << i;
    }
    EXPECT_EQ(store().Program[Template].DATA, templ.image) << "the template itself is never changed";
}

TEST_F(ProgramFileRecord, RecordsThatCannotBeReadLeaveTheProgramAsItWas)
{
    const QByteArray image = fx::build().image;
    const QByteArray current = holdingProgram(image).Format_PRG(5);
    const QByteArray sectioned = editedProgram(3).Format_PRG(5);
    QByteArray noInnerClose = current;
    noInnerClose.remove(noInnerClose.indexOf("<Prog_Dat*"), 10);
    const QByteArray closeFirst = "Prog*Dat*>0005<Prog_Dat*" + filled(90, 1).replace('<', 'x') + "Prog_Dat*>";
    QByteArray noCommonClose = sectioned;
    noCommonClose.remove(noCommonClose.indexOf("<Prog*Comm"), 10);
    QByteArray noCommon = sectioned;
    noCommon.replace("Prog*Comm>", "Prog*Xomm>");
    const QByteArray shortCommon = "Prog*Dat*>0005Prog*Comm>" + QByteArray(20, 'n')
                                   + MIDI_codec_Module::Data_Pack(filled(100, 2).replace('<', 'x')) + "<Prog*Comm"
                                   + "<Prog*Dat*0005";
    const QByteArray tinyCommon = "Prog*Dat*>0005Prog*Comm>" + QByteArray(99, 'c') + "<Prog*Comm" + QByteArray(60, ' ')
                                  + "<Prog*Dat*0005";
    const QByteArray empty = ObjProgramClass().Format_PRG(5);
    const QByteArray seventyNine = holdingProgram(filled(79, 3)).Format_PRG(5);

    // Each section the record alone needs, missing or cut short.
    QByteArray noLayer2 = withoutSection(sectioned, "Layer*Dat>002", "<Layer*Dat002");
    QByteArray shortLayer = sectioned;
    {
        const qsizetype at = shortLayer.indexOf("Layer*Dat>001") + 13;
        shortLayer.replace(at, shortLayer.indexOf("<Layer*Dat001") - at, MIDI_codec_Module::Data_Pack(filled(300, 4)));
    }
    QByteArray shortOrgan = sectioned;
    {
        const qsizetype at = shortOrgan.indexOf("DW6**Data>000") + 13;
        shortOrgan.replace(at, shortOrgan.indexOf("<DW6**Data000") - at, MIDI_codec_Module::Data_Pack(filled(50, 5)));
    }

    const struct {
        const char* name;
        QByteArray record;
        bool record1, alone;  // which readers must leave the image
    } cases[] = {
        {"inner closing tag missing", noInnerClose, true, true},
        {"inner closing tag in front of the opening one", closeFirst, true, true},
        {"empty program's record (48 bytes)", empty, true, true},
        {"its inner text (20 bytes)", empty.mid(14, 20), true, true},
        {"record of 99 bytes", holdingProgram(filled(51, 6)).Format_PRG(5), true, true},
        {"inner text of 99 bytes", seventyNine.mid(14, 99), true, true},
        {"no text", QByteArray(), true, true},
        {"no common section", noCommon, true, true},
        {"common closing tag missing", noCommonClose, true, true},
        {"common section of 99 bytes", tinyCommon, true, true},
        {"common block that unpacks short", shortCommon, true, true},
        {"current record, read alone", current, false, true},
        {"layer section missing, read alone", noLayer2, false, true},
        {"layer section short, read alone", shortLayer, false, true},
        {"organ section short, read alone", shortOrgan, false, true},
    };
    for (const auto& c : cases) {
        if (c.record1) {
            ObjProgramClass program = holdingProgram(image);
            program.U_Format_PRG(c.record);
            EXPECT_EQ(program.DATA, image) << c.name;
        }
        if (c.alone) {
            ObjProgramClass program = holdingProgram(image);
            program.U_Format_PRG_Old(c.record);
            EXPECT_EQ(program.DATA, image) << c.name << " (alone)";
        }
    }
    // One byte more than the shortest ignored record is read.
    ObjProgramClass program = holdingProgram(image);
    program.U_Format_PRG(holdingProgram(filled(52, 6)).Format_PRG(5));
    EXPECT_EQ(program.DATA, filled(52, 6));
}

TEST_F(ProgramFileRecord, TheTemplateGivesWhatTheRecordDoesNotCarry)
{
    const NQ4ProgClass four = editedProgram(4);
    const QByteArray text = four.Format_PRG(5);

    // A layer section missing: the template's layer stays at its place; a
    // layer the template lacks is added as a copy of the record's layer 0.
    {
        const QByteArray gapped = withoutSection(withoutSection(text, "Layer*Dat>003", "<Layer*Dat003"),
                                                 "Layer*Dat>001", "<Layer*Dat001");
        ObjProgramClass program;
        program.U_Format_PRG(gapped);
        ASSERT_EQ(program.FUN_Layer_Count(), 4);
        EXPECT_EQ(program.GET_Layer(0), written(four, 0));
        EXPECT_EQ(program.GET_Layer(1), templ.layers[1]);
        EXPECT_EQ(program.GET_Layer(2), written(four, 2));
        EXPECT_EQ(program.GET_Layer(3), written(four, 0));
        EXPECT_EQ(program.GET_Info(), four.DAT_I);
    }
    // Layer section 000 twice: the first counts.
    {
        const QByteArray second = "Layer*Dat>000" + MIDI_codec_Module::Data_Pack(filled(318, 9)) + "<Layer*Dat000";
        QByteArray twice = text;
        twice.insert(twice.indexOf("<InfoPages"), second);
        ObjProgramClass program;
        program.U_Format_PRG(twice);
        EXPECT_EQ(program.GET_Layer(0), written(four, 0));
    }
    // Layer counts the image cannot hold: 0 gives one layer, 40 the 32
    // layers the record has sections for; the count says what is held.
    for (const auto& [claimed, held] : {std::pair{0, 1}, std::pair{40, 32}}) {
        NQ4ProgClass p = editedProgram(32);
        p.DAT_C[35] = char(claimed);
        p.ProgramLayerNo = 32;
        ObjProgramClass program;
        program.U_Format_PRG(p.Format_PRG(5));
        EXPECT_EQ(program.FUN_Layer_Count(), held) << claimed;
        EXPECT_EQ(program.OF_Info(), 249 + 318 * held + (held < 32 ? 1 : 0)) << claimed;
        EXPECT_EQ(program.GET_Info(), p.DAT_I) << claimed;
        EXPECT_EQ(program.GET_Layer(held - 1), written(p, held - 1)) << claimed;
        ObjProgramClass alone;
        alone.U_Format_PRG_Old(p.Format_PRG(5));
        EXPECT_EQ(alone.FUN_Layer_Count(), claimed == 0 ? 0 : 32) << claimed;
        EXPECT_EQ(alone.DATA.size(), 249 + 318 * (claimed == 0 ? 0 : 32)) << claimed;
    }
    // Info and table blocks that disagree with their own counts would
    // misplace the blocks behind them: the template's stay.
    {
        NQ4ProgClass p = editedProgram(2);
        p.DAT_I = fx::infoBlock({{3, 21, QByteArray("Text")}}, 0x0102) + "xx";
        p.DAT_VPS = fx::vpsBlock(3, 4).left(10);
        ObjProgramClass program;
        program.U_Format_PRG(p.Format_PRG(5));
        EXPECT_EQ(program.GET_Info(), templ.info);
        EXPECT_EQ(program.GET_VPS(), templ.vps);
        EXPECT_EQ(program.GET_ARP(), templ.arp);
    }
}

TEST_F(ProgramFileRecord, TemplatesOfEveryLayerCountGiveTheRecordsLayers)
{
    for (const int templateLayers : {1, 2, 31, 32}) {
        useTemplate(templateProgram(templateLayers));
        for (const int layers : {1, 3, 32}) {
            SCOPED_TRACE(testing::Message() << "template " << templateLayers << ", record " << layers);
            const NQ4ProgClass p = editedProgram(layers);
            ObjProgramClass program;
            program.U_Format_PRG(p.Format_PRG(5));
            EXPECT_EQ(program.DATA.toHex(), onTemplate(p, {layers, true, true, true}, templ).toHex());
        }
    }
}

TEST_F(ProgramFileRecord, WithoutAUsableTemplateAnOlderRecordChangesNothing)
{
    const QByteArray image = fx::build().image;
    const QByteArray text = editedProgram(2).Format_PRG(5);
    QByteArray noLayers = templateProgram(1).image;
    noLayers[60] = 0;
    const QByteArray templates[] = {QByteArray(), templateProgram(3).image.left(600), noLayers};
    for (const QByteArray& t : templates) {
        store().ProgramsToWrite()[Template].DATA = t;
        ObjProgramClass program = holdingProgram(image);
        program.U_Format_PRG(text);
        EXPECT_EQ(program.DATA, image) << "template of " << t.size() << " bytes";
    }
    Declaration_Module::NQ4OBJ.reset();
    ObjProgramClass program = holdingProgram(image);
    program.U_Format_PRG(text);
    EXPECT_EQ(program.DATA, image) << "no store";
}

TEST_F(ProgramFileRecord, AnOlderRecordAloneBorrowsTheOrganSettingsButKeepsItsMode)
{
    const NQ4ProgClass p = editedProgram(2);
    const QByteArray text = recordOf(p, {2, false, true, true});
    ObjProgramClass program;
    program.U_Format_PRG_Old(text);
    EXPECT_EQ(program.DATA.mid(158, 91), donorOrgan().mid(1));
    EXPECT_EQ(program.DATA.at(157), p.DAT_C.at(132));
    EXPECT_FALSE(program.DW6on());

    // A donor too short for an organ block lends nothing but zero bytes.
    store().ProgramsToWrite()[Donor].DATA = donor.left(200);
    program.U_Format_PRG_Old(text);
    EXPECT_EQ(program.DATA.mid(158, 91), QByteArray(91, '\0'));
    EXPECT_EQ(program.DATA.size(), 249 + 2 * 318);
}

} // namespace
