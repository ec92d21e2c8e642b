#pragma once

#include "app/RequestSlot.h"
#include "app/WriteDestination.h"

#include <QByteArray>
#include <QString>

// The arpeggiator preset write dialog's part that needs no window
// (WriteARP::Dialog, "Write Arp Preset"; open flag WriteARP::Open; no
// Edit-menu code of its own): the user numbers it lists with the names of
// the stored presets, the number it proposes, what its number field does and
// what "Write" does.
//
// The keyboard stores its own arpeggiator settings: the dialog sends no
// values, only one store message with the number and the name. The editor's
// copy of the preset is then read back from the keyboard, so that the lists
// show what the keyboard now holds there.
namespace WriteARP {

using WriteDestination::FirstUser;
// The name field takes at most this many typed characters; a longer name
// the caller proposes is shown whole and cut when it is written.
using WriteDestination::NameLimit;

// True while the dialog is open.
inline bool Open = false;

// The last user multi (Global_Module::Bank_USER_Mlt_end), which also ends
// the numbers offered here: row r stands for FirstUser + r. The presets
// beyond it are not offered.
int LastUser();
// The name of stored preset number as the list shows it; empty where the
// store holds none.
QString StoredName(int number);
// The number an opening proposes: the first user number whose preset has no
// name, FirstUser when every one has one.
int Proposal();
bool Writable(int number);
// The row the number field selects for the text; -1 when the text chooses no
// number.
int RowForTyped(const QString& text);

// The store message for preset number under name: the header, type 6, the
// number in two 7-bit bytes, source, part and index 0, opcode 17, the name's
// first 16 bytes filled with zero bytes to 18, F7; 31 bytes, sent at once.
// A number below 1 is refused with "Cannot save object with ID# 0!" and
// nothing is sent.
void Write_ArpPreset_Obj(const QByteArray& name, int number);

// "Write": false, and nothing happens, for a number that is not offered (the
// dialog stays open). Otherwise the store message goes out with the name as
// a write hands it on, and the preset is read back from the keyboard
// (object 168) into the object store; true once that is over (the dialog
// then closes).
//
// Until the keyboard sends the preset back the editor does not know what it
// holds there, so its old copy is not shown meanwhile. The keyboard answers
// in order, so the preset read back settles a store whose answer did not
// come (StoreSettle::StoredEditBuffer). A store the keyboard refused, or one
// found not held, is told (RefusedText), and the old copy, still what it
// holds, stays. A read-back that does not bring the preset is told too:
// after a store the keyboard took, with why (StoreSettle::TellNotReadBack),
// and as one that may have been stored when the store's answer did not come
// either (UnsettledText); the entry then stays empty. A quit asked for
// meanwhile is told nothing and keeps the old copy.
bool Write_Action(int number, const QString& name);
// A refusal gives its reason (IOClass::RefusalReason's words); a store found
// not held has none to give.
QString RefusedText(int number, const QString& reason = QString());
QString UnsettledText(int number);

// Opening the dialog from the widget-free code: the request goes to the
// opener installed at start-up, which runs the dialog modally. The two
// numbers are passed on and not used; the name is proposed in the name
// field.
struct Request {
    int first = 0;
    int kind = 0;
    QString name;
};
inline RequestSlot<Request> Opener;

inline void ShowMe(int first, int kind, const QString& name) { Opener.open({first, kind, name}); }

} // namespace WriteARP
