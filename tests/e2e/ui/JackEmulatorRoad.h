#pragma once

// The editor's modules in this process on JACK ports of their own, and the
// keyboard emulator as a program of its own on JACK ports, which the
// editor's MIDI settings name: start-up's MIDI step connects the two by those
// names, as it does a keyboard. No port watch ticks here.
#include "EmulatorProgram.h"
#include "JackWatch.h"

#include "support/JackBackend.h"
#include "support/TempFolders.h"

#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "device/FIFOClass.h"
#include "device/IOClass.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/ReceptionControls.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class JackEmulatorRoad : public ::testing::Test {
protected:
    // Generous: a step takes milliseconds; only a broken system runs out.
    static constexpr int StartMs = 20000;

    // The emulator started with its `options`, and the editor connected to
    // its ports; the test is skipped without a JACK server.
    void startRoad(const QStringList& options)
    {
#if !RT9_TEST_JACK
        GTEST_SKIP() << "Built without the JACK client library";
#else
        if (const std::string missing = JackServerMissing(watch); !missing.empty())
            GTEST_SKIP() << missing;
        std::string whyNot;
        backend = OpenJackBackend(whyNot);
        if (!backend)
            GTEST_SKIP() << whyNot;
        options_ = options;
        if (!switchOn())
            GTEST_SKIP() << "The emulator could not open JACK ports: " << emulator().failure();
        Model_Module::SetRT9();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        MIDI_Module::setBackend(backend.get());
        ASSERT_TRUE(MacModule::WriteTextLines(folders.prefDir() + "vnq4med.ini", emulator().midiSettings()));
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        ASSERT_GE(MIDI_Module::MIDI_IN_NUMBER, 0) << "the emulator's output is not listed";
        ASSERT_GE(MIDI_Module::MIDI_OUT_NUMBER, 0) << "the emulator's input is not listed";
        ASSERT_TRUE(connectedBothWays()) << "the editor never connected to the emulator's ports";
#endif
    }
    void TearDown() override
    {
        ObjectModule::I_O_I.reset();
        MIDI_Module::setBackend(nullptr);
        MIDI_Module::MIDI_IN_STRING.clear();
        MIDI_Module::MIDI_OUT_STRING.clear();
        MIDI_OSX_Module::MIDIOSXPortIN.reset();
        MIDI_OSX_Module::MIDIOSXPortKbd.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4OBJ.reset();
        if (emulator_)
            emulator_->stop();
    }

    EmulatorProgram& emulator() { return *emulator_; }

    // A reception of stored objects in a fresh object-transfer engine, run as
    // a receive window runs it: with the window's controls lent, inside the
    // nested event loop of a modal window, which the reception's end closes
    // (or, at the latest, a minute). `request` starts it on the engine; the
    // status line lent is the caller's `shown` when given, for the caller's
    // own timers to read while the reception runs.
    static IOClass& receiveAsAWindowDoes(const std::function<void(IOClass&)>& request, StaticText* shown = nullptr)
    {
        ObjectModule::I_O_I = std::make_shared<IOClass>();
        IOClass& engine = *ObjectModule::I_O_I;
        ProgressBar bar;
        StaticText own;
        StaticText& status = shown ? *shown : own;
        QTimer done;
        engine.PREPARE_CONTROLS(&bar, &status, &done);
        QEventLoop modal;
        QObject::connect(&done, &QTimer::timeout, &modal, &QEventLoop::quit);
        QTimer::singleShot(60000, &modal, &QEventLoop::quit);
        QTimer::singleShot(0, [&engine, &request] { request(engine); });
        modal.exec();
        // The controls go with this call.
        engine.TakeBackControls(&done);
        return engine;
    }

#if RT9_TEST_JACK
    // The emulator started (again) under the name the settings keep, this
    // test process's, its ports made; false when it could not open them.
    bool switchOn()
    {
        emulator_ = std::make_unique<EmulatorProgram>();
        return emulator_->start(StartMs, options_)
            && QTest::qWaitFor([&] { return !emulator_->running() || (emulator_->ready() && portsAre(true)); },
                               StartMs)
            && emulator_->running();
    }
    // The emulator ended, as a keyboard switched off: its ports go.
    void switchOff()
    {
        emulator_->stop();
        ASSERT_TRUE(QTest::qWaitFor([&] { return portsAre(false); }, StartMs)) << "the emulator's ports stayed";
    }
    bool portsAre(bool there) const
    {
        return watch.exists(emulator_->in()) == there && watch.exists(emulator_->out()) == there;
    }
    bool connectedBothWays()
    {
        return QTest::qWaitFor(
            [&] { return watch.connected(emulator_->in()) && watch.connected(emulator_->out()); }, StartMs);
    }
    JackWatch watch;
#endif

    TempFolders folders;
    std::unique_ptr<RtMidiBackend> backend;

private:
    std::unique_ptr<EmulatorProgram> emulator_;
    QStringList options_;
};
