#include "model/MasterClass.h"

#include "midi/MIDI_codec_Module.h"

QByteArray MasterClass::PackFX() const { return MIDI_codec_Module::Data_Pack(FXBlock); }

void MasterClass::SetFX(const QByteArray& text) { FXBlock = MIDI_codec_Module::Data_Unpack(text); }
