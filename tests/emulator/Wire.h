#pragma once

// The keyboard's framing, written from the protocol's byte tables on the
// keyboard's side: what it reads from the editor and what it answers. Only the
// 7-in-8 codec is shared with the editor (it is checked against hand-made
// vectors of its own).

#include "emulator/Emulator.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace rt9emu::wire {

inline constexpr int Manufacturer = 0x7D;
inline constexpr int DeviceId = 0x00;
inline constexpr int End = 0xF7;

// Dump message fields (0-based byte positions).
inline constexpr int TypeAt = 5;
inline constexpr int NumberHighAt = 6;
inline constexpr int NumberLowAt = 7;
inline constexpr int SourceAt = 8;
inline constexpr int PartAt = 9;
inline constexpr int IndexAt = 10;
inline constexpr int OpcodeAt = 11;
inline constexpr int DataAt = 12;
inline constexpr int BareLength = 13;   // header, seven fields, F7

inline constexpr int StoredSource = 32;

// Opcodes the editor sends, and the statuses the keyboard answers with.
enum Opcode : int { Request = 0, SendLast = 1, SendMore = 3, SendAfterAlgorithm = 5, Store = 17, Delete = 18 };
enum Status : int {
    Accepted = 0,
    Data = 1,
    // The keyboard's refusal codes for dump messages.
    RefusedSize = 2,      // a block of the wrong size
    RefusedAddress = 3,   // a type, part or number the keyboard has no block for
    RefusedMissing = 4,   // a stored object that is not there (delete)
    RefusedStore = 8,     // a store the keyboard cannot do
    // Closes the keyboard's answer to a request for a channel's edited chain.
    ChainAnswered = 36,
};

// The family and model identifiers a model answers the identity request with.
struct Identity {
    int familyLow;
    int familyHigh;
    int modelLow;
    int modelHigh;
};
Identity identityOf(Model model);

// F0, manufacturer, family, model, device id: the first five bytes of every
// device message of the model (the RT9's for the older family, which the
// editor never talks to past the identity check).
QByteArray headerOf(Model model);

// F0 7E <any id> 06 01 F7.
bool isIdentityRequest(const QByteArray& message);
// F0 7E 7F 06 02, manufacturer, family low/high, model low/high, the four
// version bytes, F7: 15 bytes.
QByteArray identityReply(Model model, const QByteArray& version);

// The seven fields after the header of a dump message.
struct Address {
    int type = 0;
    int number = 0;
    int source = 0;
    int part = 0;
    int index = 0;
    bool stored() const { return source == StoredSource; }
};

struct Dump {
    Address address;
    int opcode = 0;
    QByteArray data;   // bytes 12 to the one before F7 (empty for 13-byte messages)
};

// A dump message: F0, at least 13 bytes, F7 last, byte 5 not an
// object-transfer marker. Anything else gives nothing.
std::optional<Dump> parseDump(const QByteArray& message);
// The dump messages among messages, in their order; the others left out.
QList<Dump> dumpsAmong(const QList<QByteArray>& messages);

// header, the address, the status, data (unchanged), F7.
QByteArray dumpMessage(const QByteArray& header, const Address& address, int status, const QByteArray& data = {});
// A 13-byte status reply: 0 accepted, any other value but 1 a refusal.
QByteArray statusReply(const QByteArray& header, const Address& address, int status);
// A data reply: status 1, the plain prefix (a name), the block 7-in-8 packed, F7.
QByteArray dataReply(const QByteArray& header, const Address& address, const QByteArray& plain,
                     const QByteArray& block);

// The number of packed bytes that n data bytes travel as: 8 per full group
// of 7, r + 1 for a last group of r.
int packedLength(int n);
QByteArray pack(const QByteArray& block);     // without F7
QByteArray unpack(const QByteArray& packed);  // a closing F7 is dropped

// A signed parameter value from its two 7-bit halves (sent as value + 8192).
inline int parameterValue(int high, int low) { return high * 128 + low - 8192; }

} // namespace rt9emu::wire
