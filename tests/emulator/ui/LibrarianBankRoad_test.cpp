// The librarian's bank side over the virtual back end to the keyboard
// emulator: library programs moved into the user bank with Yes arrive in the
// keyboard byte for byte, one object transfer after the other; a store the
// keyboard refuses, or one whose answer does not come and that the user
// stops, leaves the bank entry as it was; a user program deleted after the
// question leaves the keyboard and then its row; the received user bank
// fills the bank grid.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardForm.h"
#include "emulator/KeyboardState.h"
#include "emulator/ObjectServer.h"
#include "emulator/StoredImages.h"
#include "emulator/TransferRoad.h"
#include "emulator/ui/ModalRuns.h"
#include "model/ProgramImageFixture.h"
#include "program/ui/ProgramWindowFixture.h"
#include "support/ScriptedSeams.h"
#include "support/StoreChecks.h"
#include "support/TempFolders.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "device/ui/M_REC.h"
#include "device/ui/SpoolProgress.h"
#include "library/Lib_Prg_Module.h"
#include "library/ui/Prg_LIB.h"
#include "main/Program_Banks_Module.h"
#include "support/TopLevelWindows.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace librarian_bank_road {

using namespace rt9emu;
using emulator_testing::waitFor;

// The object transfers file programs under this number, while the dump addresses use 2 for the
// same programs; a test that checks both sides needs both.
constexpr int ProgramObject = 138;
constexpr int LibraryCategory = 2;

// The programs get the category that the librarian is set to show, so they appear in its library
// grid.
ProgramImageFixture::Program programNamed(const QByteArray& name, int layers)
{
    ProgramImageFixture::Options o;
    o.layers = layers;
    return ProgramImageFixture::named(ProgramImageFixture::build(o), name, LibraryCategory);
}

// A stored program is addressed by its number with StoredSource where an edit buffer has its
// channel.
wire::Address storedCommon(int number) { return {2, number, wire::StoredSource, 0, 0}; }

// An object-transfer message the keyboard took: its code and object number.
struct Transfer {
    int code;
    int number;
    // Lets the tests search the list of transfers with indexOf and contains.
    bool operator==(const Transfer&) const = default;
};

// googletest finds this by the argument's type, so it has to stay in the same namespace as
// Transfer; failures then show a code and a number in place of raw bytes.
void PrintTo(const Transfer& t, std::ostream* os) { *os << "code " << t.code << " #" << t.number; }

