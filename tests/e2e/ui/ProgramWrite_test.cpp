// Writing the edited program as a new user meets it, in a started editor
// against the keyboard emulator: Write on the program common page, 1030
// typed, the name "My Piano", Write. The keyboard is given the store, the
// program change and the fetch of the stored program, in that order; the
// keyboard's program 1030 then comes back into the editor's store and the
// main window's browser lists it. A store the keyboard refuses ends with one
// message, and a read-back the keyboard never answers with its question;
// both leave the store and the browser as they were.
#include "e2e/ui/EmulatedKeyboard.h"
#include "emulator/ui/RefusedDestination.h"

#include "emulator/KeyboardState.h"
#include "emulator/ReplyGate.h"
#include "emulator/StoredImages.h"
#include "emulator/Wire.h"
#include "emulator/ui/ModalRuns.h"

#include "app/Declaration_Module.h"
#include "app/WriteDestination.h"
#include "app/ui/App.h"
#include "controls/ui/Button_Class.h"
#include "device/StoreSettle.h"
#include "device/ui/SpoolProgress.h"
#include "library/WritePRG.h"
#include "library/ui/WritePRGDialog.h"
#include "controls/ui/ButtonChanClass.h"
#include "controls/ui/LCDClass.h"
#include "main/ui/BankCont.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/ChannelCon.h"
#include "model/NQ4ProgClass.h"
#include "program/ui/PrgCOMM.h"
#include "support/GridRows.h"
#include "support/TypedText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

using namespace e2e;
namespace images = rt9emu::images;
namespace wire = rt9emu::wire;

constexpr int Written = 1030;
const QByteArray Header = QByteArray::fromHex("f07d0a0200");
const QByteArray Store = Header + QByteArray::fromHex("02 0806 00 00 00 11") + "My Piano" + QByteArray(10, '\0') + "\xF7";
// The store of 1030 under a name: its first 16 bytes, zero bytes to 18.
QByteArray storeNamed(const QByteArray& name)
{
    return Header + QByteArray::fromHex("02 0806 00 00 00 11") + name.leftJustified(18, '\0') + "\xF7";
}
const QByteArray ProgramChange = Header + QByteArray::fromHex("20 00 0806 f7");

bool isObjectTransfer(const QByteArray& m) { return m.startsWith(Header) && m.size() > 5 && quint8(m[5]) == 0x5A; }

std::vector<std::string> browserRows()
{
    return GridRows(*KMAIN::existing()->BankCnt->PRGGrid);
}

