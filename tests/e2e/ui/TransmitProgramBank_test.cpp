// Transmitting the program bank, as a user does it: MIDI > Transmit Data >
// Programs, a range typed into the transmit dialog and Start clicked. The
// send queue sends each program as stored objects travel (prepare, slices,
// save), one message at a time, the next only once the keyboard has
// acknowledged the one before, and the keyboard files each program byte for
// byte as the editor holds it. When the keyboard refuses a save in the
// middle, the queue stops there and closes the dialog, one message says in
// words what was refused and lists what was and was not stored, the keyboard
// holds exactly the programs listed as stored, and the editor's store still
// holds every image, those the keyboard did not take included, ready to be
// sent again. A range the editor holds nothing in says so in the dialog.
#include "e2e/ui/EmulatedKeyboard.h"
#include "e2e/ui/KeyboardWrites.h"
#include "emulator/ui/ModalRuns.h"

#include "app/Declaration_Module_Objects.h"
#include "app/Speech_Module.h"
#include "app/ui/App.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "device/ui/M_TRN.h"
#include "device/ui/SpoolProgress.h"
#include "model/NQ4Class.h"
#include "program/Layer_Module.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <QTimer>

#include <map>
#include <set>

namespace {

using namespace e2e;
using rt9emu::ObjectServer;

// An object-transfer message's code and the number it is about.
int codeOf(const QByteArray& m) { return uchar(m[6]); }
int numberOf(const QByteArray& m) { return ObjectServer::get2(m, 10); }

QByteArray programData(int number) { return Declaration_Module::NQ4OBJ->Program[number].DATA; }

class TransmitProgramBank : public EmulatedKeyboard {
protected:
    // As the application's main installs it: the queue shows its progress
    // in the transmit dialog.
    TransmitProgramBank() { SpoolProgress::install(); }
    ~TransmitProgramBank() override { SpoolProgress::uninstall(); }

    // The writes of a stored object (prepare, slices, save) the editor sends
    // from now on, with the number of answers the keyboard had delivered
    // when each went out, counted from the first: what Start asks of the
    // keyboard before it writes is no part of the run.
    struct Sent {
        QByteArray message;
        int answersBefore;
    };
    static bool isWrite(const QByteArray& m)
    {
        return ObjectServer::isObjectMessage(m)
            && (codeOf(m) == ObjectServer::Prepare || codeOf(m) == ObjectServer::Data || codeOf(m) == ObjectServer::Save);
    }
    void recordTraffic()
    {
        QObject::connect(&midi, &VirtualMidiBackend::messageSent, &listening, [this](const QByteArray& m) {
            if (!isWrite(m))
                return;
            if (sent.isEmpty())
                repliedAtFirstWrite = int(emulator.replied.size());
            sent.append({m, int(emulator.replied.size()) - repliedAtFirstWrite});
        });
    }
    QList<Sent> sent;
    int repliedAtFirstWrite = 0;
    QObject listening;   // ends the recording before the fixture goes

    // MIDI > Transmit Data > Programs as a user runs it: the range typed and
    // Start clicked; whileSending then drives the queue's run of the same
    // dialog. True when the queue closed the dialog itself.
    bool transmitRange(int first, int last, const std::function<void(M_TRN&)>& whileSending)
    {
        int modalRuns = 0;
        bool closedByQueue = false;
        dialogs.onModal = [&](QObject* window) {
            auto* shown = qobject_cast<M_TRN*>(window);
            if (!shown) {
                // The fetch that asks the keyboard what it holds of an
                // object left unanswered.
                emulator_testing::runUntilClosed(window);
                return;
            }
            if (modalRuns++ == 0) {
                // Start asks first what the range stores and replaces: Yes.
                dialogs.answers = {Dialogs::Yes};
                QObject::connect(shown, &M_TRN::closed, [&closedByQueue] { closedByQueue = true; });
                shown->E_From->setText(QString::number(first));
                shown->E_To->setText(QString::number(last));
                QTest::mouseClick(shown->StartCom, Qt::LeftButton);
                return;
            }
            whileSending(*shown);
        };
        runCommand("TransmitDataProgramBanks");
        settle();
        dialogs.onModal = nullptr;
        EXPECT_EQ(modalRuns, 2) << "the range dialog, then the queue's run of it";
        EXPECT_FALSE(Write_Module::SendSpoolON);
        return closedByQueue;
    }
};

TEST_F(TransmitProgramBank, SendsTheRangeOneMessagePerAcknowledgementAndStopsAtARefusal)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const int chunk = 1024;   // the start-up's slice size for sending
    ASSERT_EQ(ObjectModule::Chunk_Size_OUT, chunk);

