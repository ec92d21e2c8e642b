// The template kit's design surface: adding, deleting, copying and pasting
// controls, moving them with Shift and Alt held, the members' menus, a new
// project, and loading and saving the surface as a template file.
#include "template_kit/ui/TKitCon.h"

#include "controls/ui/Visual_Par_Module.h"
#include "template_kit/KitFixture.h"
#include "template_kit/ui/ParameterKIT.h"
#include "support/ScriptedSeams.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QWindow>

#include <gtest/gtest.h>

namespace {

using kit_fixture::Control;
using kit_fixture::Row;

class KitSurface : public ::testing::Test {
protected:
    KitSurface()
    {
        Visual_Par_Module::LoadLEDs();
        // Needed for the visibility checks: Qt reports a child as visible only while its parents
        // are shown.
        surface.show();
    }

    // Counts through the spares as well, so a deleted control can still be looked at. There is no
    // bounds check.
    ParameterKIT& at(int k) { return *surface.ParK()[std::size_t(k)]; }
    void addUpTo(int count)
    {
        while (surface.CntCount() < count)
            surface.AddControl(true);
    }
    // Gives member k the settings of control.
    void set(int k, const KitControl& control)
    {
        KitControl& settings = at(k).Settings;
        CarryControlSettings(control, settings);
        // The layout follows the kind and the range, so it is made again once the settings are in.
        at(k).Init();
    }
    // Caption, range, type and the bindings in use: what a copy carries.
    static KitControl carried(const ParameterKIT& kit)
    {
        // Starts from an empty KitControl, so whatever a copy does not carry is equal on both
        // sides of a comparison.
        KitControl settings;
        CarryControlSettings(kit.Settings, settings);
        return settings;
    }
    std::vector<bool> shown()
    {
        std::vector<bool> visible;
        // One entry for each control ever made: a hidden spare shows up as false and is not
        // missing from the list.
        for (const ParameterKIT* kit : surface.ParK())
            visible.push_back(kit->isVisible());
        return visible;
    }

    TKitCon surface;
};

TEST_F(KitSurface, AFreshSurfaceHoldsOneUntitledKnob)
{
    ASSERT_EQ(surface.ParK().size(), 1u);
    EXPECT_EQ(surface.CntCount(), 1);
    EXPECT_EQ(carried(at(0)), Control("Untitled", 0, 100, 3));
    EXPECT_EQ(at(0).geometry(), QRect(0, 0, 59, 100));
    EXPECT_TRUE(at(0).isVisible());
    EXPECT_EQ(at(0).Index, 0);
}

TEST_F(KitSurface, GridCellsRunTenToARow)
{
    // The remainder by ten gives the column and the quotient the row, each 100 pixels apart: 25 is
    // column 5 of row 2, at (500, 200).
    const std::pair<int, QPoint> cases[] = {{0, {0, 0}}, {9, {900, 0}}, {10, {0, 100}}, {25, {500, 200}}};
    for (const auto& [k, cell] : cases)
        EXPECT_EQ(TKitCon::GridCell(k), cell) << k;
}

TEST_F(KitSurface, AddingPlacesAnUntitledKnobOnTheNextCellAndGrowsTheSurface)
{
    QSignalSpy showMe(&surface, &TKitCon::ShowMe);
    addUpTo(10);
    set(9, Control("Cut", 0, 127, 4, {Row(40, 0, 0, 127)}));
    surface.AddControl(true);

    EXPECT_EQ(surface.CntCount(), 11);
    EXPECT_EQ(at(10).geometry(), QRect(0, 100, 59, 100));
    EXPECT_EQ(carried(at(10)), Control("Untitled", 0, 100, 3));
    EXPECT_EQ(surface.height(), 310);
    // Nine adds take the surface from 1 to 10 controls and one more makes 11, so there are ten
    // events. The last carries the index of the newest control.
    ASSERT_EQ(showMe.size(), 10);
    EXPECT_EQ(showMe.last().at(0).toInt(), 10);

    // The deleted last control is the spare the next add reuses: reset, on
    // its own cell, with the size it had.
    at(10).resize(80, 120);
    surface.DelControl(10);
    EXPECT_FALSE(at(10).isVisible());
    surface.AddControl(true);
    // Still 11 controls: the hidden one came back and no twelfth was made.
    EXPECT_EQ(surface.ParK().size(), 11u);
    EXPECT_EQ(at(10).geometry(), QRect(0, 100, 80, 120));
    EXPECT_TRUE(at(10).isVisible());
    EXPECT_EQ(carried(at(10)), Control("Untitled", 0, 100, 3));
}

TEST_F(KitSurface, DeletingMovesLaterSettingsIntoTheRectanglesBefore)
{
    addUpTo(3);
    const KitControl a = Control("A", 0, 10, 1), b = Control("B", 5, 8, 0, {Row(40, 1, 0, 127)}),
                     c = Control("C", 0, 127, 4, {Row(41, 0, 127, 0), Row(42, 2, 0, 64)});
    set(0, a);
    set(1, b);
    set(2, c);
    // Off the grid and of an odd size, so it is clear below that the rectangle stayed while the
    // settings moved.
    at(0).setGeometry(10, 20, 70, 90);
    const QRect first = at(0).geometry(), second = at(1).geometry();

    // B moves into A's rectangle and C into B's. The third control is left over and becomes a
    // hidden spare.
    surface.DelControl(0);
    EXPECT_EQ(surface.CntCount(), 2);
    EXPECT_EQ(carried(at(0)), b);
    EXPECT_EQ(carried(at(1)), c);
    EXPECT_EQ(at(0).geometry(), first);
    EXPECT_EQ(at(1).geometry(), second);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));

    // The last control left cannot be deleted.
    surface.DelControl(1);
    // One control is left by now, so this call must change nothing.
    surface.DelControl(0);
    EXPECT_EQ(surface.CntCount(), 1);
    EXPECT_EQ(carried(at(0)), b);
    EXPECT_TRUE(at(0).isVisible());
}

