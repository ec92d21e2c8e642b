#pragma once

#include "model/MultiZones.h"

#include <QByteArray>
#include <QList>

// Where each field of a multi image lies, and the one way every field is
// read and written. A field is placed from the image's start, the effects
// section's start or one of a zone's walked positions; one-byte fields keep
// the low 8 bits of a value, two-byte fields the low 16 and four-byte fields
// all 32, most significant byte first.
//
// Nothing reads or writes outside the image, and a zone field never outside
// its zone: a field that does not lie whole inside reads 0 and takes no
// write, so a zone the walk could not place, or a field of a short image,
// is never half written and never reaches a neighbour.
namespace MultiFields {

enum class From { Image, FX, Zone, Program, Arp, Riff };

struct Field {
    From from;
    int position;
    int width;
    bool isSigned;
};

// Where a field lies in the image, or -1 when it does not lie whole inside
// the image (and, for a zone field, inside the zone section). zones are the
// positions of the last walk.
qint64 Locate(const QByteArray& image, const QList<MultiZones::Zone>& zones, int zone, const Field& field);

int ReadAt(const QByteArray& image, qint64 at, int width, bool isSigned);
// Stores nothing at -1.
void WriteAt(QByteArray& image, qint64 at, int width, int value);

int Read(const QByteArray& image, const QList<MultiZones::Zone>& zones, int zone, const Field& field);
// False, with nothing stored, when the field does not lie whole inside.
bool Write(QByteArray& image, const QList<MultiZones::Zone>& zones, int zone, const Field& field, int value);

// Controller and switch items of a zone. An item is found by walking its
// block from the first item; item numbers outside the block's count are not
// found. A field stays inside its own item, so a field of an empty (3- or
// 4-byte) item past its bytes reads 0 and takes no write and never reaches
// the next item; only the mode byte, which is the next item's first byte
// when the item is empty, reads there.
enum class Items { Controls, Switches };
struct ItemField {
    int position;
    int width;
};
// A field's position in the image, or -1.
qint64 LocateItem(const QByteArray& image, const QList<MultiZones::Zone>& zones, int zone, Items items, int item,
                  const ItemField& field);

} // namespace MultiFields

// The field tables: name, where it is counted from, position, width, signed.
// MultiClass turns each line into read_<name> and, for the read-write tables,
// write_<name>.

#define RT9_MULTI_BASE_FIELDS_RW(X)                                                                                    \
    X(BASE_Mutes, Image, 39, 1, false)                                                                                 \
    X(BASE_AUX_FX_Channel, Image, 46, 1, false)                                                                        \
    X(BASE_DW6_Channel, Image, 48, 1, false)

#define RT9_MULTI_BASE_FIELDS_RO(X)                                                                                    \
    X(BASE_Arp_Global, Image, 33, 1, false)

// Per FX channel c: position + step x c from the effects section's start.
#define RT9_MULTI_FX_CHANNEL_FIELDS(X)                                                                                 \
    X(FX_AUX_1_Lev, 34, 2, 2)                                                                                          \
    X(FX_AUX_2_Lev, 66, 2, 2)                                                                                          \
    X(FX_AUX_1_Rt, 131, 2, 1)                                                                                          \
    X(FX_AUX_2_Rt, 163, 2, 1)

// The override settings: new-layout position, old-layout position, width.
#define RT9_MULTI_FX_OVERRIDE_FIELDS(X)                                                                                \
    X(FX_Override_1_Chain, 226, 162, 2)                                                                                \
    X(FX_Override_2_Chain, 228, 164, 2)                                                                                \
    X(FX_Override_1_Yes, 233, 167, 1)                                                                                  \
    X(FX_Override_2_Yes, 235, 169, 1)                                                                                  \
    X(FX_Override_1_Output, 239, 171, 1)                                                                               \
    X(FX_Override_2_Output, 241, 173, 1)                                                                               \
    X(FX_Override_1_Mod, 244, 174, 1)                                                                                  \
    X(FX_Override_2_Mod, 245, 175, 1)

