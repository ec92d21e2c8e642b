// The stored program's image: its front part, its layer records (insert and
// delete across the 32-layer boundary), the blocks behind the layers and the
// single fields of the info and virtual-parameter blocks.
#include "ProgramImageFixture.h"

#include "app/Declaration_Module_Objects.h"
#include "midi/MIDI_codec_Module.h"
#include "model/NQ4Class.h"
#include "model/ObjProgramClass.h"
#include "model/StoredProgramImage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace F = ProgramImageFixture;

// Hands the bytes over as they are, so a test can also pass an image cut in the middle of a block,
// or one too short to be a program, and look at how the object copes with it.
ObjProgramClass programOf(const QByteArray& image)
{
    ObjProgramClass p;
    p.CopyFrom(image);
    return p;
}

// Takes a whole payload with its closing F7. The results are compared byte for byte, so the F7
// must not turn into a data byte on the way back.
QByteArray unpackedPayload(const QByteArray& payload) { return MIDI_codec_Module::Data_Unpack(payload); }

// A store for the tests that read key maps or the template program; the
// store is dropped again so no other test sees it.
class WithStore : public ::testing::Test {
protected:
    // NQ4OBJ is one pointer shared by the whole test process. GoogleTest calls SetUp before and
    // TearDown after the test body, so a store filled by one test is gone before the next one
    // runs, even when an assertion ended the body early.
    void SetUp() override { Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>(); }
    void TearDown() override { Declaration_Module::NQ4OBJ.reset(); }
    // The pointer is set between SetUp and TearDown, so this may be used in a test body but not in
    // a fixture's constructor.
    NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
};

// ---- Front part -------------------------------------------------------------

TEST(ProgramImage, AnEmptyObjectReadsEmptyAndTakesNoWrite)
{
    ObjProgramClass p;
    EXPECT_FALSE(p.OK());
    EXPECT_EQ(p.Name(), QByteArray());
    EXPECT_EQ(p.CatM(), 0);
    EXPECT_EQ(p.CatS(), 0);
    EXPECT_EQ(p.FUN_Layer_Count(), 0);
    EXPECT_FALSE(p.DW6on());
    EXPECT_FALSE(p.GlobalsON());
    // The readers give an empty array for a missing image, not a padded one, and the packers give
    // no lone F7 or length header either.
    for (const QByteArray& b : {p.GET_Common(), p.EXPORT_Common(), p.GET_DW6(), p.EXPORT_DW6(), p.GET_Layer(0),
                                p.EXPORT_Layer(0), p.GET_Info(), p.GET_VPS(), p.GET_ARP(), p.GET_PAD(),
                                p.PACK_Info_Data(), p.PACK_VirTable_Data(), p.PACK_Arp_Data(true), p.EXPORT_info()})
        EXPECT_TRUE(b.isEmpty());
    EXPECT_EQ(p.Len_ARP(), 0);
    // The pad length stays 22 without an image, while the arpeggiator length, which is derived
    // from the block's bytes, falls to 0. A length of 22 therefore doesn't prove that a pad block
    // is there.
    EXPECT_EQ(p.Len_PAD(), 22);
    EXPECT_EQ(p.get_ARP_Type(), QByteArray());

    // Several of the writers below capture this program by reference, so it has to live as long as
    // the list.
    const F::Program src = F::oneLayer();
    // The blocks passed in are whole and come from a valid program. When a writer leaves DATA
    // empty, the reason is the missing image and not a bad argument.
    const std::vector<std::pair<std::string, std::function<void(ObjProgramClass&)>>> writers = {
        {"ReName", [](auto& o) { o.ReName("Abc"); }},
        {"ReCatM", [](auto& o) { o.ReCatM(3); }},
        {"ReCatS", [](auto& o) { o.ReCatS(3); }},
        {"Change_Layer_Count", [](auto& o) { o.Change_Layer_Count(2); }},
        {"Set_GlobalsON", [](auto& o) { o.Set_GlobalsON(true); }},
        {"Stamp_Version", [](auto& o) { o.Stamp_Version(); }},
        {"IMPORT_Common", [&](auto& o) { o.IMPORT_Common(programOf(src.image).EXPORT_Common()); }},
        {"SET_Common", [&](auto& o) { o.SET_Common("X", src.common); }},
        {"IMPORT_DW6", [&](auto& o) { o.IMPORT_DW6(MIDI_codec_Module::Data_Pack(src.organ)); }},
        {"SET_DW6", [&](auto& o) { o.SET_DW6(src.organ); }},
        {"SET_Layer", [&](auto& o) { o.SET_Layer(0, src.layers[0]); }},
        {"ReName_Layer", [](auto& o) { o.ReName_Layer(0, "L"); }},
        {"Layer_Insert", [](auto& o) { o.Layer_Insert(0); }},
        {"Layer_Delete", [](auto& o) { o.Layer_Delete(0); }},
        {"SET_Info", [&](auto& o) { o.SET_Info(src.info); }},
        {"IMPORT_Info", [&](auto& o) { o.IMPORT_Info(programOf(src.image).PACK_Info_Data()); }},
        {"IMPORT_VirPar", [&](auto& o) { o.IMPORT_VirPar(programOf(src.image).PACK_VirTable_Data()); }},
        {"Stamp_Version_Info", [](auto& o) { o.Stamp_Version_Info(); }},
    };
    for (const auto& [name, write] : writers) {
        // A fresh object for each writer: bytes left by one of them would otherwise give the next
        // one an image to write to and hide which name failed.
        ObjProgramClass empty;
        write(empty);
        EXPECT_TRUE(empty.DATA.isEmpty()) << name;
    }
}

