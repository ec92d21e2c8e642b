#pragma once

#include <QByteArray>

#include <array>
#include <vector>

// The keyboard's master settings, held as the keyboard sends them: the
// MIDI/main block, the effects block and the edit block unpacked, the volume
// and pan data decoded per channel, and the display contrast from the
// messages block (the messages block itself is not kept).
//
// Positions are 0-based offsets into the unpacked blocks; two-byte fields are
// high byte first. A received block replaces its buffer whole, so a short
// reply leaves a short buffer behind: every accessor reads 0 past its end and
// stores nothing there (a two-byte field that does not fit whole is left
// untouched), and a one-byte store keeps only the value's low eight bits.
// Nothing here checks a value against its parameter's range: the editor keeps
// values in range before storing.
class MasterClass {
public:
    MasterClass();

    // The MIDI/main block as received (packed) and unpacked.
    QByteArray Master_MIDI;
    QByteArray DAT_M;
    // The effects block unpacked, and as received.
    QByteArray DAT_F;
    QByteArray FXData;
    // The volume and pan data decoded, one value per packed byte.
    std::vector<int> V = std::vector<int>(201, 0);
    // The edit block unpacked.
    QByteArray DAT_E;
    // The volume and pan data as received, packed, F7 included.
    QByteArray VolpData;
    // Per channel, from the volume and pan data.
    std::array<int, 17> MasterVolume{};
    // Kept for the mixer; the master object never writes them.
    std::array<int, 17> Pan{};
    std::array<int, 17> Enable{};
    std::array<int, 17> MasterPan{};
    std::array<int, 17> MasterEnable{};
    std::array<int, 17> MasterAux1FX{};
    std::array<int, 17> MasterAux1Out{};
    std::array<int, 17> MasterAux1pp{};
    std::array<int, 17> MasterAux2FX{};
    std::array<int, 17> MasterAux2pp{};
    std::array<int, 17> MasterAux2Out{};
    std::array<int, 17> MasterAux1Lev{};
    std::array<int, 17> MasterAux2Lev{};
    // The display contrast.
    int ContrastValue = 32;

    // --- Blocks -----------------------------------------------------------

    // Installs the MIDI/main block (packed, F7 optional).
    void SetMM(const QByteArray& data);
    // The effects block 7-in-8 packed with F7.
    QByteArray PackFX() const;
    // Installs the effects block.
    void SetFX(const QByteArray& text);
    // Installs the edit block; its bytes 2 and 3 name the keyboard's current
    // multi.
    void setEDIT(const QByteArray& data);
    // Decodes VolpData: each channel's current program, enable, pan and
    // volume.
    void UnpackVolp();
    // Decodes the messages block: only the contrast (decoded value 11) is kept.
    void UnpackMESS(const QByteArray& payload);

    // --- Entry points of the master parameter table -----------------------

    // The value of master parameter id (this model's reading); 0 for an id
    // it does not know.
    int read_Master(int id) const;
    // Whether this model's reading holds a global setting under id (an
    // effects value or an unknown id does not count).
    bool HoldsGlobal(int id) const;
    // Stores one master parameter by id (this model's writing); sends nothing.
    void write_Master(int id, int value);
    // Sends one global setting as its parameter message; stores nothing.
    void Upd_WPX(int id, int value);
    // Stores one effects-block position in its own manner and sends it: a
    // parameter message, or for the master EQ the deferred whole block.
    void UpdFX(int position, int value);

    // --- By id, per keyboard layout ---------------------------------------

    int read_Master_RT9(int id) const;
    int read_Master_TZE(int id) const;
    int read_Master_TRV(int id) const;
    void write_Master_RT9(int id, int value);
    // The older layouts are never written.
    void write_Master_TZE(int id, int value);
    void write_Master_TRV(int id, int value);
    void Upd_WPX_RT9(int id, int value);
    void Upd_WPX_TZE(int id, int value);
    void Upd_WPX_TRV(int id, int value);

    // --- Effects block by id ----------------------------------------------

