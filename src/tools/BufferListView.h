#pragma once

#include "app/ViewSlot.h"

#include <QByteArray>

#include <functional>

// What the receive engine hands the four buffer list windows: each lists
// the block its name belongs to, unpacked, every time the keyboard sends
// one while the window is open. DebDW6 (open flag Debug_Module::DebDw6_ON)
// the organ-mode block, DebPcomm (DebPcomm_ON) the program common block,
// DebFX (DebFX_ON) the chain block of the effects chain being edited,
// DebEXTRA (DebExtra_ON) the program's extra block. None has an Edit-menu
// code of its own. Each window installs its slot while it is open.
namespace BufferListView {

struct Hooks {
    // Lists the buffer beside the one listed before and marks where they
    // differ.
    std::function<void(const QByteArray&)> ShowMB;
};

inline ViewSlot<Hooks> DebDW6;
inline ViewSlot<Hooks> DebPcomm;
inline ViewSlot<Hooks> DebFX;
inline ViewSlot<Hooks> DebEXTRA;

} // namespace BufferListView
