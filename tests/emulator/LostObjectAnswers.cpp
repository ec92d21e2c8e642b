#include "emulator/LostObjectAnswers.h"

#include <optional>

namespace rt9emu {

namespace {

// Positions counted from F0: the keyboard's answers carry the marker at 5
// and their code at 6. An info and a slice carry the object's number at 10
// to 11; a refusal carries its code at 8, then the type and the number.
constexpr int MarkerAt = 5;
constexpr int CodeAt = 6;
constexpr int NumberAt = 10;
constexpr int RefusedNumberAt = 11;
enum Code : int { Data = 0x01, Refuse = 0x03, Info = 0x05 };

int byteAt(const QByteArray& m, int i) { return i < m.size() ? static_cast<unsigned char>(m[i]) : -1; }

int number2(const QByteArray& m, int at)
{
    return m.size() > at + 1 ? byteAt(m, at) + 128 * byteAt(m, at + 1) : -1;
}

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

void LostObjectAnswers::lose(ObjectAnswer kind, int number, int nth) { rules_.append({kind, number, qMax(1, nth)}); }

bool LostObjectAnswers::loses(const QByteArray& answer)
{
    const std::optional<ObjectAnswer> kind = kindOf(answer);
    if (!kind)
        return false;
    const int number = number2(answer, *kind == ObjectAnswer::Refusal ? RefusedNumberAt : NumberAt);
    bool lost = false;
    for (Rule& rule : rules_) {
        if (rule.kind != *kind || (rule.number != AnyNumber && rule.number != number))
            continue;
        if (++rule.seen == rule.nth)
            lost = true;
    }
    return lost;
}

QList<QByteArray> LostObjectAnswers::filter(QList<QByteArray> answers)
{
    const qsizetype before = answers.size();
    answers.removeIf([this](const QByteArray& answer) { return loses(answer); });
    lost_ += int(before - answers.size());
    return answers;
}

} // namespace rt9emu
