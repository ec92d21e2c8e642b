#pragma once

#include "main/Menu_Module_Items.h"

#include <QList>

class NQ4Class;
class SetupArrangeClass;

// The Options pop-up that the multi and the program arrangement lists
// share: its items with their codes, and what each choice does to an
// arrangement.
namespace ArrangementOptions {

enum Option { ClearAllNew = 1, AssignUnused = 3, SelectAll = 4, DeselectAll = 5 };

// "Clear All New Destination IDs", "Assign IDs to Empty Locations", a
// separator, "Select All", "Deselect All".
QList<Menu_Module::MenuItem> Items();
// The pop-up at the screen point (x, y); the choice, 0 when dismissed.
int Show(int x, int y);
// Runs a choice on the arrangement. "Assign IDs to Empty Locations" gives
// free numbers of the store to the programs, then the chains, then the
// algorithms. False, nothing changed, for any other code.
bool Run(SetupArrangeClass& arrangement, const NQ4Class& store, int option);

} // namespace ArrangementOptions
