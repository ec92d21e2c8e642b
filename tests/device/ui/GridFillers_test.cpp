// The object grid fillers: which numbers each one puts into a grid, in which
// order, under which heading, and that a fill given up while it yields leaves
// the grid and the scratch list box as they were.
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ui/CommandModule.h"
#include "main/Program_Banks_Module.h"
#include "model/NQ4Class.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Numbers = std::vector<int>;

// A stored image: the name in a 20-byte field, then some data.
QByteArray categoryImage(const QByteArray& name, int category = 0)
{
    QByteArray data = name.left(20);
    data.resize(20, '\0');
    data.resize(40, '\x11');
    data[30] = char(category);
    return data;
}

// The stored object of a kind at number, for filling the fixture's store;
// null where the store has no entry.
StoredObject* slot(NQ4Class& store, int kind, int number)
{
    switch (kind) {
    case 103: return store.Patt_Int.find(number);
    case 112: return store.Song.find(number);
    case 133: return store.KeyMap.find(number);
    case 138: return store.ProgramsToWrite().find(number);
    case 149: return store.Alg.find(number);
    case 151: return store.FX_Box.find(number);
    case 155: return store.MultisToWrite().find(number);
    case 156: return store.FXXChain.find(number);
    case 158: return store.Sample.find(number);
    case 163: return store.Patt_Shift.find(number);
    case 164: return store.Patt_Vel.find(number);
    case 168: return store.Arp_Obj.find(number);
    }
    return nullptr;
}

class GridFillers : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Global_Module::Bank_USER_Prg_end = 2048;
        // What start-up puts into the category names.
        Program_Banks_Module::CategoryPrg_M = {"-----------",   "PIANO",         "E. PIANO",      "CLAV",
                                               "ORGAN",         "STRINGS / PADS", "BRASS / WINDS", "VOICES / MISC",
                                               "LEADS / SYNTH", "GUITAR / BASS", "DRUMS / PERC"};
        grid = std::make_unique<QvsGridControl>();
        grid->resize(300, 400);
        list = std::make_unique<QTreeWidget>();
    }
    void TearDown() override
    {
        grid.reset();
        list.reset();
        Declaration_Module::NQ4OBJ.reset();
        Global_Module::Bank_USER_Prg_end = 0;
        Program_Banks_Module::CategoryPrg_M.clear();
    }

    NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    void put(int kind, int number, const QByteArray& name, int category = 0)
    {
        StoredObject* object = slot(store(), kind, number);
        ASSERT_TRUE(object) << "kind " << kind << " has no entry " << number;
        object->DATA = categoryImage(name, category);
        // The keyboard's own object, as a reception leaves it.
        store().MarkRead(kind, number);
    }

    // The numbers the grid's rows carry, in row order.
    Numbers rows() const
    {
        Numbers out;
        for (int r = 0; r < grid->Rows; ++r)
            out.push_back(grid->ValueOfRow(r));
        return out;
    }
    // The list box's rows as "number name".
    std::vector<std::string> listRows() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out.push_back((list->topLevelItem(i)->text(0) + u' ' + list->topLevelItem(i)->text(1)).toStdString());
        return out;
    }
    // A grid that shows something else, with a row selected and scrolled.
    void preload()
    {
        grid->ChangeMode(1, {0, 77, 78}, 2, QStringLiteral("Before"));
        grid->SetValue(78, true);
    }
    void expectListMode() const
    {
        EXPECT_EQ(grid->ModeX, 1);
        EXPECT_EQ(grid->Row, -1) << "selection cleared";
        EXPECT_EQ(grid->IndexTop, 0) << "scrolled to the top";
    }

public:
    std::unique_ptr<QvsGridControl> grid;
    std::unique_ptr<QTreeWidget> list;
};

Numbers run(int first, int last)
{
    Numbers out;
    for (int n = first; n <= last; ++n)
        out.push_back(n);
    return out;
}

