/*
 * Splices the base, effects and zone sections into the one byte image DATA and cuts zone sections
 * out again. A setter that changes the image ends with Calculate_Offsets, so that ZoneTable fits
 * the new bytes. The base has to go in first: its bytes 23 and 24 decide the layout, and with it
 * where effects and zones lie, and its zone count limits what Set_Zone accepts. Insert_Zone builds
 * on Set_Zone and then sends the new zone and the base.
 */
#include "model/MultiClass.h"

#include "app/Declaration_Module.h"
#include "device/Model_Module.h"
#include "device/NRPN_Module_MultiMaster.h"
#include "device/ProtocolNumbers.h"
#include "midi/MIDI_codec_Module.h"
#include "model/MultiZones.h"
#include "platform/Dialogs.h"

#include <algorithm>

namespace {

constexpr int BaseAt = 23;
// The new layout's base runs from 23 to its zone count at 67.
constexpr int LongestBase = 45;
constexpr int Zones = MultiZones::MaxZones;

// Makes image at least length bytes long, zero bytes added.
void reach(QByteArray& image, qsizetype length)
{
    if (image.size() < length)
        image.append(QByteArray(length - image.size(), '\0'));
}

} // namespace

int MultiClass::Len_KeyboardBase() const { return MultiZones::NewLayout(DATA) ? LongestBase : Len_Base(); }

int MultiClass::read_ZONE_COUNT() const { return MultiZones::ZoneCount(DATA); }

QList<int> MultiClass::ZoneSumValues(int zone) const
{
    return MultiZones::SummaryValues(DATA, zone, MultiZones::Rules::EditBuffer);
}

void MultiClass::Unpack_Base(const QByteArray& data)
{
    // Only the part behind the name field is packed; the name bytes are taken as they come.
    Set_Base(data.left(NameBytes::Field), MIDI_codec_Module::Data_Unpack(data.mid(NameBytes::Field)));
}

void MultiClass::Set_Base(const QByteArray& name, const QByteArray& block)
{
    const qsizetype zero = name.indexOf('\0');
    pName = zero < 0 ? name : name.left(zero);
    const QByteArray base = block.left(LongestBase);
    // An empty block still changes pName but leaves the image alone.
    if (base.isEmpty())
        return;
    reach(DATA, BaseAt + base.size());
    DATA.replace(BaseAt, base.size(), base);
    // The new bytes 23 and 24 may have switched the layout, which moves the first zone.
    Calculate_Offsets();
}

void MultiClass::Unpack_FX(const QByteArray& data) { Set_FX(MIDI_codec_Module::Data_Unpack(data)); }

void MultiClass::Set_FX(const QByteArray& block)
{
    // The layout comes from the image, not from the block, so a base stored later in the other
    // layout would leave these bytes in the wrong place.
    const bool newLayout = MultiZones::NewLayout(DATA);
    const int at = newLayout ? 68 : 50;
    const int length = newLayout ? 394 : 319;
    const QByteArray section = block.left(length);
    if (section.isEmpty())
        return;
    // Room is made for the whole section even when the block is shorter: 68 + 394 = 462 and 50 +
    // 319 = 369 are the first zone's positions, so zone 0 can be appended afterwards.
    reach(DATA, at + length);
    DATA.replace(at, section.size(), section);
    Calculate_Offsets();
}

bool MultiClass::Unpack_Zone(int zone, const QByteArray& data)
{
    return Set_Zone(zone, MIDI_codec_Module::Data_Unpack(data));
}

bool MultiClass::Set_Zone(int zone, const QByteArray& block)
{
    const int count = read_ZONE_COUNT();
    if (zone < 0 || zone >= count || block.isEmpty())
        return false;
    const QList<MultiZones::Zone> zones = MultiZones::Walk(DATA, MultiZones::Rules::EditBuffer);
    qsizetype offset = 0;
    // Stays empty when the zone is the last one or is being appended.
    QByteArray tail;
    if (zone < zones.size()) {
        offset = zones[zone].offset;
        if (zone + 1 < zones.size())
            tail = DATA.mid(zones[zone + 1].offset);
    } else if (zone == zones.size()) {
        offset = zones.isEmpty() ? MultiZones::FirstZone(DATA) : zones.last().offset + qsizetype(zones.last().length);
        // Past the image's end, left(offset) would come out short and the block would land too
        // early.
        if (offset > DATA.size())
            return false;
    } else {
        return false;
    }
    // Built beside DATA, so a refused block needs no undoing.
    const QByteArray image = DATA.left(offset) + block + tail;
    const QList<MultiZones::Zone> placed = MultiZones::Walk(image, MultiZones::Rules::EditBuffer);
    // The walk must find the zone at the same offset and exactly as long as the block. If a block
    // of 100 bytes walked as 98, the two left over would be read as the start of the next zone.
    if (zone >= placed.size() || placed[zone].offset != offset || placed[zone].length != block.size())
        return false;
    DATA = image;
    Calculate_Offsets();
    return true;
}

