#include "midi/MIDI_OSX_Module.h"

#include "midi/MIDI_Module.h"
#include "midi/MidiBytes.h"
#include "platform/Dialogs.h"
#include "platform/MidiBackend.h"


#include <array>

namespace {

// The name arrays hold indices 1 to 64; ports beyond those are not listed.
constexpr int MaxPorts = 64;

// The client, when it could be created.
MidiBackend* client()
{
    MidiBackend* midi = MIDI_Module::backend();
    return midi && midi->isAvailable() ? midi : nullptr;
}

void listPorts(const QStringList& ports, std::array<QString, 65>& names, int& count, QStringList& real)
{
    count = int(std::min<qsizetype>(ports.size(), MaxPorts));
    real.clear();
    // Names above the count keep what an earlier listing left; every reader
    // stops at the count.
    for (int p = 0; p < count; ++p) {
        names[std::size_t(p) + 1] = ports.at(p);
        real << ports.at(p);
    }
}

// The position of the last listed name equal to the saved one; -1 for none.
int savedPosition(const std::array<QString, 65>& names, int count, const QString& saved)
{
    int position = -1;
    for (int p = 0; p < count; ++p) {
        if (names[std::size_t(p) + 1] == saved)
            position = p;
    }
    return position;
}

// Connects source MIDI_IN_NUMBER or MIDI_KBD_NUMBER to an input port.
// Returns without a change past the first step when the number is not a
// listed position, as an error ends an activation.
void activateInput(int number, std::optional<QString>& current, QString& selected,
                   bool (MidiBackend::*open)(const QString&), void (*deactivate)())
{
    deactivate();
    if (number < 0) {
        current.reset();
        selected.clear();
        return;
    }
    if (number >= MIDI_OSX_Module::realSources.size())
        return;
    current = MIDI_OSX_Module::realSources.at(number);
    // The result is not looked at: a source gone since the listing stays
    // selected, so that its name is saved and it connects again when it is
    // back.
    if (MidiBackend* midi = client())
        (midi->*open)(*current);
    selected = MIDI_Module::MIDIPORT_IN_NAME[std::size_t(number) + 1];
}

} // namespace

