// The global settings entries of the master table as start-up leaves them:
// each entry's caption, range, value-text format, group, place and look,
// and the entries around them left bare.
#include "controls/ParameterFamily.h"
#include "controls/QvSVirPRGCont.h"
#include "master/New_MasterModule.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds the master table afresh for each test and compares its global settings with a
// hand-written list of expected rows. A row and a live entry both pass through describe, so two
// texts are compared and one failed check names the differing values. Flags and fixed values that
// the text leaves out are checked singly. The table is static state of New_MasterModule, so it is
// filled before a test and emptied after it.
class GlobalSettingsTable : public ::testing::Test {
protected:
    void SetUp() override { New_MasterModule::Initialize_MSTPAR(); }
    void TearDown() override { New_MasterModule::MSTPAR.clear(); }
};

// Expected values for one entry. The rows below are filled by position, so the order of these
// fields must match their columns: two ints swapped would still compile. Some names differ from
// the entry's own: format is Param, kind is CntType and valueWidth is ValueLabWidth.
struct Row {
    int id;
    const char* caption;
    int min, max, format, group;
    int left, top, width, height;
    int kind, valueWidth, align;
    bool bevel;
    int backStyle, sliderSize, domain;
};

// Every field as one text, so a failing row shows all its differences.
std::string describe(const QvSVirPRGCont& c)
{
    return c.caption.toStdString() + " range " + std::to_string(c.Min) + ".." + std::to_string(c.Max) + " format "
        + std::to_string(c.Param) + " group " + std::to_string(c.Group) + " at " + std::to_string(c.Left) + ","
        + std::to_string(c.Top) + " " + std::to_string(c.width) + "x" + std::to_string(c.Height) + " kind "
        + std::to_string(c.CntType) + " box " + std::to_string(c.ValueLabWidth) + " align "
        + std::to_string(c.Align) + (c.HasBevel ? " bevel" : " flat") + " back " + std::to_string(c.BackStyle)
        + " slider " + std::to_string(c.SliderSize) + " domain " + std::to_string(c.Domain);
}

// Copies the row into a default-made entry and hands that to the overload above, so both sides get
// the same wording. A field added to Row must be copied here and printed there, or a difference in
// it goes unnoticed.
std::string describe(const Row& r)
{
    QvSVirPRGCont c;
    c.caption = QString::fromLatin1(r.caption);
    c.Min = r.min, c.Max = r.max, c.Param = r.format, c.Group = r.group;
    c.Left = r.left, c.Top = r.top, c.width = r.width, c.Height = r.height;
    c.CntType = r.kind, c.ValueLabWidth = r.valueWidth, c.Align = r.align, c.HasBevel = r.bevel;
    c.BackStyle = r.backStyle, c.SliderSize = r.sliderSize, c.Domain = r.domain;
    return describe(c);
}

