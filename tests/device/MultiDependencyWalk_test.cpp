// Sending and listing multis with the programs their zones play and what
// those programs use, as the data-file loader does.
#include "MultiImageFixture.h"

#include "QueueInspection.h"
#include "app/Declaration_Module_Objects.h"

#include "device/Model_Module.h"
#include "device/SpoolClass.h"
#include "device/Write_Module_Walks.h"
#include "midi/MIDI_Module.h"
#include "model/NQ4Class.h"
#include "platform/VirtualMidiBackend.h"
#include "DeviceWire.h"
#include "support/KeyboardPorts.h"
#include "support/ProgressStandIn.h"
#include "support/StandInHooks.h"
#include "main/KMAINView.h"
#include "support/ClearedNumbers.h"

#include <gtest/gtest.h>

namespace {

using namespace queue_inspection;

using namespace multi_image;

using device_wire::nameField;

// A stored program whose insert chain and one layer's algorithm are given.
QByteArray zoneProgramImage(const QByteArray& name, int insert, int algorithm)
{
    // The 20 bytes taken off leave room for the name field, giving an image of 249 + 318 = 567
    // bytes.
    QByteArray image = nameField(name) + QByteArray(249 + 318 - 20, '\0');
    put16(image, 109, insert);
    image[60] = 1;
    // The two halves of the algorithm number are not adjacent, so put16 cannot write them: 1100 is
    // 4 * 256 + 76, with 4 at offset 158 of the second part and 76 at 160.
    image[249 + 158] = char(algorithm / 256);
    image[249 + 160] = char(algorithm % 256);
    return image;
}

// Keeps the order and the repeats of the given programs, on which the expected queues depend; the
// other zone fields stay at their defaults.
std::vector<ZoneSpec> playing(std::initializer_list<int> programs)
{
    std::vector<ZoneSpec> zones;
    for (const int p : programs)
        zones.push_back({.program = p});
    return zones;
}

class MultiWalk : public ::testing::Test {
protected:
    // What is written here is below the question that clears it.
    StoreGate::Clearance cleared = cleared_numbers::All();

    MultiWalk()
    {
        Model_Module::SetRT9();
        // EXPECT rather than ASSERT, since the fatal form returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(keyboard_ports::Open(backend));
        MIDI_Module::setBackend(&backend);
        MIDI_Module::SysexSend.clear();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        // The queue is recorded before it is acknowledged, because acknowledging uses it up. The
        // bar must by then have been shown once and hidden once. With keyboardAcknowledges false
        // the loop is skipped and the queue stays unanswered.
        installProgressStandIn(this, [this](SpoolClass& queue, int mode) {
            modes.push_back(mode);
            queued = objects(queue);
            barHiddenBeforeSending = bar.visibility == std::vector<bool>{true, false};
            while (keyboardAcknowledges && queue.Running())
                queue.Acknowledge();
        });
        setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::RepaintProgramGrid, [this] { ++programGridRepaints; });
        setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::RepaintMultiGrid, [this] { ++multiGridRepaints; });
        // Program 1100 leads to chain 200 and algorithm 1100, so a zone playing it can bring three
        // objects into the queue: the program, the chain and the algorithm.
        file.ProgramsToWrite()[1100].DATA = zoneProgramImage("Piano", 200, 1100);
        file.FXXChain[200].DATA = nameField("Chain") + "c";
        file.Alg[1100].DATA = QByteArray(24, 'a');
    }
    ~MultiWalk() override
    {
        // The hooks capture this fixture, so they are removed before its members are destroyed.
        removeProgressStandIn(this);
        KMAINView::Slot.remove(this);
        // The spool is static and may still hold a queue that was never acknowledged; dropping it
        // keeps the next test from starting with a send in progress.
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        Declaration_Module::NQ4OBJ.reset();
        // The backend is a member and is destroyed right after this body, so the static pointer
        // must not outlast it.
        MIDI_Module::setBackend(nullptr);
    }

    NQ4Class& keyboard() { return *Declaration_Module::NQ4OBJ; }

    VirtualMidiBackend backend;
    NQ4Class file;
    RecordingBar bar;
    std::vector<int> modes;
    std::vector<Queued> queued;
    bool barHiddenBeforeSending = false;
    bool keyboardAcknowledges = true;
    int programGridRepaints = 0;
    int multiGridRepaints = 0;
};

TEST_F(MultiWalk, EachMultiIsFollowedByItsZoneProgramsWithTheirChainsAndAlgorithms)
{
    // With insert 0 and algorithm 0 this program brings nothing else into the queue. Multi 5 plays
    // it again and, with skip-equal off, it is queued a second time.
    file.ProgramsToWrite()[7].DATA = zoneProgramImage("Seven", 0, 0);
    file.MultisToWrite()[3].DATA = multiImage("Three", playing({1100, 7}));
    file.MultisToWrite()[5].DATA = multiImage("Five", playing({7}), true);

    Write_Module::SpoolSetup_ALL_obj(file, &bar, false);
    EXPECT_EQ(queued, (std::vector<Queued>{{155, 3}, {138, 1100}, {156, 200}, {149, 1100}, {138, 7}, {155, 5},
                                           {138, 7}}));
    EXPECT_EQ(modes, std::vector<int>{0});
    EXPECT_TRUE(barHiddenBeforeSending);
    EXPECT_EQ(multiGridRepaints, 2);
    EXPECT_EQ(programGridRepaints, 3) << "once per zone program, none at the end";
    EXPECT_EQ(keyboard().Multi[3].DATA, file.Multi[3].DATA) << "acknowledged, so the keyboard's copy stays";

    EXPECT_EQ(Write_Module::DisplaylSetup_ALL_obj(file, &bar),
              (QStringList{"SET 0003 Three", "PRG 1100 Piano", "FXC 0200 Chain", "Alg ID# 1100", "PRG 0007 Seven",
                           "SET 0005 Five", "PRG 0007 Seven"}));
}