    // The editor's bank: one slice, three slices, the one the keyboard will
    // refuse, and one the queue never reaches.
    const std::map<int, QByteArray> bank{
        {1025, programImage("Warm Pad", 700, 1)},
        {1026, programImage("Big Stack", 2 * chunk + 300, 2)},
        {1027, programImage("Refused Here", 500, 3)},
        {1028, programImage("Never Reached", 400, 4)},
    };
    for (const auto& [number, image] : bank)
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[number].DATA = image;
    // What the keyboard held before under the last two numbers.
    const QByteArray old1027 = programImage("Old 1027", 300, 5);
    const QByteArray old1028 = programImage("Old 1028", 300, 6);
    emulator.objects().put(ProgramType, 1027, old1027);
    emulator.objects().put(ProgramType, 1028, old1028);
    // The keyboard refuses the save of 1027 once its prepare has arrived,
    // the first time only.
    bool refusing = true;
    QObject fault;
    QObject::connect(&midi, &VirtualMidiBackend::messageSent, &fault, [this, &refusing](const QByteArray& m) {
        if (refusing && ObjectServer::isObjectMessage(m) && codeOf(m) == ObjectServer::Prepare && numberOf(m) == 1027) {
            refusing = false;
            emulator.objects().faults.refuseNextSave = true;
            emulator.objects().faults.refuseCode = ObjectServer::NoMemToProcess;
        }
    });
    recordTraffic();

