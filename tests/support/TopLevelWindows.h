#pragma once

#include <functional>

class QWidget;

// Taking down the windows a test leaves. The application's list of top-level
// widgets holds more than the windows a test opened: the toolkit's own popups
// (a combo box's list, a menu) and the windows that belong to another window
// are in it too, each kept by its owner through a plain pointer. A test that
// deleted one of those from outside would leave its owner pointing at freed
// memory, and the owner's own close, as it goes, would then reach it.
namespace TopLevelWindows {

// Sends each top-level widget that which picks (every one when none is
// given) its close, as its close box would. A close may close or delete
// other windows: one that went before its turn is passed over.
void CloseEach(const std::function<bool(const QWidget&)>& which = {});

// Lets every window that went on its close go now, so that the next use of a
// shared window makes a new one.
void DropClosed();

// Deletes every top-level widget that belongs to no other widget, those that
// only hide on closing included; each one that belongs to another goes with
// its owner.
void DeleteOwnerless();

} // namespace TopLevelWindows
