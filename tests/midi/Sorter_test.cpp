// The received-message sorter: system-exclusive messages reassembled from
// packets and handed whole to the receive engine, and channel messages routed
// to the views that follow them.
#include "ReceiveFixture.h"

#include "app/ColClass.h"
#include "midi/MIDI_Module.h"
#include "midi/SysexCollector.h"
#include "platform/VirtualMidiBackend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace {

class Sorter : public ReceiveFixture {};

// ---------------------------------------------------------------------------
// System-exclusive reassembly

TEST_F(Sorter, PacketsInCompleteMessagesOut)
{
    const struct {
        const char* name;
        std::initializer_list<const char*> packets;
        QStringList messages;   // delivered, in order
        const char* collecting; // MIDImex afterwards
    } cases[] = {
        {"whole message in one packet", {"F0 7D 0A 02 00 01 F7"}, {"F0 7D 0A 02 00 01 F7"}, ""},
        {"split in two", {"F0 00 01", "02 03 F7"}, {"F0 00 01 02 03 F7"}, ""},
        {"split byte by byte", {"F0", "01", "02", "F7"}, {"F0 01 02 F7"}, ""},
        {"closing F7 alone", {"F0 01 02", "F7"}, {"F0 01 02 F7"}, ""},
        {"empty message", {"F0 F7"}, {"F0 F7"}, ""},
        {"a new F0 drops the unfinished one", {"F0 00 01", "F0 05 06 F7"}, {"F0 05 06 F7"}, ""},
        {"F0 inside a packet drops the unfinished one", {"F0 00 01 F0 05 F7"}, {"F0 05 F7"}, ""},
        {"unfinished stays collected", {"F0 00 01", "02"}, {}, "F0 00 01 02"},
        // A packet may end one message and start the next.
        {"complete message then the start of the next", {"F0 01 F7 F0 00", "02 F7"}, {"F0 01 F7", "F0 00 02 F7"}, ""},
        {"two complete messages in one packet", {"F0 01 F7 F0 02 F7"}, {"F0 01 F7", "F0 02 F7"}, ""},
        {"complete message then a lone start", {"F0 01 F7 F0"}, {"F0 01 F7"}, "F0"},
        // Data with nothing being collected starts nothing.
        {"data with no F0", {"01 02 03"}, {}, ""},
        {"data with no F0, then a message", {"01 02", "F0 03 F7"}, {"F0 03 F7"}, ""},
        {"data with no F0 ending in F7", {"01 02 F7"}, {}, ""},
        {"stray data before F0 in one packet", {"01 02 F0 03 F7"}, {"F0 03 F7"}, ""},
        {"lone F7", {"F7"}, {}, ""},
        {"F7 after a delivered message", {"F0 01 F7", "F7"}, {"F0 01 F7"}, ""},
        {"F7 leading a packet that holds a message", {"F7 F0 01 F7"}, {"F0 01 F7"}, ""},
        // Real-time bytes may stand inside a message and change nothing.
        {"clock packet while collecting", {"F0 00 01", "F8", "02 F7"}, {"F0 00 01 02 F7"}, ""},
        {"active sensing packet while collecting", {"F0 00 01", "FE", "02 F7"}, {"F0 00 01 02 F7"}, ""},
        {"real-time bytes inside a packet", {"F0 01 F8 02 FE FF F7"}, {"F0 01 02 F7"}, ""},
        {"real-time bytes with nothing collected", {"F8 FA FB FC FE FF"}, {}, ""},
        // Any other status byte aborts the message being collected.
        {"note on inside a message", {"F0 01 90 3C 40 02 F7"}, {}, ""},
        {"note on packet between the parts", {"F0 00 01", "90 3C 40", "02 F7"}, {}, ""},
        {"control change packet between the parts", {"F0 00 01", "B0 07 64", "02 F7"}, {}, ""},
        {"song position packet between the parts", {"F0 00 01", "F2 01 02", "02 F7"}, {}, ""},
        {"tune request inside a message", {"F0 01 F6 02 F7"}, {}, ""},
        {"an aborted message, then a good one", {"F0 01 80 3C", "00 F7 F0 05 F7"}, {"F0 05 F7"}, ""},
        // Running status is no system-exclusive data.
        {"running status after a note", {"90 3C 40 3E 40"}, {}, ""},
        {"running status in its own packet", {"90 3C 40", "3E 40", "40 40"}, {}, ""},
        {"bytes after a channel message are not collected", {"90 3C 40 F0 01 F7"}, {}, ""},
        {"empty packet", {""}, {}, ""},
        {"empty packet while collecting", {"F0 01", "", "F7"}, {"F0 01 F7"}, ""},
        {"garbage", {"F7 F7 80 F5 7F F9 00", "F4 F7", "C0", "F0 F1 F7"}, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetState();
        delivered.clear();
        sort(c.packets);
        EXPECT_EQ(hexList(delivered), c.messages);
        EXPECT_EQ(NQ4_MIDI_Module::MIDImex, hex(c.collecting));
    }
}

TEST_F(Sorter, TheReceiveEngineAndMINMGetEachMessage)
{
    sort({"F0 01 F7 F0 02"});
    EXPECT_EQ(NQ4_MIDI_Module::MINM, hex("F0 01 F7"));
    EXPECT_EQ(NQ4_MIDI_Declarations_Module::FIFO->LastMessage, hex("F0 01 F7"));
    EXPECT_EQ(NQ4_MIDI_Module::MIDImex, hex("F0 02"));

    sort({"03 F7"});
    EXPECT_EQ(NQ4_MIDI_Module::MINM, hex("F0 02 03 F7"));
    EXPECT_EQ(NQ4_MIDI_Declarations_Module::FIFO->LastMessage, hex("F0 02 03 F7"));
    EXPECT_TRUE(NQ4_MIDI_Module::MIDImex.isEmpty());

    // MINM keeps the last message until another completes.
    sort({"F0 09", "F8", "90 3C 40"});
    EXPECT_EQ(NQ4_MIDI_Module::MINM, hex("F0 02 03 F7"));
}

TEST_F(Sorter, ALargestSliceArrivesInAnyPacketSizes)
{
    // An object-transfer slice: 2,362 bytes on the wire.
    QByteArray slice = hex("F0 7D 0A 02 00 5A");
    while (slice.size() < 2361)
        slice.append(char(slice.size() % 128));
    slice.append(char(0xF7));
    for (int packetSize : {1, 3, 256, 1000, 2362}) {
        SCOPED_TRACE(packetSize);
        delivered.clear();
        for (qsizetype at = 0; at < slice.size(); at += packetSize)
            NQ4_MIDI_Module::SysexFilter(slice.mid(at, packetSize));
        EXPECT_EQ(hexList(delivered), hexList({slice}));
    }
}

TEST_F(Sorter, AnUnterminatedMessageIsDroppedAtTheSizeLimit)
{
    const qsizetype limit = SysexCollector::MaxSysexLength;
    const QByteArray data(64 * 1024, char(0x11));
    // F0 and data up to `total` bytes, in 64 KiB packets, without the F7.
    auto collect = [&](qsizetype total) {
        NQ4_MIDI_Module::SysexFilter(hex("F0"));
        for (qsizetype have = 1; have < total;) {
            const qsizetype n = std::min(data.size(), total - have);
            NQ4_MIDI_Module::SysexFilter(data.left(n));
            have += n;
        }
    };

    // The longest message that fits is delivered whole.
    collect(limit - 1);
    EXPECT_EQ(NQ4_MIDI_Module::MIDImex.size(), limit - 1);
    sort({"F7"});
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_EQ(delivered[0].size(), limit);

    // One byte more and the collection is dropped; the rest of it, and its
    // F7, deliver nothing, and the next message arrives as usual.
    delivered.clear();
    collect(limit);
    EXPECT_TRUE(NQ4_MIDI_Module::MIDImex.isEmpty());
    NQ4_MIDI_Module::SysexFilter(data);
    sort({"F7", "F0 01 F7"});
    EXPECT_EQ(hexList(delivered), QStringList{"F0 01 F7"});
}

TEST_F(Sorter, APacketSortedWhileTheEngineWorksDoesNotMixIntoTheOneBeingHandled)
{
    // The engine yields to the event loop while it works, so the next packet
    // can be sorted before it returns: the packet in hand has been taken whole
    // by then.
    bool reentered = false;
    engine().onReceive = [&](const QByteArray&) {
        if (!reentered) {
            reentered = true;
            NQ4_MIDI_Module::SysexFilter(hex("03 F7"));
        }
    };
    sort({"F0 01 F7 F0 02"});
    EXPECT_EQ(hexList(delivered), (QStringList{"F0 01 F7", "F0 02 03 F7"}));
    EXPECT_TRUE(NQ4_MIDI_Module::MIDImex.isEmpty());
}

TEST_F(Sorter, ResetsGiveBothEnginesAFreshInstance)
{
    sort({"F0 01 F7"});
    const std::shared_ptr<FIFOClass> old = NQ4_MIDI_Declarations_Module::FIFO;
    NQ4_MIDI_Declarations_Module::Reset_FIFO();
    ASSERT_NE(NQ4_MIDI_Declarations_Module::FIFO, nullptr);
    EXPECT_NE(NQ4_MIDI_Declarations_Module::FIFO, old);
    EXPECT_TRUE(NQ4_MIDI_Declarations_Module::FIFO->LastMessage.isEmpty());

    ObjectModule::I_O_I->TransferActive = true;
    const std::shared_ptr<IOClass> oldIO = ObjectModule::I_O_I;
    NQ4_MIDI_Declarations_Module::Reset_IOI();
    ASSERT_NE(ObjectModule::I_O_I, nullptr);
    EXPECT_NE(ObjectModule::I_O_I, oldIO);
    EXPECT_FALSE(ObjectModule::I_O_I->TransferActive);

    // The next message goes to the new engine.
    sort({"F0 02 F7"});
    EXPECT_EQ(NQ4_MIDI_Declarations_Module::FIFO->LastMessage, hex("F0 02 F7"));
    EXPECT_EQ(old->LastMessage, hex("F0 01 F7"));
}

TEST_F(Sorter, TheInstrumentInputsPacketsReachTheSorter)
{
    // Connected as start-up connects the back end.
    VirtualMidiBackend backend;
    ASSERT_TRUE(backend.openInstrumentInput(backend.sourceNames().value(0)));
    QObject::connect(&backend, &MidiBackend::instrumentPacket, &backend, &NQ4_MIDI_Module::SysexFilter);
    backend.deliverFromInstrument(hex("F0 01"));
    backend.deliverFromInstrument(hex("02 F7"));
    EXPECT_EQ(hexList(delivered), QStringList{"F0 01 02 F7"});
}

// ---------------------------------------------------------------------------
// Channel messages

TEST_F(Sorter, NoteOnReachesEveryOpenViewInOrder)
{
    using namespace Declaration_Module;
    openCaptures(true, true);
    NQ4_MIDI_Module::Accept_Note = 1;

    sort({"90 3C 40"});
    EXPECT_EQ(events, (QStringList{"NoteCatch 60", "VeloCatch 64"}));
    ASSERT_EQ(NQ4_MIDI_Module::PRMC->Count, 1);
    EXPECT_EQ(NQ4_MIDI_Module::PRMC->A[0], 0);
    EXPECT_EQ(NQ4_MIDI_Module::PRMC->B[0], 60);
    EXPECT_EQ(NQ4_MIDI_Module::PRMC->C[0], 64);

    // Velocity 0 is routed the same way.
    events.clear();
    sort({"90 3C 00"});
    EXPECT_EQ(events, (QStringList{"NoteCatch 60", "VeloCatch 0"}));
    EXPECT_EQ(NQ4_MIDI_Module::PRMC->Count, 2);
    EXPECT_EQ(NQ4_MIDI_Module::PRMC->C[1], 0);

    // Only the first message of a packet is routed.
    events.clear();
    sort({"90 3C 40 90 3E 40"});
    EXPECT_EQ(events, (QStringList{"NoteCatch 60", "VeloCatch 64"}));
}

TEST_F(Sorter, NoteOnReachesOnlyTheViewsThatAreOpen)
{
    using namespace Declaration_Module;
    const struct {
        const char* name;
        std::function<void()> open;
        const char* packet;
        QStringList events;
        int queued;
    } cases[] = {
        {"nothing open", [] {}, "90 3C 40", {}, 0},
        {"key-range capture", [this] { openCaptures(true, false); }, "95 3C 40", {"NoteCatch 60"}, 0},
        {"velocity capture", [this] { openCaptures(false, true); }, "95 3C 40", {"VeloCatch 64"}, 0},
        {"capture flag other than 1", [] { NoteCatch_Win = 2; }, "90 3C 40", {}, 0},
        {"multi window indicator", [] { NQ4_MIDI_Module::Accept_Note = 2; }, "90 3C 40", {}, 1},
        {"played-note window", [] { WhatPlay_Win = 1; }, "90 3C 40", {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetState();
        MidiFollowers::RemoveAll();
        events.clear();
        c.open();
        sort({c.packet});
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(NQ4_MIDI_Module::PRMC->Count, c.queued);
    }
}

TEST_F(Sorter, NoteOffIsNoNoteOn)
{
    using namespace Declaration_Module;
    openCaptures(true, true);
    NQ4_MIDI_Module::Accept_Note = 1;
    sort({"82 3C 40", "81 3E 40"});
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(NQ4_MIDI_Module::PRMC->Count, 0);
}

TEST_F(Sorter, ControllersGoToTheFollowUp)
{
    NQ4_MIDI_Module::CC_DATA[5][0] = 9;
    NQ4_MIDI_Module::CC_DATA[5][32] = 9;

    // Bank select MSB goes nowhere.
    sort({"B5 00 03"});
    EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[5][0], 9);
    EXPECT_EQ(NQ4_MIDI_Module::MIDI_bn[5], 0);

    // Bank select LSB records the bank.
    sort({"B5 20 03"});
    EXPECT_EQ(NQ4_MIDI_Module::MIDI_bn[5], 3);
    EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[5][32], 9);

    // Other controllers are stored on their channel.
    sort({"B5 01 50", "B6 01 50", "B5 02 50"});
    EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[5][1], 80);
    EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[6][1], 80);
    EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[5][2], 80);
}

