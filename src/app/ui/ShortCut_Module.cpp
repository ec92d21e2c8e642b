#include "app/ui/ShortCut_Module.h"

#include "app/ui/PlaceholderWindow.h"

namespace ShortCut_Module {

void Editor(int number, int, int)
{
    if (number == 1)
        PlaceholderWindow::show(QStringLiteral("MIDI_IO"), QStringLiteral("MIDI Setup"));
    else if (number == 2)
        PlaceholderWindow::show(QStringLiteral("VPiano"), QStringLiteral("Mouse Piano"));
}

} // namespace ShortCut_Module
