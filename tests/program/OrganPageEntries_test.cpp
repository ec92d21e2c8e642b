// The organ page's parameter entries, panel by panel, row by row as the page
// lays them out: the EQ, drawbar, miscellaneous and percussion entries from
// start-up, and the output, tone wheel and pitch and amp entries that the
// organ layout of the layer table re-defines.
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Layouts.h"
#include "program/New_ProgramModule_Limits.h"

#include "TableEntryText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace New_ProgramModule;

// One row of a panel's table: identity, range and value-text format, place,
// and look (back style, control kind, value width, arrangement, bevel).
struct Row {
    // Also the entry's index in its table.
    int id;
    const char* caption;
    // The format is the number printed after "par" in the entry's text.
    int min, max, format;
    int left, top, width, height;
    // The look is printed as "kind" and takes one of the control constants below, or a bare 0.
    int back, look, lab, align;
    bool bevel;
};

// What the panel gives every row alike.
struct PanelKind {
    // 707 for the rows of QVSDW6, 709 for those of QVSLAY and 701 for those of QVSCOM.
    int family;
    int group;
    // Overridden by the rows in QVSLAY and QVSCOM, which carry knob 0, 1 or 2.
    int knob = 1;      // the organ entries are made with the ordinary knob
    int domain = 0;
    int slider = 0;
};

// The row in the one-line form of TableEntryText.h.
std::string definition(const Row& r, const PanelKind& k, bool shown = true, bool noSend = false)
{
    auto n = [](int v) { return std::to_string(v); };
    // The EQ's first row gives: 28 "Gain" fam 707 -120..120 dom 0 par 1 grp 255 at 35,30 60x80
    // shown back 2 kind 3 lab 60 align 1 cap slider 0 knob 1 mixp 0. The words "cap" and "mixp 0"
    // are fixed, so an entry that differs there fails although Row has no field for them.
    return n(r.id) + " \"" + r.caption + "\" fam " + n(k.family) + " " + n(r.min) + ".." + n(r.max) + " dom "
        + n(k.domain) + " par " + n(r.format) + " grp " + n(k.group) + " at " + n(r.left) + "," + n(r.top) + " "
        + n(r.width) + "x" + n(r.height) + (shown ? " shown" : " hidden") + " back " + n(r.back) + " kind "
        + n(r.look) + " lab " + n(r.lab) + " align " + n(r.align) + (r.bevel ? " bevel" : "") + " cap slider "
        + n(k.slider) + " knob " + n(k.knob) + " mixp 0" + (noSend ? " nosend" : "");
}

constexpr int Led = 1, HSlider = 2, Knob = 3, VSlider = 4, DragBox = 5, Drawbar = 77;
// Sets only the family and the group; knob 1, domain 0 and slider 0 come from the defaults.
PanelKind organPanel(int group) { return {707, group}; }

class OrganPageEntries : public ::testing::Test {
protected:
    // Builds the start-up state only. The organ layout is left out, so a test that needs it must
    // call Initialize_QVSLAY_DW6 itself.
    OrganPageEntries()
    {
        PRG_DW6_MAX_8 = filledChannelLimits();
        Initialize_QVSCOM();
        Initialize_QVSLAY();
        Initialize_QVSDW6();
    }
    // The tables are globals and the organ layout rewrites some of their entries, so they are
    // emptied before another test builds its own.
    ~OrganPageEntries() override
    {
        QVSCOM.clear();
        QVSLAY.clear();
        QVSDW6.clear();
    }

    // Compares entries that are shown and not marked "nosend", since definition gets its defaults
    // here. The hidden Mode entry and the knobs under the drawbars are therefore compared one by
    // one.
    static void expectRows(const std::vector<QvSVirPRGCont>& table, const std::vector<Row>& rows,
                           const PanelKind& kind)
    {
        // The lookup uses at(), so an id beyond the table throws instead of reading past its end.
        for (const Row& r : rows)
            EXPECT_EQ(EntryText(table.at(std::size_t(r.id))), definition(r, kind)) << "id " << r.id;
    }
};

