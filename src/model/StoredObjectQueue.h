#pragma once

// Queueing a stored object for the keyboard, shared by every kind: the
// object-transfer messages go into the current send queue and the
// whole-keyboard store takes the queued image at once, to be given back if
// the keyboard never receives it.
#include "app/Declaration_Module_Objects.h"
#include "app/ObjectNumbers.h"
#include "device/IOClass.h"
#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "device/SpoolClass.h"
#include "model/NQ4Class.h"

#include <functional>
#include <initializer_list>
#include <type_traits>

namespace StoredObjectQueue {

// While a send of many objects is planned (BulkStore::Plan), each object a
// kind would queue is handed here instead, with its type, number, name and
// image: nothing is queued, sent or put into the store.
inline std::function<void(int type, int number, const QByteArray& name, const QByteArray& image)> Planned;

// A kind's array in a store, to be written: programs and multis are reached
// through their ToWrite members, the other kinds as the store's members.
template <typename T>
using StoreArray = ObjectArray<T>& (*)(NQ4Class&);
template <auto Member>
auto& ArrayOf(NQ4Class& store)
{
    return store.*Member;
}

struct Kind {
    int type;
    const char* prefix; // nullptr: algorithms, described by number only
};

// The name up to its first zero byte.
inline QByteArray nameOf(const StoredObject& object)
{
    QByteArray name = object.Name();
    const qsizetype zero = name.indexOf('\0');
    return zero < 0 ? name : name.first(zero);
}

// The keyboard's copy in the whole-keyboard store; null where that store
// holds no object.
template <typename T>
T* keyboardCopy(StoreArray<T> array, int number)
{
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!store || number < 0 || std::size_t(number) >= array(*store).size())
        return nullptr;
    return &array(*store)[std::size_t(number)];
}

inline IOClass& engine()
{
    static IOClass writer;
    return ObjectModule::I_O_I ? *ObjectModule::I_O_I : writer;
}

// Queues the object's messages; then each of images (DATA, and for a user
// send mDATA too) of the keyboard's copy becomes the object's image, undone
// by the queue unless the keyboard acknowledges every message of the object.
template <typename T>
void queueObject(const T& object, std::type_identity_t<StoreArray<T>> array, const Kind& kind, int number,
                 std::initializer_list<QByteArray StoredObject::*> images)
{
    const QByteArray name = kind.prefix ? nameOf(object) : QByteArray();
    if (Planned) {
        Planned(kind.type, number, name, object.DATA);
        return;
    }
    SpoolClass* queue = Write_Module::SendSpool.get();
    if (!queue)
        return;
    const QByteArray body = kind.prefix ? object.DATA.mid(NameBytes::Field) : object.DATA;
    const QString description = kind.prefix
        ? QLatin1String(kind.prefix) + ObjectNumbers::FourDigits(number) + QLatin1Char(' ') + QString::fromLatin1(name)
        : QStringLiteral("Alg ") + ObjectNumbers::FourDigits(number);
    const int first = queue->Count();
    engine().SPOOL_OBJECT(body, name, kind.type, number, description);
    const int last = queue->Count() - 1;

    T* copy = keyboardCopy(array, number);
    if (!copy)
        return;
    queue->AddSent(kind.type, number, first, last, object.DATA);
    // A program or multi the store takes here ends at the road of a change
    // to a stored number once the run is over, whichever command sent it.
    if (kind.type == TransferType::Program || kind.type == TransferType::Multi)
        queue->AddStored(kind.type, number, first, last);
    for (QByteArray StoredObject::*image : images) {
        if (image == &StoredObject::mDATA && kind.type == TransferType::Algorithm && object.DATA.size() != 24)
            continue;
        const QByteArray before = copy->*image;
        const QByteArray queued = object.DATA;
        copy->*image = queued;
        NQ4Class* store = Declaration_Module::NQ4OBJ.get();
        queue->AddUndo(first, last, [store, array, number, image, before, queued] {
            // Only while the store is the same one and still holds what was
            // queued; a later change by the user stays.
            if (Declaration_Module::NQ4OBJ.get() != store)
                return;
            T& target = array(*store)[std::size_t(number)];
            if (target.*image == queued)
                target.*image = before;
        });
    }
}

template <typename T>
bool equalsKeyboardCopy(const T& object, std::type_identity_t<StoreArray<T>> array, int number)
{
    const T* copy = keyboardCopy(array, number);
    return copy && !copy->DATA.isEmpty() && copy->DATA == object.DATA;
}

// The common path of every kind's Spool_Object; false when the object is not
// present.
template <typename T>
bool spool(const T& object, std::type_identity_t<StoreArray<T>> array, const Kind& kind, int number, bool skipEqual)
{
    if (!object.OK())
        return false;
    if (skipEqual && equalsKeyboardCopy(object, array, number))
        return true;
    queueObject(object, array, kind, number, {&StoredObject::DATA});
    return true;
}

// A user object sent from a loaded file to its own number: what is sent,
// the editor holds, as after any other send; mDATA keeps what was last sent
// from a file.
template <typename T>
void spoolUser(const T& object, std::type_identity_t<StoreArray<T>> array, const Kind& kind, int number)
{
    if (object.OK())
        queueObject(object, array, kind, number, {&StoredObject::DATA, &StoredObject::mDATA});
}

} // namespace StoredObjectQueue
