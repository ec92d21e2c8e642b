// The main window's program lists: the views the program view panel offers,
// the bank view, the search box, the category panel in both of its hosts and
// the program grid's context click, over a small store of named programs.
#include "support/KeyboardPorts.h"
#include "support/ShellFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/Speech_Module.h"
#include "controls/Global_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "device/IOClass.h"
#include "device/SpoolClass.h"
#include "device/Write_Module.h"
#include "main/KMAIN_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/ui/BankCont.h"
#include "main/ui/CategoryControl.h"
#include "main/ui/FrameViewPrgControl.h"
#include "main/ui/KMAIN.h"
#include "main/ui/KMAIN_Module_PrgViews.h"
#include "model/NQ4Class.h"
#include "model/ObjProgramClass.h"
#include "device/DeviceWire.h"
#include "main/ui/QIVSearchCombo.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <utility>
#include <vector>

namespace {

using device_wire::Header;

// The keyboard's program-change command for a channel and program.
QByteArray programChange(int channel, int program)
{
    // The program number travels as two 7-bit halves, high half first, because bytes inside a
    // system exclusive message must stay below 0x80. Program 1025 becomes 8 and 1 (8 x 128 + 1),
    // and 2048 becomes 16 and 0. The number is sent as it is counted in the store, from 1, while
    // the channel counts from 0.
    QByteArray message = Header;
    message.append(char(0x20));
    message.append(char(channel));
    message.append(char(program / 128));
    message.append(char(program % 128));
    message.append(char(0xF7));
    return message;
}

// A small stored program: the 20-byte name field, then enough of the common
// block to hold the main category at image byte 30.
QByteArray programImage(const QByteArray& name, int category)
{
    // The name must fit in 20 bytes. A longer one would get no padding and would push everything
    // behind it, the category byte included, out of place.
    QByteArray image = name + QByteArray(20 - name.size(), '\0');
    // The filler brings the image to 40 bytes, so index 30 exists. Its value of 1 rather than 0
    // lets a comparison of whole images notice a byte that was cleared by accident.
    image.append(QByteArray(20, '\x01'));
    image[30] = char(category);
    return image;
}

// One row of the test store. The number is both the program number and the index into the store's
// program list.
struct Stored {
    int number;
    const char* name;
    int category;
};

// Two ROM banks' worth and the user range; names differ in letter case so the
// name order shows whether case is ignored.
const Stored Programs[] = {
    {3, "Zeta", 1},   {5, "alpha", 2},     {130, "Mid", 3},
    {1025, "User B", 4}, {1030, "user a", 4}, {2048, "Last", 5},
};

// Fixture for the tests below. A test calls open() first; the static helpers then reach into the
// live main window and the global store, so they must not be used before it.
class ProgramViews : public ShellFixture {
protected:
    // These are static members that outlive the fixture, so a spool or flag left by one test would
    // otherwise carry over into the next. The body runs before the base fixture's destructor.
    ~ProgramViews() override
    {
        KMAIN_Module::NoDump = false;
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
    }

    // Brings up the window over the named programs and leaves it on the "Found" list with no
    // recorded traffic. The order matters: the ports are open before the window appears, and the
    // window must exist before its bank view can be dereferenced.
    BankCont& open()
    {
        startUp();
        keyboard_ports::Open(midi);
        KMAIN::showMe();
        BankCont& bank = *KMAIN::existing()->BankCnt;
        // The user view ends at this number, so it is set to the top of the range here; one test
        // lowers it to see the list cut short.
        Global_Module::Bank_USER_Prg_end = 2048;
        for (const Stored& p : Programs)
            store().ProgramsToWrite()[std::size_t(p.number)].DATA = programImage(p.name, p.category);
        // The images were written straight into the store, so a view has to run before the grid
        // and the sort list show them.
        KMAIN_Module::BOrgClick_prg(2);
        // Whatever was sent while starting is dropped, so a test sees just the messages it causes
        // itself.
        midi.clearSent();
        return bank;
    }

    // The accessors look their object up again on every call instead of keeping a reference, so
    // they still work after a test has replaced the store.
    static NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    static BankCont& bank() { return *KMAIN::existing()->BankCnt; }
    static QvsGridControl& grid() { return *bank().PRGGrid; }
    static QIVSearchCombo& box() { return *bank().SearchBox_prg; }

    // Reads the program number behind each row from top to bottom, so a comparison checks the
    // content and the order of the list together.
    static std::vector<int> rows(const QvsGridControl& g)
    {
        std::vector<int> values;
        for (int r = 0; r < g.getRows(); ++r)
            values.push_back(g.ValueOfRow(r));
        return values;
    }
    static std::vector<int> rows() { return rows(grid()); }

    // Returns the sort list as pairs of number text and name, in the order shown.
    static std::vector<std::pair<QString, QString>> sortList()
    {
        std::vector<std::pair<QString, QString>> list;
        const QTreeWidget& l = *bank().SortList_prg;
        for (int i = 0; i < l.topLevelItemCount(); ++i)
            list.emplace_back(l.topLevelItem(i)->text(0), l.topLevelItem(i)->text(1));
        return list;
    }

