// The shared timers for deferred sends and requests: each one is off until
// armed, fires once after its period and puts its message on the wire. The
// deferred common-block send goes to the channel it was armed for, the
// common-block read-back after a "Globals" edit waits for it, and the
// object-transfer repeat asks the user before asking the keyboard for the
// same object a second time.
#include "DeviceWire.h"

#include "support/ScriptedSeams.h"

#include "app/Declaration_Module.h"
#include "device/ClockWin.h"
#include "device/IOClass.h"
#include "device/ObjectModule.h"
#include "main/Program_Banks_Module_Edited.h"
#include "device/ReceptionControls.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiSetupTimers.h"
#include "model/NQ4ProgClass.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using device_wire::dumpRequest;
using device_wire::Header;
using device_wire::hex;

// What the timer does when its period has passed: it goes off and runs its
// action. Only an armed timer may fire.
void fire(QTimer* timer)
{
    ASSERT_TRUE(timer->isActive()) << timer->objectName().toStdString() << " was not armed";
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

class ClockWinTimers : public device_wire::KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        clock = &ClockWin::instance();
        for (QTimer* timer : clock->findChildren<QTimer*>())
            timer->stop();
        clock->A_CPL_ON = clock->A_CSZ_ON = false;
        clock->nOb_ID = clock->nOb_Type = 0;
        if (!clock->PrgCOMM_Channels().isEmpty())
            clock->PrgCOMM_snd_Action(); // drops channels left armed by an earlier test
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        backend.clearSent();
    }
    void TearDown() override
    {
        for (QTimer* timer : clock->findChildren<QTimer*>())
            timer->stop();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        ObjectModule::I_O_I.reset();
        Declaration_Module::CUR_CHANNEL = Declaration_Module::CUR_LAYER = Declaration_Module::CUR_Zone = 0;
        KeyboardOutput::TearDown();
    }

    NQ4ProgClass& program(int channel) { return *Program_Banks_Module::NQ4EDIT[std::size_t(channel)]; }

    ClockWin* clock = nullptr;
    ScriptedDialogs dialogs;
};

TEST_F(ClockWinTimers, OneInstanceHoldsEveryTimerOffAndSingleShotWithItsPeriod)
{
    EXPECT_EQ(&ClockWin::instance(), clock);
    EXPECT_EQ(ClockWin::existing(), clock);

    const struct {
        const char* name;
        QTimer* timer;
        int period;
    } timers[] = {
        {"PrgCOMM_snd", clock->PrgCOMM_snd, 300}, {"A_ALG", clock->A_ALG, 100},
        {"A_CPL", clock->A_CPL, 100},             {"A_CSZ", clock->A_CSZ, 100},
        {"A_COM", clock->A_COM, 100},             {"TimerRR", clock->TimerRR, 1000},
    };
    for (const auto& t : timers) {
        EXPECT_EQ(clock->findChild<QTimer*>(QLatin1String(t.name)), t.timer) << t.name;
        EXPECT_EQ(t.timer->interval(), t.period) << t.name;
        EXPECT_TRUE(t.timer->isSingleShot()) << t.name;
        EXPECT_FALSE(t.timer->isActive()) << t.name;
    }
}

