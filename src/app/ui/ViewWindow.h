#pragma once

#include "app/Miscellaneous.h"
#include "app/ViewSlot.h"
#include "app/ui/WindowMenuBar.h"
#include "app/ui/WindowScrolling.h"
#include "platform/Dialogs.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QDialog>
#include <QEvent>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <type_traits>
#include <vector>

namespace App {
void FRM_FunctionSet(int code);
}

// The hooks a window holds in its view slots, its own and those of its
// panels, installed and removed together.
class ViewBindings {
public:
    // A panel of a window (a page, a strip) binds its hooks through the
    // window it sits in, so they follow the window's open flag as the
    // window's own do; a panel outside a window keeps them for as long as it
    // exists. The panel is their owner and removes them itself when it goes
    // (slot.remove(this)); a panel that went is never installed again.
    template <typename Hooks>
    static void bindPanelView(QWidget& panel, ViewSlot<Hooks>& slot, Hooks hooks)
    {
        const void* owner = &panel;
        const QPointer<QWidget> alive(&panel);
        Binding binding{[&slot, owner, alive, hooks] {
                            if (alive)
                                slot.install(owner, hooks);
                        },
                        [&slot, owner] { slot.remove(owner); }};
        auto* window = dynamic_cast<ViewBindings*>(panel.window());
        if (!window || window->holding_)
            binding.install();
        if (window)
            window->bindings_.push_back(std::move(binding));
    }

protected:
    struct Binding {
        std::function<void()> install;
        std::function<void()> remove;
    };
    ViewBindings() = default;
    ~ViewBindings() = default;
    ViewBindings(const ViewBindings&) = delete;
    ViewBindings& operator=(const ViewBindings&) = delete;

    void addBinding(Binding binding)
    {
        if (holding_)
            binding.install();
        bindings_.push_back(std::move(binding));
    }
    void installBindings()
    {
        holding_ = true;
        for (const Binding& binding : bindings_)
            binding.install();
    }
    void removeBindings()
    {
        holding_ = false;
        for (const Binding& binding : bindings_)
            binding.remove();
    }

private:
    std::vector<Binding> bindings_;
    // Whether the bindings are installed now.
    bool holding_ = true;
};

// What every window of the editor does alike, written once: its open flag
// (the variable the rest of the editor reads) is set while it is open and
// cleared when it closes or goes; its hooks sit in its view slots, with the
// window as their owner; and its Edit-menu code is reported whenever it
// becomes the active window. A window derives from ViewWindow<QWidget> (or
// QDialog, QMainWindow), says in its constructor which of these are its own,
// and leaves the rest to this base. A window that handles event() itself
// passes the events on to this base.
//
// A window with an open flag holds its hooks, and its panels' hooks, exactly
// while it is open, so an empty slot means the window is closed and the core
// never tests the flag beside the slot: the hooks are installed whenever the
// window opens and removed whenever it closes. A window without a flag holds
// them for as long as it exists.
template <typename Base>
class ViewWindow : public Base, public ViewBindings {
public:
    using Base::Base;
    ~ViewWindow() override
    {
        // Only a window that is still open clears the flag: a successor may
        // already be open when a closed window is finally deleted.
        setOpen(false);
        removeBindings();
        // A bar of the window's own outlives it, for the next window, which
        // finds its commands live.
        if (modalRuns_ > 0)
            WindowMenuBar::HoldCommands(*this, false);
        if (ownBar_)
            WindowMenuBar::Release(*this, *ownBar_);
    }

protected:
    // bindMenuBar's default: the code bound by bindEditMenu.
    static constexpr int BoundEditCode = -2;

    // When the window counts as open.
    enum class OpenWhile {
        // From each show until it closes or the program hides it (a dialog
        // that is done); a window the system minimises stays open.
        Shown,
        // From its first show until it closes: the program may hide it and
        // show it again.
        ShownUntilClosed,
        // From its creation until it closes, shown or hidden: every refresh
        // reaches a window that exists.
        Created,
    };

    // The window's open flag: 1 (or true) while it is open, 0 (false) else.
    template <typename Flag>
    void bindOpenFlag(Flag& flag, OpenWhile rule = OpenWhile::Shown)
    {
        static_assert(std::is_same_v<Flag, int> || std::is_same_v<Flag, bool>);
        setFlag_ = [&flag](bool open) { flag = Flag(open ? 1 : 0); };
        rule_ = rule;
        if constexpr (std::is_base_of_v<QDialog, Base>) {
            // A dialog that is done closes, whether it was ever shown or only
            // run through the dialog seam.
            QObject::connect(this, &QDialog::finished, this, [this] { setOpen(false); });
        }
        if (rule == OpenWhile::Created)
            setOpen(true);
        else if (!open_)
            removeBindings();
    }
    // Puts the window's hooks in a slot: at once, or with a bound open flag
    // whenever the window is open; they go with the window.
    template <typename Hooks>
    void bindView(ViewSlot<Hooks>& slot, Hooks hooks)
    {
        const void* owner = this;
        addBinding({[&slot, owner, hooks] { slot.install(owner, hooks); }, [&slot, owner] { slot.remove(owner); }});
    }
    // The code that the Edit menu is set up for while the window is active.
    void bindEditMenu(int code) { editCode_ = code; }
    // The application's menu bar stays visible over this window: on Linux and
    // Windows the window carries it itself (see WindowMenuBar), its Edit items
    // serving the window of editCode (by default the code bound by
    // bindEditMenu; a window without one has the Edit items of whatever window
    // the Edit menu serves). The bar comes as the window is first laid out.
    void bindMenuBar(int editCode = BoundEditCode)
    {
        menuBar_ = true;
        menuBarCode_ = editCode;
    }
    // The window carries a bar of its own instead of the application's, one
    // that outlives the window (not owned): on Linux and Windows above its
    // content as bindMenuBar's bar, on macOS as the bar the system shows
    // while the window is active. The bar comes as the window is first laid
    // out.
    void bindMenuBar(QMenuBar& own) { ownBar_ = &own; }
    // The window may be made smaller than what it shows: its content keeps at
    // least `least` (empty: its size as the window is first laid out) and
    // scrolls (see WindowScrolling). The window lays its children out in
    // content()'s size, which is then larger than the window.
    void bindScrolling(QSize least = QSize())
    {
        scrolls_ = true;
        least_ = least;
    }
    // The area the window's children sit in: below the window's own menu bar,
    // else the window itself. Its size is the window's size without the bar,
    // or more where the content scrolls.
    QWidget& content() { return content_ ? *content_ : *this; }
    // Fixes the size of the window's content area: a window that changes its
    // own fixed size after it took its bar keeps the bar on top of it.
    void setFixedContentSize(int width, int height)
    {
        this->setFixedSize(width, height + WindowMenuBar::BarHeight(*this));
    }

