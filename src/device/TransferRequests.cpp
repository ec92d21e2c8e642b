#include "device/TransferRequests.h"

#include <algorithm>

namespace {

// A keyboard that stays silent while the user keeps answering Yes leaves one
// more request owed per repeat; the oldest are given up beyond this many.
constexpr std::size_t MostOwed = 64;

} // namespace

void TransferRequests::Sent(const Request& request)
{
    for (Entry& owed : owed_)
        owed.awaited = false;
    add(request, false);
}

void TransferRequests::Repeated(const Request& request) { add(request, true); }

void TransferRequests::add(const Request& request, bool repeat)
{
    owed_.push_back({request, true, repeat});
    if (owed_.size() > MostOwed)
        owed_.pop_front();
}

void TransferRequests::Clear() { owed_.clear(); }

bool TransferRequests::take(std::deque<Entry>::iterator answered)
{
    const bool awaited = answered->awaited;
    if (awaited)
        lateAnswer_ = std::any_of(answered + 1, owed_.end(), [](const Entry& e) { return e.awaited && e.repeat; });
    owed_.erase(owed_.begin(), answered + 1);
    if (awaited) {
        for (Entry& owed : owed_)
            owed.awaited = false;
    }
    return awaited;
}

template <class Matches>
bool TransferRequests::takeOldest(Matches matches)
{
    // The keyboard answers in order: the oldest request it can answer.
    const auto answered = std::find_if(owed_.begin(), owed_.end(), [&matches](const Entry& owed) { return matches(owed.request); });
    return answered != owed_.end() && take(answered);
}

bool TransferRequests::Answers(const Request& answer)
{
    return takeOldest([&answer](const Request& r) {
        return r.kind == answer.kind && r.type == answer.type && r.number == answer.number
            && (r.kind == Open || r.offset == answer.offset);
    });
}

bool TransferRequests::RefusalAnswers(int type, int number)
{
    return takeOldest([type, number](const Request& r) { return r.type == type && r.number == number; });
}

bool TransferRequests::RefusalAnswers() { return !owed_.empty() && take(owed_.begin()); }