class ProgramWrite : public EmulatedKeyboard {
protected:
    void SetUp() override
    {
        // Channel 1 edits a one-layer program named "Emu Grand"; the
        // keyboard's user program 1030 is "Old Tune".
        rt9emu::KeyboardState& k = emulator.keyboard();
        k.block({ProgramDumpType, 0, 0, ProgramCommonPart, 0}).name = QByteArray("Emu Grand").leftJustified(20, '\0');
        QByteArray& common = keyboardCommon(0);
        common[5] = 2;
        common[35] = 1;
        keyboardLayer(0, 0) = QByteArray(318, '\x01');
        k.setLayerCount(0, 0, 1);
        images::Program old;
        old.layers = {QByteArray(318, '\x02')};
        old.common[35] = 1;
        emulator.putProgram(Written, "Old Tune", old);
        // As the program does before it starts up: the progress windows.
        SpoolProgress::install();
        ASSERT_NO_FATAL_FAILURE(startEditor());
        // The editor's store knows the keyboard's 1030, as a reception
        // leaves it.
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[Written].DATA = emulator.objects().get(ProgramType, Written);
        Declaration_Module::NQ4OBJ->MarkRead(ProgramType, Written);
        App::Dispatch(QStringLiteral("PROGRAMEDITCommon"));
        settle();
        ASSERT_NE(PrgCOMM::existing(), nullptr);
    }
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        endProcess();
        SpoolProgress::uninstall();
    }

    // The write dialog's modal run, shown, given to inside; every other modal
    // window (the read-back's progress window) runs as the desktop runs it.
    void onWriteDialog(const std::function<void(WritePRG::Window*)>& inside)
    {
        dialogs.onModal = [inside](QObject* window) {
            auto* dialog = qobject_cast<WritePRG::Window*>(window);
            if (!dialog) {
                emulator_testing::runUntilClosed(window);
                return;
            }
            dialog->show();
            inside(dialog);
        };
    }

    // Write on the common page; in the dialog 1030 typed, "My Piano" as the
    // name, then inside runs (its default: Write pressed). The read-back's
    // progress window runs as the desktop runs it. Returns the dialog's
    // name field as it read once the keyboard's common block had come.
    QString write(const std::function<void(WritePRG::Window&)>& inside = {},
                  const std::function<void(QObject*)>& progress = emulator_testing::runUntilClosed)
    {
        QString shownName;
        const int blocksBefore = FIFOClass::ProgramCommonBlocks[0];
        dialogs.onModal = [&](QObject* window) {
            if (auto* dialog = qobject_cast<WritePRG::Window*>(window)) {
                const QPointer<WritePRG::Window> open(dialog);
                dialog->show();
                // The keyboard's edit buffer, asked for as the dialog opens,
                // names the program.
                EXPECT_TRUE(waitFor([&] { return FIFOClass::ProgramCommonBlocks[0] > blocksBefore; }));
                EXPECT_TRUE(waitFor([&] { return dialog->NameText->text() == "Emu Grand"; }));
                shownName = dialog->NameText->text();
                dialog->EFT->clear();
                QTest::keyClicks(dialog->EFT, QString::number(Written));
                dialog->NameText->setText(QStringLiteral("My Piano"));
                if (inside)
                    inside(*dialog);
                else
                    QTest::mouseClick(dialog->WriteB, Qt::LeftButton);
                EXPECT_TRUE(waitFor([&] { return !open || !open->isVisible(); })) << "the dialog closes";
                return;
            }
            progress(window);
        };
        emulator.received.clear();
        PrgCOMM::existing()->ButC[PrgCOMM::WriteButton]->Click();
        settle();
        dialogs.onModal = nullptr;
        return shownName;
    }
};

} // namespace

TEST_F(ProgramWrite, TheEditedProgramIsStoredSelectedReadBackAndListed)
{
    EXPECT_EQ(write(), "Emu Grand");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();

    // The store, then the program change, then the fetch of 1030.
    const QList<QByteArray>& got = emulator.received;
    const qsizetype store = got.indexOf(Store);
    const qsizetype change = got.indexOf(ProgramChange);
    ASSERT_GE(store, 0);
    ASSERT_GT(change, store);
    const auto fetch = std::find_if(got.begin() + change, got.end(), isObjectTransfer);
    ASSERT_NE(fetch, got.end()) << "the stored program is read back" << [&] {
        std::string all;
        for (const QByteArray& m : got)
            all += m.left(16).toHex(' ').toStdString() + "\n";
        return all;
    }();
    EXPECT_EQ(std::count(got.begin(), got.end(), Store), 1) << "one store message";

    // The keyboard holds the edit buffer as user program 1030 "My Piano",
    // the editor's store has the keyboard's own copy, and the browser shows
    // it among the user programs.
    rt9emu::KeyboardState& k = emulator.keyboard();
    EXPECT_EQ(k.nameOf({ProgramDumpType, Written, wire::StoredSource, ProgramCommonPart, 0}), "My Piano");
    EXPECT_EQ(k.block({ProgramDumpType, Written, wire::StoredSource, ProgramLayerPart, 0}).data, QByteArray(318, '\x01'));
    const ObjProgramClass& stored = Declaration_Module::NQ4OBJ->Program[Written];
    EXPECT_EQ(stored.DATA, emulator.objects().get(ProgramType, Written));
    EXPECT_EQ(stored.DisplayName(), "My Piano");
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], Written);
    EXPECT_EQ(k.currentProgram[0], Written);
    const std::vector<std::string> rows = browserRows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), "1030 My Piano"), rows.end());
    // The main window's program display and the channel's button name the
    // written program, not the "Old Tune" the number held before.
    BankCont& browser = *KMAIN::existing()->BankCnt;
    EXPECT_EQ(browser.LCD_prg->Caption[0], "1030   My Piano");
    EXPECT_EQ(browser.LCD_prg->Caption[3], "Layers: 1");
    EXPECT_EQ(browser.SETCHANNEL->ChanBut[0]->Caption(), "01:  1030   My Piano");
}

