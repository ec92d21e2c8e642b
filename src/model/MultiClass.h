#pragma once

#include "model/MultiFields.h"
#include "model/MultiZones.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <map>
#include <utility>

// The edited multi as a byte image.
class MultiClass {
public:
    QByteArray DATA;
    bool Changed = false;
    // The key switches' "Key" and "Do" by zone and id (see
    // r_MULTI_PAR_VALUE).
    std::map<std::pair<int, int>, int> KeySwitchValues;

    // ---- Layout (MultiClass_Fields.cpp) -----------------------------------
    // The last layout decision: bytes 23 and 24 and whether they name the new
    // layout (3, then 11 or more).
    int Version_Mj = 0;
    int Version_Mn = 0;
    bool OB_new = false;
    void Version_Multi();
    // Positions by the last decision: the first zone (462 or 369), the zone
    // count (67 or 49), the effects section (68 or 50, 394 or 319 bytes).
    int Offset_Zone_One() const { return OB_new ? 462 : 369; }
    int Offset_ZoneNo() const { return OB_new ? 67 : 49; }
    int Offset_FXData() const { return OB_new ? 68 : 50; }
    int Len_FXData() const { return OB_new ? 394 : 319; }
    static int Len_Base() { return 27; }
    // The base as the keyboard keeps and sends it: 27 bytes, 45 in the new
    // layout, whose base runs on to the zone count at 67. Sent whole, it
    // gives the keyboard the editor's zone count in either layout.
    int Len_KeyboardBase() const;
    // Stores the count's low 8 bits when the image reaches the count byte.
    void write_ZONE_COUNT(int count);
    // Where the zones lie, by the last walk; every zone field is found
    // through it. Whoever gives the image a new shape walks again.
    QList<MultiZones::Zone> ZoneTable;
    void Calculate_Offsets();
    // A copy of the keyboard's base from byte 23 (to 49, or to the zone
    // count at 67 in the new layout), fewer bytes when the image is shorter.
    QByteArray EXPORT_BASE() const { return DATA.mid(23, Len_KeyboardBase()); }

    // Whole integers, most significant byte first. A read outside the image
    // gives 0; a write that does not fit whole stores nothing.
    int get_Int(int position) const { return MultiFields::ReadAt(DATA, position, 1, false); }
    int get_Int8(int position) const { return MultiFields::ReadAt(DATA, position, 1, true); }
    int get_uInt8(int position) const { return get_Int8(position); }
    int get_Int16(int position) const { return MultiFields::ReadAt(DATA, position, 2, true); }
    int get_Int32(int position) const { return MultiFields::ReadAt(DATA, position, 4, true); }
    void set_Int(int position, int value) { MultiFields::WriteAt(DATA, position, 1, value); }
    void set_Int8(int position, int value) { set_Int(position, value); }
    void set_Int16(int position, int value) { MultiFields::WriteAt(DATA, position, 2, value); }
    void set_Int32(int position, int value) { MultiFields::WriteAt(DATA, position, 4, value); }

    // ---- Fields by name (MultiClass_Fields.cpp) ---------------------------
    // A zone, controller or switch item, or field that the last walk did not
    // place inside the image reads 0 and takes no write. Writers store the
    // low bits of any value.
#define RT9_BASE_ACCESSORS(name, from, position, width, isSigned)                                                      \
    int read_##name() const;                                                                                           \
    void write_##name(int value);
#define RT9_BASE_READER(name, from, position, width, isSigned) int read_##name() const;
#define RT9_FX_CHANNEL_ACCESSORS(name, position, step, width)                                                          \
    int read_##name(int channel) const;                                                                                \
    void write_##name(int channel, int value);
#define RT9_FX_OVERRIDE_ACCESSORS(name, newPosition, oldPosition, width)                                               \
    int read_##name() const;                                                                                           \
    void write_##name(int value);
#define RT9_ZONE_ACCESSORS(name, from, position, width, isSigned)                                                      \
    int read_##name(int zone) const;                                                                                   \
    void write_##name(int zone, int value);
#define RT9_ZONE_READER(name, from, position, width, isSigned) int read_##name(int zone) const;
#define RT9_CONTROL_ACCESSORS(name, position, width)                                                                   \
    int read_##name(int zone, int item) const;                                                                         \
    void write_##name(int zone, int item, int value);
#define RT9_SWITCH_ACCESSORS(name, newPosition, newWidth, oldPosition, oldWidth)                                       \
    int read_##name(int zone, int item) const;                                                                         \
    void write_##name(int zone, int item, int value);
    RT9_MULTI_BASE_FIELDS_RW(RT9_BASE_ACCESSORS)
    RT9_MULTI_BASE_FIELDS_RO(RT9_BASE_READER)
    RT9_MULTI_FX_CHANNEL_FIELDS(RT9_FX_CHANNEL_ACCESSORS)
    RT9_MULTI_FX_OVERRIDE_FIELDS(RT9_FX_OVERRIDE_ACCESSORS)
    RT9_MULTI_ZONE_FIELDS_RW(RT9_ZONE_ACCESSORS)
    RT9_MULTI_ZONE_FIELDS_RO(RT9_ZONE_READER)
    RT9_MULTI_CONTROL_FIELDS(RT9_CONTROL_ACCESSORS)
    RT9_MULTI_SWITCH_FIELDS(RT9_SWITCH_ACCESSORS)
#undef RT9_BASE_ACCESSORS
#undef RT9_BASE_READER
#undef RT9_FX_CHANNEL_ACCESSORS
#undef RT9_FX_OVERRIDE_ACCESSORS
#undef RT9_ZONE_ACCESSORS
#undef RT9_ZONE_READER
#undef RT9_CONTROL_ACCESSORS
#undef RT9_SWITCH_ACCESSORS