TEST(ProgramImage, Names)
{
    struct Case {
        const char* what;
        QByteArray image;
        QByteArray name;
    };
    const QByteArray twenty("ABCDEFGHIJKLMNOPQRST");
    // 1 + 18 + 1 = 20 bytes with a zero at both ends. A zero at index 0 does not cut the name, so
    // the whole field comes back, including its last zero.
    const QByteArray zeroFirst = QByteArray(1, '\0') + QByteArray("bcdefghijklmnopqrs") + QByteArray(1, '\0');
    // The "xyz" behind the field shows that reading stops at 20 bytes even when no zero ends the
    // name. With 19 bytes the field is not whole, and the result is empty rather than a partial
    // name.
    const std::vector<Case> cases = {
        {"five letters", QByteArray("Piano") + QByteArray(15, '\0') + "xyz", "Piano"},
        {"twenty letters", twenty + "xyz", twenty},
        {"first byte zero", zeroFirst + "xyz", zeroFirst},
        {"nineteen bytes", QByteArray("Piano").leftJustified(19, ' '), QByteArray()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(programOf(c.image).Name(), c.name) << c.what;
}

TEST(ProgramImage, ReNameWritesTwentyBytes)
{
    ObjProgramClass p = programOf(F::oneLayer().image);
    const qsizetype size = p.DATA.size();
    // The short name is filled up with zeros to the full field, which also wipes the rest of the
    // longer old name. The 25 characters that follow are cut to 20, so the stamp at byte 20 is not
    // touched.
    p.ReName("Abc");
    EXPECT_EQ(p.DATA.left(20), QByteArray("Abc") + QByteArray(17, '\0'));
    p.ReName("0123456789012345678901234");
    EXPECT_EQ(p.DATA.left(20), QByteArray("01234567890123456789"));
    EXPECT_EQ(p.DATA.size(), size);

    // Five bytes cannot hold the name field. The image is neither grown nor partly overwritten.
    ObjProgramClass shortImage = programOf("short");
    shortImage.ReName("Longer name");
    EXPECT_EQ(shortImage.DATA, QByteArray("short"));
}

TEST(ProgramImage, FrontFieldsOfTheFixture)
{
    const F::Program src = F::oneLayer();
    ObjProgramClass p = programOf(src.image);
    EXPECT_EQ(p.Name(), QByteArray("Grand Piano"));
    EXPECT_EQ(p.CatM(), 9);
    EXPECT_EQ(p.CatS(), 4);
    EXPECT_EQ(p.FUN_Layer_Count(), 1);
    EXPECT_FALSE(p.DW6on());
    EXPECT_FALSE(p.GlobalsON());
    EXPECT_EQ(p.GET_Common(), src.common);
    EXPECT_EQ(p.GET_DW6(), src.organ);
    EXPECT_EQ(p.File_Version(), 0);

    p.ReCatM(12);
    p.ReCatS(2);
    EXPECT_EQ(p.CatM(), 12);
    EXPECT_EQ(p.CatS(), 2);
    // The common block starts at byte 25, so its bytes 5 and 6, the two categories, stand at 30
    // and 31 of the image.
    EXPECT_EQ(p.DATA.at(30), char(12));
    EXPECT_EQ(p.DATA.at(31), char(2));
}

TEST(ProgramImage, LayerAndInfoPositions)
{
    // A record starts at 249 + 318 * n: 249 + 318 = 567 for layer 1, and 249 + 9858 = 10107 for
    // layer 31.
    EXPECT_EQ(ObjProgramClass::OF_Layer(0), 249);
    EXPECT_EQ(ObjProgramClass::OF_Layer(1), 567);
    EXPECT_EQ(ObjProgramClass::OF_Layer(31), 10107);
    // 31 and 32 lie on the two sides of the boundary where the end byte behind the last record
    // disappears.
    for (int layers : {1, 2, 31, 32}) {
        F::Options o;
        o.layers = layers;
        const F::Program src = F::build(o);
        const ObjProgramClass p = programOf(src.image);
        EXPECT_EQ(p.OF_Info(), src.infoAt) << layers;
    }
    // One layer: 249 + 318 = 567, plus one end byte, gives 568. Thirty-two layers: 249 + 32 * 318
    // = 10425 with no end byte to add. Thirty-one: 10107 + 1 = 10108.
    EXPECT_EQ(programOf(F::oneLayer().image).OF_Info(), 568);
    EXPECT_EQ(programOf(F::fullProgram().image).OF_Info(), 10425);
    F::Options o;
    o.layers = 31;
    EXPECT_EQ(programOf(F::build(o).image).OF_Info(), 10108);
}

TEST(ProgramImage, CommonBlockTravelsPackedAndIsStamped)
{
    const F::Program src = F::oneLayer();
    ObjProgramClass from = programOf(src.image);
    // Bytes 20 to 24 stand before the common block, but 25 to 29 are its first five bytes. These
    // do get exported, and the importing side must write its own stamp over them.
    from.DATA.replace(20, 10, QByteArray(10, 'z')); // the source's stamps do not travel
    const QByteArray exported = from.EXPORT_Common();
    // 20 raw name bytes, then 133 bytes packed as 19 groups of 7 into 8, which is 152, then the
    // F7: 20 + 152 + 1 = 173.
    ASSERT_EQ(exported.size(), 173);
    EXPECT_EQ(exported.back(), char(0xF7));
    EXPECT_EQ(exported.left(20), src.name);

    F::Options o;
    o.layers = 2;
    ObjProgramClass to = programOf(F::build(o).image);
    to.ReName("Other");
    to.IMPORT_Common(exported);
    EXPECT_EQ(to.Name(), QByteArray("Grand Piano"));
    // Two stamps of five bytes each, one before the common block and one inside it. Both are
    // written on import, so none of the 'z' bytes arrive.
    EXPECT_EQ(to.DATA.mid(20, 10), QByteArray("NQ4\x04\x05NQ4\x03\x03", 10));
    // The expected block is the source's own with the stamp laid over bytes 0 to 4, which are
    // image bytes 25 to 29.
    QByteArray expectedCommon = from.DATA.mid(25, 133);
    expectedCommon.replace(0, 5, QByteArray("NQ4\x03\x03", 5));
    EXPECT_EQ(to.GET_Common(), expectedCommon);
    // The target was built with two layers. The count is byte 35 of the common block, image byte
    // 60, so importing this block alone can change how many records the readers expect.
    EXPECT_EQ(to.FUN_Layer_Count(), 1) << "the layer count comes with the common block";

    ObjProgramClass raw = programOf(src.image);
    raw.SET_Common("Raw", QByteArray(133, '\x11'));
    EXPECT_EQ(raw.Name(), QByteArray("Raw"));
    // The comparison starts at 30 because the stamp replaces the first 5 of the 133 bytes; the
    // remaining 128 arrive as given.
    EXPECT_EQ(raw.DATA.mid(30, 128), QByteArray(128, '\x11'));
    EXPECT_EQ(raw.DATA.mid(20, 10), QByteArray("NQ4\x04\x05NQ4\x03\x03", 10));

    // A short block does not half-write the common block.
    const QByteArray before = raw.DATA;
    // The length is checked before anything is written: the name "Short" must not get in either,
    // or a refused call would leave a renamed program with its old data.
    raw.SET_Common("Short", QByteArray(100, '\x22'));
    raw.IMPORT_Common(QByteArray(20, 'n') + MIDI_codec_Module::Data_Pack(QByteArray(100, '\x22')));
    EXPECT_EQ(raw.DATA, before);
}

TEST(ProgramImage, OrganBlock)
{
    const F::Program src = F::oneLayer();
    ObjProgramClass p = programOf(src.image);
    const QByteArray packed = p.EXPORT_DW6();
    // 92 bytes are 13 groups of 7 and one byte over: 13 * 8 + 2 = 106, and the F7 makes 107.
    EXPECT_EQ(packed.size(), 107);
    EXPECT_EQ(packed.back(), char(0xF7));
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(packed), src.organ);

    QByteArray organ(92, '\x05');
    // Byte 0 is the switch that DW6on reads, and 120 turns it on. The remaining bytes are a filler
    // that differs from the fixture's organ block.
    organ[0] = char(120);
    p.IMPORT_DW6(MIDI_codec_Module::Data_Pack(organ));
    EXPECT_TRUE(p.DW6on());
    EXPECT_EQ(p.GET_DW6(), organ);
    EXPECT_EQ(p.GET_Common().back(), char(120)) << "byte 157 is shared by both blocks";
    // The organ block covers 157 to 248, and layer 0 begins at 157 + 92 = 249. A write one byte
    // too long would show up here.
    EXPECT_EQ(p.GET_Layer(0), src.layers[0]);

    const QByteArray before = p.DATA;
    // One byte short of 92 is refused whole; the image is not filled up or partly written.
    p.SET_DW6(QByteArray(91, '\x01'));
    EXPECT_EQ(p.DATA, before);
}

TEST(ProgramImage, GlobalsSwitchKeepsTheOtherBits)
{
    ObjProgramClass p = programOf(F::oneLayer().image);
    // The switch is the bit of value 4. From 3, turning it on gives 3 + 4 = 7; from 255, turning
    // it off gives 255 - 4 = 251. Writing a plain 1 or 0 would lose the neighbouring bits.
    p.DATA[61] = char(3);
    p.Set_GlobalsON(true);
    EXPECT_EQ(p.DATA.at(61), char(7));
    EXPECT_TRUE(p.GlobalsON());
    p.DATA[61] = char(255);
    p.Set_GlobalsON(false);
    EXPECT_EQ(p.DATA.at(61), char(251));
    EXPECT_FALSE(p.GlobalsON());
}

TEST(ProgramImage, ShortImagesReadZeroAndTakeNoWrite)
{
    // Forty bytes end inside the common block: the category at 30 is there, while the layer count
    // at 60, the globals byte at 61 and the organ switch at 157 are not and read as 0.
    ObjProgramClass p = programOf(QByteArray(40, '\x07'));
    EXPECT_EQ(p.CatM(), 7);
    EXPECT_EQ(p.FUN_Layer_Count(), 0);
    EXPECT_FALSE(p.GlobalsON());
    EXPECT_FALSE(p.DW6on());
    // What is left of the common block is 40 - 25 = 15 bytes. The reader and the export give those
    // bytes without filling up to 133.
    EXPECT_EQ(p.GET_Common(), QByteArray(15, '\x07'));
    EXPECT_EQ(p.GET_DW6(), QByteArray());
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(p.EXPORT_Common().mid(20)), QByteArray(15, '\x07'));
    p.Change_Layer_Count(3);
    p.Set_GlobalsON(true);
    p.SET_DW6(QByteArray(92, '\x01'));
    // The name field itself would fit into 40 bytes, but the block behind it would not, so the
    // call leaves the name alone as well.
    p.SET_Common("Name", QByteArray(133, '\x01'));
    EXPECT_EQ(p.DATA, QByteArray(40, '\x07'));

    // The two stamps end at byte 29. With 25 bytes the first would fit and the second would not,
    // and neither is written. The category at byte 30 is just as far out of reach.
    ObjProgramClass tiny = programOf(QByteArray(25, '\x07'));
    tiny.Stamp_Version();
    tiny.ReCatM(1);
    EXPECT_EQ(tiny.DATA, QByteArray(25, '\x07'));
}