TEST_F(KitSurface, PasteCarriesTheCopiedSettingsOntoNewCells)
{
    surface.PasteControl();
    EXPECT_EQ(surface.CntCount(), 1) << "nothing to paste before a copy";

    // Kind, range and two bindings all differ from those of a new control, so a paste that left
    // one behind would show.
    const KitControl cut = Control("Cut", 0, 127, 4, {Row(40, 0, 0, 127), Row(40, 1, 127, 0)});
    set(0, cut);
    at(0).setGeometry(300, 40, 70, 150);
    surface.CopyControl(0);
    surface.AddControl(true);
    // The untitled control's settings move into member 0, so the original is gone. The pastes can
    // only match if the copy was taken when CopyControl ran.
    surface.DelControl(0);
    ASSERT_EQ(surface.CntCount(), 1);

    surface.PasteControl();
    surface.PasteControl();
    EXPECT_EQ(surface.CntCount(), 3);
    EXPECT_EQ(carried(at(1)), cut);
    EXPECT_EQ(carried(at(2)), cut);
    // Position and size are not carried.
    EXPECT_EQ(at(1).geometry(), QRect(100, 0, 59, 100));
    // Cells 1 and 2 of the first row, at the usual 59 x 100, although the copied control stood at
    // (300, 40) and measured 70 x 150.
    EXPECT_EQ(at(2).geometry(), QRect(200, 0, 59, 100));
    EXPECT_FALSE(surface.CopyKit->isVisible()) << "the clipboard is never shown";
}

TEST_F(KitSurface, NewProjectHidesTheSparesAndResetsTheFirstInPlace)
{
    addUpTo(5);
    set(0, Control("Cut", 0, 127, 4, {Row(40, 0, 0, 127)}));
    at(0).move(30, 40);
    surface.NewProject();

    EXPECT_EQ(surface.CntCount(), 1);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(carried(at(0)), Control("Untitled", 0, 100, 3));
    EXPECT_EQ(at(0).pos(), QPoint(30, 40));
    surface.AddControl(true);
    // The spare returns to its own cell; only the first control keeps the place it was moved to.
    EXPECT_EQ(at(1).pos(), QPoint(100, 0));
    EXPECT_EQ(surface.ParK().size(), 5u);
}

