#include "device/FIFOClass.h"

#include "main/Program_Banks_Module.h"
#include "midi/MIDI_codec_Module.h"

// The receive engine's algorithm receptions.

void FIFOClass::ReceiveROM_Alg(const QByteArray&, int, int, int, int, int) {}
QString FIFOClass::Receive_ROM_Alg(int, const QByteArray&, bool) { return {}; }
void FIFOClass::Receive_Edit_Alg(int channel, int layer, const QByteArray& data)
{
    if (channel < 0 || channel >= int(Program_Banks_Module::NQ4EDIT.size()) || layer < 0 || layer > 32)
        return;
    NQ4ProgClass* program = Program_Banks_Module::NQ4EDIT[std::size_t(channel)].get();
    if (!program)
        return;
    program->SetAlgData(layer, data);
    program->LAY_X[std::size_t(layer)].AlgRecord = MIDI_codec_Module::Data_Unpack(data);
    if (ShowAlg)
        ShowAlg(channel, layer);
}
