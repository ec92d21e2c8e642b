// Value setters by parameter family and the stored-value views of a
// parameter control: which value is shown, its value text, and where each
// family keeps the value a control shows for a channel and layer.
#include "controls/QvSVirPRGCont.h"

#include "algorithm/ALg_DSPModule.h"
#include "app/Declaration_Module.h"
#include "arpeggiator/Arp_Module.h"
#include "controls/ParameterControlPainter.h"
#include "effects/New_FXModule.h"
#include "effects/New_FXModule_Values.h"
#include "texts/ModulationCell.h"
#include "main/Program_Banks_Module.h"
#include "master/NQ4_MIDI_MODE_Module.h"
#include "model/MasterClass.h"
#include "model/MultiClass.h"
#include "multi/Setup_Module.h"
#include "organ/DW6_Module.h"
#include "program/Layer_Module.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Limits.h"
#include "texts/FX_Fun_Module.h"
#include "texts/FX_Module.h"

#include <optional>

namespace {

QString decimal(int value) { return QString::number(value); }

// A domain or group of -1 shows the value as a plain number.
bool showsPlainNumber(QvSVirPRGCont& c, int kind)
{
    if (kind != -1)
        return false;
    c.ValueLab(decimal(c.mValue));
    return true;
}

// Program-common ids whose visibility follows "Monophonic" and "Portamento".
constexpr int MonophonicId = 102;
constexpr int LegatoId = 103;
constexpr int PortamentoId = 104;
constexpr int AttackId = 105;
constexpr int MonoXFadeId = 199;
constexpr int PortamentoRateId = 38;

QvSVirPRGCont* commonControl(int id)
{
    auto& table = New_ProgramModule::QVSCOM;
    return id >= 0 && id < int(table.size()) ? &table[std::size_t(id)] : nullptr;
}

void setCommonVisible(int id, bool visible)
{
    if (QvSVirPRGCont* c = commonControl(id))
        c->Visible = visible;
}

int commonValue(int id)
{
    const QvSVirPRGCont* c = commonControl(id);
    return c ? c->mValue : 0;
}

// Attack and the portamento rate only mean something while the program is
// monophonic and has portamento on.
void showPortamentoTimes(bool monophonicAndPortamento)
{
    setCommonVisible(AttackId, monophonicAndPortamento);
    setCommonVisible(PortamentoRateId, monophonicAndPortamento);
}

void applyMonoPortamentoVisibility(int id, int value)
{
    if (id == MonophonicId) {
        if (value == 0) {
            for (int hidden : {LegatoId, PortamentoId, AttackId, MonoXFadeId, PortamentoRateId})
                setCommonVisible(hidden, false);
        } else if (value == 1) {
            for (int shown : {LegatoId, PortamentoId, MonoXFadeId})
                setCommonVisible(shown, true);
            showPortamentoTimes(commonValue(PortamentoId) == 1);
        }
    } else if (id == PortamentoId) {
        if (value == 0)
            showPortamentoTimes(false);
        else if (value == 1)
            showPortamentoTimes(commonValue(MonophonicId) == 1);
    }
}

// The column offsets of the modulation-row values by value-text format.
std::optional<int> modulationColumnOffset(int param)
{
    // 30 entries a column: box, parameter, adjust, source, depth.
    const int column = ModulationCell::ColumnOf(param);
    return column < 0 ? std::nullopt : std::optional<int>(30 * column);
}

template <typename Array>
int entryOr0(const Array& values, int index)
{
    return index >= 0 && index < int(values.size()) ? values[std::size_t(index)] : 0;
}

bool validChannel(int channel) { return channel >= 0 && channel < 16; }
bool validLayer(int layer) { return layer >= 0 && layer < 33; }

} // namespace

// --- Common path of the setters ----------------------------------------------

namespace {

// What a family's setter does with the element step: whether it redraws a
// drawbar, and whether a switch button stops at its up face.
struct FamilyLook {
    bool drawbar;
    bool switchStops;
};

// Steps 1 to 3 of every setter but the effect-box and virtual ones. Returns
// false when the value is not shown or the step ends the setter (a switch
// button's up face).
bool showElement(QvSVirPRGCont& c, FamilyLook look)
{
    if (c.mValue < c.Min || c.mValue == c.nValue)
        return false;
    c.nValue = c.mValue;
    ParameterControlPainter* painter = QvSVirPRGCont::Painter;
    switch (c.CntType) {
    case ControlKind::Led:
        if (painter)
            painter->PaintElement(c, ControlKind::Led);
        c.ValueLabel = c.mValue < 1 ? QStringLiteral("OFF") : QStringLiteral("ON");
        return true;
    case ControlKind::Knob:
    case ControlKind::HorizontalSlider:
    case ControlKind::VerticalSlider:
        if (painter)
            painter->PaintElement(c, c.CntType);
        return true;
    case ControlKind::Drawbar:
        if (look.drawbar && painter)
            painter->PaintElement(c, ControlKind::Drawbar);
        return true;
    case ControlKind::SwitchButton:
        if (!look.switchStops)
            return true;
        if (painter)
            painter->PaintElement(c, ControlKind::SwitchButton);
        return false;
    default:
        return true;
    }
}

} // namespace