TEST_F(KitSurface, ShiftAndAltMoveTheGrabbedControl)
{
    // held is the modifier keys during the press and release, and member0 and member1 are where
    // the two controls must stand afterwards.
    struct Case {
        const char* name;
        Qt::KeyboardModifiers held;
        QPoint press; // on the surface
        QPoint release;
        QPoint member0;
        QPoint member1;
    };
    // A grab needs both keys and a point strictly inside a control's edges. Member 1 spans x 40 to
    // 99, so 98 grabs it and 40 does not. The new position is the release less the grab offset:
    // (60, 30) - (10, 10) = (50, 20). It is held at 0 on the left and top but has no limit to the
    // right or below.
    const Qt::KeyboardModifiers both = Qt::ShiftModifier | Qt::AltModifier;
    // Member 0 at (0, 0) 59 x 100, member 1 at (40, 0) over its right part.
    const Case cases[] = {
        {"moved by the grab offset", both, {10, 10}, {60, 30}, {50, 20}, {40, 0}},
        {"clamped at 0 on both axes", both, {10, 10}, {5, 10}, {0, 0}, {40, 0}},
        {"past the right and bottom edges", both, {10, 10}, {1500, 900}, {1490, 890}, {40, 0}},
        {"the lowest index where they overlap", both, {50, 50}, {60, 60}, {10, 10}, {40, 0}},
        {"member 0 where member 1's border lies", both, {40, 50}, {90, 90}, {50, 40}, {40, 0}},
        {"the border of both grabs nothing", both, {59, 0}, {90, 90}, {0, 0}, {40, 0}},
        {"member 0's left border alone", both, {0, 50}, {90, 90}, {0, 0}, {40, 0}},
        {"member 1's top border alone", both, {70, 0}, {90, 90}, {0, 0}, {40, 0}},
        {"inside member 1 only", both, {98, 99}, {108, 109}, {0, 0}, {50, 10}},
        {"Shift alone", Qt::ShiftModifier, {10, 10}, {60, 30}, {0, 0}, {40, 0}},
        {"Alt alone", Qt::AltModifier, {10, 10}, {60, 30}, {0, 0}, {40, 0}},
    };
    surface.AddControl(true);
    for (const Case& c : cases) {
        // The case before may have moved either control, and the expected positions assume this
        // overlap.
        at(0).move(0, 0);
        at(1).move(40, 0);
        QSignalSpy showMe(&surface, &TKitCon::ShowMe);
        // The press lands on the member under the pointer, which leaves it to the surface.
        QWidget* under = surface.childAt(c.press);
        QWidget* target = under ? under : &surface;
        // mousePress takes a point in the target's own coordinates, while the table gives it on
        // the surface.
        QTest::mousePress(target, Qt::LeftButton, c.held, target->mapFrom(&surface, c.press));
        // Read between press and release, because the release clears it.
        const bool grabbed = surface.MovePark;
        QTest::mouseMove(&surface, c.release);
        QTest::mouseRelease(&surface, Qt::LeftButton, c.held, c.release);
        EXPECT_EQ(at(0).pos(), c.member0) << c.name;
        EXPECT_EQ(at(1).pos(), c.member1) << c.name;
        EXPECT_FALSE(surface.MovePark) << c.name;
        EXPECT_FALSE(at(0).Moving || at(1).Moving) << c.name;
        if (grabbed)
            EXPECT_FALSE(showMe.isEmpty()) << c.name << ": the pressed member is shown in the panel";
    }
}

