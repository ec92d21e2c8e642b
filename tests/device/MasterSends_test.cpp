// What the master object puts on the wire: an effects change stored in the
// effects block and sent as its parameter message (the master EQ as the whole
// block a moment later), and the global settings routed to their senders.
#include "ControlRuns.h"
#include "DeviceWire.h"

#include "app/Declaration_Module_Objects.h"
#include "device/NRPN_Module.h"
#include "master/MasterEQTimer.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/MasterClass.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace device_wire;
using namespace ControlRuns;

// Gives each test a new master object in front of the recording backend of KeyboardOutput. The
// master, the address cache, the EQ timer and the FIFO are reached through statics and outlive a
// test, so SetUp and TearDown bring them back to a known state.
class MasterSends : public KeyboardOutput {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp returns from that function alone; the macro makes
        // this one return too, before a master is created on a keyboard that did not come up.
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        Declaration_Module::NQ4MASTER = std::make_unique<MasterClass>();
        // Address numbers equal to the last ones sent are left out of a message, so what an
        // earlier test sent could shorten the first message here.
        NRPN_Module::Reset_NRPNs();
    }
    void TearDown() override
    {
        // Stopped while the master still exists, so that the timer cannot fire after it is gone or
        // in the middle of another test.
        MasterEQTimer::TimerEQ()->stop();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4MASTER.reset();
        KeyboardOutput::TearDown();
    }

    MasterClass& master() { return *Declaration_Module::NQ4MASTER; }
    Controls sent() const { return asControls(backend.sent()); }

    // Lets the event loop run until the EQ timer has fired.
    bool waitForTimerEQ()
    {
        // A QTimer fires only from the event loop, so the loop is run by hand here. The 5000 ms
        // limit turns a timer that never fires into a false return instead of a hang.
        QElapsedTimer clock;
        clock.start();
        while (MasterEQTimer::TimerEQ()->isActive() && clock.elapsed() < 5000) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        // One more pass delivers events that the timeout itself may have posted.
        QCoreApplication::processEvents();
        return !MasterEQTimer::TimerEQ()->isActive();
    }
};

