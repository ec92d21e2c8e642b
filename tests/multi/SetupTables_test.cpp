// The multi parameter tables of the riff page, the common page, the multi
// effects and the multi EQ and compressor, as built at start-up and placed:
// every entry's identity, message address and place, compared as text so a
// failure names the entry and the property.
#include "multi/New_SetupModule.h"
#include "multi/New_SetupModule_Riff.h"

#include "controls/ParameterFamily.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Table = std::vector<QvSVirPRGCont>;

// Identity (id, caption, range, group, segment/instance/parameter, format)
// and place (left, top, size, visible, back style, kind, value-box width,
// align, bevel, caption shown, slider size) of one entry; "blank" for an
// entry that was never set up.
std::string describe(const Table& table, int id)
{
    // at() throws for an id beyond the table, so a table that is too short fails the test instead
    // of being read past its end.
    const QvSVirPRGCont& c = table.at(std::size_t(id));
    // All four properties must be unset for an entry to count as blank. One that only has its
    // index set is still described in full, which is how a hidden entry without a place, such as
    // 277 of the riff table, differs from an unused slot.
    if (c.DomainType == 0 && c.xIndex == 0 && c.caption.isEmpty() && !c.Visible)
        return std::to_string(id) + " blank";
    // The text begins with the index stored in the entry, not with the id asked for, so an entry
    // placed in the wrong slot shows up as a different number. After the bar, b is the back style,
    // k the control kind, v the value-box width, al the alignment and s the slider size.
    std::string s = std::to_string(c.xIndex) + " '" + c.caption.toStdString() + "' " + std::to_string(c.Min) + ".." +
                    std::to_string(c.Max) + " g" + std::to_string(c.Group) + " " + std::to_string(c.NRPN_s) + "/" +
                    std::to_string(c.NRPN_i) + "/" + std::to_string(c.NRPN_p) + " f" + std::to_string(c.Param) +
                    " | " + std::to_string(c.Left) + "," + std::to_string(c.Top) + " " + std::to_string(c.width) +
                    "x" + std::to_string(c.Height) + (c.Visible ? " shown" : " hidden") + " b" +
                    std::to_string(c.BackStyle) + " k" + std::to_string(c.CntType) + " v" +
                    std::to_string(c.ValueLabWidth) + " al" + std::to_string(c.Align) +
                    (c.HasBevel ? " bevel" : " flat") + (c.HasCaption ? " cap" : " nocap") + " s" +
                    std::to_string(c.SliderSize);
    // Written only for another family, so the expected lines need no family of their own and an
    // entry with the wrong one still fails by the additional words.
    if (c.DomainType != ParameterFamily::Multi)
        s += " family " + std::to_string(c.DomainType);
    return s;
}

// Keeps the order of the ids, so that the result can be compared line by line with the expected
// list the ids came from.
Lines describeAll(const Table& table, const std::vector<int>& ids)
{
    Lines out;
    for (int id : ids)
        out.push_back(describe(table, id));
    return out;
}

// stoi reads the leading digits and stops at the space: "257 'Active' 0..1" gives 257. The
// expected text is thus the only list of ids, and a line that did not begin with a number would
// throw. Entries left out of the text go unchecked unless a test names them as blank.
std::vector<int> idsOf(const Lines& lines)
{
    std::vector<int> ids;
    for (const std::string& l : lines)
        ids.push_back(std::stoi(l));
    return ids;
}

// Compares descriptions rather than testing for blankness, so a failure prints what the entry
// holds.
void expectBlank(const Table& table, const std::vector<int>& ids)
{
    for (int id : ids)
        EXPECT_EQ(describe(table, id), std::to_string(id) + " blank");
}

// The tables are static and shared by the tests of this suite, which build them once. A test that
// changes an entry must leave it as it found it, whatever order the tests run in.
class SetupTables : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        New_SetupModule::Initialize_QVSSTP();
        // RiffPage compares places as well as identities, so the riff entries must have been
        // placed before the first test, and that needs the tables to be built first.
        New_SetupModule::Initialize_QVSSTP_IF_riff();
    }
    // The handler is held per family outside the suite and would otherwise remain set for later
    // tests in the same process.
    static void TearDownTestSuite() { QvSVirPRGCont::setChangeHandler(ParameterFamily::Multi, nullptr); }
};

