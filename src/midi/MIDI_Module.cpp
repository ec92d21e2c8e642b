/*
 * Sends the editor's short and system-exclusive messages, logs them and lets the views follow, and
 * keeps the port choice and switches in a settings file. Reading that file also records the port
 * names and numbers it held, and a later write consults this record through NumbersToWrite. POLL
 * starts the connection check by resetting the connection state and then sending the identity
 * request through Send_sysex.
 */
#include "midi/MIDI_Module.h"

#include "app/MacModule.h"
#include "controls/Global_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "device/EditBuffers.h"
#include "device/Model_Module.h"
#include "device/StoreGate.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "midi/ProtocolIds.h"
#include "platform/MidiBackend.h"
#include "tools/TrafficLog.h"

#include <QPointer>

namespace {

// A QPointer does not own the back end and turns null when that object is destroyed, so backend()
// then returns null instead of a dangling pointer.
QPointer<MidiBackend> g_backend;

// The lines of the MIDI settings file: three port numbers, three port names
// and eighteen switches.
constexpr int SettingsLines = 24;

bool* const switches[] = {
    &MIDI_Module::MI_ClockOn,  &MIDI_Module::MI_Update,   &MIDI_Module::VF_SysexOn,
    &MIDI_Module::VF_CCOn,     &MIDI_Module::VF_ClockOn,  &MIDI_Module::VF_NoteOn,
    &MIDI_Module::VF_PRGOn,    &MIDI_Module::VFO_CCOn,    &MIDI_Module::VFO_ClockOn,
    &MIDI_Module::VFO_NoteOn,  &MIDI_Module::VFO_SysexOn, &MIDI_Module::MC_CCOn,
    &MIDI_Module::MC_PrgOn,    &MIDI_Module::MC_ClockOn,  &MIDI_Module::MC_NoteOn,
    &MIDI_Module::MC_SysexOn,  &MIDI_Module::VFO_MIDIINOn, &MIDI_Module::VF_Update,
};

// What the MIDI settings file held as start-up read it: the port names
// (instrument input, controller keyboard, output) and its own numbers.
struct PortsRead {
    QString in, kbd, out;
    MIDI_Module::PortNumbers numbers;
};
std::optional<PortsRead> g_read;

} // namespace

