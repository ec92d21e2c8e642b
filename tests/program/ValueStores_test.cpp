/*
 * Runs the value setters and lists every difference they make in the stores, the limits and the
 * shown flags. Each case starts from a reset, prepares its own values, takes a snapshot, calls one
 * setter and takes a second snapshot. The two are turned into lines of text and compared with the
 * expected lines, so a side effect nobody listed fails the case just as a missing one does. The
 * stores are shared by the whole program, which is why the reset comes before each case. A
 * separate test covers the conversion between drawbar steps and device values.
 */
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Limits.h"

#include "app/Declaration_Module.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace New_ProgramModule;

// Every store and limit the setters may write, and the shown flags of the
// two tables the Globals switch reaches.
struct Stores {
    // The members take their types from the stores themselves, so a snapshot is a full copy that
    // later setter calls can't alter, and it follows when a store changes size.
    decltype(PRG_COM) com;
    decltype(PRG_LAY) lay;
    decltype(PRG_DW6) dw6;
    LayerLimits min2, max2, min218, max218, max278, max279;
    ChannelLimits max86, max87, max8;
    std::vector<bool> comVisible, layVisible;

    void capture()
    {
        com = PRG_COM;
        lay = PRG_LAY;
        dw6 = PRG_DW6;
        min2 = PRG_LAY_MIN_2;
        max2 = PRG_LAY_MAX_2;
        min218 = PRG_LAY_MIN_218;
        max218 = PRG_LAY_MAX_218;
        max278 = PRG_LAY_MAX_278;
        max279 = PRG_LAY_MAX_279;
        max86 = PRG_COM_MAX_86;
        max87 = PRG_COM_MAX_87;
        max8 = PRG_DW6_MAX_8;
        // One Stores object serves all the cases, so the flags of the previous capture have to go
        // first. Without this, new flags would be added behind the old ones and the comparison
        // would look at stale entries.
        comVisible.clear();
        for (const auto& c : QVSCOM)
            comVisible.push_back(c.Visible);
        layVisible.clear();
        for (const auto& c : QVSLAY)
            layVisible.push_back(c.Visible);
    }
};

using Changes = std::vector<std::string>;

// Walks arrays of any depth. An int element is compared directly, and any other element is entered
// again with its index added to the name. A change at channel 4, layer 3, id 7 thus reads
// "PRG_LAY[4][3][7] = 20". Only the new value is written, as the old one is known from the case.
template <typename Values>
void listChanges(Changes& out, const std::string& name, const Values& before, const Values& after)
{
    for (std::size_t i = 0; i < after.size(); ++i) {
        // The choice has to be made at compile time: for an inner array the comparison branch
        // would ask std::to_string to print an array, which doesn't compile. The decay removes the
        // const and the reference from the element type before it is compared with int.
        if constexpr (std::is_same_v<std::decay_t<decltype(after[i])>, int>) {
            if (before[i] != after[i])
                out.push_back(name + "[" + std::to_string(i) + "] = " + std::to_string(after[i]));
        } else {
            listChanges(out, name + "[" + std::to_string(i) + "]", before[i], after[i]);
        }
    }
}

// Flags need a function of their own because listChanges would try to enter a bool as if it were
// an array. Both lists must be equally long, which holds because a table isn't rebuilt between the
// two snapshots.
void listVisible(Changes& out, const std::string& name, const std::vector<bool>& before,
                 const std::vector<bool>& after)
{
    for (std::size_t i = 0; i < after.size(); ++i)
        if (before[i] != after[i])
            out.push_back(name + "[" + std::to_string(i) + "] " + (after[i] ? "shown" : "hidden"));
}

// What a setter changed, one line per element, in store order.
Changes changes(const Stores& before, const Stores& after)
{
    // The order of these calls is part of the expected results, since the lists are compared
    // element by element. Values come before limits and limits before shown flags, each in
    // ascending index order. A new store or limit has to be added here and in capture, or its
    // changes go unnoticed.
    Changes out;
    listChanges(out, "PRG_COM", before.com, after.com);
    listChanges(out, "PRG_LAY", before.lay, after.lay);
    listChanges(out, "PRG_DW6", before.dw6, after.dw6);
    listChanges(out, "PRG_LAY_MIN_2", before.min2, after.min2);
    listChanges(out, "PRG_LAY_MAX_2", before.max2, after.max2);
    listChanges(out, "PRG_LAY_MIN_218", before.min218, after.min218);
    listChanges(out, "PRG_LAY_MAX_218", before.max218, after.max218);
    listChanges(out, "PRG_LAY_MAX_278", before.max278, after.max278);
    listChanges(out, "PRG_LAY_MAX_279", before.max279, after.max279);
    listChanges(out, "PRG_COM_MAX_86", before.max86, after.max86);
    listChanges(out, "PRG_COM_MAX_87", before.max87, after.max87);
    listChanges(out, "PRG_DW6_MAX_8", before.max8, after.max8);
    listVisible(out, "QVSCOM", before.comVisible, after.comVisible);
    listVisible(out, "QVSLAY", before.layVisible, after.layVisible);
    return out;
}

