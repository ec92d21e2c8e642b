// The factory texts shipped with the editor, the factory loads of each kind
// and the built-in store of algorithms and FX chains.
#include "app/Declaration_Module_Objects.h"
#include "files/FactoryData.h"
#include "files/Load_Obj_from_File_Module.h"
#include "files/Preset_Module.h"
#include "files/ROM_Obj_Module.h"
#include "files/TaggedText.h"
#include "model/NQ4Class.h"
#include "model/StoredProgramImage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Comparing two results compares the number of objects as well as their bytes, so an extra entry
// shows up even when its image is empty. Fields other than DATA are not part of the result.
template <class Objects>
std::vector<QByteArray> images(const Objects& objects)
{
    std::vector<QByteArray> out;
    for (const auto& o : objects)
        out.push_back(o.DATA);
    return out;
}

// The numbers of the records of one tag kind in a text, in the order they
// stand.
std::vector<int> recordNumbers(const QByteArray& text, const QByteArray& openTag)
{
    std::vector<int> numbers;
    // The four characters right after the tag are read as the record number, so "0012" gives 12,
    // and characters that are no number give 0. The search resumes one byte past the last hit and
    // ends when indexOf returns -1.
    for (qsizetype at = text.indexOf(openTag); at >= 0; at = text.indexOf(openTag, at + 1))
        numbers.push_back(text.mid(at + openTag.size(), 4).toInt());
    return numbers;
}

// One row per kind that has a factory text. The type number selects the tags and the loader, so it
// has to match the text and the load function beside it.
struct FactoryKind {
    const char* name;
    int type;
    std::function<QByteArray()> text;
    // Called with nullptr in the tests, which then look for the result in
    // Declaration_Module::NQ4OBJ. A call through a function pointer cannot fall back on a default
    // argument, so the nullptr is written out.
    void (*load)(NQ4Class*);
};

const std::vector<FactoryKind>& factoryKinds()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A kind added here is picked up by the tests that loop over the table.
    static const std::vector<FactoryKind> kinds{
        {"programs", 138, FactoryData::RT9_Program_Data, Preset_Module::Load_Factory_Presets_Programs},
        {"multis", 155, FactoryData::RT9_Setup_Data, Preset_Module::Load_Factory_Presets_Setups},
        {"FX chains", 156, FactoryData::RT9_FX_Chain_Data, Preset_Module::Load_Factory_Presets_FXChains},
        {"songs", 112, FactoryData::RT9_Song_Data, Preset_Module::Load_Factory_Presets_Songs},
        {"key maps", 133, FactoryData::RT9_KeyMap_Data, Preset_Module::Load_Factory_Presets_KeyMaps},
        {"algorithms", 149, FactoryData::RT9_Alg_Data, Preset_Module::Load_Factory_Presets_Algs},
        {"velocity patterns", 164, FactoryData::RT9_Pat_Vel_Data, Preset_Module::Load_Factory_Presets_PatVel},
        {"shift patterns", 163, FactoryData::RT9_Pat_Shift_Data, Preset_Module::Load_Factory_Presets_PatShift},
        {"arpeggiator presets", 168, FactoryData::RT9_Arp_Data, Preset_Module::Load_Factory_Presets_Arp},
        {"intonation tables", 103, FactoryData::RT9_Pat_Int_Data, Preset_Module::Load_Factory_Presets_PatInt},
    };
    return kinds;
}

