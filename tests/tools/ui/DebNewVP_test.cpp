// The virtual parameter scan window: one stored program per step from the
// one after the last scanned, empty programs passed over, each program's
// rows listed while the program info window follows it, and the end of the
// store ending the steps.
#include "program/ui/ProgramWindowFixture.h"

#include "app/Declaration_Module.h"
#include "main/Menu_Module_Items.h"
#include "model/ProgramImageFixture.h"
#include "program/ProgramInfoWindow.h"
#include "program/VP_Module.h"
#include "program/ui/VinfoP.h"
#include "support/TreeRows.h"
#include "tools/VPScan.h"
#include "tools/ui/DebNewVP.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <string>
#include <vector>

namespace vp_scan_window_test {

namespace F = ProgramImageFixture;

using Rows = std::vector<std::string>;

// Two entries: control 5, described, and another control, not described.
ObjProgramClass programWith(int controlId, const char* name, const char* description = "Filter Cutoff")
{
    ObjProgramClass program;
    program.CopyFrom(F::imageWith({{5, 10, description}}, {{1, 5, 64, 11}, {4, controlId, 255, 255}}));
    program.ReName(name);
    return program;
}

class DebNewVPTest : public ProgramWindowFixture {
protected:
    DebNewVPTest()
    {
        Menu_Module::test_PN = 209;
        auto& store = *Declaration_Module::NQ4OBJ;
        // 211 holds nothing.
        store.ProgramsToWrite()[210] = programWith(8, "Ten");
        // A short INFO block (one description of three letters), which the
        // table takes as the list does.
        store.ProgramsToWrite()[212] = programWith(9, "Twelve", "Cut");
        store.ProgramsToWrite()[213] = programWith(7, "Thirteen");
        store.ProgramsToWrite()[NQ4Class::LastEntry] = programWith(6, "Last");
        ProgramInfoWindow::Slot.clear();
        VinfoP::Install();
    }
    ~DebNewVPTest() override
    {
        ProgramInfoWindow::Slot.clear();
        ProgramInfoWindow::PRGp.reset();
        for (VPTClass& table : VP_Module::INFOVP)
            table = VPTClass();
        Menu_Module::test_PN = 209;
    }

    static DebNewVP& open()
    {
        DebNewVP::ShowShared();
        DebNewVP* window = DebNewVP::existing();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(DebNewVPTest, StepsListEachProgramWithDataAndTheInfoWindowFollowsIt)
{
    DebNewVP& window = open();
    EXPECT_EQ(window.windowTitle(), "Untitled");
    EXPECT_EQ(window.LIST->columnCount(), 1);

    window.Timer1_Action();
    EXPECT_EQ(Menu_Module::test_PN, 210) << "the first step scans 210";
    EXPECT_EQ(TreeRows(*window.LIST), (Rows{"1|5|Filter Cutoff||Synth|11|64", "2|8|||Prg Insert|255|255"}));
    EXPECT_EQ(window.LIST->columnWidth(2), 100);
    VinfoP* info = VinfoP::existing();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->windowTitle().toStdString(), "Vitrual Parameter Table:  (0210 Ten)");
    EXPECT_EQ(window.windowTitle().toStdString(), "OK 210") << "the info window's table agrees with the list";

    // An empty program: the list stays, the info window closes.
    const QPointer<VinfoP> first(info);
    window.Timer1_Action();
    EXPECT_EQ(Menu_Module::test_PN, 211);
    EXPECT_EQ(Declaration_Module::VinfoP_Win, 0);
    flushDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(TreeRows(*window.LIST), (Rows{"1|5|Filter Cutoff||Synth|11|64", "2|8|||Prg Insert|255|255"}));

    window.Timer1_Action();
    EXPECT_EQ(Menu_Module::test_PN, 212);
    EXPECT_EQ(TreeRows(*window.LIST), (Rows{"1|5|Cut||Synth|11|64", "2|9|||Prg Insert|255|255"}));
    EXPECT_EQ(window.windowTitle().toStdString(), "OK 212") << "the short block is described alike";
    ASSERT_NE(VinfoP::existing(), nullptr);
    EXPECT_EQ(VinfoP::existing()->windowTitle().toStdString(), "Vitrual Parameter Table:  (0212 Twelve)");
}

TEST_F(DebNewVPTest, AStepWhileTheInfoWindowIsOpenReplacesItWithoutNesting)
{
    DebNewVP& window = open();
    Menu_Module::test_PN = 211;
    window.Timer1_Action();
    const QPointer<VinfoP> before(VinfoP::existing());
    ASSERT_FALSE(before.isNull());
    ASSERT_TRUE(before->isVisible());

    // A loop run inside the step would deliver this at once.
    bool looped = false;
    QTimer::singleShot(0, [&looped] { looped = true; });
    window.Timer1_Action();
    EXPECT_FALSE(looped) << "the step returns without an event loop of its own";
    EXPECT_FALSE(before && before->isVisible()) << "the earlier info window closed";
    const QPointer<VinfoP> after(VinfoP::existing());
    ASSERT_FALSE(after.isNull());
    EXPECT_NE(after, before);
    EXPECT_TRUE(after->isVisible());
    EXPECT_EQ(after->windowTitle().toStdString(), "Vitrual Parameter Table:  (0213 Thirteen)");
    EXPECT_EQ(Declaration_Module::VinfoP_Win, 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(looped);
    flushDeletes();
    EXPECT_TRUE(before.isNull());
    EXPECT_FALSE(after.isNull());
}

TEST_F(DebNewVPTest, TheScanWindowTakesClicksBesideTheModalInfoWindow)
{
    DebNewVP& window = open();
    Menu_Module::test_PN = 211;
    window.Timer1_Action();
    ASSERT_NE(QApplication::activeModalWidget(), nullptr) << "the info window runs modally";
    ASSERT_NE(window.windowHandle(), nullptr);
    // A click as the window system delivers it, which a modal run turns
    // away from the windows it blocks.
    const QPoint start = window.BevelButton1->mapTo(&window, window.BevelButton1->rect().center());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, start);
    EXPECT_TRUE(window.Timer1->isActive()) << "Start took the click";

    window.Timer1_Action();
    window.Timer1->stop();
    flushDeletes();
    ASSERT_EQ(Menu_Module::test_PN, 213);
    ASSERT_NE(VinfoP::existing(), nullptr);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, start);
    EXPECT_TRUE(window.Timer1->isActive()) << "and again beside the next info window";