    // The menu item, where the user finds it.
    QAction* item = App::menuItem(QStringLiteral("TransmitDataProgramBanks"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Programs"));
    QAction* submenu = App::menuItem(QStringLiteral("MIDITransmit"));
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(submenu->text(), QStringLiteral("Transmit Data"));
    ASSERT_NE(submenu->menu(), nullptr);
    EXPECT_TRUE(submenu->menu()->actions().contains(item));

    // The dialog's first modal run is the user's: the range typed, Start
    // clicked. The queue's run of the same dialog happens inside that click:
    // the keyboard's answers play out there until the refusal ends the run
    // and closes the dialog; then one message tells the user.
    QPointer<M_TRN> dialog;
    QString heading, proposedFrom, proposedTo;
    int barMaximum = -1, sentAtRefusal = -1, sentAfterWaiting = -1;
    int modalRuns = 0;
    dialogs.onModal = [&](QObject* window) {
        auto* shown = qobject_cast<M_TRN*>(window);
        if (!shown) {
            // Start's fetches of what the keyboard holds where the editor
            // never read it.
            emulator_testing::runUntilClosed(window);
            return;
        }
        if (modalRuns++ == 0) {
            dialog = shown;
            heading = shown->StatT->text();
            proposedFrom = shown->E_From->text();
            proposedTo = shown->E_To->text();
            shown->E_From->setText(QStringLiteral("1025"));
            shown->E_To->setText(QStringLiteral("1028"));
            QTest::mouseClick(shown->StartCom, Qt::LeftButton);
            return;
        }
        const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
        ASSERT_TRUE(queue);
        barMaximum = shown->PBar->maximum();
        ASSERT_TRUE(waitFor([&] { return !Write_Module::SendSpoolON; }))
            << "the run never ended; status: " << shown->Stat->text().toStdString();
        EXPECT_TRUE(queue->Refused());
        sentAtRefusal = int(sent.size());
        // The keyboard has nothing more to answer, and nothing more goes out.
        settle();
        QTest::qWait(200);
        sentAfterWaiting = int(sent.size());
        EXPECT_TRUE(dialogs.messages.isEmpty()) << "told once the dialog has gone";
    };
    dialogs.answers = {Dialogs::Yes};
    item->trigger();
    settle();

    // The editor's bank was never read from the keyboard: Start asked the
    // keyboard what it holds under those numbers, and named it.
    EXPECT_EQ(dialogs.asked,
              QStringList{QStringLiteral(
                  "This stores in the keyboard 4 Programs (1025 to 1028).\n"
                  "Under 2 of these numbers the keyboard holds other objects, which it replaces: "
                  "Program 1027 \"Old 1027\", Program 1028 \"Old 1028\".\n"
                  "Store them?")});
    EXPECT_EQ(modalRuns, 2) << "the range dialog, then the queue's run of it";
    EXPECT_EQ(heading, QStringLiteral("Transmit Programs:"));
    EXPECT_EQ(proposedFrom, QStringLiteral("1025"));
    EXPECT_EQ(proposedTo, QStringLiteral("2048"));
    EXPECT_FALSE(Write_Module::SendSpoolON) << "the refusal ended the run";
    EXPECT_TRUE(!dialog || !dialog->isVisible()) << "and closed the dialog";

    // The messages in their order: for each program its prepare, its slices
    // at growing offsets, its save; nothing after the refused save.
    QList<std::pair<int, int>> expectedOrder;   // code, number
    for (int number : {1025, 1026, 1027}) {
        const int size = int(ObjectServer::dataOf(ProgramType, bank.at(number)).size());
        expectedOrder.append({ObjectServer::Prepare, number});
        for (int offset = 0; offset < size; offset += chunk)
            expectedOrder.append({ObjectServer::Data, number});
        expectedOrder.append({ObjectServer::Save, number});
    }
    QList<std::pair<int, int>> order;
    for (const Sent& s : sent)
        order.append({codeOf(s.message), numberOf(s.message)});
    EXPECT_EQ(order, expectedOrder);

    // One message per acknowledgement: each went out only once the keyboard
    // had answered every message before it, and never before.
    for (int k = 0; k < int(sent.size()); ++k)
        EXPECT_EQ(sent[k].answersBefore, k) << "message " << k << " went out after " << sent[k].answersBefore
                                            << " answers";
    EXPECT_EQ(sentAtRefusal, int(expectedOrder.size()));
    EXPECT_EQ(sentAfterWaiting, sentAtRefusal) << "nothing went out after the refusal";
    // Start's check heard "no such object" of 1025 and 1026; the run, the
    // refused save.
    EXPECT_EQ(emulator.objects().refusalsSent(), 3);

    // One message: the refused program and the keyboard's reason in words,
    // what was stored and what was not.
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral(
                  "The keyboard did not store Program: 1027 Refused Here (the keyboard's memory is full); the "
                  "transmission was stopped.\n"
                  "Stored (2 of 4): Program: 1025 Warm Pad, Program: 1026 Big Stack\n"
                  "Not stored (2 of 4): Program: 1027 Refused Here, Program: 1028 Never Reached")})
        << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(barMaximum, int(expectedOrder.size()) + 3) << "every entry of the four programs";
    const std::set<int> delivered{1025, 1026};

