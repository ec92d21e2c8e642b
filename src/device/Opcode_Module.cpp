#include "device/Opcode_Module.h"

#include "app/Declaration_Module.h"
#include "device/DeleteKinds.h"
#include "device/DumpReq_Module.h"
#include "device/IOClass.h"
#include "device/M_BAR_PN.h"
#include "device/Master_Module.h"
#include "device/ProtocolNumbers.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Opcode_Module {

namespace {

// The chain-request follow-up is dropped by the next data reply; the deletion
// re-reads, 3000 and above, are not.
constexpr int LapsesOnDataBelow = 2000;

bool fieldMatches(int registered, int received) { return registered == AnyField || registered == received; }

bool isDeletion(int code) { return code >= AckDeletedBase && code <= AckDeletedLast; }

// A deletion whose acknowledgement is owed while another follow-up holds
// the registration, oldest first.
struct KeptDeletion {
    int code;
    int type;
    int number;
};

std::vector<KeptDeletion>& keptAside()
{
    static std::vector<KeptDeletion> deletions;
    return deletions;
}

void dropKept(int code, int type, int number)
{
    std::erase_if(keptAside(), [&](const KeptDeletion& d) {
        return d.code == code && d.type == type && d.number == number;
    });
}

// The deletion kept aside that an answer naming this type and number
// answers; end() for none.
std::vector<KeptDeletion>::iterator keptFor(int number, int type)
{
    std::vector<KeptDeletion>& kept = keptAside();
    return std::find_if(kept.begin(), kept.end(), [&](const KeptDeletion& d) {
        return fieldMatches(d.type, type) && fieldMatches(d.number, number);
    });
}

bool registeredMatches(int number, int type)
{
    return ACK_OPCODE > 0 && fieldMatches(ACK_Type, type) && fieldMatches(ACK_Number, number);
}

void clearRegistered()
{
    ACK_OPCODE = AckNone;
    ACK_Type = AnyField;
    ACK_Number = AnyField;
}

// Reads the deleted stored object of that number back, so the local store
// holds what the keyboard now has there.
void reReadDeleted(int dumpType, int number)
{
    int code = 0;
    int second = 0;
    // The reception kind (second) of a stored-object fetch is never read.
    switch (dumpType) {
    case DumpType::Program: code = M_BAR_PN::CodeProgram; second = 5; break;
    case DumpType::Multi: code = M_BAR_PN::CodeMulti; second = 10; break;
    case DumpType::FXChain: code = M_BAR_PN::CodeFXChain; second = 502; break;
    default: return; // nothing to read back
    }
    M_BAR_PN::ShowRecR(code, second, 0, 0, number);
}

} // namespace

void Register_ACK(int code, int type, int number, int layerPlus, int boxPos)
{
    // The delete registered before still waits for the keyboard: its
    // acknowledgement must find it, or it would never be settled.
    if (isDeletion(ACK_OPCODE) && !(ACK_OPCODE == code && ACK_Type == type && ACK_Number == number)) {
        dropKept(ACK_OPCODE, ACK_Type, ACK_Number);
        keptAside().push_back({ACK_OPCODE, ACK_Type, ACK_Number});
    }
    dropKept(code, type, number);
    ACK_OPCODE = code;
    ACK_Type = type;
    ACK_Number = number;
    ACK_LayerPlus = layerPlus;
    ACK_BoxPos = boxPos;
}

void Clear_ACK()
{
    clearRegistered();
    keptAside().clear();
}

void Forget_ACK(int code, int type, int number)
{
    if (ACK_OPCODE == code && ACK_Type == type && ACK_Number == number)
        clearRegistered();
    dropKept(code, type, number);
}

bool ACK_Matches(int number, int type) { return registeredMatches(number, type) || keptFor(number, type) != keptAside().end(); }

bool ACK_Owed(int code, int type, int number)
{
    if (ACK_OPCODE == code && ACK_Type == type && ACK_Number == number)
        return true;
    return std::any_of(keptAside().begin(), keptAside().end(), [&](const KeptDeletion& d) {
        return d.code == code && d.type == type && d.number == number;
    });
}

namespace {

// Takes the follow-up that an answer naming this type and number answers,
// the registered one first: its code (0 for none) and chain slot.
std::pair<int, int> takeFollowUp(int number, int type)
{
    if (registeredMatches(number, type)) {
        const std::pair<int, int> taken{ACK_OPCODE, ACK_LayerPlus};
        clearRegistered();
        return taken;
    }
    const auto kept = keptFor(number, type);
    if (kept == keptAside().end())
        return {AckNone, 0};
    const int code = kept->code;
    keptAside().erase(kept);
    return {code, 0};
}

} // namespace

bool ACK_ACTION(int number, int type, int source, int part, int index, int status)
{
    Q_UNUSED(source);
    Q_UNUSED(part);
    Q_UNUSED(index);
    // A refusal is REFUSED_ACTION's to answer.
    if (status != 0 || !ACK_Matches(number, type))
        return false;

    // Cleared before the follow-up runs: the re-read opens a modal window
    // whose replies come back through here.
    const auto [code, slot] = takeFollowUp(number, type);

    if (code == AckChainAfterBoxInsert)
        DumpReq_Module::ASK_FX_CHAIN(0, Declaration_Module::CUR_CHANNEL, slot);
    else if (code >= AckDeletedBase && code <= AckDeletedLast) {
        // The keyboard has deleted it: only now does the local copy follow.
        Master_Module::COM_Delete_Done(code - AckDeletedBase, number);
        reReadDeleted(code - AckDeletedBase, number);
    }
    return true;
}

bool REFUSED_ACTION(int number, int type, int status)
{
    if (status == DumpStatus::Acknowledged || status == DumpStatus::Data)
        return false;
    // Only a deletion takes a refusal for its answer.
    int code = AckNone;
    if (isDeletion(ACK_OPCODE) && registeredMatches(number, type)) {
        code = ACK_OPCODE;
        clearRegistered();
    } else if (const auto kept = keptFor(number, type); kept != keptAside().end()) {
        code = kept->code;
        keptAside().erase(kept);
    } else {
        return false;
    }
    const int kind = code - AckDeletedBase;
    if (status == IOClass::NackObjectNotFound) {
        Master_Module::COM_Delete_Done(kind, number);
        reReadDeleted(kind, number);
    } else {
        Dialogs::message(DeleteKinds::RefusedText(DeleteKinds::Named(DeleteKinds::ByDumpType(kind), number),
                                                  IOClass::RefusalReason(status)));
    }
    return true;
}

void Data_Reply_Arrived()
{
    if (ACK_OPCODE < LapsesOnDataBelow)
        clearRegistered();
}

QString TrimSpaceName(const QByteArray& field)
{
    constexpr qsizetype FieldLength = 20;
    QByteArray text = field;
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Decimal 20 on purpose: the keyboard keeps bytes 20 to 31 in names.
        if (byte < 20 || byte > 127)
            c = ' ';
    }
    if (text.size() < FieldLength)
        text.append(FieldLength - text.size(), ' ');
    return QString::fromLatin1(text);
}

} // namespace Opcode_Module
