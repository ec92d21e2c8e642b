/*
 * Gives the bytes of DATA names: the field tables are expanded into read and write methods that
 * find their place through ZoneTable and the layout. Plain fields go through MultiFields::Read and
 * Write, controller and switch items through LocateItem, and the step rows, riff points and multi
 * tempo are worked out on top of those methods. Calculate_Offsets has to run after a change to the
 * image's shape, or zone fields are looked up at their former places. The writers change DATA
 * only; they send nothing and leave Changed alone.
 */
#include "model/MultiClass.h"
#include "model/RiffPosition.h"

#include <optional>

namespace {

using MultiFields::Field;
using MultiFields::From;
using RiffPosition::PartsOf;
using Parts = RiffPosition::Parts;

// In whole beats per minute: a stored tempo of 1999 gives 19 and means the system clock, 2000
// gives 20 and is a tempo.
constexpr int SystemClockBelow = 20;
constexpr int SystemClockShown = 19;
// 120.00 beats per minute in hundredths.
constexpr int DefaultTempo = 12000;

// In the old layout the AUX 2 send outputs of the first channels would fall
// on the override settings' bytes; those channels have no send output there.
constexpr int OldOverrideFirst = 162;
// Both ends belong to the range, so the overlap test in channelField uses <= for this one.
constexpr int OldOverrideLast = 175;

// One signed byte, so a stored 255 reads as -1; read_ZONE_Arp_SyncType relies on negative values
// coming through.
constexpr Field ArpField(int position) { return {From::Arp, position, 1, true}; }

// Read unsigned because the tempo goes up to 40000, which as a signed 16-bit number would come out
// as -25536.
constexpr Field RiffTempoField{From::Riff, 19, 2, false};
// The riff tempo field's two top values, 65534 and 65535, are the sources -2
// and -1.
constexpr int FirstRiffTempoSource = 0x10000 - 2;

} // namespace

// Offset_ZoneNo, Offset_FXData and the other inline positions follow OB_new, so they are out of
// date from a change of bytes 23 or 24 until this runs. Accessors that call NewLayout(DATA)
// themselves do not depend on it.
void MultiClass::Version_Multi()
{
    Version_Mj = MultiFields::ReadAt(DATA, 23, 1, false);
    Version_Mn = MultiFields::ReadAt(DATA, 24, 1, false);
    OB_new = MultiZones::NewLayout(DATA);
}

// The position comes from the last layout decision, and the zones are not walked again: ZoneTable
// keeps its earlier entries until Calculate_Offsets runs.
void MultiClass::write_ZONE_COUNT(int count) { set_Int(Offset_ZoneNo(), count); }

void MultiClass::Calculate_Offsets()
{
    Version_Multi();
    // An image too short for a multi holds no zone: no table of an earlier
    // image may stay behind.
    ZoneTable = MultiZones::Walk(DATA, MultiZones::Rules::EditBuffer);
}

// ---- Fields from the tables ----------------------------------------------

#define RT9_BASE_ACCESSORS(name, from, position, width, isSigned)                                                      \
    int MultiClass::read_##name() const                                                                                \
    {                                                                                                                  \
        return MultiFields::Read(DATA, ZoneTable, 0, MultiFields::Named::name);                                        \
    }                                                                                                                  \
    void MultiClass::write_##name(int value)                                                                           \
    {                                                                                                                  \
        MultiFields::Write(DATA, ZoneTable, 0, MultiFields::Named::name, value);                                        \
    }
// Fields of the read-only table get no writer, so code that tries to write one does not compile.
// These methods take no zone and pass 0.
#define RT9_BASE_READER(name, from, position, width, isSigned)                                                         \
    int MultiClass::read_##name() const { return MultiFields::Read(DATA, ZoneTable, 0, MultiFields::Named::name); }
// The position, width and sign arguments are not used in the body; they come with the
// MultiFields::Named entry of the same name. The zone is passed on without a check here, and one
// that the last walk did not place reads 0 and takes no write.
#define RT9_ZONE_ACCESSORS(name, from, position, width, isSigned)                                                      \
    int MultiClass::read_##name(int zone) const                                                                        \
    {                                                                                                                  \
        return MultiFields::Read(DATA, ZoneTable, zone, MultiFields::Named::name);                                     \
    }                                                                                                                  \
    void MultiClass::write_##name(int zone, int value)                                                                 \
    {                                                                                                                  \
        MultiFields::Write(DATA, ZoneTable, zone, MultiFields::Named::name, value);                                     \
    }
