#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QWidget>

class Button_Class;
class GrandPiano_Class;
class LabelClass;
class ParameterP;
class QLabel;
class QSlider;

// The "Piano" window: a mouse keyboard with a pitch and a modulation wheel,
// choosers for the channel, the velocity and the keyboard's octave, a chord
// chooser and a sustain button. It plays on Key_Piano_Module::MIDI_CH and,
// while shown (open flag Key_Piano_Module::VPiano_Win), follows what arrives
// on that channel through VPianoView::Slot: received notes light its keys and
// received modulation and pitch bend move its wheels. Closing it only hides
// it, keeping its octave and wheels for the next showing; typed keys play
// the computer-key piano.
class VPiano : public ViewWindow<QWidget>, public SharedWindow<VPiano> {
    Q_OBJECT
public:
    // Shows the shared window, opening it first when needed, and activates it.
    static void showMe();

    // The note of the drawn keyboard's key 0: 36 at opening, set only by the
    // octave chooser (0, 12, ... 72).
    int BaseNote = 36;
    // What the hidden slider edits: 0 nothing (while it is being set), 1 the
    // channel, 2 the velocity, 3 the octave.
    int SlidMode = 0;

    ParameterP* SlidWh = nullptr;
    ParameterP* SlidMd = nullptr;
    GrandPiano_Class* GrandP = nullptr;
    Button_Class* SusBut = nullptr;
    QLabel* MIDIbox = nullptr;
    QLabel* LabVol = nullptr;
    QLabel* LabOct = nullptr;
    QLabel* LabChor1 = nullptr;
    LabelClass* LabChord = nullptr;
    QWidget* CTrans = nullptr;
    QSlider* Slid = nullptr;

    // A received note drawn down or up; nothing is sent.
    void NoteON(int note);
    void NoteOFF(int note);

    void Event_Open();
    void Event_Activate();
    // Esc hides the window; other control characters are left; any other key
    // plays the computer-key piano. True when the key was used.
    bool Event_KeyDown(const QString& key);
    void GrandP_Key_ON(int key);
    void GrandP_Key_OFF(int key);
    void SlidMd_ValueChanged();
    void SlidWh_ValueChanged();
    void SlidWh_MouseUp();
    void SusBut_Click();
    void LabChord_Click();
    // The label's chooser: the hidden slider set to its range and value and
    // shown.
    void ChooseWithSlider(QLabel* label);
    void Slid_ValueChanged(int value);
    // A wheel turn over the channel label; the turn is never used up.
    void MIDIbox_MouseWheel(int deltaY);
    // Places the keyboard and the controls right of it for the window's width.
    void LayoutForWidth(int width);

private:
    friend class SharedWindow<VPiano>;
    VPiano();

    void showChannel();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
