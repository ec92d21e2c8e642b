#pragma once

#include <QString>

#include <functional>
#include <memory>

// Watches over requests whose answers the keyboard may leave unanswered.
namespace AnswerWatch {

// How many periods of the time limit a wait is lengthened by, at most, while
// the keyboard is heard from but the answer waited for does not come. The
// editor's own requests as a user opens the multi editor (MULTI, then EDIT)
// put five answers ahead of the editor's fetch; a keyboard that takes a whole
// period for each is still waited for with three more ahead.
inline constexpr int MostExtraWaits = 8;

// What every wait for an answer does when its time limit passes unanswered.
// A keyboard heard from since the period began is still working through what
// it was asked before, one message after the other (a busy one takes up to
// the whole period for each): it is given another period rather than called
// silent. At most MostExtraWaits in a row, so that a keyboard that sends on
// and on without the answer (a stream of edits from its front panel) is still
// told of after a bounded time; a silent one is told of after the first.
class Hearing {
public:
    // A wait for an answer begins (its request asked, or an answer moved it
    // on): its extra periods start again from none.
    void Begin();
    // Its period has passed without the answer: whether to wait one more,
    // which then begins.
    bool WaitAgain();

private:
    int heard_ = 0;  // the keyboard's messages counted when the period began
    int extra_ = 0;  // the extra periods given in a row
};

// A request sent outside a reception window (a summary) whose answer
// nothing waits for: when, after the receive engine's time limit, unanswered
// still says so, the user is told once, spoken and shown. The keyboard heard
// from meanwhile lengthens the wait (Hearing). Nothing is watched without a
// running application.
void TellIfUnanswered(std::function<bool()> unanswered, const QString& told);
// The same wait, with what follows it given: then() runs once, where
// unanswered() still says so when the wait is over.
void IfUnanswered(std::function<bool()> unanswered, std::function<void()> then);

// A request whose answers are counted (count() gives how many have come): the
// user is told once when the count has not moved within the time limit,
// unless a later request watched through the same latest counter has taken
// over, so a run of lost answers is told once.
void TellIfCountStays(int& latest, std::function<int()> count, const QString& told);

// One kind of fetch watched by AskAgainThenTell: the latest one, which takes
// over from those before it, and how many answers had come when its silence
// was told last.
struct FetchWatch {
    int latest = 0;
    int toldAt = -1;
};

// A fetch whose answers are counted, sent by ask: when the count has not
// moved within the time limit, it is sent once more, and when it still has
// not, the user is told once. Each of the two waits is lengthened while the
// keyboard is heard from (Hearing), so a busy keyboard is neither asked again
// nor told of while it is still answering in turn. A later fetch of the same
// kind takes over, one that wanted no longer calls for (the window it fills
// has closed) is dropped, and while no answer has come since the user was
// told (the window the message covered asks again as it becomes active) the
// fetch is asked for but not told again. An answer that comes after the
// message is taken as every edit buffer the keyboard sends is, so the message
// claims nothing it could undo (FetchUnansweredText).
void AskAgainThenTell(FetchWatch& watch, std::function<void()> ask, std::function<int()> count,
                      std::function<bool()> wanted, const QString& told);

// What a watch tells of a request left unanswered: spoken, and shown as a
// message about the keyboard's answers (at most one open at a time).
void Tell(const QString& told);

// A message sent outside the send queue whose answer settles a change of
// the editor's store (a delete, a rename): while its answer is owed it goes
// again as every unanswered message does (after SpoolClass::AckTimeoutMs, at
// most SpoolClass::MaxRepeats times), and after the last it is settled, the
// keyboard being asked what it holds. One is settled at a time: the progress
// panel runs one fetch at a time, so another one due meanwhile waits its
// turn. Nothing is sent again or settled during a quit.
struct Unanswered {
    std::function<bool()> owed;
    std::function<void()> sendAgain;
    std::function<void()> settle;
};
void RepeatThenSettle(std::shared_ptr<const Unanswered> sent);

// Every watch still waiting dropped: none of them asks or tells anything
// any more. What a fresh run starts with, which a test stands in for.
void DropAll();

// "The keyboard did not answer the request for <asked for>; the editor shows
// its own copy until the keyboard answers."
QString FetchUnansweredText(const QString& askedFor);

} // namespace AnswerWatch