    // Runs the window modally through the dialog seam; it is open from now
    // on, until it closes or is done. Returns the seam's result. While it
    // runs, its bar's commands are held (WindowMenuBar::HoldCommands); a run
    // inside a run of the same window ends with the outer one.
    int runModal()
    {
        setOpen(true);
        const QPointer<QWidget> self(this);
        if (modalRuns_++ == 0)
            WindowMenuBar::HoldCommands(*this, true);
        const int result = Dialogs::backend().runModal(this);
        if (self && --modalRuns_ == 0)
            WindowMenuBar::HoldCommands(*this, false);
        return result;
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Polish && ownBar_ && !content_)
            content_ = WindowMenuBar::AttachOwn(*this, *ownBar_);
        else if (event->type() == QEvent::Polish && menuBar_ && !content_)
            content_ = WindowMenuBar::Attach(*this, menuBarCode_ == BoundEditCode ? editCode_ : menuBarCode_);
        if (event->type() == QEvent::Polish && scrolls_ && !scrolling_) {
            content_ = WindowScrolling::Attach(*this, content_.data(), least_);
            scrolling_ = true;
        }
        // A bar that came with the window's first showing, in its modal run.
        if (event->type() == QEvent::Polish && modalRuns_ > 0)
            WindowMenuBar::HoldCommands(*this, true);
        if (content_ && event->type() == QEvent::ChildPolished)
            WindowMenuBar::Adopt(*this, *content_, static_cast<QChildEvent*>(event)->child());
        if (content_ && event->type() == QEvent::Resize) {
            WindowMenuBar::Fit(*this, *content_);
            if (scrolling_)
                WindowScrolling::Fit(*this, *content_, WindowMenuBar::BarHeight(*this));
        }
        if (event->type() == QEvent::Show) {
            // A window that no code places opens inside the screen's
            // available area, and is kept there once more when the window
            // system has given it its frame.
            if (!placed_ && this->isWindow()) {
                placed_ = true;
                if (Miscellaneous::PlaceOnScreen(this))
                    QMetaObject::invokeMethod(
                        this, [this] { Miscellaneous::KeepOnScreen(this); }, Qt::QueuedConnection);
            }
            setOpen(true);
        }
        if (event->type() == QEvent::WindowActivate && editCode_ >= 0)
            App::FRM_FunctionSet(editCode_);
        // A deferred delete ends the window inside the base's handler:
        // nothing of it may be touched after.
        if (event->type() == QEvent::DeferredDelete)
            return Base::event(event);
        // Only the window's own paint handler draws in the content area's
        // coordinates. The fill of its background comes before and covers the
        // window as it stands: shifted too, it would leave a strip one bar
        // tall under the bar unpainted.
        const bool wasPainting = painting_;
        painting_ = event->type() == QEvent::Paint;
        const bool handled = Base::event(event);
        painting_ = wasPainting;
        // After the window's own close handler: a close it refused keeps the
        // window open.
        if (event->type() == QEvent::Close && event->isAccepted())
            setOpen(false);
        if (event->type() == QEvent::Hide && !event->spontaneous() && rule_ == OpenWhile::Shown)
            setOpen(false);
        return handled;
    }

    void initPainter(QPainter* painter) const override
    {
        Base::initPainter(painter);
        if (content_ && painting_)
            WindowMenuBar::ShiftPainter(painter, *content_);
    }

private:
    void setOpen(bool open)
    {
        if (!setFlag_ || (!open && !open_))
            return;
        setFlag_(open);
        if (open != open_)
            open ? installBindings() : removeBindings();
        open_ = open;
    }

    std::function<void(bool)> setFlag_;
    OpenWhile rule_ = OpenWhile::Shown;
    bool open_ = false;
    int editCode_ = -1;
    bool menuBar_ = false;
    int menuBarCode_ = BoundEditCode;
    QPointer<QWidget> content_;
    QPointer<QMenuBar> ownBar_;
    bool scrolls_ = false;
    bool scrolling_ = false;
    QSize least_;
    bool placed_ = false;
    bool painting_ = false;
    // Modal runs of the window under way, one inside another.
    int modalRuns_ = 0;
};
