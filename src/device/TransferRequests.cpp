#include "device/TransferRequests.h"

#include <algorithm>

namespace {

// A keyboard that stays silent while the user keeps answering Yes leaves one
// more request owed per repeat; the oldest are given up beyond this many.
constexpr std::size_t MostOwed = 64;

} // namespace

void TransferRequests::Sent(const Request& request)
{
    owed_.push_back(request);
    if (owed_.size() > MostOwed)
        owed_.pop_front();
    awaited_ = request;
}

void TransferRequests::Clear()
{
    owed_.clear();
    awaited_.reset();
}

bool TransferRequests::take(std::deque<Request>::iterator answered)
{
    const Request request = *answered;
    owed_.erase(owed_.begin(), answered + 1);
    // The same request sent twice (an open and its repeat) is answered
    // alike: the first answer to come serves the reception.
    if (awaited_ != request)
        return false;
    awaited_.reset();
    return true;
}

bool TransferRequests::Answers(const Request& answer)
{
    const auto answered = std::find_if(owed_.begin(), owed_.end(), [&answer](const Request& r) {
        return r.kind == answer.kind && r.type == answer.type && r.number == answer.number
            && (r.kind == Open || r.offset == answer.offset);
    });
    return answered != owed_.end() && take(answered);
}

bool TransferRequests::RefusalAnswers() { return !owed_.empty() && take(owed_.begin()); }
