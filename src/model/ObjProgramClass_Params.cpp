// Single program-level settings read and written straight in a stored
// program's image: common parameters by their program-common id, organ
// parameters by their organ id, and the organ parameter message.
#include "model/ObjProgramClass.h"

#include "app/Declaration_Module.h"
#include "device/NRPN_Module_Organ.h"
#include "model/BlockBytes.h"
#include "model/StoredProgramImage.h"

namespace {

using BlockBytes::byteAt;
using BlockBytes::fits;
using BlockBytes::putByte;
using BlockBytes::putPair;

// Below this size an image holds no common block worth reading: every
// common parameter then reads as 0.
constexpr int CommonReadableFrom = 152;

// How a common parameter is kept in its byte (or bytes).
enum class CommonForm {
    Plain,       // the byte as it stands
    Signed,      // a signed byte
    MinusOne,    // 255 stands for -1
    SwitchBit0,  // written whole like MinusOne, read as bit 0 only
    SignedPair,  // sign byte in front of a signed value byte
    Number,      // two bytes, high byte first, starting at the position
    NumberLow,   // the same, but the id names the low byte's position
    Bit,         // one bit of a byte that other ids share
    InvertedBit, // the same, 0 meaning on
    Low7,        // bits 0 to 6
};

struct CommonField {
    CommonForm form = CommonForm::Plain;
    int at = -1; // image position; -1: the id is none of the table's
    int bit = 0;
};

CommonField commonField(int id)
{
    using ProgramImage::CommonAt;
    if ((id >= 61 && id <= 79) || id == 5 || id == 6 || id == 35 || id == 38 || id == 57 || id == 90 || id == 91)
        return {CommonForm::Plain, CommonAt + id};
    if (id >= 40 && id <= 51)
        return {CommonForm::MinusOne, CommonAt + id};
    switch (id) {
    case 765: return {CommonForm::Plain, ProgramImage::LayerCountAt};
    case 37:
    case 53:
    case 58: return {CommonForm::Signed, CommonAt + id};
    case 52: return {CommonForm::SwitchBit0, CommonAt + id};
    case 55: return {CommonForm::SignedPair, 79};
    case 8: return {CommonForm::NumberLow, 32};
    case 84: return {CommonForm::Number, 109};
    case 96: return {CommonForm::Number, 121};
    case 108: return {CommonForm::Number, 133};
    // The effects routing byte: insert output, aux 1 type, aux 2 type.
    case 83: return {CommonForm::Bit, 108, 0};
    case 176: return {CommonForm::Bit, 108, 1};
    case 177: return {CommonForm::Bit, 108, 2};
    // Send levels share their byte with the aux output's pre/post bit.
    case 86: return {CommonForm::Low7, 111};
    case 186: return {CommonForm::Bit, 111, 7};
    case 87: return {CommonForm::Low7, 112};
    case 187: return {CommonForm::Bit, 112, 7};
    case 95: return {CommonForm::Bit, 120, 0};
    case 107: return {CommonForm::Bit, 132, 0};
    // The play switches of byte 61; bits 5 to 7 belong to no id.
    case 102: return {CommonForm::Bit, ProgramImage::SwitchesAt, 0};
    case 104: return {CommonForm::Bit, ProgramImage::SwitchesAt, 1};
    case 100: return {CommonForm::Bit, ProgramImage::SwitchesAt, 2};
    case 105: return {CommonForm::InvertedBit, ProgramImage::SwitchesAt, 3};
    case 103: return {CommonForm::InvertedBit, ProgramImage::SwitchesAt, 4};
    default: return {};
    }
}

// Bit b of a byte becomes v, the bits below it kept; the bits above are
// kept too except for the topmost field (aux 2 type), whose write clears
// bits 3 to 7, and bit 7, which has none above it.
int withBit(int old, int bit, int value)
{
    const int below = old % (1 << bit);
    const int above = old / (1 << (bit + 1));
    return below + (value << bit) + (above << (bit + 1));
}

// Organ ids whose byte keeps a signed value.
bool organSigned(int id)
{
    return (id >= 14 && id <= 22) || id == 24 || id == 25 || (id >= 28 && id <= 37) || (id >= 60 && id <= 65)
        || id == 85;
}

} // namespace