TEST(FactoryTexts, HoldOnlyTheKindsRecordsInAscendingOrder)
{
    for (const FactoryKind& kind : factoryKinds()) {
        const TaggedText::TagKind* tags = TaggedText::KindOf(kind.type);
        // Stops the test on a null result, because tags is dereferenced just below.
        ASSERT_NE(tags, nullptr) << kind.name;
        const QByteArray text = kind.text();
        const std::vector<int> opened = recordNumbers(text, tags->recordOpen);
        // Each record must be closed under the number it was opened with: openings 1, 2 with
        // closings 1, 1 fail.
        EXPECT_EQ(opened, recordNumbers(text, tags->recordClose)) << kind.name;
        EXPECT_TRUE(std::is_sorted(opened.begin(), opened.end())) << kind.name;
        // is_sorted accepts equal neighbours, so 1, 2, 2 passes the line above and fails here.
        // Together the two checks demand strictly ascending numbers.
        EXPECT_EQ(std::adjacent_find(opened.begin(), opened.end()), opened.end()) << kind.name;
        for (const FactoryKind& other : factoryKinds()) {
            if (other.type != kind.type)
                EXPECT_FALSE(text.contains(TaggedText::KindOf(other.type)->recordOpen)) << kind.name;
        }
    }
    // The presets stand inside an FX preset bank section.
    const QByteArray presets = FactoryData::FXPresetData();
    EXPECT_TRUE(presets.startsWith("FXpr*Bank>")) << presets.toStdString();
    EXPECT_TRUE(presets.endsWith("<FXpr*Bank")) << presets.toStdString();
    // Type 158 has no row in factoryKinds(); SamplesHaveNoFactoryData covers the loading of the
    // same type.
    EXPECT_EQ(FactoryData::ForType(158), QByteArray()) << "no factory sample settings";
}

TEST(FactoryTexts, AreWhatTheGeneratorWrites)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed, the generator cannot run";
    const QString script = QStringLiteral(RT9_SOURCE_DIR "/scripts/make_factory_data.py");
    QTemporaryDir out;
    // execute waits for the script to finish and returns a negative value if it cannot start or
    // crashes, so comparing with 0 covers those cases as well as an error exit.
    ASSERT_EQ(QProcess::execute(python, {script, out.path()}), 0);

    const std::pair<const char*, QByteArray> shipped[] = {
        {"RT9_Program_Data.txt", FactoryData::RT9_Program_Data()},
        {"RT9_Setup_Data.txt", FactoryData::RT9_Setup_Data()},
        {"RT9_FX_Chain_Data.txt", FactoryData::RT9_FX_Chain_Data()},
        {"RT9_Song_Data.txt", FactoryData::RT9_Song_Data()},
        {"RT9_KeyMap_Data.txt", FactoryData::RT9_KeyMap_Data()},
        {"RT9_Alg_Data.txt", FactoryData::RT9_Alg_Data()},
        {"RT9_Pat_Vel_Data.txt", FactoryData::RT9_Pat_Vel_Data()},
        {"RT9_Pat_Shift_Data.txt", FactoryData::RT9_Pat_Shift_Data()},
        {"RT9_Arp_Data.txt", FactoryData::RT9_Arp_Data()},
        {"RT9_Pat_Int_Data.txt", FactoryData::RT9_Pat_Int_Data()},
        {"FXPresetData.txt", FactoryData::FXPresetData()},
    };
    // With the counts equal and each listed name opened below, the generator can neither drop a
    // file nor write one that is missing from this list.
    ASSERT_EQ(QDir(out.path()).entryList(QDir::Files).size(), qsizetype(std::size(shipped)));
    for (const auto& [name, text] : shipped) {
        QFile generated(out.filePath(QLatin1String(name)));
        ASSERT_TRUE(generated.open(QIODevice::ReadOnly)) << name;
        // The file is opened without the Text flag, so line endings are compared byte for byte
        // too.
        EXPECT_EQ(generated.readAll(), text) << name;
    }
}

// Gives each test a new, empty main store in the global that the factory loads write to, and
// removes it afterwards so that no test sees another's objects.
class FactoryLoads : public ::testing::Test {
protected:
    void SetUp() override { Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>(); }
    void TearDown() override { Declaration_Module::NQ4OBJ.reset(); }
    NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
};

