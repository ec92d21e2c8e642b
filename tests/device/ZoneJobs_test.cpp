// The multi progress window's zone jobs against the keyboard's multi edit
// buffer: copying a zone to the zone clipboard, and removing a zone by moving
// every later zone down, each shown by the messages that leave for the
// keyboard.
#include "DeviceWire.h"
#include "MultiImageFixture.h"

#include "app/Declaration_Module.h"
#include "device/FIFOClass.h"
#include "device/ProtocolNumbers.h"
#include "library/Copy_Module.h"
#include "library/Paste_Module_Layer.h"
#include "library/Paste_Module_Zone.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/MultiClass.h"
#include "multi/NewMLTModule.h"
#include "multi/SetupView.h"
#include "platform/VirtualMidiBackend.h"
#include "support/ScriptedSeams.h"

#include "emulator/EmulatorTesting.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace device_wire;
using namespace multi_image;

QByteArray multiReply(int part, int index, const QByteArray& data) { return dumpReply(0x0b, 0, 0, part, index, 1, data); }
QByteArray zoneRequest(int zone) { return dumpRequest(0x0b, 0, 0, 2, zone); }
QByteArray zoneData(const ZoneSpec& z, bool newLayout) { return MIDI_codec_Module::Data_Pack(zoneSection(z, newLayout)); }
// A zone as the editor sends it into the edit buffer.
QByteArray zoneSent(int zone, const ZoneSpec& z, bool newLayout)
{
    return Header + bytes({0x0b, 0, 0, 0, 2, zone, 1}) + zoneData(z, newLayout);
}
// The base as the editor sends it: the name field, then the bytes from 23 to
// 49, or in the new layout (version 3.11 and up) to its zone count at 67.
QByteArray baseSent(const QByteArray& name, const QByteArray& image)
{
    const bool newLayout = image[23] == 3 && image[24] > 10;
    return Header + hex("0b000000000001") + nameField(name)
        + MIDI_codec_Module::Data_Pack(image.mid(23, newLayout ? 45 : 27));
}

// Zones on channels 1, 2, 3 and so on, playing programs 101, 102 and so on;
// every third zone with a switch item, so the zones differ in length.
std::vector<ZoneSpec> zones(int count)
{
    std::vector<ZoneSpec> list;
    for (int z = 0; z < count; ++z)
        list.push_back({.program = 101 + z, .low = z, .high = 100 + z, .channel = z + 1,
                        .switchMark = z % 3 == 2 ? 0xFF : -1});
    return list;
}

std::vector<ZoneSpec> without(std::vector<ZoneSpec> list, int zone)
{
    list.erase(list.begin() + zone);
    return list;
}

class ZoneJobs : public KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        Dialogs::setBackend(&dialogs);
        // The zone clipboard starts empty, whatever a test before copied.
        Copy_Module::Copy_Zone.clear();
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        SetupView::Slot.install(this, {.Set_No_Dump = [this](bool flag) { noDump.append(flag); }});
        RecMLTView::Slot.install(this, {.ShowModal = [this] { ++shown; },
                                        .Close = [this] { ++closed; },
                                        .StatChanged = [this](const QString& text) { statLines.append(text); }});
    }
    void TearDown() override
    {
        Paste_Module_Zone::Cancel_Add();
        RecMLTView::Slot.remove(this);
        SetupView::Slot.remove(this);
        Dialogs::setBackend(nullptr);
        Program_Banks_Module::NQ4SET.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        RecMLT::FlagX = RecMLT::Exchange_A = RecMLT::Exchange_B = RecMLT::RemovedZone = 0;
        RecMLT::Stat.clear();
        NewMLTModule::RecMLT_ON = false;
        Copy_Module::Copy_Zone.clear();
        Declaration_Module::CUR_Zone = 0;
        KeyboardOutput::TearDown();
    }

    MultiClass& multi() { return *Program_Banks_Module::NQ4SET; }
    void receive(const QByteArray& message) { NQ4_MIDI_Declarations_Module::FIFO->Receive(message); }
    void holdMulti(const std::vector<ZoneSpec>& list, bool newLayout = false)
    {
        multi().OBJ_Set_Multi_Data(multiImage("Split", list, newLayout));
    }

    ScriptedDialogs dialogs;
    QList<bool> noDump;
    QStringList statLines;
    int shown = 0;
    int closed = 0;
};

