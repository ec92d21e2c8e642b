#include "midi/ui/MIDI_IO.h"

#include "controls/Global_Module.h"
#include "device/DumpReq_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"

MIDI_IO::MIDI_IO()
{
    setObjectName(QStringLiteral("MIDI_IO"));
    setWindowTitle(QStringLiteral("MIDI Setup"));
    SearchForIF.setInterval(1000);
    connect(&SearchForIF, &QTimer::timeout, this, &MIDI_IO::SearchForIF_Action);
}

void MIDI_IO::SearchForIF_Action()
{
    if (Global_Module::offline)
        return;
    const QString wanted = QLatin1String(InterfaceName);
    const int inputs = std::min(MIDI_Module::MIDIPORT_IN_COUNT, int(MIDI_Module::MIDIPORT_IN_NAME.size()) - 1);
    for (int n = 1; n <= inputs; ++n) {
        if (MIDI_Module::MIDIPORT_IN_NAME[std::size_t(n)].toLower() == wanted) {
            MIDI_Module::MIDI_IN_NUMBER = n - 1;
            MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
        }
    }
    const int outputs = std::min(MIDI_Module::MIDIPORT_OUT_COUNT, int(MIDI_Module::MIDIPORT_OUT_NAME.size()) - 1);
    for (int n = 1; n <= outputs; ++n) {
        if (MIDI_Module::MIDIPORT_OUT_NAME[std::size_t(n)].toLower() == wanted) {
            MIDI_Module::MIDI_OUT_NUMBER = n - 1;
            MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
            MIDI_Module::POLL();
            DumpReq_Module::ASK_MASTER_MIDI();
            return;
        }
    }
}
