// The program chooser: what a choice sends for each kind key, the status
// line, the views, the search field, keys, resizing and the zone program
// control that opens it.
#include "support/ShellFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "device/Model_Module.h"
#include "device/NRPN_Module.h"
#include "main/KMAINView.h"
#include "main/Program_Banks_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/CategoryControl.h"
#include "main/ui/ProgSelect.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "multi/New_SetupModule.h"
#include "device/DeviceWire.h"
#include "device/MultiImageFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <vector>

namespace {

using device_wire::Header;

// The hex text has to bring the closing f7 itself, as nothing is added behind it.
QByteArray sysex(const char* afterHeader) { return Header + QByteArray::fromHex(afterHeader); }

using device_wire::controlChange;

// A zone parameter message with its whole address: page 5, the zone,
// segment 0, instance 0, the parameter, and value + 8192 in two 7-bit bytes.
QList<QByteArray> zoneMessage(int zone, int parameter, int value)
{
    // For value 200, w is 8392 = 65 * 128 + 72, so controller 118 carries 65 and controller 119
    // carries 72. The offset also keeps w positive for values down to -8192.
    const int w = value + 8192;
    return {controlChange(110, 5), controlChange(111, zone), controlChange(112, 0),
            controlChange(113, 0), controlChange(114, parameter), controlChange(118, w / 128),
            controlChange(119, w % 128)};
}

// The same zone again: only the parameter and the value.
QList<QByteArray> sameZoneMessage(int parameter, int value)
{
    // This short form fits only behind a message that carried the full address of the same zone,
    // since page, zone, segment and instance are left out.
    const int w = value + 8192;
    return {controlChange(114, parameter), controlChange(118, w / 128), controlChange(119, w % 128)};
}

// The three zone messages of a zone program choice: bank, number in bank,
// then the program itself.
// The bank, the number in bank (which the zone program message carries one
// lower, 0 as 255) and the program.
QList<QByteArray> zoneProgram(int zone, int program)
{
    // Program 200 is bank 1, number 72: parameter 8 gets 1, parameter 9 gets 71 and parameter 14
    // gets 200. Program 256 leaves the remainder 0, for which 255 is expected instead of -1. The
    // first message carries the whole address and the other two build on it.
    const int inBank = program % 128;
    return zoneMessage(zone, 8, program / 128) + sameZoneMessage(9, inBank == 0 ? 255 : inBank - 1)
        + sameZoneMessage(14, program);
}

// The key player, the edited zone and the mode are shared state that outlives a test object, which
// is why the destructor puts them back. The chooser itself is not opened here; tests do that
// through open().
class ProgSelectTest : public ShellFixture {
protected:
    ProgSelectTest()
    {
        startUp();
        Model_Module::SetRT9();
        midi.openOutput(QStringLiteral("RT9 Virtual In"));
        // The lambda holds this, so KeyPlayer must be cleared before the fixture goes. Otherwise a
        // key played later would write to a list that no longer exists.
        ProgSelect::KeyPlayer = [this](const QString& key) { keys << key; };
        Declaration_Module::CUR_Zone = 0;
    }
    ~ProgSelectTest() override
    {
        ProgSelect::KeyPlayer = nullptr;
        Declaration_Module::CUR_Zone = 0;
        Win_Manage_Module::NQ4_Mode = 0;
    }

    // A stored program with a name and a main category.
    static void store(int number, const char* name, int category)
    {
        // The name starts at byte 0 and the category sits in byte 30 of 40. A name longer than 30
        // bytes would have a character overwritten by the category. The number must be one the
        // store already has an entry for, because the result of find() is used without a check.
        QByteArray image(40, '\0');
        const QByteArray text(name);
        image.replace(0, text.size(), text);
        image[30] = char(category);
        Declaration_Module::NQ4OBJ->ProgramsToWrite().find(number)->CopyFrom(image);
    }

