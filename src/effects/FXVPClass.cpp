#include "effects/FXVPClass.h"

#include "device/ObjectModule.h"
#include "device/Sent_Module.h"
#include "effects/New_FXModule.h"
#include "midi/MIDI_codec_Module.h"

void FXVPClass::PrepareToSend(int, int) { RecFX::ShowMe(RecFX::SendModInfo, ObjectModule::Cur_Chain, 0); }

void FXVPClass::Send(int slot)
{
    RecFX::FlagX = RecFX::ModInfoSent;
    // No block came to send back: the transfer ends rather than wait for an
    // acknowledgement that cannot come.
    if (Block.isEmpty()) {
        RecFX::Close();
        return;
    }
    Sent_Module::Send_Edit_FXBase_Info(slot, MIDI_codec_Module::Data_Pack(Block), 1, true);
}

namespace FXMOD {

FXVPClass& INFOFX()
{
    static FXVPClass info;
    return info;
}

} // namespace FXMOD
