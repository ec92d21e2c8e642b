// A keyboard that answers later than the editor's repeat period, or sends
// what nobody asked for, against the emulator. Whatever the fault: at most
// one question or message is open at a time, every read asks for the object
// that is open, nothing goes to the keyboard once a reception has ended, and
// the objects filed are the keyboard's.
#include "support/WholeImages.h"
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/LateKeyboard.h"
#include "emulator/ObjectServer.h"
#include "emulator/ReplyGate.h"
#include "emulator/TransferRoad.h"
#include "emulator/Wire.h"

#include "app/Declaration_Module_Objects.h"
#include "device/ClockWin.h"
#include "device/DumpReq_Module.h"
#include "device/IOClass.h"
#include "device/ObjectModule.h"
#include "effects/GetFXAlg.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "platform/VirtualMidiBackend.h"
#include "support/ScriptedSeams.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

// Named for the unity build, which joins the emulator's test files.
namespace keyboard_faults {
namespace {

using rt9emu::ObjectServer;
using rt9emu::ReplyGate;
using rt9emu::openEditorRoad;
namespace wire = rt9emu::wire;

constexpr int ProgramType = 138;
constexpr int Chunk = 1000;
constexpr int ObjectSize = 1500;  // read as slices at 0 and 1000

QByteArray image(int number)
{
    return QByteArray("Program ").append(QByteArray::number(number)).leftJustified(20, ' ')
        + WholeImages::programData(ObjectSize, number);
}

// Questions and messages that stay open while `whileOpen` runs, as a modal
// window runs a nested event loop: what arrives meanwhile is handled inside.
// A question the editor may take back is closed by it when it does so
// (closedByEditor), and then answers nothing.
class ModalDialogs : public ScriptedDialogs {
public:
    int ask(const QString& text, Dialogs::Buttons buttons, Dialogs::Answer defaultButton) override
    {
        const Open open(*this);
        return ScriptedDialogs::ask(text, buttons, defaultButton);
    }
    int askWithdrawable(const QString& text, Dialogs::Buttons buttons, Dialogs::Answer defaultButton,
                        Dialogs::Withdrawal& question) override
    {
        if (question.withdrawn())
            return Dialogs::Cancel;
        closedByEditor_ = false;
        question.close = [this] { closedByEditor_ = true; };
        int answer = Dialogs::Cancel;
        {
            const Open open(*this);
            if (closedByEditor_) {
                asked << text;
                ++withdrawn;
            } else {
                answer = ScriptedDialogs::ask(text, buttons, defaultButton);
            }
        }
        question.close = nullptr;
        return answer;
    }
    void message(const QString& text) override
    {
        const Open open(*this);
        ScriptedDialogs::message(text);
    }
    // The question up now was closed by the editor.
    bool closedByEditor() const { return closedByEditor_; }

    std::function<void()> whileOpen;
    int mostOpen = 0;
    int withdrawn = 0;  // questions the editor closed itself

private:
    struct Open {
        explicit Open(ModalDialogs& d) : dialogs(d)
        {
            dialogs.mostOpen = qMax(dialogs.mostOpen, ++dialogs.open);
            if (dialogs.open == 1 && dialogs.whileOpen)
                dialogs.whileOpen();
        }
        ~Open() { --dialogs.open; }
        ModalDialogs& dialogs;
    };
    int open = 0;
    bool closedByEditor_ = false;
};

// The rows of the table below play their faults through these helpers.
class KeyboardFaults : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        savedChunk = ObjectModule::Chunk_Size_IN;
        ObjectModule::Chunk_Size_IN = Chunk;
        // The test fires the repeat by hand; on its own it would fire only
        // after a time no test run reaches.
        clock().TimerRR->stop();
        clock().TimerRR->setInterval(std::numeric_limits<int>::max());
        emulator.attach(backend);
        gate = std::make_unique<ReplyGate>(emulator);
        GetFXAlg::Opener.install(&captureOwner, {[this] { ++captureOpened; }});
    }
    void TearDown() override
    {
        GetFXAlg::Opener.remove(&captureOwner);
        GetFXAlg::Close();
        clock().TimerRR->stop();
        clock().TimerRR->setInterval(1000);
        ObjectModule::Chunk_Size_IN = savedChunk;
        ObjectModule::I_O_I.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4OBJ.reset();
        MIDI_Module::setBackend(nullptr);
    }

