// Starting, ending and reporting on a reception: what each kind records and
// asks first, how the caller's timer is fired, and the wrong-size report.
#include "app/Declaration_Module.h"
#include "device/FIFOClass.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "platform/VirtualMidiBackend.h"
#include "program/ProgramChoosers.h"
#include "support/StandInHooks.h"
#include "support/ScriptedSeams.h"
#include "DeviceWire.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using device_wire::Header;

// Runs a receive engine against a virtual MIDI output, scripted dialogs and real controls.
// Starting a reception shows up as a sent request and changed controls, ending it as a started
// timer. The event loop is never run, so a started timer stays active and can be checked.
class ReceptionControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model_Module::SetRT9();
        ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&backend);
        Dialogs::setBackend(&dialogs);
        // Caption "before" and maximum 7 are markers: a test that still finds them knows the
        // engine left that control alone.
        status.SetCaption(QStringLiteral("before"));
        progress.SetMaximum(7);
        timer.setInterval(60000);
    }
    void TearDown() override
    {
        // Both backends are registered as plain pointers to fixture members, so they are withdrawn
        // before those members die.
        MIDI_Module::setBackend(nullptr);
        Dialogs::setBackend(nullptr);
        Declaration_Module::CUR_CHANNEL = 0;
        ObjectModule::Cur_Chain = 0;
    }

    VirtualMidiBackend backend;
    ScriptedDialogs dialogs;
    StaticText status;
    ProgressBar progress;
    QTimer timer;
    // Declared last, hence destroyed first, while the controls it was given still exist.
    FIFOClass engine;
};

TEST_F(ReceptionControl, EachKindRecordsItsStateAndAsksItsFirstItem)
{
    // Kinds 502 and 505 take their address from these two globals: channel 6 and chain 3 appear as
    // the 06 and the final 03 of their requests.
    Declaration_Module::CUR_CHANNEL = 6;
    ObjectModule::Cur_Chain = 3;
    // A request reads type, two 7-bit number bytes, source, part, index, opcode 00 and F7. Kind
    // 206 with 15 and 31 asks channel 0f, part 01, layer 1f, and the caption counts from one:
    // "Layer 32". Kind 505 adds its second argument to part 16, so 4 gives hex 14. Kind 205 takes
    // its channel from the second argument, 9, and ignores the 3.
    const struct {
        int kind, a, b;
        const char* request; // after the header; empty: nothing sent
        const char* caption;
        int maximum;
        int chanX, lrNo, zoneNo;
    } cases[] = {
        {205, 3, 9, "020000090000 00f7", "before", 7, 9, 0, 0},
        {206, 3, 0, "020000030100 00f7", "Requesting Layer 1...", 7, 3, 0, 0},
        {206, 15, 31, "0200000f011f 00f7", "Requesting Layer 32...", 7, 15, 31, 0},
        {8, 0, 0, "0b0001200000 00f7", "before", 2049, 0, 0, 0},
        {9, 1, 2, "0b0102200000 00f7", "before", 7, 0, 0, 0},
        {10, 0, 0, "0b0000000000 00f7", "before", 7, 0, 0, 0},
        {2006, 5, 15, "0b000000020f 00f7", "Requesting Zone 16...", 7, 5, 0, 15},
        {501, 1, 2, "0d0102200000 00f7", "before", 7, 0, 0, 0},
        {502, 0, 0, "0d0000060003 00f7", "before", 7, 0, 0, 0},
        {505, 0, 4, "0d0000061403 00f7", "before", 7, 0, 0, 0},
        {13, 0, 0, "0d0001200000 00f7", "before", 8101, 0, 0, 0},
        {200, 0, 0, "050001200000 00f7", "before", 2561, 0, 0, 0},
        {201, 0, 0, "050001200000 00f7", "before", 7, 0, 0, 0},
        {300, 1, 1, "", "before", 7, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new engine per row keeps the channel, layer and zone of one row out of the next; the
        // shared controls are put back to their markers below.
        FIFOClass fresh;
        backend.clearSent();
        status.SetCaption(QStringLiteral("before"));
        progress.SetMaximum(7);
        fresh.StartRec(c.kind, c.a, c.b, &status, &progress, &timer);
        EXPECT_EQ(fresh.RecType, c.kind);
        EXPECT_TRUE(fresh.FON);
        EXPECT_TRUE(fresh.TIMR_ON);
        const QList<QByteArray> expected =
            *c.request ? QList<QByteArray>{Header + QByteArray::fromHex(c.request)} : QList<QByteArray>{};
        EXPECT_EQ(backend.sent(), expected);
        EXPECT_EQ(status.Caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(progress.Maximum(), c.maximum);
        EXPECT_EQ(fresh.ChanX, c.chanX);
        EXPECT_EQ(fresh.LrNo, c.lrNo);
        EXPECT_EQ(fresh.ZoneNo, c.zoneNo);
    }
}

TEST_F(ReceptionControl, ReceptionsWithoutControlsArmNoTimer)
{
    // 1100 is 8 * 128 + 76, sent as 08 4c.
    engine.RequestOne(201, 1100);
    EXPECT_EQ(engine.RecType, 201);
    EXPECT_TRUE(engine.FON);
    EXPECT_FALSE(engine.TIMR_ON);
    engine.RequestOne(8, 5);
    engine.RequestOne(77, 5); // only recorded
    // Two messages for three requests: kind 77 changed the record but sent nothing.
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{Header + QByteArray::fromHex("05084c200000 00f7"),
                                                 Header + QByteArray::fromHex("0b0005200000 00f7")}));

    backend.clearSent();
    // Channel 2 and layer 4 reach the request, yet are not stored in the engine.
    engine.StartRecNil(QStringLiteral("tag"), 206, 2, 4);
    EXPECT_EQ(engine.Typex, QStringLiteral("tag"));
    EXPECT_EQ(engine.ChanX, 0) << "the tagged start leaves channel and layer alone";
    EXPECT_EQ(backend.sent(), QList<QByteArray>{Header + QByteArray::fromHex("020000020104 00f7")});

    engine.CloseMe(0, 0, 0);
    EXPECT_EQ(engine.RecType, 0);
    EXPECT_TRUE(engine.Typex.isEmpty());
    EXPECT_FALSE(timer.isActive());
}