TEST_F(OrganPageEntries, TheEqPanelsFourBandsOfKnobs)
{
    std::vector<Row> rows;
    const struct {
        // Gain and Freq share one left edge. Width has its own, written out because the distance
        // is not constant: 35 to 99 is 64, but 472 to 535 is 63.
        int gain, freq, width, left, widthLeft;
    } bands[] = {{28, 29, 64, 35, 99}, {30, 31, 32, 180, 244}, {33, 34, 35, 325, 389}, {36, 37, 65, 472, 535}};
    // The first band gives ids 28, 29 and 64. The widths of the outer bands, 64 and 65, lie apart
    // from the run 28 to 37.
    for (const auto& b : bands) {
        rows.push_back({b.gain, "Gain", -120, 120, 1, b.left, 30, 60, 80, 2, Knob, 60, 1, false});
        // Freq stands 92 below Gain, and Width at 78 sits about halfway between them.
        rows.push_back({b.freq, "Freq", 0, 127, 2, b.left, 122, 60, 80, 2, Knob, 60, 1, false});
        rows.push_back({b.width, "Width", -64, 64, 3, b.widthLeft, 78, 60, 80, 2, Knob, 60, 1, false});
    }
    expectRows(QVSDW6, rows, organPanel(255));
}

TEST_F(OrganPageEntries, TheDrawbarsWithTheirKnobsAndTheModeParkedOutOfSight)
{
    // Nine columns, 54 apart. The last, i = 8, has drawbar 80 at left 176 + 432 = 608 and knob 22
    // at 170 + 432 = 602. The knob is 10 wider than the drawbar and starts 6 further left, so the
    // two are almost centred on each other.
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(EntryText(QVSDW6[std::size_t(72 + i)]),
                  definition({72 + i, "", 0, 8, 25, 176 + 54 * i, 29, 40, 164, 0, Drawbar, 30, 0, true}, organPanel(250)));
        // The two flags at the end mean shown and "nosend"; the drawbar above it carries no such
        // mark.
        EXPECT_EQ(EntryText(QVSDW6[std::size_t(14 + i)]),
                  definition({14 + i, "", -12, 127, 10, 170 + 54 * i, 193, 50, 80, 2, Knob, 48, 1, false}, organPanel(250),
                             true, true));
    }
    // Out of sight twice over: its left edge is negative and it is hidden.
    EXPECT_EQ(EntryText(QVSDW6[7]), definition({7, "Mode", 0, 1, 22, -413, 38, 65, 33, 0, 0, 65, 0, false},
                                               organPanel(250), false));
    expectRows(QVSDW6, {{8, "Steps", 0, 1, 23, 33, 38, 65, 33, 0, 0, 65, 0, false}}, organPanel(250));
    for (int limit : PRG_DW6_MAX_8)
        EXPECT_EQ(limit, 8);
}

TEST_F(OrganPageEntries, TheMiscellaneousPanelWithLeakModeParkedBeyondItsWidth)
{
    // Leak Mode stands at left 1100 while the panel is 1004 wide in the page's layout table. It
    // still counts as shown, so its place alone keeps it out of view.
    expectRows(QVSDW6,
               {
                   {5, "PreAmp Response", 0, 1, 0, 100, 27, 124, 24, 0, Led, 120, 1, false},
                   {12, "Leakage", 0, 127, 4, 250, 30, 60, 80, 2, Knob, 60, 1, false},
                   {24, "Vol Adj", -96, 96, 8, 330, 30, 60, 80, 2, Knob, 60, 1, false},
                   {67, "Leak Mode", 0, 5, 5, 1100, 60, 135, 24, 0, 0, 60, 1, false},
                   {68, "Speed Control", 0, 1, 6, 410, 30, 170, 24, 0, 0, 60, 1, false},
                   {69, "Vib Chor Control", 0, 1, 0, 410, 60, 120, 24, 0, Led, 120, 1, false},
                   {70, "Vib Chor Sel", 0, 5, 7, 410, 90, 170, 24, 0, 0, 60, 1, false},
                   {87, "Leslie Pedal", 0, 3, 9, 630, 30, 170, 24, 0, 0, 100, 1, false},
               },
               organPanel(251));
}