    // Each row of a table starts from a keyboard holding programs 1 and 3
    // (and 2 unless told otherwise), an empty local store and nothing owed.
    void freshRow(bool withProgram2 = true)
    {
        if (ObjectModule::I_O_I)
            ObjectModule::I_O_I->STOP_RECEIVE();
        clock().TimerRR->stop();
        clock().nOb_ID = clock().nOb_Type = 0;
        emulator.objects().clear();
        emulator.objects().lostAnswers.clear();
        for (int n = 1; n <= 3; ++n) {
            if (n != 2 || withProgram2)
                emulator.objects().put(ProgramType, n, image(n));
        }
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        DumpReq_Module::ForgetRequests();
        GetFXAlg::Close();
        captureOpened = 0;
        gate->holding = false;
        gate->held.clear();
        dialogs.asked.clear();
        dialogs.messages.clear();
        dialogs.answers.clear();
        dialogs.whileOpen = nullptr;
        dialogs.mostOpen = 0;
        dialogs.withdrawn = 0;
        emulator.received.clear();
    }

    static ClockWin& clock() { return ClockWin::instance(); }
    static IOClass& engine() { return *ObjectModule::I_O_I; }

    // Lets every answer the gate lets through, and what it leads to, play
    // out. The repeat timer is never waited for: repeat() fires it.
    void settle() { rt9emu::road::settle(emulator); }
    // The oldest `count` held answers arrive one after another, each played
    // out before the next; -1: all those held now.
    void release(int count = -1)
    {
        if (count < 0) {
            gate->release();
            settle();
        }
        for (int i = 0; i < count; ++i) {
            gate->release(1);
            settle();
        }
    }
    void repeat()
    {
        rt9emu::road::fireRepeat();
        settle();
    }

    // The editor's messages, framed by the emulator's own hand.
    QByteArray message(int code, std::initializer_list<int> twoGroups, std::initializer_list<int> threeGroups = {})
    {
        return rt9emu::road::transferMessage(emulator.objects().header(), code, twoGroups, threeGroups);
    }
    QByteArray open(int number) { return message(ObjectServer::Open, {ProgramType, number}); }
    QByteArray read(int number, int offset, int length)
    {
        return message(ObjectServer::Read, {ProgramType, number}, {offset, length});
    }
    QList<QByteArray> objectMessages(int number)
    {
        return {open(number), read(number, 0, Chunk), read(number, Chunk, ObjectSize - Chunk)};
    }

    // The object-transfer messages among what the editor sent.
    QList<QByteArray> transfers() const
    {
        QList<QByteArray> out;
        for (const QByteArray& m : emulator.received) {
            if (ObjectServer::isObjectMessage(m))
                out.append(m);
        }
        return out;
    }

    void expectFiled(const char* row, std::initializer_list<int> numbers)
    {
        for (int n : numbers)
            EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[std::size_t(n)].DATA, emulator.objects().get(ProgramType, n))
                << row << ": program " << n;
    }

    // What holds whatever the fault.
    void expectSettled(const char* row)
    {
        EXPECT_LE(dialogs.mostOpen, 1) << row << ": a question or message opened over another";
        // Each read asks for the object opened last.
        int opened = -1;
        for (const QByteArray& m : transfers()) {
            const int code = static_cast<unsigned char>(m[6]);
            const int number = ObjectServer::get2(m, 10);
            if (code == ObjectServer::Open)
                opened = number;
            else if (code == ObjectServer::Read)
                EXPECT_EQ(number, opened) << row << ": a read for an object no longer open";
        }
        // Every answer still held arrives: none of them sends anything more.
        const qsizetype sent = emulator.received.size();
        gate->holding = false;
        release();
        EXPECT_EQ(emulator.received.size(), sent) << row << ": sent after the end";
        EXPECT_FALSE(ObjectModule::I_O_I && engine().Receive_ON) << row;
        EXPECT_FALSE(clock().TimerRR->isActive()) << row;
    }

    VirtualMidiBackend backend;
    rt9emu::Emulator emulator;
    std::unique_ptr<ReplyGate> gate;
    ModalDialogs dialogs;
    QObject captureOwner;
    int captureOpened = 0;
    int savedChunk = 0;
};