    // 0 or 1 ribbon section choice ("One Section", "Three Sections").
    int old_read_BASE_Ribbon_Number_of_sections() const;
    // 0 when the channel's first allocation byte is 0, else the sum of its
    // two bytes. The allocation is the keyboard's: writing stores nothing.
    int read_FX_Allocation(int channel) const;
    void write_FX_Allocation(int, int) {}
    // The mode byte of an item; setting a mode would change the item's length
    // and move the rest of the image, so it comes only from the keyboard.
    int read_ZONE_Control_Mode(int zone, int item) const;
    void write_ZONE_Control_Mode(int, int, int) {}
    int read_ZONE_Switch_Mode(int zone, int item) const;
    void write_ZONE_Switch_Mode(int, int, int) {}
    // Key k (0 to 7) of a switch item.
    int read_ZONE_Switch_Key(int zone, int item, int k) const;
    void write_ZONE_Switch_Key(int zone, int item, int k, int value);

    // 1 for every positive sync byte.
    int read_ZONE_Arp_SyncType(int zone) const;
    // The step count of a step-sequencer arpeggiator, else 0.
    int read_ZONE_Arp_NumberSteps(int zone) const;
    // One step of a row; 0 outside 0 to the step count - 1.
    int read_ZONE_Arp_SQ_NOTE(int zone, int step) const;
    int read_ZONE_Arp_SQ_VEL(int zone, int step) const;
    int read_ZONE_Arp_SQ_DUR(int zone, int step) const;
    int read_ZONE_Arp_SQ_BEAT(int zone, int step) const;

    // The riff's tempo source (-2 the sequence's, -1 the multi's, 0 external)
    // or its fixed tempo in hundredths of a beat per minute, 2000 to 40000.
    // The field's two bytes hold those tempos past the signed 16-bit range,
    // so only their two top values read as the sources -2 and -1; a writer
    // stores the low 16 bits.
    int read_RIFF_Tempo(int zone) const;
    void write_RIFF_Tempo(int zone, int value);
    // The riff tempo in whole beats per minute; 120 for every tempo source
    // (a field of 19 or less).
    int read_RIFF_TempoBPM(int zone) const;
    // The riff tempo keeps no hundredths and the points no second word.
    int read_RIFF_Start_2(int) const { return 0; }
    int read_RIFF_Stop_2(int) const { return 0; }
    int read_RIFF_TempoFractional(int) const { return 0; }
    void write_RIFF_Start_2(int, int) {}
    void write_RIFF_Stop_2(int, int) {}
    void write_RIFF_TempoFractional(int, int) {}
    void write_RIFF_TempoBPM(int, int) {}
    // Bar (from 1), beat (1 to 4) and tick (0 to 959) of the start and stop
    // points, at 960 ticks to the beat and 3840 to the bar. A writer replaces
    // its part and keeps the point's other two.
    int read_RIFF_RiffStartMS(int zone) const;
    int read_RIFF_RiffStartLS(int zone) const;
    int read_RIFF_RiffStartFraction(int zone) const;
    int read_RIFF_RiffStopMS(int zone) const;
    int read_RIFF_RiffStopLS(int zone) const;
    int read_RIFF_RiffStopFraction(int zone) const;
    void write_RIFF_RiffStartMS(int zone, int bar);
    void write_RIFF_RiffStartLS(int zone, int beat);
    void write_RIFF_RiffStartFraction(int zone, int tick);
    void write_RIFF_RiffStopMS(int zone, int bar);
    void write_RIFF_RiffStopLS(int zone, int beat);
    void write_RIFF_RiffStopFraction(int zone, int tick);