#define RT9_ZONE_READER(name, from, position, width, isSigned)                                                         \
    int MultiClass::read_##name(int zone) const                                                                        \
    {                                                                                                                  \
        return MultiFields::Read(DATA, ZoneTable, zone, MultiFields::Named::name);                                     \
    }
// The class declares its methods from these same tables, so a field added to a table gets both
// declaration and definition. Moving one from an RW to an RO table takes its writer away.
RT9_MULTI_BASE_FIELDS_RW(RT9_BASE_ACCESSORS)
RT9_MULTI_BASE_FIELDS_RO(RT9_BASE_READER)
RT9_MULTI_ZONE_FIELDS_RW(RT9_ZONE_ACCESSORS)
RT9_MULTI_ZONE_FIELDS_RO(RT9_ZONE_READER)
#undef RT9_BASE_ACCESSORS
#undef RT9_BASE_READER
#undef RT9_ZONE_ACCESSORS
#undef RT9_ZONE_READER

namespace {

// A per-channel effects field; none for a channel outside 0 to 15 or an old
// layout's send output that would fall on an override setting.
std::optional<Field> channelField(const QByteArray& image, int channel, int position, int step, int width)
{
    // Without this check a channel of 16 would reach the bytes behind the last channel's field.
    if (channel < 0 || channel > 15)
        return std::nullopt;
    const int at = position + step * channel;
    // Tests whether any byte of the field, at to at + width - 1, falls within 162 to 175. A
    // two-byte field at 161 covers 162 and is refused (163 > 162); one at 160 ends at 161 and is
    // kept, as is one at 176.
    if (!MultiZones::NewLayout(image) && at + width > OldOverrideFirst && at <= OldOverrideLast)
        return std::nullopt;
    // Two-byte fields are signed, one-byte fields are not: a byte of 200 reads as 200.
    return Field{From::FX, at, width, width == 2};
}

// Both layouts have a place for these settings, so unlike channelField this one has a field to
// give in either layout. The sign follows the width in the same way.
Field overrideField(const QByteArray& image, int newPosition, int oldPosition, int width)
{
    return {From::FX, MultiZones::NewLayout(image) ? newPosition : oldPosition, width, width == 2};
}

} // namespace

// Reader and writer ask channelField alike, so a field that reads 0 because it has no place also
// ignores writes. The image's layout is looked up at each call, not taken from OB_new.
#define RT9_FX_CHANNEL_ACCESSORS(name, position, step, width)                                                          \
    int MultiClass::read_##name(int channel) const                                                                     \
    {                                                                                                                  \
        const auto field = channelField(DATA, channel, position, step, width);                                         \
        return field ? MultiFields::Read(DATA, ZoneTable, 0, *field) : 0;                                              \
    }                                                                                                                  \
    void MultiClass::write_##name(int channel, int value)                                                              \
    {                                                                                                                  \
        if (const auto field = channelField(DATA, channel, position, step, width))                                     \
            MultiFields::Write(DATA, ZoneTable, 0, *field, value);                                                     \
    }
// The layout is looked up at each call, so these follow bytes 23 and 24 even before Version_Multi
// has run.
#define RT9_FX_OVERRIDE_ACCESSORS(name, newPosition, oldPosition, width)                                               \
    int MultiClass::read_##name() const                                                                                \
    {                                                                                                                  \
        return MultiFields::Read(DATA, ZoneTable, 0, overrideField(DATA, newPosition, oldPosition, width));            \
    }                                                                                                                  \
    void MultiClass::write_##name(int value)                                                                           \
    {                                                                                                                  \
        MultiFields::Write(DATA, ZoneTable, 0, overrideField(DATA, newPosition, oldPosition, width), value);           \
    }
RT9_MULTI_FX_CHANNEL_FIELDS(RT9_FX_CHANNEL_ACCESSORS)
RT9_MULTI_FX_OVERRIDE_FIELDS(RT9_FX_OVERRIDE_ACCESSORS)
#undef RT9_FX_CHANNEL_ACCESSORS
#undef RT9_FX_OVERRIDE_ACCESSORS