// A bank reception whose first answers come only after the keyboard has
// been silent for longer than it may be: the open of program 1 goes out
// again unasked, and a third time only once the user is asked, while the
// answers to the first two are on their way.
void lateFirstObject(KeyboardFaults& f, std::function<void()> whileAsked)
{
    f.gate->holding = true;
    f.engine().REQUEST_ROM_BANK(ProgramType, 1, 3, 0, 0);
    f.settle();
    f.repeat();  // the first repeat goes out unasked
    for (int period = 1; period < ClockWin::QuietPeriodsBeforeAsking; ++period)
        f.repeat();  // the keyboard is waited for
    f.dialogs.whileOpen = std::move(whileAsked);
    f.repeat();  // program 1 once more: the question
}

// The answers still on their way arrive: the bank ends whole, program 1
// read once, from the first answer to its opens, nothing of it read again.
void expectTheWholeBankAfterTheLateFirst(KeyboardFaults& f, int opensOfTheFirst)
{
    f.gate->holding = false;
    f.release();
    QList<QByteArray> expected;
    for (int i = 1; i < opensOfTheFirst; ++i)
        expected << f.open(1);
    EXPECT_EQ(f.transfers(), expected + f.objectMessages(1) + f.objectMessages(2) + f.objectMessages(3));
    f.expectFiled("late answers", {1, 2, 3});
}

// A keyboard answering every message `latency` ms late, against the repeat
// period of 1000 ms, played on its own clock until nothing is due. With
// `leftAlone`, each question stays up, its nested loop going on with the
// keyboard's clock, until the editor closes it.
// Returns the keyboard's time when the last event played out.
int playLateBank(KeyboardFaults& f, int latency, rt9emu::LateKeyboard::Tie tie, bool leftAlone)
{
    rt9emu::LateKeyboard keyboard(f.emulator, latency, 1000, tie);
    if (leftAlone) {
        f.dialogs.whileOpen = [&] {
            while (!f.dialogs.closedByEditor() && keyboard.step()) {
            }
        };
    }
    f.engine().REQUEST_ROM_BANK(ProgramType, 1, 3, 0, 0);
    keyboard.start();
    keyboard.run(1000);
    return keyboard.now();
}

// However late every answer comes, the bank ends whole, each slice read
// once (a late answer and the answer to its repeat move the reception on
// once between them), and no object is asked for once the next is open.
// Without program 2 on the keyboard, its number is emptied.
void expectTheWholeBankReadOnce(KeyboardFaults& f, bool withProgram2 = true)
{
    EXPECT_FALSE(f.engine().Receive_ON) << "the reception never ended";
    if (withProgram2)
        f.expectFiled("every answer late", {1, 2, 3});
    else
        f.expectFiled("every answer late", {1, 3});
    QList<QByteArray> reads;
    int highest = 0;
    for (const QByteArray& m : f.transfers()) {
        const int number = ObjectServer::get2(m, 10);
        EXPECT_GE(number, highest) << "program " << number << " asked for again after program " << highest;
        highest = qMax(highest, number);
        if (static_cast<unsigned char>(m[6]) == ObjectServer::Read)
            reads << m;
    }
    QList<QByteArray> expected;
    for (int n = 1; n <= 3; ++n) {
        if (n != 2 || withProgram2)
            expected += f.objectMessages(n).mid(1);
    }
    EXPECT_EQ(reads, expected);
}

// The opens of each number, in the order they went out.
QList<int> opensOf(const KeyboardFaults& f)
{
    QList<int> opens;
    for (const QByteArray& m : f.transfers()) {
        if (static_cast<unsigned char>(m[6]) == ObjectServer::Open)
            opens << ObjectServer::get2(m, 10);
    }
    return opens;
}

struct FaultRow {
    const char* name;
    std::function<void(KeyboardFaults&)> play;
};