    // The multi tempo: the first zone's arpeggiator tempo, beats per minute
    // x 100 + hundredths. A whole part below 20 is the system clock, shown as
    // 19 with clock source 1.
    int read_TEMPO_BPM() const;
    int read_TEMPO_Fract() const;
    int read_TEMPO_ClockSource() const;
    void write_TEMPO_BPM(int bpm);
    void write_TEMPO_Fract(int hundredths);
    // 0 sets 120.00 beats per minute, any other source the system clock.
    void write_TEMPO_ClockSource(int source);

    // Makes a copy of image the multi being edited, takes pName from its
    // name bytes and shows it. An image of 99 bytes or fewer cannot hold a
    // multi and is ignored.
    void OBJ_Set_Multi_Data(const QByteArray& image);

    // The name as last given; the base block carries it cut or filled with
    // zero bytes to 20.
    QByteArray pName;
    // Sends the base block (name, then bytes 23 to 49 of the image 7-in-8
    // packed with F7) to the keyboard's multi edit buffer (number 0, type 11,
    // source 0, part 0, index 0, opcode 1). Nothing goes out while the image
    // does not hold the base section.
    void Send_Edit_SetupBase() const;

    // The zone-count byte; 0 when the image does not reach it.
    int read_ZONE_COUNT() const;
    // What the zone strip shows of a zone: program high and low byte, lowest
    // and highest key, MIDI channel; all 0 for a zone the image does not hold.
    QList<int> ZoneSumValues(int zone) const;

    // ---- Section data and the whole multi (MultiClass_Transfer.cpp) -------
    // The data of the base message: pName cut or filled with zero bytes to
    // 20, bytes above 127 sent as blanks, then the base section (bytes 23 to
    // 49) 7-in-8 packed with F7.
    QByteArray PackBase() const;
    // The effects section as the image holds it (394 or 319 bytes, fewer when
    // the image ends first), packed with F7. The image is its only copy.
    QByteArray PackFX() const;
    // Zone section zone packed with F7; empty for a zone the image does not
    // hold.
    QByteArray PackZone(int zone) const;
    // Queues the whole multi into Write_Module::SendSpool: each zone (opcode
    // 3, kind 2, pName + " Zone " + its number from 1), the effects (opcode 1,
    // kind 1, " FX Data"), last the base (opcode 1, kind 0, " Base"). An
    // image of 99 bytes or fewer queues nothing; the number is the edit
    // buffer's, 0.
    void Spool(int number);
    // Spool into a fresh queue (newQueue) or after what is queued, then
    // starts the queue with the small progress panel.
    void Send(int number, bool newQueue);
    // The clipboard record: "Set**Dat*>" and the number in 4 digits, the base
    // data between "Set**BASE>" and "<Set**BASE", the effects data between
    // "Set****FX>" and "<Set****FX", each zone's data between "Set**Zone>"
    // and "<Set**Zone" each followed by the 0-based zone in 3 digits, then
    // "<Set**Dat*" and the number again. Empty for an image of 99 bytes or
    // fewer.
    QByteArray Format_STP(int number) const;
    // The name bytes 0 to 19 of the image up to the first zero byte; empty
    // when the image is shorter than 20 bytes.
    QByteArray Name() const;
    // "Zone " and the zone counted from 1.
    static QString ZoneName(int zone);
    // The lowest MIDI channel 1 to 16 no zone plays on; 1 when all are used.
    int FindUnusedZoneChannel();

    // ---- Views (MultiClass_Transfer.cpp) -----------------------------------
    // The main window's multi display, and the multi editor when open.
    void Display_Base() const;
    // The zone-copy window when open (and nothing else); otherwise, for the
    // current zone only, the arpeggiator editor when on, else the multi
    // editor.
    void Display_Zone(int zone) const;
    // The multi editor's and the EQ and compressor window's effects.
    void Display_FX() const;

    // ---- Sections received from the keyboard ------------------------------
    // The base reply's data: a 20-byte name field, then the packed base
    // section (with or without its F7).
    void Unpack_Base(const QByteArray& data);
    // The effects reply's data: the packed effects section.
    void Unpack_FX(const QByteArray& data);
    // A zone reply's data: the packed zone section. False when the zone was
    // not stored (see Set_Zone).
    bool Unpack_Zone(int zone, const QByteArray& data);