TEST_F(FactoryLoads, TheProgramsAreAnOrganProgramAndTheTemplateOfNewPrograms)
{
    Preset_Module::Load_Factory_Presets_Programs();
    const ObjProgramClass& organ = store().Program[1];
    EXPECT_EQ(organ.Name(), "Organ");
    EXPECT_TRUE(organ.DW6on());

    const ObjProgramClass& templ = store().Program[999];
    EXPECT_EQ(templ.Name(), "INITIAL");
    EXPECT_FALSE(templ.DW6on());
    EXPECT_EQ(ProgramImage::LayerCount(templ.DATA), 1);
    // One layer record, the layer end byte, then blocks that fill the image
    // to its end: the image is whole, not a fragment.
    EXPECT_EQ(ProgramImage::InfoAt(templ.DATA), ProgramImage::LayerAt(1) + 1);
    EXPECT_EQ(ProgramImage::PadAt(templ.DATA) + ProgramImage::PadLength, templ.DATA.size());

    ObjProgramClass fresh;
    fresh.NEW_Program();
    // Whole images are compared, so record 999 of the factory text and the result of NEW_Program
    // can only change together.
    EXPECT_EQ(fresh.DATA, templ.DATA);
    // 2, 998 and 1000 are neighbours of the loaded numbers 1 and 999, so a record stored one place
    // off would be noticed.
    for (int number : {2, 998, 1000, 2048})
        EXPECT_TRUE(store().Program[number].DATA.isEmpty()) << number;
}

TEST_F(FactoryLoads, BuiltInAlgorithmsAndChainsAreWholeImages)
{
    Preset_Module::Load_Factory_Presets_Algs();
    Preset_Module::Load_Factory_Presets_FXChains();
    for (int number = 1; number <= 4; ++number)
        EXPECT_EQ(store().Alg[number].DATA.size(), 24) << number;
    // Together with the loop above this pins the end of the run: 1 to 4 are filled, 5 is not.
    EXPECT_TRUE(store().Alg[5].DATA.isEmpty());

    ObjFXChainClass& chain = store().FXXChain[1];
    EXPECT_EQ(chain.DATA.left(3), "Dry");
    EXPECT_EQ(chain.FUN_Box_Count(), 0);
    EXPECT_TRUE(store().FXXChain[2].DATA.isEmpty());
}

TEST_F(FactoryLoads, EachKindFillsOnlyWhatItsTextNamesAndLeavesTheRest)
{
    for (const FactoryKind& kind : factoryKinds()) {
        // Objects the factory text names no record for keep their images.
        NQ4Class expected;
        store().ProgramsToWrite()[500].DATA = "kept program";
        store().Alg[2000].DATA = QByteArray(24, 'k');
        expected.ProgramsToWrite()[500].DATA = "kept program";
        expected.Alg[2000].DATA = QByteArray(24, 'k');
        // The expected store gets the same text straight through LoadAll, while kind.load works on
        // the main store. All six containers are then compared, so a load that also wrote to
        // another kind's container would fail.
        Load_Obj_from_File_Module::LoadAll(kind.type, expected, kind.text());
        kind.load(nullptr);
        EXPECT_EQ(images(store().Program), images(expected.Program)) << kind.name;
        EXPECT_EQ(images(store().Alg), images(expected.Alg)) << kind.name;
        EXPECT_EQ(images(store().FXXChain), images(expected.FXXChain)) << kind.name;
        EXPECT_EQ(images(store().Multi), images(expected.Multi)) << kind.name;
        EXPECT_EQ(images(store().Song), images(expected.Song)) << kind.name;
        EXPECT_EQ(images(store().KeyMap), images(expected.KeyMap)) << kind.name;
        // The next kind's expected store starts empty, so the main store must as well. Otherwise
        // programs 1 and 999 from the first round would still be there when the multis are
        // compared.
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    }
}

