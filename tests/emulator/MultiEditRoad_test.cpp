// The road of a multi between the editor and the keyboard over the virtual
// back end: the editor takes the keyboard's multi section by section, its
// zone, effects and tempo edits reach the keyboard's edit buffer, a whole
// multi sent back leaves the keyboard holding the editor's image, and a
// stored multi goes into the keyboard through the object transfer. The
// keyboard's image is the emulator's own, walked by its own rules.
#include "device/MultiImageFixture.h"
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"
#include "emulator/MultiImage.h"
#include "emulator/ObjectServer.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/ClockWin.h"
#include "device/DumpReq_Module.h"
#include "device/NRPN_Module.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "device/Write_Module.h"
#include "library/Paste_Module_Layer.h"
#include "library/Paste_Module_Zone.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "model/ObjMultiClass.h"
#include "multi/NewMLTModule.h"
#include "multi/New_SetupModule.h"
#include "support/ClearedNumbers.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using namespace rt9emu;
using emulator_testing::sameBytes;
using emulator_testing::waitFor;

constexpr int MultiObject = 155;

// Three zones: the first with a step-mode arpeggiator and an empty switch
// item, so the later zones lie where only a walk finds them.
QByteArray threeZones(bool newLayout, const QByteArray& name = "Road Multi")
{
    std::vector<multi_image::ZoneSpec> zones(3);
    zones[0].stepMode = true;
    zones[0].switchMark = 0x80;
    for (int z = 0; z < 3; ++z) {
        zones[std::size_t(z)].program = 100 + z;
        zones[std::size_t(z)].channel = z + 1;
        zones[std::size_t(z)].low = 12 * z;
    }
    QByteArray image = multi_image::multiImage(name, zones, newLayout);
    for (int i = 0; i < 20; ++i)   // base and effects bytes of their own
        image[26 + i] = char(i + 1);
    for (int i = 0; i < 300; ++i)
        image[(newLayout ? 68 : 50) + i] = char(i % 100);
    return image;
}

class MultiEditRoad : public ::testing::Test {
protected:
    // What is written here is below the question that clears it.
    StoreGate::Clearance cleared = cleared_numbers::All();

    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        New_SetupModule::Initialize_QVSSTP();
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        Write_Module::SendSpoolON = false;
        NRPN_Module::NRPN_1 = 0;
        emulator.attach(backend);
    }
    void TearDown() override
    {
        QCoreApplication::processEvents();
        if (ClockWin* clock = ClockWin::existing())
            clock->TimerRR->stop();
        QvSVirPRGCont::setChangeHandler(ParameterFamily::Multi, nullptr);
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        ObjectModule::I_O_I.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4OBJ.reset();
        Program_Banks_Module::NQ4SET.reset();
        MIDI_Module::setBackend(nullptr);
    }

    static MultiClass& edited() { return *Program_Banks_Module::NQ4SET; }
    const MultiImage& keyboardMulti() { return emulator.keyboard().multi(0); }
    // The editor's image as far as the keyboard's multi reaches.
    QByteArray editorPart() { return edited().DATA.left(keyboardMulti().used().size()); }
    // A received base leaves the editor's name bytes alone (the name is kept
    // beside the image): the images agree from byte 20 on, the names apart.
    ::testing::AssertionResult sameMultiButNameBytes()
    {
        if (edited().MultiName() != keyboardMulti().name().left(keyboardMulti().name().indexOf('\0')))
            return ::testing::AssertionFailure() << "the names differ";
        return sameBytes(editorPart().mid(20), keyboardMulti().used().mid(20));
    }

    // The editor asks for the base, the effects and every zone, one after
    // another as the replies come in.
    void receiveWholeMulti()
    {
        const MultiImage& held = keyboardMulti();
        DumpReq_Module::ASK_SETUP_BASE(0);
        ASSERT_TRUE(waitFor([&] { return edited().read_ZONE_COUNT() == held.zoneCount() && edited().MultiName() != ""; }));
        DumpReq_Module::ASK_SETUP_FX(0);
        const int fx = held.effectsAt();
        ASSERT_TRUE(waitFor([&] { return edited().DATA.mid(fx, held.effectsLength()) == held.effects(); }));
        for (int z = 0; z < held.zoneCount(); ++z) {
            DumpReq_Module::ASK_SETUP_ZONE(0, z);
            ASSERT_TRUE(waitFor([&] { return edited().EXPORT_ZONE(z) == held.zone(z); })) << "zone " << z;
        }
    }

    VirtualMidiBackend backend;
    Emulator emulator;
};

