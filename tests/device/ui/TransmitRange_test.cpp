// The transmit range dialog: proposes each kind's range, keeps the fields at
// 1 or more, cuts the last number to the kind's bank end, and hands the range
// to the send queue, whose progress it shows while the keyboard acknowledges.
#include "device/DeviceWire.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "device/FIFOClass.h"
#include "device/IOClass.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/Opcode_Module.h"
#include "device/QueueInspection.h"
#include "device/SpoolClass.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "device/ui/M_TRN.h"
#include "device/ui/SpoolProgress.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "model/StoredObject.h"
#include "platform/VirtualMidiBackend.h"
#include "support/ScriptedSeams.h"
#include "support/StoreChecks.h"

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

using namespace device_wire;

QByteArray image(const QByteArray& name, const QByteArray& body)
{
    return name + QByteArray(20 - name.size(), '\0') + body;
}

QByteArray field18(const QByteArray& name) { return name + QByteArray(18 - name.size(), '\0'); }

// The object-transfer prepare and save messages, built from the protocol.
QByteArray prepare(int type, int number, int size, const QByteArray& name)
{
    QByteArray m = Header + QByteArray::fromHex("5a0600");
    m.append(char(type % 128)).append(char(type / 128)).append(char(number % 128)).append(char(number / 128));
    m.append(char(size % 128)).append(char(size / 128 % 128)).append(char(size / 16384));
    return m + field18(name) + char(0xF7);
}

QByteArray save(int type, int number)
{
    QByteArray m = Header + QByteArray::fromHex("5a2100");
    m.append(char(type % 128)).append(char(type / 128)).append(char(number % 128)).append(char(number / 128));
    return m + char(0xF7);
}

// The keyboard's answers, as whole messages through the receive engine.
void receive(const QByteArray& message) { NQ4_MIDI_Declarations_Module::FIFO->Receive(message); }
QByteArray refusal(int type, int number, int status) { return statusReply(type, number, 32, 0, 0, status); }

class TransmitRange : public KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        // As start-up sets them.
        Global_Module::Bank_USER_Prg_end = 2048;
        Global_Module::Bank_USER_Mlt_end = 2048;
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        ObjectModule::I_O_I = std::make_shared<IOClass>();
        ObjectModule::Chunk_Size_OUT = 1024;
        Opcode_Module::ACK_OPCODE = 0;
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        // The editor's copy is the keyboard's, as after a reception of every
        // bank, and each range's question is answered Yes: what Start asks
        // has tests of its own below.
        for (const int type : {103, 112, 133, 138, 149, 151, 155, 156, 158, 163, 164, 168})
            store().MarkRead(type);
        dialogs.answers = QList<int>(16, Dialogs::Yes);
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        SpoolProgress::install();
        // Where Start asks the keyboard what it holds, it holds what the
        // editor's copy does: the check ends as one the keyboard answered.
        M_BAR_PNView::Hooks panel = M_BAR_PNView::Slot.current();
        panel.RunFetch = [](const M_BAR_PN::Reception&, int) {
            if (storeCheckAsked())
                M_BAR_PN::LastEnded = true;
        };
        panel.RunChecks = [](M_BAR_PN::Checks& checks) {
            while (const std::optional<M_BAR_PN::Asked> asked = checks.Next()) {
                const StoredObject* entry = IOClass::StoredEntry(asked->type, asked->number);
                checks.Answered(entry ? entry->DATA : QByteArray());
            }
        };
        M_BAR_PNView::Slot.install(M_BAR_PNView::Slot.owner(), panel);
        // The first modal run is ShowMe's; any later one is the queue's.
        dialogs.onModal = [this](QObject* window) {
            const int call = modalRuns++;
            if (call == 0) {
                if (userActs)
                    userActs(dynamic_cast<M_TRN&>(*window));
            } else if (whileSending) {
                whileSending(*window);
            }
        };
    }
    void TearDown() override
    {
        SpoolProgress::uninstall();
        delete M_TRN::existing();
        delete M_BAR_PN::Panel::existing();
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        Declaration_Module::NQ4OBJ.reset();
        ObjectModule::I_O_I.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        KeyboardOutput::TearDown();
    }

    NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    static void setRange(M_TRN& dialog, const char* from, const char* to)
    {
        dialog.E_From->setText(QString::fromLatin1(from));
        dialog.E_To->setText(QString::fromLatin1(to));
    }
    static void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Two key maps in the store, whose range 1 to 2 the user's Start sends.
    void startTwoKeyMaps()
    {
        store().KeyMap[1].DATA = image("K1", "1");
        store().KeyMap[2].DATA = image("K2", "2");
        userActs = [](M_TRN& dialog) {
            setRange(dialog, "1", "2");
            click(dialog.StartCom);
        };
    }

    ScriptedDialogs dialogs;
    int modalRuns = 0;
    std::function<void(M_TRN&)> userActs;
    std::function<void(QObject&)> whileSending;
};

