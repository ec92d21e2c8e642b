// The keyboard unplugged while the editor runs (its ports gone from the
// lists of the virtual back end), in a started editor against the keyboard
// emulator: every write, the check before one and every transmission says so
// at once, in one message, and sends and changes nothing, the dialog staying
// for another try; a transmission whose ports go while it runs waits for
// them without spending its repeats and goes on once they are back, as a
// reception does, asking no question; and a keyboard that went and came back
// between two looks of the port watch is reached again by the repeat,
// through its ports opened again.
#include "e2e/ui/EmulatedKeyboard.h"
#include "e2e/ui/KeyboardWrites.h"

#include "emulator/StoredImages.h"
#include "emulator/ui/ModalRuns.h"

#include "app/Declaration_Module_Objects.h"
#include "app/Speech_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/SpoolClass.h"
#include "device/ClockWin.h"
#include "device/IOClass.h"
#include "device/ui/M_REC.h"
#include "device/ui/M_TRN.h"
#include "library/Copy_Module.h"
#include "library/WriteDialogs.h"
#include "library/WriteObj.h"
#include "library/WritePRG.h"
#include "library/WriteSTP.h"
#include "main/Win_Manage_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiSetupTimers.h"
#include "model/NQ4Class.h"

#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using namespace e2e;
using rt9emu::ObjectServer;
namespace images = rt9emu::images;

constexpr int Stored = 1033;  // holds "Old Tune", in the keyboard and the editor
constexpr int Empty = 1040;   // holds nothing in either
// What the roads are told: a write stays in its window for another try.
const QString NothingWritten = QStringLiteral("The keyboard's ports are gone: nothing was written. Switch the keyboard "
                                              "on or plug it in, then write again: the edit stays in its window.");
const QString NothingSent = QStringLiteral(
    "The keyboard's ports are gone: nothing was written. Switch the keyboard on or plug it in, then send again.");

class KeyboardPortsGone : public ShortenedWaits {
protected:
    void SetUp() override
    {
        images::Program old;
        old.layers = {QByteArray(318, '\x02')};
        old.common[35] = 1;
        emulator.putProgram(Stored, "Old Tune", old);
        emulator.keyboard().block({ProgramDumpType, 0, 0, ProgramCommonPart, 0}).name
            = QByteArray("Emu Grand").leftJustified(20, '\0');
        ASSERT_NO_FATAL_FAILURE(startEditor());
        // The editor's bank as a reception left it.
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[Stored].DATA = emulator.objects().get(ProgramType, Stored);
        for (int n = 1025; n < Stored; ++n)
            Declaration_Module::NQ4OBJ->ProgramsToWrite()[std::size_t(n)].DATA = programImage("Bank " + QByteArray::number(n), 400, n);
    }
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        endProcess();
    }

    void unplug() { midi.setPorts({}, {}); }
    void plugIn() { midi.setPorts({PortName}, {PortName}); }

    QList<QByteArray> writesAndChecksSent() const { return editorSent.sent; }

    WritesAndAsks editorSent;
};

// The editor's bank where the roads below would write: the programs up to
// the stored one, and the empty number of each kind.
QList<QByteArray> bankWritten()
{
    const NQ4Class& store = *Declaration_Module::NQ4OBJ;
    QList<QByteArray> held;
    for (int n = 1025; n <= Stored; ++n)
        held << store.Program[std::size_t(n)].DATA;
    for (const int type : {int(TransferType::Program), int(TransferType::Multi), int(TransferType::VelocityPattern)})
        held << store.Entry(type, Empty)->DATA;
    return held;
}

