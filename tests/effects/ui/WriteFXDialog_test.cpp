// The FX chain write dialog: the numbers it offers and how the number field
// and the list choose one, the store and leave messages of "Write", the
// read-back and the slot assignment that follow, a dialog closed half way,
// and the loader's kind that only chooses a number.
#include "../../device/DeviceWire.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ParameterFamily.h"
#include "device/IOClass.h"
#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "device/Write_Module.h"
#include "effects/FXWindows.h"
#include "effects/FX_Module_Chains.h"
#include "effects/WriteFX.h"
#include "effects/ui/WriteFXDialog.h"
#include "effects/ui/FXWin.h"
#include "files/NQ4LoadCont.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramChoosers.h"
#include "support/ScriptedSeams.h"
#include "support/ParameterFamilies.h"
#include "support/StoreChecks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <optional>

namespace write_fx_dialog {

using namespace device_wire;

constexpr int Channel = 2;
constexpr int Slot = 33;    // the program's aux 2 chain
constexpr int Aux2Chain = 108;
constexpr int NotPut = -999;

QByteArray storeMessage(int number, const QByteArray& name18)
{
    return Header + bytes({13, number / 128, number % 128, 0, 0, Slot, 0x11}) + name18 + F7;
}
const QByteArray LeaveMessage = Header + bytes({0x13, Channel, Slot}) + F7;

class WriteFXDialog : public KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        InstallParameterFamilies();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Declaration_Module::NQ4OBJ->FXXChain[7].DATA = nameField("Plate") + QByteArray(8, '\0');
        Declaration_Module::NQ4OBJ->FXXChain[300].DATA = nameField("Cathedral") + QByteArray(8, '\0');
        // The chains as read from the keyboard, which holds none under the
        // other numbers.
        Declaration_Module::NQ4OBJ->MarkRead(TransferType::FXChain);
        installEmptyNumberStandIn(this);
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        Declaration_Module::CUR_CHANNEL = Channel;
        Declaration_Module::Cur_FXChannel = Channel;
        Declaration_Module::Cur_LayerPlus = FXSelect::ProgramAux2;
        ObjectModule::Cur_Chain = Slot;
        New_ProgramModule::QVSCOM.assign(501, QvSVirPRGCont());
        New_ProgramModule::QVSCOM[Aux2Chain].Setup(Aux2Chain, ParameterFamily::ProgramCommon, 0, 0, 8100, QString());
        FX_Module::FXCHANGED = true;
        FXWin::Install();
    }
    void TearDown() override
    {
        M_BAR_PNView::Slot.remove(this);
        delete WriteFX::Dialog::existing();
        FXWindows::Openers.clear();
        New_ProgramModule::QVSCOM.clear();
        FX_Module::FXCHANGED = false;
        NQ4LoadCont::FXcID_DST = -1;
        Declaration_Module::Cur_FXChain = 0;
        Declaration_Module::Cur_LayerPlus = 0;
        Declaration_Module::Cur_FXChannel = 0;
        Declaration_Module::CUR_CHANNEL = 0;
        ObjectModule::Cur_Chain = 0;
        ObjectModule::I_O_I.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4OBJ.reset();
        KeyboardOutput::TearDown();
    }

    // Opens the dialog as the chain window's "Write" button does and runs
    // `whileOpen` while it is up.
    void open(int number, int kind, const QString& name, const std::function<void(WriteFX::Dialog&)>& whileOpen)
    {
        dialogs.onModal = [&](QObject* window) {
            auto& dialog = *qobject_cast<WriteFX::Dialog*>(window);
            dialog.show();
            whileOpen(dialog);
        };
        ASSERT_TRUE(FXWindows::Openers.has(&FXWindows::OpenerHooks::ShowWriteFX));
        FXWindows::Openers.run(&FXWindows::OpenerHooks::ShowWriteFX, number, kind, 0, name);
    }


    static QString selectedNumber(const WriteFX::Dialog& dialog)
    {
        const QList<QTreeWidgetItem*> rows = dialog.BankList->selectedItems();
        return rows.isEmpty() ? QStringLiteral("none") : rows.first()->text(0);
    }

    int aux2Chain() const { return New_ProgramModule::QVSCOM[Aux2Chain].StoredValue(Channel, 0, NotPut); }

    ScriptedDialogs dialogs;
};

