#include "model/MasterClass.h"

#include "app/Declaration_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "master/MasterView.h"
#include "midi/MIDI_codec_Module.h"
#include "program/MixerPView.h"
#include "model/BlockBytes.h"

#include <algorithm>

using BlockBytes::byteAt;
using BlockBytes::u16At;

namespace {

int signedValue(int value) { return value > 127 ? value - 256 : value; }

// Offsets in the edit block.
constexpr int CurrentMultiAt = 2;
constexpr int AudioInputAt = 885;
constexpr int UserTypeAt = 889;
constexpr int ShowControllersAt = 890;
// Values of one channel in the decoded volume and pan data.
constexpr int VolpEntry = 8;
constexpr int MessageContrastAt = 11;

// A signed field kept as a sign byte and a value byte: the sign byte at 128
// or above makes the value byte negative.
int signByteValue(const QByteArray& block, int position)
{
    const int value = byteAt(block, position + 1);
    return byteAt(block, position) >= 128 ? value - 256 : value;
}

// The switches' function codes and their menu entries; another code reads
// as itself.
int switchChoice(int code)
{
    switch (code) {
    case 64: return 0;
    case 66: return 1;
    case 67: return 2;
    case 96: return 3;
    case 97: return 4;
    case 2000: return 5;
    case 2001: return 6;
    case 147: return 7;
    case 157: return 8;
    case 65535: return -1;
    default: return code;
    }
}

// The pedal's function codes; another code reads as entry 0.
int pedalChoice(int code)
{
    switch (code) {
    case 1: return 0;
    case 4: return 1;
    case 7: return 2;
    case 11: return 3;
    case 132: return 4;
    case 147: return 5;
    case 157: return 6;
    case 65535: return -1;
    default: return 0;
    }
}

int powerOffChoice(int minutes)
{
    switch (minutes) {
    case 15: return 0;
    case 30: return 1;
    case 60: return 2;
    case 120: return 3;
    case 240: return 4;
    case 480: return 5;
    default: return 0;
    }
}

} // namespace

MasterClass::MasterClass()
    : DAT_M(200, '\0')
    , DAT_F(500, '\0')
    , DAT_E(1000, '\0')
{
}

void MasterClass::SetMM(const QByteArray& data)
{
    Master_MIDI = data;
    DAT_M = MIDI_codec_Module::Data_Unpack(data);
}

QByteArray MasterClass::PackFX() const { return MIDI_codec_Module::Data_Pack(DAT_F); }

void MasterClass::SetFX(const QByteArray& text)
{
    FXData = text;
    DAT_F = MIDI_codec_Module::Data_Unpack(text);
    // The open master effects windows follow every block, received or
    // mirrored after a send; none is opened here.
    MasterView::Master_AFXWindow.run(&MasterView::WindowHooks::Update);
    MasterView::MasterEQCOMP.run(&MasterView::WindowHooks::Update);
}

void MasterClass::setEDIT(const QByteArray& data)
{
    DAT_E = MIDI_codec_Module::Data_Unpack(data);
    Declaration_Module::CUR_MULTI = u16At(DAT_E, CurrentMultiAt);
}

void MasterClass::UnpackVolp()
{
    const std::vector<int> decoded = MIDI_codec_Module::Data_DeCode(VolpData, 1);
    V = decoded;
    auto value = [&decoded](std::size_t i) { return i < decoded.size() ? decoded[i] : 0; };
    // Data too short for all sixteen channels changes none of them: a
    // half-applied mixer state would be worse than the previous one.
    qsizetype packed = VolpData.size();
    if (packed > 0 && static_cast<unsigned char>(VolpData.back()) == 0xF7)
        --packed;
    const qsizetype carried = packed / 8 * 7 + std::max<qsizetype>(0, packed % 8 - 1);
    if (carried < 16 * VolpEntry)
        return;
    for (std::size_t c = 0; c < 16; ++c) {
        const std::size_t e = c * VolpEntry;
        Declaration_Module::CUR_Prg[c] = value(e + 2) * 256 + value(e + 3);
        MasterEnable[c] = value(e + 4);
        MasterPan[c] = signedValue(value(e + 5));
        MasterVolume[c] = signedValue(value(e + 6));
    }
    NQ4_Program_Setup_Module::Show_Channel_Programs();
    MixerPView::Slot.run(&MixerPView::Hooks::UpdateVolp);
}

