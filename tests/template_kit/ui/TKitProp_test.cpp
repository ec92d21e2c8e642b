// The template kit's property panel in its window: showing a placed control,
// fields written into it on every keystroke, a new kind put back on its grid
// cell, the parameter list's cells and menus, the grip strip that drags the
// panel, and "Hide".
#include "template_kit/ui/TKitProp.h"

#include "app/ui/App.h"
#include "controls/ui/Visual_Par_Module.h"
#include "program/GEN_StrLayer_Module.h"
#include "support/ScriptedSeams.h"
#include "template_kit/KitFixture.h"
#include "template_kit/ui/KitPanelInput.h"
#include "template_kit/ui/MenuBarKit.h"
#include "template_kit/ui/ParameterKIT.h"
#include "template_kit/ui/TKit.h"
#include "template_kit/ui/TKitCon.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using kit_fixture::Control;
using kit_fixture::Row;
namespace Cat = GEN_StrLayer_Module;

QStringList entriesOf(const QComboBox& box)
{
    QStringList entries;
    for (int i = 0; i < box.count(); ++i)
        entries << box.itemText(i);
    return entries;
}

// Each test opens its own window, arranges controls through addUpTo() and set(), calls ShowMe() to
// bring one into the panel, then acts on the panel's widgets and reads the result back from both
// the panel and the control's Settings. The two sides are compared separately because a field can
// show a value that the control does not hold.
class KitPropertyPanel : public ::testing::Test {
protected:
    KitPropertyPanel()
    {
        Visual_Par_Module::LoadLEDs();
        // The window comes from the same command the program uses. EXPECT is used because ASSERT
        // cannot return from a constructor, so a failure here does not stop the test body, and
        // window() relies on the window existing.
        EXPECT_TRUE(App::RunHandler(QStringLiteral("DebugTemplateKit")));
        QCoreApplication::processEvents();
    }
    // Closing the window only hides it and keeps its controls, so it is deleted here. Otherwise
    // the next test would start with the controls of this one.
    ~KitPropertyPanel() override { delete TKit::existing(); }

    TKit& window() { return *TKit::existing(); }
    TKitCon& surface() { return *window().KitC; }
    TKitProp& panel() { return *window().TKitP; }
    // k counts from 0 and is not checked; it must be below CntCount(). The chooser counts from 1,
    // so at(0) is "Control No. 1".
    ParameterKIT& at(int k) { return *surface().ParK()[std::size_t(k)]; }
    // The window opens with one control, so addUpTo(3) adds two. Each addition also shows the new
    // control in the panel, which leaves control 2 shown. A count already reached adds nothing,
    // and controls are not removed.
    void addUpTo(int count)
    {
        while (surface().CntCount() < count)
            surface().AddControl(true);
    }
    // Changes the control behind the panel's back; the tests call ShowMe() afterwards to read the
    // new settings into the fields and the list.
    void set(int k, const KitControl& control)
    {
        CarryControlSettings(control, at(k).Settings);
        at(k).Init();
    }
    // The list's column 0 to 5 texts and the check box, row by row.
    QStringList listed()
    {
        QStringList rows;
        // A row without a parameter name leaves two bars side by side, as in "2|-1||1|0|100|x".
        // The layer is listed from 1 but stored from 0, so a stored 3 reads as 4.
        for (const KitParamRow& row : panel().Rows())
            rows << QStringList{row.No, row.Index, row.Parameter, row.Layer, row.Min, row.Max,
                                row.Active ? "x" : "-"}.join('|');
        return rows;
    }
    void clickCell(int row, int column) { kit_panel_input::clickCell(panel(), row, column); }
    void typeIntoCell(int row, int column, const QString& text)
    {
        kit_panel_input::typeIntoCell(panel(), row, column, text);
    }
    void clickCheckBox(int row)
    {
        QTableWidget& list = *panel().ListP;
        // The click has to land on the check mark at the left of the cell, so it goes 9 pixels in
        // from the edge instead of to the middle. The rectangle is in viewport coordinates, and
        // the viewport is also what receives the list's mouse events.
        const QRect cell = list.visualItemRect(list.item(row, TKitProp::ColActive));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 9, cell.center().y()));
    }
    void hover(QPoint at)
    {
        // The move is sent straight to the panel with no button held, so the cursor shape can be
        // tested without moving the real pointer.
        QMouseEvent event(QEvent::MouseMove, at, panel().mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&panel(), &event);
    }
};