TEST_F(TransmitRange, ShowMeProposesEachKindsRange)
{
    const struct {
        int kind;
        const char* status;
        const char* from;
        const char* to;
    } cases[] = {
        {3, "Transmit Programs:", "1025", "2048"},   {1, "Transmit USER Programs:", "1025", "2048"},
        {8, "Transmit Multi", "1025", "2048"},       {13, "Transmit FX Chains:", "1", "8100"},
        {480, "Transmit Keymap Data:", "1", "5120"}, {4555, "Transmit Arp Preset Data:", "1", "2560"},
        {999, "Transmit ", "1", "1"},
    };
    for (const auto& c : cases) {
        QString status, from, to;
        userActs = [&](M_TRN& dialog) {
            status = dialog.StatT->text();
            from = dialog.E_From->text();
            to = dialog.E_To->text();
        };
        modalRuns = 0;
        M_TRN::ShowMe(c.kind, 1);
        EXPECT_EQ(status, QString::fromLatin1(c.status)) << c.kind;
        EXPECT_EQ(from, QString::fromLatin1(c.from)) << c.kind;
        EXPECT_EQ(to, QString::fromLatin1(c.to)) << c.kind;
        delete M_TRN::existing();
    }
    EXPECT_EQ(dialogs.modalWindows.first(), QStringLiteral("M_TRN"));
}

TEST_F(TransmitRange, FieldsNeverGoBelowOneAndMayBeEmpty)
{
    M_TRN& dialog = M_TRN::instance();
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"0", "1"}, {"-5", "1"}, {"abc", "1"}, {"", ""}, {"12.5", "12.5"}, {"3000", "3000"}};
    for (const auto& c : cases) {
        for (QLineEdit* field : {dialog.E_From, dialog.E_To}) {
            field->setText(QStringLiteral("7"));
            field->setText(QString::fromLatin1(c.typed)); // as pasted
            EXPECT_EQ(field->text(), QString::fromLatin1(c.kept)) << c.typed;
        }
    }
    EXPECT_EQ(M_TRN::NumericValue(QStringLiteral("12.5")), 12);
    EXPECT_EQ(M_TRN::NumericValue(QString()), 0);
}

// A range of programs: To beyond the bank is cut to 2048 without a word; each
// acknowledgement of the keyboard sends the next message and moves the bar;
// the dialog closes when the last message is acknowledged.
TEST_F(TransmitRange, SendsARangeOfProgramsOneMessagePerAcknowledgement)
{
    store().ProgramsToWrite()[1025].DATA = image("One", "1");
    store().ProgramsToWrite()[2048].DATA = image("Last", "2");
    int closes = 0;
    std::vector<std::pair<QString, int>> progress;
    userActs = [&](M_TRN& dialog) {
        QObject::connect(&dialog, &M_TRN::closed, [&closes] { ++closes; });
        setRange(dialog, "1025", "3000");
        click(dialog.StartCom);
    };
    whileSending = [&](QObject& window) {
        auto& dialog = dynamic_cast<M_TRN&>(window);
        EXPECT_EQ(&dialog, M_TRN::existing()) << "the queue's progress view is the same dialog";
        ASSERT_EQ(backend.sent().size(), 1);
        EXPECT_EQ(backend.sent().first(), prepare(138, 1025, 1, "One"));
        EXPECT_EQ(dialog.PBar->maximum(), 6);
        for (int k = 1; k < 6; ++k) {
            receive(acknowledgementOf(backend.sent().last()));
            progress.emplace_back(dialog.Stat->text(), dialog.PBar->value());
        }
        EXPECT_EQ(closes, 0) << "the save of 2048 is not acknowledged yet";
        EXPECT_TRUE(Write_Module::SendSpoolON);
        receive(acknowledgementOf(backend.sent().last()));
        EXPECT_EQ(closes, 1);
    };
    M_TRN::ShowMe(3, 0);

    EXPECT_TRUE(dialogs.messages.isEmpty()) << "the cut is silent";
    EXPECT_EQ(modalRuns, 2);
    const QList<QByteArray>& sent = backend.sent();
    ASSERT_EQ(sent.size(), 6);
    EXPECT_EQ(sent[2], save(138, 1025));
    EXPECT_EQ(sent[3], prepare(138, 2048, 1, "Last"));
    EXPECT_EQ(sent[5], save(138, 2048));
    const std::vector<std::pair<QString, int>> expected = {
        {"Program: 1025 One", 1}, {"Program: 1025 One", 2}, {"", 3},
        {"Program: 2048 Last", 4}, {"Program: 2048 Last", 5}};
    EXPECT_EQ(progress, expected);
    EXPECT_FALSE(Write_Module::SendSpoolON);
}

