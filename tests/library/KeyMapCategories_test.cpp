/*
 * Checks the lists of key maps that a caption gives: the fixed numbers behind each category, the
 * rows made from them and a store, and the grid they fill. The fixture's tests put named images
 * into chosen slots and read the rows back by caption. The factory numbers come from a set built
 * out of tagged text, and that set decides which key maps count as the user's.
 */
#include "library/KeyMapCategories.h"

#include "files/TaggedText.h"
#include "library/SamplesGridModel.h"
#include "model/NQ4Class.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using KeyMapCategories::Row;

// A key-map image: the name in its 20-byte field, then some data.
QByteArray image(const QByteArray& name)
{
    // The cut to 20 comes first, so the padding count on the next line cannot fall below zero. "KM
    // 1" is 4 bytes and gets 16 zero bytes behind it.
    QByteArray field = name.left(20);
    field.append(QByteArray(20 - field.size(), '\0'));
    return field + QByteArray("\x01\x02\x03", 3);
}

// Joins one tagged record per number, without separators; a FactorySet built from the text takes
// those numbers as the factory's.
QByteArray factoryText(std::initializer_list<int> numbers)
{
    QByteArray text;
    for (int n : numbers)
        text += TaggedText::Record("KeyM*Dat*>", "<KeyM*Dat*", n, image("Factory " + QByteArray::number(n)));
    return text;
}

std::vector<int> numbersOf(const std::vector<Row>& rows)
{
    std::vector<int> numbers;
    for (const Row& row : rows)
        numbers.push_back(row.number);
    return numbers;
}

// Both ends count: span(1033, 1033) holds one number, and a first above the last gives an empty
// list.
std::vector<int> span(int first, int last)
{
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.push_back(n);
    return numbers;
}

class KeyMapLists : public ::testing::Test {
protected:
    void name(int number, const QByteArray& text) { store->KeyMap[std::size_t(number)].CopyFrom(image(text)); }
    void nameAll()
    {
        for (int n = 1; n <= 5120; ++n)
            name(n, "KM " + QByteArray::number(n));
    }
    std::vector<Row> rows(const char* caption) const
    {
        return KeyMapCategories::Rows(QString::fromLatin1(caption), *store, factory);
    }

    std::unique_ptr<NQ4Class> store = std::make_unique<NQ4Class>();
    // Of these, 5 and 1000 get a name in the tests, and 7 stays absent where key maps are named
    // one by one, so the set also holds a number the store lacks.
    KeyMapCategories::FactorySet factory{factoryText({5, 7, 1000})};
};

TEST(KeyMapCategoryTable, TheCategoriesStandInButtonOrderWithTheirCounts)
{
    struct Case {
        const char* caption;
        std::size_t count;
    };
    const Case cases[] = {
        {"Piano", 70},
        {"Electric Piano", 75},
        {"Clavier", 40},
        {"Classic Key Misc", 4},
        {"Vox", 30},
        {"Brass", 35},
        {"Saxes", 7},
        {"Winds", 17},
        {"Guitar", 30},
        {"Bass", 20},
        {"Synth Waveforms", 50},
        {"Partials", 28},
        {"Organs", 27},
        {"Drums", 147},
        {"Percussion", 253},
        {"Orch Percussion", 33},
        {"Mallets/Tuned Percussion", 115},
        {"GM Drums", 13},
        {"GM Percussion/SFX", 27},
        {"Simple Strings", 19},
        {"Solo Strings", 16},
        {"String Sections - Full, Single Inst.", 10},
        {"String Sections - Divisi, Single Inst.", 8},
        {"String Sections - Full, Multiple Inst.", 16},
        {"String Sections - Divisi, Multiple Inst.", 14},
        {"Ethnic/GM Misc", 18},
        {"Silence", 2},
        {"Other...", 21},
    };
    const auto& table = KeyMapCategories::Categories();
    // Stops the test on a different size, since the loop below indexes cases by the table's size.
    ASSERT_EQ(table.size(), std::size(cases));
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(std::string(table[i].caption), cases[i].caption);
        const std::vector<int> numbers = KeyMapCategories::Numbers(QString::fromLatin1(cases[i].caption));
        EXPECT_EQ(numbers.size(), cases[i].count) << cases[i].caption;
        EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size())
            << cases[i].caption << " holds a number twice";
        for (int n : numbers)
            EXPECT_TRUE(n >= 1 && n <= 5120) << cases[i].caption << ": " << n;
    }
    // Views have no fixed numbers, and "piano" shows that the caption must match in case.
    for (const char* view : {"Found", "All", "User", "piano", ""})
        EXPECT_TRUE(KeyMapCategories::Numbers(QString::fromLatin1(view)).empty()) << view;
}