void QvSVirPRGCont::ValueLab(const QString& text)
{
    ValueLabel = text;
    // An LED has no value box: its text only stands in ValueLabel.
    if (CntType != ControlKind::Led && Painter)
        Painter->PaintValueBox(*this);
}

// --- The family setters --------------------------------------------------------

void QvSVirPRGCont::SetValueLAY(int channel, int layer)
{
    if (!showElement(*this, {false, true}) || showsPlainNumber(*this, Domain))
        return;
    if (Domain == 0)
        ValueLab(Layer_Module::Let_Layer_Label(channel, layer, xIndex, mValue));
    else if (Domain == 5)
        ValueLab(ALg_DSPModule::Let_AlgMod_Label(MixP, xIndex - 100 * MixP - 400, mValue));
}

void QvSVirPRGCont::SetValueCOM(int channel)
{
    if (!showElement(*this, {true, true}) || showsPlainNumber(*this, Domain))
        return;
    switch (Domain) {
    case 99:
        ValueLab(mValue < 0 ? QStringLiteral("NONE") : decimal(mValue));
        break;
    default:
        ValueLab(Layer_Module::Let_PrgCommon_Label(channel, xIndex, mValue));
        applyMonoPortamentoVisibility(xIndex, mValue);
        break;
    }
}

void QvSVirPRGCont::SetValueARP()
{
    if (!showElement(*this, {false, true}))
        return;
    ValueLab(Arp_Module::Let_Arp_Label(Param, mValue));
}

void QvSVirPRGCont::SetValueDW6(int channel)
{
    if (!showElement(*this, {true, false}) || showsPlainNumber(*this, Domain))
        return;
    if (Domain == 99 || Param == 25)
        // The drawbars count down from the top of their travel.
        ValueLab(decimal(Max - mValue));
    else
        ValueLab(DW6_Module::Let_DW6_Label(channel, Param, mValue));
}

void QvSVirPRGCont::SetValueMST()
{
    if (!showElement(*this, {false, true}) || showsPlainNumber(*this, Group))
        return;
    switch (Group) {
    case 31: case 32: case 33: case 34:
        ValueLab(NQ4_MIDI_MODE_Module::Let_MASTER_Label(Param, mValue));
        break;
    case 1: case 3: case 5: case 7: case 23: case 27:
        ValueLab(Setup_Module::Let_Setup_Label(Param, mValue));
        break;
    default:
        break;
    }
}

void QvSVirPRGCont::SetValueSTP()
{
    if (!showElement(*this, {false, true}))
        return;
    ValueLab(Group == -1 ? decimal(mValue) : Setup_Module::Let_Setup_Label(Param, mValue));
}

void QvSVirPRGCont::SetValueFXF()
{
    if (!showElement(*this, {false, true}) || showsPlainNumber(*this, Group))
        return;
    switch (Group) {
    case 7: {
        const int algorithm = entryOr0(New_FXModule::MOD_BoxFXID, xIndex);
        ValueLab(FX_Fun_Module::Let_FXMOD_VALUELAB(algorithm, Param, Display_Type, Unit_type, mValue));
        break;
    }
    case 3:
        ValueLab(Layer_Module::Let_Layer_Label(0, 0, xIndex, mValue));
        break;
    case 5:
        ValueLab(Layer_Module::Let_Layer_Label(0, 0, Param, mValue));
        break;
    default:
        break;
    }
}

void QvSVirPRGCont::SetValueFXR()
{
    if (mValue < Min || mValue == nValue)
        return;
    nValue = mValue;
    if (FXMoD) {
        if (Painter)
            Painter->PaintModulated(*this);
        return;
    }
    if (CntType == ControlKind::Led) {
        if (Painter)
            Painter->PaintElement(*this, ControlKind::Led);
        ValueLabel = mValue < 1 ? QStringLiteral("OFF") : QStringLiteral("ON");
        return;
    }
    if (CntType == ControlKind::Knob && Painter)
        Painter->PaintElement(*this, ControlKind::Knob);
    ValueLab(FX_Module::Let_FX_VALUELAB(Display_Type, Unit_type, mValue));
}

void QvSVirPRGCont::SetValueVIR(int /*channel*/)
{
    if (mValue >= Min && mValue != nValue)
        nValue = mValue;
}

