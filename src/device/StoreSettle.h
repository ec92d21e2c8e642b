#pragma once

#include "device/StoreGate.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class IOClass;

// Settling a store whose answer never came: the keyboard may or may not have
// taken it, so before the user is told anything the keyboard is asked what it
// holds under that number. The fetch runs through the progress panel, like
// any fetch of a stored object, and files what the keyboard sends in the
// editor's own store, so that the bank, the lists and the data file follow
// the keyboard whatever the judgement; only the send of an object the store
// itself held keeps it (SettleSent), the musician's only copy. A fetch the
// keyboard refuses leaves them as they were, as every refused fetch does:
// "not found" is judged as nothing held there, any other refusal or no
// answer leaves the store in doubt.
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
// kind the progress panel does not fetch, during a quit, and when the
// keyboard does not say what it holds. The fetch says that the store got no
// answer and that the keyboard is being asked what it holds, and asks the
// user nothing: a read the keyboard leaves unanswered after its repeat ends
// without the object (M_BAR_PN::FetchToSettle). The caller tells the user
// what it judged: the fetch's panel says nothing of a refusal.
// `unanswered` names the message whose answer did not come.
Holds AskKeyboard(int type, int number, const std::function<Holds(const QByteArray& held)>& judge,
                  const QString& unanswered = QStringLiteral("store"));

// A quit is under way: what the keyboard says is not worth asking or telling.
bool Quitting();

// What the last stored-object fetch through the progress panel (M_BAR_PN)
// found the keyboard to hold under type and number: the store's entry once
// the fetch ended with its answer (empty when the keyboard holds nothing
// there), empty too when the keyboard refused it as not found, none when it
// did not say (no answer, another refusal, damaged data, the user declined).
std::optional<QByteArray> LastFetchHeld(int type, int number);
// The same for a one-object fetch an engine ran with the caller's own
// controls, once it has ended.
std::optional<QByteArray> FetchHeld(const IOClass& engine, int type, int number);

// The judgement of an object sent whole: the keyboard holds it when its image
// carries the name sent (its first 16 bytes, as every store message carries
// them) and the data sent after the name. An algorithm carries no name: its
// whole image is its data.
Holds SameObject(int type, const QByteArray& name, const QByteArray& data, const QByteArray& held);

// Settles an object sent whole through the send queue whose answers did not
// come: the keyboard is asked what it holds under the number (AskKeyboard,
// judged by SameObject). Where the editor's store held the very object sent,
// as in a send of the editor's own bank, that object is the musician's only
// copy: the store keeps it whatever the keyboard turns out to hold, and
// `kept` says what the keyboard holds there (KeptText). Otherwise the store
// follows the keyboard, as every fetch does.
struct SentSettled {
    Holds holds = Holds::Unknown;
    QString kept;
};
SentSettled SettleSent(int type, int number, const QByteArray& name, const QByteArray& data);
// What the user is told where the store keeps its own object over what the
// keyboard holds: the keyboard's object by its name (nothing, where it holds
// none; "another object" for one without a name), and the editor's.
QString KeptText(int type, int number, const QString& own, const std::optional<QString>& keyboards);

// The judgement of an edit buffer stored under a number, whose contents the
// editor holds in a form of its own: the keyboard holds it when its object
// there carries the name sent and either that name is new there or the
// object is not the one the editor's store held before. An object under the
// same name and unchanged leaves the store in doubt (Unknown).
Holds StoredEditBuffer(const QByteArray& name, const QByteArray& before, const QByteArray& held);

// What the user is told of a store the keyboard took whose check, the
// read-back of the stored object, was refused, came damaged or ended without
// the object: what was stored, why it could not be read back
// (IOClass::RefusalReason's words), and that the editor's copy, where it
// holds one, stays until the object is received again.
QString NotReadBackText(int type, int number, const QString& reason, bool copyKept = true);

// Why the read-back of a stored object the keyboard has just taken did not
// bring the object: its refusal or damaged data, or, where the read ended
// without it, that the keyboard holds no such object (a keyboard that says
// so of a number the editor holds nothing under leaves no refusal behind).
// None when the object came, and when nothing is left to tell: the user gave
// up on the read after its question, or a quit came.
struct NotRead {
    QString reason;         // in IOClass::RefusalReason's words
    bool heldNone = false;  // the keyboard says it holds no such object there
    // It came whole over the wire but is not laid out as its kind is: what
    // the keyboard now holds there is nothing the editor may use.
    bool notWhole = false;
};
// The read-back the progress panel ran last (M_BAR_PN), and one an engine
// ran with the caller's own controls, once it has ended.
std::optional<NotRead> LastReadBackFailure(int type, int number);
std::optional<NotRead> ReadBackFailure(const IOClass& engine, int type, int number);

