// The controller, switch, switch-pedal and key pages' lists of entries and
// the rows their "Mode" shows.
#include "multi/ControllerPages.h"
#include "multi/New_SetupModule.h"
#include "multi/New_SetupModule_Controllers.h"
#include "multi/OpenControllerPages.h"

#include "controls/ParameterFamily.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <set>
#include <string>

namespace {

using ControllerPages::Page;

// The tables are built once for the suite, but each test places the pages anew, because ApplyMode
// changes the Visible flags in those shared tables. The change handler is static as well, so it is
// cleared when the suite ends.
class ControllerPagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { New_SetupModule::Initialize_QVSSTP(); }
    static void TearDownTestSuite() { QvSVirPRGCont::setChangeHandler(ParameterFamily::Multi, nullptr); }

    void SetUp() override { OpenControllerPages(); }
};

constexpr Page AllPages[] = {Page::Wheels,   Page::Pressure, Page::PedalCC, Page::Sliders,
                             Page::Switches, Page::PedalSW,  Page::Keys};

// Joins up to n ids with single spaces. A list shorter than n gives a shorter text, so the
// comparison fails with a readable difference instead of reading past the end.
std::string first(std::span<const int> ids, std::size_t n)
{
    QStringList parts;
    for (std::size_t i = 0; i < n && i < ids.size(); ++i)
        parts << QString::number(ids[i]);
    return parts.join(QLatin1Char(' ')).toStdString();
}

// A page lists each entry once, only entries of its own group, and only
// entries its placement has put somewhere: a listed entry without a place
// would be drawn at the corner and take clicks meant for another.
TEST_F(ControllerPagesTest, PagesListTheirPlacedEntriesInPageOrder)
{
    // The counts are rows times fields. A controller row lists 7 fields, a switch row 16 and a key
    // row 18, so Sliders has 12 x 7 = 84, Switches 6 x 16 = 96 and Keys 12 x 18 = 216. PedalCC has
    // 7 because only its first pedal is listed.
    const struct {
        Page page;
        std::size_t count;
        const char* start;
    } cases[] = {
        {Page::Wheels, 21, "0 2 3 4 5 6 7 10"},
        {Page::Pressure, 7, "30 32 33 34 35 36 37"},
        {Page::PedalCC, 7, "80 82 83 84 85 86 87"},
        {Page::Sliders, 84, "40 42 43 44 45 46 47 50"},
        {Page::Switches, 96, "407 402 403 404 405 406 400 307 300 302 303 304 305 306 807 800 802"},
        {Page::PedalSW, 64, "507 607 502 503 504 505 506 500 600 602 603 604 605 606 707 700 702"},
        {Page::Keys, 216, "1807 1802 1803 1804 1805 1806 1808 1809 1800 1907 1900 1902"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.page));
        const std::span<const int> ids = ControllerPages::ListedIds(c.page);
        EXPECT_EQ(ids.size(), c.count);
        // The number of ids to compare comes from the expected text itself: six spaces in the
        // Pressure text mean seven ids. The ids there must be separated by exactly one space.
        const auto shown = std::size_t(QString::fromLatin1(c.start).count(QLatin1Char(' ')) + 1);
        EXPECT_EQ(first(ids, shown), c.start);
        const std::vector<QvSVirPRGCont>& table = ControllerPages::Table(c.page);
        std::set<int> seen;
        for (int id : ids) {
            const QvSVirPRGCont& e = table.at(std::size_t(id));
            EXPECT_TRUE(seen.insert(id).second) << id;
            EXPECT_EQ(ControllerPages::PageOf(e.Group), c.page) << id;
            EXPECT_GT(e.width, 0) << id;
        }
    }
}

// The ids a page's list ends with: the switch pedals' fourth pedal comes
// last, after every chord field, and the keys' chord fields close the list.
TEST_F(ControllerPagesTest, ListsEndAsThePagesDrawThem)
{
    // Taking the last n of a span requires at least n elements, so n has to stay within the page's
    // count.
    const auto last = [](Page page, std::size_t n) {
        const std::span<const int> ids = ControllerPages::ListedIds(page);
        return first(ids.last(n), n);
    };
    // In the switch tables the last two digits are the field and the rest is the switch: 1117 is
    // field 17 of switch 11, and 418 is field 18 of switch 4.
    EXPECT_EQ(last(Page::Switches, 7), "1117 418 318 818 918 1018 1118");
    EXPECT_EQ(last(Page::PedalSW, 9), "718 1718 1707 1700 1702 1703 1704 1705 1706");
    EXPECT_EQ(last(Page::Keys, 3), "2718 2818 2918");
    EXPECT_EQ(last(Page::Sliders, 7), "180 182 183 184 185 186 187");
}

