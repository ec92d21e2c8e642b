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
    if (Write_Module::SendSpoolON && Write_Module::SendSpool)
        Write_Module::SendSpool->Acknowledge();
}
