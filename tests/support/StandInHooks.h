#pragma once

#include "app/ViewSlot.h"

#include <utility>

// Widget-free tests stand in for a window the core reaches by setting hooks in
// its slot one at a time, keeping the hooks already set; removing the owner's
// hooks (slot.remove(owner)) takes the stand-in down.
template <typename Hooks, typename Hook, typename Function>
void setStandInHook(ViewSlot<Hooks>& slot, const void* owner, Hook Hooks::*member, Function&& hook)
{
    Hooks hooks = slot.owner() == owner ? slot.current() : Hooks{};
    hooks.*member = std::forward<Function>(hook);
    slot.install(owner, std::move(hooks));
}

// A stand-in for a window that is open or closed: an open one holds the
// hooks, a closed one holds none (its slot is empty, as a closed window's is).
template <typename Hooks>
void setStandInOpen(ViewSlot<Hooks>& slot, const void* owner, const Hooks& hooks, bool open)
{
    if (open)
        slot.install(owner, hooks);
    else
        slot.remove(owner);
}
