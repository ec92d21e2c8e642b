#pragma once

#include <deque>

// The opens and reads a reception has sent whose answers have not come yet,
// which of them the reception waits on, and what each period of the repeat
// timer calls for.
//
// The keyboard answers each message once, in the order it is asked, but it
// may lose an answer, answer later than the repeat period, or now and then
// let one answer come after answers to later messages. The reception waits
// on one request at a time: the last one sent, together with the repeats of
// it that the repeat timer sent. The first answer to any of them moves the
// reception on; the answers still owed to the others are taken and dropped
// when they come, and never answer a later request.
//
// An info names its object and a slice its object and offset, so they are
// matched by what they carry, as is a refusal that names its object. A
// refusal may carry nothing but its code, and can then be matched only by
// when it comes. So when such a refusal has moved the reception on while the
// request it answered is still owed a second answer (its repeat's, or the
// original's when the repeat's came first), the next request is held back
// until that answer has come or the keyboard has been quiet for as long as
// its answers take: never are two requests in flight whose answers a bare
// refusal could be.
//
// How long the keyboard takes is learnt from its answers, in repeat periods
// (patience): a request is repeated once it has gone unanswered a whole
// period longer than the last answer took, so a keyboard slower than the
// repeat period costs one repeat, at its first slow answer, and is waited
// for from then on. A further repeat of an object already repeated is the
// user's call, asked only when the keyboard stays silent for longer still.
// Anything heard from the keyboard, taken or not, shows it is still working
// through what it was asked, and answers in order: the wait starts again.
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

    // What an answer was to the reception.
    enum class Answer {
        Taken,    // it answers the request waited on: the reception acts on it
        Dropped,  // it answers a request already answered, or none
        Drained,  // the last answer the next request was held back for: it may go
    };

    // A new request has gone out; the reception now waits on it alone.
    void Sent(const Request& request);
    // A repeat of the request waited on has gone out (the repeat timer's, or
    // the one the user asked for).
    void Repeated(const Request& request);
    // The reception has started or ended: nothing is owed, nothing learnt.
    void Clear();

    // An info (kind Open, offset 0) or a data slice (kind Read) for that
    // object and offset.
    Answer Answers(const Request& answer);
    // A refusal that names its object.
    Answer RefusalAnswers(int type, int number);
    // A refusal that carries only its code.
    Answer RefusalAnswers();
    // Any answer to an open or a read arrived, taken or not.
    void Heard();

    // The next request is held back for answers a bare refusal could be.
    bool Holding() const { return held_ > 0; }

    // What a period of the repeat timer calls for.
    enum class Due {
        Nothing,  // nothing waits
        Wait,     // the keyboard is given longer
        Release,  // the answers held for will not come: the held request goes
        Repeat,   // the request waited on goes out again, unasked
        Ask,      // the user is asked whether to ask again
    };
    // One period has passed. repeatedLastTime: the request waited on is for
    // the object repeated last (in this reception or an earlier one), whose
    // repeat went unanswered or was answered only by the repeat itself; a
    // repeat of it is then asked about.
    Due PeriodPassed(bool repeatedLastTime);

    // The answer taken last came a period or more after the message it is
    // counted for went out: the keyboard is slower than the repeat period
    // rather than losing what it is asked. (An open and its repeat are
    // answered alike; the first answer is counted for the first of them.)
    bool LateAnswer() const { return lateAnswer_; }
    // The periods the keyboard is given before a request is repeated.
    int Patience() const { return patience_; }
    // Requests whose answers are still owed.
    int Owed() const { return int(owed_.size()); }

    // After a repeat, the periods of silence before the user is asked: a
    // keyboard answering up to about three periods late is waited for.
    static constexpr int QuietPeriodsBeforeAsking = 3;
    // However slow an answer was, a lost one is repeated within this many
    // periods.
    static constexpr int MostPatience = QuietPeriodsBeforeAsking + 2;

private:
    struct Entry {
        Request request;
        int ask = 0;        // the request it went out for
        bool bare = true;   // its answer may be a refusal that names nothing
        bool held = false;  // the next request is held back for its answer
        int sentAt = 0;     // periods when it went out
    };
    using Iterator = std::deque<Entry>::iterator;

    // The entry answers the request waited on.
    Answer take(Iterator answered, bool named);
    // A late answer: the entry it answers is off the list.
    Answer drop(Iterator answered);
    // An answer that names what it answers: the request waited on when it
    // matches, else the oldest one owed that it matches.
    template <class Matches>
    Answer named(Matches matches);
    void add(const Request& request);

    std::deque<Entry> owed_;
    int ask_ = 0;               // the request waited on
    bool waiting_ = false;      // ... still waits for its answer
    bool repeated_ = false;     // ... went out again
    bool lateAnswer_ = false;
    int periods_ = 0;           // periods of the repeat timer in the reception
    int quiet_ = 0;             // periods since the keyboard was heard, or the last repeat
    int patience_ = 1;
    int holdFor_ = 1;           // periods the next request is held back at most
    int held_ = 0;              // answers the next request is held back for
};