namespace {

// The position counts from the start of the item, whose own place depends on the items before it
// and is found anew at each call. The value is signed at either width: a byte of 200 reads as -56.
// An item that is not there needs no test here, as it reads 0.
int readItem(const MultiClass& multi, MultiFields::Items items, int zone, int item, int position, int width)
{
    const qint64 at = MultiFields::LocateItem(multi.DATA, multi.ZoneTable, zone, items, item, {position, width});
    return MultiFields::ReadAt(multi.DATA, at, width, true);
}

// Uses the same lookup as readItem, so the two agree on the place. Only bytes inside the item
// change, never its length, and ZoneTable therefore stays valid.
void writeItem(MultiClass& multi, MultiFields::Items items, int zone, int item, int position, int width, int value)
{
    const qint64 at = MultiFields::LocateItem(multi.DATA, multi.ZoneTable, zone, items, item, {position, width});
    MultiFields::WriteAt(multi.DATA, at, width, value);
}

} // namespace

// Controller fields have one position and width for both layouts, so no layout test is needed
// here.
#define RT9_CONTROL_ACCESSORS(name, position, width)                                                                   \
    int MultiClass::read_##name(int zone, int item) const                                                              \
    {                                                                                                                  \
        return readItem(*this, MultiFields::Items::Controls, zone, item, position, width);                             \
    }                                                                                                                  \
    void MultiClass::write_##name(int zone, int item, int value)                                                       \
    {                                                                                                                  \
        writeItem(*this, MultiFields::Items::Controls, zone, item, position, width, value);                            \
    }
// Between the layouts a switch field can differ in width as well as position. Both are chosen by
// the same test: one taken from the wrong layout would read or overwrite a neighbouring field.
#define RT9_SWITCH_ACCESSORS(name, newPosition, newWidth, oldPosition, oldWidth)                                       \
    int MultiClass::read_##name(int zone, int item) const                                                              \
    {                                                                                                                  \
        const bool isNew = MultiZones::NewLayout(DATA);                                                                \
        return readItem(*this, MultiFields::Items::Switches, zone, item, isNew ? newPosition : oldPosition,            \
                        isNew ? newWidth : oldWidth);                                                                  \
    }                                                                                                                  \
    void MultiClass::write_##name(int zone, int item, int value)                                                       \
    {                                                                                                                  \
        const bool isNew = MultiZones::NewLayout(DATA);                                                                \
        writeItem(*this, MultiFields::Items::Switches, zone, item, isNew ? newPosition : oldPosition,                  \
                  isNew ? newWidth : oldWidth, value);                                                                 \
    }
RT9_MULTI_CONTROL_FIELDS(RT9_CONTROL_ACCESSORS)
RT9_MULTI_SWITCH_FIELDS(RT9_SWITCH_ACCESSORS)
#undef RT9_CONTROL_ACCESSORS
#undef RT9_SWITCH_ACCESSORS

// ---- Fields with rules of their own ----------------------------------------

int MultiClass::old_read_BASE_Ribbon_Number_of_sections() const { return get_Int(38); }

int MultiClass::read_FX_Allocation(int channel) const
{
    // Channels 0 to 15 use bytes 2 to 17 for the first value and 18 to 33 for the second; channel
    // 16 would take its first value from the second row.
    if (channel < 0 || channel > 15)
        return 0;
    const int first = MultiFields::Read(DATA, ZoneTable, 0, {From::FX, 2 + channel, 1, false});
    // A first byte of 0 decides alone: 5 and 3 give 8, but 0 and 3 give 0.
    return first == 0 ? 0 : first + MultiFields::Read(DATA, ZoneTable, 0, {From::FX, 18 + channel, 1, false});
}

int MultiClass::read_ZONE_Control_Mode(int zone, int item) const
{
    // The mode is byte 3 of a controller item, in both layouts.
    return readItem(*this, MultiFields::Items::Controls, zone, item, 3, 1);
}

int MultiClass::read_ZONE_Switch_Mode(int zone, int item) const
{
    // Byte 4 here, not 3 as in a controller item, and the same in both layouts although other
    // switch fields move.
    return readItem(*this, MultiFields::Items::Switches, zone, item, 4, 1);
}

