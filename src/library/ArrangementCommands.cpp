/*
 * Carries out the choices of the options pop-up and the clicks on a dependency row by calls on the
 * arrangement and its DepList. The row functions check the index against DepList.Count() and then
 * use the row's own tags, zone, layer or label to say which object is meant. The object store is
 * looked up anew at each use and may be null, in which case nothing is changed.
 */
#include "library/ArrangementCommands.h"

#include "app/Declaration_Module_Objects.h"
#include "device/M_BAR_PN.h"
#include "library/ArrangementChoosers.h"
#include "library/SetupArrangeClass.h"
#include "model/NQ4Class.h"

#include <QPair>
#include <QSet>

#include <vector>

namespace ArrangementCommands {

QList<Menu_Module::MenuItem> OptionItems()
{
    return {
        {QStringLiteral("Clear All New Destination IDs"), ClearAllNew},
        {QStringLiteral("Assign IDs to Empty Locations"), AssignUnused},
        Menu_Module::Separator,
        {QStringLiteral("Select All"), SelectAll},
        {QStringLiteral("Deselect All"), DeselectAll},
    };
}

int ShowOptions(int x, int y) { return Menu_Module::ShowItems(OptionItems(), x, y); }

bool RunOption(SetupArrangeClass& arrangement, int option)
{
    switch (option) {
    case ClearAllNew: arrangement.ClearAllnewdest(); return true;
    case AssignUnused: {
        const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
        if (!store)
            return false;
        for (const QString& group : {ArrangementKind::Program, ArrangementKind::Insert, ArrangementKind::LayerAlg})
            arrangement.AssignUnused(*store, group);
        return true;
    }
    case SelectAll: arrangement.EditSelectAll(true); return true;
    case DeselectAll: arrangement.EditSelectAll(false); return true;
    default: return false;
    }
}

void SetSend(SetupArrangeClass& arrangement, int row, bool send)
{
    if (row < 0 || row >= arrangement.DepList.Count())
        return;
    const DependencyList::Row& r = arrangement.DepList.At(row);
    // A row without data cannot be sent, so its tick never comes on.
    const bool ticked = send && r.status != DependencyList::Missing;
    // The object's flag and the row's check box record the same choice, so both get the same value
    // here; setting one alone would let the list show something other than what is flagged.
    arrangement.ObjEnable(r.kindTag, r.zone, r.layer, ticked);
    arrangement.DepList.SetSend(row, ticked);
}

void ChooseDestination(SetupArrangeClass& arrangement, int row)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!store || row < 0 || row >= arrangement.DepList.Count())
        return;
    // A copy: the chooser runs modal, and the row's texts must outlive it.
    const DependencyList::Row r = arrangement.DepList.At(row);
    // The chooser is handed in as a function, so a cancelled dialog and one without an installed
    // opener look the same to DestObj.
    arrangement.DestObj(*store, r.kindTag, arrangement.DepList.CurrentNumber(row), r.zone, r.layer, row,
                        arrangement.DepList.Text(row, DependencyList::Object), ObjSelect::ShowMe);
}

bool FetchUserRows(SetupArrangeClass& arrangement, bool oncePerObject)
{
    // Copies, so that the walk does not depend on DepList staying unchanged while objects are
    // reloaded.
    std::vector<DependencyList::Row> rows;
    for (int row = 0; row < arrangement.DepList.Count(); ++row)
        rows.push_back(arrangement.DepList.At(row));
    QSet<QPair<int, int>> met;
    for (const DependencyList::Row& row : rows) {
        // Numbers repeat between kinds, so the type is part of the key: program 5 and chain 5 are
        // two objects.
        const int type = SetupArrangeClass::Det_Type(row.label);
        if (oncePerObject) {
            // An object counts as met from its first row, before the status is looked at, so that
            // first row's status decides whether it is asked for.
            if (met.contains({type, row.number}))
                continue;
            met.insert({type, row.number});
        }
        if (row.status != QLatin1String("USER") && row.status != DependencyList::Missing)
            continue;
        arrangement.ReloadObj(type, row.number);
        // LastEnded is not consulted for number 0, so such a row never ends the walk.
        if (row.number != 0 && !M_BAR_PN::LastEnded)
            return false;
    }
    return true;
}

void FetchRow(SetupArrangeClass& arrangement, int row)
{
    if (row < 0 || row >= arrangement.DepList.Count())
        return;
    const DependencyList::Row& r = arrangement.DepList.At(row);
    arrangement.ReloadObj(SetupArrangeClass::Det_Type(r.label), r.number);
}

} // namespace ArrangementCommands
