#pragma once

// The global settings window over a fixture master, the keyboard on the
// virtual back end and the receive engine taking its replies; everything is
// put back afterwards.
#include "device/DeviceWire.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "device/Model_Module.h"
#include "device/NRPN_Module.h"
#include "device/FIFOClass.h"
#include "main/Win_Manage_Module.h"
#include "master/MasterWindows.h"
#include "master/New_MasterModule.h"
#include "master/ui/CMN_MST_rt9.h"
#include "master/ui/MasterRT9.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/MasterClass.h"
#include "platform/VirtualMidiBackend.h"
#include "program/New_ProgramModule.h"
#include "program/ui/New_ProgramModule_Form.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace global_settings {

using namespace device_wire;

// The master block request of a part: type 4, number 0.
inline QByteArray ask(int part) { return dumpRequest(4, 0, 0, part, 0); }
inline const QByteArray AskMidi = ask(0), AskFX = ask(1), AskEdit = ask(2), AskVolp = ask(3), AskMess = ask(5);

// A master data reply of a part carrying the block packed.
inline QByteArray masterReply(int part, const QByteArray& block)
{
    return dumpReply(4, 0, 0, part, 0, 1, MIDI_codec_Module::Data_Pack(block));
}

// A parameter message with its whole address, on the first channel.
inline QList<QByteArray> parameter(int page, int parameter, int high, int low)
{
    return {controlChange(110, page), controlChange(111, 0), controlChange(112, 0), controlChange(113, 0),
            controlChange(114, parameter), controlChange(118, high), controlChange(119, low)};
}

// What putting the keyboard and the main window into program mode sends:
// the mode message (page 12, parameter 11, value 1), the question which
// channel is current, the request for the volume and pan block.
inline QList<QByteArray> programMode() { return parameter(12, 11, 64, 1) + QList<QByteArray>{Header + hex("33f7"), AskVolp}; }

// Global settings a musician might have made; the master blocks the
// keyboard answers with are built from it.
inline void fill(MasterClass& m, int tune)
{
    m.write_Master(4, tune);
    m.write_Master(8, 8);
    m.write_Master(60, 16);
    m.write_Master(106, 3);
    m.write_Master(58, 16);
    m.write_Master(59, 2);
    m.write_Master(206, 7);
    m.write_Master(New_MasterModule::TempoBeatsId, 120);
    m.write_Master(New_MasterModule::TempoHundredthsId, 5);
}

class GlobalSettingsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installed first: the entries get their faces when the table is
        // built, as at start-up.
        ParameterControlDrawing::Install();
        Model_Module::SetRT9();
        New_MasterModule::Initialize_MSTPAR();
        Declaration_Module::NQ4MASTER = std::make_unique<MasterClass>();
        fill(master(), -12);
        ASSERT_TRUE(keyboard.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&keyboard);
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        NRPN_Module::Reset_NRPNs();
    }
    void TearDown() override
    {
        delete MasterRT9::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Declaration_Module::MasterTab_Win = 0;
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        MIDI_Module::setBackend(nullptr);
        Declaration_Module::NQ4MASTER.reset();
        New_MasterModule::MSTPAR.clear();
        New_ProgramModule::QVSACT = nullptr;
        New_ProgramModule::ACT_READY = false;
        New_ProgramModule::Cur_Form = nullptr;
        QvSVirPRGCont::Painter = nullptr;
    }

    static MasterClass& master() { return *Declaration_Module::NQ4MASTER; }

    // The window as a way in creates it: open, not yet shown or activated.
    static MasterRT9& create() { return MasterRT9::instance(); }
    // The window shown, activated once and drawn, nothing sent yet.
    MasterRT9& open()
    {
        MasterRT9& window = create();
        window.show();
        activate(window);
        (void)window.CMN_MST->grab();
        keyboard.clearSent();
        return window;
    }
    static void activate(QWidget& window)
    {
        QEvent event(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &event);
    }
    void receive(const QByteArray& message) { NQ4_MIDI_Declarations_Module::FIFO->Receive(message); }
    // The master's blocks as the keyboard sends them.
    static QByteArray midiBlock(int tune)
    {
        MasterClass m;
        fill(m, tune);
        return m.DAT_M;
    }

    VirtualMidiBackend keyboard;
};

} // namespace global_settings
