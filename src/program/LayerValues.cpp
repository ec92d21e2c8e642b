// The layer family's value side: how a layer control shows, words, lists,
// bounds and steps its value, and where it finds the value of a channel and
// layer.
#include "program/LayerValues.h"

#include "algorithm/ALg_DSPModule.h"
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/QvSVirPRGCont.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "model/StoredObjectKinds.h"
#include "program/Layer_Module.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Limits.h"
#include "texts/NQ4_Labels_Module.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace {

using New_ProgramModule::NoLimit;

// The parameter number of an algorithm block entry within its block.
int blockParameter(const QvSVirPRGCont& c) { return c.xIndex - 100 * c.MixP - 400; }

std::optional<QString> layerText(const QvSVirPRGCont& c, int channel, int layer, int value)
{
    switch (c.Domain) {
    case -1:
        return QString::number(value);
    case 0:
        return Layer_Module::Let_Layer_Label(channel, layer, c.xIndex, value);
    case 5:
        // The block's own parameter number, not the entry's id, picks the text.
        return ALg_DSPModule::Let_AlgMod_Label(c.MixP, blockParameter(c), value);
    default:
        return std::nullopt;
    }
}

std::optional<int> storedValue(const QvSVirPRGCont& c, int channel, int layer)
{
    using namespace New_ProgramModule;
    if (!ValidChannel(channel) || !ValidLayer(layer))
        return std::nullopt;
    return ParameterFamily::EntryOr0(PRG_LAY[std::size_t(channel)][std::size_t(layer)], c.xIndex);
}

// The transpose (2), coarse pitch (218) and the two send ranges (278, 279)
// of a layer follow other values of the same layer.
void takeLayerRange(QvSVirPRGCont& c, int channel, int layer)
{
    using namespace New_ProgramModule;
    if (!ValidChannel(channel) || !ValidLayer(layer))
        return;
    const auto ch = std::size_t(channel);
    const auto l = std::size_t(layer);
    if (c.xIndex == 2 || c.xIndex == 218) {
        const int low = (c.xIndex == 2 ? PRG_LAY_MIN_2 : PRG_LAY_MIN_218)[ch][l];
        const int high = (c.xIndex == 2 ? PRG_LAY_MAX_2 : PRG_LAY_MAX_218)[ch][l];
        if (low != NoLimit && high != NoLimit && (low != c.Min || high != c.Max))
            c.SetMinMax(low, high);
    } else if (c.xIndex == 278 || c.xIndex == 279) {
        const int high = (c.xIndex == 278 ? PRG_LAY_MAX_278 : PRG_LAY_MAX_279)[ch][l];
        if (high != NoLimit && high != c.Max)
            c.SetMinMax(c.Min, high);
    }
}

// Layer entries whose value list has holes (control sources of range 0 to 998,
// LFO shapes and the like): a step lands only on values that have a text.
bool layerEntryWithHoles(int id)
{
    switch (id) {
    case 9: case 14: case 17: case 83: case 86: case 91: case 98: case 99: case 103: case 104:
    case 212: case 214: case 217: case 222: case 224: case 227:
        return true;
    default:
        return (id >= 112 && id <= 123) || (id >= 136 && id <= 139);
    }
}

// Block parameters of an algorithm block that name a control source.
bool controlSourceSlot(int slot) { return slot == 4 || slot == 6 || slot == 9; }

void stepLayer(QvSVirPRGCont& c, int channel, int layer, int step, int before)
{
    if (c.Domain == 0 && c.xIndex == 300)
        return; // the algorithm is applied by its own window
    const bool searched =
        (c.Domain == 0 && layerEntryWithHoles(c.xIndex)) || (c.Domain == 5 && controlSourceSlot(blockParameter(c)));
    if (searched && c.FindLabel(c.mValue).isEmpty()) {
        if (!c.FindNext(channel, layer, c.mValue, step))
            c.mValue = before;
        return;
    }
    c.CEXE_ValueChanged(channel, layer, c.xIndex, c.mValue);
}

// --- Lists --------------------------------------------------------------------

const NQ4Class& store()
{
    if (!Declaration_Module::NQ4OBJ)
        throw std::invalid_argument("the object store does not exist");
    return *Declaration_Module::NQ4OBJ;
}

// The stored key maps 0 to 999 twice: by name, then by number, two blanks
// and name; each row's value is the key-map id.
void addKeyMaps(ValueList& list)
{
    const auto& keyMaps = store().KeyMap;
    // By name first, then by number and name: a typed name and a typed number
    // each find the key map.
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k <= 999; ++k) {
            const ObjKeyMapClass& keyMap = keyMaps[std::size_t(k)];
            if (!keyMap.OK())
                continue;
            const QString name = QString::fromLatin1(keyMap.Name());
            list.AddRow(pass == 0 ? name : QString::number(k) + QStringLiteral("  ") + name, k);
        }
    }
}

// "NONE" (127), then every layer of the current channel's edited program but
// the current layer, shown counted from 1 and valued from 0. Throws
// std::invalid_argument when the channel has no edited program.
void addAlternativeInputs(ValueList& list)
{
    list.AddRow(QStringLiteral("NONE"), 127);
    const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(Declaration_Module::CUR_CHANNEL);
    if (!program)
        throw std::invalid_argument("no edited program on the current channel");
    // The layer being edited cannot feed itself.
    for (int i = 0; i < program->ProgramLayerNo; ++i) {
        if (i != Declaration_Module::CUR_LAYER)
            list.AddRow(QString::number(i + 1), i);
    }
}

