#pragma once

#include "app/WriteDestination.h"

#include <QByteArray>
#include <QString>

class SetupArrangeClass;

// The multi write dialog's part that needs no window (WriteSTP::Dialog,
// "Write Multi"; open flag Win_Manage_Module::Write_Set_ON; no Edit-menu code
// of its own): the user multis it lists with their stored names, the number
// it proposes, what its number field does and what "Write" does.
//
// Kind 11 stores the keyboard's edit multi under the chosen user multi with
// one store message (no send queue), selects it and reads it back into the
// object store. Kinds 987 and 988 store nothing: they record the choice in
// the arrangement of the caller, which sends it once the dialog has closed.
namespace WriteSTP {

// The edit multi, stored into the keyboard.
constexpr int StoreKind = 11;
// The multi arrangement window's arrangement (SetProgCont::SA).
using WriteDestination::ArrangementKind;
// The data-file loader's arrangement (NQ4LoadCont::SAX).
using WriteDestination::LoaderKind;

using WriteDestination::FirstUser;
// The typing limit of the name field; a caller's longer name is shown whole.
// An arrangement takes the whole 20-byte name; the store message carries
// its first 16 bytes.
using WriteDestination::NameLimit;

// The last user multi (Global_Module::Bank_USER_Mlt_end): row r of the list
// stands for FirstUser + r, up to this number.
int LastUser();
// The name of stored multi number in the object store; empty where the
// store holds none.
QString StoredName(int number);
// The number an opening proposes. An arrangement (kinds 987 and 988) is
// offered the number its caller hands over when that number is written (a
// "Send to original locations" the multi's own number in its file, as a
// program arrangement is offered its own); otherwise, and for the edit
// multi, the first user multi without a name, FirstUser when every one has
// one, and never beyond LastUser.
int Proposal(int destination, int kind);
// Only these numbers are written.
bool Writable(int number);
// The row the number field selects for the text: its number less FirstUser
// when the number names a listed multi, -1 when the text chooses no number.
int RowForTyped(const QString& text);
using WriteDestination::WrittenName;

// The arrangement a kind records its choice in; null for kind 11, another
// kind, or a caller that holds none.
SetupArrangeClass* ArrangementOf(int kind);

// What "Write" (Write_Action) did.
using WriteDestination::Outcome;

// "Write" ("Write_Action"): Nothing, and nothing happens, for a number that
// is not written (the dialog stays open).
//   11: the store of the edit multi under number with the name's first 16
//       bytes; StoreSent: the rest waits for the keyboard's answer (Stored,
//       Held or one of the messages below), since the select would make the
//       keyboard's edit multi the stored one and the read-back would bring it
//       into the editor, so a store that did not happen would lose the edit.
//   987, 988: the caller's arrangement is flagged for writing (WriteON),
//       takes the 20-byte name (RenameSet) and the number (SetNo); without an
//       arrangement nothing is recorded; Done.
// Then (Done) the main window's browser lists the multis again.
Outcome Write_Action(int kind, int number, const QString& name);
// Kind 11 once the keyboard has accepted the store: the select of that
// multi and the read-back of the stored multi (returning when its window has
// closed; one that does not bring the multi is told,
// StoreSettle::ReadBackStored); then every view of the number follows and
// the multi display names the multi played by its new number and the name
// written (StoredChange::EditMultiWritten), and the main window's multi grid
// selects the number and scrolls to it. Held: the same without the
// read-back, for a store settled by the keyboard found holding it, whose
// fetch has read it.
void Stored(int number);
void Held(int number);

// Told when a "Write" of the edit multi given before its name came has
// waited for the keyboard's base as long as a store waits for its answer
// (WriteDialogParts::NameWait) and it did not come.
QString NameNotSentText();

} // namespace WriteSTP
