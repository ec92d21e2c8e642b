/*
 * Gives each derived test a newly built master table, a new MasterClass and a virtual back end
 * that records what is sent, so a test can change an entry and look at the messages. The table,
 * the master object, the back end pointer, the handlers and the view slots are all globals, which
 * is why TearDown has to undo what SetUp did. Both run closeViews(), so a test neither inherits an
 * open view nor leaves one behind.
 */
#pragma once

// The master table built with its handlers, an empty master object and the
// keyboard on the virtual back end; the master views closed and everything
// put back afterwards.
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ParameterFamily.h"
#include "device/Model_Module.h"
#include "device/NRPN_Module.h"
#include "master/MasterView.h"
#include "master/MasterWindows.h"
#include "master/New_MasterModule.h"
#include "midi/MIDI_Module.h"
#include "model/MasterClass.h"
#include "platform/VirtualMidiBackend.h"

#include <gtest/gtest.h>

#include <memory>

class MasterEditFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model_Module::SetRT9();
        Declaration_Module::NQ4MASTER = std::make_unique<MasterClass>();
        New_MasterModule::Initialize_MSTPAR();
        New_MasterModule::WarnB = false;
        // A failure here leaves SetUp at once and skips the test body, but TearDown still runs, so
        // its steps must work on a half-built fixture.
        ASSERT_TRUE(keyboard.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&keyboard);
        closeViews();
    }
    void TearDown() override
    {
        // Detached first, because the global pointer refers to a member that dies with the
        // fixture.
        MIDI_Module::setBackend(nullptr);
        for (auto kind : {QvSVirPRGCont::HandlerKind::ValueChanged, QvSVirPRGCont::HandlerKind::ShowMenu,
                          QvSVirPRGCont::HandlerKind::MouseUp, QvSVirPRGCont::HandlerKind::RightClick})
            QvSVirPRGCont::setHandler(kind, ParameterFamily::Master, {});
        closeViews();
        Declaration_Module::NQ4MASTER.reset();
        New_MasterModule::WarnB = false;
    }

    static void closeViews()
    {
        using namespace MasterView;
        for (auto* slot : {&Master_AFX, &CMN_MSTfxalloc, &CMN_MSTeq, &CMN_MSTcomp, &CMN_MSTeqBar})
            slot->clear();
        MasterWindows::MasterRT9.clear();
        Master_AFXWindow.clear();
        MasterEQCOMP.clear();
        Declaration_Module::Master_AFX_win = 0;
        Declaration_Module::MasterTab_Win = 0;
        Declaration_Module::MasterEQCOMP_Win = 0;
    }

    // The next message goes out with its whole address.
    void freshStart()
    {
        NRPN_Module::NRPN_1 = 0;
        keyboard.clearSent();
    }

    static QvSVirPRGCont& entry(int id) { return New_MasterModule::MSTPAR.at(std::size_t(id)); }
    // Usable only between SetUp and TearDown; after the reset there is no object to refer to.
    static MasterClass& master() { return *Declaration_Module::NQ4MASTER; }

    VirtualMidiBackend keyboard;
};
