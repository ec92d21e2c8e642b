/*
 * Builds the options pop-up and applies the code it returns to an arrangement. The caller passes
 * the store, so numbering needs no check for a missing one.
 */
#include "library/ArrangementOptions.h"

#include "library/SetupArrangeClass.h"

namespace ArrangementOptions {

QList<Menu_Module::MenuItem> Items()
{
    // The separator carries 0, the same value as a dismissed pop-up; Run has no case for it and
    // answers false.
    return {
        {QStringLiteral("Clear All New Destination IDs"), ClearAllNew},
        {QStringLiteral("Assign IDs to Empty Locations"), AssignUnused},
        {QStringLiteral("-"), 0},
        {QStringLiteral("Select All"), SelectAll},
        {QStringLiteral("Deselect All"), DeselectAll},
    };
}

int Show(int x, int y) { return Menu_Module::ShowItems(Items(), x, y); }

bool Run(SetupArrangeClass& arrangement, const NQ4Class& store, int option)
{
    switch (option) {
    case ClearAllNew: arrangement.ClearAllnewdest(); return true;
    case AssignUnused:
        for (const QString& group : {ArrangementKind::Program, ArrangementKind::Insert, ArrangementKind::LayerAlg})
            arrangement.AssignUnused(store, group);
        return true;
    case SelectAll: arrangement.EditSelectAll(true); return true;
    case DeselectAll: arrangement.EditSelectAll(false); return true;
    default: return false;
    }
}

} // namespace ArrangementOptions
