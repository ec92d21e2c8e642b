#include "midi/NQ4_MIDI_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Win_Manage_Module.h"
#include "midi/MidiBytes.h"
#include "midi/MidiFollowers.h"
#include "midi/MidiSetupTimers.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "midi/SysexCollector.h"
#include "performance/Key_Piano_Module.h"
#include "performance/VPianoView.h"
#include "tools/TrafficLog.h"

#include <QTimer>

namespace NQ4_MIDI_Module {

namespace {

// A channel message as the views take it: byte 1 the status, bytes 2 and 3
// the data (0 where the message has only one).
struct ChannelMessage {
    int status = 0;
    int channel = 0;
    int data1 = 0;
    int data2 = 0;
};

// Reads the packet's first message. A packet too short for it, or with a
// status byte where a data byte belongs, is no message a view can follow.
bool readChannelMessage(QByteArrayView bytes, ChannelMessage& message)
{
    if (bytes.isEmpty())
        return false;
    const int status = uchar(bytes[0]);
    if (status < 0x80 || status > 0xEF)
        return false;
    const int length = 1 + DataBytesFor(status);
    if (bytes.size() < length)
        return false;
    for (int i = 1; i < length; ++i) {
        if (uchar(bytes[i]) > 0x7F)
            return false;
    }
    message.status = status;
    message.channel = status & 0x0F;
    message.data1 = uchar(bytes[1]);
    message.data2 = length > 2 ? uchar(bytes[2]) : 0;
    return true;
}

void noteOn(const ChannelMessage& m)
{
    using namespace Declaration_Module;
    // Each view that is open hears the note, in this order.
    MidiFollowers::NoteCatch.run(&MidiFollowers::Hooks::Caught, m.data1);
    MidiFollowers::VeloCatch.run(&MidiFollowers::Hooks::Caught, m.data2);
    MidiFollowers::ArpSelectPattern.run(&MidiFollowers::Hooks::Caught, m.data1);
    MidiFollowers::PatShiftEditPattern.run(&MidiFollowers::Hooks::Caught, m.data1);
    if (Accept_Note > 0 || WhatPlay_Win > 0)
        Accept_NT(m.channel, m.data1, m.data2);
}

void routeChannelMessage(const QByteArray& packet)
{
    ChannelMessage m;
    if (!readChannelMessage(packet, m))
        return;
    TrafficLog::ReceivedChannel(m.status, m.data1, m.data2);
    // Only the packet's first message is read; running status is not
    // interpreted.
    // The on-screen piano follows its own channel.
    const bool pianoChannel = m.channel == Key_Piano_Module::MIDI_CH;
    switch (m.status & 0xF0) {
    case 0x90:
        // A note on with velocity 0 is routed like any other, except that the
        // piano takes it for the note-off it stands for and lets its key up.
        noteOn(m);
        if (pianoChannel)
            VPianoView::Slot.run(m.data2 > 0 ? &VPianoView::Hooks::NoteON : &VPianoView::Hooks::NoteOFF, m.data1);
        break;
    case 0x80:
        if (pianoChannel)
            VPianoView::Slot.run(&VPianoView::Hooks::NoteOFF, m.data1);
        break;
    case 0xB0:
        if (pianoChannel && m.data1 == 1)
            VPianoView::Slot.run(&VPianoView::Hooks::SetModulation, m.data2);
        Accept_CC(packet.left(3));
        break;
    case 0xC0:
        Accept_PC(packet.left(2));
        break;
    case 0xE0:
        if (pianoChannel)
            VPianoView::Slot.run(&VPianoView::Hooks::SetPitch, m.data2);
        break;
    default:
        // Pressure is followed by no view.
        break;
    }
}

void deliverSysex(const QByteArray& message)
{
    MINM = message;
    TrafficLog::Received(message);
    // The engine gets a buffer of its own: whatever is sorted while it
    // yields cannot change the message it is handling, and an engine
    // replaced in the meantime lives until it has finished.
    const QByteArray own = MINM;
    if (const std::shared_ptr<FIFOClass> engine = NQ4_MIDI_Declarations_Module::FIFO)
        engine->Receive(own);
}

} // namespace

void SysexFilter(const QByteArray& packet)
{
    if (packet.isEmpty())
        return;
    const int first = uchar(packet[0]);
    if (first < 0x80 || first == 0xF0 || first == 0xF7) {
        // The whole packet is taken before any message is handed on, so the
        // collection is in its final state for whatever runs meanwhile.
        const QList<QByteArray> complete = SysexCollector::Collect(MIDImex, packet);
        for (const QByteArray& message : complete)
            deliverSysex(message);
        return;
    }
    // Real-time bytes may stand inside a system-exclusive message and change
    // nothing.
    if (first >= 0xF8)
        return;
    // Any other status byte ends a message being collected, which can no
    // longer be completed correctly.
    MIDImex.clear();
    if (first <= 0xEF)
        routeChannelMessage(packet);
}

void Accept_CC(const QByteArray& message)
{
    ChannelMessage m;
    if (!readChannelMessage(message, m) || (m.status & 0xF0) != 0xB0)
        return;
    // Controller 0, the bank select MSB, selects nothing here.
    if (m.data1 != 0)
        UpdateCCcontrols(m.channel, m.data1, m.data2);
}

void Accept_PC(const QByteArray& message)
{
    ChannelMessage m;
    if (!readChannelMessage(message, m) || (m.status & 0xF0) != 0xC0)
        return;
    const int channel = m.channel;
    MIDI_Pr[std::size_t(channel)] = m.data1;
    const int index = MIDI_bn[std::size_t(channel)] * 128 + MIDI_Pr[std::size_t(channel)];
    // Any bank number can arrive; only a program of the program bank (1 to
    // 2048) can be selected, and only once the store exists.
    constexpr int ProgramBank = 2048;
    if (!Declaration_Module::NQ4OBJ || index >= ProgramBank)
        return;
    if (Win_Manage_Module::NQ4_Mode != Win_Manage_Module::ProgramMode)
        return;
    NQ4_Program_Setup_Module::Loaded_By_Keyboard(channel, index + 1);
}

void Accept_NT(int channel, int note, int velocity)
{
    if (!PRMC)
        PRMC = std::make_unique<ColClass>();
    PRMC->Add(channel, note, velocity);
    TimerNTO()->start();
}

QTimer* TimerNTO()
{
    return &MidiSetupTimers::instance().TimerNTO;
}

void TimerNTO_Action()
{
    MidiSetupTimers::instance().TimerNTO_Action();
}

} // namespace NQ4_MIDI_Module
