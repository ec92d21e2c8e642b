/*
 * Answers questions about stored-object kinds by their type code and keeps no state of its own:
 * its table is constant and the stores come in as arguments, except that WriteTo reads back the
 * shared Declaration_Module::NQ4OBJ. BankEnd bounds the scan in FoundRows, and CellText supplies
 * both the cells of a list and the names in WriteToText. WriteTo goes from the buffer's entry
 * through the check and the send to a comparison with the shared store, so its result rests on
 * what that store holds afterwards.
 */
#include "library/LibraryKinds.h"

#include "app/Declaration_Module_Objects.h"
#include "device/ProtocolNumbers.h"
#include "device/StoreSettle.h"
#include "files/FileKinds.h"
#include "model/NQ4Class.h"

#include <algorithm>
#include <type_traits>

namespace LibraryKinds {

namespace {

// FX presets have no row here, so Find gives null for them although BankEnd knows their range.
// Algorithms are the reverse: a row, but a bank end of 0.
constexpr Kind Kinds[] = {
    {TransferType::KeyMap, "Key Maps", FileKinds::KeyMapBank},
    {TransferType::IntonationTable, "Intonation Table ", FileKinds::IntonationBank},
    {TransferType::FXChain, "FX Chains", FileKinds::FXChainBank},
    {TransferType::ShiftPattern, "Shifts Patterns", FileKinds::ShiftPatternBank},
    {TransferType::ArpPreset, "Arp Presets", FileKinds::ArpPresetBank},
    {TransferType::VelocityPattern, "Velocity Patterns", FileKinds::VelocityPatternBank},
    {TransferType::Song, " Songs and Riffs", FileKinds::SongBank},
    {TransferType::Algorithm, "Algs", FileKinds::AlgBank},
    {TransferType::SampleSetting, "Samples", FileKinds::SampleBank},
    {TransferType::Multi, "Setups", FileKinds::MultiBank},
    {TransferType::Program, "Programs", FileKinds::ProgramBank},
};

// A kind left out here gets blank cells in both columns, the number included, and WriteToText then
// reports its source as empty.
bool hasCellTexts(int type)
{
    switch (type) {
    case TransferType::IntonationTable:
    case TransferType::Song:
    case TransferType::KeyMap:
    case TransferType::FXChain:
    case TransferType::SampleSetting:
    case TransferType::ShiftPattern:
    case TransferType::VelocityPattern:
    case TransferType::ArpPreset:
        return true;
    default:
        return false;
    }
}

// Multis and programs have bank files of their own, written elsewhere: the
// panel never sends them.
bool sentFromPanel(int type) { return type != TransferType::Multi && type != TransferType::Program; }

} // namespace

const Kind* Find(int type)
{
    const auto found = std::find_if(std::begin(Kinds), std::end(Kinds), [type](const Kind& k) { return k.type == type; });
    return found == std::end(Kinds) ? nullptr : found;
}

int BankEnd(int type)
{
    switch (type) {
    case TransferType::IntonationTable:
    case TransferType::Song:
    case TransferType::FXPreset:
    case TransferType::ShiftPattern:
    case TransferType::VelocityPattern:
    case TransferType::ArpPreset:
        return 2560;
    case TransferType::Program:
    case TransferType::Multi:
        return 2048;
    case TransferType::KeyMap:
    case TransferType::SampleSetting:
        return 5120;
    case TransferType::FXChain:
        return 8100;
    default:
        return 0;
    }
}

QString CellText(const NQ4Class* store, int type, int number, int column)
{
    if (!hasCellTexts(type))
        return QString();
    // The number needs no store, so it shows even when store is null or has no such entry.
    if (column == 0)
        return QString::number(number);
    if (column != 1 || !store)
        return QString();
    const StoredObject* object = store->Entry(type, number);
    return object ? object->DisplayName() : QString();
}

std::vector<int> FoundRows(const NQ4Class& store, int type, bool sorted)
{
    struct Row {
        int number;
        QString name;
    };
    std::vector<Row> rows;
    // With a bank end of 0 the loop never runs and the result is the placeholder alone.
    const int last = BankEnd(type);
    for (int number = 1; number <= last; ++number) {
        const StoredObject* object = store.Entry(type, number);
        if (object && object->OK())
            rows.push_back({number, object->DisplayName()});
    }
    // Rows arrive in number order and the stable sort keeps it for equal names: 3 Pad, 7 bass and
    // 9 pad come out as 7, 3, 9.
    if (sorted) {
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
        });
    }
    std::vector<int> values{0};
    values.reserve(rows.size() + 1);
    for (const Row& row : rows)
        values.push_back(row.number);
    return values;
}

QString WriteToText(const NQ4Class* buffer, const NQ4Class* device, int type, int source, int destination,
                    const QString& bufferLabel, const QString& bankLabel)
{
    if (source < 1)
        return QStringLiteral("Select source from the ") + bufferLabel;
    if (destination < 1)
        return QStringLiteral("Select destination from the ") + bankLabel;
    // The trimmed name decides, so a source named only with blanks counts as empty too. An unnamed
    // destination is accepted and leaves nothing after its colon.
    const QString sourceName = CellText(buffer, type, source, 1).trimmed();
    if (sourceName.isEmpty())
        return QStringLiteral("Selected source is empty");
    return QStringLiteral("Write ") + CellText(buffer, type, source, 0) + QStringLiteral("  : ") + sourceName
        + QStringLiteral(" to ") + CellText(device, type, destination, 0) + QStringLiteral("  : ")
        + CellText(device, type, destination, 1).trimmed();
}

bool WriteTo(NQ4Class& buffer, int type, int source, int destination)
{
    if (source < 1 || destination < 1 || !sentFromPanel(type))
        return false;
    // Stays empty until an object is about to be sent, so it doubles below as the sign that
    // nothing went out.
    QByteArray image;
    buffer.VisitEntry(type, source, [&](auto& object) {
        // The visitor is instantiated per object class; for a class without a matching SendMe it
        // does nothing, and WriteTo returns false.
        if constexpr (requires { object.SendMe(destination); }) {
            if (!object.OK())
                return;
            // A copy is sent: the check waits on the keyboard, and the panel
            // that owns the buffer may close meanwhile.
            std::decay_t<decltype(object)> sent = object;
            // A number the bank lists empty may hold an object the editor
            // never read: the keyboard is asked first, and No sends nothing.
            const StoreGate::Clearance cleared = StoreSettle::MayStoreInto(type, destination);
            // The clearance stays in scope until the visitor returns, so it is held during the
            // send.
            if (!cleared)
                return;
            image = sent.DATA;
            sent.SendMe(destination);
        }
    });
    if (image.isEmpty())
        return false;
    // Fetched after the send, because the store may be renewed during the wait.
    const NQ4Class* device = Declaration_Module::NQ4OBJ.get();
    const StoredObject* stored = device ? device->Entry(type, destination) : nullptr;
    return stored && stored->DATA == image;
}

} // namespace LibraryKinds
