// Every window the core reaches holds its hooks in its slot while it exists,
// and start-up installs the hooks of the application and of the windows the
// core opens itself, so no call from the core falls on an empty slot in the
// running editor.
#include "program/ProgramTables.h"
#include "support/ShellFixture.h"

#include "algorithm/AlgWindows.h"
#include "algorithm/ui/AlgBankWindow.h"
#include "algorithm/ui/AlgWin.h"
#include "algorithm/ui/WriteAlg.h"
#include "app/AppView.h"
#include "app/SongSelectView.h"
#include "app/ui/NoteCatch.h"
#include "app/ui/SongSelect.h"
#include "app/ui/VeloCatch.h"
#include "controls/Cnt_POPView.h"
#include "device/M_BAR_PNView.h"
#include "device/M_TRNView.h"
#include "device/Write_Module.h"
#include "effects/FXWindows.h"
#include "effects/ui/FXRackCon.h"
#include "device/ui/SpoolProgress.h"
#include "library/ProgPropView.h"
#include "main/KMAINView.h"
#include "main/ui/KMAIN.h"
#include "midi/MidiFollowers.h"
#include "program/PrgCOMMView.h"
#include "program/ProgramChoosers.h"
#include "program/ui/PrgCOMM.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

class ViewSlots : public ShellFixture {
protected:
    // The program windows show the parameter tables as start-up builds them.
    FreshProgramTables tables;
};

TEST_F(ViewSlots, StartUpInstallsTheApplicationsHooksAndThoseOfTheWindowsTheCoreOpens)
{
    startUp();
    EXPECT_TRUE(AppView::Slot.installed());
    EXPECT_TRUE(ProgPropView::Slot.installed());
    EXPECT_TRUE(Cnt_POPView::Slot.installed());
    // The chain window's write dialog, the store's read-back timer and the
    // rack's preset chooser.
    EXPECT_TRUE(FXWindows::Openers.has(&FXWindows::OpenerHooks::ShowWriteFX));
    EXPECT_TRUE(FXWindows::Openers.has(&FXWindows::OpenerHooks::ShowPresetChooser));

    // The layer page's "Alg ID" pop-up opens the algorithm bank window
    // itself, not a stand-in.
    const AlgBankWindow* bank = nullptr;
    dialogs.onModal = [&](QObject* shown) {
        bank = qobject_cast<AlgBankWindow*>(shown);
        if (bank)
            EXPECT_EQ(bank->windowTitle(), QStringLiteral("Algorithm Bank (Layer 32)"));
    };
    AlgBank::ShowMe(31);
    EXPECT_NE(bank, nullptr);
    delete AlgBankWindow::existing();
    dialogs.onModal = nullptr;
}

TEST_F(ViewSlots, TheProgressWindowsAreInstalledTogetherAndGoTogether)
{
    SpoolProgress::install();
    EXPECT_TRUE(M_TRNView::Slot.installed());
    EXPECT_TRUE(M_BAR_PNView::Slot.installed());
    SpoolProgress::uninstall();
    EXPECT_FALSE(M_TRNView::Slot.installed());
    EXPECT_FALSE(M_BAR_PNView::Slot.installed());
}

TEST_F(ViewSlots, EachWindowHoldsItsSlotWhileItExists)
{
    const struct {
        const char* window;
        std::function<QWidget*()> open;
        std::function<const void*()> owner;
    } windows[] = {
        {"main window",
         [] {
             KMAIN::showMe();
             return static_cast<QWidget*>(KMAIN::existing());
         },
         [] { return KMAINView::Slot.installed() ? KMAINView::Slot.owner() : nullptr; }},
        {"song chooser", [] { return static_cast<QWidget*>(&SongSelect::instance()); },
         [] { return SongSelectView::Slot.installed() ? SongSelectView::Slot.owner() : nullptr; }},
        {"key range capture", [] { return static_cast<QWidget*>(&NoteCatch::instance()); },
         [] { return MidiFollowers::NoteCatch.installed() ? MidiFollowers::NoteCatch.owner() : nullptr; }},
        {"velocity range capture", [] { return static_cast<QWidget*>(&VeloCatch::instance()); },
         [] { return MidiFollowers::VeloCatch.installed() ? MidiFollowers::VeloCatch.owner() : nullptr; }},
        {"program common page", [] { return static_cast<QWidget*>(&PrgCOMM::instance()); },
         [] { return PrgCOMMView::Slot.installed() ? PrgCOMMView::Slot.owner() : nullptr; }},
        {"algorithm window", [] { return static_cast<QWidget*>(&AlgWin::instance()); },
         [] { return AlgWindows::EditWindow.installed() ? AlgWindows::EditWindow.owner() : nullptr; }},
        {"algorithm bank window", [] { return static_cast<QWidget*>(&AlgBankWindow::instance()); },
         [] { return AlgWindows::BankWindow.installed() ? AlgWindows::BankWindow.owner() : nullptr; }},
        {"algorithm write dialog", [] { return static_cast<QWidget*>(&WriteAlg::instance()); },
         [] { return AlgWindows::WriteAlgDialog.installed() ? AlgWindows::WriteAlgDialog.owner() : nullptr; }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        QWidget* window = w.open();
        ASSERT_NE(window, nullptr);
        window->show();
        EXPECT_NE(w.owner(), nullptr);
        delete window;
        EXPECT_EQ(w.owner(), nullptr) << "a window that is gone leaves no hooks behind";
    }
}

} // namespace
