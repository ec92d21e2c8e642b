#pragma once

#include <QString>

// The multi editor's menus and the routine that puts a chosen program into a
// zone.
namespace Setup_Menu_Module {

// Puts program (1..2048) into zone's "MIDI Bank" (program div 128) and "MIDI
// Program" (program mod 128) entries of the zone table, each stored and sent
// as a zone edit; a value outside an entry's range is not. Returns the zone's
// program caption: the number, three blanks and the program's name.
QString SelectPrgForSetup(int zone, int program);

} // namespace Setup_Menu_Module
