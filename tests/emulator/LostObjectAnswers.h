// Object-transfer answers the keyboard loses or sends late on demand, one at
// a time: the answer it sends to an open or a read never reaches the editor,
// as when a cable drops it, or leaves only after a while, after answers to
// later messages. The keyboard still took the message; only that one answer
// goes missing or comes late, and every other answer leaves as usual.
#pragma once

#include "emulator/LostAcknowledgements.h"

#include <QByteArray>
#include <QList>

namespace rt9emu {

// The keyboard's answers to the editor's opens and reads, by kind.
enum class ObjectAnswer {
    Refusal,  // to an open or a read of an object it does not give
    Info,     // to an open
    Slice,    // to a read
};

class LostObjectAnswers {
public:
    // Every number.
    static constexpr int AnyNumber = 0;

    // The nth answer of the kind about object number (about any object for
    // AnyNumber) that the keyboard sends after this call is lost, once.
    void lose(ObjectAnswer kind, int number = AnyNumber, int nth = 1);
    // The same answer leaves lateMs after the keyboard's other answers would.
    void delay(ObjectAnswer kind, int number, int nth, int lateMs);
    void clear()
    {
        rules_.clear();
        lost_ = 0;
        late_ = 0;
    }

    // The keyboard's answers to one message about object `number` (the
    // object the message names: a refusal may name none), with the lost one
    // left out and the late one marked.
    QList<LostAcknowledgements::Answer> filter(const QList<QByteArray>& answers, int number);

    // Answers lost so far, and sent late so far.
    int lost() const { return lost_; }
    int late() const { return late_; }

private:
    static constexpr int Lost = -1;
    struct Rule {
        ObjectAnswer kind;
        int number;
        int nth;
        int lateMs;  // Lost: the answer never leaves
        int seen = 0;
    };
    // How much later than the others the answer leaves, or Lost; counts it
    // towards each rule.
    int lateness(const QByteArray& answer, int number);

    QList<Rule> rules_;
    int lost_ = 0;
    int late_ = 0;
};

} // namespace rt9emu
