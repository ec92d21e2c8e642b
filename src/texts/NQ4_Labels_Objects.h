#pragma once

#include <QString>

// Value texts of parameters that hold the number of a stored object: the
// number followed by the object's name, read from the whole-keyboard object
// store (Declaration_Module::NQ4OBJ).
//
// The plain form serves value labels and always shows the number. The clean
// form (..clean) serves value menus: it gives the empty text for an object
// without a usable name (none, or one beginning with a blank), so a menu
// lists only objects that exist.
//
// A number the store holds no object for (outside the kind's entries, or no
// store at all) is shown like an empty object: the number and its separator
// in the plain form, the empty text in the clean form. A value text never
// fails.
namespace NQ4_Labels_Module {

// Effects chains; 0 is no chain. The two pairs are the same texts: the
// layer's insert chain uses the first, the program's and multi's chains the
// second.
QString PEPINSERT(int value);
QString PEPINSERTclean(int value);
QString PEPFXCHAIN(int value);
QString PEPFXCHAINclean(int value);

// Songs; 60000 and above are no song, 0 is a song like any other.
QString PEPSONGNAME(int value);
QString PEPSONGNAMEclean(int value);

// Multis, with a single blank between number and name.
QString PEPSETUPNAMEclean(int value);

// Intonation tables, shift patterns, velocity patterns and arpeggiator
// presets; 0 is none.
QString MSF_Inton(int value);
QString SEP_ShiftPat(int value);
QString SEP_VelPat(int value);
QString SEP_ArpPreset(int value);

} // namespace NQ4_Labels_Module
