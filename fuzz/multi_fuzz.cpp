// Random multi images go through the zone walk and every field reader and
// writer of the edit buffer and through the stored multi's walk. Whatever
// the bytes, nothing reads or writes out of bounds, the image keeps its
// size, the walk places at most 17 zones, each inside the image, and no
// writer changes a byte for a zone the walk did not place. The same images
// then go through the zone jobs, with the keyboard answering each request
// with its own copy of the zone, and through the stored multi's sections,
// zone programs and record.
#include "device/FIFOClass.h"
#include "library/Copy_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/MultiClass.h"
#include "model/MultiZones.h"
#include "model/ObjMultiClass.h"
#include "multi/NewMLTModule.h"

#include <cstdio>
#include <cstdlib>
#include <set>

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

// The keyboard's zone reply: its edit buffer's zone k, packed.
void keyboardSendsZone(const MultiClass& keyboard, int zone)
{
    const QByteArray header = MIDI_Module::SYSEX_HEADER() + QByteArray::fromHex("0b00000002");
    NQ4_MIDI_Declarations_Module::FIFO->Receive(header + char(zone) + char(1)
                                                + MIDI_codec_Module::Data_Pack(keyboard.EXPORT_ZONE(zone)));
}

// The zone jobs on the edit buffer holding image. The removal ends with the
// job closed, the count one lower and nothing behind the last zone; the copy
// ends with the zone's bytes on the clipboard.
void runZoneJobs(const QByteArray& image, int pick)
{
    auto& edited = Program_Banks_Module::NQ4SET;
    edited = std::make_unique<MultiClass>();
    edited->OBJ_Set_Multi_Data(image);
    MultiClass keyboard;
    keyboard.DATA = edited->DATA;
    keyboard.Calculate_Offsets();
    const int placed = int(keyboard.ZoneTable.size());
    if (placed < 1 || placed > 16 || keyboard.read_ZONE_COUNT() != placed) {
        edited.reset();
        return;
    }
    const int zone = pick % placed;

    RecMLT::ShowMe(RecMLT::CopyZone, zone, 0);
    keyboardSendsZone(keyboard, zone);
    if (NewMLTModule::RecMLT_ON)
        fail("the copy job did not end when its zone arrived");
    if (!Copy_Module::Copy_Zone.contains(keyboard.EXPORT_ZONE(zone)))
        fail("the copied zone is not on the clipboard");

    RecMLT::ShowMe(RecMLT::RemoveZone, zone, placed - 1);
    for (int k = zone + 1; k < placed && NewMLTModule::RecMLT_ON; ++k)
        keyboardSendsZone(keyboard, k);
    if (NewMLTModule::RecMLT_ON)
        fail("the removal did not end after its last move");
    if (edited->read_ZONE_COUNT() != placed - 1)
        fail("the removal did not lower the zone count");
    const QList<MultiZones::Zone> left = MultiZones::Walk(edited->DATA, MultiZones::Rules::EditBuffer);
    if (placed > 1 && left.size() == placed - 1 && edited->DATA.size() != left.last().offset + left.last().length)
        fail("the removal left bytes behind its last zone");
    edited.reset();
    NQ4_MIDI_Declarations_Module::FIFO.reset();
}

// The stored multi's reads and its one writer stay inside the image, and its
// record reads back what it wrote when the image holds no tag of its own and
// is laid out whole; one that is not whole is refused, leaving the reader's
// image as it was.
void touchStored(const QByteArray& image, int value)
{
    ObjMultiClass stored;
    stored.CopyFrom(image);
    volatile long long sink = stored.GET_BASE().size() + stored.GET_FXData().size() + stored.EXPORT_FXData().size();
    // Each zone operation walks the image: the ends of the zone numbers and
    // one the value picks.
    for (const int zone : {-1, 0, (value & 0x7F) % 18, 16, 17}) {
        sink = sink + stored.FUN_Zone_Program(zone) + stored.GET_ZONE(zone).size() + stored.ZoneSumValues(zone).size();
        stored.Change_Zone_Prg(zone, value);
    }
    sink = sink + stored.Get_ObjDep_Setup().size();
    if (stored.DATA.size() != image.size())
        fail("a zone program write changed the stored multi's size");
    ObjMultiClass read;
    const QByteArray before = read.DATA;
    read.U_Format_STP(stored.Format_STP(value & 0x3FF));
    if (!stored.DATA.contains("<Set*-Dat*") && stored.DATA.size() >= 100) {
        if (MultiZones::Whole(stored.DATA) && read.DATA != stored.DATA)
            fail("the stored multi's whole record did not read back");
        if (!MultiZones::Whole(stored.DATA) && read.DATA != before)
            fail("a stored multi's record not laid out whole was read");
    }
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

    // The zones at the edges of the walk (none, the first, the last placed,
    // the first and the last not placed) and one more the value picks: the
    // fields of every zone alike are reached in a few inputs, and each
    // input stays quick enough for the fuzzer to explore the images.
    const int placed = int(multi.ZoneTable.size());
    const std::set<int> zones{-1, 0, placed - 1, placed, 17, (value & 0x7F) % 18};
    const qsizetype length = multi.DATA.size();
    volatile long long sink = 0;
    for (const int zone : zones) {
        if (zone < placed)
            continue;
        const QByteArray before = multi.DATA;
        sink = sink + touch(multi, zone, item, value, false);
        if (multi.DATA != before)
            fail("a write reached the image for a zone the walk did not place");
    }
    for (const int zone : zones) {
        if (zone < placed)
            sink = sink + touch(multi, zone, item, value, true);
    }
    if (multi.DATA.size() != length)
        fail("the image changed its size");

    // By id: every family's group over ids of every shape; a zone family's
    // write to a zone the walk did not place stores nothing.
    constexpr int Groups[] = {3, 4, 43, 7, 441, 39, 111, 35, 13, 17, 25, 46, 31, 470};
    const int shapes[] = {value, item * 10 + (value & 7), item * 100 + (value & 31), 250 + (value & 63),
                          3000 + (value & 1023), 1000 + (value & 31), 3162 + (item & 15)};
    // Two id shapes an input, picked by the first byte: every access walks
    // the image, and all shapes are reached within a few inputs.
    const int ids[] = {shapes[item % 7], shapes[(item + 1 + (value & 3)) % 7]};
    for (const int group : Groups) {
        for (const int id : ids) {
            const QByteArray before = multi.DATA;
            multi.w_MULTI_PAR_VALUE(group, int(multi.ZoneTable.size()), id, value);
            const bool zoneFamily = group == 43 || group == 7 || group == 441 || group == 39 || group == 111
                                 || group == 35;
            const bool overrideId = id >= 3162 && id <= 3175; // stored whatever the group
            if (zoneFamily && !overrideId && multi.DATA != before)
                fail("a write by id reached the image for a zone the walk did not place");
            // Each access walks the image again: the zone the value picks
            // (none at -1 included) and the first the walk did not place.
            for (const int zone : {(value & 0x7F) % 19 - 1, placed}) {
                sink = sink + multi.r_MULTI_PAR_VALUE(group, zone, id);
                multi.w_MULTI_PAR_VALUE(group, zone, id, value);
            }
        }
    }
    if (multi.DATA.size() != length)
        fail("a write by id changed the image's size");
    sink = sink + multi.Format_STP(item).size() + multi.FindUnusedZoneChannel();

    const QByteArray image(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    runZoneJobs(image, data[0]);
    touchStored(image, value);
    return 0;
}