    // The info window gone, the scan window rides on nothing.
    VinfoP::existing()->close();
    flushDeletes();
    EXPECT_EQ(window.windowHandle()->transientParent(), nullptr);
}

TEST_F(DebNewVPTest, TheStepsEndAtTheLastProgramSlot)
{
    DebNewVP& window = open();
    QTest::mouseClick(window.BevelButton1, Qt::LeftButton);
    EXPECT_TRUE(window.Timer1->isActive());
    EXPECT_FALSE(window.Timer1->isSingleShot());
    EXPECT_EQ(window.Timer1->interval(), 1000);

    Menu_Module::test_PN = NQ4Class::LastEntry - 1;
    window.Timer1_Action();
    EXPECT_EQ(Menu_Module::test_PN, 5120);
    EXPECT_EQ(TreeRows(*window.LIST).size(), 2u) << "the last slot is scanned";
    EXPECT_FALSE(window.Timer1->isActive()) << "and the steps end there";
    window.Timer1_Action();
    EXPECT_EQ(Menu_Module::test_PN, 5120) << "a later step goes nowhere";
}

TEST_F(DebNewVPTest, TheListFillsTheResizedWindowAndANewWindowGoesOnIdle)
{
    DebNewVP& window = open();
    window.resize(900, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.LIST->geometry(), QRect(0, 0, 900, 600));

    QTest::mouseClick(window.BevelButton1, Qt::LeftButton);
    window.Timer1_Action();
    QPointer<DebNewVP> alive(&window);
    window.close();
    flushDeletes();
    EXPECT_TRUE(alive.isNull());
    EXPECT_FALSE(VPScan::Window.installed()) << "no list to show once the window is gone";

    DebNewVP& again = open();
    EXPECT_FALSE(again.Timer1->isActive());
    EXPECT_EQ(again.LIST->topLevelItemCount(), 0);
    EXPECT_EQ(again.windowTitle(), "Untitled");
    again.Timer1_Action();
    EXPECT_EQ(Menu_Module::test_PN, 211) << "the scan goes on after the last number scanned";
}

TEST_F(DebNewVPTest, RendersTheWindow)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    DebNewVP& window = open();
    window.Timer1_Action();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/vp-scan.png")));
}

} // namespace vp_scan_window_test