TEST_F(KeyboardFaults, OneQuestionAtATimeAndNothingBuriesTheScreen)
{
    const FaultRow rows[] = {
        {"late answers arriving while the question is up",
         [](KeyboardFaults& f) {
             lateFirstObject(f, [&f] {
                 EXPECT_TRUE(f.engine().RepeatReq);
                 EXPECT_FALSE(f.clock().TimerRR->isActive()) << "the repeat waits while asked";
                 // Should the timer fire all the same, it asks nothing more.
                 QMetaObject::invokeMethod(f.clock().TimerRR, "timeout", Qt::DirectConnection);
                 f.release(1);  // the info answering the first open: its read goes out
                 EXPECT_TRUE(f.dialogs.closedByEditor()) << "the question asks about an object that moved on";
                 EXPECT_EQ(f.transfers().last(), f.read(1, 0, Chunk));
             });
             EXPECT_EQ(f.dialogs.asked, QStringList{QStringLiteral("Request object ID# 1 again?")});
             EXPECT_EQ(f.dialogs.withdrawn, 1);
             EXPECT_TRUE(f.clock().TimerRR->isActive()) << "the read is covered by the repeat";
             expectTheWholeBankAfterTheLateFirst(f, 2);
         }},
        {"Yes answered while the late answers are on their way",
         [](KeyboardFaults& f) {
             lateFirstObject(f, [&f] { f.dialogs.answers = {Dialogs::Yes}; });
             EXPECT_EQ(f.transfers(), (QList<QByteArray>{f.open(1), f.open(1), f.open(1)}));
             // The answer to the first open moves the reception on; those to
             // the second and third are ignored.
             expectTheWholeBankAfterTheLateFirst(f, 3);
         }},
        {"No answered while the late answers are on their way",
         [](KeyboardFaults& f) {
             lateFirstObject(f, [&f] { f.dialogs.answers = {Dialogs::No}; });
             EXPECT_FALSE(f.clock().TimerRR->isActive()) << "No asks nothing more";
             EXPECT_TRUE(f.engine().Receive_ON) << "the bank waits";
             expectTheWholeBankAfterTheLateFirst(f, 2);
         }},
        {"late answers to one object asked for three times",
         [](KeyboardFaults& f) {
             lateFirstObject(f, [&f] { f.dialogs.answers = {Dialogs::Yes}; });
             f.engine().STOP_RECEIVE();  // the user gives up the bank ...
             f.engine().REQUEST_ROM_ONE(ProgramType, 2, 2, 0, 0);  // ... and asks for program 2 alone
             f.gate->holding = false;
             f.release();
             EXPECT_EQ(f.transfers(), (QList<QByteArray>{f.open(1), f.open(1), f.open(1)} + f.objectMessages(2)));
             f.expectFiled("one object", {2});
             EXPECT_TRUE(Declaration_Module::NQ4OBJ->Program[1].DATA.isEmpty()) << "late answers for program 1 are not filed";
         }},
        {"the question up when the user cancels the reception",
         [](KeyboardFaults& f) {
             lateFirstObject(f, [&f] {
                 f.engine().STOP_RECEIVE();
                 EXPECT_TRUE(f.dialogs.closedByEditor());
             });
             EXPECT_EQ(f.dialogs.withdrawn, 1);
             EXPECT_EQ(f.transfers(), (QList<QByteArray>{f.open(1), f.open(1)})) << "nothing asked after";
         }},
        {"the question up when a new reception replaces the old",
         [](KeyboardFaults& f) {
             lateFirstObject(f, [&f] {
                 NQ4_MIDI_Declarations_Module::Reset_IOI();
                 EXPECT_TRUE(f.dialogs.closedByEditor());
             });
             EXPECT_EQ(f.dialogs.withdrawn, 1);
             EXPECT_EQ(f.transfers(), (QList<QByteArray>{f.open(1), f.open(1)})) << "nothing asked after";
         }},
        {"a late refusal of a missing object",
         [](KeyboardFaults& f) {
             f.freshRow(false);
             f.gate->holding = true;
             Declaration_Module::NQ4OBJ->ProgramsToWrite()[3].DATA = "old copy";
             f.engine().REQUEST_ROM_BANK(ProgramType, 1, 3, 0, 0);
             f.settle();
             f.release(3);  // program 1 whole: program 2 is opened
             f.repeat();    // and opened again before its refusal comes
             f.release(1);  // the first refusal: program 3 is opened
             f.release(1);  // the second refusal answers the repeat, not program 3's open
             EXPECT_TRUE(f.engine().Receive_ON);
             f.gate->holding = false;
             f.release();
             EXPECT_EQ(f.transfers(), (f.objectMessages(1) + QList{f.open(2), f.open(2)} + f.objectMessages(3)));
             f.expectFiled("late refusal", {1, 3});
             EXPECT_TRUE(f.dialogs.asked.isEmpty());
         }},
        {"replies nobody asked for, while idle",
         [](KeyboardFaults& f) {
             const QByteArray& h = f.emulator.objects().header();
             const QByteArray info = QByteArray("Plate").leftJustified(20, ' ') + QByteArray::fromHex("00060104") + "Rvrb";
             QByteArray slice = h + QByteArray::fromHex("5a0100");
             const QByteArray packed = wire::pack(image(2).mid(20, Chunk));
             ObjectServer::put2(slice, ProgramType);
             ObjectServer::put2(slice, 2);
             ObjectServer::put3(slice, 0);
             ObjectServer::put3(slice, Chunk);
             slice.append(packed);
             ObjectServer::put2(slice, ObjectServer::checksum(packed));
             slice.append(char(0xF7));
             QByteArray objectInfo = h + QByteArray::fromHex("5a0500");
             ObjectServer::put2(objectInfo, ProgramType);
             ObjectServer::put2(objectInfo, 2);
             ObjectServer::put3(objectInfo, ObjectSize);
             objectInfo.append('\0').append(QByteArray("Program 2").leftJustified(20, '\0')).append(char(0xF7));
             const QList<QByteArray> unasked{
                 // An edit-buffer algorithm of 248 bytes (40 expected), a
                 // program common block one byte long, a stored chain base
                 // too short.
                 wire::dumpMessage(h, {5, 0, 0, 1, 0}, wire::Data, QByteArray(236, '\x11')),
                 wire::dumpMessage(h, {2, 0, 3, 0, 0}, wire::Data, QByteArray(173, '\x22')),
                 wire::dumpMessage(h, {13, 1, 32, 0, 0}, wire::Data, QByteArray(100, '\x33')),
                 // Effect algorithm information, a parameter, a refusal.
                 wire::dumpMessage(h, {12, 5, 0, 0, 0}, wire::Data, wire::pack(info)),
                 wire::dumpMessage(h, {12, 40, 0, 1, 0}, wire::Data, wire::pack(info)),
                 wire::statusReply(h, {12, 9, 0, 0, 0}, 3),
                 // An object's info, a slice of it, a refusal.
                 objectInfo,
                 slice,
                 h + QByteArray::fromHex("5a030004f7"),
             };
             for (int round = 0; round < 30; ++round) {
                 for (const QByteArray& m : unasked)
                     f.emulator.sendUnsolicited(m);
             }
             f.settle();
             EXPECT_TRUE(f.dialogs.messages.isEmpty());
             EXPECT_TRUE(f.dialogs.asked.isEmpty());
             EXPECT_EQ(f.captureOpened, 0) << "a developer window opens from its menu only";
             EXPECT_TRUE(f.emulator.received.isEmpty()) << "the editor answers nothing it did not ask for";
             EXPECT_TRUE(Declaration_Module::NQ4OBJ->Program[2].DATA.isEmpty());
         }},
        {"wrong-size answers arriving while the report of the first is open",
         [](KeyboardFaults& f) {
             // The editor asks four layers' algorithms; the keyboard answers
             // each with 248 bytes, the last three while the report of the
             // first is up.
             f.gate->holding = true;
             for (int layer = 0; layer < 4; ++layer)
                 DumpReq_Module::ASK_ALG(0, 0, layer);
             f.settle();
             f.gate->held.clear();
             for (int layer = 0; layer < 4; ++layer)
                 f.emulator.sendUnsolicited(wire::dumpMessage(f.emulator.objects().header(), {5, 0, 0, 1, layer},
                                                              wire::Data, QByteArray(236, '\x11')));
             f.settle();
             f.dialogs.whileOpen = [&f] { f.release(); };
             f.release(1);
             EXPECT_EQ(f.dialogs.messages, QStringList{QStringLiteral("Expected size : 40 Received: 248")});
         }},
    };
    for (const FaultRow& row : rows) {
        SCOPED_TRACE(row.name);
        freshRow();
        row.play(*this);
        expectSettled(row.name);
    }
}