TEST_F(MasterSends, EffectChangesAreStoredThenSentAtTheirAddress)
{
    // `position` is what UpdFX is given and `at` the first byte it is expected to change; they
    // differ for the compressor, where 231 is stored from 230. An empty `expected` means that
    // nothing is sent.
    struct Case {
        const char* name;
        int position;
        int value;
        int at;
        QByteArray stored;
        Controls expected;
    };
    // In the two-byte runs the channel is half the distance from the run's start: 40 gives (40 -
    // 34) / 2 = 3, channel 4. The compressor's parameter is (position - 225) / 2, so 241 gives 8.
    // Pairs are stored high byte first, 300 as 01 2C. Stored and sent forms can differ: -5 to an
    // aux send is stored as FF FF but sent as -5, while the compressor's -20 keeps its own bytes,
    // FF EC.
    const Case cases[] = {
        {"allocation of channel 4", 5, 1, 5, bytes({1}), full(0, 15, 0, 1, 3, 0, 1)},
        {"aux 1 send of channel 1", 34, 127, 34, bytes({0x00, 0x7F}), full(0, 15, 0, 1, 0, 2, 127)},
        {"aux 1 send of channel 4, negative", 40, -5, 40, bytes({0xFF, 0xFF}), full(0, 15, 0, 1, 3, 2, -5)},
        {"aux 2 send of channel 16", 96, -1, 96, bytes({0xFF, 0xFF}), full(0, 15, 0, 1, 15, 3, -1)},
        {"PA1 of channel 2", 100, 2, 100, bytes({0x00, 0x02}), full(0, 15, 0, 1, 1, 4, 2)},
        {"PA2 of channel 1", 130, 2, 130, bytes({0x00, 0x02}), full(0, 15, 0, 1, 0, 5, 2)},
        {"aux 1 chain", 162, 300, 162, bytes({0x01, 0x2C}), full(0, 15, 0, 0, 0, 0, 300)},
        {"aux 2 chain", 164, 8100, 164, bytes({0x1F, 0xA4}), full(0, 15, 0, 0, 0, 1, 8100)},
        {"aux 1 override", 167, 2, 167, bytes({2}), full(0, 15, 0, 0, 0, 2, 2)},
        {"aux 2 override", 169, 1, 169, bytes({1}), full(0, 15, 0, 0, 0, 3, 1)},
        {"aux 1 override output", 171, 1, 171, bytes({1}), full(0, 15, 0, 0, 0, 4, 1)},
        {"aux 2 override output", 173, 2, 173, bytes({2}), full(0, 15, 0, 0, 0, 5, 2)},
        {"aux 1 mod override", 174, 200, 174, bytes({200}), full(0, 15, 0, 0, 0, 6, 200)},
        {"aux 2 mod override", 175, 3, 175, bytes({3}), full(0, 15, 0, 0, 0, 7, 3)},
        {"compressor", 231, 4, 230, bytes({0x00, 0x04}), full(0, 15, 0, 5, 0, 3, 4)},
        {"compressor negative", 241, -20, 240, bytes({0xFF, 0xEC}), full(0, 15, 0, 5, 0, 8, -20)},
        {"compressor even position: stored, no address", 232, 1, 231, bytes({0x00, 0x01}), {}},
        {"routing", 282, 1, 282, bytes({1}), full(0, 15, 0, 0, 0, 8, 1)},
        {"routing 284: stored, no address of its own", 284, 1, 284, bytes({1}), {}},
        {"a position no row names: stored, not sent", 176, 9, 176, bytes({9}), {}},
        {"odd aux position: stored, not sent", 35, 3, 35, bytes({0x00, 0x03}), {}},
        {"one byte keeps its low eight bits", 6, 257, 6, bytes({1}), full(0, 15, 0, 1, 4, 0, 257)},
    };
    for (const Case& c : cases) {
        // The 0x55 filling makes a written zero visible, such as the high byte of a small pair,
        // and comparing the whole block catches a byte changed anywhere else. 500 bytes reach past
        // the highest position used.
        master().DAT_F = QByteArray(500, char(0x55));
        QByteArray expected = master().DAT_F;
        expected.replace(c.at, c.stored.size(), c.stored);
        NRPN_Module::Reset_NRPNs();
        backend.clearSent();

        master().UpdFX(c.position, c.value);

        EXPECT_EQ(master().DAT_F.toHex(' '), expected.toHex(' ')) << c.name;
        EXPECT_EQ(sent(), c.expected) << c.name;
        // No row here is an EQ position. A timer started by mistake would send nothing yet, so the
        // list of sent messages alone would not show it.
        EXPECT_FALSE(MasterEQTimer::TimerEQ()->isActive()) << c.name;
    }
}