TEST_F(KeyMapLists, ACategoryShowsItsNamedKeyMapsInListOrder)
{
    nameAll();
    // 42 + 6 + 1 + 16 + 4 + 1 makes 70, the count the table gives for Piano.
    std::vector<int> piano = span(1, 42);
    for (const auto& part : {span(1000, 1005), span(1033, 1033), span(1409, 1424), span(1793, 1796), span(1808, 1808)})
        piano.insert(piano.end(), part.begin(), part.end());
    EXPECT_EQ(numbersOf(rows("Piano")), piano);
    EXPECT_EQ(rows("Piano").front(), (Row{1, QStringLiteral("KM 1")}));

    // 802, 835, 826 is not rising: the rows follow the category's own order, and sorting them by
    // number would fail here and in Percussion.
    const std::vector<int> ePiano = numbersOf(rows("Electric Piano"));
    EXPECT_EQ(std::vector<int>(ePiano.begin() + 13, ePiano.begin() + 16), (std::vector<int>{802, 835, 826}));
    const std::vector<int> percussion = numbersOf(rows("Percussion"));
    EXPECT_EQ(std::vector<int>(percussion.begin() + 15, percussion.begin() + 19), (std::vector<int>{275, 280, 276, 277}));
    EXPECT_EQ(numbersOf(rows("Silence")), (std::vector<int>{999, 1027}));
    // A number may belong to several categories: 538 to 542 stand in all four of these.
    for (const char* caption : {"Drums", "Percussion", "Ethnic/GM Misc", "GM Percussion/SFX"}) {
        const std::vector<int> n = numbersOf(rows(caption));
        for (int shared = 538; shared <= 542; ++shared)
            EXPECT_NE(std::find(n.begin(), n.end(), shared), n.end()) << caption << " " << shared;
    }

    // An absent key map and one too short for a name give no row; the others
    // keep their order.
    store->KeyMap[2] = ObjKeyMapClass{};
    store->KeyMap[3].CopyFrom("short");
    // Indexes 1 and 2 hold the numbers 2 and 3, the two key maps just spoiled.
    piano.erase(piano.begin() + 1, piano.begin() + 3);
    EXPECT_EQ(numbersOf(rows("Piano")), piano);
    EXPECT_TRUE(rows("No such caption").empty());
}

TEST_F(KeyMapLists, FoundAllAndUserCoverTheBankOnly)
{
    name(5, "Factory slot, mine");
    name(9, "Mine");
    store->KeyMap[12].CopyFrom("tiny"); // present, no name
    name(1000, "Factory");
    name(5120, "Last");
    // The store has room past 5120, but the lists end there.
    name(5121, "Beyond the bank");
    name(8000, "Far beyond");

    // Found goes by presence, so 12 keeps a row with an empty name.
    EXPECT_EQ(rows("Found"), (std::vector<Row>{{5, "Factory slot, mine"},
                                               {9, "Mine"},
                                               {12, ""},
                                               {1000, "Factory"},
                                               {5120, "Last"}}));
    // All gives absent key maps a row too, so a number's row index is the number less one: 9
    // stands at index 8.
    const std::vector<Row> all = rows("All");
    ASSERT_EQ(all.size(), 5120u);
    EXPECT_EQ(numbersOf(all), span(1, 5120));
    EXPECT_EQ(all[0], (Row{1, ""}));
    EXPECT_EQ(all[8], (Row{9, "Mine"}));
    EXPECT_EQ(all[5119], (Row{5120, "Last"}));

    // The factory text's numbers never count as the user's, whatever they
    // hold now; a user key map without a name is left out of the list.
    EXPECT_EQ(KeyMapCategories::Check_Factory_Presets_KeyMaps(*store, factory), (std::vector<int>{9, 12, 5120}));
    EXPECT_EQ(rows("User"), (std::vector<Row>{{9, "Mine"}, {5120, "Last"}}));
}

TEST_F(KeyMapLists, WithoutFactoryKeyMapsEveryPresentOneIsTheUsers)
{
    // The editor's own factory data holds no key-map record.
    name(5, "Five");
    name(1000, "Thousand");
    EXPECT_EQ(KeyMapCategories::Check_Factory_Presets_KeyMaps(*store), (std::vector<int>{5, 1000}));
    EXPECT_EQ(&KeyMapCategories::Factory(), &KeyMapCategories::Factory()) << "built once for the run";
    // The fixture's own set would leave out 5 and 1000; an empty text names no factory number, and
    // both count as the user's.
    const KeyMapCategories::FactorySet none{QByteArray()};
    EXPECT_EQ(KeyMapCategories::Check_Factory_Presets_KeyMaps(*store, none), (std::vector<int>{5, 1000}));
}

TEST_F(KeyMapLists, SelectMeRefillsTheGridUnselectedAtTheTop)
{
    nameAll();
    SamplesGridModel grid;
    grid.Width = 260;
    grid.Height = 200;
    KeyMapCategories::SelectMe(grid, QStringLiteral("All"), *store, factory);
    // Scrolls away from the top first, so that the zero checked further down can only come from
    // the refill.
    grid.SetListIndex(4000);
    ASSERT_GT(grid.IndexTop, 0);

    const int paints = grid.HeaderPaints();
    KeyMapCategories::SelectMe(grid, QStringLiteral("Silence"), *store, factory);
    EXPECT_EQ(grid.Heading, QStringLiteral("Silence"));
    EXPECT_EQ(grid.Rows, 2);
    EXPECT_EQ(grid.Cell(0, 0), QStringLiteral("999"));
    EXPECT_EQ(grid.Cell(1, 1), QStringLiteral("KM 1027"));
    EXPECT_EQ(grid.Row, -1);
    EXPECT_EQ(grid.IndexTop, 0);
    EXPECT_GT(grid.HeaderPaints(), paints) << "drawn anew";

    // An unknown caption still sets the heading and empties the grid.
    KeyMapCategories::SelectMe(grid, QStringLiteral("Nothing"), *store, factory);
    EXPECT_EQ(grid.Heading, QStringLiteral("Nothing"));
    EXPECT_EQ(grid.Rows, 0);
    EXPECT_EQ(grid.Row, -1);
}

} // namespace
