#pragma once

#include <QString>

#include <vector>

class NQ4Class;

// What the library browser panel knows of each stored-object kind it can be
// set up for, and the widget-free parts of its lists and its write-to, so
// that they run and are tested without a window.
namespace LibraryKinds {

// A kind the panel is set up for: its caption (blanks kept as the panel
// shows them) and the bank-file kind its Load and Save dialogs use.
struct Kind {
    int type;
    const char* name;
    int fileKind;
};

// The kind of an object type code; null for a code the panel does not know.
const Kind* Find(int type);

// The number of rows the All view lists: 8100 FX chains, 5120 key maps and
// sample settings, 2048 multis and programs, 2560 for the other stored kinds,
// 0 for any other code (algorithms among them).
int BankEnd(int type);

// The text of one cell of a list, column 0 the number, column 1 the stored
// name; empty for any other column, for a kind without cell texts (FX
// presets, multis, programs and every unknown code), and for the name of a
// number the store holds no object for.
QString CellText(const NQ4Class* store, int type, int number, int column);

// The row values of the Found view (sorted false: the present objects in
// ascending number order) or of the A...Z view (sorted true: the same by
// name, letter case ignored, equal names by number), each over 1 to the
// kind's bank end. Element 0 is the placeholder the grid skips. Built in one
// pass without yielding, so no half-built list is ever seen.
std::vector<int> FoundRows(const NQ4Class& store, int type, bool sorted);

// The status text while the pointer is over the write-to button: which
// choice is missing, or "Write 12  : Warm Pad to 7  : Init".
QString WriteToText(const NQ4Class* buffer, const NQ4Class* device, int type, int source, int destination,
                    const QString& bufferLabel, const QString& bankLabel);

// The write-to: the buffer's object `source` of the kind is sent to the
// keyboard as object `destination` (which puts a copy into the
// whole-keyboard store, returning once the transfer has ended), once the
// keyboard was asked what a destination the store holds nothing under holds
// (StoreSettle::MayStoreInto). True when the whole-keyboard store then holds
// the source's image at destination: the keyboard took it. False, with
// nothing sent, for a number below 1, an empty source, a kind that is never
// sent from the panel (multis, programs), a write the check or the user
// declined, and for a store the keyboard refused or never answered, whose
// entry the send queue has given back.
bool WriteTo(NQ4Class& buffer, int type, int source, int destination);

} // namespace LibraryKinds
