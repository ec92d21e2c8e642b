#pragma once

#include <QString>

class QFile;

// The operating system's part of a whole-file save: the bytes of a written
// temporary file brought onto the disk, and that file put in the place of
// the file it replaces in one step, so that the file there is always either
// the old one or the new one whole.
namespace FileReplace {

// Waits until what was written to the open file is on the disk; false when
// the system says it could not be (a full disk can show only here).
bool FlushToDisk(QFile& file);

// Renames from to to, replacing a file there in the same step; false, with
// nothing changed, when the system refuses.
bool Replace(const QString& from, const QString& to);

} // namespace FileReplace
