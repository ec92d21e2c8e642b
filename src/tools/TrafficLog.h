#pragma once

#include "app/ViewSlot.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <functional>

// What the traffic monitor lists, and the texts of its rows. The MIDI
// transport reports each message here as it goes out or comes in; the
// monitor (Debug_SR; open flag Debug_Module::Debug_Win, open from its first
// showing until it closes; no Edit-menu code of its own) holds its hooks while
// it is open, so nothing is kept or drawn while it is closed.
namespace TrafficLog {

// Channel, then the values of controllers 110, 111, 112, 113, 114, 118 and
// 119 of one parameter message.
using ParameterRow = std::array<int, 8>;

struct Hooks {
    // A complete system-exclusive message, F0 to F7.
    std::function<void(const QByteArray&)> RecSysex;
    std::function<void(const QByteArray&)> TrnSysex;
    std::function<void(const ParameterRow&)> PrintNRPN;
    // A channel message: status, data 1, data 2 (0 where the status takes
    // fewer data bytes).
    std::function<void(int, int, int)> RecCC;
    std::function<void(int, int, int)> SendCC;
};

inline ViewSlot<Hooks> Monitor;

// The transport's reports. Every complete system-exclusive message received
// and every channel message received (the packet's first); every
// system-exclusive and channel message handed to the sending side, and each
// parameter message with its whole address, whichever address controllers
// it puts on the wire (the parameter-message log gets these too).
void Received(const QByteArray& sysex);
void Sent(const QByteArray& sysex);
void ReceivedChannel(int status, int data1, int data2);
void SentChannel(int status, int data1, int data2);
void SentParameter(const ParameterRow& row);

// Messages longer than this get "..." after their hex line.
inline constexpr int HexLineBytes = 30;
// The most bytes a description reads.
inline constexpr int DescribedBytes = 20;
// More rows than this and the next message listed, system-exclusive or
// channel, empties the list.
inline constexpr int MaxSysexRows = 50;

// Every byte as two upper-case hex digits and a blank; "..." after a message
// longer than HexLineBytes, whose bytes are all written nonetheless.
QString HexLine(const QByteArray& message);

// The description of a received message from its first bytes (at most
// DescribedBytes): object type, source and part as far as the dump layout
// names them, and the reply status. Empty below 12 bytes.
QString RecDesc(QByteArrayView bytes);
// Sent messages carry opcodes where replies carry a status, so the reply
// reading would mislabel them: they get no description.
QString TrnDesc(QByteArrayView bytes);

// Which channel messages get a row: received from A1 to CF (program changes
// included), sent from A1 to BF.
bool LogsReceivedStatus(int status);
bool LogsSentStatus(int status);
// Status, data 1 and data 2 in upper-case hex without leading zeros.
QString ChannelRowText(int status, int data1, int data2);

} // namespace TrafficLog