// Each request goes to what is current when the timer fires, not what was
// current when it was armed; a timer that fired is off until armed again.
TEST_F(ClockWinTimers, RequestTimersAskForWhatIsCurrentWhenTheyFire)
{
    using namespace Declaration_Module;
    const struct {
        const char* name;
        QTimer* ClockWin::*timer;
        bool ClockWin::*flag; // cleared by the action, or null
        QList<QByteArray> expected;
    } cases[] = {
        {"A_ALG", &ClockWin::A_ALG, nullptr, {dumpRequest(5, 0, 3, 1, 2)}},
        {"A_CPL", &ClockWin::A_CPL, &ClockWin::A_CPL_ON, {dumpRequest(2, 0, 3, 1, 2), dumpRequest(5, 0, 3, 1, 2)}},
        {"A_CSZ", &ClockWin::A_CSZ, &ClockWin::A_CSZ_ON, {dumpRequest(11, 0, 0, 2, 14)}},
    };
    for (const auto& c : cases) {
        CUR_CHANNEL = 1;
        CUR_LAYER = 0;
        CUR_Zone = 5;
        if (c.flag)
            clock->*c.flag = true;
        (clock->*c.timer)->start();
        CUR_CHANNEL = 3;
        CUR_LAYER = 2;
        CUR_Zone = 14;
        EXPECT_TRUE(backend.sent().isEmpty()) << c.name << " sent when armed";

        fire(clock->*c.timer);
        EXPECT_EQ(backend.sent(), c.expected) << c.name;
        EXPECT_FALSE((clock->*c.timer)->isActive()) << c.name;
        if (c.flag)
            EXPECT_FALSE(clock->*c.flag) << c.name;
        backend.clearSent();

        // Armed again, it fires once more.
        (clock->*c.timer)->start();
        fire(clock->*c.timer);
        EXPECT_EQ(backend.sent(), c.expected) << c.name << " second time";
        backend.clearSent();
    }
}

class DeferredCommonSend : public ClockWinTimers {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClockWinTimers::SetUp());
        program(5).pName = QByteArray("Grand") + QByteArray(15, '\0');
        program(5).DAT_C = hex("80010203040506");
        program(5).ProgramCatM = 3;
        program(5).ProgramCatS = 4;
        program(9).pName = QByteArray("Organ") + QByteArray(15, '\0');
        program(9).DAT_C = hex("01000000000000");
    }

    // The whole common block of each program, opcode 1.
    const QByteArray block5 = Header + hex("02000005000001") + QByteArray("Grand") + QByteArray(15, '\0')
                              + hex("0003081840600002f7");
    const QByteArray block9 = Header + hex("02000009000001") + QByteArray("Organ") + QByteArray(15, '\0')
                              + hex("0100000000000000f7");
};

TEST_F(DeferredCommonSend, AChannelSwitchBeforeTheSendStillSendsTheArmedChannelsBlock)
{
    Declaration_Module::CUR_CHANNEL = 5;
    clock->Arm_PrgCOMM_snd(Declaration_Module::CUR_CHANNEL);
    Declaration_Module::CUR_CHANNEL = 9;
    EXPECT_TRUE(backend.sent().isEmpty());

    fire(clock->PrgCOMM_snd);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{block5});

    // Nothing stays armed: the next send is the next arming's channel.
    backend.clearSent();
    clock->Arm_PrgCOMM_snd(9);
    fire(clock->PrgCOMM_snd);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{block9});
}

TEST_F(DeferredCommonSend, EveryChannelArmedWithinThePeriodIsSentOnceInOrder)
{
    clock->Arm_PrgCOMM_snd(9);
    clock->Arm_PrgCOMM_snd(5);
    clock->Arm_PrgCOMM_snd(9);
    EXPECT_EQ(clock->PrgCOMM_Channels(), (QList<int>{9, 5}));

    fire(clock->PrgCOMM_snd);
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{block9, block5}));
    EXPECT_TRUE(clock->PrgCOMM_Channels().isEmpty());
}

TEST_F(DeferredCommonSend, StartedWithoutAChannelItSendsTheCurrentOne)
{
    clock->PrgCOMM_snd->start();
    Declaration_Module::CUR_CHANNEL = 9;
    fire(clock->PrgCOMM_snd);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{block9});
}

// The real timer, through the event loop: nothing goes out while arming,
// the block goes out once the timer has run. The deadline is far beyond the
// period and only bounds a hang.
TEST_F(DeferredCommonSend, ArmedTimerSendsFromTheEventLoop)
{
    clock->Arm_PrgCOMM_snd(5);
    Declaration_Module::CUR_CHANNEL = 9;
    EXPECT_TRUE(backend.sent().isEmpty());

    QDeadlineTimer deadline(10000);
    while (backend.sent().isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{block5});
    EXPECT_FALSE(clock->PrgCOMM_snd->isActive());
}