// Every kind's changed last number is cut to its own bank end.
TEST_F(TransmitRange, TheLastNumberIsCutToEachKindsBankEnd)
{
    const QByteArray body(81, 's');
    store().MultisToWrite()[2048].DATA = store().MultisToWrite()[2049].DATA = image("M", body);
    store().FXXChain[8100].DATA = store().FXXChain[8101].DATA = image("F", body);
    store().Alg[2560].DATA = store().Alg[2561].DATA = QByteArray(24, 'a');
    store().Song[2560].DATA = store().Song[2561].DATA = image("S", body);
    store().Patt_Shift[2560].DATA = store().Patt_Shift[2561].DATA = image("H", body);
    store().Patt_Vel[2560].DATA = store().Patt_Vel[2561].DATA = image("V", body);
    store().Patt_Int[2560].DATA = store().Patt_Int[2561].DATA = image("I", body);
    store().KeyMap[5120].DATA = store().KeyMap[5121].DATA = image("K", body);
    store().Sample[5120].DATA = image("X", body);
    store().Arp_Obj[2560].DATA = store().Arp_Obj[2561].DATA = image("A", body);
    store().ProgramsToWrite()[2048].DATA = image("P", body);

    const struct {
        int kind, type, end;
    } cases[] = {
        {1, 138, 2048},    {3, 138, 2048},    {8, 155, 2048},    {13, 156, 8100},
        {200, 149, 2560},  {405, 112, 2560},  {455, 163, 2560},  {465, 164, 2560},
        {475, 103, 2560},  {480, 133, 5120},  {481, 158, 5120},  {4555, 168, 2560},
    };
    for (const auto& c : cases) {
        std::vector<queue_inspection::Queued> queued;
        userActs = [&](M_TRN& dialog) {
            dialog.E_From->setText(QString::number(c.end - 1));
            dialog.E_To->setText(QStringLiteral("9000"));
            click(dialog.StartCom);
        };
        whileSending = [&](QObject& window) {
            queued = queue_inspection::objects(*Write_Module::SendSpool);
            click(dynamic_cast<M_TRN&>(window).CancelCom);
        };
        modalRuns = 0;
        M_TRN::ShowMe(c.kind, 0);
        const std::vector<queue_inspection::Queued> expected = {{c.type, c.end}};
        EXPECT_EQ(queued, expected) << "kind " << c.kind;
        EXPECT_FALSE(Write_Module::SendSpoolON) << "Cancel ends the run";
        delete M_TRN::existing();
    }
}

TEST_F(TransmitRange, AReversedRangeIsRefusedAndCancelThenCloses)
{
    store().Song[5].DATA = image("S", QByteArray(81, 's'));
    int closes = 0;
    userActs = [&](M_TRN& dialog) {
        QObject::connect(&dialog, &M_TRN::closed, [&closes] { ++closes; });
        click(dialog.StopCom); // nothing runs: nothing happens
        setRange(dialog, "10", "5");
        click(dialog.StartCom);
        EXPECT_EQ(closes, 0) << "the dialog stays open";
        click(dialog.CancelCom);
    };
    M_TRN::ShowMe(405, 0);
    EXPECT_EQ(dialogs.messages, QStringList{"Wrong Range!"});
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(modalRuns, 1);
}

