// The zone's controller, switch, switch-pedal and key entries: which slots of
// the two tables hold which setting with which message address, and where the
// pages place them.
#include "multi/New_SetupModule.h"
#include "multi/New_SetupModule_Controllers.h"
#include "multi/OpenControllerPages.h"

#include "controls/ParameterFamily.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <vector>

namespace {

using New_SetupModule::MLT_CNT;
using New_SetupModule::MLT_SW;

// A setting of a block as the pages list it: caption, range, parameter
// (CC114) and value-text format.
struct Setting {
    const char* caption;
    int min;
    int max;
    int parameter;
    int format;
};

const std::map<int, Setting> ControllerSettings = {
    {0, {"Destination", -1, 181, 0, 188}}, {2, {"Scale", -300, 300, 1, 19}}, {3, {"Offset", -128, 127, 2, 0}},
    {4, {"Entry", -1, 127, 5, 37}},        {5, {"Exit", -1, 127, 6, 37}},    {6, {"Curve", 1, 3, 7, 14}},
    {7, {"Mode", -1, 0, 14, 67}},
};

std::map<int, Setting> switchSettings(bool keySwitch)
{
    std::map<int, Setting> s = {
        {0, {"Destination", -1, 181, 0, 188}}, {2, {"ON Value", -1, 127, 2, 37}},   {3, {"OFF Value", -1, 127, 3, 37}},
        {4, {"Entry State", -1, 1, 4, 26}},    {5, {"Exit State", -1, 1, 5, 26}},   {6, {"Type", 0, 1, 6, 25}},
        {7, {"Mode", -1, 1, 17, 67}},          {18, {"Velocity", 0, 127, 20, 302}},
    };
    static const char* const keys[] = {"Key 1", "Key 2", "Key 3", "Key 4", "Key 5", "Key 6", "Key 7", "Key 8"};
    for (int k = 0; k < 8; ++k)
        s[10 + k] = {keys[k], -1, 127, 21 + k, 1000};
    if (keySwitch) {
        s[8] = {"Key", -1, 127, 19, 1000};
        s[9] = {"Do", 0, 1, 18, 303};
    }
    return s;
}

// Controller number → group; switch number → group.
const std::map<int, int> ControllerGroups = {
    {0, 7},   {1, 7},   {2, 7},   {3, 70},  {4, 37},  {5, 37},  {6, 37},  {7, 37},  {8, 441},
    {9, 441}, {14, 37}, {15, 37}, {16, 37}, {17, 37}, {18, 37}, {19, 37}, {20, 37}, {21, 37},
};
std::map<int, int> switchGroups()
{
    std::map<int, int> g = {{3, 39}, {4, 39}, {5, 41}, {6, 41}, {7, 41}, {17, 41}};
    for (int s = 8; s <= 16; ++s)
        g[s] = 39;
    for (int s = 18; s <= 29; ++s)
        g[s] = 111;
    return g;
}

QString line(int id, const QString& caption, int min, int max, int group, int segment, int instance,
             int parameter, int format)
{
    return QStringLiteral("%1 \"%2\" %3..%4 group %5 address %6/%7/%8 format %9")
        .arg(id)
        .arg(caption)
        .arg(min)
        .arg(max)
        .arg(group)
        .arg(segment)
        .arg(instance)
        .arg(parameter)
        .arg(format);
}

QString line(int id, const Setting& s, int group, int segment, int instance)
{
    return line(id, QString::fromLatin1(s.caption), s.min, s.max, group, segment, instance, s.parameter, s.format);
}

// A blank slot is a control that was never set up: family 0, no caption.
QString line(const QvSVirPRGCont& c, int id)
{
    if (c.DomainType == 0 && c.caption.isEmpty() && c.Group == 0)
        return QStringLiteral("%1 blank").arg(id);
    QString text = line(id, c.caption, c.Min, c.Max, c.Group, c.NRPN_s, c.NRPN_i, c.NRPN_p, c.Param);
    if (c.DomainType != ParameterFamily::Multi)
        text += QStringLiteral(" family %1").arg(c.DomainType);
    if (c.nValue != -999)
        text += QStringLiteral(" shown %1").arg(c.nValue);
    if (c.xIndex != id)
        text += QStringLiteral(" index %1").arg(c.xIndex);
    return text;
}

// Lines joined as one text, so that a failure shows the lines that differ.
std::string text(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

std::string dump(const std::vector<QvSVirPRGCont>& table, int first, int last)
{
    QStringList lines;
    for (int id = first; id <= last; ++id)
        lines << line(table.at(std::size_t(id)), id);
    return text(lines);
}

class ControllerSwitchTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() { New_SetupModule::Initialize_QVSSTP(); }
    static void TearDownTestSuite() { QvSVirPRGCont::setChangeHandler(ParameterFamily::Multi, nullptr); }
};

// One dump per table, compared whole: every slot of a block's unused field
// numbers, and every slot between blocks, is blank.
TEST_F(ControllerSwitchTables, EverySlotHoldsTheSettingItsIdNamesOrNothing)
{
    ASSERT_EQ(MLT_CNT.size(), 5301u);
    ASSERT_EQ(MLT_SW.size(), 3001u);

    QStringList controllers;
    for (int id = 0; id <= 299; ++id) {
        const auto group = ControllerGroups.find(id / 10);
        const auto setting = ControllerSettings.find(id % 10);
        if (group != ControllerGroups.end() && setting != ControllerSettings.end())
            controllers << line(id, setting->second, group->second, 2, id / 10);
        else
            controllers << QStringLiteral("%1 blank").arg(id);
    }
    EXPECT_EQ(dump(MLT_CNT, 0, 299), text(controllers));

    const std::map<int, int> groups = switchGroups();
    const std::map<int, Setting> switchFields = switchSettings(false);
    const std::map<int, Setting> keyFields = switchSettings(true);
    QStringList switches;
    for (int id = 0; id <= 3000; ++id) {
        const int s = id / 100;
        const auto group = groups.find(s);
        const std::map<int, Setting>& fields = group != groups.end() && group->second == 111 ? keyFields : switchFields;
        const auto setting = fields.find(id % 100);
        if (group != groups.end() && setting != fields.end())
            switches << line(id, setting->second, group->second, 3, s);
        else
            switches << QStringLiteral("%1 blank").arg(id);
    }
    EXPECT_EQ(dump(MLT_SW, 0, 3000), text(switches));
}

// The ids the pages and the handler are known by, read straight off the
// tables: a fault in the generated blocks or in the dump above shows here.
TEST_F(ControllerSwitchTables, TellingIdsCarryTheirAddress)
{
    const struct {
        bool switchTable;
        int id;
        const char* caption;
        int group;
        int segment;
        int instance;
        int parameter;
    } cases[] = {
        {false, 4, "Entry", 7, 2, 0, 5},         {false, 13, "Offset", 7, 2, 1, 2},
        {false, 17, "Mode", 7, 2, 1, 14},        {false, 33, "Offset", 70, 2, 3, 2},
        {false, 87, "Mode", 441, 2, 8, 14},      {false, 147, "Mode", 37, 2, 14, 14},
        {false, 157, "Mode", 37, 2, 15, 14},     {false, 202, "Scale", 37, 2, 20, 1},
        {true, 318, "Velocity", 39, 3, 3, 20},   {true, 402, "ON Value", 39, 3, 4, 2},
        {true, 407, "Mode", 39, 3, 4, 17},       {true, 1013, "Key 4", 39, 3, 10, 24},
        {true, 1607, "Mode", 39, 3, 16, 17},     {true, 1700, "Destination", 41, 3, 17, 0},
        {true, 1810, "Key 1", 111, 3, 18, 21},   {true, 2908, "Key", 111, 3, 29, 19},
        {true, 2909, "Do", 111, 3, 29, 18},      {true, 2918, "Velocity", 111, 3, 29, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const QvSVirPRGCont& e = (c.switchTable ? MLT_SW : MLT_CNT).at(std::size_t(c.id));
        EXPECT_EQ(e.caption.toStdString(), c.caption);
        EXPECT_EQ(e.Group, c.group);
        EXPECT_EQ(e.NRPN_s, c.segment);
        EXPECT_EQ(e.NRPN_i, c.instance);
        EXPECT_EQ(e.NRPN_p, c.parameter);
        EXPECT_EQ(New_SetupModule::IsControllerGroup(e.Group), !c.switchTable);
        EXPECT_EQ(New_SetupModule::IsSwitchGroup(e.Group), c.switchTable);
    }
}

std::string geometry(int left, int top, int width, int height)
{
    return QStringLiteral("(%1, %2) %3x%4").arg(left).arg(top).arg(width).arg(height).toStdString();
}

TEST_F(ControllerSwitchTables, PagesPlaceTheirEntries)
{
    OpenControllerPages();
    const struct {
        bool switchTable;
        int id;
        int left;
        int top;
        int width;
        int height;
        bool visible;
        int kind;
        int align;
        bool caption;
    } cases[] = {
        // Wheels: "Pitch Down" is the second row; the page draws the headers.
        {false, 17, 104, 122, 80, 22, true, 0, 1, false},
        {false, 12, 356, 122, 50, 22, true, 5, 1, false},
        {false, 25, 720, 172, 50, 22, true, 5, 1, false},
        {false, 36, 500, 72, 100, 22, true, 0, 1, false},
        {false, 80, 204, 72, 130, 22, true, 0, 1, false},
        // Knob 5 is controller 14, knob 6 controller 19, knob 12 controller 18.
        {false, 40, 204, 22, 130, 22, true, 0, 1, false},
        {false, 147, 104, 222, 80, 22, true, 0, 1, false},
        {false, 194, 640, 272, 50, 22, true, 5, 1, false},
        {false, 180, 204, 572, 130, 22, true, 0, 1, false},
        // Switches: row 2 is left empty, so "Zone 1" (switch 8) is at 154.
        {true, 400, 283, 4, 200, 20, true, 0, 1, true},
        {true, 307, 133, 54, 130, 20, true, 0, 1, true},
        {true, 306, 133, 78, 130, 20, true, 0, 1, true},
        {true, 810, 360, 166, 40, 32, false, 5, 0, true},
        {true, 1117, 710, 316, 40, 32, false, 5, 0, true},
        {true, 1118, 286, 316, 50, 32, false, 5, 0, true},
        {true, 1103, 498, 328, 112, 20, true, 5, 1, true},
        // Switch pedals: switch 17 is the second row.
        {true, 507, 133, 54, 130, 20, true, 0, 1, true},
        {true, 1700, 283, 104, 200, 20, true, 0, 1, true},
        {true, 705, 622, 228, 132, 20, true, 0, 1, true},
        {true, 617, 710, 166, 40, 32, false, 5, 0, true},
        // Keys: a layout of their own, rows from 4 to 554.
        {true, 1800, 349, 9, 130, 32, true, 0, 0, true},
        {true, 1807, 93, 4, 120, 20, true, 0, 1, true},
        {true, 1808, 239, 29, 90, 20, true, 5, 1, true},
        {true, 1809, 239, 4, 90, 20, true, 0, 1, true},
        {true, 1810, 420, 16, 40, 32, false, 5, 0, true},
        {true, 2906, 93, 578, 120, 20, true, 0, 1, true},
        {true, 2917, 770, 566, 40, 32, false, 5, 0, true},
        {true, 2918, 346, 566, 50, 32, false, 5, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const QvSVirPRGCont& e = (c.switchTable ? MLT_SW : MLT_CNT).at(std::size_t(c.id));
        EXPECT_EQ(geometry(e.Left, e.Top, e.width, e.Height), geometry(c.left, c.top, c.width, c.height));
        EXPECT_EQ(e.Visible, c.visible);
        EXPECT_EQ(e.BackStyle, 1);
        EXPECT_EQ(e.CntType, c.kind);
        EXPECT_EQ(e.Align, c.align);
        EXPECT_EQ(e.HasCaption, c.caption);
    }

    // Switches 12 to 16 and the unused field numbers are on no page.
    for (int id : {1200, 1407, 1618, 301, 408, 509, 1801})
        EXPECT_FALSE(MLT_SW.at(std::size_t(id)).Visible) << id;
    for (int id : {1, 38, 148})
        EXPECT_FALSE(MLT_CNT.at(std::size_t(id)).Visible) << id;
}

// A page finds the entry under the mouse by strict containment, in list
// order: two shown entries that overlap would hide one of them. On each page,
// in either state of a row's "Mode" (controller set shown, or chord set
// shown instead), no two shown entries overlap.
TEST_F(ControllerSwitchTables, ShownEntriesOfAPageNeverOverlap)
{
    OpenControllerPages();
    const auto rectOf = [](const QvSVirPRGCont& e) { return QRect(e.Left, e.Top, e.width, e.Height); };
    const auto overlaps = [](const QRect& a, const QRect& b) {
        return a.left() < b.x() + b.width() && b.left() < a.x() + a.width() && a.top() < b.y() + b.height() &&
               b.top() < a.y() + a.height();
    };
    struct Page {
        const char* name;
        const std::vector<QvSVirPRGCont>* table;
        std::vector<int> instances;
        int stride;
    };
    const Page pages[] = {
        {"wheels", &MLT_CNT, {0, 1, 2}, 10},
        {"pedals", &MLT_CNT, {8, 9}, 10},
        {"sliders", &MLT_CNT, {4, 5, 6, 7, 14, 15, 16, 17, 18, 19, 20, 21}, 10},
        {"switches", &MLT_SW, {3, 4, 8, 9, 10, 11}, 100},
        {"switch pedals", &MLT_SW, {5, 6, 7, 17}, 100},
        {"keys", &MLT_SW, {18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}, 100},
    };
    for (const Page& page : pages) {
        for (bool chord : {false, true}) {
            std::vector<std::pair<int, QRect>> shown;
            for (int instance : page.instances) {
                for (int field = 0; field < page.stride; ++field) {
                    const int id = page.stride * instance + field;
                    const QvSVirPRGCont& e = page.table->at(std::size_t(id));
                    const bool controllerSet = page.stride == 100 && (field == 0 || (field >= 2 && field <= 5));
                    const bool chordSet = page.stride == 100 && field >= 10 && field <= 18;
                    const bool visible = chord ? (e.Visible && !controllerSet) || chordSet : e.Visible;
                    if (visible && e.width > 0)
                        shown.emplace_back(id, rectOf(e));
                }
            }
            ASSERT_FALSE(shown.empty()) << page.name;
            QStringList clashes;
            for (std::size_t i = 0; i < shown.size(); ++i)
                for (std::size_t j = i + 1; j < shown.size(); ++j)
                    if (overlaps(shown[i].second, shown[j].second))
                        clashes << QStringLiteral("%1/%2").arg(shown[i].first).arg(shown[j].first);
            EXPECT_EQ(text(clashes), "") << page.name << (chord ? " with chords" : "");
        }
    }
}

// Opening a page again puts back what its "Mode" hid: every placed
// controller entry and switch controller set is shown, the chord set hidden.
TEST_F(ControllerSwitchTables, OpeningAPageAgainShowsWhatItsModeHid)
{
    OpenControllerPages();
    for (int id : {20, 22, 182})
        MLT_CNT[std::size_t(id)].Visible = false;
    for (int id : {1700, 1702})
        MLT_SW[std::size_t(id)].Visible = false;
    MLT_SW[2910].Visible = true;

    OpenControllerPages();
    for (int id : {20, 22, 182})
        EXPECT_TRUE(MLT_CNT[std::size_t(id)].Visible) << id;
    for (int id : {1700, 1702})
        EXPECT_TRUE(MLT_SW[std::size_t(id)].Visible) << id;
    EXPECT_FALSE(MLT_SW[2910].Visible);
}

} // namespace