// Unplugged: each road as a user takes it, told in one message, with no
// window of its own run for it (no check's or settling fetch, no
// transmission's progress) and no question, sending no store and no request
// of what a number holds, and changing neither the editor's bank nor the
// keyboard's; a write dialog stays with the number and name typed.
TEST_F(KeyboardPortsGone, EveryWriteCheckAndTransmissionSaysSoAtOnceAndSendsNothing)
{
    const QByteArray velocity = ObjectServer::makeImage(TransferType::VelocityPattern, "Firm Hands",
                                                        images::stepPatternData({43, 80, 99}));
    const struct {
        const char* name;
        std::function<void()> open;
        QString window;  // the one window run modally; empty for none
        int number;      // typed into a write dialog
        bool staysOpen;
        QString told = NothingWritten;
    } roads[] = {
        {"a program written into an empty number (the check)",
         [] { WritePRG::ShowMe(0, WritePRG::EditedKind, "Emu Grand", 1, 0); }, "WritePRG", Empty, true},
        {"a program written over a stored one", [] { WritePRG::ShowMe(0, WritePRG::EditedKind, "Emu Grand", 1, 0); },
         "WritePRG", Stored, true},
        {"the multi written", [] { WriteSTP::ShowMe(0, WriteSTP::StoreKind, "Emu Split", 0); }, "WriteSTP", Empty,
         true},
        {"a velocity pattern written whole",
         [&velocity] { WriteObj::ShowMe(Empty, TransferType::VelocityPattern, 0, velocity, "Firm Hands"); },
         "WriteObj", Empty, true},
        {"a program pasted over a stored one",
         [] {
             Copy_Module::Copy_Program_Fun(0, 1025, true);
             Win_Manage_Module::Editor_ROM_Functions(Win_Manage_Module::KindProgram, Win_Manage_Module::ActionPaste,
                                                     Stored);
         },
         {}, 0, false},
        {"Transmit Data over a range", [] { runCommand("TransmitDataProgramBanks"); }, "M_TRN", 0, true, NothingSent},
    };
    const QList<QByteArray> before = bankWritten();
    // Spoken as well, for those who do not watch the screen.
    Speech_Module::SpeechON = true;
    unplug();
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        dialogs.messages.clear();
        dialogs.asked.clear();
        dialogs.modalWindows.clear();
        editorSent.sent.clear();
        const qsizetype saidBefore = voice.said.size();
        bool stayed = false;
        dialogs.onModal
            = RefusedInItsWindow(road.number, 1025, Stored, stayed, [this] { return !dialogs.messages.isEmpty(); });
        road.open();
        dialogs.onModal = nullptr;
        settle();
        EXPECT_EQ(dialogs.messages, QStringList{road.told});
        EXPECT_TRUE(dialogs.asked.isEmpty()) << dialogs.asked.join('|').toStdString();
        EXPECT_EQ(dialogs.modalWindows, road.window.isEmpty() ? QStringList() : QStringList{road.window});
        EXPECT_EQ(stayed, road.staysOpen) << "the dialog stays for another try";
        EXPECT_EQ(writesAndChecksSent(), QList<QByteArray>{});
        // Nor does the voice say anything else of the sending.
        for (const QString& said : voice.said.mid(saidBefore))
            EXPECT_FALSE(said.startsWith(QLatin1String("Nothing to send")) || said.startsWith(QLatin1String("Send")))
                << said.toStdString();
        EXPECT_EQ(bankWritten(), before) << "the editor's bank is as it was";
        EXPECT_EQ(ObjectServer::nameOf(ProgramType, emulator.objects().get(ProgramType, Stored)),
                  QByteArray("Old Tune").leftJustified(20, '\0'));
        EXPECT_FALSE(emulator.objects().has(ProgramType, Empty));
    }
}

