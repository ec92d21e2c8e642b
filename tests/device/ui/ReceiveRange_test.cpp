// The receive range dialog: the range it proposes for each kind, the open
// message it has the object-transfer engine send, the range rules, and what
// happens when the reception ends, is cancelled or its window is closed.
#include "support/PaintCounter.h"
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"

#include "algorithm/AlgWindows.h"
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/ui/SongSelect.h"
#include "controls/Global_Module.h"
#include "controls/ui/QvsGridControl.h"
#include "device/DeviceWire.h"
#include "device/IOClass.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/TransferKinds.h"
#include "device/ui/M_REC.h"
#include "library/ArpSelectView.h"
#include "midi/MIDI_Module.h"
#include "model/NQ4Class.h"
#include "patterns/PatIntEditView.h"
#include "patterns/PatShiftEditView.h"
#include "patterns/PatVelEditView.h"
#include "platform/VirtualMidiBackend.h"
#include "support/StandInHooks.h"
#include "main/KMAINView.h"
#include "program/ProgramChoosers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Drives the real dialog and engine against a virtual MIDI backend. Message boxes are recorded in
// dialogs and data files go under folders, so a test can compare both exactly. No keyboard answers
// by itself: a test that needs the end of a reception brings it about through passTheLastNumber().
class ReceiveRange : public device_wire::KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        // These two ends are where the 2048 expected for kinds 1, 3 and 8 comes from, both as the
        // proposed last number and as the limit a larger one is cut to.
        Global_Module::Bank_USER_Prg_end = 2048;
        Global_Module::Bank_USER_Mlt_end = 2048;
        // Opening the dialog puts a new engine into I_O_I, so the one found here is held until
        // TearDown can put it back.
        previousEngine = ObjectModule::I_O_I;
    }
    void TearDown() override
    {
        // The dialog goes first, while the model, the bank ends and its engine are still in place.
        closeNow();
        delete SongSelect::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The hooks hold lambdas that refer to local variables of the test body. They are
        // registered under this fixture and have to be taken out here, or a later test could call
        // into variables that no longer exist.
        KMAINView::Slot.remove(this);
        FXSelect::View.remove(this);
        AlgWindows::BankWindow.remove(this);
        KeyMSel::View.remove(this);
        for (auto* slot : {&ArpSelectView::Slot, &PatShiftEditView::Slot, &PatVelEditView::Slot, &PatIntEditView::Slot})
            slot->remove(this);
        Declaration_Module::SongSelect_Win = Declaration_Module::FXSelect_Win = 0;
        Global_Module::Bank_USER_Prg_end = 0;
        Global_Module::Bank_USER_Mlt_end = 0;
        ObjectModule::I_O_I = previousEngine;
        Declaration_Module::NQ4OBJ.reset();
        KeyboardOutput::TearDown();
    }

    // ShowMe returns while the dialog is still open, which is why it can be looked up afterwards.
    // The reference is good until closeNow() or the close timer destroys the dialog; don't use it
    // past either.
    M_REC& open(int kind)
    {
        M_REC::ShowMe(kind, 0, 0);
        M_REC* dialog = M_REC::existing();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Closing leaves the deletion to a posted event, which would otherwise wait for the event
    // loop. Sending it at once lets the next open() in a loop begin without the old dialog. With
    // no dialog open this does no harm.
    void closeNow()
    {
        if (M_REC* dialog = M_REC::existing())
            dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The texts go through the fields' own rules before Start is clicked, so a number above 8191
    // is already cut in To by then. The backend is cleared last, leaving in sent() just what the
    // click causes.
    void start(M_REC& dialog, const QString& from, const QString& to)
    {
        dialog.E_From->setText(from);
        dialog.E_To->setText(to);
        backend.clearSent();
        QTest::mouseClick(dialog.StartCom, Qt::LeftButton);
    }
    // What the engine does once it has passed the last number of its range.
    static void passTheLastNumber()
    {
        // For a range of 1 to 3 this asks the engine for 4. "Done" is its answer for a number past
        // the end, and the same call starts the dialog's close timer.
        IOClass& engine = *ObjectModule::I_O_I;
        EXPECT_EQ(engine.Open_Object(engine.Ob_Type, engine.Range_Hi + 1), QStringLiteral("Done"));
    }
    // qWaitFor keeps the event loop running, so the 200 ms close timer can fire and the deletion
    // can follow. The 2000 ms are an upper bound for slow machines, not a fixed delay.
    static bool waitUntilClosed() { return QTest::qWaitFor([] { return M_REC::existing() == nullptr; }, 2000); }

    QStringList dataFiles() const
    {
        // QDir gives an empty list for a folder that doesn't exist, so an empty result means
        // nothing was written, whether or not the folder was made.
        return QDir(folders.appDir() + QStringLiteral("RT9 Data")).entryList(QDir::Files, QDir::Name);
    }
    QByteArray dataFile(const QString& name) const
    {
        QFile f(folders.appDir() + QStringLiteral("RT9 Data/") + name);
        // The marker keeps a file that can't be opened apart from one that is empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    TempFolders folders;
    ScriptedDialogs dialogs;
    std::shared_ptr<IOClass> previousEngine;
};

TEST_F(ReceiveRange, EachKindProposesItsRangeAndOpensItsFirstObject)
{
    // In the open column 1025 is 8 * 128 + 1, written low group first as 01 08. The type works the
    // same way: 0a 01 is 10 + 128 = 138, and 70 00 is 112.
    const struct {
        int kind;
        const char* status;
        const char* from;
        const char* to;
        const char* open; // type and number, two 7-bit groups each, low first
        int requestLength;
    } rows[] = {
        {1, "Receive Programs:", "1025", "2048", "0a01 0108", 0},
        {3, "Receive Programs:", "1025", "2048", "0a01 0108", 0},
        {8, "Receive Multi:", "1025", "2048", "1b01 0108", 0},
        {13, "Receive FX Chains:", "1", "8191", "1c01 0100", 0},
        {200, "Receive Algs:", "1", "2560", "1501 0100", 0},
        {301, "Receive FX Algs:", "1", "2560", "1d01 0100", 0},
        {405, "Receive Songs:", "1", "2560", "7000 0100", 20},
        {455, "Receive Shift Patterns:", "1", "2560", "2301 0100", 20},
        {465, "Receive Velocity Patterns:", "1", "2560", "2401 0100", 20},
        {475, "Receive Intonation Table:", "1", "2560", "6700 0100", 20},
        {480, "Receive Keymaps:", "1", "2560", "0501 0100", 20},
        {481, "Receive Samples:", "1", "2560", "1e01 0100", 20},
        {1313, "Receive FX Presets:", "1", "2560", "1701 0100", 0},
        {4555, "Receive Arp Presets:", "1", "2560", "2801 0100", 20},
    };
    for (const auto& row : rows) {
        M_REC& dialog = open(row.kind);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Receive"));
        EXPECT_EQ(dialog.StatT->text(), QString::fromLatin1(row.status)) << row.kind;
        EXPECT_EQ(dialog.E_From->text(), QString::fromLatin1(row.from)) << row.kind;
        EXPECT_EQ(dialog.E_To->text(), QString::fromLatin1(row.to)) << row.kind;
        EXPECT_TRUE(dialog.StartCom->isEnabled());

        backend.clearSent();
        QTest::mouseClick(dialog.StartCom, Qt::LeftButton);
        // fromHex skips the spaces, which are there for reading. The local named open hides the
        // fixture's open() for the rest of this pass, so the dialog has to be opened above it.
        const QByteArray open = QByteArray::fromHex(QByteArray("f07d0a0200 5a2000 ") + row.open + " f7");
        EXPECT_EQ(backend.sent(), QList<QByteArray>{open}) << row.kind;
        EXPECT_FALSE(dialog.StartCom->isEnabled()) << row.kind;
        // Read after the dialog is open, since opening is what replaces the engine.
        const IOClass& engine = *ObjectModule::I_O_I;
        EXPECT_TRUE(engine.Receive_ON);
        EXPECT_EQ(engine.RQ_Len, row.requestLength) << row.kind;
        EXPECT_EQ(engine.Ob_Offs, 0);
        // The bar counts steps from the first number: 1025 to 2048 gives 1023. For kind 13 the
        // proposed 8191 has been cut to 8100 by Start, so the maximum is 8099 and has to be taken
        // from the engine, not from the text proposed.
        EXPECT_EQ(dialog.PBar->maximum(), engine.Range_Hi - engine.Range_Lo) << row.kind;
        closeNow();
    }
}

TEST_F(ReceiveRange, TheLastNumberStopsAtTheKindsBankEnd)
{
    // Each typed number is at most 8191, so the field itself leaves it alone and any cut comes
    // from the bank end applied at Start. The 455 row types the end itself, which has to stay as
    // it is.
    const struct {
        int kind;
        const char* typed;
        int last;
    } rows[] = {
        {3, "3000", 2048}, {8, "2049", 2048},  {13, "8191", 8100},  {200, "2600", 2560},
        {405, "8000", 2560}, {480, "6000", 5120}, {481, "5121", 5120}, {1313, "4000", 2560},
        {4555, "8191", 2560}, {455, "2560", 2560},
    };
    for (const auto& row : rows) {
        M_REC& dialog = open(row.kind);
        start(dialog, dialog.E_From->text(), QString::fromLatin1(row.typed));
        EXPECT_EQ(dialog.E_To->text(), QString::number(row.last)) << row.kind;
        EXPECT_EQ(ObjectModule::I_O_I->Range_Hi, row.last) << row.kind;
        // The dialog keeps the cut number here as well, so the field, the engine and this member
        // have to agree.
        EXPECT_EQ(dialog.IO_Rec_Type, row.last) << row.kind;
        // Cutting the last number is silent; the user sees it in the To field and gets no message.
        EXPECT_TRUE(dialogs.messages.isEmpty()) << row.kind;
        closeNow();
    }
}

// Each kind's scan at the two ends of its bank: started on its last number
// alone, the first request opens that number; one past it is held to it.
TEST_F(ReceiveRange, EachKindsLastNumberIsOpenedAndOnePastItIsHeldToIt)
{
    // The numbers are again low group first: 8100 is 63 * 128 + 36, so 24 3f; 2560 is 20 * 128, so
    // 00 14; 5120 is 40 * 128, so 00 28.
    const struct {
        int kind;
        int last;
        const char* type; // two 7-bit groups, low first
        const char* number;
    } rows[] = {
        {1, 2048, "0a01", "0010"},   {3, 2048, "0a01", "0010"},   {8, 2048, "1b01", "0010"},
        {13, 8100, "1c01", "243f"},  {200, 2560, "1501", "0014"}, {301, 2560, "1d01", "0014"},
        {405, 2560, "7000", "0014"}, {455, 2560, "2301", "0014"}, {465, 2560, "2401", "0014"},
        {475, 2560, "6700", "0014"}, {480, 5120, "0501", "0028"}, {481, 5120, "1e01", "0028"},
        {1313, 2560, "1701", "0014"}, {4555, 2560, "2801", "0014"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        const QString last = QString::number(row.last);
        M_REC& dialog = open(row.kind);
        // From and To may be equal: that is a range of one number, not a reversed one.
        start(dialog, last, last);
        EXPECT_EQ(backend.sent(), QList<QByteArray>{QByteArray::fromHex(QByteArray("f07d0a0200 5a2000 ") + row.type
                                                                       + row.number + " f7")});
        EXPECT_EQ(ObjectModule::I_O_I->Range_Lo, row.last);
        EXPECT_EQ(ObjectModule::I_O_I->Range_Hi, row.last);
        closeNow();

        // A new dialog is needed because Start stays disabled once a reception is running. It also
        // brings back the proposed From, so the range is in order and the cut of To is what gets
        // tested: 8101 becomes 8100 for kind 13.
        M_REC& again = open(row.kind);
        start(again, again.E_From->text(), QString::number(row.last + 1));
        EXPECT_EQ(again.E_To->text(), last);
        EXPECT_EQ(ObjectModule::I_O_I->Range_Hi, row.last);
        closeNow();
    }
}

TEST_F(ReceiveRange, FieldsHoldNumbersFromOneAndToAtMost8191)
{
    M_REC& dialog = open(405);
    // Both fields raise 0, negative numbers and words to 1, but the upper limit of 8191 holds for
    // To alone, so 9000 stays in From. Empty text and 12.5 are left as typed until Start.
    const struct {
        const char* typed;
        const char* fromShown;
        const char* toShown;
    } cases[] = {
        {"9000", "9000", "8191"}, {"0", "1", "1"},       {"-5", "1", "1"},       {"abc", "1", "1"},
        {"", "", ""},             {"12.5", "12.5", "12.5"}, {"8191", "8191", "8191"},
    };
    for (const auto& c : cases) {
        // setText emits textChanged but not textEdited, so the limits have to work for text set by
        // the program as well as for typing.
        dialog.E_From->setText(QString::fromLatin1(c.typed));
        dialog.E_To->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(dialog.E_From->text(), QString::fromLatin1(c.fromShown)) << c.typed;
        EXPECT_EQ(dialog.E_To->text(), QString::fromLatin1(c.toShown)) << c.typed;
    }

    // An empty From is accepted; object numbers start at 1.
    start(dialog, QString(), QStringLiteral("12.5"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialog.E_From->text(), QStringLiteral("1"));
    // Start drops the fraction, so 12.5 becomes 12 both in the field and in the engine's range.
    EXPECT_EQ(dialog.E_To->text(), QStringLiteral("12"));
    // Type 112 is the 70 00 that the table of first requests shows for songs.
    EXPECT_EQ(backend.sent(), QList<QByteArray>{IOClass::OpenMessage(112, 1)});
    EXPECT_EQ(ObjectModule::I_O_I->Range_Hi, 12);
}

TEST_F(ReceiveRange, AReversedRangeIsRefusedAndAsksForNothing)
{
    // The cut to the bank end comes before the two numbers are compared, which is why the second
    // row is refused. In the third row From may be empty but To may not: the bank end isn't filled
    // in for it.
    const struct {
        const char* from;
        const char* to;
        const char* toShown;
    } cases[] = {
        {"20", "10", "10"},
        // In order as typed, but beyond the song bank: cut to 2560, below From.
        {"3000", "4000", "2560"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        M_REC& dialog = open(405);
        // The recorded messages pile up over the rows, and the comparison below expects exactly
        // one.
        dialogs.messages.clear();
        start(dialog, QString::fromLatin1(c.from), QString::fromLatin1(c.to));
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Wrong Range!")}) << c.from << ".." << c.to;
        EXPECT_TRUE(backend.sent().isEmpty());
        // A refusal leaves the dialog open with Start enabled, so the range can be corrected and
        // tried again.
        EXPECT_TRUE(dialog.StartCom->isEnabled());
        EXPECT_FALSE(ObjectModule::I_O_I->Receive_ON);
        EXPECT_EQ(M_REC::existing(), &dialog);
        // For the empty row the text left in To isn't checked, just the refusal.
        if (QByteArray(c.from) != "")
            EXPECT_EQ(dialog.E_To->text(), QString::fromLatin1(c.toShown));
        closeNow();
    }
}

TEST_F(ReceiveRange, TheEngineDrivesTheBarAndStatusLine)
{
    M_REC& dialog = open(480);
    start(dialog, QStringLiteral("10"), QStringLiteral("30"));
    EXPECT_EQ(dialog.PBar->maximum(), 20);
    ObjectModule::I_O_I->Show_Progress(15, QStringLiteral("Receiving... 0015  Map"));
    // Progress is given as an object number and the bar turns it into an offset: 15 in a range
    // from 10 is 5. The text reaches the status line unchanged.
    EXPECT_EQ(dialog.PBar->value(), 5);
    EXPECT_EQ(dialog.Stat->text(), QStringLiteral("Receiving... 0015  Map"));
}

// A number the keyboard refuses for a reason of its own is kept, and the
// status line says why in words the musician reads whole, never the
// refusal's code name.
TEST_F(ReceiveRange, ARefusalIsShownInWordsThatFitTheStatusLine)
{
    M_REC& dialog = open(3);
    dialog.show();
    // Sixteen numbers are asked for, enough for the eight refusals below and for the question
    // about 1033 with the reception still running.
    start(dialog, QStringLiteral("1025"), QStringLiteral("1040"));
    // Refusals that carry only their code, one for each number from 1025 on.
    const struct {
        int code;
        const char* shown;
    } refusals[] = {
        {IOClass::NackBadChecksum, "Checking... 1025  not read: damaged data"},
        {IOClass::NackBadTypeOrId, "Checking... 1026  not read: no such number"},
        {IOClass::NackObjectNotPrepared, "Checking... 1027  not read: keyboard not ready"},
        {IOClass::NackSizeOrOffsetBad, "Checking... 1028  not read: wrong size"},
        {IOClass::NackNoMemToProcess, "Checking... 1029  not read: memory full"},
        {IOClass::NackObjectBeingEdited, "Checking... 1030  not read: being edited"},
        {IOClass::NackMismatchedTypeId, "Checking... 1031  not read: wrong object"},
        {1, "Checking... 1032  not read: refused"},
    };
    const auto fits = [&dialog] {
        // Measured in the label's own font, so the result follows the fonts of the machine the
        // test runs on.
        return dialog.Stat->fontMetrics().horizontalAdvance(dialog.Stat->text()) <= dialog.Stat->contentsRect().width();
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.code);
        // Receive() is given the refusal with its first five bytes replaced by four zero bytes.
        QByteArray block = QByteArray(4, '\0') + IOClass::RefuseMessage(r.code).mid(5);
        ObjectModule::I_O_I->Receive(block);
        EXPECT_EQ(dialog.Stat->text(), QString::fromLatin1(r.shown));
        EXPECT_TRUE(fits()) << dialog.Stat->text().toStdString();
    }
    // The question about 1033 answered No: the line says what the
    // reception waits for, and the way out, in as little room.
    ObjectModule::I_O_I->Decline();
    EXPECT_EQ(dialog.Stat->text(), QStringLiteral("No answer for 1033: Cancel ends the reception"));
    EXPECT_TRUE(fits()) << dialog.Stat->text().toStdString();

    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    // Skipping returns from the test here, after the checks above have run. A check added below
    // this line would run just when the folder is set.
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.grab().save(folder + QStringLiteral("/ReceiveRefusal.png")));
}

TEST_F(ReceiveRange, TheCloseTimerSavesTheSongsAndRepaintsAnOpenSongChooser)
{
    SongSelect& chooser = SongSelect::instance();
    chooser.show();
    // A window that isn't exposed yet gets no paint events, so counting before this would prove
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    ASSERT_EQ(Declaration_Module::SongSelect_Win, 1);
    PaintCounter counter(*chooser.SnGrid);
    int& paints = counter.count;
    // The first paints of the newly shown grid are let through and then forgotten, so what is
    // counted later comes from the reception.
    QTest::qWait(50);
    paints = 0;

    // The file names a song by its index in four digits, so Song[2] is expected between the 0002
    // markers.
    Declaration_Module::NQ4OBJ->Song[2].DATA = "song number two";
    M_REC& dialog = open(405);
    start(dialog, QStringLiteral("1"), QStringLiteral("3"));
    passTheLastNumber();
    EXPECT_TRUE(dialog.TimerClose->isActive());
    // Other tests here wait 300 ms to show that nothing was saved. A longer interval would make
    // those waits too short to prove it.
    EXPECT_EQ(dialog.TimerClose->interval(), 200);
    EXPECT_TRUE(dataFiles().isEmpty()) << "nothing before the timer fires";

    ASSERT_TRUE(waitUntilClosed());
    // The repaint is posted and not done at once, so it gets a moment to arrive after the dialog
    // has gone.
    QTest::qWait(20);
    // No record beside the songs: none of them came from the keyboard (no
    // answer was received), as a file without a line says.
    EXPECT_EQ(dataFiles(), (QStringList{QStringLiteral("RT9_Song_Data.dat")}));
    EXPECT_TRUE(dataFile(QStringLiteral("RT9_Song_Data.dat")).contains("Song*Dat*>0002song number two<Song*Dat*0002"));
    // Qt may merge paints and the window system may add some, so an exact count wouldn't hold.
    EXPECT_GE(paints, 1);
    EXPECT_FALSE(ObjectModule::I_O_I->Receive_ON);
    chooser.SnGrid->removeEventFilter(&counter);
}

TEST_F(ReceiveRange, TheCloseTimerDoesEachKindsWork)
{
    int repaints = 0;
    auto count = [&repaints] { ++repaints; };
    // The main window's two lists, as it installs their refresh, and the
    // chain chooser's list, open.
    std::function<void()> programList, multiList, chainList, algorithmGrid, keyMapList, arpList, shiftList,
        velocityList, intonationList;
    // The hooks call through the std::function variables, which are still empty at this point.
    // They have to be filled before the first reception ends, since calling an empty std::function
    // throws.
    setStandInHook(FXSelect::View, this, &FXSelect::Hooks::ShowCurrentView, [&] { chainList(); });
    setStandInHook(AlgWindows::BankWindow, this, &AlgWindows::AlgBankHooks::RepaintBankGrid, [&] { algorithmGrid(); });
    setStandInHook(KeyMSel::View, this, &KeyMSel::Hooks::UpdateList, [&] { keyMapList(); });
    setStandInHook(ArpSelectView::Slot, this, &ObjectChooserView::Hooks::Received, [&] { arpList(); });
    setStandInHook(PatShiftEditView::Slot, this, &ObjectChooserView::Hooks::Received, [&] { shiftList(); });
    setStandInHook(PatVelEditView::Slot, this, &ObjectChooserView::Hooks::Received, [&] { velocityList(); });
    setStandInHook(PatIntEditView::Slot, this, &ObjectChooserView::Hooks::Received, [&] { intonationList(); });
    Declaration_Module::FXSelect_Win = 1;
    // Programs and multis share one hook and are told apart by its argument.
    setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::RefreshBankList, [&](KMAINView::BankList list) {
        (list == KMAINView::BankList::Programs ? programList : multiList)();
    });
    // A null file means the kind writes nothing, and a null hook that it repaints nothing. Songs,
    // kind 405, are left to the test of the song chooser.
    const struct {
        int kind;
        const char* file; // written after the reception, or nullptr
        std::function<void()>* hook;
    } rows[] = {
        {1, nullptr, &programList},
        {3, nullptr, &programList},
        {8, nullptr, &multiList},
        {13, nullptr, &chainList},
        {200, nullptr, &algorithmGrid},
        {301, nullptr, nullptr},
        {455, "RT9_Pat_Shift_Data.dat", &shiftList},
        {465, "RT9_Pat_Vel_Data.dat", &velocityList},
        {475, "RT9_Pat_Int_Data.dat", &intonationList},
        {480, "RT9_KeyMap_Data.dat", &keyMapList},
        {481, "RT9_Sample_Data.dat", nullptr},
        {1313, "RT9_FX Preset Data.dat", nullptr},
        {4555, "RT9_Arp_Data.dat", &arpList},
    };
    // Every repaint hook is installed, so a kind that repaints the wrong view
    // shows up in the count.
    for (std::function<void()>* hook : {&programList, &multiList, &chainList, &algorithmGrid, &keyMapList, &arpList,
                                        &shiftList, &velocityList, &intonationList})
        *hook = count;
    // The two grids count as well, so a kind that refreshed its list and also repainted a grid
    // would give 2 and fail.
    setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::RepaintProgramGrid, count);
    setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::RepaintMultiGrid, count);
    for (const auto& row : rows) {
        // Files from the row before would otherwise show up in this row's listing.
        QDir(folders.appDir() + QStringLiteral("RT9 Data")).removeRecursively();
        repaints = 0;
        M_REC& dialog = open(row.kind);
        start(dialog, QStringLiteral("1"), QStringLiteral("2"));
        passTheLastNumber();
        // Saving and repainting happen when the close timer fires, so the counts mean nothing
        // until the dialog is gone.
        ASSERT_TRUE(waitUntilClosed()) << row.kind;
        EXPECT_EQ(repaints, row.hook ? 1 : 0) << row.kind;
        EXPECT_EQ(dataFiles(), row.file ? QStringList{QString::fromLatin1(row.file)} : QStringList()) << row.kind;
    }
}