// The common block read back after a "Globals" edit: each channel armed
// before the timer fires is asked for once, in arming order, and not before
// a common block send still due has gone out, so the reply holds what it
// brought.
TEST_F(DeferredCommonSend, TheGlobalsReReadAsksEachArmedChannelOnceAfterADueBlockSend)
{
    clock->Arm_A_COM(9);
    clock->Arm_A_COM(5);
    clock->Arm_A_COM(9);
    EXPECT_EQ(clock->A_COM_Channels(), (QList<int>{9, 5}));
    clock->Arm_PrgCOMM_snd(5);
    EXPECT_TRUE(backend.sent().isEmpty()) << "asked when armed";

    fire(clock->A_COM);
    EXPECT_TRUE(backend.sent().isEmpty()) << "asked before the block send";
    EXPECT_TRUE(clock->A_COM->isActive()) << "it waits for the block send";

    fire(clock->PrgCOMM_snd);
    fire(clock->A_COM);
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{block5, dumpRequest(2, 0, 9, 0, 0), dumpRequest(2, 0, 5, 0, 0)}));
    EXPECT_TRUE(clock->A_COM_Channels().isEmpty());
    EXPECT_FALSE(clock->A_COM->isActive());

    // A timer stopped instead of firing leaves nothing for the next one.
    clock->Arm_A_COM(9);
    clock->A_COM->stop();
    clock->Arm_A_COM(5);
    EXPECT_EQ(clock->A_COM_Channels(), QList<int>{5});
}

class RepeatRequest : public ClockWinTimers {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClockWinTimers::SetUp());
        startReception();
    }

    // A reception of stored program 42 whose open goes unanswered.
    IOClass& startReception()
    {
        ObjectModule::I_O_I = std::make_shared<IOClass>();
        IOClass& engine = *ObjectModule::I_O_I;
        engine.REQUEST_ROM_BANK(138, 42, 42, 0, 0);
        engine.RepeatReq = true;
        backend.clearSent();
        return engine;
    }

    // The repeat timer as armed by the engine, fired.
    void repeat()
    {
        clock->TimerRR->start();
        fire(clock->TimerRR);
    }

    // The open of program 42: type 138 and number 42 as 7-bit groups, low first.
    const QByteArray open42 = Header + hex("5a20000a012a00f7");
};

TEST_F(RepeatRequest, WithoutAnArmedRepeatNothingIsSentOrAsked)
{
    ObjectModule::I_O_I->RepeatReq = false;
    repeat();
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_TRUE(dialogs.asked.isEmpty());

    ObjectModule::I_O_I.reset();
    repeat();
    EXPECT_TRUE(backend.sent().isEmpty());
}

// After the first repeat the keyboard may stay silent for a few periods,
// as one answering late does, before the user is asked; anything heard from
// it meanwhile starts that wait again.
TEST_F(RepeatRequest, FirstRepeatGoesOutUnaskedTheNextOnlyAfterSilenceAndYes)
{
    IOClass& engine = *ObjectModule::I_O_I;
    repeat();
    EXPECT_EQ(backend.sent(), QList<QByteArray>{open42});
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_EQ(clock->nOb_Type, 138);
    EXPECT_EQ(clock->nOb_ID, 42);
    EXPECT_TRUE(engine.RepeatReq);
    EXPECT_EQ(engine.MES, QString());

    // Still no answer, but the keyboard was heard from: it is waited for.
    backend.clearSent();
    for (int heard = 0; heard < 2; ++heard) {
        for (int period = 1; period < ClockWin::QuietPeriodsBeforeAsking; ++period) {
            repeat();
            EXPECT_TRUE(backend.sent().isEmpty()) << "period " << period;
            EXPECT_TRUE(dialogs.asked.isEmpty()) << "period " << period;
            EXPECT_TRUE(clock->TimerRR->isActive()) << "the wait goes on";
        }
        if (heard == 0) {
            // A slice of program 7, which nothing asked for: the keyboard is
            // still answering, so what it was asked last is behind it.
            QByteArray slice = QByteArray(4, '\0') + hex("5a01000a0107000000000100000001000100f7");
            engine.Receive(slice);
        }
    }

    // Silent for long enough: the user decides. No sends nothing.
    dialogs.answers = {Dialogs::No};
    repeat();
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("Request object ID# 42 again?")});
    EXPECT_TRUE(backend.sent().isEmpty());

    // Yes asks the keyboard once more, and the silence is counted afresh.
    dialogs.answers = {Dialogs::Yes, Dialogs::Yes};
    repeat();
    EXPECT_EQ(dialogs.asked.size(), 2);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{open42});
    for (int period = 1; period < ClockWin::QuietPeriodsBeforeAsking; ++period)
        repeat();
    EXPECT_EQ(dialogs.asked.size(), 2);
    repeat();
    EXPECT_EQ(dialogs.asked.size(), 3);
}

