#pragma once

#include "model/ObjProgramClass.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

// The program library: programs kept on the computer, apart from the
// keyboard, in 21 categories, each an ordered list of the library's own
// copies of program images.
namespace Lib_Prg_Module {

// The categories are 0 to LastCategory. A category outside them, given to an
// adder or met in a library file, files the program under category 0, so
// nothing is ever kept where no window shows it and no file holds it.
inline constexpr int LastCategory = 20;
inline constexpr int CategoryCount = LastCategory + 1;
inline int LibraryCategory(int category) { return category >= 0 && category <= LastCategory ? category : 0; }

// Each category's entries, in the order they were appended.
inline std::array<QList<ObjProgramClass>, CategoryCount> LIB_PRG;
inline int LIB_PRG_SIZE(int category)
{
    return category >= 0 && category <= LastCategory ? static_cast<int>(LIB_PRG[category].size()) : 0;
}
// The category shown in the librarian window.
inline int Cur_LPrgCat = 0;
// The library in memory is the working library: it is written back to the
// default library file at quit, and the default file is not read again.
inline bool LIB_PRG_On = false;
// 1 while the librarian window is open.
inline int Win_Lib = 0;

inline const char* LibraryFileName = "nqd.4prl";
// The shortest text a library reader takes, and the shortest image an add
// from the library grid takes.
inline constexpr int ShortestLibrary = 100;

// Appends a copy of the image to the category as it is (the file readers
// file by the image's own byte 30), or with byte 30 set to the category.
void AppendImage(const QByteArray& image, int category);
void AppendCopy(const ObjProgramClass& program, int category);

// A program from outside (a received or stored program, a morpher child):
// nothing for an empty image; otherwise the default library file is read
// first while the library is not yet the working one, and the copy is
// appended with no duplicate test.
void Add_Program_To_Lib(const ObjProgramClass& program, int category);
// From the library grid: nothing for a duplicate or an image under 100
// bytes; never reads the default library file.
void Libra_Program_AddItem(const ObjProgramClass& program, int category);
// From the bank or another category: nothing for an empty image or a
// duplicate; leaves LIB_PRG_On to its caller.
void AddPresetToLibLg(const ObjProgramClass& program, int category);
// True when the category holds an entry of the same name and the very same
// image; only that category is searched.
bool Already_In_Lib(const ObjProgramClass& program, int category);
// True when any category holds a program.
bool Libra_CheckYes();
// The programs of every category together.
int EntryCount();
// Only a library that took a program becomes the working one: an add that
// added nothing (a duplicate, an empty slot) must not make an emptied library
// be written over the saved one at quit. Given the count before the add.
void MarkWorkingIfGrown(int entriesBefore);
// Programs 1 to 1024 are the ROM bank, which is never written: true, with
// the message "Writing to ROM BANK is disabeld.", for every number up to
// 1024; false and silent above.
bool is_ROM(int number);

// The whole library as library-file text: one numbered record per program,
// category 0 first, numbered across all categories.
QByteArray F_Collect_Library_Program();
// Appends a library file's programs to the store, each into the category of
// its byte 30. False (the store untouched) for a text under 100 bytes; a
// text holding "<NQ4PrgLib" anywhere is read in the older form. The records
// 0, 1, 2, ... are read up to the first missing one; a record too short to
// hold a category byte is left out.
bool F_Load_Library_Program(const QByteArray& text);
bool F_Load_Library_Program_old(const QByteArray& text);
// The bytes between the first occurrence of the opening tag and the first
// occurrence of the closing tag, or empty when either is missing or the
// closing one comes first.
QByteArray F_GET_DATA_FROM_FILE(const QByteArray& open, const QByteArray& close, const QByteArray& text);

// The default library file in the preferences folder; empty while there
// is no preferences folder.
QString DefaultLibraryPath();
// Reads the default library file into the store (appending) when the
// library is not yet the working one. A file that is there but cannot be
// read whole, or whose records cannot all be taken, is reported once and
// kept: the library is then never written over it at quit.
void Load_Default_Library();
// What quitting does with the default library file.
enum class SaveResult { NotNeeded, Saved, Kept, Failed };
// Writes the library to the default library file while it is the working
// library, changed since the file was read, and the file was not kept;
// why a write failed in why, when asked.
SaveResult Save_Default_Library(QString* why = nullptr);
// Save As: "Nothing in the Library!" for an empty library; otherwise the
// save dialog of the program library kind, which says how the save ended.
// True when the library was written to the chosen file.
bool F_Save_Library_As(const QString& name);
// Load: the chosen library file's programs are appended, each into the
// category of its byte 30. A file that holds no library (an empty one among
// them), one that cannot be read at all, and one that cannot be read whole
// are each reported in one message; what could be read is kept.
void F_Load_Library_As();
// New: asks "Save changes to the library?" while a category holds a
// program; Cancel, or a save that did not happen, changes nothing. True when
// the library was emptied.
bool Libra_NewLibrary();
// New library's store part: every category emptied and the library no longer the working
// one (the default library file is read again on next need).
void Libra_ClearStore();
// Everything back to the state at start.
void Reset();

} // namespace Lib_Prg_Module