// Through the window system, which hands the moves and the release to the
// control the press landed on: the surface moves the control wherever on it
// the press came, on the drawn knob, slider, LED or box as on its empty part.
TEST_F(KitSurface, ShiftAndAltPressedAnywhereOnAControlMoveIt)
{
    // The presses differ in kind and place, but all must end at the same position, since the grab
    // offset cancels out.
    const struct {
        KitKind kind;
        QSize size;
        QPoint press; // in the control
    } cases[] = {
        {KitKind::Knob, {59, 100}, {29, 29}},    {KitKind::Knob, {59, 100}, {29, 70}},
        {KitKind::Knob, {59, 100}, {2, 95}},     {KitKind::SliderV, {59, 100}, {29, 50}},
        {KitKind::SliderH, {100, 40}, {50, 20}}, {KitKind::Led, {59, 100}, {20, 20}},
        {KitKind::Box, {100, 40}, {50, 30}},     {KitKind::Panel, {100, 100}, {50, 50}},
    };
    const Qt::KeyboardModifiers both = Qt::ShiftModifier | Qt::AltModifier;
    // The handle exists only because the fixture has already shown the surface.
    QWindow& window = *surface.windowHandle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        // Packs the point into one number for the failure message: (29, 70) reads 29070.
        SCOPED_TRACE(c.press.x() * 1000 + c.press.y());
        ParameterKIT& kit = at(0);
        set(0, Control("Moved", 0, 100, int(c.kind)));
        kit.setGeometry(QRect(QPoint(20, 10), c.size));
        const QPoint from = kit.mapTo(&surface, c.press);
        QTest::mouseMove(&window, from);
        QTest::mousePress(&window, Qt::LeftButton, both, from);
        for (const QPoint step : {QPoint(10, 5), QPoint(30, 20)})
            QTest::mouseMove(&window, from + step);
        QTest::mouseRelease(&window, Qt::LeftButton, both, from + QPoint(30, 20));
        // (20, 10) plus the last step of (30, 20).
        EXPECT_EQ(kit.pos(), QPoint(50, 30));
        EXPECT_FALSE(surface.MovePark);
        EXPECT_FALSE(kit.Moving);
    }
}

TEST_F(KitSurface, TheContextMenuCopiesOrDeletes)
{
    struct Case {
        const char* name;
        int choice;
        int count;
        bool copied;
    };
    const Case cases[] = {{"Copy ", 0, 2, true}, {"Delete", 1, 1, false}, {"dismissed", -1, 2, false}};
    for (const Case& c : cases) {
        // Each case starts with two controls and an empty clipboard, so neither the count nor the
        // copy can come from the case before.
        surface.NewProject();
        surface.CopyKit.reset();
        surface.AddControl(true);
        set(1, Control("Res", 0, 127, 4));
        // Answers the menu that the click opens with the entry at this position; -1 chooses
        // nothing.
        ScriptedMenu menu(c.choice);
        QTest::mouseClick(&at(1), Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
        EXPECT_EQ(menu.shown, (QStringList{"Copy ", "Delete"})) << c.name;
        EXPECT_EQ(surface.CntCount(), c.count) << c.name;
        // Stops here on a mismatch, because the next check reads through the pointer.
        ASSERT_EQ(surface.CopyKit != nullptr, c.copied) << c.name;
        if (c.copied)
            EXPECT_EQ(carried(*surface.CopyKit), Control("Res", 0, 127, 4)) << c.name;
    }
}

TEST_F(KitSurface, AValueMenuEntryReadsOneMoreThanItsValue)
{
    set(0, Control("Pan", 5, 8, 0));
    // The position chosen, and the value the panel then holds (6 before).
    const std::pair<int, int> cases[] = {{-1, 6}, {0, 5}, {3, 8}};
    for (const auto& [choice, value] : cases) {
        at(0).SetValue(6);
        ScriptedMenu menu(choice);
        QTest::mouseClick(&at(0), Qt::LeftButton, Qt::NoModifier, QPoint(20, 50));
        EXPECT_EQ(menu.shown, (QStringList{"6", "7", "8", "9"})) << choice;
        EXPECT_EQ(at(0).mValue, value) << choice;
    }

    // A range wider than the menu's 1001 places offers its first 1001 values;
    // an inverted one offers nothing.
    const struct {
        int min, max;
        qsizetype entries;
        const char* last;
    } ranges[] = {{0, 2000, 1001, "1001"}, {-3, 997, 1001, "998"}, {8, 5, 0, ""}};
    // 0 to 2000 stops at the 1001st value, 1000, which reads 1001. -3 to 997 is exactly 1001
    // values and ends with 998.
    for (const auto& r : ranges) {
        set(0, Control("Pan", r.min, r.max, 0));
        ScriptedMenu menu(-1);
        QTest::mouseClick(&at(0), Qt::LeftButton, Qt::NoModifier, QPoint(20, 50));
        // Stops on a wrong size, so that last() is not called on an empty list.
        ASSERT_EQ(menu.shown.size(), r.entries) << r.min << ".." << r.max;
        if (r.entries > 0)
            EXPECT_EQ(menu.shown.last(), QLatin1String(r.last));
    }
}

TEST_F(KitSurface, ATemplateLoadsBackAndAFailedLoadLeavesTheControls)
{
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    surface.AddControl(true);
    set(0, Control("Cut", 0, 127, 3, {Row(40, 0, 0, 127), Row(40, 1, 127, 0)}));
    set(1, Control("Res", 0, 127, 4, {Row(41, 0, 0, 127)}));
    at(1).setGeometry(250, 30, 60, 200);
    // Given without an ending: the message below shows that the save adds .q4t.
    dialogs.chosenPath = folder.filePath("panel");
    ASSERT_TRUE(surface.Kit_Save_As());
    EXPECT_EQ(dialogs.messages, QStringList{"RT9 Template saved!\n" + folder.filePath("panel.q4t")});
    // Cleared so that the count near the end covers only the loads. It is 1 there, so the loads
    // that succeed say nothing.
    dialogs.messages.clear();

    // A fresh surface gains the members the file needs.
    TKitCon fresh;
    dialogs.chosenPath = folder.filePath("panel.q4t");
    ASSERT_TRUE(fresh.Kit_Load_As());
    // The fresh surface had one control, so the load had to make the second before it could place
    // it.
    ASSERT_EQ(fresh.ParK().size(), 2u);
    EXPECT_EQ(fresh.ParK()[1]->geometry(), QRect(250, 30, 60, 200));

    // Members past those read are hidden.
    surface.NewProject();
    addUpTo(4);
    ASSERT_TRUE(surface.Kit_Load_As());
    EXPECT_EQ(surface.CntCount(), 2);
    EXPECT_EQ(carried(at(0)), Control("Cut", 0, 127, 3, {Row(40, 0, 0, 127), Row(40, 1, 127, 0)}));
    EXPECT_EQ(carried(at(1)), Control("Res", 0, 127, 4, {Row(41, 0, 0, 127)}));
    EXPECT_EQ(at(1).geometry(), QRect(250, 30, 60, 200));
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));

    const QString broken = folder.filePath("broken.q4t");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is given because the text starts with a zero byte, at which QByteArray would
    // otherwise stop and be empty.
    file.write(QByteArray("\x00\x01\xff not a template at all", 25));
    // Closed before the load, so that the bytes are on disk and not still in the file's buffer.
    file.close();
    dialogs.chosenPath = broken;
    EXPECT_FALSE(surface.Kit_Load_As());
    EXPECT_EQ(dialogs.messages.size(), 1);
    // The failed load must leave the count, the settings and the visibility as the good load made
    // them.
    EXPECT_EQ(surface.CntCount(), 2);
    EXPECT_EQ(carried(at(1)), Control("Res", 0, 127, 4, {Row(41, 0, 0, 127)}));
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
}

