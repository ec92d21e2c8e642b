#pragma once

#include "device/ReceptionControls.h"
#include "device/StoreGate.h"
#include "main/NQ4_Program_Setup_Module.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <utility>

class QTimer;

// The send queue: complete system-exclusive messages that go to the keyboard
// one at a time, the next only when the keyboard has acknowledged the one
// before, while a progress window shows how far the transfer has got. The
// sender fills a new queue and starts it; the queue never builds a message.
//
// The editor's own object store takes an object's image when the object is
// queued, before the keyboard has it. So that a queue that fails or is
// cancelled never leaves the store claiming images the keyboard did not
// receive, whoever changes the store while queueing registers how to undo
// that change for the entries concerned (AddUndo); when the queue ends, every
// change whose entries were not all acknowledged is undone, newest first.
//
// A run ends well only on the acknowledgement of its last entry. A refusal,
// of the last message as of any other, ends the run at once: its window
// closes and one message says what the keyboard did not store and why, in
// words, and lists what it stored and what it did not.
//
// Only the answer to the entry on its way moves the run: the keyboard also
// acknowledges solos, mutes and commands sent meanwhile, and those must not
// release the next entry. An entry whose acknowledgement does not come is
// sent again (an object transfer from its object's prepare message, since the
// keyboard may hold part of it; an acknowledgement that comes late then
// moves the repeat along); when the repeats run out too, the run ends. An
// object left unanswered may still have been stored: before the user is
// told, the keyboard is asked what it holds under that number
// (StoreSettle::SettleSent), the editor's store takes its answer (but for
// an object the store itself held as sent, the editor's own bank being sent:
// that stays, and the report says what the keyboard holds there), and the
// report lists the object as stored, not stored or, only when the keyboard
// does not say, as one that may have been stored.
//
// Nothing is sent where no port reaches the keyboard (PortWatch::WriteReach:
// its ports gone, none chosen, no MIDI service): a run does not start then,
// and says so; a run whose ports go (PortWatch::PortsGone) waits for them
// without spending its repeats, and sends the entry again once they are back.
class SpoolClass {
public:
    SpoolClass();
    ~SpoolClass();
    SpoolClass(const SpoolClass&) = delete;
    SpoolClass& operator=(const SpoolClass&) = delete;

    // One entry per index of the lists: the message, the text shown while it
    // is on its way, the sender's tag (the part number of a dump, the object
    // type on an object's first message, -1 on its slices and save).
    QList<QByteArray> Item;
    QStringList ItemDesc;
    QList<int> itemType;
    // Whether the keyboard acknowledged the entry.
    QList<bool> Acknowledged;

    // Index of the next entry to send; during a run, the entries sent.
    int Pointer = 0;
    // Stop asked for (the transmit dialog's Stop), and latched before the next
    // entry would go out: the entry keeps its turn until Contin.
    bool Pause = false;
    bool Paused = false;

    // The controls the progress window of the current run lends.
    QPointer<StaticText> Stat;
    QPointer<ProgressBar> PBar;

    int Count() const { return int(Item.size()); }
    void Add(const QByteArray& message, const QString& description, int kind);

    // Undoes a change of the local store unless entries first to last (queue
    // indexes) are all acknowledged when the queue ends.
    void AddUndo(int first, int last, std::function<void()> undo);

    // A stored program or multi whose image the editor's store took as its
    // entries first to last were queued (StoredObjectQueue registers each).
    // Once the run is over (its window gone, an object in doubt settled),
    // every one ends at the road of a change to a stored number
    // (StoredChange::Many): one the keyboard took as the command that
    // filled the queue asked (Follow), or else as written with what plays it
    // keeping edits never written; one given back with its views alone. So
    // no send of a program or multi leaves a view of its number, or what
    // plays it, behind.
    void AddStored(int type, int number, int first, int last);
    // An object of any kind whose image the store took as its entries first
    // to last were queued: once the keyboard took every one of them, the
    // number is the keyboard's object while the store still holds that image
    // (KeyboardWord::Took).
    void AddSent(int type, int number, int first, int last, const QByteArray& image);
    // The numbers the command that fills the queue was cleared to write
    // (StoreGate): held for the whole run, its repeats included. An entry
    // that writes a number neither read nor covered is never sent: a queue
    // holding one does not start, and says so (StoreGate::RefusedText).
    void Hold(const StoreGate::Clearance& clearance) { clearance_.Join(clearance); }
    // How the command wants the number taken once the keyboard took it:
    // written, with what the user chose to keep (StoredChange::Ask, asked
    // before anything was queued), renamed, or shown alone.
    void Follow(int type, int number, StoredChange::Change change, const StoredChange::Kept& kept = {});
    // What the command that filled the queue tells once the run is over:
    // after the run's report, and after its stored objects have ended at
    // their road; given whether the keyboard holds all it was sent. Once,
    // also for a queue that never starts.
    void WhenOver(std::function<void(bool completed)> over) { over_ = std::move(over); }

