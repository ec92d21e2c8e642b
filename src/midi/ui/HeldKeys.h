#pragma once

// The held character keys come from the key presses and releases the whole
// application sees: an application-wide filter passes them to
// MidiSetupTimers, which answers whether a key is down. When the application
// loses the keyboard (it is no longer the active one) every key counts as
// released, so no computer-key note outlives it. Installed once at start-up;
// installing again does nothing.
namespace HeldKeys {

void Install();
// Whether the filter is in place.
bool Installed();

} // namespace HeldKeys
