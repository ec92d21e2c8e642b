#pragma once

#include "app/ViewSlot.h"

#include <QHash>
#include <QString>

#include <functional>

class NQ4Class;
class SetupArrangeClass;

// The two modal choosers of the arrangement windows and the data-file
// loader, reached from the widget-free code. Each dialog installs its opener
// at start-up; without one, a chooser answers as its "Cancel" does.

// "Select new destination...": one row per number of the kind's space.
namespace ObjSelect {

struct Hooks {
    std::function<int(const SetupArrangeClass&, const QString& kind, int current, const QString& text)> ShowMe;
};
inline ViewSlot<Hooks> Slot;

// The chosen number, -1 for "Cancel", the number + 10000 for "Select and
// make it sequential", 777777 for "Assign IDs to Empty Locations".
int ShowMe(const SetupArrangeClass& arrangement, const QString& kind, int current, const QString& text);

// The last number of the kind's space: 8100 for the four chain kinds, 2560
// for "Lr ALG ", 2048 for "PROG_" and "SETUP", 0 for anything else.
int LastNumber(const QString& kind);
// The name a row shows beside its number: the store object's name, "Alg "
// and the number for an algorithm that holds data, empty where the store
// holds nothing.
QString StoredName(const NQ4Class& store, const QString& kind, int number);
// The name a destination row shows: StoredName, marked "(not read)" where
// the copy is not known to be what the keyboard holds there, and empty where
// the keyboard said it holds nothing (StoreSettle::ListedName).
QString ListedName(const NQ4Class& store, const QString& kind, int number);
// What the "Destination" column shows: for each number an object of the
// kind's family goes to (its new number, else its old one), the name the
// store holds at that object's old number. Zones are met in order and,
// within one, insert, aux 1, aux 2, then each layer's insert chain (or the
// zone's program for "PROG_"); a later object on a number replaces the
// earlier. None for "Lr ALG " or another kind.
QHash<int, QString> DestinationMarks(const SetupArrangeClass& arrangement, const NQ4Class& store,
                                     const QString& kind);

} // namespace ObjSelect

// "Select Loading Mode".
namespace SelectLoad {

enum Answer { Cancel = 0, Custom = 1, SendUnused = 2, SendOriginal = 3 };

struct Hooks {
    std::function<int(int mode, const QString& text)> SelectMode;
};
inline ViewSlot<Hooks> Slot;

// The pressed button's index (Answer); mode 2 leaves out "Send to unused
// locations"' place.
int SelectMode(int mode, const QString& text);

} // namespace SelectLoad

// "Select Load Mode", the data-file loader's first question: the file's
// counts of multis, programs, FX chains and algorithms, an "i" button per
// kind listing its objects, and the answers of SelectLoad without
// SendUnused.
namespace SelectLoadALL {

// The dialog's kind rows by index, with their transfer types.
enum Row { MultiRow = 0, ProgramRow = 1, FXChainRow = 2, AlgRow = 9 };
int RowType(int row);

struct Hooks {
    // Writes a row's count label (creating the dialog when none is there).
    std::function<void(int row, const QString& caption)> SetCount;
    std::function<int(int mode, const QString& text)> SelectMode;
};
inline ViewSlot<Hooks> Slot;

void SetCount(int row, const QString& caption);
// The pressed button's index: SelectLoad::Cancel, Custom or SendOriginal.
int SelectMode(int mode, const QString& text);

} // namespace SelectLoadALL
