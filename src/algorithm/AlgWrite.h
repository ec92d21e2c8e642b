#pragma once

#include <QByteArray>
#include <QString>

// The algorithm write dialog's part that needs no window: the number it
// opens on, what a pick and "Write" do for each kind, and the algorithm it
// shows.
//
// Kind 0 writes the algorithm of the layer being edited on the current
// channel into the keyboard under the chosen number; kind 997 only chooses
// the data-file loader's destination number for a loaded algorithm.
namespace AlgWrite {

constexpr int StoreKind = 0;
constexpr int LoaderKind = 997;
// The keyboard's algorithm numbers; only these are written.
constexpr int FirstAlg = 1;
constexpr int LastAlg = 2560;

// The number an opening shows: nothing chosen (0 or below) becomes 1.
int OpeningNumber(int number);
// "ID# " and the number.
QString DestText(int number);
bool Writable(int number);

// The packed algorithm of the layer being edited on the current channel, as
// the layer takes it from the full-size diagram; empty without an edited
// program.
QByteArray EditedLayerAlg();
// Asks the keyboard for the edited layer's algorithm again: its arrival
// shows in the open dialog.
void AskEditedLayerAlg();
// A pick: the stored algorithm under the number is fetched from the
// keyboard; its arrival shows in the open dialog.
void Choose(int number);
// "Write": kind 0 stores the edited layer's algorithm under the number and,
// once the keyboard is found holding it, makes it the layer's algorithm
// (Write_Module::Write_Alg_As); kind 997 hands the number to the loader.
// The dialog then closes; a number outside the algorithms or another kind
// does nothing (Stays).
enum class Written { Stays, Chosen, Stored, NotStored };
Written Write(int kind, int number);
// A pick brings the stored algorithm into the edited layer as well, which is
// how its picture reaches the dialog. A dialog that closes after a pick
// without storing the edited algorithm (kind 0's "Write") asks the keyboard
// for the layer's algorithm again, so the editor's copy of the layer is once
// more what the keyboard's edit buffer holds and no program saved or sent
// later carries the previewed algorithm.
void Closed(bool picked, bool stored);

// The unpacked record a packed algorithm holds, for its picture.
QByteArray Record(const QByteArray& packed);

} // namespace AlgWrite