    // An edited multi of the old layout that holds zoneCount zones.
    static void editedMultiWithZones(int zoneCount)
    {
        // Default zone specs are enough, as it is the number of zones that matters: with four,
        // zones 0 to 3 exist and 4 is the first one beyond.
        Program_Banks_Module::NQ4SET->DATA
            = multi_image::multiImage("Multi", std::vector<multi_image::ZoneSpec>(std::size_t(zoneCount)));
    }

    // Shows the chooser for a kind key and returns it ready for a choice. If it is already open,
    // ShowMe reuses it and keeps its view, status line and search field, so a loop that calls this
    // gets the same window again with a new kind key and number.
    ProgSelect& open(const char* kind, int number, int program = 0)
    {
        ProgSelect::ShowMe(QLatin1String(kind), number, program);
        ProgSelect& window = *ProgSelect::existing();
        // What the next choice sends starts with a whole address.
        NRPN_Module::NRPN_1 = 0;
        // This comes after ShowMe so that anything sent while opening is not taken for the result
        // of a choice.
        midi.clearSent();
        return window;
    }

    static std::vector<int> rows(const QvsGridControl& grid)
    {
        std::vector<int> values;
        for (int row = 0; row < grid.Rows; ++row)
            values.push_back(grid.ValueOfRow(row));
        return values;
    }

    // Closing leaves the window's destruction to a DeferredDelete event. Delivering those events
    // by hand lets a QPointer show right away whether the window is gone; references to it must
    // not be used afterwards.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A press on a grid row (counted from the top row in view).
    static void clickRow(QvsGridControl& grid, int row)
    {
        // The 10 pixels put the press inside the row and not on the line between two rows.
        QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(60, grid.HeadHeight + row * grid.RowHeight + 10));
    }

    QStringList keys;
};

