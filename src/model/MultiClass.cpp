#include "model/MultiClass.h"

#include "midi/MIDI_codec_Module.h"
#include "model/MultiZones.h"

QByteArray MultiClass::PackFX() const { return MIDI_codec_Module::Data_Pack(FXData); }

void MultiClass::UnpackFX(const QByteArray& text) { FXData = MIDI_codec_Module::Data_Unpack(text); }

int MultiClass::read_ZONE_COUNT() const { return MultiZones::ZoneCount(DATA); }

QList<int> MultiClass::ZoneSumValues(int zone) const
{
    return MultiZones::SummaryValues(DATA, zone, MultiZones::Rules::EditBuffer);
}
