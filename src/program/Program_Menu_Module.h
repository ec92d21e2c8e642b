#pragma once

#include "main/Menu_Module_Items.h"

#include <QByteArray>
#include <QList>

// The File and Edit menus of the program common window and of the organ-mode
// page. Each menu is built anew as data at the click, shown once through the
// pop-up seam at the screen point below its button, and the chosen entry's
// tag selects the action; a dismissal or a separator (tag 0) does nothing.
// The organ page's menus share the actions and their tags.
namespace Program_Menu_Module {

// The File menus' tags.
enum FileTag : int { TagSave = 1, TagLoad = 2, TagInitialProgram = 3 };
// The Edit menus' tags.
enum EditTag : int {
    TagCopyCommon = 1,
    TagPasteCommon = 2,
    TagCopyProgram = 3,
    TagPasteProgram = 4,
    TagAddToLibrary = 10,
};

// The stored program the File menu's "Initial Program " selects.
inline constexpr int InitialProgram = 999;

// The menus' entries, in menu order. The captions name the program edited
// on `channel`; a clipboard that is empty (or, on the organ page, holds no
// organ-mode program) gives its paste disabled, as "Paste Program" or
// "Paste Program Common".
QList<Menu_Module::MenuItem> ProgComFileItems(int channel);
QList<Menu_Module::MenuItem> ProgComEditItems();
QList<Menu_Module::MenuItem> ProgComDw6FileItems(int channel);
QList<Menu_Module::MenuItem> ProgComDw6EditItems();

// The clipboard name a common paste caption shows: the first 20 bytes
// without the zero bytes that pad it and without white space at either end.
QByteArray CommonClipName(const QByteArray& clipboard);

// True when entry 0 of the program clipboard holds an organ-mode program.
bool ClipboardHoldsOrganProgram();

// The File menus set the window's NoDump flag before they open, whatever the
// choice, so that the window's activation after the menu (or after the
// window or dialog its action opens) asks the keyboard for nothing. Their
// actions follow the current channel and its selected program; only the
// caption follows `channel`.
void PopProgComFile(int channel, int x, int y);
void PopProgComDw6File(int channel, int x, int y);
// The Edit menus leave the flag alone; their actions act on `channel`.
void PopProgComEdit(int channel, int x, int y);
void PopProgComDw6Edit(int channel, int x, int y);

// Runs a File menu's action (TagSave, TagLoad, TagInitialProgram); any other
// tag does nothing.
void FileAction(int tag);
// Runs an Edit menu's action on the channel; any other tag does nothing.
void EditAction(int channel, int tag);

// The edited program's common values written back into its common block,
// which then replaces the program-common clipboard. Nothing is sent.
void CopyEditCommon(int channel);
// The program-common clipboard into the channel's edit buffer, keeping the
// edited program's name and layer count; the edited program takes the same
// block. An empty clipboard does nothing.
void PasteEditProg(int channel);
// Receives the program edited on the channel and makes it the only entry
// of the program clipboard.
void CopyProgram(int channel);
// Entry 0 of the program clipboard, whole, into a new send queue to the
// channel's edit buffer. The edited program stays as it is until the
// keyboard is asked for it again.
void PasteProgram(int channel);

} // namespace Program_Menu_Module