TEST_F(KitPropertyPanel, TheWindowOpensShowingControlZeroAmongTheFixedChildren)
{
    TKitProp& p = panel();
    // The panel takes the lower 133 pixels of a content area 549 high, directly below the
    // surface's 416.
    EXPECT_EQ(p.geometry(), QRect(0, 416, 1021, 133));
    EXPECT_EQ(entriesOf(*p.TypePar), QStringList{"Control No. 1"});
    EXPECT_EQ(p.TypePar->currentIndex(), 0);
    EXPECT_EQ((QStringList{p.CaptionT->text(), p.MinT->text(), p.MaxT->text(), p.LeftT->text(), p.TopT->text(),
                           p.WidthT->text(), p.HeightT->text()}),
              (QStringList{"Untitled", "0", "100", "0", "0", "59", "100"}));
    EXPECT_EQ(p.TypeT->currentIndex(), 3);
    EXPECT_EQ(entriesOf(*p.TypeT),
              (QStringList{"0 Panel Cnt", "1 LED", "2 Slider H", "3 Knob", "4 Slider V", "5 Box Cnt"}));
    QStringList headings;
    for (int c = 0; c < TKitProp::ColumnCount; ++c)
        headings << p.ListP->horizontalHeaderItem(c)->text();
    EXPECT_EQ(headings, (QStringList{"No.", "Index", "Parameter", "Layer", "Min", "Max", "Active"}));
    // A new control has no parameter rows, yet the headings are already there.
    EXPECT_EQ(p.ListP->rowCount(), 0);
    EXPECT_EQ(p.Stat->text(), QStringLiteral("Use Alt+Shift to move controls with mouse"));
    EXPECT_EQ((QStringList{p.PushAdd->text(), p.PushA->text(), p.PushO->text()}),
              (QStringList{"<- Add Parameter", "Add Control", "Hide"}));
    EXPECT_EQ(p.grab().toImage().pixelColor(500, 130), QColor(128, 128, 128));
}

TEST_F(KitPropertyPanel, ShowingAControlFillsThePanelWithoutWritingHalfFilledValues)
{
    addUpTo(3);
    // A number past the count changes nothing, not even the control shown.
    panel().ShowMe(3);
    // Control 2 is shown because adding it brought it into the panel; the refused number 3 must
    // leave that as it was.
    EXPECT_EQ(panel().PIndex, 2);
    EXPECT_EQ(panel().TypePar->count(), 3);

    // An LED placed away from its cell, with rows and a range never set: the
    // fill must not put it back on its cell as a change of kind would.
    set(1, Control("Mute", 0, 1, 1, {Row(76, 0, 0, 127), Row(12, 3, 9, 2, 0)}));
    at(1).Settings.Min = KitValue();
    at(1).Settings.Max = KitValue();
    at(1).setGeometry(250, 120, 59, 80);
    panel().ShowMe(1);
    EXPECT_EQ(panel().TypePar->currentIndex(), 1);
    EXPECT_EQ(panel().TypeT->currentIndex(), 1);
    EXPECT_EQ(at(1).geometry(), QRect(250, 120, 59, 80));
    EXPECT_EQ((QStringList{panel().MinT->text(), panel().MaxT->text()}), (QStringList{"0", "100"}));
    // The defaults for an unset range are not just displayed: the lower one is also stored in the
    // control's settings.
    EXPECT_EQ(at(1).Settings.Min.text(), QByteArray("0"));
    EXPECT_EQ(listed(), (QStringList{"1|76|Level|1|0|127|x", "2|12|" + Cat::LR_Label[12] + "|4|9|2|-"}));
    // Filling the list cell by cell must not write a row back while its later cells are still
    // empty. The row also keeps its minimum of 9 above its maximum of 2; the two are not swapped.
    EXPECT_EQ(at(1).Settings.rows[1], Row(12, 3, 9, 2, 0));

    // The chooser picks a control too, and "Add Control" shows the new one.
    panel().TypePar->setCurrentIndex(0);
    EXPECT_EQ(panel().PIndex, 0);
    EXPECT_EQ(panel().CaptionT->text(), QStringLiteral("Untitled"));
    QTest::mouseClick(panel().PushA, Qt::LeftButton);
    EXPECT_EQ(surface().CntCount(), 4);
    EXPECT_EQ(panel().PIndex, 3);
    EXPECT_EQ(entriesOf(*panel().TypePar).last(), QStringLiteral("Control No. 4"));
}