TEST_F(ProgSelectTest, ChoiceSendsWhatTheKindKeyAsks)
{
    store(200, "Grand", 1);
    // The zones are 0 to 3, so strip 4 is the first that has no zone to address.
    editedMultiWithZones(4);
    const struct {
        const char* name;
        const char* kind;
        int number;
        int mode;
        int editedZone;
        QList<QByteArray> sent;
    } cases[] = {
        {"mixer strip in program mode: program change, then the common block of the channel", "CMix", 3, 0, 0,
         {sysex("20030148f7"), sysex("02000003000000f7")}},
        {"mixer strip in multi mode: the zone of the strip's number, no program change", "CMix", 2, 1, 0,
         zoneProgram(2, 200)},
        {"mixer strip in song mode acts as in multi mode", "cmix", 1, 2, 0, zoneProgram(1, 200)},
        {"mixer strip beyond the edited multi's zones: nothing", "CMix", 4, 1, 0, {}},
        {"mixer strip of channel 16 in a multi of four zones: nothing", "CMix", 15, 1, 0, {}},
        {"zone page: the zone being edited when the choice is made", "Szone", 1, 0, 3, zoneProgram(3, 200)},
        {"no kind key: nothing", "", 0, 0, 0, {}},
        {"an unknown kind key: nothing", "PRGR", 0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Win_Manage_Module::NQ4_Mode = c.mode;
        ProgSelect& window = open(c.kind, c.number);
        // Set after opening, so that the zone page case shows which zone counts: the window is
        // opened with number 1, but the choice goes to zone 3, the one being edited at that
        // moment.
        Declaration_Module::CUR_Zone = c.editedZone;
        window.SelectPRG(200);
        // In the program change 20 03 01 48, the 03 is the channel and 01 48 is the program in
        // 7-bit bytes: 1 * 128 + 72 = 200. The zone cases expect a whole address first because
        // open() has reset NRPN_1.
        EXPECT_EQ(midi.sent(), c.sent);
        // The status line follows the choice even in the cases that send nothing.
        EXPECT_EQ(window.Stat->text(), QStringLiteral("ID#: F-B:072  Grand"));
    }
}

TEST_F(ProgSelectTest, ZoneChoiceReachesTheEditedMultiAndTheControl)
{
    editedMultiWithZones(2);
    store(1025, "Pad", 5);
    open("Szone", 0);
    // The window was opened for zone 0, but the edited zone is now 1, the second of the two zones,
    // so the choice is valid.
    Declaration_Module::CUR_Zone = 1;
    ProgSelect::existing()->SelectPRG(1025);
    const QvSVirPRGCont& control = New_SetupModule::MLT_ZONE[New_SetupModule::ProgramAssignId];
    EXPECT_EQ(control.mValue, 1025);
    EXPECT_EQ(control.ValueLabel, QStringLiteral("1025   Pad"));
    EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
}

TEST_F(ProgSelectTest, StatusLineNamesBankNumberAndName)
{
    store(1, "First", 1);
    store(127, "Last of A", 1);
    // Bank and number come from dividing by 128: 127 is still number 127 of the first bank, 128 is
    // number 0 of the second, and 1025 = 8 * 128 + 1 is number 1 of bank 8. Programs 128 and 1025
    // are not stored, so the text ends after the two spaces.
    const struct {
        int program;
        QString text;
    } cases[] = {
        {1, QStringLiteral("ID#: F-A:001  First")},
        {127, QStringLiteral("ID#: F-A:127  Last of A")},
        {128, QStringLiteral("ID#: F-B:000  ")},
        {1025, QStringLiteral("ID#: ") + Program_Banks_Module::BankNameSM(8) + QStringLiteral(":001  ")},
    };
    ProgSelect& window = open("", 0);
    for (const auto& c : cases) {
        window.SelectPRG(c.program);
        EXPECT_EQ(window.Stat->text(), c.text) << c.program;
    }
    EXPECT_TRUE(midi.sent().isEmpty());
}

TEST_F(ProgSelectTest, ViewsListTheRightPrograms)
{
    store(5, "Zebra", 1);
    store(3, "alpha", 2);
    store(1030, "Mango", 1);
    store(2048, "Beta", 1);
    store(2049, "Beyond", 1); // outside the chooser's numbers
    ProgSelect& window = open("", 0);
    QvsGridControl& grid = *window.PRGSGrid;
    EXPECT_EQ(grid.ModeX, 0) << "at creation every number has a row";
    EXPECT_EQ(grid.Rows, 2048);
    EXPECT_EQ(window.Stat->text(), QStringLiteral("-"));

    // The order of the cases matters, since each starts from the view the one before left. All
    // Programs goes back to the full range so that Found reads the whole store, while the last two
    // work on the USER list and so never bring back 3 or 5.
    const struct {
        const char* name;
        std::function<void()> press;
        int mode;
        std::vector<int> rows; // list mode only
    } cases[] = {
        {"A...Z from all numbers: present programs by name, letter case ignored",
         [&] { window.BOrg_Click(1); }, 1, {3, 2048, 1030, 5}},
        {"All Programs", [&] { window.BBank3_Click(); }, 0, {}},
        {"Found from all numbers: present programs by number", [&] { window.BOrg_Click(2); }, 1, {3, 5, 1030, 2048}},
        {"USER: the user bank's present programs by number", [&] { window.Sel_User_Prg(); }, 1, {1030, 2048}},
        {"A...Z on a list sorts that list's programs by name", [&] { window.BOrg_Click(1); }, 1, {2048, 1030}},
        {"Found on a list puts them back in number order", [&] { window.BOrg_Click(2); }, 1, {1030, 2048}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Selects the first row beforehand, so that Row -1 after the press shows that the view
        // cleared the selection.
        grid.SetValue(grid.ValueOfRow(0), false);
        c.press();
        EXPECT_EQ(grid.ModeX, c.mode);
        EXPECT_EQ(grid.Row, -1) << "no row highlighted";
        EXPECT_TRUE(grid.Heading.isEmpty());
        if (c.mode == 0)
            EXPECT_EQ(grid.Rows, 2048);
        else
            EXPECT_EQ(rows(grid), c.rows);
    }
    EXPECT_TRUE(midi.sent().isEmpty()) << "building a view chooses nothing";
}

// A change of the store's programs as a whole (a reception's end, a
// deletion) reaches the open chooser as it reaches the bank browser: each
// view lists the store as it is now, where the user left it.
TEST_F(ProgSelectTest, EachViewFollowsTheStore)
{
    // One program appears and one goes, then the change is announced once for both. 1100 and 2048
    // are both in the user bank and in category 1, so each view under test has something to gain
    // and something to lose.
    const auto storeChanges = [] {
        store(1100, "Added", 1);
        Declaration_Module::NQ4OBJ->ProgramsToWrite().find(2048)->DATA.clear();
        KMAINView::ShowInBankList(KMAINView::BankList::Programs);
    };
    const struct {
        const char* name;
        std::function<void(ProgSelect&)> press;
        std::vector<int> before, after;
    } cases[] = {
        {"USER", [](ProgSelect& w) { w.Sel_User_Prg(); }, {1030, 2048}, {1030, 1100}},
        {"Found", [](ProgSelect& w) { w.BOrg_Click(2); }, {5, 1030, 2048}, {5, 1030, 1100}},
        {"A...Z", [](ProgSelect& w) { w.BOrg_Click(1); }, {2048, 1030, 5}, {1100, 1030, 5}},
        {"a category", [](ProgSelect& w) { w.FrameCats->BCat_Click(1); }, {5, 1030, 2048}, {5, 1030, 1100}},
        {"A...Z on the USER list", [](ProgSelect& w) { w.Sel_User_Prg(); w.BOrg_Click(1); }, {2048, 1030},
         {1100, 1030}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store(5, "Zebra", 1);
        store(1030, "Mango", 1);
        store(2048, "Beta", 1);
        // Together with the three stores above, this undoes what storeChanges did in the pass
        // before: 2048 is back and 1100 is gone.
        Declaration_Module::NQ4OBJ->ProgramsToWrite().find(1100)->DATA.clear();
        ProgSelect& window = open("", 0);
        // The window is reused from pass to pass. Without going back to all numbers, Found and
        // A...Z would only sort the list the last case left.
        window.BBank3_Click();
        c.press(window);
        ASSERT_EQ(rows(*window.PRGSGrid), c.before);
        // 1030 is listed before and after the change in each case, so the selection has a row to
        // stay on. It is checked by its number and not by its row index.
        window.PRGSGrid->SetValue(1030, false);
        storeChanges();
        EXPECT_EQ(rows(*window.PRGSGrid), c.after);
        EXPECT_EQ(window.PRGSGrid->GetValue(), 1030) << "the selected row stays";
    }
}

// A store that changes while a view's walk yields: the view lists the store
// as it is once the walk is over, not what the walk read before. The change
// comes at the walk's first yield, once the walk has read the first user
// number: a program stored there is one the walk has passed, and only a walk
// given up and a list made again from the store show it.
TEST_F(ProgSelectTest, AStoreChangeDuringAViewsWalkShowsInTheView)
{
    const struct {
        const char* where;
        int stored;
        std::vector<int> listed;
    } cases[] = {
        {"ahead of the walk", 1100, {1030, 1100}},
        {"where the walk has passed", Win_Manage_Module::FirstUserNumber, {1025, 1030}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // Clears what the pass before has stored, 1100 or the first user number, so that 1030 is
        // the one program the walk finds on its own.
        for (int n = Win_Manage_Module::FirstUserNumber; n <= 1100; ++n)
            Declaration_Module::NQ4OBJ->ProgramsToWrite().find(n)->DATA.clear();
        store(1030, "Mango", 1);
        ProgSelect& window = open("", 0);
        // The timer is set before the view is chosen and fires when the walk first lets the event
        // loop run. The number is captured by value, so the lambda does not depend on the loop
        // variable.
        QTimer::singleShot(0, [number = c.stored] {
            store(number, "Added", 1);
            KMAINView::ShowInBankList(KMAINView::BankList::Programs);
        });
        window.Sel_User_Prg();
        // Gives work still waiting in the event loop its turn before the rows are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(window.PRGSGrid->ModeX, 1);
        EXPECT_EQ(rows(*window.PRGSGrid), c.listed);
    }
}

// The search entries, while shown, follow the store too, keeping what the
// user typed.
TEST_F(ProgSelectTest, ShownSearchEntriesFollowTheStore)
{
    store(7, "Twin", 1);
    ProgSelect& window = open("CMix", 4);
    window.BOrg_Click(3);
    ASSERT_TRUE(window.SearC->isVisible());
    // Puts text in the field without picking an entry, so it can be told apart from a choice when
    // the entries are rebuilt.
    window.SearC->setEditText(QStringLiteral("La"));
    store(21, "Late", 1);
    KMAINView::ShowInBankList(KMAINView::BankList::Programs);
    // The count is asserted first because the index 1 used below needs a second entry.
    ASSERT_EQ(window.SearC->count(), 2);
    EXPECT_EQ(window.SearC->itemText(1), QStringLiteral("Late"));
    EXPECT_EQ(window.SearC->currentText(), QStringLiteral("La"));
    EXPECT_TRUE(midi.sent().isEmpty()) << "following the store chooses nothing";
    // Picking the entry by index, as a user would from the list, must lead to program 21 and not
    // to the position 1 itself.
    window.SearC->setCurrentIndex(1);
    EXPECT_EQ(window.Stat->text(), QStringLiteral("ID#: F-A:021  Late")) << "the new entry chooses its program";
}

TEST_F(ProgSelectTest, CategoryPanelFillsOnlyTheChoosersGrid)
{
    store(40, "Organ B", 4);
    store(12, "Organ A", 4);
    store(13, "Piano", 1);
    ProgSelect& window = open("", 0);
    ASSERT_TRUE(window.FrameCats->IsOpen());
    EXPECT_EQ(window.FrameCats->LocationType, 1);
    window.FrameCats->BCat_Click(4);
    EXPECT_EQ(window.PRGSGrid->ModeX, 1);
    // The programs were stored with 40 first, yet the list comes in number order. Program 13 is in
    // category 1 and stays out.
    EXPECT_EQ(rows(*window.PRGSGrid), (std::vector<int>{12, 40}));
    EXPECT_EQ(window.PRGSGrid->Heading, Program_Banks_Module::CategoryPrg_M.value(4));
    window.FrameCats->BCat_Click(9);
    // The heading still changes when nothing is found, so an empty grid tells which category it
    // stands for.
    EXPECT_EQ(window.PRGSGrid->Rows, 0) << "a category without programs";
    EXPECT_EQ(window.PRGSGrid->Heading, Program_Banks_Module::CategoryPrg_M.value(9));
}

TEST_F(ProgSelectTest, EmptyStoreGivesEmptyLists)
{
    ProgSelect& window = open("", 0);
    for (int index : {1, 2}) {
        // Back to all numbers on each pass, so that both views walk the empty store; the second
        // would otherwise just sort the empty list of the first.
        window.BBank3_Click();
        window.BOrg_Click(index);
        EXPECT_EQ(window.PRGSGrid->Rows, 0) << index;
    }
    window.Sel_User_Prg();
    EXPECT_EQ(window.PRGSGrid->Rows, 0);
    window.BOrg_Click(3);
    EXPECT_EQ(window.SearC->count(), 0);
}

TEST_F(ProgSelectTest, CellTexts)
{
    // The names are replaced by two known ones, so that category 1 reads PIANO and entry 0 is the
    // dashes expected for a program that is absent.
    Program_Banks_Module::CategoryPrg_M = {QStringLiteral("-----------"), QStringLiteral("PIANO")};
    store(12, "Upright", 1);
    ProgSelect& window = open("", 0);
    // The callback takes the program number and the column, not the row: 12 is program 12,
    // although its row in the full range is 11.
    const auto& caption = window.PRGSGrid->GetCaption;
    EXPECT_EQ(caption(12, 0), QStringLiteral("12"));
    EXPECT_EQ(caption(12, 1), QStringLiteral("Upright"));
    EXPECT_EQ(caption(12, 2), QStringLiteral("PIANO"));
    EXPECT_EQ(caption(13, 1), QString());
    EXPECT_EQ(caption(13, 2), QStringLiteral("-----------")) << "an absent program";
    EXPECT_EQ(caption(12, 3), QString());
}

TEST_F(ProgSelectTest, SearchFieldListsNamesAndKeepsEachProgram)
{
    store(7, "Twin", 1);
    store(9, "Twin", 1);
    store(20, "Solo", 1);
    ProgSelect& window = open("CMix", 4);
    // Highlights a program that none of the entries stands for, so a search choice that moved the
    // grid's selection would show.
    window.PRGSGrid->SetValue(2, false);
    ASSERT_TRUE(window.SearC->isHidden());

    window.BOrg_Click(3);
    EXPECT_TRUE(window.SearC->isVisible());
    ASSERT_EQ(window.SearC->count(), 3);
    EXPECT_EQ(window.SearC->itemText(1), QStringLiteral("Twin"));
    EXPECT_EQ(window.SearC->currentIndex(), -1) << "building the list chooses nothing";
    EXPECT_TRUE(midi.sent().isEmpty());

    // Both entries at index 0 and 1 read "Twin", so the text cannot decide. The program kept with
    // the index does, and the message carries 00 09 for program 9 on channel 4.
    window.SearC->setCurrentIndex(1);
    EXPECT_EQ(midi.sent(), (QList<QByteArray>{sysex("20040009f7"), sysex("02000004000000f7")}))
        << "the second Twin is program 9";
    EXPECT_EQ(window.Stat->text(), QStringLiteral("ID#: F-A:009  Twin"));
    EXPECT_EQ(window.PRGSGrid->GetValue(), 2) << "the grid keeps its highlighted row";

    // Stored without announcing the change, so the fourth entry can come only from the rebuild
    // that the second press makes.
    store(21, "Late", 1);
    window.BOrg_Click(3);
    EXPECT_TRUE(window.SearC->isHidden()) << "the second press hides the field";
    EXPECT_EQ(window.SearC->count(), 4) << "and rebuilds the list";
}

TEST_F(ProgSelectTest, ReturnInTheSearchFieldSelectsOnTheCurrentChannel)
{
    store(300, "Strings", 5);
    // Differs from the 2 passed to open(), so the message shows which of the two Return uses.
    Declaration_Module::CUR_CHANNEL = 6;
    ProgSelect& window = open("Szone", 2);
    window.BOrg_Click(3);

    QTest::keyClick(window.SearC->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(midi.sent().isEmpty()) << "no entry chosen";

    {
        // Setting the index would normally choose the program at once. With signals blocked the
        // entry is current but nothing has been sent, so the message below comes from the Return
        // key alone.
        const QSignalBlocker quiet(window.SearC);
        window.SearC->setCurrentIndex(0);
    }
    QTest::keyClick(window.SearC->lineEdit(), Qt::Key_Return);
    ASSERT_FALSE(midi.sent().isEmpty());
    // 300 = 2 * 128 + 44, hence 02 2c in hex. With the zone kind key an ordinary choice would send
    // zone parameters instead of this program change.
    EXPECT_EQ(midi.sent().first(), sysex("2006022cf7")) << "program 300 on channel 6, whatever the kind key";
}

TEST_F(ProgSelectTest, ShowMeOnAnOpenWindowKeepsItsView)
{
    store(1100, "User One", 1);
    // The three values given here all differ from those of the second ShowMe, so a value that was
    // not taken over would show.
    ProgSelect& window = open("Szone", 1, 55);
    window.Sel_User_Prg();
    window.SelectPRG(1100);
    window.BOrg_Click(3);
    const QString status = window.Stat->text();

    // Only the kind key, the number and the program change. The USER list, the status line and the
    // shown search field have to be as the steps above left them.
    ProgSelect::ShowMe(QStringLiteral("CMix"), 3, 0);
    EXPECT_EQ(ProgSelect::existing(), &window);
    EXPECT_EQ(window.TypeX, QStringLiteral("CMix"));
    EXPECT_EQ(window.MyChan, 3);
    EXPECT_EQ(window.mPN, 0);
    EXPECT_EQ(window.PRGSGrid->ModeX, 1);
    EXPECT_EQ(rows(*window.PRGSGrid), std::vector<int>{1100});
    EXPECT_EQ(window.Stat->text(), status);
    EXPECT_EQ(window.SearC->count(), 1);
    EXPECT_TRUE(window.SearC->isVisible());

    midi.clearSent();
    // This second ShowMe did not go through open(), so the address is reset by hand. The expected
    // bytes are channel 3 and 1100 = 8 * 128 + 76, which is 08 4c in hex.
    NRPN_Module::NRPN_1 = 0;
    window.SelectPRG(1100);
    EXPECT_EQ(midi.sent().first(), sysex("2003084cf7")) << "the next choice goes where the new kind key says";
}

TEST_F(ProgSelectTest, ClosingBuildsAFreshWindowNextTime)
{
    ProgSelect& window = open("Szone", 1);
    window.Sel_User_Prg();
    window.SelectPRG(5);
    // The pointer turns null when the window is destroyed, which tells a closed window from one
    // that is merely hidden.
    QPointer<ProgSelect> first(&window);
    QTest::mouseClick(window.ButOK, Qt::LeftButton);
    flushDeletes();
    EXPECT_TRUE(first.isNull());

    // The old window had the USER list and a chosen program. The full range, the "-" in the status
    // line and the hidden search field show that none of it was carried over.
    ProgSelect& fresh = open("Szone", 1);
    EXPECT_EQ(fresh.PRGSGrid->ModeX, 0);
    EXPECT_EQ(fresh.PRGSGrid->Rows, 2048);
    EXPECT_EQ(fresh.Stat->text(), QStringLiteral("-"));
    EXPECT_TRUE(fresh.SearC->isHidden());
}

TEST_F(ProgSelectTest, ClickChoosesAndDoubleClickChoosesThenCloses)
{
    store(2, "Two", 1);
    ProgSelect& window = open("CMix", 0);
    QPointer<ProgSelect> alive(&window);
    // Rows count from 0, so row 1 is program 2.
    clickRow(*window.PRGSGrid, 1);
    EXPECT_EQ(window.Stat->text(), QStringLiteral("ID#: F-A:002  Two"));
    EXPECT_EQ(midi.sent().first(), sysex("20000002f7"));

    midi.clearSent();
    clickRow(*window.PRGSGrid, 2);
    // The second press on the same row makes the double click. The window is destroyed only in
    // flushDeletes(), so it still exists while this press is handled.
    clickRow(*window.PRGSGrid, 2);
    flushDeletes();
    EXPECT_TRUE(alive.isNull()) << "a double click closes";
    ASSERT_FALSE(midi.sent().isEmpty());
    // Row 2 is program 3, so the first message is a program change with 00 03 on channel 0. It
    // shows that the choice is made and not lost when the window closes.
    EXPECT_EQ(midi.sent().first(), sysex("20000003f7")) << "after its first press chose the row";
}

TEST_F(ProgSelectTest, KeysPlayThePianoStepTheGridAndEscapeCloses)
{
    store(1, "One", 1);
    store(2, "Two", 1);
    ProgSelect& window = open("", 0);
    QvsGridControl& grid = *window.PRGSGrid;
    grid.setFocus();
    // A selected row gives the arrow key a starting point: from program 1, Down leads to program
    // 2.
    grid.SetValue(1, false);

    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(window.Stat->text(), QStringLiteral("ID#: F-A:002  Two")) << "an arrow key chooses the next row";
    // One key goes to the grid and one to the window, and both must reach KeyPlayer, as lower-case
    // letters in the order pressed.
    QTest::keyClick(&grid, Qt::Key_Z);
    QTest::keyClick(&window, Qt::Key_X);
    EXPECT_EQ(keys, (QStringList{QStringLiteral("z"), QStringLiteral("x")}));

    QPointer<ProgSelect> alive(&window);
    QTest::keyClick(&grid, Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(keys.size(), 2) << "Escape is not played";
}

TEST_F(ProgSelectTest, GridHeightFollowsTheWindowInWholeRows)
{
    ProgSelect& window = open("", 0);
    // Lower than the window opens, it scrolls and the grid keeps its rows.
    const struct {
        int windowHeight;
        int gridHeight;
    } cases[] = {{430, 364}, {64, 364}, {429, 364}, {450, 384}, {451, 384}, {470, 404}};
    // From 430 up, each full 20 pixels add one row to the 364 of the grid: 451 is 21 more, which
    // makes one row and 384, and 470 makes two rows and 404. Below 430 the height stays at 364, so
    // 429 and 64 give the same result.
    for (const auto& c : cases) {
        window.resize(window.width(), c.windowHeight);
        // Called directly, so the check does not depend on when the resize event arrives.
        window.ResizeMe();
        EXPECT_EQ(window.PRGSGrid->height(), c.gridHeight) << c.windowHeight;
        EXPECT_EQ(window.PRGSGrid->y(), 27);
    }
}

TEST_F(ProgSelectTest, ZoneProgramControlOpensTheChooser)
{
    QvSVirPRGCont& control = New_SetupModule::MLT_ZONE[New_SetupModule::ProgramAssignId];
    control.mValue = 300;
    // The 4 passed as second argument arrives in the chooser as MyChan, and the control's value
    // arrives as mPN.
    control.CEXE_Show_Menu(0, 4, control.xIndex, control.mValue, 0, 0);
    ProgSelect* window = ProgSelect::existing();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->TypeX, QStringLiteral("Szone"));
    EXPECT_EQ(window->MyChan, 4);
    EXPECT_EQ(window->mPN, 300);
}

TEST_F(ProgSelectTest, ActivationResetsTheParameterAddress)
{
    ProgSelect& window = open("", 0);
    // open() has already set the address to 0, so it needs another value here for the reset to be
    // seen.
    NRPN_Module::NRPN_1 = 5;
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activation);
    EXPECT_EQ(NRPN_Module::NRPN_1, 0);
}

// Not a check: draws the chooser over a store of named programs for a person
// to look at.
TEST_F(ProgSelectTest, RendersWithNamedPrograms)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    // An unset variable reads as an empty string, so an ordinary run skips the test and writes no
    // picture.
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    const char* names[] = {"Concert Grand", "Bright Upright", "Tine EP", "Clavinet D", "Drawbar Full",
                           "Warm Strings", "Brass Section", "Choir Aahs", "Saw Lead", "Fretless Bass"};
    // Ten names and ten categories repeat over 60 programs: program 11 is again "Concert Grand" in
    // category 1. Equal names therefore occur six times each in the sorted list.
    for (int n = 1; n <= 60; ++n)
        store(n, names[(n - 1) % 10], (n - 1) % 10 + 1);
    store(1025, "My Layered Pad", 5);
    ProgSelect& window = open("Szone", 0);
    window.BOrg_Click(1);
    window.PRGSGrid->SetValue(3, false);
    window.SelectPRG(3);
    window.BOrg_Click(3);
    // Lets waiting layout and paint events run before the picture is taken.
    QApplication::processEvents();
    // save() returns false when the file cannot be written, for example if the folder does not
    // exist, and the test then fails.
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/program-chooser.png")));
}

} // namespace