// Three kinds of entry appear here: those with a place on the page, some of them hidden; those
// parked at -100,-100 with a size of 100x100; and those with an address but no place or size, such
// as 277. 276 and 292 share the address 6/0/14 and differ in range, -2 to 1 against 20 to 400.
TEST_F(SetupTables, RiffPage)
{
    // "Tick Offset" takes what one parameter message carries, -8192 to 8191.
    const Lines expected = {
        "250 'Riff Start MS' 1..100 g35 0/0/0 f0 | -100,-100 100x100 hidden b1 k0 v100 al1 flat cap s0",
        "251 'Riff Start LS' 1..4 g35 0/0/0 f0 | -100,-100 100x100 hidden b1 k0 v100 al1 flat cap s0",
        "252 'Riff Start Fraction' 0..959 g35 0/0/0 f0 | -100,-100 100x100 hidden b1 k0 v100 al1 flat cap s0",
        "253 'Riff Stop MS' 1..100 g35 0/0/0 f0 | -100,-100 100x100 hidden b1 k0 v100 al1 flat cap s0",
        "254 'Riff Stop LS' 1..4 g35 0/0/0 f0 | -100,-100 100x100 hidden b1 k0 v100 al1 flat cap s0",
        "255 'Riff Stop Fraction' 0..959 g35 0/0/0 f0 | -100,-100 100x100 hidden b1 k0 v100 al1 flat cap s0",
        "257 'Active' 0..1 g35 6/0/0 f9 | 105,21 63x24 shown b1 k1 v130 al1 flat cap s0",
        "260 'Song' 1..2560 g35 6/0/1 f71 | 185,21 291x24 shown b1 k0 v250 al1 bevel cap s140",
        "262 'Loop' 1..2 g35 6/0/2 f70 | 185,182 125x24 shown b1 k0 v80 al1 flat cap s0",
        "263 'Rec Channel' 0..1 g35 6/0/3 f9 | 46,208 93x24 shown b1 k1 v130 al1 flat cap s0",
        "264 'Transpose' 0..1 g35 6/0/4 f9 | 46,182 93x24 shown b1 k1 v130 al1 flat cap s0",
        "265 'Root Note' 0..127 g35 6/0/5 f1000 | 31,102 50x20 hidden b0 k5 v46 al1 bevel cap s0",
        "266 'Trigger Low' 0..127 g35 6/0/6 f1000 | 8,55 50x20 hidden b0 k5 v46 al1 bevel cap s0",
        "267 'Trigger High' 0..127 g35 6/0/7 f1000 | 60,55 50x20 hidden b0 k5 v46 al1 bevel cap s0",
        "268 'Release Low' 0..127 g35 6/0/8 f1000 | 8,79 50x20 hidden b0 k5 v46 al1 bevel cap s0",
        "269 'Release High' 0..127 g35 6/0/9 f1000 | 60,79 50x20 hidden b0 k5 v46 al1 bevel cap s0",
        "270 'Cond Rel' 0..1 g35 6/0/10 f9 | 46,260 93x24 shown b1 k1 v130 al1 flat cap s0",
        "271 'Local' 0..1 g35 6/0/11 f9 | 46,286 93x24 shown b1 k1 v130 al1 flat cap s0",
        "272 'Sync Zone' 0..35 g35 6/0/12 f40 | 570,56 190x24 shown b1 k0 v110 al1 flat cap s0",
        "273 'Sync Type' 0..10 g35 6/0/13 f41 | 570,82 190x24 shown b1 k0 v110 al1 flat cap s0",
        "274 'Rel Sync Zone' 0..35 g35 6/0/24 f40 | 570,108 190x24 shown b1 k0 v110 al1 flat cap s0",
        "275 'Rel Sync Type' 0..10 g35 6/0/25 f41 | 570,134 190x24 shown b1 k0 v110 al1 flat cap s0",
        "276 'Tempo' -2..1 g35 6/0/14 f43 | 185,234 150x24 shown b1 k0 v100 al1 flat cap s0",
        "277 'Tempo Fractional' 0..0 g35 6/0/15 f0 | 0,0 0x0 hidden b0 k0 v0 al0 flat nocap s0",
        "278 'Src Track' -1..127 g35 6/0/16 f42 | 330,182 98x24 shown b1 k5 v40 al1 bevel cap s0",
        "281 'Start' 0..0 g35 6/0/17 f0 | 0,0 0x0 hidden b0 k0 v0 al0 flat nocap s0",
        "282 'Start' 0..0 g35 6/0/18 f0 | 0,0 0x0 hidden b0 k0 v0 al0 flat nocap s0",
        "285 'Stop' 0..0 g35 6/0/19 f0 | 0,0 0x0 hidden b0 k0 v0 al0 flat nocap s0",
        "286 'Stop' 0..0 g35 6/0/20 f0 | 0,0 0x0 hidden b0 k0 v0 al0 flat nocap s0",
        "288 'Velocity' 0..255 g35 6/0/21 f12 | 450,208 310x24 shown b1 k2 v50 al1 bevel cap s200",
        "290 'Duration' 1..1000 g35 6/0/22 f12 | 450,182 310x24 shown b1 k2 v50 al1 bevel cap s200",
        "291 'Tick Offset' -8192..8191 g35 6/0/23 f0 | 185,208 125x24 shown b1 k5 v60 al1 bevel cap s0",
        "292 'Tempo BPM' 20..400 g35 6/0/14 f27 | -100,-100 100x100 hidden b1 k0 v100 al1 flat cap s0",
    };
    EXPECT_EQ(describeAll(New_SetupModule::MLT_RIFF, idsOf(expected)), expected);
    // These are the ids between 249 and 293 that the list above skips, with one neighbour at
    // either end, so an entry set up under a stray id is noticed. An id added to the table has to
    // move from here to the list.
    expectBlank(New_SetupModule::MLT_RIFF, {249, 256, 258, 259, 261, 279, 280, 283, 284, 287, 289, 293});
}

