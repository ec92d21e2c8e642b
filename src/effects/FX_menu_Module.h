#pragma once

#include "main/Menu_Module_Items.h"

#include <QList>
#include <QString>

// The menus of the FX chain window: the pop-up menu of one effect box (copy,
// paste, paste from another stored chain, insert, remove, move) and the
// chain's Edit and File menus. Every change of the chain's structure is a
// command to the keyboard's edit slot, after which the chain is read back,
// so the rack always shows what the keyboard holds. The menus are built
// afresh as data at each opening, from the box count of the chain as last
// received and from the clipboards; the handlers take a choice by its tag.
namespace FX_menu_Module {

// The tags of the box pop-up menu.
enum BoxTag : int {
    InsertBefore = 1,
    RemoveBox = 2,
    CopyBox = 3,
    PasteBox = 4,
    InsertAfter = 5,
    PasteFromChains = 35,
    MoveUp = 40,
    MoveDown = 41,
};
// The tags of the chain Edit menu.
enum ChainEditTag : int { CopyChain = 1, PasteChain = 2, ImportBox = 3 };
// The tags of the chain File menu.
enum ChainFileTag : int { SaveChain = 1, LoadChain = 2 };

// The box pop-up menu for box index `box` (shown from 1) of the chain in the
// edited slot; caption is the box's name as its unit shows it. No insertion
// entries at 16 boxes, the removal disabled for the only box, Move Up for
// the first and Move Down for the last; "Paste FX Box " disabled with
// nothing after it while no box has been copied.
QList<Menu_Module::MenuItem> BoxItems(const QString& caption, int box);
// "Copy FX Chain", "Paste FX Chain " (disabled until a chain was copied),
// "-", "Import FX Box".
QList<Menu_Module::MenuItem> ChainEditItems();
// "Save FX Chain As...", "Load FX Chain ".
QList<Menu_Module::MenuItem> ChainFileItems();

// The keyboard inserts an empty box at that position of the edited chain and,
// once it has acknowledged, the chain is asked for again; a position of 16 or
// more sends nothing.
void InsertFX(int position);
// The keyboard deletes the box of the edited chain, and the chain is asked
// for again at once.
void RemoveFX(int box);

// The chain in the edited slot onto the chain clipboard: the progress panel
// reads it from the keyboard and, once it has arrived, it becomes the only
// clipboard entry. Returns when the panel has closed.
void CopyFXChain(int slot);
// The copied chain into the slot's local image and from there to the
// keyboard's edit buffer through a new send queue; nothing without a copy.
void PasteFXChain(int slot);

// Runs a chosen entry of each menu. A tag that names no action (0 among
// them) does nothing. The box menu's structure changes mark the chain as
// changed (FX_Module::FXCHANGED); the copies and the chain paste do not.
void HandlerBox(int tag, int slot, int box);
void HandlerChainEdit(int tag, int slot);
void HandlerChainFile(int tag, int slot);

// Each shows its menu at the screen point and runs the choice; closing the
// menu without a choice does nothing.
void PopUpFXChainBev(const QString& caption, int slot, int box, int x, int y);
void PopFX_ChainEdit(int slot, int x, int y);
void PopFX_ChainFile(int slot, int x, int y);

} // namespace FX_menu_Module
