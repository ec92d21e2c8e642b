#include "app/ui/ShortCut_Module.h"

#include "app/ui/PlaceholderWindow.h"
#include "midi/ui/MIDI_IO.h"

namespace ShortCut_Module {

void Editor(int number, int, int)
{
    if (number == 1) {
        MIDI_IO& setup = MIDI_IO::instance();
        setup.show();
        setup.raise();
        setup.activateWindow();
    } else if (number == 2)
        PlaceholderWindow::show(QStringLiteral("VPiano"), QStringLiteral("Mouse Piano"));
}

} // namespace ShortCut_Module