TEST_F(GlobalSettingsTable, EveryEntryHasItsCaptionRangeFormatGroupPlaceAndLook)
{
    const Row rows[] = {
        {4, "Tune", -100, 100, 221, 31, 25, 28, 131, 24, 5, 50, 1, true, 0, 100, 1},
        {8, "Velocity Map", 1, 10, 204, 32, 25, 58, 190, 24, 0, 90, 1, false, 0, 100, 1},
        {12, "Intonation", 0, 2048, 222, 32, 25, 88, 160, 24, 0, 100, 1, false, 0, 100, 1},
        {14, "Key", 0, 11, 223, 32, 195, 88, 52, 24, 0, 26, 1, true, 0, 100, 1},
        {60, "Local Channel", 0, 16, 212, 33, 25, 118, 190, 24, 0, 90, 1, false, 0, 100, 1},
        {105, "Auto Power Off", 0, 1, 232, 31, 25, 148, 190, 24, 0, 90, 1, false, 0, 100, 0},
        {106, "APowerOff Time", 0, 5, 233, 31, 25, 178, 190, 24, 0, 90, 1, false, 0, 100, 0},
        {301, "Multi Change", 1, 2, 242, 33, 25, 208, 190, 24, 0, 90, 1, false, 0, 100, 1},
        {58, "SysEx ID", 0, 127, 0, 33, 25, 238, 190, 24, 0, 90, 1, false, 0, 100, 1},
        {103, "LCD Contrast", 0, 63, 245, 31, 25, 268, 190, 24, 0, 90, 1, false, 0, 100, 0},
        {59, "Bank Mode", 1, 3, 211, 33, 25, 298, 190, 24, 0, 90, 1, false, 0, 100, 1},
        {70, "FX Mode", 0, 1, 225, 31, 25, 328, 190, 24, 0, 120, 1, false, 0, 100, 0},
        {206, "SW 1a", -1, 8, 240, 32, 280, 28, 190, 24, 0, 100, 1, false, 0, 100, 0},
        {207, "SW 1b", -1, 8, 240, 32, 280, 58, 190, 24, 0, 100, 1, false, 0, 100, 0},
        {208, "SW 2a", -1, 8, 240, 32, 280, 88, 190, 24, 0, 100, 1, false, 0, 100, 0},
        {209, "SW 2b", -1, 8, 240, 32, 280, 118, 190, 24, 0, 100, 1, false, 0, 100, 0},
        {211, "DW6 Rotary", 0, 1, 241, 32, 280, 148, 190, 24, 0, 100, 1, false, 0, 100, 0},
        {80, "Out Clock", 0, 1, 280, 34, 280, 208, 190, 24, 0, 80, 1, false, 0, 100, 0},
        {24, "Clock source", 0, 1, 216, 31, 280, 238, 190, 24, 0, 80, 1, false, 0, 100, 0},
        {400, "", 20, 320, 250, 33, 280, 298, 220, 24, 2, 1, 1, false, 0, 220, 0},
        {401, "", 0, 99, 250, 33, 280, 328, 220, 24, 2, 1, 1, false, 0, 220, 0},
        {87, "Level", -87, 10, 287, 34, -200, 68, 60, 80, 3, 60, 0, false, 2, 0, 0},
        {112, "Show Parameter", 0, 1, 244, 31, 520, 28, 140, 24, 0, 40, 1, false, 0, 100, 0},
    };
    std::vector<int> order;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        order.push_back(r.id);
        const QvSVirPRGCont& c = New_MasterModule::MSTPAR.at(std::size_t(r.id));
        EXPECT_EQ(describe(c), describe(r));
        EXPECT_EQ(c.xIndex, r.id);
        EXPECT_EQ(c.DomainType, ParameterFamily::Master);
        EXPECT_EQ(c.ParamType, 0);
        EXPECT_EQ(c.WPX, 1111);
        // Visible says nothing about position: "Level" (87) starts at -200 and is 60 wide, so it
        // ends at -140, left of the origin, and still has to be flagged visible.
        EXPECT_TRUE(c.Visible);
        // Holds for 400 and 401 too, whose caption text is empty.
        EXPECT_TRUE(c.HasCaption);
        EXPECT_EQ(c.nValue, -999) << "the first value paints whatever it is";
    }
    // The ids must come in the order of the rows, which is not ascending: 301 is followed by 58. A
    // missing, extra or repeated id fails here as well.
    EXPECT_EQ(New_MasterModule::GlobalSettingsIds(), order);
}

TEST_F(GlobalSettingsTable, IdsOutsideTheTableStayBare)
{
    // Mostly near neighbours of real entries: 81 follows 80, 88 follows 87 and 205 precedes 206,
    // so a setting written one id off would show up here.
    for (const int id : {0, 81, 88, 205, 320}) {
        SCOPED_TRACE(id);
        const QvSVirPRGCont& c = New_MasterModule::MSTPAR.at(std::size_t(id));
        EXPECT_FALSE(c.Visible);
        EXPECT_EQ(c.width, 0);
        EXPECT_EQ(c.Height, 0);
        EXPECT_EQ(c.Left, 0);
        EXPECT_EQ(c.Top, 0);
        EXPECT_TRUE(c.caption.isEmpty());
    }
}

} // namespace