TEST_F(ZoneJobs, CopyingAZoneFetchesItAndPutsItOnTheZoneClipboardUnderItsName)
{
    holdMulti(zones(4));
    Copy_Module::CALL_Zone_Copy(1, 0);
    EXPECT_TRUE(backend.sent().isEmpty()) << "a skip flag other than 0 does nothing";
    EXPECT_FALSE(NewMLTModule::RecMLT_ON);

    Copy_Module::CALL_Zone_Copy(0, 0);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{zoneRequest(0)});
    EXPECT_EQ(statLines, QStringList{QStringLiteral("Copying Zone 1")});
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(NewMLTModule::RecMLT_ON);

    // The keyboard's zone 0 is what goes on the clipboard, and into the edit
    // buffer first.
    const ZoneSpec keyboardZone{.program = 900, .low = 40, .high = 50, .channel = 9, .switchMark = 0xFF};
    backend.clearSent();
    receive(multiReply(2, 0, zoneData(keyboardZone, false)));
    EXPECT_TRUE(backend.sent().isEmpty());
    const QByteArray section = zoneSection(keyboardZone, false);
    EXPECT_EQ(multi().EXPORT_ZONE(0), section);
    EXPECT_EQ(Copy_Module::Copy_Zone, nameField("Zone 1") + "D_a_t_a-->" + section + "<--D_a_t_a");
    EXPECT_EQ(noDump, QList<bool>{true});
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(NewMLTModule::RecMLT_ON);
    EXPECT_EQ(NQ4_MIDI_Declarations_Module::FIFO->RecType, RecKind::None);
}

TEST_F(ZoneJobs, RemovingAZoneMovesEachLaterZoneDownWithItsOwnChannelAndEndsOneZoneShorter)
{
    for (const bool newLayout : {false, true}) {
        SCOPED_TRACE(newLayout ? "new layout" : "old layout");
        const std::vector<ZoneSpec> keyboard = zones(6);
        holdMulti(keyboard, newLayout);
        // The editor shows zone 0: its channel must reach no moved zone.
        Declaration_Module::CUR_Zone = 0;
        noDump.clear();
        statLines.clear();
        shown = closed = 0;
        backend.clearSent();

        // The "Key" of key switch 1, which the editor keeps beside each zone.
        constexpr int Keys = 111, Key1 = 1808;
        for (int z = 0; z < 6; ++z)
            multi().w_MULTI_PAR_VALUE(Keys, z, Key1, 60 + z);

        Paste_Module_Layer::Remove_Zone(2);
        EXPECT_EQ(noDump, QList<bool>{true});
        EXPECT_EQ(backend.sent(), QList<QByteArray>{zoneRequest(3)});
        EXPECT_EQ(shown, 1);

        // Each arriving zone goes one place down, then the next is asked for.
        for (int k = 3; k <= 5; ++k) {
            backend.clearSent();
            receive(multiReply(2, k, zoneData(keyboard[k], newLayout)));
            ASSERT_FALSE(backend.sent().isEmpty());
            EXPECT_EQ(backend.sent()[0], zoneSent(k - 1, keyboard[k], newLayout)) << k;
            if (k < 5) {
                EXPECT_EQ(backend.sent().mid(1), QList<QByteArray>{zoneRequest(k + 1)}) << k;
                // The keyboard accepts the moved zone: the job waits on.
                backend.clearSent();
                receive(statusReply(0x0b, 0, 0, 2, k - 1, 0));
                EXPECT_TRUE(backend.sent().isEmpty()) << k;
                EXPECT_TRUE(NewMLTModule::RecMLT_ON) << k;
                EXPECT_EQ(RecMLT::Exchange_A, k) << k;
            }
        }
        EXPECT_EQ(statLines, (QStringList{"Requesting Zone 4", "Requesting Zone 5", "Requesting Zone 6"}));

        // After the last move the former last zone is gone from the edit
        // buffer, and the base with the lowered count follows the move.
        const QByteArray after = multiImage("Split", without(keyboard, 2), newLayout);
        EXPECT_EQ(multi().DATA, after);
        EXPECT_EQ(multi().read_ZONE_COUNT(), 5);
        EXPECT_EQ(backend.sent().mid(1), QList<QByteArray>{baseSent("Split", after)});
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(NewMLTModule::RecMLT_ON);
        // Each zone's key switch values moved down with it.
        const QList<int> keys = {60, 61, 63, 64, 65, 0};
        for (int z = 0; z < 6; ++z)
            EXPECT_EQ(multi().r_MULTI_PAR_VALUE(Keys, z, Key1), keys[z]) << "zone " << z;
    }
}