TEST_F(KitPropertyPanel, EveryKeystrokeInAFieldIsWrittenIntoTheControl)
{
    using Read = std::function<QString(const ParameterKIT&)>;
    const auto number = [](int n) { return QString::number(n); };
    // Every case types its keys into one field and lists one expected reading per key, so a value
    // written only at the end of the input would fail. Text is read as far as it is a number: "3x"
    // gives 3 after both keys, and "ab" gives 0.
    const struct {
        // A pointer to member lets the table name the field, which is looked up in the panel only
        // when the case runs.
        QLineEdit* TKitProp::*field;
        QString keys;
        QStringList afterEachKey;
        Read read;
    } cases[] = {
        {&TKitProp::LeftT, "12", {"1", "12"}, [&](const ParameterKIT& k) { return number(k.x()); }},
        {&TKitProp::LeftT, "ab", {"0", "0"}, [&](const ParameterKIT& k) { return number(k.x()); }},
        {&TKitProp::TopT, "3x", {"3", "3"}, [&](const ParameterKIT& k) { return number(k.y()); }},
        {&TKitProp::WidthT, "80", {"8", "80"}, [&](const ParameterKIT& k) { return number(k.width()); }},
        {&TKitProp::HeightT, "60", {"6", "60"}, [&](const ParameterKIT& k) { return number(k.height()); }},
        {&TKitProp::CaptionT, "Cut", {"C", "Cu", "Cut"}, [](const ParameterKIT& k) {
             return QString::fromLatin1(k.Settings.Caption);
         }},
        // Above the highest value is taken; the value moves into the new range.
        {&TKitProp::MinT, "150", {"1|100", "15|100", "150|100"}, [&](const ParameterKIT& k) {
             return number(k.Min()) + '|' + number(k.Max());
         }},
        {&TKitProp::MaxT, "7", {"0|7"}, [&](const ParameterKIT& k) { return number(k.Min()) + '|' + number(k.Max()); }},
    };
    for (const auto& c : cases) {
        panel().ShowMe(0);
        // All cases share control 0, so its place, range and value are reset before each one.
        at(0).setGeometry(40, 40, 59, 100);
        at(0).SetMinMax(0, 100);
        at(0).SetValue(50);
        QLineEdit* field = panel().*c.field;
        {
            // Clearing is a keystroke of its own; each case starts from an empty field.
            const QSignalBlocker quiet(field);
            field->clear();
        }
        QStringList seen;
        for (const QChar key : c.keys) {
            QTest::keyClick(field, key.toLatin1());
            seen << c.read(at(0));
        }
        EXPECT_EQ(seen, c.afterEachKey) << c.keys.toStdString();
    }
    // This relies on the Max case being the last in the table: it leaves the range at 0 to 7,
    // which brings the value of 50 down to 7.
    EXPECT_EQ(at(0).mValue, 7) << "the value follows the range";
}

