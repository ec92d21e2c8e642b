#include "device/FIFOClass.h"

#include "main/Program_Banks_Module.h"
#include "midi/MIDI_codec_Module.h"

// The receive engine's program edit-buffer receptions.

namespace {

NQ4ProgClass* editedProgram(int channel)
{
    if (channel < 0 || channel >= int(Program_Banks_Module::NQ4EDIT.size()))
        return nullptr;
    return Program_Banks_Module::NQ4EDIT[std::size_t(channel)].get();
}

} // namespace

void FIFOClass::ReceiveBUFR_Program(const QByteArray& block, int source, int, int part, int index, int)
{
    if (part == 1)
        Receive_Edit_Layer(source, index, ReplyBlock::Payload(block));
}

void FIFOClass::Receive_Edit_Prog_Comm(int channel, const QByteArray& payload)
{
    if (NQ4ProgClass* program = editedProgram(channel)) {
        program->UnpackCommon(payload);
        program->Display_Common(channel);
    }
}

void FIFOClass::Receive_Edit_Layer(int channel, int layer, const QByteArray& payload)
{
    NQ4ProgClass* program = editedProgram(channel);
    if (!program || layer < 0 || layer > 32)
        return;
    program->Set_Layer(layer, MIDI_codec_Module::Data_Unpack(payload));
    if (ShowLayer)
        ShowLayer(channel, layer);
}
void FIFOClass::Receive_Edit_DW6(int, const QByteArray&) {}
void FIFOClass::Receive_Edit_LayerSumary(int, const QByteArray&) {}
void FIFOClass::Receive_Edit_Prog_INFO(int, const QByteArray&) {}
void FIFOClass::Receive_Edit_Prog_VPT(int, const QByteArray&) {}
void FIFOClass::Receive_Edit_Prog_ARP(int, const QByteArray&) {}
void FIFOClass::Receive_Edit_Prog_EXTRA(int, const QByteArray&) {}
void FIFOClass::ReceiveROMCur(const QByteArray&, int, int, int, int, int) {}
void FIFOClass::Receive_ROM_Prog_Comm_Cur(int, const QByteArray&) {}
void FIFOClass::Receive_Rom_LayerSumary(int, const QByteArray&) {}
void FIFOClass::ReceiveROM_ProgInfo(const QByteArray&, int, int, int, int, int) {}
