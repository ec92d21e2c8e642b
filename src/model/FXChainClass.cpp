/*
 * Keeps one chain's travelling texts beside their decoded forms and passes changes on to the views
 * and the keyboard. SetChain decodes the base into the row arrays and box ids, while SetChainBox
 * decodes one box with the help of the algorithm catalogue and fills the shared table
 * New_FXModule::QVS_FXR. UpdChain then changes the decoded block and row arrays and sends the edit
 * to the slot in ObjectModule::Cur_Chain, which SetChain sets. The texts in Chain and ChainBox are
 * not rewritten by an edit.
 */
#include "model/FXChainClass.h"

#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "effects/FXPresetNamesModule.h"
#include "effects/FXWindows.h"
#include "effects/New_FXModule.h"
#include "effects/New_FXModule_Values.h"
#include "midi/MIDI_codec_Module.h"
#include "model/BlockBytes.h"
#include "model/FXChainBlock.h"
#include "model/FX_Alg_Class.h"

#include <algorithm>

namespace {

using BlockBytes::byteAt;
using FXChainBlock::FirstRow;
using FXChainBlock::RowLength;

int wordAt(const QByteArray& block, qsizetype at) { return byteAt(block, at) * 256 + byteAt(block, at + 1); }

// Box values above this stand for negative numbers (the value - 65536).
constexpr int LargestBoxValue = 32000;


} // namespace

FXChainClass::FXChainClass()
    : DAT_C(EmptyBlockSize, '\0')
{
    DAT_X.fill(QByteArray(EmptyBlockSize, '\0'));
    // Needed because a zero box byte is below RowUnused: read from the zero-filled block, each row
    // would count as modulating box 0.
    ModExists.fill(-1);
}

void FXChainClass::SetChain(const QByteArray& text, int slot)
{
    // Cur_Chain is shared by all chain objects, so from here on an UpdChain on any of them sends
    // to this slot.
    ObjectModule::Cur_Chain = slot;
    Chain = text;
    Slot = slot;
    DAT_C = text.size() > NameBytes::Field ? MIDI_codec_Module::Data_Unpack(text.mid(NameBytes::Field)) : QByteArray();
    for (int k = 0; k < FXChainBlock::RowCount; ++k) {
        const auto at = std::size_t(k);
        const int row = FirstRow + RowLength * k;
        // The first byte only tells whether the row is used; the box index is in the second. Bytes
        // 0, 3 mean box 3, and 255, 255 an empty row.
        const bool used = byteAt(DAT_C, row) < FXChainBlock::RowUnused;
        ModExists[at] = used ? byteAt(DAT_C, row + 1) : -1;
        ModNo[at] = used ? wordAt(DAT_C, row + 2) : -1;
        ModAdj[at] = FXChainBlock::signedAt(DAT_C, row + 4);
        ModSrc[at] = FXChainBlock::signedAt(DAT_C, row + 6);
        ModDph[at] = FXChainBlock::signedAt(DAT_C, row + 8);
    }
    // Clears ids left by an earlier chain with more boxes, since the loop below writes only the
    // counted ones.
    FXID.fill(0);
    // The object holds 16 boxes: a larger count from the keyboard or a file
    // is not read past them.
    const int boxes = std::min(NoOfBoxes(), BoxCount);
    for (int box = 0; box < boxes; ++box) {
        const auto at = std::size_t(box);
        FXID[at] = wordAt(DAT_C, FXChainBlock::FirstBoxIdAt + 2 * box);
        FXBOXNAME[at] = FXPresetNamesModule::FXPresetName(FXID[at]);
    }
    // Comes after the arrays are filled, as it is handed the whole object. The windows then get
    // the count as the block states it, which can be above 16.
    New_FXModule::APL_FXMOD(*this);
    FXWindows::ChainArrived(NoOfBoxes());
}

void FXChainClass::SetChainBox(const QByteArray& text, int box)
{
    if (box < 0 || box >= BoxCount)
        return;
    const auto at = std::size_t(box);
    ChainBox[at] = text;
    DAT_X[at] = MIDI_codec_Module::Data_Unpack(text);
    const QByteArray& block = DAT_X[at];
    FXAlg[at] = wordAt(block, 2);
    const FX_Alg_Class& algorithms = FXALGModule::Catalogue();
    NoOfBoxParam[at] = algorithms.algParCount(FXAlg[at]);
    POffset[at] = algorithms.algParOffset(FXAlg[at]);
    AlgCat[at] = algorithms.algCategory(FXAlg[at]);

    // A value's two bytes lie at or before the block's last byte but one: the
    // last byte never belongs to a value. The value table holds 71 values a
    // box; a longer block is not read past them.
    auto& values = New_FXModule::QVS_FXR[at];
    // Index 0 is the algorithm's first parameter, whatever its offset. With offset 2 and a 30-byte
    // block, j runs from 10 to 26 and gives 9 values; table entries after those keep what they
    // held. A block too short for any value makes the limit smaller than j, and the loop does not
    // run.
    for (qsizetype i = 0, j = 6 + 2 * qsizetype(POffset[at]); j <= block.size() - 3 && i < MaxBoxValues;
         ++i, j += 2) {
        const int raw = wordAt(block, j);
        values[std::size_t(i)] = raw > LargestBoxValue ? raw - 65536 : raw;
    }
    FXWindows::BoxArrived(box, FXAlg[at], NoOfBoxParam[at], AlgCat[at]);
}

void FXChainClass::UpdChain(int offset, int value) { UpdChain(offset, value, value); }

void FXChainClass::UpdChain(int offset, int value, int wireValue)
{
    FXChainBlock::writeValue(DAT_C, offset, offset, value);
    if (offset >= FirstRow && offset <= FXChainBlock::LastRowByte) {
        const auto k = std::size_t((offset - FirstRow) / RowLength);
        // Offset 76 is 26 bytes into the rows: row 2, remainder 6, so ModSrc[2]. Odd remainders
        // change the block alone.
        switch ((offset - FirstRow) % RowLength) {
        case 0: ModExists[k] = value; break;
        case 2: ModNo[k] = value; break;
        case 4: ModAdj[k] = value; break;
        case 6: ModSrc[k] = value; break;
        case 8: ModDph[k] = value; break;
        default: break;
        }
    }
    FXChainBlock::sendEdit(ObjectModule::Cur_Chain, offset, wireValue);
}

QByteArray FXChainClass::GET_MODS() const { return DAT_C.mid(FirstRow, RowLength * FXChainBlock::RowCount); }

QByteArray FXChainClass::GET_MOD(int k) const
{
    if (k < 0 || k >= FXChainBlock::RowCount)
        return {};
    return DAT_C.mid(FirstRow + RowLength * k, RowLength);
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
    // Cut at the zero byte before conversion, because fromLatin1 on a QByteArray may otherwise
    // carry the zero and the bytes after it into the name.
    const qsizetype zero = name.indexOf('\0');
    if (zero >= 0)
        name.truncate(zero);
    return QString::fromLatin1(name);
}

// The count is returned as stored and can exceed BoxCount, so code that indexes the box arrays
// with it has to cap it first, as SetChain does.
int FXChainClass::NoOfBoxes() const { return byteAt(DAT_C, FXChainBlock::BoxCountAt); }
