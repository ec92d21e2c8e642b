#pragma once

#include "program/TableEntry.h"

// The shared entries of the layer and program-common tables hold one of two
// layouts at a time: the layer and program common pages' (standard
// programs) or the organ-mode page's. The layout follows the program
// applied last, whatever its channel.
namespace New_ProgramModule {

// At most one is true; both are false before the tables are built, and the
// layer table build leaves the standard layout in force.
inline bool Initialize_QVSLAY_STD_OK = false;
inline bool Initialize_QVSLAY_DW6_OK = false;

// Takes the standard layout unless it is in force.
void Initialize_QVSLAY_STD();
// Takes the organ-mode layout unless it is in force.
void Initialize_QVSLAY_DW6();

// Program-common entry 100 "Globals" as the standard layout and the
// program-common table build define it.
TableEntry StandardGlobalsEntry();

} // namespace New_ProgramModule
