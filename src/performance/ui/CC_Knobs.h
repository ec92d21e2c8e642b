#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>

class Button_Class;
class ParameterQVS;

// The "Controller Knobs" window: twelve knobs, each bound to one fixed
// controller (NQ4_MIDI_Module::KnobControllers), that send a control change on
// the window's channel as they turn and record it in the controller store.
// Controllers arriving on the knobs' channel move them through
// CCKnobsView::Slot while the window is open (open flag
// Declaration_Module::CC_Knobs_Win). The first activation hands the current
// channel to the knobs and loads them from the store; the channel button
// chooses another. Escape closes; other keys play notes.
class CC_Knobs : public ViewWindow<QWidget>, public SharedWindow<CC_Knobs> {
    Q_OBJECT
public:
    // Shows the shared window centred on the screen, opening it first when
    // needed.
    static void showMe();

    static constexpr int KnobCount = 12;
    static const std::array<const char*, KnobCount> Captions;

    std::array<ParameterQVS*, KnobCount> ParS{};
    Button_Class* ButCH = nullptr;
    QTimer TimCC;

    bool NoDump = false;
    int M_Channel = 0;
    QImage Frame;
    int F_Left = 24;
    int F_Top = 24;
    int F_Width = 306;
    int F_Height = 290;

    // Every knob shows the store's value of its controller on M_Channel.
    void SetSliders();
    // Kept for its callers' shape; it does nothing.
    void Send_NRPN_LayerCC(int, int, int) {}

    void Event_Open();
    void Event_Activate();
    // Never reports the key as handled.
    bool Event_KeyDown(const QString& key);
    void ButCH_Click();
    void TimCC_Action();

private:
    friend class SharedWindow<CC_Knobs>;
    CC_Knobs();

    void ParS_ValueChanged(ParameterQVS& knob, int value);
    void setKnobChannels(int channel);
    void showChannel();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
