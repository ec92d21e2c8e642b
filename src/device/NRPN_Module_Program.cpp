#include "device/NRPN_Module_Program.h"

#include "device/NRPN_Module.h"
#include "device/SwitchSense.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "program/PrgCOMMView.h"

#include <optional>

namespace NRPN_Module {

namespace {

// Numbers under which the switch bits of common byte 36 are looked up, so
// they do not collide with the byte positions 102 to 105 and 199.
constexpr int MonophonicKey = 1102;
constexpr int LegatoKey = 1103;
constexpr int PortamentoKey = 1104;
constexpr int AttackKey = 1105;
constexpr int XFadeKey = 1199;

// Bits 1 to 7 of a stored common byte, when the block holds it.
std::optional<int> storedUpperBits(const QByteArray& block, int position)
{
    if (position >= block.size())
        return std::nullopt;
    return quint8(block[position]) & 0xFE;
}

struct Lookup {
    int number;
    int value;
};

// The number to look up and the value the keyboard expects for `parameter`.
std::optional<Lookup> composed(const NQ4ProgClass& program, int parameter, int value)
{
    const auto& c = program.CMN_E;
    switch (parameter) {
    case 53: // "Pitch Bend Range Dn" is stored negative, sent positive
        return Lookup{53, -value};
    case 83:
    case 176:
    case 177:
        // Insert output bit 0, aux 1 and aux 2 send "Type" bits 1 and 2.
        return Lookup{83, c[83] + 2 * c[176] + 4 * c[177]};
    case 86:
    case 186:
        return Lookup{86, c[86] + 128 * c[186]}; // send level, Pre/Post in bit 7
    case 87:
    case 187:
        return Lookup{87, c[87] + 128 * c[187]};
    case 95:
    case 107: {
        // Only bit 0 ("Output Main/Sub") is edited; the rest go back as stored.
        const auto upper = storedUpperBits(program.DAT_C, parameter);
        if (!upper)
            return std::nullopt;
        return Lookup{parameter, c[parameter] + *upper};
    }
    case 100: // "Globals": the keyboard addresses it as byte 36
        return Lookup{36, c[100]};
    case 102:
        return Lookup{MonophonicKey, c[102]};
    case 103: {
        const auto sent = InvertedSwitch(c[103]);
        if (!sent)
            return std::nullopt;
        return Lookup{LegatoKey, *sent};
    }
    case 104:
        return Lookup{PortamentoKey, c[104]};
    case 105: {
        const auto sent = InvertedSwitch(c[105]);
        if (!sent)
            return std::nullopt;
        return Lookup{AttackKey, *sent};
    }
    case 199:
        return Lookup{XFadeKey, c[199]};
    default:
        return Lookup{parameter, value};
    }
}

} // namespace

std::array<int, 3> Get_Prog_NRPN(int number)
{
    if (number == 6 || number == 8 || number == 9)
        return {0, 0, number == 6 ? 1 : number - 6};
    if (number >= 34 && number <= 53)
        return {1, 0, number - 34};
    switch (number) {
    case 55: return {1, 0, 20};
    case 57: return {1, 0, 21};
    case 58: return {1, 0, 22};
    case 59: return {1, 0, 23};
    case MonophonicKey: return {1, 0, 24};
    case PortamentoKey: return {1, 0, 25};
    case AttackKey: return {1, 0, 26};
    case LegatoKey: return {1, 0, 27};
    case XFadeKey: return {1, 0, 28};
    case 67: return {3, 0, 0};
    case 68: return {3, 0, 1};
    default: break;
    }
    if (number >= 61 && number <= 65)
        return {2, 0, number - 61};
    if (number >= 77 && number <= 79)
        return {3, 1, number - 77};
    if (number >= 71 && number <= 75)
        return {4, 0, number - 71};
    // The three effect slots: output flags, the 16-bit chain number (both of
    // its bytes under one address), then the sends and their sources.
    if (number >= 83 && number <= 91)
        return {5, 0, number <= 84 ? number - 83 : number - 84};
    if (number >= 95 && number <= 103)
        return {5, 1, number <= 96 ? number - 95 : number - 96};
    if (number >= 107 && number <= 115)
        return {5, 2, number <= 108 ? number - 107 : number - 108};
    return {0, 0, 0};
}

bool Send_NRPN_Prg(int channel, int layer, int parameter, int value)
{
    if (channel < 0 || channel >= int(Program_Banks_Module::NQ4EDIT.size()) || layer < 0 || layer > 127)
        return false;
    const NQ4ProgClass* program = Program_Banks_Module::NQ4EDIT[std::size_t(channel)].get();
    if (!program)
        return false;

    const auto lookup = composed(*program, parameter, value);
    if (!lookup)
        return false;
    const auto [segment, instance, number] = Get_Prog_NRPN(lookup->number);
    if (segment + number == 0)
        return false;
    if (lookup->value < ValueMin || lookup->value > ValueMax)
        return false;

    const SplitValue split = SplitSigned(lookup->value);
    Send_NRPN(channel, PageProgramCommon, layer, segment, instance, number, split.high, split.low);

    if (parameter == 102 || parameter == 104)
        PrgCOMMView::Slot.run(&PrgCOMMView::Hooks::StartDreq);
    return true;
}

} // namespace NRPN_Module
