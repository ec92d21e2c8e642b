// The choosers of a virtual parameter table, answered as a user would: the
// menus they show, the numbers they leave out, what choosing the title or
// closing the menu gives.
#include "program/VP_Choosers.h"
#include "program/VP_Module.h"

#include "support/MenuCaptions.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

namespace {

using Menu_Module::MenuItem;

// Thirteen headings cover 1 to 127. The first has nine numbers because 0 is not offered, and the
// last has eight, 120 to 127.
const QStringList RangeHeadings{"1 - 9",   "10 - 19", "20 - 29", "30 - 39",   "40 - 49",   "50 - 59",  "60 - 69",
                                "70 - 79", "80 - 89", "90 - 99", "100 - 109", "110 - 119", "120 - 127"};

// The numbers under each heading, in order.
QList<QList<int>> numbersByHeading(const QList<MenuItem>& items)
{
    // The first two items, the title and the separator, have no numbers under them and are
    // skipped. List index 0 is therefore the heading "1 - 9", and index 12 is "120 - 127". A
    // heading without free numbers still adds an empty list, so the indexes don't shift.
    QList<QList<int>> numbers;
    for (const MenuItem& item : items.mid(2)) {
        QList<int> under;
        for (const MenuItem& entry : item.submenu)
            under << entry.code;
        numbers << under;
    }
    return numbers;
}

// A table whose VP entries hold the given (control id, controller) pairs.
VPTClass tableWith(const QList<std::pair<int, int>>& entries)
{
    // Entries fill the slots from 0 upwards and the count is set to match. Slots past the count
    // keep what a new table holds, and a test may write to them to imitate leftovers. There must
    // be no more pairs than the table has slots.
    VPTClass table;
    for (int i = 0; i < entries.size(); ++i) {
        table.PVP.vp_control_id[std::size_t(i)] = entries[i].first;
        table.PVP.vp_MidiCC[std::size_t(i)] = entries[i].second;
    }
    table.PVP.Item_Count_VP = int(entries.size());
    return table;
}

TEST(VPChoosers, ControllerChooserOffersTheFreeNumbersInThirteenRanges)
{
    // Entry 2 keeps controller 7 past the entry count: it is not in use.
    VPTClass table = tableWith({{1, 5}, {2, 120}});
    // Written after the count was set to 2, so slot 2 lies just outside the entries in use.
    // Controller 7 must still be offered, which the expected first range below confirms.
    table.PVP.vp_MidiCC[2] = 7;
    AnsweringMenu menu;
    // The path lists captions from the outside in: first the heading to open, then the entry to
    // choose. The menu also records what it was shown and where, for the checks that follow.
    menu.path = {"50 - 59", "CC# 53"};
    EXPECT_EQ(table.Pop_MidiCC_VP(40, 50), 53);
    EXPECT_EQ(menu.at, QPoint(40, 50));
    // Fifteen is the title, the separator and thirteen ranges. This is an ASSERT because the lines
    // below index into the list and would read past its end if it were shorter.
    ASSERT_EQ(menu.shown.size(), 15);
    EXPECT_EQ(captions(menu.shown.mid(0, 2)), (QStringList{"MIDII CC#", "-"}));
    EXPECT_EQ(menu.shown[0].code, 999);
    EXPECT_EQ(captions(menu.shown.mid(2)), RangeHeadings);
    const QList<QList<int>> numbers = numbersByHeading(menu.shown);
    EXPECT_EQ(numbers[0], (QList<int>{1, 2, 3, 4, 6, 7, 8, 9})) << "0 never, 5 in use";
    EXPECT_EQ(numbers[12], (QList<int>{121, 122, 123, 124, 125, 126, 127}));
    // Index 7 is the heading "50 - 59": two leading items plus range index 5. None of its numbers
    // is in use, so submenu index 3 is 50 + 3 = 53.
    EXPECT_EQ(menu.shown[7].submenu[3].caption, QStringLiteral("CC# 53"));
    // The ranges from "10 - 19" to "110 - 119" contain neither 5 nor 120, the two controllers in
    // use, so each keeps its ten numbers.
    for (int k = 1; k < 12; ++k)
        EXPECT_EQ(numbers[k].size(), 10) << RangeHeadings[k].toStdString();
}

TEST(VPChoosers, TheTitleOrADismissalChoosesNothing)
{
    const VPTClass table = tableWith({});
    {
        // Choosing the title gives 999 because that is the title's own code. A caller therefore
        // can't tell it from closing the menu, and needs only one test for both.
        AnsweringMenu menu;
        menu.path = {"MIDII CC#"};
        EXPECT_EQ(table.Pop_MidiCC_VP(0, 0), 999);
        EXPECT_EQ(numbersByHeading(menu.shown)[0], (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(numbersByHeading(menu.shown)[12].size(), 8);
    }
    {
        // A menu without a path answers as if the user had closed it. The same object then answers
        // the two control choosers, which share the title "Control In".
        AnsweringMenu menu;
        EXPECT_EQ(table.Pop_MidiCC_VP(0, 0), 999);
        menu.path = {"Control In"};
        EXPECT_EQ(table.Pop_ControlID_VP(0, 0), 999);
        EXPECT_EQ(table.Pop_Add_Parameter(0, 0), 999);
    }
}

TEST(VPChoosers, ARangeWhoseNumbersAreAllInUseKeepsItsHeadingAndChoosesNothing)
{
    // Nine entries use up the control ids 1 to 9, the whole first range. The path stops at that
    // heading, which is still listed but has nothing beneath it.
    QList<std::pair<int, int>> entries;
    for (int n = 1; n <= 9; ++n)
        entries.append({n, n});
    const VPTClass table = tableWith(entries);
    AnsweringMenu menu;
    menu.path = {"1 - 9"};
    EXPECT_EQ(table.Pop_ControlID_VP(0, 0), 999);
    EXPECT_EQ(captions(menu.shown.mid(2)), RangeHeadings);
    EXPECT_TRUE(menu.shown[2].submenu.isEmpty());
}

TEST(VPChoosers, ControlIdChoosersLeaveOutTheIdsInUseAndShowTheSameMenu)
{
    // Ids and controllers differ on purpose: ids 22 and 127 are in use, with controllers 1 and 2.
    // A chooser or check that looked at the wrong list would leave out the wrong numbers, as the
    // four checks at the end show for 22, 1, 2 and 22.
    const VPTClass table = tableWith({{22, 1}, {127, 2}});
    QList<MenuItem> shown[2];
    int chosen[2] = {};
    // Each pass has a menu of its own, so the recorded items surely come from the chooser called
    // in that pass.
    for (int k = 0; k < 2; ++k) {
        AnsweringMenu menu;
        menu.path = {"20 - 29", "Control 23"};
        chosen[k] = k == 0 ? table.Pop_ControlID_VP(1, 2) : table.Pop_Add_Parameter(1, 2);
        shown[k] = menu.shown;
    }
    EXPECT_EQ(chosen[0], 23);
    EXPECT_EQ(chosen[1], 23);
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(captions(shown[0].mid(0, 2)), (QStringList{"Control In", "-"}));
    EXPECT_EQ(numbersByHeading(shown[0])[2], (QList<int>{20, 21, 23, 24, 25, 26, 27, 28, 29}));
    EXPECT_EQ(numbersByHeading(shown[0])[12], (QList<int>{120, 121, 122, 123, 124, 125, 126}));
    EXPECT_FALSE(table.NotAlreadyExist_CntrID_VP(22));
    EXPECT_TRUE(table.NotAlreadyExist_CntrID_VP(1));
    EXPECT_FALSE(table.NotAlreadyExist_MidiC_VP(2));
    EXPECT_TRUE(table.NotAlreadyExist_MidiC_VP(22));
}

// Control names as the table's name list gives them for the cases here.
QString controlName(int n)
{
    // The expected menu below lists 74 alone under "CONTROLLERS", so the plain "Controller #"
    // names must not count as being of that kind. Lower case in "cc Cutoff" shows that the match
    // doesn't depend on capitals.
    if (n == 128)
        return QStringLiteral("Description");
    if (n == 74)
        return QStringLiteral("cc Cutoff"); // a name of the "CC" kind
    return QStringLiteral("Controller #") + QString::number(n);
}

TEST(VPChoosers, InfoControlChooserOffersDescriptionSlidersAndControlsNotYetDescribed)
{
    // Numbers 13 and 2 are described and appear nowhere in the expected menu, and there is no
    // Slider B between A and C. Number 128 is described as well but must still be offered, as
    // "Description".
    const QList<int> described{13, 2, 128};
    auto offered = [&](int n) { return !described.contains(n); };
    AnsweringMenu menu;
    menu.path = {"SLIDER CONTROLS", "Slider I"};
    EXPECT_EQ(VP_Choosers::Pop(VP_Choosers::ControlMenu(offered, controlName), 3, 4), 28);
    const QList<MenuItem> expected{
        {"Description", 128},
        {"SLIDER CONTROLS",
         0,
         true,
         {{"Slider A", 6},
          {"Slider C", 22},
          {"Slider D", 23},
          {"Slider E", 24},
          {"Slider F", 25},
          {"Slider G", 26},
          {"Slider H", 27},
          {"Slider I", 28}}},
        {"Modwheel", 1},
        {"Switch", 29},
        {"Switch Pedal", 64},
        {"CONTROLLERS", 0, true, {{"cc Cutoff", 74}}},
    };
    EXPECT_EQ(menu.shown, expected);

    // With every slider described and no "CC" name, both headings stay and
    // choose nothing; "Description" is offered even when described.
    auto none = [](int n) { return n > 100; };
    menu.path = {"SLIDER CONTROLS"};
    EXPECT_EQ(VP_Choosers::Pop(VP_Choosers::ControlMenu(none, controlName), 0, 0), 999);
    EXPECT_EQ(captions(menu.shown), (QStringList{"Description", "SLIDER CONTROLS", "CONTROLLERS"}));
    menu.path = {"CONTROLLERS"};
    EXPECT_EQ(VP_Choosers::Pop(VP_Choosers::ControlMenu([](int) { return false; }, controlName), 0, 0), 999);
    menu.path = {"Description"};
    EXPECT_EQ(VP_Choosers::Pop(VP_Choosers::ControlMenu([](int) { return false; }, controlName), 0, 0), 128);
}

TEST(VPChoosers, SubsystemChooserOffersSubsystemsOneToTwelve)
{
    // Made-up names prove that the captions come from the function passed in, while the code
    // returned is the subsystem's number: "S12" gives 12.
    auto name = [](int n) { return QStringLiteral("S%1").arg(n); };
    AnsweringMenu menu;
    menu.path = {"S12"};
    EXPECT_EQ(VP_Choosers::Pop(VP_Choosers::SubSystemMenu(name), 0, 0), 12);
    EXPECT_EQ(captions(menu.shown),
              (QStringList{"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S10", "S11", "S12"}));
    menu.path.clear();
    EXPECT_EQ(VP_Choosers::Pop(VP_Choosers::SubSystemMenu(name), 0, 0), 999);
}

TEST(VPChoosers, TheTablesInfoAndSubsystemChoosersUseItsOwnNames)
{
    const VPTClass table = tableWith({});
    {
        AnsweringMenu menu;
        menu.path = {"Switch Pedal"};
        EXPECT_EQ(table.Pop_Control_IP(0, 0), 64);
        EXPECT_EQ(menu.shown[0].caption, QStringLiteral("Description"));
    }
    AnsweringMenu menu;
    menu.path = {"Aux 1"};
    EXPECT_EQ(table.Pop_Add_Parameter_Type(0, 0), 2);
    EXPECT_EQ(menu.shown.size(), 12) << "the global subsystem is not offered";
    EXPECT_EQ(menu.shown.last().caption, QStringLiteral("Layer Insert 8"));
}

} // namespace
