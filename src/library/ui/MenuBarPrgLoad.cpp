/*
 * Builds the two-menu bar once and returns the same instance to each caller for as long as it
 * exists.
 */
#include "library/ui/MenuBarPrgLoad.h"

MenuBarPrgLoad& MenuBarPrgLoad::shared()
{
    // Null again after the bar is destroyed, so the next call rebuilds it.
    static QPointer<MenuBarPrgLoad> bar;
    if (!bar) {
        bar = new MenuBarPrgLoad;
        Park(*bar);
    }
    return *bar;
}

MenuBarPrgLoad::MenuBarPrgLoad() : NamedMenuBar(QStringLiteral("MenuBarPrgLoad"))
{
    // Item names match MenuBarSetLoad's; only the captions differ.
    buildMenu("FileMenu", "&File",
              {
                  {"EditImportCurrentSetup", "Import Current Program", "Cmd+I"},
                  {"UntitledSeparator0", "-", nullptr},
                  {"FileLoadSetup", "Load Program Arrangement", "Cmd+L"},
                  {"FileSaveSetup", "Save Program Arrangement", "Cmd+S"},
                  {"UntitledSeparator", "-", nullptr},
                  {"FileQuit", "Close", nullptr},
              });
    buildMenu("MIDIMenu", "MIDI", {{"MIDIReloadAllSetupObjects", "Reload All Program Objects", "Cmd+O"}});
}