// An editor that holds only the first zone of the keyboard's six (the
// zone it was shown last is still on its way): the zones the job's zone
// needs before it are asked for and stored, and only the job's own zone,
// once placed, is copied or moved; a reply for a zone the removal has
// already rewritten, which left the keyboard before the move, is not taken.
TEST_F(ZoneJobs, AJobTakesOnlyItsOwnZoneOnceTheEditBufferHoldsIt)
{
    const std::vector<ZoneSpec> keyboard = zones(6);
    const auto holdFirstZone = [&] {
        holdMulti(keyboard);
        multi().Keep_Zones(1);
        ASSERT_EQ(multi().read_ZONE_COUNT(), 6);
        ASSERT_TRUE(multi().EXPORT_ZONE(1).isEmpty());
        backend.clearSent();
    };

    ASSERT_NO_FATAL_FAILURE(holdFirstZone());
    Copy_Module::CALL_Zone_Copy(0, 2);
    receive(multiReply(2, 2, zoneData(keyboard[2], false)));
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{zoneRequest(2), zoneRequest(1), zoneRequest(2)}));
    receive(multiReply(2, 1, zoneData(keyboard[1], false)));
    EXPECT_TRUE(Copy_Module::Copy_Zone.isEmpty()) << "not the zone asked for";
    EXPECT_TRUE(NewMLTModule::RecMLT_ON);
    receive(multiReply(2, 2, zoneData(keyboard[2], false)));
    EXPECT_EQ(Copy_Module::Copy_Zone,
              nameField("Zone 3") + "D_a_t_a-->" + zoneSection(keyboard[2], false) + "<--D_a_t_a");
    EXPECT_FALSE(NewMLTModule::RecMLT_ON);

    ASSERT_NO_FATAL_FAILURE(holdFirstZone());
    Paste_Module_Layer::Remove_Zone(1);
    receive(multiReply(2, 2, zoneData(keyboard[2], false)));
    receive(multiReply(2, 1, zoneData(keyboard[1], false)));
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{zoneRequest(2), zoneRequest(1), zoneRequest(2)}))
        << "nothing moved before zone 2 is placed";
    for (int k = 2; k <= 5; ++k) {
        backend.clearSent();
        receive(multiReply(2, k, zoneData(keyboard[k], false)));
        ASSERT_FALSE(backend.sent().isEmpty()) << k;
        EXPECT_EQ(backend.sent()[0], zoneSent(k - 1, keyboard[k], false)) << k;
        if (k == 5)
            break;
        // The keyboard's zone 1 as it was before the first move.
        backend.clearSent();
        receive(multiReply(2, 1, zoneData(keyboard[1], false)));
        EXPECT_TRUE(backend.sent().isEmpty()) << k;
        EXPECT_EQ(multi().EXPORT_ZONE(1), zoneSection(keyboard[2], false)) << k;
    }
    EXPECT_EQ(multi().DATA, multiImage("Split", without(keyboard, 1)));
    EXPECT_FALSE(NewMLTModule::RecMLT_ON);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ZoneJobs, RemovingTheLastZoneLowersTheCountAtOnceWithoutAWindow)
{
    holdMulti(zones(6));
    Paste_Module_Layer::Remove_Zone(5);
    const QByteArray after = multiImage("Split", zones(5));
    EXPECT_EQ(backend.sent(), QList<QByteArray>{baseSent("Split", after)});
    EXPECT_EQ(multi().DATA, after);
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(NewMLTModule::RecMLT_ON);
}

TEST_F(ZoneJobs, AMultiKeepsAtLeastFourZones)
{
    const struct {
        int count, zone;
        QString refusal; // empty: the removal starts
    } cases[] = {
        {4, 1, "Zone 2 cannot be removed! A multi keeps at least 4 zones."},
        {1, 0, "Zone 1 cannot be removed! A multi keeps at least 4 zones."},
        {6, 6, "Zone 7 cannot be removed! The multi has no zone 7."},
        {6, -1, "Zone 0 cannot be removed! The multi has no zone 0."},
        {5, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count * 100 + c.zone);
        holdMulti(zones(c.count));
        dialogs.messages.clear();
        backend.clearSent();
        NewMLTModule::RecMLT_ON = false;
        Paste_Module_Layer::Remove_Zone(c.zone);
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(dialogs.messages.isEmpty());
            EXPECT_EQ(backend.sent(), QList<QByteArray>{zoneRequest(c.zone + 1)});
            EXPECT_TRUE(NewMLTModule::RecMLT_ON);
        } else {
            EXPECT_EQ(dialogs.messages, QStringList{c.refusal});
            EXPECT_TRUE(backend.sent().isEmpty());
            EXPECT_FALSE(NewMLTModule::RecMLT_ON);
            EXPECT_EQ(multi().read_ZONE_COUNT(), c.count);
        }
    }
}

