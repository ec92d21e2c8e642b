#pragma once

#include <QString>

// The two folders the editor keeps its files in, resolved in one place so that
// tests can point them at a temporary folder and never touch the user's files.
namespace Folders {

// The folder that holds the running executable (the "RT9 Data" folder stands
// beside it), with a trailing "/".
QString applicationFolder();

// The editor's README, which says how the editor is used: beside the
// executable, or in the folder above it, where the source tree holds it for
// an editor run from its build folder. Empty when neither holds it.
QString readmeFile();

// The per-user configuration folder of "RT9 Editor" (settings, MIDI settings,
// recent files, program library), with a trailing "/". Created when missing.
QString preferencesFolder();

// Tests: use these folders instead of the platform's. Empty texts restore the
// platform's folders.
void overrideForTesting(const QString& applicationFolder, const QString& preferencesFolder);

} // namespace Folders