    static QString nameOf(int number) { return store().Program[std::size_t(number)].DisplayName(); }
};

// Sends the enter or leave event directly, so the result does not depend on where the real pointer
// is. sendEvent delivers before it returns, which is why the event can live on the stack.
void hover(QWidget* widget, bool enter)
{
    if (enter) {
        QEnterEvent event(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
        QApplication::sendEvent(widget, &event);
    } else {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(widget, &event);
    }
}

// The point (10, 10) lies inside the panels' 92 x 25 buttons.
void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(10, 10)); }

} // namespace

// The cases share one window and run in order, so a case with an empty first step starts from
// whatever the case before it left. A...Z sorts what the grid was showing, so for those cases the
// first step decides the expected rows.
TEST_F(ProgramViews, EachViewListsItsProgramsThroughTheSortList)
{
    open();
    const auto allPrograms = [] { bank().FrameView_prg->BBank3_Click(); };
    const auto az = [] { KMAIN_Module::BOrgClick_prg(1); };
    const auto found = [] { KMAIN_Module::BOrgClick_prg(2); };
    // Ignoring case, the order is alpha, Last, Mid, user a, User B, Zeta. A case-sensitive sort
    // would put the capitals first and give 2048, 130, 1025, 3, 5, 1030 instead.
    const std::vector<int> byName = {5, 2048, 130, 1030, 1025, 3};
    const std::vector<int> byNumber = {3, 5, 130, 1025, 1030, 2048};
    const struct {
        const char* name;
        std::function<void()> before;
        std::function<void()> view;
        std::vector<int> rows;
    } cases[] = {
        {"Found: present programs by number", [] {}, found, byNumber},
        {"A...Z after All Programs: every present program by name", allPrograms, az, byName},
        {"A...Z on a bank: only the bank's present programs", [] { KMAIN_Module::BBankClick_prg(0); }, az, {5, 3}},
        {"A...Z pressed twice", [&] { allPrograms(); az(); }, az, byName},
        {"Found after A...Z: by number again", [&] { allPrograms(); az(); }, found, byNumber},
        {"USER: the user programs by number", [] {}, [] { KMAIN_Module::Org_User_Prg(); }, {1025, 1030, 2048}},
        {"A...Z on the user bank", [] { KMAIN_Module::Org_User_Prg(); }, az, {2048, 1030, 1025}},
        {"A...Z after a search", [] { KMAIN_Module::BOrgClick_prg(3); }, az, byName},
        {"A...Z on a category list", [] { bank().FrameCats->BCat_Click(4); }, az, {1030, 1025}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        // Some first steps send messages of their own: showing a bank selects its first program.
        // Clearing here limits the next check to the view under test.
        midi.clearSent();
        c.view();
        EXPECT_TRUE(midi.sent().isEmpty()) << "a view selects nothing";
        EXPECT_EQ(grid().ModeX, 1);
        EXPECT_EQ(grid().Heading, QString());
        EXPECT_EQ(rows(), c.rows);
        // Row -1 means that no row is selected, in keeping with a view that sends nothing.
        EXPECT_EQ(grid().Row, -1);
        // The sort list must hold the same programs as the grid, in the same order.
        std::vector<std::pair<QString, QString>> expected;
        for (int n : c.rows)
            expected.emplace_back(QString::number(n), nameOf(n));
        EXPECT_EQ(sortList(), expected);
        EXPECT_FALSE(box().isVisible());
    }
}

TEST_F(ProgramViews, UserViewEndsAtTheLastUserNumberAndEmptyListsGiveEmptyGrids)
{
    open();
    // The user range now runs from 1025 to 1027. Of the stored user programs just 1025 lies in it;
    // 1030 and 2048 fall outside.
    Global_Module::Bank_USER_Prg_end = 1027;
    KMAIN_Module::Org_User_Prg();
    EXPECT_EQ(rows(), std::vector<int>{1025});
    KMAIN_Module::BOrgClick_prg(2);
    EXPECT_EQ(rows().back(), 2048) << "Found still lists the numbers above it";

    Global_Module::Bank_USER_Prg_end = 2048;
    // A program counts as present while its image has bytes, so clearing DATA is enough to remove
    // it from the lists.
    for (int n : {1025, 1030, 2048})
        store().ProgramsToWrite()[std::size_t(n)].DATA.clear();
    KMAIN_Module::Org_User_Prg();
    EXPECT_EQ(grid().ModeX, 1);
    EXPECT_TRUE(rows().empty());

    for (const Stored& p : Programs)
        store().ProgramsToWrite()[std::size_t(p.number)].DATA.clear();
    for (int view : {1, 2}) {
        KMAIN_Module::BOrgClick_prg(view);
        EXPECT_TRUE(rows().empty()) << view;
        EXPECT_TRUE(sortList().empty()) << view;
    }
    KMAIN_Module::BOrgClick_prg(3);
    EXPECT_TRUE(box().isVisible());
    // ListUBound is the index of the last row, not a count, so an empty list gives -1 and six rows
    // give 5.
    EXPECT_EQ(box().ListUBound, -1);
    EXPECT_EQ(box().count(), 0);
}

// The view codes in use are 1 to 4. The values here lie below and above that range and must leave
// the grid's content alone.
TEST_F(ProgramViews, OtherViewCodesOnlyHideTheSearchBoxAndEmptyTheSortList)
{
    open();
    for (int code : {0, 5, -1}) {
        KMAIN_Module::BOrgClick_prg(2);
        KMAIN_Module::BOrgClick_prg(3);
        ASSERT_TRUE(box().isVisible());
        KMAIN_Module::BOrgClick_prg(1);
        ASSERT_FALSE(sortList().empty());
        // No single view leaves both things to clear: the search view empties the sort list, and
        // A...Z hides the box. The box is therefore shown by hand over a filled sort list.
        box().show();
        // The load count tells a grid that was left alone from one that was reloaded with the same
        // rows, which comparing the rows could not.
        const int loads = grid().LoadCount();
        KMAIN_Module::BOrgClick_prg(code);
        EXPECT_FALSE(box().isVisible()) << code;
        EXPECT_TRUE(sortList().empty()) << code;
        EXPECT_EQ(grid().LoadCount(), loads) << code;
    }
}

TEST_F(ProgramViews, SearchViewsShowAllNumbersAndPrepareTheBox)
{
    open();
    // From a list: all 2048 numbers under an empty header.
    KMAIN_Module::BBankClick_prg(1);
    // Showing the bank has just sent a program change, which does not belong to the search views
    // checked below.
    midi.clearSent();
    KMAIN_Module::BOrgClick_prg(3);
    EXPECT_EQ(grid().ModeX, 0);
    // The grid lists absent numbers too, while the box offers just the programs that are present.
    EXPECT_EQ(grid().getRows(), 2048);
    EXPECT_EQ(grid().Heading, QString());
    EXPECT_TRUE(sortList().empty());
    EXPECT_TRUE(box().isVisible());
    EXPECT_EQ(box().SearchMode, "By Program Name Search");
    EXPECT_EQ(box().ITEMZ, QStringList({"Zeta", "alpha", "Mid", "User B", "user a", "Last"}));
    // ENO runs parallel to ITEMZ and holds the program number of each row: row 1 is "alpha" and
    // ENO[1] is 5. In the name search the row text carries no number, so this is the way back to
    // the program.
    EXPECT_EQ(box().ENO, QList<int>({3, 5, 130, 1025, 1030, 2048}));
    EXPECT_EQ(box().ListUBound, 5);
    EXPECT_EQ(box().count(), 6);
    // The box has rows but starts with no text, so preparing it does not choose a program.
    EXPECT_EQ(box().currentText(), QString());

    // In range mode the grid keeps what it shows.
    const int loads = grid().LoadCount();
    KMAIN_Module::BOrgClick_prg(4);
    EXPECT_EQ(grid().LoadCount(), loads);
    EXPECT_EQ(box().SearchMode, "By Program Number");
    EXPECT_EQ(box().ITEMZ,
              QStringList({"3 Zeta", "5 alpha", "130 Mid", "1025 User B", "1030 user a", "2048 Last"}));
    EXPECT_EQ(box().currentText(), QString());
    EXPECT_TRUE(midi.sent().isEmpty());
}

TEST_F(ProgramViews, SearchBoxSelectsTheRowsProgramOnTheCurrentChannel)
{
    open();
    // The twins at 7 and 9 also shift the later rows of the box: 3, 5, 7, 9, 130, 1025 puts 130 at
    // row 4 and 1025 at row 5, the rows used further down.
    store().ProgramsToWrite()[7].DATA = programImage("Twin", 1);
    store().ProgramsToWrite()[9].DATA = programImage("Twin", 1);
    // A channel other than 0 shows that the selection goes to the current channel, both in CUR_Prg
    // and in the message sent.
    Declaration_Module::CUR_CHANNEL = 2;
    // With speech on, the spoken texts are collected in voice.said.
    Speech_Module::SpeechON = true;
    int changes = 0;
    QObject::connect(&box(), &QIVSearchCombo::CHANGED, [&changes] { ++changes; });

    // Typing a name that two programs share selects the lower number.
    KMAIN_Module::BOrgClick_prg(3);
    // The text differs from the stored "Twin" in case and still matches.
    box().TextTyped("TWIN");
    EXPECT_EQ(Declaration_Module::CUR_Prg[2], 7);
    EXPECT_EQ(grid().GetValue(), 7);
    ASSERT_FALSE(midi.sent().isEmpty());
    // Just the first message is compared, as more may follow a program change.
    EXPECT_EQ(midi.sent().first(), programChange(2, 7));
    EXPECT_EQ(voice.said.value(voice.said.size() - 1), "Twin");
    EXPECT_EQ(changes, 1);

    // The number search wants the whole row: a bare number selects nothing.
    // (Typed keys, without the completion list, which follows the toolkit.)
    KMAIN_Module::BOrgClick_prg(4);
    box().setCompleter(nullptr);
    midi.clearSent();
    box().SetFocus();
    QTest::keyClicks(&box(), "5");
    EXPECT_TRUE(midi.sent().isEmpty());
    // The field now reads "5 ALPHA", which equals the row "5 alpha" apart from case. The texts on
    // the way there, such as "5 A", match no row, so the change counter rises by one and not once
    // per key.
    QTest::keyClicks(&box(), " ALPHA");
    EXPECT_EQ(Declaration_Module::CUR_Prg[2], 5);
    ASSERT_FALSE(midi.sent().isEmpty());
    EXPECT_EQ(midi.sent().first(), programChange(2, 5));
    EXPECT_EQ(changes, 2);
    // The combo box reports the typed row again as a pick when the field
    // loses the focus: it is not selected twice.
    midi.clearSent();
    // Row 1 is "5 alpha", the program that typing has just selected.
    emit box().activated(1);
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_EQ(changes, 2);

    // A pick from the drop-down acts and speaks; so does Return on the
    // current row, its row said once: the program selection says nothing of
    // its own.
    midi.clearSent();
    ASSERT_EQ(box().ITEMZ.value(4), "130 Mid");
    emit box().activated(4);
    EXPECT_EQ(Declaration_Module::CUR_Prg[2], 130);
    EXPECT_EQ(grid().GetValue(), 130);
    EXPECT_EQ(voice.said.last(), "130 Mid");
    // setCurrentIndex does not emit activated, so moving to row 5 selects nothing by itself; the
    // Return key does.
    box().setCurrentIndex(5);
    QTest::keyClick(&box(), Qt::Key_Return);
    EXPECT_EQ(Declaration_Module::CUR_Prg[2], 1025);
    // The last two spoken texts are compared together, so a row spoken twice would show up here.
    EXPECT_EQ(voice.said.mid(voice.said.size() - 2), (QStringList{"130 Mid", "1025 User B"}))
        << voice.said.join('|').toStdString();
    EXPECT_EQ(changes, 4);
    // Nothing was cleared between the pick and the Return key, so the pick's message comes first
    // and the one for 1025 somewhere after it.
    EXPECT_EQ(midi.sent().first(), programChange(2, 130));
    EXPECT_TRUE(midi.sent().contains(programChange(2, 1025)));

    // An empty text matches nothing.
    EXPECT_EQ(box().FindSelected(QString()), -1);
}

// Banks count from 0 and hold 128 programs, so the first number is bank x 128 + 1: bank 8 starts
// at 1025 and bank 15 at 1921, ending at 2048. The headings number the user banks from 1 again,
// beginning at bank 8.
TEST_F(ProgramViews, BankViewListsTheBankAndSelectsItsFirstProgram)
{
    open();
    const struct {
        int bank;
        int channel;
        QString heading;
        int first;
    } cases[] = {
        {0, 0, "ROM Bank 1", 1},
        {8, 3, "USER Bank 1", 1025},
        {15, 15, "USER Bank 8", 1921},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bank);
        // The search view puts the grid back on all numbers first. Without it, A...Z in the second
        // round would sort just the bank left by the first, and the sort list would not hold every
        // present program.
        KMAIN_Module::BOrgClick_prg(3);
        KMAIN_Module::BOrgClick_prg(1);
        const auto sorted = sortList();
        Declaration_Module::CUR_CHANNEL = c.channel;
        midi.clearSent();

        KMAIN_Module::BBankClick_prg(c.bank);
        EXPECT_EQ(grid().ModeX, 1);
        EXPECT_EQ(grid().Heading, c.heading);
        ASSERT_EQ(grid().getRows(), 128);
        EXPECT_EQ(rows().front(), c.first);
        EXPECT_EQ(rows().back(), c.first + 127);
        EXPECT_EQ(grid().Row, 0);
        EXPECT_EQ(Declaration_Module::CUR_Prg[std::size_t(c.channel)], c.first);
        ASSERT_FALSE(midi.sent().isEmpty());
        EXPECT_EQ(midi.sent().first(), programChange(c.channel, c.first)) << "sent even for an absent program";
        EXPECT_FALSE(box().isVisible());
        EXPECT_EQ(sortList(), sorted) << "the bank view leaves the sort list alone";
    }

    // No program bank: nothing at all.
    const int loads = grid().LoadCount();
    midi.clearSent();
    // The 2048 programs make 16 banks, 0 to 15, so these values lie just below, just above and
    // well above the range.
    for (int b : {-1, 16, 33}) {
        KMAIN_Module::BBankClick_prg(b);
        EXPECT_EQ(grid().LoadCount(), loads) << b;
    }
    EXPECT_TRUE(midi.sent().isEmpty());
}