// A name typed with characters the keyboard cannot hold ("Grün ω") takes
// only those it can hold as it is typed, and the program is stored under the
// name the field shows, not one with blanks and question marks put in.
TEST_F(ProgramWrite, ANameTypedWithCharactersTheKeyboardCannotHoldIsStoredAsShown)
{
    QString shown;
    write([&](WritePRG::Window& dialog) {
        dialog.NameText->selectAll();
        typeText(*dialog.NameText, QString::fromUtf8("Gr\xc3\xbcn \xcf\x89"));
        shown = dialog.NameText->text();
        QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
    });
    EXPECT_EQ(shown, QStringLiteral("Grn "));
    EXPECT_EQ(emulator.keyboard().nameOf({ProgramDumpType, Written, wire::StoredSource, ProgramCommonPart, 0}),
              "Grn ");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// 1030 chosen, then a number typed over it that the list does not hold:
// Return stores nothing anywhere. The dialog says why, shows no number
// chosen and stays open; the number typed over it then writes there.
TEST_F(ProgramWrite, ATypedNumberTheListDoesNotHoldWritesNothingUntilOneItHoldsIsTyped)
{
    QStringList told;
    QList<QByteArray> sentMeanwhile;
    write([&](WritePRG::Window& dialog) {
        ASSERT_EQ(dialog.DestID->text(), QStringLiteral("As ID# 1030"));
        sentMeanwhile = emulator_testing::typeRefusedNumbers(dialog, emulator);
        told = dialogs.messages;
        if (!dialog.isVisible())
            return;
        dialog.EFT->clear();
        QTest::keyClicks(dialog.EFT, QStringLiteral("1030"));
        QTest::keyClick(dialog.EFT, Qt::Key_Return);
    });
    EXPECT_EQ(told, emulator_testing::refusedUserNumbersTold());
    EXPECT_EQ(sentMeanwhile, QList<QByteArray>{}) << "nothing went to the keyboard";
    EXPECT_EQ(std::count(emulator.received.begin(), emulator.received.end(), Store), 1);
    EXPECT_EQ(emulator.keyboard().nameOf({ProgramDumpType, Written, wire::StoredSource, ProgramCommonPart, 0}),
              "My Piano");
    EXPECT_EQ(dialogs.messages, told) << "the write into 1030 is told nothing more";
}

// (A store whose answer is lost or late is settled by asking the keyboard:
// the table of store faults by kind, StoreFaults_test.cpp.)
TEST_F(ProgramWrite, AStoreRefusedSaysSoAndSelectsAndFetchesNothing)
{
    const struct {
        const char* what;
        std::function<void(rt9emu::Faults&)> fault;
        QString message;
    } cases[] = {
        {"refused", [](rt9emu::Faults& f) { f.refuseNextStore = true; }, QStringLiteral("The keyboard did not store program 1030 (the keyboard's memory is full): the edited program is still in its edit buffer.")},
    };
    const QByteArray before = Declaration_Module::NQ4OBJ->Program[Written].DATA;
    const std::vector<std::string> rowsBefore = browserRows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.messages.clear();
        write([&](WritePRG::Window& dialog) {
            c.fault(emulator.faults);
            QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
            ASSERT_TRUE(waitFor([&] { return !dialogs.messages.isEmpty(); }));
            settle();
            EXPECT_TRUE(dialog.isVisible()) << "the dialog stays for another try";
            EXPECT_TRUE(dialog.WriteB->isEnabled());
            QTest::mouseClick(dialog.CancelB, Qt::LeftButton);
        });
        EXPECT_EQ(dialogs.messages, QStringList{c.message});
        const QList<QByteArray>& got = emulator.received;
        EXPECT_GE(got.indexOf(Store), 0);
        EXPECT_EQ(got.indexOf(ProgramChange), -1) << "the edit buffer keeps the edited program";
        EXPECT_EQ(std::find_if(got.begin(), got.end(), isObjectTransfer), got.end());
        EXPECT_EQ(emulator.keyboard().nameOf({ProgramDumpType, 0, 0, ProgramCommonPart, 0}), "Emu Grand");
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[Written].DATA, before);
        EXPECT_EQ(browserRows(), rowsBefore);
    }
}

