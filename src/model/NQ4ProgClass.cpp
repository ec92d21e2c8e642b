#include "model/NQ4ProgClass.h"

#include "app/MacModule.h"
#include "device/ProtocolNumbers.h"
#include "device/Write_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/BlockBytes.h"
#include "model/NQ4Class.h"
#include "model/StoredProgramImage.h"

#include <algorithm>

namespace {

constexpr int LayerSlots = NQ4ProgClass::LayerSlots;

bool validLayer(int layer) { return layer >= 0 && layer < LayerSlots; }

// The information, virtual parameter and arpeggiator blocks travel behind a
// 4-byte header (0, 0, length high, length low) that receivers drop unread.
constexpr qsizetype BlockHeaderLength = 4;

// Bytes a short block does not hold read as 0.
using BlockBytes::byteAt;

int wordAt(const QByteArray& block, qsizetype at) { return byteAt(block, at) * 256 + byteAt(block, at + 1); }

QByteArray withoutHeader(const QByteArray& data)
{
    return MIDI_codec_Module::Data_Unpack(data).mid(BlockHeaderLength);
}

QByteArray upToZero(const QByteArray& text)
{
    const qsizetype zero = text.indexOf('\0');
    return zero < 0 ? text : text.left(zero);
}

// The block made exactly length bytes long, so that the fixed positions of
// the stored-program image hold whatever the block holds.
QByteArray fitted(QByteArray block, qsizetype length)
{
    block.truncate(length);
    if (block.size() < length)
        block.append(length - block.size(), '\0');
    return block;
}

// Where information record n starts, or -1 when the block holds no record n.
qsizetype infoRecordAt(const QByteArray& block, int n)
{
    if (n < 0)
        return -1;
    const int count = wordAt(block, 2);
    qsizetype at = 4;
    for (int index = 0; index < count && at < block.size(); ++index) {
        if (index == n)
            return at;
        at += 8 + wordAt(block, at + 6);
    }
    return -1;
}

} // namespace

NQ4ProgClass::NQ4ProgClass() { LayerName.fill(QByteArray(20, '\0')); }

int NQ4ProgClass::layersInUse() const { return std::clamp(ProgramLayerNo, 0, 32); }

// ---- Names -----------------------------------------------------------------

QByteArray NQ4ProgClass::ProgramName() const { return upToZero(pName); }

void NQ4ProgClass::Rename(const QByteArray& name) { pName = name; }

void NQ4ProgClass::SetAlgData(int layer, const QByteArray& text)
{
    if (validLayer(layer))
        Alg_Data[std::size_t(layer)] = text;
}

QByteArray NQ4ProgClass::AlgData(int layer) const
{
    return validLayer(layer) ? Alg_Data[std::size_t(layer)] : QByteArray();
}

// ---- Unpacking -------------------------------------------------------------

void NQ4ProgClass::Unpack_Common(const QByteArray& data)
{
    if (data.size() <= NameBytes::Field)
        return;
    CopyFrom_Common(data.left(NameBytes::Field), MIDI_codec_Module::Data_Unpack(data.mid(NameBytes::Field)));
}

void NQ4ProgClass::Unpack_DW6(const QByteArray& data) { DAT_K = MIDI_codec_Module::Data_Unpack(data); }

void NQ4ProgClass::Unpack_Layer(int layer, const QByteArray& data)
{
    if (validLayer(layer))
        Set_Layer(layer, MIDI_codec_Module::Data_Unpack(data));
}

void NQ4ProgClass::Unpack_Info(const QByteArray& data) { DAT_I = withoutHeader(data); }

void NQ4ProgClass::Unpack_VPTB(const QByteArray& data) { DAT_VPS = withoutHeader(data); }

void NQ4ProgClass::Unpack_Arp(const QByteArray& data) { DAT_ARP = withoutHeader(data); }

void NQ4ProgClass::Unpack_Extra(const QByteArray& data) { DAT_EX = MIDI_codec_Module::Data_Unpack(data); }

