#pragma once

#include "main/Menu_Module_Items.h"
#include "template_kit/KitControl.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// The parameter rows of a placed control as the property panel lists them,
// and the operations that carry them between the list and the control. The
// panel's list is the user's draft: a row reaches the control only when the
// panel writes it back, and showing the control again rebuilds the list from
// what the control holds.

// One row of the panel's parameter list, column by column.
struct KitParamRow {
    QString No;        // 0 "No.": the row's number as it was listed, 1 upward
    QString Index;     // 1 "Index": the layer parameter's catalogue number
    QString Parameter; // 2 "Parameter": its catalogue name
    QString Layer;     // 3 "Layer": the layer, 1 to 32
    QString Min;       // 4 "Min"
    QString Max;       // 5 "Max"
    bool Active = true; // 6 "Active": the check box

    bool operator==(const KitParamRow&) const = default;
};

// What the property panel shows of a control, as its fields hold it.
struct KitPanelFields {
    QString Caption;
    QString Min;
    QString Max;
    QString Left;
    QString Top;
    QString Width;
    QString Height;
    int Type = -1; // the chosen entry of the type box, -1 for none
    std::vector<KitParamRow> rows;
};

namespace KitParamRows {

// What the picker's "    NONE " entry gives: the row is to be removed.
inline constexpr int NoneChosen = 9999;
// What the picker gives when it is closed without a choice.
inline constexpr int NothingChosen = -1;

// The grouped layer-parameter menu: "    NONE ", then every group of the
// layer parameter menu in full, whatever program is edited, each parameter
// under its catalogue name with its number as code.
QList<Menu_Module::MenuItem> LayParMenu();
// Shows the menu at the screen point (x, y) and gives the chosen number,
// NoneChosen or NothingChosen.
int PopLayParInx(int x, int y);

// The list rebuilt from the control's rows in use.
std::vector<KitParamRow> RowsOf(const KitControl& control);
// Appends a fresh row: no parameter, layer 1, range 0 to 100, active. The
// control is not written.
void AddParam(std::vector<KitParamRow>& list);

// Writes list row r into the control's row r and makes the control's count
// the list's. Texts are kept as typed. A negative r writes nothing; a row past
// the control's last (a control holds 401) is not kept, and the count stops
// at 401 so that the saved template stays readable.
void SetParArray(KitControl& control, const std::vector<KitParamRow>& list, int r);
// Removes the control's row r, moving every later row one place down. The
// list is not touched. A negative r, or a row the control does not hold yet
// (added to the list, never written back), changes nothing.
void RemoveParArray(KitControl& control, int r);
// Writes every field and every list row into the control. An empty list
// leaves the control's count as it was.
void SetParControl(KitControl& control, const KitPanelFields& fields);
// What the panel shows of the control: its settings as texts, a range never
// set shown as 0 to 100, and its rows in use.
KitPanelFields FieldsOf(const KitControl& control);

// A number typed into a row's Index cell: a catalogue number with a name
// fills the row's name and range from the catalogue; anything else (no
// number, out of the catalogue, a number without a name) leaves the row
// naming no parameter, with the range 0 to 100. Layer and check box stay.
void TypedIndex(KitParamRow& row);
// The layer menu of a row: "Layer 1" to "Layer 32"; entry k is layer k + 1.
QStringList LayerEntries();

// A picker's choice applied to list row r of the control shown: NoneChosen
// removes the row from the list and the control; a catalogue number fills the
// row's index, name and range from the catalogue (layer and check box stay)
// and writes it back; NothingChosen changes nothing. True when the row was
// removed.
bool ApplyChoice(KitControl& control, std::vector<KitParamRow>& list, int r, int chosen);

} // namespace KitParamRows