void MasterClass::UnpackMESS(const QByteArray& payload)
{
    const std::vector<int> decoded = MIDI_codec_Module::Data_DeCode(payload, 1);
    const int v = std::size_t(MessageContrastAt) < decoded.size() ? decoded[MessageContrastAt] : 0;
    // The block carries the contrast as a signed distance from 32 in one
    // byte, 224 to 255 standing for 0 to 31.
    ContrastValue = v < 33 ? v + 32 : v - 224;
}

int MasterClass::read_Master(int id) const { return read_Master_RT9(id); }

void MasterClass::write_Master(int id, int value) { write_Master_RT9(id, value); }

void MasterClass::Upd_WPX(int id, int value) { Upd_WPX_RT9(id, value); }

// MIDI/main block.
int MasterClass::r_MASTER_MAIN_1_tune() const { return signByteValue(DAT_M, 3); }
int MasterClass::r_MASTER_MAIN_1_transpose() const { return signByteValue(DAT_M, 7); }
int MasterClass::r_MASTER_MAIN_2_VelocityMap() const { return byteAt(DAT_M, 10); }
int MasterClass::r_MASTER_MAIN_2_PressureMap() const { return byteAt(DAT_M, 14); }
int MasterClass::r_MASTER_MAIN_2_Intonation() const { return u16At(DAT_M, 15); }
int MasterClass::r_MASTER_MAIN_2_IntonationKey() const { return byteAt(DAT_M, 18); }
int MasterClass::r_MASTER_MAIN_2_DrumRemap() const { return byteAt(DAT_M, 24); }
int MasterClass::r_MASTER_MAIN_1_ClockSource() const { return byteAt(DAT_M, 28); }
int MasterClass::r_MASTER_MAIN_1_OutpairBmode() const { return byteAt(DAT_M, 44); }
int MasterClass::r_MASTER_MIDI_Destination() const { return byteAt(DAT_M, 47); }
int MasterClass::r_MASTER_MIDI_ChangeMultis() const { return byteAt(DAT_M, 53); }
int MasterClass::r_MASTER_MIDI_ProgramChangeMode() const { return byteAt(DAT_M, 57); }
int MasterClass::r_MASTER_MIDI_SysexID() const { return byteAt(DAT_M, 62); }
int MasterClass::r_MASTER_MIDI_BankSelect() const { return byteAt(DAT_M, 63); }
int MasterClass::r_MASTER_MIDI_LocalKeyboard() const { return byteAt(DAT_M, 64); }
int MasterClass::r_MASTER_MAIN_1_FXMode() const { return byteAt(DAT_M, 74); }
int MasterClass::r_MASTER_MAIN_1_Multicontrollers() const { return byteAt(DAT_M, 78); }
int MasterClass::r_MASTER_POWER_PowerOfftime() const { return powerOffChoice(u16At(DAT_M, 79)); }
int MasterClass::r_MASTER_POWER_AutoPowerOff() const { return byteAt(DAT_M, 81); }
int MasterClass::r_MASTER_MAIN_1_AudioOutSM() const { return byteAt(DAT_M, 82); }
int MasterClass::r_MASTER_MAIN_2_p210() const { return pedalChoice(u16At(DAT_M, 86)); }
// The switches lie 1a, 2a, 1b, 2b in the block while their ids run 1a, 1b,
// 2a, 2b.
int MasterClass::r_MASTER_MAIN_2_p206() const { return switchChoice(u16At(DAT_M, 94)); }
int MasterClass::r_MASTER_MAIN_2_p208() const { return switchChoice(u16At(DAT_M, 96)); }
int MasterClass::r_MASTER_MAIN_2_p207() const { return switchChoice(u16At(DAT_M, 98)); }
int MasterClass::r_MASTER_MAIN_2_p209() const { return switchChoice(u16At(DAT_M, 100)); }
int MasterClass::r_MASTER_MAIN_2_RotaryOverride() const { return byteAt(DAT_M, 104); }
int MasterClass::r_MASTER_MAIN_2_PedalNoise() const { return byteAt(DAT_M, 105); }

// Edit block.
int MasterClass::r_MASTER_EDIT_Display() const { return byteAt(DAT_E, DisplayAt); }
int MasterClass::r_MASTER_EDIT_AudioInput() const { return byteAt(DAT_E, AudioInputAt); }
int MasterClass::r_MASTER_EDIT_UserType() const { return byteAt(DAT_E, UserTypeAt); }
int MasterClass::r_MASTER_EDIT_ShowControllers() const { return byteAt(DAT_E, ShowControllersAt); }
