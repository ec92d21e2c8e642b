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

bool TransferRequests::Answers(const Request& answer)
{
    // The oldest request it can answer: the keyboard answers in order.
    const auto answered = std::find_if(owed_.begin(), owed_.end(), [&answer](const Entry& owed) {
        const Request& r = owed.request;
        return r.kind == answer.kind && r.type == answer.type && r.number == answer.number
            && (r.kind == Open || r.offset == answer.offset);
    });
    return answered != owed_.end() && take(answered);
}

bool TransferRequests::RefusalAnswers() { return !owed_.empty() && take(owed_.begin()); }
