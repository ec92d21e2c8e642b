/*
 * Builds a menu bar with file, send and dependency menus and hands out one shared instance. The
 * first call to shared() creates and parks it; later calls return the same bar for as long as it
 * exists. The menus are filled once, in the constructor, from tables of item name, caption and
 * shortcut.
 */
#include "files/ui/MenuBarNQ4Load.h"

MenuBarNQ4Load& MenuBarNQ4Load::shared()
{
    // QPointer turns null when the bar is destroyed, so the next call builds a new one instead of
    // returning a dangling reference. It does not own the bar.
    static QPointer<MenuBarNQ4Load> bar;
    if (!bar) {
        bar = new MenuBarNQ4Load;
        Park(*bar);
    }
    return *bar;
}

MenuBarNQ4Load::MenuBarNQ4Load() : NamedMenuBar(QStringLiteral("MenuBarNQ4Load"))
{
    buildMenu("FileMenu", "&File",
              {
                  {"FileLoadNQ4Data", "Load Data File", "Cmd+L"},
                  {"FileSaveNQ4Data", "Save All Data As... ", "Cmd+S"},
                  {"UntitledSeparator", "-", nullptr},
                  {"FileQuit", "Close", nullptr},
              });
    // A caption of "-" stands for a separator, and nullptr for no shortcut.
    buildMenu("SetupsMenu", "Send Objects",
              {
                  {"MIDISendAllDatatoNQ4", "Send All User Data", nullptr},
                  {"UntitledSeparator0", "-", nullptr},
                  {"MIDISendAllProgram_wdo", "Send Programs with Dependent Objects", nullptr},
                  {"ProgramsSendAllPrograms", "Send Programs", nullptr},
                  {"UntitledSeparator1", "-", nullptr},
                  {"MIDISendSetup_wdo", "Send Multi with Dependent Objects", nullptr},
                  {"SetupsSendAllSetups", "Send Multi", nullptr},
                  {"UntitledSeparator2", "-", nullptr},
                  {"MIDISendAllFXChains", "Send FX Chains", nullptr},
                  {"UntitledSeparator4", "-", nullptr},
                  {"MIDISendAllAlgorithms", "Send Algorithms", nullptr},
              });
    buildMenu("DisplayMenu", "Display Dependencies",
              {
                  {"DisplaySetupDependencies", "Multi Dependencies", nullptr},
                  {"DisplayProgramsDependencies", "Programs Dependencies", nullptr},
              });
}
