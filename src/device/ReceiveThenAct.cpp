#include "device/ReceiveThenAct.h"

#include "app/Declaration_Module_Objects.h"
#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "files/NQ4_File_Module_Clip.h"
#include "library/Lib_Prg_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/FXChainClass.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "model/StoredProgramImage.h"
#include "program/GEN_StrLayer_Module.h"
#include "program/ProgramEditViews.h"

#include <algorithm>

namespace ReceiveThenAct {

namespace {

void addToLibrary(int channel)
{
    const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel);
    if (!program)
        return;
    // The stored-program image of the received program, as a program read
    // from its text record would hold it.
    ObjProgramClass stored;
    stored.DATA = program->Render_Obj();
    Lib_Prg_Module::Add_Program_To_Lib(stored, stored.CatM());
}

void saveChain()
{
    if (const FXChainClass* chain = Declaration_Module::ChainInSlot(ObjectModule::Cur_Chain))
        NQ4_File_Module::Save_Single_FXChain(*chain, 0, 0, true, chain->ChainName().trimmed());
}

// The layer mixer after its reception of the channel's program.
void refreshMixer(int channel)
{
    // The received program may have more or fewer layers than the mixer
    // showed: a strip whose layer arrived would otherwise show only the rows
    // bound again below.
    if (const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel))
        LayerMixerView::Slot.run(&LayerSummaryHooks::ShowLayers, std::clamp(program->ProgramLayerNo, 0, ProgramImage::MaxLayers) - 1);
    // The effect rows are shown or hidden by each layer's FX mode, which the
    // received program may have changed.
    for (const auto& [row, index] : MixerRowsToRefresh())
        LayerMixerView::Slot.run(&LayerSummaryHooks::BindRow, row, index);
}

} // namespace

QList<std::pair<int, int>> MixerRowsToRefresh()
{
    QList<std::pair<int, int>> rows;
    for (int row = 0; row < int(GEN_StrLayer_Module::PARAMLAY.size()); ++row) {
        const int index = GEN_StrLayer_Module::PARAMLAY[std::size_t(row)];
        if (RefreshesMixerRow(index))
            rows.append({row, index});
    }
    return rows;
}

bool RefreshesMixerRow(int catalogueIndex)
{
    switch (catalogueIndex) {
    case 275: case 277: case 278: case 279: case 281: case 282: case 283:
    case 290: case 291: case 292: case 293: case 323: case 325: case 326:
        return true;
    // XPose and Pitch Coarse take their range from the layer's timbre shift,
    // which the received program may have moved: bound again, a value the
    // old range would cut shows whole.
    case 2: case 218:
        return true;
    default:
        return false;
    }
}

bool AskedByUser(const QString& function)
{
    return function == QLatin1String("AddLib") || function == QLatin1String("saveas")
        || function == QLatin1String("LoadToPrgLoader");
}

void FollowUp(const QString& function, int kind, int channel)
{
    if (function == QLatin1String("AddLib") && kind == RecKind::WholeProgram)
        addToLibrary(channel);
    else if (function == QLatin1String("saveas") && kind == RecKind::EditedChain)
        saveChain();
    else if (function == QLatin1String("LMix"))
        refreshMixer(channel);
}

} // namespace ReceiveThenAct
