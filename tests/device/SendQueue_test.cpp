// The send queue sends one entry per acknowledgement of the keyboard, shows
// its progress, holds on a refusal or a pause, and ends only when its last
// entry is acknowledged. Replies go through the receive engine as whole
// messages, so the status road and the object-transfer road are both used.
#include "DeviceWire.h"

#include "app/Declaration_Module.h"
#include "device/FIFOClass.h"
#include "device/IOClass.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/Opcode_Module.h"
#include "device/ReceptionControls.h"
#include "device/SpoolClass.h"
#include "midi/MIDI_Module.h"
#include "support/ProgressStandIn.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "platform/VirtualMidiBackend.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace device_wire;

// A stored program's part: type 2, number, source 32, part, index, opcode 3.
QByteArray entry(int number, int part) { return dumpReply(2, number, 32, part, 0, 3, bytes({0x11, 0x22, 0xF7})); }

QByteArray acknowledgement() { return statusReply(2, 0, 32, 0, 0, 0); }

// A stored program's save message (object type 138).
QByteArray objectEntry(int number) { return Header + bytes({0x5A, 0x21, 0, 138 % 128, 138 / 128, number % 128, number / 128, 0xF7}); }

void receive(const QByteArray& message) { NQ4_MIDI_Declarations_Module::FIFO->Receive(message); }

// The progress window a run attaches to: its close is what the queue's
// Finish calls.
class FakeWindow : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void close() { ++closes; }
    int closes = 0;
};

class SendQueue : public KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        ObjectModule::I_O_I = std::make_shared<IOClass>();
        Opcode_Module::ACK_OPCODE = 0;
        Write_Module::SendSpoolON = false;
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        installProgressStandIn(this, [this](SpoolClass& queue, int mode) {
            shown.push_back(mode);
            queue.Attach(&window, &stat, &bar);
            openCaption = stat.Caption();
            openMaximum = bar.Maximum();
            if (duringProgress)
                duringProgress(queue);
        });
    }
    void TearDown() override
    {
        removeProgressStandIn(this);
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        ObjectModule::I_O_I.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        KeyboardOutput::TearDown();
    }

    SpoolClass& queue() { return *Write_Module::SendSpool; }
    // Entries for programs 1025.. with descriptions "Entry k": dump parts,
    // or object-transfer messages while objectRoad is set.
    void fill(int count)
    {
        for (int k = 0; k < count; ++k)
            queue().Add(queued(k), QStringLiteral("Entry %1").arg(k), 0);
    }
    QList<QByteArray> expectedFirst(int count) const
    {
        QList<QByteArray> list;
        for (int k = 0; k < count; ++k)
            list << queued(k);
        return list;
    }
    QByteArray queued(int k) const { return objectRoad ? objectEntry(1025 + k) : entry(1025 + k, 0); }
    bool objectRoad = false;

    FakeWindow window;
    StaticText stat;
    ProgressBar bar;
    std::vector<int> shown;
    QString openCaption;
    int openMaximum = -1;
    std::function<void(SpoolClass&)> duringProgress;
};

TEST_F(SendQueue, OneEntryPerAcknowledgementWithItsProgressOnEitherRoad)
{
    for (const bool objectTransfer : {false, true}) {
        SCOPED_TRACE(objectTransfer ? "data acknowledgements" : "status-0 dump replies");
        objectRoad = objectTransfer;
        const auto ack = [&] { return objectTransfer ? acknowledgementOf(backend.sent().last()) : acknowledgement(); };
        backend.clearSent();
        shown.clear();
        window.closes = 0;
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        fill(4);
        std::vector<std::pair<QString, int>> progress;
        duringProgress = [&](SpoolClass&) {
            EXPECT_EQ(backend.sent(), expectedFirst(1)) << "the first entry goes out at the start";
            EXPECT_TRUE(Write_Module::SendSpoolON);
            for (int k = 1; k <= 3; ++k) {
                receive(ack());
                EXPECT_EQ(backend.sent(), expectedFirst(k + 1)) << "exactly one more entry";
                progress.emplace_back(stat.Caption(), bar.Value());
            }
            EXPECT_EQ(window.closes, 0) << "the last entry is not yet acknowledged";
            EXPECT_TRUE(Write_Module::SendSpoolON);
            receive(ack());
            EXPECT_EQ(window.closes, 1);
        };
        queue().Start(SpoolClass::Large);
        EXPECT_EQ(shown, std::vector<int>{0});
        EXPECT_EQ(openCaption, QStringLiteral("Entry 0"));
        EXPECT_EQ(openMaximum, 4);
        const std::vector<std::pair<QString, int>> expected = {
            {QStringLiteral("Entry 1"), 1}, {QStringLiteral("Entry 2"), 2}, {QStringLiteral("Entry 3"), 3}};
        EXPECT_EQ(progress, expected);
        EXPECT_EQ(backend.sent(), expectedFirst(4));
        EXPECT_FALSE(Write_Module::SendSpoolON);
        EXPECT_EQ(queue().Count(), 0);
        EXPECT_EQ(queue().Pointer, 0);

        receive(ack());
        EXPECT_EQ(backend.sent().size(), 4) << "a late acknowledgement reaches no queue";
    }
}