TEST_F(GridFillers, BankGivesItsNumbersUnderItsName)
{
    struct Case {
        int bank;
        Numbers numbers;
        const char* heading;
    };
    const Case cases[] = {
        {0, run(1, 128), "ROM Bank 1"},
        {7, run(897, 1024), "ROM Bank 8"},
        {8, run(1025, 1152), "USER Bank 1"},
        {15, run(1921, 2048), "USER Bank 8"},
        {16, run(2049, 2176), ""},
        {32, run(4096, 4223), ""}, // starts one lower than its neighbours
        {33, run(951, 958), "GM Drum Kits"},
        {-1, run(-127, 0), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bank " + std::to_string(c.bank));
        preload();
        CommandModule::FillList_Bank(c.bank, *grid);
        EXPECT_EQ(rows(), c.numbers);
        EXPECT_EQ(grid->Heading, QString::fromLatin1(c.heading));
        expectListMode();
    }
}

TEST_F(GridFillers, BankListsEmptySlotsToo)
{
    // The store holds nothing: a bank is its numbers, not its programs.
    CommandModule::FillList_Bank(2, *grid);
    EXPECT_EQ(grid->Rows, 128);
    EXPECT_EQ(grid->ValueOfRow(0), 257);
}

TEST_F(GridFillers, RomOrUserGivesAWholeHalf)
{
    struct Case {
        int user;
        int userEnd;
        Numbers numbers;
        const char* heading;
    };
    const Case cases[] = {
        {0, 2048, run(1, 1024), "ROM Bank"},
        {1, 2048, run(1025, 2048), "USER Bank"},
        {-3, 2048, run(1025, 2048), "USER Bank"},
        {9, 1536, run(1025, 1536), "USER Bank"},
        {0, 1536, run(1, 1024), "ROM Bank"},
        {1, 0, {}, "USER Bank"}, // before start-up has set the user end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("user " + std::to_string(c.user) + ", end " + std::to_string(c.userEnd));
        Global_Module::Bank_USER_Prg_end = c.userEnd;
        preload();
        CommandModule::FillList_RomOrUser(c.user, *grid);
        EXPECT_EQ(rows(), c.numbers);
        EXPECT_EQ(grid->Heading, QString::fromLatin1(c.heading));
        expectListMode();
    }
}

TEST_F(GridFillers, CategoryListsThePresentProgramsOfThatCategory)
{
    put(138, 9, "Upright", 1);
    put(138, 5, "Grand", 1);
    put(138, 2048, "Last", 1);
    put(138, 2049, "Past the end", 1);
    put(138, 1100, "Brass", 6);
    put(138, 300, "No category", 0);
    store().ProgramsToWrite()[400].DATA = QByteArray("Short"); // reaches no category byte: 0
    put(138, 0, "Entry zero", 1);
    struct Case {
        int category;
        Numbers numbers;
        const char* heading;
    };
    const Case cases[] = {
        {1, {5, 9, 2048}, "PIANO"},
        {6, {1100}, "BRASS / WINDS"},
        {0, {300, 400}, "-----------"},
        {7, {}, "VOICES / MISC"},
        {200, {}, ""},
        {-1, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.category));
        preload();
        EXPECT_TRUE(CommandModule::FillList_Category(c.category, *grid));
        EXPECT_EQ(rows(), c.numbers);
        EXPECT_EQ(grid->Heading, QString::fromLatin1(c.heading));
        expectListMode();
    }
}

TEST_F(GridFillers, SelectedTakesColumnZeroInTheListOrder)
{
    struct Case {
        std::vector<const char*> cells;
        Numbers numbers;
    };
    const Case cases[] = {
        {{"17", "3", "2048", "1"}, {17, 3, 2048, 1}},
        {{" 42 ", "-5", "+6", "7.6", "12abc"}, {42, -5, 6, 8, 12}},
        {{"abc", ""}, {0, 0}},
        {{"99999999999"}, {2147483647}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.numbers));
        list->clear();
        list->setColumnCount(2);
        for (const char* cell : c.cells)
            list->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromLatin1(cell), QStringLiteral("name")}));
        preload();
        CommandModule::FillList_Selected(*grid, *list);
        EXPECT_EQ(rows(), c.numbers);
        EXPECT_EQ(grid->Heading, QString());
        expectListMode();
        EXPECT_EQ(list->topLevelItemCount(), int(c.cells.size())) << "the list box is only read";
    }
}

// Each kind over its own range: an object at 2 and at the last number scanned
// is listed, one just past it is not, and entry 0 never is.
TEST_F(GridFillers, ObjectScansEachKindOverItsRange)
{
    struct Case {
        int kind;
        int last;
    };
    const Case cases[] = {
        {103, 2560}, {112, 2560}, {133, 5120}, {138, 2048}, {151, 2560}, {155, 2048},
        {156, 8100}, {158, 5120}, {163, 2560}, {164, 2560}, {168, 2560},
    };
    for (const Case& c : cases) {
        put(c.kind, 0, "zero");
        put(c.kind, 2, "first");
        put(c.kind, c.last, "last");
        if (StoredObject* beyond = slot(store(), c.kind, c.last + 1))
            beyond->DATA = categoryImage("beyond");
    }
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        preload();
        EXPECT_TRUE(CommandModule::FillList_Object(c.kind, *grid, *list, QStringLiteral("Found:"), false));
        EXPECT_EQ(rows(), (Numbers{2, c.last}));
        EXPECT_EQ(grid->Heading, QStringLiteral("Found:"));
        expectListMode();
        const std::string last = std::to_string(c.last) + " last";
        EXPECT_EQ(listRows(), (std::vector<std::string>{"2 first", last}));
    }
}

