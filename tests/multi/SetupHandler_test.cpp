// Every kind of multi edit: what the change handler keeps in the edited multi
// and the parameter messages and requests the keyboard receives.
#include "device/ControlRuns.h"
#include "device/DeviceWire.h"
#include "emulator/EmulatorTesting.h"
#include "multi/MultiEditFixture.h"

#include "multi/SetupEQTimer.h"

namespace {

using namespace ControlRuns;

// A dump request as asControls shows it: the bytes after the header.
std::string request(const char* afterHeader)
{
    const QByteArray m = device_wire::Header + QByteArray::fromHex(afterHeader);
    return "not a control change: " + m.toHex(' ').toStdString();
}

class SetupHandler : public MultiEditFixture {
protected:
    SetupHandler() : MultiEditFixture(6) {}
    void SetUp() override
    {
        MultiEditFixture::SetUp();
        // The riff addresses the handler reads from the riff table besides
        // the edited entry's own.
        for (const auto& [id, parameter] : {std::pair{276, 14}, {277, 15}, {281, 17}, {282, 18}, {285, 19}, {286, 20}})
            New_SetupModule::MLT_RIFF[id].SetCont(id, QStringLiteral("riff"), -2, 400, ParameterFamily::Multi,
                                                  SetupGroup::Riff, 6, 0, parameter, 0);
    }

