#include "program/Layer_Module.h"

#include "device/Model_Module.h"
#include "device/ProtocolNumbers.h"
#include "main/Program_Banks_Module_Edited.h"
#include "program/ProgramEditViews.h"

#include <algorithm>

namespace Layer_Module {

namespace {

enum MuteKind : int { UnmuteAll = 0, Unmute = 1, Mute = 2 };

bool fitsByte(int value) { return value >= 0 && value <= 127; }

// The flags cover 16 channels of FlaggedLayers layers, and every field of
// the command is one byte.
bool addresses(int channel, int layer, int value)
{
    return channel >= 0 && channel < int(SoloL_ON.size()) && layer >= 0 && layer < FlaggedLayers && fitsByte(value);
}

} // namespace

int LayerOfProgram(int channel, int layer)
{
    const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel);
    const int layers = program ? std::min(program->ProgramLayerNo, FlaggedLayers) : 0;
    if (layers < 1)
        return layer;
    return std::clamp(layer, 0, layers - 1);
}

void SoloLayer(int channel, int layer, int state)
{
    if (!addresses(channel, layer, state))
        return;
    auto& flags = SoloL_ON[std::size_t(channel)];
    flags.fill(false);
    flags[std::size_t(layer)] = state != 0;
    // One layer is soloed at a time, whatever channel the views show.
    const auto showSolo = [layer, state](const ViewSlot<LayerSummaryHooks>& view) {
        for (int l = 0; l < FlaggedLayers; ++l)
            view.run(&LayerSummaryHooks::SetValue, QStringLiteral("SoloL"), l, l == layer ? state : 0);
    };
    CommonPageView::Slot.run(&CommonPageView::Hooks::ShowLayerFlags);
    showSolo(LayerMixerView::Slot);
    showSolo(LayerArrayView::Slot);
    COM_SoloLayer(channel, layer, state);
}

void MuteLayer(int channel, int layer, int kind)
{
    if (!addresses(channel, layer, kind))
        return;
    auto& flags = MuteL_ON[std::size_t(channel)];
    switch (kind) {
    case UnmuteAll:
        flags.fill(false);
        break;
    case Unmute:
        flags[std::size_t(layer)] = false;
        break;
    case Mute:
        flags[std::size_t(layer)] = true;
        break;
    default:
        break;
    }
    // The program common page's strip shows every mute, whichever window
    // made it; the mixer and the layer array read the flags as they come up.
    CommonPageView::Slot.run(&CommonPageView::Hooks::ShowLayerFlags);
    COM_MuteLayer(channel, layer, kind);
}

void COM_SoloLayer(int channel, int layer, int state)
{
    if (addresses(channel, layer, state))
        Model_Module::Command_Send(CommandCode::SoloLayer, {channel, layer, state});
}

void COM_MuteLayer(int channel, int layer, int kind)
{
    if (addresses(channel, layer, kind))
        Model_Module::Command_Send(CommandCode::MuteLayer, {channel, layer, kind});
}

} // namespace Layer_Module
