/*
 * Sends single blocks of the objects being edited (program, algorithm, multi, master, effects
 * chain) to the keyboard. Most senders take the caller's block, and several build it from the
 * local object when the text is empty. Where a sender changes a local object, it first checks that
 * the address fields fit, then updates the object and sends. After a successful send, many pass
 * the block to the receive engine, so that local state follows as it would after a reply. The
 * chain senders share ObjectModule::Cur_Chain, which some set and others read as their slot.
 */
#include "device/Sent_Module.h"

#include "app/Declaration_Module_Objects.h"
#include "device/FIFOClass.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/FXChainClass.h"
#include "model/MasterClass.h"
#include "model/MultiClass.h"
#include "model/NQ4ProgClass.h"

namespace Sent_Module {

namespace {

constexpr int BoxCount = 16;
// Indices 0 to 32 pass. LAY_X is indexed straight after this check, so it must hold at least this
// many entries.
constexpr int LayerCount = 33;
// A chain slot travels as the index byte of its message, and a MIDI data byte ends at 127.
constexpr int LastAddressable = 127;

using Program_Banks_Module::EditedProgram;

// Slot 128 and above gives null without a lookup; a negative slot is left to ChainInSlot to judge.
FXChainClass* chainAt(int slot) { return slot > LastAddressable ? nullptr : Declaration_Module::ChainInSlot(slot); }

// Borrowed, not owned, and null while no engine exists, so callers test it before passing anything
// on.
FIFOClass* engine() { return NQ4_MIDI_Declarations_Module::FIFO.get(); }

bool validLayer(int layer) { return layer >= 0 && layer < LayerCount; }
bool validBox(int box) { return box >= 0 && box < BoxCount; }

// The name leads the block unpacked, so a character typed outside ASCII
// would put a byte of 80 hex or above between F0 and F7; it travels as a
// space, as it would be shown when read back.
// Only a text long enough to hold a name and a block has one.
QByteArray withWireSafeName(QByteArray text)
{
    if (text.size() <= NameBytes::Field)
        return text;
    // Only the name is touched: from byte 20 on the block is already packed, and a replaced byte
    // there would change values. For example, E9 hex at position 3 becomes 20 hex, and the length
    // stays the same.
    for (qsizetype i = 0; i < NameBytes::Field; ++i) {
        if (static_cast<unsigned char>(text[i]) > 0x7F)
            text[i] = ' ';
    }
    return text;
}

// Checked before any local step, so that a message that cannot be built
// leaves the local objects as they were.
bool fits(int type, int source, int part, int index, int opcode)
{
    // The leading 0 must stay the same as the one sendEdit gives Dump_Print, or this check would
    // judge another message than the one built.
    return Model_Module::DumpFieldsFit(0, type, source, part, index, opcode);
}

// Sends one edit-buffer message and returns it; empty when a field does not
// fit its byte and nothing went out.
QByteArray sendEdit(int type, int source, int part, int index, const QByteArray& data, int opcode)
{
    QByteArray message = Model_Module::Dump_Print(0, type, source, part, index, data, opcode);
    if (!message.isEmpty())
        MIDI_Module::Send_sysex(message);
    return message;
}

// The edited effects chain's blocks go out with source 0 and the chain slot
// as index.
bool chainFits(int part, int slot, int opcode)
{
    return fits(DumpType::FXChain, DumpSource::EditBuffer, part, slot, opcode);
}

bool sendChain(int part, int slot, const QByteArray& data, int opcode)
{
    return !sendEdit(DumpType::FXChain, DumpSource::EditBuffer, part, slot, data, opcode).isEmpty();
}

// An empty block is skipped silently. The program itself is neither looked up nor changed.
void sendProgramBlock(int channel, int part, int index, const QByteArray& block, int opcode)
{
    if (!block.isEmpty())
        sendEdit(DumpType::Program, channel, part, index, block, opcode);
}

} // namespace

void Send_Edit_ProgCom(int channel, const QByteArray& text, int opcode, bool mirror)
{
    NQ4ProgClass* program = EditedProgram(channel);
    if (!program || !fits(DumpType::Program, channel, ProgramPart::Common, 0, opcode))
        return;
    QByteArray block = text;
    if (block.isEmpty()) {
        // With no text given, the program's current values are collected first and then packed, in
        // that order.
        program->CollectCommon();
        block = program->PackCommon();
    }
    block = withWireSafeName(block);
    // The engine gets the same cleaned block that was sent, so the local name matches the
    // keyboard's.
    const bool sent = !sendEdit(DumpType::Program, channel, ProgramPart::Common, 0, block, opcode).isEmpty();
    if (sent && mirror && engine())
        engine()->Receive_Edit_Prog_Comm(channel, block);
}

void Send_Edit_Layer(int channel, int layer, const QByteArray& text, int opcode)
{
    NQ4ProgClass* program = EditedProgram(channel);
    if (!program || !validLayer(layer) || !fits(DumpType::Program, channel, ProgramPart::Layer, layer, opcode))
        return;
    // The record stays unpacked for Set_Layer; only the message carries the packed form. There is
    // no mirror flag here: the engine gets each message that went out.
    const QByteArray record = text.isEmpty() ? program->LAY_X[std::size_t(layer)].Collect_Layer(channel, layer) : text;
    program->Set_Layer(layer, record);
    const QByteArray message
        = sendEdit(DumpType::Program, channel, ProgramPart::Layer, layer, MIDI_codec_Module::Data_Pack(record), opcode);
    // The whole message, so that its opcode decides whether the engine
    // applies the layer again.
    if (!message.isEmpty() && engine())
        engine()->Receive_OFF(message);
}

void Send_Edit_Alg(int channel, int layer, const QByteArray& text, int opcode, bool mirror)
{
    NQ4ProgClass* program = EditedProgram(channel);
    if (!program || !validLayer(layer) || !fits(DumpType::Algorithm, channel, AlgorithmPart::Layer, layer, opcode))
        return;
    // Stored before sending, because the message is built from AlgData, which reads back what
    // SetAlgData has just kept. The engine is given the text as it was before that step.
    const QByteArray alg = text.isEmpty() ? program->LAY_X[std::size_t(layer)].MakeAlg() : text;
    program->SetAlgData(layer, alg);
    const QByteArray message
        = sendEdit(DumpType::Algorithm, channel, AlgorithmPart::Layer, layer, program->AlgData(layer), opcode);
    const bool sent = !message.isEmpty();
    if (sent && mirror && engine())
        engine()->Receive_Edit_Alg(channel, layer, alg);
}

// The last argument is ignored: the block is sent, and neither the program nor the engine hears of
// it.
void Send_Edit_Prog_Info(int channel, const QByteArray& block, int opcode, bool)
{
    sendProgramBlock(channel, ProgramPart::Info, 0, block, opcode);
}

void Send_Edit_Prog_VPS(int channel, const QByteArray& block, int opcode, bool)
{
    sendProgramBlock(channel, ProgramPart::VPT, 0, block, opcode);
}

// Unlike the common block, an empty one is not rebuilt from the program; it returns false. True
// means that a message was built and handed to MIDI, not that the keyboard accepted it.
bool Send_Edit_Prog_Arp(int channel, const QByteArray& block, int opcode, bool mirror)
{
    if (block.isEmpty())
        return false;
    const QByteArray message = sendEdit(DumpType::Program, channel, ProgramPart::Arp, ArpIndex, block, opcode);
    // The whole message, so that the engine takes it by its own address and
    // opcode, as it would take the keyboard's reply.
    if (!message.isEmpty() && mirror && engine())
        engine()->Receive_OFF(message);
    return !message.isEmpty();
}

void Send_Edit_SetupFX(const QByteArray& text, int opcode, bool mirror)
{
    // The multi is needed only to build a missing block; a given text goes out even when no multi
    // is loaded. No local object changes before the send, so no field check comes first.
    QByteArray block = text;
    if (block.isEmpty()) {
        const auto& multi = Program_Banks_Module::NQ4SET;
        if (!multi)
            return;
        block = multi->PackFX();
    }
    const bool sent = !sendEdit(DumpType::Multi, DumpSource::EditBuffer, MultiPart::FX, 0, block, opcode).isEmpty();
    if (sent && mirror && engine())
        engine()->Receive_Edit_Setup_FX(block);
}

void Send_Edit_MasterFX(const QByteArray& text, int opcode, bool mirror)
{
    // Works as for the multi's effects: the master object is consulted only when the text is
    // empty.
    QByteArray block = text;
    if (block.isEmpty()) {
        const auto& master = Declaration_Module::NQ4MASTER;
        if (!master)
            return;
        block = master->PackFX();
    }
    const bool sent = !sendEdit(DumpType::Master, DumpSource::EditBuffer, MasterPart::FX, 0, block, opcode).isEmpty();
    if (sent && mirror && engine())
        engine()->Receive_Edit_Master_FX(block);
}

void Send_Edit_FXBase(int slot, const QByteArray& text, int opcode, bool mirror)
{
    FXChainClass* chain = chainAt(slot);
    if (text.isEmpty() || !chain || !chainFits(ChainPart::Base, slot, opcode))
        return;
    const QByteArray base = withWireSafeName(text);
    // Set only once all checks have passed, so a rejected call leaves the current slot alone.
    ObjectModule::Cur_Chain = slot;
    chain->SetChain(base, slot);
    // What travels is the chain's own copy after SetChain, while the engine receives the cleaned
    // text.
    const bool sent = sendChain(ChainPart::Base, slot, chain->Chain, opcode);
    if (sent && mirror && engine())
        engine()->Receive_Edit_FX_Chain(base, slot);
}

void Send_Edit_FXChainBox(int slot, int box, const QByteArray& text, int opcode, bool mirror)
{
    FXChainClass* chain = chainAt(slot);
    // The box number is folded into the part byte: box 3 goes out as part 19, and box 15 as part
    // 31, the last one.
    if (text.isEmpty() || !chain || !validBox(box) || !chainFits(ChainPart::FirstBox + box, slot, opcode))
        return;
    ObjectModule::Cur_Chain = slot;
    chain->SetChainBox(text, box);
    const bool sent = sendChain(ChainPart::FirstBox + box, slot, chain->ChainBox[std::size_t(box)], opcode);
    // This call names the box but no slot, unlike the one for the chain base.
    if (sent && mirror && engine())
        engine()->Receive_Edit_FX_ChainBox(text, box);
}

void Send_Edit_FXBase_Info(int, const QByteArray& text, int opcode, bool)
{
    // The slot argument is ignored; the block belongs to whichever chain was made current last.
    const int slot = ObjectModule::Cur_Chain;
    FXChainClass* chain = chainAt(slot);
    if (text.isEmpty() || !chain || !chainFits(ChainPart::Modulation, slot, opcode))
        return;
    chain->Set_FVP(text);
    sendChain(ChainPart::Modulation, slot, text, opcode);
}

// Sends a chain base without touching the local chain or the engine. The first argument is ignored
// in favour of the current slot, and a slot that does not fit its byte sends nothing.
void Send_Edit_FXBase_JS(int, const QByteArray& text, int opcode)
{
    if (text.isEmpty())
        return;
    sendChain(ChainPart::Base, ObjectModule::Cur_Chain, withWireSafeName(text), opcode);
}

void Send_Edit_FXChainBox_JS(int slot, int box, const QByteArray& text, int opcode)
{
    // The slot must hold a chain even though its box is left unchanged here; only the current slot
    // moves to it.
    if (text.isEmpty() || !chainAt(slot) || !validBox(box) || !chainFits(ChainPart::FirstBox + box, slot, opcode))
        return;
    ObjectModule::Cur_Chain = slot;
    sendChain(ChainPart::FirstBox + box, slot, text, opcode);
}

} // namespace Sent_Module
