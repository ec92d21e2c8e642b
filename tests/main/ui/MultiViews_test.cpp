// The multi list views of the bank browser and the multi view panel whose
// buttons choose them: which multis each view lists and in which order, the
// search views and their box, and what the panel's buttons do and show.
#include "support/ShellFixture.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "device/Model_Module.h"
#include "main/ui/BankCont.h"
#include "main/ui/FrameViewStpControl.h"
#include "main/ui/KMAIN.h"
#include "main/ui/KMAIN_Module_MltViews.h"
#include "model/NQ4Class.h"
#include "device/DeviceWire.h"
#include "main/ui/QIVSearchCombo.h"

#include "device/ProtocolNumbers.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <map>
#include <vector>

namespace {

using KMAIN_Module::BOrgClick_mlt;
using KMAIN_Module::Org_User_Mlt;
using KMAIN_Module::Show_Search_Box_mlt;

using device_wire::Header;

using Store = std::map<int, const char*>;
// Multis on both sides of the user bank, two names equal but for letter case.
const Store Mixed = {{5, "Zeta"}, {7, "alpha"}, {1030, "Beta"}, {2048, "Alpha"}};

// Each test starts on the main window with an open output and an empty record of sent messages.
// The static helpers go through KMAIN::existing(), so they may be used only once the constructor
// has shown the window.
class MultiViewsTest : public ShellFixture {
protected:
    MultiViewsTest()
    {
        startUp();
        Model_Module::SetRT9();
        midi.openOutput(QStringLiteral("RT9 Virtual In"));
        KMAIN::showMe();
        bank().Arrange_Me(1);
        // Setting up may send messages of its own; dropping them here lets a test read midi.sent()
        // as the result of its own actions.
        midi.clearSent();
    }

    static BankCont& bank() { return *KMAIN::existing()->BankCnt; }
    static QvsGridControl& grid() { return *bank().SpGrid; }
    static QIVSearchCombo& box() { return *bank().SearchBox_mlt; }
    static FrameViewStpControl& panel() { return *bank().FrameView_mlt; }

    // Makes the store hold exactly the given multis. All 2048 numbers are emptied first, so
    // nothing from an earlier fill in the same test survives; a multi with empty DATA counts as
    // absent.
    static void fill(const Store& multis)
    {
        for (int n = 1; n <= 2048; ++n)
            Declaration_Module::NQ4OBJ->MultisToWrite()[n].DATA.clear();
        for (const auto& [number, name] : multis) {
            // Twenty zero bytes take the name from byte 0, and the eight bytes of 1 behind them
            // bring the image to 28. replace() swaps as many bytes as the name has, so "Zeta"
            // leaves sixteen zeros after it, while a name longer than 20 bytes would push the tail
            // back.
            QByteArray image(20, '\0');
            image.replace(0, qstrlen(name), name);
            Declaration_Module::NQ4OBJ->MultisToWrite()[number].DATA = image + QByteArray(8, '\x01');
        }
        // The keyboard's own multis, as a reception leaves them.
        Declaration_Module::NQ4OBJ->MarkRead(TransferType::Multi);
    }

    // The values of the grid's rows, top to bottom.
    static std::vector<int> rows()
    {
        std::vector<int> values;
        for (int r = 0; r < grid().Rows; ++r)
            values.push_back(grid().ValueOfRow(r));
        return values;
    }

    // Column 0 holds the number and column 1 the name, both as text, in the order the last
    // finished list view left them.
    static QList<QStringList> sortBuffer()
    {
        QList<QStringList> lines;
        for (int i = 0; i < bank().SortList_mlt->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = bank().SortList_mlt->topLevelItem(i);
            lines << QStringList{item->text(0), item->text(1)};
        }
        return lines;
    }

