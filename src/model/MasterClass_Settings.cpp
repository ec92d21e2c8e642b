// The global settings' writers, the tempo, the contrast, the Tarvo SE
// layout's fields and the 16-bit setters they rest on.
#include "model/MasterClass.h"

#include "model/BlockBytes.h"

using BlockBytes::byteAt;
using BlockBytes::putByte;
using BlockBytes::putPair;
using BlockBytes::u16At;

namespace {

// Two's complement in 16 bits, high byte first.
void putInt16(QByteArray& block, int position, int value)
{
    // Masking first makes the number non-negative, so division and remainder give the true bytes:
    // -300 becomes 65236, stored as 254 and 212.
    const int v = value & 0xFFFF;
    putPair(block, position, v / 256, v % 256);
}

// value div 256 and value mod 256, as the keyboard's unsigned fields take
// them; each byte keeps its low eight bits.
void putUInt16(QByteArray& block, int position, int value) { putPair(block, position, value / 256, value % 256); }

// Each of these is the high byte of a two-byte field, so the tempo takes 25 and 26 and the
// power-off time 79 and 80, right below the auto power-off byte at 81.
constexpr int TempoAt = 25;
constexpr int PowerOffTimeAt = 79;
constexpr int DefaultSongAt = 35;
constexpr int AudioLevelAt = 884;

// Turns a menu entry into the function code to store. The codes need two bytes: entry 5 gives
// 2000, stored as 7 and 208, and entry -1 gives 65535, which fills both bytes with 255.
int switchCode(int choice)
{
    switch (choice) {
    case -1: return 65535;
    case 0: return 64;
    case 1: return 66;
    case 2: return 67;
    case 3: return 96;
    case 4: return 97;
    case 5: return 2000;
    case 6: return 2001;
    case 7: return 147;
    case 8: return 157;
    default: return 0;
    }
}

// The pedal has its own menu, so this table cannot stand in for switchCode: entry 5 is 147 here
// and 2000 there, and entries 7 and 8 give 0 here.
int pedalCode(int choice)
{
    switch (choice) {
    case -1: return 65535;
    case 0: return 1;
    case 1: return 4;
    case 2: return 7;
    case 3: return 11;
    case 4: return 132;
    case 5: return 147;
    case 6: return 157;
    default: return 0;
    }
}

// Each entry doubles the time before it, up to 480 minutes, which no longer fits one byte. An
// entry outside 0 to 5 stores 0 minutes, which reads back as entry 0, the same as 15 minutes.
int powerOffMinutes(int choice)
{
    switch (choice) {
    case 0: return 15;
    case 1: return 30;
    case 2: return 60;
    case 3: return 120;
    case 4: return 240;
    case 5: return 480;
    default: return 0;
    }
}

} // namespace

void MasterClass::set_M_Int16(int position, int value) { putInt16(DAT_M, position, value); }
void MasterClass::set_F_Int16(int position, int value) { putInt16(DAT_F, position, value); }
void MasterClass::set_E_Int16(int position, int value) { putInt16(DAT_E, position, value); }
// From 0 to 65535 these store the same bytes as the signed setters. Below zero they differ, as
// division rounds toward zero: -300 would be stored as 255 and 212 instead of 254 and 212.
void MasterClass::set_M_uInt16(int position, int value) { putUInt16(DAT_M, position, value); }
void MasterClass::set_F_uInt16(int position, int value) { putUInt16(DAT_F, position, value); }
void MasterClass::set_E_uInt16(int position, int value) { putUInt16(DAT_E, position, value); }