// Lists the field numbers, not the ids, whose Visible flag is set in the block starting at base.
// The base need not belong to the page, which lets the cases ask about rows the page does not own.
QString shownFields(Page page, int base)
{
    const std::vector<QvSVirPRGCont>& table = ControllerPages::Table(page);
    // The table is recognised by its address, so this relies on Table returning a reference to
    // MLT_SW itself. Switch blocks use fields 0 to 18 and controller blocks 0 to 9: base 1100
    // reads 1100 to 1118, base 140 reads 140 to 149.
    const int fieldCount = &table == &New_SetupModule::MLT_SW ? 19 : 10;
    QStringList fields;
    for (int field = 0; field < fieldCount; ++field)
        if (table.at(std::size_t(base + field)).Visible)
            fields << QString::number(field);
    return fields.join(QLatin1Char(' '));
}

// Starting from a freshly placed page, the fields of the row or block that
// stay shown after its mode is applied, and whether anything changed.
TEST_F(ControllerPagesTest, ModeShowsOneSetOfARow)
{
    // Mode -1 is off, 0 shows the controller set and 1 the chord set; a controller row has no
    // chords, so 1 hides as much as -1 does. An unknown mode or a row the page does not list
    // changes nothing. Field 7, the mode itself, stays shown in each row that was placed, so it
    // can be switched back.
    const struct {
        const char* name;
        Page page;
        int base;
        int mode;
        bool changed;
        const char* shown;
    } cases[] = {
        {"wheel off", Page::Wheels, 10, -1, true, "7"},
        {"wheel on", Page::Wheels, 10, 0, false, "0 2 3 4 5 6 7"},
        {"knob 5 with a mode of 1", Page::Sliders, 140, 1, true, "7"},
        {"pressure with an unknown mode", Page::Pressure, 30, 2, false, "0 2 3 4 5 6 7"},
        {"second pedal, not listed", Page::PedalCC, 90, -1, false, "0 2 3 4 5 6 7"},
        {"switch off", Page::Switches, 400, -1, true, "6 7"},
        {"switch as controller", Page::Switches, 300, 0, false, "0 2 3 4 5 6 7"},
        {"switch as chord", Page::Switches, 1100, 1, true, "6 7 10 11 12 13 14 15 16 17 18"},
        {"switch with an unknown mode", Page::Switches, 800, 2, false, "0 2 3 4 5 6 7"},
        {"switch on no page", Page::Switches, 1200, 1, false, ""},
        {"pedal 1b as chord", Page::PedalSW, 1700, 1, true, "6 7 10 11 12 13 14 15 16 17 18"},
        {"pedal on the keys page", Page::Keys, 500, 1, false, "0 2 3 4 5 6 7"},
        {"key off keeps Key and Do", Page::Keys, 2900, -1, true, "6 7 8 9"},
        {"key as chord", Page::Keys, 1800, 1, true, "6 7 8 9 10 11 12 13 14 15 16 17 18"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case may have hidden fields in the same tables, so each case starts from a
        // new placement.
        OpenControllerPages();
        EXPECT_EQ(ControllerPages::ApplyMode(c.page, c.base, c.mode), c.changed);
        EXPECT_EQ(shownFields(c.page, c.base).toStdString(), c.shown);
        // The return value reports a real change, so repeating the same mode must give false, even
        // where the first call gave true.
        EXPECT_FALSE(ControllerPages::ApplyMode(c.page, c.base, c.mode)) << "applied twice";
    }
}

TEST_F(ControllerPagesTest, ModeIdsAndPagesOfGroups)
{
    // A mode id is field 7 of a row the page lists. So 97 fails because the second pedal is not
    // listed, 1607 because switch 16 is on no page, and 507 because it belongs to the switch
    // pedals and not to the keys.
    const struct {
        Page page;
        int id;
        bool mode;
    } cases[] = {
        {Page::Wheels, 27, true},    {Page::Wheels, 20, false},   {Page::Sliders, 147, true},
        {Page::PedalCC, 87, true},   {Page::PedalCC, 97, false},  {Page::Switches, 1107, true},
        {Page::Switches, 1607, false}, {Page::PedalSW, 1707, true}, {Page::Keys, 2907, true},
        {Page::Keys, 2908, false},   {Page::Keys, 507, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ControllerPages::IsModeId(c.page, c.id), c.mode) << c.id;

    // Groups are matched as whole numbers: 7 and 70 lead to different pages, and 470 leads to
    // none. An empty optional equals only another empty one, so those cases fail if any page is
    // returned.
    const struct {
        int group;
        std::optional<Page> page;
    } groups[] = {
        {7, Page::Wheels},    {70, Page::Pressure}, {441, Page::PedalCC}, {37, Page::Sliders},
        {39, Page::Switches}, {41, Page::PedalSW},  {111, Page::Keys},    {43, std::nullopt},
        {470, std::nullopt},  {35, std::nullopt},
    };
    for (const auto& g : groups)
        EXPECT_EQ(ControllerPages::PageOf(g.group), g.page) << g.group;
}

} // namespace
