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