// Tempo: one field holds beats per minute × 100 + hundredths.
int MasterClass::r_MASTER_TEMPO_bpm() const { return u16At(DAT_M, TempoAt) / 100; }
// A field of 12050 reads as 120 beats and 50 hundredths.
int MasterClass::r_MASTER_TEMPO_Fraction() const { return u16At(DAT_M, TempoAt) % 100; }
// Worked out wide and cut to the field's 16 bits, so no value can overflow.
void MasterClass::w_MASTER_TEMPO_bpm(int value)
{
    // Keeps the stored hundredths and replaces the beats: 90 over a field of 12050 gives 9050. The
    // cast stands before the multiplication, so the product itself is worked out in 64 bits.
    const qint64 tempo = qint64(value) * 100 + u16At(DAT_M, TempoAt) % 100;
    // The mask wraps and does not clamp: 656 beats with no hundredths make 65600, which is stored
    // as 64.
    set_M_uInt16(TempoAt, int(tempo & 0xFFFF));
}
void MasterClass::w_MASTER_TEMPO_fraction(int value)
{
    // Dividing and multiplying by 100 strips the old hundredths, so 75 over 12050 gives 12075. A
    // value of 100 or more carries into the beats: 130 over 12000 reads back as 121 and 30.
    const qint64 tempo = qint64(u16At(DAT_M, TempoAt) / 100 * 100) + value;
    set_M_uInt16(TempoAt, int(tempo & 0xFFFF));
}

// The contrast lives apart from the blocks.
int MasterClass::r_MASTER_EDIT_Contrast() const { return ContrastValue; }
// Held as a plain int, so it is not cut to eight bits as a byte in a block is, and it can be
// stored while the blocks are still empty.
void MasterClass::w_MASTER_EDIT_Contrast(int value) { ContrastValue = value; }
// Has no byte of its own, which is why ids 112 and 205 give the same value.
int MasterClass::r_MASTER_POWER_ShowParameter() const { return r_MASTER_EDIT_UserType(); }

// MIDI/main block.
void MasterClass::w_MASTER_MAIN_1_tune(int value) { set_M_Int16(3, value); }
// Can be negative, hence the signed setter: -12 is stored as 255 and 244 at positions 7 and 8.
void MasterClass::w_MASTER_MAIN_1_transpose(int value) { set_M_Int16(7, value); }
void MasterClass::w_MASTER_MAIN_2_VelocityMap(int value) { putByte(DAT_M, 10, value); }
void MasterClass::w_MASTER_MAIN_2_PressureMap(int value) { putByte(DAT_M, 14, value); }
void MasterClass::w_MASTER_MAIN_2_Intonation(int value) { set_M_uInt16(15, value); }
void MasterClass::w_MASTER_MAIN_2_IntonationKey(int value) { putByte(DAT_M, 18, value); }
void MasterClass::w_MASTER_MAIN_2_DrumRemap(int value) { putByte(DAT_M, 24, value); }
void MasterClass::w_MASTER_MAIN_1_ClockSource(int value) { putByte(DAT_M, 28, value); }
void MasterClass::w_MASTER_TZE_OutClock(int value) { putByte(DAT_M, 30, value); }
void MasterClass::w_MASTER_TZE_DefaultSong(int value) { set_M_uInt16(DefaultSongAt, value); }
void MasterClass::w_MASTER_MIDI_Destination(int value) { putByte(DAT_M, 47, value); }
void MasterClass::w_MASTER_MIDI_ChangeMultis(int value) { putByte(DAT_M, 53, value); }
void MasterClass::w_MASTER_MIDI_ProgramChangeMode(int value) { putByte(DAT_M, 57, value); }
void MasterClass::w_MASTER_MIDI_SysexID(int value) { putByte(DAT_M, 62, value); }
void MasterClass::w_MASTER_MIDI_BankSelect(int value) { putByte(DAT_M, 63, value); }
void MasterClass::w_MASTER_MIDI_LocalKeyboard(int value) { putByte(DAT_M, 64, value); }
void MasterClass::w_MASTER_MAIN_1_FXMode(int value) { putByte(DAT_M, 74, value); }
void MasterClass::w_MASTER_TZE_MultiContr(int value) { putByte(DAT_M, 78, value); }
// Entry 3 becomes 120 minutes, stored as 0 and 120.
void MasterClass::w_MASTER_POWER_PowerOfftime(int choice) { set_M_uInt16(PowerOffTimeAt, powerOffMinutes(choice)); }
void MasterClass::w_MASTER_POWER_AutoPowerOff(int value) { putByte(DAT_M, 81, value); }
void MasterClass::w_MASTER_MAIN_2_p210(int choice) { set_M_uInt16(86, pedalCode(choice)); }
void MasterClass::w_MASTER_MAIN_2_p206(int choice) { set_M_uInt16(94, switchCode(choice)); }
// The switch fields do not follow the order of their ids: 208 lies at 96 and 207 at 98. An offset
// worked out from the id would swap the two.
void MasterClass::w_MASTER_MAIN_2_p208(int choice) { set_M_uInt16(96, switchCode(choice)); }
void MasterClass::w_MASTER_MAIN_2_p207(int choice) { set_M_uInt16(98, switchCode(choice)); }
void MasterClass::w_MASTER_MAIN_2_p209(int choice) { set_M_uInt16(100, switchCode(choice)); }
void MasterClass::w_MASTER_MAIN_2_RotaryOverride(int value) { putByte(DAT_M, 104, value); }