    // The keyboard holds exactly those, byte for byte as the editor's
    // images; the refused and the unreached numbers keep what it had.
    for (int number : delivered) {
        EXPECT_EQ(emulator.objects().get(ProgramType, number), bank.at(number)) << number;
        EXPECT_TRUE(emulator.objects().hasUser(ProgramType, number)) << number;
    }
    EXPECT_EQ(emulator.objects().get(ProgramType, 1027), old1027) << "the refused save took nothing";
    EXPECT_EQ(emulator.objects().get(ProgramType, 1028), old1028) << "never sent";
    EXPECT_EQ(emulator.objects().savesStored(), int(delivered.size()));

    // The editor's store still holds every image unchanged, those the
    // keyboard did not take included: nothing is lost and the range can be
    // sent again.
    for (const auto& [number, image] : bank)
        EXPECT_EQ(programData(number), image) << number;

    // Sending the rest again, 1027 to 1028, now goes through to the end and
    // the dialog closes itself.
    sent.clear();
    const bool closedByQueue = transmitRange(1027, 1028, [](M_TRN& shown) {
        EXPECT_TRUE(waitFor([] { return !Write_Module::SendSpoolON; })) << shown.Stat->text().toStdString();
    });
    EXPECT_TRUE(closedByQueue);
    for (int number : {1027, 1028})
        EXPECT_EQ(emulator.objects().get(ProgramType, number), bank.at(number)) << number;
    for (int k = 0; k < int(sent.size()); ++k)
        EXPECT_EQ(sent[k].answersBefore - sent[0].answersBefore, k) << "message " << k;
}

