// Sending and listing programs with the FX chains and user algorithms they
// use, as the data-file loader does.
#include "QueueInspection.h"
#include "app/Declaration_Module_Objects.h"

#include "device/Model_Module.h"
#include "device/SpoolClass.h"
#include "device/Write_Module_Walks.h"
#include "midi/MIDI_Module.h"
#include "model/NQ4Class.h"
#include "platform/VirtualMidiBackend.h"
#include "DeviceWire.h"
#include "MultiImageFixture.h"
#include "support/KeyboardPorts.h"
#include "support/ProgressStandIn.h"
#include "support/StandInHooks.h"
#include "main/KMAINView.h"
#include "support/ClearedNumbers.h"

#include <gtest/gtest.h>

namespace {

using namespace queue_inspection;

using device_wire::nameField;

using multi_image::put16;

// Builds program images that name FX chains and algorithms, walks the programs of a data file, and
// checks what gets queued, listed or skipped. Two stores are involved: file is the one sent from,
// and Declaration_Module::NQ4OBJ is the keyboard's copy that the skip-equal flag compares against.
// The progress hook receives the finished queue and notes its contents in the fixture's fields,
// which the tests read after the walk returns. Queue, hooks and keyboard store are global, so the
// constructor sets them up and the destructor takes them down again.
struct Layer {
    int chain, algorithm;
};

// A stored program image with its common chains and layers in place.
QByteArray programImage(const QByteArray& name, int insert, int aux1, int aux2, const std::vector<Layer>& layers)
{
    QByteArray image = nameField(name);
    // The name already fills 20 bytes, so they come off the length: two layers give 249 + 636 =
    // 885 bytes in total, no layers give 249.
    image.append(QByteArray(std::max<int>(152, 249 + 318 * int(layers.size())) - 20, '\0'));
    put16(image, 109, insert);
    put16(image, 121, aux1);
    put16(image, 133, aux2);
    image[60] = char(layers.size());
    for (std::size_t n = 0; n < layers.size(); ++n) {
        // Layer records are 318 bytes long and start at 249, so the second one starts at 567 and
        // has its chain number at 843.
        const int start = 249 + 318 * int(n);
        put16(image, start + 276, layers[n].chain);
        // The two bytes of an algorithm number are not neighbours: 1100 is 4 * 256 + 76, so 4 goes
        // to offset 158 and 76 to offset 160.
        image[start + 158] = char(layers[n].algorithm / 256);
        image[start + 160] = char(layers[n].algorithm % 256);
    }
    return image;
}

class Walk : public ::testing::Test {
protected:
    // What is written here is below the question that clears it.
    StoreGate::Clearance cleared = cleared_numbers::All();

    Walk()
    {
        Model_Module::SetRT9();
        EXPECT_TRUE(keyboard_ports::Open(backend));
        MIDI_Module::setBackend(&backend);
        MIDI_Module::SysexSend.clear();
        // No send queue yet, whatever a test before left.
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        // Runs once per started queue: modes grows with the starts, while queued is overwritten
        // and holds the last queue only. The bar's history has to be compared here, because after
        // the walk it no longer tells whether hiding or sending came first.
        installProgressStandIn(this, [this](SpoolClass& queue, int mode) {
            modes.push_back(mode);
            queued = objects(queue);
            barHiddenBeforeSending = bar.visibility == std::vector<bool>{true, false};
        });
        setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::RepaintProgramGrid, [this] { ++gridRepaints; });
        // One byte follows the 20-byte name, so a chain of the same name can still differ in
        // content.
        file.FXXChain[200].DATA = nameField("Chain") + "c";
        file.Alg[1100].DATA = QByteArray(24, 'a');
    }
    ~Walk() override
    {
        // Both hooks capture this, so they must be removed before the fixture is gone, or a later
        // test would call into a destroyed object.
        removeProgressStandIn(this);
        KMAINView::Slot.remove(this);
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        Declaration_Module::NQ4OBJ.reset();
        MIDI_Module::setBackend(nullptr);
    }

    // A reference kept from here dangles once a test replaces NQ4OBJ, so call it again after that.
    NQ4Class& keyboard() { return *Declaration_Module::NQ4OBJ; }

    VirtualMidiBackend backend;
    NQ4Class file;
    RecordingBar bar;
    std::vector<int> modes;
    std::vector<Queued> queued;
    bool barHiddenBeforeSending = false;
    int gridRepaints = 0;
};

// Chain fields are read in the order insert, aux 1, aux 2, then the layers, and duplicates stay: 0
// and 8101 drop out, and 5 appears twice. Of the algorithms 1024 is the last one left out and 1025
// the first one taken.
TEST(ProgramDependencies, ChainsCountFrom1To8100AndAlgorithmsAbove1024)
{
    ObjProgramClass program;
    program.DATA = programImage("P", 5, 0, 8101, {{8100, 1024}, {1, 1025}, {5, 0}, {8101, 3000}});
    EXPECT_EQ(program.Get_ObjDep_PrgFX(), (QList<int>{5, 8100, 1, 5}));
    EXPECT_EQ(program.Get_ObjDep_PrgAlg(), (QList<int>{1025, 3000}));

    // These 20 bytes end before the first chain field at 109, so both lists must come back empty.
    program.DATA = nameField("Short");
    EXPECT_TRUE(program.Get_ObjDep_PrgFX().isEmpty());
    EXPECT_TRUE(program.Get_ObjDep_PrgAlg().isEmpty());
}

