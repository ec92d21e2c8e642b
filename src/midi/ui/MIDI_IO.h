#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "midi/ui/PortList.h"

#include <QWidget>

#include <array>
#include <memory>

class SpokenFocus;

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;

// The MIDI set-up window "MIDI Setup": the instrument input, the output and
// the controller keyboard's input, the connection status, the on-screen
// piano's channel and velocity, the stored traffic-filter switches and the
// object transfers' slice sizes. It keeps no data of its own: every control
// shows and sets a module property. The timers that serve the whole editor
// live in MidiSetupTimers, so this window can come and go freely.
class MIDI_IO : public ViewWindow<QWidget>, public SharedWindow<MIDI_IO> {
    Q_OBJECT
public:
    MIDI_IO();
    ~MIDI_IO() override;

    // The filter switches' boxes, in the order of their flags (see M_Open).
    enum Filter { Notes, CC, Prg, Sysex, Clock, Update, OutNotes, OutCC, OutSysex, OutClock, OutMidiIn, Filters };

    void M_Open();
    // Every time the window comes to the front: the piano settings, the
    // enable box, the ports listed again, the slice sizes, then the
    // connection check.
    void M_Activate();
    // Fills the three port lists and selects the current ports; connects
    // nothing.
    void DisplayDevices();
    // Switches the controller keyboard's input to a row of cbk (-1: none),
    // or off.
    void SetMIDIControlPort(int port);

    QTabWidget* TabP = nullptr;
    QLabel* Stat = nullptr;
    QPushButton* Welcl = nullptr;
    QPushButton* Gtt = nullptr;
    QCheckBox* MCEnable = nullptr;
    PortList* cbk = nullptr;
    PortList* cbi = nullptr;
    PortList* Cbo = nullptr;
    QComboBox* MIDIBox = nullptr;
    QSlider* SliderVol = nullptr;
    QLabel* LabVol = nullptr;
    std::array<QCheckBox*, Filters> FilterBoxes{};
    // Captions 5 to 10 at their own index; 0 to 4 stay empty.
    std::array<QLabel*, 11> Captions{};
    QComboBox* ChunkIN = nullptr;
    QComboBox* ChunkOUT = nullptr;
    QPushButton* Welcl1 = nullptr;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildPorts(QWidget* page);
    void buildController(QWidget* page);
    void buildFilters(QWidget* page);
    void buildSizes(QWidget* page);
    void cbiChanged();
    void CboChanged();
    void cbkChanged();
    void MCEnableChanged();
    // Someone working by ear hears each place Tab reaches, each change the
    // keys make there with its new value, and the connection line as the
    // check it runs is answered.
    void speakChanges();
    void speakConnection(const QString& text);
    std::unique_ptr<SpokenFocus> spokenPlaces_;
};