    // An edit as a multi control makes it, from a whole address and an
    // unchanged flag.
    void edit(int group, int zone, int id, int value, int segment = 0, int instance = 0, int parameter = 0)
    {
        QvSVirPRGCont control = entry(group, id, -30000, 30000, 0, segment, instance, parameter);
        freshStart();
        New_SetupModule::STP_ValueChanged(control, zone, id, value);
    }
};

TEST_F(SetupHandler, EachGroupStoresAndSendsItsEdit)
{
    using namespace SetupGroup;
    struct Address {
        int segment = 0, instance = 0, parameter = 0;
    };
    struct Read {
        int group = 0, id = -1, value = 0; // id -1: the image stays as it was
    };
    const struct {
        const char* name;
        int group, zone, id, value;
        Address address;
        Controls sent;
        Read stored;
        bool changed = true;
    } cases[] = {
        // Zone page: program numbers count from 1 here and from 0 on the
        // keyboard, 0 being "none".
        {"MIDI Program 0 of zone 2", Zone, 2, 12, 0, {0, 0, 9}, full(0, 5, 2, 0, 0, 9, 255), {Zone, 12, 0}},
        {"MIDI Program 5", Zone, 1, 12, 5, {0, 0, 9}, full(0, 5, 1, 0, 0, 9, 4), {Zone, 12, 5}},
        {"channel", Zone, 1, 3, 7, {0, 0, 1}, full(0, 5, 1, 0, 0, 1, 7), {Zone, 3, 7}},
        {"zone active asks for the zone", Zone, 1, 2, 2, {0, 0, 0},
         full(0, 5, 1, 0, 0, 0, 2) + Controls{request("0b000000020100f7")}, {Zone, 2, 2}},
        {"program assign: bank, number in bank, then the program", Zone, 1, 93, 130, {0, 0, 14},
         full(0, 5, 1, 0, 0, 8, 1) + tail(0, 9, 1) + tail(0, 14, 130), {Zone, 12, 2}},
        {"velocity offset", Zone, 0, 33, -20, {1, 0, 1}, full(0, 5, 0, 1, 0, 1, -20), {Zone, 33, -20}},
        // Controllers and switches: the entry's own address, the zone. These
        // zones have no items, so nothing is stored, yet the keyboard's own
        // zone has them.
        {"wheel scale", Wheels, 0, 2, 50, {2, 0, 1}, full(0, 5, 0, 2, 0, 1, 50)},
        {"key switch chord key", Keys, 3, 1812, 60, {3, 18, 23}, full(0, 5, 3, 3, 18, 23, 60)},
        // Riff: the tempo field keeps a source below 20, else the tempo in
        // hundredths; the keyboard takes whole beats.
        {"riff tempo 133 bpm", Riff, 0, 292, 133, {6, 0, 14}, full(0, 5, 0, 6, 0, 14, 133), {Riff, 276, 13300}},
        {"riff tempo mode BPM", Riff, 0, 276, 1, {6, 0, 14}, full(0, 5, 0, 6, 0, 14, 120) + tail(0, 15, 0),
         {Riff, 276, 12000}},
        {"riff tempo mode MULTI", Riff, 1, 276, -1, {6, 0, 14}, full(0, 5, 1, 6, 0, 14, -1), {Riff, 276, -1}},
        {"riff song", Riff, 2, 260, 77, {6, 0, 1}, full(0, 5, 2, 6, 0, 1, 77), {Riff, 260, 77}},
        // Multi-wide settings, whatever zone the page passed.
        {"clock source internal sets 120", Tempo, 3, 1026, 0, {}, full(0, 5, 0, 5, 0, 24, 120), {Tempo, 1025, 120}},
        {"clock source external sends tempo 0", Tempo, 0, 1026, 1, {}, full(0, 5, 0, 5, 0, 24, 0),
         {Tempo, 1026, 1}},
        {"tempo", Tempo, 0, 1025, 90, {}, full(0, 5, 0, 5, 0, 24, 90), {Tempo, 1025, 90}},
        {"tempo hundredths", Tempo, 0, 1027, 45, {}, full(0, 5, 0, 5, 0, 25, 45), {Tempo, 1027, 45}},
        {"AUX FX channel", Base, 4, 1022, 3, {}, full(0, 4, 0, 0, 0, 9, 3), {Base, 1022, 3}},
        {"mutes", Base, 0, 1016, 1, {}, full(0, 4, 0, 0, 0, 3, 1), {Base, 1016, 1}},
        // Effects: page 6, the FX channel in the id.
        {"aux 1 level of zone 5", Aux1Level, 0, 3305, 80, {}, full(0, 6, 0, 1, 5, 2, 80), {Aux1Level, 3305, 80}},
        {"aux 2 level", Aux2Level, 0, 3400, -1, {}, full(0, 6, 0, 1, 0, 3, -1), {Aux2Level, 3400, -1}},
        {"aux 1 route", Aux1Route, 0, 3115, 2, {}, full(0, 6, 0, 1, 15, 4, 2), {Aux1Route, 3115, 2}},
        {"aux 2 route", Aux2Route, 0, 3202, 1, {}, full(0, 6, 0, 1, 2, 5, 1), {Aux2Route, 3202, 1}},
        {"aux 1 override on", Aux1Override, 0, 3167, 1, {}, full(0, 6, 0, 0, 0, 2, 1), {Aux1Override, 3167, 1}},
        {"aux 2 override output", Aux2OverrideOutput, 0, 3173, 2, {}, full(0, 6, 0, 0, 0, 5, 2),
         {Aux2OverrideOutput, 3173, 2}},
        {"effect output is sent only", FXOutput, 0, 3703, 2, {}, full(0, 6, 0, 1, 3, 6, 2)},
        {"allocation: sent, then the effects block asked for", FXAllocation, 0, 3002, 1, {},
         full(0, 6, 0, 1, 2, 0, 1) + Controls{request("0b000000010000f7")}},
        // No message of their own.
        {"EQ gain", EQ, 0, 2191, 5, {}, {}},
        {"compressor ratio", Compressor, 0, 2241, 5, {}, {}},
        {"group 15", FXUnused1, 0, 3502, 1, {}, {}},
        {"group 21", FXUnused2, 0, 3602, 1, {}, {}},
        {"group 1", None, 0, 7, 1, {}, {}},
    };
    // Filling controls does not hold multi edits back.
    Declaration_Module::GONOT = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = multi().DATA;
        edit(c.group, c.zone, c.id, c.value, c.address.segment, c.address.instance, c.address.parameter);
        EXPECT_EQ(asControls(keyboard.sent()), c.sent);
        if (c.stored.id < 0)
            EXPECT_EQ(multi().DATA, before);
        else
            EXPECT_EQ(multi().r_MULTI_PAR_VALUE(c.stored.group, c.zone, c.stored.id), c.stored.value);
        EXPECT_EQ(Win_Manage_Module::SetupHasChanged, c.changed);
    }
}