TEST_F(MultiEditRoad, EditorReceivesTheKeyboardsMultiByteForByte)
{
    for (const bool newLayout : {true, false}) {
        SCOPED_TRACE(newLayout ? "new layout" : "old layout");
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        emulator.putMulti(0, MultiImage(threeZones(newLayout)));
        receiveWholeMulti();
        EXPECT_EQ(edited().MultiName(), QByteArray("Road Multi"));
        EXPECT_EQ(edited().read_ZONE_COUNT(), 3);
        EXPECT_TRUE(sameMultiButNameBytes());
    }
}

TEST_F(MultiEditRoad, ZoneEffectsAndTempoEditsReachTheKeyboardsEditBuffer)
{
    // Zone 3 with controller and switch items.
    MultiImage start(threeZones(true));
    ASSERT_TRUE(start.takeZone(2, MultiImage::itemZone(true)));
    const QByteArray image = start.used();
    emulator.putMulti(0, start);
    receiveWholeMulti();
    const int tempoBefore = *keyboardMulti().tempo();

    // Zone page entries, as the page puts them: the MIDI bank of zone 2 and
    // the lowest key of zone 3.
    New_SetupModule::MLT_ZONE[New_SetupModule::MidiBankId].PutValue(0, 1, 2048);
    New_SetupModule::MLT_ZONE[New_SetupModule::KeyZoneLowId].PutValue(0, 2, 40);
    // The scale of zone 3's second controller and the eighth key of its
    // first switch, items the keyboard finds by walking past the ones before.
    ASSERT_TRUE(edited().w_MULTI_PAR_VALUE(7, 2, 12, 300));
    edited().Upd_Zone(2, 12, 300, 2, 1, 1);
    ASSERT_TRUE(edited().w_MULTI_PAR_VALUE(39, 2, 17, 60));
    edited().Upd_Zone(2, 17, 60, 3, 0, 28);
    // The riff of zone 1: its song, and a fixed tempo the page keeps in
    // hundredths and sends in whole beats.
    ASSERT_TRUE(edited().w_MULTI_PAR_VALUE(35, 0, 260, 2560));
    edited().Upd_Zone(0, 260, 2560, 6, 0, 1);
    ASSERT_TRUE(edited().w_MULTI_PAR_VALUE(35, 0, 276, 12000));
    edited().Upd_Zone(0, 276, 12000, 6, 0, 14);
    // An AUX 1 send level and an override switch of the effects page.
    ASSERT_TRUE(edited().w_MULTI_PAR_VALUE(17, 0, 3303, 80));
    edited().UpdFX(2 * 3303 - 6566, 80);
    ASSERT_TRUE(edited().w_MULTI_PAR_VALUE(31, 0, 3169, 1));
    edited().UpdFX(169, 1);
    // The tempo: whole beats, then hundredths.
    ASSERT_TRUE(edited().w_MULTI_PAR_VALUE(4, 0, 1025, 96));
    edited().SendCommand(1025, 96);
    ASSERT_TRUE(edited().w_MULTI_PAR_VALUE(4, 0, 1027, 25));
    edited().SendCommand(1027, 25);

    ASSERT_TRUE(waitFor([&] { return keyboardMulti().tempo() == 9625; }));
    EXPECT_NE(tempoBefore, 9625);
    EXPECT_EQ(edited().read_ZONE_Common_MIDI_Bank(1), 2048);
    EXPECT_EQ(edited().read_ZONE_Common_Key_Zone_Low(2), 40);
    EXPECT_EQ(edited().read_FX_AUX_1_Lev(3), 80);
    EXPECT_EQ(edited().read_FX_Override_2_Yes(), 1);
    EXPECT_TRUE(sameMultiButNameBytes());
    // Each edit is in the keyboard's multi, and nothing else changed there.
    QByteArray expected = image;
    const QList<MultiImage::Zone> zones = keyboardMulti().zones();
    expected.replace(zones[1].at + 11, 2, QByteArray("\x08\x00", 2));
    expected[zones[2].at + 18] = 40;
    expected.replace(zones[2].at + 46 + 14, 2, QByteArray("\x01\x2c", 2));
    expected[zones[2].at + 107 + 53] = 60;
    expected.replace(68 + 34 + 6, 2, QByteArray("\x00\x50", 2));
    expected[68 + 235] = 1;
    expected.replace(zones[0].arpAt + 16, 2, QByteArray("\x25\x99", 2));
    expected.replace(zones[0].riffAt + 3, 4, QByteArray("\x00\x00\x0a\x00", 4));
    expected.replace(zones[0].riffAt + 19, 2, QByteArray("\x2e\xe0", 2));
    EXPECT_TRUE(sameBytes(keyboardMulti().used(), expected));
}

