#pragma once

#include "app/RequestSlot.h"
#include "app/ViewSlot.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The object write dialog's part that needs no window (WriteObj::Dialog,
// "Save " + the kind's word + " to the NQ4"; open flag WriteObj::Open; no
// Edit-menu code of its own): the seven small kinds it stores, the numbers it
// offers, what its number field does and the write itself. The caller hands
// over the object's whole image (name in the first 20 bytes); "Write" sends
// it under the chosen number and the name typed, 100 ms after the click,
// through a new send queue.
namespace WriteObj {

struct Kind {
    int type;         // object-transfer type code
    const char* word; // in the title
    int last;         // numbers 1 to last are listed and written
};

// The kind of an object-transfer type code; none for a code the dialog does
// not store.
std::optional<Kind> KindOf(int type);

constexpr int FirstNumber = 1;
// From the click on "Write" to the write.
constexpr int WriteDelayMs = 100;

// True while the dialog is open.
inline bool Open = false;

// "Save " + word + " to the NQ4".
QString Title(const Kind& kind);
// The number an opening shows: 0 becomes 1, every other value stays (one
// beyond the kind's range too, which "Write" then refuses).
int OpeningNumber(int number);
// Only these numbers of the kind are written.
bool Writable(const Kind& kind, int number);
// The row the number field selects for the text: its number less one when it
// names a row of the kind, -1 when the text chooses no number, and then
// "Write" writes nothing anywhere.
int RowForTyped(const Kind& kind, const QString& text);
// The name stored under number in the object store; empty without one.
QString StoredName(const Kind& kind, int number);
// The name the list shows for number: the stored name, or "(not read)" where
// the store holds nothing there and its copy under the number is not the
// keyboard's own (StoreSettle::ListedName), so the number may hold an object.
QString ListedName(const Kind& kind, int number);

// The write ("WriteComn"), which the dialog runs once the keyboard was asked
// what a number the store holds nothing under holds
// (StoreSettle::MayStoreInto): a new object of the kind made from image,
// renamed to the name as a write hands it on (WriteDestination::WrittenName),
// sent as stored object number through a new send queue (a song only when
// its image holds song data); the object store takes the image. Then, while
// the store holds it (it is given back when the keyboard refuses it), an
// open chooser of the kind lists its objects by name again and chooses
// number. Nothing for a number of 0 or less, or beyond the kind's range.
void Write(const Kind& kind, int number, const QByteArray& image, const QString& name);

// Opening the dialog from the widget-free code: the request goes to the
// opener installed at start-up, which runs the dialog modally.
struct Request {
    int number = 0;
    int type = 0;
    // The caller's origin code (the pattern editors pass 0).
    int origin = 0;
    QByteArray data;
    QString name;
};
inline RequestSlot<Request> Opener;

inline void ShowMe(int number, int type, int origin, const QByteArray& data, const QString& name)
{
    Opener.open({number, type, origin, data, name});
}

} // namespace WriteObj
