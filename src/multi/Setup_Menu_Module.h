#pragma once

#include "main/Menu_Module_Items.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The multi editor's File, Edit and MIDI menus and the routine that puts a
// chosen program into a zone. Each menu is built anew as data at the click,
// shown through the pop-up seam and its chosen code handed to the menu's
// handler; a dismissal, a separator and code 0 run nothing. Zones are 0 to
// 15 here and shown counted from 1.
namespace Setup_Menu_Module {

// The File menu's codes; no item carries FileArrangement.
enum FileCode : int { FileSave = 1, FileLoad = 2, FileInitialMulti = 3, FileArrangement = 8 };
// The zone actions' codes: the Edit menu offers copy, paste and paste from
// another multi; the speaking front end's zone menu also removes a zone and
// adds one: the clipboard's (EditAdd), a copy of the zone on a free channel
// ("Add New Zone ", EditAddNew), or that copy with the paste-zone window
// opened on it ("Import Zone", EditImport).
enum EditCode : int {
    EditCopy = 1,
    EditPaste = 2,
    EditRemove = 4,
    EditAddNew = 5,
    EditAdd = 6,
    EditImport = 8,
    EditPasteFrom = 9,
};
// The MIDI menu's one code.
enum MIDICode : int { MIDIReceive = 1 };

// The multi "Initial Multi" selects.
inline constexpr int InitialMulti = 128;

// The menus' items, in menu order. The File menu names the edited multi; the
// Edit menu names the zone and greys its paste while the zone clipboard is
// empty.
QList<Menu_Module::MenuItem> FileItems();
QList<Menu_Module::MenuItem> EditItems(int zone);
QList<Menu_Module::MenuItem> MIDIItems();

// Show a menu at the screen point (x, y) and run the chosen code. A chosen
// Edit code marks the multi as changed after its action, whatever it did.
// The File and MIDI menus do not read the zone.
void PopUpFile(int zone, int x, int y);
void PopUpEdit(int zone, int x, int y);
void PopUpMIDI(int zone, int x, int y);

// One action each; any other code does nothing. The Edit handler leaves the
// changed flag to its caller (the speaking front end sets it itself). Of
// the Edit choices that add a zone (paste-add, add new, import) or remove
// one, shown runs with the zone the editor goes over to once the keyboard
// holds the change: the new zone, or the one now in the removed zone's place
// (the new last zone when the last was removed).
void HandlerPopUpFile(int code);
void HandlerPopUpEdit(int zone, int code, std::function<void(int shown)> shown = {});
void HandlerPopUpMIDI(int zone, int code);

// The EQ and compressor pop-up of the multi EQ window (kind "sfx") and the
// master EQ window (kind "mfx"): copy, paste and reset the EQ and compressor
// part of the edited multi's or the master's effects block, which is the
// packed block from byte EQCompFrom on; the bytes before it (the other
// effects settings) stay the target's own. The clipboard
// (Copy_Module::Copy_SetEQ) is one for both kinds.
enum EQCode : int { EQCopy = 1, EQPaste = 2, EQReset = 3 };
inline constexpr int EQCompFrom = 176;
inline const QString EQKindMulti = QStringLiteral("sfx");
inline const QString EQKindMaster = QStringLiteral("mfx");
// "Reset ", a separator, "Copy EQ + Comp ", then "Paste EQ + Comp", disabled
// while the clipboard holds no block.
QList<Menu_Module::MenuItem> EQItems();
void PopUpEQ(const QString& kind, int x, int y);
// Copy puts the target's whole block on the clipboard. Paste (from the
// clipboard) and reset (from stored multi 128, when it holds data) send the
// target's block with its EQ and compressor part replaced and have the
// target take it as if received. A source block of another length than the
// target's (a multi of the other layout) would make a block of the wrong
// size: it is refused with a message and nothing is sent. Any other kind or
// code does nothing.
void HandlerPopUpEQ(const QString& kind, int code);

// Puts program (1..2048) into zone's "MIDI Bank" (program div 128) and "MIDI
// Program" (program mod 128) entries of the zone table, each stored and sent
// as a zone edit; a value outside an entry's range is not. For the current
// zone the zone page's display shows the program's four lines; the open
// mixer's strip of the zone's index names the program. Returns the
// zone's program caption: the number, three blanks and the program's name.
QString SelectPrgForSetup(int zone, int program);

// The four lines the zone page's display shows for program: number, three
// blanks and name; the number in four digits; the main and the sub-category
// name.
QStringList ZoneProgramLines(int program);

} // namespace Setup_Menu_Module