int ObjProgramClass::PAR_GET_Common(int id) const
{
    if (DATA.size() < CommonReadableFrom)
        return 0;
    const CommonField f = commonField(id);
    if (f.at < 0)
        return 0;
    const int byte = byteAt(DATA, f.at);
    switch (f.form) {
    case CommonForm::Plain: return byte;
    case CommonForm::Signed: return BlockBytes::signedByte(byte);
    case CommonForm::MinusOne: return byte == 255 ? -1 : byte;
    case CommonForm::SwitchBit0: return byte % 2;
    case CommonForm::SignedPair: return BlockBytes::signedByte(byteAt(DATA, f.at + 1));
    case CommonForm::Number: return byte * 256 + byteAt(DATA, f.at + 1);
    case CommonForm::NumberLow: return byte * 256 + byteAt(DATA, f.at + 1);
    case CommonForm::Bit: return (byte >> f.bit) % 2;
    case CommonForm::InvertedBit: return (byte >> f.bit) % 2 == 0 ? 1 : 0;
    case CommonForm::Low7: return byte % 128;
    }
    return 0;
}

void ObjProgramClass::PAR_SET_Common(int id, int value)
{
    const CommonField f = commonField(id);
    if (f.at < 0)
        return;
    const int old = byteAt(DATA, f.at);
    switch (f.form) {
    case CommonForm::Plain:
        putByte(DATA, f.at, value);
        break;
    case CommonForm::Signed:
        putByte(DATA, f.at, value < 0 ? value + 256 : value);
        break;
    case CommonForm::MinusOne:
    case CommonForm::SwitchBit0:
        putByte(DATA, f.at, value < 0 ? 255 : value);
        break;
    case CommonForm::SignedPair:
        if (value < 0)
            putPair(DATA, f.at, 255, value + 256);
        else
            putPair(DATA, f.at, 0, value);
        break;
    case CommonForm::Number:
    case CommonForm::NumberLow: {
        // The low byte is what the high byte, as stored, leaves of the value.
        const int high = (value / 256) & 0xFF;
        putPair(DATA, f.at, high, value - 256 * high);
        break;
    }
    case CommonForm::Bit:
        if (f.at == 108 && f.bit == 2) // aux 2 type: the bits above it are cleared
            putByte(DATA, f.at, old % 4 + 4 * value);
        else
            putByte(DATA, f.at, withBit(old, f.bit, value));
        break;
    case CommonForm::InvertedBit: {
        const int mask = 1 << f.bit;
        putByte(DATA, f.at, value == 1 ? (old & ~mask) : (old | mask));
        break;
    }
    case CommonForm::Low7:
        putByte(DATA, f.at, value + 128 * ((old / 128) % 2));
        break;
    }
}

int ObjProgramClass::PAR_GET_DW6(int id) const
{
    if (id < 0 || id >= ProgramImage::OrganLength)
        return 0;
    return byteAt(DATA, ProgramImage::OrganAt + id);
}

void ObjProgramClass::PAR_SET_DW6(int id, int value, bool send)
{
    int sent = value;
    const int at = ProgramImage::OrganAt + id;
    if (id == 5) {
        // The one inverted flag: on is stored as 0.
        sent = value == 0 ? 255 : 0;
        putByte(DATA, at, sent);
    } else if (id >= 7 && id <= 9) {
        sent = value == 1 ? 255 : 0;
        putByte(DATA, at, sent);
    } else if (organSigned(id)) {
        putByte(DATA, at, value < 0 ? value + 256 : value);
    } else if (id == 40) {
        putByte(DATA, at, value);
    }
    // An id the image keeps nothing for still reaches the keyboard.
    if (send)
        Send_NRPN_DW6(Declaration_Module::CUR_CHANNEL, id, sent);
}

void ObjProgramClass::Send_NRPN_DW6(int channel, int id, int value) const
{
    // The message module fills its organ addresses on first use, leaves out
    // an id without an address and splits value + 8192 into its halves.
    NRPN_Module::Send_NRPN_DW6(channel, id, value);
}
