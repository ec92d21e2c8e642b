#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

// Settling a store whose answer never came: the keyboard may or may not have
// taken it, so before the user is told anything the keyboard is asked what it
// holds under that number. The fetch runs through the progress panel, like
// any fetch of a stored object, and files what the keyboard sends in the
// editor's own store, so that the bank, the lists and the data file follow
// the keyboard whatever the judgement; only a fetch that brings no answer
// leaves them as they were, and the store stays in doubt.
namespace StoreSettle {

// How long a write waits for the keyboard's answer to its store before it
// asks the keyboard what it holds: as long as the send queue waits for an
// acknowledgement (SpoolClass::AckTimeoutMs), for the same reason, since a
// store has the keyboard write its memory before it answers; an answer that
// is merely slow must not be taken for one that will not come. Tests may
// shorten it.
inline int AnswerWaitMs = 3000;

// What the keyboard holds under the number, judged against what was sent.
enum class Holds {
    Written,  // what was sent
    Other,    // something else, or nothing
    Unknown,  // it did not answer, or cannot be asked for that kind
};

// Asks the keyboard for stored object `number` of object type `type` and
// judges what it sent back (the store's entry once the fetch has filed it;
// empty when the keyboard holds nothing there). Unknown without asking for a
// kind the progress panel does not fetch, and during a quit.
Holds AskKeyboard(int type, int number, const std::function<Holds(const QByteArray& held)>& judge);

// The judgement of an object sent whole: the keyboard holds it when its image
// carries the name sent (its first 16 bytes, as every store message carries
// them) and the data sent after the name. An algorithm carries no name: its
// whole image is its data.
Holds SameObject(int type, const QByteArray& name, const QByteArray& data, const QByteArray& held);

// The judgement of an edit buffer stored under a number, whose contents the
// editor holds in a form of its own: the keyboard holds it when its object
// there carries the name sent and either that name is new there or the
// object is not the one the editor's store held before. An object under the
// same name and unchanged leaves the store in doubt (Unknown).
Holds StoredEditBuffer(const QByteArray& name, const QByteArray& before, const QByteArray& held);

// How the store last sent (Write_Module::LastStore) ended.
enum class Outcome {
    Acknowledged,  // the keyboard took it, in time
    Refused,       // the keyboard refused it, in time or late
    Held,          // its answer did not come, or came late; the keyboard holds it
    NotHeld,       // its answer did not come; the keyboard holds something else
    Unsettled,     // its answer did not come, nor did the keyboard say what it holds
};
// The store's outcome once its wait is over: its answer when it came;
// otherwise the keyboard is asked for the stored object of `objectType` under
// the store's number (AskKeyboard, judged by StoredEditBuffer), and an answer
// to the store that arrives meanwhile is taken. Either way the store is no
// longer owed, so an answer after this runs nothing.
Outcome SettleLastStore(int objectType);

// The store last sent of dump type and number, once the object it stored has
// been read back with it (held: the editor's copy then, empty when the
// keyboard holds nothing there; none when the read brought no answer):
// Written when the keyboard accepted it, Other when it refused it; when its
// answer did not come, the keyboard, which answers in order, holds what was
// read back (StoredEditBuffer; Unknown when nothing came). Either way the
// store is no longer owed.
Holds ReadBack(int dumpType, int number, const std::optional<QByteArray>& held);

} // namespace StoreSettle
