#include "device/FIFOClass.h"

#include "app/Declaration_Module.h"
#include "arpeggiator/ArpCopy.h"
#include "device/CommandModule.h"
#include "device/Error_Handlers.h"
#include "device/Opcode_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/SpoolClass.h"
#include "device/Write_Module.h"
#include "effects/GetFXAlg.h"
#include "effects/New_FXModule.h"

// The receive engine's status replies: acknowledgements (status 0) of what
// the editor sent, and refusals (any status but 0 and 1).

namespace {

// The reply to the get-channel command.
constexpr int ChannelReport = 51;

// The running queue's entry on its way is the message this status reply
// answers. The keyboard acknowledges (and refuses) solos, mutes and commands
// too, sent outside the queue while it runs: their answers echo another
// address and leave the queue alone.
bool answersQueue(const QByteArray& block)
{
    return Write_Module::SendSpoolON && Write_Module::SendSpool
        && Write_Module::SendSpool->AnswersEntryInFlight(block);
}

} // namespace

void FIFOClass::NQ4ERRORMESS(const QByteArray& block)
{
    if (block.size() <= StatusAt)
        return;
    const int type = ReplyBlock::At(block, TypeAt);
    const int number = ReplyBlock::Number(block);
    const int source = ReplyBlock::At(block, SourceAt);
    const int part = ReplyBlock::At(block, PartAt);
    const int index = ReplyBlock::At(block, IndexAt);
    const int status = ReplyBlock::At(block, StatusAt);
    Write_Module::NoteStoreAnswer(type, number, source, status);

    if (status == DumpStatus::ChainAnswered && RecType == RecKind::EditedChain) {
        // The keyboard has sent what it holds of the chain being edited: the
        // window that asked for it takes it from here.
        FireTimerOnce();
        return;
    }
    // A copied arpeggiator that the keyboard refused is taken back.
    if (!answersQueue(block) && ArpLib::TakeAnswer(block))
        return;
    // A rename under way takes its own answer, taken or refused.
    if (!answersQueue(block) && Write_Module::RenameAnswered(type, number, source, part, index, status))
        return;
    if (status != DumpStatus::Acknowledged) {
        // The queue shows the refusal of its entry and stops; nothing is
        // retried. A deletion's refusal answers it.
        if (answersQueue(block))
            Write_Module::SendSpool->Refuse(SpoolClass::DumpRefused);
        else if (!Opcode_Module::REFUSED_ACTION(number, type, status))
            EXCEPTION_CHECK(block);
        return;
    }

    // A registered follow-up takes the acknowledgement of its own object; an
    // acknowledgement of anything else goes on as though none were waiting.
    if (Opcode_Module::ACK_ACTION(number, type, source, part, index, status))
        return;

    if (answersQueue(block))
        Write_Module::SendSpool->Send();

    if (type == ChannelReport) {
        // On this road the channel byte is the status byte, so only channel 0
        // can be reported here.
        const int channel = status;
        if (channel != Declaration_Module::CUR_CHANNEL)
            CommandModule::Select_ProgramChannel(channel);
    }

    if (New_FXModule::RecFX_ON) {
        switch (RecFX::FlagX) {
        case RecFX::ModInfoSent:
            RecFX::Action();
            break;
        case RecFX::ExchangeBoxes:
            Error_Handlers::Handle_Err_ExchangeFX(block);
            break;
        case RecFX::PasteBoxSent:
            Error_Handlers::Handle_Err_Paste_BaseFX(block);
            break;
        case RecFX::PasteBaseSent:
            Error_Handlers::Handle_Err_BoxPasted_FX(block);
            break;
        default:
            break;
        }
    }
    // A multi transfer takes no action on acknowledgements.
}

// The keyboard refuses an effect preset request for a number it has nothing
// under: the algorithm capture takes that as an empty reply and goes on.
// The refusal of a multi being selected is told. Other refusals with no
// queue running are dropped: nothing waits for them.
void FIFOClass::EXCEPTION_CHECK(const QByteArray& block)
{
    if (ReplyBlock::At(block, TypeAt) == DumpType::FXPreset)
        GetFXAlg::MidiExclRec(block, ReplyAsked);
    else
        Multi_Refused(block);
}
