#pragma once

#include "app/ViewSlot.h"

#include <QByteArray>
#include <QString>

#include <functional>

// What the receive engine hands the arpeggiator buffer window (DebARP; open
// flag Debug_Module::DebArp_ON, from its showing until it closes; no
// Edit-menu code): the arpeggiator block of a channel's edited program each
// time the keyboard sends one. The window installs its slot while it is open.
namespace DebARPView {

struct Hooks {
    // Lists the buffer in the pair "From Edit Buffer", with the text before
    // its size in the window's status line while it lists.
    std::function<void(const QByteArray& buffer, const QString& text)> ShowMB;
};

inline ViewSlot<Hooks> Slot;

} // namespace DebARPView