    static bool rowInView(int row)
    {
        // Integer division counts whole rows, so a row cut off at the bottom edge counts as out of
        // view.
        const int shown = (grid().height() - grid().HeadHeight) / grid().RowHeight;
        return row >= grid().IndexTop && row < grid().IndexTop + shown;
    }
};

// In Mixed, 7 "alpha" and 2048 "Alpha" are equal once case is ignored, so the number decides and
// the name view gives 7, 2048, 1030, 5. The user bank view drops 5 and 7 and keeps 1030 and 2048.
TEST_F(MultiViewsTest, ListViewsHoldThePresentMultisInTheirOrder)
{
    struct Case {
        const char* name;
        Store store;
        int view;
        std::vector<int> rows;
    };
    // Run in this order on one browser: each view is built from the whole
    // store, never from the rows the view before it showed.
    const std::vector<Case> cases = {
        {"user bank", Mixed, 5, {1030, 2048}},
        {"by name, case aside, equal names by number", Mixed, 1, {7, 2048, 1030, 5}},
        {"by number", Mixed, 2, {5, 7, 1030, 2048}},
        {"user bank through Org_User_Mlt's view code", {{5, "Low"}, {1030, "High"}}, 5, {1030}},
        {"by number, one below and one in the user bank", {{5, "Low"}, {1030, "High"}}, 2, {5, 1030}},
        {"by name, empty store", {}, 1, {}},
        {"by number, empty store", {}, 2, {}},
        {"user bank, empty store", {}, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill(c.store);
        // Asks for a selection before the view is built, so that Row -1 and IndexTop 0 below are
        // the view's doing and not the state of an untouched grid.
        grid().SetValue(1, true);

        BOrgClick_mlt(c.view);

        EXPECT_EQ(grid().ModeX, 1);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(grid().Row, -1);
        EXPECT_EQ(grid().IndexTop, 0);
        EXPECT_TRUE(grid().Heading.isEmpty());
        EXPECT_EQ(bank().SortList_mlt->topLevelItemCount(), int(c.rows.size()));
    }
}

TEST_F(MultiViewsTest, TheSortBufferHoldsNumberAndNameOfEachRow)
{
    fill(Mixed);
    BOrgClick_mlt(1);
    EXPECT_EQ(sortBuffer(), (QList<QStringList>{{"7", "alpha"}, {"2048", "Alpha"}, {"1030", "Beta"}, {"5", "Zeta"}}));
    // The second view has to replace the four lines of the first, not append to them.
    Org_User_Mlt();
    EXPECT_EQ(sortBuffer(), (QList<QStringList>{{"1030", "Beta"}, {"2048", "Alpha"}}));
}

TEST_F(MultiViewsTest, AllNumbersListsEveryNumberPresentOrNot)
{
    fill({});
    // A list view on the empty store leaves the grid without rows, so the 2048 rows that follow
    // must come from view 0. There row r stands for multi r + 1, whether or not it has data.
    BOrgClick_mlt(2);
    BOrgClick_mlt(0);
    EXPECT_EQ(grid().ModeX, 0);
    EXPECT_EQ(grid().Rows, 2048);
    EXPECT_EQ(grid().ValueOfRow(0), 1);
    EXPECT_EQ(grid().ValueOfRow(2047), 2048);
    EXPECT_EQ(grid().Row, -1);
    EXPECT_EQ(grid().GetCaption(1, 0), "1");
    EXPECT_EQ(grid().GetCaption(1, 1), "");
}

TEST_F(MultiViewsTest, AListKeepsItsRowsUntilTheNextViewAndShowsCurrentNames)
{
    fill(Mixed);
    BOrgClick_mlt(2);
    // The list keeps numbers, and GetCaption takes the name from the store when asked. Emptying 7
    // therefore blanks its name at once, while its row stays until view 2 walks the store again.
    Declaration_Module::NQ4OBJ->MultisToWrite()[7].DATA.clear();
    EXPECT_EQ(rows(), (std::vector<int>{5, 7, 1030, 2048}));
    EXPECT_EQ(grid().GetCaption(7, 0), "7");
    EXPECT_EQ(grid().GetCaption(7, 1), "");
    BOrgClick_mlt(2);
    EXPECT_EQ(rows(), (std::vector<int>{5, 1030, 2048}));
}

TEST_F(MultiViewsTest, NameSearchInTheRangeViewKeepsItsSelectionAndScroll)
{
    fill(Mixed);
    BOrgClick_mlt(0);
    // Rows count from 0, so value 1500 sits in row 1499. The row and the scroll position are noted
    // here because a name search opened over all numbers must leave both alone.
    grid().SetValue(1500, true);
    const int selected = grid().Row;
    const int top = grid().IndexTop;
    ASSERT_EQ(selected, 1499);

    BOrgClick_mlt(3);

    EXPECT_EQ(grid().Row, selected);
    EXPECT_EQ(grid().IndexTop, top);
    EXPECT_TRUE(box().isVisible());
    EXPECT_EQ(box().SearchMode, "By Setup Name Search");
    // The entries follow the multi numbers 5, 7, 1030, 2048, not the alphabet.
    EXPECT_EQ(box().ITEMZ, (QStringList{"Zeta", "alpha", "Beta", "Alpha"}));
    EXPECT_TRUE(box().currentText().isEmpty());
}

TEST_F(MultiViewsTest, NumberSearchFromAListViewShowsAllNumbersFromTheTop)
{
    fill(Mixed);
    BOrgClick_mlt(2);
    // This selection is dropped when the search goes from the list back to all 2048 numbers,
    // unlike in the range view, where it survives.
    grid().SetValue(1030, true);

    BOrgClick_mlt(4);

    EXPECT_EQ(grid().ModeX, 0);
    EXPECT_EQ(grid().Rows, 2048);
    EXPECT_EQ(grid().Row, -1);
    EXPECT_EQ(grid().IndexTop, 0);
    EXPECT_TRUE(box().isVisible());
    EXPECT_EQ(box().SearchMode, "By Setup Number");
    EXPECT_EQ(box().ITEMZ, (QStringList{"5 Zeta", "7 alpha", "1030 Beta", "2048 Alpha"}));
    // A bare number is not a whole row.
    EXPECT_EQ(box().FindSelected("7"), -1);
    // The whole text counts, number and name, with letter case ignored. The result is the index in
    // ITEMZ, 1 for the second entry.
    EXPECT_EQ(box().FindSelected("7 ALPHA"), 1);
}

TEST_F(MultiViewsTest, SearchesOnAnEmptyStoreShowAnEmptyBox)
{
    fill({});
    for (int view : {3, 4}) {
        BOrgClick_mlt(view);
        EXPECT_TRUE(box().isVisible()) << view;
        EXPECT_EQ(box().count(), 0) << view;
    }
}

TEST_F(MultiViewsTest, ASearchHitSelectsTheMultiAndScrollsItsRowIntoView)
{
    fill(Mixed);
    BOrgClick_mlt(3);
    // Equal names: the lower number is the first row that matches.
    const int hit = box().FindSelected("ALPHA");
    ASSERT_EQ(box().ENO.value(hit), 7);
    midi.clearSent();

    // ENO runs parallel to ITEMZ and turns an entry's index into a multi number. lastIndexOf()
    // minds letter case, so it passes over "alpha" at index 1 and finds "Alpha" at index 3, which
    // is multi 2048. Equal names are thus told apart by index, not by text.
    box().SEARCH(box().ITEMZ.lastIndexOf("Alpha"));

    EXPECT_EQ(grid().GetValue(), 2048);
    EXPECT_EQ(grid().Row, 2047);
    EXPECT_TRUE(rowInView(2047));
    ASSERT_FALSE(midi.sent().isEmpty());
    // The number travels as two 7-bit bytes, high part first: 2048 = 16 * 128 + 0, hence 10 00 in
    // hex after the 11.
    EXPECT_EQ(midi.sent().first(), Header + QByteArray::fromHex("111000f7"));
}

TEST_F(MultiViewsTest, OtherViewCodesOnlyHideTheSearchBox)
{
    fill(Mixed);
    BOrgClick_mlt(1);
    for (int view : {6, -1}) {
        // The box has to be shown again on each pass, because the view code of the pass before has
        // hidden it.
        Show_Search_Box_mlt(true);
        BOrgClick_mlt(view);
        EXPECT_FALSE(box().isVisible()) << view;
        EXPECT_EQ(grid().ModeX, 1) << view;
        EXPECT_EQ(rows(), (std::vector<int>{7, 2048, 1030, 5})) << view;
    }
}

TEST_F(MultiViewsTest, StoringIntoTheUserBankShowsItWhateverViewWasShowing)
{
    fill(Mixed);
    BOrgClick_mlt(3);
    ASSERT_TRUE(box().isVisible());

    Org_User_Mlt();

    EXPECT_EQ(grid().ModeX, 1);
    EXPECT_EQ(rows(), (std::vector<int>{1030, 2048}));
    // The user view leaves the search box as it was.
    EXPECT_TRUE(box().isVisible());
}

TEST_F(MultiViewsTest, ALaterViewDropsAWalkStillRunning)
{
    fill(Mixed);
    BOrgClick_mlt(2);
    const QList<QStringList> before = sortBuffer();

    // Chosen while the name view still walks the store.
    QTimer::singleShot(0, [] { BOrgClick_mlt(0); });
    // The timer can fire only when this walk lets the event loop run, so view 0 is completed
    // inside the call for view 1. When the outer call resumes it must touch neither the grid nor
    // the sort buffer, which still holds the lines of view 2.
    BOrgClick_mlt(1);

    EXPECT_EQ(grid().ModeX, 0);
    EXPECT_EQ(grid().Rows, 2048);
    EXPECT_EQ(sortBuffer(), before);
}

TEST_F(MultiViewsTest, ASearchOvertakenByAnotherViewStaysHidden)
{
    fill(Mixed);
    bool overtaken = false;
    QTimer::singleShot(0, [&overtaken] {
        overtaken = true;
        BOrgClick_mlt(2);
    });
    BOrgClick_mlt(3);
    // Without this the test could pass on a search that was never interrupted. Once overtaken, the
    // outer call must not bring back the box that view 2 leaves hidden.
    ASSERT_TRUE(overtaken);
    EXPECT_FALSE(box().isVisible());
    EXPECT_EQ(rows(), (std::vector<int>{5, 7, 1030, 2048}));
}

// ---- the multi view panel ----

TEST_F(MultiViewsTest, PanelOpensWithItsButtonsInPlace)
{
    struct Expected {
        Button_Class* button;
        const char* caption;
        const char* help;
        QRect place;
    };
    FrameViewStpControl& p = panel();
    ASSERT_TRUE(p.isVisible());
    const std::vector<Expected> buttons = {
        {p.BUser, "USER", "", {12, 24, 92, 25}},      {p.BOrg[1], "A...Z", "", {112, 24, 92, 25}},
        {p.BOrg[3], "By Name", "Search by Name", {212, 24, 92, 25}},
        {p.BOrg[0], "All Multis", "", {12, 60, 92, 25}}, {p.BOrg[2], "Found", "", {112, 60, 92, 25}},
        {p.BOrg[4], "By ID", "Search by ID#", {212, 60, 92, 25}},
    };
    for (const Expected& e : buttons) {
        SCOPED_TRACE(e.caption);
        EXPECT_EQ(e.button->Caption(), e.caption);
        EXPECT_EQ(e.button->toolTip(), e.help);
        EXPECT_EQ(e.button->geometry(), e.place);
        EXPECT_EQ(e.button->Style, 102);
        EXPECT_EQ(e.button->FontSize, 11);
        EXPECT_FALSE(e.button->Bold);
    }
    // The columns start at 12, 112 and 212 and are 92 wide, so the last one ends at 304 and leaves
    // 12 pixels on the right, as on the left. The lower row ends at 60 + 25 = 85.
    EXPECT_EQ(p.size(), QSize(316, 96));
    EXPECT_EQ(box().parentWidget(), &p);
}

TEST_F(MultiViewsTest, PanelButtonsChooseTheirViewsAndOnlyUserKeepsTheSearchBox)
{
    struct Case {
        const char* name;
        Button_Class* button;
        int mode;
        std::vector<int> firstRows;
        bool boxShown;
        const char* searchMode;
    };
    fill(Mixed);
    FrameViewStpControl& p = panel();
    // The index in BOrg is the view code its button chooses: 0 all numbers, 1 by name, 2 by
    // number, 3 and 4 the two searches. The user bank has a button of its own.
    const std::vector<Case> cases = {
        {"USER", p.BUser, 1, {1030, 2048}, true, "By Setup Name Search"},
        {"A...Z", p.BOrg[1], 1, {7, 2048, 1030, 5}, false, ""},
        {"Found", p.BOrg[2], 1, {5, 7, 1030, 2048}, false, ""},
        {"All Multis", p.BOrg[0], 0, {1, 2, 3, 4}, false, ""},
        {"By Name", p.BOrg[3], 0, {1, 2, 3, 4}, true, "By Setup Name Search"},
        {"By ID", p.BOrg[4], 0, {1, 2, 3, 4}, true, "By Setup Number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass starts from an open name search. USER keeps that box, so its expected search
        // mode is the one set here, whereas By ID has to change it.
        BOrgClick_mlt(3);
        ASSERT_TRUE(box().isVisible());

        QTest::mouseClick(c.button, Qt::LeftButton);

        EXPECT_EQ(grid().ModeX, c.mode);
        std::vector<int> shown = rows();
        // Four rows tell the views apart without writing out 2048 numbers. A shorter list, such as
        // the two rows of the user bank, keeps its length.
        shown.resize(std::min<std::size_t>(shown.size(), 4));
        EXPECT_EQ(shown, c.firstRows);
        EXPECT_EQ(box().isVisible(), c.boxShown);
        if (c.boxShown)
            EXPECT_EQ(box().SearchMode, c.searchMode);
    }
}

TEST_F(MultiViewsTest, PointerOverAButtonBrightensItsCaption)
{
    FrameViewStpControl& p = panel();
    // rgb() carries alpha in its top byte; the mask leaves red, green and blue to compare.
    const auto colour = [](Button_Class* b) { return b->TextColor.rgb() & 0xFFFFFF; };
    EXPECT_EQ(colour(p.BOrg[4]), 0xFFFFFFu);
    for (Button_Class* b : {p.BUser, p.BOrg[0], p.BOrg[1], p.BOrg[2], p.BOrg[3], p.BOrg[4]}) {
        SCOPED_TRACE(b->Caption().toStdString());
        // The By ID caption starts in full white and takes the common colour E5E5E5 only after the
        // pointer has been over it and left.
        if (b != p.BOrg[4])
            EXPECT_EQ(colour(b), 0xE5E5E5u);
        // The events go straight to the button, so the result does not depend on where the real
        // pointer is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(b, &enter);
        EXPECT_EQ(colour(b), 0xF4F4F4u);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(b, &leave);
        EXPECT_EQ(colour(b), 0xE5E5E5u);
    }
}

} // namespace
