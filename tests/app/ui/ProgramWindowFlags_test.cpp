// The program windows as their common base runs them: a window sets its open
// flag when it shows and clears it when it closes, and sets up the Edit menu
// for its own code when it becomes the active window.
#include "program/ProgramTables.h"

#include "app/Declaration_Module.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "main/Win_Manage_Module.h"
#include "controls/ui/KeyZoneClass.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/ui/LAYR.h"
#include "program/ui/PrgCOMM.h"
#include "support/TopLevelWindows.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class ProgramWindowFlags : public ::testing::Test {
protected:
    // The program windows show the parameter tables as start-up builds them.
    FreshProgramTables tables;

    void TearDown() override
    {
        TopLevelWindows::CloseEach();
        TopLevelWindows::DropClosed();
        Declaration_Module::PrgCOMM_Win = 0;
        Declaration_Module::LAYR_Win = 0;
        Declaration_Module::ArpEdit_ON = false;
        Win_Manage_Module::FRMcur = 0;
    }
};

TEST_F(ProgramWindowFlags, EachWindowSetsItsFlagWhileOpenAndReportsItsEditCode)
{
    // What the Edit menu is set up for before a window is activated: a window
    // with no code of its own leaves it so.
    constexpr int mainWindowCode = 1;
    const struct {
        const char* name;
        std::function<QWidget*()> open;
        std::function<bool()> flagSet;
        int editCode; // -1: the window sets up no Edit menu of its own
    } windows[] = {
        {"program common", [] { PrgCOMM::showMe(); return static_cast<QWidget*>(PrgCOMM::existing()); },
         [] { return Declaration_Module::PrgCOMM_Win == 1; }, 100},
        {"layer", [] { LAYR::showMe(); return static_cast<QWidget*>(LAYR::existing()); },
         [] { return Declaration_Module::LAYR_Win == 1; }, 101},
        {"arpeggiator", [] { ArpEdit::showMe(); return static_cast<QWidget*>(ArpEdit::existing()); },
         [] { return Declaration_Module::ArpEdit_ON; }, -1},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        ASSERT_FALSE(w.flagSet());
        QPointer<QWidget> window = w.open();
        ASSERT_TRUE(window);
        EXPECT_TRUE(w.flagSet());

        Win_Manage_Module::FRMcur = mainWindowCode;
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(Win_Manage_Module::FRMcur, w.editCode < 0 ? mainWindowCode : w.editCode);

        window->close();
        EXPECT_FALSE(w.flagSet());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window) << "the window goes when it closes";
    }
}

TEST_F(ProgramWindowFlags, TheLayerWindowShowsAZoneEditMadeElsewhere)
{
    New_ProgramModule::Initialize_QVSLAY();
    New_ProgramModule::InstallChangeHandlers();
    LAYR::showMe();
    ASSERT_TRUE(LayerPageView::Slot.has(&LayerPageView::Hooks::Par_SetValueL));
    // A menu puts the current layer's high key: the change handler refreshes
    // the open window.
    New_ProgramModule::QVSLAY[107].PutValue(Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER, 64);
    EXPECT_EQ(LAYR::existing()->KeyZone->ValueR[0], 64);
    for (auto route : {ParameterFamily::ProgramCommon, ParameterFamily::OrganMode, ParameterFamily::Layer,
                       ParameterFamily::AlgorithmModulationGroup, ParameterFamily::VirtualParameter})
        QvSVirPRGCont::setHandler(QvSVirPRGCont::HandlerKind::ValueChanged, route, nullptr);
}

} // namespace
