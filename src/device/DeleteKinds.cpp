#include "device/DeleteKinds.h"

#include "app/Declaration_Module.h"
#include "app/ObjectNumbers.h"
#include "device/ProtocolNumbers.h"
#include "model/NQ4Class.h"

#include <QLatin1Char>

namespace {

using Refresh = DeleteKind::Refresh;

const DeleteKind Kinds[] = {
    {DumpType::Program, TransferType::Program, "Program: ", "   ", true, Refresh::ProgramList},
    {DumpType::Algorithm, TransferType::Algorithm, "Alg ID: ", "  Alg ", false, Refresh::WhileOpen},
    {DumpType::Song, TransferType::Song, "Song: : ", "   ", true, Refresh::WhileOpen},
    {DumpType::ShiftPattern, TransferType::ShiftPattern, "Shift Pattern:  ", "   ", true, Refresh::Never},
    {DumpType::VelocityPattern, TransferType::VelocityPattern, "Velocity Pattern: ", "   ", true, Refresh::Never},
    {DumpType::Multi, TransferType::Multi, "Multi ", "   ", true, Refresh::MultiList},
    {DumpType::FXChain, TransferType::FXChain, "FX Chain:  ", "   ", true, Refresh::WhileOpen},
    {DumpType::IntonationTable, TransferType::IntonationTable, "Intonation Table: ", "   ", true, Refresh::Never},
    {DumpType::KeyMap, TransferType::KeyMap, "KeyMap: ", "   ", true, Refresh::Never},
    {DumpType::SampleSetting, TransferType::SampleSetting, "Sample: ", "   ", true, Refresh::Never},
    {DumpType::ArpPreset, TransferType::ArpPreset, "Arp Preset:  ", "   ", true, Refresh::Never},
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
    QString label = QString::fromLatin1(kind.prefix) + ObjectNumbers::FourDigits(number)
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
    case DumpType::Algorithm: return ALG_Win > 0;
    case DumpType::Song: return SongSelect_Win > 0;
    case DumpType::FXChain: return FXSelect_Win > 0;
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
