// An arpeggiator block read into the editor's values and step rows: the
// common fields, the tempo split, the signed bytes, the steps of a step
// sequencer only when the block holds all of them; a grid load sends nothing
// and a program's step edit goes out with its step as instance.
#include "ArpBlocks.h"
#include "ArpEditWire.h"

#include "app/Declaration_Module.h"
#include "arpeggiator/ArpParameters.h"
#include "arpeggiator/SeqClassModel.h"
#include "controls/ParameterFamily.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <tuple>

namespace arp_block_test {

namespace P = ArpParameters;

TEST(ArpBlock, TheCommonFieldsAreReadByOffset)
{
    // The constructor fills ARP_VAL with zeros, so the wire has to exist before the three values
    // preset further down; built after them it would wipe them.
    ArpEditWire wire;
    // 46 bytes is the shortest block TakeBlock accepts; the next test has 45 refused.
    QByteArray block(46, '\0');
    const std::map<int, int> fields = {{4, 36}, {5, 96}, {6, 1},   {7, 2},  {8, 3},  {11, 9},  {13, 4},
                                       {15, 80}, {18, 5}, {19, 99}, {22, 7}, {23, 1}, {26, 1},  {37, 1},
                                       {39, 6},  {41, 0}, {45, 11}};
    for (auto [at, value] : fields)
        block[at] = char(value);
    // Byte 21 is read as signed: 244 - 256 = -12, the ShiftAmount expected below.
    block[21] = char(244);
    // Bytes 16 and 17 hold the tempo in hundredths, high byte first: 47 * 256 + 26 = 12058, which
    // splits into Tempo 120 and Fraction 58.
    block[16] = char(47);
    block[17] = char(26);
    // Values held before the block arrives: taking it must bring SyncType from 2 to 0, while
    // ArpPreset and NumberSteps keep their 33 and 5.
    Arp_Module::ARP_VAL[P::SyncType] = 2;
    Arp_Module::ARP_VAL[P::ArpPreset] = 33;
    Arp_Module::ARP_VAL[P::NumberSteps] = 5;
    ASSERT_TRUE(Arp_Module::TakeBlock(block));
    const std::map<int, int> expected = {
        {P::KeyZoneLow, 36}, {P::KeyZoneHigh, 96},     {P::State, 1},          {P::Latch, 2},
        {P::PlayOrder, 3},   {P::VelocityPattern, 9},  {P::Beats, 4},          {P::Duration, 80},
        {P::Velocity, 5},    {P::FixedVelocity, 99},   {P::ShiftLimit, 7},     {P::LimitOption, 1},
        {P::ShiftMode, 1},   {P::DurationMode, 1},     {P::DurationPattern, 6}, {P::Mode, 0},
        {P::ShiftPattern, 11}, {P::ShiftAmount, -12},  {P::Tempo, 120},        {P::Fraction, 58},
        {P::SyncType, 0},    {P::ArpPreset, 33},       {P::NumberSteps, 5}};
    for (auto [id, value] : expected)
        EXPECT_EQ(Arp_Module::ARP_VAL[std::size_t(id)], value) << "id " << id;
}

TEST(ArpBlock, TempoModeAndShortBlocks)
{
    ArpEditWire wire;
    // high and low are the tempo bytes: 7 * 256 + 158 = 1950 is 19.50, and 7 * 256 + 208 = 2000 is
    // 20.00. A zero tempo is shown as 19. Mode bytes from 128 up are negative as signed bytes and
    // show as -1. A refused block expects zeros, because nothing may be written.
    const struct {
        const char* name;
        int size, high, low, mode;
        bool taken;
        int tempo, fraction, shownMode;
    } cases[] = {
        {"no tempo is the system's", 46, 0, 0, 0, true, 19, 0, 0},
        {"19.50 is the system's, the fraction kept", 46, 7, 158, 1, true, 19, 50, 1},
        {"20.00 is the lowest own tempo", 46, 7, 208, 0, true, 20, 0, 0},
        {"mode 200 is off", 46, 0, 0, 200, true, 19, 0, -1},
        {"mode 128 is off", 46, 0, 0, 128, true, 19, 0, -1},
        {"mode 127 is not", 46, 0, 0, 127, true, 19, 0, 127},
        {"one byte short of the common fields", 45, 47, 26, 0, false, 0, 0, 0},
        {"empty", 0, 0, 0, 0, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that a refused block's zeros cannot be hidden by values the
        // case before it left.
        Arp_Module::ARP_VAL.fill(0);
        QByteArray block(c.size, '\0');
        // Byte 41 is the highest one written here, so the empty block is left as it is. The
        // 45-byte block does get its tempo, 120.58, which makes its expected 0 proof that it was
        // refused.
        if (c.size > 41) {
            block[16] = char(c.high);
            block[17] = char(c.low);
            block[41] = char(c.mode);
        }
        EXPECT_EQ(Arp_Module::TakeBlock(block), c.taken);
        EXPECT_EQ(Arp_Module::ARP_VAL[P::Tempo], c.tempo);
        EXPECT_EQ(Arp_Module::ARP_VAL[P::Fraction], c.fraction);
        EXPECT_EQ(Arp_Module::ARP_VAL[P::Mode], c.shownMode);
    }
}

TEST(ArpBlock, StepsAreReadOnlyFromAWholeStepSequencerBlock)
{
    // Three steps make 74 + 4 * 3 = 86 bytes. The position of each later row depends on the step
    // count; the beats, for instance, start at 74 + 3 * 3 = 83.
    const auto three = Arp_Module::BlockSteps(stepBlock(3));
    ASSERT_TRUE(three);
    EXPECT_EQ(three->count, 3);
    for (int i = 0; i < 3; ++i) {
        const auto at = std::size_t(i);
        EXPECT_EQ(std::tuple(three->note[at], three->velocity[at], three->duration[at], three->beat[at]),
                  std::tuple(i - 12, 100 + i, 50 + i, 1 + i))
            << "step " << i;
    }
    QByteArray classic = stepBlock(3);
    classic[41] = char(0);
    // With one step the velocity lies at 58 + 1 = 59; 200 there reads as 200 - 256 = -56.
    QByteArray loud = stepBlock(1);
    loud[59] = char(200);
    EXPECT_EQ(Arp_Module::BlockSteps(loud)->velocity[0], -56) << "velocities are signed";

    const struct {
        const char* name;
        QByteArray block;
        std::optional<int> count;
    } cases[] = {
        {"86 bytes hold three steps", stepBlock(3, 86), 3},
        {"85 bytes end in the last beat", stepBlock(3, 85), std::nullopt},
        {"48 steps whole", stepBlock(48), 48},
        {"49 steps are more than the grid holds", stepBlock(49), std::nullopt},
        {"255 steps", stepBlock(255, 300), std::nullopt},
        {"no steps", stepBlock(0), 0},
        {"cut before the step count", stepBlock(3, 51), std::nullopt},
        {"cut before its steps", stepBlock(3, 52), std::nullopt},
        {"another mode", classic, std::nullopt},
    };
    // Comparing optionals keeps a block with zero steps, which is accepted with count 0, apart
    // from a refused one, which gives no value at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto steps = Arp_Module::BlockSteps(c.block);
        EXPECT_EQ(steps ? std::optional(steps->count) : std::nullopt, c.count);
    }
}

TEST(ArpBlock, ALoadSendsNothingAndAProgramStepEditGoesOutWithItsStep)
{
    ArpEditWire wire;
    Declaration_Module::CUR_CHANNEL = 5;
    SeqClassModel grid;
    grid.InitializeMe(1.0f, true, false, true);
    // Connected before the load, so that a load which did report its notes as changes would show
    // up as sent messages.
    grid.Changed_Note = [](int step, int value) {
        Arp_Module::SendStep(ParameterFamily::ProgramCommon, P::StepNoteParameter, step, value);
    };
    Arp_Module::ShowSteps(grid, *Arp_Module::BlockSteps(stepBlock(3)));
    EXPECT_TRUE(wire.backend.sent().isEmpty());
    EXPECT_FALSE(Declaration_Module::GONOT) << "the sends are held back only while the load runs";
    EXPECT_EQ(grid.NumOfSteps, 3);
    EXPECT_EQ(grid.ValueNOTE[2], -10);

    // Step 4 lies past the three loaded steps and is still sent. Controller 113 carries the step,
    // and the note travels as 8192 - 12 = 8180 = 63 * 128 + 116 in controllers 118 and 119.
    grid.set_NOTE(4, -12);
    using ControlRuns::cc;
    const ControlRuns::Controls step4 = {cc(5, 110, 1), cc(5, 111, 0),  cc(5, 112, 6),  cc(5, 113, 4),
                                         cc(5, 114, 34), cc(5, 118, 63), cc(5, 119, 116)};
    EXPECT_EQ(wire.controls(), step4);
    // Drops the messages of the program edit, so that the emptiness checked next speaks for the
    // Multi call alone.
    wire.restart();
    Arp_Module::SendStep(ParameterFamily::Multi, P::StepNoteParameter, 4, -12);
    EXPECT_TRUE(wire.backend.sent().isEmpty()) << "a zone's step has no address";
    Declaration_Module::CUR_CHANNEL = 0;
}

} // namespace arp_block_test
