#pragma once

#include "app/ViewSlot.h"
#include "device/ReceptionControls.h"

#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

// The effects-chain write dialog's part that needs no window: the numbers it
// offers, what its number field and "Write" do, and the steps of a store.
//
// A store (kind 13) runs in three steps: "Write" sends the store and the
// leave command and starts the dialog's request timer; 500 ms later the
// stored chain is read back from the keyboard with the dialog's status line,
// progress bar and close timer; 200 ms after the read-back ended the new
// chain goes into the effects slot the chain editor serves and the dialog
// closes. Kind 997 only chooses a destination number for the data-file
// loader.
namespace WriteFX {

constexpr int StoreKind = 13;
constexpr int LoaderKind = 997;
// The keyboard's FX chain numbers.
constexpr int FirstChain = 1;
constexpr int LastChain = 8100;
// The typing limit of the name field; a caller's longer name is shown whole.
constexpr int NameLimit = 16;
// The name as the store takes it before the store cuts it to its own field.
constexpr int NameField = 20;
constexpr int RequestDelayMs = 500;
constexpr int CloseDelayMs = 200;

// The status text last set for the dialog.
inline QString Stat;
// The controls the open dialog lends to the read-back. Guarded: a dialog
// closed during the store or the read-back takes them with it, and then
// nothing reaches it any more.
inline QPointer<StaticText> StatLab;
inline QPointer<ProgressBar> PBar;
inline QPointer<QTimer> TimerClose;

// The dialog (WriteFX::Dialog, "Save FX Chain to the NQ4") as the chain
// store reaches it: it has no open flag and no Edit-menu code of its own,
// installs the hook while it exists, and does nothing once a way out of it
// was taken. The chain window opens it (FXWindows::Openers).
struct Hooks {
    // Sets the dialog's request timer to fire once: the store has gone out.
    std::function<void()> StartRequestTimer;
};
inline ViewSlot<Hooks> Slot;

// Keeps the status text and shows it on the lent status line.
void SetStat(const QString& text);

// The number an opening shows: 0 becomes 1, every other value stays.
int OpeningNumber(int number);
// Only these numbers are written.
bool Writable(int number);
// The row the number field selects for the text: its number less one when
// the number names a chain, -1 when the text chooses no number, and then
// "Write" writes nothing anywhere.
int RowForTyped(const QString& text);
// The name of stored chain number in the object store; empty without one.
QString StoredName(int number);

// "Write" of kind 13, the store step: the name, cut to and zero-filled to
// NameField bytes, goes with the edited slot (ObjectModule::Cur_Chain) to
// the keyboard as chain `number`, which becomes the current chain; the store
// then starts the dialog's request timer. Nothing for a number outside the
// chains.
void StartAction(const QString& name, int number);

// The request timer's step: a fresh receive engine (no older reception takes
// the reply), the number as the current chain, and the read-back of the
// stored chain with the lent controls.
void Start(int number);
void TimerReq_Action(int number);

// The close timer's step: the receive engine's reception is cleared and,
// when the keyboard holds the store (its answer, or the chain read back when
// the answer did not come: StoreSettle::ReadBack), the current chain goes
// into the slot the chain editor was opened for (FX_Module::SelectChain with
// Cur_LayerPlus, Cur_FXChannel, the layer and Cur_FXChain), unless the user
// declined to ask again for the read-back. A read-back that does not bring
// the chain is told (StoreSettle::TellNotReadBack); where the keyboard says it
// holds no such chain, the slot keeps its chain too. A store refused or found
// not held, and one the keyboard does not settle, leave the slot's chain as
// it is, still marked changed, and are told once.
void TimerClose_Action(int layer);

// What a store the keyboard refused, or was found not to hold, is told: the
// reason where it refused it (IOClass::RefusalReason's words; none for one
// found not held), and that the edited chain is still in its slot.
QString RefusedText(int number, const QString& reason = QString());

} // namespace WriteFX