TEST_F(ReceptionControl, TheEndFiresTheCallersTimerOnce)
{
    // Kind 300 sends no request, which leaves the timer as the one effect to watch.
    engine.StartRec(300, 0, 0, &status, &progress, &timer);
    engine.CloseMe(0, 0, 0);
    EXPECT_TRUE(timer.isActive());
    EXPECT_TRUE(timer.isSingleShot());
    EXPECT_EQ(engine.RecType, 0);
    EXPECT_TRUE(engine.FON) << "the window's timer action clears FON and TIMR_ON";
    EXPECT_TRUE(engine.TIMR_ON);

    // By object type.
    engine.RecType = 13;
    // The engine still holds the timer from StartRec after CloseMe, so these calls can start it
    // again. Type 4 is the counterexample that must not.
    for (const auto& [type, fires] : {std::pair{2, true}, {5, true}, {11, true}, {13, true}, {4, false}}) {
        // Without the stop, a timer started for the previous type would pass for this one's.
        timer.stop();
        engine.TerminateREC(type);
        EXPECT_EQ(timer.isActive(), fires) << type;
    }
    EXPECT_EQ(engine.RecType, 13) << "terminating keeps the kind";

    // The end of a chain reception redraws the chain chooser's list while
    // the chooser is open.
    int repaints = 0;
    const FXSelect::Hooks chooser{.RepaintGrid = [&repaints] { ++repaints; }};
    // Type, whether the chooser is open, and the repaints expected: it takes both type 13 and an
    // open chooser.
    for (const auto& [type, open, repainted] : {std::tuple{13, 1, 1}, {13, 0, 0}, {11, 1, 0}}) {
        repaints = 0;
        setStandInOpen(FXSelect::View, this, chooser, open != 0);
        engine.TerminateREC(type);
        EXPECT_EQ(repaints, repainted) << type << " open " << open;
    }
    // The view is shared beyond this test, and its hook refers to the local counter.
    FXSelect::View.remove(this);
}

TEST_F(ReceptionControl, AClosedWindowTakesItsControlsWithIt)
{
    // Allocated on the heap without a parent, so the test can delete them while the reception
    // still refers to them.
    auto* closing = new QTimer;
    auto* text = new StaticText;
    engine.StartRec(206, 1, 1, text, &progress, closing);
    delete closing;
    delete text;
    engine.CloseMe(0, 0, 0);
    // STAT and TMR are handed back as the engine holds them after the deletions. A plain pointer
    // would still carry the freed address here, so the engine's members must notice when their
    // control dies.
    engine.StartRec(2006, 1, 1, engine.STAT, engine.PBAR, engine.TMR);
    EXPECT_EQ(engine.RecType, 2006);
}

TEST_F(ReceptionControl, EveryOtherWrongSizeIsReported)
{
    const QString text = QStringLiteral("Expected size : 40 Received: 39");
    // The first and third calls report and the second stays silent, hence two messages.
    for (int i = 0; i < 3; ++i)
        engine.SendAgain(0, 5, 0, 0, 1, 39, 40);
    EXPECT_EQ(dialogs.messages, (QStringList{text, text}));

    // A fresh engine reports its first one again.
    dialogs.messages.clear();
    NQ4_MIDI_Declarations_Module::Reset_FIFO();
    // The count belongs to the engine: had it been shared, this would be the fourth call and stay
    // silent.
    NQ4_MIDI_Declarations_Module::FIFO->SendAgain(0, 5, 0, 0, 1, 39, 40);
    EXPECT_EQ(dialogs.messages, QStringList{text});
}

} // namespace