// The layer parameters whose values read as ASR times or as percentages, by
// their number: their rows over MinX..MaxX. False, and nothing added, for any
// other parameter.
bool addAsrOrPercentRows(ValueList& list, int layerParameter)
{
    const auto inAny = [layerParameter](std::initializer_list<std::pair<int, int>> ranges) {
        for (const auto& [first, last] : ranges) {
            if (layerParameter >= first && layerParameter <= last)
                return true;
        }
        return false;
    };
    if (inAny({{28, 34}, {44, 50}, {60, 66}, {88, 90}, {93, 95}})) {
        list.AddRange([](int v) { return NQ4_Labels_Module::PEPASR(v); });
        return true;
    }
    if (inAny({{35, 40}, {51, 57}, {67, 73}, {144, 144}})) {
        list.AddRange([](int v) { return NQ4_Labels_Module::PEPPERCENT(v); });
        return true;
    }
    return false;
}

// The list of the parameter-control pop-up.
bool layerList(ValueList& list, const QvSVirPRGCont& c, int /*channel*/, int /*layer*/)
{
    if (c.Domain == 5) {
        const int block = c.MixP;
        const int slot = blockParameter(c);
        list.AddRange([&](int v) { return ALg_DSPModule::Let_AlgMod_Label(block, slot, v); });
        return true;
    }
    if (c.xIndex == 301) {
        addAlternativeInputs(list);
        return true;
    }
    if (c.xIndex == 0 || c.xIndex == 1) {
        addKeyMaps(list);
        return true;
    }
    if (addAsrOrPercentRows(list, c.xIndex))
        return true;
    // Layer texts are always those of channel 0, layer 0.
    const int format = c.xIndex == 277 ? 1277 : c.xIndex;
    list.AddRange([&](int v) { return Layer_Module::Let_Layer_Label(0, 0, format, v); });
    return true;
}

} // namespace

namespace New_ProgramModule {

void SetValueLAY(QvSVirPRGCont& control, int channel, int layer)
{
    if (!control.ShowElement({false, true}))
        return;
    if (const auto text = layerText(control, channel, layer, control.mValue))
        control.ValueLab(*text);
}

void InstallLayerValues()
{
    // A value box below its caption centres its text on the control, and the
    // top-right boxes of the layer's first two entries write it in bold.
    const QvSVirPRGCont::ValueBoxRule layerBoxes{.centredOnControl = true};
    using Kind = QvSVirPRGCont::HandlerKind;
    using Action = QvSVirPRGCont::ParameterAction;
    QvSVirPRGCont::setFamilyValues(ParameterFamily::Layer, {.read = storedValue,
                                                            .write = SetValueLAY,
                                                            .text = layerText,
                                                            .list = layerList,
                                                            .limits = takeLayerRange,
                                                            .step = stepLayer,
                                                            .face = &QvSVirPRGCont::InitPRG,
                                                            .valueBox = layerBoxes});
    // An algorithm-modulation entry's change goes to its own handler as the
    // block's parameter (entry id - 100 x block - 400) with its block; its
    // menu, release and right click are the layer's.
    QvSVirPRGCont::setFamilyValues(
        ParameterFamily::Layer, ParameterFamily::AlgorithmModulationGroup,
        {.route = [](const QvSVirPRGCont& c, Kind kind, Action& a) -> std::optional<int> {
            if (kind != Kind::ValueChanged)
                return c.DomainType;
            a.block = c.MixP;
            a.id -= 100 * c.MixP + 400;
            return ParameterFamily::AlgorithmModulationGroup;
        }});
    // The insert chain entry's menu is the effects chain chooser.
    QvSVirPRGCont::setFamilyValues(ParameterFamily::Layer, ParameterFamily::InsertChainGroup,
                                   {.route = QvSVirPRGCont::MenuOfEntryToGroup(ParameterFamily::InsertChainId)});
}

} // namespace New_ProgramModule

namespace PanelValueLists {

bool MakeLayerList(ValueList& list, int p, const LayerParameter& control)
{
    list.MinX = control.Min;
    list.MaxX = control.Max;
    if (control.Domain == 5) {
        // The DSP block decides before the parameter number.
        list.AddRange([&](int v) { return ALg_DSPModule::Let_AlgMod_Label(control.MixP, p, v); });
    } else if (p == 0 || p == 1) {
        addKeyMaps(list);
    } else if (p == 301) {
        addAlternativeInputs(list);
    } else if (addAsrOrPercentRows(list, p)) {
        // ASR times or percentages, listed by the rule both pop-ups share.
    } else if (p == 290 || p == 291) {
        list.AddRange([&](int v) {
            return control.DB_ON ? QString::number(v - 96) + QStringLiteral(" dB")
                                 : QString::number(v) + QStringLiteral(" %");
        });
    } else {
        list.AddRange([p](int v) { return Layer_Module::Let_Layer_Label(0, 0, p, v); });
    }
    return true;
}

} // namespace PanelValueLists