// ---- Layers ----------------------------------------------------------------

void NQ4ProgClass::Set_Layer(int layer, const QByteArray& record)
{
    if (!validLayer(layer))
        return;
    LAY_X[std::size_t(layer)].SETLayer(OwnChannel(), layer, record);
    Set_LayerDataEXP(layer);
}

QByteArray NQ4ProgClass::PackLayer(int layer) const
{
    if (!validLayer(layer))
        return {};
    const QByteArray record = LAY_X[std::size_t(layer)].Collect_Layer(OwnChannel(), layer);
    if (record.isEmpty())
        return {};
    return MIDI_codec_Module::Data_Pack(record);
}

// ---- Packing ---------------------------------------------------------------

QByteArray NQ4ProgClass::PackCommon() const
{
    QByteArray name = MacModule::FixName(pName);
    MacModule::NameStrN(name, NameBytes::Field);
    return name + MIDI_codec_Module::Data_Pack(DAT_C);
}

QByteArray NQ4ProgClass::PackDW6() const { return MIDI_codec_Module::Data_Pack(DAT_K); }

QByteArray NQ4ProgClass::Pack_Info() const
{
    return MIDI_codec_Module::Data_Pack(Write_Module::IPVP_Header(DAT_I) + DAT_I);
}

QByteArray NQ4ProgClass::Pack_VPS() const
{
    return MIDI_codec_Module::Data_Pack(Write_Module::IPVP_Header(DAT_VPS) + DAT_VPS);
}

// ---- Copies ----------------------------------------------------------------

void NQ4ProgClass::CopyFrom_Common(const QByteArray& name, const QByteArray& block)
{
    pName = upToZero(name);
    DAT_C = QByteArray(block.constData(), block.size());
    SetCommonEXP();
}

void NQ4ProgClass::CopyFrom_DW6(const QByteArray& block) { DAT_K = QByteArray(block.constData(), block.size()); }
void NQ4ProgClass::CopyFrom_Info(const QByteArray& block) { DAT_I = QByteArray(block.constData(), block.size()); }
void NQ4ProgClass::CopyFrom_VPS(const QByteArray& block) { DAT_VPS = QByteArray(block.constData(), block.size()); }
void NQ4ProgClass::CopyFrom_ARP(const QByteArray& block) { DAT_ARP = QByteArray(block.constData(), block.size()); }
void NQ4ProgClass::CopyFrom_PAD(const QByteArray& block) { DAT_PAD = QByteArray(block.constData(), block.size()); }

void NQ4ProgClass::CopyFrom_Layer(int layer, const QByteArray& record)
{
    Set_Layer(layer, QByteArray(record.constData(), record.size()));
}

void NQ4ProgClass::CopyFrom_NQ4ProgClass(const NQ4ProgClass& other)
{
    if (&other == this)
        return;
    CopyFrom_Common(other.pName, other.DAT_C);
    CopyFrom_DW6(other.DAT_K);
    for (int layer = 0; layer < layersInUse(); ++layer)
        CopyFrom_Layer(layer, other.LAY_X[std::size_t(layer)].MLbL);
    CopyFrom_Info(other.DAT_I);
    CopyFrom_VPS(other.DAT_VPS);
    CopyFrom_ARP(other.DAT_ARP);
    CopyFrom_PAD(other.DAT_PAD);
}

void NQ4ProgClass::CopyFrom_Obj(const ObjProgramClass& stored)
{
    // An image without a whole common block gives no program: copying it
    // would leave a program with no layer count and no name.
    const QByteArray common = ProgramImage::GET_Common(stored);
    if (common.size() < ProgramImage::CommonLength)
        return;
    CopyFrom_Common(stored.DATA.left(NameBytes::Field), common);
    CopyFrom_DW6(ProgramImage::GET_DW6(stored));
    for (int layer = 0; layer < layersInUse(); ++layer)
        CopyFrom_Layer(layer, ProgramImage::GET_Layer(stored, layer));
    CopyFrom_Info(ProgramImage::GET_Info(stored));
    CopyFrom_VPS(ProgramImage::GET_VPS(stored));
    CopyFrom_ARP(ProgramImage::GET_ARP(stored));
    CopyFrom_PAD(ProgramImage::GET_PAD(stored));
}

