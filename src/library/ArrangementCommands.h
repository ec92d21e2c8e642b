#pragma once

#include "main/Menu_Module_Items.h"

#include <QList>

class SetupArrangeClass;

// What the two arrangement lists (the multi's and the program's) do alike
// on their arrangement: the options pop-up and its choices, the send ticks,
// the destination chooser of a row and the fetching of the rows' objects
// from the keyboard.
namespace ArrangementCommands {

// The options pop-up's choices, by their tags.
enum Option { ClearAllNew = 1, AssignUnused = 3, SelectAll = 4, DeselectAll = 5 };
// "Clear All New Destination IDs", "Assign IDs to Empty Locations", "-",
// "Select All", "Deselect All".
QList<Menu_Module::MenuItem> OptionItems();
// The pop-up at (x, y): the chosen tag, 0 when it was dismissed.
int ShowOptions(int x, int y);
// Runs a choice on the arrangement; false when it ran nothing (another tag,
// or no object store to find free numbers in). "Assign IDs to Empty
// Locations" numbers the programs, then the chains, then the algorithms.
bool RunOption(SetupArrangeClass& arrangement, int option);

// Ticks or unticks a row: its object's send flag and its check box. A row
// without data ("!") stays unticked: it cannot be sent.
void SetSend(SetupArrangeClass& arrangement, int row, bool send);

// The row's new number through the destination chooser, proposing the new
// number the row shows, else its old one.
void ChooseDestination(SetupArrangeClass& arrangement, int row);

// Asks the keyboard again, one object at a time through the progress
// window, for the object of every row reading "USER" or "!" (a factory
// "ROM" row is not asked for). With oncePerObject an object that several
// rows name is asked for once. The rows are taken before the first fetch;
// a fetch left unanswered ends the walk. False when it was ended so.
bool FetchUserRows(SetupArrangeClass& arrangement, bool oncePerObject);

// A click on the "Data - Reload" cell of a row: the keyboard is asked again
// for the row's object, whatever its status.
void FetchRow(SetupArrangeClass& arrangement, int row);

} // namespace ArrangementCommands
