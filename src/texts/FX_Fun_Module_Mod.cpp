#include "texts/FX_Fun_Module.h"

#include "app/Declaration_Module_Objects.h"
#include "device/ObjectModule.h"
#include "effects/FXPresetNamesModule.h"
#include "model/FXChainClass.h"
#include "model/FX_Alg_Class.h"
#include "program/ControlSourceMenus.h"
#include "program/Layer_Module_Menus.h"
#include "texts/LabelTables.h"
#include "texts/ModulationCell.h"
#include "texts/NQ4_Labels_Module.h"

#include <array>

namespace FX_Fun_Module {

namespace {

using NQ4_Labels_Module::LabelTables::Word;

// Where a chain's modulation names a source differently from a layer: the
// chain's own ASRs, functions and LFOs, which also take 38 to 42.
constexpr std::array<Word, 13> EffectSourceNames{{
    {38, "FX ASR 2"}, {39, "FX FUN 2"}, {40, "FX LFO 2"}, {41, "Data + Mpr"}, {42, "FX FUN 4"},
    {110, "FX ASR 1"}, {111, "ASR 2"}, {112, "FX FUN 1"}, {113, "FUN 2"}, {114, "FX LFO 1"},
    {115, "FX LFO 1 PH"}, {116, "LFO 2"}, {118, "FX FUN 3"}}};


constexpr int NoBox = -1;

// A box of the chain being edited. The box number of a row comes from the
// keyboard, so one outside the chain's sixteen has no name rather than a
// read past the chain's tables.
QString boxText(int box)
{
    if (box == NoBox)
        return QStringLiteral("NONE");
    if (box < 0 || box >= FXChainClass::BoxCount)
        return QString();
    QString name;
    if (const FXChainClass* chain = Declaration_Module::ChainInSlot(ObjectModule::Cur_Chain)) {
        const std::size_t at = std::size_t(box);
        name = FXPresetNamesModule::FXPresetName(chain->FXID[at]);
        // A preset without a name (the editor's preset bank may be empty)
        // says nothing of the box: its effect is named as the chain window
        // names it, by the algorithm of the box block that came.
        if (name.trimmed().isEmpty() && !chain->ChainBox[at].isEmpty())
            name = FXALGModule::Catalogue().algName(chain->FXAlg[at]);
    }
    return QStringLiteral("Box ") + QString::number(box + 1) + QStringLiteral(":   ") + name;
}

QString parameterName(int algorithm, int parameter)
{
    return FXALGModule::Catalogue().get_Param_Name(algorithm, parameter);
}

// The common settings read as the layer's own ASR and LFO settings do.
struct CommonFormat {
    int code;
    QString (*text)(int);
};
constexpr CommonFormat CommonFormats[] = {
    {86, NQ4_Labels_Module::PEPModControl},  {87, NQ4_Labels_Module::PEPLASRMODE},
    {88, NQ4_Labels_Module::PEPASR},         {89, NQ4_Labels_Module::PEPASR},
    {90, NQ4_Labels_Module::PEPASR},         {91, NQ4_Labels_Module::PEPModControl},
    {92, NQ4_Labels_Module::PEPLASRMODE},    {93, NQ4_Labels_Module::PEPASR},
    {94, NQ4_Labels_Module::PEPASR},         {95, NQ4_Labels_Module::PEPASR},
    {96, NQ4_Labels_Module::PEPLFOMinMax},   {97, NQ4_Labels_Module::PEPLFOMinMax},
    {98, NQ4_Labels_Module::PEPModControl},  {99, NQ4_Labels_Module::PEPLFOShape},
    {100, NQ4_Labels_Module::PEPLFOPhase},   {103, NQ4_Labels_Module::PEPModControl},
};

} // namespace

QString FXF_ModControl(int source)
{
    if (const Word* word = NQ4_Labels_Module::LabelTables::findWord(EffectSourceNames, source))
        return QString::fromLatin1(word->text);
    return NQ4_Labels_Module::PEPModControl(source);
}

QList<Menu_Module::MenuItem> ModFXItems()
{
    return ControlSourceMenus::SourceItems(ControlSourceMenus::SourceMenu::Effects, false);
}

int PopMenuModFX(int x, int y) { return Menu_Module::ShowItems(ModFXItems(), x, y, Layer_Module::NothingChosen); }

QString Let_FXMOD_VALUELAB(int algorithm, int code, int displayType, int unitType, int value)
{
    switch (code) {
    case ModulationCell::Box:
        return boxText(value);
    case ModulationCell::Parameter:
        return parameterName(algorithm, value);
    case ModulationCell::Adjust:
    case ModulationCell::Depth:
        return FX_Module::Let_FX_VALUELAB(displayType, unitType, value);
    case ModulationCell::Source:
        return FXF_ModControl(value);
    default:
        return QString::number(value);
    }
}

QString Let_FXCOM_VALUELAB(int code, int value)
{
    for (const CommonFormat& format : CommonFormats)
        if (format.code == code)
            return format.text(value);
    return QString::number(value);
}

} // namespace FX_Fun_Module
