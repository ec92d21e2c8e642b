#pragma once

#include "app/ColClass.h"

#include <QByteArray>

#include <array>
#include <memory>

class QTimer;

// The receiving side: every packet from the keyboard's input is sorted here.
// Channel messages go to the views that follow them, system-exclusive bytes
// are collected until a whole message can go to the receive engine, and the
// controller follow-up keeps controller values and moves the controller
// panels and the organ-mode window.
namespace NQ4_MIDI_Module {

// Last value of every controller on every channel.
inline std::array<std::array<int, 128>, 16> CC_DATA{};
// Last bank-select LSB (controller 32) received on each channel.
inline std::array<int, 17> MIDI_bn{};
// Last program number received or sent on each channel.
inline std::array<int, 17> MIDI_Pr{};
// Received notes waiting for the note indicators: channel, note, velocity.
inline std::unique_ptr<ColClass> PRMC;
// Which indicator follows received notes: 0 none, 1 program common window,
// 2 multi editor window, 3 the main window's zone summaries.
inline int Accept_Note = 0;

// Carried in the settings file from run to run.
inline int GLOBAL_CHANNEL = 0;
inline int LocalON = 0;

// The system-exclusive message being collected (empty while none is) and the
// last complete one.
inline QByteArray MIDImex;
inline QByteArray MINM;

// Sorts one packet from the keyboard's input, as the back end delivers it.
// Channel messages (only the packet's first message) reach the views that
// follow them; every complete system-exclusive message goes to the receive
// engine.
void SysexFilter(const QByteArray& packet);

// A control change (status B0..BF, controller, value) received or just sent:
// the views that follow controllers catch up with it. Controller 0 (bank
// select MSB) goes nowhere.
void Accept_CC(const QByteArray& message);
// A program change (status C0..CF, program) received or just sent: recorded
// for its channel; in program mode the channel's edit buffer holds the
// stored program then (NQ4_Program_Setup_Module::Loaded_By_Keyboard, for a
// program the store can hold).
void Accept_PC(const QByteArray& message);
// Queues one note for the note indicators, which the note timer draws 10 ms
// later: a burst of notes costs one queue entry each and one drawing pass.
void Accept_NT(int channel, int note, int velocity);

// The one-shot 10 ms note timer and what it does when it fires: every queued
// note, oldest first, goes to the view that follows notes (MidiSetupTimers).
QTimer* TimerNTO();
void TimerNTO_Action();

// The controller follow-up: stores the value; while the organ-mode window is
// open the current channel's organ parameters that follow the controller take
// it, and the open knobs and sliders windows follow their channel. Controller 32
// only records the channel's bank.
void UpdateCCcontrols(int channel, int controller, int value);
// The organ parameters of the current channel that follow one controller:
// the drawbars and those the program's virtual parameter table assigns.
void UpdateDW6win_RT9(int controller, int value);
// Stores one drawbar (organ parameter 72..80) of the current channel.
void UpdateDW6DrawBar(int id, int value);
// While the controller knobs (sliders) window is open and its controls are on
// the channel, the knob (slider) bound to the controller takes the value,
// drawn at once or on macOS by the window's next tick; other controllers and
// channels move none.
void UpdateKnobs(int channel, int controller, int value);
void UpdateSliders(int channel, int controller, int value);

// The controllers bound to the slider panel's and the knob panel's controls,
// in control order.
inline constexpr std::array<int, 9> SliderControllers{12, 13, 22, 23, 24, 25, 26, 27, 28};
inline constexpr std::array<int, 12> KnobControllers{71, 72, 73, 79, 12, 13, 22, 23, 25, 26, 27, 28};

} // namespace NQ4_MIDI_Module