// A knob, a vertical slider, an LED and a panel placed and one moved, for looking at.
TEST_F(KitSurface, APlacedSurfaceRendersToTheGallery)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    surface.setStyleSheet(QStringLiteral("background: rgb(40, 40, 44)"));
    addUpTo(4);
    set(0, Control("Cutoff", 0, 100, 3));
    set(1, Control("Attack", 0, 127, 4));
    set(2, Control("Mute", 0, 1, 1));
    set(3, Control("Layer", 0, 31, 0));
    surface.SetControl(3);
    at(3).resize(100, 40);
    // The panel gets its new size after set() laid it out, so the layout is made again.
    at(3).Init();
    const int values[] = {64, 30, 1, 3};
    for (int k = 0; k < 4; ++k)
        at(k).SetValue(values[k]);
    const Qt::KeyboardModifiers both = Qt::ShiftModifier | Qt::AltModifier;
    // Member 1 is at (100, 0) and is grabbed at (20, 20) within it, so the release at (150, 40)
    // leaves it at (130, 20).
    QTest::mousePress(&at(1), Qt::LeftButton, both, QPoint(20, 20));
    QTest::mouseMove(&surface, QPoint(150, 40));
    QTest::mouseRelease(&surface, Qt::LeftButton, both, QPoint(150, 40));
    QCoreApplication::processEvents();
    EXPECT_TRUE(surface.grab().save(folder + QStringLiteral("/kit_surface.png")));
}

} // namespace
