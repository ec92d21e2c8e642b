// The FX chain menus' handlers that open windows, and the pop-ups: the box
// menu's paste from another chain opens the box import window and the File
// menu's save reads the chain in the receive-then-act window, so they live
// with the user interface.
#include "effects/FX_menu_Module.h"

#include "device/ProtocolNumbers.h"
#include "device/ui/M_REC_SM.h"
#include "effects/FXBoxObjClass.h"
#include "effects/FX_Module_Chains.h"
#include "effects/New_FXModule.h"
#include "effects/ui/WinCopyFXBox.h"
#include "files/NQ4_File_Module.h"
#include "library/Copy_FXBox.h"

namespace FX_menu_Module {

void HandlerBox(int tag, int slot, int box)
{
    switch (tag) {
    case InsertBefore:
    case InsertAfter:
        InsertFX(tag == InsertBefore ? box : box + 1);
        FX_Module::FXCHANGED = true;
        ReceiveFX(0, 0, 0);
        break;
    case RemoveBox:
        RemoveFX(box);
        FX_Module::FXCHANGED = true;
        ReceiveFX(0, 0, 0);
        break;
    case CopyBox:
        Copy_Module::CALL_FXBox_Copy(0, slot, box);
        break;
    case PasteBox:
        // Held: the paste's own steps may replace the clipboard's object.
        if (const std::shared_ptr<FXBoxObjClass> clipboard = Copy_FXBox) {
            clipboard->SendCopy(box);
            FX_Module::FXCHANGED = true;
        }
        break;
    case PasteFromChains:
        WinCopyFXBox::instance().ShowMe(WinCopyFXBox::Paste, slot, box, 0);
        ReceiveFX(RecFX::RequestBox, box, 0);
        break;
    case MoveUp:
        ReceiveFX(RecFX::ExchangeBoxes, box - 1, box);
        FX_Module::FXCHANGED = true;
        break;
    case MoveDown:
        ReceiveFX(RecFX::ExchangeBoxes, box, box + 1);
        FX_Module::FXCHANGED = true;
        break;
    default:
        break;
    }
}

void HandlerChainFile(int tag, int slot)
{
    switch (tag) {
    case SaveChain:
        // Read from the keyboard first, then saved under its trimmed name;
        // the window does not block, so the chain window stays usable.
        M_REC_SM::instance().ShowMe(QStringLiteral("saveas"), RecKind::EditedChain, slot);
        break;
    case LoadChain:
        NQ4_File_Module::LoadTo_Single_FXChain_Edit(slot, true, QString());
        break;
    default:
        break;
    }
}

void PopUpFXChainBev(const QString& caption, int slot, int box, int x, int y)
{
    const int chosen = Menu_Module::ShowItems(BoxItems(caption, box), x, y);
    if (chosen != 0)
        HandlerBox(chosen, slot, box);
}

void PopFX_ChainFile(int slot, int x, int y)
{
    const int chosen = Menu_Module::ShowItems(ChainFileItems(), x, y);
    if (chosen != 0)
        HandlerChainFile(chosen, slot);
}

} // namespace FX_menu_Module
