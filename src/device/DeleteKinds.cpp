/*
 * Looks up how a deletable kind is coded and worded, and applies that to the object store. A
 * caller turns a dump or object type into a table row, then passes the row on to test, label or
 * empty an entry. Named joins these steps for messages and copes with a missing row, store or
 * entry.
 */
#include "device/DeleteKinds.h"

#include "app/Declaration_Module_Objects.h"
#include "app/ObjectNumbers.h"
#include "device/ProtocolNumbers.h"
#include "model/NQ4Class.h"

#include <QLatin1Char>

namespace {

// Each row pairs the two codes of one kind with its wording. The lookups return pointers into this
// table, which stay valid for the whole run.
const DeleteKind Kinds[] = {
    {DumpType::Program, TransferType::Program, "Program: ", "   ", true},
    {DumpType::Algorithm, TransferType::Algorithm, "Alg ID: ", "  Alg ", false},
    {DumpType::Song, TransferType::Song, "Song: : ", "   ", true},
    {DumpType::ShiftPattern, TransferType::ShiftPattern, "Shift Pattern:  ", "   ", true},
    {DumpType::VelocityPattern, TransferType::VelocityPattern, "Velocity Pattern: ", "   ", true},
    {DumpType::Multi, TransferType::Multi, "Multi ", "   ", true},
    {DumpType::FXChain, TransferType::FXChain, "FX Chain:  ", "   ", true},
    {DumpType::IntonationTable, TransferType::IntonationTable, "Intonation Table: ", "   ", true},
    {DumpType::KeyMap, TransferType::KeyMap, "KeyMap: ", "   ", true},
    {DumpType::SampleSetting, TransferType::SampleSetting, "Sample: ", "   ", true},
    {DumpType::ArpPreset, TransferType::ArpPreset, "Arp Preset:  ", "   ", true},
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
    // Program 12 gives "Program: 0012   " and then its name; algorithm 12 gives "Alg ID: 0012  Alg
    // " and no name.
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
    // The order of the tests matters: kind and store are dereferenced only once both are known to
    // be non-null, and Label runs only for an entry that exists.
    const QString label = kind && store && InStore(*store, *kind, number) ? Label(*store, *kind, number).trimmed()
                                                                          : QString();
    // Without a label the bare number stands in, so the message still names something.
    return label.isEmpty() ? QString::number(number) : label;
}

QString RefusedText(const QString& named, const QString& reason)
{
    return QStringLiteral("The keyboard did not delete %1 (%2).").arg(named, reason);
}

bool Empty(NQ4Class& store, const DeleteKind& kind, int number)
{
    return store.CleanToWrite(kind.objectType, number);
}

} // namespace DeleteKinds