TEST_F(OrganPageEntries, ThePercussionAndKeyClickPanel)
{
    // "Volume" and "Decay" each caption two controls, a knob of the key click (41, 42) and a
    // switch of the percussion (46, 45), so only the id tells them apart.
    std::vector<Row> rows = {
        {9, "Key Click   On/Off", 0, 1, 26, 630, 56, 120, 24, 0, Led, 120, 1, false},
        {40, "Pitch", 1, 120, 0, 870, 172, 78, 78, 2, Knob, 50, 0, false},
        {41, "Volume", 0, 192, 24, 620, 93, 78, 78, 2, Knob, 50, 0, false},
        {42, "Decay", 0, 255, 20, 670, 172, 78, 78, 2, Knob, 50, 0, false},
        {50, "Vel Track", 0, 100, 15, 720, 93, 78, 78, 2, Knob, 50, 0, false},
        {66, "Retrig Thresh", 0, 192, 24, 820, 93, 78, 78, 2, Knob, 50, 0, false},
        {83, "Random", 0, 100, 15, 770, 172, 78, 78, 2, Knob, 50, 0, false},
        {81, "Note Attack", 0, 2, 21, 630, 275, 150, 24, 0, 0, 70, 1, true},
        {82, "Note Release", 0, 1, 21, 630, 302, 150, 24, 0, 0, 70, 1, true},
        {43, "Percussion On/Off", 0, 1, 26, 28, 33, 129, 24, 0, Led, 120, 1, false},
        {46, "Volume", 0, 1, 13, 28, 56, 152, 24, 0, 0, 60, 1, false},
        {45, "Decay", 0, 1, 6, 28, 81, 152, 24, 0, 0, 60, 1, false},
        {44, "Harmonic", 0, 1, 14, 28, 106, 152, 24, 0, 0, 60, 1, false},
        {51, "Vel Attack", 0, 100, 15, 74, 142, 60, 80, 2, Knob, 50, 0, false},
        {48, "Low Harm", 1, 9, 18, 28, 233, 152, 24, 0, 0, 90, 1, false},
        {49, "High Harm", 1, 9, 18, 28, 258, 152, 24, 0, 0, 90, 1, false},
        {47, "Steel Bar", 0, 9, 18, 28, 285, 152, 24, 0, 0, 90, 1, false},
    };
    // The grid of level, decay time and organ level by volume and decay;
    // only the first row is captioned.
    const int tops[] = {14, 93, 172, 251};
    // Each column takes four ids in a row: 52 to 55, 56 to 59 and 60 to 63. The last pass gives
    // 55, 59 and 63 at top 251.
    for (int row = 0; row < 4; ++row) {
        const bool first = row == 0;
        // The captions of the lower rows are expected as empty text, not left unchecked.
        rows.push_back({52 + row, first ? "Perc Level" : "", 0, 240, 16, 283, tops[row], 60, 80, 2, Knob, 50, 0, false});
        rows.push_back({56 + row, first ? "Decay Time" : "", 0, 255, 17, 359, tops[row], 64, 80, 2, Knob, 50, 0, false});
        // Runs to both sides of zero, unlike the level beside it, though both use format 16.
        rows.push_back({60 + row, first ? "Org Level" : "", -120, 120, 16, 439, tops[row], 60, 80, 2, Knob, 50, 0, false});
    }
    // Seventeen single controls and twelve grid knobs are compared, 29 in all.
    expectRows(QVSDW6, rows, organPanel(253));
}

TEST_F(OrganPageEntries, TheOrganLayoutDefinesTheOutputPanel)
{
    // Runs after the fixture has built the tables, since it re-defines entries in all three of
    // them.
    Initialize_QVSLAY_DW6();
    expectRows(QVSLAY, {{76, "Level", -96, 24, 0, 16, 60, 60, 183, 0, VSlider, 50, 0, true}}, {709, 113, 0});
    expectRows(QVSCOM, {{57, "OutPan Mode", 0, 1, 0, 116, 150, 106, 35, 0, 0, 100, 0, false}}, {701, 113, 0});
    // A PanelKind holds one knob number for its rows, so Out Gain with knob 1 and Out Pan with
    // knob 2 need separate calls.
    expectRows(QVSCOM, {{55, "Out Gain", -96, 24, 0, 104, 60, 60, 80, 2, Knob, 40, 1, false}}, {701, 113, 1});
    expectRows(QVSCOM, {{58, "Out Pan", -64, 64, 0, 164, 60, 60, 80, 2, Knob, 40, 1, false}}, {701, 113, 2});
}

