/*
 * Rebuilds the table of program-common entries before each test and compares the result with
 * definitions written out by hand. Sampled entries run through one parameterised check of range,
 * place and look; plain loops then cover which ids exist, the message addresses of the extra
 * parameters, and more entries by caption, range, group and knob. The last two tests spoil shared
 * state, namely the send limits, the active control and the virtual-parameter tables, and call
 * Initialize_QVSCOM a second time to show that it resets them.
 */
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Limits.h"
#include "program/VP_Module.h"

#include "controls/ParameterFamily.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace New_ProgramModule;

class CommonTable : public ::testing::Test {
protected:
    void SetUp() override { Initialize_QVSCOM(); }
    // For a missing id this records a failure and returns a default-made entry, so the test goes
    // on to its other checks instead of reading through null. That entry is static because the
    // result is a reference.
    static const QvSVirPRGCont& entry(int id)
    {
        const QvSVirPRGCont* e = CommonEntry(id);
        EXPECT_NE(e, nullptr) << "no entry " << id;
        static const QvSVirPRGCont none;
        return e ? *e : none;
    }
};

// What an entry is: identity, range, value-text source, refresh group, place
// and look.
struct Expected {
    int id;
    std::string caption;
    int family, min, max, domain, param, group;
    int left, top, width, height;
    bool visible;
    int backStyle, cntType, valueLabWidth, align;
    bool bevel;
    int sliderSize;
};

// GoogleTest prints the parameter through this operator, so a failing case is named by its id and
// not by its raw bytes.
std::ostream& operator<<(std::ostream& os, const Expected& e) { return os << "entry " << e.id; }

// TEST_P needs both bases: the fixture for SetUp and entry(), the interface for GetParam().
class CommonTableEntries : public CommonTable, public ::testing::WithParamInterface<Expected> {};

// What all sampled entries have in common, such as ParamType 0 and WPX 1111, is compared with
// constants here and has no field in Expected.
TEST_P(CommonTableEntries, EntryHasItsDefinition)
{
    const Expected& x = GetParam();
    const QvSVirPRGCont& e = entry(x.id);
    EXPECT_EQ(e.xIndex, x.id);
    EXPECT_EQ(e.caption.toStdString(), x.caption);
    EXPECT_EQ(e.DomainType, x.family);
    EXPECT_EQ(e.Min, x.min);
    EXPECT_EQ(e.Max, x.max);
    EXPECT_EQ(e.Domain, x.domain);
    EXPECT_EQ(e.ParamType, 0);
    EXPECT_EQ(e.Param, x.param);
    EXPECT_EQ(e.Group, x.group);
    EXPECT_EQ(e.WPX, 1111);
    EXPECT_EQ(e.Left, x.left);
    EXPECT_EQ(e.Top, x.top);
    EXPECT_EQ(e.width, x.width);
    EXPECT_EQ(e.Height, x.height);
    EXPECT_EQ(e.Visible, x.visible);
    EXPECT_EQ(e.BackStyle, x.backStyle);
    EXPECT_EQ(e.CntType, x.cntType);
    EXPECT_EQ(e.ValueLabWidth, x.valueLabWidth);
    EXPECT_EQ(e.Align, x.align);
    EXPECT_EQ(e.HasBevel, x.bevel);
    EXPECT_TRUE(e.HasCaption);
    EXPECT_EQ(e.SliderSize, x.sliderSize);
    // The first paint always draws.
    EXPECT_EQ(e.nValue, -999);
}

constexpr int C = ParameterFamily::ProgramCommon;
constexpr int VP = ParameterFamily::VirtualParameter;