// Start first says what the range stores and what it replaces in the
// keyboard: the objects the editor lists there, and the numbers it never
// read, too many here to ask the keyboard about. No sends nothing and leaves
// the dialog open for another range; an empty range asks nothing.
TEST_F(TransmitRange, StartSaysWhatTheRangeStoresAndReplacesAndNoSendsNothing)
{
    // Read from the keyboard.
    store().ProgramsToWrite()[1025].DATA = image("Same One", "1");
    store().ProgramsToWrite()[1026].DATA = image("Old Two", "2");
    store().MarkRead(138, 1025);
    store().MarkRead(138, 1026);
    // Never read from the keyboard: 1027 to 1066, all of them filled from
    // a file. Too many numbers to ask the keyboard about: what it holds
    // under those the editor read is said as the editor lists it.
    for (int number = 1027; number <= 1066; ++number) {
        store().ProgramsToWrite()[std::size_t(number)].DATA = image("From File", QByteArray::number(number));
        store().MarkUnread(138, number);
    }
    const QString question = QStringLiteral(
        "This stores in the keyboard 42 Programs (1025 to 1066).\n"
        "Under 2 of these numbers the editor lists what is stored there, as last read.\n"
        "The keyboard was not asked about the 2 numbers the editor read: whatever it holds there now is replaced.\n"
        "The editor never read 40 of these numbers, and the keyboard was not asked what it holds there: whatever "
        "that is, is replaced unseen.\n"
        "Store them?");
    dialogs.answers = {Dialogs::No};
    bool open = false;
    userActs = [&](M_TRN& dialog) {
        setRange(dialog, "1025", "1100");
        click(dialog.StartCom);
        open = M_TRN::existing() == &dialog;
        setRange(dialog, "1100", "1101");
        click(dialog.StartCom);
    };
    M_TRN::ShowMe(3, 0);
    EXPECT_EQ(dialogs.asked, QStringList{question});
    EXPECT_EQ(dialogs.defaults, QList<Dialogs::Answer>{Dialogs::No}) << "Return sends nothing";
    EXPECT_TRUE(open);
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(modalRuns, 1);
}

// A refusal stops the run with the reply shown in the dialog; Cancel ends it.
// A refusal ends the run and closes the dialog; one message then says in
// words what the keyboard did not store and why.
TEST_F(TransmitRange, ARefusalEndsTheRunAndIsToldInWords)
{
    store().FXXChain[3].DATA = image("Three", "3");
    userActs = [&](M_TRN& dialog) {
        setRange(dialog, "3", "3");
        click(dialog.StartCom);
    };
    whileSending = [&](QObject& window) {
        auto& dialog = dynamic_cast<M_TRN&>(window);
        receive(acknowledgementOf(backend.sent().last())); // prepare accepted, slice sent
        receive(refusal(13, 3, 4));     // a refusal of some other message moves nothing
        EXPECT_EQ(dialog.Stat->text(), QStringLiteral("FX Chain: 0003 Three"));
        receive(Header + bytes({0x5A, 0x03, 0x00, 7, 0xF7})); // the keyboard refuses the slice
        EXPECT_FALSE(Write_Module::SendSpoolON);
        receive(acknowledgementOf(backend.sent().last()));
        EXPECT_EQ(backend.sent().size(), 2) << "nothing more goes out";
        EXPECT_TRUE(dialogs.messages.isEmpty()) << "told once the dialog has gone";
    };
    M_TRN::ShowMe(13, 0);
    EXPECT_EQ(backend.sent().size(), 2);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("The keyboard did not store FX Chain: 0003 Three (its size did not fit what "
                                         "the keyboard expected); the transmission was stopped.\nStored (0 of 1): "
                                         "none\nNot stored (1 of 1): FX Chain: 0003 Three")});
}

// Stop holds the queue once the entry on its way is acknowledged; Start
// again sends the whole range from its first object.
TEST_F(TransmitRange, StopHoldsAndStartAgainRestartsTheRange)
{
    startTwoKeyMaps();
    int queueRuns = 0;
    whileSending = [&](QObject& window) {
        auto& dialog = dynamic_cast<M_TRN&>(window);
        if (queueRuns++ == 0) {
            receive(acknowledgementOf(backend.sent().last())); // slice of 1 sent
            click(dialog.StopCom);
            receive(acknowledgementOf(backend.sent().last())); // slice acknowledged: save held
            EXPECT_EQ(backend.sent().size(), 2);
            backend.clearSent();
            click(dialog.StartCom);
            return;
        }
        EXPECT_EQ(backend.sent().first(), prepare(133, 1, 1, "K1")) << "from the first object again";
        for (int k = 0; k < 6; ++k)
            receive(acknowledgementOf(backend.sent().last()));
    };
    M_TRN::ShowMe(480, 0);
    EXPECT_EQ(queueRuns, 2);
    ASSERT_EQ(backend.sent().size(), 6);
    EXPECT_EQ(backend.sent().last(), save(133, 2));
    EXPECT_FALSE(Write_Module::SendSpoolON);
}

