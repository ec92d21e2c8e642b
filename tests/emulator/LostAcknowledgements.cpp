#include "emulator/LostAcknowledgements.h"

#include "emulator/Wire.h"

#include <optional>

namespace rt9emu {

namespace {

constexpr int ObjectMarker = 0x5A;
constexpr int ObjectCodeAt = 6;
enum ObjectCode : int { Data = 0x01, Acknowledge = 0x02, Prepare = 0x06, Save = 0x21, SaveAs = 0x22 };

int byteAt(const QByteArray& m, int i) { return i < m.size() ? static_cast<unsigned char>(m[i]) : -1; }

bool isObject(const QByteArray& m) { return byteAt(m, wire::TypeAt) == ObjectMarker; }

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
        default: return std::nullopt;
        }
    }
    if (message.size() < wire::BareLength)
        return AckedKind::Command;
    const std::optional<wire::Dump> dump = wire::parseDump(message);
    if (!dump || dump->opcode == wire::Request)
        return std::nullopt;
    return AckedKind::Dump;
}

bool isAcknowledgement(const QByteArray& answer)
{
    if (isObject(answer))
        return byteAt(answer, ObjectCodeAt) == Acknowledge;
    return answer.size() == wire::BareLength && byteAt(answer, wire::OpcodeAt) == wire::Accepted;
}

} // namespace

void LostAcknowledgements::lose(AckedKind kind, int nth, int count)
{
    rules_.append({kind, nth, count});
}

QList<QByteArray> LostAcknowledgements::filter(const QByteArray& message, QList<QByteArray> answers)
{
    const std::optional<AckedKind> kind = kindOf(message);
    if (!kind)
        return answers;
    bool losing = false;
    for (Rule& rule : rules_) {
        if (rule.kind != *kind && rule.kind != AckedKind::Any)
            continue;
        ++rule.seen;
        const int past = rule.seen - rule.nth;
        losing = losing || (past >= 0 && (rule.count == Forever || past < rule.count));
    }
    if (!losing)
        return answers;
    const qsizetype before = answers.size();
    answers.removeIf(isAcknowledgement);
    lost_ += int(before - answers.size());
    return answers;
}

} // namespace rt9emu
