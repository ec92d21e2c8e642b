#include "library/Lib_Prg_Module.h"

#include "model/NQ4Class.h"
#include "model/StoredObjectEdits.h"

namespace Lib_Prg_Module {

void Add_Program_To_Lib(const ObjProgramClass& program, int category)
{
    if (!program.OK())
        return;
    // The library file is not read here: the entry is kept in memory, and
    // LIB_PRG_On stays as it is, so the saved library is never replaced by
    // the additions alone.
    ObjProgramClass copy = program;
    ObjectEdits::ReCatM(copy, category);
    Programs.append(LibraryProgram{category, copy.DATA});
    ProgramCount[category] += 1;
}

} // namespace Lib_Prg_Module
