// The FX chain write dialog over the virtual back end to the keyboard
// emulator: the chain edited in the program's insert slot is stored as user
// chain 300, arrives in the keyboard's store, comes back through the object
// transfer into the editor's object store, and the program's insert slot on
// the keyboard then holds chain 300; a read-back that never comes ends with
// the user's answer to its question and assigns nothing; a number typed that
// no chain has stores nothing.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"
#include "emulator/ObjectServer.h"
#include "emulator/ui/ModalRuns.h"
#include "emulator/ui/RefusedDestination.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "device/Write_Module.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "effects/FXWindows.h"
#include "effects/FX_Module_Chains.h"
#include "effects/WriteFX.h"
#include "effects/ui/WriteFXDialog.h"
#include "effects/ui/FXWin.h"
#include "model/NQ4Class.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/ProgramChoosers.h"
#include "program/ui/ProgramWindowFixture.h"
#include "support/ScriptedSeams.h"
#include "support/StoreChecks.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace chain_write_road {

using namespace rt9emu;
using emulator_testing::hex;
using emulator_testing::sameBytes;
using emulator_testing::waitFor;

constexpr int Channel = 0;
constexpr int InsertSlot = 35;   // the program's insert chain
constexpr int Stored = 300;

wire::Address slotPart(int part) { return {13, 0, 0, part, InsertSlot}; }

class ChainWriteRoad : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        emulator.attach(backend);
        New_ProgramModule::InstallChangeHandlers();
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        Declaration_Module::CUR_CHANNEL = Channel;
        Declaration_Module::Cur_FXChannel = Channel;
        Declaration_Module::Cur_LayerPlus = FXSelect::ProgramInsert;
        ObjectModule::Cur_Chain = InsertSlot;
        FXWin::Install();
        // The progress panel asks the keyboard what 300 holds before the
        // store: the editor's copy holds nothing there.
        M_BAR_PN::Panel::install();

        // The chain being edited in the keyboard's insert slot: two boxes,
        // presets 1 and 8, with algorithms 7 and 600 and a value each.
        KeyboardState& k = emulator.keyboard();
        KeyboardState::Block& base = k.block(slotPart(0));
        base.name = QByteArray("Init Chain").leftJustified(20, '\0');
        base.data[2] = char(20);   // the mark a chain block carries
        base.data[4] = char(3);
        base.data[351] = char(2);
        base.data.replace(352, 4, hex("0001 0008"));
        k.block(slotPart(16)).data = hex("0000 0007 0001 002a").leftJustified(100, '\0');
        k.block(slotPart(17)).data = hex("0000 0258 0001 0063").leftJustified(100, '\0');
        // The chain window has started box editing of the slot.
        k.editedChain[Channel] = InsertSlot;
    }
    void TearDown() override
    {
        M_BAR_PN::Panel::uninstall();
        removeChangeHandlers();
        delete WriteFX::Dialog::existing();
        FXWindows::Openers.clear();
        FX_Module::FXCHANGED = false;
        ObjectModule::I_O_I.reset();
        ObjectModule::Cur_Chain = 0;
        Declaration_Module::Cur_FXChain = 0;
        Declaration_Module::Cur_LayerPlus = 0;
    }

    // The write dialog opened from the chain window: 300 typed, "Stone Hall"
    // named, Write clicked; true once the dialog has closed by itself. The
    // panel that asks the keyboard what 300 holds runs as the desktop runs
    // it, and `checked` once it has closed.
    // `first` is done in the dialog before.
    bool writeAsStoneHall(const std::function<void()>& checked = {},
                          const std::function<void(WriteFX::Dialog&)>& first = {})
    {
        bool closed = false;
        dialogs.onModal = [&](QObject* window) {
            QPointer<WriteFX::Dialog> dialog = qobject_cast<WriteFX::Dialog*>(window);
            if (!dialog) {
                const bool check = isStoreCheck(window);
                emulator_testing::runUntilClosed(window);
                if (check && checked)
                    checked();
                return;
            }
            dialog->show();
            if (first)
                first(*dialog);
            if (!dialog || !dialog->isVisible())
                return;
            dialog->EFT->clear();
            QTest::keyClicks(dialog->EFT, QStringLiteral("300"));
            dialog->NameText->setText(QStringLiteral("Stone Hall"));
            QTest::mouseClick(dialog->WriteB, Qt::LeftButton);
            closed = waitFor([&] { return !dialog || !dialog->isVisible(); });
        };
        FXWindows::Openers.run(&FXWindows::OpenerHooks::ShowWriteFX, 0, WriteFX::StoreKind, 0,
                               QStringLiteral("Init Chain"));
        dialogs.onModal = nullptr;
        return closed;
    }

    Emulator emulator;
    ScriptedDialogs dialogs;
    FreshProgramTables tables;
};

