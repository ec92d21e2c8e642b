// The value sides of the effect box parameters and of the effect modulation
// controls: how they show, word and list their values, and where they find
// them.
#include "effects/EffectValues.h"

#include "controls/ParameterControlPainter.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ValueLists.h"
#include "effects/New_FXModule.h"
#include "effects/New_FXModule_Tables.h"
#include "effects/New_FXModule_Values.h"
#include "program/Layer_Module.h"
#include "texts/FX_Fun_Module.h"
#include "texts/FX_Module.h"
#include "texts/ModulationCell.h"

#include <stdexcept>

namespace {

using New_FXModule::FunctionGroup;
using New_FXModule::LfoAsrGroup;
using New_FXModule::ModRows;
using New_FXModule::RowGroup;

using ParameterFamily::EntryOr0;

std::optional<QString> modulationText(const QvSVirPRGCont& c, int /*channel*/, int /*layer*/, int value)
{
    switch (c.Group) {
    case -1:
        return QString::number(value);
    case RowGroup: {
        const int algorithm = EntryOr0(New_FXModule::MOD_BoxFXID, c.xIndex);
        return FX_Fun_Module::Let_FXMOD_VALUELAB(algorithm, c.Param, c.Display_Type, c.Unit_type, value);
    }
    case FunctionGroup:
        return Layer_Module::Let_Layer_Label(0, 0, c.xIndex, value);
    case LfoAsrGroup:
        return Layer_Module::Let_Layer_Label(0, 0, c.Param, value);
    default:
        return std::nullopt;
    }
}

// A modulation row's cell is kept ModRows entries a column: box, parameter,
// adjust, source, depth, by the cell's value-text format.
std::optional<int> storedModulationValue(const QvSVirPRGCont& c, int /*channel*/, int /*layer*/)
{
    if (c.Group != RowGroup)
        return EntryOr0(New_FXModule::QVS_FXF, c.xIndex);
    const int column = ModulationCell::ColumnOf(c.Param);
    if (column < 0)
        return std::nullopt;
    return EntryOr0(New_FXModule::QVS_FXM, c.xIndex + ModRows * column);
}

bool modulationList(ValueList& list, const QvSVirPRGCont& c, int /*channel*/, int /*layer*/)
{
    switch (c.Group) {
    case FunctionGroup: {
        const int format = c.xIndex;
        list.AddRange([format](int v) { return Layer_Module::Let_Layer_Label(0, 0, format, v); });
        return true;
    }
    case LfoAsrGroup: {
        const int format = c.Param;
        list.AddRange([format](int v) { return Layer_Module::Let_Layer_Label(0, 0, format, v); });
        return true;
    }
    case RowGroup: {
        const auto& boxes = New_FXModule::MOD_BoxFXID;
        if (c.xIndex < 0 || c.xIndex >= int(boxes.size()))
            throw std::invalid_argument("no such modulation row");
        const int algorithm = boxes[std::size_t(c.xIndex)];
        list.AddRange([&](int v) {
            return FX_Fun_Module::Let_FXMOD_VALUELAB(algorithm, c.Param, c.Display_Type, c.Unit_type, v);
        });
        return true;
    }
    default:
        return false;
    }
}

std::optional<QString> boxText(const QvSVirPRGCont& c, int /*channel*/, int /*layer*/, int value)
{
    return FX_Module::Let_FX_VALUELAB(c.Display_Type, c.Unit_type, value);
}

std::optional<int> storedBoxValue(const QvSVirPRGCont& c, int /*channel*/, int /*layer*/)
{
    const auto& boxes = New_FXModule::QVS_FXR;
    if (c.BoxNo < 0 || c.BoxNo >= int(boxes.size()))
        return std::nullopt;
    return EntryOr0(boxes[std::size_t(c.BoxNo)], c.xIndex);
}

bool boxList(ValueList& list, const QvSVirPRGCont& c, int /*channel*/, int /*layer*/)
{
    list.AddRange([&](int v) { return FX_Module::Let_FX_VALUELAB(c.Display_Type, c.Unit_type, v); });
    return true;
}

} // namespace

namespace New_FXModule {

void SetValueFXF(QvSVirPRGCont& control, int /*channel*/, int /*layer*/)
{
    if (!control.ShowElement({false, true}))
        return;
    if (const auto text = modulationText(control, 0, 0, control.mValue))
        control.ValueLab(*text);
}

void SetValueFXR(QvSVirPRGCont& control, int /*channel*/, int /*layer*/)
{
    if (control.mValue < control.Min || control.mValue == control.nValue)
        return;
    control.nValue = control.mValue;
    ParameterControlPainter* painter = QvSVirPRGCont::Painter;
    if (control.FXMoD) {
        if (painter)
            painter->PaintModulated(control);
        return;
    }
    if (control.CntType == ControlKind::Led) {
        if (painter)
            painter->PaintElement(control, ControlKind::Led);
        control.ValueLabel = control.mValue < 1 ? QStringLiteral("OFF") : QStringLiteral("ON");
        return;
    }
    if (control.CntType == ControlKind::Knob && painter)
        painter->PaintElement(control, ControlKind::Knob);
    control.ValueLab(*boxText(control, 0, 0, control.mValue));
}

void InstallEffectValues()
{
    using Kind = QvSVirPRGCont::HandlerKind;
    // The modulation window's value boxes are placed as the layer's.
    const QvSVirPRGCont::ValueBoxRule modulationBoxes{.centredOnControl = true};
    QvSVirPRGCont::setFamilyValues(ParameterFamily::EffectsModulation, {.read = storedModulationValue,
                                                                        .write = SetValueFXF,
                                                                        .text = modulationText,
                                                                        .list = modulationList,
                                                                        .face = &QvSVirPRGCont::InitPRG,
                                                                        .valueBox = modulationBoxes});
    // A box parameter is laid out with its effect (InitializeFX); it
    // dispatches its changes and menus, and its releases and right clicks go
    // nowhere. Only its knobs and drag boxes draw a value box; a knob's is
    // always the brushed strip, its text placed by the byte estimate.
    QvSVirPRGCont::setFamilyValues(
        ParameterFamily::EffectBox,
        {.read = storedBoxValue,
         .write = SetValueFXR,
         .text = boxText,
         .list = boxList,
         .face = &QvSVirPRGCont::KeepLayout,
         .valueBox = QvSVirPRGCont::ValueBoxRule{.plain = false,
                                                 .sliders = false,
                                                 .drawbar = false,
                                                 .knobMeasured = false,
                                                 .knobAlwaysMetal = true},
         .route = [](const QvSVirPRGCont& c, Kind kind, QvSVirPRGCont::ParameterAction&) -> std::optional<int> {
             if (kind == Kind::MouseUp || kind == Kind::RightClick)
                 return std::nullopt;
             return c.DomainType;
         }});
}

} // namespace New_FXModule