Changes shown(const std::string& table, std::initializer_list<int> ids, bool visible)
{
    // The wording must match what listVisible writes, character for character, because the
    // expected and the actual lines are compared as text.
    Changes out;
    for (int id : ids)
        out.push_back(table + "[" + std::to_string(id) + "] " + (visible ? "shown" : "hidden"));
    return out;
}

Changes joined(Changes a, const Changes& b)
{
    // The first list is passed by value, so the addition is made to a copy and calls can be
    // nested, as the Globals cases do.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Both id lists must stay in ascending order, because the changes are reported in table order and
// the comparison doesn't sort.
const std::initializer_list<int> GlobalCommonIds = {61, 62, 63, 64, 65, 67, 68, 69, 71, 72, 73, 74, 75, 77, 78, 79};
const std::initializer_list<int> LayerOwnIds = {91, 92, 93, 94, 95, 101, 102, 103, 104, 105,
                                                113, 115, 117, 119, 121, 123};

class ValueStores : public ::testing::Test {
protected:
    // Gives a test a clean start even when it doesn't call reset itself.
    ValueStores() { reset(); }

    ~ValueStores() override
    {
        // Organ mode has to be cleared as well, or a later test would find Coarse's range no
        // longer following Timbre Shift.
        Declaration_Module::DW6_MODE = {};
        QVSCOM.clear();
        QVSLAY.clear();
    }

    // Fresh stores, no limit known yet and freshly built tables.
    static void reset()
    {
        // Clears the stores in place. The setter cases depend on zeros here: an element not
        // prepared by a case counts as 0, so storing 0 in it is not reported as a change.
        for (auto& channel : PRG_LAY)
            for (auto& layer : channel)
                layer.fill(0);
        for (auto& channel : PRG_DW6)
            channel.fill(0);
        for (auto& channel : PRG_COM)
            channel.fill(0);
        Declaration_Module::DW6_MODE = {};
        // The table build seeds limits of its own; the cases start from
        // none known.
        Initialize_QVSCOM();
        Initialize_QVSLAY();
        // This must follow the two table builds, which would otherwise overwrite the cleared
        // limits. With the limits cleared, one that a setter works out shows up as a change.
        for (LayerLimits* limits : {&PRG_LAY_MIN_2, &PRG_LAY_MAX_2, &PRG_LAY_MIN_218, &PRG_LAY_MAX_218,
                                    &PRG_LAY_MAX_278, &PRG_LAY_MAX_279})
            *limits = filledLayerLimits();
        for (ChannelLimits* limits : {&PRG_COM_MAX_86, &PRG_COM_MAX_87, &PRG_DW6_MAX_8})
            *limits = filledChannelLimits();
    }
};

TEST_F(ValueStores, SettersStoreTheValueAndTheLimitsThatFollowFromIt)
{
    // With Timbre Shift s, XPose ranges from -128 + s to 127 + s, and Coarse from -128 - s to 127
    // - s. For s = 20 that is -108 to 147 and -148 to 107, so a Coarse of 120 is pulled down to
    // 107. For s = -60 Coarse starts at -68, and -100 is raised to it. With s = 60 the upper end
    // is 67, so a Coarse of 50 stays.
    const struct {
        const char* name;
        // Runs after the reset and before the first snapshot, so what it prepares is not reported
        // as a change.
        std::function<void()> given;
        std::function<void()> set;
        // Lists changes, not writes. Setting the unit 290 to 0 stores the value already there, so
        // only the new limit of 120 is expected. An empty list means the call must leave
        // everything alone, as for channels outside 0 to 15, layers outside 0 to 32 and layer ids
        // outside 0 to 1000.
        Changes expected;
    } cases[] = {
        {"Timbre Shift 20 ranges XPose and Coarse and pulls a Coarse of 120 to 107",
         [] { PRG_LAY[4][3][218] = 120; }, [] { PRG_LAY_SET(4, 3, 7, 20); },
         {"PRG_LAY[4][3][7] = 20", "PRG_LAY[4][3][218] = 107", "PRG_LAY_MIN_2[4][3] = -108",
          "PRG_LAY_MAX_2[4][3] = 147", "PRG_LAY_MIN_218[4][3] = -148", "PRG_LAY_MAX_218[4][3] = 107"}},
        {"Timbre Shift -60 raises a Coarse of -100 to -68", [] { PRG_LAY[4][3][218] = -100; },
         [] { PRG_LAY_SET(4, 3, 7, -60); },
         {"PRG_LAY[4][3][7] = -60", "PRG_LAY[4][3][218] = -68", "PRG_LAY_MIN_2[4][3] = -188",
          "PRG_LAY_MAX_2[4][3] = 67", "PRG_LAY_MIN_218[4][3] = -68", "PRG_LAY_MAX_218[4][3] = 187"}},
        {"Coarse within the shifted range stays", [] { PRG_LAY[0][32][218] = 50; },
         [] { PRG_LAY_SET(0, 32, 7, 60); },
         {"PRG_LAY[0][32][7] = 60", "PRG_LAY_MIN_2[0][32] = -68", "PRG_LAY_MAX_2[0][32] = 187",
          "PRG_LAY_MIN_218[0][32] = -188", "PRG_LAY_MAX_218[0][32] = 67"}},
        {"an organ-mode program keeps Coarse's full range and its value",
         [] {
             // In organ mode the Coarse limits stay at -128 and 127, so 120 is within range and
             // isn't pulled down. The XPose limits still move with the shift.
             Declaration_Module::DW6_MODE[4] = true;
             PRG_LAY[4][3][218] = 120;
         },
         [] { PRG_LAY_SET(4, 3, 7, 20); },
         {"PRG_LAY[4][3][7] = 20", "PRG_LAY_MIN_2[4][3] = -108", "PRG_LAY_MAX_2[4][3] = 147",
          "PRG_LAY_MIN_218[4][3] = -128", "PRG_LAY_MAX_218[4][3] = 127"}},
        {"Level is copied to the output panel's level", [] {}, [] { PRG_LAY_SET(15, 0, 76, -12); },
         {"PRG_LAY[15][0][76] = -12", "PRG_LAY[15][0][302] = -12"}},
        {"layer Aux 1 in dB", [] {}, [] { PRG_LAY_SET(2, 5, 290, 0); }, {"PRG_LAY_MAX_278[2][5] = 120"}},
        {"layer Aux 2 in %", [] { PRG_LAY[2][5][291] = 0; }, [] { PRG_LAY_SET(2, 5, 291, 1); },
         {"PRG_LAY[2][5][291] = 1", "PRG_LAY_MAX_279[2][5] = 100"}},
        {"a layer Aux unit of 2 is stored and leaves the limit", [] { PRG_LAY_MAX_278[2][5] = 100; },
         [] { PRG_LAY_SET(2, 5, 290, 2); }, {"PRG_LAY[2][5][290] = 2"}},
        {"a value out of its range is stored as it is, at the last layer id", [] {},
         [] { PRG_LAY_SET(1, 1, 1000, 999); }, {"PRG_LAY[1][1][1000] = 999"}},
        {"program Aux 1 in dB", [] {}, [] { PRG_COM_SET(6, 176, 0); }, {"PRG_COM_MAX_86[6] = 120"}},
        {"program Aux 2 in %", [] {}, [] { PRG_COM_SET(6, 177, 1); },
         {"PRG_COM[6][177] = 1", "PRG_COM_MAX_87[6] = 100"}},
        {"a program Aux unit of 2 is stored and leaves the limit", [] { PRG_COM_MAX_86[6] = 100; },
         [] { PRG_COM_SET(6, 176, 2); }, {"PRG_COM[6][176] = 2"}},
        {"Globals on shows the program-global controls and hides the layers' own",
         [] {
             // Hides the program-global controls first, since a control that was already shown
             // would not be listed as changed. The layers' own controls need no preparation: a
             // fresh table shows them.
             for (int id : GlobalCommonIds)
                 QVSCOM[std::size_t(id)].Visible = false;
         },
         [] { PRG_COM_SET(0, 100, 1); },
         joined(joined({"PRG_COM[0][100] = 1"}, shown("QVSCOM", GlobalCommonIds, true)),
                shown("QVSLAY", LayerOwnIds, false))},
        {"Globals off shows the layers' own controls",
         [] {
             // The flag has to start at 1, otherwise storing 0 would not count as a change. All
             // the controls concerned are likewise put in the opposite state, so that each one is
             // reported.
             PRG_COM[0][100] = 1;
             for (int id : GlobalCommonIds)
                 QVSCOM[std::size_t(id)].Visible = true;
             for (int id : LayerOwnIds)
                 QVSLAY[std::size_t(id)].Visible = false;
         },
         [] { PRG_COM_SET(0, 100, 0); },
         joined(joined({"PRG_COM[0][100] = 0"}, shown("QVSCOM", GlobalCommonIds, false)),
                shown("QVSLAY", LayerOwnIds, true))},
        {"nine drawbar steps", [] {}, [] { PRG_DW6_SET(9, 8, 1); },
         {"PRG_DW6[9][8] = 1", "PRG_DW6_MAX_8[9] = 8"}},
        {"continuous drawbars", [] { PRG_DW6[9][8] = 1; }, [] { PRG_DW6_SET(9, 8, 0); },
         {"PRG_DW6[9][8] = 0", "PRG_DW6_MAX_8[9] = 127"}},
        {"a Steps value of 2 is stored and leaves the limit", [] { PRG_DW6_MAX_8[9] = 8; },
         [] { PRG_DW6_SET(9, 8, 2); }, {"PRG_DW6[9][8] = 2"}},
        // Arguments outside the stores change nothing at all.
        {"layer setter, channel -1", [] {}, [] { PRG_LAY_SET(-1, 0, 7, 20); }, {}},
        {"layer setter, channel 16", [] {}, [] { PRG_LAY_SET(16, 0, 76, 20); }, {}},
        {"layer setter, layer -1", [] {}, [] { PRG_LAY_SET(0, -1, 7, 20); }, {}},
        {"layer setter, layer 33", [] {}, [] { PRG_LAY_SET(0, 33, 290, 1); }, {}},
        {"layer setter, id -1", [] {}, [] { PRG_LAY_SET(0, 0, -1, 20); }, {}},
        {"layer setter, id 1001", [] {}, [] { PRG_LAY_SET(0, 0, 1001, 20); }, {}},
        {"common setter, channel 16", [] {}, [] { PRG_COM_SET(16, 177, 1); }, {}},
        {"common setter, channel -1", [] {}, [] { PRG_COM_SET(-1, 100, 1); }, {}},
        {"common setter, id 501", [] {}, [] { PRG_COM_SET(0, 501, 1); }, {}},
        {"organ setter, channel 16", [] {}, [] { PRG_DW6_SET(16, 8, 1); }, {}},
        {"organ setter, id 1001", [] {}, [] { PRG_DW6_SET(0, 1001, 1); }, {}},
        {"organ setter, id -1", [] {}, [] { PRG_DW6_SET(0, -1, 1); }, {}},
    };
    // The snapshots live on the heap because they are large. With 16 channels, 33 layers and 1001
    // ids the layer store alone has 528,528 ints, about 2 MB at four bytes each, and two of those
    // could exceed the stack.
    auto before = std::make_unique<Stores>();
    auto after = std::make_unique<Stores>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is built once for the whole list of cases, so each case needs its own reset;
        // values and limits left by the one before would otherwise hide or add changes.
        reset();
        c.given();
        before->capture();
        c.set();
        after->capture();
        EXPECT_EQ(changes(*before, *after), c.expected);
    }
}