TEST_F(WriteFXDialog, OpensOnTheNumberGivenWithEveryChainAndItsStoredName)
{
    // The number proposed is chosen in the list and stands in the field; a
    // number the list does not have leaves both empty.
    const struct {
        int number;
        const char* destination;
        const char* row;
        const char* field;
    } cases[] = {{0, "As ID# 1", "1", "1"}, {300, "As ID# 300", "300", "300"}, {-5, "As ID# -5", "none", ""}};
    for (const auto& c : cases) {
        open(c.number, WriteFX::StoreKind, QStringLiteral("Cathedral Hall"), [&](WriteFX::Dialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Save FX Chain to the NQ4");
            EXPECT_EQ(dialog.DestID->text(), c.destination);
            // Every caption shows whole, the longest destination too.
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
                    << label->text().toStdString();
            EXPECT_LE(QFontMetrics(dialog.DestID->font()).horizontalAdvance(QStringLiteral("As ID# 8100")),
                      dialog.DestID->width());
            if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty() && c.number == 300)
                dialog.grab().save(QDir(folder).filePath(QStringLiteral("WriteFX.png")));
            EXPECT_EQ(dialog.BankList->topLevelItemCount(), 8100);
            EXPECT_EQ(dialog.BankList->topLevelItem(0)->text(0), "1");
            EXPECT_EQ(dialog.BankList->topLevelItem(0)->text(1), "");
            EXPECT_EQ(dialog.BankList->topLevelItem(6)->text(1), "Plate");
            EXPECT_EQ(dialog.BankList->topLevelItem(299)->text(1), "Cathedral");
            EXPECT_EQ(dialog.BankList->topLevelItem(8099)->text(0), "8100");
            EXPECT_EQ(selectedNumber(dialog), c.row);
            EXPECT_EQ(dialog.EFT->text(), c.field);
            EXPECT_EQ(dialog.NameText->text(), "Cathedral Hall");
            dialog.reject();
        });
    }
}

TEST_F(WriteFXDialog, TheNumberFieldAndTheListChooseTheDestination)
{
    open(0, WriteFX::StoreKind, QString(), [&](WriteFX::Dialog& dialog) {
        // Typed key by key over the number proposed: each number on the way
        // selects its row.
        ASSERT_EQ(dialog.EFT->text(), "1");
        dialog.EFT->selectAll();
        QTest::keyClicks(dialog.EFT, QStringLiteral("25"));
        EXPECT_EQ(selectedNumber(dialog), "25");
        EXPECT_EQ(dialog.DestID->text(), "As ID# 25");
        EXPECT_EQ(dialog.EFT->text(), "25");

        // Whole texts, each one change of the field.
        const struct {
            const char* typed;
            const char* row;          // selected afterwards
            const char* destination;
        } cases[] = {
            // No chain 0, none beyond the bank, no number at all: no number
            // is chosen, whatever was before.
            {"0", "none", "As ID# -1"},
            {"25", "25", "As ID# 25"},
            {"8101", "none", "As ID# -1"},
            {"8100", "8100", "As ID# 8100"},
            {"hall", "none", "As ID# -1"},
            {"12.9", "12", "As ID# 12"},   // a fraction is cut toward zero
            {"7 rooms", "7", "As ID# 7"},
        };
        for (const auto& c : cases) {
            dialog.EFT->setText(QString::fromLatin1(c.typed));
            EXPECT_EQ(selectedNumber(dialog), c.row) << c.typed;
            EXPECT_EQ(dialog.DestID->text(), c.destination) << c.typed;
            EXPECT_EQ(QStringLiteral("As ID# %1").arg(dialog.PNX), c.destination) << "the number Write goes to";
            EXPECT_EQ(dialog.EFT->text(), c.typed) << "what was typed stays";
        }

        // A click on a row writes its number into the field.
        QTreeWidgetItem* row = dialog.BankList->topLevelItem(299);
        dialog.BankList->scrollToItem(row);
        QTest::mouseClick(dialog.BankList->viewport(), Qt::LeftButton, {},
                          dialog.BankList->visualItemRect(row).center());
        EXPECT_EQ(dialog.EFT->text(), "300");
        EXPECT_EQ(dialog.DestID->text(), "As ID# 300");
        EXPECT_EQ(dialog.PNX, 300);
        dialog.reject();
    });
}

