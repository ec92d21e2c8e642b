// Queueing stored objects for the keyboard: each kind appends its
// object-transfer messages to the send queue and the whole-keyboard store
// takes the queued image, to be given back if the keyboard never receives it.
#include "model/NQ4Class.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "device/IOClass.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"

namespace {

constexpr int NameField = 20;

template <typename T>
using StoreArray = ObjectArray<T> NQ4Class::*;

struct Kind {
    int type;
    const char* prefix; // nullptr: algorithms, described by number only
};

// The store's array of each simple kind.
template <class T>
StoreArray<T> storeArray();
template <> StoreArray<ObjPatShiftClass> storeArray<ObjPatShiftClass>() { return &NQ4Class::Patt_Shift; }
template <> StoreArray<ObjPatVelClass> storeArray<ObjPatVelClass>() { return &NQ4Class::Patt_Vel; }
template <> StoreArray<ObjPatIntClass> storeArray<ObjPatIntClass>() { return &NQ4Class::Patt_Int; }
template <> StoreArray<ObjSampleClass> storeArray<ObjSampleClass>() { return &NQ4Class::Sample; }
template <> StoreArray<ObjKeyMapClass> storeArray<ObjKeyMapClass>() { return &NQ4Class::KeyMap; }
template <> StoreArray<ObjSongClass> storeArray<ObjSongClass>() { return &NQ4Class::Song; }
template <> StoreArray<ObjArpClass> storeArray<ObjArpClass>() { return &NQ4Class::Arp_Obj; }
template <> StoreArray<ObjFXPresetClass> storeArray<ObjFXPresetClass>() { return &NQ4Class::FX_Box; }

QByteArray nameOf(const StoredObject& object)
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
    if (!store || number < 0 || std::size_t(number) >= (store->*array).size())
        return nullptr;
    return &(store->*array)[std::size_t(number)];
}

IOClass& engine()
{
    static IOClass writer;
    return ObjectModule::I_O_I ? *ObjectModule::I_O_I : writer;
}

// Queues the object's messages; then the image (DATA, or mDATA for a user
// send) of the keyboard's copy becomes the object's, undone by the queue
// unless the keyboard acknowledges every message of the object.
template <typename T>
void queueObject(const T& object, StoreArray<T> array, const Kind& kind, int number, QByteArray StoredObject::*image)
{
    SpoolClass* queue = Write_Module::SendSpool.get();
    if (!queue)
        return;
    const QByteArray name = kind.prefix ? nameOf(object) : QByteArray();
    const QByteArray body = kind.prefix ? object.DATA.mid(NameField) : object.DATA;
    const QString description = kind.prefix
        ? QLatin1String(kind.prefix) + MacModule::FourDigits(number) + QLatin1Char(' ') + QString::fromLatin1(name)
        : QStringLiteral("Alg ") + MacModule::FourDigits(number);
    const int first = queue->Count();
    engine().SPOOL_OBJECT(body, name, kind.type, number, description);
    const int last = queue->Count() - 1;

    T* copy = keyboardCopy(array, number);
    if (!copy)
        return;
    if (image == &StoredObject::mDATA && kind.type == 149 && object.DATA.size() != 24)
        return;
    const QByteArray before = copy->*image;
    const QByteArray queued = object.DATA;
    copy->*image = queued;
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    queue->AddUndo(first, last, [store, array, number, image, before, queued] {
        // Only while the store is the same one and still holds what was
        // queued; a later change by the user stays.
        if (Declaration_Module::NQ4OBJ.get() != store)
            return;
        T& target = (store->*array)[std::size_t(number)];
        if (target.*image == queued)
            target.*image = before;
    });
}

template <typename T>
bool equalsKeyboardCopy(const T& object, StoreArray<T> array, int number)
{
    const T* copy = keyboardCopy(array, number);
    return copy && !copy->DATA.isEmpty() && copy->DATA == object.DATA;
}

// The common path of every kind's Spool_Object; false when the object is not
// present.
template <typename T>
bool spool(const T& object, StoreArray<T> array, const Kind& kind, int number, bool skipEqual)
{
    if (!object.OK())
        return false;
    if (skipEqual && equalsKeyboardCopy(object, array, number))
        return true;
    queueObject(object, array, kind, number, &StoredObject::DATA);
    return true;
}

template <typename T>
void spoolUser(const T& object, StoreArray<T> array, const Kind& kind, int number)
{
    if (object.OK())
        queueObject(object, array, kind, number, &StoredObject::mDATA);
}

const Kind ProgramKind{138, "Program: "};
const Kind MultiKind{155, "Multi: "};
const Kind ChainKind{156, "FX Chain: "};
const Kind AlgKind{149, nullptr};