// The effects block table at the first and last position of every run it
// gives one rule (the channel allocations, the sends and send points two
// bytes a channel, the Aux overrides, the EQ, the compressor, the routing)
// and on either side: a run that starts or ends one position off shows in
// what is stored, what is sent, or whether the EQ's block send is armed.
TEST_F(MasterSends, EveryRunOfTheEffectsBlockTableHoldsToItsEnds)
{
    constexpr int None = -1;
    constexpr bool EQ = true;
    enum Store { Byte, Pair };  // one byte at `at`, or 0 and the value from `at`
    // A row is read as position, first stored byte, width, then the address, with None where no
    // message is expected. {64, 64, Pair, 1, 15, 2} is the last aux 1 send, (64 - 34) / 2 = 15.
    // {217, 216, Pair, None, 0, 0, EQ} stores a pair, sends no message and starts the timer, while
    // 218 right after it must leave the timer alone.
    const struct {
        int position;
        int at;
        Store store;
        int segment, instance = 0, parameter = 0;
        bool eqBlock = false;
    } rows[] = {
        {1, 1, Byte, None}, {2, 2, Byte, 1, 0, 0}, {17, 17, Byte, 1, 15, 0}, {18, 18, Byte, None},
        {33, 33, Byte, None}, {34, 34, Pair, 1, 0, 2}, {64, 64, Pair, 1, 15, 2}, {65, 65, Pair, None},
        {66, 66, Pair, 1, 0, 3}, {96, 96, Pair, 1, 15, 3}, {97, 97, Byte, None}, {98, 98, Pair, 1, 0, 4},
        {128, 128, Pair, 1, 15, 4}, {129, 129, Pair, None}, {130, 130, Pair, 1, 0, 5}, {160, 160, Pair, 1, 15, 5},
        {161, 161, Byte, None}, {162, 162, Pair, 0, 0, 0}, {163, 163, Byte, None}, {164, 164, Pair, 0, 0, 1},
        {165, 165, Byte, None}, {166, 166, Byte, None}, {167, 167, Byte, 0, 0, 2}, {168, 168, Byte, None},
        {169, 169, Byte, 0, 0, 3}, {170, 170, Byte, None}, {171, 171, Byte, 0, 0, 4}, {172, 172, Byte, None},
        {173, 173, Byte, 0, 0, 5}, {174, 174, Byte, 0, 0, 6}, {175, 175, Byte, 0, 0, 7}, {176, 176, Byte, None},
        {188, 188, Byte, None}, {189, 188, Pair, None, 0, 0, EQ}, {217, 216, Pair, None, 0, 0, EQ},
        {218, 217, Pair, None}, {279, 278, Pair, 5, 0, 27}, {280, 280, Byte, None}, {281, 281, Byte, None},
        {282, 282, Byte, 0, 0, 8}, {284, 284, Byte, None}, {285, 285, Byte, None},
    };
    for (const auto& r : rows) {
        master().DAT_F = QByteArray(500, char(0x55));
        QByteArray expected = master().DAT_F;
        expected.replace(r.at, r.store == Byte ? 1 : 2, r.store == Byte ? bytes({5}) : bytes({0, 5}));
        NRPN_Module::Reset_NRPNs();
        backend.clearSent();
        // An EQ row leaves the timer running; without the stop, the row for 218 would find it
        // still active after 217.
        MasterEQTimer::TimerEQ()->stop();

        master().UpdFX(r.position, 5);

        EXPECT_EQ(master().DAT_F.toHex(' '), expected.toHex(' ')) << "position " << r.position;
        EXPECT_EQ(sent(), r.segment == None ? Controls{} : full(0, 15, 0, r.segment, r.instance, r.parameter, 5))
            << "position " << r.position;
        EXPECT_EQ(MasterEQTimer::TimerEQ()->isActive(), r.eqBlock) << "position " << r.position;
    }
}

TEST_F(MasterSends, EffectChangesPastAShortBlockAreSentButNeverStoredPastItsEnd)
{
    // 41 bytes end at index 40, so the pair at 40-41 lacks room for its second byte. A half-stored
    // -5 would show as FF among the zeros. Position 300 lies wholly past the end and has no
    // address either, so the one message expected is that of position 40.
    master().DAT_F = QByteArray(41, '\0');
    master().UpdFX(40, -5);
    master().UpdFX(300, 1);
    EXPECT_EQ(master().DAT_F, QByteArray(41, '\0')) << "a pair that does not fit whole is not stored";
    EXPECT_EQ(sent(), full(0, 15, 0, 1, 3, 2, -5));
}

TEST_F(MasterSends, EqChangesGoAsTheWholeBlockOnceTheTimerFires)
{
    NQ4_MIDI_Declarations_Module::Reset_FIFO();

    // An EQ position names the low byte of its pair: 191 fills 190-191 with FF FD, and 189 fills
    // 188-189 with 00 04. Changing the higher one first shows that neither write disturbs the
    // other.
    master().UpdFX(191, -3);
    master().UpdFX(189, 4);
    EXPECT_EQ(master().DAT_F.mid(188, 4), bytes({0x00, 0x04, 0xFF, 0xFD}))
        << "189 is stored as a pair at 188-189 like the other EQ positions";
    // The event loop has not run since the changes, so the timer cannot have fired yet.
    EXPECT_TRUE(backend.sent().isEmpty()) << "no parameter message for the EQ";
    EXPECT_TRUE(MasterEQTimer::TimerEQ()->isActive());

    // Copied before the wait, because the mirrored block is written back to DAT_F when the timer
    // fires.
    QByteArray block = master().DAT_F;
    ASSERT_TRUE(waitForTimerEQ());
    EXPECT_EQ(backend.sent(),
              (QList<QByteArray>{Header + hex("04000000010001") + MIDI_codec_Module::Data_Pack(block)}))
        << "one block for both changes: type 4, part 1, status 1";
    EXPECT_EQ(master().DAT_F, block) << "the mirrored block installs the same values";
}

