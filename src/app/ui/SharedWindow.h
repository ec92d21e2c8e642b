#pragma once

#include <QPointer>
#include <qnamespace.h>

class QWidget;

namespace DesktopSeams {
void cameToFront(QWidget& window);
}

// One shared instance per window class, created on first use. A window that
// deletes itself on close is created afresh on its next use; one that only
// hides keeps its state.
template <typename W>
class SharedWindow {
public:
    static W& instance()
    {
        if (!instance_)
            instance_ = new W;
        return *instance_;
    }
    // The instance as a window that belongs to owner (none when owner is
    // null). A window opened from a modal window must belong to it: the
    // modal run turns away the input of every window but its own. It stays a
    // window of its own, and goes with its owner.
    static W& instanceOwnedBy(QWidget* owner)
    {
        W& window = instance();
        if (window.parentWidget() != owner)
            window.setParent(owner, window.windowFlags() | Qt::Window);
        return window;
    }
    // The instance when one exists, else nullptr; never creates one.
    static W* existing() { return instance_.data(); }

    // Shows the window above the others, as the active window: the window
    // the user works in from now on, also where the window system has not
    // activated it yet when a box or a modal window of the code that showed
    // it opens, and gives the activation back.
    void showInFront()
    {
        W& window = static_cast<W&>(*this);
        window.show();
        window.raise();
        window.activateWindow();
        DesktopSeams::cameToFront(window);
    }

protected:
    // The instance, running the window's Event_Open when it is created: once
    // the instance is known, since an opening that yields to the event loop
    // may meet another use of the window there.
    static W& openedInstance()
    {
        const bool fresh = !instance_;
        W& window = instance();
        if (fresh)
            window.Event_Open();
        return window;
    }

private:
    static inline QPointer<W> instance_;
};