TEST_F(MultiEditRoad, CurrentZoneRequestBringsTheZoneChangedOnTheKeyboard)
{
    emulator.putMulti(0, MultiImage(threeZones(false)));
    receiveWholeMulti();
    // A front-panel edit on the keyboard: zone 2's lowest key and highest velocity.
    emulator.keyboard().multi(0).applyParameter(5, 1, 0, 0, 15, 50);
    emulator.keyboard().multi(0).applyParameter(5, 1, 1, 0, 3, 100);
    const QByteArray changed = *keyboardMulti().zone(1);
    Declaration_Module::CUR_Zone = 1;
    edited().Request_Current_Zone();
    Declaration_Module::CUR_Zone = 0;
    ASSERT_TRUE(waitFor([&] { return edited().EXPORT_ZONE(1) == changed; }));
    EXPECT_EQ(edited().read_ZONE_Common_Key_Zone_Low(1), 50);
    EXPECT_TRUE(sameMultiButNameBytes());
}

// An edit buffer that never held a multi asks, as the multi editor does,
// for the base and a zone: the zone cannot be placed before the effects and
// the zones ahead of it, so these are asked for and the zone again, and it
// lands. When the keyboard leaves the effects unanswered, the zone is asked
// again only once.
TEST_F(MultiEditRoad, AZoneAnEmptyEditBufferCannotPlaceBringsWhatLiesBeforeIt)
{
    const QByteArray image = threeZones(true);
    const auto zoneRequests = [&](int zone) {
        int n = 0;
        for (const wire::Dump& dump : wire::dumpsAmong(emulator.received))
            n += dump.opcode == wire::Request && dump.address.type == 11 && dump.address.part == 2
                 && dump.address.index == zone;
        return n;
    };
    const auto zoneReplies = [&] {
        int n = 0;
        for (const wire::Dump& dump : wire::dumpsAmong(emulator.replied))
            n += dump.address.type == 11 && dump.address.part == 2;
        return n;
    };
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "the keyboard answers" : "the effects reply is lost");
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        emulator.received.clear();
        emulator.replied.clear();
        emulator.putMulti(0, MultiImage(image));
        DumpReq_Module::ASK_SETUP_BASE(0);
        ASSERT_TRUE(waitFor([&] { return edited().read_ZONE_COUNT() == 3; }));
        // The answer to what the first zone reply asks for first, the
        // effects, is lost.
        QMetaObject::Connection lose;
        if (!answered)
            lose = QObject::connect(&emulator, &Emulator::replySent, [&] {
                emulator.faults.dropNextReply = true;
                QObject::disconnect(lose);
            });
        DumpReq_Module::ASK_SETUP_ZONE(0, 2);
        if (answered) {
            ASSERT_TRUE(waitFor([&] { return edited().EXPORT_ZONE(2) == keyboardMulti().zone(2); }));
            EXPECT_TRUE(sameMultiButNameBytes());
        } else {
            ASSERT_TRUE(waitFor([&] { return zoneReplies() == 4; }));
            QCoreApplication::processEvents();
            EXPECT_TRUE(edited().EXPORT_ZONE(2).isEmpty());
        }
        EXPECT_EQ(zoneRequests(2), 2);
        EXPECT_EQ(zoneRequests(0), 1);
        EXPECT_EQ(zoneRequests(1), 1);
    }
}

