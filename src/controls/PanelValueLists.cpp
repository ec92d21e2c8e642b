#include "controls/PanelValueLists.h"

#include "algorithm/ALg_DSPModule.h"
#include "app/Declaration_Module.h"
#include "multi/Setup_Module.h"
#include "program/Layer_Module.h"
#include "texts/NQ4_Labels_Module.h"

#include <stdexcept>

namespace PanelValueLists {

namespace {

bool inAny(int id, std::initializer_list<std::pair<int, int>> ranges)
{
    for (const auto& [first, last] : ranges) {
        if (id >= first && id <= last)
            return true;
    }
    return false;
}

template <class TextOf>
void walkRange(ValueList& list, TextOf textOf)
{
    for (long long v = list.MinX; v <= list.MaxX; ++v) {
        const QString text = textOf(int(v));
        if (!text.isEmpty() && !list.AddRow(text, int(v)))
            return;
    }
}

} // namespace

bool MakeLayerList(ValueList& list, int p, const LayerParameter& control)
{
    list.MinX = control.Min;
    list.MaxX = control.Max;
    if (control.Domain == 5) {
        // The DSP block decides before the parameter number.
        walkRange(list, [&](int v) { return ALg_DSPModule::Let_AlgMod_Label(control.MixP, p, v); });
    } else if (p == 0 || p == 1) {
        ValueLists::AddKeyMaps(list);
    } else if (p == 301) {
        ValueLists::AddAlternativeInputs(list);
    } else if (inAny(p, {{28, 34}, {44, 50}, {60, 66}, {88, 90}, {93, 95}})) {
        walkRange(list, [](int v) { return NQ4_Labels_Module::PEPASR(v); });
    } else if (inAny(p, {{35, 40}, {51, 57}, {67, 73}, {144, 144}})) {
        walkRange(list, [](int v) { return NQ4_Labels_Module::PEPPERCENT(v); });
    } else if (p == 290 || p == 291) {
        walkRange(list, [&](int v) {
            return control.DB_ON ? QString::number(v - 96) + QStringLiteral(" dB")
                                 : QString::number(v) + QStringLiteral(" %");
        });
    } else {
        walkRange(list, [p](int v) { return Layer_Module::Let_Layer_Label(0, 0, p, v); });
    }
    return true;
}

bool MakeMultiList(ValueList& list, int x, int min, int max, int param)
{
    list.MinX = min;
    list.MaxX = max;
    if (x == 93)
        return ValueLists::MakePrgNo(list);
    if (x == 460) {
        if (!Declaration_Module::NQ4OBJ)
            throw std::invalid_argument("the object store does not exist");
        const auto& songs = Declaration_Module::NQ4OBJ->Song;
        list.AddRow(QStringLiteral("0 NONE"), 65535);
        // Every song number gets a row, named or not.
        for (long long n = 1; n <= list.MaxX; ++n) {
            const ObjSongClass* song = songs.find(n);
            if (!song)
                throw std::invalid_argument("no such song");
            if (!list.AddRow(QString::number(n) + QLatin1Char(' ') + song->DisplayName(), int(n)))
                break;
        }
        return true;
    }
    walkRange(list, [param](int v) { return Setup_Module::Let_Setup_Label(param, v); });
    if (x == 472) {
        for (long long n = 1; n <= list.MaxX; ++n) {
            if (!list.AddRow(QString::number(n), int(n)))
                break;
        }
    }
    return true;
}

} // namespace PanelValueLists
