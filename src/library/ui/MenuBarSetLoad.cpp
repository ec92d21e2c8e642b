/*
 * Creates a bar with two menus on demand and keeps handing out that instance while it lives.
 */
#include "library/ui/MenuBarSetLoad.h"

MenuBarSetLoad& MenuBarSetLoad::shared()
{
    // Clears itself if Qt deletes the bar, which makes the next call build another.
    static QPointer<MenuBarSetLoad> bar;
    if (!bar) {
        bar = new MenuBarSetLoad;
        Park(*bar);
    }
    return *bar;
}

MenuBarSetLoad::MenuBarSetLoad() : NamedMenuBar(QStringLiteral("MenuBarSetLoad"))
{
    // The item names are the same as in MenuBarPrgLoad, so a name alone does not tell which bar an
    // item belongs to.
    buildMenu("FileMenu", "&File",
              {
                  {"EditImportCurrentSetup", "Import Current Multi", "Cmd+I"},
                  {"UntitledSeparator0", "-", nullptr},
                  {"FileLoadSetup", "Load Multi Arrangement", "Cmd+L"},
                  {"FileSaveSetup", "Save Multi Arrangement", "Cmd+S"},
                  {"UntitledSeparator", "-", nullptr},
                  {"FileQuit", "Close", nullptr},
              });
    buildMenu("MIDIMenu", "MIDI", {{"MIDIReloadAllSetupObjects", "Reload All Setup Objects", "Cmd+O"}});
}
