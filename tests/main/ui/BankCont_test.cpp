/*
 * Pins down BankCont's outward behaviour by building real widgets and comparing their state with
 * fixed tables. A browser passes through stages that the checks keep apart: values set on
 * construction, changes made when it is first shown, and the layout chosen by Arrange_Me, where 0
 * is the program view and 1 the multi view. Two helpers serve the layout checks, one matching
 * named controls against expected rows, the other capturing a whole layout for comparison with a
 * later one. Browsers are built afresh inside the tests, so the state that can leak between them
 * is the static NQ4_Mode, which the resize test sets and puts back. The last two tests need no
 * browser and call KMAIN_Module's name and frame functions directly.
 */
#include "support/ShellFixture.h"

#include "app/PopUpMenu.h"
#include "app/ui/RenWin.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/QvsGridControl.h"
#include "main/KMAINView.h"
#include "main/KMAIN_Module.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/BankCont.h"
#include "main/ui/CategoryControl.h"
#include "main/ui/ChannelCon.h"
#include "main/ui/FrameViewPrgControl.h"
#include "main/ui/FrameViewStpControl.h"
#include "main/ui/KMAIN.h"
#include "main/ui/KMAIN_Module_Browser.h"
#include "main/ui/QIVSearchCombo.h"
#include "model/NQ4Class.h"
#include "model/ObjProgramClass.h"
#include "multi/ui/ZoneArrayContView.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTreeWidget>

