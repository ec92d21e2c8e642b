#include "device/IOClass.h"

#include "device/ClockWin.h"
#include "device/SpoolClass.h"
#include "tools/ObjectInspector.h"

namespace {

constexpr int CodeAt = 5;

} // namespace

void IOClass::Answer_Taken()
{
    ++Answers_Taken;
    if (ClockWin* clock = ClockWin::existing())
        clock->Answer_Taken(Requests.LateAnswer());
}

bool IOClass::Taken(TransferRequests::Answer answer)
{
    switch (answer) {
    case TransferRequests::Answer::Taken:
        Answer_Taken();
        RepeatReqestCancel();
        return true;
    case TransferRequests::Answer::Drained:
        // The last answer the next number waited for: it is asked for now.
        Release_Held();
        return false;
    case TransferRequests::Answer::Dropped:
        return false;
    }
    return false;
}

void IOClass::Receive(QByteArray& block)
{
    if (block.size() <= CodeAt)
        return;
    const int code = static_cast<unsigned char>(block[CodeAt]);
    // Any answer to an open or a read, taken or not, shows a keyboard that
    // is answering: what it was asked last is behind it, and is waited for.
    if (Receive_ON && (code == CodeData || code == CodeRefuse || code == CodeInfo))
        Requests.Heard();
    // Every answer the engine takes disarms the repeat; anything else leaves
    // an armed repeat armed. Each handler is the last use of the engine here:
    // a handler may start a reception that replaces this engine.
    switch (code) {
    case CodeData: {
        const std::optional<Message> slice = ParseBlock(block);
        if (!Receive_ON || !slice
            || !Taken(Requests.Answers({TransferRequests::Read, slice->type, slice->number, slice->offset})))
            return;
        Receive_Load(block);
        break;
    }
    case CodeAcknowledge:
        RepeatReqestCancel();
        Resp_Dack(block);
        break;
    case CodeRefuse: {
        const std::optional<Message> refusal = ParseBlock(block);
        const int reason = refusal ? refusal->refusal : -1;
        // The inspector's opens are sent outside every reception, so no
        // reception takes their answers: the inspector sees each one itself.
        ObjectInspector::View.run(&ObjectInspector::Hooks::Refused, reason);
        // A refusal during a reception answers its open or read; otherwise
        // it answers a delete waiting for its answer, or the write on its way.
        if (Receive_ON) {
            // What a refusal carries beside its code is the keyboard's own
            // choice: one that names nothing is matched by its order alone.
            const bool named = refusal && refusal->type > 0;
            if (!Taken(named ? Requests.RefusalAnswers(refusal->type, refusal->number) : Requests.RefusalAnswers()))
                return;
            Resp_Nack(reason);
        } else if (const std::optional<OwedDelete> deleted = deleteAnswered(refusal)) {
            RepeatReqestCancel();
            // The answer to a delete: "not found" means the number holds
            // nothing now, so neither does the local copy; any other refusal
            // leaves the object where it was.
            if (reason == NackObjectNotFound)
                Delete_Answered(deleted->type, deleted->number, true);
            else
                Delete_Refused(deleted->type, deleted->number, reason);
        } else {
            RepeatReqestCancel();
            Resp_Refused_Write(reason);
        }
        break;
    }
    case CodeInfo: {
        const std::optional<Message> info = ParseBlock(block);
        if (!info)
            return;
        ObjectInspector::View.run(&ObjectInspector::Hooks::Informed, info->type, info->number);
        if (Receive_ON) {
            if (!Taken(Requests.Answers({TransferRequests::Open, info->type, info->number, 0})))
                return;
        } else if (!DeleteOwed(info->type, info->number)) {
            // Nothing is open: an info nobody asked for starts no read.
            return;
        } else {
            RepeatReqestCancel();
            Resp_Delete_Info(*info);  // may replace this engine: nothing after it
            return;
        }
        Resp_Info(block);
        break;
    }
    default:
        break;
    }
}

std::optional<IOClass::OwedDelete> IOClass::deleteAnswered(const std::optional<Message>& refusal) const
{
    if (DeletesOwed.isEmpty())
        return std::nullopt;
    // What a refusal carries beside its code is the keyboard's own choice:
    // one naming an object answers that object's delete (or none), one
    // naming nothing the oldest delete, the keyboard answering in order.
    if (!refusal || refusal->type <= 0)
        return DeletesOwed.front();
    const OwedDelete named{refusal->type, refusal->number};
    return DeleteOwed(named.type, named.number) ? std::optional<OwedDelete>(named) : std::nullopt;
}

namespace {

// The object-transfer message the running send queue is waiting on to be
// acknowledged; nothing while none is, or when that entry is some other
// message.
std::optional<IOClass::Message> outstandingObjectMessage(const SpoolClass& queue)
{
    if (!queue.Running() || queue.Refused())
        return std::nullopt;
    const int current = queue.Current();
    if (current < 0 || current >= queue.Count())
        return std::nullopt;
    return IOClass::ParseMessage(queue.Item[current]);
}

} // namespace

void IOClass::Resp_Dack(const QByteArray& reply)
{
    // Keeps the queue alive while it sends, even if sending replaces it.
    const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
    if (!Write_Module::SendSpoolON || !queue)
        return;
    const std::optional<Message> sent = outstandingObjectMessage(*queue);
    const std::optional<Message> ack = ParseBlock(reply);
    if (!sent || !ack)
        return;
    // The acknowledgement echoes the message it confirms: a stray or late
    // one for another object or slice must not release the next entry.
    bool echoes = ack->type == sent->type && ack->number == sent->number;
    if (sent->code == CodeData)
        echoes = echoes && ack->offset == sent->offset && ack->length == sent->length;
    if (echoes)
        queue->Send();
}

void IOClass::Resp_Refused_Write(int code)
{
    const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
    if (!Write_Module::SendSpoolON || !queue || !outstandingObjectMessage(*queue))
        return;
    queue->Refuse(RefusalReason(code));
}
