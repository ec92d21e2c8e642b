#pragma once

#include "library/ArrangementCommands.h"
#include "library/SetupArrangeClass.h"
#include "model/NQ4Class.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>


// The loaded-file object list of the data-file loader window ("Object
// Loader", panel "NQ4PrgC"), with no widget: the store a data file is read
// into, the listing of its objects by kind, the arrangement of the multi or
// program picked with every user object it uses, and the sending. The panel
// (NQ4LoadCont::Panel) shows what this holds and hands its clicks here; this
// reaches the panel only through NQ4LoadContView.
//
// The loader window owns the store for its lifetime: its panel calls Open()
// when it is made, which puts a new, empty store in NQ4mOBJ, and Close() when
// it goes, which drops it. A new window therefore always starts with an
// empty store, and the store is never the keyboard's own
// (Declaration_Module::NQ4OBJ): nothing read from a file reaches the
// keyboard's store except by being sent.
//
// Nothing here yields: a listing is computed whole and then shown.
namespace NQ4LoadCont {

// The arrangement of the loaded program or multi chosen for sending: the
// program and multi write dialogs of kind 988 record their choice in it.
// Absent until the list makes one.
inline std::shared_ptr<SetupArrangeClass> SAX;

// Where a loaded FX chain goes: the list sets -1 before it opens the chain
// write dialog and sends the chain only when the dialog left a number above 0.
inline int FXcID_DST = -1;
// Where a loaded algorithm goes, chosen the same way through the algorithm
// write dialog.
inline int algcID_DST = -1;

// The kinds of the kind pop-up, by its rows.
enum Kind { Multis = 0, Programs = 1, FXChains = 2, Algorithms = 3 };
// The kind pop-up's rows, in order.
QStringList KindRows();

// The loaded file's store; null while no loader window is open.
inline std::unique_ptr<NQ4Class> NQ4mOBJ;
// The kind listed (a row of the kind pop-up; -1 none).
inline int ModeP = 0;
// The multi, program, FX chain and algorithm last picked, each kept until
// another of its kind is picked.
inline int mSetID = 0;
inline int mPrgId = 0;
inline int mFXcID = 0;
inline int mAlgID = 0;
// Set by the loader window each time it has read and listed a file.
inline bool Loaded = false;
// Kept false: an arrangement here always comes from the store.
inline bool ImpType = false;

// A new window (its panel the owner): a new, empty store, the factory
// objects known, every number 0 and nothing picked or listed.
void Open(const void* owner);
// The window goes: the store and the arrangement are dropped, unless a newer
// window opened meanwhile (an old one can go after its successor came).
void Close(const void* owner);

// One row of the object list.
struct Listed {
    int number = 0;
    QString name;
    bool operator==(const Listed&) const = default;
};
// What the object list shows: the last listing, whole.
inline QList<Listed> Listing;

// The objects of one kind that a listing takes, in number order. The kind is
// a transfer type code (155 multi, 138 program, 156 FX chain, 149 algorithm,
// 112 song, 133 key map, 158 sample, 163 shift, 164 velocity, 103 intonation,
// 168 arpeggiator preset); any other code takes nothing.
QList<Listed> Objects(const NQ4Class& store, int type);
// The type code of a kind pop-up row index (0 to 10); 0 for any other.
int TypeOfRow(int kind);

// Lists a kind (a row index, -1 for none) of the store: ModeP := kind, the
// dependency view and its buttons hidden, Listing replaced.
void DisplayObj(const NQ4Class& store, int kind);
// How many objects of a type the listing would take.
int Display_NofO(const NQ4Class& store, int type);
// The items a pop-up shows for a type: number, blank, name ("0017 Alg 0017").
QStringList DisplayObjElse(const NQ4Class& store, int type);

// What the right-hand side shows, set by the listing and the picking; as it
// is made, the name displays and "Send Selected" are shown.
struct Shown {
    bool DependList = false;
    bool DisList = false;
    bool LCDs = true;
    bool LCDp = true;
    bool ButtonC = true;
    bool ButtonO = false;
    bool SetLab = false;
    // Where "Send Selected" stands.
    int buttonCLeft = 610;
    int buttonCTop = 11;
    // The name displays: the multi's name; the program's name, category,
    // (empty) and "Layers:n" or "DW6".
    QString multiName;
    QStringList programCaptions{QString(), QString(), QString(), QString()};
};
inline Shown RightSide;

// The row of the list picked: the object of the listed kind at number (below
// 1: nothing).
void LoadObject(int number);
// The arrangement of multi mSetID (program mPrgId) of the store.
void Internal_Load_SETUP();
void Internal_Load_PROGRAM();
// The loader window's dependency tables take the right-hand side.
void ShowDependencyTable();

// The options pop-up's items, by their codes: the arrangement lists' own and
// "Save Multi Arrangement", offered while the arrangement holds a multi.
using enum ArrangementCommands::Option;
inline constexpr int SaveArrangement = 6;
// Said when the multi arrangement could not be written, %1 the path and %2
// why; the file there is as it was.
inline const QString NotSaved = QStringLiteral("The multi arrangement could not be saved as %1: %2.");
// Shows the options pop-up at (x, y) and runs the choice.
void OptionsMenu(int x, int y);
// Runs one choice; nothing while no arrangement is shown.
void RunOption(int option);
// A send tick of the dependency list changed: the flag of that row's object.
void SetSend(int row, bool send);

// "Send Selected": with two or more rows of the list selected each goes alone
// to its own number; else the object last picked goes with its dependants
// through its kind's write dialog. The keyboard is switched to a written
// multi or program only when something was queued and the run completed.
void SendSelected();
// The multi arrangement as a file (the save dialog when ask is true or path
// is empty), written whole; true when it was written. A failed write says
// NotSaved once, a cancelled dialog nothing.
bool Save_Setup_Arrangements(bool ask, const QString& path);

} // namespace NQ4LoadCont
