/*
 * Builds the effect box and chain menus as lists of tagged items and carries out the chain
 * commands. The box count and the clipboards are read at the moment a list is built, so a list
 * describes only that moment. Structural edits go to the keyboard as commands, while a chain paste
 * fills the local image first and sends from there.
 */
#include "effects/FX_menu_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/DumpReq_Module.h"
#include "device/M_BAR_PN.h"
#include "device/Master_Module.h"
#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "effects/FXBoxObjClass.h"
#include "library/Copy_Module.h"
#include "model/FXChainClass.h"

namespace FX_menu_Module {

namespace {

using Menu_Module::MenuItem;

constexpr int MaxBoxes = FXChainClass::BoxCount;

int boxCount()
{
    // Without an edited chain the count is 0, which disables Remove and Move Down in the box menu
    // but still leaves the insert entries offered.
    const FXChainClass* chain = Declaration_Module::ChainInSlot(ObjectModule::Cur_Chain);
    return chain ? chain->NoOfBoxes() : 0;
}

// "<verb> FX <box from 1>: <caption>".
QString boxEntry(const char* verb, int box, const QString& caption)
{
    return QString::fromLatin1(verb) + QStringLiteral(" FX ") + QString::number(box + 1) + QStringLiteral(": ") + caption;
}

MenuItem item(const QString& text, int tag, bool enabled = true) { return MenuItem{text, tag, enabled}; }

} // namespace

QList<MenuItem> BoxItems(const QString& caption, int box)
{
    const int n = boxCount();
    QList<MenuItem> items{item(boxEntry("Copy", box, caption), CopyBox)};
    // The pointer itself marks whether a box was copied; the name is read only once it is known to
    // be set.
    if (const auto& clipboard = Copy_FXBox)
        items << item(QStringLiteral("Paste FX Box ") + clipboard->NameX[0].trimmed(), PasteBox);
    else
        items << item(QStringLiteral("Paste FX Box "), PasteBox, false);
    items << item(QStringLiteral("Paste FX Box from other FX Chains"), PasteFromChains) << Menu_Module::Separator;
    // A chain of 16 boxes is full: no insertion is offered.
    if (n < MaxBoxes)
        items << item(QStringLiteral("Insert FX Box before..."), InsertBefore)
              << item(QStringLiteral("Insert FX Box after..."), InsertAfter) << Menu_Module::Separator;
    // The box index counts from 0, so in a chain of three boxes, box 2 gets Move Up but not Move
    // Down, because 2 < 2 fails.
    items << item(boxEntry("Remove", box, caption), RemoveBox, n >= 2) << Menu_Module::Separator
          << item(QStringLiteral("Move Up"), MoveUp, box >= 1) << item(QStringLiteral("Move Down"), MoveDown, box < n - 1);
    return items;
}

QList<MenuItem> ChainEditItems()
{
    QList<MenuItem> items{item(QStringLiteral("Copy FX Chain"), CopyChain)};
    // The same emptiness test as in PasteFXChain, so the entry is enabled only when there is text
    // to paste.
    items << item(QStringLiteral("Paste FX Chain "), PasteChain, !Copy_Module::Copy_FXChain[0].isEmpty());
    items << Menu_Module::Separator << item(QStringLiteral("Import FX Box"), ImportBox);
    return items;
}

QList<MenuItem> ChainFileItems()
{
    return {item(QStringLiteral("Save FX Chain As..."), SaveChain), item(QStringLiteral("Load FX Chain "), LoadChain)};
}

void InsertFX(int position) { Master_Module::COM_FXBOXInsert(ObjectModule::Cur_Chain, position); }

void RemoveFX(int box)
{
    // The delete command goes first so that the chain asked for next is meant to be the shortened
    // one; the local image is not touched here.
    Master_Module::COM_FXBOXdelete(ObjectModule::Cur_Chain, box);
    DumpReq_Module::ASK_FX_CHAIN(0, Declaration_Module::CUR_CHANNEL, ObjectModule::Cur_Chain);
}

void CopyFXChain(int slot) { M_BAR_PN::ShowRecR(M_BAR_PN::CodeCopyFXChain, RecKind::EditedChain, slot, 0, slot); }

void PasteFXChain(int slot)
{
    const QByteArray& text = Copy_Module::Copy_FXChain[0];
    FXChainClass* chain = Declaration_Module::ChainInSlot(slot);
    // Checked again here because the handler can be called without the menu, and the slot may hold
    // no chain even when the clipboard is filled.
    if (text.isEmpty() || !chain)
        return;
    // The image must take the copied text before the send below, which is made from this same
    // chain object.
    chain->U_Format_FXC(text);
    // Sent as the file load sends a chain to the edit buffer: under number 0.
    // The slot is no stored chain's number, and a send under it would
    // overwrite the user's stored chain of that number.
    chain->Send_FX(0, slot, true);
}

void HandlerChainEdit(int tag, int slot)
{
    // Tags are unique only within one menu: 1 is CopyChain here but InsertBefore in the box menu,
    // so a choice must go to the handler of its own menu.
    switch (tag) {
    case CopyChain:
        CopyFXChain(slot);
        break;
    case PasteChain:
        PasteFXChain(slot);
        break;
    default:
        // "Import FX Box" knows no box position to import into: no action.
        break;
    }
}

void PopFX_ChainEdit(int slot, int x, int y)
{
    // A result of 0 means nothing was chosen, which is why no menu tag may be 0.
    const int chosen = Menu_Module::ShowItems(ChainEditItems(), x, y);
    if (chosen != 0)
        HandlerChainEdit(chosen, slot);
}

} // namespace FX_menu_Module
