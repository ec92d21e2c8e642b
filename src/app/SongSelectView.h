#pragma once

#include "app/RequestSlot.h"
#include "app/ViewSlot.h"

#include <QString>

#include <functional>

// What the widget-free code reaches of the song chooser (SongSelect; open
// flag Declaration_Module::SongSelect_Win; no Edit-menu code of its own) while
// it is open.
namespace SongSelectView {

struct Hooks {
    // GridShowType(99): every song of the store listed again, by name (after
    // a song was deleted anywhere).
    std::function<void()> ShowAllByName;
    // After songs were received: the list shown again from the store in the
    // view it shows (a Found or A...Z list built anew, keeping the row
    // selected where it is still listed), and the library panel's bank side
    // the same.
    std::function<void()> Received;
};

inline ViewSlot<Hooks> Slot;

// Opening the chooser from the widget-free code: ShowMe hands the request to
// the opener installed at start-up, which creates the window when it does not
// exist yet.
struct Request {
    QString kind;
    int channel = 0;
    int zone = 0;
};
inline RequestSlot<Request> Opener;

inline void ShowMe(const QString& kind, int channel, int zone, int, int) { Opener.open({kind, channel, zone}); }

} // namespace SongSelectView
