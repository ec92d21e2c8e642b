#include "model/MasterClass.h"

#include "app/Declaration_Module.h"
#include "master/MasterWindows.h"
#include "midi/MIDI_codec_Module.h"

#include <algorithm>

namespace {

int byteAt(const QByteArray& block, int offset)
{
    return offset >= 0 && offset < block.size() ? static_cast<unsigned char>(block[offset]) : 0;
}

int signedValue(int value) { return value > 127 ? value - 256 : value; }

// Offsets in the edit block.
constexpr int CurrentMultiAt = 2;
constexpr int AudioInputAt = 885;
constexpr int UserTypeAt = 889;
constexpr int ShowControllersAt = 890;
// Values of one channel in the decoded volume and pan data.
constexpr int VolpEntry = 8;
constexpr int MessageContrastAt = 11;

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
    using namespace Declaration_Module;
    FXData = text;
    DAT_F = MIDI_codec_Module::Data_Unpack(text);
    if (MasterTab_Win == 1 && MasterWindows::DisplayFX_rt9)
        MasterWindows::DisplayFX_rt9();
    if (Master_AFX_win > 0 && MasterWindows::UpdateAFX)
        MasterWindows::UpdateAFX();
    if (MasterEQCOMP_Win > 0 && MasterWindows::UpdateEQCOMP)
        MasterWindows::UpdateEQCOMP();
}

void MasterClass::setEDIT(const QByteArray& data)
{
    DAT_E = MIDI_codec_Module::Data_Unpack(data);
    Declaration_Module::CUR_MULTI = byteAt(DAT_E, CurrentMultiAt) * 256 + byteAt(DAT_E, CurrentMultiAt + 1);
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
    if (MasterWindows::ShowChannelPrograms)
        MasterWindows::ShowChannelPrograms();
}

void MasterClass::UnpackMESS(const QByteArray& payload)
{
    const std::vector<int> decoded = MIDI_codec_Module::Data_DeCode(payload, 1);
    const int v = std::size_t(MessageContrastAt) < decoded.size() ? decoded[MessageContrastAt] : 0;
    ContrastValue = v < 33 ? v + 32 : v - 224;
}

int MasterClass::read_Master(int id) const
{
    switch (id) {
    case AudioInputId:
        return byteAt(DAT_E, AudioInputAt);
    case UserTypeId:
        return byteAt(DAT_E, UserTypeAt);
    case ShowControllersId:
        return byteAt(DAT_E, ShowControllersAt);
    case ContrastId:
        return ContrastValue;
    default:
        return 0;
    }
}
