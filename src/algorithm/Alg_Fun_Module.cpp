#include "algorithm/Alg_Fun_Module.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "program/ModToVP_module.h"
#include "program/New_ProgramModule.h"

namespace Alg_Fun_Module {

int AlgFU(int functionCode)
{
    switch (functionCode) {
    case 0: case 1: case 6: case 8: case 10: case 12: case 13: case 14: case 17: case 18: case 21: case 24:
    case 25: case 26: case 28: case 29: case 30: case 31: case 32: case 33: case 35: case 44: case 46:
    case 47: case 48: case 49: case 50: case 52: case 53: case 54: case 55: case 56: case 57: case 58:
    case 59: case 60: case 68: case 71: case 91: case 102: case 103: case 108:
        return 60;
    case 5: return 2;
    case 7: return 3;
    case 9: return 4;
    case 11: return 51;
    case 22: return 15;
    case 23: return 16;
    case 34: return 45;
    default: return functionCode;
    }
}

QList<Menu_Module::MenuItem> BlockFunctionItems(int) { return {}; }

void PopMenuAlgFun(int block, int x, int y)
{
    const QList<Menu_Module::MenuItem> functions = BlockFunctionItems(block);
    if (functions.isEmpty())
        return;
    QList<Menu_Module::MenuItem> items{{QStringLiteral("NONE"), 0}, Menu_Module::Separator};
    items << functions;
    // No block offers a function yet; applying the choice to the layer comes
    // with the catalogue that fills the list.
    Menu_Module::ShowItems(items, x, y);
}

namespace {

bool isSourceSlot(int slot) { return slot == 4 || slot == 6 || slot == 9; }

// The function code block `block` holds in the current channel's current
// layer.
int currentFunction(int block)
{
    const int channel = Declaration_Module::CUR_CHANNEL;
    const int layer = Declaration_Module::CUR_LAYER;
    if (!ModToVP_module::HasRow(channel, layer))
        return -1;
    return ModToVP_module::ModBox(channel, block)[std::size_t(layer)][std::size_t(ModToVP_module::FunctionSlot)];
}

void setSlotUse(int block, int slot)
{
    if (block < 0 || block > 3 || slot < 0 || slot >= int(DSPCntOn[0].size()))
        return;
    bool& used = DSPCntOn[std::size_t(block)][std::size_t(slot)];
    used = false;
    if (isSourceSlot(slot)) {
        used = true;
        return;
    }
    const auto function = FunctionSlots.find(currentFunction(block));
    if (function == FunctionSlots.end())
        return;
    const auto range = function->second.find(slot);
    if (range == function->second.end())
        return;
    used = true;
    const auto id = std::size_t(400 + 100 * block + slot);
    if (id < New_ProgramModule::QVSLAY.size())
        New_ProgramModule::QVSLAY[id].SetMinMax(range->second.min, range->second.max);
}

} // namespace

void Let_AlgModMinMax0(int block, int slot) { setSlotUse(block, slot); }
void Let_AlgModMinMax1(int block, int slot) { setSlotUse(block, slot); }
void Let_AlgModMinMax2(int block, int slot) { setSlotUse(block, slot); }
void Let_AlgModMinMax3(int block, int slot) { setSlotUse(block, slot); }

} // namespace Alg_Fun_Module