// The riff page places its entries when it opens; the entries that only lend
// an address stay unplaced, and a second opening places them the same way.
TEST_F(SetupTables, RiffPagePlacesAgainWhenItOpensAgain)
{
    // A reference, because the changes below have to reach the shared table and not a copy.
    auto& riff = New_SetupModule::MLT_RIFF;
    // One entry of each kind: 257 placed and shown, 265 placed but hidden, 277 without a place,
    // and 292 parked outside the page.
    const Lines before = describeAll(riff, {257, 265, 277, 292});
    // Two properties are disturbed so that the second placing has something to put right; without
    // this, a call that did nothing would pass.
    riff[257].Visible = false;
    riff[257].Left = 1;
    New_SetupModule::Initialize_QVSSTP_IF_riff();
    // A match also means that 257 is back as it was, which RiffPage needs if it runs after this
    // test.
    EXPECT_EQ(describeAll(riff, {257, 265, 277, 292}), before);
}

TEST_F(SetupTables, CommonPageAndAuxEffectsChannel)
{
    // The section rows are four ids and 23 units apart: 1003 at 229, 1007 at 252 and 1011 at 275,
    // with only the first row shown. 1016 and 1020 are flagged as shown but stand wholly left of
    // zero: 1016 runs from -1115 to -921.
    const Lines expected = {
        "1003 'Section 1' 0..1 g3 0/0/0 f23 | 115,229 203x22 shown b1 k0 v130 al1 flat cap s0",
        "1004 'Spring' 0..1 g3 0/0/0 f9 | 330,217 50x30 shown b1 k1 v50 al0 bevel cap s140",
        "1005 'Center' 0..127 g3 0/0/0 f0 | 383,217 50x30 shown b1 k5 v50 al0 bevel cap s140",
        "1007 'Section 2' 0..1 g3 0/0/0 f23 | 115,252 203x22 hidden b1 k0 v130 al1 flat cap s0",
        "1008 ' ' 0..1 g3 0/0/0 f9 | 339,252 33x22 hidden b1 k1 v50 al1 bevel cap s140",
        "1009 ' ' 0..127 g3 0/0/0 f0 | 383,252 50x22 hidden b1 k5 v50 al1 bevel cap s140",
        "1011 'Section 3' 0..1 g3 0/0/0 f23 | 115,275 203x22 hidden b1 k0 v130 al1 flat cap s0",
        "1012 ' ' 0..1 g3 0/0/0 f9 | 339,275 33x22 hidden b1 k1 v50 al1 bevel cap s140",
        "1013 ' ' 0..127 g3 0/0/0 f0 | 383,275 50x22 hidden b1 k5 v50 al1 bevel cap s140",
        "1015 'Number of sections:' 0..1 g3 0/0/0 f24 | 118,185 255x22 shown b1 k0 v120 al1 flat cap s0",
        "1016 'Mutes' 0..1 g3 0/0/0 f61 | -1115,98 194x22 shown b1 k0 v100 al1 flat cap s0",
        "1020 'Arp Global' 0..10 g3 0/0/0 f28 | -1150,75 127x22 shown b1 k0 v52 al1 flat cap s0",
        "1021 'Arp Sync' 0..1 g3 0/0/0 f62 | 115,98 165x22 hidden b1 k0 v100 al1 flat cap s0",
        "1022 'AUX FX Channel' 0..15 g3 0/0/0 f60 | 20,410 194x22 shown b1 k0 v100 al1 flat cap s0",
        "1024 'DW6 Channel' 0..15 g3 0/0/0 f60 | 100,40 180x24 shown b1 k0 v80 al1 flat cap s0",
        "1025 '' 20..320 g4 0/0/0 f250 | 100,200 220x19 shown b0 k2 v1 al1 flat cap s220",
        "1026 'Clock source' 0..1 g4 0/0/0 f216 | 100,80 180x24 shown b1 k0 v80 al1 bevel cap s0",
        "1027 '' 0..99 g4 0/0/0 f250 | 100,240 220x19 shown b0 k2 v1 al1 flat cap s220",
    };
    // The aux effects channel is the multi effects table's.
    const auto auxChannel = [](const std::string& l) { return l.rfind("1022 ", 0) == 0; };
    // The common table is compared with a copy that lacks 1022, while the full list still supplies
    // the line for the effects table below.
    Lines common = expected;
    // Relies on the 1022 line being in the list: find_if would otherwise return end(), which erase
    // must not be given.
    common.erase(std::find_if(common.begin(), common.end(), auxChannel));
    EXPECT_EQ(describeAll(New_SetupModule::MLT_COMM, idsOf(common)), common);
    EXPECT_EQ(describe(New_SetupModule::MLT_MFX, 1022), *std::find_if(expected.begin(), expected.end(), auxChannel));
    // The common table's own slot 1022 is not the aux effects channel.
    expectBlank(New_SetupModule::MLT_COMM, {1002, 1006, 1010, 1014, 1017, 1018, 1019, 1022, 1023, 1028});
}

