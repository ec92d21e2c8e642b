#pragma once

#include <QPointer>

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
    // The instance when one exists, else nullptr; never creates one.
    static W* existing() { return instance_.data(); }

private:
    static inline QPointer<W> instance_;
};