TEST_F(ProgramViews, SearchBoxPreparedForABankListsTheBanksRows)
{
    open();
    // The first argument is the bank to show; the other searches pass -1 for it.
    box().PREPARESEARCH(0, "By Program Bank");
    EXPECT_EQ(grid().Heading, "ROM Bank 1");
    EXPECT_TRUE(box().isVisible());
    // Unlike the other searches, the bank search also lists absent programs, so row i is number i
    // + 1 in bank 0. Row 3 is program 4, which has no name and shows as the number and a space.
    ASSERT_EQ(box().ListUBound, 127);
    EXPECT_EQ(box().ITEMZ[2], "3 Zeta");
    EXPECT_EQ(box().ITEMZ[3], "4 ");
    EXPECT_EQ(box().ENO[127], 128);
}

TEST_F(ProgramViews, AViewOvertakenWhileItWalksLeavesNoHalfDoneList)
{
    open();
    // A later view that starts while "Found" yields wins, whole.
    QTimer::singleShot(0, [] { KMAIN_Module::Org_User_Prg(); });
    // The timer was queued before this call and can fire only when the walk lets events run. The
    // user view therefore starts and finishes inside this call, and the outer walk must notice
    // that and stop without loading its own list.
    KMAIN_Module::BOrgClick_prg(2);
    EXPECT_EQ(rows(), (std::vector<int>{1025, 1030, 2048}));
    EXPECT_EQ(sortList(), (std::vector<std::pair<QString, QString>>{
                              {"1025", "User B"}, {"1030", "user a"}, {"2048", "Last"}}));

    // The box prepared again while it walks holds the second list only.
    QTimer::singleShot(0, [] { box().PREPARESEARCH(-1, "By Program Number"); });
    // View 3 starts as a name search. Had the outer walk gone on after the inner one, its plain
    // names would be mixed in with the numbered rows.
    KMAIN_Module::BOrgClick_prg(3);
    EXPECT_EQ(box().SearchMode, "By Program Number");
    EXPECT_EQ(box().ITEMZ,
              QStringList({"3 Zeta", "5 alpha", "130 Mid", "1025 User B", "1030 user a", "2048 Last"}));
    EXPECT_TRUE(box().isVisible());

    // A view chosen while the box prepares hides it for good.
    QTimer::singleShot(0, [] { KMAIN_Module::BOrgClick_prg(2); });
    KMAIN_Module::BOrgClick_prg(4);
    // The outer call must not show the box at its end, since the later view has already hidden it.
    EXPECT_FALSE(box().isVisible());
    EXPECT_EQ(rows(), (std::vector<int>{3, 5, 130, 1025, 1030, 2048}));

    // While the window is not on screen (its first show runs the first
    // view), a walk does not yield, so nothing else runs in its middle.
    KMAIN::existing()->hide();
    QTimer::singleShot(0, [] { KMAIN_Module::Org_User_Prg(); });
    KMAIN_Module::BOrgClick_prg(2);
    EXPECT_EQ(rows(), (std::vector<int>{3, 5, 130, 1025, 1030, 2048}));
    // The queued user view is still waiting and runs now, as an ordinary later view.
    QCoreApplication::processEvents();
    EXPECT_EQ(rows(), (std::vector<int>{1025, 1030, 2048}));
    // The last case needs a walk that yields again, so the window goes back on screen.
    KMAIN::existing()->show();

    // The store replaced while a view walks: the view is dropped.
    KMAIN_Module::Org_User_Prg();
    const int loads = grid().LoadCount();
    // The assignment gives up the old store in the middle of the walk. The walk has to find that
    // out after yielding, before it touches the programs again.
    QTimer::singleShot(0, [] { Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>(); });
    KMAIN_Module::BOrgClick_prg(2);
    EXPECT_EQ(grid().LoadCount(), loads);
    EXPECT_EQ(rows(), (std::vector<int>{1025, 1030, 2048}));
}