int MultiClass::read_ZONE_Switch_Key(int zone, int item, int k) const
{
    // The eight keys fill bytes 46 to 53 of the item in the new layout and 42 to 49 in the old; a
    // k outside 0 to 7 would read bytes that are not keys.
    if (k < 0 || k > 7)
        return 0;
    return readItem(*this, MultiFields::Items::Switches, zone, item, (MultiZones::NewLayout(DATA) ? 46 : 42) + k, 1);
}

void MultiClass::write_ZONE_Switch_Key(int zone, int item, int k, int value)
{
    // An index outside the eight keys is dropped, since it would overwrite other bytes of the
    // item.
    if (k >= 0 && k <= 7)
        writeItem(*this, MultiFields::Items::Switches, zone, item, (MultiZones::NewLayout(DATA) ? 46 : 42) + k, 1,
                  value);
}

int MultiClass::read_ZONE_Arp_SyncType(int zone) const
{
    const int sync = MultiFields::Read(DATA, ZoneTable, zone, ArpField(28));
    // Zero and negative bytes pass unchanged: 5 gives 1, 0 gives 0 and a stored 255 gives -1.
    return sync > 0 ? 1 : sync;
}

int MultiClass::read_ZONE_Arp_NumberSteps(int zone) const
{
    // Only mode 1 has step rows. The 0 given for other modes makes stepOf refuse every step, so
    // bytes that mean something else are not shown as steps.
    return read_ZONE_Arp_Mode(zone) == 1 ? MultiFields::Read(DATA, ZoneTable, zone, ArpField(51)) : 0;
}

namespace {

// Step s of a row lies at first + rowStep x n + s, n the note row's count.
int stepOf(const MultiClass& multi, int zone, int step, int first, int rowStep)
{
    // The rows behind the notes move with the step count, so it is read anew each time. With 8
    // steps the rows start at 52, 58 + 8 = 66, 64 + 16 = 80 and 74 + 24 = 98, and step 2 lies at
    // 54, 68, 82 and 100.
    const int n = multi.read_ZONE_Arp_NumberSteps(zone);
    // A count byte above 127 reads as negative, and then no step passes this test.
    if (step < 0 || step >= n)
        return 0;
    return MultiFields::Read(multi.DATA, multi.ZoneTable, zone, ArpField(first + rowStep * n + step));
}

} // namespace

// A row step of 0: the notes come first and start at 52 whatever the count.
int MultiClass::read_ZONE_Arp_SQ_NOTE(int zone, int step) const { return stepOf(*this, zone, step, 52, 0); }
int MultiClass::read_ZONE_Arp_SQ_VEL(int zone, int step) const { return stepOf(*this, zone, step, 58, 1); }
int MultiClass::read_ZONE_Arp_SQ_DUR(int zone, int step) const { return stepOf(*this, zone, step, 64, 2); }
// Three rows of n steps lie before this one, hence the 3.
int MultiClass::read_ZONE_Arp_SQ_BEAT(int zone, int step) const { return stepOf(*this, zone, step, 74, 3); }

int MultiClass::read_RIFF_Tempo(int zone) const
{
    const int field = MultiFields::Read(DATA, ZoneTable, zone, RiffTempoField);
    // 65535 becomes -1 and 65534 becomes -2, while 65533 and below stay as they are.
    return field >= FirstRiffTempoSource ? field - 0x10000 : field;
}

void MultiClass::write_RIFF_Tempo(int zone, int value)
{
    // The sources need no conversion: the low 16 bits of -1 are 65535, which read_RIFF_Tempo turns
    // back into -1.
    MultiFields::Write(DATA, ZoneTable, zone, RiffTempoField, value);
}

int MultiClass::read_RIFF_TempoBPM(int zone) const
{
    const int tempo = read_RIFF_Tempo(zone);
    // Hundredths are cut off, not rounded: 9950 gives 99. The sources -2, -1 and 0 all fall below
    // the limit.
    return tempo > 19 ? tempo / 100 : 120;
}

