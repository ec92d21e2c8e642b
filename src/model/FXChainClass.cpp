#include "model/FXChainClass.h"

#include "device/ProtocolNumbers.h"
#include "midi/MIDI_codec_Module.h"
#include "model/BlockBytes.h"

#include <algorithm>

namespace {

constexpr int BoxCountAt = 351;
constexpr int FirstBoxIdAt = 352;

using BlockBytes::byteAt;

int wordAt(const QByteArray& block, qsizetype at)
{
    if (at < 0 || at + 1 >= block.size())
        return 0;
    return byteAt(block, at) * 256 + byteAt(block, at + 1);
}

} // namespace

void FXChainClass::SetChain(const QByteArray& text, int slot)
{
    Chain = text;
    Slot = slot;
    DAT_C = text.size() > NameBytes::Field ? MIDI_codec_Module::Data_Unpack(text.mid(NameBytes::Field)) : QByteArray();
    FXID.fill(0);
    const int boxes = std::min(NoOfBoxes(), BoxCount);
    for (int box = 0; box < boxes; ++box)
        FXID[std::size_t(box)] = wordAt(DAT_C, FirstBoxIdAt + 2 * box);
}

void FXChainClass::SetChainBox(const QByteArray& text, int box)
{
    if (box < 0 || box >= BoxCount)
        return;
    const auto at = std::size_t(box);
    ChainBox[at] = text;
    DAT_X[at] = MIDI_codec_Module::Data_Unpack(text);
    FXAlg[at] = wordAt(DAT_X[at], 2);
}

void FXChainClass::Set_FVP(const QByteArray& text)
{
    FVP = text;
    DAT_FVP = MIDI_codec_Module::Data_Unpack(text);
}

QString FXChainClass::ChainName() const
{
    if (Chain.size() < NameBytes::Field)
        return {};
    QByteArray name = Chain.left(NameBytes::Field);
    const qsizetype zero = name.indexOf('\0');
    if (zero >= 0)
        name.truncate(zero);
    return QString::fromLatin1(name);
}

int FXChainClass::NoOfBoxes() const { return byteAt(DAT_C, BoxCountAt); }