TEST_F(RepeatRequest, TheObjectRepeatedLastIsAskedAboutInTheNextReceptionWithoutARepeat)
{
    repeat();
    backend.clearSent();

    startReception();
    dialogs.answers = {Dialogs::No};
    for (int period = 0; period < ClockWin::QuietPeriodsBeforeAsking; ++period)
        repeat();
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("Request object ID# 42 again?")});
    EXPECT_TRUE(backend.sent().isEmpty());
}

// A keyboard whose ports have gone (switched off, unplugged, restarted) is
// asked for nothing while they are away, and no question comes: the
// reception waits, its status line saying so, and once its ports are back
// it asks again by itself, after the connection check, through the ports
// connected again under the names the MIDI settings keep, and with its
// repeats counted afresh. Ports that went and came back between two looks
// at the lists, which the connections made to the old ones no longer reach,
// are opened again for the repeat and for the Yes that follows a silence.
TEST_F(RepeatRequest, AReceptionWaitsWhileTheKeyboardsPortsAreGoneAndAsksAgainByItselfOnceTheyAreBack)
{
    MIDI_Module::MIDI_OUT_STRING = QStringLiteral("RT9 Virtual In");
    const auto unsaved = qScopeGuard([] {
        MIDI_Module::MIDI_OUT_STRING.clear();
        MidiSetupTimers::instance().AnswerWait.stop();
    });
    IOClass& engine = *ObjectModule::I_O_I;
    StaticText status;
    ProgressBar bar;
    QTimer done;
    engine.PREPARE_CONTROLS(&bar, &status, &done);
    status.SetCaption(QStringLiteral("Checking... 0041"));
    repeat();
    backend.clearSent();
    backend.setPorts({}, {});
    dialogs.answers = {Dialogs::Yes};
    for (int period = 0; period < 3 * ClockWin::QuietPeriodsBeforeAsking; ++period) {
        repeat();
        ASSERT_TRUE(clock->TimerRR->isActive()) << "the reception waits, period " << period;
    }
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(status.Caption(), QStringLiteral("Keyboard ports gone: waiting for them"));
    EXPECT_TRUE(backend.openOutputName().isEmpty()) << "the gone port is closed";

    backend.setPorts({QStringLiteral("RT9 Virtual Out")}, {QStringLiteral("RT9 Virtual In")});
    repeat();
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{hex("f07e7f0601f7"), open42}));
    EXPECT_EQ(backend.openOutputName(), QStringLiteral("RT9 Virtual In"));
    EXPECT_EQ(status.Caption(), QStringLiteral("Checking... 0041"));
    // Unanswered again: repeated once unasked, as a first request is.
    backend.clearSent();
    repeat();
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_EQ(backend.sent(), QList<QByteArray>{open42});

    backend.clearSent();
    backend.renewPorts();
    dialogs.answers = {Dialogs::Yes};
    for (int period = 0; period < ClockWin::QuietPeriodsBeforeAsking; ++period)
        repeat();
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("Request object ID# 42 again?")});
    EXPECT_EQ(backend.sent(), QList<QByteArray>{open42});
    EXPECT_TRUE(engine.Receive_ON);
}

} // namespace