// A key switch's "Key" and "Do" have no bytes in the image: the edit is kept
// beside it, where the page reads it back, and goes out at its entry's
// address.
TEST_F(SetupHandler, KeySwitchKeyAndDoAreKeptBesideTheImage)
{
    using namespace SetupGroup;
    const struct {
        const char* name;
        int zone, id, value;
        int instance, parameter;
        Controls sent;
    } cases[] = {
        {"Key of key switch 1 in zone 4", 3, 1808, 61, 18, 19, full(0, 5, 3, 3, 18, 19, 61)},
        {"Do of key switch 12 in zone 3", 2, 2909, 1, 29, 18, full(0, 5, 2, 3, 29, 18, 1)},
    };
    const QByteArray before = multi().DATA;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        edit(Keys, c.zone, c.id, c.value, 3, c.instance, c.parameter);
        EXPECT_EQ(asControls(keyboard.sent()), c.sent);
        EXPECT_EQ(multi().DATA, before);
        EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
    }
    for (const auto& c : cases)
        EXPECT_EQ(multi().r_MULTI_PAR_VALUE(Keys, c.zone, c.id), c.value) << c.name;
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(Keys, 2, 1808), 0) << "another zone's key switch";
}

// The keyboard has no message for the multi's EQ and compressor: an old-layout
// multi keeps an edit in its effects section, and a run of edits goes out as
// one effects block a moment after the last. A new-layout multi has no known
// place for them: it keeps and sends nothing.
TEST_F(SetupHandler, EQAndCompressorEditsGoOutAsOneEffectsBlock)
{
    using namespace SetupGroup;
    for (const bool newLayout : {false, true}) {
        SCOPED_TRACE(newLayout ? "new layout" : "old layout");
        multi().DATA = multi_image::multiImage("Edited", std::vector<multi_image::ZoneSpec>(6), newLayout);
        const QByteArray before = multi().DATA;
        edit(EQ, 0, 2191, -12);
        edit(Compressor, 0, 2241, 89);
        edit(EQCompBar, 0, 2284, 1);
        EXPECT_TRUE(keyboard.sent().isEmpty()) << "no message of their own";
        EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
        if (newLayout) {
            EXPECT_FALSE(SetupEQTimer::TimerEQ.timer()->isActive());
            EXPECT_EQ(multi().DATA, before);
            continue;
        }
        EXPECT_EQ(multi().r_MULTI_PAR_VALUE(EQ, 0, 2191), -12);
        EXPECT_EQ(multi().r_MULTI_PAR_VALUE(Compressor, 0, 2241), 89);
        EXPECT_EQ(multi().r_MULTI_PAR_VALUE(EQCompBar, 0, 2284), 1);
        ASSERT_TRUE(emulator_testing::waitFor([] { return !SetupEQTimer::TimerEQ.timer()->isActive(); }));
        EXPECT_EQ(keyboard.sent(), QList<QByteArray>{device_wire::dumpReply(11, 0, 0, 1, 0, 1, multi().PackFX())});
    }
}

