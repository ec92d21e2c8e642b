#pragma once

#include "app/RequestSlot.h"

#include <QString>

// Opening the multi chooser (SetupSel; open flag
// Declaration_Module::SetupSel_Win; no Edit-menu code of its own) from the
// widget-free code: ShowMe hands the kind to the opener installed at
// start-up, which creates the window when it does not exist yet.
namespace SetupSelView {

struct Request {
    QString kind;
};
inline RequestSlot<Request> Opener;

inline void ShowMe(const QString& kind) { Opener.open({kind}); }

} // namespace SetupSelView
