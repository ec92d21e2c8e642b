#pragma once

#include <QByteArray>

#include <functional>
#include <utility>

// The views that follow what the keyboard plays and sends: the capture
// windows, the note indicators, the on-screen piano, the pattern editors, the
// controller panels and the organ-mode window. A view installs its hooks here
// while it exists and removes them when it goes; the sorter and the
// controller follow-up call only what is installed (and only while the view's
// open flag says it is open), so the core never reaches a window directly.
template <typename Hooks>
class FollowerSlot {
public:
    // The owner is whoever installs (a window's this); only it can remove the
    // hooks again, so a window being torn down after its successor was
    // created cannot unhook the successor.
    void install(const void* owner, Hooks hooks)
    {
        owner_ = owner;
        hooks_ = std::move(hooks);
    }
    void remove(const void* owner)
    {
        if (owner_ == owner)
            clear();
    }
    void clear()
    {
        owner_ = nullptr;
        hooks_ = Hooks{};
    }
    bool installed() const { return owner_ != nullptr; }

    // A copy of the installed hooks (empty ones when none is installed): a
    // hook may close its view, which removes the hooks while they still run.
    Hooks current() const { return hooks_; }

private:
    const void* owner_ = nullptr;
    Hooks hooks_{};
};

namespace MidiFollowers {

using ValueHook = std::function<void(int)>;

// The on-screen piano: keys drawn held or released (note number) and the
// modulation and pitch wheels shown (0..127); all only draw, nothing is sent.
struct PianoHooks {
    ValueHook NoteON;
    ValueHook NoteOFF;
    ValueHook SetModWheel;
    ValueHook SetPitchWheel;
};

// The step control of a pattern editor: whether its step entry by key is
// switched on, and setting the current step from a played note.
struct PatternStepHooks {
    std::function<bool()> StepEntryByKey;
    ValueHook SetByKey;
};

// A controller panel (sliders or knobs), bound to one MIDI channel.
struct ControllerPanelHooks {
    // The panel's channel (the Channel of its first control).
    std::function<int()> Channel;
    // Writes a control's stored value without painting it (control index,
    // value).
    std::function<void(int, int)> StoreValue;
    // Stores a control's value and paints it at once (control index, value).
    std::function<void(int, int)> SetValue;
    // Starts the panel's one-shot 10 ms repaint timer.
    std::function<void()> StartTimCC;
};

// The organ-mode editor window of the current channel.
struct OrganWindowHooks {
    // Shows one organ parameter again from the current channel's values.
    ValueHook Par_SetValueK;
    // Shows one percussion or key-click parameter in the percussion panel.
    ValueHook Percus_SetValue;
    // Marks a drawbar for the window's deferred repaint.
    ValueHook SetPending;
    // Starts the window's one-shot 10 ms repaint timer.
    std::function<void()> StartTimCC;
};

// The key-range and velocity-range capture windows: a played key, a played
// velocity.
inline FollowerSlot<ValueHook> NoteCatch;
inline FollowerSlot<ValueHook> VeloCatch;
// The note indicators and the played-note window, drawn from the note timer
// (channel, note).
inline FollowerSlot<std::function<void(int, int)>> NoteIndicator;
inline FollowerSlot<PianoHooks> VPiano;
inline FollowerSlot<PatternStepHooks> PatShiftEdit;
inline FollowerSlot<PatternStepHooks> ArpSelect;
inline FollowerSlot<ControllerPanelHooks> CC_Sliders;
inline FollowerSlot<ControllerPanelHooks> CC_Knobs;
inline FollowerSlot<OrganWindowHooks> DW6Win;
// Sees every complete system-exclusive message as it goes to the receive
// engine (the traffic monitor).
inline FollowerSlot<std::function<void(const QByteArray&)>> ReceivedSysex;

// Unhooks every view.
void RemoveAll();

} // namespace MidiFollowers
