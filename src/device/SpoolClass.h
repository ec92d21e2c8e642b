#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The send queue: complete system-exclusive messages that go to the keyboard
// one per acknowledgement. A new queue is empty.
//
// The editor's own object store takes an object's image when the object is
// queued, before the keyboard has it. So that a queue that fails or is
// cancelled never leaves the store claiming images the keyboard did not
// receive, whoever changes the store while queueing registers how to undo
// that change for the entries concerned (AddUndo); when the queue ends, every
// change whose entries were not all acknowledged is undone, newest first.
class SpoolClass {
public:
    // One entry per index of the three lists.
    QList<QByteArray> Item;
    // Shown while the entry is sent.
    QStringList ItemDesc;
    // The object type code on an object's first message, -1 on the others.
    QList<int> itemType;
    // Whether the keyboard acknowledged the entry.
    QList<bool> Acknowledged;

    int Count() const { return int(Item.size()); }
    void Add(const QByteArray& message, const QString& description, int kind);

    // Undoes a change of the local store unless entries first to last (queue
    // indexes) are all acknowledged when the queue ends.
    void AddUndo(int first, int last, std::function<void()> undo);

    // Nothing for an empty queue. Otherwise marks the queue running
    // (Write_Module::SendSpoolON), sends the first entry and shows the
    // progress (0 the transmit window, 1 the small progress window, 2 the
    // transmit window without its range fields) through ShowProgress, which
    // returns when the window closes; a queue still running then was
    // cancelled and ends so. With no window installed the queue runs on and
    // the keyboard's acknowledgements advance it.
    void Start(int mode);

    // The keyboard acknowledged the entry last sent: sends the next one, or,
    // after the last, ends the queue as complete.
    void Acknowledge();
    // The user cancelled, or the keyboard refused an entry: ends the queue;
    // the entries not acknowledged count as not received.
    void Cancel();
    // The status road's names for the two: an acknowledgement with no
    // follow-up sends the next entry; a refusal while the queue runs.
    void Send() { Acknowledge(); }
    void NQ4ERRORMESS(const QByteArray&) { Cancel(); }

    // A queue that will not be sent (its filling failed): undoes every
    // change registered and drops the entries; a running queue is cancelled.
    void Abandon();

    bool Running() const { return running; }
    // Index of the entry last sent; -1 before the start.
    int Current() const { return current; }
    int Mode() const { return mode; }

    // The progress window, installed by the transfer engine's views.
    using Progress = std::function<void(SpoolClass& queue, int mode)>;
    static inline Progress ShowProgress;

private:
    void sendCurrent();
    void end();

    struct Undo {
        int first, last;
        std::function<void()> action;
    };
    QList<Undo> undos;
    bool running = false;
    int current = -1;
    int mode = 0;
};

namespace Write_Module {

// The queue being filled or sent. Replacing it releases the previous one.
inline std::shared_ptr<SpoolClass> SendSpool;
// Set while a started queue runs; acknowledgements then advance it.
inline bool SendSpoolON = false;

} // namespace Write_Module
