#include "program/ModToVP_module.h"

#include "algorithm/Alg_Fun_Module.h"

namespace ModToVP_module {

BlockSlots& ModBox(int block)
{
    switch (block) {
    case 0: return Mod_A_Box;
    case 1: return Mod_B_Box;
    case 2: return Mod_C_Box;
    default: return Mod_D_Box;
    }
}

int SlotByte(int functionAt, int slot)
{
    if (slot >= 0 && slot <= 10)
        return functionAt + 1 + slot;
    if (slot == LastSourceSlot)
        return functionAt + 14;
    return -1;
}

void Set_MODS(int layer, const QByteArray& record)
{
    if (record.isEmpty() || layer < 0 || layer >= int(Mod_A_Box.size()))
        return;
    auto byteAt = [&record](int at) { return at < record.size() ? static_cast<unsigned char>(record[at]) : 0; };
    for (int block = 0; block < 4; ++block) {
        const int first = BlockFunctionAt[std::size_t(block)];
        auto& row = ModBox(block)[std::size_t(layer)];
        for (int slot = 0; slot < FunctionSlot; ++slot) {
            const int at = SlotByte(first, slot);
            if (at >= 0)
                row[std::size_t(slot)] = static_cast<signed char>(byteAt(at));
        }
        row[std::size_t(FunctionSlot)] = Alg_Fun_Module::AlgFU(byteAt(first));
    }
}

} // namespace ModToVP_module