QByteArray MultiClass::EXPORT_ZONE(int zone) const
{
    const QList<MultiZones::Zone> zones = MultiZones::Walk(DATA, MultiZones::Rules::EditBuffer);
    if (zone < 0 || zone >= zones.size())
        return {};
    return DATA.mid(zones[zone].offset, zones[zone].length);
}

void MultiClass::Keep_Zones(int count)
{
    const QList<MultiZones::Zone> zones = MultiZones::Walk(DATA, MultiZones::Rules::EditBuffer);
    if (count < 0 || count > zones.size())
        return;
    const qsizetype end = count == 0 ? qsizetype(MultiZones::FirstZone(DATA))
                                     : zones[count - 1].offset + qsizetype(zones[count - 1].length);
    if (end < DATA.size())
        DATA.truncate(end);
    // A zone added later starts without the dropped zones' key switches.
    std::erase_if(KeySwitchValues, [count](const auto& kept) { return kept.first.first >= count; });
    Calculate_Offsets();
}

void MultiClass::Copy_KeySwitchValues(int from, int to)
{
    // Without this the erase below would drop the very entries to be copied.
    if (from == to)
        return;
    std::erase_if(KeySwitchValues, [to](const auto& kept) { return kept.first.first == to; });
    std::map<std::pair<int, int>, int> copied;
    for (const auto& [key, value] : KeySwitchValues)
        if (key.first == from)
            copied[{to, key.second}] = value;
    // merge takes over only keys not yet present; the erase above has removed those of zone to, so
    // all copies go in.
    KeySwitchValues.merge(copied);
}

void MultiClass::Send_Edit_SetupZone(int zone, int opcode)
{
    const QByteArray section = EXPORT_ZONE(zone);
    if (section.isEmpty())
        return;
    Model_Module::Dump_Send(0, DumpType::Multi, DumpSource::EditBuffer, MultiPart::Zone, zone,
                            MIDI_codec_Module::Data_Pack(section), opcode);
    Display_Zone(zone);
}

bool MultiClass::RoomForAnotherZone() const
{
    if (read_ZONE_COUNT() < Zones)
        return true;
    Dialogs::message(QStringLiteral("Cannot insert more zones!"));
    return false;
}

void MultiClass::Insert_Zone(const QByteArray& block)
{
    if (!RoomForAnotherZone())
        return;
    const int count = read_ZONE_COUNT();
    // The count byte must exist before it is written.
    if (DATA.size() <= MultiZones::ZoneCountPosition(DATA))
        return;
    const QByteArray before = DATA;
    // Raised first because Set_Zone refuses a zone at or beyond the count: with 3 zones the byte
    // becomes 4 and the block goes in as index 3.
    DATA[MultiZones::ZoneCountPosition(DATA)] = char(count + 1);
    if (!Set_Zone(count, block)) {
        // Takes back the raised count too.
        DATA = before;
        Calculate_Offsets();
        return;
    }
    const int channel = Declaration_Module::MSC_channel;
    // A channel outside 1 to 16 leaves the block's own in place.
    if (channel >= 1 && channel <= Zones)
        write_ZONE_Common_Channel(count, channel);
    Send_Edit_SetupZone(count, 1);
    // Carries the raised zone count, after the zone itself.
    Send_Edit_SetupBase();
}

QStringList MultiClass::BaseCaptions() const
{
    return {QString::number(Declaration_Module::CUR_SetNo) + QStringLiteral("   ") + QString::fromLatin1(pName),
            QString(), QStringLiteral("Zones: %1").arg(read_ZONE_COUNT())};
}
