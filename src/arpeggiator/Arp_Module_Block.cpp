/*
 * Turns the raw bytes of a program's arpeggiator block, or a zone of a multi, into editor values
 * and grid steps, and sends single step edits out. The block route reads mode and step count from
 * the bytes themselves, while the zone route takes both from ARP_VAL, which must already hold that
 * zone's. Either route yields an ArpSteps, which fills the grid while GONOT is set; the step
 * sender checks the same flag, so it does not echo a load to the keyboard.
 */
#include "arpeggiator/Arp_Module.h"

#include "app/Declaration_Module.h"
#include "arpeggiator/ArpParameters.h"
#include "arpeggiator/SeqClassModel.h"
#include "controls/ParameterFamily.h"
#include "device/NRPN_Module.h"
#include "model/MultiClass.h"

namespace Arp_Module {

namespace {

namespace P = ArpParameters;

// The block's one-byte fields, by offset, in the order the editor takes them.
struct Field {
    int offset;
    int id;
};
// The highest offset here is 45, the last byte that ArpBlockCommon guarantees; a field further on
// would need a larger minimum length in TakeBlock.
constexpr Field Fields[] = {
    {6, P::State},        {7, P::Latch},          {8, P::PlayOrder},        {11, P::VelocityPattern},
    {13, P::Beats},       {41, P::Mode},          {23, P::LimitOption},     {37, P::DurationMode},
    {26, P::ShiftMode},   {15, P::Duration},      {19, P::FixedVelocity},   {45, P::ShiftPattern},
    {18, P::Velocity},    {22, P::ShiftLimit},    {21, P::ShiftAmount},     {39, P::DurationPattern},
    {4, P::KeyZoneLow},   {5, P::KeyZoneHigh},
};
constexpr int TempoAt = 16;
constexpr int StepsAt = 51;
constexpr int NotesAt = 52;
constexpr int HeadLength = 74;
constexpr int BytesPerStep = 4;
// Tempos below this read as "System".
constexpr int LowestTempo = 20;
constexpr int SystemTempo = 19;

// Plain char may be signed, so the cast decides the reading: byte 0xFF is 255 here and -1 through
// signedAt.
int byteAt(const QByteArray& block, int at) { return static_cast<unsigned char>(block[at]); }
int signedAt(const QByteArray& block, int at) { return static_cast<signed char>(block[at]); }

// Holds back every send while a load fills the grid: the grid raises its
// change events for each value it takes, as it does for an edit.
class Loading {
public:
    // The earlier state is remembered and put back, so a load started inside another does not
    // release the sends early.
    Loading() : before_(Declaration_Module::GONOT) { Declaration_Module::GONOT = true; }
    ~Loading() { Declaration_Module::GONOT = before_; }
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;

private:
    bool before_;
};

} // namespace

bool TakeBlock(const QByteArray& block)
{
    if (block.size() < ArpBlockCommon)
        return false;
    for (const Field& field : Fields)
        ARP_VAL[std::size_t(field.id)] = byteAt(block, field.offset);
    // The mode's "off" and the shift amount are signed bytes.
    if (ARP_VAL[P::Mode] > 127)
        ARP_VAL[P::Mode] = -1;
    ARP_VAL[P::ShiftAmount] = signedAt(block, 21);
    // High byte first, in hundredths of a bpm: bytes 47 and 18 give 12050, so tempo 120 and
    // fraction 50. The fraction has to be taken before the "System" substitution: 1550 keeps its
    // fraction 50 while its tempo 15 becomes 19.
    const int tempo = byteAt(block, TempoAt) * 256 + byteAt(block, TempoAt + 1);
    ARP_VAL[P::Tempo] = tempo / 100;
    ARP_VAL[P::Fraction] = tempo - 100 * ARP_VAL[P::Tempo];
    if (ARP_VAL[P::Tempo] < LowestTempo)
        ARP_VAL[P::Tempo] = SystemTempo;
    ARP_VAL[P::SyncType] = 0;
    return true;
}

std::optional<ArpSteps> BlockSteps(const QByteArray& block)
{
    if (block.size() <= StepsAt || byteAt(block, 41) != P::ModeStepSequencer)
        return std::nullopt;
    const int n = byteAt(block, StepsAt);
    // With 16 steps the notes lie at 52 to 67, the velocities at 74 to 89, the durations at 96 to
    // 111 and the beats at 122 to 137, so 138 bytes are needed. The count limit also keeps the
    // loop inside the arrays of ArpSteps.
    if (n > SeqClassModel::MostSteps || block.size() < HeadLength + BytesPerStep * n)
        return std::nullopt;
    ArpSteps steps;
    steps.count = n;
    for (int i = 0; i < n; ++i) {
        steps.note[std::size_t(i)] = signedAt(block, NotesAt + i);
        steps.velocity[std::size_t(i)] = signedAt(block, 58 + n + i);
        steps.duration[std::size_t(i)] = byteAt(block, 64 + 2 * n + i);
        steps.beat[std::size_t(i)] = byteAt(block, 74 + 3 * n + i);
    }
    return steps;
}

std::optional<ArpSteps> ZoneSteps(const MultiClass& multi, int zone)
{
    const int n = ARP_VAL[P::NumberSteps];
    if (ARP_VAL[P::Mode] != P::ModeStepSequencer || n < 0 || n > SeqClassModel::MostSteps)
        return std::nullopt;
    ArpSteps steps;
    steps.count = n;
    for (int i = 0; i < n; ++i) {
        steps.note[std::size_t(i)] = multi.read_ZONE_Arp_SQ_NOTE(zone, i);
        steps.velocity[std::size_t(i)] = multi.read_ZONE_Arp_SQ_VEL(zone, i);
        steps.duration[std::size_t(i)] = multi.read_ZONE_Arp_SQ_DUR(zone, i);
        steps.beat[std::size_t(i)] = multi.read_ZONE_Arp_SQ_BEAT(zone, i);
    }
    return steps;
}

void ShowSteps(SeqClassModel& grid, const ArpSteps& steps)
{
    // It needs a name to live until the function ends; an unnamed temporary would release the
    // sends before the first value.
    const Loading loading;
    grid.SetStepNum(steps.count);
    for (int i = 0; i < steps.count; ++i) {
        const auto at = std::size_t(i);
        grid.set_NOTE(i, steps.note[at]);
        grid.set_VEL(i, steps.velocity[at]);
        grid.set_DUR(i, steps.duration[at]);
        grid.set_BEAT(i, steps.beat[at]);
    }
}

void SendStep(int family, int parameter, int step, int value)
{
    // A zone's steps have no address of their own: its grid is read-only.
    if (Declaration_Module::GONOT || family != ParameterFamily::ProgramCommon)
        return;
    constexpr int ProgramPage = 1;
    NRPN_Module::Send_NRPN_Arp(Declaration_Module::CUR_CHANNEL, ProgramPage, 0, P::ProgramSegment, step, parameter,
                               value);
}

} // namespace Arp_Module