// The user told, once, why the read-back did not bring the object
// (NotReadBackText, saying whether the editor keeps a copy under the number),
// with `more` after it; the number counts as not read from then on.
void TellNotReadBack(int type, int number, const NotRead& failure, const QString& more = QString());

// The read-back of a store the keyboard took: the stored object fetched into
// the editor's store through the progress panel and, where it did not come,
// the user told why (TellNotReadBack). True when it came.
bool ReadBackStored(int type, int number);

// Why the keyboard refused the store last sent (Write_Module::LastStore), in
// IOClass::RefusalReason's words; empty when it did not refuse it (it took
// it, or was found not to hold it when asked).
QString LastStoreRefusal();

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

// ---- Before a store ---------------------------------------------------------
//
// Before a write stores into a number the user chose from the editor's copy
// of the keyboard's memory. The copy may never have been filled (nothing
// received, no data file), may hold what the keyboard never gave (the
// factory set, a bank file opened into the editor, a stale copy after a
// store whose read-back never came) or may be older than the keyboard's own
// edits, so an entry it holds nothing under, or one it never read, says
// nothing sure: the keyboard itself is asked what it holds there before
// anything is written over it.

// Words the user is asked with, given what the keyboard holds under the
// number (its name, as the keyboard's image carries it).
using Question = std::function<QString(const QString& name)>;

// Whether a store of an object of `type` (an object-transfer type) into
// `number` may go ahead: the clearance the store gate asks for
// (StoreGate::Clearance), covering the number where it may, empty where it
// may not. The command holds it until its messages have gone (a queue holds
// it for its run: SpoolClass::Hold); once it is gone, only a number read
// passes the gate. A number under which the editor's copy names an object it
// read from the keyboard (NQ4Class::Read) goes ahead unasked: the list
// showed its occupant. Otherwise the keyboard is asked what it holds there
// (CheckKeepingCopy: what it sends is filed in the editor's copy where that
// held nothing, so every view then names it; an object the copy held stays,
// the number not read). Nothing there, or the very object the copy holds,
// and the store goes ahead; an object there, and the user is asked, naming
// it (`question`, or OccupiedQuestion); an answer the editor could not take
// (refused, damaged, not laid out whole), and the user is asked whether to
// write all the same, told why (NotReadQuestion); no answer, and the same
// question names no cause (UnknownQuestion). Asked() says the user was asked
// and said Yes. A kind the keyboard cannot be asked for goes ahead; during a
// quit nothing is stored. While no port reaches the keyboard (its ports
// gone, none chosen, no MIDI service) nothing is stored into any number, and
// the user is told so at once (PortWatch::RefuseWhileGone).
[[nodiscard]] StoreGate::Clearance CheckBeforeStore(int type, int number, const Question& question = {});
// The same: a write that only needs to know whether it may go ahead tests
// the clearance, and still holds it while it sends.
[[nodiscard]] StoreGate::Clearance MayStoreInto(int type, int number, const Question& question = {});

// What the keyboard was found to hold under a number (CheckKeepingCopy).
struct Checked {
    bool asked = false;
    // Its object there, empty for none; none when it did not say.
    std::optional<QByteArray> held;
};
// Asks the keyboard what it holds under the number as MayStoreInto's check
// does (M_BAR_PN::FetchToCheck, which files it in the editor's copy), for a
// write that stores many objects at once. Where the editor's copy held an
// object, that comes back, as SettleSent keeps the copy it sent: it may be
// what the write is about to send, and its only copy; unless the keyboard
// holds that very object, the number then counts as not read, the copy not
// being the keyboard's. Nothing is asked during a quit, nor for a kind the
// progress panel does not fetch.
Checked CheckKeepingCopy(int type, int number);

// The same for a write that stores many objects at once, about each of
// `numbers` (type and number) in its order: all of them asked in one panel
// with their count and a Stop (M_BAR_PN::FetchAllToCheck), each number's copy
// kept as CheckKeepingCopy keeps it once its answer is in. A number that
// stays silent is not asked again: its `held` is none and the asking goes on.
// A kind the panel does not fetch is not asked about (`asked` false);
// during a quit nothing is.
struct CheckedMany {
    std::vector<Checked> checked;  // one per number
    bool stopped = false;          // the user stopped before the end
    int asked = 0;                 // numbers that had their answer (or silence)
    int toAsk = 0;                 // numbers to be asked
};
CheckedMany CheckKeepingCopies(const std::vector<std::pair<int, int>>& numbers);

// ---- Before a delete --------------------------------------------------------
//
// A delete takes away whatever the keyboard holds under the number, which
// may not be what the editor lists there.

