#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "tools/BufferListView.h"

#include <QByteArray>
#include <QWidget>

#include <vector>

class ListPair;
class QLabel;

// The four buffer list windows, alike but for the table of their layouts and
// marks: each lists the buffers it is handed byte by byte in its list pair,
// and marks in its status line where the last two differ. The window goes
// with everything it listed when it closes.
class BufferListWindow : public ViewWindow<QWidget> {
public:
    struct Member {
        const char* name;
        const char* title;
        int width;
        int secondListLeft;
        QPoint scrollBar;
        int statusWidth;
        // The organ-mode window marks the first differing index alone, the
        // others every one.
        bool firstMarkOnly;
        // The extra block window titles each listing with its size and the
        // tick count.
        bool titlesListing;
    };

    void ShowMB(const QByteArray& buffer);
    void ShowBT(const std::vector<int>& values);

    ListPair* pair = nullptr;
    QLabel* stat = nullptr;

protected:
    BufferListWindow(const Member& member, bool& openFlag, ViewSlot<BufferListView::Hooks>& slot);

private:
    const Member& member_;
};

class DebDW6 : public BufferListWindow, public SharedWindow<DebDW6> {
public:
    DebDW6();
    static void ShowShared();
};

class DebPcomm : public BufferListWindow, public SharedWindow<DebPcomm> {
public:
    DebPcomm();
    static void ShowShared();
};

class DebFX : public BufferListWindow, public SharedWindow<DebFX> {
public:
    DebFX();
    static void ShowShared();
};

class DebEXTRA : public BufferListWindow, public SharedWindow<DebEXTRA> {
public:
    DebEXTRA();
    static void ShowShared();
};