TEST(ProgramImage, PutCopyFromAndMCopyFrom)
{
    ObjProgramClass p;
    const QByteArray name = QByteArray("Name") + QByteArray(16, ' ');
    // The data comes first in the call, but the name goes first into the image: 20 name bytes
    // followed by 10 data bytes.
    p.PUT(QByteArray(10, '\x01'), name);
    EXPECT_EQ(p.DATA.size(), 30);
    EXPECT_EQ(p.DATA.left(20), name);

    QByteArray image = F::oneLayer().image;
    p.CopyFrom(image);
    // Changing the caller's array afterwards must not reach the program. QByteArray shares its
    // bytes until one side writes, and this write is what separates the two.
    image[0] = 'X';
    EXPECT_EQ(p.Name(), QByteArray("Grand Piano"));
    p.mCopyFrom(image);
    // mCopyFrom fills a second buffer, mDATA. It receives the array as it is now, with the 'X' in
    // front.
    EXPECT_EQ(p.mDATA, image);
    EXPECT_TRUE(ObjProgramClass::Empty().isEmpty());
}

TEST_F(WithStore, NewProgramCopiesTheTemplateUnderTheNameInitial)
{
    const QByteArray templ = F::oneLayer().image;
    // Slot 999 holds the template that NEW_Program copies. It is filled through ProgramsToWrite
    // and read back through Program, so both lead to the same entry.
    store().ProgramsToWrite()[999].CopyFrom(templ);
    ObjProgramClass p;
    p.NEW_Program();
    EXPECT_EQ(p.DATA.left(20), QByteArray("INITIAL") + QByteArray(13, '\0'));
    EXPECT_EQ(p.DATA.mid(20), templ.mid(20));
    // The new name goes into the copy. Renaming the template itself would let "INITIAL" leak into
    // the stored program.
    EXPECT_EQ(store().Program[999].DATA, templ);

    // The object still holds the program made above. With the template gone it has to end up
    // empty, not keep the earlier one.
    store().ProgramsToWrite()[999] = ObjProgramClass{};
    p.NEW_Program();
    EXPECT_FALSE(p.OK()) << "an empty template gives no program";
}

