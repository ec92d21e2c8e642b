#pragma once

#include <QString>

#include <memory>

class SetupArrangeClass;

// Arrangement files read through the file dialogs: "RT9 Multi Arrangement"
// (".tmlt") and "RT9 Program Arrangement" (".tprg"). A file is read whole or
// not at all, and only a file from which an arrangement can be read gives
// one; every other file gets one message and gives none, so whatever was
// shown stays: a file that could not be read is told so and why, a file
// whose multi (or program) record is damaged (its tags, its number, or a
// program image not laid out whole) is called damaged, and only a file
// without that record at all is said to hold no arrangement. Records that a
// damaged or hand-edited file lacks or holds damaged become rows of missing
// data ("!"), told in one message when the file is read and then neither
// ticked, saved nor sent.
namespace ArrangementFiles {

inline const QString NoMultiArrangement = QStringLiteral("This file holds no multi arrangement.");
inline const QString NoProgramArrangement = QStringLiteral("This file holds no program arrangement.");
// Said of the file at path, followed by one line per row, when records of
// it could not be read (damaged, or missing from it): their rows show "!",
// are not ticked for Send, and the arrangement is not sent while they are
// missing.
QString NotAllReadText(const QString& path);
// Said when a chosen file could not be written, %1 the path and %2 why (as
// MacModule::Save_File words it); the file there is as it was.
inline const QString NotWritten = QStringLiteral("The arrangement could not be written to \"%1\": %2.");
// Said once a file chosen in the save dialog was written, so that a missing
// backup is never taken for a made one.
inline const QString MultiSaved = QStringLiteral("Multi Arrangement saved!");
inline const QString ProgramSaved = QStringLiteral("Program Arrangement saved!");

struct Loaded {
    // The arrangement read; null when the dialog was cancelled or the file
    // holds none.
    std::shared_ptr<SetupArrangeClass> arrangement;
    // The user cancelled the open dialog: nothing was said.
    bool cancelled = false;
};

// The open dialog of the multi arrangement kind (dialog true or an empty
// path), else the file at path; the arrangement of its text.
Loaded LoadMulti(bool dialog, const QString& path);
// The same for a program arrangement, its program in zone slot slot.
Loaded LoadProgram(bool dialog, const QString& path, int slot);

// Saves go whole through the shared save path: the text goes to a temporary
// file beside the target that replaces it only once complete, so a write
// that fails (a full disk, a folder or a file in the way) leaves the old
// file as it was and says so once. The save dialog runs when dialog is true
// or name is empty, suggesting name; otherwise name is the path written.
// False for a cancelled dialog, an arrangement without its multi (or
// program), a text VerifyMe refuses ("Missing object data: ", no dialog)
// and a failed write; true when the file was written, which a save through
// the dialog says (MultiSaved, ProgramSaved).
//
// The multi arrangement with its multi record under number; notWritten is
// the failed write's message, %1 the path.
bool SaveMulti(SetupArrangeClass& arrangement, int number, bool dialog, const QString& name,
               const QString& notWritten = NotWritten);
// The program arrangement of slot mCHAN with its program record under
// number.
bool SaveProgram(SetupArrangeClass& arrangement, int number, bool dialog, const QString& name);

} // namespace ArrangementFiles
