#include "midi/MIDI_OSX_Module.h"

#include "midi/MIDI_Module.h"
#include "platform/Dialogs.h"
#include "platform/MidiBackend.h"

namespace {

// Position of the last list entry equal to name; -1 when there is none.
int lastPositionOf(const QStringList& names, const QString& name)
{
    int found = -1;
    for (int p = 0; p < names.size(); ++p) {
        if (names.at(p) == name)
            found = p;
    }
    return found;
}

} // namespace

namespace MIDI_OSX_Module {

void Initialize_MIDI_OSX()
{
    MIDI_Module::ReadWriteMIDI(QStringLiteral("R"));
    MidiBackend* midi = MIDI_Module::backend();
    if (!midi || !midi->isAvailable()) {
        Dialogs::message(QString::fromLatin1(NoClientMessage));
        return;
    }
    const QStringList sources = midi->sourceNames();
    const QStringList destinations = midi->destinationNames();
    MIDI_Module::MIDI_IN_NUMBER = lastPositionOf(sources, MIDI_Module::MIDI_IN_STRING);
    MIDI_Module::MIDI_KBD_NUMBER = lastPositionOf(sources, MIDI_Module::MIDI_KBD_STRING);
    MIDI_Module::MIDI_OUT_NUMBER = lastPositionOf(destinations, MIDI_Module::MIDI_OUT_STRING);
    if (MIDI_Module::MIDI_IN_NUMBER >= 0)
        midi->openInstrumentInput(MIDI_Module::MIDI_IN_STRING);
    if (MIDI_Module::MIDI_KBD_NUMBER >= 0)
        midi->openControllerInput(MIDI_Module::MIDI_KBD_STRING);
    if (MIDI_Module::MIDI_OUT_NUMBER >= 0)
        midi->openOutput(MIDI_Module::MIDI_OUT_STRING);
}

void KillMIDI_OSX()
{
    MIDI_Module::ReadWriteMIDI(QStringLiteral("W"));
    if (MidiBackend* midi = MIDI_Module::backend(); midi && midi->isAvailable())
        midi->closeAll();
}

} // namespace MIDI_OSX_Module
