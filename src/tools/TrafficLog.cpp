/*
 * Forwards each message to the traffic monitor's hooks and builds the texts that describe messages
 * in a log. A parameter message may also go to the parameter log, depending on the developer's
 * switch. The text functions work from their arguments alone, and RecDesc reads a dump message by
 * fixed byte offsets, filling a row of fields that it joins at the end.
 */
#include "tools/TrafficLog.h"

#include "device/ProtocolNumbers.h"
#include "tools/Debug_Module.h"
#include "tools/ParameterLog.h"

#include <QStringList>

#include <cstddef>

namespace TrafficLog {

namespace {

// Offsets of the dump message layout, F0 at 0.
constexpr int TypeAt = 5;
constexpr int SourceAt = 8;
constexpr int PartAt = 9;
constexpr int IndexAt = 10;
constexpr int StatusAt = 11;
// A reply long enough to carry its status and no more.
constexpr int StatusReplyLength = 13;
// The shortest message that can be described has 12 bytes, offsets 0 to 11, so that its status can
// be read.
constexpr int DescribedFrom = StatusAt + 1;

// Types the dump types do not name: the system block and the two
// object-transfer kinds as they stand in byte 5.
constexpr int SystemType = 3;
constexpr int ObjectType = 0x5A;
constexpr int ObjectDependencyType = 0x5B;
// The reply statuses: 1 is success, 0 a refusal, anything else an
// acknowledgement with its code.
constexpr int StatusOk = 1;
constexpr int StatusRefused = 0;
// Effect parts read as boxes.
constexpr int FirstBoxPart = ChainPart::FirstBox;
constexpr int LastBoxPart = 32;

constexpr const char* ProgramParts[] = {"Comm", "Layr", "DW6L", "LSum", "Info", "VPT"};
constexpr const char* MasterParts[] = {"MIDI", "FX", "Edit", "Volp"};
constexpr const char* MultiParts[] = {"Base", "FX", "Zone", "Sum"};

// The array is taken by reference so that its length N bounds the part number. A part outside the
// table leaves the field as it was.
template <std::size_t N>
void partName(QString& field, const char* const (&names)[N], int part)
{
    if (part >= 0 && part < int(N))
        field = QLatin1String(names[part]);
}

} // namespace

void Received(const QByteArray& sysex) { Monitor.run(&Hooks::RecSysex, sysex); }
void Sent(const QByteArray& sysex) { Monitor.run(&Hooks::TrnSysex, sysex); }
void ReceivedChannel(int status, int data1, int data2) { Monitor.run(&Hooks::RecCC, status, data1, data2); }
void SentChannel(int status, int data1, int data2) { Monitor.run(&Hooks::SendCC, status, data1, data2); }
void SentParameter(const ParameterRow& row)
{
    Monitor.run(&Hooks::PrintNRPN, row);
    // The log lists only what the developer switched it on for; the monitor
    // lists every message.
    if (Debug_Module::DEBUGNRPN_WIN)
        ParameterLog::Slot.run(&ParameterLog::Hooks::ShowMe, row);
}

QString HexLine(const QByteArray& message)
{
    QString line;
    // Two digits and a blank for each byte, with room for the three closing dots.
    line.reserve(message.size() * 3 + 3);
    for (char byte : message)
        line += QStringLiteral("%1 ").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper();
    if (message.size() > HexLineBytes)
        line += QLatin1String("...");
    return line;
}

QString RecDesc(QByteArrayView bytes)
{
    // This test guards every read below, as the helper that fetches a byte does not check its
    // offset; 11 is the highest one used.
    if (bytes.size() < DescribedFrom)
        return {};
    // The step through uchar keeps bytes from 0x80 up positive where char is signed; 0xFF reads as
    // 255 and not -1.
    auto at = [&](int offset) { return int(uchar(bytes[offset])); };
    QString field[11];
    const int type = at(TypeAt);
    const int part = at(PartAt);
    const int status = at(StatusAt);

    // The object types are named ahead of the length test, so that a bare status reply shows its
    // type too.
    if (type == ObjectType)
        field[4] = QLatin1String("Obj");
    if (type == ObjectDependencyType)
        field[4] = QLatin1String("ObjDep");
    // Success leaves the field empty, 0 gives "ERR" and a status of 5 gives "ACK:  5".
    if (status != StatusOk)
        field[0] = status == StatusRefused ? QStringLiteral("ERR") : QStringLiteral("ACK:  %1").arg(status);

    // Only a length of exactly 13 counts as a bare reply; for any other length the source, type
    // and part are worded as well.
    if (bytes.size() != StatusReplyLength) {
        field[7] = QLatin1String(at(SourceAt) == DumpSource::Stored ? "ROM" : "BUF");
        switch (type) {
        case DumpType::Program:
            field[4] = QLatin1String("Prg");
            partName(field[8], ProgramParts, part);
            break;
        case SystemType:
            field[4] = QLatin1String("Sys");
            break;
        case DumpType::Master:
            field[4] = QLatin1String("MASTER");
            partName(field[8], MasterParts, part);
            break;
        case DumpType::Algorithm:
            field[4] = QLatin1String("Alg");
            // Replaces the "ROM" or "BUF" set above, because for this type the source byte is
            // shown as a channel.
            field[7] = QStringLiteral("Ch:%1").arg(at(SourceAt));
            field[9] = QStringLiteral("Lr:%1").arg(at(IndexAt));
            break;
        case DumpType::Multi:
            field[4] = QLatin1String("Mlt");
            partName(field[8], MultiParts, part);
            // The index byte is shown for zones alone; the other parts leave this field empty.
            if (part == MultiPart::Zone)
                field[9] = QStringLiteral(" no.%1").arg(at(IndexAt));
            break;
        case DumpType::FXPreset:
            field[4] = QLatin1String("FX Pst");
            break;
        case DumpType::FXChain:
            // A part that is neither the base nor a box leaves the type field empty.
            if (part == ChainPart::Base)
                field[4] = QLatin1String("FX Base");
            else if (part >= FirstBoxPart && part <= LastBoxPart)
                field[4] = QLatin1String("FX Box");
            break;
        default:
            break;
        }
    }

    // Empty fields still add their blank, so a text always carries eleven of these separators,
    // even when nothing was recognised.
    QString text;
    for (const QString& f : field)
        text += f + QLatin1Char(' ');
    return text;
}

QString TrnDesc(QByteArrayView) { return {}; }

bool LogsReceivedStatus(int status) { return status >= 0xA1 && status <= 0xCF; }
// The sent range ends at 0xBF, so program changes (0xC0 to 0xCF) pass only the test for received
// messages.
bool LogsSentStatus(int status) { return status >= 0xA1 && status <= 0xBF; }

QString ChannelRowText(int status, int data1, int data2)
{
    // A field width of 0 adds no leading zeros: 0xB0, 7 and 100 give "B0 7 64".
    return QStringLiteral("%1 %2 %3").arg(status, 0, 16).arg(data1, 0, 16).arg(data2, 0, 16).toUpper();
}

} // namespace TrafficLog
