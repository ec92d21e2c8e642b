#pragma once

#include "template_kit/KitPanel.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct FileType;

// The template file type: its name is the dialogs' filter, and the dialogs
// offer only files with its extension.
const FileType& KitFileTypes();

// The design surface's two file commands, loading a template onto its placed
// controls and saving them as one. Both always ask for a file. A file is
// taken whole or not at all: whatever cannot be loaded or saved is reported in
// one message and leaves the controls, and the file on disk, as they were.
class KitFileCommands {
public:
    explicit KitFileCommands(KitPanel& panel) : panel_(panel) {}

    // True when controls were loaded: controls 0 to CntCount - 1 then hold
    // the file's, for the surface to show and redraw.
    bool Kit_Load_As();
    // True when the file was written.
    bool Kit_Save_As();

    // Mode 0 load, 1 save; any other mode keeps the title.
    void Kit_Set_FileDial(int mode, const QString& fileName);
    // Mode "s" save or "l" load (either case): the chosen absolute path, or
    // empty. A saved name gets the template extension unless it ends with
    // one; an opened file without one gives empty.
    QString Kit_ShowMeOpen(const QString& mode, const QString& suggested);
    // Loads the file named by xFileName onto the panel.
    bool Kit_Load();
    // Writes a non-empty text to the file named by xFileName and says how
    // the save ended.
    bool Kit_Save(const QByteArray& text);

    // The dialogs' extensions: four bytes each, dot included; a second one at
    // bytes 6 to 9 of a list of 11 bytes or more, the last as the final four.
    QString xDefaultExt;
    QString xFILEFilter;
    QString xDialogTitle;
    QString xFileName; // the path of the command in progress, empty after a cancel

private:
    KitPanel& panel_;
};

// A pop-up menu of the entries at the screen point (x, y): "-" is a separator,
// the first empty entry ends the list. The chosen entry's position in the
// list, or -1.
int KitPopMenu(const QStringList& entries, int x, int y);
