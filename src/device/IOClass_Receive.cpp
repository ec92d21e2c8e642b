#include "device/IOClass.h"

#include "device/SpoolClass.h"

namespace {

constexpr int CodeAt = 5;

} // namespace

void IOClass::Receive(QByteArray& block)
{
    if (block.size() <= CodeAt)
        return;
    // Every answer the engine knows disarms the repeat; anything else leaves
    // an armed repeat armed. Each handler is the last use of the engine here:
    // a handler may start a reception that replaces this engine.
    switch (static_cast<unsigned char>(block[CodeAt])) {
    case CodeData:
        RepeatReqestCancel();
        Receive_Load(block);
        break;
    case CodeAcknowledge:
        RepeatReqestCancel();
        Resp_Dack(block);
        break;
    case CodeRefuse: {
        RepeatReqestCancel();
        const std::optional<Message> refusal = ParseBlock(block);
        Resp_Nack(refusal ? refusal->refusal : -1);
        break;
    }
    case CodeInfo:
        RepeatReqestCancel();
        Resp_Info(block);
        break;
    default:
        break;
    }
}

void IOClass::Resp_Dack(const QByteArray&)
{
    // Keeps the queue alive while it sends, even if sending replaces it.
    if (const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool; Write_Module::SendSpoolON && queue)
        queue->Send();
}