TEST_F(GridFillers, ObjectKindsThatAreNeverListedGiveNoRows)
{
    put(149, 3, "An algorithm");
    put(112, 3, "A song");
    for (int kind : {149, 157, 0, -1, 100000}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        preload();
        list->addTopLevelItem(new QTreeWidgetItem(QStringList{"5", "stale"}));
        EXPECT_TRUE(CommandModule::FillList_Object(kind, *grid, *list, QStringLiteral("Sorted A...Z:"), true));
        EXPECT_EQ(rows(), Numbers{});
        EXPECT_EQ(grid->Heading, QStringLiteral("Sorted A...Z:"));
        expectListMode();
        EXPECT_EQ(list->topLevelItemCount(), 0) << "the scratch list is emptied";
    }
}

TEST_F(GridFillers, ObjectLeavesOutEmptyImages)
{
    put(112, 4, "Kept");
    store().Song[5].DATA.clear();
    store().Song[6].DATA = QByteArray(1, '\0'); // one byte: present, no name
    store().MarkRead(112, 6);
    EXPECT_TRUE(CommandModule::FillList_Object(112, *grid, *list, QStringLiteral("Found:"), false));
    EXPECT_EQ(rows(), (Numbers{4, 6}));
    EXPECT_EQ(listRows(), (std::vector<std::string>{"4 Kept", "6 "}));
}

// A copy the keyboard's word does not stand behind is named "(not read)"
// beside its name; a number the keyboard said holds nothing, while the copy
// kept its object there, is not offered. Kinds the keyboard cannot be asked
// about one at a time (key maps) are listed as they stand.
TEST_F(GridFillers, ObjectMarksACopyNotReadAndLeavesOutWhatTheKeyboardSaidIsNotThere)
{
    put(156, 2, "Read");
    put(156, 3, "Opened");
    store().MarkUnread(156, 3);
    put(156, 4, "Gone");
    store().MarkNone(156, 4);
    put(133, 5, "Map");
    store().MarkUnread(133, 5);
    EXPECT_TRUE(CommandModule::FillList_Object(156, *grid, *list, QStringLiteral("Found:"), false));
    EXPECT_EQ(listRows(), (std::vector<std::string>{"2 Read", "3 Opened (not read)"}));
    EXPECT_TRUE(CommandModule::FillList_Object(133, *grid, *list, QStringLiteral("Found:"), false));
    EXPECT_EQ(listRows(), (std::vector<std::string>{"5 Map"}));
}

TEST_F(GridFillers, ObjectSortsByNameWithCaseIgnoredAndEqualNamesByNumber)
{
    put(156, 9, "beta");
    put(156, 2, "beta");
    put(156, 5, "Alpha");
    put(156, 3, "alpha");
    put(156, 4, "Gamma");
    put(156, 8000, "delta");
    store().FXXChain[7].DATA = QByteArray(30, '\0'); // a name field that starts with a zero byte
    store().MarkRead(156, 7);
    // A lent list box that was sorting on another column keeps no hold on the
    // order of this fill.
    list->setColumnCount(2);
    list->setSortingEnabled(true);
    list->sortItems(0, Qt::DescendingOrder);

    EXPECT_TRUE(CommandModule::FillList_Object(156, *grid, *list, QStringLiteral("Found:"), false));
    EXPECT_EQ(rows(), (Numbers{2, 3, 4, 5, 7, 9, 8000}));

    EXPECT_TRUE(CommandModule::FillList_Object(156, *grid, *list, QStringLiteral("Sorted A...Z:"), true));
    EXPECT_EQ(rows(), (Numbers{7, 3, 5, 2, 9, 8000, 4}));
    EXPECT_EQ(grid->Heading, QStringLiteral("Sorted A...Z:"));
    EXPECT_EQ(listRows(), (std::vector<std::string>{"7 ", "3 alpha", "5 Alpha", "2 beta", "9 beta", "8000 delta",
                                                    "4 Gamma"}));

    // The list box's first column is what a later FillList_Selected reads.
    grid->ChangeMode(0, {}, 10, QString());
    CommandModule::FillList_Selected(*grid, *list);
    EXPECT_EQ(rows(), (Numbers{7, 3, 5, 2, 9, 8000, 4}));
}

TEST_F(GridFillers, ObjectWithItsOwnScratchListGivesTheSameRows)
{
    put(164, 12, "Soft");
    put(164, 6, "hard");
    put(164, 40, "Medium");
    EXPECT_TRUE(CommandModule::FillList_Object(164, *grid, QStringLiteral("Sorted A...Z:"), true));
    EXPECT_EQ(rows(), (Numbers{6, 40, 12}));
    EXPECT_TRUE(CommandModule::FillList_Object(164, *grid, QStringLiteral("Found:"), false));
    EXPECT_EQ(rows(), (Numbers{6, 12, 40}));
    EXPECT_EQ(grid->Heading, QStringLiteral("Found:"));
}

