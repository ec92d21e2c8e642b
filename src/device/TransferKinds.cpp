#include "device/TransferKinds.h"

#include "controls/Global_Module.h"

#include <limits>

namespace TransferKinds {

bool Receive(int code, TransferKind& kind)
{
    using View = TransferKind::View;
    // Bank ends: programs and multis end with the user bank, FX chains at
    // 8100, key maps and sample settings at 5120, every other kind at 2560.
    constexpr int UserBank = -1; // Global_Module's bank end of the kind
    struct Row {
        int code, type;
        const char* label;
        int first, last, requestLength, bankEnd, saveType;
        View view;
    };
    static const Row rows[] = {
        {1, 138, "Programs:", 1025, UserBank, 0, UserBank, 0, View::None},
        {3, 138, "Programs:", 1025, UserBank, 0, UserBank, 0, View::ProgramGrid},
        {8, 155, "Multi:", 1025, UserBank, 0, UserBank, 0, View::MultiGrid},
        {13, 156, "FX Chains:", 1, 8191, 0, 8100, 0, View::FXSelect},
        {200, 149, "Algs:", 1, 2560, 0, 2560, 0, View::None},
        // FX algorithms have no data file: the save writes nothing.
        {301, 157, "FX Algs:", 1, 2560, 0, 2560, 157, View::None},
        {405, 112, "Songs:", 1, 2560, 20, 2560, 112, View::SongSelect},
        {455, 163, "Shift Patterns:", 1, 2560, 20, 2560, 163, View::PatShift},
        {465, 164, "Velocity Patterns:", 1, 2560, 20, 2560, 164, View::PatVel},
        {475, 103, "Intonation Table:", 1, 2560, 20, 2560, 103, View::PatInt},
        {480, 133, "Keymaps:", 1, 2560, 20, 5120, 133, View::KeyMapList},
        {481, 158, "Samples:", 1, 2560, 20, 5120, 158, View::None},
        {1313, 151, "FX Presets:", 1, 2560, 0, 2560, 151, View::None},
        {4555, 168, "Arp Presets:", 1, 2560, 20, 2560, 168, View::ArpSelect},
    };
    for (const Row& row : rows) {
        if (row.code != code)
            continue;
        const int userBank = code == 8 ? Global_Module::Bank_USER_Mlt_end : Global_Module::Bank_USER_Prg_end;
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

bool Transmit(int code, TransferKind& kind)
{
    struct Row {
        int code;
        const char* label;
        int first, last; // 0 as last: the end of the user bank
    };
    static const Row rows[] = {
        {1, "USER Programs:", 1025, 0},       {3, "Programs:", 1025, 0},
        {8, "Multi", 1025, 0},                {200, "Algs:", 1, 2560},
        {13, "FX Chains:", 1, 8100},          {405, "Songs:", 1, 2560},
        {455, "Shift Pattern Data:", 1, 2560}, {4555, "Arp Preset Data:", 1, 2560},
        {465, "Velocity Pattern Data:", 1, 2560}, {475, "Intonation Table Data:", 1, 2560},
        {480, "Keymap Data:", 1, 5120},       {481, "Sample Setting Data:", 1, 5120},
    };
    for (const Row& row : rows) {
        if (row.code != code)
            continue;
        kind.code = code;
        kind.label = QString::fromLatin1(row.label);
        kind.first = row.first;
        kind.last = row.last != 0 ? row.last
                                  : (code == 8 ? Global_Module::Bank_USER_Mlt_end : Global_Module::Bank_USER_Prg_end);
        return true;
    }
    return false;
}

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
        if (value > std::numeric_limits<int>::max())
            value = std::numeric_limits<int>::max();
    }
    return int(negative ? -value : value);
}

} // namespace TransferKinds