    // The master EQ's Mid 1 width and Mid 2 band lie at effects-block
    // positions 205, 207, 209 and 211, whose ids name global settings (the
    // user type, two foot switches, the rotary override). By id these four
    // are reached 1000 higher (1205 to 1211); every other EQ and compressor
    // id is its own position.
    static constexpr int MovedEQOffset = 1000;
    static constexpr bool IsMovedEQPosition(int position)
    {
        return position == 205 || position == 207 || position == 209 || position == 211;
    }
    // The effects-block position of an EQ or compressor id.
    static constexpr int EQCompPosition(int id)
    {
        return IsMovedEQPosition(id - MovedEQOffset) ? id - MovedEQOffset : id;
    }
    // The id of the EQ or compressor field at an effects-block position.
    static constexpr int EQCompId(int position)
    {
        return IsMovedEQPosition(position) ? position + MovedEQOffset : position;
    }

    // 0 for an id the effects block does not hold.
    int r_MASTER_FX(int id) const;
    // An id the effects block does not hold changes nothing; the per-channel
    // allocation (3000 to 3015) is written only through UpdFX.
    void w_MASTER_FX(int id, int value);

    // --- 16-bit setters ----------------------------------------------------

    // Signed: the value's low 16 bits, high byte first (-1 is FF FF).
    void set_M_Int16(int position, int value);
    void set_F_Int16(int position, int value);
    void set_E_Int16(int position, int value);
    // Unsigned: value div 256 and value mod 256; callers pass 0 to 65535.
    void set_M_uInt16(int position, int value);
    void set_F_uInt16(int position, int value);
    void set_E_uInt16(int position, int value);

    // --- Readers of the MIDI/main block -------------------------------------

    int r_MASTER_MAIN_1_tune() const;
    int r_MASTER_MAIN_1_transpose() const;
    int r_MASTER_MAIN_2_VelocityMap() const;
    int r_MASTER_MAIN_2_PressureMap() const;
    int r_MASTER_MAIN_2_Intonation() const;
    int r_MASTER_MAIN_2_IntonationKey() const;
    int r_MASTER_MAIN_2_DrumRemap() const;
    int r_MASTER_MAIN_1_ClockSource() const;
    int r_MASTER_MAIN_1_OutpairBmode() const;
    int r_MASTER_MIDI_Destination() const;
    int r_MASTER_MIDI_ChangeMultis() const;
    int r_MASTER_MIDI_ProgramChangeMode() const;
    int r_MASTER_MIDI_SysexID() const;
    int r_MASTER_MIDI_BankSelect() const;
    int r_MASTER_MIDI_LocalKeyboard() const;
    int r_MASTER_MAIN_1_FXMode() const;
    int r_MASTER_MAIN_1_Multicontrollers() const;
    // The stored minutes as a menu entry (0 to 5); other minutes read as 0.
    int r_MASTER_POWER_PowerOfftime() const;
    int r_MASTER_POWER_AutoPowerOff() const;
    int r_MASTER_MAIN_1_AudioOutSM() const;
    // The pedal's function code as a menu entry; an unknown code reads as 0.
    int r_MASTER_MAIN_2_p210() const;
    // The switches' function codes as menu entries; an unknown code reads as
    // the code itself.
    int r_MASTER_MAIN_2_p206() const;
    int r_MASTER_MAIN_2_p207() const;
    int r_MASTER_MAIN_2_p208() const;
    int r_MASTER_MAIN_2_p209() const;
    int r_MASTER_MAIN_2_RotaryOverride() const;
    int r_MASTER_MAIN_2_PedalNoise() const;
    int r_MASTER_TEMPO_bpm() const;
    int r_MASTER_TEMPO_Fraction() const;

    // --- Readers of the edit block and the contrast --------------------------

    int r_MASTER_EDIT_Display() const;
    int r_MASTER_EDIT_AudioInput() const;
    int r_MASTER_EDIT_UserType() const;
    int r_MASTER_EDIT_ShowControllers() const;
    int r_MASTER_POWER_ShowParameter() const;
    int r_MASTER_EDIT_Contrast() const;