TEST_F(WriteFXDialog, WriteStoresTheEditedChainUnderTheNumberAndLeavesBoxEditing)
{
    const struct {
        const char* name;
        QByteArray sent;   // the store's 18 name bytes
    } cases[] = {
        {"Cathedral", QByteArray("Cathedral").leftJustified(18, '\0')},
        // Shown whole, but only its first 16 bytes reach the keyboard.
        {"A Cathedral Hall Long", QByteArray("A Cathedral Hall").leftJustified(18, '\0')},
        {"", QByteArray(18, '\0')},
    };
    for (const auto& c : cases) {
        backend.clearSent();
        FX_Module::FXCHANGED = true;
        open(300, WriteFX::StoreKind, QString::fromLatin1(c.name), [&](WriteFX::Dialog& dialog) {
            EXPECT_EQ(dialog.NameText->text(), c.name);
            QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
            EXPECT_EQ(backend.sent(), (QList<QByteArray>{storeMessage(300, c.sent), LeaveMessage})) << c.name;
            EXPECT_FALSE(FX_Module::FXCHANGED) << "the chain counts as saved";
            EXPECT_EQ(Declaration_Module::Cur_FXChain, 300);
            EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open for the read-back";
            EXPECT_TRUE(dialog.Stat->isVisible());
            EXPECT_TRUE(dialog.PBar->isVisible());
            EXPECT_TRUE(dialog.TimerReq->isActive());
            dialog.reject();
        });
    }

    // Pressed twice (and Return after), the store goes once: while the
    // read-back is waited for, Write stores nothing more.
    backend.clearSent();
    open(1, WriteFX::StoreKind, QStringLiteral("Twice"), [&](WriteFX::Dialog& dialog) {
        QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
        QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
        QTest::keyClick(&dialog, Qt::Key_Return);
        const QByteArray store = storeMessage(1, QByteArray("Twice").leftJustified(18, '\0'));
        EXPECT_EQ(backend.sent(), (QList<QByteArray>{store, LeaveMessage}));
        EXPECT_TRUE(dialog.TimerReq->isActive());
        dialog.reject();
    });
}

// Opened on a number outside the bank, or with the field emptied, no number
// is chosen: Write says so and stores nothing.
TEST_F(WriteFXDialog, ANumberOutsideTheBankIsNotWritten)
{
    const QString told = QStringLiteral("Nothing was written: no number is chosen. Type or choose one from 1 to 8100.");
    open(-5, WriteFX::StoreKind, QStringLiteral("Nowhere"), [&](WriteFX::Dialog& dialog) {
        QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
        EXPECT_TRUE(backend.sent().isEmpty());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.Stat->isVisible());
        EXPECT_EQ(dialogs.messages, QStringList{told});
        dialog.reject();
    });
    dialogs.messages.clear();
    open(12, WriteFX::StoreKind, QStringLiteral("Nowhere"), [&](WriteFX::Dialog& dialog) {
        ASSERT_EQ(dialog.EFT->text(), "12");
        dialog.EFT->clear();
        EXPECT_EQ(dialog.DestID->text(), "As ID# -1");
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_TRUE(backend.sent().isEmpty()) << "nothing goes to 12, the number shown before";
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialogs.messages, QStringList{told});
        dialog.reject();
    });
}

TEST_F(WriteFXDialog, TheStoredChainIsReadBackThenAssignedToTheSlotAndTheDialogCloses)
{
    const auto engineBefore = NQ4_MIDI_Declarations_Module::FIFO;
    QPointer<WriteFX::Dialog> shown;
    QString statusAfterRequest;
    QList<QByteArray> sentAfterRequest;
    open(300, WriteFX::StoreKind, QStringLiteral("Cathedral"), [&](WriteFX::Dialog& dialog) {
        shown = &dialog;
        QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
        backend.clearSent();
        // The request timer's turn comes through the event loop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !backend.sent().isEmpty(); }, 5000));
        statusAfterRequest = dialog.Stat->text();
        sentAfterRequest = backend.sent();
        EXPECT_EQ(aux2Chain(), NotPut) << "nothing is assigned before the chain is back";
        // The keyboard accepted the store; the reception of the stored chain
        // ends.
        NQ4_MIDI_Declarations_Module::FIFO->Receive(statusReply(13, 300, 0, 0, Slot, 0));
        ObjectModule::I_O_I->STOP_RECEIVE();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shown || !shown->isVisible(); }, 5000));
    });
    EXPECT_EQ(statusAfterRequest, "Receiving FX Chain...");
    EXPECT_EQ(sentAfterRequest, QList<QByteArray>{IOClass::OpenMessage(TransferType::FXChain, 300)});
    EXPECT_NE(NQ4_MIDI_Declarations_Module::FIFO, engineBefore) << "a fresh receive engine took the reply";
    EXPECT_TRUE(!shown || !shown->isVisible()) << "the dialog closed";
    EXPECT_EQ(aux2Chain(), 300) << "the slot holds the new chain";
    EXPECT_EQ(Declaration_Module::Cur_FXChain, 300);
}

