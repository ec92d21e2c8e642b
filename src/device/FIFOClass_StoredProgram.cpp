#include "device/FIFOClass.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/DumpReq_Module.h"
#include "device/ProtocolNumbers.h"
#include "main/KMAINView.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Program_Banks_Module.h"
#include "model/NQ4Class.h"
#include "model/ObjFXChainClass.h"
#include "program/ProgramInfoWindow.h"

// Replies about stored objects while no reception holds them: the single
// requests the windows make for one stored program, multi summary or
// effects chain, each reply asking the next where a walk continues.

namespace {

// A chain has boxes 0 to 15.
constexpr int HighestBox = 15;

bool infoWindowShowsPrograms() { return Declaration_Module::VinfoP_Win == 1; }

NQ4ProgClass& infoWindowProgram()
{
    if (!ProgramInfoWindow::PRGp)
        ProgramInfoWindow::PRGp = std::make_unique<NQ4ProgClass>();
    return *ProgramInfoWindow::PRGp;
}

ObjFXChainClass* chainInStore(int number)
{
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!store || number < 0 || number >= int(store->FXXChain.size()))
        return nullptr;
    return &store->FXXChain[std::size_t(number)];
}

} // namespace

void FIFOClass::ReceiveROMCur(const QByteArray& block, int number, int type, int part, int, int)
{
    using namespace DumpReq_Module;
    const QByteArray payload = ReplyBlock::Payload(block);
    // Number 0 names an edit buffer, never a stored object: such a reply
    // is shown but asks nothing, or the walk would read an edit buffer. A
    // reply nobody asked for starts no walk either.
    const bool walks = number > 0 && ReplyAsked;
    switch (type) {
    case DumpType::Program:
        switch (part) {
        case ProgramPart::Common:
            Receive_ROM_Prog_Comm_Cur(number, payload);
            if (infoWindowShowsPrograms()) {
                ProgramInfoWindow::PRGp = std::make_unique<NQ4ProgClass>();
                ProgramInfoWindow::PRGp->Unpack_Common(payload);
                if (walks)
                    ASK_PROGRAM_INFO(number, 0);
            }
            break;
        case ProgramPart::LayerSummary:
            Receive_Rom_LayerSumary(number, payload);
            break;
        case ProgramPart::Info:
            if (infoWindowShowsPrograms()) {
                NQ4ProgClass& shown = infoWindowProgram();
                shown.Unpack_Info(payload);
                ProgramInfoWindow::Slot.run(&ProgramInfoWindow::Hooks::Display_IP_FromDump);
                if (walks)
                    ASK_PROGRAM_VPT(number, 0);
            }
            break;
        case ProgramPart::VPT:
            if (infoWindowShowsPrograms()) {
                NQ4ProgClass& shown = infoWindowProgram();
                shown.Unpack_VPTB(payload);
                ProgramInfoWindow::Slot.run(&ProgramInfoWindow::Hooks::Display_VP_FromDump);
            }
            break;
        default:
            break;
        }
        break;
    case DumpType::Multi:
        if (part == MultiPart::Base)
            Selected_Multi_Base(number, block);
        Multi_Answered(number);
        if (part == MultiPart::ZoneSummary)
            Receive_ROM_SetupSumary(number, payload);
        break;
    case DumpType::FXChain: {
        ZoneNo = part - ChainPart::FirstBox;
        if (part == ChainPart::Base) {
            Receive_ROM_FX_Chain_Cur(number, payload);
            if (walks)
                ASK_FX_CHAINBOX(number, 0, 0, 0);
        } else if (ZoneNo >= 0 && ZoneNo <= HighestBox) {
            const int box = ZoneNo;
            Receive_ROM_FX_ChainBox_Cur(number, box, payload);
            // The walk follows the chain as the store holds it, never past
            // the last box a chain can have.
            ObjFXChainClass* chain = chainInStore(number);
            if (walks && chain && box < chain->FUN_Box_Count() - 1 && box < HighestBox)
                ASK_FX_CHAINBOX(number, 0, box + 1, 0);
        }
        break;
    }
    default:
        break;
    }
}

void FIFOClass::Receive_ROM_Prog_Comm_Cur(int number, const QByteArray&)
{
    using namespace Declaration_Module;
    KMAINView::Slot.run(&KMAINView::Hooks::RepaintProgramGrid);

    const int channel = CUR_CHANNEL;
    if (channel < 0 || channel > 15 || number != CUR_Prg[std::size_t(channel)])
        return;
    const ObjProgramClass* program = Declaration_Module::StoredProgram(number);
    if (!program)
        return;
    const int main = program->CatM();
    const int sub = program->CatS();
    const QStringList& mains = Program_Banks_Module::CategoryPrg_M;
    const QList<QStringList>& subs = Program_Banks_Module::CategoryPrg_S;
    if (main >= mains.size() || main >= subs.size() || sub >= subs[main].size())
        return;

    // The display and the channel's button name what the channel plays:
    // the store's program, or a copy of its own.
    NQ4_Program_Setup_Module::Show_Channel_Program(channel, number);
}

void FIFOClass::Receive_Rom_LayerSumary(int, const QByteArray&)
{
    // A stored program's layer summary arrives when a program is selected on
    // the keyboard; no view shows a stored program's layers yet, so it
    // updates nothing.
}

void FIFOClass::ReceiveROM_ProgInfo(const QByteArray&, int number, int, int, int, int)
{
    // Only receptions of kinds 3 and 5 go on to the organ block; no window
    // starts either, so a stored program's info asks nothing further.
    if (StepsHeld || (RecType != 3 && RecType != 5))
        return;
    LrNo = 0;
    if (number > 0)
        DumpReq_Module::ASK_PROGRAM_DW6(number, 0);
}
