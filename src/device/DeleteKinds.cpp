#include "device/DeleteKinds.h"

#include "app/Declaration_Module.h"
#include "model/NQ4Class.h"

#include <QLatin1Char>

namespace {

using Refresh = DeleteKind::Refresh;

const DeleteKind Kinds[] = {
    {2, 138, "Program: ", "   ", true, Refresh::Always},
    {5, 149, "Alg ID: ", "  Alg ", false, Refresh::WhileOpen},
    {8, 112, "Song: : ", "   ", true, Refresh::WhileOpen},
    {9, 163, "Shift Pattern:  ", "   ", true, Refresh::WhileOpen},
    {10, 164, "Velocity Pattern: ", "   ", true, Refresh::WhileOpen},
    {11, 155, "Multi ", "   ", true, Refresh::Always},
    {13, 156, "FX Chain:  ", "   ", true, Refresh::WhileOpen},
    {14, 103, "Intonation Table: ", "   ", true, Refresh::WhileOpen},
    {16, 133, "KeyMap: ", "   ", true, Refresh::Never},
    {17, 158, "Sample: ", "   ", true, Refresh::Never},
    {33, 168, "Arp Preset:  ", "   ", true, Refresh::WhileOpen},
};

// Calls fn with the store's array of the kind; false for a kind without one.
template <class Store, class Fn>
bool withArray(Store& store, int dumpType, Fn&& fn)
{
    switch (dumpType) {
    case 2: fn(store.Program); return true;
    case 5: fn(store.Alg); return true;
    case 8: fn(store.Song); return true;
    case 9: fn(store.Patt_Shift); return true;
    case 10: fn(store.Patt_Vel); return true;
    case 11: fn(store.Multi); return true;
    case 13: fn(store.FXXChain); return true;
    case 14: fn(store.Patt_Int); return true;
    case 16: fn(store.KeyMap); return true;
    case 17: fn(store.Sample); return true;
    case 33: fn(store.Arp_Obj); return true;
    default: return false;
    }
}

template <class Array>
bool holds(const Array& array, int number)
{
    return number >= 0 && number < int(array.size());
}

} // namespace

namespace DeleteKinds {

const DeleteKind* ByDumpType(int dumpType)
{
    for (const DeleteKind& kind : Kinds)
        if (kind.dumpType == dumpType)
            return &kind;
    return nullptr;
}

const DeleteKind* ByObjectType(int objectType)
{
    for (const DeleteKind& kind : Kinds)
        if (kind.objectType == objectType)
            return &kind;
    return nullptr;
}

bool InStore(const NQ4Class& store, const DeleteKind& kind, int number)
{
    bool found = false;
    withArray(store, kind.dumpType, [&](const auto& array) { found = holds(array, number); });
    return found;
}

QString Label(const NQ4Class& store, const DeleteKind& kind, int number)
{
    QString label = QString::fromLatin1(kind.prefix) + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'))
                    + QString::fromLatin1(kind.afterNumber);
    if (kind.withName) {
        withArray(store, kind.dumpType, [&](const auto& array) {
            if (holds(array, number))
                label += array[std::size_t(number)].DisplayName();
        });
    }
    return label;
}

bool Empty(NQ4Class& store, const DeleteKind& kind, int number)
{
    bool emptied = false;
    withArray(store, kind.dumpType, [&](auto& array) {
        if (!holds(array, number))
            return;
        using Object = typename std::decay_t<decltype(array)>::value_type;
        array[std::size_t(number)] = Object();
        emptied = true;
    });
    return emptied;
}

bool ViewShown(const DeleteKind& kind)
{
    using namespace Declaration_Module;
    if (kind.refresh != Refresh::WhileOpen)
        return kind.refresh == Refresh::Always;
    switch (kind.dumpType) {
    case 5: return ALG_Win > 0;
    case 8: return SongSelect_Win > 0;
    case 9: return PatShiftEdit_win > 0;
    case 10: return PatVelEdit_win > 0;
    case 13: return FXSelect_Win > 0;
    case 14: return PatIntEdit_win > 0;
    case 33: return ArpSelect_win;
    default: return false;
    }
}

} // namespace DeleteKinds