TEST_F(ProgramWrite, AReadBackTheKeyboardNeverAnswersLeavesTheStoredCopy)
{
    const QByteArray before = Declaration_Module::NQ4OBJ->Program[Written].DATA;
    // Every open of the read-back is lost. Asked whether to ask once more,
    // the user says No and closes the progress window.
    rt9emu::ObjectServer& objects = emulator.objects();
    objects.faults.dropNextReply = true;
    QTimer keepLosing;
    QObject::connect(&keepLosing, &QTimer::timeout, [&] { objects.faults.dropNextReply = true; });
    keepLosing.start(1);
    dialogs.answers = {Dialogs::No};
    bool panelClosed = false;
    write({}, [&](QObject* window) {
        QPointer<QWidget> panel = qobject_cast<QWidget*>(window);
        ASSERT_TRUE(panel);
        panel->show();
        EXPECT_TRUE(waitFor([&] { return !dialogs.asked.isEmpty(); }, 10000));
        // The No ends the read-back, which closes the window at once; the
        // Escape meets it only where it is still up.
        if (panel)
            QTest::keyClick(panel, Qt::Key_Escape);
        panelClosed = waitFor([&] { return !panel || panel->isHidden(); });
    });
    keepLosing.stop();
    EXPECT_TRUE(panelClosed);
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("Request object ID# 1030 again?")});
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[Written].DATA, before) << "the stored copy as it was";
    EXPECT_EQ(dialogs.messages, QStringList{}) << dialogs.messages.join('|').toStdString();
}

