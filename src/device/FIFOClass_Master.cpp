#include "device/FIFOClass.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "device/DumpReq_Module.h"
#include "device/ProtocolNumbers.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "master/MasterWindows.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/MasterClass.h"
#include "tools/DebMstView.h"

#include <functional>

// The receive engine's master receptions. The first master replies after a
// connection also drive the start-up sequence: identity (101 -> 202, MIDI
// block asked), MIDI block (202 -> 303, edit block asked), edit block
// (303 -> 404, volume and pan block asked). Only those exact states advance,
// so a master block arriving out of order or later asks for nothing.

namespace {

using MIDI_Module::StartSequence::EditBlockReceived;
using MIDI_Module::StartSequence::IdentityAccepted;
using MIDI_Module::StartSequence::MidiBlockReceived;

} // namespace

void FIFOClass::ReceiveBUFR_Master(const QByteArray& block, int part)
{
    // The master EQ window reads the last master reply, whatever its part.
    Bouncer = block;
    const QByteArray payload = ReplyBlock::Payload(block);
    switch (part) {
    case MasterPart::MIDI:
        Receive_Edit_Master_MIDI(payload);
        if (MIDI_Module::ON_START_Sequence == IdentityAccepted) {
            MIDI_Module::ON_START_Sequence = MidiBlockReceived;
            DumpReq_Module::ASK_MASTER_EDIT();
        }
        break;
    case MasterPart::FX:
        Receive_Edit_Master_FX(payload);
        break;
    case MasterPart::Edit:
        Receive_Edit_Master_EDIT(payload);
        if (MIDI_Module::ON_START_Sequence == MidiBlockReceived) {
            MIDI_Module::ON_START_Sequence = EditBlockReceived;
            NQ4_Program_Setup_Module::NextVolPan = NQ4_Program_Setup_Module::VolPanAnswers::Connection;
            DumpReq_Module::ASK_MASTER_VOLP();
        }
        break;
    case MasterPart::VolPan:
        Receive_Edit_Master_VOLP(payload);
        break;
    case MasterPart::Messages:
        Receive_Edit_Master_MESS(payload);
        break;
    default:
        break;
    }
}

namespace {

// The global settings window shows each master block it asked for once the
// block is stored; a block arriving after it closed is only stored.
void showInGlobalSettings(std::function<void()> MasterWindows::Hooks::*display) { MasterWindows::MasterRT9.run(display); }

} // namespace

void FIFOClass::Receive_Edit_Master_MIDI(const QByteArray& payload)
{
    auto& master = Declaration_Module::NQ4MASTER;
    if (!master)
        return;
    master->SetMM(payload);
    DebMstView::Slot.run(&DebMstView::Hooks::ShowMIDI, master->DAT_M);
    ++MasterMidiBlocks;
    showInGlobalSettings(&MasterWindows::Hooks::DisplayMIDI_rt9);
}

void FIFOClass::Receive_Edit_Master_FX(const QByteArray& payload)
{
    auto& master = Declaration_Module::NQ4MASTER;
    if (!master)
        return;
    master->SetFX(payload);
    showInGlobalSettings(&MasterWindows::Hooks::DisplayFX_rt9);
}

void FIFOClass::Receive_Edit_Master_EDIT(const QByteArray& payload)
{
    auto& master = Declaration_Module::NQ4MASTER;
    if (!master)
        return;
    master->setEDIT(payload);
    DebMstView::Slot.run(&DebMstView::Hooks::ShowEDIT, master->DAT_E);
    Global_Module::Change_Advanced_type(master->read_Master(MasterClass::UserTypeId));
    showInGlobalSettings(&MasterWindows::Hooks::DisplayEDIT_rt9);
}

void FIFOClass::Receive_Edit_Master_VOLP(const QByteArray& payload)
{
    if (auto& master = Declaration_Module::NQ4MASTER) {
        master->VolpData = payload;
        master->UnpackVolp();
        // Unpacked again, as the window lists it, only while it is open.
        if (DebMstView::Slot.has(&DebMstView::Hooks::ShowVOLP))
            DebMstView::Slot.run(&DebMstView::Hooks::ShowVOLP, MIDI_codec_Module::Data_Unpack(master->VolpData));
    }
}

void FIFOClass::Receive_Edit_Master_MESS(const QByteArray& payload)
{
    auto& master = Declaration_Module::NQ4MASTER;
    if (!master)
        return;
    master->UnpackMESS(payload);
    showInGlobalSettings(&MasterWindows::Hooks::DisplayMIDI_MESS);
}
