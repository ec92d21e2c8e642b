#include "app/ui/App.h"
#include "app/ui/DesktopSeams.h"
#include "app/ui/Intr.h"
#include "app/ui/RT9Application.h"
#include "controls/Global_Module.h"
#include "midi/MIDI_Module.h"
#include "platform/VirtualMidiBackend.h"

#include <QTimer>

int main(int argc, char** argv)
{
    RT9Application app(argc, argv);
    app.watchTerminationSignals();
    DesktopSeams::install();

    // Until the operating system's MIDI back end is in place the editor talks
    // to an in-process one with no keyboard behind it.
    VirtualMidiBackend midi;
    MIDI_Module::setBackend(&midi);

    // The end of the desktop session quits without the exit question.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, [] { Global_Module::Force_Quit = true; });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { App::Event_Close(); });

    // The splash is the default window; start-up runs once the event loop does.
    Intr::instance().show();
    QTimer::singleShot(0, [] { App::Event_Open(); });
    return app.exec();
}
