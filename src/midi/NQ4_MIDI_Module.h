#pragma once

#include "app/ColClass.h"

#include <QByteArray>

#include <array>
#include <memory>

// The receiving side's state: controller values, bank selects and program
// numbers per channel, the received-note queue and which indicator follows
// received notes.
namespace NQ4_MIDI_Module {

// Last value of every controller on every channel.
inline std::array<std::array<int, 128>, 16> CC_DATA{};
// Last bank-select LSB (controller 32) received on each channel.
inline std::array<int, 17> MIDI_bn{};
// Last program number received or sent on each channel.
inline std::array<int, 17> MIDI_Pr{};
// Received notes waiting for the note indicators.
inline std::unique_ptr<ColClass> PRMC;
// Which indicator follows received notes: 0 none, 1 program common window,
// 2 multi editor window, 3 the main window's zone summaries.
inline int Accept_Note = 0;

// Carried in the settings file from run to run.
inline int GLOBAL_CHANNEL = 0;
inline int LocalON = 0;

// The system-exclusive message being collected and the last complete one.
inline QByteArray MIDImex;
inline QByteArray MINM;

} // namespace NQ4_MIDI_Module
