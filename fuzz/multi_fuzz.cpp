// Random multi images go through the zone walk and every field reader and
// writer of the edit buffer and through the stored multi's walk. Whatever
// the bytes, nothing reads or writes out of bounds, the image keeps its
// size, the walk places at most 17 zones, each inside the image, and no
// writer changes a byte for a zone the walk did not place.
#include "model/MultiClass.h"
#include "model/MultiZones.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// Every reader and writer of the tables for one zone, one item and one value:
// the zone's own fields, or with everything also the base, effects and
// multi tempo fields.
long long touch(MultiClass& m, int zone, int item, int value, bool everything)
{
    long long sum = 0;
#define RT9_READ_BASE(name, ...) sum += m.read_##name();
#define RT9_WRITE_BASE(name, ...) m.write_##name(value);
#define RT9_READ_CHANNEL(name, ...) sum += m.read_##name(item);
#define RT9_WRITE_CHANNEL(name, ...) m.write_##name(item, value);
#define RT9_READ_ZONE(name, ...) sum += m.read_##name(zone);
#define RT9_WRITE_ZONE(name, ...) m.write_##name(zone, value);
#define RT9_READ_ITEM(name, ...) sum += m.read_##name(zone, item);
#define RT9_WRITE_ITEM(name, ...) m.write_##name(zone, item, value);
    RT9_MULTI_ZONE_FIELDS_RW(RT9_READ_ZONE)
    RT9_MULTI_ZONE_FIELDS_RO(RT9_READ_ZONE)
    RT9_MULTI_CONTROL_FIELDS(RT9_READ_ITEM)
    RT9_MULTI_SWITCH_FIELDS(RT9_READ_ITEM)
    sum += m.read_ZONE_Control_Mode(zone, item) + m.read_ZONE_Switch_Mode(zone, item)
        + m.read_ZONE_Switch_Key(zone, item, item & 7) + m.read_ZONE_Arp_SyncType(zone)
        + m.read_ZONE_Arp_NumberSteps(zone) + m.read_ZONE_Arp_SQ_NOTE(zone, item) + m.read_ZONE_Arp_SQ_VEL(zone, item)
        + m.read_ZONE_Arp_SQ_DUR(zone, item) + m.read_ZONE_Arp_SQ_BEAT(zone, item) + m.read_RIFF_TempoBPM(zone)
        + m.read_RIFF_RiffStartMS(zone) + m.read_RIFF_RiffStopFraction(zone);
    RT9_MULTI_ZONE_FIELDS_RW(RT9_WRITE_ZONE)
    RT9_MULTI_CONTROL_FIELDS(RT9_WRITE_ITEM)
    RT9_MULTI_SWITCH_FIELDS(RT9_WRITE_ITEM)
    m.write_ZONE_Switch_Key(zone, item, item & 7, value);
    m.write_RIFF_RiffStartLS(zone, value);
    m.write_RIFF_RiffStopMS(zone, value);
    if (everything) {
        RT9_MULTI_BASE_FIELDS_RW(RT9_READ_BASE)
        RT9_MULTI_BASE_FIELDS_RO(RT9_READ_BASE)
        RT9_MULTI_FX_OVERRIDE_FIELDS(RT9_READ_BASE)
        RT9_MULTI_FX_CHANNEL_FIELDS(RT9_READ_CHANNEL)
        sum += m.read_FX_Allocation(item) + m.read_TEMPO_BPM() + m.read_TEMPO_Fract() + m.read_TEMPO_ClockSource()
            + m.old_read_BASE_Ribbon_Number_of_sections();
        RT9_MULTI_BASE_FIELDS_RW(RT9_WRITE_BASE)
        RT9_MULTI_FX_OVERRIDE_FIELDS(RT9_WRITE_BASE)
        RT9_MULTI_FX_CHANNEL_FIELDS(RT9_WRITE_CHANNEL)
        m.write_TEMPO_Fract(value);
        m.write_TEMPO_ClockSource(value);
    }
#undef RT9_READ_BASE
#undef RT9_WRITE_BASE
#undef RT9_READ_CHANNEL
#undef RT9_WRITE_CHANNEL
#undef RT9_READ_ZONE
#undef RT9_WRITE_ZONE
#undef RT9_READ_ITEM
#undef RT9_WRITE_ITEM
    return sum;
}

} // namespace

// The first byte picks the item and the value, the rest is the image.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int item = data[0] & 0x0F;
    const int value = data[0] & 0x80 ? -1 : data[0];
    MultiClass multi;
    multi.DATA = QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    multi.Calculate_Offsets();
    if (multi.ZoneTable.size() > 17)
        fail("more than 17 zones placed");
    for (const MultiZones::Zone& z : multi.ZoneTable)
        if (z.offset < 0 || z.offset >= multi.DATA.size())
            fail("a zone placed outside the image");
    if (MultiZones::Walk(multi.DATA, MultiZones::Rules::StoredMulti).size() > 17)
        fail("the stored multi's walk places more than 17 zones");

    const qsizetype length = multi.DATA.size();
    volatile long long sink = 0;
    for (int zone = multi.ZoneTable.size(); zone < 18; ++zone) {
        const QByteArray before = multi.DATA;
        sink = sink + touch(multi, zone, item, value, false);
        if (multi.DATA != before)
            fail("a write reached the image for a zone the walk did not place");
    }
    for (int zone = -1; zone < multi.ZoneTable.size(); ++zone)
        sink = sink + touch(multi, zone, item, value, true);
    if (multi.DATA.size() != length)
        fail("the image changed its size");

    // By id: every family's group over ids of every shape; a zone family's
    // write to a zone the walk did not place stores nothing.
    constexpr int Groups[] = {3, 4, 43, 7, 441, 39, 111, 35, 13, 17, 25, 46, 31, 470};
    const int ids[] = {value, item * 10 + (value & 7), item * 100 + (value & 31), 250 + (value & 63),
                       3000 + (value & 1023), 1000 + (value & 31), 3162 + (item & 15)};
    for (const int group : Groups) {
        for (const int id : ids) {
            const QByteArray before = multi.DATA;
            multi.w_MULTI_PAR_VALUE(group, int(multi.ZoneTable.size()), id, value);
            const bool zoneFamily = group == 43 || group == 7 || group == 441 || group == 39 || group == 111
                                 || group == 35;
            const bool overrideId = id >= 3162 && id <= 3175; // stored whatever the group
            if (zoneFamily && !overrideId && multi.DATA != before)
                fail("a write by id reached the image for a zone the walk did not place");
            for (int zone = -1; zone <= multi.ZoneTable.size(); ++zone) {
                sink = sink + multi.r_MULTI_PAR_VALUE(group, zone, id);
                multi.w_MULTI_PAR_VALUE(group, zone, id, value);
            }
        }
    }
    if (multi.DATA.size() != length)
        fail("a write by id changed the image's size");
    sink = sink + multi.Format_STP(item).size() + multi.FindUnusedZoneChannel();
    return 0;
}
