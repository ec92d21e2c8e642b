#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QString>
#include <QWidget>

#include <vector>

class MixerNQ4Class;

// The "Channel Mixer": the sixteen MIDI channels side by side in its one
// panel `Mix`. Every activation asks the keyboard for the master volume and
// pan block and then walks the sixteen channels' common blocks, unless
// another window said the channels are still current (MixerPView::DISREC:
// only the volume and pan) or a mixer command opened a window and comes back
// (Mix_Module::LoadON: nothing at all). While it is open (open flag
// Declaration_Module::MixerP_Win) the core reaches its strips through
// MixerPView::Slot.
class MixerP : public ViewWindow<QWidget>, public SharedWindow<MixerP> {
    Q_OBJECT
public:
    // Shows the window, opening it first when needed, in front.
    static void showMe();

    MixerNQ4Class* Mix = nullptr;

    // Loads a mixer file into all sixteen channels.
    void LoadMIXER();
    // Nothing: kept for the callers that hand the window the decoded blocks.
    void UpdateVolpT(const std::vector<int>& values);
    void UpdateEditT(const std::vector<int>& values);

    void Event_Activate();
    // Returns whether the key was used.
    bool Event_KeyDown(const QString& key);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class SharedWindow<MixerP>;
    MixerP();
    void Event_Open();
};
