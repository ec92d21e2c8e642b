/*
 * Plays loss and delay rules on the keyboard's answers. Each answer is sorted by its marker and
 * code bytes, counted against the rules for its kind and number, then dropped, marked with a delay
 * or passed on with delay 0. Rules and their counts last from one message to the next until
 * clear().
 */
#include "emulator/LostObjectAnswers.h"

#include <optional>

namespace rt9emu {

namespace {

// Positions counted from F0: the keyboard's answers carry the marker at 5
// and their code at 6.
constexpr int MarkerAt = 5;
constexpr int CodeAt = 6;
enum Code : int { Data = 0x01, Refuse = 0x03, Info = 0x05 };

// The -1 past the end equals no marker or code, so a message cut short has no kind and passes on
// time.
int byteAt(const QByteArray& m, int i) { return i < m.size() ? static_cast<unsigned char>(m[i]) : -1; }

std::optional<ObjectAnswer> kindOf(const QByteArray& answer)
{
    const int marker = byteAt(answer, MarkerAt);
    if (marker != 0x5A && marker != 0x5B)
        return std::nullopt;
    switch (byteAt(answer, CodeAt)) {
    case Refuse: return ObjectAnswer::Refusal;
    case Info: return ObjectAnswer::Info;
    case Data: return ObjectAnswer::Slice;
    default: return std::nullopt;
    }
}

} // namespace

void LostObjectAnswers::lose(ObjectAnswer kind, int number, int nth) { rules_.append({kind, number, qMax(1, nth), Lost}); }

void LostObjectAnswers::delay(ObjectAnswer kind, int number, int nth, int lateMs)
{
    // A negative delay becomes 0, since -1 would read as Lost.
    rules_.append({kind, number, qMax(1, nth), qMax(0, lateMs)});
}

int LostObjectAnswers::lateness(const QByteArray& answer, int number)
{
    const std::optional<ObjectAnswer> kind = kindOf(answer);
    if (!kind)
        return 0;
    int late = 0;
    for (Rule& rule : rules_) {
        if (rule.kind != *kind || (rule.number != AnyNumber && rule.number != number))
            continue;
        // Equality fires a rule once: with nth 2, the second match is hit and the third passes. If
        // several rules fire on one answer, a loss outweighs any delay, else the longest delay
        // holds.
        if (++rule.seen == rule.nth)
            late = rule.lateMs == Lost || late == Lost ? Lost : qMax(late, rule.lateMs);
    }
    return late;
}

QList<LostAcknowledgements::Answer> LostObjectAnswers::filter(const QList<QByteArray>& answers, int number)
{
    QList<LostAcknowledgements::Answer> out;
    for (const QByteArray& answer : answers) {
        const int late = lateness(answer, number);
        if (late == Lost) {
            ++lost_;
            continue;
        }
        if (late > 0)
            ++late_;
        out.append({answer, late});
    }
    return out;
}

} // namespace rt9emu
