// The layer table's entries of the lower half of the layer page: ASRs, LFOs,
// functions, amp envelope controls, algorithm blocks and pitch and amp
// control.
#include "program/LayerBoundsModule.h"

#include "controls/ParameterFamily.h"
#include "program/New_ProgramModule.h"
#include "program/PitchAmpEntries.h"
#include "program/TableEntry.h"

namespace LayerBoundsModule {

namespace {

TableEntry entry(int id, const QString& caption, int min, int max, int group, const EntryLook& look, int left,
                 int top, int w, int h, int backStyle, int domain = 0, int param = 0)
{
    return MakeEntry(ParameterFamily::Layer, id, caption, min, max, domain, param, group, left, top, w, h, true,
                     backStyle, look);
}

} // namespace

void Initialize_LayerASR()
{
    // ASR 2 stands 506 pixels right of ASR 1.
    std::vector<TableEntry> entries;
    for (int asr = 0; asr < 2; ++asr) {
        const int base = 86 + 5 * asr;
        const int shift = 506 * asr;
        const int timesGroup = asr == 0 ? 319 : 321;
        constexpr EntryLook time{ControlKind::Knob, 60, 0, false, true, 2};
        entries.push_back(entry(base, QStringLiteral("Trigger"), 0, 998, 317,
                                {ControlKind::ValueBox, 110, 0, true, true, 0}, 270 + shift, 27, 110, 32, 2));
        entries.push_back(entry(base + 1, QStringLiteral("Mode"), 0, 2, 317,
                                {ControlKind::ValueBox, 72, 0, true, true, 0}, 390 + shift, 27, 72, 32, 2));
        entries.push_back(entry(base + 2, QStringLiteral("Delay"), 0, 249, timesGroup, time, 60 + shift, 27, 60, 80, 2));
        entries.push_back(
            entry(base + 3, QStringLiteral("Attack"), 0, 249, timesGroup, time, 130 + shift, 27, 60, 80, 2));
        entries.push_back(
            entry(base + 4, QStringLiteral("Release"), 0, 249, timesGroup, time, 200 + shift, 27, 60, 80, 2));
    }
    ConfigureEntries(New_ProgramModule::QVSLAY, entries);
}

void Initialize_LayerLFO()
{
    std::vector<TableEntry> entries;
    for (int lfo = 0; lfo < 2; ++lfo) {
        const int base = 96 + 5 * lfo;
        const int group = lfo == 0 ? 359 : 362;
        const EntryLook rate{ControlKind::Knob, 70, 0, false, true, lfo == 0 ? 0 : 100};
        constexpr EntryLook box{ControlKind::ValueBox, 120, 1, false, true, 0};
        entries.push_back(entry(base, QStringLiteral("Min Rate"), -4, 184, group, rate, 70, 27, 70, 77, 2));
        entries.push_back(entry(base + 1, QStringLiteral("Max Rate"), 0, 184, group, rate, 150, 27, 70, 77, 2));
        entries.push_back(entry(base + 2, QStringLiteral("Rate Control"), 0, 998, group, box, 237, 80, 202, 24, 0));
        entries.push_back(entry(base + 3, QStringLiteral("Shape"), 0, 59, group, box, 237, 27, 202, 24, 0));
        entries.push_back(entry(base + 4, QStringLiteral("Phase"), 0, 3, group,
                                {ControlKind::HorizontalSlider, 50, 1, true, true, 100}, 237, 50, 202, 24, 0));
    }
    ConfigureEntries(New_ProgramModule::QVSLAY, entries);
    for (int id : {96, 97, 101, 102})
        New_ProgramModule::QVSLAY.at(std::size_t(id)).KnobType = 1;
}

void Initialize_LayerFUN()
{
    constexpr EntryLook look{ControlKind::ValueBox, 130, 1, false, true, 0};
    // Function 1's inputs and operation carry the numbers of their
    // parameters in the layer record.
    auto param = [](int id) { return id == 112 ? 36 : id == 116 ? 37 : id == 120 ? 39 : 0; };
    std::vector<TableEntry> entries;
    for (int row = 0; row < 4; ++row) {
        const int top = 39 + 38 * row;
        for (int column = 0; column < 3; ++column) {
            const int id = 112 + 4 * column + row;
            const int max = column == 2 ? 69 : 998;
            entries.push_back(
                entry(id, QString(), 0, max, 351, look, 270 + 150 * column, top, 130, 18, 0, 0, param(id)));
        }
    }
    ConfigureEntries(New_ProgramModule::QVSLAY, entries);
}

void Initialize_LayerECNT()
{
    // Four rows (attack, decay, release, impact) by five columns (adjust, key
    // track, velocity track, source, depth), four consecutive ids a column.
    static constexpr int Lefts[] = {260, 350, 440, 530, 670};
    std::vector<TableEntry> entries;
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 4; ++row) {
            const int id = 124 + 4 * column + row;
            const int top = 30 + 85 * row;
            if (column == 3) {
                entries.push_back(entry(id, QString(), 0, 998, 347, {ControlKind::ValueBox, 130, 1, false, true, 0},
                                        Lefts[column], top + 30, 130, 24, 0));
                continue;
            }
            // The impact row is in dB (key track -100..100); the other rows
            // are time factors.
            const int limit = row < 3 ? 43 : column == 1 ? 100 : 120;
            entries.push_back(entry(id, QString(), -limit, limit, 347, {ControlKind::Knob, 80, 0, false, true, 0},
                                    Lefts[column], top, 80, 80, 2));
        }
    }
    ConfigureEntries(New_ProgramModule::QVSLAY, entries);
}