TEST_F(Sorter, ProgramChangeSelectsOnTheEditedChannelInProgramMode)
{
    const struct {
        const char* name;
        std::initializer_list<const char*> packets;
        int editedChannel;
        int mode;
        int selected; // CUR_Prg of channel 2 afterwards (1-based)
        int recorded; // MIDI_Pr of channel 2 afterwards
    } cases[] = {
        {"edited channel, program mode", {"B2 20 03", "C2 05"}, 2, 0, 390, 5},
        {"bank 0, program 1", {"C2 00"}, 2, 0, 1, 0},
        {"bank 0, program 2", {"C2 01"}, 2, 0, 2, 1},
        // Another channel than the edited one plays it too, unselected.
        {"other channel", {"B2 20 03", "C2 05"}, 1, 0, 390, 5},
        {"multi mode", {"B2 20 03", "C2 05"}, 2, 1, 1, 5},
        {"song mode", {"B2 20 03", "C2 05"}, 2, 2, 1, 5},
        {"a third byte is ignored", {"B2 20 01", "C2 05 7F"}, 2, 0, 134, 5},
        {"last program of the store", {"B2 20 0F", "C2 7F"}, 2, 0, 2048, 127},
        // Any bank can arrive; only programs the store holds are selected.
        {"first program past the store", {"B2 20 10", "C2 00"}, 2, 0, 1, 0},
        {"highest bank and program", {"B2 20 7F", "C2 7F"}, 2, 0, 1, 127},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetState();
        Declaration_Module::CUR_CHANNEL = c.editedChannel;
        Win_Manage_Module::NQ4_Mode = c.mode;
        sort(c.packets);
        EXPECT_EQ(Declaration_Module::CUR_Prg[2], c.selected);
        // The program number is recorded whatever was selected.
        EXPECT_EQ(NQ4_MIDI_Module::MIDI_Pr[2], c.recorded);
    }
}

