#include "device/DeleteKinds.h"

#include "app/Declaration_Module_Objects.h"
#include "app/ObjectNumbers.h"
#include "device/ProtocolNumbers.h"
#include "model/NQ4Class.h"

#include <QLatin1Char>

namespace {

using Refresh = DeleteKind::Refresh;

const DeleteKind Kinds[] = {
    {DumpType::Program, TransferType::Program, "Program: ", "   ", true, Refresh::ProgramList},
    {DumpType::Algorithm, TransferType::Algorithm, "Alg ID: ", "  Alg ", false, Refresh::OwnWindow},
    {DumpType::Song, TransferType::Song, "Song: : ", "   ", true, Refresh::OwnWindow},
    {DumpType::ShiftPattern, TransferType::ShiftPattern, "Shift Pattern:  ", "   ", true, Refresh::OwnWindow},
    {DumpType::VelocityPattern, TransferType::VelocityPattern, "Velocity Pattern: ", "   ", true, Refresh::OwnWindow},
    {DumpType::Multi, TransferType::Multi, "Multi ", "   ", true, Refresh::MultiList},
    {DumpType::FXChain, TransferType::FXChain, "FX Chain:  ", "   ", true, Refresh::OwnWindow},
    {DumpType::IntonationTable, TransferType::IntonationTable, "Intonation Table: ", "   ", true, Refresh::OwnWindow},
    {DumpType::KeyMap, TransferType::KeyMap, "KeyMap: ", "   ", true, Refresh::OwnWindow},
    {DumpType::SampleSetting, TransferType::SampleSetting, "Sample: ", "   ", true, Refresh::OwnWindow},
    {DumpType::ArpPreset, TransferType::ArpPreset, "Arp Preset:  ", "   ", true, Refresh::OwnWindow},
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

QString Named(const DeleteKind* kind, int number)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const QString label = kind && store && InStore(*store, *kind, number) ? Label(*store, *kind, number).trimmed()
                                                                          : QString();
    return label.isEmpty() ? QString::number(number) : label;
}

QString RefusedText(const QString& named, const QString& reason)
{
    return QStringLiteral("The keyboard did not delete %1 (%2).").arg(named, reason);
}

bool Empty(NQ4Class& store, const DeleteKind& kind, int number)
{
    return store.Clean(kind.objectType, number);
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