TEST_F(ReceiveRange, CancelStopsTheReceptionWithoutSaving)
{
    M_REC& dialog = open(4555);
    start(dialog, QStringLiteral("1"), QStringLiteral("100"));
    ASSERT_TRUE(ObjectModule::I_O_I->Receive_ON);

    QTest::mouseClick(dialog.CancelCom, Qt::LeftButton);
    EXPECT_FALSE(ObjectModule::I_O_I->Receive_ON);
    ASSERT_TRUE(waitUntilClosed());
    // Longer than the 200 ms of the close timer, so a save from a timer left running would be
    // caught.
    QTest::qWait(300);
    EXPECT_TRUE(dataFiles().isEmpty());
}

TEST_F(ReceiveRange, ClosingTheWindowDuringAReceptionEndsIt)
{
    // QDialog turns Escape into reject(), which is a separate way in from close(), so each has to
    // end the reception.
    const std::function<void(M_REC&)> ways[] = {
        [](M_REC& dialog) { dialog.close(); },  // the close box
        [](M_REC& dialog) { dialog.reject(); }, // the Escape key
    };
    for (const auto& closeWindow : ways) {
        M_REC& dialog = open(455);
        start(dialog, QStringLiteral("1"), QStringLiteral("50"));
        // The extra reference keeps the engine alive once the dialog has gone, for the checks and
        // late calls below.
        std::shared_ptr<IOClass> engine = ObjectModule::I_O_I;
        ASSERT_TRUE(engine->Receive_ON);

        dialogs.messages.clear();
        closeWindow(dialog);
        EXPECT_FALSE(engine->Receive_ON);
        EXPECT_FALSE(engine->Controls_ON);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(300);
        EXPECT_TRUE(dataFiles().isEmpty());
        // The window gone, what was not read is named as after Cancel.
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("The reception was cancelled: Shift Patterns 1 to 50 "
                                                               "were not read; the editor's copies are kept as they "
                                                               "were.")});

        // A late reply finds no reception and no window to draw on.
        backend.clearSent();
        engine->Show_Progress(7, QStringLiteral("Receiving... 0007"));
        // 163 is 35 + 128, the type 23 01 that kind 455 opens. With the reception over the engine
        // returns an empty text, not "Done", and sends nothing.
        EXPECT_EQ(engine->Open_Object(163, 8), QString());
        EXPECT_TRUE(backend.sent().isEmpty());
        closeNow();
    }
}

TEST_F(ReceiveRange, OpeningGivesAFreshEngineAndStopsOnlyItsOwn)
{
    // Held by the test as well, so it outlives its replacement in I_O_I and its address can't be
    // reused by the new engine, which would spoil the comparison below.
    auto running = std::make_shared<IOClass>();
    running->Receive_ON = true;
    running->Range_Hi = 10;
    ObjectModule::I_O_I = running;

    M_REC& dialog = open(405);
    ASSERT_NE(ObjectModule::I_O_I, nullptr);
    EXPECT_NE(ObjectModule::I_O_I, running);
    EXPECT_FALSE(ObjectModule::I_O_I->Receive_ON);
    EXPECT_FALSE(ObjectModule::I_O_I->Controls_ON);

    QTest::mouseClick(dialog.CancelCom, Qt::LeftButton);
    // Cancel reaches the engine made for this dialog and leaves the earlier one receiving.
    EXPECT_TRUE(running->Receive_ON);
}

} // namespace