TEST_F(KitPropertyPanel, ANewKindPutsTheControlBackOnItsCellWhileTheFieldsKeepTheOldPlace)
{
    addUpTo(14);
    panel().ShowMe(13);
    // The field holds "300", the left edge of cell 13, so three backspaces empty it before the 5
    // is typed.
    QTest::keyClick(panel().LeftT, Qt::Key_Backspace);
    QTest::keyClick(panel().LeftT, Qt::Key_Backspace);
    QTest::keyClick(panel().LeftT, Qt::Key_Backspace);
    QTest::keyClicks(panel().LeftT, QStringLiteral("5"));
    // Unless the control has really left its cell, the move back checked below would prove
    // nothing.
    ASSERT_EQ(at(13).x(), 5);
    panel().TypeT->setCurrentIndex(1);
    // Cells are 100 pixels apart, ten to a row: 13 is one full row and 3 more, hence x 300 and y
    // 100. The size becomes that of the cell as well.
    EXPECT_EQ(at(13).geometry(), QRect(300, 100, 100, 100));
    EXPECT_EQ(at(13).kind(), 1);
    // The change of kind does not refill the fields, so Left still reads 5 with the control at
    // 300, and Width 59 with the control 100 wide.
    EXPECT_EQ((QStringList{panel().LeftT->text(), panel().TopT->text(), panel().WidthT->text()}),
              (QStringList{"5", "100", "59"}));
}

TEST_F(KitPropertyPanel, TheParameterCellsTakeTheirMenusTypedNumbersAndTheCheckBox)
{
    Cat::LoadKLYRLabels();
    set(0, Control("K", 0, 100, 3, {Row(12, 0, 0, 7)}));
    panel().ShowMe(0);
    QTest::mouseClick(panel().PushAdd, Qt::LeftButton);
    EXPECT_EQ(listed().last(), QStringLiteral("2|-1||1|0|100|x"));
    EXPECT_EQ(at(0).Settings.PCount.toInt(), 1) << "a new row waits for its first write-back";

    // Answers the menus opened by the clicks below with the captions in path, and records where
    // each opened and what it offered.
    AnsweringMenu menu;
    menu.path = QStringList{"AMP", "Level"};
    clickCell(1, TKitProp::ColParameter);
    // The menu opens at a fixed place at the top of the list, not beside the clicked row.
    EXPECT_EQ(menu.at, panel().ListP->mapToGlobal(QPoint(100, 0)));
    // Choosing a parameter also replaces the row's range with the parameter's own, here 0 to 100
    // with -96 to 24. This first write-back is what raises PCount to 2.
    EXPECT_EQ(listed().last(), QStringLiteral("2|76|Level|1|-96|24|x"));
    EXPECT_EQ(at(0).Settings.PCount.toInt(), 2);
    EXPECT_EQ(at(0).Settings.rows[1], Row(76, 0, -96, 24));

    menu.path = QStringList{"Layer 2"};
    clickCell(1, TKitProp::ColLayer);
    EXPECT_EQ(menu.at, panel().ListP->mapToGlobal(QPoint(320, 0)));
    EXPECT_EQ(menu.shown.size(), 32);
    EXPECT_EQ(menu.shown.last().caption, QStringLiteral("Layer 32"));
    // "Layer 2" is stored as 1, and the range set by the parameter stays.
    EXPECT_EQ(at(0).Settings.rows[1], Row(76, 1, -96, 24));
    // Closed without a choice, either menu leaves the row and the control.
    menu.path.clear();
    clickCell(1, TKitProp::ColLayer);
    clickCell(1, TKitProp::ColParameter);
    EXPECT_EQ(listed().last(), QStringLiteral("2|76|Level|2|-96|24|x"));
    EXPECT_EQ(at(0).Settings.rows[1], Row(76, 1, -96, 24));

    // A click opens the Max cell for typing; what is typed is kept as typed.
    typeIntoCell(1, TKitProp::ColMax, QStringLiteral("-5"));
    EXPECT_EQ(at(0).Settings.rows[1].PMax.text(), QByteArray("-5"));
    // A typed Index names the catalogue's parameter, or none.
    typeIntoCell(0, TKitProp::ColIndex, QStringLiteral("501"));
    // 501 names no parameter, so the index falls back to -1, the name is emptied and the range
    // returns to 0 to 100.
    EXPECT_EQ(listed().first(), QStringLiteral("1|-1||1|0|100|x"));
    EXPECT_EQ(at(0).Settings.rows[0], Row(-1, 0, 0, 100));
    typeIntoCell(0, TKitProp::ColIndex, QStringLiteral("76"));
    EXPECT_EQ(at(0).Settings.rows[0], Row(76, 0, -96, 24));

    clickCheckBox(1);
    // Clearing the check box stores 0 in PAct and keeps the row, including the typed maximum of
    // -5.
    EXPECT_EQ(listed().last(), QStringLiteral("2|76|Level|2|-96|-5|-"));
    EXPECT_EQ(at(0).Settings.rows[1].PAct.toInt(), 0);
}

