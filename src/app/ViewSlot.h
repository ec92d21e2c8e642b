#pragma once

#include <utility>

// The one way the core reaches a window: the window owns a slot holding one
// struct of hooks, installs its hooks while it exists and removes them when
// it goes; the core calls only what is installed. A hook the slot does not
// hold does nothing.
template <typename Hooks>
class ViewSlot {
public:
    // The owner is whoever installs (a window's this); only it can remove the
    // hooks again, so a window being torn down after its successor was
    // created cannot unhook the successor.
    void install(const void* owner, Hooks hooks)
    {
        owner_ = owner;
        hooks_ = std::move(hooks);
    }
    void remove(const void* owner)
    {
        if (owner_ == owner)
            clear();
    }
    void clear()
    {
        owner_ = nullptr;
        hooks_ = Hooks{};
    }
    bool installed() const { return owner_ != nullptr; }
    // Whether the installed hooks have this one: slot.has(&Hooks::X).
    template <typename Hook>
    bool has(Hook Hooks::*hook) const
    {
        return static_cast<bool>(hooks_.*hook);
    }
    const void* owner() const { return owner_; }

    // A copy of the installed hooks (empty ones when none is installed): a
    // hook may close its view, which removes the hooks while they still run.
    Hooks current() const { return hooks_; }

    // Runs one hook, when the installed hooks have it: slot.run(&Hooks::X, ...).
    template <typename Hook, typename... Args>
    void run(Hook Hooks::*hook, Args&&... args) const
    {
        const auto call = hooks_.*hook;
        if (call)
            call(std::forward<Args>(args)...);
    }

private:
    const void* owner_ = nullptr;
    Hooks hooks_{};
};
