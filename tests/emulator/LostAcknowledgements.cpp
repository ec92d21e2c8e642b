#include "emulator/LostAcknowledgements.h"

#include "emulator/Wire.h"

#include <optional>

namespace rt9emu {

namespace {

constexpr int ObjectMarker = 0x5A;
constexpr int ObjectCodeAt = 6;
enum ObjectCode : int { Data = 0x01, Acknowledge = 0x02, Prepare = 0x06, Delete = 0x07, Save = 0x21, SaveAs = 0x22 };

int byteAt(const QByteArray& m, int i) { return i < m.size() ? static_cast<unsigned char>(m[i]) : -1; }

bool isObject(const QByteArray& m) { return byteAt(m, wire::TypeAt) == ObjectMarker; }

// An object-transfer message names its object after the code and its zero
// byte: the type, then the number, each in two 7-bit groups, low first.
constexpr int ObjectNumberAt = ObjectCodeAt + 4;

// The number of the object a message is about: an object-transfer
// message's, or a dump message's address; -1 for anything else.
int objectNumberOf(const QByteArray& m)
{
    if (!isObject(m)) {
        const std::optional<wire::Dump> dump = wire::parseDump(m);
        return dump ? dump->address.number : -1;
    }
    const int low = byteAt(m, ObjectNumberAt);
    const int high = byteAt(m, ObjectNumberAt + 1);
    return low >= 0 && high >= 0 ? low + high * 128 : -1;
}

// The kind of a message the keyboard acknowledges; nothing for the others
// (requests, opens, reads, whatever is not system exclusive).
std::optional<AckedKind> kindOf(const QByteArray& message)
{
    if (byteAt(message, 0) != 0xF0 || byteAt(message, 1) != wire::Manufacturer || message.size() <= wire::TypeAt)
        return std::nullopt;
    if (isObject(message)) {
        switch (byteAt(message, ObjectCodeAt)) {
        case Prepare: return AckedKind::Prepare;
        case Data: return AckedKind::Slice;
        case Save:
        case SaveAs: return AckedKind::Save;
        case Delete: return AckedKind::Delete;
        default: return std::nullopt;
        }
    }
    if (message.size() < wire::BareLength)
        return AckedKind::Command;
    const std::optional<wire::Dump> dump = wire::parseDump(message);
    if (!dump || dump->opcode == wire::Request)
        return std::nullopt;
    switch (dump->opcode) {
    case wire::Store: return AckedKind::Store;
    case wire::Delete: return AckedKind::Delete;
    default: return AckedKind::Dump;
    }
}

bool isAcknowledgement(const QByteArray& answer)
{
    if (isObject(answer))
        return byteAt(answer, ObjectCodeAt) == Acknowledge;
    return answer.size() == wire::BareLength && byteAt(answer, wire::OpcodeAt) == wire::Accepted;
}

} // namespace

bool DeletesObject(const QByteArray& message, int number)
{
    return kindOf(message) == AckedKind::Delete && objectNumberOf(message) == number;
}

void LostAcknowledgements::lose(AckedKind kind, int nth, int count) { rules_.append({kind, nth, count, Lost}); }

void LostAcknowledgements::delay(AckedKind kind, int nth, int count, int lateMs)
{
    rules_.append({kind, nth, count, qMax(0, lateMs)});
}

void LostAcknowledgements::loseOf(AckedKind kind, int number)
{
    rules_.append({kind, 1, Forever, Lost, 0, number});
}

QList<LostAcknowledgements::Answer> LostAcknowledgements::filter(const QByteArray& message,
                                                                 const QList<QByteArray>& answers)
{
    QList<Answer> out;
    for (const QByteArray& answer : answers)
        out.append({answer, 0});
    const std::optional<AckedKind> kind = kindOf(message);
    if (!kind)
        return out;
    bool losing = false;
    int lateMs = 0;
    for (Rule& rule : rules_) {
        if (rule.kind != *kind && rule.kind != AckedKind::Any)
            continue;
        if (rule.object != AnyObject && rule.object != objectNumberOf(message))
            continue;
        ++rule.seen;
        const int past = rule.seen - rule.nth;
        if (past < 0 || (rule.count != Forever && past >= rule.count))
            continue;
        if (rule.lateMs == Lost)
            losing = true;
        else
            lateMs = qMax(lateMs, rule.lateMs);
    }
    if (losing) {
        const qsizetype before = out.size();
        const bool everyAnswer = *kind == AckedKind::Delete;
        out.removeIf([everyAnswer](const Answer& a) { return everyAnswer || isAcknowledgement(a.message); });
        lost_ += int(before - out.size());
        return out;
    }
    for (Answer& answer : out) {
        if (lateMs > 0 && (*kind == AckedKind::Delete || isAcknowledgement(answer.message))) {
            answer.lateMs = lateMs;
            ++late_;
        }
    }
    return out;
}

} // namespace rt9emu
