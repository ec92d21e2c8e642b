#pragma once

#include <QString>

class ObjProgramClass;

namespace ProgramListCells {

// A program list's name (column 1) or category (column 2) cell for the copy
// under a number, as the editor's lists show it: where the keyboard's word
// does not stand behind the copy, "(not read)" stands in the category cell
// (in the name cell of an empty number), so that the name is not cut; a
// number the keyboard said holds nothing is empty.
QString Listed(const ObjProgramClass* program, int number, int column);

} // namespace ProgramListCells