int byteAt(const QByteArray& image, qsizetype position) { return static_cast<unsigned char>(image[position]); }

// Layer n's record within a stored program's image.
qsizetype layerStart(int layer) { return 249 + 318 * qsizetype(layer); }

int layerCount(const QByteArray& image) { return image.size() < 61 ? 0 : byteAt(image, 60); }

} // namespace

void ObjMultiClass::Spool_Object(int number, bool skipEqual) const
{
    if (spool(*this, &NQ4Class::Multi, MultiKind, number, skipEqual) && RepaintGrid)
        RepaintGrid();
}

void ObjMultiClass::Spool_Object_USER(int number) const { spoolUser(*this, &NQ4Class::Multi, MultiKind, number); }

void ObjProgramClass::Spool_Object(int number, bool gridRefresh, bool skipEqual) const
{
    if (spool(*this, &NQ4Class::Program, ProgramKind, number, skipEqual) && gridRefresh && RepaintGrid)
        RepaintGrid();
}

void ObjProgramClass::Spool_Object_USER(int number) const { spoolUser(*this, &NQ4Class::Program, ProgramKind, number); }

QList<int> ObjProgramClass::Get_ObjDep_PrgFX() const
{
    QList<int> chains;
    const auto add = [&chains](int number) {
        if (number >= 1 && number <= 8100)
            chains.append(number);
    };
    for (const qsizetype position : {109, 121, 133})
        add(DATA.size() < 152 ? 0 : byteAt(DATA, position) * 256 + byteAt(DATA, position + 1));
    const int layers = layerCount(DATA);
    for (int layer = 0; layer < layers; ++layer) {
        const qsizetype at = layerStart(layer) + 276;
        add(DATA.size() < at + 2 ? 0 : byteAt(DATA, at) * 256 + byteAt(DATA, at + 1));
    }
    return chains;
}

QList<int> ObjProgramClass::Get_ObjDep_PrgAlg() const
{
    QList<int> algorithms;
    const int layers = layerCount(DATA);
    for (int layer = 0; layer < layers; ++layer) {
        const qsizetype at = layerStart(layer);
        const int number = DATA.size() < at + 161 ? 0 : byteAt(DATA, at + 158) * 256 + byteAt(DATA, at + 160);
        if (number > 1024)
            algorithms.append(number);
    }
    return algorithms;
}

void ObjAlgClass::Spool_Object(int number, bool skipEqual) const { spool(*this, &NQ4Class::Alg, AlgKind, number, skipEqual); }
void ObjAlgClass::Spool_Object_USER(int number) const { spoolUser(*this, &NQ4Class::Alg, AlgKind, number); }

void ObjFXChainClass::Spool_Object(int number, bool skipEqual) const
{
    spool(*this, &NQ4Class::FXXChain, ChainKind, number, skipEqual);
}
void ObjFXChainClass::Spool_Object_USER(int number) const { spoolUser(*this, &NQ4Class::FXXChain, ChainKind, number); }

// The simpler kinds: one shape over each kind's constants.

template <class Self>
QString StoredKindObject<Self>::Description(int number) const
{
    return QLatin1String(Self::Kind.label) + MacModule::FourDigits(number) + QLatin1Char(' ')
        + QString::fromLatin1(nameOf(*this));
}

template <class Self>
void StoredKindObject<Self>::Spool_Object(int number, bool compare) const
{
    const Self& self = static_cast<const Self&>(*this);
    spool(self, storeArray<Self>(), Kind{Self::Kind.type, Self::Kind.label}, number, compare);
}

namespace {

} // namespace

void StoredObject::SendInNewQueue(const std::function<void()>& fill)
{
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    // Held here: the progress window may put another queue in SendSpool.
    const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
    fill();
    queue->Start(SpoolClass::Small);
}

template <class Self>
void StoredKindObject<Self>::SendMe(int number) const
{
    if (OK())
        SendInNewQueue([&] { Spool_Object(number, false); });
}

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
    if (OKD().isEmpty())
        StoredKindObject::Spool_Object(number, compare);
}

void ObjSongClass::SendMe(int number) const
{
    if (!OKD().isEmpty())
        return;
    if (QueueForSending) {
        QueueForSending(*this, number);
        return;
    }
    SendInNewQueue([&] { Spool_Object(number, false); });
}

void ObjFXPresetClass::Spool_Object(int number) const { StoredKindObject::Spool_Object(number, false); }

void ObjFXPresetClass::SendMe(int number) const
{
    if (OK())
        SendInNewQueue([&] { Spool_Object(number); });
}
