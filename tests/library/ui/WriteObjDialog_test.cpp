// The object write dialog as the user meets it, over the virtual back end to
// the keyboard emulator: the list of the kind's numbers with their names, the
// number field, and "Write", whose image reaches the keyboard's stored object
// under the chosen number and name, and nowhere while the field holds no
// number of the kind; Cancel sends nothing.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/ObjectServer.h"
#include "emulator/ui/ModalRuns.h"
#include "emulator/ui/RefusedDestination.h"

#include "app/Declaration_Module_Objects.h"
#include "device/IOClass.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "device/Write_Module.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "device/ui/SpoolProgress.h"
#include "patterns/PatShiftEditView.h"
#include "library/WriteObj.h"
#include "library/ui/WriteObjDialog.h"
#include "model/NQ4Class.h"
#include "support/ScriptedSeams.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace write_obj_dialog {

using namespace rt9emu;
using emulator_testing::waitFor;

QByteArray patternImage(const QByteArray& name)
{
    QByteArray data(48, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 3 % 128);
    return name.leftJustified(20, '\0', true) + data;
}

class WriteObjDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        // The object-transfer engine, as the editor makes it at start-up: the
        // keyboard's answers to the queue's object messages reach the queue
        // through it.
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        emulator.attach(backend);
        SpoolProgress::install();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Declaration_Module::NQ4OBJ->Patt_Shift[3].DATA = patternImage("Swing Feel");
        // The patterns the tests put in are the keyboard's own, as a
        // reception leaves them.
        Declaration_Module::NQ4OBJ->MarkRead(163);
        WriteObj::Dialog::Install();
    }
    void TearDown() override
    {
        delete WriteObj::Dialog::existing();
        PatShiftEditView::Slot.remove(this);
        Write_Module::SendSpool.reset();
        SpoolProgress::uninstall();
        Declaration_Module::NQ4OBJ.reset();
        ObjectModule::I_O_I.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        MIDI_Module::setBackend(nullptr);
    }
    // Opens the dialog for a shift pattern and runs inside while it is "open".
    void open(int number, const std::function<void(WriteObj::Dialog&)>& inside)
    {
        dialogs.onModal = [&](QObject* window) {
            auto* dialog = qobject_cast<WriteObj::Dialog*>(window);
            if (!dialog) {
                // The send queue's progress window, run as the editor runs it.
                if (auto* panel = qobject_cast<M_BAR_PN::Panel*>(window); panel && panelAction) {
                    panel->show();
                    panelAction(*panel);
                    return;
                }
                emulator_testing::runUntilClosed(window);
                return;
            }
            dialog->show();
            inside(*dialog);
        };
        WriteObj::ShowMe(number, 163, 0, given, QStringLiteral("Straight Eights"));
    }
    // An open shift pattern editor, as far as the dialog reaches it: what it
    // was asked to do.
    void watchChooser()
    {
        PatShiftEditView::Slot.install(
            this, {[this] { calls.push_back(QStringLiteral("all")); },
                   [this](int number) { calls.push_back(QString::number(number)); }});
    }
    static int selectedRow(WriteObj::Dialog& dialog)
    {
        const QList<QTreeWidgetItem*> chosen = dialog.BankList->selectedItems();
        return chosen.isEmpty() ? -1 : dialog.BankList->indexOfTopLevelItem(chosen.first());
    }

    VirtualMidiBackend backend;
    Emulator emulator;
    ScriptedDialogs dialogs;
    // What the user does in the progress panel; unset, it runs until it closes.
    std::function<void(M_BAR_PN::Panel&)> panelAction;
    std::vector<QString> calls;
    const QByteArray given = patternImage("Straight Eights");
};

