// Queueing stored objects for the keyboard: each kind appends its
// object-transfer messages to the send queue and the whole-keyboard store
// takes the queued image, to be given back if the keyboard never receives it.
#include "main/KMAINView.h"
#include "model/NQ4Class.h"

#include "app/ObjectNumbers.h"
#include "device/ProtocolNumbers.h"
#include "model/StoredObjectQueue.h"

namespace {

using namespace StoredObjectQueue;

// The store's array of each simple kind.
template <class T>
StoreArray<T> storeArray();
// Each specialization returns a function rather than a reference to the array, so that
// queueObject's undo step can fetch the array again from the store when it runs.
template <> StoreArray<ObjPatShiftClass> storeArray<ObjPatShiftClass>()
{
    return &ArrayOf<&NQ4Class::Patt_Shift>;
}
template <> StoreArray<ObjPatVelClass> storeArray<ObjPatVelClass>() { return &ArrayOf<&NQ4Class::Patt_Vel>; }
template <> StoreArray<ObjPatIntClass> storeArray<ObjPatIntClass>() { return &ArrayOf<&NQ4Class::Patt_Int>; }
template <> StoreArray<ObjSampleClass> storeArray<ObjSampleClass>() { return &ArrayOf<&NQ4Class::Sample>; }
template <> StoreArray<ObjKeyMapClass> storeArray<ObjKeyMapClass>() { return &ArrayOf<&NQ4Class::KeyMap>; }
template <> StoreArray<ObjSongClass> storeArray<ObjSongClass>() { return &ArrayOf<&NQ4Class::Song>; }
template <> StoreArray<ObjArpClass> storeArray<ObjArpClass>() { return &ArrayOf<&NQ4Class::Arp_Obj>; }
template <> StoreArray<ObjFXPresetClass> storeArray<ObjFXPresetClass>() { return &ArrayOf<&NQ4Class::FX_Box>; }

// Multis are written through the store's own member for it.
ObjectArray<ObjMultiClass>& multis(NQ4Class& store) { return store.MultisToWrite(); }

const Kind MultiKind{TransferType::Multi, "Multi: "};
const Kind ChainKind{TransferType::FXChain, "FX Chain: "};
// With no prefix, queueObject sends the whole image as the body with an empty name, instead of
// cutting the name off the front.
const Kind AlgKind{TransferType::Algorithm, nullptr};

} // namespace

void ObjMultiClass::Spool_Object(int number, bool skipEqual) const
{
    // spool also returns true when the store already holds equal bytes and nothing was queued, so
    // the grid is left alone only for a multi that is not present.
    if (spool(*this, multis, MultiKind, number, skipEqual))
        KMAINView::Slot.run(&KMAINView::Hooks::RepaintMultiGrid);
}

// No comparison with the store takes place here: a multi that is present is queued even when
// unchanged, and the store's copy takes the image in both DATA and mDATA.
void ObjMultiClass::Spool_Object_USER(int number) const { spoolUser(*this, multis, MultiKind, number); }

void ObjAlgClass::Spool_Object(int number, bool skipEqual) const
{
    spool(*this, &ArrayOf<&NQ4Class::Alg>, AlgKind, number, skipEqual);
}
// The copy's mDATA follows only when the algorithm's image is exactly 24 bytes; queueObject skips
// that part for any other size, while DATA is still taken.
void ObjAlgClass::Spool_Object_USER(int number) const { spoolUser(*this, &ArrayOf<&NQ4Class::Alg>, AlgKind, number); }

void ObjFXChainClass::Spool_Object(int number, bool skipEqual) const
{
    spool(*this, &ArrayOf<&NQ4Class::FXXChain>, ChainKind, number, skipEqual);
}
void ObjFXChainClass::Spool_Object_USER(int number) const
{
    spoolUser(*this, &ArrayOf<&NQ4Class::FXXChain>, ChainKind, number);
}

// The simpler kinds: one shape over each kind's constants.

template <class Self>
QString StoredKindObject<Self>::Description(int number) const
{
    return QLatin1String(Self::Kind.label) + ObjectNumbers::FourDigits(number) + QLatin1Char(' ')
        + QString::fromLatin1(nameOf(*this));
}

template <class Self>
void StoredKindObject<Self>::Spool_Object(int number, bool compare) const
{
    // The cast recovers the concrete kind, because the store's array is typed by it and
    // queueObject writes the image into an element of that type.
    const Self& self = static_cast<const Self&>(*this);
    spool(self, storeArray<Self>(), Kind{Self::Kind.type, Self::Kind.label}, number, compare);
}

namespace {

} // namespace

void StoredObject::SendInNewQueue(const std::function<void()>& fill)
{
    // The new queue must be in SendSpool before fill runs, since queueObject appends to whatever
    // queue it finds there.
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    // Held here: the progress window may put another queue in SendSpool.
    const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
    // fill is called before this function returns, so callers may pass lambdas that capture their
    // locals by reference.
    fill();
    queue->Start(SpoolClass::Small);
}

void StoredObject::SendInQueue(bool newQueue, const std::function<void()>& fill)
{
    // Without a current queue there is nothing to join, so a new one is made even when the caller
    // did not ask for it. Otherwise the messages go behind those already in the queue, and Start
    // is called on that same queue.
    if (newQueue || !Write_Module::SendSpool) {
        SendInNewQueue(fill);
        return;
    }
    // Held here: the progress window may put another queue in SendSpool.
    const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
    fill();
    queue->Start(SpoolClass::Small);
}

template <class Self>
void StoredKindObject<Self>::SendMe(int number) const
{
    // Tested before SendInNewQueue, so an empty object does not replace the current queue.
    if (OK())
        SendInNewQueue([&] { Spool_Object(number, false); });
}

// The member templates are defined in this source file, so other sources can link to them only
// through these instantiations. A new kind needs a line here and a storeArray specialization
// above.
template class StoredKindObject<ObjPatShiftClass>;
template class StoredKindObject<ObjPatVelClass>;
template class StoredKindObject<ObjPatIntClass>;
template class StoredKindObject<ObjSampleClass>;
template class StoredKindObject<ObjKeyMapClass>;
template class StoredKindObject<ObjSongClass>;
template class StoredKindObject<ObjArpClass>;
template class StoredKindObject<ObjFXPresetClass>;

void ObjSongClass::Spool_Object(int number, bool compare) const
{
    // An image of 100 bytes is still a name alone and is skipped; 101 bytes are queued. The call
    // below has to name the base class, or it would call this function again without end.
    if (OKD().isEmpty())
        StoredKindObject::Spool_Object(number, compare);
}

void ObjSongClass::SendMe(int number) const
{
    if (!OKD().isEmpty())
        return;
    // Reached only by a song that holds data, so an installed handler is not given songs known by
    // name alone. The current send queue stays untouched on this path.
    if (QueueForSending) {
        QueueForSending(*this, number);
        return;
    }
    SendInNewQueue([&] { Spool_Object(number, false); });
}

// Passing false for compare queues the preset even when the store's copy holds the same bytes.
void ObjFXPresetClass::Spool_Object(int number) const { StoredKindObject::Spool_Object(number, false); }

void ObjFXPresetClass::SendMe(int number) const
{
    if (OK())
        SendInNewQueue([&] { Spool_Object(number); });
}
