#include "device/TransferRequests.h"

#include <algorithm>

namespace {

// A keyboard that stays silent while the user keeps answering Yes leaves one
// more request owed per repeat; the oldest are given up beyond this many.
constexpr std::size_t MostOwed = 64;

} // namespace

void TransferRequests::Sent(const Request& request)
{
    ++ask_;
    waiting_ = true;
    repeated_ = false;
    add(request);
}

void TransferRequests::Repeated(const Request& request)
{
    add(request);
    repeated_ = true;
    // The silence that leads to the question is counted from the repeat.
    quiet_ = 0;
}

void TransferRequests::add(const Request& request)
{
    owed_.push_back({request, ask_, true, false, periods_});
    if (owed_.size() > MostOwed) {
        if (owed_.front().held)
            --held_;
        owed_.pop_front();
    }
}

void TransferRequests::Clear()
{
    owed_.clear();
    waiting_ = false;
    repeated_ = false;
    lateAnswer_ = false;
    periods_ = 0;
    quiet_ = 0;
    patience_ = 1;
    holdFor_ = 1;
    held_ = 0;
}

TransferRequests::Answer TransferRequests::take(Iterator answered, bool named)
{
    // A keyboard that answers within the period is repeated after one. One
    // slower is given a whole period more than this answer took: its next
    // answer may take a little longer, and a repeat that crosses it costs a
    // repeat for nothing.
    const int took = periods_ - answered->sentAt;
    lateAnswer_ = took > 0;
    patience_ = took == 0 ? 1 : std::min(took + 2, MostPatience);
    // An answer still owed to this request comes as late after its own
    // message, at the latest this long after this answer.
    holdFor_ = took + 1;
    const int ask = answered->ask;
    owed_.erase(answered);
    waiting_ = false;
    repeated_ = false;
    // What is still owed to this request comes as this answer came: named,
    // and then matched by what it names, or bare, and then held back for.
    for (Entry& owed : owed_) {
        if (owed.ask != ask)
            continue;
        if (named) {
            owed.bare = false;
        } else {
            owed.held = true;
            ++held_;
        }
    }
    return Answer::Taken;
}

TransferRequests::Answer TransferRequests::drop(Iterator answered)
{
    const bool held = answered->held;
    owed_.erase(answered);
    if (held && --held_ == 0)
        return Answer::Drained;
    return Answer::Dropped;
}

template <class Matches>
TransferRequests::Answer TransferRequests::named(Matches matches)
{
    if (waiting_) {
        const auto answered = std::find_if(owed_.begin(), owed_.end(),
                                           [&](const Entry& owed) { return owed.ask == ask_ && matches(owed); });
        if (answered != owed_.end())
            return take(answered, true);
    }
    const auto late = std::find_if(owed_.begin(), owed_.end(), matches);
    return late != owed_.end() ? drop(late) : Answer::Dropped;
}

TransferRequests::Answer TransferRequests::Answers(const Request& answer)
{
    return named([&answer](const Entry& owed) {
        const Request& r = owed.request;
        return r.kind == answer.kind && r.type == answer.type && r.number == answer.number
            && (r.kind == Open || r.offset == answer.offset);
    });
}

TransferRequests::Answer TransferRequests::RefusalAnswers(int type, int number)
{
    const auto names = [type, number](const Entry& owed) {
        return owed.request.type == type && owed.request.number == number;
    };
    // An answer held back for, should the keyboard name it after all.
    if (held_ > 0) {
        const auto answered = std::find_if(owed_.begin(), owed_.end(),
                                           [&](const Entry& owed) { return owed.held && names(owed); });
        if (answered != owed_.end())
            return drop(answered);
    }
    return named(names);
}

TransferRequests::Answer TransferRequests::RefusalAnswers()
{
    // The answers held back for come first: they were asked for first.
    if (held_ > 0) {
        const auto answered = std::find_if(owed_.begin(), owed_.end(), [](const Entry& owed) { return owed.held; });
        return drop(answered);
    }
    if (!waiting_)
        return Answer::Dropped;
    // Nothing else in flight can be answered by a bare refusal: it answers
    // the request waited on (its oldest message, as the keyboard answers in
    // order).
    const auto answered =
        std::find_if(owed_.begin(), owed_.end(), [this](const Entry& owed) { return owed.ask == ask_; });
    return answered != owed_.end() ? take(answered, false) : Answer::Dropped;
}

void TransferRequests::Heard() { quiet_ = 0; }

TransferRequests::Due TransferRequests::PeriodPassed(bool repeatedLastTime)
{
    ++periods_;
    ++quiet_;
    if (held_ > 0) {
        if (quiet_ < holdFor_)
            return Due::Wait;
        // The keyboard has had as long as its answers take: they were lost.
        // Nothing a later bare refusal could answer is owed any more.
        std::erase_if(owed_, [](const Entry& owed) { return owed.held; });
        held_ = 0;
        quiet_ = 0;
        return Due::Release;
    }
    if (!waiting_)
        return Due::Nothing;
    const bool repeated = repeated_ || repeatedLastTime;
    if (!repeated)
        return quiet_ >= patience_ ? Due::Repeat : Due::Wait;
    return quiet_ >= std::max(QuietPeriodsBeforeAsking, patience_) ? Due::Ask : Due::Wait;
}
