#pragma once

#include "app/ViewSlot.h"

#include <QCloseEvent>
#include <QEvent>

#include <functional>
#include <type_traits>

namespace App {
void FRM_FunctionSet(int code);
}

// What every window that the core reaches does alike, written once: its
// open flag (the variable the rest of the editor reads) is set when it shows
// and cleared when a close is accepted, when the program hides it (a dialog
// that is done) or when it goes (a window the system minimises stays open); its hooks sit in its view
// slot, with the window as their owner, for as long as it exists; and its
// Edit-menu code is reported whenever it becomes the active window. A window
// derives from ViewWindow<QWidget> (or QDialog, QMainWindow), says in its
// constructor which of these are its own, and leaves the rest to this base.
// A window that handles event() itself passes the events on to this base.
template <typename Base>
class ViewWindow : public Base {
public:
    using Base::Base;
    ~ViewWindow() override
    {
        if (removeHooks_)
            removeHooks_();
        // Only a window that is still open clears the flag: a successor may
        // already be open when a closed window is finally deleted.
        setOpen(false);
    }

protected:
    // The window's open flag: 1 (or true) while it is open, 0 (false) else.
    template <typename Flag>
    void bindOpenFlag(Flag& flag)
    {
        static_assert(std::is_same_v<Flag, int> || std::is_same_v<Flag, bool>);
        setOpen_ = [&flag](bool open) { flag = Flag(open ? 1 : 0); };
    }
    // Installs the window's hooks in its slot now; they go with the window.
    template <typename Hooks>
    void bindView(ViewSlot<Hooks>& slot, Hooks hooks)
    {
        slot.install(this, std::move(hooks));
        removeHooks_ = [&slot, owner = static_cast<const void*>(this)] { slot.remove(owner); };
    }
    // The code that the Edit menu is set up for while the window is active.
    void bindEditMenu(int code) { editCode_ = code; }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            setOpen(true);
        if (event->type() == QEvent::WindowActivate && editCode_ >= 0)
            App::FRM_FunctionSet(editCode_);
        const bool handled = Base::event(event);
        // After the window's own close handler: a close it refused keeps the
        // window open.
        if (event->type() == QEvent::Close && event->isAccepted())
            setOpen(false);
        if (event->type() == QEvent::Hide && !event->spontaneous())
            setOpen(false);
        return handled;
    }

private:
    void setOpen(bool open)
    {
        if (setOpen_ && (open || open_))
            setOpen_(open);
        open_ = open;
    }

    std::function<void(bool)> setOpen_;
    bool open_ = false;
    std::function<void()> removeHooks_;
    int editCode_ = -1;
};