    // pName becomes name up to its first zero byte; block goes to the image
    // from byte 23. The whole block is kept: the old layout's base ends with
    // the zone count at 49, the new layout's (45 bytes) reaches its zone count
    // at 67, so the count of a received multi is always the keyboard's. An
    // image too short for the block grows with zero bytes.
    void Set_Base(const QByteArray& name, const QByteArray& block);
    // The effects section at 50 (old layout, 319 bytes) or 68 (new layout,
    // 394 bytes); an image too short for it grows with zero bytes.
    void Set_FX(const QByteArray& block);
    // Replaces zone section zone by block; the later zones move by the
    // difference in length. The zone following the last one the image holds
    // is appended. Nothing changes, and false is returned, for a zone at or
    // beyond the zone count, one that cannot be reached, or a block that is
    // not one whole zone section: an image half-made of a broken zone would
    // misplace every zone after it.
    bool Set_Zone(int zone, const QByteArray& block);
    // A copy of the zone section; empty for a zone the image does not hold.
    QByteArray EXPORT_ZONE(int zone) const;
    // The image ends after its first count zones: the zones behind them go,
    // with their key switches' "Key" and "Do". The zone count byte is left
    // as it is; a count beyond the zones the image holds changes nothing.
    void Keep_Zones(int count);
    // Zone to's key switches' "Key" and "Do" become those of zone from, as
    // the zone's bytes are copied there; from keeps its own.
    void Copy_KeySwitchValues(int from, int to);
    // pName.
    QByteArray MultiName() const { return pName; }

    // ---- Parameters by id (MultiClass_Parameters.cpp) ---------------------
    // One parameter of the edited multi by its table entry's group code
    // (ParameterFamily), the zone and the entry's id. The group chooses a
    // family (base 3 and 4, zone page 43, controllers 7, 37, 70 and 441,
    // switches 39, 41 and 111, riff 35, effects 13 to 25 and 46, arpeggiator
    // 470), the id a field in it; controller ids are item x 10 + field code,
    // switch ids item x 100 + field code. An id the family does not list
    // reads 0; under any group but the families' an override id (3162 to
    // 3175) reads its override.
    // The multi's EQ, compressor and their routing (groups 5, 9 and 11) lie
    // in the old layout's effects section where the master's effects block
    // keeps them, at the id less 2000 (EQCompFields); the new layout's
    // section has other fields there and no known place for them, so they
    // read 0 ("MASTER") and store nothing. A key switch's "Key" and "Do"
    // (group 111, field codes 8 and 9) have no place in a zone's bytes: they
    // are kept beside the image, by zone, for the zones the image holds.
    int r_MULTI_PAR_VALUE(int group, int zone, int id) const;
    // Stores the low bits the field holds and nothing else; an override id is
    // stored whatever the group, the arpeggiator's never. False, with nothing
    // stored, when the id names a zone field and the image does not hold the
    // zone; an id with no field stores nothing and gives true.
    bool w_MULTI_PAR_VALUE(int group, int zone, int id, int value);
    int r_MULTI_PAR_VALUE_Zone_Common(int zone, int id) const;
    bool w_MULTI_PAR_VALUE_Zone_Common(int zone, int id, int value);

    // An effects edit as a parameter message on page 6 (channel index 0): the
    // allocation numbers 2 to 17, the send levels and outputs 34 to 160 (two
    // numbers per FX channel), the overrides 162 to 175. An EQ or compressor
    // field the image holds (189 to 284) has no message: it arms the
    // deferred send of the whole effects block (SetupEQTimer). Any other
    // number sends nothing.
    void UpdFX(int number, int value) const;
    // Whether the image's effects section holds the EQ and compressor field
    // at position (189 to 284): in the old layout only.
    bool HoldsEQComp(int position) const;
    // A multi-wide setting on page 4 (ribbon sections 3 to 13, number of
    // sections 15, 16 to 21, AUX effects channel 22, organ channel 24, any
    // other number parameter 0), or the tempo (1025 beats per minute, 1027
    // hundredths) on page 5, zone 0.
    void SendCommand(int number, int value) const;
    // Asks the keyboard for the current zone of its multi edit buffer.
    void Request_Current_Zone() const;

    // Sends zone section zone to the keyboard's multi edit buffer (type 11,
    // source 0, part 2, index zone), packed. Nothing goes out for a zone the
    // image does not hold.
    void Send_Edit_SetupZone(int zone, int opcode);
    // Sends one zone parameter as a parameter message on channel index 0:
    // page 5, the zone, the entry's segment, instance and parameter, and the
    // value (the riff tempo, id 276, above 1000 in whole beats: value / 100).
    // It writes nothing into the image.
    void Upd_Zone(int zone, int id, int value, int segment, int instance, int parameter) const;
    // Appends block as a new last zone with the spare channel
    // (Declaration_Module::MSC_channel) and sends it and the base; a multi of
    // 16 zones says "Cannot insert more zones!" and stays as it is.
    void Insert_Zone(const QByteArray& block);
    // False, after saying "Cannot insert more zones!", when the multi already
    // plays 16 zones.
    bool RoomForAnotherZone() const;

    // ---- Views ------------------------------------------------------------
    // The main window's multi display: the current multi number, three blanks
    // and the name; an empty line; "Zones: " and the zone count.
    QStringList BaseCaptions() const;
};