// Moves, pastes and renames in the librarian's window go through the send queue to the emulator's
// object side, while the editor keeps its own copy of the bank. The tests compare both copies,
// because they may change only together. The windows that would block are run by the script in
// SetUp, and each test steers that script through beforeRun, stopWhen and inReceiver, which must
// be set before the action that opens the window.
class LibrarianBankRoad : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        emulator.attach(backend);
        // The last number of the user bank; the paste test depends on it to have room for two of
        // its three programs.
        Global_Module::Bank_USER_Prg_end = 2048;
        Program_Banks_Module::CategoryPrg_M = {"-----------", "PIANO", "E. PIANO"};
        Lib_Prg_Module::Reset();
        SpoolProgress::install();
        // The progress window of each store as the user sees it: up until
        // the queue closes it; when the keyboard refuses, or when `stopWhen`
        // says so, the user closes it by hand. Before a store into a number
        // the editor holds nothing under, the panel asks the keyboard what it
        // holds there, up until the answer closes it.
        dialogs.onModal = [this](QObject* window) {
            // Three sorts of window arrive here: the receiver is handed to the test, a store check
            // is run until it closes, and whatever else is a widget is taken for a progress
            // window. Only the last sort is counted.
            if (qobject_cast<M_REC*>(window)) {
                if (inReceiver)
                    inReceiver(*qobject_cast<M_REC*>(window));
                return;
            }
            if (isStoreCheck(window)) {
                emulator_testing::runUntilClosed(window);
                return;
            }
            // Becomes null if the window is deleted while events are processed, so the wait below
            // can tell that it has gone.
            const QPointer<QWidget> panel = qobject_cast<QWidget*>(window);
            if (!panel)
                return;
            // Counted before the hook is called, so the first run is number 1. The hook acts
            // before the window is shown and can prepare a fault for exactly that run.
            ++runs;
            if (beforeRun)
                beforeRun(runs);
            panel->show();
            // Holding a share keeps this queue alive through the wait, even if the module lets go
            // of it or starts another.
            const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
            // The null test comes first because the window may already be gone when the condition
            // is tried again.
            waitFor([&] { return !panel || panel->isHidden() || queue->Refused() || (stopWhen && stopWhen()); });
            // Still visible means that the queue did not close it: the keyboard refused, the test
            // asked for a stop or the wait ran out. Closing it here plays the user's part.
            if (panel && panel->isVisible())
                panel->close();
        };
    }
    void TearDown() override
    {
        // The script goes first, so that nothing opened while the windows are being closed runs
        // through a hook of the finished test. The queue and the tables are dropped after the
        // windows.
        dialogs.onModal = nullptr;
        TopLevelWindows::CloseEach();
        TopLevelWindows::DropClosed();
        SpoolProgress::uninstall();
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        ObjectModule::I_O_I.reset();
        Lib_Prg_Module::Reset();
        Program_Banks_Module::CategoryPrg_M.clear();
    }

    // The librarian open on the user bank, row `number` current, and the
    // shown category holding these programs, all of them selected.
    Prg_LIB& librarian(int number, const QList<ProgramImageFixture::Program>& programs)
    {
        Lib_Prg_Module::Cur_LPrgCat = LibraryCategory;
        for (const auto& p : programs) {
            ObjProgramClass program;
            // Only the image is set; AppendCopy puts the program into the shown category.
            program.DATA = p.image;
            Lib_Prg_Module::AppendCopy(program, LibraryCategory);
        }
        Prg_LIB& w = Prg_LIB::instance();
        w.Show_Me();
        w.Bank_DisplayAllx(1);
        // Row 0 of the bank grid is program 1025, so program 1030 is row 5.
        w.PRGGrid->setRow(number - 1025);
        w.LIBGrid->setRows(int(programs.size()));
        w.LIBGrid->Row = 0;
        // Row and RowSel are the two ends of the selection, both included: two programs select
        // rows 0 to 1. An empty list gives -1, and the tests that pass one use the bank side only.
        w.LIBGrid->RowSel = int(programs.size()) - 1;
        return w;
    }
    // A program the keyboard and the editor both hold.
    void held(int number, const ProgramImageFixture::Program& p)
    {
        // The two sides keep different forms: the keyboard gets the converted program and the
        // editor the image. As the editor then holds something under the number, a store there
        // needs no question to the keyboard first.
        emulator.putProgram(number, p.name, keyboardForm(p));
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[number].DATA = p.image;
    }
    // What the editor's bank holds under the number; an empty array means no program.
    static QByteArray stored(int number) { return Declaration_Module::NQ4OBJ->Program[number].DATA; }
    // The object transfers the keyboard took, in order.
    QList<Transfer> transfers() const
    {
        QList<Transfer> found;
        // The length is tested before any byte is read, so short messages are passed over. Byte 5
        // marks an object transfer, byte 6 is its code and the number starts at byte 10.
        for (const QByteArray& m : emulator.received)
            if (m.size() > 12 && static_cast<unsigned char>(m[5]) == 0x5A)
                found.append({static_cast<unsigned char>(m[6]), ObjectServer::get2(m, 10)});
        return found;
    }

    TempFolders folders;
    ScriptedDialogs dialogs;
    Emulator emulator;
    int runs = 0;
    std::function<void(int run)> beforeRun;
    std::function<bool()> stopWhen;
    std::function<void(M_REC&)> inReceiver;
};