namespace {

// One expected row for expectPlaces. The name is the control's Qt object name, by which it is
// looked up, so renaming a control means changing its rows too.
struct Place {
    const char* name;
    // In the parent's coordinates, as x, y, width, height. Negative positions are legitimate: the
    // browser parks the controls of the inactive mode off its surface.
    QRect geometry;
    // Stands for the control's own flag (not isHidden()), not for being on screen. It can
    // therefore be true in a browser that was never shown.
    bool visible;
};

// The controls' places and visibility, to compare whole arrangements.
QMap<QString, QPair<QRect, bool>> snapshot(const BankCont& browser)
{
    // Keyed by object name, so two children with the same name would share one entry and the later
    // one would win. Direct children need distinct names for the comparison to cover them.
    QMap<QString, QPair<QRect, bool>> places;
    // Direct children only: widgets inside the panes, such as the search boxes, are left out, and
    // a change confined to them does not alter the snapshot.
    for (QWidget* child : browser.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        places[child->objectName()] = {child->geometry(), !child->isHidden()};
    return places;
}

// Looks each row up by name and checks geometry and hidden flag. Controls without a row are not
// checked, so a table may list just what matters. The text in when tells the calls apart in
// failure output.
void expectPlaces(const BankCont& browser, std::initializer_list<Place> rows, const char* when)
{
    for (const Place& row : rows) {
        auto* control = browser.findChild<QWidget*>(QLatin1String(row.name));
        // Stops before the null pointer is used below. A fatal assertion leaves just this helper,
        // so the remaining rows are skipped while the calling test carries on; it also requires
        // the helper to return void.
        ASSERT_NE(control, nullptr) << row.name;
        EXPECT_EQ(control->geometry(), row.geometry) << when << ": " << row.name;
        EXPECT_EQ(!control->isHidden(), row.visible) << when << ": " << row.name;
    }
}

// ---- the controls as created ----

TEST(BankContControls, TheTwentyFiveControlsInCreationOrderWithTheirPlaces)
{
    // Never shown in this test, so everything below is the constructor's work. Showing would
    // already change heights, widths and styles, as the arrangement tests expect.
    BankCont browser;
    EXPECT_EQ(browser.objectName(), "BankCnt");
    EXPECT_EQ(browser.size(), QSize(1202, 528));

    // Holds 23 names; with the two search boxes that makes the 25 controls. Qt keeps children in
    // creation order but moves one when it is raised or lowered, so this list also fixes which
    // sibling lies on top where they overlap.
    const QStringList order = {"FrameView_mlt", "LCD_prg",   "ButMLT",       "ButPRG",        "ButGLB",
                               "ButFX",         "LCD_mlt",   "PRGGrid",      "mButWRITE",     "mButFILE",
                               "mButMIDI",      "SpGrid",    "FrameCats",    "FrameView_prg", "SortList_mlt",
                               "SortList_prg",  "SETCHANNEL", "ButMix",      "ButINFO",       "ButCHN",
                               "ButEDIT",       "ZoneArr",   "mButLIB"};
    QStringList children;
    // children() also returns objects that are not widgets, such as layouts or timers, hence the
    // filter.
    for (QObject* child : browser.children())
        if (child->isWidgetType())
            children << child->objectName();
    // The two search boxes are children of their panes, not of the browser.
    EXPECT_EQ(children, order);

    expectPlaces(browser,
                 {{"FrameView_mlt", {467, 190, 406, 74}, true},
                  {"LCD_prg", {134, 34, 150, 82}, true},
                  {"ButMLT", {330, 64, 72, 20}, true},
                  {"ButPRG", {330, 33, 72, 20}, true},
                  {"ButGLB", {420, 33, 72, 20}, true},
                  {"ButFX", {510, 33, 72, 20}, true},
                  {"LCD_mlt", {160, 34, 150, 82}, false},
                  {"PRGGrid", {16, 155, 310, 424}, true},
                  {"mButWRITE", {602, 170, 88, 20}, true},
                  {"mButFILE", {410, 170, 88, 20}, true},
                  {"mButMIDI", {506, 170, 88, 20}, true},
                  {"SpGrid", {160, 155, 227, 404}, true},
                  {"FrameCats", {410, 280, 400, 179}, true},
                  {"FrameView_prg", {410, 190, 400, 77}, true},
                  {"SortList_mlt", {714, 8, 197, 17}, false},
                  {"SortList_prg", {934, -52, 158, 18}, false},
                  {"SETCHANNEL", {-2000, -29, 66, 15}, false},
                  {"ButMix", {510, 64, 72, 20}, true},
                  {"ButINFO", {16, 95, 72, 20}, true},
                  {"ButCHN", {16, 34, 72, 20}, true},
                  {"ButEDIT", {16, 64, 72, 20}, true},
                  {"ZoneArr", {256, 279, 731, 481}, false},
                  {"mButLIB", {698, 170, 88, 20}, true}},
                 "created");

    EXPECT_NE(qobject_cast<FrameViewStpControl*>(browser.FrameView_mlt), nullptr);
    EXPECT_NE(qobject_cast<FrameViewPrgControl*>(browser.FrameView_prg), nullptr);
    EXPECT_NE(qobject_cast<CategoryControl*>(browser.FrameCats), nullptr);
    EXPECT_NE(qobject_cast<ChannelCon*>(browser.SETCHANNEL), nullptr);

    // The search boxes ride on their panes, along the panes' top edges, and
    // keep that place when a pane moves.
    EXPECT_EQ(browser.SearchBox_mlt->parentWidget(), browser.FrameView_mlt);
    EXPECT_EQ(browser.SearchBox_mlt->geometry(), QRect(159, 0, 191, 20));
    EXPECT_EQ(browser.SearchBox_prg->parentWidget(), browser.FrameView_prg);
    EXPECT_EQ(browser.SearchBox_prg->geometry(), QRect(148, 0, 191, 20));
    // Both boxes start hidden, editable and without text. The completer belongs to the editable
    // line, so it would be null if the box were made read-only.
    for (QIVSearchCombo* box : {browser.SearchBox_mlt, browser.SearchBox_prg}) {
        EXPECT_TRUE(box->isHidden());
        EXPECT_TRUE(box->isEditable());
        EXPECT_NE(box->completer(), nullptr);
        EXPECT_TRUE(box->currentText().isEmpty());
    }
    // Moves the program pane from its created place (410, 190) to (398, 196). The box sits at
    // (148, 0) in the pane, so it must now appear at (546, 196) in the browser without having been
    // moved itself.
    browser.Arrange_Me(0);
    EXPECT_EQ(browser.SearchBox_prg->mapTo(&browser, QPoint(0, 0)), QPoint(398 + 148, 196));

    // The hidden lists are the row stores the list views sort with.
    for (QTreeWidget* list : {browser.SortList_mlt, browser.SortList_prg}) {
        EXPECT_EQ(list->columnCount(), 2);
        EXPECT_TRUE(list->isHeaderHidden());
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
        EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // pixelSize() yields -1 for a font set in points, so this also demands that the size was
        // given in pixels.
        EXPECT_EQ(list->font().pixelSize(), 12);
    }
}

// Covers the constructor's values only. Style is 100 here and becomes 102 once the browser opens,
// so a show() added to this test would break it.
TEST(BankContControls, ButtonsAsCreated)
{
    BankCont browser;
    struct Row {
        Button_Class* button;
        const char* caption;
        const char* help;
        int functionType;
        bool bold;
        // Reduced to a yes or no: any policy other than Qt::NoFocus counts as true, so the exact
        // policy is left open.
        bool focus;
    };
    const Row rows[] = {
        {browser.ButMLT, "MULTI", "Multi Mode", 0, false, false},
        {browser.ButPRG, "PROGRAM", "Program Mode", 0, false, false},
        {browser.ButGLB, "GLOBAL", "Master and MIDI settings", 0, false, false},
        {browser.ButFX, "EFFECT", "", 0, false, false},
        {browser.mButWRITE, "WRITE", "Save/Write Current Program", 4, false, false},
        {browser.mButFILE, "FILE", "", 2, false, true},
        {browser.mButMIDI, "MIDI", "", 3, false, true},
        {browser.ButMix, "MIXER", "", 0, false, false},
        {browser.ButINFO, "PARAMS", "", 0, false, false},
        {browser.ButCHN, "CHANNEL", "Select Program Channel", 0, false, true},
        {browser.ButEDIT, "EDIT", "Edit Current Program", 1, true, true},
        {browser.mButLIB, "LIBRARIAN", "Open Program Librarian", 4, false, false},
    };
    // Ties the table to Buttons(): a thirteenth button fails here until the count, and with it a
    // row, is added. Fatal, as the rows below assume the full set.
    ASSERT_EQ(browser.Buttons().size(), 12);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(row.button->Caption(), row.caption);
        EXPECT_EQ(row.button->toolTip(), row.help);
        EXPECT_EQ(row.button->FunctionType, row.functionType);
        EXPECT_EQ(row.button->Bold, row.bold);
        EXPECT_EQ(row.button->focusPolicy() != Qt::NoFocus, row.focus);
        EXPECT_EQ(row.button->TextColor, QColor(255, 255, 255));
        EXPECT_EQ(row.button->FontSize, 10);
        EXPECT_FALSE(row.button->NotCentered);
        EXPECT_FALSE(row.button->mValue);
        EXPECT_FALSE(row.button->HasPicture);
        EXPECT_EQ(row.button->Style, 100);
    }
}

TEST(BankContControls, GridsAndDisplaysAsCreated)
{
    BankCont browser;
    struct Row {
        QvsGridControl* grid;
        int rows, cols;
        // Written as 0xRRGGBB, so 0x78D8F8 is red 120, green 216, blue 248. QColor's QRgb
        // constructor ignores the alpha byte and makes the colour opaque, so the missing top byte
        // does no harm.
        QRgb fore, headFore, catM;
    };
    const Row rows[] = {{browser.PRGGrid, 2560, 3, 0x78D8F8, 0xD1D1D1, 0xA5A5D3},
                        {browser.SpGrid, 2048, 2, 0xFAAA05, 0xE2E2E2, 0xDCC7B4}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.grid->objectName().toStdString());
        EXPECT_EQ(row.grid->Rows, row.rows);
        EXPECT_EQ(row.grid->Cols, row.cols);
        EXPECT_EQ(row.grid->RowHeight, 20);
        EXPECT_EQ(row.grid->TextSize, 12);
        EXPECT_EQ(row.grid->HeadHeight, 24);
        EXPECT_EQ(row.grid->DisplayType, 2);
        EXPECT_TRUE(row.grid->Heading.isEmpty());
        EXPECT_TRUE(row.grid->iTalk.isEmpty());
        EXPECT_FALSE(row.grid->MultiSelect);
        EXPECT_NE(row.grid->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(row.grid->ColorBack, QColor(QRgb(0x0F0F0F)));
        EXPECT_EQ(row.grid->ColorSel, QColor(QRgb(0x313846)));
        EXPECT_EQ(row.grid->ColorFore, QColor(row.fore));
        EXPECT_EQ(row.grid->ColorHeadFore, QColor(row.headFore));
        EXPECT_EQ(row.grid->ColorForeCatM, QColor(row.catM));
        EXPECT_EQ(row.grid->ColorFixBack, QColor(QRgb(0x27293A)));
        EXPECT_EQ(row.grid->ColorHead, QColor(QRgb(0xE0DABE)));
        // Before any list is loaded, row r carries r + 1.
        EXPECT_EQ(row.grid->ValueOfRow(0), 1);
        // The last row as well, to show that the numbering spans the whole grid: row 2559 of
        // PRGGrid gives 2560 and row 2047 of SpGrid gives 2048.
        EXPECT_EQ(row.grid->ValueOfRow(row.rows - 1), row.rows);
    }

    // Both displays share one style; Cat_Type is what differs, 0 for the program display and 1 for
    // the multi display.
    EXPECT_EQ(browser.LCD_prg->style, 1);
    EXPECT_EQ(browser.LCD_prg->Cat_Type, 0);
    EXPECT_EQ(browser.LCD_mlt->style, 1);
    EXPECT_EQ(browser.LCD_mlt->Cat_Type, 1);

    // The display labels: name line on both, three detail lines on the
    // program display only.
    struct Label {
        int left, top, width, height, size;
        bool bold;
        QRgb colour;
    };
    // Indexed by label number and shared by both displays: LCD_prg uses all four entries, LCD_mlt
    // just the first. The loop below runs to the display's own Count, so the table must have an
    // entry for every label a display can have.
    const Label labels[] = {{4, 21, 280, 20, 12, true, 0xFFFFFF},
                            {4, -1, 87, 15, 9, false, 0xE9E9E9},
                            {1, 70, 107, 15, 9, false, 0xE9E9E9},
                            {80, 70, 81, 15, 9, false, 0xE9E9E9}};
    EXPECT_EQ(browser.LCD_prg->Count, 4);
    EXPECT_EQ(browser.LCD_mlt->Count, 1);
    for (LCDClass* lcd : {browser.LCD_prg, browser.LCD_mlt}) {
        for (int i = 0; i < lcd->Count; ++i) {
            SCOPED_TRACE(i);
            const auto n = std::size_t(i);
            const Label& l = labels[i];
            EXPECT_EQ(QRect(lcd->CapLeft[n], lcd->capTop[n], lcd->CapWidth[n], lcd->CapHeight[n]),
                      QRect(l.left, l.top, l.width, l.height));
            EXPECT_EQ(lcd->FontSize[n], l.size);
            EXPECT_EQ(lcd->Bold[n], l.bold);
            EXPECT_FALSE(lcd->Centered[n]);
            EXPECT_EQ(lcd->TextColors[n], QColor(l.colour));
        }
    }
}

// ---- opening, arrangement and resizing ----

TEST(BankContArrangement, OpeningGivesEveryButtonTheRt9LookAndLinesUpTheCommandButtons)
{
    BankCont browser;
    // Multi first, so that some buttons are hidden when the browser opens.
    browser.Arrange_Me(1);
    // The opening step under test: it raises button heights from 20 to 25, changes the style and
    // widens PRGGrid from 310 to 340.
    browser.show();
    // Buttons() includes the ones multi view has just hidden, for example ButCHN and ButINFO. They
    // must get the new look now, because they are not visible when the browser opens.
    for (Button_Class* button : browser.Buttons()) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->Style, 102);
        EXPECT_EQ(button->height(), 25);
    }
    // These four start 88 wide at y 170 and must all end up at 72 and 160, including mButMIDI and
    // mButLIB, which multi view hides and parks at x -200.
    for (Button_Class* button : {browser.mButFILE, browser.mButMIDI, browser.mButWRITE, browser.mButLIB}) {
        EXPECT_EQ(button->y(), 160);
        EXPECT_EQ(button->width(), 72);
    }
    // The grids open with their column widths.
    EXPECT_EQ(browser.PRGGrid->width(), 340);
    EXPECT_EQ(browser.PRGGrid->Cols, 3);
    // The outer parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // commas inside them would split the macro's arguments. The columns add up to 40 + 160 + 112 =
    // 312 of the grid's 340.
    EXPECT_EQ((std::array{browser.PRGGrid->ColWidth[0], browser.PRGGrid->ColWidth[1], browser.PRGGrid->ColWidth[2]}),
              (std::array{40, 160, 112}));
    EXPECT_EQ(browser.SpGrid->Cols, 2);
    EXPECT_EQ((std::array{browser.SpGrid->ColWidth[0], browser.SpGrid->ColWidth[1], browser.SpGrid->ColWidth[2]}),
              (std::array{40, 159, 100}));
}