// Effects block: the audio input's chain, effect and control.
void MasterClass::w_MASTER_TZE_AU_FXChain(int value) { putPair(DAT_F, 230, value / 256, value % 256); }
void MasterClass::w_MASTER_TZE_AU_FX(int value) { putByte(DAT_F, 237, value); }
void MasterClass::w_MASTER_TZE_AU_Control(int value) { putByte(DAT_F, 246, value); }

// Edit block. The audio input level's low byte is the whole audio input
// field, so each writer changes only its own bytes.
void MasterClass::w_MASTER_TZE_AU_Level(int value)
{
    // The high byte carries only the sign, so levels from -256 to 255 survive: -5 is stored as 255
    // and 251.
    if (value >= 0)
        putPair(DAT_E, AudioLevelAt, 0, value);
    else
        putPair(DAT_E, AudioLevelAt, 255, value + 256);
}
// A level read afterwards changes with this byte: with 0 at position 884, an input of 2 also reads
// as level 2.
void MasterClass::w_MASTER_EDIT_AudioInput(int value) { putByte(DAT_E, 885, value); }
void MasterClass::w_MASTER_EDIT_UserType(int value) { putByte(DAT_E, 889, value); }
void MasterClass::w_MASTER_EDIT_ShowControllers(int value) { putByte(DAT_E, 890, value); }
// Positions 889 to 894 are neighbours of one byte each, so a two-byte setter here would overwrite
// the next setting.
void MasterClass::w_MASTER_TZE_SoundSel(int value) { putByte(DAT_E, 891, value); }
void MasterClass::w_MASTER_TZE_ProgramTempo(int value) { putByte(DAT_E, 892, value); }
void MasterClass::w_MASTER_TZE_SButtons(int value) { putByte(DAT_E, 893, value); }
void MasterClass::w_MASTER_TZE_DW6Trig(int value) { putByte(DAT_E, 894, value); }

// The Tarvo SE layout's readers.
int MasterClass::r_MASTER_TZE_OutClock() const { return byteAt(DAT_M, 30); }
// Read without a sign, to match its writer: song 300 is stored as 1 and 44 and comes back as 300.
int MasterClass::r_MASTER_TZE_DefaultSong() const { return u16At(DAT_M, DefaultSongAt); }
int MasterClass::r_MASTER_TZE_MultiContr() const { return byteAt(DAT_M, 78); }
int MasterClass::r_MASTER_TZE_AU_FXChain() const { return u16At(DAT_F, 230); }
int MasterClass::r_MASTER_TZE_AU_FX() const { return byteAt(DAT_F, 237); }
int MasterClass::r_MASTER_TZE_AU_Control() const { return byteAt(DAT_F, 246); }
int MasterClass::r_MASTER_TZE_AU_Level() const
{
    // The pair is read as an unsigned number, so the upper half is shifted down to bring back the
    // sign: 255 and 251 make 65531, which becomes -5.
    const int v = u16At(DAT_E, AudioLevelAt);
    return v >= 32768 ? v - 65536 : v;
}
int MasterClass::r_MASTER_TZE_SoundSel() const { return byteAt(DAT_E, 891); }
int MasterClass::r_MASTER_TZE_ProgramTempo() const { return byteAt(DAT_E, 892); }
int MasterClass::r_MASTER_TZE_SButtons() const { return byteAt(DAT_E, 893); }
// The last edit-block position used here; a block shorter than 895 bytes makes this read 0.
int MasterClass::r_MASTER_TZE_DW6Trig() const { return byteAt(DAT_E, 894); }