namespace MIDI_OSX_Module {

void Initialize_MIDI_OSX()
{
    MIDI_Module::ReadWriteMIDI(QStringLiteral("R"));

    MIDIOSXPortIN = std::make_unique<MIDIInPortInClass>();
    MIDIOSXPortKbd = std::make_unique<MIDIInPortKbdClass>();
    currentSource.reset();
    currentSourceKBD.reset();
    currentDest.reset();

    MidiBackend* midi = client();
    if (!midi) {
        // Start-up goes on: with no client nothing is listed, so nothing
        // connects and nothing more is said.
        Dialogs::message(QString::fromLatin1(NoClientMessage));
    } else {
        MIDIInPortInClass* in = MIDIOSXPortIN.get();
        MIDIInPortKbdClass* kbd = MIDIOSXPortKbd.get();
        QObject::connect(midi, &MidiBackend::instrumentPacket, in,
                         [in](const QByteArray& packet) { in->Event_Read({packet}); });
        QObject::connect(midi, &MidiBackend::controllerPacket, kbd,
                         [kbd](const QByteArray& packet) { kbd->Event_Read({packet}); });
    }

    GetDeviceNamesOSX();

    // Saved positions are never used: ports are found again by name only,
    // and of equal names the last one wins.
    MIDI_Module::MIDI_IN_NUMBER =
        savedPosition(MIDI_Module::MIDIPORT_IN_NAME, MIDI_Module::MIDIPORT_IN_COUNT, MIDI_Module::MIDI_IN_STRING);
    MIDI_Module::MIDI_KBD_NUMBER =
        savedPosition(MIDI_Module::MIDIPORT_IN_NAME, MIDI_Module::MIDIPORT_IN_COUNT, MIDI_Module::MIDI_KBD_STRING);
    MIDI_Module::MIDI_OUT_NUMBER =
        savedPosition(MIDI_Module::MIDIPORT_OUT_NAME, MIDI_Module::MIDIPORT_OUT_COUNT, MIDI_Module::MIDI_OUT_STRING);

    if (MIDI_Module::MIDI_OUT_NUMBER >= 0)
        MIDI_OUT_OSX_ACTIVATE();
    if (MIDI_Module::MIDI_IN_NUMBER >= 0)
        MIDI_IN_OSX_ACTIVATE();
    if (MIDI_Module::MIDI_KBD_NUMBER >= 0)
        MIDI_KBD_OSX_ACTIVATE();
    PortWatch::Remember();
}

bool KillMIDI_OSX(QString* why)
{
    // The file first, so that the selection is kept even when closing fails.
    const bool written = MIDI_Module::ReadWriteMIDI(QStringLiteral("W"), why);
    currentSource.reset();
    currentSourceKBD.reset();
    currentDest.reset();
    if (MidiBackend* midi = client())
        midi->closeAll();
    return written;
}

void GetDeviceNamesOSX()
{
    MSBSetupDestinations();
    MSBSetupSources();
}

bool ListingChanged()
{
    MidiBackend* midi = client();
    const QStringList sources = midi ? midi->sourceNames().mid(0, MaxPorts) : QStringList();
    const QStringList destinations = midi ? midi->destinationNames().mid(0, MaxPorts) : QStringList();
    return sources != realSources || destinations != realDestinations;
}

void ListAgain()
{
    using namespace MIDI_Module;
    GetDeviceNamesOSX();
    const auto find = [](const std::array<QString, 65>& names, int count, int& number, const QString& name) {
        if (!name.isEmpty())
            number = savedPosition(names, count, name);
    };
    find(MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT, MIDI_IN_NUMBER, MIDI_IN_STRING);
    find(MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT, MIDI_KBD_NUMBER, MIDI_KBD_STRING);
    find(MIDIPORT_OUT_NAME, MIDIPORT_OUT_COUNT, MIDI_OUT_NUMBER, MIDI_OUT_STRING);
}

void MSBSetupDestinations()
{
    MidiBackend* midi = client();
    listPorts(midi ? midi->destinationNames() : QStringList(), MIDI_Module::MIDIPORT_OUT_NAME,
              MIDI_Module::MIDIPORT_OUT_COUNT, realDestinations);
}

void MSBSetupSources()
{
    MidiBackend* midi = client();
    listPorts(midi ? midi->sourceNames() : QStringList(), MIDI_Module::MIDIPORT_IN_NAME,
              MIDI_Module::MIDIPORT_IN_COUNT, realSources);
}

void MIDI_OUT_OSX_ACTIVATE()
{
    const int n = MIDI_Module::MIDI_OUT_NUMBER;
    MidiBackend* midi = client();
    if (n < 0) {
        currentDest.reset();
        if (midi)
            midi->closeOutput();
        MIDI_Module::MIDI_OUT_STRING.clear();
        return;
    }
    if (n >= realDestinations.size())
        return;
    currentDest = realDestinations.at(n);
    // A destination gone since the listing takes nothing: sends go nowhere
    // rather than to the port chosen before.
    if (midi && !midi->openOutput(*currentDest))
        midi->closeOutput();
    MIDI_Module::MIDI_OUT_STRING = MIDI_Module::MIDIPORT_OUT_NAME[std::size_t(n) + 1];
}

void MIDI_IN_OSX_ACTIVATE()
{
    activateInput(MIDI_Module::MIDI_IN_NUMBER, currentSource, MIDI_Module::MIDI_IN_STRING,
                  &MidiBackend::openInstrumentInput, MIDI_IN_OSX_DEACTIVATE);
}

void MIDI_KBD_OSX_ACTIVATE()
{
    // Not compared with the instrument input: both ports may hold the same
    // source.
    activateInput(MIDI_Module::MIDI_KBD_NUMBER, currentSourceKBD, MIDI_Module::MIDI_KBD_STRING,
                  &MidiBackend::openControllerInput, MIDI_KBD_OSX_DEACTIVATE);
}

void MIDI_IN_OSX_DEACTIVATE()
{
    if (MidiBackend* midi = client(); midi && MIDIOSXPortIN)
        midi->closeInstrumentInput();
}

void MIDI_KBD_OSX_DEACTIVATE()
{
    if (MidiBackend* midi = client(); midi && MIDIOSXPortKbd)
        midi->closeControllerInput();
}

QByteArray ShortMessage(int status, int data1, int data2)
{
    if (status < 0x80 || status > 0xFF)
        return {};
    const int dataBytes = DataBytesFor(status);
    QByteArray message(1, char(status));
    if (dataBytes >= 1)
        message.append(char(data1 & 0x7F));
    if (dataBytes >= 2)
        message.append(char(data2 & 0x7F));
    return message;
}

void MSBMIDIActionOutSYX(const QByteArray& message)
{
    // No splitting, no size check, no pause: pacing is the callers' business.
    if (MidiBackend* midi = client())
        midi->send(message);
}

void MSBMIDIActionOutCC(int status, int data1, int data2)
{
    const QByteArray message = ShortMessage(status, data1, data2);
    if (MidiBackend* midi = client(); midi && !message.isEmpty())
        midi->send(message);
}

} // namespace MIDI_OSX_Module
