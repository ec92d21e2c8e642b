// The master table's two chooser-valued settings over the virtual back end to
// the keyboard emulator: the value menu of the default sequence opens the
// song chooser for it, that of the master's multi ("Control Multi") the multi
// chooser with kind "M", and a row clicked there reaches the keyboard as the
// master parameter message of that setting, at its place among the common
// or the MIDI settings.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/SetupSelView.h"
#include "app/SongSelectView.h"
#include "app/ui/SetupSel.h"
#include "app/ui/SongSelect.h"
#include "controls/ui/QvsGridControl.h"
#include "device/NRPN_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "master/New_MasterModule.h"
#include "model/MasterClass.h"
#include "model/NQ4Class.h"
#include "program/ui/ProgramChooserWindows.h"
#include "support/TopLevelWindows.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace master_choosers_road {

using namespace rt9emu;
using emulator_testing::waitFor;
using Address = KeyboardState::ParameterAddress;

class MasterChoosersRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        NQ4_Program_Setup_Module::InitializeNQ4Class();
        New_MasterModule::Initialize_MSTPAR();
        Declaration_Module::NQ4MASTER = std::make_unique<MasterClass>();
        NRPN_Module::Reset_NRPNs();
        // The openers as start-up installs them.
        ProgramChooserWindows::Install();
        SetupSel::Install();
        emulator.attach(backend);
        // Songs 3 and 7 listed in the song chooser's first view, multis by
        // number in the multi chooser.
        QByteArray song("Groove");
        song.resize(120, '\x11');
        Declaration_Module::NQ4OBJ->Song[3].DATA = song;
        Declaration_Module::NQ4OBJ->Song[7].DATA = song;
    }
    void TearDown() override
    {
        TopLevelWindows::CloseEach();
        TopLevelWindows::DropClosed();
        SongSelectView::Opener.Slot.clear();
        SetupSelView::Opener.Slot.clear();
        Declaration_Module::SongSelect_Win = Declaration_Module::SetupSel_Win = 0;
        MIDI_Module::setBackend(nullptr);
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4MASTER.reset();
        New_MasterModule::MSTPAR.clear();
    }

    VirtualMidiBackend backend;
    Emulator emulator;
};

TEST_F(MasterChoosersRoad, TheValueMenuOpensTheChooserAndTheChoiceReachesTheKeyboard)
{
    const struct {
        const char* setting;
        int id;
        std::function<QvsGridControl*()> chooserList;
        QString kind;
        int row;    // clicked in the chooser's list
        int chosen; // the number that row holds
        Address address;
    } cases[] = {
        {"Default Sequence", New_MasterModule::DefaultSequenceId,
         [] { return SongSelect::existing() ? SongSelect::existing()->SnGrid : nullptr; },
         QStringLiteral("MSTS"), 1, 7, {0, 14, 0, 0, 0, 17}},
        {"Control Multi", New_MasterModule::MasterMultiId,
         [] { return SetupSel::existing() ? SetupSel::existing()->SpGrid : nullptr; }, QStringLiteral("M"), 4, 5,
         {0, 14, 0, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        QvSVirPRGCont& entry = New_MasterModule::MSTPAR[std::size_t(c.id)];
        entry.CEXE_Show_Menu(0, 0, c.id, entry.mValue, 0, 0);
        QvsGridControl* list = c.chooserList();
        ASSERT_NE(list, nullptr) << "the value menu opens the chooser";
        EXPECT_EQ(c.id == New_MasterModule::DefaultSequenceId ? SongSelectView::Opener.Last.kind
                                                              : SetupSelView::Opener.Last.kind,
                  c.kind);
        list->xD = -1;
        QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, QPoint(60, 24 + c.row * 20 + 10));
        EXPECT_TRUE(waitFor([&] { return emulator.keyboard().parameters.value(c.address, -1) == c.chosen; }))
            << emulator.keyboard().parameters.value(c.address, -1);
        EXPECT_EQ(entry.mValue, c.chosen);
        list->window()->close();
    }
}

} // namespace master_choosers_road