TEST(BankContArrangement, EachModeShowsItsSideAndMovesTheOtherAway)
{
    BankCont browser;
    // Shown before arranging, so the tables below expect the opened sizes, such as a button height
    // of 25. It also makes the isVisible() checks meaningful, as a child of a hidden window is
    // never visible.
    browser.show();
    // Where a row takes a height or size from the control itself, that part is compared with
    // itself and left open; the row then fixes just the remaining numbers and the visibility.
    browser.Arrange_Me(1);
    // The panes size themselves; the browser only places them.
    expectPlaces(browser,
                 {{"LCD_prg", {-1000, 34, 150, 82}, false},
                  {"LCD_mlt", {134, 34, 150, 82}, true},
                  {"ButCHN", {16, 34, 72, 25}, false},
                  {"ButINFO", {16, 95, 72, 25}, false},
                  {"ButEDIT", {16, 64, 72, 25}, true},
                  {"SpGrid", {16, 155, 227, browser.SpGrid->height()}, true},
                  {"mButMIDI", {-200, 160, 72, 25}, false},
                  {"mButFILE", {400, 160, 72, 25}, true},
                  {"mButWRITE", {480, 160, 72, 25}, true},
                  {"mButLIB", {-200, 160, 72, 25}, false},
                  {"FrameCats", {{-1410, 280}, browser.FrameCats->size()}, false},
                  {"FrameView_prg", {{-1410, 190}, browser.FrameView_prg->size()}, false},
                  {"FrameView_mlt", {{398, 196}, browser.FrameView_mlt->size()}, true},
                  {"ZoneArr", {256, 310, 731, browser.ZoneArr->height()}, true},
                  {"ButPRG", {330, 33, 72, 25}, true},
                  {"ButMLT", {330, 64, 72, 25}, true},
                  {"ButGLB", {420, 33, 72, 25}, true},
                  {"ButFX", {510, 33, 72, 25}, true},
                  {"ButMix", {510, 64, 72, 25}, true}},
                 "multi");
    // The inactive grid must be both hidden and moved off to the left; the same pair of conditions
    // is checked for SpGrid in program view.
    EXPECT_FALSE(browser.PRGGrid->isVisible());
    EXPECT_EQ(browser.PRGGrid->x(), -2000);

    browser.Arrange_Me(0);
    // The command buttons stand 80 apart, 72 of width plus a gap of 8: 400, 480, 560, 640. In
    // multi view mButMIDI drops out, so mButWRITE moves up from 560 to 480 and has to move back
    // here.
    expectPlaces(browser,
                 {{"LCD_mlt", {-1010, 34, 150, 82}, false},
                  {"LCD_prg", {134, 34, 150, 82}, true},
                  {"ButCHN", {16, 34, 72, 25}, true},
                  {"ButINFO", {16, 95, 72, 25}, true},
                  {"PRGGrid", {16, 155, 340, browser.PRGGrid->height()}, true},
                  {"mButFILE", {400, 160, 72, 25}, true},
                  {"mButMIDI", {480, 160, 72, 25}, true},
                  {"mButWRITE", {560, 160, 72, 25}, true},
                  {"mButLIB", {640, 160, 72, 25}, true},
                  {"FrameView_prg", {{398, 196}, browser.FrameView_prg->size()}, true},
                  {"FrameCats", {{398, 306}, browser.FrameCats->size()}, true},
                  {"FrameView_mlt", {{-1410, 196}, browser.FrameView_mlt->size()}, false},
                  // The strip keeps its multi-view top while hidden.
                  {"ZoneArr", {-2256, 310, 731, browser.ZoneArr->height()}, false}},
                 "program");
    EXPECT_FALSE(browser.SpGrid->isVisible());
    EXPECT_EQ(browser.SpGrid->x(), -1016);

    // Program view, then multi and back: exactly the same program view.
    const auto programView = snapshot(browser);
    browser.Arrange_Me(1);
    // Going there and back must not accumulate offsets. A move relative to the current place
    // instead of to a fixed one would show up as a difference in the snapshot.
    browser.Arrange_Me(0);
    EXPECT_EQ(snapshot(browser), programView);

    // Values other than 0 and 1 change nothing.
    for (int mode : {2, -1, 7}) {
        // The modes run one after another on the same browser, so each must leave the layout
        // untouched for the next comparison to hold.
        browser.Arrange_Me(mode);
        EXPECT_EQ(snapshot(browser), programView) << mode;
    }
}