// The buttons stand in three columns 100 apart and two rows 36 apart. With a width of 92 this
// leaves gaps of 8, and the last column ends at 304, 12 short of the panel's edge, the same margin
// as on the left.
TEST_F(ProgramViews, ViewPanelButtonsSitInTheirGridAndStartTheirViews)
{
    BankCont& b = open();
    FrameViewPrgControl& panel = *b.FrameView_prg;
    EXPECT_EQ(panel.size(), QSize(316, 96));
    const struct {
        Button_Class* button;
        const char* caption;
        const char* help;
        QPoint place;
    } buttons[] = {
        {panel.BUser, "USER", "", {12, 24}},           {panel.ButAZ, "A...Z", "", {112, 24}},
        {panel.ButSEARCH, "By Name", "Search by Name", {212, 24}},
        {panel.BBank3, "All Programs", "", {12, 60}},  {panel.ButFOUND, "Found", "", {112, 60}},
        {panel.ButSEARCHID, "By ID", "Search by ID#", {212, 60}},
    };
    for (const auto& c : buttons) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.button->Caption(), c.caption);
        EXPECT_EQ(c.button->toolTip(), c.help);
        EXPECT_EQ(c.button->geometry(), QRect(c.place, QSize(92, 25)));
        EXPECT_EQ(c.button->Style, 102);
        EXPECT_EQ(c.button->FontSize, 11);
        EXPECT_FALSE(c.button->Bold);
        EXPECT_EQ(c.button->TextColor, QColor(0xE5, 0xE5, 0xE5));
        EXPECT_EQ(c.button->focusPolicy(), Qt::StrongFocus);
    }

    click(panel.BUser);
    EXPECT_EQ(rows(), (std::vector<int>{1025, 1030, 2048}));
    click(panel.ButAZ);
    // A...Z sorts the user list that the click before it put into the grid, so the order of these
    // clicks matters.
    EXPECT_EQ(rows(), (std::vector<int>{2048, 1030, 1025}));
    click(panel.ButFOUND);
    EXPECT_EQ(rows(), (std::vector<int>{3, 5, 130, 1025, 1030, 2048}));
    click(panel.ButSEARCHID);
    EXPECT_TRUE(box().isVisible());
    EXPECT_EQ(box().SearchMode, "By Program Number");
    click(panel.ButSEARCH);
    EXPECT_EQ(box().SearchMode, "By Program Name Search");

    // "All Programs" hides the box and lists every number, the sort list kept.
    KMAIN_Module::BOrgClick_prg(1);
    KMAIN_Module::BOrgClick_prg(3);
    ASSERT_TRUE(box().isVisible());
    // The search view has just emptied the sort list, so one entry is added by hand to see whether
    // it is kept. The tree takes ownership of the item.
    b.SortList_prg->addTopLevelItem(new QTreeWidgetItem(QStringList{"5", "alpha"}));
    // The bank gives the grid a list mode, a heading and a selected row, all of which "All
    // Programs" has to undo.
    KMAIN_Module::BBankClick_prg(2);
    click(panel.BBank3);
    EXPECT_FALSE(box().isVisible());
    EXPECT_EQ(grid().ModeX, 0);
    EXPECT_EQ(grid().getRows(), 2048);
    EXPECT_EQ(grid().Heading, QString());
    EXPECT_EQ(grid().Row, -1);
    EXPECT_EQ(sortList().size(), 1u);
    // The grid shows all numbers again, so A...Z covers every present program and not the bank
    // chosen before.
    click(panel.ButAZ);
    EXPECT_EQ(rows(), (std::vector<int>{5, 2048, 130, 1030, 1025, 3}));
}