// Once the range goes out the focus waits on Stop: the next Return holds
// the sending instead of starting the range over, as Return on Start would.
TEST_F(TransmitRange, OnceTheRangeGoesOutTheFocusWaitsOnStopAndReturnHoldsIt)
{
    startTwoKeyMaps();
    int queueRuns = 0;
    whileSending = [&](QObject& window) {
        auto& dialog = dynamic_cast<M_TRN&>(window);
        if (queueRuns++ > 0)
            return;
        EXPECT_EQ(dialog.focusWidget(), dialog.StopCom);
        QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Return);
        EXPECT_TRUE(Write_Module::SendSpool && Write_Module::SendSpool->Pause) << "Return did not hold the range";
        click(dialog.CancelCom);
    };
    M_TRN::ShowMe(480, 0);
    EXPECT_EQ(queueRuns, 1) << "Return started the range over";
}

// On the desktop the dialog is already shown modally when Start is pressed:
// the queue then waits in a nested event loop, where the acknowledgements
// arrive, until its end closes the dialog.
TEST_F(TransmitRange, AShownDialogWaitsInItsEventLoopUntilTheQueueEnds)
{
    store().Song[9].DATA = image("Nine", QByteArray(81, 's'));
    bool timedOut = false;
    userActs = [&](M_TRN& dialog) {
        dialog.show();
        setRange(dialog, "9", "9");
        // The keyboard answers each message once the queue runs (the filler
        // itself lets the event loop run while it queues).
        auto* keyboard = new QTimer(&dialog);
        QObject::connect(keyboard, &QTimer::timeout, [this] {
            if (Write_Module::SendSpoolON)
                receive(acknowledgementOf(backend.sent().last()));
        });
        keyboard->start(1);
        // Never hang: a run that does not end is closed after a while.
        QTimer::singleShot(5000, &dialog, [&timedOut, &dialog] {
            timedOut = true;
            dialog.close();
        });
        dialog.StartCom->click(); // without processing events first

    };
    M_TRN::ShowMe(405, 0);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(modalRuns, 1) << "no second modal run of the shown dialog";
    ASSERT_EQ(backend.sent().size(), 3);
    EXPECT_EQ(backend.sent().last(), save(112, 9));
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_FALSE(M_TRN::existing() && M_TRN::existing()->isVisible()) << "closed by the queue's end";
}

TEST_F(TransmitRange, TheMixedModeHidesTheRangeAndTheSmallModeUsesThePanel)
{
    store().Alg[7].DATA = QByteArray(24, 'a');
    QStringList seen;
    whileSending = [&](QObject& window) {
        seen << window.objectName();
        if (auto* dialog = dynamic_cast<M_TRN*>(&window)) {
            EXPECT_TRUE(dialog->E_From->isHidden());
            EXPECT_TRUE(dialog->E_To_Lab->isHidden());
            EXPECT_EQ(dialog->StatT->text(), QStringLiteral("-"));
            click(dialog->CancelCom);
        } else if (auto* panel = dynamic_cast<M_BAR_PN::Panel*>(&window)) {
            EXPECT_EQ(panel->Stat->text(), QStringLiteral("Alg 0007"));
            QTest::mouseClick(panel->Stat, Qt::LeftButton); // the user ends it
        }
    };
    modalRuns = 1; // no ShowMe: every modal run is the queue's
    for (const int mode : {SpoolClass::Mixed, SpoolClass::Small}) {
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        store().Alg[7].Spool_Object(7, false);
        Write_Module::SendSpool->Start(mode);
        EXPECT_FALSE(Write_Module::SendSpoolON);
    }
    EXPECT_EQ(seen, (QStringList{"M_TRN", "M_BAR_PN"}));
}

} // namespace