// ResizeMe takes the mode from the static NQ4_Mode, not from the last Arrange_Me call, so this
// test sets that variable directly. The selector follows the browser's size only if the mode is 0
// and the selector is shown.
TEST(BankContArrangement, AnOpenChannelSelectorCoversTheBrowserOnlyInProgramMode)
{
    struct Row {
        const char* name;
        int mode;
        bool selectorShown;
        bool covers;
    };
    const Row rows[] = {{"program mode, selector open", 0, true, true},
                        {"program mode, selector hidden", 0, false, false},
                        {"multi mode", 1, true, false},
                        {"song mode", 2, true, false}};
    for (const Row& row : rows) {
        // A fresh browser for each row, so that a selector stretched to 900 x 600 by the first row
        // cannot influence the following ones.
        BankCont browser;
        browser.show();
        Win_Manage_Module::NQ4_Mode = row.mode;
        browser.SETCHANNEL->setVisible(row.selectorShown);
        // Taken after the visibility is set and before the resize, so that the comparison isolates
        // what resizing does.
        const QRect before = browser.SETCHANNEL->geometry();
        browser.resize(900, 600);
        browser.ResizeMe();
        const QSize expected = row.covers ? QSize(900, 600) : before.size();
        EXPECT_EQ(browser.SETCHANNEL->size(), expected) << row.name;
        // Applies to the covering case too: ResizeMe changes the selector's size but leaves its
        // position alone.
        EXPECT_EQ(browser.SETCHANNEL->pos(), before.topLeft()) << row.name;
    }
    // The variable outlives the browsers, so later tests in the same process would otherwise start
    // in mode 2. The checks above are non-fatal, so this line is reached even when one fails; an
    // ASSERT in the loop would skip it.
    Win_Manage_Module::NQ4_Mode = 0;
}