TEST_F(KitPropertyPanel, RemovingARowKeepsTheOtherRowsNumbersUntilShownAgain)
{
    set(0, Control("K", 0, 100, 3, {Row(12, 0, 0, 1), Row(13, 0, 0, 2), Row(14, 0, 0, 3), Row(15, 0, 0, 4),
                                     Row(16, 0, 0, 5)}));
    panel().ShowMe(0);
    AnsweringMenu menu;
    menu.path = QStringList{"    NONE "};
    clickCell(2, TKitProp::ColParameter);
    QStringList numbers;
    for (const KitParamRow& row : panel().Rows())
        numbers << row.No;
    EXPECT_EQ(numbers, (QStringList{"1", "2", "4", "5"}));
    EXPECT_EQ(at(0).Settings.PCount.toInt(), 4);
    // The control's own rows close up at once: the former fourth row is now at position 2,
    // although the list still numbers it 4.
    EXPECT_EQ(at(0).Settings.rows[2], Row(15, 0, 0, 4));
    panel().ShowMe(0);
    EXPECT_EQ(panel().Rows().back().No, QStringLiteral("4"));
}

TEST_F(KitPropertyPanel, TheGripStripDragsThePanelByTheDistanceBetweenPressAndRelease)
{
    // The cases probe the strip's edges: a press at y 11 takes hold and one at y 12 does not, and
    // x 170 is inside while 200 is outside. Only the press has to be inside; the second case is
    // released at y 12 and still moves the panel by (1, 1).
    const struct {
        QPoint press, release, moved;
        Qt::CursorShape hovering;
    } cases[] = {
        {{20, 5}, {120, 45}, {100, 40}, Qt::OpenHandCursor},
        {{170, 11}, {171, 12}, {1, 1}, Qt::OpenHandCursor},
        {{200, 5}, {300, 45}, {0, 0}, Qt::ArrowCursor},
        {{20, 12}, {120, 45}, {0, 0}, Qt::ArrowCursor},
    };
    for (const auto& c : cases) {
        // Back to the starting place, or the distances of the cases would add up.
        panel().move(0, 416);
        hover(c.press);
        EXPECT_EQ(panel().cursor().shape(), c.hovering) << c.press.x() << ',' << c.press.y();
        QTest::mousePress(&panel(), Qt::LeftButton, {}, c.press);
        if (c.hovering == Qt::OpenHandCursor)
            EXPECT_EQ(panel().cursor().shape(), Qt::ClosedHandCursor);
        QTest::mouseRelease(&panel(), Qt::LeftButton, {}, c.release);
        EXPECT_EQ(panel().pos(), QPoint(0, 416) + c.moved) << c.press.x() << ',' << c.press.y();
        EXPECT_FALSE(panel().drag_ON);
    }
}

TEST_F(KitPropertyPanel, HideLeavesTheSurfaceAndTheViewItemShowsThePanelAgain)
{
    QTest::mouseClick(panel().PushO, Qt::LeftButton);
    EXPECT_FALSE(panel().isVisible());
    EXPECT_EQ(TKit::MenuItem("ViewHidePanel")->text(), QStringLiteral("Show Property Panel"));
    // "Hide" leaves the surface at its height of 416, whereas hiding the panel through the View
    // item gives the surface the full 549.
    EXPECT_EQ(surface().height(), 416);
    EXPECT_TRUE(MenuBarKit::shared().Run(QLatin1String("ViewHidePanel")));
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(TKit::MenuItem("ViewHidePanel")->text(), QStringLiteral("Hide Property Panel"));
    EXPECT_EQ(panel().geometry(), QRect(0, 416, 1021, 133));
}

} // namespace
