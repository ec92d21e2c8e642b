#include "device/DeleteKinds.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "model/NQ4Class.h"

#include <QLatin1Char>

namespace {

using Refresh = DeleteKind::Refresh;

const DeleteKind Kinds[] = {
    {2, 138, "Program: ", "   ", true, Refresh::ProgramList},
    {5, 149, "Alg ID: ", "  Alg ", false, Refresh::WhileOpen},
    {8, 112, "Song: : ", "   ", true, Refresh::WhileOpen},
    {9, 163, "Shift Pattern:  ", "   ", true, Refresh::WhileOpen},
    {10, 164, "Velocity Pattern: ", "   ", true, Refresh::WhileOpen},
    {11, 155, "Multi ", "   ", true, Refresh::MultiList},
    {13, 156, "FX Chain:  ", "   ", true, Refresh::WhileOpen},
    {14, 103, "Intonation Table: ", "   ", true, Refresh::WhileOpen},
    {16, 133, "KeyMap: ", "   ", true, Refresh::Never},
    {17, 158, "Sample: ", "   ", true, Refresh::Never},
    {33, 168, "Arp Preset:  ", "   ", true, Refresh::WhileOpen},
};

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
    return store.Entry(kind.objectType, number) != nullptr;
}

QString Label(const NQ4Class& store, const DeleteKind& kind, int number)
{
    QString label = QString::fromLatin1(kind.prefix) + MacModule::FourDigits(number)
                    + QString::fromLatin1(kind.afterNumber);
    if (kind.withName) {
        if (const StoredObject* object = store.Entry(kind.objectType, number))
            label += object->DisplayName();
    }
    return label;
}

bool Empty(NQ4Class& store, const DeleteKind& kind, int number)
{
    return store.Clean(kind.objectType, number);
}

bool ViewShown(const DeleteKind& kind)
{
    using namespace Declaration_Module;
    if (kind.refresh != Refresh::WhileOpen)
        return kind.refresh != Refresh::Never;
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

std::optional<KMAINView::BankList> BankListOf(const DeleteKind& kind)
{
    switch (kind.refresh) {
    case Refresh::ProgramList: return KMAINView::BankList::Programs;
    case Refresh::MultiList: return KMAINView::BankList::Multis;
    default: return std::nullopt;
    }
}

} // namespace DeleteKinds
