#include "controls/ui/ParameterLAYM.h"

#include "main/Program_Banks_Module.h"
#include "program/GEN_StrLayer_Module.h"
#include "program/Layer_Module.h"

#include <algorithm>

namespace {

struct LayoutEntry {
    int first;
    int last;
    int kind;
    bool bevel;
    int width;
};

// How each layer parameter is laid out: its kind, whether its value shows on
// a bevel, and the width of its value box.
constexpr LayoutEntry kLayouts[] = {
    {0, 1, 0, false, 170},   {2, 2, 5, true, 60},      {3, 3, 5, true, 80},      {4, 4, 5, true, 70},
    {5, 5, 0, false, 120},   {6, 6, 1, false, 120},    {7, 7, 5, true, 60},      {8, 9, 0, false, 120},
    {10, 12, 0, false, 60},  {13, 13, 0, false, 70},   {14, 14, 0, false, 120},  {15, 16, 3, true, 60},
    {17, 17, 0, false, 120}, {18, 18, 0, false, 80},   {19, 20, 3, true, 35},    {21, 27, 1, false, 120},
    {28, 40, 3, true, 55},   {41, 42, 0, true, 65},    {43, 43, 0, true, 50},    {44, 57, 3, true, 55},
    {58, 58, 0, true, 65},   {59, 59, 0, true, 50},    {60, 73, 3, true, 55},    {74, 74, 0, true, 65},
    {75, 75, 0, true, 50},   {76, 76, 3, true, 50},    {79, 80, 3, true, 40},    {83, 85, 0, false, 100},
    {86, 86, 0, true, 110},  {87, 87, 0, true, 72},    {88, 90, 3, true, 55},    {91, 91, 0, true, 110},
    {92, 92, 0, true, 72},   {93, 95, 3, true, 55},    {96, 97, 3, true, 60},    {98, 99, 0, false, 120},
    {100, 100, 3, true, 50}, {101, 102, 3, true, 60},  {103, 104, 0, false, 120}, {105, 105, 3, true, 50},
    {106, 107, 0, true, 40}, {112, 119, 0, false, 130}, {120, 123, 0, false, 120}, {124, 135, 3, true, 80},
    {136, 139, 0, false, 120}, {140, 143, 3, true, 80}, {144, 144, 5, true, 55},  {210, 210, 5, true, 90},
    {211, 211, 5, true, 50}, {212, 212, 0, false, 100}, {213, 213, 5, true, 55},  {214, 214, 0, false, 100},
    {215, 216, 5, true, 50}, {217, 217, 0, false, 100}, {218, 219, 5, true, 50},  {220, 220, 5, true, 90},
    {221, 221, 5, true, 50}, {222, 222, 0, false, 100}, {223, 223, 5, true, 55},  {224, 224, 0, false, 100},
    {225, 226, 5, true, 50}, {227, 227, 0, false, 100}, {228, 228, 5, true, 55},  {277, 277, 0, false, 150},
    {278, 279, 3, true, 40}, {280, 280, 0, false, 150}, {281, 281, 0, false, 100}, {282, 283, 0, true, 130},
    {290, 291, 0, true, 40}, {292, 293, 0, true, 60},  {300, 300, 0, true, 60},  {301, 301, 0, false, 80},
    {320, 320, 0, false, 100}, {323, 323, 3, true, 40}, {325, 325, 0, false, 80}, {326, 326, 3, true, 40},
};

// Layer parameters whose ids the program's layer read rules name.
constexpr int XPose = 2;
constexpr int TimbreShift = 7;
constexpr int PitchCoarse = 218;
constexpr int Aux1Send = 278;
constexpr int Aux2Send = 279;
constexpr int LayerFxMode = 280;
constexpr int UseFxFromLayer = 281;
constexpr int Aux1Type = 290;
constexpr int Aux2Type = 291;

// Layer FX modes.
constexpr int UseProgramFx = 0;
constexpr int LayerSpecificFx = 1;
constexpr int UseAnotherLayerFx = 2;

bool inAny(int p, std::initializer_list<std::pair<int, int>> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(), [p](auto r) { return p >= r.first && p <= r.second; });
}

// Parameters read as they stand in every layer.
bool readPlain(int p)
{
    return inAny(p, {{0, 1},     {3, 76},    {79, 80},   {83, 90},   {96, 100},  {106, 107}, {112, 144},
                     {210, 217}, {219, 228}, {280, 280}, {300, 301}, {320, 320}});
}

// The parameters of a layer's own FX: they mean something only for a layer
// in the layer-specific FX mode.
bool layerFxGroup(int p) { return inAny(p, {{275, 275}, {277, 277}, {282, 283}, {290, 293}, {323, 323}, {325, 326}}); }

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
    for (const LayoutEntry& e : kLayouts) {
        if (ParamType < e.first || ParamType > e.last)
            continue;
        CntType = e.kind;
        HasBevel = e.bevel;
        ValueLabWidth = e.width;
        break;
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