void Initialize_LayerQARN()
{
    struct Slot {
        int slot;
        const char* caption;
        int min, max;
        bool source;
        int left, top;
    };
    // Block 0's places; each further block stands 250 pixels right.
    static constexpr Slot Slots[] = {
        {0, "Coarse", 0, 127, false, 5, 30},         {1, "Fine", -100, 100, false, 66, 30},
        {2, "KeyTrack", -120, 120, false, 127, 30},  {3, "Vel Track", -123, 123, false, 188, 30},
        {4, "Source 1", 0, 998, true, 19, 122},      {5, "Depth", -123, 123, false, 159, 122},
        {6, "Depth Ctl", 0, 998, true, 19, 256},     {7, "Min Depth", -123, 123, false, 127, 214},
        {8, "Max Depth", -123, 123, false, 188, 214}, {9, "Source 2", 0, 998, true, 19, 214},
        {10, "Pad", -100, 100, false, 5, 310},       {13, "Output", -100, 100, false, 66, 310},
    };
    std::vector<TableEntry> entries;
    for (int block = 0; block < 4; ++block) {
        for (const Slot& s : Slots) {
            const int id = 400 + 100 * block + s.slot;
            const int left = s.left + 250 * block;
            if (s.source)
                entries.push_back(entry(id, QString::fromLatin1(s.caption), s.min, s.max,
                                        ParameterFamily::AlgorithmModulationGroup,
                                        {ControlKind::ValueBox, 100, 0, false, true, 0}, left, s.top, 100, 40, 0, 5));
            else
                entries.push_back(entry(id, QString::fromLatin1(s.caption), s.min, s.max,
                                        ParameterFamily::AlgorithmModulationGroup,
                                        {ControlKind::Knob, 90, 0, false, true, 0}, left, s.top, 60, 78, 2, 5));
        }
    }
    ConfigureEntries(New_ProgramModule::QVSLAY, entries);
}

void Initialize_LayerDSP()
{
    ConfigureEntries(New_ProgramModule::QVSLAY, PitchAmpEntries::Entries(false, 365));
}

} // namespace LayerBoundsModule