TEST_F(SetupTables, MultiEffectsOverrides)
{
    // The entries come in pairs for the two aux effects: the second of a pair has a group number 4
    // higher and stands 166 lower, as 3162 in group 27 at 72 and 3164 in group 31 at 238. The ids
    // are 2 apart, except for 3174 and 3175, which are neighbours.
    const Lines expected = {
        "3162 'Chain' 0..8100 g27 0/0/0 f101 | 130,72 160x32 shown b1 k0 v160 al0 bevel cap s0",
        "3164 'Chain' 0..8100 g31 0/0/0 f101 | 130,238 160x32 shown b1 k0 v160 al0 bevel cap s0",
        "3167 'Override' 0..1 g27 0/0/0 f102 | 70,72 50x32 shown b1 k0 v50 al0 flat cap s0",
        "3169 'Override' 0..1 g31 0/0/0 f102 | 70,238 50x32 shown b1 k0 v50 al0 flat cap s0",
        "3171 'Output' 0..2 g29 0/0/0 f122 | 300,72 50x32 shown b1 k0 v50 al0 flat cap s1",
        "3173 'Output' 0..2 g33 0/0/0 f122 | 300,238 50x32 shown b1 k0 v50 al0 flat cap s1",
        "3174 'Mod Override' 0..255 g27 0/0/0 f103 | 370,72 130x32 shown b1 k0 v130 al0 bevel cap s0",
        "3175 'Mod Override' 0..255 g31 0/0/0 f103 | 370,238 130x32 shown b1 k0 v130 al0 bevel cap s0",
    };
    EXPECT_EQ(describeAll(New_SetupModule::MLT_MFX, idsOf(expected)), expected);
    // 3016 is one past the zone row that starts at 3000 and ends at 3000 + 15. The others fill the
    // gaps from 3161 to 3176, so each id in that span is either listed above or blank.
    expectBlank(New_SetupModule::MLT_MFX, {3016, 3161, 3163, 3165, 3166, 3168, 3170, 3172, 3176});
}

