#include "device/TransferKinds.h"

#include "controls/Global_Module.h"

namespace TransferKinds {

bool Receive(int code, TransferKind& kind)
{
    struct Row {
        int code, type;
        const char* label;
    };
    static const Row rows[] = {
        {1, 138, "Programs:"},         {3, 138, "Programs:"},        {8, 155, "Multi:"},
        {13, 156, "FX Chains:"},       {200, 149, "Algs:"},          {300, 151, "FX Preset Boxes:"},
        {301, 157, "FX Algs:"},        {405, 112, "Songs:"},         {455, 163, "Shift Patterns:"},
        {465, 164, "Velocity Patterns:"}, {475, 103, "Intonation Table:"}, {480, 133, "Keymaps:"},
        {481, 158, "Samples:"},        {1313, 151, "FX Presets:"},   {4555, 168, "Arp Presets:"},
    };
    for (const Row& row : rows) {
        if (row.code != code)
            continue;
        kind.code = code;
        kind.objectType = row.type;
        kind.label = QString::fromLatin1(row.label);
        if (code == 1 || code == 3) {
            kind.first = 1025;
            kind.last = Global_Module::Bank_USER_Prg_end;
        } else if (code == 8) {
            kind.first = 1025;
            kind.last = Global_Module::Bank_USER_Mlt_end;
        } else if (code == 13) {
            kind.first = 1;
            kind.last = 8191;
        } else {
            kind.first = 1;
            kind.last = 2560;
        }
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

} // namespace TransferKinds
