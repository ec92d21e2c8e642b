/*
 * Builds the template kit's menu bar, one buildMenu call per menu, and hands out one shared
 * instance of it. Entries carry an internal name, a caption and an optional shortcut.
 */
#include "template_kit/ui/MenuBarKit.h"

MenuBarKit& MenuBarKit::shared()
{
    // QPointer turns null when the bar is destroyed, so the next request builds a new one instead
    // of returning a dangling reference.
    static QPointer<MenuBarKit> bar;
    if (!bar) {
        bar = new MenuBarKit;
        Park(*bar);
    }
    return *bar;
}

MenuBarKit::MenuBarKit() : NamedMenuBar(QStringLiteral("MenuBarKit"))
{
    buildMenu("FileMenu", "&File",
              {
                  {"FileLoadproject", "Load project", nullptr},
                  {"FileSaveProject", "Save Project", nullptr},
                  {"UntitledSeparator0", "-", nullptr},
                  {"FileNewProject", "New Project", nullptr},
                  {"UntitledSeparator", "-", nullptr},
                  {"FileQuit", "Exit", "Cmd+Q"},
              });
    buildMenu("EditMenu", "&Edit",
              {
                  {"EditAddControl", "Add Control", "Cmd+A"},
                  {"EditPaste", "Paste", "Cmd+V"},
              });
    buildMenu("ViewMenu", "View", {{"ViewHidePanel", "Hide Property Panel", nullptr}});
}
