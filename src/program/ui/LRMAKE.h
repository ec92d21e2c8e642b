#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QList>
#include <QWidget>

#include <array>

class Button_Class;
class ParameterLAYM;

// The group level window: one control moves the level of every layer of a
// program by the same amount, measured from the levels the layers had when
// the window last took its reference. Each new level is stored, shown and
// sent like any layer edit. The window keeps the channel it took its
// reference from, so a channel change never lets a turn set one program's
// layers from another program's levels.
class LRMAKE : public ViewWindow<QWidget>, public SharedWindow<LRMAKE> {
    Q_OBJECT
public:
    enum Button { ReceiveButton = 0, WriteButton = 1, KeymapsButton = 2, ControlButton = 3 };

    LRMAKE();

    // Takes the reference from the current channel's program (layers 0 to
    // lastLayer) with the control at 0, asks the keyboard for that program
    // and shows the window.
    void ShowSelf(int lastLayer);
    // Asks the keyboard for the window's program.
    void ReceiveData();
    // Takes one layer's level, as the program now holds it, into the
    // reference, with the control where it stands.
    void UpdateControls(int layer);
    // The channel whose program the window moves.
    int channel() const { return channel_; }

    int CCount = 0;
    std::array<Button_Class*, 4> ButC{};
    ParameterLAYM* ParLM = nullptr;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ButC_Click(int index);
    void ParLM_ValueChanged(int value);
    void ParLM_GroupChanged(const QList<int>& values);
    // The level of a layer of the window's program.
    int levelOf(int layer) const;
    int channel_ = 0;
};
