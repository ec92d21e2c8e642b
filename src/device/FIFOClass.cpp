#include "device/FIFOClass.h"

#include "app/Declaration_Module.h"
#include "device/DumpReq_Module.h"
#include "device/ObjectModule.h"
#include "device/Opcode_Module.h"
#include "main/Program_Banks_Module.h"
#include "midi/MIDI_codec_Module.h"

namespace {

// Dump reply layout after the five-byte header.
constexpr int TypeAt = 5, BankAt = 6, ProgAt = 7, SourceAt = 8, PartAt = 9, IndexAt = 10, StatusAt = 11;
constexpr qsizetype ShortestReply = 13;
constexpr qsizetype DataAt = 12;

int byteAt(const QByteArray& message, int at) { return static_cast<unsigned char>(message[at]); }

NQ4ProgClass* editedProgram(int channel)
{
    if (channel < 0 || channel >= int(Program_Banks_Module::NQ4EDIT.size()))
        return nullptr;
    return Program_Banks_Module::NQ4EDIT[std::size_t(channel)].get();
}

FXChainClass* currentChain()
{
    const int slot = ObjectModule::Cur_Chain;
    auto& chains = Declaration_Module::NQ4Chain;
    if (slot < 0 || slot >= int(chains.size()))
        return nullptr;
    return chains[std::size_t(slot)].get();
}

} // namespace

void FIFOClass::Receive(const QByteArray& message)
{
    LastMessage = message;
}

void FIFOClass::Receive_OFF(const QByteArray& message)
{
    if (message.size() < ShortestReply)
        return;
    if (byteAt(message, StatusAt) != 1) {
        NQ4ERRORMESS(message);
        return;
    }
    // A data message without data carries nothing to apply.
    if (message.size() == ShortestReply)
        return;
    const int type = byteAt(message, TypeAt);
    const int number = byteAt(message, BankAt) * 128 + byteAt(message, ProgAt);
    const int channel = byteAt(message, SourceAt);
    const int part = byteAt(message, PartAt);
    const int index = byteAt(message, IndexAt);
    if (type == 2 && part == 1 && number == 0) {
        NQ4ProgClass* program = editedProgram(channel);
        if (!program || index > 32)
            return;
        program->Set_Layer(index, MIDI_codec_Module::Data_Unpack(message.mid(DataAt)));
        if (ShowLayer)
            ShowLayer(channel, index);
    }
}

void FIFOClass::NQ4ERRORMESS(const QByteArray& reply)
{
    if (reply.size() < ShortestReply)
        return;
    const int status = byteAt(reply, StatusAt);
    if (status == 0 && Opcode_Module::ACK_OPCODE >= 1) {
        Opcode_Module::ACK_ACTION(byteAt(reply, BankAt) * 128 + byteAt(reply, ProgAt), byteAt(reply, TypeAt),
                                  byteAt(reply, SourceAt), byteAt(reply, PartAt), byteAt(reply, IndexAt), status);
    }
}

void FIFOClass::Receive_Edit_Prog_Comm(int channel, const QByteArray& text)
{
    if (NQ4ProgClass* program = editedProgram(channel)) {
        program->UnpackCommon(text);
        program->Display_Common(channel);
    }
}

void FIFOClass::Receive_Edit_Alg(int channel, int layer, const QByteArray& text)
{
    NQ4ProgClass* program = editedProgram(channel);
    if (!program || layer < 0 || layer > 32)
        return;
    program->SetAlgData(layer, text);
    program->LAY_X[std::size_t(layer)].AlgRecord = MIDI_codec_Module::Data_Unpack(text);
    if (ShowAlg)
        ShowAlg(channel, layer);
}

void FIFOClass::Receive_Edit_Setup_FX(const QByteArray& text)
{
    if (auto& multi = Program_Banks_Module::NQ4SET) {
        multi->UnpackFX(text);
        if (ShowSetupFX)
            ShowSetupFX();
    }
}

void FIFOClass::Receive_Edit_Master_FX(const QByteArray& text)
{
    if (auto& master = Declaration_Module::NQ4MASTER)
        master->SetFX(text);
}

void FIFOClass::Receive_Edit_FX_Chain(const QByteArray& text, int slot)
{
    if (FXChainClass* chain = currentChain()) {
        chain->SetChain(text, slot);
        if (ShowChain)
            ShowChain();
    }
}

void FIFOClass::Receive_Edit_FX_ChainBox(const QByteArray& text, int box)
{
    if (FXChainClass* chain = currentChain()) {
        chain->SetChainBox(text, box);
        if (ShowChain)
            ShowChain();
    }
}

void FIFOClass::RequestOne(int kind, int number)
{
    RequestKind = kind;
    RequestCount = 1;
    if (kind == 201)
        DumpReq_Module::ASK_ALG(number, 0, 0);
    else if (kind == 8)
        DumpReq_Module::ASK_SETUP_BASE(number);
}