// The keyboard answering every message late, events in the order a real one
// gives them. Later than one repeat period, each request is repeated once
// without a question, however many periods late its answer comes while the
// keyboard may be silent; later than that, the user is asked, and the
// question closes itself when the late answer comes.
TEST_F(KeyboardFaults, EveryAnswerLateTheBankEndsWholeEachSliceReadOnce)
{
    using Tie = rt9emu::LateKeyboard::Tie;
    enum class Asked { Never, YesAtOnce, LeftAlone };
    // Program 2 held, or refused by a keyboard whose refusals carry only
    // their code (no controls are lent, so the refusal empties nothing).
    enum class Program2 { Held, RefusedBare };
    const struct {
        const char* name;
        int latency;
        Tie tie;
        Asked asked;
        Program2 program2;
        int slicesLater = 0;  // every slice this much later still
    } rows[] = {
        {"1.5 s late", 1500, Tie::AnswerFirst, Asked::Never, Program2::Held},
        {"1.5 s late, each repeat crossing the late answer before it", 1500, Tie::RepeatFirst, Asked::Never,
         Program2::Held},
        {"1.5 s late, program 2 refused by its code alone", 1500, Tie::AnswerFirst, Asked::Never,
         Program2::RefusedBare},
        {"1.5 s late, program 2 refused by its code alone, each repeat crossing", 1500, Tie::RepeatFirst,
         Asked::Never, Program2::RefusedBare},
        {"2.5 s late", 2500, Tie::AnswerFirst, Asked::Never, Program2::Held},
        {"3 s late", 3000, Tie::AnswerFirst, Asked::Never, Program2::Held},
        {"3 s late, each repeat crossing the late answer before it", 3000, Tie::RepeatFirst, Asked::Never,
         Program2::Held},
        {"3 s late, program 2 refused by its code alone, each repeat crossing", 3000, Tie::RepeatFirst,
         Asked::Never, Program2::RefusedBare},
        {"infos and refusals 2.5 s late, slices 3.2 s", 2500, Tie::AnswerFirst, Asked::Never, Program2::Held, 700},
        {"4.5 s late, Yes answered at once to each question", 4500, Tie::AnswerFirst, Asked::YesAtOnce,
         Program2::Held},
        {"4.5 s late, each question left alone", 4500, Tie::AnswerFirst, Asked::LeftAlone, Program2::Held},
        {"4.5 s late, questions left alone, each repeat crossing", 4500, Tie::RepeatFirst, Asked::LeftAlone,
         Program2::Held},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const bool withProgram2 = row.program2 == Program2::Held;
        freshRow(withProgram2);
        emulator.objects().bareRefusals = !withProgram2;
        if (row.asked == Asked::YesAtOnce)
            dialogs.answers = QList<int>(100, Dialogs::Yes);
        for (int slice = 1; row.slicesLater > 0 && slice <= 6; ++slice)
            emulator.objects().lostAnswers.delay(rt9emu::ObjectAnswer::Slice, rt9emu::LostObjectAnswers::AnyNumber,
                                                 slice, row.slicesLater);
        const int took = playLateBank(*this, row.latency, row.tie, row.asked == Asked::LeftAlone);
        if (row.asked == Asked::Never) {
            EXPECT_TRUE(dialogs.asked.isEmpty()) << "a late answer is no lost one: nothing to ask";
            // The first slow answer costs one repeat; from then on the
            // keyboard is waited for, and the bank takes its lateness for
            // each answer: three for each program, one for a refusal.
            EXPECT_EQ(opensOf(*this), (QList<int>{1, 1, 2, 3}));
            EXPECT_EQ(took, row.latency * (withProgram2 ? 9 : 7) + row.slicesLater * 6);
        } else {
            EXPECT_FALSE(dialogs.asked.isEmpty()) << "a keyboard silent for too long is asked about";
        }
        if (row.asked == Asked::LeftAlone)
            EXPECT_EQ(dialogs.withdrawn, dialogs.asked.size()) << "a question left up after its answer came";
        expectTheWholeBankReadOnce(*this, withProgram2);
        expectSettled(row.name);
    }
    emulator.objects().bareRefusals = false;
}

} // namespace
} // namespace keyboard_faults