// The riff page edits a position one part at a time; the other two parts are
// the stored position's, and the position goes out in halves of 8192.
TEST_F(SetupHandler, RiffStartAndStopPartsMoveTheStoredPosition)
{
    const struct {
        const char* name;
        int id;
        int before; // the stored position the part edits
        int value;
        int position;
        Controls sent;
    } cases[] = {
        {"start bar 3 of beat 2 fraction 100", 250, 960 + 100, 3, 8740, full(0, 5, 1, 6, 0, 17, 1) + tail(0, 18, 548)},
        {"start beat 1 of bar 1", 251, 960, 1, 0, full(0, 5, 1, 6, 0, 17, 0) + tail(0, 18, 0)},
        {"start fraction at bar 4", 252, 3 * 3840, 0, 11520, full(0, 5, 1, 6, 0, 17, 1) + tail(0, 18, 3328)},
        {"stop fraction 959 at bar 100 beat 4", 255, 99 * 3840 + 3 * 960, 959, 383999,
         full(0, 5, 1, 6, 0, 19, 46) + tail(0, 20, 7167)},
        {"stop bar", 253, 480, 2, 3840 + 480, full(0, 5, 1, 6, 0, 19, 0) + tail(0, 20, 4320)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int positionId = c.id < 253 ? 281 : 285;
        multi().w_MULTI_PAR_VALUE(SetupGroup::Riff, 1, positionId, c.before);
        edit(SetupGroup::Riff, 1, c.id, c.value);
        EXPECT_EQ(asControls(keyboard.sent()), c.sent);
        EXPECT_EQ(multi().r_MULTI_PAR_VALUE(SetupGroup::Riff, 1, positionId), c.position);
        EXPECT_EQ(multi().r_MULTI_PAR_VALUE(SetupGroup::Riff, 1, c.id), c.value);
        // A position edit is the riff page's own bookkeeping.
        EXPECT_FALSE(Win_Manage_Module::SetupHasChanged);
    }
}

// A start from bar 99 on would put the lowest stop bar past the last bar and
// leave the stop with no value to take.
TEST_F(SetupHandler, LowestStopBarFollowsTheStartAndStaysInRange)
{
    auto& stopBar = New_SetupModule::MLT_RIFF[New_SetupModule::RiffStopBarId];
    stopBar.SetCont(253, QStringLiteral("Riff Stop MS"), 1, 100, ParameterFamily::Multi, SetupGroup::Riff, 0, 0, 0, 0);
    for (const auto& [startBar, lowest] : {std::pair{1, 3}, {50, 52}, {98, 100}, {99, 100}, {100, 100}}) {
        SCOPED_TRACE(startBar);
        edit(SetupGroup::Riff, 0, New_SetupModule::RiffStartBarId, startBar);
        EXPECT_EQ(stopBar.Min, lowest);
        EXPECT_LE(stopBar.Min, stopBar.Max);
    }
}

// The riff tempo field holds the whole tempo: a later whole-multi send and
// the page both see what was edited last.
TEST_F(SetupHandler, RiffTempoKeepsBeatsAndHundredthsTogether)
{
    using SetupGroup::Riff;
    const auto field = [] { return multi().r_MULTI_PAR_VALUE(Riff, 0, 276); };
    edit(Riff, 0, 276, 1, 6, 0, 14);
    EXPECT_EQ(field(), 12000);
    edit(Riff, 0, 277, 25, 6, 0, 15);
    EXPECT_EQ(field(), 12025);
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 5, 0, 6, 0, 15, 25));
    edit(Riff, 0, 292, 140, 6, 0, 14);
    EXPECT_EQ(field(), 14025);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(Riff, 0, 292), 140);
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 5, 0, 6, 0, 14, 140));
    // A tempo source has no hundredths to keep.
    edit(Riff, 0, 276, 0, 6, 0, 14);
    edit(Riff, 0, 277, 40, 6, 0, 15);
    EXPECT_EQ(field(), 0);
}

// The song chooser puts a riff's song into the riff table's entry: it is kept
// in the zone's riff and reaches the keyboard at that entry's address.
TEST_F(SetupHandler, RiffSongPutIntoItsEntryIsStoredAndSent)
{
    const QvSVirPRGCont& song = New_SetupModule::MLT_RIFF[260];
    freshStart();
    New_SetupModule::MLT_RIFF[260].PutValue(0, 4, 1234);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(SetupGroup::Riff, 4, 260), 1234);
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 5, 4, song.NRPN_s, song.NRPN_i, song.NRPN_p, 1234));
    EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
}

TEST_F(SetupHandler, ChannelIsStoredInTheZoneAndSentOnce)
{
    edit(SetupGroup::Zone, 2, New_SetupModule::ZoneChannelId, 12, 0, 0, 1);
    EXPECT_EQ(asControls(keyboard.sent()), full(0, 5, 2, 0, 0, 1, 12));
    EXPECT_EQ(multi().read_ZONE_Common_Channel(2), 12);
}

TEST_F(SetupHandler, MouseHooksChangeNothing)
{
    const QByteArray before = multi().DATA;
    QvSVirPRGCont& program = New_SetupModule::MLT_ZONE[New_SetupModule::MidiProgramId];
    freshStart();
    New_SetupModule::STP_Par_MouseUp(program, 0, program.xIndex, 3);
    New_SetupModule::STP_RightClick(program, 0, program.xIndex);
    New_SetupModule::FinishMakeNRPNS();
    EXPECT_EQ(multi().DATA, before);
    EXPECT_TRUE(keyboard.sent().isEmpty());
    EXPECT_FALSE(Win_Manage_Module::SetupHasChanged);
}

} // namespace
