/*
 * Turns a kind code of the range dialogs into a label, a default range and, for a reception, the
 * settings that go with it, and reads the number at the start of a range field's text. The two
 * lookups each scan a fixed table of their own and copy the matching row into the caller's
 * TransferKind. Where a range ends with the user bank the row holds a marker, and the lookup puts
 * Global_Module's program or multi bank end in its place. No state is kept between calls.
 */
#include "device/TransferKinds.h"

#include "controls/Global_Module.h"
#include "device/ProtocolNumbers.h"

#include <limits>

namespace TransferKinds {

// A match writes every field of kind, so an object used before keeps nothing of its old contents;
// an unknown code returns false before anything is written.
bool Receive(int code, TransferKind& kind)
{
    using View = TransferKind::View;
    // Bank ends: programs and multis end with the user bank, FX chains at
    // 8100, key maps and sample settings at 5120, every other kind at 2560.
    constexpr int UserBank = -1; // Global_Module's bank end of the kind
    // last is the default the dialog offers and bankEnd the highest number of the bank, and the
    // two may differ: key maps are offered up to 2560 in a bank that ends at 5120, FX chains up to
    // 8191 in one that ends at 8100.
    struct Row {
        int code, type;
        const char* label;
        int first, last, requestLength, bankEnd, saveType;
        View view;
    };
    using T = TransferType::Code;
    static const Row rows[] = {
        {RangeKind::UserPrograms, T::Program, "Programs:", 1025, UserBank, 0, UserBank, 0, View::ProgramGrid},
        {RangeKind::Programs, T::Program, "Programs:", 1025, UserBank, 0, UserBank, 0, View::ProgramGrid},
        {RangeKind::Multis, T::Multi, "Multi:", 1025, UserBank, 0, UserBank, 0, View::MultiGrid},
        {RangeKind::FXChains, T::FXChain, "FX Chains:", 1, 8191, 0, 8100, 0, View::FXSelect},
        {RangeKind::Algorithms, T::Algorithm, "Algs:", 1, 2560, 0, 2560, 0, View::AlgGrids},
        // FX algorithms have no data file: the save writes nothing.
        {RangeKind::FXAlgorithms, T::FXAlgorithm, "FX Algs:", 1, 2560, 0, 2560, T::FXAlgorithm, View::None},
        {RangeKind::Songs, T::Song, "Songs:", 1, 2560, 20, 2560, T::Song, View::SongSelect},
        {RangeKind::ShiftPatterns, T::ShiftPattern, "Shift Patterns:", 1, 2560, 20, 2560, T::ShiftPattern,
         View::PatShift},
        {RangeKind::VelocityPatterns, T::VelocityPattern, "Velocity Patterns:", 1, 2560, 20, 2560, T::VelocityPattern,
         View::PatVel},
        {RangeKind::IntonationTables, T::IntonationTable, "Intonation Table:", 1, 2560, 20, 2560, T::IntonationTable,
         View::PatInt},
        {RangeKind::KeyMaps, T::KeyMap, "Keymaps:", 1, 2560, 20, 5120, T::KeyMap, View::KeyMapList},
        {RangeKind::SampleSettings, T::SampleSetting, "Samples:", 1, 2560, 20, 5120, T::SampleSetting, View::None},
        {RangeKind::FXPresets, T::FXPreset, "FX Presets:", 1, 2560, 0, 2560, T::FXPreset, View::None},
        {RangeKind::ArpPresets, T::ArpPreset, "Arp Presets:", 1, 2560, 20, 2560, T::ArpPreset, View::ArpSelect},
    };
    for (const Row& row : rows) {
        if (row.code != code)
            continue;
        // Multis take the multi bank end, programs under either code the program bank end. The
        // other kinds compute it too but ignore it, as their rows hold real numbers.
        const int userBank
            = code == RangeKind::Multis ? Global_Module::Bank_USER_Mlt_end : Global_Module::Bank_USER_Prg_end;
        kind.code = code;
        kind.objectType = row.type;
        kind.label = QString::fromLatin1(row.label);
        kind.first = row.first;
        kind.last = row.last == UserBank ? userBank : row.last;
        kind.offset = 0;
        kind.requestLength = row.requestLength;
        kind.bankEnd = row.bankEnd == UserBank ? userBank : row.bankEnd;
        kind.saveType = row.saveType;
        kind.view = row.view;
        return true;
    }
    return false;
}

// Fills just the code, label and range; the reception fields keep what the caller's kind held. FX
// algorithms and FX presets have no row here, so their codes give false although Receive knows
// them.
bool Transmit(int code, TransferKind& kind)
{
    struct Row {
        int code;
        const char* label;
        int first, last; // 0 as last: the end of the user bank
    };
    static const Row rows[] = {
        {RangeKind::UserPrograms, "USER Programs:", 1025, 0},
        {RangeKind::Programs, "Programs:", 1025, 0},
        {RangeKind::Multis, "Multi", 1025, 0},
        {RangeKind::Algorithms, "Algs:", 1, 2560},
        {RangeKind::FXChains, "FX Chains:", 1, 8100},
        {RangeKind::Songs, "Songs:", 1, 2560},
        {RangeKind::ShiftPatterns, "Shift Pattern Data:", 1, 2560},
        {RangeKind::ArpPresets, "Arp Preset Data:", 1, 2560},
        {RangeKind::VelocityPatterns, "Velocity Pattern Data:", 1, 2560},
        {RangeKind::IntonationTables, "Intonation Table Data:", 1, 2560},
        {RangeKind::KeyMaps, "Keymap Data:", 1, 5120},
        {RangeKind::SampleSettings, "Sample Setting Data:", 1, 5120},
    };
    for (const Row& row : rows) {
        if (row.code != code)
            continue;
        kind.code = code;
        kind.label = QString::fromLatin1(row.label);
        kind.first = row.first;
        const int userBank
            = code == RangeKind::Multis ? Global_Module::Bank_USER_Mlt_end : Global_Module::Bank_USER_Prg_end;
        kind.last = row.last != 0 ? row.last : userBank;
        return true;
    }
    return false;
}

// " -12.5" gives -12: the blank is skipped, the sign noted, and reading stops at the point. A sign
// must touch its digits, so "- 5" gives 0.
int FieldValue(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        // Clamping after each digit keeps value at 2147483647 or less before the next one, and ten
        // times that plus 9 still fits a long long, however many digits follow. The lowest result
        // is therefore -2147483647.
        if (value > std::numeric_limits<int>::max())
            value = std::numeric_limits<int>::max();
    }
    return int(negative ? -value : value);
}

} // namespace TransferKinds