void QvSVirPRGCont::SetFamilyValue(int channel, int layer)
{
    switch (DomainType) {
    case ParameterFamily::Layer:
        SetValueLAY(channel, layer);
        break;
    case ParameterFamily::ProgramCommon:
        if (Group == ParameterFamily::ArpeggiatorGroup)
            SetValueARP();
        else
            SetValueCOM(channel);
        break;
    case ParameterFamily::Multi:
        if (Group == ParameterFamily::ArpeggiatorGroup)
            SetValueARP();
        else
            SetValueSTP();
        break;
    case ParameterFamily::OrganMode:
        SetValueDW6(channel);
        break;
    case ParameterFamily::Master:
        SetValueMST();
        break;
    case ParameterFamily::EffectsModulation:
        SetValueFXF();
        break;
    case ParameterFamily::EffectBox:
        SetValueFXR();
        break;
    case ParameterFamily::VirtualParameter:
        SetValueVIR(channel);
        break;
    default:
        break;
    }
}

// --- Stored-value views ----------------------------------------------------------

namespace {

// A known limit that differs from the control's bound.
bool differs(int limit, int bound) { return limit != New_ProgramModule::NoLimit && limit != bound; }

} // namespace

void QvSVirPRGCont::takeDependentRange(int channel, int layer)
{
    using namespace New_ProgramModule;
    if (!validChannel(channel))
        return;
    const auto c = std::size_t(channel);
    switch (DomainType) {
    case ParameterFamily::Layer: {
        if (!validLayer(layer))
            return;
        const auto l = std::size_t(layer);
        if (xIndex == 2 || xIndex == 218) {
            const int low = (xIndex == 2 ? PRG_LAY_MIN_2 : PRG_LAY_MIN_218)[c][l];
            const int high = (xIndex == 2 ? PRG_LAY_MAX_2 : PRG_LAY_MAX_218)[c][l];
            if (low != NoLimit && high != NoLimit && (low != Min || high != Max))
                SetMinMax(low, high);
        } else if (xIndex == 278 || xIndex == 279) {
            const int high = (xIndex == 278 ? PRG_LAY_MAX_278 : PRG_LAY_MAX_279)[c][l];
            if (differs(high, Max))
                SetMinMax(Min, high);
        }
        return;
    }
    case ParameterFamily::ProgramCommon:
        if (Group != ParameterFamily::ArpeggiatorGroup && xIndex == 87 && differs(PRG_COM_MAX_87[c], Max))
            SetMinMax(0, PRG_COM_MAX_87[c]);
        return;
    case ParameterFamily::OrganMode:
        if (xIndex >= 72 && xIndex <= 80 && differs(PRG_DW6_MAX_8[c], Max))
            SetMinMax(Min, PRG_DW6_MAX_8[c]);
        return;
    default:
        return;
    }
}

void QvSVirPRGCont::Refresh(int channel, int layer)
{
    using namespace New_ProgramModule;
    takeDependentRange(channel, layer);
    switch (DomainType) {
    case ParameterFamily::EffectsModulation:
        if (Group == 7) {
            if (const auto offset = modulationColumnOffset(Param))
                SetValue(channel, layer, entryOr0(New_FXModule::QVS_FXM, xIndex + *offset));
        } else {
            SetValue(channel, layer, entryOr0(New_FXModule::QVS_FXF, xIndex));
        }
        return;
    case ParameterFamily::EffectBox:
        if (BoxNo >= 0 && BoxNo < int(New_FXModule::QVS_FXR.size()))
            SetValue(0, 0, entryOr0(New_FXModule::QVS_FXR[std::size_t(BoxNo)], xIndex));
        return;
    case ParameterFamily::Layer: {
        if (!validChannel(channel) || !validLayer(layer))
            return;
        SetValue(channel, layer, entryOr0(PRG_LAY[std::size_t(channel)][std::size_t(layer)], xIndex));
        return;
    }
    case ParameterFamily::ProgramCommon:
        if (Group == ParameterFamily::ArpeggiatorGroup) {
            SetValue(channel, layer, entryOr0(Arp_Module::ARP_VAL, xIndex));
            return;
        }
        if (!validChannel(channel))
            return;
        SetValue(channel, layer, entryOr0(PRG_COM[std::size_t(channel)], xIndex));
        return;
    case ParameterFamily::OrganMode:
        if (!validChannel(channel))
            return;
        SetValue(channel, layer, entryOr0(PRG_DW6[std::size_t(channel)], xIndex));
        return;
    case ParameterFamily::Master:
        if (Declaration_Module::NQ4MASTER)
            SetValue(channel, layer, Declaration_Module::NQ4MASTER->read_Master(xIndex));
        return;
    case ParameterFamily::Multi: {
        // The arpeggiator's values from its table; every other multi value
        // from the edited multi, for the zone the control is drawn for.
        if (Group == ParameterFamily::ArpeggiatorGroup) {
            SetValue(channel, layer, entryOr0(Arp_Module::ARP_VAL, xIndex));
            return;
        }
        const MultiClass* multi = Program_Banks_Module::NQ4SET.get();
        SetValue(channel, layer, multi ? multi->r_MULTI_PAR_VALUE(Group, layer, xIndex) : 0);
        return;
    }
    default:
        // Virtual parameters keep no stored value.
        return;
    }
}

QString QvSVirPRGCont::ValueText(int channel, int layer)
{
    Refresh(channel, layer);
    return ValueLabel;
}