TEST_F(GridFillers, WithoutAStoreNothingChanges)
{
    Declaration_Module::NQ4OBJ.reset();
    preload();
    list->addTopLevelItem(new QTreeWidgetItem(QStringList{"5", "kept"}));
    EXPECT_FALSE(CommandModule::FillList_Category(1, *grid));
    EXPECT_FALSE(CommandModule::FillList_Object(112, *grid, *list, QStringLiteral("Found:"), false));
    EXPECT_EQ(rows(), (Numbers{77, 78}));
    EXPECT_EQ(grid->Heading, QStringLiteral("Before"));
    EXPECT_EQ(grid->GetValue(), 78);
    EXPECT_EQ(listRows(), (std::vector<std::string>{"5 kept"}));
}

// What happens while a fill yields, at its first yield: another row set is
// loaded, another fill runs to its end, the grid, the list box or the store
// goes away. The given-up fill reports false and changes nothing: the grid
// and the list box show what they showed before, or what the other one left.
struct Meanwhile {
    const char* name;
    std::function<void(GridFillers&)> action;
    Numbers gridRows; // when the grid is still there
    const char* heading;
    std::vector<std::string> listRows; // when the list box is still there
};

TEST_F(GridFillers, AnObjectFillGivenUpWhileItYieldsLeavesNoHalfDoneState)
{
    const Meanwhile cases[] = {
        {"another row set", [](GridFillers& f) { f.grid->ChangeMode(1, {0, 5}, 1, QStringLiteral("Other")); }, {5},
         "Other", {"1 earlier"}},
        {"another fill",
         [](GridFillers& f) {
             CommandModule::FillList_Object(112, *f.grid, *f.list, QStringLiteral("Sorted A...Z:"), true);
         },
         {8, 3}, "Sorted A...Z:", {"8 Another", "3 Song"}},
        {"grid gone", [](GridFillers& f) { f.grid.reset(); }, {}, "", {"1 earlier"}},
        {"list box gone", [](GridFillers& f) { f.list.reset(); }, {77, 78}, "Before", {}},
        {"store gone", [](GridFillers&) { Declaration_Module::NQ4OBJ.reset(); }, {77, 78}, "Before", {"1 earlier"}},
    };
    for (const Meanwhile& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        put(112, 3, "Song");
        put(112, 8, "Another");
        list->setColumnCount(2);
        list->addTopLevelItem(new QTreeWidgetItem(QStringList{"1", "earlier"}));
        preload();
        QTimer::singleShot(0, [&] { c.action(*this); });
        EXPECT_FALSE(CommandModule::FillList_Object(112, *grid, *list, QStringLiteral("Found:"), false));
        if (grid) {
            EXPECT_EQ(rows(), c.gridRows);
            EXPECT_EQ(grid->Heading, QString::fromLatin1(c.heading));
        }
        if (list)
            EXPECT_EQ(listRows(), c.listRows);
    }
}

TEST_F(GridFillers, ACategoryFillGivenUpWhileItYieldsLeavesNoHalfDoneState)
{
    const Meanwhile cases[] = {
        {"another row set", [](GridFillers& f) { f.grid->ChangeMode(1, {0, 5}, 1, QStringLiteral("Other")); }, {5},
         "Other", {}},
        {"another fill", [](GridFillers& f) { CommandModule::FillList_Category(6, *f.grid); }, {11},
         "BRASS / WINDS", {}},
        {"grid gone", [](GridFillers& f) { f.grid.reset(); }, {}, "", {}},
        {"store gone", [](GridFillers&) { Declaration_Module::NQ4OBJ.reset(); }, {77, 78}, "Before", {}},
    };
    for (const Meanwhile& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        put(138, 10, "Piano", 1);
        put(138, 11, "Horns", 6);
        preload();
        QTimer::singleShot(0, [&] { c.action(*this); });
        EXPECT_FALSE(CommandModule::FillList_Category(1, *grid));
        if (grid) {
            EXPECT_EQ(rows(), c.gridRows);
            EXPECT_EQ(grid->Heading, QString::fromLatin1(c.heading));
        }
    }
}

TEST_F(GridFillers, ANewRowSetScrollsTheThumbBackToTheTop)
{
    grid->ChangeMode(0, {}, 2000, QString());
    grid->SetPosition(40);
    ASSERT_EQ(grid->Value, 40);
    CommandModule::FillList_Bank(3, *grid);
    EXPECT_EQ(grid->Value, 0);
    EXPECT_EQ(grid->IndexTop, 0);
}

} // namespace