// ---- Layer records ----------------------------------------------------------

TEST_F(WithStore, AnUnnamedLayerShowsItsKeyMapsName)
{
    // The first 20 bytes of a key map are its name field, here 9 letters and 11 zeros. The bytes
    // behind it must not appear in the layer's name.
    store().KeyMap[5].CopyFrom(QByteArray("Grand Map") + QByteArray(11, '\0') + "data");
    struct Case {
        const char* what;
        QByteArray field;
        int keyMap;
        QByteArray shown; // the name field GET_Layer gives
    };
    const QByteArray mapName = QByteArray("Grand Map") + QByteArray(11, '\0');
    const QByteArray nineteenBlanks = QByteArray(19, ' ') + "x";
    // A field counts as unnamed when it is the placeholder text or 20 blanks; a single letter at
    // the end is enough to keep it. A key map number that leads to no map gives 20 zeros, so the
    // field keeps its width in each case.
    const std::vector<Case> cases = {
        {"placeholder", "LayerNameHere0123456", 5, mapName},
        {"twenty blanks", QByteArray(20, ' '), 5, mapName},
        {"nineteen blanks and a letter", nineteenBlanks, 5, nineteenBlanks},
        {"empty key map", QByteArray(20, ' '), 6, QByteArray(20, '\0')},
        {"key map past the store", "LayerNameHere0123456", 65535, QByteArray(20, '\0')},
        {"key map past the created entries", QByteArray(20, ' '), 8150, QByteArray(20, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        F::Program src = F::oneLayer();
        ObjProgramClass p = programOf(src.image);
        p.DATA.replace(249 + 290, 20, c.field);
        // The key map number is stored with its high byte first, at 142 and 143 of the record.
        // 8150 becomes 31 and 214, since 31 * 256 + 214 = 8150.
        p.DATA[249 + 142] = char(c.keyMap / 256);
        p.DATA[249 + 143] = char(c.keyMap % 256);
        const QByteArray stored = p.DATA;
        EXPECT_EQ(p.GET_Layer(0).mid(290, 20), c.shown);
        // Name_Layer cuts at the first zero, but not at one in position 0. A field of nothing but
        // zeros therefore comes back as 20 zero bytes, not as an empty name.
        const qsizetype zero = c.shown.indexOf('\0');
        EXPECT_EQ(p.Name_Layer(0), zero <= 0 ? c.shown : c.shown.left(zero));
        EXPECT_EQ(MIDI_codec_Module::Data_Unpack(p.EXPORT_Layer(0)).mid(290, 20), c.field)
            << "the packed layer carries the name as stored";
        // Showing the map's name is a matter of reading. If it were written into the image, the
        // layer would keep that name after its key map changed.
        EXPECT_EQ(p.DATA, stored);
    }
}

TEST(ProgramImage, AnUnnamedLayerWithoutAStoreShowsNoName)
{
    // This is a plain TEST, so no store is made for it. It depends on WithStore having reset the
    // shared pointer, and shows that the lookup copes with a null store.
    ObjProgramClass p = programOf(F::oneLayer().image);
    p.DATA.replace(249 + 290, 20, "LayerNameHere0123456");
    EXPECT_EQ(p.GET_Layer(0).mid(290, 20), QByteArray(20, '\0'));
}

TEST(ProgramImage, LayersTravelPacked)
{
    const F::Program src = F::build({.layers = 5});
    const ObjProgramClass from = programOf(src.image);
    const QByteArray packed = from.EXPORT_Layer(2);
    // 318 bytes are 45 groups of 7 and 3 over: 45 * 8 + 4 = 364, plus the F7.
    EXPECT_EQ(packed.size(), 365);
    EXPECT_EQ(packed.back(), char(0xF7));

    ObjProgramClass to = programOf(F::build({.layers = 4}).image);
    const QByteArray before = to.DATA;
    to.IMPORT_Layer(3, packed);
    EXPECT_EQ(to.DATA.mid(ObjProgramClass::OF_Layer(3), 318), src.layers[2]);
    EXPECT_EQ(to.FUN_Layer_Count(), 4);
    // The two comparisons cover everything before and behind the replaced record, so an import
    // that shifts or overruns its neighbours is noticed.
    EXPECT_EQ(to.DATA.left(ObjProgramClass::OF_Layer(3)), before.left(ObjProgramClass::OF_Layer(3)));
    EXPECT_EQ(to.DATA.mid(ObjProgramClass::OF_Layer(4)), before.mid(ObjProgramClass::OF_Layer(4)));

    // Only a whole record of a layer the count names is taken.
    const QByteArray kept = to.DATA;
    // With four layers, index 4 points at 249 + 4 * 318 = 1521, where the end byte and the info
    // block stand. A write there would destroy the tail blocks.
    to.IMPORT_Layer(4, packed);
    to.SET_Layer(-1, src.layers[0]);
    to.SET_Layer(0, src.layers[0].left(317));
    to.ReName_Layer(4, "Past the end");
    EXPECT_EQ(to.DATA, kept);

    to.ReName_Layer(1, "Strings");
    EXPECT_EQ(to.DATA.mid(ObjProgramClass::OF_Layer(1) + 290, 20), QByteArray("Strings") + QByteArray(13, '\0'));
    EXPECT_EQ(to.Name_Layer(1), QByteArray("Strings"));
}

TEST(ProgramImage, LayerFieldReaders)
{
    ObjProgramClass p = programOf(F::build({.layers = 2}).image);
    const int at = ObjProgramClass::OF_Layer(1);
    p.DATA[at + 16] = char(17);
    p.DATA[at + 158] = char(4);
    // The algorithm number is split over bytes 158 and 160, high part first: 4 * 256 + 1 = 1025.
    // The 99 between them belongs to neither half and must not enter the result.
    p.DATA[at + 159] = char(99);
    p.DATA[at + 160] = char(1);
    p.DATA[at + 276] = char(0);
    p.DATA[at + 277] = char(12);
    p.DATA[at + 281] = char(0);
    EXPECT_EQ(p.CatM_Layer(1), 17);
    EXPECT_EQ(p.FUN_Alg_Layer_ID(1), 1025);
    EXPECT_EQ(p.FUN_FX_Layer_ID(1), 12);
    EXPECT_EQ(p.FUN_FX_Layer_Route(1), 0);
    // Only mode 1 counts as on. Testing for "not zero" would wrongly include mode 2.
    for (auto [mode, on] : {std::pair{0, false}, {1, true}, {2, false}}) {
        p.DATA[at + 280] = char(mode);
        EXPECT_EQ(p.FUN_FX_Layer_Type(1), mode);
        EXPECT_EQ(p.FUN_FX_Layer_ON(1), on) << mode;
    }
    // Past the image and below 0: nothing to read.
    EXPECT_EQ(p.CatM_Layer(40), 0);
    // Layer -1 would start at 249 - 318 = -69, which puts its byte 158 at 89, inside the common
    // block. Checking the byte position alone would not stop that read; the layer number has to be
    // looked at.
    EXPECT_EQ(p.FUN_Alg_Layer_ID(-1), 0);
    EXPECT_EQ(p.FUN_FX_Layer_ID(40), 0);
    EXPECT_EQ(p.EXPORT_Layer(-1), QByteArray());
}

TEST(ProgramImage, InsertingALayerCopiesLayerZero)
{
    const F::Program src = F::build({.layers = 2});
    ObjProgramClass p = programOf(src.image);
    // The new record goes in at index 1 as a copy of layer 0, and the old layer 1 moves to index
    // 2. The count rises together with the size, because the readers find the tail blocks from the
    // count.
    p.Layer_Insert(1);
    EXPECT_EQ(p.DATA.size(), src.image.size() + 318);
    EXPECT_EQ(p.FUN_Layer_Count(), 3);
    EXPECT_EQ(p.GET_Layer(0), src.layers[0]);
    EXPECT_EQ(p.GET_Layer(1), src.layers[0]);
    EXPECT_EQ(p.GET_Layer(2), src.layers[1]);
    EXPECT_EQ(p.OF_Info(), src.infoAt + 318);
    EXPECT_EQ(p.GET_PAD(), src.pad);

    ObjProgramClass appended = programOf(src.image);
    // An index beyond the count appends behind the last record and does not leave a gap. The
    // content is still a copy of layer 0.
    appended.Layer_Insert(9);
    EXPECT_EQ(appended.GET_Layer(1), src.layers[1]);
    EXPECT_EQ(appended.GET_Layer(2), src.layers[0]);
    EXPECT_EQ(appended.GET_Info(), src.info);
}

TEST(ProgramImage, DeletingALayer)
{
    const F::Program src = F::build({.layers = 3});
    ObjProgramClass first = programOf(src.image);
    first.Layer_Delete(0);
    EXPECT_EQ(first.FUN_Layer_Count(), 2);
    EXPECT_EQ(first.DATA.size(), src.image.size() - 318);
    EXPECT_EQ(first.GET_Layer(0), src.layers[1]);
    EXPECT_EQ(first.GET_Layer(1), src.layers[2]);
    EXPECT_EQ(first.GET_Info(), src.info);

    ObjProgramClass last = programOf(src.image);
    // An index beyond the count removes the last layer, so layers 0 and 1 stay as they were.
    last.Layer_Delete(7);
    EXPECT_EQ(last.FUN_Layer_Count(), 2);
    EXPECT_EQ(last.GET_Layer(1), src.layers[1]);
    EXPECT_EQ(last.GET_ARP(), src.arp);

    // A program keeps at least one layer and at most 32.
    for (const QByteArray& image : {F::oneLayer().image, F::fullProgram().image}) {
        ObjProgramClass p = programOf(image);
        // The one-layer image is at the lower limit and gets a delete; the full one is at the
        // upper limit and gets an insert. Both calls must leave the bytes unchanged.
        if (p.FUN_Layer_Count() == 1)
            p.Layer_Delete(0);
        else
            p.Layer_Insert(0);
        EXPECT_EQ(p.DATA, image);
    }
}

// The layer end byte stands behind the last record below 32 layers and not at
// 32: inserting the 32nd layer drops it, deleting from 32 brings it back, so
// the blocks behind the layers are found where they are.
TEST(ProgramImage, TheLayerEndByteFollowsTheThirtyTwoLayerBoundary)
{
    const F::Program full = F::fullProgram();
    const F::Program thirtyOne = F::build({.layers = 31});

    ObjProgramClass grown = programOf(thirtyOne.image);
    grown.Layer_Insert(31);
    EXPECT_EQ(grown.FUN_Layer_Count(), 32);
    // One record comes in and the end byte goes: 318 - 1 = 317. Keeping the byte would put the
    // info block at 10426.
    EXPECT_EQ(grown.DATA.size(), thirtyOne.image.size() + 317);
    EXPECT_EQ(grown.OF_Info(), 10425);
    EXPECT_EQ(grown.GET_Info(), full.info);
    EXPECT_EQ(grown.GET_VPS(), full.vps);
    EXPECT_EQ(grown.GET_ARP(), full.arp);
    EXPECT_EQ(grown.GET_PAD(), full.pad);

    ObjProgramClass shrunk = programOf(full.image);
    shrunk.Layer_Delete(31);
    EXPECT_EQ(shrunk.DATA, thirtyOne.image);
    EXPECT_EQ(shrunk.OF_Info(), 10108);

    // Back and forth gives the image that was there.
    ObjProgramClass roundTrip = programOf(full.image);
    roundTrip.Layer_Delete(5);
    // The index is past the end, so a copy of layer 0 is appended while the old layer 5 is gone.
    // That is why the size and the pad block are compared here and not the whole image.
    roundTrip.Layer_Insert(40);
    EXPECT_EQ(roundTrip.DATA.size(), full.image.size());
    EXPECT_EQ(roundTrip.GET_PAD(), full.pad);

    // An image of 32 layers that carries the end byte all the same loses one
    // layer and keeps one end byte.
    const F::Program withEnd = F::build({.layers = 32, .endByteAtFull = true});
    // The info block starts one byte later than in a full image without the end byte, 10425 + 1.
    // The position can't be derived from the count alone at 32 layers.
    EXPECT_EQ(programOf(withEnd.image).OF_Info(), 10426);
    ObjProgramClass fromEnd = programOf(withEnd.image);
    fromEnd.Layer_Delete(31);
    EXPECT_EQ(fromEnd.DATA, thirtyOne.image);
}

TEST(ProgramImage, TheBlockReadersAndTheClassAgree)
{
    // The three images cover one end byte, none, and one that is present at 32 layers. The free
    // functions and the class must find the same blocks in all of them.
    for (const F::Program& src : {F::oneLayer(), F::fullProgram(), F::build({.layers = 32, .endByteAtFull = true})}) {
        const ObjProgramClass p = programOf(src.image);
        EXPECT_EQ(ProgramImage::GET_Common(p), src.common);
        EXPECT_EQ(ProgramImage::GET_DW6(p), src.organ);
        EXPECT_EQ(ProgramImage::GET_Layer(p, 0), src.layers[0]);
        EXPECT_EQ(ProgramImage::GET_Info(p), src.info);
        EXPECT_EQ(ProgramImage::GET_VPS(p), src.vps);
        EXPECT_EQ(ProgramImage::GET_ARP(p), src.arp);
        EXPECT_EQ(ProgramImage::GET_PAD(p), src.pad);
        EXPECT_EQ(ProgramImage::InfoAt(p.DATA), src.infoAt);
    }
}

// ---- Tail blocks ------------------------------------------------------------

TEST(ProgramImage, TailBlocksAreFoundAndMeasured)
{
    const F::Program src = F::oneLayer();
    const ObjProgramClass p = programOf(src.image);
    EXPECT_EQ(p.Len_Info(), src.info.size());
    EXPECT_EQ(p.OF_VPS(), src.vpsAt);
    // A header of 4 bytes and three entries of 4 make 16. The arpeggiator block below is 74 fixed
    // bytes and 4 bytes for each of its four steps.
    EXPECT_EQ(p.Len_VPS(), 16);
    EXPECT_EQ(p.OF_ARP(), src.arpAt);
    EXPECT_EQ(p.Len_ARP(), 74 + 16);
    EXPECT_EQ(p.OF_PAD(), src.padAt);
    EXPECT_EQ(p.GET_Info(), src.info);
    EXPECT_EQ(p.GET_VPS(), src.vps);
    EXPECT_EQ(p.GET_ARP(), src.arp);
    EXPECT_EQ(p.GET_PAD(), src.pad);

    struct Case {
        const char* what;
        F::Options options;
        int lenInfo, lenVPS, lenARP;
    };
    // Info is 4 bytes plus 8 and the text for each record: 4 + 14 + 8 = 26 in the second case. 300
    // entries take 4 + 1200 = 1204 bytes. Sixteen steps add 64 to 74, but in modes 0 and 255 the
    // step count is ignored and 74 remains.
    const std::vector<Case> cases = {
        {"no info records", {.info = {}}, 4, 16, 90},
        {"texts of 6 and 0", {.info = {{1, 2, "abcdef"}, {3, 4, ""}}}, 26, 16, 90},
        {"300 entries", {.vpsEntries = 300}, 27, 1204, 90},
        {"16 steps", {.arpSteps = 16}, 27, 16, 138},
        {"classic", {.arpMode = 0, .arpSteps = 16}, 27, 16, 74},
        {"mode 255", {.arpMode = 255, .arpSteps = 16}, 27, 16, 74},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const F::Program built = F::build(c.options);
        const ObjProgramClass q = programOf(built.image);
        EXPECT_EQ(q.Len_Info(), c.lenInfo);
        EXPECT_EQ(q.Len_VPS(), c.lenVPS);
        EXPECT_EQ(q.Len_ARP(), c.lenARP);
        EXPECT_EQ(q.OF_VPS(), q.OF_Info() + c.lenInfo);
        // The pad block stands last, and its position comes from adding up the lengths before it.
        // A wrong length in any of them would move it.
        EXPECT_EQ(q.GET_PAD(), built.pad);
    }
}

TEST(ProgramImage, ArpeggiatorTypeText)
{
    struct Case {
        int mode, steps;
        QByteArray text;
    };
    for (const Case& c : std::vector<Case>{{0, 9, "CLASSIC"},
                                           {1, 16, "STEP SEQ  16"},
                                           {1, 0, "STEP SEQ  0"},
                                           {2, 4, ""},
                                           {255, 4, ""}}) {
        EXPECT_EQ(programOf(F::build({.arpMode = c.mode, .arpSteps = c.steps}).image).get_ARP_Type(), c.text)
            << c.mode << " " << c.steps;
    }
    // 0 is also the mode number of "CLASSIC". Without an image the number is 0 while the text is
    // empty, so the number can't tell the two situations apart.
    EXPECT_EQ(ObjProgramClass{}.get_ArpType(), 0);
}

TEST(ProgramImage, PackedPayloadsCarryALengthHeader)
{
    // 74 entries give 4 + 296 = 300 bytes, 0x012c. This needs both length bytes of the header; a
    // smaller table would not show a lost high byte.
    const F::Program src = F::build({.vpsEntries = 74});
    const ObjProgramClass p = programOf(src.image);
    EXPECT_EQ(unpackedPayload(p.PACK_VirTable_Data()), QByteArray::fromHex("0000012c") + src.vps);
    EXPECT_EQ(p.PACK_VirTable_Data().back(), char(0xF7));
    EXPECT_EQ(unpackedPayload(p.PACK_Info_Data()), QByteArray::fromHex("0000001b") + src.info);
    EXPECT_EQ(p.EXPORT_info(), p.PACK_Info_Data());

    QByteArray arpOn = src.arp;
    // Passing true sets the state byte, number 6, to 1 in the packed copy. The rest of the block
    // and the image stay as they are.
    arpOn[6] = char(1);
    EXPECT_EQ(unpackedPayload(p.PACK_Arp_Data(true)), QByteArray::fromHex("0000005a") + arpOn);
    EXPECT_EQ(unpackedPayload(p.PACK_Arp_Data(false)), QByteArray::fromHex("0000005a") + src.arp);
    EXPECT_EQ(p.GET_ARP().at(6), char(0)) << "the image keeps its state byte";
}

TEST(ProgramImage, ReplacingTheInfoBlockMovesTheBlocksBehind)
{
    const F::Program from = F::build({.info = {{1, 10, "A longer description"}, {2, 11, "B"}}, .infoVersion = 7});
    const F::Program to = F::build({.layers = 3});
    ObjProgramClass p = programOf(to.image);
    p.IMPORT_Info(programOf(from.image).PACK_Info_Data());
    QByteArray expected = from.info;
    // The block came with version 7, but the info block is stamped with 1 and 2 as it is stored.
    // The virtual-parameter block further down keeps its version.
    expected[0] = char(1);
    expected[1] = char(2);
    EXPECT_EQ(p.GET_Info(), expected);
    // The new block has 4 + 28 + 9 = 41 bytes against 27, so everything behind it moves by 14. The
    // tail has to be shifted, not overwritten.
    EXPECT_EQ(p.OF_VPS() - to.vpsAt, from.info.size() - to.info.size());
    EXPECT_EQ(p.GET_VPS(), to.vps);
    EXPECT_EQ(p.GET_ARP(), to.arp);
    EXPECT_EQ(p.GET_PAD(), to.pad);
    // The pad block still ends the image exactly: no bytes of the old info block are left over at
    // the end.
    EXPECT_EQ(p.OF_PAD() + 22, p.DATA.size());
    EXPECT_EQ(p.GET_Layer(2), to.layers[2]);

    ObjProgramClass raw = programOf(to.image);
    raw.SET_Info(from.info);
    EXPECT_EQ(raw.GET_Info(), expected);

    ObjProgramClass vps = programOf(to.image);
    const F::Program other = F::build({.vpsEntries = 9, .vpsVersion = 0x0305});
    vps.IMPORT_VirPar(programOf(other.image).PACK_VirTable_Data());
    EXPECT_EQ(vps.GET_VPS(), other.vps) << "the version stays as it came";
    EXPECT_EQ(vps.GET_Info(), to.info);
    EXPECT_EQ(vps.GET_ARP(), to.arp);
    EXPECT_EQ(vps.GET_PAD(), to.pad);

    // At 32 layers the info block starts right behind the records.
    const F::Program full = F::fullProgram();
    ObjProgramClass fullP = programOf(full.image);
    fullP.SET_Info(from.info);
    EXPECT_EQ(fullP.DATA.mid(10425, from.info.size()), expected);
    EXPECT_EQ(fullP.GET_PAD(), full.pad);
}

TEST(ProgramImage, ABlockWithoutItsHeaderOrAnImageShortOfTheBlockChangesNothing)
{
    const F::Program src = F::oneLayer();
    // The second payload has a proper length header, but its two bytes are fewer than the four
    // that version and record count take up. The same minimum stops the 3-byte block given to
    // SET_Info.
    for (const QByteArray& payload : {QByteArray(), MIDI_codec_Module::Data_Pack(QByteArray::fromHex("00000002aabb"))}) {
        ObjProgramClass p = programOf(src.image);
        p.IMPORT_Info(payload);
        p.IMPORT_VirPar(payload);
        p.SET_Info(QByteArray(3, '\0'));
        EXPECT_EQ(p.DATA, src.image);
    }
    // The image stops right before the info position, so even the end byte is missing. There is no
    // place for a block to go, and the image is not extended to make one.
    const QByteArray cut = src.image.left(src.infoAt - 1);
    ObjProgramClass shortImage = programOf(cut);
    shortImage.SET_Info(src.info);
    shortImage.Stamp_Version_Info();
    EXPECT_EQ(shortImage.DATA, cut);
}

TEST(ProgramImage, AnImageEndingInsideTheBlocksReadsOnlyWhatIsThere)
{
    const F::Program src = F::oneLayer();
    // Walks the end of the image through all the tail blocks one byte at a time. Joined together,
    // the four blocks must equal exactly the bytes present, which rules out gaps, overlaps and
    // reads past the end. The calls after the comparison just have to return on such images.
    for (qsizetype end = src.infoAt - 2; end <= src.image.size(); ++end) {
        const ObjProgramClass p = programOf(src.image.left(end));
        const QByteArray all = p.GET_Info() + p.GET_VPS() + p.GET_ARP() + p.GET_PAD();
        ASSERT_EQ(all, end > src.infoAt ? src.image.mid(src.infoAt, end - src.infoAt) : QByteArray()) << end;
        (void)p.get_ARP_Type();
        (void)p.VP_ip_String(1);
        (void)p.VP_vp_midi_cc(2);
        (void)p.PACK_Arp_Data(true);
    }
}

// ---- Single fields of the info and virtual-parameter blocks ------------------

TEST(ProgramImage, InfoRecordFields)
{
    // A final zero or carriage return is dropped from a text, but one byte at most: "Two" with two
    // zeros keeps one. The 0x0f stays. Controller numbers above 127 read as -1, so 128 is the
    // first one refused.
    const std::vector<F::InfoRecord> records = {
        {21, 10, QByteArray("Cutoff\0", 7)},
        {22, 200, QByteArray("Reso\r")},
        {23, 12, QByteArray("Keep\x0f")},
        {24, 128, QByteArray("Two\0\0", 5)},
        {25, 255 * 256 + 255, QByteArray()},
    };
    const ObjProgramClass p = programOf(F::build({.info = records, .infoVersion = 0x0102, .vpsEntries = 3}).image);
    EXPECT_EQ(p.VP_Version_IP(), 0x0102);
    EXPECT_EQ(p.VP_Item_Count_IP(), 5);
    const std::vector<QByteArray> texts = {"Cutoff", "Reso", "Keep\x0f", QByteArray("Two\0", 4), ""};
    const std::vector<int> controllers = {10, -1, 12, -1, -1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p.VP_ip_String(i), texts[std::size_t(i)]) << i;
        EXPECT_EQ(p.VP_ip_Cnt_No(i), 21 + i) << i;
        EXPECT_EQ(p.VP_ip_Cnt_Val(i), controllers[std::size_t(i)]) << i;
    }
    // A record that does not exist gives 0, not the -1 of a record whose controller is out of
    // range.
    for (int outside : {5, -1}) {
        EXPECT_EQ(p.VP_ip_String(outside), QByteArray());
        EXPECT_EQ(p.VP_ip_Cnt_No(outside), 0);
        EXPECT_EQ(p.VP_ip_Cnt_Val(outside), 0);
    }
    // The larger of the two counts: five info records against three virtual-parameter entries.
    EXPECT_EQ(p.VP_MostCount(), 5);

    const ObjProgramClass none = programOf(F::build({.info = {}, .vpsEntries = 0}).image);
    EXPECT_EQ(none.VP_ip_String(0), QByteArray());
    EXPECT_EQ(none.VP_ip_Cnt_No(0), 0);
    EXPECT_EQ(none.VP_ip_Cnt_Val(0), 0);
    EXPECT_EQ(none.VP_MostCount(), 0);
}

TEST(ProgramImage, ALongInfoTextIsSteppedOverByItsTwoByteLength)
{
    // 300 is 0x012c. A reader that used the low byte alone would step 44 bytes and look for the
    // second record in the middle of the x's.
    const ObjProgramClass p
        = programOf(F::build({.info = {{1, 74, QByteArray(300, 'x')}, {2, 0, "Next"}}}).image);
    EXPECT_EQ(p.VP_ip_String(0), QByteArray(300, 'x'));
    EXPECT_EQ(p.VP_ip_Cnt_Val(0), 74);
    EXPECT_EQ(p.VP_ip_String(1), QByteArray("Next"));
    EXPECT_EQ(p.VP_ip_Cnt_No(1), 2);
    EXPECT_EQ(p.Len_Info(), 4 + 308 + 12);
    EXPECT_EQ(p.GET_VPS(), F::vpsBlock(3, 3));
}

TEST(ProgramImage, VirtualParameterEntries)
{
    const ObjProgramClass p = programOf(F::build({.vpsEntries = 3, .vpsVersion = 0x0003}).image);
    EXPECT_EQ(p.VP_Version_VP(), 3);
    EXPECT_EQ(p.VP_Item_Count_VP(), 3);
    // Entry 2 starts at 4 + 2 * 4 = 12 and its value is the third byte, so it stands at 14. The
    // cast keeps a byte above 127 from comparing as negative.
    EXPECT_EQ(p.VP_vp_value(2), static_cast<unsigned char>(p.GET_VPS().at(14)));
    // The four bytes of an entry come in this order: subsystem, control id, value, controller.
    EXPECT_EQ(p.VP_vp_subsystem(1), 11);
    EXPECT_EQ(p.VP_vp_control_id(1), 12);
    EXPECT_EQ(p.VP_vp_value(1), 13);
    EXPECT_EQ(p.VP_vp_midi_cc(1), 14);
    for (int outside : {3, -1})
        EXPECT_EQ(p.VP_vp_value(outside), 0);
    EXPECT_EQ(programOf(F::build({.info = {}, .vpsEntries = 3}).image).VP_MostCount(), 3);
    EXPECT_EQ(ObjProgramClass{}.VP_Item_Count_VP(), 0);
}

} // namespace