// Whether the delete of `type`'s stored object under `number` may go ahead:
// the clearance its message holds past the store gate, empty where it may
// not. A number read from the keyboard, or of a kind the keyboard cannot be
// asked about alone, is asked about in `question`'s words ("Delete Program:
// 1029   Test Prog 1029?", Yes and Cancel). Otherwise the keyboard is asked
// what it holds there first (CheckKeepingCopy): the very object of the copy,
// and `question` is asked; another object, and the question names it beside
// what the editor lists (DeleteQuestion, Yes and No); nothing there, no
// answer or an answer the editor could not take, and the user is told that
// nothing was deleted and why. While no port reaches the keyboard nothing is
// asked and the user is told so (PortWatch::RefuseWhileGone). Nothing during
// a quit.
[[nodiscard]] StoreGate::Clearance CheckBeforeDelete(int type, int number, const QString& question);
// "Program 1029 "Kbd 1029" is stored in the keyboard, where the editor lists
// "Test Prog 1029" (not read). Delete it?"
QString DeleteQuestion(int type, int number, const QString& name, const QString& listed);

// ---- Before a rename --------------------------------------------------------
//
// A rename sends the object's own block under the new name (a program's
// common block, a multi's base), and with it everything else that block
// carries: sent from a copy the keyboard never gave, it would write the
// copy's settings over the keyboard's object. So a number not read is asked
// of the keyboard first, by the same check as a store's.

// What a rename gives the new name to.
struct ToRename {
    // The object's image, as the keyboard holds it.
    QByteArray image;
    // The keyboard's own object, which the editor's copy does not hold: the
    // user was asked and said Yes. The copy becomes it, renamed, once the
    // keyboard has taken the name.
    bool keyboards = false;
    // What lets the rename's block pass the store gate, held by the rename
    // until its answer came.
    StoreGate::Clearance clearance;
};
// Whether the rename of `type`'s stored object under `number` may go
// ahead, and on what; the editor's copy there holds an object (a copy that
// holds none is not renamed). A number read from the keyboard goes ahead on
// the copy, unasked. Otherwise the keyboard is asked what it holds there
// (CheckKeepingCopy): the very object of the copy, and the rename goes
// ahead on it, the number now read; another object, and the user is asked
// whether to rename that one to `newName` (RenameQuestion), Yes giving the
// keyboard's object; nothing there, no answer, or an answer the editor could
// not take, and the user is told that nothing was renamed and why. None,
// with nothing told, during a quit. Nothing changes in the editor's copy.
std::optional<ToRename> CheckBeforeRename(int type, int number, const QString& newName);
// "Program 1029 "Kbd Piano" is stored in the keyboard, where the editor
// lists "Old Tune" (not read). Rename the keyboard's "Kbd Piano" to "New
// Tune"?"
QString RenameQuestion(int type, int number, const QString& name, const QString& listed, const QString& newName);

// The name an object's image carries, as a list shows it; none for an
// algorithm, which has no name.
QString NameOf(int type, const QByteArray& image);

// "Program 1025 "Grand Piano" is stored in the keyboard, where the editor
// had nothing listed. Replace it?"; where the editor's copy lists an object
// it never read there (`listed`), "Program 1025 "Grand Piano" is stored in
// the keyboard, where the editor lists "Old Tune" (not read). Replace it?"
QString OccupiedQuestion(int type, int number, const QString& name, const QString& listed = QString());
// "The keyboard did not say what it holds under Program 1025. Write there
// all the same?"
QString UnknownQuestion(int type, int number);
// "The keyboard holds "Grand Piano" under Program 1025, but it could not be
// read (its data arrived damaged). Write there all the same?", the name the
// keyboard announced the object under; with none, "Program 1025 could not be
// read from the keyboard (it is being edited on the keyboard). Write there
// all the same?". The reason is IOClass::RefusalReason's words.
QString NotReadQuestion(int type, int number, const QString& name, const QString& reason);

// A write dialog's name cell for a number: the stored name where the
// editor's copy under that number is the keyboard's own (ReadFromKeyboard);
// otherwise the number may hold another object, and the cell says so
// (NotReadName). A kind the keyboard cannot be asked for says so only of an
// empty number, as its write never asks.
QString ListedName(int type, int number, const QString& name);
// How a list shows a number: as its copy stands (the keyboard's own, a
// factory number, or a kind whose write never asks), marked not read, or
// empty where the keyboard said it holds nothing there while the copy kept
// an object.
enum class Listing { AsRead, NotRead, KeyboardHoldsNone };
Listing ListingOf(int type, int number);
// "(not read)" for a number the copy holds nothing under, "Dry (not read)"
// beside the name of the object it holds.
QString NotReadName(const QString& name);
// Whether the editor's copy under the number is the keyboard's own
// (NQ4Class::Read).
bool ReadFromKeyboard(int type, int number);

} // namespace StoreSettle