// Unplugged while the editor's bank goes out (Transmit Data over three
// programs), just as the second program's first message has reached the
// keyboard, whose answer is then lost: the run waits, its status line says
// so, and however often its wait for the answer runs out it spends no try
// and sends nothing; plugged in again, the second program goes again from
// its first message and the run ends with the keyboard holding all three.
// The same run whose keyboard went and came back between two looks at the
// lists (the lists never showed it gone) reaches the keyboard again with its
// repeat, through the ports opened again.
TEST_F(KeyboardPortsGone, ATransmissionWaitsForItsPortsAndGoesOnOnceTheyAreBack)
{
    SpoolClass::AckTimeoutMs = 300;
    const struct {
        const char* name;
        bool unplugged;  // else the ports went and came back unseen
    } ways[] = {{"unplugged, then plugged in again", true}, {"gone and back between two looks", false}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        for (int n = 1025; n <= 1027; ++n)
            emulator.objects().put(ProgramType, n, programImage("Old " + QByteArray::number(n), 300, n));
        dialogs.messages.clear();
        editorSent.sent.clear();
        bool cut = false;
        QObject fault;
        QObject::connect(&midi, &VirtualMidiBackend::messageSent, &fault, [&](const QByteArray& m) {
            if (!cut && ObjectServer::isObjectMessage(m) && uchar(m[6]) == ObjectServer::Prepare
                && ObjectServer::get2(m, 10) == 1026) {
                cut = true;
                if (way.unplugged)
                    unplug();
                else
                    midi.renewPorts();
            }
        });
        int modalRuns = 0;
        QStringList waitingShown;
        int waitsWhileGone = 0;
        int sentWhileGone = -1;
        // The question before the send, which names what the keyboard
        // holds under the range, is answered Yes; the fetches that ask it
        // first run as the desktop runs them.
        dialogs.answers = {Dialogs::Yes};
        dialogs.onModal = [&](QObject* window) {
            auto* transmit = qobject_cast<M_TRN*>(window);
            if (!transmit) {
                emulator_testing::runUntilClosed(window);
                return;
            }
            if (modalRuns++ == 0) {
                transmit->E_From->setText(QStringLiteral("1025"));
                transmit->E_To->setText(QStringLiteral("1027"));
                QTest::mouseClick(transmit->StartCom, Qt::LeftButton);
                return;
            }
            const QPointer<M_TRN> shown(transmit);
            transmit->show();
            const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
            ASSERT_TRUE(waitFor([&] { return cut; }));
            if (way.unplugged) {
                // The run's own timer runs out again and again while the
                // ports are gone: past the tries it has.
                int waits = 0;
                QObject counting;
                QObject::connect(queue->RepeatTimer(), &QTimer::timeout, &counting, [&waits] { ++waits; });
                const qsizetype sentBefore = writesAndChecksSent().size();
                ASSERT_TRUE(waitFor([&] { return waits > SpoolClass::MaxRepeats + 1; }, 30000));
                waitsWhileGone = waits;
                sentWhileGone = int(writesAndChecksSent().size() - sentBefore);
                waitingShown << shown->Stat->text();
                EXPECT_TRUE(Write_Module::SendSpoolON) << "the run waits";
                plugIn();
            }
            EXPECT_TRUE(waitFor([&] { return !Write_Module::SendSpoolON; }, 30000)) << "the run ends";
            // The run's end closes the dialog, which goes with it.
            if (shown && shown->isVisible())
                shown->close();
        };
        runCommand("TransmitDataProgramBanks");
        settle();
        dialogs.onModal = nullptr;
        ASSERT_TRUE(cut);
        if (way.unplugged) {
            EXPECT_GT(waitsWhileGone, SpoolClass::MaxRepeats + 1);
            EXPECT_EQ(sentWhileGone, 0) << "nothing sent while the ports were gone";
            EXPECT_EQ(waitingShown, QStringList{QStringLiteral("Keyboard ports gone: waiting for them")});
        }
        for (int n = 1025; n <= 1027; ++n)
            EXPECT_EQ(emulator.objects().get(ProgramType, n), Declaration_Module::NQ4OBJ->Program[std::size_t(n)].DATA)
                << n;
        int prepares1026 = 0;
        for (const QByteArray& m : writesAndChecksSent())
            if (ObjectServer::isObjectMessage(m) && uchar(m[6]) == ObjectServer::Prepare && ObjectServer::get2(m, 10) == 1026)
                ++prepares1026;
        EXPECT_EQ(prepares1026, 2) << "the second program went again from its first message, once";
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
        plugIn();
        PortWatch::Watch();
        settle();
    }
}