TEST_F(LibrarianBankRoad, TwoProgramsMovedWithYesArriveOneTransferAfterTheOther)
{
    const auto a = programNamed("Road A", 2);
    const auto b = programNamed("Road B", 1);
    Prg_LIB& w = librarian(1030, {a, b});
    // One answer is enough for both programs, because the question is put once for the whole move.
    dialogs.answers = {Dialogs::Yes};
    w.Move_LibToBank();

    EXPECT_EQ(dialogs.asked, QStringList{"Write/Replace Programs:  ...  in the Bank? Yes: store in the keyboard as "
                                         "well; No: change only the editor's bank."});
    EXPECT_EQ(runs, 2) << "each program has a queue and a progress window of its own";
    EXPECT_EQ(emulator.objects().get(ProgramObject, 1030), a.image);
    EXPECT_EQ(emulator.objects().get(ProgramObject, 1031), b.image);
    EXPECT_EQ(stored(1030), a.image);
    EXPECT_EQ(stored(1031), b.image);
    EXPECT_EQ(w.PRGGrid_GetCaption(1031, 1), QStringLiteral("Road B"));
    // The dump side holds them too: the stored program's common block.
    EXPECT_EQ(emulator.keyboard().block(storedCommon(1031)).data, b.common);

    // Program 1031's transfer begins only after 1030's save. Each begins by
    // asking the keyboard what the number holds: the editor held nothing.
    const QList<Transfer> sent = transfers();
    // The first message for 1031; indexOf gives -1 when there is none, so the check for more than
    // 0 also makes the index before it valid.
    const qsizetype firstOfB = sent.indexOf(Transfer{ObjectServer::Open, 1031});
    ASSERT_GT(firstOfB, 0);
    ASSERT_GE(sent.size(), 2);
    EXPECT_EQ(sent[0], (Transfer{ObjectServer::Open, 1030}));
    EXPECT_EQ(sent[1], (Transfer{ObjectServer::Prepare, 1030}));
    EXPECT_EQ(sent[firstOfB - 1], (Transfer{ObjectServer::Save, 1030}));
    // value() returns a default entry when the index is past the end, so a missing message fails
    // the comparison and does not stop the program.
    EXPECT_EQ(sent.value(firstOfB + 1), (Transfer{ObjectServer::Prepare, 1031}));
    EXPECT_EQ(sent.last(), (Transfer{ObjectServer::Save, 1031}));
    // From here to the end no message for 1030 may appear, which shows that the two transfers do
    // not overlap.
    for (qsizetype i = firstOfB; i < sent.size(); ++i)
        EXPECT_EQ(sent[i].number, 1031) << i;
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

TEST_F(LibrarianBankRoad, ARefusedStoreIsToldAndLeavesItsBankEntryAsItWas)
{
    const auto old = programNamed("Old 1031", 1);
    held(1031, old);
    const auto a = programNamed("Road A", 1);
    const auto b = programNamed("Road B", 1);
    Prg_LIB& w = librarian(1030, {a, b});
    // The fault is set when the second run begins, after 1030 has been saved, so it can only
    // strike 1031.
    beforeRun = [this](int run) {
        if (run == 2)
            emulator.objects().faults.refuseNextSave = true;
    };
    dialogs.answers = {Dialogs::Yes};
    w.Move_LibToBank();

    // The counts say 1 and not 2 because each program has its own queue: 1030 was stored by the
    // first and is not part of this report.
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("The keyboard did not store Program: 1031 Road B (the keyboard was not ready for its data); "
                                            "the transmission was stopped.\nStored (0 of 1): none\nNot stored (1 "
                                            "of 1): Program: 1031 Road B")})
        << dialogs.messages.join('|').toStdString();
    EXPECT_EQ(stored(1030), a.image);
    EXPECT_EQ(stored(1031), old.image) << "the editor's bank keeps what the keyboard holds";
    EXPECT_EQ(emulator.objects().get(ProgramObject, 1031), old.image);
    EXPECT_EQ(w.PRGGrid_GetCaption(1031, 1), QStringLiteral("Old 1031"));
}