TEST_F(OrganPageEntries, TheOrganLayoutDefinesTheToneWheelPanel)
{
    Initialize_QVSLAY_DW6();
    // Entry 3 is defined out of sight of every panel.
    expectRows(QVSDW6,
               {
                   {3, "Num of Tone Wheels", 24, 91, 0, -1570, 62, 170, 24, 0, DragBox, 60, 1, true},
                   {13, "Organ Map", 0, 3, 11, 16, 147, 170, 24, 0, 0, 80, 1, false},
                   {23, "Wheel Vol Map", 0, 3, 12, 16, 171, 170, 24, 0, 0, 80, 1, false},
                   {25, "Upper Vol", -96, 24, 8, 21, 61, 60, 80, 2, Knob, 60, 1, false},
               },
               organPanel(254));
    // The one entry of this table here with a slider value, 140, so it is checked apart from the
    // four above.
    expectRows(QVSDW6, {{85, "Lower XPose", -128, 127, 10, 120, 88, 270, 24, 0, HSlider, 50, 1, true}},
               {707, 254, 1, 0, 140});
    expectRows(QVSLAY, {{0, "Upper Tonewheel Keymap", 0, 999, 0, 16, 31, 307, 24, 0, 0, 170, 1, false}},
               {709, 254, 0});
    // Spans 255 steps like Lower XPose, but shifted down by 40: -168 to 87 against -128 to 127.
    expectRows(QVSLAY, {{2, "Upper XPose", -168, 87, 0, 120, 110, 270, 24, 0, HSlider, 50, 1, true}},
               {709, 254, 0, 0, 140});
    // Belongs to group 101 and the bend ranges below to group 111, not to the tone wheel's 254,
    // and all three carry domain 1.
    expectRows(QVSCOM, {{100, "Globals", 0, 1, 0, 185, 8, 75, 17, 0, Led, 120, 1, false}}, {701, 101, 0, 1});
    expectRows(QVSCOM,
               {
                   {37, "Bend Range Up", -123, 123, 0, 220, 147, 160, 17, 0, DragBox, 70, 1, true},
                   {53, "Bend Range Dn", -123, 123, 0, 220, 171, 160, 17, 0, DragBox, 70, 1, true},
               },
               {701, 111, 0, 1});
}

TEST_F(OrganPageEntries, TheOrganLayoutDefinesThePitchAndAmpPanel)
{
    Initialize_QVSLAY_DW6();
    // Holds what the knobs of this panel share, so the rows below state only the id, caption,
    // range and place.
    auto knob = [](int id, const char* caption, int min, int max, int left, int top) {
        return Row{id, caption, min, max, 0, left, top, 74, 78, 2, Knob, 90, 0, false};
    };
    // The source selectors share the range 0 to 998. Their ids, 222, 224, 227, 212, 214 and 217,
    // are the same ones the modulation map uses for the DSP pitch and level sources.
    auto source = [](int id, const char* caption, int left, int top) {
        return Row{id, caption, 0, 998, 0, left, top, 110, 40, 0, 0, 110, 0, false};
    };
    // Two rows on the same columns, pitch at top 30 and amp at top 174. The amp row has no Coarse,
    // Fine or Hz, so it starts at left 308 under Key Track. Source 2 stands 44 below Source 1 in
    // both rows.
    expectRows(QVSLAY,
               {
                   knob(218, "Coarse", -128, 127, 80, 30),
                   knob(219, "Fine", -100, 100, 156, 30),
                   knob(228, "Hz", -100, 100, 232, 30),
                   knob(220, "Key Track", -120, 120, 308, 30),
                   knob(221, "Vel Track", -123, 123, 384, 30),
                   source(222, "Source 1", 460, 30),
                   source(227, "Source 2", 460, 74),
                   knob(223, "Depth", -123, 123, 572, 30),
                   source(224, "Depth Ctl", 648, 30),
                   knob(225, "Min Depth", -123, 123, 760, 30),
                   knob(226, "Max Depth", -123, 123, 836, 30),
                   knob(210, "Key Track", -100, 100, 308, 174),
                   knob(211, "Vel Track", -96, 96, 384, 174),
                   source(212, "Source 1", 460, 174),
                   source(217, "Source 2", 460, 218),
                   knob(213, "Depth", -96, 96, 572, 174),
                   source(214, "Depth Ctl", 648, 174),
                   knob(215, "Min Depth", -96, 96, 760, 174),
                   knob(216, "Max Depth", -96, 96, 836, 174),
               },
               {709, 252, 0});
}

} // namespace
