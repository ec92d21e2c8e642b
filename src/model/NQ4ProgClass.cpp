#include "model/NQ4ProgClass.h"

#include "app/Declaration_Module.h"
#include "midi/MIDI_codec_Module.h"

namespace {

constexpr qsizetype NameLength = 20;

bool validLayer(int layer) { return layer >= 0 && layer < 33; }

// The information, virtual parameter and arpeggiator blocks travel behind a
// 4-byte header (0, 0, length high, length low) that receivers drop unread.
constexpr qsizetype BlockHeaderLength = 4;
constexpr int LayerCountAt = 35;
constexpr int ModeMarkerAt = 132;
constexpr int OrganMode = 120;

QByteArray withoutHeader(const QByteArray& text)
{
    return MIDI_codec_Module::Data_Unpack(text).mid(BlockHeaderLength);
}

} // namespace

void NQ4ProgClass::CollectCommon()
{
    if (DAT_C.size() < 7)
        DAT_C.append(7 - DAT_C.size(), '\0');
    DAT_C[5] = char(MainCategory);
    DAT_C[6] = char(SubCategory);
}

QByteArray NQ4ProgClass::PackCommon() const
{
    QByteArray name = ProgName.left(NameLength);
    name.append(NameLength - name.size(), '\0');
    return name + MIDI_codec_Module::Data_Pack(DAT_C);
}

void NQ4ProgClass::Unpack_Common(const QByteArray& text)
{
    if (text.size() <= NameLength)
        return;
    ProgName = text.left(NameLength);
    DAT_C = MIDI_codec_Module::Data_Unpack(text.mid(NameLength));
    if (DAT_C.size() > 6) {
        MainCategory = static_cast<unsigned char>(DAT_C[5]);
        SubCategory = static_cast<unsigned char>(DAT_C[6]);
    }
    // The least of the common expansion: what the receptions read back.
    ProgramLayerNo = DAT_C.size() > LayerCountAt ? static_cast<unsigned char>(DAT_C[LayerCountAt]) : 0;
    DW6on = DAT_C.size() > ModeMarkerAt && static_cast<unsigned char>(DAT_C[ModeMarkerAt]) == OrganMode;
}

void NQ4ProgClass::Unpack_Layer(int layer, const QByteArray& text)
{
    Set_Layer(layer, MIDI_codec_Module::Data_Unpack(text));
}

void NQ4ProgClass::Unpack_DW6(const QByteArray& text) { DAT_K = MIDI_codec_Module::Data_Unpack(text); }

void NQ4ProgClass::Unpack_Info(const QByteArray& text) { DAT_I = withoutHeader(text); }

void NQ4ProgClass::Unpack_VPTB(const QByteArray& text) { DAT_VPS = withoutHeader(text); }

void NQ4ProgClass::Unpack_Arp(const QByteArray& text)
{
    DAT_ARP = withoutHeader(text);
    Display_Arp();
}

void NQ4ProgClass::Unpack_Extra(const QByteArray& text)
{
    DAT_EX = MIDI_codec_Module::Data_Unpack(text);
    Display_Extra();
}

void NQ4ProgClass::Display_Common(int channel) const
{
    if (ShowCommon)
        ShowCommon(channel);
}

void NQ4ProgClass::Display_DW6(int channel) const
{
    if (ShowDW6)
        ShowDW6(channel);
}

void NQ4ProgClass::Display_VPT(int channel) const
{
    if (ShowVPT)
        ShowVPT(channel);
}

void NQ4ProgClass::Display_Arp() const
{
    if (ShowArp)
        ShowArp(*this);
}

void NQ4ProgClass::Display_Extra() const
{
    if (ShowExtra)
        ShowExtra(*this);
}

void NQ4ProgClass::SetAlgData(int layer, const QByteArray& text)
{
    if (validLayer(layer))
        algData_[std::size_t(layer)] = text;
}

QByteArray NQ4ProgClass::AlgData(int layer) const
{
    return validLayer(layer) ? algData_[std::size_t(layer)] : QByteArray();
}

void NQ4ProgClass::Set_Layer(int layer, const QByteArray& record)
{
    if (validLayer(layer))
        LAY_X[std::size_t(layer)].MLbL = record;
}

void NQ4ProgClass::Set_Summary(int channel, int layer) const
{
    using namespace Declaration_Module;
    if (PrgCOMM_Win <= 0 || channel != CUR_CHANNEL || channel < 0 || channel >= int(DW6_MODE.size())
        || DW6_MODE[std::size_t(channel)])
        return;
    if (ShowSummaryRow)
        ShowSummaryRow(layer);
}

QByteArray NQ4ProgClass::PackLayer(int layer) const
{
    if (!validLayer(layer))
        return {};
    return MIDI_codec_Module::Data_Pack(LAY_X[std::size_t(layer)].Collect_Layer(layer));
}

QByteArray LayerIntClass::Collect_Layer(int) const
{
    // Edited values are not yet folded back into the record: the record as
    // last received or set stands for the layer's state.
    return MLbL;
}

QByteArray LayerIntClass::MakeAlg() const { return MIDI_codec_Module::Data_Pack(AlgRecord); }