TEST_F(LibrarianBankRoad, ARunWhoseAnswerDoesNotComeCanBeStoppedAndWhatWasNotAcknowledgedStays)
{
    const auto a = programNamed("Road A", 1);
    const auto b = programNamed("Road B", 1);
    Prg_LIB& w = librarian(1030, {a, b});
    // The silence starts with the progress window and not before the move, because a store check
    // that got no answer would have nothing to close it.
    beforeRun = [this](int) { emulator.objects().faults.silent = true; };
    // The stop comes once the emulator has taken the Prepare message for 1030. The message did
    // arrive and only its answer is missing, so the editor may not count the program as stored.
    stopWhen = [this] { return transfers().contains(Transfer{ObjectServer::Prepare, 1030}); };
    dialogs.answers = {Dialogs::Yes};
    w.Move_LibToBank();
    emulator.objects().faults.silent = false;

    EXPECT_EQ(runs, 1) << "a stopped run sends no further program";
    EXPECT_TRUE(stored(1030).isEmpty());
    EXPECT_TRUE(stored(1031).isEmpty());
    EXPECT_FALSE(transfers().contains(Transfer{ObjectServer::Prepare, 1031}));
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "the user stopped it: nothing to tell";
}

TEST_F(LibrarianBankRoad, AMovedProgramDeletedAfterTheQuestionLeavesTheKeyboardAndThenItsRow)
{
    const auto a = programNamed("Road A", 1);
    Prg_LIB& w = librarian(1030, {a});
    dialogs.answers = {Dialogs::Yes};
    w.Move_LibToBank();
    ASSERT_TRUE(emulator.objects().has(ProgramObject, 1030));

    // Refused first: the row keeps the program.
    emulator.faults.refuseNextStore = true;
    dialogs.answers = {Dialogs::Yes};
    w.Delete_FromBank(1030);
    // A refusal leaves everything as it was, so there is no change to wait for; the exchange is
    // allowed to run out before the row is checked.
    road::settle(emulator);
    EXPECT_EQ(w.PRGGrid_GetCaption(1030, 1), QStringLiteral("Road A"));
    EXPECT_TRUE(emulator.objects().has(ProgramObject, 1030));

    dialogs.answers = {Dialogs::Yes};
    w.Delete_FromBank(1030);
    // Checked before any wait, while the keyboard's answer is still to come.
    EXPECT_EQ(w.PRGGrid_GetCaption(1030, 1), QStringLiteral("Road A")) << "nothing empties before the answer";
    // The grid is read only after the editor's entry is empty, since both change on the answer.
    EXPECT_TRUE(waitFor([&] { return stored(1030).isEmpty(); }));
    EXPECT_EQ(w.PRGGrid_GetCaption(1030, 1), QString());
    // An empty row shows the first of the categories named in SetUp.
    EXPECT_EQ(w.PRGGrid_GetCaption(1030, 2), QStringLiteral("-----------"));
    // The program has to be gone from the object side and from the dump side alike.
    EXPECT_FALSE(emulator.objects().has(ProgramObject, 1030));
    EXPECT_FALSE(emulator.keyboard().isUserObject(2, 1030));
    // One question for the move and one for each of the two deletions, the refused one included.
    EXPECT_EQ(dialogs.asked.size(), 3);
}

TEST_F(LibrarianBankRoad, TheReceivedUserBankFillsTheBankGrid)
{
    const auto a = programNamed("Recv A", 1);
    const auto b = programNamed("Recv B", 2);
    // Put into the keyboard alone, so the images found in the editor afterwards must have come
    // through the reception.
    emulator.putProgram(1025, a.name, keyboardForm(a));
    emulator.putProgram(1026, b.name, keyboardForm(b));
    Prg_LIB& w = librarian(1025, {});
    // Set before the reception is started, because the dialog runs inside that call. It plays the
    // user: it limits the range to the two programs, presses the start button and waits until the
    // dialog is hidden or deleted.
    inReceiver = [](M_REC& dialog) {
        const QPointer<M_REC> open(&dialog);
        dialog.show();
        dialog.E_From->setText(QStringLiteral("1025"));
        dialog.E_To->setText(QStringLiteral("1026"));
        QTest::mouseClick(dialog.StartCom, Qt::LeftButton);
        EXPECT_TRUE(waitFor([&] { return !open || open->isHidden(); }));
    };
    w.M_Receive_Bank(w.LibCur_objBank);

    EXPECT_EQ(stored(1025), a.image);
    EXPECT_EQ(stored(1026), b.image);
    EXPECT_EQ(w.PRGGrid_GetCaption(1025, 1), QStringLiteral("Recv A"));
    EXPECT_EQ(w.PRGGrid_GetCaption(1026, 1), QStringLiteral("Recv B"));
}