#define RT9_MULTI_ZONE_FIELDS_RW(X)                                                                                    \
    X(ZONE_Common_Status, Zone, 2, 1, true)                                                                            \
    X(ZONE_Common_Channel, Zone, 3, 1, false)                                                                          \
    X(ZONE_Common_Destination, Zone, 5, 1, true)                                                                       \
    X(ZONE_Common_Bend_Range_Up_ST, Zone, 6, 1, true)                                                                  \
    X(ZONE_Common_MIDI_Bank, Zone, 11, 2, true)                                                                        \
    X(ZONE_Common_MIDI_Program, Zone, 13, 1, false)                                                                    \
    X(ZONE_Common_Entry_Prog_Chg, Zone, 14, 1, true)                                                                   \
    X(ZONE_Common_Bank_Mode, Zone, 15, 1, true)                                                                        \
    X(ZONE_Common_Key_Zone_Low, Zone, 18, 1, false)                                                                    \
    X(ZONE_Common_Key_Zone_High, Zone, 19, 1, false)                                                                   \
    X(ZONE_Common_Note_Map, Zone, 20, 1, true)                                                                         \
    X(ZONE_Common_Transpose, Zone, 21, 2, true)                                                                        \
    X(ZONE_Common_Arp_OffOn, Zone, 23, 1, true)                                                                        \
    X(ZONE_Common_Vel_Scale, Zone, 27, 2, true)                                                                        \
    X(ZONE_Common_Vel_Offset, Zone, 29, 2, true)                                                                       \
    X(ZONE_Common_Velocity_Low, Zone, 31, 1, false)                                                                    \
    X(ZONE_Common_Velocity_High, Zone, 32, 1, false)                                                                   \
    X(ZONE_Common_Vel_Curve, Zone, 33, 1, false)                                                                       \
    X(ZONE_Common_Mode, Zone, 34, 1, false)                                                                            \
    X(ZONE_Common_ModeFixed, Zone, 35, 1, false)                                                                       \
    X(ZONE_Common_Bend_Range_Dn_ST, Program, 2, 1, true)                                                               \
    X(ZONE_Common_Volume, Program, 11, 1, true)                                                                        \
    X(ZONE_Common_Pan, Program, 15, 1, true)                                                                           \
    X(ZONE_Arp_Tempo, Arp, 16, 2, true)                                                                                \
    X(RIFF_Active, Riff, 2, 1, true)                                                                                   \
    X(RIFF_Song, Riff, 3, 4, true)                                                                                     \
    X(RIFF_Loop, Riff, 7, 1, true)                                                                                     \
    X(RIFF_RecChannel, Riff, 8, 1, true)                                                                               \
    X(RIFF_Transpose, Riff, 9, 1, true)                                                                                \
    X(RIFF_RootNote, Riff, 10, 1, true)                                                                                \
    X(RIFF_TriggerLow, Riff, 11, 1, true)                                                                              \
    X(RIFF_TriggerHigh, Riff, 12, 1, true)                                                                             \
    X(RIFF_ReleaseLow, Riff, 13, 1, true)                                                                              \
    X(RIFF_ReleaseHigh, Riff, 14, 1, true)                                                                             \
    X(RIFF_CondRel, Riff, 15, 1, true)                                                                                 \
    X(RIFF_Local, Riff, 16, 1, true)                                                                                   \
    X(RIFF_SyncZone, Riff, 17, 1, true)                                                                                \
    X(RIFF_SyncType, Riff, 18, 1, true)                                                                                \
    X(RIFF_RelSyncZone, Riff, 17, 1, true)                                                                             \
    X(RIFF_RelSyncType, Riff, 18, 1, true)                                                                             \
    X(RIFF_SrcTrack, Riff, 23, 1, true)                                                                                \
    X(RIFF_Start_1, Riff, 27, 4, true)                                                                                 \
    X(RIFF_Stop_1, Riff, 31, 4, true)                                                                                  \
    X(RIFF_Velocity, Riff, 33, 1, true)                                                                                \
    X(RIFF_Duration, Riff, 34, 2, true)                                                                                \
    X(RIFF_TickOffset, Riff, 36, 2, true)                                                                              \
    X(ZONE_Common_Program, Program, 0, 2, true)

