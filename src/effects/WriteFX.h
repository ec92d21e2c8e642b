#pragma once

#include <QString>

#include <functional>

// The effects-chain write dialog's part that needs no window: its status text
// and the fetch of a stored chain that runs with the dialog's own progress
// bar and close timer. The dialog installs both entries when it opens.
namespace WriteFX {

// The dialog's status text.
inline QString Stat;

// Shows a new status text in the open dialog.
using StatusFn = std::function<void(const QString& text)>;
void setStatusShown(StatusFn fn);

// Hands the dialog's progress bar, status text and close timer to the
// object-transfer engine and starts fetching the stored objects of that type
// from first to last; returns at once, the close timer fires at the end.
using FetchFn = std::function<void(int objectType, int first, int last)>;
void setFetch(FetchFn fn);

// Sets the status text and shows it in the dialog when one is installed.
void SetStat(const QString& text);

// Starts the fetch through the installed dialog; nothing without one.
void FetchStored(int objectType, int first, int last);

} // namespace WriteFX
