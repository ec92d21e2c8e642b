#pragma once

// What the tests of the receiving side share: the module state a fresh
// process has, the capture windows' hooks installed as recorders that write
// one line per call, so a test compares the whole list of what the views were
// told, and a receive engine that keeps every message handed to it.

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "device/ObjectModule.h"
#include "main/Win_Manage_Module.h"
#include "midi/MidiFollowers.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "model/NQ4Class.h"
#include "performance/Key_Piano_Module.h"
#include "program/New_ProgramModule.h"
#include "program/VP_Module.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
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

// The receive engine as the sorter reaches it, keeping every message it is
// handed before it handles it as usual.
class KeepingEngine : public FIFOClass {
public:
    explicit KeepingEngine(QList<QByteArray>& kept) : kept_(kept) {}
    void Receive(const QByteArray& message) override
    {
        kept_ << message;
        if (onReceive)
            onReceive(message);
        FIFOClass::Receive(message);
    }
    std::function<void(const QByteArray&)> onReceive;

private:
    QList<QByteArray>& kept_;
};

class ReceiveFixture : public ::testing::Test {
protected:
    ReceiveFixture() { resetState(); }
    ~ReceiveFixture() override
    {
        MidiFollowers::RemoveAll();
        resetState();
    }

    void resetState()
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
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<KeepingEngine>(delivered);
        ObjectModule::I_O_I = std::make_shared<IOClass>();
        NoteCatch_Win = 0;
        VeloCatch_Win = 0;
        WhatPlay_Win = 0;
        DW6Win_win = false;
        CUR_CHANNEL = 0;
        CUR_Prg.fill(1);
        NQ4OBJ = std::make_unique<NQ4Class>();
        Win_Manage_Module::NQ4_Mode = 0;
        MacModule::MACX = false;
        New_ProgramModule::PRG_DW6 = {};
        VP_Module::INFOVP = {};
    }

    // Stands in for the key-range and the velocity capture window: an open
    // one records what it is told, a closed one holds no hooks.
    void openCaptures(bool keyRange, bool velocity)
    {
        using namespace MidiFollowers;
        auto line = [this](const char* what) {
            return [this, what](int value) { events << QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(value); };
        };
        if (keyRange)
            NoteCatch.install(this, {line("NoteCatch")});
        if (velocity)
            VeloCatch.install(this, {line("VeloCatch")});
    }

    KeepingEngine& engine() { return static_cast<KeepingEngine&>(*NQ4_MIDI_Declarations_Module::FIFO); }

    // Sorts packets, in order, as the back end hands them over.
    static void sort(std::initializer_list<const char*> packets)
    {
        for (const char* packet : packets)
            NQ4_MIDI_Module::SysexFilter(hex(packet));
    }

    // Every message handed to the receive engine.
    QList<QByteArray> delivered;
    // What the views were told, one line per call.
    QStringList events;
};
