#pragma once

#include <deque>

// The opens and reads a reception has sent whose answers have not come yet,
// oldest first, and which of them the reception waits on.
//
// The keyboard answers in the order it is asked. When its answers come later
// than the repeat period, an open goes out again while the answer to the
// request it repeats is still on its way, and the answers to both arrive.
// The reception then waits on both: whichever answer comes first moves it
// on, once, and the other is ignored when it follows. An answer taken also
// shows that every request before the one it answers will get no answer any
// more. Requests are told apart by when they were sent, not by what they
// ask: an open and its repeat ask alike, and only their order says which
// one an answer belongs to. A request whose answer was lost stays on the
// list until an answer to a later request shows that it will get none.
class TransferRequests {
public:
    enum Kind { Open, Read };
    struct Request {
        Kind kind = Open;
        int type = 0;
        int number = 0;
        int offset = 0;  // reads only
        bool operator==(const Request&) const = default;
    };

    // A request has gone out; the reception now waits on it alone.
    void Sent(const Request& request);
    // The repeat of a request left unanswered has gone out; the reception
    // waits on it beside what it waited on already.
    void Repeated(const Request& request);
    // The reception has started or ended: nothing is owed any more.
    void Clear();

    // An info (kind Open, offset 0) or a data slice (kind Read) for that
    // object: true when it answers a request the reception waits on.
    bool Answers(const Request& answer);
    // A refusal that names its object (type and number) answers the oldest
    // request for that object still owed, as an info does; one naming none
    // answers the oldest request still owed. The keyboard's refusals name the
    // object: crediting them by their order alone would let the repeat of a
    // request whose answer was lost, still owed after its answer came, take
    // the next number's refusal, and so every number after it.
    bool RefusalAnswers(int type, int number);
    bool RefusalAnswers();

    // The answer taken last came after a repeat of its request had gone out:
    // the keyboard is slower than the repeat period, it did not lose the
    // request. False when the answer was the repeat's own (the request
    // before it was lost) or nothing repeated it.
    bool LateAnswer() const { return lateAnswer_; }

    // Requests whose answers are still owed.
    int Owed() const { return int(owed_.size()); }

private:
    struct Entry {
        Request request;
        bool awaited = false;
        bool repeat = false;
    };
    // Takes the answered request off the list, with every older one; true
    // when it is one the reception waits on, which then waits on none of the
    // others any more.
    bool take(std::deque<Entry>::iterator answered);
    template <class Matches>
    bool takeOldest(Matches matches);

    void add(const Request& request, bool repeat);

    std::deque<Entry> owed_;
    bool lateAnswer_ = false;
};