TEST_F(MultiEditRoad, WholeMultiSentLeavesTheKeyboardHoldingTheEditorsImage)
{
    struct Case {
        const char* what;
        bool newLayout;
        int keyboardZones;
    };
    // The new layout's base does not carry the zone count, so there the
    // keyboard starts with fewer zones and counts the ones appended; the old
    // layout's base sets the count and drops the keyboard's extra zones.
    const Case cases[] = {{"new layout, keyboard with one zone", true, 1}, {"old layout, keyboard with five zones", false, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emulator.putMulti(0, MultiImage::blank(c.newLayout, "Keyboard's", c.keyboardZones));
        edited().OBJ_Set_Multi_Data(threeZones(c.newLayout, "Editor's"));
        edited().Send(0, true);
        ASSERT_TRUE(waitFor([] { return !Write_Module::SendSpoolON; }));
        EXPECT_EQ(keyboardMulti().zoneCount(), 3);
        EXPECT_TRUE(sameBytes(editorPart(), keyboardMulti().used()));
    }
}

// The removal job moves each later zone down through the keyboard's own edit
// buffer and ends with the base, which carries the zone count (at 49 in the
// old layout, at 67 in the new layout's longer base): both multis end one
// zone shorter, the same zones in the same places, each moved zone with its
// own channel.
TEST_F(MultiEditRoad, RemovingAZoneLeavesBothWithTheSameZones)
{
    for (const bool newLayout : {false, true}) {
        SCOPED_TRACE(newLayout ? "new layout" : "old layout");
        MultiImage six = MultiImage::blank(newLayout, "Six Zones", 6);
        // A longer zone among the moved ones, so each later zone lands at a
        // new place.
        ASSERT_TRUE(six.takeZone(3, MultiImage::itemZone(newLayout)));
        emulator.putMulti(0, six);
        receiveWholeMulti();
        const QList<QByteArray> kept = {*six.zone(0), *six.zone(1), *six.zone(3), *six.zone(4), *six.zone(5)};
        // The zone shown is not one that moves: its channel must reach none.
        Declaration_Module::CUR_Zone = 1;

        Paste_Module_Layer::Remove_Zone(2);
        ASSERT_TRUE(NewMLTModule::RecMLT_ON);
        ASSERT_TRUE(waitFor([] { return !NewMLTModule::RecMLT_ON; }));
        Declaration_Module::CUR_Zone = 0;
        ASSERT_TRUE(waitFor([&] { return keyboardMulti().zoneCount() == 5; }));

        EXPECT_EQ(edited().read_ZONE_COUNT(), 5);
        for (int z = 0; z < 5; ++z) {
            EXPECT_EQ(keyboardMulti().zone(z), kept[z]) << "keyboard zone " << z;
            EXPECT_EQ(edited().EXPORT_ZONE(z), kept[z]) << "editor zone " << z;
        }
        EXPECT_EQ(keyboardMulti().zone(5), std::nullopt);
        EXPECT_TRUE(sameMultiButNameBytes());
    }
}

// A zone pasted over another brings its sounds and its program, but the zone
// pasted over goes on playing on its own channel: the keyboard takes the zone,
// then that channel back and the program assignment with its bank and number
// in the bank, and ends holding what the editor holds.
TEST_F(MultiEditRoad, PastedZoneKeepsTheTargetsChannelAndAssignsItsProgram)
{
    for (const bool newLayout : {false, true}) {
        SCOPED_TRACE(newLayout ? "new layout" : "old layout");
        emulator.putMulti(0, MultiImage(threeZones(newLayout)));
        receiveWholeMulti();
        const QByteArray source =
            multi_image::zoneSection({.program = 1025, .low = 40, .high = 50, .channel = 9}, newLayout);
        Declaration_Module::CUR_Zone = 2;
        emulator.keyboard().parameters.clear();

        Paste_Module_Zone::Paste_Zone_Fun_One(2, 1, source);
        Declaration_Module::CUR_Zone = 0;
        using Address = KeyboardState::ParameterAddress;
        const auto zoneEntry = [](int parameter) { return Address{0, 5, 2, 0, 0, parameter}; };
        ASSERT_TRUE(waitFor([&] { return emulator.keyboard().parameters.contains(zoneEntry(14)); }));

        // The zone's own channel 3, the bank 8 and number 1 in the bank of
        // program 1025, then the program itself.
        const auto& sent = emulator.keyboard().parameters;
        EXPECT_EQ(sent.value(zoneEntry(1), -1), 3);
        EXPECT_EQ(sent.value(zoneEntry(8), -1), 8);
        EXPECT_EQ(sent.value(zoneEntry(9), -1), 0) << "the keyboard counts in the bank from 0";
        EXPECT_EQ(sent.value(zoneEntry(14), -1), 1025);
        const std::optional<QByteArray> held = keyboardMulti().zone(2);
        ASSERT_TRUE(held.has_value());
        EXPECT_EQ(held->at(3), 3) << "the zone pasted over keeps its channel";
        EXPECT_EQ(keyboardMulti().zone(2)->mid(18, 2), QByteArray("\x28\x32", 2)) << "the pasted key range";
        EXPECT_EQ(keyboardMulti().zone(0)->at(3), 1);
        EXPECT_EQ(edited().read_ZONE_Common_Channel(2), 3);
        EXPECT_EQ(edited().read_ZONE_Common_Program(2), 1025);
        EXPECT_TRUE(sameMultiButNameBytes());
    }
}

TEST_F(MultiEditRoad, StoredMultiGoesIntoTheKeyboardAsObject155)
{
    ObjMultiClass stored;
    stored.DATA = threeZones(true, "Stored");
    stored.Spool_Object(42, false);
    Write_Module::SendSpool->Start(SpoolClass::Small);
    ASSERT_TRUE(waitFor([] { return !Write_Module::SendSpoolON; }));
    EXPECT_TRUE(sameBytes(stored.DATA, emulator.objects().get(MultiObject, 42)));
    EXPECT_TRUE(sameBytes(stored.DATA, emulator.keyboard().multi(42).used()));
}

} // namespace