TEST_F(Walk, EachProgramIsFollowedByItsChainsThenItsAlgorithms)
{
    // Two layers share chain 200, which makes the repeated use visible; algorithm 1024 adds
    // nothing to the queue.
    file.ProgramsToWrite()[7].DATA = programImage("Seven", 0, 0, 0, {{200, 1100}, {200, 1024}});
    file.ProgramsToWrite()[9].DATA = programImage("Nine", 200, 0, 0, {{0, 1100}});

    Write_Module::SpoolProgram_ALL_obj(file, &bar, false);
    EXPECT_EQ(queued, (std::vector<Queued>{{138, 7}, {156, 200}, {156, 200}, {149, 1100}, {138, 9}, {156, 200},
                                           {149, 1100}}))
        << "with the flag clear, every use is queued";

    // An empty keyboard store makes the file's objects differ again, so the second walk does not
    // inherit what the first one left there.
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    Write_Module::SpoolProgram_ALL_obj(file, &bar, true);
    EXPECT_EQ(queued, (std::vector<Queued>{{138, 7}, {156, 200}, {149, 1100}, {138, 9}}))
        << "with skip-equal, the first queueing makes the keyboard's copy equal";
    EXPECT_EQ(modes, (std::vector<int>{0, 0}));
}

TEST_F(Walk, AProgramEqualToTheKeyboardsStillLeadsToItsChangedChain)
{
    file.ProgramsToWrite()[7].DATA = programImage("Seven", 200, 0, 0, {});
    keyboard().ProgramsToWrite()[7].DATA = file.ProgramsToWrite()[7].DATA;
    // Only the bytes after the name differ, "old" against "c", so the comparison has to cover the
    // whole image.
    keyboard().FXXChain[200].DATA = nameField("Chain") + "old";
    Write_Module::SpoolProgram_ALL_obj(file, &bar, true);
    EXPECT_EQ(queued, (std::vector<Queued>{{156, 200}}));
    EXPECT_EQ(gridRepaints, 1) << "once, at the end of the walk";
}

// A program naming an algorithm outside the user bank or the store, or a
// chain or program without image, is skipped; the walk still ends with the
// bar hidden and the rest queued and started.
TEST_F(Walk, NumbersOutsideTheBanksAreSkippedAndTheWalkEndsCleanly)
{
    file.ProgramsToWrite()[3].DATA = programImage("Odd", 300, 0, 0, {{0, 6000}, {0, 3000}, {0, 1100}});
    file.ProgramsToWrite()[4].DATA = programImage("Next", 0, 0, 0, {});
    // Algorithm 3000 does have an image, so its absence from the queue comes from its number
    // alone.
    file.Alg[3000].DATA = QByteArray(24, 'z');

    Write_Module::SpoolProgram_ALL_obj(file, &bar, true);
    EXPECT_EQ(queued, (std::vector<Queued>{{138, 3}, {149, 1100}, {138, 4}}));
    EXPECT_TRUE(barHiddenBeforeSending) << "the bar is hidden before the queue starts";
    EXPECT_EQ(bar.visibility, (std::vector<bool>{true, false}));
    EXPECT_TRUE(keyboard().Alg[3000].DATA.isEmpty());

    // The listing applies the same number rules as the sending, but still names objects that the
    // walk above has just queued.
    EXPECT_EQ(Write_Module::DisplayProgram_ALL_obj(file, &bar),
              (QStringList{"PRG 0003 Odd", "Alg ID# 1100", "PRG 0004 Next"}));
}

TEST_F(Walk, AnEmptyStoreStepsTheBarThroughEveryNumberAndSendsNothing)
{
    Write_Module::SpoolProgram_ALL_obj(file, &bar, true);
    EXPECT_TRUE(modes.empty());
    EXPECT_TRUE(MIDI_Module::SysexSend.isEmpty());
    // Stops here on a wrong count, since front and back of an empty vector are undefined.
    ASSERT_EQ(bar.values.size(), 2048u);
    EXPECT_EQ(bar.values.front(), 1);
    EXPECT_EQ(bar.values.back(), 2048);
    EXPECT_EQ(bar.visibility, (std::vector<bool>{true, false}));
    // The bar is optional for the listing: a null pointer is accepted.
    EXPECT_TRUE(Write_Module::DisplayProgram_ALL_obj(file, nullptr).isEmpty());
}

TEST_F(Walk, TheListingGivesALineForEveryUse)
{
    file.ProgramsToWrite()[7].DATA = programImage("Seven", 0, 0, 0, {{200, 1100}, {200, 1024}, {201, 1101}});
    // The keyboard now holds the same chain, yet both of its lines appear, because the listing
    // does not leave out equal objects.
    keyboard().FXXChain[200].DATA = file.FXXChain[200].DATA;
    const QStringList lines = Write_Module::DisplayProgram_ALL_obj(file, &bar);
    EXPECT_EQ(lines, (QStringList{"PRG 0007 Seven", "FXC 0200 Chain", "FXC 0200 Chain", "Alg ID# 1100"}))
        << "chain 201 and algorithm 1101 have no image";
    EXPECT_EQ(bar.visibility, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Write_Module::SendSpool) << "listing makes no queue";
    EXPECT_EQ(gridRepaints, 0);
}

} // namespace
