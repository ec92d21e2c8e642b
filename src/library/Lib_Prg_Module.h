#pragma once

#include <QByteArray>

// The program library.
namespace Lib_Prg_Module {

// True once the program library has been loaded into memory.
inline bool LIB_PRG_On = false;
// The loaded library as the text of a library file.
inline QByteArray LibraryText;

inline QByteArray F_Collect_Library_Program() { return LibraryText; }

inline const char* LibraryFileName = "nqd.4prl";

} // namespace Lib_Prg_Module