// The slot takes the chain only where the keyboard holds it: its answer to
// the store, or, when none came, the chain read back says so. Otherwise the
// slot keeps the edited chain, still marked changed, and one message says
// why; the dialog closes all the same.
TEST_F(WriteFXDialog, TheSlotTakesTheChainOnlyWhereTheKeyboardHoldsIt)
{
    const QByteArray before = Declaration_Module::NQ4OBJ->FXXChain[300].DATA;
    const QString refused = QStringLiteral(
        "The keyboard did not store FX Chain 300 (the keyboard's memory is full): the edited chain is still in its "
        "slot.");
    const QString notHeld = QStringLiteral("The keyboard did not store FX Chain 300: the edited chain is still in its slot.");
    const QString inDoubt = QStringLiteral("The keyboard did not answer the store of FX Chain 300, nor show what it holds "
                                           "there: it may have been stored. The edited chain is still in its slot.");
    const struct {
        const char* name;
        std::optional<int> answer;  // the store's status, when the keyboard answered it
        QByteArray readBack;        // the chain the read-back files
        bool assigned;
        QStringList told;
    } rows[] = {
        {"accepted", 0, nameField("Cathedral") + QByteArray(8, '\x03'), true, {}},
        {"refused", 8, before, false, {refused}},
        {"unanswered, the new chain read back", std::nullopt, nameField("Cathedral") + QByteArray(8, '\x03'), true, {}},
        {"unanswered, another chain read back", std::nullopt, nameField("Plate") + QByteArray(8, '\0'), false, {notHeld}},
        {"unanswered, the chain it held read back", std::nullopt, before, false, {inDoubt}},
        {"unanswered, nothing there", std::nullopt, QByteArray(), false, {notHeld}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Declaration_Module::NQ4OBJ->FXXChain[300].DATA = before;
        // The slot as it was: no chain put into it yet.
        New_ProgramModule::QVSCOM[Aux2Chain] = QvSVirPRGCont();
        New_ProgramModule::QVSCOM[Aux2Chain].Setup(Aux2Chain, ParameterFamily::ProgramCommon, 0, 0, 8100, QString());
        dialogs.messages.clear();
        FX_Module::FXCHANGED = true;
        QPointer<WriteFX::Dialog> shown;
        open(300, WriteFX::StoreKind, QStringLiteral("Cathedral"), [&](WriteFX::Dialog& dialog) {
            shown = &dialog;
            QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
            EXPECT_FALSE(FX_Module::FXCHANGED);
            ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.Stat->text() == "Receiving FX Chain..."; }, 5000));
            if (row.answer)
                NQ4_MIDI_Declarations_Module::FIFO->Receive(statusReply(13, 300, 0, 0, Slot, *row.answer));
            Declaration_Module::NQ4OBJ->FXXChain[300].DATA = row.readBack;
            ObjectModule::I_O_I->STOP_RECEIVE();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !shown || !shown->isVisible(); }, 5000));
        });
        EXPECT_EQ(aux2Chain(), row.assigned ? 300 : NotPut);
        EXPECT_EQ(FX_Module::FXCHANGED, !row.assigned) << "an edit the keyboard does not hold stays to be written";
        EXPECT_EQ(dialogs.messages, row.told);
    }
}

TEST_F(WriteFXDialog, ClosedDuringTheStoreOrTheReadBackItAssignsNothing)
{
    // Closed before the request timer fired: the timer goes with it.
    QPointer<QTimer> request;
    open(300, WriteFX::StoreKind, QStringLiteral("Cathedral"), [&](WriteFX::Dialog& dialog) {
        QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
        request = dialog.TimerReq;
        dialog.reject();
    });
    EXPECT_TRUE(!request || !request->isActive());

    // Closed during the read-back: its end reaches nothing.
    open(300, WriteFX::StoreKind, QStringLiteral("Cathedral"), [&](WriteFX::Dialog& dialog) {
        QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.Stat->text() == "Receiving FX Chain..."; }, 5000));
        dialog.reject();
    });
    IOClass& engine = *ObjectModule::I_O_I;
    EXPECT_TRUE(engine.Receive_ON) << "the read-back still goes on into the object store";
    EXPECT_FALSE(engine.Controls_ON);
    EXPECT_TRUE(engine.TimerTM.isNull());
    engine.STOP_RECEIVE();
    QCoreApplication::processEvents();
    EXPECT_EQ(aux2Chain(), NotPut);
}

TEST_F(WriteFXDialog, ForTheLoaderItOnlyChoosesTheNumber)
{
    const struct {
        bool write;
        int destination;
    } cases[] = {{true, 12}, {false, -1}};
    for (const auto& c : cases) {
        NQ4LoadCont::FXcID_DST = -1;
        bool closed = false;
        open(12, WriteFX::LoaderKind, QStringLiteral("Loaded Hall"), [&](WriteFX::Dialog& dialog) {
            QTest::mouseClick(c.write ? dialog.WriteB : dialog.CancelB, Qt::LeftButton);
            closed = !dialog.isVisible();
        });
        EXPECT_TRUE(closed) << c.write;
        EXPECT_EQ(NQ4LoadCont::FXcID_DST, c.destination) << c.write;
        EXPECT_TRUE(backend.sent().isEmpty()) << c.write;
    }
}

} // namespace write_fx_dialog
