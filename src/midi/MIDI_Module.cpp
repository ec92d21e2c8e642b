#include "midi/MIDI_Module.h"

#include "app/MacModule.h"
#include "device/Model_Module.h"
#include "midi/ProtocolIds.h"
#include "platform/MidiBackend.h"

#include <QPointer>

namespace {

QPointer<MidiBackend> g_backend;

bool* const switches[] = {
    &MIDI_Module::MI_ClockOn,  &MIDI_Module::MI_Update,   &MIDI_Module::VF_SysexOn,
    &MIDI_Module::VF_CCOn,     &MIDI_Module::VF_ClockOn,  &MIDI_Module::VF_NoteOn,
    &MIDI_Module::VF_PRGOn,    &MIDI_Module::VFO_CCOn,    &MIDI_Module::VFO_ClockOn,
    &MIDI_Module::VFO_NoteOn,  &MIDI_Module::VFO_SysexOn, &MIDI_Module::MC_CCOn,
    &MIDI_Module::MC_PrgOn,    &MIDI_Module::MC_ClockOn,  &MIDI_Module::MC_NoteOn,
    &MIDI_Module::MC_SysexOn,  &MIDI_Module::VFO_MIDIINOn, &MIDI_Module::VF_Update,
};

// How many data bytes follow a status byte on the wire: a program change or
// channel pressure takes one, clock and the other real-time bytes none. The
// callers always pass two; the surplus is left out. -1 for no status byte.
int dataBytesAfter(int status)
{
    if (status < 0x80 || status > 0xFF)
        return -1;
    if (status < 0xF0)
        return (status & 0xE0) == 0xC0 ? 1 : 2;
    switch (status) {
    case 0xF1:
    case 0xF3:
        return 1;
    case 0xF2:
        return 2;
    default:
        return 0;
    }
}

} // namespace

namespace MIDI_Module {

MidiBackend* backend() { return g_backend; }

void setBackend(MidiBackend* backend) { g_backend = backend; }

void ReadWriteMIDI(const QString& mode)
{
    const QString path = MacModule::app_pref_path + QLatin1String(MidiSettingsFileName);
    if (MacModule::isMode(mode, "R")) {
        QStringList lines;
        if (!MacModule::ReadTextLines(path, lines))
            return;
        auto line = [&](int number) { return number <= lines.size() ? lines.at(number - 1) : QString(); };
        MIDI_IN_NUMBER = MacModule::LeadingNumber(line(1));
        MIDI_OUT_NUMBER = MacModule::LeadingNumber(line(2));
        MIDI_KBD_NUMBER = MacModule::LeadingNumber(line(3));
        MIDI_IN_STRING = line(4);
        MIDI_KBD_STRING = line(5);
        MIDI_OUT_STRING = line(6);
        for (int i = 0; i < 18; ++i) {
            const QString text = line(7 + i);
            // Line 8 is the one switch that is on unless it says "off".
            *switches[i] = (i == 1) ? text != QLatin1String("off") : text == QLatin1String("on");
        }
    } else if (MacModule::isMode(mode, "W")) {
        QStringList lines{QString::number(MIDI_IN_NUMBER), QString::number(MIDI_OUT_NUMBER),
                          QString::number(MIDI_KBD_NUMBER), MIDI_IN_STRING, MIDI_KBD_STRING,
                          MIDI_OUT_STRING};
        for (bool* s : switches)
            lines << QLatin1String(*s ? "on" : "off");
        MacModule::WriteTextLines(path, lines);
    }
}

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
    const int count = dataBytesAfter(status);
    if (count < 0 || !g_backend || !g_backend->isAvailable())
        return;
    QByteArray message(1, char(status));
    if (count >= 1)
        message.append(char(data1 & 0x7F));
    if (count >= 2)
        message.append(char(data2 & 0x7F));
    g_backend->send(message);
}

void Send_Sysex(const QByteArray& message)
{
    if (!g_backend || !g_backend->isAvailable())
        return;
    g_backend->send(message);
}

} // namespace MIDI_Module
