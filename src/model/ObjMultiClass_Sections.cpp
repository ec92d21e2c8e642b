// A stored multi's sections and zone programs, and its send into the keyboard.
#include "model/ObjMultiClass.h"

#include "midi/MIDI_codec_Module.h"
#include "model/MultiFields.h"
#include "model/MultiZones.h"
#include "model/StoredObjectEdits.h"

namespace {

// The placed zone, or nullptr for one the image does not hold.
const MultiZones::Zone* placed(const QList<MultiZones::Zone>& zones, int zone)
{
    return zone >= 0 && zone < zones.size() ? &zones[zone] : nullptr;
}

} // namespace

QByteArray ObjMultiClass::GET_BASE() const
{
    // mid cuts at the image's end and gives an empty array when the start lies past it, so a short
    // image needs no check here.
    return DATA.mid(ObjectEdits::MultiBaseAt, ObjectEdits::MultiBaseLength);
}

QByteArray ObjMultiClass::GET_FXData() const
{
    // One decision picks both numbers, which belong together: 68 + 394 = 462 and 50 + 319 = 369,
    // so in either layout the section ends exactly where the first zone begins.
    const bool newLayout = MultiZones::NewLayout(DATA);
    return DATA.mid(newLayout ? 68 : 50, newLayout ? 394 : 319);
}

QByteArray ObjMultiClass::EXPORT_FXData() const { return MIDI_codec_Module::Data_Pack(GET_FXData()); }

int ObjMultiClass::FUN_Zone_Program(int zone) const
{
    // Walked afresh into a local list, so the answer does not depend on an earlier
    // Calculate_Offsets.
    const QList<MultiZones::Zone> zones = MultiZones::Walk(DATA, MultiZones::Rules::StoredMulti);
    const MultiZones::Zone* z = placed(zones, zone);
    return z ? MultiZones::ZoneProgram(DATA, *z) : 0;
}

void ObjMultiClass::Change_Zone_Prg(int zone, int program)
{
    constexpr qsizetype LongestNonMulti = 100;
    if (DATA.size() <= LongestNonMulti)
        return;
    // ZoneTable may date from an older image, and the write below needs offsets that fit the
    // present one.
    Calculate_Offsets();
    if (const MultiZones::Zone* z = placed(ZoneTable, zone))
        MultiFields::WriteAt(DATA, z->program, 2, program);
}

void ObjMultiClass::Send_ROM(int number, bool newQueue) const
{
    SendInQueue(newQueue, [&] { Spool_Object(number, false); });
}

void ObjMultiClass::New_Setup()
{
    if (!IsEmpty())
        ReName("INITIAL");
}
