#include "device/IOClass.h"

#include "device/SpoolClass.h"

namespace {

constexpr int CodeAt = 5;
constexpr int DataAcknowledgement = 0x02;

} // namespace

void IOClass::Receive(QByteArray& block)
{
    if (block.size() <= CodeAt)
        return;
    if (static_cast<unsigned char>(block[CodeAt]) == DataAcknowledgement)
        Resp_Dack(block);
}

void IOClass::Resp_Dack(const QByteArray&)
{
    // Keeps the queue alive while it sends, even if sending replaces it.
    if (const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool; Write_Module::SendSpoolON && queue)
        queue->Send();
}
