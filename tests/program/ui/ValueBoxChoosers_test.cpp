// After start-up a click on a program value box reaches its handler, and the
// choosers it opens are windows: the song chooser, the chain chooser and the
// algorithm bank window.
#include "support/ShellFixture.h"

#include "algorithm/ui/AlgBankWindow.h"
#include "app/ui/SongSelect.h"
#include "effects/ui/FXSelectWindow.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramChoosers.h"

#include <gtest/gtest.h>

namespace {

class ValueBoxChoosers : public ShellFixture {};

TEST_F(ValueBoxChoosers, StartUpConnectsTheValueBoxesToTheirChoosers)
{
    startUp();
    ASSERT_TRUE(FXSelect::Chooser.Slot.installed());
    ASSERT_TRUE(AlgBank::Chooser.Slot.installed());
    ASSERT_TRUE(KeyMSel::Chooser.Slot.installed());

    New_ProgramModule::QVSCOM[8].CEXE_Show_Menu(2, 0, 8, 0, 0, 0);
    EXPECT_TRUE(SongSelect::instance().isVisible());
    EXPECT_EQ(SongSelect::instance().windowTitle(), QStringLiteral("Select Song for Program"));

    New_ProgramModule::PRG_COM[2][84] = 37;
    New_ProgramModule::QVSCOM[84].Setup(84, 701, 0, 0, 8100, QStringLiteral("Insert FX"));
    New_ProgramModule::QVSCOM[84].CEXE_Show_Menu(2, 0, 84, 0, 0, 0);
    ASSERT_FALSE(dialogs.modalWindows.isEmpty());
    EXPECT_EQ(dialogs.modalWindows.last(), QStringLiteral("FXSelect"));
    FXSelectWindow* chooser = FXSelectWindow::existing();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Program Chn: 3  Select FX Chain for Insert"));
    EXPECT_EQ(chooser->Cur_Obj, 37);
    New_ProgramModule::PRG_COM[2][84] = 0;

    AlgBank::ShowMe(4);
    EXPECT_EQ(dialogs.modalWindows.last(), QStringLiteral("AlgBank"));
    AlgBankWindow* bank = AlgBankWindow::existing();
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->windowTitle(), QStringLiteral("Algorithm Bank (Layer 5)"));
    delete bank;
}

} // namespace
