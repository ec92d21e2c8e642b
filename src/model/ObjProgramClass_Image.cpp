// The stored program as a whole and its front part: name, categories,
// switches, version stamps, the common and organ blocks.
#include "model/ObjProgramClass.h"

#include "app/Declaration_Module_Objects.h"
#include "midi/MIDI_codec_Module.h"
#include "model/BlockBytes.h"
#include "model/NQ4Class.h"
#include "model/StoredProgramImage.h"

namespace {

using namespace ProgramImage;
using BlockBytes::byteAt;
using BlockBytes::fits;
using BlockBytes::putByte;

constexpr int TemplateProgram = 999;

// Copies the block's first length bytes over the image at at, only when
// both hold them whole.
bool overwrite(QByteArray& image, qsizetype at, const QByteArray& block, qsizetype length)
{
    // All checks come before the write, so a refused block leaves the image untouched; surplus
    // bytes of a longer block are ignored.
    if (image.isEmpty() || block.size() < length || !fits(image, at, length))
        return false;
    // As many bytes go in as come out, so the blocks behind keep their positions.
    image.replace(at, length, block.left(length));
    return true;
}

} // namespace

void ObjProgramClass::NEW_Program()
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const ObjProgramClass* templ = store ? store->Program.find(TemplateProgram) : nullptr;
    // Without a template the image becomes empty and ReName returns at its size check. The rename
    // works on this copy, so the store's template keeps its name.
    CopyFrom(templ ? templ->DATA : QByteArray());
    ReName(QByteArrayLiteral("INITIAL"));
}

void ObjProgramClass::ReName(const QByteArray& name)
{
    if (DATA.size() < NameLength)
        return;
    // The cut to 20 bytes keeps the fill count from going negative: "INITIAL" has 7 bytes and gets
    // 13 zeros, which also clear the tail of a longer old name.
    QByteArray field = name.left(NameLength);
    field.append(QByteArray(NameLength - field.size(), '\0'));
    DATA.replace(0, NameLength, field);
}

int ObjProgramClass::CatM() const { return byteAt(DATA, CatMAt); }
int ObjProgramClass::CatS() const { return byteAt(DATA, CatSAt); }
void ObjProgramClass::ReCatM(int category) { putByte(DATA, CatMAt, category); }
void ObjProgramClass::ReCatS(int category) { putByte(DATA, CatSAt, category); }
int ObjProgramClass::FUN_Layer_Count() const { return byteAt(DATA, LayerCountAt); }
// Only the count byte changes; no layer record is added or removed.
void ObjProgramClass::Change_Layer_Count(int count) { putByte(DATA, LayerCountAt, count); }
bool ObjProgramClass::DW6on() const { return fits(DATA, ModeAt, 1) && byteAt(DATA, ModeAt) == OrganMode; }
bool ObjProgramClass::GlobalsON() const { return (byteAt(DATA, SwitchesAt) & GlobalsBit) != 0; }

void ObjProgramClass::Set_GlobalsON(bool on)
{
    // The other seven bits of the byte must go back as they were read.
    const int switches = byteAt(DATA, SwitchesAt);
    putByte(DATA, SwitchesAt, on ? switches | GlobalsBit : switches & ~GlobalsBit);
}

void ObjProgramClass::Stamp_Version()
{
    static const QByteArray stamps = QByteArrayLiteral("NQ4\x04\x05NQ4\x03\x03");
    overwrite(DATA, StampAt, stamps, stamps.size());
}

int ObjProgramClass::OF_Layer(int layer) { return int(LayerAt(layer)); }

int ObjProgramClass::OF_Info() const { return int(InfoAt(DATA)); }

QByteArray ObjProgramClass::GET_Common() const { return Slice(DATA, CommonAt, CommonLength); }

QByteArray ObjProgramClass::EXPORT_Common() const
{
    if (!OK())
        return {};
    // 133 bytes are 19 groups of 7, packed to 152 bytes plus F7; with the name in front that makes
    // 173.
    return DATA.left(NameLength) + MIDI_codec_Module::Data_Pack(GET_Common());
}

void ObjProgramClass::IMPORT_Common(const QByteArray& data)
{
    // The common block goes first because it alone can be refused for its length; name and stamps
    // must not change without it.
    if (!overwrite(DATA, CommonAt, MIDI_codec_Module::Data_Unpack(data.mid(NameLength)), CommonLength))
        return;
    ReName(data.left(NameLength));
    // Stamped last: bytes 25 to 29 belong to the stamps and to the common block, which has just
    // overwritten them.
    Stamp_Version();
}

void ObjProgramClass::SET_Common(const QByteArray& name, const QByteArray& common)
{
    if (!overwrite(DATA, CommonAt, common, CommonLength))
        return;
    ReName(name);
    Stamp_Version();
}

QByteArray ObjProgramClass::GET_DW6() const { return Slice(DATA, OrganAt, OrganLength); }

QByteArray ObjProgramClass::EXPORT_DW6() const
{
    if (!OK())
        return {};
    return MIDI_codec_Module::Data_Pack(GET_DW6());
}

void ObjProgramClass::IMPORT_DW6(const QByteArray& packed) { SET_DW6(MIDI_codec_Module::Data_Unpack(packed)); }

void ObjProgramClass::SET_DW6(const QByteArray& organ)
{
    // The organ block's first byte is byte 157, also the common block's last, so this write sets
    // the program mode that DW6on reads.
    if (overwrite(DATA, OrganAt, organ, OrganLength))
        Stamp_Version_DW6();
}
