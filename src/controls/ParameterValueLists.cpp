#include "controls/ParameterValueLists.h"

#include "algorithm/ALg_DSPModule.h"
#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "effects/New_FXModule.h"
#include "main/Program_Banks_Module.h"
#include "master/NQ4_MIDI_MODE_Module.h"
#include "model/NQ4ProgClass.h"
#include "multi/Setup_Module.h"
#include "organ/DW6_Module.h"
#include "program/Layer_Module.h"
#include "texts/FX_Fun_Module.h"
#include "texts/FX_Module.h"

#include <stdexcept>

template <class TextOf>
bool ParameterValueLists::walkRange(TextOf textOf)
{
    AddRange(textOf);
    return true;
}

bool ParameterValueLists::BuildFor(QvSVirPRGCont& control, int channel, int layer)
{
    BlockMe = true;
    QVSC = &control;
    xChan = channel;
    xLay = layer;
    MinX = control.Min;
    MaxX = control.Max;
    xIndex = control.xIndex;
    ClearRows();
    bool built = false;
    try {
        switch (control.DomainType) {
        case ParameterFamily::ProgramCommon: built = Make_COM(); break;
        case ParameterFamily::Layer: built = Make_LAY(); break;
        case ParameterFamily::OrganMode: built = Make_DW6(); break;
        case ParameterFamily::Master: built = Make_MST(); break;
        case ParameterFamily::Multi: built = Make_STP(); break;
        case ParameterFamily::EffectsModulation: built = Make_FXF(); break;
        case ParameterFamily::EffectBox: built = Make_FXR(); break;
        default: built = false; break;
        }
    } catch (...) {
        BlockMe = false;
        throw;
    }
    BlockMe = false;
    return built;
}

bool ParameterValueLists::ChangeValue(const QString& text)
{
    if (BlockMe || !QVSC)
        return false;
    const int row = MatchRow(text);
    if (row < 0)
        return false;
    QVSC->PutValue(xChan, xLay, ValInx[std::size_t(row)]);
    return true;
}

bool ParameterValueLists::Make_COM()
{
    const QvSVirPRGCont& c = *QVSC;
    if (c.Domain == 99)
        return walkRange([](int v) { return v < 0 ? QStringLiteral("NONE") : QString::number(v); });
    // The song and the effects chains choose stored objects: their clean
    // texts leave out numbers that hold nothing.
    const bool objectChoice = xIndex == 8 || xIndex == 84 || xIndex == 96 || xIndex == 108;
    const int id = objectChoice ? xIndex + 1000 : xIndex;
    return walkRange([&](int v) { return Layer_Module::Let_PrgCommon_Label(xChan, id, v); });
}

bool ParameterValueLists::Make_LAY()
{
    const QvSVirPRGCont& c = *QVSC;
    if (c.Domain == 5) {
        const int block = c.MixP;
        const int slot = xIndex - 400 - 100 * block;
        return walkRange([&](int v) { return ALg_DSPModule::Let_AlgMod_Label(block, slot, v); });
    }
    if (xIndex == 301) {
        ValueLists::AddAlternativeInputs(*this);
        return true;
    }
    if (xIndex == 0 || xIndex == 1) {
        ValueLists::AddKeyMaps(*this);
        return true;
    }
    if (ValueLists::AddAsrOrPercentRows(*this, xIndex))
        return true;
    // Layer texts are always those of channel 0, layer 0.
    const int format = xIndex == 277 ? 1277 : xIndex;
    return walkRange([&](int v) { return Layer_Module::Let_Layer_Label(0, 0, format, v); });
}

bool ParameterValueLists::Make_DW6()
{
    const int param = QVSC->Param;
    const int channel = Declaration_Module::CUR_CHANNEL;
    if (param == 25) {
        // Drawbars count down: the top of the range is drawbar position 0.
        const int top = MaxX;
        return walkRange([top](int v) { return QString::number(top - v); });
    }
    if (param == 18)
        return walkRange([channel](int v) { return QString::number(v) + DW6_Module::Let_DW6_Label(channel, 18, v); });
    return walkRange([&](int v) { return DW6_Module::Let_DW6_Label(channel, param, v); });
}

bool ParameterValueLists::Make_STP()
{
    if (xIndex == ParameterFamily::ZoneProgramId)
        return ValueLists::MakePrgNo(*this);
    const int format = QVSC->Param;
    return walkRange([format](int v) { return Setup_Module::Let_Setup_Label(format, v); });
}

bool ParameterValueLists::Make_MST()
{
    switch (QVSC->Group) {
    case 31: case 32: case 33: case 34:
        return pMakeMST_TABMID();
    case 1: case 3: case 5:
        return pMakeMST_EQCOMP();
    case 7: case 11: case 13: case 19: case 21: case 23: case 25: case 27: case 29:
        return pMakeMST_FXOVER();
    default:
        return false;
    }
}

bool ParameterValueLists::pMakeMST_TABMID()
{
    const int format = QVSC->Param;
    return walkRange([format](int v) { return NQ4_MIDI_MODE_Module::Let_MASTER_Label(format, v); });
}

bool ParameterValueLists::pMakeMST_EQCOMP()
{
    const int format = QVSC->Param;
    return walkRange([format](int v) { return Setup_Module::Let_Setup_Label(format, v); });
}

bool ParameterValueLists::pMakeMST_FXOVER()
{
    // An aux chain choice offers the stored chains only.
    const int format = QVSC->Param == 101 ? 1101 : QVSC->Param;
    return walkRange([format](int v) { return Setup_Module::Let_Setup_Label(format, v); });
}

bool ParameterValueLists::Make_FXF()
{
    switch (QVSC->Group) {
    case 3: return pMakeFX_FUN();
    case 5: return pMakeFX_LFO();
    case 7: return pMakeFX_MOD();
    default: return false;
    }
}

bool ParameterValueLists::pMakeFX_FUN()
{
    const int format = xIndex;
    return walkRange([format](int v) { return Layer_Module::Let_Layer_Label(0, 0, format, v); });
}

bool ParameterValueLists::pMakeFX_LFO()
{
    const int format = QVSC->Param;
    return walkRange([format](int v) { return Layer_Module::Let_Layer_Label(0, 0, format, v); });
}

bool ParameterValueLists::pMakeFX_MOD()
{
    const QvSVirPRGCont& c = *QVSC;
    const auto& boxes = New_FXModule::MOD_BoxFXID;
    if (xIndex < 0 || xIndex >= int(boxes.size()))
        throw std::invalid_argument("no such modulation row");
    const int algorithm = boxes[std::size_t(xIndex)];
    return walkRange([&](int v) {
        return FX_Fun_Module::Let_FXMOD_VALUELAB(algorithm, c.Param, c.Display_Type, c.Unit_type, v);
    });
}

bool ParameterValueLists::Make_FXR()
{
    const QvSVirPRGCont& c = *QVSC;
    return walkRange([&](int v) { return FX_Module::Let_FX_VALUELAB(c.Display_Type, c.Unit_type, v); });
}
