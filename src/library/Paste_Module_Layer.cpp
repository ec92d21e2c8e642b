#include "library/Paste_Module_Layer.h"

#include "device/Sent_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "model/NQ4ProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/StoredProgramImage.h"
#include "multi/NewMLTModule.h"
#include "multi/SetupView.h"
#include "program/LayMixBinding.h"
#include "platform/Dialogs.h"

#include <utility>

namespace Paste_Module_Layer {

namespace {

using ProgramImage::MaxLayers;

// Layer parameters that name another layer by its index; an "Alt Input"
// outside the indexes (127) names none.
using LayMixBinding::AlgAltInput;
using LayMixBinding::AnotherLayersFx;
using LayMixBinding::LayerFxMode;
using LayMixBinding::OwnFx;
using LayMixBinding::UseFxFromLayer;

// Before the layers above `removed` move down one place, the layers that
// name another layer are made to name the same layer at its new index; one
// that named the removed layer takes layer 1 as its input (not "None"), and
// one that took its effects from it goes back to effects of its own. Each
// changed layer's record is rebuilt from its values.
void retarget(NQ4ProgClass& program, int channel, int removed, int count)
{
    for (int i = 0; i < qMin(count, MaxLayers); ++i) {
        LayerIntClass& layer = program.LAY_X[std::size_t(i)];
        auto& values = layer.DAT_L;
        bool changed = false;
        const int alt = values[AlgAltInput];
        if (alt == removed) {
            values[AlgAltInput] = 0;
            changed = true;
        } else if (alt > removed && alt < MaxLayers) {
            values[AlgAltInput] = alt - 1;
            changed = true;
        }
        if (values[LayerFxMode] == AnotherLayersFx) {
            const int from = values[UseFxFromLayer];
            if (from == removed) {
                values[LayerFxMode] = OwnFx;
                values[UseFxFromLayer] = 0;
                changed = true;
            } else if (from > removed) {
                values[UseFxFromLayer] = from - 1;
                changed = true;
            }
        }
        if (changed)
            program.Set_Layer(i, std::as_const(layer).Collect_Layer(channel, i));
    }
}

} // namespace

void Remove_Zone(int zone, std::function<void()> removed)
{
    // A multi keeps at least four zones.
    constexpr int FewestAfterRemoval = 4;
    const auto& multi = Program_Banks_Module::NQ4SET;
    const int count = multi ? multi->read_ZONE_COUNT() : 0;
    // The refusal says why: the user otherwise cannot tell a rule of the
    // keyboard's from a fault.
    if (zone < 0 || zone >= count) {
        Dialogs::message(QStringLiteral("Zone %1 cannot be removed! The multi has no zone %1.").arg(zone + 1));
        return;
    }
    if (count <= FewestAfterRemoval) {
        Dialogs::message(QStringLiteral("Zone %1 cannot be removed! A multi keeps at least %2 zones.")
                             .arg(zone + 1)
                             .arg(FewestAfterRemoval));
        return;
    }
    SetupView::Slot.run(&SetupView::Hooks::Set_No_Dump, true);
    RecMLT::ShowMe(RecMLT::RemoveZone, zone, count - 1, std::move(removed));
}

void DeleteLayer(NQ4ProgClass& program, int channel, int layer)
{
    if (program.DW6on)
        return;
    const int count = program.ProgramLayerNo;
    if (layer < 0 || layer >= count) {
        Dialogs::message(QStringLiteral("Layer %1 does not exist!").arg(layer + 1));
        return;
    }
    if (count <= 1) {
        Dialogs::message(QStringLiteral("Layer %1 cannot be removed!").arg(layer + 1));
        return;
    }
    retarget(program, channel, layer, count);
    // Each later layer is set again under its new index: a layer's values
    // are kept by index, so a plain copy would leave them behind.
    const int last = qMin(count, MaxLayers) - 1;
    for (int i = layer; i < last; ++i) {
        const auto n = std::size_t(i);
        const QByteArray record = std::as_const(program.LAY_X[n + 1]).Collect_Layer(channel, i + 1);
        program.Set_Layer(i, record);
        program.Alg_Data[n] = program.Alg_Data[n + 1];
        if (n + 1 < program.LayerName.size())
            program.LayerName[n] = program.LayerName[n + 1];
    }
    program.Set_Layer(last, QByteArray());
    program.Alg_Data[std::size_t(last)].clear();
    program.ProgramLayerNo = count - 1;
    program.CollectCommon();
    program.Send(channel, 0, true);
}

bool Insert_Layer(int channel, const QByteArray& record)
{
    NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel);
    if (!program)
        return false;
    if (program->ProgramLayerNo >= MaxLayers) {
        Dialogs::message(QStringLiteral("Cannot insert more layers!"));
        return false;
    }
    const int layer = qMax(program->ProgramLayerNo, 0);
    program->ProgramLayerNo = layer + 1;
    program->CollectCommon();
    Sent_Module::Send_Edit_ProgCom(channel, QByteArray(), 1, false);
    program->Set_Layer(layer, record);
    Sent_Module::Send_Edit_Layer(channel, layer, std::as_const(program->LAY_X[std::size_t(layer)]).Collect_Layer(channel, layer), 1);
    Sent_Module::Send_Edit_ProgCom(channel, QByteArray(), 1, false);
    return true;
}

bool Paste_Add_Layer(int channel, const QByteArray& record)
{
    // Too short to be a layer (an empty clipboard among them): no new layer.
    return record.size() >= ShortestLayer && Insert_Layer(channel, record);
}

void Paste_Layer_Fun_One(int channel, int layer, int opcode, const QByteArray& record)
{
    if (record.size() >= ShortestLayer)
        Sent_Module::Send_Edit_Layer(channel, layer, record, opcode);
}

QByteArray Initial_Layer()
{
    ObjProgramClass initial;
    initial.NEW_Program();
    return initial.GET_Layer(0);
}

} // namespace Paste_Module_Layer
