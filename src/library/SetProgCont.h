#pragma once

#include "library/ArrangementCommands.h"
#include "library/SetupArrangeClass.h"

#include <QString>

#include <memory>

// The arrangement list of the multi arrangement window (SetupLoader, panel
// "SetPrgC"): the arrangement it shows and every command on it, with no
// widget. The window shows what this holds and forwards its clicks here; it
// reaches the window only through SetupLoaderView.
//
// An import from the store can first fetch the multi from the keyboard, and
// a reload fetches the multi and its user objects; both fetch through the
// progress window, one object at a time, and then gather from the store.
// Reading a file, writing one and "Import Current Multi" fetch nothing (the
// window's SaveSetup reloads before it writes).
namespace SetProgCont {

// The arrangement shown, absent until the first import or load. Each import
// or load that reads a multi makes a new one.
inline std::shared_ptr<SetupArrangeClass> SA;
// True when the shown arrangement came from a file.
inline bool ImpType = false;
// The multi the list belongs to; 0 in a new window.
inline int mSetID = 0;

// The panel as a new window starts: no arrangement, multi 0.
void Clear();

// The function buttons: 0 "Import", 1 "Load", 2 "Save", 3 "Send". 2 and 3
// do nothing while no arrangement is shown.
void ButtFunction(int index);

// The arrangement of stored multi mSetID from the object store (0: the list
// is emptied and hidden). With ask, multi mSetID (above 0) is first fetched
// from the keyboard; a fetch left unanswered leaves the store as it was.
void Internal_Load_Set_Arr(bool ask);
// The multi of SA's text and its zones' objects. A text without a usable
// multi record changes nothing and answers false.
bool External_Load_Set_Arr();
// The edited multi with its zones' objects from the object store, under
// number mSetID ("Import Current Multi").
void ImportEditedMulti();
// Reads a multi arrangement file (the open dialog when dialog is true or path
// is empty) and shows its arrangement; false for a cancelled dialog, and,
// after one message, for a file in which no multi can be read (the shown
// arrangement stays).
bool Load_Setup_Arrangement(bool dialog, const QString& path);
// Renders the arrangement with its multi record numbered mSetID and writes it
// (the save dialog when dialog is true or name is empty, with name
// suggested); true when the file was written.
bool Save_Setup_Arrangement(bool dialog, const QString& name);
// For an arrangement from the store: fetches the multi, gathers it, fetches
// once each object whose row reads "USER" or "!", and gathers again. For one
// from a file nothing.
void ReloadAll();

// The options pop-up's choices (ArrangementCommands::Option), as its items
// and as the window's handlers of item names that its menu bar does not
// carry.
using Option = ArrangementCommands::Option;
using enum ArrangementCommands::Option;
// Shows the options pop-up at (x, y) and runs the choice.
void OptionsMenu(int x, int y);
// Runs one choice on the arrangement; nothing while none is shown.
void RunOption(int option);

// "Data - Reload" of a row of an arrangement from the keyboard: fetches the
// row's object ("ROM" rows too) and gathers the multi afresh from the store,
// so new numbers and unticked rows are gone. Nothing for one from a file.
void ReloadRow(int row);
// Ticks or unticks a row: its send flag and its check box.
void SetSend(int row, bool send);
// A new destination for the selected row (-1: none) through the destination
// chooser; "Select an object from the list!" when none is selected.
void SelectDestination(int row);

// The multi's name as the window shows it; empty without an arrangement.
QString MultiName();

// The program a zone's strip names: the arrangement's own copy of the zone's
// program; a factory program it holds no copy of, the store's (the keyboard's
// own program stands there); none for a user program whose record could not
// be read, whose row shows "!", nor for a zone the multi lacks.
const ObjProgramClass* ZoneProgram(const SetupArrangeClass& arrangement, const NQ4Class* store, int zone);

} // namespace SetProgCont