TEST(BankContArrangement, APressOnTheSurfaceHidesTheProgramSearchBox)
{
    BankCont browser;
    browser.show();
    browser.Arrange_Me(0);
    // Calls the handler directly and also fixes its result, false, for a press on the bare
    // surface.
    EXPECT_FALSE(browser.Event_MouseDown(5, 5));
    EXPECT_TRUE(browser.SearchBox_prg->isHidden());

    browser.SearchBox_prg->show();
    // The same press as a real Qt mouse event, which proves that the widget's event handling leads
    // to the handler. The point lies to the right of the controls and above the grids, which begin
    // at y 155.
    QTest::mouseClick(&browser, Qt::LeftButton, {}, QPoint(1100, 140));
    EXPECT_TRUE(browser.SearchBox_prg->isHidden());

    // Moving into the program grid hides it as well.
    browser.SearchBox_prg->show();
    QEvent enter(QEvent::Enter);
    // Sent to the grid, not to the browser, so the browser has to notice events of its child.
    // sendEvent delivers before it returns, so the result can be checked at once.
    QApplication::sendEvent(browser.PRGGrid, &enter);
    EXPECT_TRUE(browser.SearchBox_prg->isHidden());
}

TEST(BankContArrangement, PaintingFillsTheBackgroundAndLightsTheDisplayFrame)
{
    // One width below and one above the created 1202, so that painting has to adapt to the size.
    // The background probe further down moves along with it: x is 250 at width 900 and 520 at
    // 1440.
    for (const int width : {900, 1440}) {
        BankCont browser;
        browser.resize(width, 600);
        QImage image(browser.size(), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels; filling it with a colour the painting does not use
        // makes any spot left out recognisable.
        image.fill(Qt::magenta);
        QPainter g(&image);
        browser.PaintMe(g);
        g.end();
        // Every pixel is painted: nothing of the fill colour is left.
        bool untouched = false;
        // Samples every seventh pixel in both directions, 129 x 86 points at width 900, and stops
        // at the first one still magenta.
        for (int y = 0; y < image.height() && !untouched; y += 7)
            for (int x = 0; x < image.width() && !untouched; x += 7)
                untouched = image.pixelColor(x, y) == QColor(Qt::magenta);
        EXPECT_FALSE(untouched) << width;
        // Below the bars and away from the model picture: the main background.
        EXPECT_EQ(image.pixelColor(width / 2 - 200, 560), QColor(3, 4, 5)) << width;
    }
}

// ---- in-place rename, frames ----

TEST(BankContRename, TheNameIsTakenFromTheDisplayLine)
{
    // A leading number and the blanks after it are dropped, but runs of blanks inside the name
    // survive: "128   Name   With Blanks" keeps its inner three. A line without a number comes
    // back whole.
    const struct {
        const char* line;
        const char* name;
    } rows[] = {
        {"1030   Warm Pad", "Warm Pad"},
        {"5   Grand Piano", "Grand Piano"},
        {"128   Name   With Blanks", "Name   With Blanks"},
        {"No number here", "No number here"},
        {"", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(KMAIN_Module::NameOnDisplay(QLatin1String(row.line)), row.name) << row.line;
}

TEST(BankContFrame, TheFrameHasGreyEdgesATitleBandAndAnOpenInside)
{
    QImage image(200, 100, QImage::Format_ARGB32);
    // Transparent, so that the probes inside the frame and beside the band can tell "nothing
    // drawn" from "drawn in some colour".
    image.fill(Qt::transparent);
    QPainter g(&image);
    KMAIN_Module::RT9_Frame_It(g, 200, 100, QStringLiteral("VIEW"));
    g.end();
    const QColor grey(168, 168, 168);
    const struct {
        const char* where;
        QPoint at;
        QColor colour;
    } rows[] = {
        {"left edge", {0, 50}, grey},
        {"right edge", {199, 50}, grey},
        {"bottom edge", {100, 99}, grey},
        {"title band", {30, 2}, grey},
        {"inside", {100, 50}, QColor(Qt::transparent)},
        {"outside the band's left end", {1, 1}, QColor(Qt::transparent)},
    };
    // The edge probes use the last pixel inside the 200 x 100 area, x 199 and y 99, so a frame
    // drawn one pixel too large would lose its right and bottom lines and fail here.
    for (const auto& row : rows)
        EXPECT_EQ(image.pixelColor(row.at), row.colour) << row.where;
    // The title is drawn in black in the band's middle.
    bool black = false;
    // Scans 40 pixels around the centre, x 100, on one row of the band, as the exact glyph shapes
    // depend on the font. black() is 255 minus the brightest channel: the grey band gives about
    // 87, so a value over 200 must come from the text.
    for (int x = 80; x < 120; ++x)
        black = black || image.pixelColor(x, 7).black() > 200;
    EXPECT_TRUE(black);
}

} // namespace
