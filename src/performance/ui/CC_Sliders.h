#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>

class ParameterANY;
class QLabel;

// The "Controller Sliders": nine vertical sliders, A to I under the organ
// drawbar footages, each sending one fixed controller (NQ4_MIDI_Module::
// SliderControllers) on the window's own channel. The values live in
// NQ4_MIDI_Module::CC_DATA, which a slider move writes and a binding reads,
// so the knobs window and this one agree on a controller they share. While
// it is open (open flag Declaration_Module::CC_Sliders_Win) every control
// change on the sliders' channel, received or sent by any window, moves the
// slider of its controller through CCSlidersView::Slot. Nothing in the
// editor opens it.
class CC_Sliders : public ViewWindow<QWidget>, public SharedWindow<CC_Sliders> {
    Q_OBJECT
public:
    static constexpr int Sliders = 9;

    // The window, opened and shown first when there is none.
    static CC_Sliders& showMe();

    std::array<ParameterANY*, Sliders> ParS{};
    QLabel* CanH = nullptr;
    QLabel* MIDIbox = nullptr;
    QLabel* CanH1 = nullptr;
    QTimer TimCC;

    // Bound once, by the first activation.
    bool NoDump = false;
    int M_Channel = 0;

    void ParS_ValueChanged(int index, int value);
    // The channel pop-up at the box; never handles the press.
    bool MIDIbox_MouseDown();
    void TimCC_Action();
    void Event_Activate();
    // Returns whether the key was used: never.
    bool Event_KeyDown(const QString& key);
    // Nothing: nobody calls it.
    void Send_NRPN_LayerCC(int, int, int, int) {}
    // Every slider shows the stored value of its controller on M_Channel.
    void SetSliders();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class SharedWindow<CC_Sliders>;
    CC_Sliders();
    void Event_Open();
    void bindSliders(int channel);
};