TEST_F(Sorter, SentControllersAndProgramChangesAreFollowedToo)
{
    Declaration_Module::CUR_CHANNEL = 2;
    MIDI_Module::Send_CC(0xB2, 32, 3);
    MIDI_Module::Send_CC(0xB2, 7, 100);
    MIDI_Module::Send_CC(0xC2, 5, 0);
    EXPECT_EQ(NQ4_MIDI_Module::MIDI_bn[2], 3);
    EXPECT_EQ(NQ4_MIDI_Module::CC_DATA[2][7], 100);
    EXPECT_EQ(NQ4_MIDI_Module::MIDI_Pr[2], 5);
    EXPECT_EQ(Declaration_Module::CUR_Prg[2], 390);
}

TEST_F(Sorter, MalformedChannelMessagesAreIgnored)
{
    using namespace Declaration_Module;
    openCaptures(true, true);
    NQ4_MIDI_Module::Accept_Note = 1;
    CUR_CHANNEL = 0;
    const auto before = NQ4_MIDI_Module::CC_DATA;
    for (const char* packet : {
             "90 3C", "90", "80 3C", "B0 07", "B0", "C0", "E0 00", // shorter than their message
             "90 3C 80", "B0 F8 00", "B0 07 FF", "C0 90", "E0 00 C0", // a status byte where data belongs
             "A0 3C 40", "D0 40", "F1 01", "F2 01 02", "F3 01", "F4", "F5", "F6", // not followed
             "F8", "F9", "FA", "FB", "FC", "FD", "FE", "FF"}) {
        SCOPED_TRACE(packet);
        sort({packet});
    }
    EXPECT_TRUE(events.isEmpty()) << events.join(", ").toStdString();
    EXPECT_EQ(NQ4_MIDI_Module::PRMC->Count, 0);
    EXPECT_EQ(NQ4_MIDI_Module::CC_DATA, before);
    EXPECT_EQ(NQ4_MIDI_Module::MIDI_Pr, (std::array<int, 17>{}));
    EXPECT_EQ(CUR_Prg[0], 1);

    // The entry points called directly check what they get as well.
    NQ4_MIDI_Module::Accept_CC(hex("B0 07"));
    NQ4_MIDI_Module::Accept_CC(hex("90 07 01"));
    NQ4_MIDI_Module::Accept_PC(hex("C0"));
    NQ4_MIDI_Module::Accept_PC(hex("B0 05"));
    EXPECT_EQ(NQ4_MIDI_Module::CC_DATA, before);
    EXPECT_EQ(NQ4_MIDI_Module::MIDI_Pr, (std::array<int, 17>{}));
}