TEST_F(ProgramViews, ViewPanelCaptionsLightUnderThePointerOnlyWhileEnabled)
{
    FrameViewPrgControl& panel = *open().FrameView_prg;
    const QColor rest(0xE5, 0xE5, 0xE5);
    const QColor lit(0xF4, 0xF4, 0xF4);
    for (Button_Class* button : {panel.BUser, panel.ButAZ, panel.ButSEARCH, panel.ButFOUND, panel.ButSEARCHID}) {
        SCOPED_TRACE(button->Caption().toStdString());
        hover(button, true);
        EXPECT_EQ(button->TextColor, lit);
        // Leaving with the mouse button still down shows the released face.
        button->Event_MouseDown(5, 5);
        // The press has no matching release, so the button must still look pressed until the
        // pointer leaves.
        EXPECT_TRUE(button->showsPressed());
        hover(button, false);
        EXPECT_EQ(button->TextColor, rest);
        EXPECT_FALSE(button->showsPressed());
    }
    hover(panel.BBank3, true);
    EXPECT_EQ(panel.BBank3->TextColor, rest) << "All Programs has no hover colour";

    // Disabling the panel disables its buttons as well, which is the state the hover code has to
    // respect.
    panel.setEnabled(false);
    hover(panel.ButAZ, true);
    EXPECT_EQ(panel.ButAZ->TextColor, rest);
    panel.setEnabled(true);
    hover(panel.ButAZ, true);
    // The caption is already lit at this point. Because the leave event is ignored too, it keeps
    // the lit colour.
    panel.setEnabled(false);
    hover(panel.ButAZ, false);
    EXPECT_EQ(panel.ButAZ->TextColor, lit) << "leaving a disabled panel changes nothing either";
}

