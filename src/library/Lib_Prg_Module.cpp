#include "library/Lib_Prg_Module.h"

#include "model/NQ4Class.h"

namespace Lib_Prg_Module {

namespace {

// Where a stored program's image keeps its main category.
constexpr int MainCategoryAt = 30;

} // namespace

void Add_Program_To_Lib(const ObjProgramClass& program, int category)
{
    if (!program.OK())
        return;
    // The library file is not read here: the entry is kept in memory, and
    // LIB_PRG_On stays as it is, so the saved library is never replaced by
    // the additions alone.
    LibraryProgram entry{category, program.DATA};
    if (entry.image.size() > MainCategoryAt)
        entry.image[MainCategoryAt] = char(category);
    Programs.append(entry);
    ProgramCount[category] += 1;
    if (RefreshCategory)
        RefreshCategory(category);
}

} // namespace Lib_Prg_Module