    // Start modes: the transmit dialog, the small progress panel, the
    // transmit dialog without its range fields.
    enum Mode : int { Large = 0, Small = 1, Mixed = 2 };

    // Nothing for an empty queue, a running one or an unknown mode. While no
    // port reaches the keyboard the user is told so and the queue is
    // abandoned: nothing is sent, and its changes of the store are undone.
    // Otherwise marks the queue running (Write_Module::SendSpoolON), sends
    // the first entry whatever Pause says, and shows the mode's progress
    // window (the progress panel for a small queue, the transmit dialog for
    // the others), which returns when the window closes; a queue still
    // running then was closed by the user and ends as cancelled. With no
    // window installed the queue runs on and acknowledgements advance it.
    void Start(int mode);

    // One acknowledgement of the keyboard: the entry on its way arrived.
    // Sends the next entry (unless a pause is latched), or, when the last
    // entry was acknowledged, finishes. A queue that was never started stops
    // the running flag and keeps its entries. Ignored after a refusal.
    void Send();
    // Ends the run (entries not acknowledged count as not received), empties
    // the queue and closes the progress window the run attached to, through
    // that window's slot (CloseQueue).
    void Finish();
    // Resumes a paused run: sends the entry held back.
    void Contin();
    // A refusal of the entry on its way, for the reason given in words ("its
    // memory is full"): nothing more is sent, the run ends (what the keyboard
    // did not take is given back to the store) and its window closes; then
    // one message names what was not stored and why, and lists what was and
    // was not stored. Nothing outside a run.
    void Refuse(const QString& reason);
    // The reason a dump refusal or error reply of the entry on its way gives:
    // its status byte names no reason the editor knows.
    static inline const QString DumpRefused = QStringLiteral("the keyboard refused it");
    // Whether a status reply of the receive engine (its reply block) answers
    // the entry on its way: that entry is a dump message, and the reply
    // echoes its type, number, source, part and index. An object-transfer
    // entry is answered on the object-transfer road only.
    bool AnswersEntryInFlight(const QByteArray& block) const;
    // Empties the entries; Pause and Paused stay as they are.
    void Clear();
    // Latches the pause request before entry index would be sent.
    void Update(int index);

    // The window of a run attaches, lending its status text and bar; the
    // queue shows its first description (the second in small mode, whose
    // first entry is an object's prepare message without one) and the bar at
    // 0 of Count.
    void Attach(StaticText* stat, ProgressBar* bar);

    // The names the earlier senders and the object-transfer tests use.
    void Acknowledge() { Send(); }
    // Ends a running queue without closing its window.
    void Cancel();
    // A queue that will not be sent (its filling failed): undoes every
    // change registered and drops the entries; a running queue is cancelled.
    void Abandon();

    bool Running() const { return running; }
    // Index of the entry last sent; -1 before the start.
    int Current() const { return Pointer - 1; }
    int Mode() const { return mode; }
    // The last run (or the one under way) ended on a refusal.
    bool Refused() const { return refused; }
    // The last run ended with the keyboard holding all it was sent: every
    // entry acknowledged, or an object whose answers did not come found in
    // the keyboard when it was asked. False while a run is under way, after
    // a refusal, a stop or a run whose answers did not come.
    bool Completed() const { return completed; }
    // What the last run that ended held: its units (a dump message alone, or
    // an object's transfer from its prepare to its save) and how many of them
    // the keyboard acknowledged whole. Kept until the next run ends.
    struct Tally {
        int units = 0;
        int stored = 0;
    };
    Tally LastTally() const { return tally; }
    // The last run that ended told the user in a message what the keyboard
    // stored and what it did not (a refusal, answers that did not come).
    bool Told() const { return toldEnd; }

