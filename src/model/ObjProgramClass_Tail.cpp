// The blocks behind a stored program's layers (info, virtual-parameter,
// arpeggiator, pad): found, measured, cut, replaced and packed, and the
// single fields of the info and virtual-parameter blocks.
#include "model/ObjProgramClass.h"

#include "device/Write_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/BlockBytes.h"
#include "model/StoredProgramImage.h"

#include <algorithm>

namespace {

using namespace ProgramImage;
using BlockBytes::byteAt;
using BlockBytes::fits;
using BlockBytes::u16At;

// Header and block, packed: how a block travels inside a dump message.
QByteArray payload(const QByteArray& block)
{
    return MIDI_codec_Module::Data_Pack(Write_Module::IPVP_Header(block) + block);
}

// The block a payload carries: unpacked, its length header dropped. The
// header's length is not compared with what follows.
QByteArray carried(const QByteArray& payload)
{
    return MIDI_codec_Module::Data_Unpack(payload).mid(BlockHeaderLength);
}

int wordAt(const QByteArray& block, qsizetype at) { return byteAt(block, at) * 256 + byteAt(block, at + 1); }

} // namespace

int ObjProgramClass::Len_Info() const { return int(InfoLength(DATA, InfoAt(DATA))); }
int ObjProgramClass::OF_VPS() const { return int(VPSAt(DATA)); }
int ObjProgramClass::Len_VPS() const { return int(VPSLength(DATA, VPSAt(DATA))); }
int ObjProgramClass::OF_ARP() const { return int(ArpAt(DATA)); }
int ObjProgramClass::Len_ARP() const { return OK() ? int(ArpLength(DATA, ArpAt(DATA))) : 0; }
int ObjProgramClass::OF_PAD() const { return int(PadAt(DATA)); }

QByteArray ObjProgramClass::GET_Info() const { return OK() ? Slice(DATA, OF_Info(), Len_Info()) : QByteArray(); }
QByteArray ObjProgramClass::GET_VPS() const { return OK() ? Slice(DATA, OF_VPS(), Len_VPS()) : QByteArray(); }
QByteArray ObjProgramClass::GET_ARP() const { return OK() ? Slice(DATA, OF_ARP(), Len_ARP()) : QByteArray(); }
QByteArray ObjProgramClass::GET_PAD() const { return OK() ? Slice(DATA, OF_PAD(), Len_PAD()) : QByteArray(); }

QByteArray ObjProgramClass::PACK_Info_Data() const { return OK() ? payload(GET_Info()) : QByteArray(); }
QByteArray ObjProgramClass::PACK_VirTable_Data() const { return OK() ? payload(GET_VPS()) : QByteArray(); }

QByteArray ObjProgramClass::PACK_Arp_Data(bool stateOn) const
{
    if (!OK())
        return {};
    QByteArray block = GET_ARP();
    if (stateOn)
        BlockBytes::putByte(block, Arp::State, 1);
    // The header gives the length of what follows it, also when the image
    // ends inside the block.
    return payload(block);
}

// The new block goes where the old one was; the blocks behind it keep their
// content and follow it directly.
bool ObjProgramClass::replaceBlock(qsizetype at, qsizetype length, const QByteArray& block)
{
    // A block too short for its version and count would leave the blocks
    // behind unreadable.
    if (!OK() || DATA.size() < at || block.size() < BlockHeaderLength)
        return false;
    DATA = DATA.left(at) + block + DATA.mid(at + length);
    return true;
}

void ObjProgramClass::IMPORT_Info(const QByteArray& payload) { SET_Info(carried(payload)); }

void ObjProgramClass::SET_Info(const QByteArray& block)
{
    if (replaceBlock(OF_Info(), Len_Info(), block))
        Stamp_Version_Info();
}

void ObjProgramClass::IMPORT_VirPar(const QByteArray& payload) { replaceBlock(OF_VPS(), Len_VPS(), carried(payload)); }

void ObjProgramClass::Stamp_Version_Info()
{
    const qsizetype at = OF_Info();
    if (!fits(DATA, at, 2))
        return;
    DATA[at] = char(1);
    DATA[at + 1] = char(2);
}

QByteArray ObjProgramClass::get_ARP_Type() const
{
    const qsizetype at = OF_ARP();
    if (!OK() || !fits(DATA, at + Arp::Mode, 1))
        return {};
    switch (byteAt(DATA, at + Arp::Mode)) {
    case 0: return QByteArrayLiteral("CLASSIC");
    case Arp::StepSequencer:
        if (!fits(DATA, at + Arp::Steps, 1))
            return {};
        return QByteArrayLiteral("STEP SEQ  ") + QByteArray::number(byteAt(DATA, at + Arp::Steps));
    default: return {};
    }
}

// ---- Single fields of the info and virtual-parameter blocks -----------------
// Read straight from the image at the blocks' starts; a field the image does
// not reach reads as 0 (the empty text).

int ObjProgramClass::VP_Version_IP() const { return OK() ? wordAt(DATA, OF_Info()) : 0; }
int ObjProgramClass::VP_Item_Count_IP() const { return OK() ? wordAt(DATA, OF_Info() + 2) : 0; }

int ObjProgramClass::VP_ip_Cnt_No(int index) const
{
    const qsizetype at = OK() ? InfoRecordAt(DATA, OF_Info(), index) : -1;
    return at < 0 ? 0 : wordAt(DATA, at + 2);
}

int ObjProgramClass::VP_ip_Cnt_Val(int index) const
{
    const qsizetype at = OK() ? InfoRecordAt(DATA, OF_Info(), index) : -1;
    if (at < 0)
        return 0;
    const int controller = wordAt(DATA, at + 4);
    return controller >= 128 ? -1 : controller;
}

QByteArray ObjProgramClass::VP_ip_String(int index) const
{
    const qsizetype at = OK() ? InfoRecordAt(DATA, OF_Info(), index) : -1;
    if (at < 0)
        return {};
    const int length = wordAt(DATA, at + 6);
    QByteArray text = Slice(DATA, at + InfoRecordHead, length);
    // One closing control byte (a zero byte, mostly) is not part of the
    // text; it is looked for only where the record says the text ends.
    if (length > 0 && text.size() == length && byteAt(text, length - 1) < 15)
        text.chop(1);
    return text;
}

int ObjProgramClass::VP_Version_VP() const { return OK() ? wordAt(DATA, OF_VPS()) : 0; }
int ObjProgramClass::VP_Item_Count_VP() const { return OK() ? wordAt(DATA, OF_VPS() + 2) : 0; }

int ObjProgramClass::vpEntryByte(int index, int field) const
{
    if (index < 0 || index >= VP_Item_Count_VP())
        return 0;
    return byteAt(DATA, OF_VPS() + BlockHeaderLength + qsizetype(VPSEntryLength) * index + field);
}

int ObjProgramClass::VP_vp_subsystem(int index) const { return vpEntryByte(index, 0); }
int ObjProgramClass::VP_vp_control_id(int index) const { return vpEntryByte(index, 1); }
int ObjProgramClass::VP_vp_value(int index) const { return vpEntryByte(index, 2); }
int ObjProgramClass::VP_vp_midi_cc(int index) const { return vpEntryByte(index, 3); }

int ObjProgramClass::VP_MostCount() const { return std::max(VP_Item_Count_IP(), VP_Item_Count_VP()); }
