#include "controls/ParameterValueLists.h"
#include "controls/QvSVirPRGCont.h"
#include "support/ValueListRows.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// Named, so that its helpers meet no other test file's in a unity batch.
namespace family_registry {

// Family codes no part of the editor uses.
constexpr int KitFamily = 790;
constexpr int EmptyFamily = 791;
constexpr int AbsentFamily = 792;
constexpr int Families[] = {KitFamily, EmptyFamily, AbsentFamily};

struct Dispatched {
    int channel, index, id, value;
    bool operator==(const Dispatched&) const = default;
};

// A family of the test's own: values kept by channel and layer (layer 3
// keeps none), a top of the range that follows the channel, texts only for
// multiples of 5, which a step lands on and the list offers.
class ParameterFamilyRegistry : public ::testing::Test {
protected:
    std::array<std::array<int, 3>, 2> values{};
    std::array<int, 2> tops{100, 100};
    std::vector<Dispatched> dispatched;

    void SetUp() override
    {
        QvSVirPRGCont::FamilyValues kit;
        kit.read = [this](const QvSVirPRGCont&, int channel, int layer) -> std::optional<int> {
            if (layer >= int(values[0].size()))
                return std::nullopt;
            return values[std::size_t(channel)][std::size_t(layer)];
        };
        kit.text = [](const QvSVirPRGCont&, int, int, int value) -> std::optional<QString> {
            if (value % 5 != 0)
                return std::nullopt;
            return QStringLiteral("K") + QString::number(value);
        };
        kit.write = [text = kit.text](QvSVirPRGCont& c, int channel, int layer) {
            if (!c.ShowElement({}))
                return;
            if (const auto shown = text(c, channel, layer, c.mValue))
                c.ValueLab(*shown);
        };
        kit.list = [text = kit.text](ValueList& list, const QvSVirPRGCont& c, int channel, int layer) {
            list.AddRange([&](int v) { return text(c, channel, layer, v).value_or(QString()); });
            return true;
        };
        kit.limits = [this](QvSVirPRGCont& c, int channel, int) {
            if (tops[std::size_t(channel)] != c.Max)
                c.SetMinMax(c.Min, tops[std::size_t(channel)]);
        };
        kit.step = [](QvSVirPRGCont& c, int channel, int layer, int step, int before) {
            if (!c.FindLabel(c.mValue).isEmpty())
                c.CEXE_ValueChanged(channel, layer, c.xIndex, c.mValue);
            else if (!c.FindNext(channel, layer, c.mValue, step))
                c.mValue = before;
        };
        QvSVirPRGCont::setFamilyValues(KitFamily, kit);
        QvSVirPRGCont::setFamilyValues(EmptyFamily, {});
        for (int family : Families)
            QvSVirPRGCont::setChangeHandler(family, [this](QvSVirPRGCont&, const QvSVirPRGCont::ParameterAction& a) {
                dispatched.push_back({a.channel, a.index, a.id, a.value});
            });
    }
    void TearDown() override
    {
        for (int family : Families) {
            QvSVirPRGCont::removeFamilyValues(family);
            QvSVirPRGCont::setChangeHandler(family, {});
        }
    }