TEST_F(SendQueue, ARefusalHoldsTheRunShowsTheReplyAndCancelEndsIt)
{
    fill(3);
    duringProgress = [&](SpoolClass& q) {
        receive(acknowledgement());
        receive(statusReply(2, 1026, 32, 1, 5, 2)); // entry 1 refused
        EXPECT_EQ(stat.Caption(), QStringLiteral("Error  ID#1026 D: 2 M: 32 S: 1 I: 5 F: 2"));
        EXPECT_EQ(q.Pointer, 2) << "the pointer does not move";
        receive(acknowledgement());
        receive(dataAcknowledgement());
        EXPECT_EQ(backend.sent(), expectedFirst(2)) << "nothing more goes out, not even on a stray acknowledgement";
        EXPECT_TRUE(Write_Module::SendSpoolON) << "the run stands still until the user ends it";
        EXPECT_EQ(window.closes, 0);
        q.Finish(); // the dialog's Cancel
        EXPECT_EQ(window.closes, 1);
        EXPECT_FALSE(Write_Module::SendSpoolON);
    };
    queue().Start(SpoolClass::Large);
    EXPECT_EQ(backend.sent(), expectedFirst(2));
}

// A refusal of the last message must not pass for a finished transfer, and
// the store must not keep the image the keyboard refused.
TEST_F(SendQueue, TheLastEntrysRefusalIsReportedAndItsImageGivenBack)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    store.Program[1025].DATA = "before";
    fill(2);
    queue().AddUndo(1, 1, [&store] { store.Program[1025].DATA = "before"; });
    store.Program[1025].DATA = "queued";
    duringProgress = [&](SpoolClass&) {
        receive(acknowledgement());
        EXPECT_EQ(backend.sent(), expectedFirst(2));
        EXPECT_EQ(window.closes, 0) << "waiting for the last acknowledgement";
        receive(statusReply(2, 1026, 32, 0, 0, 3));
        EXPECT_EQ(stat.Caption(), QStringLiteral("Error  ID#1026 D: 2 M: 32 S: 0 I: 0 F: 3"));
        EXPECT_EQ(window.closes, 0);
        EXPECT_TRUE(Write_Module::SendSpoolON);
        // The user closes the window.
    };
    queue().Start(SpoolClass::Large);
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_EQ(store.Program[1025].DATA, QByteArray("before"));
    Declaration_Module::NQ4OBJ.reset();
}

TEST_F(SendQueue, StopHoldsTheNextEntryUntilContinue)
{
    fill(4);
    duringProgress = [&](SpoolClass& q) {
        receive(acknowledgement()); // entry 1 goes out
        q.Pause = true;             // Stop while entry 1 is on its way
        receive(acknowledgement()); // entry 1 acknowledged: entry 2 held
        EXPECT_TRUE(q.Paused);
        EXPECT_EQ(backend.sent(), expectedFirst(2));
        q.Contin();
        EXPECT_EQ(backend.sent(), expectedFirst(3));
        receive(acknowledgement());
        receive(acknowledgement());
        EXPECT_EQ(window.closes, 1);
    };
    queue().Start(SpoolClass::Large);
    EXPECT_EQ(backend.sent(), expectedFirst(4));
}

TEST_F(SendQueue, StartModesAndWhatTheyShow)
{
    // Nothing for an empty queue or an unknown mode.
    queue().Start(SpoolClass::Large);
    fill(3);
    queue().Start(3);
    queue().Start(-1);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_FALSE(Write_Module::SendSpoolON);

    // The small mode shows the second description from the start.
    queue().Start(SpoolClass::Small);
    EXPECT_EQ(shown, std::vector<int>{1});
    EXPECT_EQ(openCaption, QStringLiteral("Entry 1"));
    EXPECT_EQ(openMaximum, 3);
    EXPECT_FALSE(Write_Module::SendSpoolON) << "the window closed by the user ends the run";
    EXPECT_EQ(queue().Count(), 0);
    EXPECT_EQ(backend.sent(), expectedFirst(1));

    // A single entry in small mode shows its own description.
    fill(1);
    queue().Start(SpoolClass::Mixed);
    EXPECT_EQ(openCaption, QStringLiteral("Entry 0"));
    fill(1);
    queue().Start(SpoolClass::Small);
    EXPECT_EQ(openCaption, QStringLiteral("Entry 0"));
}

TEST_F(SendQueue, AReusedPausedQueueSendsItsFirstEntryThenHolds)
{
    queue().Pause = true;
    fill(3);
    duringProgress = [&](SpoolClass& q) {
        EXPECT_EQ(backend.sent(), expectedFirst(1)) << "the first entry ignores the pause";
        receive(acknowledgement());
        EXPECT_EQ(backend.sent(), expectedFirst(1));
        EXPECT_TRUE(q.Paused);
    };
    queue().Start(SpoolClass::Large);
    queue().Clear();
    EXPECT_TRUE(queue().Pause) << "Clear leaves the pause request";
}

TEST_F(SendQueue, AcknowledgementsOutsideARunChangeNothing)
{
    // A queue being filled, never started, keeps its entries.
    fill(2);
    Write_Module::SendSpoolON = true;
    queue().Send();
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_EQ(queue().Count(), 2);
    EXPECT_TRUE(backend.sent().isEmpty());

    // A refusal with no queue running is not shown by the queue.
    queue().NQ4ERRORMESS(statusReply(2, 1, 32, 0, 0, 2).mid(5).prepend(QByteArray(4, '\0')));
    EXPECT_FALSE(queue().Refused());
}

TEST_F(SendQueue, ErrorTextReadsShortRepliesAsZeros)
{
    EXPECT_EQ(SpoolClass::ErrorText(QByteArray(4, '\0') + QByteArray::fromHex("0b0102")),
              QStringLiteral("Error  ID#130 D: 11 M: 0 S: 0 I: 0 F: 0"));
    EXPECT_EQ(SpoolClass::ErrorText(QByteArray()), QStringLiteral("Error  ID#0 D: 0 M: 0 S: 0 I: 0 F: 0"));
}

} // namespace

#include "SendQueue_test.moc"