TEST_F(LibrarianBankRoad, PasteWithYesStoresOnlyWhatFitsTheBankAndRenameStoresTheWholeRenamedProgram)
{
    // Starting at 2047 leaves two places: "Copy 1" goes to 2047 and "Copy 2" to 2048, while "Copy
    // 3" would need 2049, past the end of the bank.
    Prg_LIB& w = librarian(2047, {});
    const QList<ProgramImageFixture::Program> copies = {programNamed("Copy 1", 1), programNamed("Copy 2", 2),
                                                        programNamed("Copy 3", 1)};
    for (const auto& p : copies) {
        ObjProgramClass program;
        program.DATA = p.image;
        w.LIB_COPY.append(program);
    }
    // The count is kept beside the list and has to agree with it; both are filled by hand here
    // because no copy command is run.
    w.LIB_COPY_COUNT = 3;
    dialogs.answers = {Dialogs::Yes};
    w.Paste_ToBank();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(emulator.objects().get(ProgramObject, 2047), copies[0].image);
    EXPECT_EQ(emulator.objects().get(ProgramObject, 2048), copies[1].image);
    EXPECT_EQ(stored(2048), copies[1].image);
    // Not even a question about a number outside the bank may be sent.
    for (const Transfer& t : transfers())
        EXPECT_TRUE(t.number == 2047 || t.number == 2048) << t.number;

    // The keyboard keeps 16 bytes of a name; the rest of the image goes as
    // it was.
    w.PRGGrid->setRow(2047 - 1025);
    w.Rename_BankTo(2047, QStringLiteral("A Name Of 25 Characters!!"));
    QByteArray renamed = copies[0].image;
    // Sixteen characters and four zeros make up the 20 bytes of the name, so the rest of the image
    // stays where it was.
    renamed.replace(0, 20, QByteArray("A Name Of 25 Cha") + QByteArray(4, '\0'));
    EXPECT_EQ(emulator.objects().get(ProgramObject, 2047), renamed);
    EXPECT_EQ(stored(2047), renamed);

    // A rename the keyboard refuses is told, and the name stays.
    emulator.objects().faults.refuseNextSave = true;
    w.Rename_BankTo(2048, QStringLiteral("Refused"));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("The keyboard did not store Program: 2048 Refused (the keyboard was not ready for its data); "
                                            "the transmission was stopped.\nStored (0 of 1): none\nNot stored (1 "
                                            "of 1): Program: 2048 Refused")})
        << dialogs.messages.join('|').toStdString();
    // As with a refused move, the editor's image and the caption keep what the keyboard still
    // holds.
    EXPECT_EQ(stored(2048), copies[1].image);
    EXPECT_EQ(w.PRGGrid_GetCaption(2048, 1), QStringLiteral("Copy 2"));
}

TEST_F(LibrarianBankRoad, ARowPressedSelectsTheProgramAndEditSendsItToTheEditBuffer)
{
    constexpr int Channel = 3;
    Declaration_Module::CUR_CHANNEL = Channel;
    const auto a = programNamed("Road A", 1);
    // Both sides need the program: the keyboard to select it by number, the editor to have an
    // image to send.
    held(1030, a);
    Prg_LIB& w = librarian(1030, {});
    w.PRGGrid_ValueChanged(1030, 1);
    EXPECT_TRUE(waitFor([&] { return emulator.keyboard().currentProgram[Channel] == 1030; }));

    w.Edit_BankProg();
    // Number 0 with a channel addresses that channel's edit buffer, not the stored program 1030.
    const wire::Address editedCommon{2, 0, Channel, 0, 0};
    EXPECT_TRUE(waitFor([&] { return emulator.keyboard().block(editedCommon).data == a.common; }));
    // The block keeps its name apart from its data, so the name needs a check of its own.
    EXPECT_EQ(emulator.keyboard().nameOf(editedCommon), QByteArray("Road A"));
    // TearDown does not reset the current channel, so the test that changed it does.
    Declaration_Module::CUR_CHANNEL = 0;
}

} // namespace librarian_bank_road
