#pragma once

#include <QString>

#include <functional>

// A request sent outside a reception window (a delete, a summary) whose
// answer nothing waits for: when, after the receive engine's time limit,
// unanswered still says so, the user is told once, spoken and shown. Nothing
// is watched without a running application.
namespace AnswerWatch {

void TellIfUnanswered(std::function<bool()> unanswered, const QString& told);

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
// moved within the time limit while the keyboard stayed silent, it is sent
// once more, and when it still has not, the user is told once. A keyboard
// heard from meanwhile is still answering what it was asked before (it
// answers in order, and a busy one takes its time): the wait starts again,
// so only a fetch the keyboard leaves unanswered is called unanswered. A
// later fetch of the same kind takes over, one that wanted no longer calls
// for (the window it fills has closed) is dropped, and while no answer has
// come since the user was told (the window the message covered asks again as
// it becomes active) the fetch is asked for but not told again. An answer
// that comes after the message is taken as every edit buffer the keyboard
// sends is, so the message claims nothing it could undo (FetchUnansweredText).
void AskAgainThenTell(FetchWatch& watch, std::function<void()> ask, std::function<int()> count,
                      std::function<bool()> wanted, const QString& told);

// Every watch still waiting dropped: none of them asks or tells anything
// any more. What a fresh run starts with, which a test stands in for.
void DropAll();

// "The keyboard did not answer the request for <asked for>; the editor shows
// its own copy until the keyboard answers."
QString FetchUnansweredText(const QString& askedFor);

} // namespace AnswerWatch
