// Random blocks go through the arpeggiator editor's block reader as a
// program's arpeggiator block or a stored preset would bring them: the
// common fields into the editor's values, the steps of a step-sequencer
// block, and those steps shown in the grid, whose every change is wired to
// the send the editor's window makes. Whatever the bytes, nothing reads or
// writes out of bounds; a block too short for the common fields changes no
// value; every value taken stays within what its bytes can spell; steps come
// only from a step-sequencer block that holds all of them, never more than
// the grid has; and showing them sends nothing to the keyboard.
#include "app/Declaration_Module.h"
#include "arpeggiator/ArpParameters.h"
#include "arpeggiator/Arp_Module.h"
#include "arpeggiator/SeqClassModel.h"
#include "controls/ParameterFamily.h"

#include "FuzzSupport.h"

#include <QCoreApplication>

#include <memory>

namespace {

using fuzz::fail;
namespace P = ArpParameters;

VirtualMidiBackend* backend;
std::unique_ptr<SeqClassModel> grid;

constexpr int StepsAt = 51;
constexpr int HeadLength = 74;

void within(int value, int low, int high, const char* what)
{
    if (value < low || value > high)
        fail(what, value);
}

void takeBlock(const QByteArray& block)
{
    auto& values = Arp_Module::ARP_VAL;
    values.fill(-7);
    const auto before = values;
    const bool taken = Arp_Module::TakeBlock(block);
    if (taken != (block.size() >= Arp_Module::ArpBlockCommon))
        fail("a block taken or refused by other than its length", block.size());
    if (!taken) {
        if (values != before)
            fail("a refused block changed a value", block.size());
        return;
    }
    for (const int id : {P::State, P::Latch, P::PlayOrder, P::VelocityPattern, P::Beats, P::LimitOption,
                         P::DurationMode, P::ShiftMode, P::Duration, P::FixedVelocity, P::ShiftPattern, P::Velocity,
                         P::ShiftLimit, P::DurationPattern, P::KeyZoneLow, P::KeyZoneHigh})
        within(values[std::size_t(id)], 0, 255, "a byte field outside a byte");
    within(values[P::Mode], -1, 127, "a mode outside off and 0 to 127");
    within(values[P::ShiftAmount], -128, 127, "a shift amount outside a signed byte");
    within(values[P::Tempo], 19, 655, "a tempo outside System and 655");
    within(values[P::Fraction], 0, 99, "a fraction outside 0 to 99");
    if (values[P::SyncType] != 0)
        fail("a sync type other than 0", values[P::SyncType]);
}

void showSteps(const QByteArray& block)
{
    const std::optional<Arp_Module::ArpSteps> steps = Arp_Module::BlockSteps(block);
    const bool stepMode = block.size() > StepsAt && static_cast<unsigned char>(block[41]) == P::ModeStepSequencer;
    if (!steps) {
        if (stepMode && static_cast<unsigned char>(block[StepsAt]) <= SeqClassModel::MostSteps
            && block.size() >= HeadLength + 4 * static_cast<unsigned char>(block[StepsAt]))
            fail("the steps of a whole step-sequencer block were not read", block.size());
        return;
    }
    if (!stepMode)
        fail("steps read from a block that is no step sequencer", block.size());
    within(steps->count, 0, SeqClassModel::MostSteps, "a step count outside the grid");
    if (block.size() < HeadLength + 4 * steps->count)
        fail("more steps than the block holds", steps->count);
    for (int i = 0; i < steps->count; ++i) {
        const auto at = std::size_t(i);
        within(steps->note[at], -128, 127, "a note outside a signed byte");
        within(steps->velocity[at], -128, 127, "a velocity outside a signed byte");
        within(steps->duration[at], 0, 255, "a duration outside a byte");
        within(steps->beat[at], 0, 255, "a beat outside a byte");
    }
    Declaration_Module::GONOT = false;
    backend->clearSent();
    Arp_Module::ShowSteps(*grid, *steps);
    if (Declaration_Module::GONOT)
        fail("showing the steps left the sends held back", steps->count);
    if (!backend->sent().isEmpty())
        fail("showing a block's steps sent them to the keyboard", backend->sent().size());
    for (int i = 0; i < steps->count; ++i) {
        const int note = grid->Value(SeqClassModel::RowNote, i);
        within(note, grid->Min[SeqClassModel::RowNote], grid->Max[SeqClassModel::RowNote], "a note outside the grid's");
    }
}

void writeSeeds(const QString& folder)
{
    // A common block of distinct fields, and a step-sequencer block of five
    // steps whose four rows differ.
    QByteArray common(Arp_Module::ArpBlockCommon, '\0');
    for (int i = 0; i < common.size(); ++i)
        common[i] = char(i * 3 + 1);
    common[41] = 2;
    fuzz::WriteSeed(folder, QStringLiteral("common"), common);
    const int n = 5;
    QByteArray steps(HeadLength + 4 * n, '\0');
    steps[16] = char(120 * 100 / 256);
    steps[17] = char(120 * 100 % 256);
    steps[41] = char(P::ModeStepSequencer);
    steps[StepsAt] = char(n);
    for (int i = 0; i < n; ++i) {
        steps[52 + i] = char(60 + i);
        steps[58 + n + i] = char(100 - i);
        steps[64 + 2 * n + i] = char(10 + i);
        steps[74 + 3 * n + i] = char(i + 1);
    }
    fuzz::WriteSeed(folder, QStringLiteral("five-steps"), steps);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    fuzz::WriteSeedsIfAsked(writeSeeds);
    backend = &fuzz::KeyboardPort();
    grid = std::make_unique<SeqClassModel>();
    grid->InitializePar(ParameterFamily::ProgramCommon);
    // The grid's changes go out as the editor's window sends them.
    const auto send = [](int parameter) {
        return [parameter](int step, int value) {
            Arp_Module::SendStep(ParameterFamily::ProgramCommon, parameter, step, value);
        };
    };
    grid->Changed_Note = send(P::StepNoteParameter);
    grid->Changed_Vel = send(P::StepVelocityParameter);
    grid->Changed_Dur = send(P::StepDurationParameter);
    grid->Changed_Beat = send(P::StepBeatParameter);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray block(reinterpret_cast<const char*>(data), qsizetype(size));
    takeBlock(block);
    showSteps(block);
    return 0;
}