// ---------------------------------------------------------------------------
// The note queue and its timer

// Runs the event loop until the note timer has fired, at most a second.
void waitForNoteTimer()
{
    const QDeadlineTimer deadline(1000);
    while (NQ4_MIDI_Module::TimerNTO()->isActive() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST_F(Sorter, QueuedNotesAreTakenByOneTimerRun)
{
    NQ4_MIDI_Module::Accept_Note = 3;
    sort({"90 3C 40", "93 40 7F", "90 3E 00"});
    EXPECT_EQ(NQ4_MIDI_Module::PRMC->Count, 3);
    EXPECT_EQ(NQ4_MIDI_Module::PRMC->B[1], 64);
    ASSERT_TRUE(NQ4_MIDI_Module::TimerNTO()->isActive());
    EXPECT_TRUE(NQ4_MIDI_Module::TimerNTO()->isSingleShot());
    EXPECT_EQ(NQ4_MIDI_Module::TimerNTO()->interval(), 10);

    waitForNoteTimer();
    EXPECT_EQ(NQ4_MIDI_Module::PRMC->Count, 0);
}

TEST_F(Sorter, AFullNoteQueueLosesTheNoteAndRoutingGoesOn)
{
    using namespace Declaration_Module;
    NQ4_MIDI_Module::Accept_Note = 1;
    openCaptures(true, false);
    for (int i = 0; i < ColClass::Capacity; ++i)
        NQ4_MIDI_Module::Accept_NT(0, 1, 1);
    sort({"90 3C 40"});
    EXPECT_EQ(NQ4_MIDI_Module::PRMC->Count, ColClass::Capacity);
    EXPECT_EQ(events, QStringList{"NoteCatch 60"});
}

// ---------------------------------------------------------------------------
// The follower registry

TEST_F(Sorter, AViewRemovesOnlyItsOwnHooks)
{
    Declaration_Module::NoteCatch_Win = 1;
    int first = 0;
    int second = 0;
    MidiFollowers::NoteCatch.install(&first, {[&first](int key) { first = key; }});
    MidiFollowers::NoteCatch.install(&second, {[&second](int key) { second = key; }});
    // The first window is torn down after its successor hooked in.
    MidiFollowers::NoteCatch.remove(&first);
    sort({"90 3C 40"});
    EXPECT_EQ(second, 60);
    EXPECT_EQ(first, 0);

    MidiFollowers::NoteCatch.remove(&second);
    EXPECT_FALSE(MidiFollowers::NoteCatch.installed());
    sort({"90 3D 40"}); // no view: nothing to call, nothing breaks
    EXPECT_EQ(second, 60);
}

TEST_F(Sorter, AViewThatClosesItselfWhileFollowingIsSafe)
{
    Declaration_Module::NoteCatch_Win = 1;
    auto state = std::make_shared<int>(0);
    MidiFollowers::NoteCatch.install(this, {[this, state](int key) {
                                         MidiFollowers::NoteCatch.remove(this);
                                         *state = key;
                                     }});
    sort({"90 3C 40", "90 3E 40"});
    EXPECT_EQ(*state, 60);
}

} // namespace
