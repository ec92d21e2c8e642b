/*
 * Fills a pop-up's value list, choosing the row texts by parameter number or control index. Both
 * builders copy the control's bounds into the list first, then take the first rule that matches,
 * so the order of the tests matters. Numbers without a rule of their own get their texts from the
 * layer or multi label functions.
 */
#include "controls/PanelValueLists.h"

#include "algorithm/ALg_DSPModule.h"
#include "app/Declaration_Module.h"
#include "multi/Setup_Module.h"
#include "program/Layer_Module.h"

#include <stdexcept>

namespace PanelValueLists {

bool MakeLayerList(ValueList& list, int p, const LayerParameter& control)
{
    list.MinX = control.Min;
    list.MaxX = control.Max;
    if (control.Domain == 5) {
        // The DSP block decides before the parameter number.
        list.AddRange([&](int v) { return ALg_DSPModule::Let_AlgMod_Label(control.MixP, p, v); });
    } else if (p == 0 || p == 1) {
        ValueLists::AddKeyMaps(list);
    } else if (p == 301) {
        ValueLists::AddAlternativeInputs(list);
    } else if (ValueLists::AddAsrOrPercentRows(list, p)) {
        // ASR times or percentages, listed by the rule both pop-ups share.
    } else if (p == 290 || p == 291) {
        // With DB_ON a value of 96 reads "0 dB" and 100 reads "4 dB"; without it 100 reads "100
        // %".
        list.AddRange([&](int v) {
            return control.DB_ON ? QString::number(v - 96) + QStringLiteral(" dB")
                                 : QString::number(v) + QStringLiteral(" %");
        });
    } else {
        list.AddRange([p](int v) { return Layer_Module::Let_Layer_Label(0, 0, p, v); });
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
            // A gap in the song numbers throws, with the rows added so far left in the list.
            const ObjSongClass* song = songs.find(n);
            if (!song)
                throw std::invalid_argument("no such song");
            // A refused row ends the listing early, yet the result is still true.
            if (!list.AddRow(QString::number(n) + QLatin1Char(' ') + song->DisplayName(), int(n)))
                break;
        }
        return true;
    }
    list.AddRange([param](int v) { return Setup_Module::Let_Setup_Label(param, v); });
    if (x == 472) {
        // The wide counter can step past a MaxX of INT_MAX without overflowing, so the loop ends.
        for (long long n = 1; n <= list.MaxX; ++n) {
            if (!list.AddRow(QString::number(n), int(n)))
                break;
        }
    }
    return true;
}

} // namespace PanelValueLists