// The sampled sliders from id 41 on fit left = 172 + 50 * (id - 41), which gives 372 for 45 and
// 572 for 49; ids 50 to 52 are placed apart from that row.
INSTANTIATE_TEST_SUITE_P(
    OwnEntries, CommonTableEntries,
    ::testing::Values(
        // Parked off the page, hidden.
        Expected{8, "Song", C, 1, 2560, 0, 0, 110, -630, 8, 200, 35, false, 1, 0, 200, 0, true, 140},
        Expected{38, "Portamento Rate", C, 0, 127, 1, 0, 110, 130, 72, 175, 17, false, 1, 5, 80, 1, true, 140},
        Expected{40, "Drum Remap", C, 0, 2, 0, 0, 110, 556, 8, 80, 35, true, 1, 0, 80, 0, false, 0},
        // The controller sliders: caption and format are the default
        // controller, 50 pixels apart.
        Expected{41, "6", C, -1, 127, 99, 6, 114, 172, 22, 40, 174, true, 0, 4, 40, 0, true, 120},
        Expected{42, "13", C, -1, 127, 99, 13, 114, 222, 22, 40, 174, true, 0, 4, 40, 0, true, 120},
        Expected{45, "24", C, -1, 127, 99, 24, 114, 372, 22, 40, 174, true, 0, 4, 40, 0, true, 120},
        Expected{49, "28", C, -1, 127, 99, 28, 114, 572, 22, 40, 174, true, 0, 4, 40, 0, true, 120},
        Expected{50, "Mod Wh", C, -1, 127, 99, 7, 114, 28, 22, 50, 174, true, 0, 4, 40, 0, true, 120},
        Expected{51, "Breath", C, -1, 127, 99, 7, 114, 91, 22, 50, 174, true, 0, 4, 40, 0, true, 120},
        Expected{52, "Switch 2", C, 0, 1, -1, 7, 114, 28, 200, 71, 19, true, 0, 1, 75, 1, true, 120},
        Expected{100, "Globals", C, 0, 1, 1, 0, 100, 30, 3, 70, 17, true, 1, 1, 120, 1, false, 0},
        Expected{102, "Monophonic", C, 0, 1, 1, 0, 102, 130, 3, 90, 17, true, 1, 1, 120, 1, false, 0},
        Expected{103, "Legato Play", C, 0, 1, 1, 0, 110, 230, 3, 80, 17, false, 1, 1, 120, 1, false, 0},
        Expected{104, "Portamento", C, 0, 1, 1, 0, 104, 130, 49, 90, 17, false, 1, 1, 120, 1, false, 0},
        Expected{105, "Attack", C, 0, 1, 1, 0, 110, 230, 49, 80, 17, false, 1, 1, 120, 1, false, 0},
        Expected{199, "Mono Sample XFade", C, 0, 1, 1, 0, 200, 130, 26, 130, 17, true, 1, 1, 120, 1, false, 0}));

// The first, middle and last of the rows 200 to 300; the ends would show a setup loop that stops
// one short.
INSTANTIATE_TEST_SUITE_P(
    VirtualParameterRows, CommonTableEntries,
    ::testing::Values(Expected{200, "VP", VP, -1, 127, 1, 0, 125, 0, 0, 340, 36, false, 1, 2, 40, 1, true, 200},
                      Expected{250, "VP", VP, -1, 127, 1, 0, 125, 0, 0, 340, 36, false, 1, 2, 40, 1, true, 200},
                      Expected{300, "VP", VP, -1, 127, 1, 0, 125, 0, 0, 340, 36, false, 1, 2, 40, 1, true, 200}));

INSTANTIATE_TEST_SUITE_P(
    ExtraParameters, CommonTableEntries,
    ::testing::Values(
        Expected{400, "Intonation Map", C, 0, 2560, 0, 222, 480, 680, 8, 120, 32, true, 1, 0, 120, 0, true, 100},
        Expected{401, "Key", C, 0, 11, 0, 223, 480, 820, 8, 50, 32, true, 1, 0, 50, 0, true, 0},
        Expected{402, "Arp Preset", C, 1, 2560, 0, 224, 480, 680, 50, 120, 32, true, 1, 0, 120, 0, true, 100}));

TEST_F(CommonTable, EntriesExistOnlyForTheProgramAndExtraIds)
{
    for (int id : {0, 150, 200, 300, 400, 401, 402})
        EXPECT_NE(CommonEntry(id), nullptr) << id;
    // Ids next to the existing ones matter most: 301 follows the last virtual-parameter row, 399
    // and 403 enclose the extra ids. A negative id has to give null too.
    for (int id : {-1, 301, 399, 403, 500, 501})
        EXPECT_EQ(CommonEntry(id), nullptr) << id;
    // Every virtual-parameter row is configured, not only the sampled ones.
    for (int id = 200; id <= 300; ++id) {
        EXPECT_EQ(entry(id).DomainType, ParameterFamily::VirtualParameter) << id;
        EXPECT_EQ(entry(id).Min, -1) << id;
        EXPECT_FALSE(entry(id).Visible) << id;
    }
}