    // How long an entry on its way waits for its acknowledgement before it
    // is sent again: three times the reception's repeat period, since the
    // longest entry, a 2,048-byte slice, alone takes about 0.8 s over a
    // 31,250-baud cable (2,362 bytes), and a save has the keyboard write its
    // memory before it answers. A repeat must not overtake an answer that is
    // merely slow.
    static inline int AckTimeoutMs = 3000;
    // How often an unanswered entry (of an object transfer: its object) is
    // sent again before the run fails.
    static constexpr int MaxRepeats = 2;
    // The single-shot timer that waits for the acknowledgement of the entry
    // on its way, armed as each entry goes out; nullptr before the first.
    QTimer* RepeatTimer() const { return repeatTimer.get(); }
    // Its action: the entry is sent again, or the run fails.
    void RepeatTimer_Action();

private:
    void sendNext();
    void showProgress(const QString& text, int value);
    void end();
    // The entries of one unit of storage: a dump message alone, or an
    // object transfer's prepare through its save.
    int unitStart(int index) const;
    int unitEnd(int start) const;
    // The run ends after the repeats of entry `unanswered` ran out.
    void fail(int unanswered);

    // What a run that ended early tells the user, gathered before its
    // entries go: the units stored and not stored, among these the one in
    // doubt (at doubtfulAt; -1 for none), whose answer never came, with what
    // the queue sent of it when it is an object, for settling.
    struct Report {
        QString headline;
        QStringList stored, notStored;
        int doubtfulAt = -1;
        int type = 0, number = 0;
        QByteArray name, data;
    };
    // The report of entry's unit, in doubt when it went unanswered.
    Report gather(int entry, bool unanswered) const;
    // The description of the unit starting at entry start ("message n" for
    // one without).
    QString unitName(int start) const;
    // Ends the run early with the report to tell once its window has gone.
    void stop(Report report);
    // Settles the unit in doubt, then shows the report; nothing when all
    // turned out stored by a run of a single unit.
    void tell();

    struct Undo {
        int first, last;
        std::function<void()> action;
    };
    QList<Undo> undos;
    struct StoredObject {
        int type, number, first, last;
    };
    QList<StoredObject> storedObjects;
    struct SentObject {
        int type, number, first, last;
        QByteArray image;
    };
    QList<SentObject> sentObjects;
    std::map<std::pair<int, int>, std::pair<StoredChange::Change, StoredChange::Kept>> follows;
    // The stored objects of the run that ended, as the keyboard took them,
    // waiting for its report to settle the one in doubt.
    struct Ended {
        bool taken;
        StoredChange::Changed ifTaken;
    };
    QList<Ended> ended;
    // The one in doubt turned out to be held by the keyboard.
    void heldAfterAll(int type, int number);
    // The run is over: its stored objects end at the road.
    void followStored();
    StoreGate::Clearance clearance_;
    std::function<void(bool)> over_;
    // The first entry the store gate keeps back, from `from` on; -1 for none.
    // The clearances that cover its entries are taken for the run.
    int keptBack(int from);
    bool running = false;
    // An entry has been sent and its acknowledgement not yet received.
    bool outstanding = false;
    bool refused = false;
    bool completed = false;
    bool toldEnd = false;
    Tally tally;
    int mode = 0;
    // The progress window's modal run is under way (Start waits in it).
    bool windowShown = false;
    // A progress window attached to the run.
    bool attached = false;
    std::unique_ptr<QTimer> repeatTimer;
    // The unit sent again last and how often.
    int repeatedFrom = -1;
    int repeats = 0;
    // The run waits for the keyboard's ports to come back, and what its
    // status line showed before.
    bool waitingForPorts = false;
    QString shownBeforeWait;
    // The report of a run that ended early, told once its window has gone.
    std::unique_ptr<Report> report;
};

namespace Write_Module {

// The queue being filled or sent. Replacing it releases the previous one.
inline std::shared_ptr<SpoolClass> SendSpool;
// Set while a started queue runs; acknowledgements then advance it.
inline bool SendSpoolON = false;

} // namespace Write_Module