TEST_F(FactoryLoads, SamplesHaveNoFactoryData)
{
    store().Sample[1].DATA = "user sample settings";
    // Both ways in are tried, the load named for the kind and the one chosen by type number;
    // neither may overwrite sample 1 or fill sample 2.
    Preset_Module::Load_Factory_Presets_Samples();
    Preset_Module::Load_Factory_Presets(158);
    EXPECT_EQ(store().Sample[1].DATA, "user sample settings");
    EXPECT_TRUE(store().Sample[2].DATA.isEmpty());
}

TEST_F(FactoryLoads, WithoutAStoreNothingHappens)
{
    // From here on store() must not be called, as it dereferences this pointer. The second reset
    // in TearDown does nothing on an empty pointer.
    Declaration_Module::NQ4OBJ.reset();
    for (const FactoryKind& kind : factoryKinds())
        kind.load(nullptr); // must not crash
}

class BuiltInStore : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override
    {
        reset();
        Declaration_Module::NQ4OBJ.reset();
    }
    // The built-in store and its flag outlive a single test, so both are cleared before and after
    // each one. That makes the next Initialize_ROM_Obj build anew, whatever ran earlier.
    static void reset()
    {
        ROM_Obj_Module::rom_OBJECT.reset();
        ROM_Obj_Module::rom_OBJECT_intialized = false;
    }
};

TEST_F(BuiltInStore, HoldsTheFactoryAlgorithmsAndChainsAndNothingElse)
{
    ASSERT_FALSE(ROM_Obj_Module::rom_OBJECT);
    ROM_Obj_Module::Initialize_ROM_Obj();
    ASSERT_TRUE(ROM_Obj_Module::rom_OBJECT_intialized);
    ASSERT_TRUE(ROM_Obj_Module::rom_OBJECT);
    const NQ4Class& rom = *ROM_Obj_Module::rom_OBJECT;

    NQ4Class expected;
    Load_Obj_from_File_Module::LoadAll(149, expected, FactoryData::RT9_Alg_Data());
    Load_Obj_from_File_Module::LoadAll(156, expected, FactoryData::RT9_FX_Chain_Data());
    EXPECT_EQ(images(rom.Alg), images(expected.Alg));
    EXPECT_EQ(images(rom.FXXChain), images(expected.FXXChain));
    // Two empty stores would also compare equal, so these two checks make sure that something was
    // loaded at all.
    EXPECT_FALSE(rom.Alg[1].DATA.isEmpty());
    EXPECT_FALSE(rom.FXXChain[1].DATA.isEmpty());

    // No other kind has an entry: no factory program or multi in it.
    EXPECT_EQ(rom.Program.size(), 0u);
    EXPECT_EQ(rom.Multi.size(), 0u);
    EXPECT_EQ(rom.KeyMap.size(), 0u);
    EXPECT_EQ(rom.Song.size(), 0u);
}

TEST_F(BuiltInStore, IsBuiltOncePerRun)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    ROM_Obj_Module::Initialize_ROM_Obj();
    const NQ4Class* first = ROM_Obj_Module::rom_OBJECT.get();
    const QByteArray builtIn = first->Alg[1].DATA;

    // The main store's algorithms change between the two openings of the
    // loader window; the built-in store does not follow.
    Declaration_Module::NQ4OBJ->Alg[1].DATA = QByteArray(24, 'u');
    ROM_Obj_Module::rom_OBJECT->Alg[3].ROM = true; // a mark only a rebuild would clear
    ROM_Obj_Module::Initialize_ROM_Obj();
    // A rebuilt object could land at the same address, so the equal pointer is backed up by the
    // unchanged image and the surviving mark.
    EXPECT_EQ(ROM_Obj_Module::rom_OBJECT.get(), first);
    EXPECT_EQ(ROM_Obj_Module::rom_OBJECT->Alg[1].DATA, builtIn);
    EXPECT_TRUE(ROM_Obj_Module::rom_OBJECT->Alg[3].ROM);
}

} // namespace
