#include "effects/FXBoxObjClass.h"

#include "app/Declaration_Module_Objects.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "device/Sent_Module.h"
#include "effects/New_FXModule.h"
#include "midi/MIDI_codec_Module.h"
#include "model/FXChainClass.h"

namespace {

// Chain block layout: 30 modulation rows of ten bytes from byte 50, the
// second byte of a row naming the box it modulates; each box's effect id
// from byte 352, two bytes a box.
constexpr int ModRowsAt = 50;
constexpr int ModRowCount = 30;
constexpr int ModRowLength = 10;
constexpr int FirstBoxIdAt = 352;

FXChainClass* editedChain() { return Declaration_Module::ChainInSlot(ObjectModule::Cur_Chain); }

// The address bytes of the edit-buffer message to the current chain slot,
// as the keyboard's acknowledgement repeats them: type, number (0, 0),
// source 0, part, index = slot.
QByteArray addressOf(int part)
{
    QByteArray address;
    for (int byte : {int(DumpType::FXChain), 0, 0, int(DumpSource::EditBuffer), part, ObjectModule::Cur_Chain})
        address.append(char(byte));
    return address;
}

void setBoxId(QByteArray& block, int box, int id)
{
    const qsizetype at = FirstBoxIdAt + 2 * box;
    if (box < 0 || at + 1 >= block.size())
        return;
    block[at] = char((id >> 8) & 0xFF);
    block[at + 1] = char(id & 0xFF);
}

// Calls f with the offset of each modulation row's box byte the block holds.
template <typename F> void forEachRowBox(const QByteArray& block, F f)
{
    for (int row = 0; row < ModRowCount; ++row) {
        const qsizetype at = ModRowsAt + ModRowLength * row + 1;
        if (at < block.size())
            f(at);
    }
}

QByteArray baseText(const FXChainClass& chain, const QByteArray& block)
{
    QByteArray name = chain.Chain.left(NameBytes::Field);
    name.append(NameBytes::Field - name.size(), '\0');
    return name + MIDI_codec_Module::Data_Pack(block);
}

} // namespace

void FXBoxObjClass::Exchange(int a, int b)
{
    const FXChainClass* chain = editedChain();
    if (!chain || DATAX[0].isEmpty() || DATAX[1].isEmpty())
        return;
    ToBX_A = a;
    ToBX_B = b;
    QByteArray block = chain->DAT_C;
    setBoxId(block, a, FID[1]);
    setBoxId(block, b, FID[0]);
    forEachRowBox(block, [&block, a, b](qsizetype at) {
        const int box = static_cast<unsigned char>(block[at]);
        if (box == a)
            block[at] = char(b);
        else if (box == b)
            block[at] = char(a);
    });
    exchangedBase = baseText(*chain, block);
    Sent_Module::Send_Edit_FXChainBox_JS(ObjectModule::Cur_Chain, a, MIDI_codec_Module::Data_Pack(DATAX[1]),
                                         Model_Module::OpBlock);
    Err_Mess_A = addressOf(ChainPart::FirstBox + a);
}

void FXBoxObjClass::Exchange_Send_Box_B()
{
    Sent_Module::Send_Edit_FXChainBox_JS(ObjectModule::Cur_Chain, ToBX_B, MIDI_codec_Module::Data_Pack(DATAX[0]),
                                         Model_Module::OpBlock);
    Err_Mess_B = addressOf(ChainPart::FirstBox + ToBX_B);
}

void FXBoxObjClass::Exchange_Send_Base()
{
    Sent_Module::Send_Edit_FXBase_JS(ObjectModule::Cur_Chain, exchangedBase, Model_Module::OpBlock);
    Err_Mess_Base = addressOf(0);
}

void FXBoxObjClass::SendCopy(int box)
{
    ToBX_A = box;
    FX_menu_Module::ReceiveFX(RecFX::SendBox, ObjectModule::Cur_Chain, box);
}

void FXBoxObjClass::Paste_Send_Box()
{
    if (DATAX[0].isEmpty())
        return;
    // No mirror: the box's own reply road would take it for the last box of
    // a request and close the progress window in the middle of the paste.
    Sent_Module::Send_Edit_FXChainBox(ObjectModule::Cur_Chain, ToBX_A, MIDI_codec_Module::Data_Pack(DATAX[0]),
                                      Model_Module::OpBlock, false);
    Err_Mess_A = addressOf(ChainPart::FirstBox + ToBX_A);
}

void FXBoxObjClass::Paste_Send_Base()
{
    if (sendBaseWithBox(ToBX_A))
        Err_Mess_Base = addressOf(0);
}

void FXBoxObjClass::SendBox(int box)
{
    if (DATAX[0].isEmpty())
        return;
    Sent_Module::Send_Edit_FXChainBox(ObjectModule::Cur_Chain, box, MIDI_codec_Module::Data_Pack(DATAX[0]),
                                      Model_Module::OpBlock, true);
    sendBaseWithBox(box);
}

bool FXBoxObjClass::sendBaseWithBox(int box)
{
    const FXChainClass* chain = editedChain();
    if (!chain)
        return false;
    QByteArray block = chain->DAT_C;
    // The rows that modulated the box's old effect do not fit the new one.
    forEachRowBox(block, [&block, box](qsizetype at) {
        if (static_cast<unsigned char>(block[at]) != box)
            return;
        const qsizetype row = at - 1;
        for (int i = 0; i < ModRowLength && row + i < block.size(); ++i)
            block[row + i] = char(i < 4 ? 0xFF : 0);
    });
    setBoxId(block, box, FID[0]);
    Sent_Module::Send_Edit_FXBase(ObjectModule::Cur_Chain, baseText(*chain, block), Model_Module::OpBlock, false);
    return true;
}

namespace FX_menu_Module {

void ReceiveFX(int step, int boxA, int boxB) { RecFX::ShowMe(step, boxA, boxB); }

} // namespace FX_menu_Module