TEST_F(ProgramViews, CategoryPanelInTheBrowserListsACategoryInTheProgramGrid)
{
    CategoryControl& panel = *open().FrameCats;
    ASSERT_TRUE(panel.IsOpen());
    EXPECT_EQ(panel.LocationType, 0) << "the browser does not answer the open question";
    EXPECT_EQ(panel.size(), QSize(316, 168));
    // Nine buttons fill three rows of three, and the tenth stands alone in the middle of a fourth
    // row. The table counts from 0 while BCat counts from 1, hence places[i - 1] below.
    const QPoint places[] = {{12, 24}, {112, 24}, {212, 24}, {12, 60},  {112, 60},
                             {212, 60}, {12, 96}, {112, 96}, {212, 96}, {112, 132}};
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        Button_Class* button = panel.BCat[std::size_t(i)];
        EXPECT_EQ(button->Caption(), Program_Banks_Module::CategoryPrg_M.value(i));
        EXPECT_EQ(button->Style, 102);
        // Buttons 11 to 20 exist but stay hidden. The loop must leave before the position check,
        // because the table has just ten places.
        if (i > 10) {
            EXPECT_FALSE(button->isVisible());
            continue;
        }
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->geometry(), QRect(places[i - 1], QSize(92, 25)));
        EXPECT_EQ(button->TextColor, i == 4 ? QColor(0x00, 0xAB, 0xDF) : QColor(Qt::white));
    }
    EXPECT_EQ(panel.BCat[4]->Caption(), "ORGAN");
    EXPECT_EQ(panel.BCat[10]->Caption(), "DRUMS / PERC");

    // A press hides the search box and lists the category by number.
    KMAIN_Module::BOrgClick_prg(3);
    ASSERT_TRUE(box().isVisible());
    click(panel.BCat[4]);
    EXPECT_FALSE(box().isVisible());
    EXPECT_EQ(grid().Heading, "ORGAN");
    // 1025 and 1030 are the two stored programs with category 4, the index of the ORGAN button.
    EXPECT_EQ(rows(), (std::vector<int>{1025, 1030}));
    // A category no program uses: an empty list that still names it.
    click(panel.BCat[10]);
    EXPECT_EQ(grid().Heading, "DRUMS / PERC");
    EXPECT_TRUE(rows().empty());
    // Listing a category selects no program, unlike showing a bank.
    EXPECT_TRUE(midi.sent().isEmpty());
}

