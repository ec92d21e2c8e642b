#include "device/FIFOClass.h"

#include "device/Opcode_Module.h"

// The receive engine's status replies and refusals.

void FIFOClass::NQ4ERRORMESS(const QByteArray& block)
{
    if (block.size() <= StatusAt)
        return;
    const int status = ReplyBlock::At(block, StatusAt);
    if (status == 0 && Opcode_Module::ACK_OPCODE >= 1) {
        Opcode_Module::ACK_ACTION(ReplyBlock::Number(block), ReplyBlock::At(block, TypeAt),
                                  ReplyBlock::At(block, SourceAt), ReplyBlock::At(block, PartAt),
                                  ReplyBlock::At(block, IndexAt), status);
    }
}
void FIFOClass::EXCEPTION_CHECK(const QByteArray&) {}