TEST_F(ValueStores, DrawbarStepsConvertToDeviceValuesAndBack)
{
    // Steps 0 to 8 have a device value each. Anything outside them, here 9 and -1, gives the
    // highest value, 127, and not 0.
    const struct {
        int step;
        int value;
    } toDevice[] = {{0, 0},   {1, 21},  {2, 35},  {3, 49},  {4, 63},  {5, 77},
                    {6, 92},  {7, 107}, {8, 127}, {9, 127}, {-1, 127}};
    for (const auto& s : toDevice) {
        SCOPED_TRACE(s.step);
        EXPECT_EQ(Drawbar_8_Value_Set(s.step), s.value);
        // Only real steps survive the way back. Step 9 becomes 127, and 127 is read as step 8, so
        // checking the round trip for it would fail.
        if (s.step >= 0 && s.step <= 8)
            EXPECT_EQ(Drawbar_8_Value_Get(Drawbar_8_Value_Set(s.step)), s.step);
    }
    // The pairs sit on both sides of a boundary: 13 and 14, 83 and 84, 99 and 100, 113 and 114.
    // The boundaries are not simply halfway between device values: 13 is closer to 21 than to 0,
    // yet it gives step 0. Negative values count as step 0.
    const struct {
        int value;
        int step;
    } fromDevice[] = {{-5, 0}, {13, 0}, {14, 1}, {83, 5}, {84, 6}, {99, 6}, {100, 7}, {113, 7}, {114, 8}, {127, 8}};
    for (const auto& s : fromDevice) {
        SCOPED_TRACE(s.value);
        EXPECT_EQ(Drawbar_8_Value_Get(s.value), s.step);
    }
}

} // namespace