TEST_F(ProgramViews, CategoryCaptionsLightUnderThePointerOnlyWhileEnabled)
{
    CategoryControl& panel = *open().FrameCats;
    const struct {
        int index;
        QColor rest, lit;
    } cases[] = {
        {1, QColor(0xFF, 0xFF, 0xFF), QColor(0xDD, 0xFF, 0xFF)},
        {4, QColor(0x00, 0xAB, 0xDF), QColor(0x0D, 0xC9, 0xFF)},
        {10, QColor(0xFF, 0xFF, 0xFF), QColor(0xDD, 0xFF, 0xFF)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        Button_Class* button = panel.BCat[std::size_t(c.index)];
        hover(button, true);
        EXPECT_EQ(button->TextColor, c.lit);
        button->Event_MouseDown(5, 5);
        hover(button, false);
        EXPECT_EQ(button->TextColor, c.rest);
        EXPECT_FALSE(button->showsPressed());

        // The button is at rest when the panel is disabled, so an ignored enter event leaves the
        // rest colour.
        panel.setEnabled(false);
        hover(button, true);
        EXPECT_EQ(button->TextColor, c.rest);
        panel.setEnabled(true);
    }
}

// The answer of OpenMe becomes the panel's LocationType. With 1 a press emits CategoryChosen; with
// 7 it does nothing, neither in its own host nor in the main window.
TEST_F(ProgramViews, CategoryPanelInAnotherHostActsOnlyOnThatHost)
{
    open();
    const int loads = grid().LoadCount();
    const struct {
        const char* name;
        std::function<int()> answer;
        int location;
        bool chooses;
    } cases[] = {
        {"program chooser", [] { return 1; }, 1, true},
        {"a host that answers something else", [] { return 7; }, 7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget host;
        // The host is the panel's parent and deletes it when the round ends.
        auto* panel = new CategoryControl(&host);
        // The answer is set before the host is shown, so it is there by the time the panel opens
        // and LocationType is read.
        panel->OpenMe = c.answer;
        QList<int> chosen;
        QObject::connect(panel, &CategoryControl::CategoryChosen, [&chosen](int i) { chosen << i; });
        host.show();
        ASSERT_TRUE(panel->IsOpen());
        EXPECT_EQ(panel->LocationType, c.location);
        EXPECT_EQ(panel->BCat[2]->Caption(), "E. PIANO");
        click(panel->BCat[2]);
        EXPECT_EQ(chosen, c.chooses ? QList<int>{2} : QList<int>{});
        EXPECT_EQ(grid().LoadCount(), loads) << "the main window's list is not touched";
    }

    // A press in the main window does not reach a chooser's panel.
    QWidget host;
    auto* chooserPanel = new CategoryControl(&host);
    chooserPanel->OpenMe = [] { return 1; };
    host.show();
    QList<int> chosen;
    QObject::connect(chooserPanel, &CategoryControl::CategoryChosen, [&chosen](int i) { chosen << i; });
    click(bank().FrameCats->BCat[1]);
    EXPECT_TRUE(chosen.isEmpty());
    // The heading shows that the press did act in the main window, so the empty list above is not
    // just a click that missed.
    EXPECT_EQ(grid().Heading, "PIANO");
}

TEST_F(ProgramViews, ContextClickOnTheCategoryColumnsRewritesTheMainCategory)
{
    open();
    // This is a copy, so it keeps the old image while the store's own is changed and put back for
    // each column.
    const QByteArray before = store().Program[5].DATA;
    for (int column : {2, 3, 4}) {
        SCOPED_TRACE(column);
        // The keyboard's own program, as read: the change goes unasked.
        store().ProgramsToWrite()[5].DATA = before;
        store().MarkRead(TransferType::Program, 5);
        midi.clearSent();
        // Stands in for the popup menu and answers with entry 3. It has to be alive while the
        // context click runs, and it keeps the entries it was offered.
        ScriptedMenu menu(3);
        KMAIN_Module::PRGGridPop_prg(5, column, 100, 200);

        EXPECT_EQ(menu.shown.value(0), "-----------");
        EXPECT_EQ(menu.shown.value(3), "CLAV");
        // The index of the menu entry is the category value itself: entry 3 is CLAV, and 3 is
        // stored in place of program 5's former category 2.
        EXPECT_EQ(store().Program[5].CatM(), 3);
        EXPECT_EQ(BankCont::ProgramCaption(5, 2), "CLAV");
        QByteArray image = before;
        image[30] = 3;
        EXPECT_EQ(store().Program[5].DATA, image) << "only the category byte changes";
        // Program 5 goes back into its own number as a stored object:
        // prepare (type 138, number 5, the 20 bytes behind the name, the
        // name), then those bytes as its one slice.
        ASSERT_TRUE(Write_Module::SendSpool);
        const SpoolClass& queue = *Write_Module::SendSpool;
        // Item[1] is read below, so at least two entries must be there: the prepare message and
        // the slice.
        ASSERT_GE(queue.Count(), 2);
        // The values here go low 7 bits first, the opposite of the program change: 138 is 0a 01
        // (10 + 1 x 128), number 5 is 05 00, and the length 20 is 14 00 00. The name "alpha"
        // follows, padded with zeros.
        const QByteArray prepare = QByteArray::fromHex("f07d0a0200"
                                                       "5a0600"
                                                       "0a01"
                                                       "0500"
                                                       "140000"
                                                       "616c706861"
                                                       "00000000000000000000000000"
                                                       "f7");
        ASSERT_FALSE(midi.sent().isEmpty());
        EXPECT_EQ(midi.sent().first(), prepare);
        // The slice begins at image byte 20, behind the name, so the 40-byte image leaves the 20
        // bytes announced in the prepare message.
        EXPECT_EQ(queue.Item[1], IOClass::DataMessage(image.mid(20), 0, 138, 5));
    }
}

// Apart from the dismissed menu, every case has a menu ready to answer 3, so a click that got
// through would be seen as a change. An absent program still gets the menu, but choosing from it
// must not create an image.
TEST_F(ProgramViews, ContextClickChangesNothingWithoutAChoiceOrAProgram)
{
    open();
    const QByteArray before = store().Program[5].DATA;
    const struct {
        const char* name;
        int choice, program, column;
        bool menuShown;
    } cases[] = {
        {"category menu dismissed", -1, 5, 2, true},
        {"absent program", 3, 6, 2, true},
        {"no row under the pointer", 3, -1, 2, false},
        {"program 0", 3, 0, 0, false},
        {"a column past the category", 3, 5, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        midi.clearSent();
        ScriptedMenu menu(c.choice);
        KMAIN_Module::PRGGridPop_prg(c.program, c.column, 10, 10);
        EXPECT_EQ(!menu.shown.isEmpty(), c.menuShown);
        EXPECT_EQ(store().Program[5].DATA, before);
        EXPECT_TRUE(store().Program[6].DATA.isEmpty());
        EXPECT_TRUE(midi.sent().isEmpty());
    }
}

TEST_F(ProgramViews, ContextClickOnTheNumberOrNameOpensTheProgramMenu)
{
    open();
    const QByteArray before = store().Program[130].DATA;
    for (int column : {0, 1}) {
        SCOPED_TRACE(column);
        // The answer -1 dismisses the menu, so just the kind of menu is checked and no command
        // runs.
        ScriptedMenu menu(-1);
        KMAIN_Module::PRGGridPop_prg(130, column, 10, 10);
        EXPECT_FALSE(menu.shown.isEmpty());
        EXPECT_FALSE(menu.shown.contains("PIANO")) << "the program menu, not the category menu";
        EXPECT_EQ(store().Program[130].DATA, before);
    }
}

TEST_F(ProgramViews, SearchBoxInAMultiModeMakesTheMultiCurrent)
{
    open();
    // The higher number is stored first, yet the lists below come out by number, with 7 before
    // 1030.
    store().MultisToWrite()[1030].DATA = QByteArray("Live Set") + QByteArray(40, '\0');
    store().MultisToWrite()[7].DATA = QByteArray("Duo") + QByteArray(40, '\0');
    box().PREPARESEARCH(-1, "By Setup Number");
    EXPECT_EQ(box().ITEMZ, QStringList({"7 Duo", "1030 Live Set"}));
    box().PREPARESEARCH(-1, "By Setup Name Search");
    EXPECT_EQ(box().ITEMZ, QStringList({"Duo", "Live Set"}));

    midi.clearSent();
    // Row 1 of the name list is "Live Set", so the number 1030 has to come from the row and not
    // from its text.
    box().SEARCH(1);
    ASSERT_FALSE(midi.sent().isEmpty());
    // The multi-change command for 1030 (8 x 128 + 6), then the base request.
    EXPECT_EQ(midi.sent().first(), Header + QByteArray::fromHex("110806f7"));
    EXPECT_EQ(Declaration_Module::CUR_SetNo, 1030);
    EXPECT_EQ(bank().SpGrid->GetValue(), 1030);

    // Rows the box does not hold, and a box never prepared, do nothing.
    midi.clearSent();
    // The box holds rows 0 and 1, so 2 is the first index past the end.
    box().SEARCH(2);
    box().SEARCH(-1);
    QIVSearchCombo unprepared;
    unprepared.SEARCH(0);
    EXPECT_TRUE(midi.sent().isEmpty());
}