    // --- Readers of the Tarvo SE layout's fields -----------------------------

    int r_MASTER_TZE_OutClock() const;
    int r_MASTER_TZE_DefaultSong() const;
    int r_MASTER_TZE_MultiContr() const;
    int r_MASTER_TZE_AU_FXChain() const;
    int r_MASTER_TZE_AU_FX() const;
    int r_MASTER_TZE_AU_Control() const;
    int r_MASTER_TZE_AU_Level() const;
    int r_MASTER_TZE_SoundSel() const;
    int r_MASTER_TZE_ProgramTempo() const;
    int r_MASTER_TZE_SButtons() const;
    int r_MASTER_TZE_DW6Trig() const;

    // --- Writers of the global settings --------------------------------------

    void w_MASTER_MAIN_1_tune(int value);
    void w_MASTER_MAIN_1_transpose(int value);
    void w_MASTER_MAIN_2_VelocityMap(int value);
    void w_MASTER_MAIN_2_PressureMap(int value);
    void w_MASTER_MAIN_2_Intonation(int value);
    void w_MASTER_MAIN_2_IntonationKey(int value);
    void w_MASTER_MAIN_2_DrumRemap(int value);
    // Whole beats and hundredths share one field; each keeps the other.
    void w_MASTER_TEMPO_bpm(int value);
    void w_MASTER_TEMPO_fraction(int value);
    void w_MASTER_MAIN_1_ClockSource(int value);
    void w_MASTER_TZE_OutClock(int value);
    void w_MASTER_TZE_DefaultSong(int value);
    void w_MASTER_MIDI_Destination(int value);
    void w_MASTER_MIDI_ChangeMultis(int value);
    void w_MASTER_MIDI_ProgramChangeMode(int value);
    void w_MASTER_MIDI_SysexID(int value);
    void w_MASTER_MIDI_BankSelect(int value);
    void w_MASTER_MIDI_LocalKeyboard(int value);
    void w_MASTER_MAIN_1_FXMode(int value);
    void w_MASTER_TZE_MultiContr(int value);
    // Menu entry (0 to 5) to minutes; any other entry stores 0.
    void w_MASTER_POWER_PowerOfftime(int choice);
    void w_MASTER_POWER_AutoPowerOff(int value);
    // Menu entry to function code; an unknown entry stores 0.
    void w_MASTER_MAIN_2_p210(int choice);
    void w_MASTER_MAIN_2_p206(int choice);
    void w_MASTER_MAIN_2_p207(int choice);
    void w_MASTER_MAIN_2_p208(int choice);
    void w_MASTER_MAIN_2_p209(int choice);
    void w_MASTER_MAIN_2_RotaryOverride(int value);
    void w_MASTER_TZE_AU_FXChain(int value);
    void w_MASTER_TZE_AU_FX(int value);
    void w_MASTER_TZE_AU_Control(int value);
    void w_MASTER_TZE_AU_Level(int value);
    void w_MASTER_EDIT_AudioInput(int value);
    void w_MASTER_EDIT_UserType(int value);
    void w_MASTER_EDIT_ShowControllers(int value);
    void w_MASTER_TZE_SoundSel(int value);
    void w_MASTER_TZE_ProgramTempo(int value);
    void w_MASTER_TZE_SButtons(int value);
    void w_MASTER_TZE_DW6Trig(int value);
    void w_MASTER_EDIT_Contrast(int value);

    // Master parameter ids the receive engine reads after the edit block.
    enum EditId : int { AudioInputId = 107, UserTypeId = 205, ShowControllersId = 104, ContrastId = 103 };

private:
    // The display setting's offset in the edit block.
    static constexpr int DisplayAt = 857;
    // Which layout a by-id reading follows.
    enum class Layout { RT9, TZE, TRV };
    int readGlobal(Layout layout, int id, bool& known) const;
    void routeWPX(Layout layout, int id, int value);
};
