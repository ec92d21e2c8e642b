#pragma once

#include "app/ViewSlot.h"

#include <functional>

// What the widget-free code reaches of the song chooser (SongSelect) while it
// is open.
namespace SongSelectView {

struct Hooks {
    // GridShowType(99): every song of the store listed again, by name (after
    // a song was deleted anywhere).
    std::function<void()> ShowAllByName;
};

inline ViewSlot<Hooks> Slot;

} // namespace SongSelectView