TEST_F(WriteObjDialogTest, ShowsTheKindsNumbersAndTheNumberFieldChoosesOne)
{
    open(0, [&](WriteObj::Dialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save Shift Pattern to the NQ4"));
        EXPECT_EQ(dialog.size(), QSize(603, 202));
        EXPECT_EQ(dialog.DestID->text(), QStringLiteral("As ID# 1")) << "destination 0 is shown as 1";
        EXPECT_EQ(dialog.BankList->topLevelItemCount(), 2560);
        EXPECT_EQ(dialog.BankList->topLevelItem(2)->text(0), QStringLiteral("3"));
        EXPECT_EQ(dialog.BankList->topLevelItem(2)->text(1), QStringLiteral("Swing Feel"));
        EXPECT_EQ(selectedRow(dialog), 0) << "the number proposed is chosen in the list";
        EXPECT_EQ(dialog.EFT->text(), QStringLiteral("1")) << "and in the field";
        EXPECT_EQ(dialog.NameText->text(), QStringLiteral("Straight Eights"));
        if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
            dialog.grab().save(QDir(folder).filePath(QStringLiteral("WriteObj.png")));

        const struct {
            const char* typed;
            int row;
            const char* destination;
        } typed[] = {{"2560", 2559, "As ID# 2560"}, {"2561", -1, "As ID# -1"}, {"1", 0, "As ID# 1"},
                     {"0", -1, "As ID# -1"}, {"12", 11, "As ID# 12"}};
        for (const auto& t : typed) {
            dialog.EFT->setText(QLatin1String(t.typed));
            EXPECT_EQ(selectedRow(dialog), t.row) << t.typed;
            EXPECT_EQ(dialog.DestID->text(), QLatin1String(t.destination)) << t.typed;
            EXPECT_EQ(QStringLiteral("As ID# %1").arg(dialog.PNX), QLatin1String(t.destination)) << t.typed;
            EXPECT_EQ(dialog.EFT->text(), QLatin1String(t.typed)) << "the field keeps what was typed";
        }
        dialog.BankList->setCurrentItem(dialog.BankList->topLevelItem(4));
        EXPECT_EQ(dialog.EFT->text(), QStringLiteral("5")) << "a picked row shows its number";
        QTest::mouseClick(dialog.CancelB, Qt::LeftButton);
    });
    EXPECT_EQ(emulator.objects().savesStored(), 0) << "Cancel sends nothing";
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Patt_Shift[5].DATA, QByteArray());
}

TEST_F(WriteObjDialogTest, WriteStoresTheImageUnderTheNumberAndTheNameTyped)
{
    watchChooser();
    bool closed = false;
    open(9, [&](WriteObj::Dialog& dialog) {
        dialog.EFT->setText(QStringLiteral("7"));
        dialog.NameText->setText(QStringLiteral("Half Time Shuffle Groove"));
        QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible()) << "the write waits for the timer";
        EXPECT_FALSE(emulator.objects().has(163, 7));
        closed = waitFor([&] { return !WriteObj::Open; });
    });
    EXPECT_TRUE(closed) << "the dialog closes after the write";
    // The prepare message carries the name's first 16 bytes; the editor's
    // store keeps the whole 20-byte name field.
    EXPECT_EQ(emulator.objects().get(163, 7), QByteArray("Half Time Shuffl\0\0\0\0", 20) + given.mid(20))
        << "the keyboard holds the pattern as number 7";
    EXPECT_EQ(given.left(15), QByteArray("Straight Eights")) << "the caller's image is its own";
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Patt_Shift[7].DATA, QByteArray("Half Time Shuffle Gr") + given.mid(20))
        << "the store follows, its name cut to 20";
    EXPECT_FALSE(emulator.objects().has(163, 9));
    EXPECT_EQ(calls, (std::vector<QString>{QStringLiteral("all"), QStringLiteral("7")}))
        << "the open shift pattern editor lists by name and chooses 7";
    EXPECT_EQ(dialogs.messages, QStringList());
}

