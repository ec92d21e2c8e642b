#pragma once

#include <QString>

#include <memory>

class SetupArrangeClass;

// Arrangement files read through the file dialogs: "RT9 Multi Arrangement"
// (".tmlt") and "RT9 Program Arrangement" (".tprg"). A file is read whole or
// not at all, and only a file from which an arrangement can be read gives
// one; every other file (empty, cut short before its first record, foreign,
// unreadable) gets one message and gives none, so whatever was shown stays.
// Records that a damaged or hand-edited file lacks become rows of missing
// data ("!"), which are then neither saved nor sent.
namespace ArrangementFiles {

inline const QString NoMultiArrangement = QStringLiteral("This file holds no multi arrangement.");
inline const QString NoProgramArrangement = QStringLiteral("This file holds no program arrangement.");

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

} // namespace ArrangementFiles
