#pragma once

#include <deque>
#include <optional>

// The opens and reads a reception has sent whose answers have not come yet,
// oldest first, and the one the reception waits on: the last one sent.
//
// The keyboard answers in the order it is asked. When its answers come later
// than the repeat period, the same open goes out twice and the answers to
// both arrive, the second one after the reception has moved on; an answer is
// acted on only when it answers the request the reception waits on, and any
// other is taken off the list and ignored. An answer taken also shows that
// every request before the one it answers will get no answer any more.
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

    // A request has gone out; the reception now waits on it.
    void Sent(const Request& request);
    // The reception has started or ended: nothing is owed any more.
    void Clear();

    // An info (kind Open, offset 0) or a data slice (kind Read) for that
    // object: true when it answers the request the reception waits on.
    bool Answers(const Request& answer);
    // A refusal names no object: it answers the oldest request still owed.
    bool RefusalAnswers();

    // Requests whose answers are still owed.
    int Owed() const { return int(owed_.size()); }

private:
    // Takes the answered request off the list, with every older one; true
    // when it is the one waited on, which then is waited on no more.
    bool take(std::deque<Request>::iterator answered);

    std::deque<Request> owed_;
    std::optional<Request> awaited_;
};
