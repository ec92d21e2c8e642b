#pragma once

// The multi EQ and compressor window over a four-zone edited multi of the
// old layout (whose effects section keeps the EQ and compressor) with
// effects settings of its own before them and its EQ and compressor all 0,
// opened as the multi editor's "EQ + COMP" page opens it, with the keyboard
// on the virtual back end and the receive engine taking what the window
// mirrors.
#include "device/DeviceWire.h"
#include "multi/MultiEditFixture.h"

#include "app/AppView.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "device/FIFOClass.h"
#include "library/Copy_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "multi/SetupGroups.h"
#include "multi/SetupPageTable.h"
#include "multi/ui/SetupEQCOMP.h"
#include "multi/ui/SetupWin.h"
#include "program/New_ProgramModule.h"
#include "program/ui/New_ProgramModule_Form.h"

#include <QApplication>

namespace eq_comp_window {

constexpr int Order = 2282, Bypass = 2283, Mode = 2284;
// The old layout's effects section, and the part of it that a paste keeps.
constexpr int FXAt = 50, OldFX = 319, FXKept = 154;

inline QByteArray effectsRequest() { return device_wire::dumpRequest(11, 0, 0, 1, 0); }

class EQCompWindowFixture : public MultiEditFixture {
protected:
    EQCompWindowFixture() : MultiEditFixture(4) {}

    void SetUp() override
    {
        // The entries take their pictures from the painter when the tables
        // are built, as at start-up.
        ParameterControlDrawing::Install();
        ASSERT_NO_FATAL_FAILURE(MultiEditFixture::SetUp());
        multi().DATA = multi_image::multiImage("Edited", std::vector<multi_image::ZoneSpec>(4), false);
        // Effects settings of its own, so a paste shows where it splices.
        multi().DATA.replace(FXAt, FXKept, device_wire::pattern(FXKept, 1));
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
    }
    void TearDown() override
    {
        delete SetupEQCOMP::existing();
        delete SetupWin::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppView::Slot.remove(this);
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Copy_Module::Copy_SetEQ.clear();
        Declaration_Module::Setup_Win = 0;
        Declaration_Module::SetupEQCOMP_Win = 0;
        New_ProgramModule::QVSACT = nullptr;
        New_ProgramModule::ACT_READY = false;
        New_ProgramModule::Cur_Form = nullptr;
        QvSVirPRGCont::Painter = nullptr;
        MultiEditFixture::TearDown();
    }

    // The window as the editor's page opens it, shown and drawn once.
    SetupEQCOMP& open()
    {
        if (!SetupWin::existing())
            SetupWin::showMe();
        SetupWin::existing()->DisplayCon(SetupPageTable::EQComp);
        SetupEQCOMP* window = SetupEQCOMP::existing();
        EXPECT_NE(window, nullptr);
        (void)window->grab();
        keyboard.clearSent();
        return *window;
    }
    static void send(QWidget& window, QEvent::Type type)
    {
        QEvent event(type);
        QCoreApplication::sendEvent(&window, &event);
    }
    // The keyboard's effects block arrives: the edited multi shows it.
    static void setMode(int mode)
    {
        multi().w_MULTI_PAR_VALUE(SetupGroup::EQCompBar, 0, Mode, mode);
        multi().Display_FX();
    }
    static int stored(int group, int id) { return multi().r_MULTI_PAR_VALUE(group, 0, id); }
    static QPoint centre(int id)
    {
        const QvSVirPRGCont& c = New_SetupModule::MLT_MEQ[std::size_t(id)];
        return {c.Left + c.width / 2, c.Top + c.Height / 2};
    }
    static int windowsNamed(const QString& name)
    {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            count += w->objectName() == name;
        return count;
    }
};

} // namespace eq_comp_window
