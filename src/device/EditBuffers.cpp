#include "device/EditBuffers.h"

#include "device/DumpOpcodes.h"
#include "device/ProtocolNumbers.h"
#include "midi/ProtocolIds.h"

#include <array>

namespace EditBuffers {

namespace {

constexpr int Channels = 16;

// The parameter pages that address a channel's program: its common block
// (and the arpeggiator and virtual parameters it holds), its layers, its
// organ-mode block and its layers' algorithms.
constexpr std::array<int, 4> ProgramPages{1, 2, 3, 11};

// A dump message's bytes after the five header bytes: type, number (two
// bytes), source, part, index, opcode.
constexpr int TypeAt = 5;
constexpr int SourceAt = 8;
constexpr int OpcodeAt = 11;

std::array<bool, Channels> edited{};
std::array<bool, Channels> ownCopy{};
int quiet = 0;

bool validChannel(int channel) { return channel >= 0 && channel < Channels; }

// The channel, where this is its first edit since it was given a program;
// -1 otherwise.
int mark(int channel)
{
    if (quiet != 0 || !validChannel(channel) || edited[std::size_t(channel)])
        return -1;
    edited[std::size_t(channel)] = true;
    return channel;
}

// A block into a channel's program or one of its layer algorithms; a
// request (opcode 0) or a store of the buffer into a number changes nothing
// the keyboard plays.
bool blockIntoEditBuffer(const QByteArray& m)
{
    if (m.size() <= OpcodeAt || quint8(m[0]) != 0xF0 || quint8(m[1]) != ProtocolIds::Manufacturer)
        return false;
    const int type = quint8(m[TypeAt]);
    const int source = quint8(m[SourceAt]);
    const int opcode = quint8(m[OpcodeAt]);
    return (type == DumpType::Program || type == DumpType::Algorithm) && validChannel(source)
        && (opcode == Model_Module::OpBlock || opcode == Model_Module::OpBlockMore
            || opcode == Model_Module::OpLayerAfterAlg);
}

} // namespace

int SentParameter(int channel, int page)
{
    for (const int programPage : ProgramPages)
        if (page == programPage)
            return mark(channel);
    return -1;
}

int SentSysex(const QByteArray& message)
{
    return blockIntoEditBuffer(message) ? mark(quint8(message[SourceAt])) : -1;
}

void Loaded(int channel)
{
    if (!validChannel(channel))
        return;
    edited[std::size_t(channel)] = false;
    ownCopy[std::size_t(channel)] = false;
}

void Stored(int channel)
{
    if (validChannel(channel))
        edited[std::size_t(channel)] = false;
}

bool Edited(int channel) { return validChannel(channel) && edited[std::size_t(channel)]; }

void PlaysOwnCopy(int channel, bool own)
{
    if (validChannel(channel))
        ownCopy[std::size_t(channel)] = own;
}

bool OwnCopy(int channel) { return validChannel(channel) && ownCopy[std::size_t(channel)]; }

NotAnEdit::NotAnEdit() { ++quiet; }
NotAnEdit::~NotAnEdit() { --quiet; }

void Reset()
{
    edited.fill(false);
    ownCopy.fill(false);
    quiet = 0;
}

} // namespace EditBuffers
