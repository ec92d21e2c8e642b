// The zone page's key and velocity range and channel entries: a value put
// into one is stored in that zone of the edited multi and sent as the zone's
// parameter message, or, where the edited multi cannot hold it, goes nowhere.
#include "device/ControlRuns.h"
#include "device/MultiImageFixture.h"

#include "device/NRPN_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "midi/MIDI_Module.h"
#include "model/MultiClass.h"
#include "model/MultiZones.h"
#include "multi/New_SetupModule.h"
#include "multi/SetupRows.h"
#include "multi/Setup_Module.h"
#include "platform/VirtualMidiBackend.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

using namespace ControlRuns;

class ZoneEntries : public ::testing::Test {
protected:
    void SetUp() override
    {
        New_SetupModule::Initialize_QVSSTP();
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        ASSERT_TRUE(keyboard.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&keyboard);
        Win_Manage_Module::SetupHasChanged = false;
    }
    void TearDown() override
    {
        MIDI_Module::setBackend(nullptr);
        QvSVirPRGCont::setChangeHandler(ParameterFamily::Multi, nullptr);
        Program_Banks_Module::NQ4SET.reset();
        Win_Manage_Module::SetupHasChanged = false;
    }

    // Three zones, the first with a switch item and step rows, so that the
    // later ones lie where only a walk finds them.
    static QByteArray threeZones(bool newLayout)
    {
        std::vector<multi_image::ZoneSpec> zones(3);
        zones[0].stepMode = true;
        zones[0].switchMark = 0x80;
        const QByteArray image = multi_image::multiImage("Zones", zones, newLayout);
        EXPECT_EQ(MultiZones::Walk(image, MultiZones::Rules::EditBuffer).size(), 3);
        return image;
    }

    // Puts value into the entry as the zone page would, starting from a whole
    // address and an unchanged flag.
    void put(int id, int zone, int value)
    {
        NRPN_Module::NRPN_1 = 0;
        keyboard.clearSent();
        Win_Manage_Module::SetupHasChanged = false;
        New_SetupModule::MLT_ZONE[id].PutValue(0, zone, value);
    }

    static MultiClass& multi() { return *Program_Banks_Module::NQ4SET; }

    VirtualMidiBackend keyboard;
};

TEST_F(ZoneEntries, ValueIsStoredInTheZoneAndSentAsItsParameterMessage)
{
    const struct {
        const char* name;
        bool newLayout;
        int id;
        int zone;
        int value;
        int position; // in the zone's common block
        Controls sent;
    } cases[] = {
        {"key low, first zone", true, 17, 0, 40, 18, full(0, 5, 0, 0, 0, 15, 40)},
        {"key high, zone behind a longer one", true, 18, 2, 100, 19, full(0, 5, 2, 0, 0, 16, 100)},
        {"velocity low at 0", true, 34, 1, 0, 31, full(0, 5, 1, 1, 0, 2, 0)},
        {"velocity high at 127", true, 35, 1, 127, 32, full(0, 5, 1, 1, 0, 3, 127)},
        {"key low, old layout", false, 17, 1, 60, 18, full(0, 5, 1, 0, 0, 15, 60)},
        {"velocity high, old layout", false, 35, 2, 90, 32, full(0, 5, 2, 1, 0, 3, 90)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = threeZones(c.newLayout);
        multi().DATA = before;
        put(c.id, c.zone, c.value);

        const QList<MultiZones::Zone> zones = MultiZones::Walk(before, MultiZones::Rules::EditBuffer);
        ASSERT_LT(c.zone, zones.size());
        QByteArray expected = before;
        expected[zones[c.zone].offset + c.position] = char(c.value);
        EXPECT_EQ(multi().DATA, expected);
        EXPECT_EQ(multi().r_MULTI_PAR_VALUE(ParameterFamily::ZoneGroup, c.zone, c.id), c.value);
        EXPECT_EQ(asControls(keyboard.sent()), c.sent);
        EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
    }
}

// Sending what the edited multi did not take would leave the keyboard and
// the editor disagreeing about the zone.
TEST_F(ZoneEntries, ValueTheEditedMultiCannotHoldGoesNowhere)
{
    const struct {
        const char* name;
        QByteArray image;
        int zone;
        int value;
    } cases[] = {
        {"zone past the last one", threeZones(true), 3, 40},
        {"no zone before the first", threeZones(true), -1, 40},
        {"empty edit buffer", QByteArray(), 0, 40},
        {"value past the range", threeZones(true), 1, 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        multi().DATA = c.image;
        for (int id : {New_SetupModule::KeyZoneLowId, New_SetupModule::VelocityHighId}) {
            put(id, c.zone, c.value);
            EXPECT_EQ(multi().DATA, c.image) << id;
            EXPECT_EQ(asControls(keyboard.sent()), Controls{}) << id;
            EXPECT_FALSE(Win_Manage_Module::SetupHasChanged) << id;
        }
    }
}

// The keyboard's acknowledgement of a zone channel change sets the channel
// through the zone page's "Channel" entry, exactly as the user would.
TEST_F(ZoneEntries, ZoneChannelIsSetAsAnEditOfTheChannelEntry)
{
    // The entry as the zone table defines it.
    static constexpr SetupRow ChannelRow[] = {{3, "Channel", 1, 16, ParameterFamily::ZoneGroup, 0, 0, 1, 2}};
    SetupRows::SetUpAddressed(New_SetupModule::MLT_ZONE, ChannelRow);
    const QByteArray before = threeZones(true);
    const QList<MultiZones::Zone> zones = MultiZones::Walk(before, MultiZones::Rules::EditBuffer);
    const struct {
        int zone;
        int channel;
        bool taken;
    } cases[] = {
        {1, 5, true}, {2, 16, true}, {0, 1, true},
        {1, 0, false}, {1, 17, false}, {1, -1, false}, {1, INT_MIN, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << c.zone << ", channel " << c.channel);
        multi().DATA = before;
        NRPN_Module::NRPN_1 = 0;
        keyboard.clearSent();
        Win_Manage_Module::SetupHasChanged = false;
        Setup_Module::Set_Zone_Channel(c.zone, c.channel);

        QByteArray expected = before;
        if (c.taken)
            expected[zones[c.zone].offset + 3] = char(c.channel);
        EXPECT_EQ(multi().DATA, expected);
        EXPECT_EQ(asControls(keyboard.sent()), c.taken ? full(0, 5, c.zone, 0, 0, 1, c.channel) : Controls{});
        EXPECT_EQ(Win_Manage_Module::SetupHasChanged, c.taken);
    }
}

} // namespace