// Per-zone rows, id = row base + zone index: the rows' first and last zones,
// the captions that change with the zone, and the zones past the fourth,
// which are visible so that the pages can show and hit them in a multi of
// more zones.
TEST_F(SetupTables, MultiEffectsZoneRows)
{
    // Samples, since the captions follow no single rule. Row 3000 shows the zone index plus one,
    // so 3004 reads '5'; in row 3400, index 3 reads 'AUX 2 chn 1' and index 4 just 'AUX 2'.
    // Captions are compared to the letter, including the two spaces in 'Out  16'.
    const Lines expected = {
        "3000 '1' 0..1 g13 0/0/0 f100 | 9,7 40x32 shown b1 k0 v40 al0 flat cap s0",
        "3004 '5' 0..1 g13 0/0/0 f100 | 249,7 40x32 shown b1 k0 v40 al0 flat cap s0",
        "3015 '16' 0..1 g13 0/0/0 f100 | 909,7 40x32 shown b1 k0 v40 al0 flat cap s0",
        "3100 '1' 0..2 g19 0/0/0 f117 | 9,7 40x32 shown b1 k0 v40 al0 flat cap s0",
        "3111 '12' 0..2 g19 0/0/0 f117 | 669,7 40x32 shown b1 k0 v40 al0 flat cap s0",
        "3207 '1' 0..2 g25 0/0/0 f117 | 429,7 40x32 shown b1 k0 v40 al0 flat cap s0",
        "3305 'AUX 1' -1..100 g17 0/0/0 f69 | 309,7 40x32 shown b1 k0 v50 al0 flat cap s0",
        "3403 'AUX 2 chn 1' -1..100 g23 0/0/0 f69 | 189,7 40x32 shown b1 k0 v50 al0 flat cap s0",
        "3404 'AUX 2' -1..100 g23 0/0/0 f69 | 249,7 40x32 shown b1 k0 v50 al0 flat cap s0",
        "3415 'AUX 2' -1..100 g23 0/0/0 f69 | 909,7 40x32 shown b1 k0 v50 al0 flat cap s0",
        "3509 'AUX 1 chn 10' -1..127 g15 0/0/0 f100 | 549,7 40x32 shown b1 k0 v40 al0 flat cap s0",
        "3600 'AUX 2 chn 1' -1..127 g21 0/0/0 f100 | 9,7 40x32 shown b1 k0 v40 al0 flat cap s0",
        "3715 'Out  16' -1..127 g46 0/0/0 f100 | 909,7 40x32 shown b1 k0 v40 al0 flat cap s0",
    };
    EXPECT_EQ(describeAll(New_SetupModule::MLT_MFX, idsOf(expected)), expected);
    // Eight rows of sixteen zones, 128 entries. The samples above check 13 of them in full; this
    // loop checks index, family, visibility and left edge for the whole block.
    for (int base = 3000; base <= 3700; base += 100)
        for (int z = 0; z < 16; ++z) {
            // Indexed without a bounds check. The sample for 3715, the highest id used here, went
            // through at() first and would have ended the test if the table were too short.
            const QvSVirPRGCont& c = New_SetupModule::MLT_MFX[std::size_t(base + z)];
            EXPECT_EQ(c.xIndex, base + z);
            EXPECT_EQ(c.DomainType, ParameterFamily::Multi) << base + z;
            EXPECT_TRUE(c.Visible) << base + z;
            // Columns are 60 apart, starting at 9: zone index 11 stands at 669 and index 15 at
            // 909. With entries 40 wide, that leaves a gap of 20.
            EXPECT_EQ(c.Left, 9 + 60 * z) << base + z;
        }
}