// A keyboard slow to send its edit buffer's common block, which the dialog
// asks for as it opens: every answer is held back until the test lets it
// through. The dialog opens on what the editor holds of the channel's
// program, and a Write given at once never stores an empty name the musician
// did not leave empty: it waits for the block, and where the block never
// comes the musician is told, and the next Write stores the field as left.
TEST_F(ProgramWrite, AWriteBeforeTheKeyboardsNameCameStoresTheProgramsName)
{
    constexpr int Playing = 1031;
    images::Program playing;
    playing.layers = {QByteArray(318, '\x03')};
    playing.common[35] = 1;
    // ORGAN and its second sub category, Farsifa: two categories that would
    // show if taken for each other.
    playing.common[5] = 4;
    playing.common[6] = 2;
    emulator.putProgram(Playing, "Old Stage", playing);
    const QString notSent = QStringLiteral(
        "The keyboard has not sent the program's name. Type a name, or press Write again to store the program "
        "without one.");
    const struct {
        const char* name;
        bool playingHeld;    // the editor's store holds the program the channel plays
        bool blockLost;      // the common block asked for at the opening never comes
        QString opensWith;   // the name field as the dialog opens
        QString opensIn;     // the category menu as it opens
        int opensWithSub;    // and the sub category it holds
        QString typed;       // typed into the name field before Write
        QByteArray storedAs; // the name the store carries
        QStringList told;
    } cases[] = {
        {"the stored program the channel plays", true, false, "Old Stage", "ORGAN", 2, {}, "Old Stage", {}},
        {"nothing held: Write waits for the block", false, false, "", "PIANO", 0, {}, "Emu Grand", {}},
        {"nothing held, a name typed: stored at once as typed", false, false, "", "PIANO", 0, "Typed Here",
         "Typed Here", {}},
        {"nothing held, the block lost: told, then stored as left", false, true, "", "PIANO", 0, {}, "", {notSent}},
    };
    const auto restoreWait = qScopeGuard([] { StoreSettle::AnswerWaitMs = 3000; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The keyboard's edit buffer is "Emu Grand" (a write before has
        // selected what it stored); no editor has fetched it yet.
        emulator.keyboard().block({ProgramDumpType, 0, 0, ProgramCommonPart, 0}).name
            = QByteArray("Emu Grand").leftJustified(20, '\0');
        NQ4ProgClass& edited = *Program_Banks_Module::EditedProgram(0);
        edited.pName.clear();
        edited.DAT_C.clear();
        Declaration_Module::CUR_Prg[0] = Playing;
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[Playing].DATA
            = c.playingHeld ? emulator.objects().get(ProgramType, Playing) : QByteArray();
        // The wait for the name (as long as a store's) ends within the test
        // only where the block is lost.
        StoreSettle::AnswerWaitMs = c.blockLost ? 300 : 20000;
        dialogs.messages.clear();
        emulator.received.clear();
        rt9emu::ReplyGate gate{emulator};
        gate.holding = true;
        QString openedWith = QStringLiteral("(not opened)");
        QString openedIn;
        int openedWithSub = -1;
        onWriteDialog([&](WritePRG::Window* dialog) {
            const QPointer<WritePRG::Window> open(dialog);
            openedWith = dialog->NameText->text();
            openedIn = dialog->CatMainMenu->currentText();
            openedWithSub = dialog->C_pSubCat;
            dialog->EFT->clear();
            QTest::keyClicks(dialog->EFT, QString::number(Written));
            QTest::keyClicks(dialog->NameText, c.typed);
            QTest::mouseClick(dialog->WriteB, Qt::LeftButton);
            settle();
            const bool storeSent = emulator.received.contains(storeNamed(c.storedAs));
            if (c.playingHeld || !c.typed.isEmpty()) {
                EXPECT_TRUE(storeSent) << "the store goes out at once";
            } else {
                EXPECT_EQ(emulator.received.indexOf(storeNamed({})), -1) << "no store without the name";
                EXPECT_FALSE(storeSent);
                EXPECT_FALSE(dialog->WriteB->isEnabled());
                EXPECT_EQ(dialog->WriteB->text(), "Waiting");
            }
            if (c.blockLost) {
                // The block asked for at the opening is lost on its way.
                gate.held.clear();
                gate.holding = false;
                ASSERT_TRUE(waitFor([&] { return !dialogs.messages.isEmpty(); }));
                EXPECT_TRUE(dialog->WriteB->isEnabled());
                EXPECT_EQ(dialog->WriteB->text(), "Write");
                EXPECT_EQ(emulator.received.indexOf(storeNamed({})), -1);
                QTest::mouseClick(dialog->WriteB, Qt::LeftButton);
            } else {
                gate.holding = false;
                gate.release();
            }
            EXPECT_TRUE(waitFor([&] { return !open || !open->isVisible(); })) << "the dialog closes";
        });
        Win_Manage_Module::Write_Program();
        settle();
        dialogs.onModal = nullptr;
        EXPECT_EQ(openedWith, c.opensWith);
        EXPECT_EQ(openedIn, c.opensIn);
        EXPECT_EQ(openedWithSub, c.opensWithSub);
        EXPECT_EQ(emulator.received.count(storeNamed(c.storedAs)), 1) << "one store, named as due";
        EXPECT_EQ(emulator.keyboard().nameOf({ProgramDumpType, Written, wire::StoredSource, ProgramCommonPart, 0}),
                  c.storedAs);
        EXPECT_EQ(dialogs.messages, c.told);
    }
}

// A keyboard whose every answer comes late: the common block of its edit
// buffer, asked for as the dialog opens, arrives after the musician has typed
// a name or chosen a category, or only once Write has stored the program.
// What the musician typed or chose stands and is stored; the block fills only
// what was left untouched; and once the store has gone out, the field keeps
// the name that was written.
TEST_F(ProgramWrite, ALateCommonBlockFillsOnlyWhatTheMusicianLeftUntouched)
{
    // Category entry 3 of the menu: main category 4.
    constexpr int OrganEntry = 3;
    const struct {
        const char* name;
        QString typed;       // typed over the name field before the block
        bool chooseOrgan;    // the category menu's ORGAN chosen before the block
        bool writeFirst;     // Write given before the block arrives
        QByteArray storedAs; // the name the store carries, and the keyboard keeps
        int storedMain, storedSub;
        QString shownName, shownCategory;  // the dialog once the block came
    } cases[] = {
        {"nothing touched: the block fills both", {}, false, false, "Keyboard Name", 1, 2, "Keyboard Name", "PIANO"},
        {"a name typed", "Typed Name", false, false, "Typed Name", 1, 2, "Typed Name", "PIANO"},
        {"a category chosen", {}, true, false, "Keyboard Name", 4, 2, "Keyboard Name", "ORGAN"},
        {"a name typed and a category chosen", "Typed Name", true, false, "Typed Name", 4, 2, "Typed Name", "ORGAN"},
        // The store carries the keyboard's edit buffer, whose category
        // nobody changed, under the name the dialog held.
        {"Write before the block", {}, false, true, "Emu Grand", 1, 2, "Emu Grand", "E. PIANO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The editor holds the edited program as "Emu Grand", E. PIANO and
        // its third sub category; the keyboard's edit buffer has since
        // become "Keyboard Name", PIANO and its second.
        NQ4ProgClass& edited = *Program_Banks_Module::EditedProgram(0);
        edited.pName = QByteArray("Emu Grand").leftJustified(20, '\0');
        edited.ProgramCatM = 2;
        edited.ProgramCatS = 3;
        emulator.keyboard().block({ProgramDumpType, 0, 0, ProgramCommonPart, 0}).name
            = QByteArray("Keyboard Name").leftJustified(20, '\0');
        keyboardCommon(0)[5] = 1;
        keyboardCommon(0)[6] = 2;
        dialogs.messages.clear();
        emulator.received.clear();
        rt9emu::ReplyGate gate{emulator};
        gate.holding = true;
        QString shownName, shownCategory;
        onWriteDialog([&](WritePRG::Window* dialog) {
            const QPointer<WritePRG::Window> open(dialog);
            EXPECT_EQ(dialog->NameText->text(), "Emu Grand") << "the dialog opens on what the editor holds";
            EXPECT_EQ(dialog->CatMainMenu->currentText(), "E. PIANO");
            EXPECT_EQ(dialog->C_pSubCat, 3);
            dialog->EFT->clear();
            QTest::keyClicks(dialog->EFT, QString::number(Written));
            if (!c.typed.isEmpty()) {
                dialog->NameText->selectAll();
                QTest::keyClicks(dialog->NameText, c.typed);
            }
            if (c.chooseOrgan) {
                dialog->CatMainMenu->setCurrentIndex(OrganEntry);
                emit dialog->CatMainMenu->activated(OrganEntry);
            }
            if (c.writeFirst) {
                QTest::mouseClick(dialog->WriteB, Qt::LeftButton);
                settle();
                ASSERT_TRUE(emulator.received.contains(storeNamed(c.storedAs))) << "the store goes out at once";
                // The block arrives while the store's answer is still on
                // its way.
                ASSERT_GE(gate.held.size(), 2);
                gate.release(1);
                settle();
                shownName = dialog->NameText->text();
                shownCategory = dialog->CatMainMenu->currentText();
                gate.holding = false;
                gate.release();
            } else {
                gate.holding = false;
                gate.release();
                settle();
                shownName = dialog->NameText->text();
                shownCategory = dialog->CatMainMenu->currentText();
                QTest::mouseClick(dialog->WriteB, Qt::LeftButton);
            }
            EXPECT_TRUE(waitFor([&] { return !open || !open->isVisible(); })) << "the dialog closes";
        });
        Win_Manage_Module::Write_Program();
        settle();
        dialogs.onModal = nullptr;

        EXPECT_EQ(shownName, c.shownName);
        EXPECT_EQ(shownCategory, c.shownCategory);
        EXPECT_EQ(emulator.received.count(storeNamed(c.storedAs)), 1) << "one store, named as the musician left it";
        const rt9emu::wire::Address stored{ProgramDumpType, Written, wire::StoredSource, ProgramCommonPart, 0};
        rt9emu::KeyboardState& k = emulator.keyboard();
        EXPECT_EQ(k.nameOf(stored), c.storedAs);
        EXPECT_EQ(int(k.block(stored).data[5]), c.storedMain);
        EXPECT_EQ(int(k.block(stored).data[6]), c.storedSub);
        const ObjProgramClass& readBack = Declaration_Module::NQ4OBJ->Program[Written];
        EXPECT_EQ(readBack.DisplayName(), QString::fromLatin1(c.storedAs)) << "the editor's bank keeps what was stored";
        EXPECT_EQ(readBack.CatM(), c.storedMain);
        EXPECT_EQ(readBack.CatS(), c.storedSub);
        if (c.chooseOrgan)
            EXPECT_EQ(Program_Banks_Module::EditedProgram(0)->ProgramCatM, 4) << "the edited program keeps it too";
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    }
}
