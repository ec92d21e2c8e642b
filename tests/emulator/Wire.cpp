/*
 * Builds and reads the messages the emulated keyboard exchanges with the editor. Replies are
 * assembled from a header, an address and a status, with block data packed into 7-bit bytes first.
 * Incoming bytes go the other way: parseDump splits a dump message into address, opcode and raw
 * data, which stays packed until unpack is called. The functions keep no state, so they can be
 * called in any order.
 */
#include "emulator/Wire.h"

#include "midi/MIDI_codec_Module.h"

namespace rt9emu::wire {

namespace {

// The cast matters where char is signed: 0xF0 would otherwise read as -16 and match none of the
// constants.
int byteAt(const QByteArray& message, int at) { return static_cast<unsigned char>(message[at]); }

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// The older family answers with its family byte in position 7 and the model
// in position 9; every other keyboard uses the low bytes 6 and 8.
constexpr int OlderFamily = 0x05;

} // namespace

Identity identityOf(Model model)
{
    switch (model) {
    case Model::RT9: return {0x0A, 0, 0x02, 0};
    case Model::Tarvo: return {0x0B, 0, 0x01, 0};
    case Model::TarvoSE: return {0x0C, 0, 0x01, 0};
    case Model::OlderTarvo: return {0, OlderFamily, 0, 0x01};
    case Model::NQ4LE: return {0, OlderFamily, 0, 0x02};
    case Model::RT7: return {0, OlderFamily, 0, 0x03};
    case Model::NQ4K: return {0, OlderFamily, 0, 0x04};
    case Model::RT8: return {0, OlderFamily, 0, 0x05};
    case Model::Sevra: return {0, OlderFamily, 0, 0x06};
    case Model::NQ4: return {0, OlderFamily, 0, 0x07};
    case Model::VNex: return {0, OlderFamily, 0, 0x08};
    }
    // Reached only by a value outside the cases above, which gets the RT9's bytes.
    return {0x0A, 0, 0x02, 0};
}

QByteArray headerOf(Model model)
{
    Identity id = identityOf(model);
    // Only the older family has a nonzero high family byte, so this picks it out without listing
    // its models.
    if (id.familyHigh != 0)
        id = identityOf(Model::RT9);
    return bytes({0xF0, Manufacturer, id.familyLow, id.modelLow, DeviceId});
}

bool isIdentityRequest(const QByteArray& message)
{
    return message.size() == 6 && byteAt(message, 0) == 0xF0 && byteAt(message, 1) == 0x7E
        && byteAt(message, 3) == 0x06 && byteAt(message, 4) == 0x01 && byteAt(message, 5) == End;
}

QByteArray identityReply(Model model, const QByteArray& version)
{
    const Identity id = identityOf(model);
    QByteArray reply = bytes({0xF0, 0x7E, 0x7F, 0x06, 0x02, Manufacturer, id.familyLow, id.familyHigh, id.modelLow,
                              id.modelHigh});
    // Longer versions are cut and shorter ones padded, so the reply stays 15 bytes long.
    QByteArray four = version.left(4);
    four.append(QByteArray(4 - four.size(), '\0'));
    return reply + four + char(End);
}

std::optional<Dump> parseDump(const QByteArray& message)
{
    // The length is tested first, since the byte reads here and below index without a check of
    // their own.
    if (message.size() < BareLength || byteAt(message, 0) != 0xF0 || byteAt(message, message.size() - 1) != End)
        return std::nullopt;
    const int type = byteAt(message, TypeAt);
    if (type == 0x5A || type == 0x5B)
        return std::nullopt;
    Dump dump;
    dump.address.type = type;
    // Two 7-bit halves, high first: 08 01 gives 8 * 128 + 1 = 1025.
    dump.address.number = byteAt(message, NumberHighAt) * 128 + byteAt(message, NumberLowAt);
    dump.address.source = byteAt(message, SourceAt);
    dump.address.part = byteAt(message, PartAt);
    dump.address.index = byteAt(message, IndexAt);
    dump.opcode = byteAt(message, OpcodeAt);
    // The extra 1 leaves out F7: a 31-byte message yields 18 data bytes.
    dump.data = message.mid(DataAt, message.size() - DataAt - 1);
    return dump;
}

QList<Dump> dumpsAmong(const QList<QByteArray>& messages)
{
    QList<Dump> dumps;
    for (const QByteArray& m : messages)
        if (const std::optional<Dump> dump = parseDump(m))
            dumps << *dump;
    return dumps;
}

QByteArray dumpMessage(const QByteArray& header, const Address& a, int status, const QByteArray& data)
{
    // The number must lie in 0 to 16383 for both halves to stay below 0x80; 1030 becomes 08 06.
    return header + bytes({a.type, a.number / 128, a.number % 128, a.source, a.part, a.index, status}) + data
        + char(End);
}

QByteArray statusReply(const QByteArray& header, const Address& address, int status)
{
    return dumpMessage(header, address, status);
}

QByteArray dataReply(const QByteArray& header, const Address& address, const QByteArray& plain, const QByteArray& block)
{
    return dumpMessage(header, address, Data, plain + pack(block));
}

int packedLength(int n)
{
    const int rest = n % 7;
    // For 318 bytes: 45 full groups make 360, and the remaining 3 travel as 4, giving 364.
    return n / 7 * 8 + (rest ? rest + 1 : 0);
}

QByteArray pack(const QByteArray& block) { return MIDI_codec_Module::Data_Pack_NoF7(block); }

QByteArray unpack(const QByteArray& packed) { return MIDI_codec_Module::Data_Unpack(packed); }

} // namespace rt9emu::wire
