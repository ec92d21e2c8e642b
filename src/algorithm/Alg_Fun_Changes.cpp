#include "algorithm/Alg_Fun_Module.h"

#include "app/Declaration_Module.h"
#include "device/DumpReq_Module.h"
#include "device/NRPN_Module_Layer.h"
#include "program/LAYRPageView.h"
#include "program/ModToVP_module.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramEditViews.h"
#include "program/ProgramViews.h"

namespace Alg_Fun_Module {

namespace {

// The "NONE" entry's tag: a number no list names, so it is never a function
// entry's tag. Choosing it clears the block's function (0).
constexpr int NoneTag = 60;

// The keyboard's layer parameter of slot 0 of each position's block; slots 1
// to 10 follow it and slot 13 is 13 on.
constexpr std::array<int, 4> FirstSlotMessage{164, 186, 230, 252};
constexpr std::array<int, 4> FunctionMessage{334, 354, 374, 394};

// The layer parameter message of a slot, or 0 for a slot without one.
int slotMessage(int position, int slot)
{
    if ((slot >= 0 && slot <= 10) || slot == 13)
        return FirstSlotMessage[std::size_t(position)] + slot;
    return 0;
}

int storedFunction(int position, int channel, int layer)
{
    if (!ModToVP_module::HasRow(channel, layer))
        return 0;
    return ModToVP_module::ModBox(channel, position)[std::size_t(layer)][std::size_t(ModToVP_module::FunctionSlot)];
}

void configureDiagram(int channel, int layer)
{
    if (!AlgCnt)
        return;
    AlgCnt->ALGTYPECONFIG(storedFunction(0, channel, layer), storedFunction(1, channel, layer),
                          storedFunction(2, channel, layer), storedFunction(3, channel, layer));
    LAYRPageView::Slot.run(&LAYRPageView::Hooks::DisplayAlg);
}

} // namespace

QList<Menu_Module::MenuItem> BlockFunctionItems(int block)
{
    QList<Menu_Module::MenuItem> items;
    for (int fun = 1; fun <= 127; ++fun) {
        const QString caption = ALGTSETCAPTION(block, fun);
        if (caption.isEmpty() || caption == QLatin1String("NONE") || IsAlternativeNumber(fun))
            continue;
        items.append({caption, fun});
    }
    return items;
}

void PopMenuAlgFun(int block, int x, int y)
{
    using namespace Declaration_Module;
    // The layer window asks for no dump while the menu is up, so that its
    // activation cannot bring back the layer the user is about to change.
    const bool layerWindow = LAYR_Win > 0;
    if (layerWindow)
        LAYRView::HoldRequest = true;
    const QList<Menu_Module::MenuItem> functions = BlockFunctionItems(block);
    int chosen = 0;
    if (!functions.isEmpty()) {
        QList<Menu_Module::MenuItem> items{{QStringLiteral("NONE"), NoneTag}, Menu_Module::Separator};
        items << functions;
        chosen = Menu_Module::ShowItems(items, x, y);
    }
    if (chosen <= 0) {
        // Asking for every candidate's caption rewrote the block's rows; the
        // value texts and the layer page read them, so they go back to the
        // block's own function.
        ALGTSETCAPTION(block, storedFunction(block, CUR_CHANNEL, CUR_LAYER));
        if (layerWindow)
            LAYRView::HoldRequest = false;
        return;
    }
    const int function = chosen == NoneTag ? 0 : chosen;
    LAY_Mod_Parameter(block, ModToVP_module::FunctionSlot, CUR_CHANNEL, CUR_LAYER, function);
    LAYRPageView::Slot.run(&LAYRPageView::Hooks::DisplayFunction, CUR_CHANNEL, CUR_LAYER);
    DumpReq_Module::ASK_PROGRAM_LAYER(0, CUR_CHANNEL, CUR_LAYER);
    DumpReq_Module::ASK_ALG(0, CUR_CHANNEL, CUR_LAYER);
    if (layerWindow)
        LAYRView::HoldRequest = false;
}

void LAY_Mod_Parameter(int position, int slot, int channel, int layer, int value)
{
    using namespace Declaration_Module;
    if (position < 0 || position > 3 || !ModToVP_module::HasRow(channel, layer) || slot < 0 ||
        slot > ModToVP_module::FunctionSlot)
        return;
    ModToVP_module::ModBox(channel, position)[std::size_t(layer)][std::size_t(slot)] = value;
    if (slot == ModToVP_module::FunctionSlot && !GONOT)
        NRPN_Module::Send_NRPN_Layer(channel, layer, FunctionMessage[std::size_t(position)], value);
    if (layer == CUR_LAYER) {
        if (slot == ModToVP_module::FunctionSlot) {
            configureDiagram(channel, layer);
        } else if (LAYR_Win > 0) {
            const int id = 400 + 100 * position + slot;
            New_ProgramModule::PRG_LAY_SET(channel, layer, id, value);
            LayerPageView::Slot.run(&LayerPageView::Hooks::Par_SetValueL, id);
        }
    }
    if (!GONOT)
        if (const int message = slotMessage(position, slot))
            NRPN_Module::Send_NRPN_Layer(channel, layer, message, value);
}

} // namespace Alg_Fun_Module