TEST_F(MasterSends, GlobalSettingsGoToTheirRouteAndStoreNothing)
{
    struct Case {
        const char* name;
        std::function<void(MasterClass&)> send;
        Controls expected;
    };
    // Tempo goes on page 5, the other settings on page 14. Some values are converted on the way:
    // code 8 of id 206 goes out as 157, and 5 for power off as 480. The variant matters too:
    // contrast 40 goes out as 8 from Upd_WPX, but unchanged and at another address from
    // Upd_WPX_TZE.
    const Case cases[] = {
        {"tempo beats", [](MasterClass& m) { m.Upd_WPX(400, 120); }, full(0, 5, 0, 5, 0, 24, 120)},
        {"tempo hundredths", [](MasterClass& m) { m.Upd_WPX(401, 50); }, full(0, 5, 0, 5, 0, 25, 50)},
        {"MIDI route", [](MasterClass& m) { m.Upd_WPX(60, 3); }, full(0, 14, 0, 1, 0, 14, 3)},
        {"common route", [](MasterClass& m) { m.Upd_WPX(4, -3); }, full(0, 14, 0, 0, 0, 1, -3)},
        {"common id without a message", [](MasterClass& m) { m.Upd_WPX(3, 1); }, {}},
        {"model route, switch code", [](MasterClass& m) { m.Upd_WPX(206, 8); }, full(0, 14, 0, 0, 0, 28, 157)},
        {"model route, contrast", [](MasterClass& m) { m.Upd_WPX(103, 40); }, full(0, 14, 0, 7, 0, 6, 8)},
        {"model route, power off minutes", [](MasterClass& m) { m.Upd_WPX(106, 5); },
         full(0, 14, 0, 0, 0, 25, 480)},
        {"write-only default song has no message", [](MasterClass& m) { m.Upd_WPX(84, 7); }, {}},
        {"effects ids have no global message", [](MasterClass& m) { m.Upd_WPX(3005, 1); }, {}},
        {"Tarvo SE contrast", [](MasterClass& m) { m.Upd_WPX_TZE(103, 40); }, full(0, 14, 0, 3, 0, 2, 40)},
        {"Tarvo SE has no show parameter", [](MasterClass& m) { m.Upd_WPX_TZE(112, 1); }, {}},
        {"Tarvo SE common route", [](MasterClass& m) { m.Upd_WPX_TZE(4, 2); }, full(0, 14, 0, 0, 0, 1, 2)},
        {"Tarvo has no out clock", [](MasterClass& m) { m.Upd_WPX_TRV(80, 1); }, {}},
        {"Tarvo pedal noise", [](MasterClass& m) { m.Upd_WPX_TRV(204, 1); }, full(0, 14, 0, 0, 0, 30, 1)},
        {"Tarvo tempo", [](MasterClass& m) { m.Upd_WPX_TRV(400, 90); }, full(0, 5, 0, 5, 0, 24, 90)},
    };
    for (const Case& c : cases) {
        MasterClass& m = master();
        // A copy from before the send, so that a setting stored as a side effect shows as a
        // difference below.
        const MasterClass before = m;
        NRPN_Module::Reset_NRPNs();
        backend.clearSent();
        c.send(m);
        EXPECT_EQ(sent(), c.expected) << c.name;
        EXPECT_EQ(m.DAT_M, before.DAT_M) << c.name;
        EXPECT_EQ(m.DAT_F, before.DAT_F) << c.name;
        EXPECT_EQ(m.DAT_E, before.DAT_E) << c.name;
        EXPECT_EQ(m.ContrastValue, before.ContrastValue) << c.name;
    }
}

TEST_F(MasterSends, WritingSendsNothing)
{
    // Several of these numbers do cause a message or start the timer when given to Upd_WPX or
    // UpdFX in the tests above, such as 400 or 191; write_Master must do neither.
    for (int id : {4, 60, 103, 206, 400, 3162, 191, 231, 282})
        master().write_Master(id, 1);
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_FALSE(MasterEQTimer::TimerEQ()->isActive());
}

} // namespace