TEST_F(CommonTable, ExtraParametersCarryTheirMessageAddress)
{
    // The last address number counts up with the id, from 0 for 400 to 2 for 402, so the three
    // extra parameters differ in that number alone.
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(entry(400 + n).NRPN_s, 10);
        EXPECT_EQ(entry(400 + n).NRPN_i, 0);
        EXPECT_EQ(entry(400 + n).NRPN_p, n);
    }
}

TEST_F(CommonTable, EntriesOfTheLayerPageDefinersAreConfigured)
{
    struct Case {
        int id;
        const char* caption;
        int min, max, group, knobType;
    };
    // Place and look are not compared for these ids, but the knob type is, which the parameterised
    // check leaves out.
    const Case cases[] = {
        {86, "Send", 0, 120, 122, 1},       {87, "Send", 0, 120, 122, 1},
        {84, "Insert FX", 0, 8100, 122, 0}, {186, "Aux 1 Output Pre/Post", 0, 1, 122, 0},
        {37, "Pitch Bend Range Up", -123, 123, 112, 0}, {53, "Pitch Bend Range Dn", -123, 123, 112, 0},
        {55, "Out Gain", -96, 24, 112, 1},  {58, "Out Pan", -64, 64, 112, 2},
        {72, "Min Rate", -4, 184, 124, 1},  {73, "Max Rate", 0, 184, 124, 1},
        {75, "Shape", 0, 59, 124, 0},       {62, "Mode", 0, 2, 117, 0},
        {65, "Release", 0, 249, 118, 0},    {67, "", 0, 69, 120, 0},
        {79, "", 0, 998, 120, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(entry(c.id).caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(entry(c.id).DomainType, ParameterFamily::ProgramCommon);
        EXPECT_EQ(entry(c.id).Min, c.min);
        EXPECT_EQ(entry(c.id).Max, c.max);
        EXPECT_EQ(entry(c.id).Group, c.group);
        EXPECT_EQ(entry(c.id).KnobType, c.knobType);
    }
}

TEST_F(CommonTable, SeedsTheSendLimitsOfEveryChannel)
{
    // SetUp has already run the initialisation once, so the limits are overwritten first; the 120
    // expected below must then come from the second call.
    PRG_COM_MAX_86.fill(7);
    PRG_COM_MAX_87.fill(NoLimit);
    Initialize_QVSCOM();
    for (std::size_t c = 0; c < 16; ++c) {
        EXPECT_EQ(PRG_COM_MAX_86[c], 120) << c;
        EXPECT_EQ(PRG_COM_MAX_87[c], 120) << c;
    }
}

TEST_F(CommonTable, StartsWithAnIdleActiveControlAndEmptyVirtualParameterTables)
{
    // A control armed before a restart must not survive it, and the tables
    // must forget the programs received before.
    QVSACT = &QVSCOM[40];
    // Each table gets leftovers in a counter, an array, the organ map and both buffers, so a reset
    // that misses one of them shows.
    for (VPTClass& t : VP_Module::INFOVP) {
        t.PVP.MostCount = 5;
        t.PVP.vp_MidiCC[0] = 22;
        t.DW6_Control[72] = 9;
        t.Data_VP = QByteArray(8, 'x');
        t.Data_IP = QByteArray(4, 'y');
    }
    Initialize_QVSCOM();
    // This one stops the test, since the next lines read through the pointer.
    ASSERT_NE(QVSACT, nullptr);
    // The pointer must no longer lead to entry 40; a blank, hidden control with index 0 takes its
    // place.
    EXPECT_EQ(QVSACT->xIndex, 0);
    EXPECT_TRUE(QVSACT->caption.isEmpty());
    EXPECT_FALSE(QVSACT->Visible);
    for (const VPTClass& t : VP_Module::INFOVP) {
        EXPECT_EQ(t.PVP.MostCount, 0);
        EXPECT_EQ(t.PVP.vp_MidiCC[0], 0);
        // The slot goes from 9 back to 1 and not to 0, so zeroing the whole table would not be a
        // sufficient reset.
        EXPECT_EQ(t.DW6_Control[72], 1) << "the organ map is back on its default entries";
        EXPECT_TRUE(t.Data_VP.isEmpty());
        EXPECT_TRUE(t.Data_IP.isEmpty());
    }
}

} // namespace
