// Acknowledgements the keyboard loses or sends late on demand: the answer to
// a message it took and acted on never leaves, as when a cable drops it, or
// leaves only after a while, as from a keyboard busy writing its memory. The
// keyboard still acts on the message at once; only its acknowledgement goes
// missing or comes late.
#pragma once

#include <QByteArray>
#include <QList>

namespace rt9emu {

// What the editor sends that the keyboard acknowledges, by kind.
enum class AckedKind {
    Prepare,   // object transfer: the announcement of an object to be written
    Slice,     // object transfer: a data slice
    Save,      // object transfer: save or save as
    Store,     // a dump store: an edit buffer stored under a user number (opcode 17)
    // A delete of a stored object, in either form (the dump delete, opcode
    // 18, and the object-transfer delete, code 07). Every answer to it is
    // its acknowledgement: the done status, or the info of what the keyboard
    // now keeps there, or a refusal.
    Delete,
    Dump,      // any other dump message that sends a block
    Command,   // a short keyboard command (solo, mute, program change ...)
    Any,       // every one of the above
};

// Whether the message deletes stored object `number`, in either form
// (AckedKind::Delete).
bool DeletesObject(const QByteArray& message, int number);

class LostAcknowledgements {
public:
    // Every acknowledgement from the nth on.
    static constexpr int Forever = -1;

    // The acknowledgements of `count` messages of the kind are lost, from
    // the nth such message the keyboard takes after this call (1: the next).
    void lose(AckedKind kind, int nth, int count = 1);
    // The same, but each of those acknowledgements leaves lateMs after the
    // keyboard's other answers would.
    void delay(AckedKind kind, int nth, int count, int lateMs);
    // The acknowledgements of every message of the kind about object
    // `number` (of any type; the number of a dump message is its address's)
    // are lost, each time it is sent; the keyboard answers every other object
    // as ever.
    void loseOf(AckedKind kind, int number);
    void clear() { rules_.clear(); }

    // One answer of the keyboard and how much later than the others it
    // leaves.
    struct Answer {
        QByteArray message;
        int lateMs = 0;
    };
    // The keyboard's answers to message, with each lost acknowledgement left
    // out and each late one marked; every message counts towards the rules
    // of its kind.
    QList<Answer> filter(const QByteArray& message, const QList<QByteArray>& answers);

    // Acknowledgements lost so far, and sent late so far.
    int lost() const { return lost_; }
    int late() const { return late_; }

private:
    struct Rule {
        AckedKind kind;
        int nth;
        int count;
        int lateMs;  // Lost: the acknowledgement never leaves
        int seen = 0;
        int object = AnyObject;  // the object number the rule is about
    };
    static constexpr int AnyObject = -1;
    static constexpr int Lost = -1;
    QList<Rule> rules_;
    int lost_ = 0;
    int late_ = 0;
};

} // namespace rt9emu
