// The program windows the core reaches, as their common base runs them: a
// window sets its open flag when it shows and clears it when it closes, holds
// its view slot (where it has one) for as long as it exists, and sets up the
// Edit menu for its own code when it becomes the active window.
#include "app/Declaration_Module.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "main/Win_Manage_Module.h"
#include "program/PrgCOMMView.h"
#include "program/ui/LAYR.h"
#include "program/ui/PrgCOMM.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What the Edit menu is set up for before a window is activated: a window
// with no code of its own leaves it so.
constexpr int NoWindowCode = 1;

struct WindowRow {
    const char* name;
    std::function<QWidget*()> open;
    std::function<bool()> flagSet;
    int editCode; // -1: the window sets up no Edit menu of its own
    // The owner of the window's view slot; nullptr for a window without one.
    std::function<const void*()> slotOwner;
};

class ProgramWindowSlots : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Declaration_Module::PrgCOMM_Win = 0;
        Declaration_Module::LAYR_Win = 0;
        Declaration_Module::ArpEdit_ON = false;
        Win_Manage_Module::FRMcur = 0;
    }

    static std::vector<WindowRow> rows()
    {
        return {
            {"program common", [] { PrgCOMM::showMe(); return static_cast<QWidget*>(PrgCOMM::existing()); },
             [] { return Declaration_Module::PrgCOMM_Win == 1; }, 100, [] { return PrgCOMMView::Slot.owner(); }},
            {"layer", [] { LAYR::showMe(); return static_cast<QWidget*>(LAYR::existing()); },
             [] { return Declaration_Module::LAYR_Win == 1; }, 101, nullptr},
            {"arpeggiator", [] { ArpEdit::showMe(); return static_cast<QWidget*>(ArpEdit::existing()); },
             [] { return Declaration_Module::ArpEdit_ON; }, -1, nullptr},
        };
    }
};

TEST_F(ProgramWindowSlots, EachWindowHoldsItsFlagAndSlotWhileOpenAndReportsItsEditCode)
{
    for (const WindowRow& row : rows()) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.flagSet());
        if (row.slotOwner)
            ASSERT_EQ(row.slotOwner(), nullptr) << "no hooks before the window exists";

        QPointer<QWidget> window = row.open();
        ASSERT_TRUE(window);
        EXPECT_TRUE(row.flagSet());
        if (row.slotOwner)
            EXPECT_EQ(row.slotOwner(), window.data());

        Win_Manage_Module::FRMcur = NoWindowCode;
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(Win_Manage_Module::FRMcur, row.editCode < 0 ? NoWindowCode : row.editCode);

        window->close();
        EXPECT_FALSE(row.flagSet());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(window) << "the window goes when it closes";
        if (row.slotOwner)
            EXPECT_EQ(row.slotOwner(), nullptr) << "its hooks went with it";
    }
}

} // namespace