// Keyboard faults during MIDI > Transmit Data > Programs, one row each. The
// run moves on only with the acknowledgement of the message on its way: the
// keyboard's answers to a solo and a mute sent meanwhile move nothing. An
// acknowledgement lost has its object sent again from its prepare once the
// repeat timer has run, and the bank arrives whole. A keyboard that stops
// answering ends the run after the last repeat with one message naming what
// it stored and what it did not, and the next transmission runs as though
// nothing had happened.
TEST_F(TransmitProgramBank, EachKeyboardFaultEndsInTheWholeBankOrInOneReport)
{
    using rt9emu::AckedKind;
    using rt9emu::LostAcknowledgements;
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const int chunk = ObjectModule::Chunk_Size_OUT;
    struct Program {
        int number;
        QByteArray name;
        int size;
    };
    const QList<Program> bank{
        {1025, "Warm Pad", 700},   {1026, "Big Stack", 2 * chunk + 300}, {1027, "Glass Keys", 500},
        {1028, "Deep Bass", chunk + 200}, {1029, "Choir", 300}, {1030, "Brass", 400},
        {1031, "Strings", 600},    {1032, "Bells", 200},
    };
    for (const Program& p : bank)
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[p.number].DATA = programImage(p.name, p.size, p.number);
    // A program travels as its prepare, its slices and its save.
    using Step = std::pair<int, int>;   // code, number
    const auto stepsOf = [chunk](const Program& p) {
        QList<Step> steps{{ObjectServer::Prepare, p.number}};
        for (int offset = 0; offset < p.size; offset += chunk)
            steps.append({ObjectServer::Data, p.number});
        steps.append({ObjectServer::Save, p.number});
        return steps;
    };

    // Every object message the editor sends, with the keyboard's object
    // answers and the repeats fired before it.
    struct Outgoing {
        Step step;
        int answersBefore;
        int repeatsBefore;
    };
    QList<Outgoing> outgoing;
    int answers = 0, repeats = 0;
    std::function<void(const QByteArray&)> onSent;
    QObject recording;
    // The writes only: the opens of the objects asked for before the run
    // writes and once it has ended are no part of the run, nor are their
    // answers.
    QObject::connect(&midi, &VirtualMidiBackend::messageSent, &recording, [&](const QByteArray& m) {
        if (isWrite(m))
            outgoing.append({{codeOf(m), numberOf(m)}, answers, repeats});
        if (onSent)
            onSent(m);
    });
    QObject::connect(&emulator, &rt9emu::Emulator::replySent, &recording, [&](const QByteArray& m) {
        if (ObjectServer::isObjectMessage(m) && !outgoing.isEmpty())
            ++answers;
    });

    // Lets the keyboard's answers play out until nothing more moves.
    const auto playOut = [this] {
        for (qsizetype seen = -1; seen != emulator.received.size() + emulator.replied.size();) {
            seen = emulator.received.size() + emulator.replied.size();
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
        }
    };
    // The queue's run of the dialog plays out: each time it stands waiting,
    // the repeat timer's period is taken as passed. True when the queue
    // closed the dialog.
    const auto transmit = [&](int first, int last) {
        return transmitRange(first, last, [&](M_TRN& shown) {
            const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
            ASSERT_TRUE(queue);
            for (int round = 0; round < 50 && Write_Module::SendSpoolON; ++round) {
                playOut();
                if (!Write_Module::SendSpoolON)
                    break;
                ASSERT_FALSE(queue->Refused()) << shown.Stat->text().toStdString();
                QTimer* timer = queue->RepeatTimer();
                ASSERT_TRUE(timer && timer->isActive()) << "the run stands without awaiting an acknowledgement";
                timer->stop();
                ++repeats;
                queue->RepeatTimer_Action();
            }
        });
    };

    // The solo and the mute go out as a user clicks them, while a program's
    // prepare and, later, a slice are on their way.
    const auto soloAndMuteOnTheWay = [&] {
        onSent = [&](const QByteArray& m) {
            if (!ObjectServer::isObjectMessage(m))
                return;
            if (codeOf(m) == ObjectServer::Prepare && numberOf(m) == 1026)
                QTimer::singleShot(0, &recording, [] { Layer_Module::SoloLayer(0, 1, 1); });
            if (codeOf(m) == ObjectServer::Data && numberOf(m) == 1028)
                QTimer::singleShot(0, &recording, [] { Layer_Module::MuteLayer(0, 2, 2); });
        };
    };
    LostAcknowledgements& lost = emulator.lostAcknowledgements;
    const struct {
        const char* name;
        std::function<void()> fault;
        int lostAt;   // the message of the run (from 0) whose acknowledgement is lost first; -1 none
        bool stops;   // no acknowledgement comes from there on
    } rows[] = {
        {"a solo and a mute acknowledged on the way", soloAndMuteOnTheWay, -1, false},
        {"the second program's prepare", [&] { lost.lose(AckedKind::Prepare, 2); }, 3, false},
        {"the second program's second slice", [&] { lost.lose(AckedKind::Slice, 3); }, 5, false},
        {"the second program's save", [&] { lost.lose(AckedKind::Save, 2); }, 7, false},
        {"every one from the third program's slice on",
         [&] { lost.lose(AckedKind::Any, 10, LostAcknowledgements::Forever); }, 9, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const Program& p : bank)
            emulator.objects().remove(ProgramType, p.number);
        lost.clear();
        onSent = nullptr;
        outgoing.clear();
        answers = repeats = 0;
        dialogs.messages.clear();
        row.fault();

        const bool closedByQueue = transmit(1025, 1032);

        // The messages in their order: a lost acknowledgement has its
        // program sent again from its prepare; when none comes any more,
        // the prepare goes twice more and nothing after it.
        QList<Step> expected;
        int index = 0;
        for (const Program& p : bank) {
            const QList<Step> steps = stepsOf(p);
            bool stopped = false;
            for (const Step& step : steps) {
                expected.append(step);
                if (index++ != row.lostAt)
                    continue;
                if (row.stops) {
                    expected += QList<Step>(SpoolClass::MaxRepeats, steps.first());
                    stopped = true;
                } else {
                    expected += steps;
                }
                break;
            }
            if (stopped)
                break;
        }
        QList<Step> order;
        for (const Outgoing& o : outgoing)
            order.append(o.step);
        EXPECT_EQ(order, expected);
        // Each message went out on the keyboard's answer to the one before,
        // or on a repeat: never on an answer to anything else.
        for (int k = 0; k < int(outgoing.size()); ++k)
            EXPECT_EQ(outgoing[k].answersBefore + outgoing[k].repeatsBefore, k) << "message " << k;

        if (!row.stops) {
            EXPECT_TRUE(closedByQueue);
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
            for (const Program& p : bank)
                EXPECT_EQ(emulator.objects().get(ProgramType, p.number), programData(p.number)) << p.number;
            continue;
        }
        EXPECT_TRUE(closedByQueue) << "the failed run closes its dialog";
        EXPECT_EQ(dialogs.messages,
                  QStringList{QStringLiteral(
                      "The keyboard did not acknowledge Program: 1027 Glass Keys after 3 tries; the transmission "
                      "was stopped.\n"
                      "Stored (2 of 8): Program: 1025 Warm Pad, Program: 1026 Big Stack\n"
                      "Not stored (6 of 8): Program: 1027 Glass Keys, Program: 1028 Deep Bass, Program: 1029 Choir, "
                      "Program: 1030 Brass, Program: 1031 Strings and 1 more\n"
                      "The keyboard holds nothing under Program 1027; the editor keeps its own \"Glass Keys\" there.")})
            << dialogs.messages.join('\n').toStdString();
        for (const Program& p : bank)
            EXPECT_EQ(emulator.objects().has(ProgramType, p.number), p.number < 1027) << p.number;

        // The keyboard answers again: the rest goes through to its end.
        lost.clear();
        outgoing.clear();
        answers = repeats = 0;
        EXPECT_TRUE(transmit(1027, 1032));
        EXPECT_EQ(repeats, 0);
        for (int k = 0; k < int(outgoing.size()); ++k)
            EXPECT_EQ(outgoing[k].answersBefore, k) << "message " << k;
        for (const Program& p : bank)
            EXPECT_EQ(emulator.objects().get(ProgramType, p.number), programData(p.number)) << p.number;
        EXPECT_EQ(dialogs.messages.size(), 1);
    }
    // The solo and the mute reached the keyboard all the same.
    EXPECT_EQ(emulator.keyboard().soloedLayer[0], 1);
    EXPECT_TRUE(emulator.keyboard().mutedLayers[0][2]);
}

