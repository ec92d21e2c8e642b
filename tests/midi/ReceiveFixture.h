#pragma once

// What the tests of the receiving side share: the module state a fresh
// process has, and every follower hook installed as a recorder that writes
// one line per call, so a test compares the whole list of what the views were
// told.

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "device/ObjectModule.h"
#include "main/Win_Manage_Module.h"
#include "midi/MidiFollowers.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "performance/Key_Piano_Module.h"
#include "program/New_ProgramModule.h"
#include "program/VP_Module.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Texts shown as texts when a comparison fails.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// Bytes written as hex pairs, spaces allowed: "F0 01 F7".
inline QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

inline QStringList hexList(const QList<QByteArray>& messages)
{
    QStringList out;
    for (const QByteArray& m : messages)
        out << QString::fromLatin1(m.toHex(' ').toUpper());
    return out;
}

class ReceiveFixture : public ::testing::Test {
protected:
    ReceiveFixture()
    {
        resetState();
        installRecorders();
    }
    ~ReceiveFixture() override
    {
        MidiFollowers::RemoveAll();
        resetState();
    }

    static void resetState()
    {
        using namespace Declaration_Module;
        NQ4_MIDI_Module::MIDImex.clear();
        NQ4_MIDI_Module::MINM.clear();
        NQ4_MIDI_Module::CC_DATA = {};
        NQ4_MIDI_Module::MIDI_bn = {};
        NQ4_MIDI_Module::MIDI_Pr = {};
        NQ4_MIDI_Module::PRMC = std::make_unique<ColClass>();
        NQ4_MIDI_Module::Accept_Note = 0;
        NQ4_MIDI_Module::TimerNTO()->stop();
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        ObjectModule::I_O_I = std::make_shared<IOClass>();
        NoteCatch_Win = 0;
        VeloCatch_Win = 0;
        WhatPlay_Win = 0;
        PatShiftEdit_win = 0;
        ArpSelect_win = false;
        CC_Sliders_Win = false;
        CC_Knobs_Win = false;
        DW6Win_win = false;
        CUR_CHANNEL = 0;
        CUR_Prg.fill(1);
        NQ4OBJ = std::make_unique<NQ4Class>();
        Win_Manage_Module::NQ4_Mode = 0;
        Key_Piano_Module::VPiano_Win = 0;
        Key_Piano_Module::MIDI_CH = 0;
        MacModule::MACX = false;
        New_ProgramModule::PRG_DW6 = {};
        VP_Module::INFOVP = {};
    }

    void installRecorders()
    {
        using namespace MidiFollowers;
        auto line = [this](const char* what) {
            return [this, what](int value) { events << QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(value); };
        };
        NoteCatch.install(this, line("NoteCatch"));
        VeloCatch.install(this, line("VeloCatch"));
        NoteIndicator.install(this, [this](int channel, int note) {
            events << QStringLiteral("indicator %1 %2").arg(channel).arg(note);
        });
        VPiano.install(this, {line("piano NoteON"), line("piano NoteOFF"), line("piano SlidMd"), line("piano SlidWh")});
        PatShiftEdit.install(this, {[this] { return patShiftByKey; }, line("PatShiftEdit SetByKey")});
        ArpSelect.install(this, {[this] { return arpSelectByKey; }, line("ArpSelect SetByKey")});
        auto panel = [this](const char* name, int& channel) {
            const QString n = QLatin1String(name);
            return ControllerPanelHooks{
                [&channel] { return channel; },
                [this, n](int index, int value) { events << QStringLiteral("%1 store %2=%3").arg(n).arg(index).arg(value); },
                [this, n](int index, int value) { events << QStringLiteral("%1 set %2=%3").arg(n).arg(index).arg(value); },
                [this, n] { events << QStringLiteral("%1 TimCC").arg(n); }};
        };
        CC_Sliders.install(this, panel("sliders", slidersChannel));
        CC_Knobs.install(this, panel("knobs", knobsChannel));
        DW6Win.install(this, {line("organ Par_SetValueK"), line("organ KBC_Percus"), line("organ CC_Pending"),
                              [this] { events << QStringLiteral("organ TimCC"); }});
        ReceivedSysex.install(this, [this](const QByteArray& message) { delivered << message; });
    }

    // Sorts packets, in order, as the back end hands them over.
    static void sort(std::initializer_list<const char*> packets)
    {
        for (const char* packet : packets)
            NQ4_MIDI_Module::SysexFilter(hex(packet));
    }

    // What the views were told, one line per call.
    QStringList events;
    // Every message handed to the receive engine.
    QList<QByteArray> delivered;

    bool patShiftByKey = true;
    bool arpSelectByKey = true;
    int slidersChannel = 0;
    int knobsChannel = 0;
};