// 9 chosen, then numbers typed over it that shift patterns do not have, or
// the field emptied: Return writes nothing anywhere, tells why and leaves the
// dialog open, and
// so does one typed while the click's write waits to start; the number typed
// over them then writes there.
TEST_F(WriteObjDialogTest, ATypedNumberTheKindDoesNotHaveWritesNothingUntilOneItHasIsTyped)
{
    QStringList told;
    QList<QByteArray> sentMeanwhile;
    bool closed = false;
    open(9, [&](WriteObj::Dialog& dialog) {
        dialog.BankList->setCurrentItem(dialog.BankList->topLevelItem(8));
        ASSERT_EQ(dialog.EFT->text(), QStringLiteral("9"));
        emulator_testing::typeRefusedNumbers(dialog, emulator, {"0", "2561", ""});

        dialog.EFT->setText(QStringLiteral("7"));
        QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
        ASSERT_TRUE(dialog.TimerStart->isActive());
        dialog.EFT->setText(QStringLiteral("seven"));
        EXPECT_TRUE(waitFor([&] { return !dialog.TimerStart->isActive(); }));
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(dialog.isVisible());
        sentMeanwhile = emulator.received;
        told = dialogs.messages;

        dialog.EFT->clear();
        QTest::keyClicks(dialog.EFT, QStringLiteral("7"));
        QTest::keyClick(dialog.EFT, Qt::Key_Return);
        closed = waitFor([&] { return !WriteObj::Open; });
    });
    EXPECT_EQ(told, (QStringList{
                        QStringLiteral("Nothing was written: \"0\" is no number in the list. Type or choose one from 1 "
                                       "to 2560."),
                        QStringLiteral("Nothing was written: \"2561\" is no number in the list. Type or choose one "
                                       "from 1 to 2560."),
                        QStringLiteral("Nothing was written: no number is chosen. Type or choose one from 1 to 2560."),
                        QStringLiteral("Nothing was written: \"seven\" is no number in the list. Type or choose one "
                                       "from 1 to 2560.")}));
    EXPECT_EQ(sentMeanwhile, QList<QByteArray>{}) << "nothing went to the keyboard";
    EXPECT_TRUE(closed) << "the dialog closes after the write into 7";
    EXPECT_EQ(emulator.objects().get(163, 7), QByteArray("Straight Eights").leftJustified(20, '\0') + given.mid(20));
    EXPECT_FALSE(emulator.objects().has(163, 9)) << "nothing stored into the number chosen before";
    EXPECT_EQ(emulator.objects().savesStored(), 1);
    EXPECT_EQ(dialogs.messages, told) << "the write into 7 is told nothing more";
}

TEST_F(WriteObjDialogTest, AStoreTheKeyboardRefusesLeavesTheStoreAndTheChooserAsTheyWere)
{
    const QByteArray old = patternImage("Old Groove");
    // The keyboard's own pattern, as read: the write goes unasked.
    Declaration_Module::NQ4OBJ->Patt_Shift[7].DATA = old;
    Declaration_Module::NQ4OBJ->MarkRead(163, 7);
    emulator.objects().put(163, 7, old);
    emulator.objects().faults.refuseNextSave = true;
    watchChooser();
    bool closedByTheRefusal = false;
    panelAction = [&](M_BAR_PN::Panel& panel) {
        const QPointer<M_BAR_PN::Panel> open(&panel);
        ASSERT_TRUE(waitFor([] { return Write_Module::SendSpool && Write_Module::SendSpool->Refused(); }));
        closedByTheRefusal = waitFor([&] { return !open || open->isHidden(); });
        EXPECT_TRUE(dialogs.messages.isEmpty()) << "told once the panel has gone";
    };
    open(7, [&](WriteObj::Dialog& dialog) {
        QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
        EXPECT_TRUE(waitFor([&] { return !WriteObj::Open; }));
    });
    EXPECT_TRUE(closedByTheRefusal);
    EXPECT_EQ(emulator.objects().refusalsSent(), 1);
    EXPECT_EQ(emulator.objects().get(163, 7), old) << "the keyboard keeps its pattern";
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Patt_Shift[7].DATA, old) << "the store is given back";
    EXPECT_EQ(calls, std::vector<QString>()) << "the chooser lists and chooses what it did";
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("The keyboard did not store Shift Pattern: 0007 Straight Eights (the "
                                         "keyboard was not ready for its data); the transmission was stopped.\nStored "
                                         "(0 of 1): none\nNot stored (1 of 1): Shift Pattern: 0007 Straight Eights")})
        << "one message, in words, with its button";
}

// A destination past the kind is no number of the list: the field stays
// empty, and Write says that no number is chosen.
TEST_F(WriteObjDialogTest, WriteDoesNothingForADestinationBeyondTheKind)
{
    open(3000, [&](WriteObj::Dialog& dialog) {
        EXPECT_EQ(dialog.DestID->text(), QStringLiteral("As ID# 3000"));
        EXPECT_EQ(dialog.EFT->text(), QString());
        QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
        EXPECT_FALSE(dialog.TimerStart->isActive());
        EXPECT_TRUE(WriteObj::Open) << "the dialog stays open";
        dialog.reject();
    });
    EXPECT_EQ(Write_Module::SendSpool, nullptr);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Nothing was written: no number is chosen. Type or choose one from 1 to 2560.")});
}

} // namespace write_obj_dialog
