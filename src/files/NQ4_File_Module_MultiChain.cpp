// Multi bank and multi files, and FX chain files.
#include "files/NQ4_File_Module.h"
#include "files/NQ4_File_Module_Clip.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "device/M_TRNView.h"
#include "device/ProtocolNumbers.h"
#include "files/Check_Obj_Module.h"
#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/FXChainClass.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"

namespace {

// A block as the keyboard reads it: 7-bit bytes closed by one F7.
bool wireBlock(const QByteArray& block) { return MIDI_codec_Module::WholePacked(block); }

// A chain that can go to the keyboard as it stands: a base of a name and a
// block, a box count the chain can hold, and every counted box present.
bool wholeChain(const FXChainClass& chain)
{
    if (chain.Chain.size() <= NameBytes::Field || !wireBlock(chain.Chain.mid(NameBytes::Field)))
        return false;
    const int boxes = chain.NoOfBoxes();
    if (boxes > FXChainClass::BoxCount)
        return false;
    for (int box = 0; box < boxes; ++box) {
        if (!wireBlock(chain.ChainBox[std::size_t(box)]))
            return false;
    }
    return true;
}

} // namespace

namespace NQ4_File_Module {

void LoadTo_Bank_Setup(bool ask, const QString& path, bool refresh)
{
    // The multis the file changed are shown by the load itself.
    if (!LoadBankFile(FileKinds::MultiBank, TransferType::Multi, MultiBankRefused, ask, path) || !refresh)
        return;
    using namespace Declaration_Module;
    OKSelect = Dialogs::ask(QStringLiteral("Transmit Multi Data?") + NL
                                + QStringLiteral("This may replace existing Multis."),
                            Dialogs::Buttons::YesNoCancel);
    if (OKSelect == Dialogs::Yes)
        M_TRNView::Slot.run(&M_TRNView::Hooks::ShowTransmitRange, RangeKind::Multis);
}

bool Save_Single_Setup_ROM(int number, bool ask, const QString& path)
{
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const ObjMultiClass* multi = store ? store->Multi.find(number) : nullptr;
    if (!multi || !multi->OK())
        return false;
    return HLQ_FileM_Module::SaveKindFile(FileKinds::Multi, ask, path, multi->Format_STP(number));
}

void LoadTo_Single_FXChain_Edit(int channel, bool ask, const QString& path)
{
    if (!HLQ_FileM_Module::LoadKindFile(FileKinds::FXChain, ask, path))
        return;
    FXChainClass chain;
    chain.U_Format_FXC(HLQ_FileM_Module::FILEMANData);
    // Only a whole chain is sent: an empty base or a missing box would leave
    // the keyboard's chain edit buffer half replaced.
    if (!wholeChain(chain)) {
        Dialogs::message(QLatin1String(ChainFileRefused));
        return;
    }
    chain.Send_FX(0, channel, true);
}

bool Save_Single_FXChain_File(const FXChainClass& chain, bool ask, const QString& path)
{
    const QString refusal = Check_Obj_Module::Check_FXChain(&chain);
    if (!refusal.isEmpty()) {
        Dialogs::message(refusal);
        return false;
    }
    return HLQ_FileM_Module::SaveKindFile(FileKinds::FXChain, ask, path, chain.Format_FXC(0));
}

} // namespace NQ4_File_Module
