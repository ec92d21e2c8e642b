/*
 * Adds programs to the library in memory and answers questions about it. Add_Program_To_Lib,
 * Libra_Program_AddItem and AddPresetToLibLg all store through AppendCopy but differ in what they
 * refuse and in whether they set LIB_PRG_On, without which quitting does not save the library. The
 * first two also tell the librarian view what to show.
 */
#include "library/Lib_Prg_Module.h"

#include "library/LibrarianView.h"
#include "platform/Dialogs.h"

namespace Lib_Prg_Module {

namespace {

// The last program number of the ROM bank.
constexpr int LastRomProgram = 1024;

} // namespace

void AppendImage(const QByteArray& image, int category)
{
    ObjProgramClass entry;
    entry.CopyFrom(image);
    LIB_PRG[LibraryCategory(category)].append(entry);
}

void AppendCopy(const ObjProgramClass& program, int category)
{
    const int row = LibraryCategory(category);
    ObjProgramClass entry;
    entry.CopyFrom(program.DATA);
    // Byte 30 gets the row, not the category asked for: 25 files under row 0 and is stamped 0, so
    // a saved file brings the entry back to the same list.
    entry.ReCatM(row);
    LIB_PRG[row].append(entry);
}

void Add_Program_To_Lib(const ObjProgramClass& program, int category)
{
    if (!program.OK())
        return;
    // The saved library comes in first, so that the additions join it
    // rather than replace it at quit.
    const bool readFirst = !LIB_PRG_On;
    // Has to run before the flag is set, since Load_Default_Library returns at once when
    // LIB_PRG_On is true.
    Load_Default_Library();
    LIB_PRG_On = true;
    AppendCopy(program, category);
    // What the read brought in may lie in any category.
    if (readFirst)
        LibrarianView::Slot.run(&LibrarianView::Hooks::ShowLibrary);
    else
        LibrarianView::Slot.run(&LibrarianView::Hooks::ShowAdded, LibraryCategory(category));
}

void Libra_Program_AddItem(const ObjProgramClass& program, int category)
{
    if (Already_In_Lib(program, category) || program.DATA.size() < ShortestLibrary)
        return;
    LIB_PRG_On = true;
    AppendCopy(program, category);
    LibrarianView::Slot.run(&LibrarianView::Hooks::ShowAdded, LibraryCategory(category));
}

void AddPresetToLibLg(const ObjProgramClass& program, int category)
{
    if (!program.OK() || Already_In_Lib(program, category))
        return;
    AppendCopy(program, category);
}

bool Already_In_Lib(const ObjProgramClass& program, int category)
{
    const QByteArray name = program.Name();
    for (const ObjProgramClass& entry : LIB_PRG[LibraryCategory(category)]) {
        // The name only spares comparing whole images.
        if (entry.Name() == name && entry.DATA == program.DATA)
            return true;
    }
    return false;
}

int EntryCount()
{
    int count = 0;
    for (const auto& category : LIB_PRG)
        count += static_cast<int>(category.size());
    return count;
}

// Goes with AddPresetToLibLg: take EntryCount before the adds and pass it here afterwards. With 12
// before, 13 now sets the flag, while 12 now leaves it as it was.
void MarkWorkingIfGrown(int entriesBefore)
{
    if (EntryCount() > entriesBefore)
        LIB_PRG_On = true;
}

bool Libra_CheckYes()
{
    for (const auto& category : LIB_PRG) {
        if (!category.isEmpty())
            return true;
    }
    return false;
}

bool is_ROM(int number)
{
    // Asking has a visible effect: 1024 brings up the message and 1025 does not, so this is no
    // silent range test.
    if (number > LastRomProgram)
        return false;
    Dialogs::message(QStringLiteral("Writing to ROM BANK is disabeld."));
    return true;
}

} // namespace Lib_Prg_Module