// An added zone goes out at once; the base with the count that makes it
// play follows a tenth of a second later, and the editor opens on the zone a
// tenth after that, with the edit buffer whole all along.
TEST_F(ZoneJobs, AnAddedZoneGoesOutThenTheBaseWithTheNewCountThenItsEditorOpens)
{
    std::vector<ZoneSpec> held = zones(4);
    held[2].channel = 4;
    held[3].channel = 5;
    holdMulti(held);
    backend.clearSent();
    QList<int> opened;
    QList<QByteArray> sentAtOpening;
    const ZoneSpec copied{.program = 900, .low = 40, .high = 50, .channel = 9};

    EXPECT_EQ(Paste_Module_Zone::Add_Multi_Zone(zoneSection(copied, false),
                                                 [&](int zone) {
                                                     opened.append(zone);
                                                     sentAtOpening = backend.sent();
                                                 }),
              4);
    ZoneSpec added = copied;
    added.channel = 3; // the lowest channel of 1, 2, 4 and 5 that no zone plays on
    std::vector<ZoneSpec> grown = held;
    grown.push_back(added);
    const QByteArray after = multiImage("Split", grown);
    EXPECT_EQ(multi().DATA, after) << "whole before the first pause";
    EXPECT_EQ(backend.sent(), QList<QByteArray>{zoneSent(4, added, false)});
    EXPECT_TRUE(Paste_Module_Zone::Add_Pending());

    ASSERT_TRUE(emulator_testing::waitFor([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened, QList<int>{4});
    EXPECT_EQ(sentAtOpening, (QList<QByteArray>{zoneSent(4, added, false), baseSent("Split", after)}));
    EXPECT_FALSE(Paste_Module_Zone::Add_Pending());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A second add before the pauses are over, a removal started in them or a
// quit finds the edit buffer whole; the keyboard ends up with the count the
// editor holds, and no request for the new zone crosses a zone job.
TEST_F(ZoneJobs, WhatHappensDuringAnAddsPausesFindsTheMultiWhole)
{
    const QByteArray copy = zoneSection({.program = 900, .channel = 9}, false);
    const ZoneSpec fifth{.program = 900, .channel = 5}, sixth{.program = 900, .channel = 6};
    QList<int> opened;
    const auto open = [&](int zone) { opened.append(zone); };

    holdMulti(zones(4));
    backend.clearSent();
    Paste_Module_Zone::Add_Multi_Zone(copy, open);
    Paste_Module_Zone::Add_Multi_Zone(copy, open);
    ASSERT_TRUE(emulator_testing::waitFor([&] { return !Paste_Module_Zone::Add_Pending(); }));
    std::vector<ZoneSpec> six = zones(4);
    six.push_back(fifth);
    six.push_back(sixth);
    const QByteArray twice = multiImage("Split", six);
    EXPECT_EQ(multi().DATA, twice);
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{zoneSent(4, fifth, false), zoneSent(5, sixth, false),
                                                 baseSent("Split", twice)}));
    EXPECT_EQ(opened, QList<int>{5});

    holdMulti(zones(4));
    backend.clearSent();
    opened.clear();
    Paste_Module_Zone::Add_Multi_Zone(copy, open);
    Paste_Module_Layer::Remove_Zone(0);
    ASSERT_TRUE(emulator_testing::waitFor([&] { return !Paste_Module_Zone::Add_Pending(); }));
    std::vector<ZoneSpec> five = zones(4);
    five.push_back(fifth);
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{zoneSent(4, fifth, false), zoneRequest(1),
                                                 baseSent("Split", multiImage("Split", five))}));
    EXPECT_TRUE(opened.isEmpty()) << "the removal asks for zones of its own";
    EXPECT_TRUE(NewMLTModule::RecMLT_ON);

    // A quit meanwhile takes the edited multi away: the steps left find
    // nothing to send or show.
    NewMLTModule::RecMLT_ON = false;
    holdMulti(zones(4));
    Paste_Module_Zone::Add_Multi_Zone(copy, open);
    backend.clearSent();
    Program_Banks_Module::NQ4SET.reset();
    ASSERT_TRUE(emulator_testing::waitFor([&] { return !Paste_Module_Zone::Add_Pending(); }));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ZoneJobs, NoZonePastedOrAddedAndNoAddToSixteenZonesChangesOrSendsAnything)
{
    const QByteArray copy = zoneSection({.program = 900, .channel = 9}, false);
    const struct {
        const char* name;
        int zones;
        QByteArray block;
        QStringList messages;
    } cases[] = {
        {"49 bytes", 4, copy.left(49), {}},
        {"no whole zone", 4, copy.left(60), {}},
        {"16 zones", 16, copy, {"Cannot insert more zones!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        holdMulti(zones(c.zones));
        const QByteArray before = multi().DATA;
        backend.clearSent();
        dialogs.messages.clear();
        bool opened = false;
        EXPECT_EQ(Paste_Module_Zone::Add_Multi_Zone(c.block, [&](int) { opened = true; }), -1);
        if (c.block.size() < 50)
            Paste_Module_Zone::Paste_Zone_Fun_One(1, 1, c.block);
        EXPECT_EQ(multi().DATA, before);
        EXPECT_EQ(dialogs.messages, c.messages);
        EXPECT_FALSE(Paste_Module_Zone::Add_Pending());
        EXPECT_TRUE(backend.sent().isEmpty());
        EXPECT_FALSE(opened);
    }
}

TEST_F(ZoneJobs, EscapeEndsAJobAndLaterRepliesReachTheEditBufferOnly)
{
    const struct {
        const char* name;
        int kind, a, b;
    } jobs[] = {{"copy", RecMLT::CopyZone, 1, 0}, {"removal", RecMLT::RemoveZone, 1, 5}};
    for (const auto& job : jobs) {
        SCOPED_TRACE(job.name);
        holdMulti(zones(6));
        closed = 0;
        RecMLT::ShowMe(job.kind, job.a, job.b);
        ASSERT_TRUE(NewMLTModule::RecMLT_ON);

        EXPECT_FALSE(RecMLT::Event_KeyDown(QChar(u'a')));
        EXPECT_TRUE(NewMLTModule::RecMLT_ON) << "only Escape ends the job";
        EXPECT_FALSE(RecMLT::Event_KeyDown(QChar(27)));
        EXPECT_FALSE(NewMLTModule::RecMLT_ON);
        EXPECT_EQ(NQ4_MIDI_Declarations_Module::FIFO->RecType, RecKind::None);
        EXPECT_EQ(closed, 1);

        // The zone the job asked for arrives late: it is stored as itself,
        // moves nothing and goes on no clipboard.
        const ZoneSpec late{.program = 777, .channel = 12};
        backend.clearSent();
        Copy_Module::Copy_Zone.clear();
        receive(multiReply(2, 2, zoneData(late, false)));
        EXPECT_TRUE(backend.sent().isEmpty());
        EXPECT_TRUE(Copy_Module::Copy_Zone.isEmpty());
        std::vector<ZoneSpec> expected = zones(6);
        expected[2] = late;
        EXPECT_EQ(multi().DATA, multiImage("Split", expected));
    }
}

TEST_F(ZoneJobs, ABaseReplyDuringAJobIsTakenOrRefusedByItsLengthAndNeverMovesTheJob)
{
    holdMulti(zones(6));
    RecMLT::ShowMe(RecMLT::RemoveZone, 2, 5);
    const QByteArray waiting = multi().DATA;

    // A base of another tempo byte but the same zone count.
    QByteArray keyboard = multiImage("Other", zones(6));
    keyboard[30] = 0x42;
    const QByteArray base = nameField("Other") + MIDI_codec_Module::Data_Pack(keyboard.mid(23, 27));
    QByteArray tooLong = base;
    tooLong.insert(tooLong.size() - 1, QByteArray(7, '\x01'));

    backend.clearSent();
    statLines.clear();
    receive(multiReply(0, 0, tooLong));
    EXPECT_EQ(multi().DATA, waiting);
    EXPECT_TRUE(statLines.isEmpty());
    EXPECT_EQ(dialogs.messages.size(), 1) << "the lengths are reported";

    receive(multiReply(0, 0, base));
    EXPECT_EQ(multi().DATA.mid(23, 27), keyboard.mid(23, 27));
    EXPECT_EQ(multi().DATA.mid(369), waiting.mid(369)) << "the zones stay";
    EXPECT_EQ(statLines, QStringList{QStringLiteral("Received Multi Base...")});
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(RecMLT::Exchange_A, 2);
    EXPECT_TRUE(NewMLTModule::RecMLT_ON);
}

} // namespace