TEST_F(SetupTables, MultiEQAndCompressor)
{
    // Group 9 uses the odd ids 2189 to 2217 and group 5 the odd ids 2231 to 2279; group 11 has
    // 2282 to 2284 in a row. The three sets from 'Attack' to 'MakeUp' are 12 ids and 210 units
    // apart: 2245 at 273, 2257 at 483, 2269 at 693. Ranges can differ under one caption: 'Width'
    // ends at 151 for 2205 and 2211 but at 150 for 2217.
    const Lines expected = {
        "2189 'In/Out' 0..1 g9 0/0/0 f104 | 22,38 50x32 shown b0 k0 v50 al0 flat cap s0",
        "2191 'Gain' -127..48 g9 0/0/0 f107 | 119,26 60x80 shown b0 k3 v52 al1 bevel cap s140",
        "2193 'Freq' -11..127 g9 0/0/0 f108 | 119,111 60x80 shown b0 k3 v60 al1 bevel cap s140",
        "2195 'Out Gain' -127..48 g9 0/0/0 f107 | 32,89 60x80 shown b0 k3 v52 al1 bevel cap s140",
        "2197 'Gain' -127..48 g9 0/0/0 f107 | 205,26 60x80 shown b0 k3 v52 al1 bevel cap s140",
        "2199 'Freq' -11..127 g9 0/0/0 f108 | 205,111 60x80 shown b0 k3 v60 al1 bevel cap s140",
        "2201 'Gain' -127..48 g9 0/0/0 f107 | 293,26 60x80 shown b0 k3 v52 al1 bevel cap s140",
        "2203 'Freq' -11..127 g9 0/0/0 f108 | 293,111 60x80 shown b0 k3 v60 al1 bevel cap s140",
        "2205 'Width' 0..151 g9 0/0/0 f109 | 357,74 60x80 shown b0 k3 v45 al1 bevel cap s140",
        "2207 'Gain' -127..48 g9 0/0/0 f107 | 444,26 60x80 shown b0 k3 v52 al1 bevel cap s140",
        "2209 'Freq' 0..127 g9 0/0/0 f108 | 444,111 60x80 shown b0 k3 v60 al1 bevel cap s140",
        "2211 'Width' 0..151 g9 0/0/0 f109 | 507,74 60x80 shown b0 k3 v45 al1 bevel cap s140",
        "2213 'Gain' -127..48 g9 0/0/0 f107 | 594,26 60x80 shown b0 k3 v52 al1 bevel cap s140",
        "2215 'Freq' 0..127 g9 0/0/0 f108 | 594,111 60x80 shown b0 k3 v60 al1 bevel cap s140",
        "2217 'Width' 0..150 g9 0/0/0 f109 | 657,74 60x80 shown b0 k3 v45 al1 bevel cap s140",
        "2231 'In/Out' 0..1 g5 0/0/0 f104 | 22,45 50x32 shown b0 k0 v50 al0 flat cap s0",
        "2233 'SC Input' 0..2 g5 0/0/0 f105 | 22,87 70x32 shown b0 k0 v70 al0 flat cap s0",
        "2235 'Fdbk Com Prs' 0..1 g5 0/0/0 f104 | 22,135 70x32 shown b0 k0 v50 al0 flat cap s0",
        "2237 'Out Gain' -128..48 g5 0/0/0 f107 | 115,25 70x80 shown b0 k3 v52 al1 bevel cap s140",
        "2239 'ComPrsChar' 0..2 g5 0/0/0 f106 | 186,25 70x32 shown b0 k0 v70 al0 flat cap s0",
        "2241 'Crossover 1' -11..127 g5 0/0/0 f108 | 115,111 70x80 shown b0 k3 v60 al1 bevel cap s140",
        "2243 'Crossover 2' -11..127 g5 0/0/0 f108 | 186,111 70x80 shown b0 k3 v60 al1 bevel cap s140",
        "2245 'Attack' 0..254 g5 0/0/0 f110 | 273,26 60x80 shown b0 k3 v60 al1 bevel cap s140",
        "2247 'Release' 0..255 g5 0/0/0 f111 | 337,26 60x80 shown b0 k3 v60 al1 bevel cap s140",
        "2249 'Smth' 0..254 g5 0/0/0 f110 | 401,26 60x80 shown b0 k3 v60 al1 bevel cap s140",
        "2251 'Ratio' 0..89 g5 0/0/0 f112 | 273,111 60x80 shown b0 k3 v60 al1 bevel cap s140",
        "2253 'Threshold' -127..0 g5 0/0/0 f107 | 337,111 60x80 shown b0 k3 v52 al1 bevel cap s140",
        "2255 'MakeUp' -128..48 g5 0/0/0 f107 | 401,111 60x80 shown b0 k3 v52 al1 bevel cap s140",
        "2257 'Attack' 0..254 g5 0/0/0 f110 | 483,26 60x80 shown b0 k3 v60 al1 bevel cap s140",
        "2259 'Release' 0..255 g5 0/0/0 f111 | 547,26 60x80 shown b0 k3 v60 al1 bevel cap s140",
        "2261 'Smth' 0..254 g5 0/0/0 f110 | 611,26 60x80 shown b0 k3 v60 al1 bevel cap s140",
        "2263 'Ratio' 0..89 g5 0/0/0 f112 | 483,111 60x80 shown b0 k3 v60 al1 bevel cap s140",
        "2265 'Threshold' -127..0 g5 0/0/0 f107 | 547,111 60x80 shown b0 k3 v52 al1 bevel cap s140",
        "2267 'MakeUp' -128..48 g5 0/0/0 f107 | 611,111 60x80 shown b0 k3 v52 al1 bevel cap s140",
        "2269 'Attack' 0..254 g5 0/0/0 f110 | 693,26 60x80 shown b0 k3 v60 al1 bevel cap s140",
        "2271 'Release' 0..255 g5 0/0/0 f111 | 757,26 60x80 shown b0 k3 v60 al1 bevel cap s140",
        "2273 'Smth' 0..254 g5 0/0/0 f110 | 821,26 60x80 shown b0 k3 v60 al1 bevel cap s140",
        "2275 'Ratio' 0..89 g5 0/0/0 f112 | 693,111 60x80 shown b0 k3 v60 al1 bevel cap s140",
        "2277 'Threshold' -127..0 g5 0/0/0 f107 | 757,111 60x80 shown b0 k3 v52 al1 bevel cap s140",
        "2279 'MakeUp' -128..48 g5 0/0/0 f107 | 821,111 60x80 shown b0 k3 v52 al1 bevel cap s140",
        "2282 'Order' 0..1 g11 0/0/0 f113 | 323,3 182x21 hidden b1 k0 v120 al1 flat cap s0",
        "2283 'Bypass' 0..1 g11 0/0/0 f114 | 535,3 210x21 hidden b1 k0 v140 al1 flat cap s0",
        "2284 'Mode' 0..1 g11 0/0/0 f115 | 140,3 132x21 shown b1 k0 v90 al1 flat cap s0",
    };
    EXPECT_EQ(describeAll(New_SetupModule::MLT_MEQ, idsOf(expected)), expected);
    std::vector<int> blank = {2188, 2281, 2285};
    // The even ids between the odd ones in use. The loop ends at 2280 because 2282 and 2284 are
    // real entries.
    for (int id = 2190; id <= 2280; id += 2)
        blank.push_back(id);
    // The six odd ids between the last entry of group 9, 2217, and the first of group 5, 2231.
    for (int id = 2219; id <= 2229; id += 2)
        blank.push_back(id);
    // Together with the 43 listed entries, these 55 ids cover everything from 2188 to 2285, so an
    // entry added in that span fails here until it is listed.
    expectBlank(New_SetupModule::MLT_MEQ, blank);
}

} // namespace