#define RT9_MULTI_ZONE_FIELDS_RO(X)                                                                                    \
    X(ZONE_Arp_State, Arp, 6, 1, true)                                                                                 \
    X(ZONE_Arp_KeyRangeL, Arp, 4, 1, true)                                                                             \
    X(ZONE_Arp_KeyRangeH, Arp, 5, 1, true)                                                                             \
    X(ZONE_Arp_Latch, Arp, 7, 1, true)                                                                                 \
    X(ZONE_Arp_PlayOrder, Arp, 8, 1, true)                                                                             \
    X(ZONE_Arp_VelocityPattern, Arp, 11, 1, true)                                                                      \
    X(ZONE_Arp_Beats, Arp, 13, 1, true)                                                                                \
    X(ZONE_Arp_Duration, Arp, 15, 1, true)                                                                             \
    X(ZONE_Arp_Velocity, Arp, 18, 1, true)                                                                             \
    X(ZONE_Arp_VelocityFixed, Arp, 19, 1, true)                                                                        \
    X(ZONE_Arp_ShiftAmt, Arp, 21, 1, true)                                                                             \
    X(ZONE_Arp_ShiftLimit, Arp, 22, 1, true)                                                                           \
    X(ZONE_Arp_LimitOption, Arp, 23, 1, true)                                                                          \
    X(ZONE_Arp_ShiftMode, Arp, 26, 1, true)                                                                            \
    X(ZONE_Arp_DurationMode, Arp, 37, 1, true)                                                                         \
    X(ZONE_Arp_DurationPattern, Arp, 39, 1, true)                                                                      \
    X(ZONE_Arp_Mode, Arp, 41, 1, true)                                                                                 \
    X(ZONE_Arp_ShiftPattern, Arp, 45, 1, true)

// Controller items: position, width; all signed.
#define RT9_MULTI_CONTROL_FIELDS(X)                                                                                    \
    X(ZONE_Control_Destination, 4, 2)                                                                                  \
    X(ZONE_Control_Scale, 14, 2)                                                                                       \
    X(ZONE_Control_Offset, 16, 2)                                                                                      \
    X(ZONE_Control_Curve, 18, 1)                                                                                       \
    X(ZONE_Control_EntryPos, 21, 1)                                                                                    \
    X(ZONE_Control_ExitValue, 23, 1)

// Switch items: new-layout position and width, old-layout position and width;
// all signed.
#define RT9_MULTI_SWITCH_FIELDS(X)                                                                                     \
    X(ZONE_Switch_Type, 3, 1, 3, 1)                                                                                    \
    X(ZONE_Switch_Destination, 5, 2, 5, 2)                                                                             \
    X(ZONE_Switch_ONValue, 25, 2, 25, 1)                                                                               \
    X(ZONE_Switch_OFFValue, 27, 2, 26, 1)                                                                              \
    X(ZONE_Switch_EntryState, 33, 1, 29, 1)                                                                            \
    X(ZONE_Switch_ExitState, 35, 1, 31, 1)                                                                             \
    X(ZONE_Switch_Velocity, 45, 1, 41, 1)                                                                              \
    X(ZONE_Switch_Trigger, 54, 1, 50, 1)

// Each table field as a constant, for code that reaches a field by another
// key (a parameter id) than its accessor's name.
namespace MultiFields::Named {
#define RT9_FIELD_CONSTANT(name, from, position, width, isSigned)                                                      \
    inline constexpr Field name{From::from, position, width, isSigned};
RT9_MULTI_BASE_FIELDS_RW(RT9_FIELD_CONSTANT)
RT9_MULTI_BASE_FIELDS_RO(RT9_FIELD_CONSTANT)
RT9_MULTI_ZONE_FIELDS_RW(RT9_FIELD_CONSTANT)
RT9_MULTI_ZONE_FIELDS_RO(RT9_FIELD_CONSTANT)
#undef RT9_FIELD_CONSTANT
} // namespace MultiFields::Named
