#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

class ObjProgramClass;

// The program library.
namespace Lib_Prg_Module {

// True once the program library has been loaded into memory.
inline bool LIB_PRG_On = false;
// The loaded library as the text of a library file.
inline QByteArray LibraryText;

inline QByteArray F_Collect_Library_Program() { return LibraryText; }

inline const char* LibraryFileName = "nqd.4prl";

// One program of the library: its stored image and its main category.
struct LibraryProgram {
    int category = 0;
    QByteArray image;
};
// The programs added in this run, in the order added, and the number of
// programs each main category holds.
inline QList<LibraryProgram> Programs;
inline QHash<int, int> ProgramCount;
// The categories the librarian shows are 0 to LastCategory.
inline constexpr int LastCategory = 20;
// The category shown in the librarian window.
inline int Cur_LPrgCat = 0;
// The number of programs the category holds.
inline int LIB_PRG_SIZE(int category) { return ProgramCount.value(category); }

// Nothing unless the program's image holds a byte; otherwise a copy of the
// image joins the category as its new last entry, with that main category
// written into it, and the category's count goes up by 1.
void Add_Program_To_Lib(const ObjProgramClass& program, int category);

} // namespace Lib_Prg_Module
