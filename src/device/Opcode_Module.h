#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Follow-ups of keyboard commands that need a second step once the keyboard
// has acknowledged them, and the display form of stored-object names.
//
// A command registers its follow-up just before it sends the message the
// keyboard will acknowledge. The keyboard acknowledges every message it
// accepts, so the follow-up remembers which object the acknowledgement must
// name (dump type and number): an acknowledgement of some other message that
// happens to arrive first (a queued store, another command) neither runs nor
// clears it.
namespace Opcode_Module {

// Follow-up codes.
enum AckCode : int {
    AckNone = 0,
    AckChainAfterBoxInsert = 1301,  // ask again for the chain base in ACK_LayerPlus
    AckDeletedBase = 3000,          // 3000 + dump type: empty the deleted object locally, re-read it
    AckDeletedLast = 4000,
};

// A registered type or number of AnyField matches every acknowledgement.
constexpr int AnyField = -1;

// The registered follow-up: 0 means none. One registration at a time, but
// for deletions: a deletion whose acknowledgement is still owed is kept
// aside when another follow-up is registered (Register_ACK), so that every
// delete under way is settled as a single one is.
inline int ACK_OPCODE = 0;
// The chain slot and box position of follow-up 1301.
inline int ACK_LayerPlus = 0;
inline int ACK_BoxPos = 0;
// The dump type and object number the acknowledgement must carry.
inline int ACK_Type = AnyField;
inline int ACK_Number = AnyField;

// Registers a follow-up in place of the one registered: code, the dump type
// and number of the acknowledgement that runs it (AnyField for either
// matches any), and for 1301 the chain slot and box position. A deletion it
// takes the place of waits on for its own acknowledgement beside it; one of
// the same code and number is registered anew.
void Register_ACK(int code, int type, int number, int layerPlus = 0, int boxPos = 0);

// Drops every registration, the deletions kept aside among them.
void Clear_ACK();

// Drops the one deletion of that code, dump type and number, registered or
// kept aside (settled another way: an acknowledgement that still comes is
// then taken as any other).
void Forget_ACK(int code, int type, int number);

// Whether a follow-up waits for an acknowledgement naming this dump type and
// object number: the one registered, or a deletion kept aside.
bool ACK_Matches(int number, int type);

// Whether the deletion of that code, dump type and number still waits for
// its acknowledgement.
bool ACK_Owed(int code, int type, int number);

// Called by the receive engine for a dump reply with status 0 (number = bank
// byte * 128 + program byte). When a follow-up waits for this type and
// number (the registered one first, then the deletions kept aside), clears
// that one first and then runs it, and returns true: the acknowledgement is
// consumed. Otherwise (no follow-up, another
// object, or a status other than 0) it changes nothing and returns false, and
// the engine handles the reply as usual.
bool ACK_ACTION(int number, int type, int source, int part, int index, int status);

// Called by the receive engine for a refusal (a status other than 0 and 1)
// that answers no entry of a running send queue. A refusal of a deletion a
// follow-up waits for (its type and number) answers it: that deletion is
// cleared and, for "not found" (nothing is held there, now or since an
// earlier try whose answer was lost), the follow-up runs as for the
// acknowledgement; any other refusal is told once, with its reason. Returns
// whether it answered the deletion; any other refusal changes nothing.
bool REFUSED_ACTION(int number, int type, int status);

// Called by the receive engine for a reply carrying data: a follow-up below
// 2000 (the chain request after a box insert) lapses, since the editor has
// moved on; the deletion re-reads wait for their acknowledgement.
void Data_Reply_Arrived();

// The name field of a stored object as display text: bytes below 20 or above
// 127 become spaces, a field shorter than 20 bytes is filled with spaces to
// 20, a longer one keeps its length.
QString TrimSpaceName(const QByteArray& field);

} // namespace Opcode_Module