QByteArray NQ4ProgClass::Render_Obj() const
{
    QByteArray image = pName;
    MacModule::NameStrN(image, NameBytes::Field);
    image += "NQ4";
    image += char(4);
    image += char(5);
    // The common block, the organ block and the layer records sit at fixed
    // positions the reader counts on: a block of another length is cut or
    // filled with zero bytes to its place, so that one short block cannot
    // shift every block after it. Blocks of the keyboard's sizes go whole.
    if (!DAT_C.isEmpty() || !DAT_K.isEmpty() || layersInUse() > 0) {
        image += fitted(DAT_C, ProgramImage::CommonLength);
        image += fitted(DAT_K.mid(1), ProgramImage::OrganLength - 1);
    }
    for (int layer = 0; layer < layersInUse(); ++layer)
        image += fitted(LAY_X[std::size_t(layer)].MLbL, ProgramImage::LayerLength);
    // The layer list ends in one 0 whatever the layer count; the reader
    // expects it there, also after 32 layers.
    image += char(0);
    image += DAT_I;
    image += DAT_VPS;
    image += DAT_ARP;
    image += DAT_PAD;
    return image;
}

// ---- Virtual parameter and information accessors ---------------------------

int NQ4ProgClass::VP_Version_IP() const { return wordAt(DAT_I, 0); }
int NQ4ProgClass::VP_Item_Count_IP() const { return wordAt(DAT_I, 2); }

int NQ4ProgClass::VP_ip_Cnt_No(int n) const
{
    const qsizetype at = infoRecordAt(DAT_I, n);
    return at < 0 ? 0 : wordAt(DAT_I, at + 2);
}

int NQ4ProgClass::VP_ip_Cnt_Val(int n) const
{
    const qsizetype at = infoRecordAt(DAT_I, n);
    if (at < 0)
        return 0;
    const int controller = wordAt(DAT_I, at + 4);
    return controller > 127 ? -1 : controller;
}

QByteArray NQ4ProgClass::VP_ip_String(int n) const
{
    const qsizetype at = infoRecordAt(DAT_I, n);
    if (at < 0)
        return {};
    const int length = wordAt(DAT_I, at + 6);
    QByteArray text = DAT_I.mid(at + 8, length);
    // A closing control character (a zero byte, mostly) is not part of the
    // text; it is looked for where the record says the text ends.
    if (length > 0 && byteAt(DAT_I, at + 8 + length - 1) < 15 && text.size() == length)
        text.chop(1);
    return text;
}

int NQ4ProgClass::VP_Version_VP() const { return wordAt(DAT_VPS, 0); }
int NQ4ProgClass::VP_Item_Count_VP() const { return wordAt(DAT_VPS, 2); }

namespace {

int vpRecordByte(const QByteArray& block, int n, int byte)
{
    if (n < 0 || n >= wordAt(block, 2))
        return 0;
    return byteAt(block, 4 + 4 * qsizetype(n) + byte);
}

} // namespace

int NQ4ProgClass::VP_vp_subsystem(int n) const { return vpRecordByte(DAT_VPS, n, 0); }
int NQ4ProgClass::VP_vp_control_id(int n) const { return vpRecordByte(DAT_VPS, n, 1); }
int NQ4ProgClass::VP_vp_midi_cc(int n) const { return vpRecordByte(DAT_VPS, n, 3); }

int NQ4ProgClass::VP_MostCount() const { return std::max(VP_Item_Count_IP(), VP_Item_Count_VP()); }