namespace MIDI_Module {

MidiBackend* backend() { return g_backend; }

void setBackend(MidiBackend* backend) { g_backend = backend; }

bool ReadWriteMIDI(const QString& mode, QString* why)
{
    const QString path = MacModule::app_pref_path + QLatin1String(MidiSettingsFileName);
    if (MacModule::isMode(mode, "R")) {
        // The old record goes first, so after a read that fails a write uses the current port
        // numbers. The failure itself still returns true, as only writes report one.
        g_read.reset();
        QStringList lines;
        QList<int> unread;
        if (!MacModule::ReadSettingsLines(path, lines, unread, MacModule::Encoding::Utf8, MacModule::MaxTextLines,
                                          [](int index) { return index < SettingsLines; }))
            return true;
        auto line = [&](int number) { return number <= lines.size() ? lines.at(number - 1) : QString(); };
        // A line that does not read leaves its value as it was; the others
        // are taken.
        auto reads = [&unread](int number) { return !unread.contains(number - 1); };
        auto take = [&](int number, auto& value, auto read) {
            if (reads(number))
                value = read(line(number));
        };
        const auto number = [](const QString& text) { return MacModule::LeadingNumber(text); };
        const auto text = [](const QString& text) { return text; };
        // The numbers run input, output, keyboard, but the names below run input, keyboard,
        // output. The write must list them in the same order.
        take(1, MIDI_IN_NUMBER, number);
        take(2, MIDI_OUT_NUMBER, number);
        take(3, MIDI_KBD_NUMBER, number);
        take(4, MIDI_IN_STRING, text);
        take(5, MIDI_KBD_STRING, text);
        take(6, MIDI_OUT_STRING, text);
        for (int i = 0; i < 18; ++i) {
            // Line 8 is the one switch that is on unless it says "off".
            take(7 + i, *switches[i], [i](const QString& text) {
                return (i == 1) ? text != QLatin1String("off") : text == QLatin1String("on");
            });
        }
        // Taken after all lines are applied, so a line that did not read is recorded with the
        // value already in memory.
        g_read = PortsRead{MIDI_IN_STRING, MIDI_KBD_STRING, MIDI_OUT_STRING,
                           {MIDI_IN_NUMBER, MIDI_OUT_NUMBER, MIDI_KBD_NUMBER}};
    } else if (MacModule::isMode(mode, "W")) {
        const PortNumbers numbers = NumbersToWrite(g_read ? std::optional(g_read->numbers) : std::nullopt);
        QStringList lines{QString::number(numbers.in), QString::number(numbers.out), QString::number(numbers.kbd),
                          MIDI_IN_STRING, MIDI_KBD_STRING, MIDI_OUT_STRING};
        for (bool* s : switches)
            lines << QLatin1String(*s ? "on" : "off");
        return MacModule::WriteSettingsLines(path, lines, MacModule::Encoding::Utf8, why);
    }
    return true;
}

// The names compared come from the MIDI settings file, while the numbers kept come from the
// caller's own file. If that file held input 2 and the same port is now at index 0, 2 is written;
// if another port at index 1 was chosen, 1 is written.
PortNumbers NumbersToWrite(const std::optional<PortNumbers>& read)
{
    PortNumbers now{MIDI_IN_NUMBER, MIDI_OUT_NUMBER, MIDI_KBD_NUMBER};
    if (!read || !g_read)
        return now;
    // An empty name never keeps the old number, since two empty names do not show that the port is
    // the same.
    const auto keep = [](int& number, const QString& name, const QString& atStart, int numberRead) {
        if (!name.isEmpty() && name == atStart)
            number = numberRead;
    };
    keep(now.in, MIDI_IN_STRING, g_read->in, read->in);
    keep(now.out, MIDI_OUT_STRING, g_read->out, read->out);
    keep(now.kbd, MIDI_KBD_STRING, g_read->kbd, read->kbd);
    return now;
}

void ForgetPortsRead() { g_read.reset(); }

QByteArray SYSEX_HEADER()
{
    QByteArray header;
    header.append(char(0xF0));
    header.append(char(ProtocolIds::Manufacturer));
    header.append(char(Model_Module::Family_ID));
    header.append(char(Model_Module::Model_ID));
    header.append(char(Model_Module::Device_ID));
    return header;
}

void Send_CC(int status, int data1, int data2)
{
    MIDI_OSX_Module::MSBMIDIActionOutCC(status, data1, data2);
    TrafficLog::SentChannel(status, data1 & 0x7F, data2 & 0x7F);
    // Sent or not, the views follow it as if it had been received.
    const QByteArray block = QByteArray(1, char(status)) + char(data1 & 0x7F) + char(data2 & 0x7F);
    // Only these two status ranges reach the views; a note on (0x90) is just sent and logged. The
    // block has three bytes even for a program change.
    if (status >= 0xB0 && status <= 0xBF)
        NQ4_MIDI_Module::Accept_CC(block);
    else if (status >= 0xC0 && status <= 0xCF)
        NQ4_MIDI_Module::Accept_PC(block);
}

bool Send_sysex(const QByteArray& message)
{
    // The gate comes first, so a message it holds back leaves SysexSend, the log and the views
    // untouched.
    if (!StoreGate::Pass(message))
        return false;
    MIDI_OSX_Module::MSBMIDIActionOutSYX(message);
    SysexSend = message;
    TrafficLog::Sent(message);
    NQ4_Program_Setup_Module::Show_First_Edit(EditBuffers::SentSysex(message));
    return true;
}

void SetConnectionStatus(const QString& text)
{
    ConnectionStatus = text;
    StatusLine.run(&StatusHooks::Show, text);
}

void POLL()
{
    SetConnectionStatus(QLatin1String(NotConnected));
    // The stage and the flag are set before the request goes out, so that an answer finds the
    // chain at 101 and not at an earlier stage.
    ON_START_Sequence = StartSequence::IdentityRequested;
    Set_OnOffLine(false);
    Send_sysex(QByteArray::fromHex("f07e7f0601f7"));
    PortWatch::Asked();
}

void Set_Silence()
{
    // 176 is 0xB0, so the statuses run from 0xB0 to 0xBF. Each message also passes through
    // Accept_CC, like any other controller sent.
    for (int channel = 0; channel < 16; ++channel)
        Send_CC(176 + channel, 123, 0);
}

// Despite its name, offline is true while the keyboard has answered; POLL clears it to mean not
// connected.
void Set_OnOffLine(bool flag) { Global_Module::offline = flag; }

} // namespace MIDI_Module
