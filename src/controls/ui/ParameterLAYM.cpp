#include "controls/ui/ParameterLAYM.h"

#include "main/Program_Banks_Module_Edited.h"
#include "program/GEN_StrLayer_Module.h"
#include "program/LayMixBinding.h"
#include "program/Layer_Module.h"

#include <algorithm>

namespace {

using namespace LayMixBinding;
constexpr int UseProgramFx = ProgramFx;
constexpr int LayerSpecificFx = OwnFx;
constexpr int UseAnotherLayerFx = AnotherLayersFx;

// Read as they stand in every layer; "Layer FX Mode" too.
bool readPlain(int p) { return PlainParameter(p) || p == LayerFxMode; }
bool layerFxGroup(int p) { return OwnFxParameter(p); }

} // namespace

ParameterLAYM::ParameterLAYM(QWidget* parent) : ParameterLAY(parent)
{
    // The group control lays itself out as the mixer's first controls did:
    // the value label at the top, the caption always drawn and never
    // repainted, the LED pressed on its picture. It takes no focus.
    variant_.labelTop = 0;
    variant_.dragBoxTop = 0;
    variant_.captionOnRequest = false;
    variant_.repaintsCaption = false;
    variant_.ledPressOnPicture = true;
    setFocusPolicy(Qt::NoFocus);
    nValue = -999;
}

QString ParameterLAYM::valueText(int v) const
{
    // Family 100 is a layer parameter as well.
    if (Domain == 100)
        return Layer_Module::Let_Layer_LabelX(Index, ParamType, v);
    return ParameterLAY::valueText(v);
}

void ParameterLAYM::Event_Open()
{
    nValue = -999;
    SetParLayControl();
    ParameterLAY::Event_Open();
}

void ParameterLAYM::SetParLayControl()
{
    if (const auto look = LayMixBinding::LookOf(ParamType)) {
        CntType = look->kind;
        HasBevel = look->bevel;
        ValueLabWidth = look->width;
    }
    // This control never shows a slider, whatever kind its layout gave it.
    if (CntType == HorizontalSlider || CntType == VerticalSlider)
        CntType = Knob;
}

void ParameterLAYM::PrepareMix(int channel, int lastLayer)
{
    SetParLayControl();
    const int p = ParamType;
    const bool catalogued = p >= 0 && p <= GEN_StrLayer_Module::CatalogueLast;
    if (catalogued)
        SetMinMax(GEN_StrLayer_Module::LR_Min[std::size_t(p)], GEN_StrLayer_Module::LR_Max[std::size_t(p)]);
    Init();
    if (!catalogued)
        return;
    const int last = std::min(lastLayer, GroupLayers);
    for (int i = 0; i <= last; ++i) {
        // The program is looked up afresh for every layer: the holder may
        // have switched it in between.
        const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel);
        if (!program || i >= int(program->LAY_X.size()))
            return;
        const auto& dat = program->LAY_X[std::size_t(i)].DAT_L;
        const auto at = [&dat](int n) { return dat[std::size_t(n)]; };
        int& entry = lmValue[std::size_t(i)];
        if (p == XPose || p == PitchCoarse) {
            // The transposition's range follows the layer's timbre shift.
            const int t = at(TimbreShift);
            if (p == XPose)
                SetMinMax(t - 128, t + 127);
            else
                SetMinMax(-t - 128, 127 - t);
            entry = at(p);
        } else if (p == Aux1Send || p == Aux2Send) {
            // A send exists only for a layer with its own FX; its range is a
            // dB or a percentage scale by the send's type. The first layer
            // without its own FX ends the reading.
            if (at(LayerFxMode) != LayerSpecificFx)
                return;
            const int type = at(p == Aux1Send ? Aux1Type : Aux2Type);
            if (type == 0)
                SetMinMax(0, 120);
            else if (type == 1)
                SetMinMax(0, 100);
            entry = at(p);
        } else if (p == UseFxFromLayer) {
            entry = at(p);
            const int mode = at(LayerFxMode);
            if (mode == UseProgramFx || mode == LayerSpecificFx)
                return;
        } else if (layerFxGroup(p)) {
            entry = at(p);
            const int mode = at(LayerFxMode);
            if (mode == UseProgramFx || mode == UseAnotherLayerFx)
                return;
        } else if (readPlain(p)) {
            entry = at(p);
        }
    }
}

void ParameterLAYM::SetGroups()
{
    for (int i = 0; i < GroupLayers; ++i)
        HSMem[std::size_t(i)] = lmValue[std::size_t(i)];
    HSMemX = mValue;
}

void ParameterLAYM::GroupChange()
{
    QList<int> values(GroupLayers);
    const int move = mValue - HSMemX;
    for (int i = 0; i < GroupLayers; ++i)
        values[i] = clamped(HSMem[std::size_t(i)] + move);
    emit GroupChanged(values);
}
