// Object-transfer answers the keyboard loses on demand, one at a time: the
// answer it sends to an open or a read never reaches the editor, as when a
// cable drops it. The keyboard still took the message; only that one answer
// goes missing, and every later answer leaves as usual.
#pragma once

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
    void clear()
    {
        rules_.clear();
        lost_ = 0;
    }

    // The keyboard's answers to one message, with the lost one left out.
    QList<QByteArray> filter(QList<QByteArray> answers);

    // Answers lost so far.
    int lost() const { return lost_; }

private:
    struct Rule {
        ObjectAnswer kind;
        int number;
        int nth;
        int seen = 0;
    };
    // True when answer is the one a rule loses; counts it towards each rule.
    bool loses(const QByteArray& answer);

    QList<Rule> rules_;
    int lost_ = 0;
};

} // namespace rt9emu