// The point is stored as a single tick count and split at each read. 5000 ticks are one bar of
// 3840, one beat of 960 and 200 more, so bar 2, beat 2, tick 200.
int MultiClass::read_RIFF_RiffStartMS(int zone) const { return PartsOf(read_RIFF_Start_1(zone)).bar; }
int MultiClass::read_RIFF_RiffStartLS(int zone) const { return PartsOf(read_RIFF_Start_1(zone)).beat; }
int MultiClass::read_RIFF_RiffStartFraction(int zone) const { return PartsOf(read_RIFF_Start_1(zone)).fraction; }
// The stop point is split in the same way, from its own field.
int MultiClass::read_RIFF_RiffStopMS(int zone) const { return PartsOf(read_RIFF_Stop_1(zone)).bar; }
int MultiClass::read_RIFF_RiffStopLS(int zone) const { return PartsOf(read_RIFF_Stop_1(zone)).beat; }
int MultiClass::read_RIFF_RiffStopFraction(int zone) const { return PartsOf(read_RIFF_Stop_1(zone)).fraction; }

namespace {

// Replaces one part of the start or stop point and keeps the other two.
void setPart(MultiClass& multi, int zone, bool stop, int Parts::*part, int value)
{
    // The whole point is read first because its parts share one stored number. Setting beat 4 in
    // bar 2, beat 2, tick 200 turns 5000 into 3840 + 2880 + 200 = 6920.
    Parts p = PartsOf(stop ? multi.read_RIFF_Stop_1(zone) : multi.read_RIFF_Start_1(zone));
    // The value is not checked against the part's range here; it goes into Ticks as given.
    p.*part = value;
    // The same flag picks the field for reading and for writing, so one point is never built from
    // the other's parts. For a zone the image does not hold, the write stores nothing.
    if (stop)
        multi.write_RIFF_Stop_1(zone, RiffPosition::Ticks(p));
    else
        multi.write_RIFF_Start_1(zone, RiffPosition::Ticks(p));
}

} // namespace

// These six writers differ only in the point and the part they name; setPart does the work.
void MultiClass::write_RIFF_RiffStartMS(int zone, int bar) { setPart(*this, zone, false, &Parts::bar, bar); }
void MultiClass::write_RIFF_RiffStartLS(int zone, int beat) { setPart(*this, zone, false, &Parts::beat, beat); }
void MultiClass::write_RIFF_RiffStartFraction(int zone, int tick)
{
    setPart(*this, zone, false, &Parts::fraction, tick);
}
void MultiClass::write_RIFF_RiffStopMS(int zone, int bar) { setPart(*this, zone, true, &Parts::bar, bar); }
void MultiClass::write_RIFF_RiffStopLS(int zone, int beat) { setPart(*this, zone, true, &Parts::beat, beat); }
void MultiClass::write_RIFF_RiffStopFraction(int zone, int tick)
{
    setPart(*this, zone, true, &Parts::fraction, tick);
}

int MultiClass::read_TEMPO_BPM() const
{
    // Zone 0 stands for the whole multi. Without any zone the tempo reads 0, which shows as the
    // system clock.
    const int whole = read_ZONE_Arp_Tempo(0) / 100;
    return whole < SystemClockBelow ? SystemClockShown : whole;
}

int MultiClass::read_TEMPO_Fract() const
{
    const int tempo = read_ZONE_Arp_Tempo(0);
    // Keeps what the division by 100 drops: 12050 - 12000 = 50.
    return tempo - 100 * (tempo / 100);
}

// Uses the same limit as read_TEMPO_BPM, so source 1 and a shown 19 go together.
int MultiClass::read_TEMPO_ClockSource() const { return read_ZONE_Arp_Tempo(0) / 100 < SystemClockBelow ? 1 : 0; }

// The hundredths are read before the write replaces them: 128 over a stored 12050 gives 12850. A
// bpm of 19 or less selects the system clock.
void MultiClass::write_TEMPO_BPM(int bpm) { write_ZONE_Arp_Tempo(0, 100 * bpm + read_TEMPO_Fract()); }

// On the system clock read_TEMPO_BPM gives 19, so 25 hundredths store 1925, which is still below
// 20 and keeps the system clock.
void MultiClass::write_TEMPO_Fract(int hundredths) { write_ZONE_Arp_Tempo(0, 100 * read_TEMPO_BPM() + hundredths); }

// The earlier tempo is not remembered: going from 128.50 to the system clock and back ends at
// 120.00. Only zone 0 is written.
void MultiClass::write_TEMPO_ClockSource(int source) { write_ZONE_Arp_Tempo(0, source == 0 ? DefaultTempo : 0); }