// Four zones playing program 1100: with skip-equal it is queued once, with
// what it uses; the listing shows it four times.
TEST_F(MultiWalk, ARepeatedZoneProgramIsQueuedOnceButListedForEveryZone)
{
    file.MultisToWrite()[1].DATA = multiImage("Quad", playing({1100, 1100, 1100, 1100}));
    // Equal on both sides, so the algorithm is left out of the queue, while the listing, which
    // takes no skip flag, still shows it.
    keyboard().Alg[1100].DATA = file.Alg[1100].DATA; // the keyboard has this one

    Write_Module::SpoolSetup_ALL_obj(file, &bar, true);
    EXPECT_EQ(queued, (std::vector<Queued>{{155, 1}, {138, 1100}, {156, 200}}));

    const QStringList lines = Write_Module::DisplaylSetup_ALL_obj(file, &bar);
    // One line for the multi, then program, chain and algorithm for each of the four zones: 13
    // lines.
    EXPECT_EQ(lines.size(), 1 + 4 * 3);
    EXPECT_EQ(lines.count("PRG 1100 Piano"), 4);
    EXPECT_EQ(lines.count("Alg ID# 1100"), 4);
}

TEST_F(MultiWalk, AMultiEqualToTheKeyboardsStillLeadsToItsChangedProgram)
{
    file.MultisToWrite()[2].DATA = multiImage("Same", playing({1100}));
    // Multi, chain and algorithm are made equal on both sides and just the program differs, so a
    // walk that stopped at the equal multi would queue nothing.
    keyboard().MultisToWrite()[2].DATA = file.MultisToWrite()[2].DATA;
    keyboard().ProgramsToWrite()[1100].DATA = nameField("Old");
    keyboard().FXXChain[200].DATA = file.FXXChain[200].DATA;
    keyboard().Alg[1100].DATA = file.Alg[1100].DATA;

    Write_Module::SpoolSetup_ALL_obj(file, &bar, true);
    EXPECT_EQ(queued, (std::vector<Queued>{{138, 1100}}));
    EXPECT_EQ(multiGridRepaints, 1) << "repainted whether or not queued";
}

// Zone programs without image or outside the program bank (negative, above
// 2048) are skipped with all they would lead to; the walk ends with the bar
// hidden and the rest queued and started. Images the keyboard never
// acknowledged return to what they were.
TEST_F(MultiWalk, ProgramsOutsideTheBankAreSkippedAndTheWalkEndsCleanly)
{
    // 5000 is above the bank, 0xFFFF reads as a negative number and 12 has no image. 1100 comes
    // last to show that the walk goes on past all three.
    file.MultisToWrite()[4].DATA = multiImage("Odd", playing({5000, 0xFFFF, 12, 1100}));
    file.MultisToWrite()[6].DATA = multiImage("Next", {});
    // Gives multi 6 an earlier image, so the test can tell an image put back from one merely
    // emptied, as multi 4 is.
    keyboard().MultisToWrite()[6].DATA = nameField("Before");
    keyboardAcknowledges = false;

    Write_Module::SpoolSetup_ALL_obj(file, &bar, true);
    EXPECT_EQ(queued, (std::vector<Queued>{{155, 4}, {138, 1100}, {156, 200}, {149, 1100}, {155, 6}}));
    EXPECT_EQ(bar.visibility, (std::vector<bool>{true, false}));
    EXPECT_TRUE(keyboard().Multi[4].DATA.isEmpty());
    EXPECT_TRUE(keyboard().Program[1100].DATA.isEmpty());
    EXPECT_EQ(keyboard().Multi[6].DATA, nameField("Before"));

    EXPECT_EQ(Write_Module::DisplaylSetup_ALL_obj(file, &bar),
              (QStringList{"SET 0004 Odd", "PRG 1100 Piano", "FXC 0200 Chain", "Alg ID# 1100", "SET 0006 Next"}));
}

TEST_F(MultiWalk, OnlyMultis1To2048AreVisited)
{
    // Both numbers next to the range get an image, so their absence comes from the range and not
    // from an empty slot.
    file.MultisToWrite()[0].DATA = multiImage("Zero", {});
    file.MultisToWrite()[2049].DATA = multiImage("Beyond", {});

    Write_Module::SpoolSetup_ALL_obj(file, &bar, true);
    EXPECT_TRUE(modes.empty()) << "an empty queue is not started";
    EXPECT_TRUE(MIDI_Module::SysexSend.isEmpty());
    // Fatal, because front and back of an empty vector are undefined. The bar moves for each
    // number from 1 to 2048, with or without an image.
    ASSERT_EQ(bar.values.size(), 2048u);
    EXPECT_EQ(bar.values.front(), 1);
    EXPECT_EQ(bar.values.back(), 2048);
    EXPECT_EQ(bar.visibility, (std::vector<bool>{true, false}));

    // The bar adds to its record, so the first walk's entries are removed before the listing is
    // checked for its own show and hide.
    bar.visibility.clear();
    EXPECT_TRUE(Write_Module::DisplaylSetup_ALL_obj(file, &bar).isEmpty());
    EXPECT_EQ(bar.visibility, (std::vector<bool>{true, false}));
    EXPECT_EQ(multiGridRepaints, 0);
}

} // namespace