// MIDI > Receive Data > Programs, and the keyboard switched off just as the
// editor asks for the fifth program, whose answer never comes: the Receive
// window says that it waits for the ports, and however often its repeat
// timer runs out nothing is sent and no "Request object ID# ... again?"
// comes; switched on again, the port watch connects the ports, the fifth
// program is asked for again by itself, once, and the reception ends with
// every program the keyboard holds, the window's status line as it was
// before the wait.
TEST_F(KeyboardPortsGone, AReceptionWaitsForItsPortsAndGoesOnByItselfOnceTheyAreBack)
{
    constexpr int First = 1041;
    constexpr int Last = 1048;
    constexpr int Cut = 1045;
    for (int n = First; n <= Last; ++n)
        emulator.objects().put(ProgramType, n, programImage("Flap " + QByteArray::number(n), 300 + n % 7, n));
    QTimer& repeatTimer = *ClockWin::instance().TimerRR;
    QTimer& watchTimer = MidiSetupTimers::instance().WatchSavedPorts;
    const int watchPeriod = watchTimer.interval();
    repeatTimer.setInterval(100);
    watchTimer.setInterval(100);
    const auto restored = qScopeGuard([&] { watchTimer.setInterval(watchPeriod); });

    const QByteArray openCut = IOClass::OpenMessage(ProgramType, Cut);
    bool cut = false;
    QObject fault;
    QObject::connect(&midi, &VirtualMidiBackend::messageSent, &fault, [&](const QByteArray& m) {
        if (!cut && m == openCut) {
            cut = true;
            unplug();
        }
    });
    QPointer<M_REC> receive;
    QString shownBeforeTheCut;
    dialogs.onModal = [&](QObject* window) {
        receive = qobject_cast<M_REC*>(window);
        ASSERT_TRUE(receive);
        receive->show();
        receive->E_From->setText(QString::number(First));
        receive->E_To->setText(QString::number(Last));
        QTest::mouseClick(receive->StartCom, Qt::LeftButton);
    };
    runCommand("ReceiveProgramBank");
    dialogs.onModal = nullptr;
    ASSERT_TRUE(waitFor([&] { return cut; })) << "the fifth program was never asked for";
    ASSERT_TRUE(receive);

    int periods = 0;
    QObject counting;
    QObject::connect(&repeatTimer, &QTimer::timeout, &counting, [&periods] { ++periods; });
    const qsizetype sentBefore = editorSent.sent.size();
    ASSERT_TRUE(waitFor([&] { return periods > 3 * ClockWin::QuietPeriodsBeforeAsking; }, 30000));
    EXPECT_EQ(receive->Stat->text().toStdString(), "Keyboard ports gone: waiting for them");
    EXPECT_EQ(PortWatch::MainStatusText.toStdString(),
              "Keyboard ports gone, connected again when back: RT9 Emulator, RT9 Emulator");
    EXPECT_EQ(editorSent.sent.size(), sentBefore) << "nothing asked while the ports were gone";
    EXPECT_TRUE(dialogs.asked.isEmpty()) << dialogs.asked.join('|').toStdString();

    plugIn();
    ASSERT_TRUE(waitFor([&] { return receive.isNull(); }, 30000)) << "the reception never ended";
    settle();
    EXPECT_TRUE(dialogs.asked.isEmpty()) << dialogs.asked.join('|').toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    for (int n = First; n <= Last; ++n)
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[std::size_t(n)].DATA, emulator.objects().get(ProgramType, n)) << n;
    EXPECT_EQ(editorSent.sent.count(openCut), 2) << "asked for again once, after the ports were back";
    EXPECT_TRUE(PortWatch::MainStatusText.startsWith(QLatin1String("Connected:"))) << PortWatch::MainStatusText.toStdString();
}

} // namespace
