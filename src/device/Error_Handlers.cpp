/*
 * Moves an effects exchange or paste on by one step when an incoming block matches the pattern
 * kept for the step before. An exchange goes from box A to box B, then the base, then a request
 * for both boxes; a paste sends the base and then starts a reception. The patterns live in the
 * shared exchange and clipboard objects.
 */
#include "device/Error_Handlers.h"

#include "effects/FXBoxObjClass.h"
#include "effects/New_FXModule.h"

namespace Error_Handlers {

namespace {

constexpr qsizetype AddressAt = 4;

} // namespace

bool CompareERR(const QByteArray& block, const QByteArray& pattern)
{
    // An empty pattern matches nothing, so a cleared step cannot be taken for a match. A 3-byte
    // pattern needs a block of at least 7 bytes and is compared with bytes 4 to 6.
    if (pattern.isEmpty() || block.size() < AddressAt + pattern.size())
        return false;
    return block.mid(AddressAt, pattern.size()) == pattern;
}

void Handle_Err_ExchangeFX(const QByteArray& block)
{
    // Held here: a step that reopens the progress window replaces the
    // module's exchange object.
    const std::shared_ptr<FXBoxObjClass> exchange = FX_menu_Module::Exchange_FXBox;
    if (!exchange)
        return;
    if (CompareERR(block, exchange->Err_Mess_A)) {
        // Cleared before the next send, so the chain below can move on to the next pattern.
        exchange->Err_Mess_A.clear();
        exchange->Exchange_Send_Box_B();
    } else if (CompareERR(block, exchange->Err_Mess_B)) {
        exchange->Err_Mess_B.clear();
        exchange->Exchange_Send_Base();
    } else if (CompareERR(block, exchange->Err_Mess_Base)) {
        exchange->Err_Mess_Base.clear();
        FX_menu_Module::ReceiveFX(RecFX::RequestBoxes, exchange->ToBX_A, exchange->ToBX_B);
    }
}

void Handle_Err_Paste_BaseFX(const QByteArray& block)
{
    const std::shared_ptr<FXBoxObjClass> clipboard = FX_menu_Module::Copy_FXBox;
    if (!clipboard || !CompareERR(block, clipboard->Err_Mess_A))
        return;
    // Set before the send, so that code running during it already sees the new state.
    RecFX::FlagX = RecFX::PasteBaseSent;
    clipboard->Paste_Send_Base();
}

void Handle_Err_BoxPasted_FX(const QByteArray& block)
{
    const std::shared_ptr<FXBoxObjClass> clipboard = FX_menu_Module::Copy_FXBox;
    if (!clipboard || !CompareERR(block, clipboard->Err_Mess_Base))
        return;
    FX_menu_Module::ReceiveFX(0, 0, 0);
}

} // namespace Error_Handlers
