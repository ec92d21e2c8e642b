// Acknowledgements the keyboard loses on demand: the answer to a message it
// took and acted on never leaves, as when a cable drops it. The keyboard
// still acts on the message; only its acknowledgement goes missing.
#pragma once

#include <QByteArray>
#include <QList>

namespace rt9emu {

// What the editor sends that the keyboard acknowledges, by kind.
enum class AckedKind {
    Prepare,   // object transfer: the announcement of an object to be written
    Slice,     // object transfer: a data slice
    Save,      // object transfer: save or save as
    Dump,      // a dump message that sends or stores a block
    Command,   // a short keyboard command (solo, mute, program change ...)
    Any,       // every one of the above
};

class LostAcknowledgements {
public:
    // Every acknowledgement from the nth on.
    static constexpr int Forever = -1;

    // The acknowledgements of `count` messages of the kind are lost, from
    // the nth such message the keyboard takes after this call (1: the next).
    void lose(AckedKind kind, int nth, int count = 1);
    void clear() { rules_.clear(); }

    // The keyboard's answers to message, with each lost acknowledgement left
    // out; every message counts towards the rules of its kind.
    QList<QByteArray> filter(const QByteArray& message, QList<QByteArray> answers);

    // Acknowledgements lost so far.
    int lost() const { return lost_; }

private:
    struct Rule {
        AckedKind kind;
        int nth;
        int count;
        int seen = 0;
    };
    QList<Rule> rules_;
    int lost_ = 0;
};

} // namespace rt9emu
