// The layer records of a stored program: cut out, packed, replaced, named,
// read field by field, inserted and removed.
#include "model/ObjProgramClass.h"

#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "midi/MIDI_codec_Module.h"
#include "model/BlockBytes.h"
#include "model/NQ4Class.h"
#include "model/StoredProgramImage.h"

#include <algorithm>

namespace {

using namespace ProgramImage;
using BlockBytes::byteAt;
using BlockBytes::fits;

// A layer without a name of its own carries one of these in its name field.
bool isPlaceholderName(const QByteArray& field)
{
    return field == QByteArrayLiteral("LayerNameHere0123456") || field == QByteArray(NameLength, ' ');
}

// The name of key map number in the object store, as 20 bytes; 20 zero bytes
// for an empty key map, for a number the store holds no key map at, and
// when there is no store.
QByteArray keyMapName(int number)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const ObjKeyMapClass* keyMap = store ? store->KeyMap.find(number) : nullptr;
    QByteArray name = keyMap ? keyMap->Name() : QByteArray();
    MacModule::NameStrN(name, NameLength);
    return name;
}

// The first n bytes before a zero byte; all 20 when none is zero or when the
// very first one is.
QByteArray nameOfField(const QByteArray& field)
{
    const qsizetype zero = field.indexOf('\0');
    return zero <= 0 ? field : field.left(zero);
}

} // namespace

// Image position of a layer field, or -1 for a negative layer index.
qsizetype ObjProgramClass::layerField(int layer, int field) const
{
    return layer < 0 ? -1 : LayerAt(layer) + field;
}

QByteArray ObjProgramClass::GET_Layer(int layer) const
{
    if (!OK() || layer < 0 || layer >= MaxLayers)
        return {};
    QByteArray record = Slice(DATA, LayerAt(layer), LayerLength);
    if (fits(record, Layer::Name, NameLength) && isPlaceholderName(record.mid(Layer::Name, NameLength)))
        record.replace(Layer::Name, NameLength, keyMapName(BlockBytes::u16At(record, Layer::KeyMap)));
    return record;
}

QByteArray ObjProgramClass::EXPORT_Layer(int layer) const
{
    if (!OK() || layer < 0)
        return {};
    return MIDI_codec_Module::Data_Pack(Slice(DATA, LayerAt(layer), LayerLength));
}

void ObjProgramClass::IMPORT_Layer(int layer, const QByteArray& packed)
{
    SET_Layer(layer, MIDI_codec_Module::Data_Unpack(packed));
}

void ObjProgramClass::SET_Layer(int layer, const QByteArray& record)
{
    // Only a record the count names and the image holds whole is replaced,
    // and only by a whole record: no write ever lands in the blocks behind.
    if (layer < 0 || layer >= std::min(FUN_Layer_Count(), MaxLayers) || record.size() < LayerLength
        || !fits(DATA, LayerAt(layer), LayerLength))
        return;
    DATA.replace(LayerAt(layer), LayerLength, record.left(LayerLength));
    Stamp_Version_Layer(layer);
}

QByteArray ObjProgramClass::Name_Layer(int layer) const
{
    const QByteArray record = GET_Layer(layer);
    if (!fits(record, Layer::Name, NameLength))
        return {};
    return nameOfField(record.mid(Layer::Name, NameLength));
}

void ObjProgramClass::ReName_Layer(int layer, const QByteArray& name)
{
    if (layer < 0 || layer >= std::min(FUN_Layer_Count(), MaxLayers))
        return;
    const qsizetype at = layerField(layer, Layer::Name);
    if (!fits(DATA, at, NameLength))
        return;
    QByteArray field = name.left(NameLength);
    field.append(QByteArray(NameLength - field.size(), '\0'));
    DATA.replace(at, NameLength, field);
}

int ObjProgramClass::CatM_Layer(int layer) const { return byteAt(DATA, layerField(layer, Layer::CatM)); }
int ObjProgramClass::FUN_FX_Layer_Type(int layer) const { return byteAt(DATA, layerField(layer, Layer::FXMode)); }
int ObjProgramClass::FUN_FX_Layer_Route(int layer) const { return byteAt(DATA, layerField(layer, Layer::FXRoute)); }

int ObjProgramClass::FUN_FX_Layer_ID(int layer) const
{
    const qsizetype at = layerField(layer, Layer::FXChain);
    return fits(DATA, at, 2) ? byteAt(DATA, at) * 256 + byteAt(DATA, at + 1) : 0;
}

int ObjProgramClass::FUN_Alg_Layer_ID(int layer) const
{
    const qsizetype high = layerField(layer, Layer::AlgHigh);
    const qsizetype low = layerField(layer, Layer::AlgLow);
    return fits(DATA, high, 1) && fits(DATA, low, 1) ? byteAt(DATA, high) * 256 + byteAt(DATA, low) : 0;
}

// The records and the blocks behind them are rebuilt around the layer end
// byte: it stands behind the last record below 32 layers and not at 32, so
// OF_Info keeps finding the info block after any insert or delete.
namespace {

// The image with its records from first on replaced: front, records, the end
// byte when fewer than 32 layers remain, then the blocks behind the old end.
QByteArray rebuilt(const QByteArray& image, const QByteArray& records, int layers, char endByte, qsizetype tailAt)
{
    QByteArray result = image.left(LayersAt) + records;
    if (layers < MaxLayers)
        result += endByte;
    result += image.mid(tailAt);
    return result;
}

// The layer end byte the image carries, 0 where it carries none.
char endByteOf(const QByteArray& image, int layers)
{
    const qsizetype infoAt = InfoAt(image);
    return infoAt == LayerAt(layers) + 1 ? image.at(LayerAt(layers)) : '\0';
}

} // namespace

void ObjProgramClass::Layer_Insert(int layer)
{
    const int count = FUN_Layer_Count();
    const qsizetype infoAt = InfoAt(DATA);
    // The image must hold its records and end byte whole to move them.
    if (!OK() || count >= MaxLayers || DATA.size() < infoAt)
        return;
    const int at = std::clamp(layer, 0, count);
    const QByteArray added = GET_Layer(0);
    if (added.size() < LayerLength)
        return;
    QByteArray records = DATA.mid(LayersAt, LayerLength * qsizetype(count));
    records.insert(qsizetype(LayerLength) * at, added);
    DATA = rebuilt(DATA, records, count + 1, endByteOf(DATA, count), infoAt);
    Change_Layer_Count(count + 1);
    Stamp_Version_Layer(at);
}

void ObjProgramClass::Layer_Delete(int layer)
{
    const int count = FUN_Layer_Count();
    const qsizetype infoAt = InfoAt(DATA);
    // A program keeps at least one layer; a count past 32 is no layer list
    // to cut from.
    if (!OK() || count < 2 || count > MaxLayers || DATA.size() < infoAt)
        return;
    const int at = std::clamp(layer, 0, count - 1);
    QByteArray records = DATA.mid(LayersAt, LayerLength * qsizetype(count));
    records.remove(qsizetype(LayerLength) * at, LayerLength);
    DATA = rebuilt(DATA, records, count - 1, endByteOf(DATA, count), infoAt);
    Change_Layer_Count(count - 1);
}
