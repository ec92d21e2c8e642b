#include "library/WriteObj.h"

#include "app/Declaration_Module_Objects.h"
#include "app/WriteDestination.h"
#include "device/ProtocolNumbers.h"
#include "device/StoreSettle.h"
#include "library/ObjectChooserSlots.h"
#include "model/NQ4Class.h"

#include <array>

namespace WriteObj {

namespace {

constexpr int ShortRange = 2560;
constexpr int LongRange = 5120;

constexpr std::array<Kind, 7> Kinds{{
    {TransferType::Song, "Song", ShortRange},
    {TransferType::KeyMap, "Keymap", LongRange},
    {TransferType::SampleSetting, "Sample data", LongRange},
    {TransferType::ShiftPattern, "Shift Pattern", ShortRange},
    {TransferType::ArpPreset, "Arp Preset", ShortRange},
    {TransferType::VelocityPattern, "Velocity Pattern", ShortRange},
    {TransferType::IntonationTable, "Intonation Table", ShortRange},
}};

// Sends the renamed image as stored object number; the image sent.
template <class T>
QByteArray send(const QByteArray& image, const QByteArray& name, int number)
{
    T object;
    object.CopyFrom(image);
    object.ReName(name);
    object.SendMe(number);
    return object.DATA;
}

// The object store holds image under the kind's number.
bool storeHolds(const Kind& kind, int number, const QByteArray& image)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const StoredObject* entry = store ? store->Entry(kind.type, number) : nullptr;
    return entry && !image.isEmpty() && entry->DATA == image;
}

} // namespace

std::optional<Kind> KindOf(int type)
{
    for (const Kind& kind : Kinds) {
        if (kind.type == type)
            return kind;
    }
    return std::nullopt;
}

QString Title(const Kind& kind)
{
    return QStringLiteral("Save ") + QLatin1String(kind.word) + QStringLiteral(" to the NQ4");
}

int OpeningNumber(int number) { return number == 0 ? FirstNumber : number; }

bool Writable(const Kind& kind, int number) { return number >= FirstNumber && number <= kind.last; }

int RowForTyped(const Kind& kind, const QString& text)
{
    return WriteDestination::TypedRow(text, FirstNumber, kind.last);
}

QString StoredName(const Kind& kind, int number)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const StoredObject* entry = store ? store->Entry(kind.type, number) : nullptr;
    return entry ? entry->DisplayName() : QString();
}

QString ListedName(const Kind& kind, int number)
{
    return StoreSettle::ListedName(kind.type, number, StoredName(kind, number));
}

void Write(const Kind& kind, int number, const QByteArray& image, const QString& name)
{
    if (!Writable(kind, number))
        return;
    const QByteArray field = WriteDestination::WrittenName(name);
    QByteArray sent;
    switch (kind.type) {
    case TransferType::Song: sent = send<ObjSongClass>(image, field, number); break;
    case TransferType::KeyMap: sent = send<ObjKeyMapClass>(image, field, number); break;
    case TransferType::SampleSetting: sent = send<ObjSampleClass>(image, field, number); break;
    case TransferType::ShiftPattern: sent = send<ObjPatShiftClass>(image, field, number); break;
    case TransferType::ArpPreset: sent = send<ObjArpClass>(image, field, number); break;
    case TransferType::VelocityPattern: sent = send<ObjPatVelClass>(image, field, number); break;
    case TransferType::IntonationTable: sent = send<ObjPatIntClass>(image, field, number); break;
    default: return;
    }
    // The store takes the image as it is queued and gives it back when the
    // keyboard refuses it or never answers; in the editor the queue's
    // progress window has closed by now, so a store that did not happen
    // leaves the chooser listing and choosing what it did before. Nothing
    // queued (a song without song data) chooses nothing either.
    if (!storeHolds(kind, number, sent))
        return;
    if (const ViewSlot<ObjectChooserView::Hooks>* chooser = ObjectChooserView::SlotOf(kind.type)) {
        // A copy: choosing may close the chooser, which empties its slot.
        const ObjectChooserView::Hooks hooks = chooser->current();
        if (hooks.ShowAllByName)
            hooks.ShowAllByName();
        if (hooks.SelectObject)
            hooks.SelectObject(number);
    }
}

} // namespace WriteObj
