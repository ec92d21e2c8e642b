#pragma once

#include "device/StoreGate.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

// The roads that store many objects at once in the keyboard: the data-file
// loader's "Send to original locations", the Object Loader's Send Objects
// and its "Send Selected" of several rows, Transmit Data over a range (and with it the transmit a user bank, multi
// bank or algorithm bank file offers). Each fills a send queue from a store
// and runs it to its end, without comparing with what the keyboard holds;
// a number the editor never read may hold an object nobody has seen, which
// the send would replace unseen.
//
// So before anything goes the user is told what the road will store, by kind
// and number, and what it replaces there, saying only what is known: what
// the keyboard holds where it was asked while the question was drawn up (as
// a single write's check asks, keeping the editor's copy), and what the
// editor lists, as last read, where it was not. Where the numbers are few
// every one is asked, read or not, for the keyboard is edited from its own
// panel too; where they are many, only those the editor never read, while
// they are few; the others are named by their count. The asking runs in one
// progress panel with a Stop, and a Stop stores nothing. No sends nothing. At
// the end the user is told what was stored, or that the transmission stopped
// and how much of it the keyboard took, unless the send queue said so
// already (a refusal, answers that did not come).
namespace BulkStore {

// One object a road would store.
struct Target {
    int type;   // object-transfer type
    int number;
    QByteArray name;
    QByteArray image;
};

// What a fill would store, in its order and once per number: the fill runs
// with its queueing planned instead of done (StoredObjectQueue::Planned), so
// nothing is queued, sent or put into the store, and the send queue in
// place stays.
std::vector<Target> Plan(const std::function<void()>& fill);

// What is known of a target's number: what the keyboard said when asked
// while the question was drawn up, or what the editor's copy lists there.
enum class Holds {
    // The keyboard, asked:
    Nothing,   // holds nothing there
    Same,      // holds what the road stores there, already
    Other,     // holds another object (named)
    NoAnswer,  // did not say
    // Not asked, the editor having read the number; as last read, it lists:
    ListedNothing,  // nothing
    ListedSame,     // what the road stores there
    Listed,         // another object (named)
    // Not asked, never read: too many, or a kind it cannot be asked for.
    NotAsked,
};
struct Occupant {
    Holds holds = Holds::Nothing;
    QString name;
};

// How many numbers are asked of the keyboard, one after another, before the
// question: every planned number where there are this many or fewer;
// otherwise those the editor never read, where they are this many or fewer;
// otherwise none, and the question gives their count.
inline constexpr int AskedAtMost = 32;

// What is known under each target's number: what the keyboard said of those
// asked (StoreSettle::CheckKeepingCopies, one panel for all of them,
// AskedAtMost), a silent one among them named as silent and the asking going
// on with the next; what the editor lists, as last read, of those it read and
// did not ask about. Nothing is asked during a quit. The user may stop the
// asking, and nothing is then to be stored.
struct Findings {
    std::vector<Occupant> occupants;  // one per target
    bool stopped = false;
    int asked = 0;  // numbers that had their answer (or silence) before the stop
    int toAsk = 0;  // numbers there were to ask
};
Findings Occupants(const std::vector<Target>& plan);

// The question before the send, targets and occupants side by side: what is
// stored, by kind and number; every object the keyboard said it holds that
// the send replaces; what the editor lists, as last read, where the keyboard
// was not asked; how many numbers the editor never read and the keyboard was
// not asked about; which numbers the keyboard did not answer for; "Store
// them?".
QString Question(const std::vector<Target>& plan, const std::vector<Occupant>& occupants);
// "The keyboard stored 18 Programs (1025 to 1042)."
QString StoredText(const std::vector<Target>& plan);
// A transmission the user stopped: how much of it the keyboard acknowledged
// (the object on its way may have been stored all the same).
QString StoppedText(int stored, int units);

// "Nothing was stored: the asking of what the keyboard holds was stopped
// after 3 of the 18 numbers."
QString StoppedAskingText(int asked, int toAsk);

// Whether the road may store the plan: the keyboard asked where needed, then
// the question, Yes. This is where a send of many asks its question and reads
// the user's answer, over the plan (what is stored where). The Yes clears
// every number of the plan for the store gate (StoreGate), for as long as
// the road holds the clearance. An empty one, with nothing asked, during a
// quit; empty, told at once and nothing asked, where no port reaches the
// keyboard (PortWatch::RefuseWhileGone); empty, told (StoppedAskingText) and
// no question asked, when the user stopped the asking.
[[nodiscard]] StoreGate::Clearance MayStore(const std::vector<Target>& plan);

// A road that stores many objects at once, fill queueing them and running
// the queue to its end: planned, asked (MayStore) and, with Yes, run, and its
// end told (StoredText, StoppedText) unless the send queue told it. A fill
// that would store nothing runs unasked. False when the user said No or a
// quit came.
bool Send(const std::function<void()>& fill);

} // namespace BulkStore