    static QvSVirPRGCont control(int family, int group = 0)
    {
        QvSVirPRGCont c;
        c.Setup(7, family, group, 0, 100, QStringLiteral("Kit"));
        return c;
    }
};

TEST_F(ParameterFamilyRegistry, ARegisteredFamilyReadsShowsWordsListsBoundsAndStepsItsControls)
{
    QvSVirPRGCont c = control(KitFamily);
    values[1][2] = 30;
    tops[1] = 50;

    // Refresh: the channel's range first, then the stored value, shown.
    EXPECT_EQ(c.ValueText(1, 2), "K30");
    EXPECT_EQ(std::make_pair(c.Min, c.Max), std::make_pair(0, 50));
    EXPECT_EQ(c.mValue, 30);
    // Where the family keeps no value, the control keeps what it shows.
    EXPECT_EQ(c.ValueText(1, 3), "K30");

    // Write: a value without a text keeps the text shown before.
    c.SetValue(1, 2, 35);
    EXPECT_EQ(c.ValueLabel, "K35");
    c.SetValue(1, 2, 36);
    EXPECT_EQ(c.ValueLabel, "K35");
    EXPECT_EQ(c.FindLabel(40), "K40");
    EXPECT_EQ(c.FindLabel(41), "");

    // The list offers the values with a text, within the channel's range, and
    // a chosen row goes to the family's handler.
    ParameterValueLists lists;
    ASSERT_TRUE(lists.BuildFor(c, 1, 2));
    EXPECT_EQ(lists.Count, 10);
    EXPECT_EQ(RowsOf(lists).front(), std::make_pair(QString("K0"), 0));
    EXPECT_EQ(RowsOf(lists).back(), std::make_pair(QString("K50"), 50));
    EXPECT_TRUE(lists.ChangeValue(QStringLiteral("k45")));
    EXPECT_EQ(dispatched, (std::vector<Dispatched>{{1, 2, 7, 45}}));

    // A choice is weighed against the range of the channel it goes to.
    tops[0] = 60;
    c.PutValue(0, 2, 60);
    tops[0] = 100;
    c.PutValue(1, 2, 60);
    EXPECT_EQ(c.Max, 50);
    EXPECT_EQ(dispatched.back(), (Dispatched{0, 2, 7, 60}));
    EXPECT_EQ(dispatched.size(), 2u);

    // The family's step moves on to the next value with a text.
    c.mValue = 41;
    c.Increment(1, 2, 1);
    EXPECT_EQ(dispatched.back(), (Dispatched{1, 2, 7, 45}));
    c.Increment(1, 2, 1);
    EXPECT_EQ(dispatched.back(), (Dispatched{1, 2, 7, 50}));
    EXPECT_EQ(c.mValue, 50);
}

TEST_F(ParameterFamilyRegistry, AGroupTableServesItsGroupAndLeavesTheRestToTheFamily)
{
    QvSVirPRGCont::FamilyValues group;
    group.text = [](const QvSVirPRGCont&, int, int, int value) -> std::optional<QString> {
        return QStringLiteral("G") + QString::number(value);
    };
    group.write = [text = group.text](QvSVirPRGCont& c, int channel, int layer) {
        if (c.ShowElement({}))
            c.ValueLab(*text(c, channel, layer, c.mValue));
    };
    QvSVirPRGCont::setFamilyValues(KitFamily, 4, group);

    QvSVirPRGCont grouped = control(KitFamily, 4);
    values[0][1] = 12;
    EXPECT_EQ(grouped.ValueText(0, 1), "G12");
    ParameterValueLists lists;
    ASSERT_TRUE(lists.BuildFor(grouped, 0, 1));
    EXPECT_EQ(RowsOf(lists).at(1), std::make_pair(QString("K5"), 5));
    // Another group of the family keeps the family's own texts.
    QvSVirPRGCont other = control(KitFamily, 5);
    EXPECT_EQ(other.ValueText(0, 1), "");
    EXPECT_EQ(other.ValueText(1, 1), "K0");
    QvSVirPRGCont::removeFamilyValues(KitFamily, 4);
}

// What is registered is listed, family table and group tables alike; a
// control's route names where each kind of its actions goes, and a code is
// handled only while a handler that is not empty is installed under it.
TEST_F(ParameterFamilyRegistry, RoutesNameWhereEachKindGoesAndRegistrationsAreListed)
{
    using Kind = QvSVirPRGCont::HandlerKind;
    using Registration = QvSVirPRGCont::Registration;
    QvSVirPRGCont::setFamilyValues(KitFamily, 4, {.route = QvSVirPRGCont::MenuOfEntryToGroup(7)});
    QvSVirPRGCont::setFamilyValues(KitFamily, 5, {.route = &QvSVirPRGCont::ChangesAndMenusToGroup});
    const std::vector<Registration> listed = QvSVirPRGCont::registrations();
    const auto lists = [&](Registration r) { return std::find(listed.begin(), listed.end(), r) != listed.end(); };
    EXPECT_TRUE(lists({KitFamily, std::nullopt}));
    EXPECT_TRUE(lists({KitFamily, 4}));
    EXPECT_TRUE(lists({KitFamily, 5}));
    EXPECT_TRUE(lists({EmptyFamily, std::nullopt}));
    EXPECT_FALSE(lists({AbsentFamily, std::nullopt}));
    EXPECT_FALSE(lists({KitFamily, 6}));

    constexpr int None = -1;
    const struct {
        int family, group, id;
        std::array<int, 4> routes; // value change, menu, release, right click
    } cases[] = {
        {KitFamily, 0, 7, {KitFamily, KitFamily, KitFamily, KitFamily}},
        {KitFamily, 4, 7, {KitFamily, 4, KitFamily, KitFamily}},
        {KitFamily, 4, 8, {KitFamily, KitFamily, KitFamily, KitFamily}},
        {KitFamily, 5, 8, {5, 5, KitFamily, KitFamily}},
        {AbsentFamily, 4, 7, {None, None, None, None}},
    };
    constexpr Kind kinds[] = {Kind::ValueChanged, Kind::ShowMenu, Kind::MouseUp, Kind::RightClick};
    for (const auto& c : cases) {
        QvSVirPRGCont control;
        control.Setup(c.id, c.family, c.group, 0, 100, QString());
        std::array<int, 4> routes{};
        for (std::size_t k = 0; k < 4; ++k) {
            QvSVirPRGCont::ParameterAction action;
            action.id = c.id;
            routes[k] = control.routeOf(kinds[k], action).value_or(None);
        }
        EXPECT_EQ(routes, c.routes) << "family " << c.family << " group " << c.group << " id " << c.id;
    }

    EXPECT_TRUE(QvSVirPRGCont::handled(Kind::ValueChanged, KitFamily));
    EXPECT_FALSE(QvSVirPRGCont::handled(Kind::ShowMenu, KitFamily));
    EXPECT_FALSE(QvSVirPRGCont::handled(Kind::ShowMenu, 4));
    QvSVirPRGCont::setHandler(Kind::ShowMenu, 4, [](QvSVirPRGCont&, const QvSVirPRGCont::ParameterAction&) {});
    EXPECT_TRUE(QvSVirPRGCont::handled(Kind::ShowMenu, 4));
    EXPECT_FALSE(QvSVirPRGCont::handled(Kind::ValueChanged, 4));
    QvSVirPRGCont::setHandler(Kind::ShowMenu, 4, {});
    EXPECT_FALSE(QvSVirPRGCont::handled(Kind::ShowMenu, 4));
    QvSVirPRGCont::removeFamilyValues(KitFamily, 4);
    QvSVirPRGCont::removeFamilyValues(KitFamily, 5);
}

// A family that names no face gets the standard layout, so that its controls
// come out placed and coloured as every other family's, also one registered
// with nothing set; a family not registered is not laid out at all.
TEST_F(ParameterFamilyRegistry, AFamilyOfItsOwnIsLaidOutByItsFace)
{
    struct Face {
        int knLeft, capLeft;
        float range;
        std::uint32_t value, label, captionColour;
        int fontSize;
        bool operator==(const Face&) const = default;
    };
    const struct {
        int family;
        Face face;
    } cases[] = {
        {KitFamily, {10, 27, 100.0f, 0xE8E8E8, 0xFFD8B0, 0xCBCBCB, 11}},
        {EmptyFamily, {10, 27, 100.0f, 0xE8E8E8, 0xFFD8B0, 0xCBCBCB, 11}},
        {AbsentFamily, {0, 0, 0.0f, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        QvSVirPRGCont knob = control(c.family);
        knob.InitBounds(0, 0, 70, 80, true, 0);
        knob.InitApear(ControlKind::Knob, 50, 0, false, true, 0);
        EXPECT_EQ((Face{knob.KnLeft, knob.CapLeft, knob.Range, knob.LayParCntColor, knob.LayParLabColor,
                        knob.LayParCaptionColor, knob.LayParCntFontSize}),
                  c.face);
    }
}

// The value box a control draws is its family's registered rule, like the
// rest of its face: the standard rule where the family names none, a group's
// own where its group table names one, the family's where the group table
// names none, and no box at all for a family never registered.
TEST_F(ParameterFamilyRegistry, AControlDrawsTheValueBoxItsFamilysRuleNames)
{
    using Rule = QvSVirPRGCont::ValueBoxRule;
    constexpr int RuledFamily = 793;
    const Rule own{.drawbar = false, .centredOnControl = true};
    const Rule grouped{.sliders = false, .knobMeasured = false};
    QvSVirPRGCont::setFamilyValues(RuledFamily, {.valueBox = own});
    QvSVirPRGCont::setFamilyValues(RuledFamily, 4, {.valueBox = grouped});
    QvSVirPRGCont::setFamilyValues(RuledFamily, 5, {.face = &QvSVirPRGCont::InitSTP});
    QvSVirPRGCont::setFamilyValues(KitFamily, 4, {.valueBox = grouped});
    // A family served by a group table alone.
    QvSVirPRGCont::setFamilyValues(AbsentFamily, 6, {});
    const struct {
        int family, group;
        std::optional<Rule> rule;
    } cases[] = {
        {KitFamily, 0, Rule{}},
        {EmptyFamily, 0, Rule{}},
        {AbsentFamily, 0, std::nullopt},
        {RuledFamily, 0, own},
        {RuledFamily, 4, grouped},
        {RuledFamily, 5, own},
        {KitFamily, 4, grouped},
        {AbsentFamily, 6, Rule{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.family << " group " << c.group);
        EXPECT_EQ(control(c.family, c.group).valueBoxRule(), c.rule);
    }
    for (int group : {4, 5})
        QvSVirPRGCont::removeFamilyValues(RuledFamily, group);
    QvSVirPRGCont::removeFamilyValues(RuledFamily);
    QvSVirPRGCont::removeFamilyValues(KitFamily, 4);
    QvSVirPRGCont::removeFamilyValues(AbsentFamily, 6);
}

// A family registered with nothing set has its actions dispatched to its
// handlers, as every member unset says; a family never registered keeps what
// it is given and neither shows, lists nor dispatches anything.
TEST_F(ParameterFamilyRegistry, AnEmptyTableDispatchesAndAFamilyNeverRegisteredDoesNothing)
{
    {
        QvSVirPRGCont empty = control(EmptyFamily);
        empty.PutValue(1, 2, 3);
        EXPECT_EQ(dispatched, (std::vector<Dispatched>{{1, 2, 7, 3}}));
        dispatched.clear();
    }
    {
        QvSVirPRGCont c = control(AbsentFamily);
        c.SetValue(0, 0, 5);
        EXPECT_EQ(c.mValue, 5);
        EXPECT_EQ(c.nValue, -999);
        EXPECT_EQ(c.ValueText(0, 0), "");
        EXPECT_EQ(c.mValue, 5);
        EXPECT_EQ(c.FindLabel(5), "");
        ParameterValueLists lists;
        EXPECT_FALSE(lists.BuildFor(c, 0, 0));
        EXPECT_EQ(lists.Count, -1);
        c.PutValue(0, 0, 3);
        c.Increment(0, 0, 1);
        EXPECT_EQ(c.mValue, 4);
    }
    EXPECT_TRUE(dispatched.empty());
    // Removed again, the kit family is gone as well.
    QvSVirPRGCont::removeFamilyValues(KitFamily);
    QvSVirPRGCont kit = control(KitFamily);
    values[0][0] = 20;
    EXPECT_EQ(kit.ValueText(0, 0), "");
    kit.PutValue(0, 0, 20);
    EXPECT_TRUE(dispatched.empty());
}

} // namespace family_registry
