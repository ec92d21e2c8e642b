#include "app/ui/App.h"
#include "app/ui/DesktopSeams.h"
#include "app/ui/RT9Application.h"
#include "device/ui/SpoolProgress.h"
#include "midi/MIDI_Module.h"
#include "multi/ui/RecMLTWin.h"
#include "platform/TerminationSignals.h"
#include "platform/rtmidi/RtMidiBackend.h"

#include <memory>

int main(int argc, char** argv)
{
    TerminationSignals::catchFromNow();
    RT9Application app(argc, argv);
    app.watchTerminationSignals();
    DesktopSeams::install();
    SpoolProgress::install();
    RecMLTWin::install();

    // The operating system's MIDI ports. Without a MIDI service the editor
    // runs with no back end, and start-up says that no client could be made.
    auto midi = std::make_unique<RtMidiBackend>();
    if (!midi->isAvailable())
        midi.reset();
    MIDI_Module::setBackend(midi.get());

    App::Launch(App::LaunchOptions::FromArguments(app.arguments()));
    const int status = app.exec();
    // The voice and the other desktop seams end here, while the application
    // and its threads are still there.
    DesktopSeams::uninstall();
    return status != 0 ? status : App::ExitStatus();
}