TEST_F(ChainWriteRoad, TheEditedChainIsStoredReadBackAndAssignedToTheInsertSlot)
{
    const bool closed = writeAsStoneHall();
    ASSERT_TRUE(closed) << "the dialog closes once the chain is back and assigned";

    // The keyboard stored the slot's chain under 300 with the new name, and
    // the object transfer serves that same chain.
    KeyboardState& k = emulator.keyboard();
    ASSERT_TRUE(k.isUserObject(13, Stored));
    EXPECT_EQ(k.block({13, Stored, 32, 0, 0}).name, QByteArray("Stone Hall").leftJustified(20, '\0'));
    const QByteArray served = emulator.objects().get(TransferType::FXChain, Stored);
    const QByteArray expected = QByteArray("Stone Hall").leftJustified(20, '\0')
                                + k.block(slotPart(0)).data.left(352) + hex("0001 0000 0007 0001 002a")
                                + hex("0008 0000 0258 0001 0063");
    EXPECT_TRUE(sameBytes(served, expected));

    // Read back as object 156 into the editor's object store.
    ObjFXChainClass& chain = Declaration_Module::NQ4OBJ->FXXChain[Stored];
    EXPECT_TRUE(sameBytes(chain.DATA, expected));
    EXPECT_EQ(chain.DisplayName(), "Stone Hall");
    EXPECT_EQ(chain.FUN_Box_Count(), 2);

    // The program's insert slot on the keyboard holds chain 300.
    EXPECT_TRUE(waitFor([&] { return k.block({2, 0, Channel, 0, 0}).data.mid(84, 2) == hex("012c"); }));
    EXPECT_EQ(Declaration_Module::Cur_FXChain, Stored);
    EXPECT_EQ(k.editedChain[Channel], KeyboardState::NoChain) << "box editing of the slot ended with the store";
}

// 300 typed, then numbers typed over it that no chain has: Return stores
// nothing anywhere, tells why and leaves the dialog open; 300 typed again
// then writes there.
TEST_F(ChainWriteRoad, ATypedNumberNoChainHasWritesNothingUntilOneAChainHasIsTyped)
{
    QStringList told;
    QList<QByteArray> sentMeanwhile;
    const bool closed = writeAsStoneHall({}, [&](WriteFX::Dialog& dialog) {
        dialog.EFT->clear();
        QTest::keyClicks(dialog.EFT, QStringLiteral("300"));
        sentMeanwhile = emulator_testing::typeRefusedNumbers(dialog, emulator, {"0", "8101", ""});
        told = dialogs.messages;
    });
    EXPECT_EQ(told, (QStringList{
                        QStringLiteral("Nothing was written: \"0\" is no number in the list. Type or choose one from 1 "
                                       "to 8100."),
                        QStringLiteral("Nothing was written: \"8101\" is no number in the list. Type or choose one "
                                       "from 1 to 8100."),
                        QStringLiteral("Nothing was written: no number is chosen. Type or choose one from 1 to 8100.")}));
    EXPECT_EQ(sentMeanwhile, QList<QByteArray>{}) << "nothing went to the keyboard";
    EXPECT_TRUE(closed);
    KeyboardState& k = emulator.keyboard();
    ASSERT_TRUE(k.isUserObject(13, Stored));
    EXPECT_EQ(k.block({13, Stored, 32, 0, 0}).name, QByteArray("Stone Hall").leftJustified(20, '\0'));
    EXPECT_EQ(dialogs.messages, told) << "the write into 300 is told nothing more";
}

// The read-back after the store is never answered: the object is asked for
// again once unasked, the user declines to ask once more, and the dialog
// closes by itself. The editor's copy of chain 300 stays as it was and the
// slot is not given a chain that did not come back.
TEST_F(ChainWriteRoad, AReadBackThatNeverComesEndsAfterItsQuestionAndAssignsNothing)
{
    const QByteArray kept = Declaration_Module::NQ4OBJ->FXXChain[Stored].DATA;
    const QByteArray slot = emulator.keyboard().block({2, 0, Channel, 0, 0}).data.mid(84, 2);
    dialogs.answers = {Dialogs::No};
    // The keyboard says it holds nothing under 300, then falls silent.
    const bool closed = writeAsStoneHall([this] { emulator.objects().faults.silent = true; });
    EXPECT_TRUE(closed);
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("Request object ID# 300 again?")});
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_TRUE(emulator.keyboard().isUserObject(13, Stored)) << "the store itself was taken";
    EXPECT_EQ(Declaration_Module::NQ4OBJ->FXXChain[Stored].DATA, kept);
    QCoreApplication::processEvents();
    EXPECT_EQ(emulator.keyboard().block({2, 0, Channel, 0, 0}).data.mid(84, 2), slot);
}

} // namespace chain_write_road