// A fresh editor: MIDI > Transmit Data > Programs, 1025 to 1030, Start. The
// editor holds nothing there: the window says so where a sending shows its
// progress, and so does the voice; nothing is sent, and the window stays for
// another range.
TEST_F(TransmitProgramBank, ARangeThatHoldsNothingSaysSoInTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    // Heard as well, for those who do not watch the screen.
    Speech_Module::SpeechON = true;
    voice.said.clear();
    const WritesAndAsks editorWrote;
    QString status;
    bool stayed = false;
    dialogs.onModal = [&](QObject* window) {
        auto* transmit = qobject_cast<M_TRN*>(window);
        if (!transmit) {
            emulator_testing::runUntilClosed(window);
            return;
        }
        const QPointer<M_TRN> up(transmit);
        transmit->show();
        transmit->E_From->setText(QStringLiteral("1025"));
        transmit->E_To->setText(QStringLiteral("1030"));
        QTest::mouseClick(transmit->StartCom, Qt::LeftButton);
        settle();
        stayed = up && up->isVisible();
        status = transmit->Stat->text();
        if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
            EXPECT_TRUE(transmit->grab().save(folder + QStringLiteral("/transmit-nothing-to-send.png")));
        if (up)
            up->close();
    };
    runCommand("TransmitDataProgramBanks");
    settle();
    EXPECT_EQ(status.toStdString(), "Nothing to send in Programs 1025 to 1030");
    EXPECT_TRUE(voice.said.contains(QStringLiteral("Nothing to send in Programs 1025 to 1030")))
        << voice.said.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(editorWrote.sent, QList<QByteArray>{});
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

} // namespace
