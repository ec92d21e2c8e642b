#pragma once

#include "app/ViewSlot.h"

#include <QByteArray>

#include <functional>

// What the receive engine hands the master buffers window (DebMst; open flag
// Debug_Module::DebMst_ON; no Edit-menu code): the master's segments as they
// arrive, unpacked, each on its own pair. The window installs its slot while
// it is open.
namespace DebMstView {

struct Hooks {
    // The volume and pan segment (part 3).
    std::function<void(const QByteArray&)> ShowVOLP;
    // The MIDI segment (part 0).
    std::function<void(const QByteArray&)> ShowMIDI;
    // The edit segment (part 2).
    std::function<void(const QByteArray&)> ShowEDIT;
};

inline ViewSlot<Hooks> Slot;

} // namespace DebMstView
