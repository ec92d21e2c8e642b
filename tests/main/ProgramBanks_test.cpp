// Bank names, category names, the layer map and the category, layer and zone
// pop-ups of Program_Banks_Module.
#include "app/PopUpMenu.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Program_Banks_Module.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace Program_Banks_Module;

// Banks 0 and 1 take the prefix F and the letters restart at A from bank 2, so bank 7 is U-F. The
// long names split elsewhere: banks 0 to 7 are ROM 1 to 8, banks 8 to 15 are USER 1 to 8, and bank
// 16 has a short name but no long one. Numbers outside 0 to 20 give empty strings.
TEST(BankNames, ShortLongAndKindNamesByCase)
{
    const struct {
        int bank;
        const char* shortName;
        const char* longName;
    } cases[] = {
        {-1, "", ""},
        {0, "F-A", "ROM Bank 1"},
        {1, "F-B", "ROM Bank 2"},
        {2, "U-A", "ROM Bank 3"},
        {7, "U-F", "ROM Bank 8"},
        {8, "U-G", "USER Bank 1"},
        {15, "U-N", "USER Bank 8"},
        {16, "U-O", ""},
        {17, "U-P", ""}, // the keyboard skips the letter Q
        {18, "U-R", ""},
        {20, "U-T", ""},
        {21, "", ""},
        {1000, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BankNameSM(c.bank), QString::fromLatin1(c.shortName)) << "bank " << c.bank;
        EXPECT_EQ(BankNameLG(c.bank), QString::fromLatin1(c.longName)) << "bank " << c.bank;
    }
    // This variant names the kind without a number. It takes a kind, not a bank: 0 is ROM and the
    // other values tried, even -1, are USER.
    EXPECT_EQ(BankNameLGx(0), "ROM Bank");
    for (int kind : {1, 2, -1})
        EXPECT_EQ(BankNameLGx(kind), "USER Bank") << "kind " << kind;
}

// The three category lists are globals shared by the whole test program. They are filled before a
// test and emptied after it, so no other test finds names it did not ask for.
class CategoryNames : public ::testing::Test {
protected:
    void SetUp() override { FillCategoryNames(); }
    void TearDown() override
    {
        CategoryPrg_M.clear();
        CategoryPrg_S.clear();
        CategoryPrg_L.clear();
    }
};

TEST_F(CategoryNames, MainAndSubCategoriesAfterStartUp)
{
    const std::vector<std::pair<QString, QStringList>> named = {
        {"-----------", {}},
        {"PIANO", {"German", "Japanese", "Triple"}},
        {"E. PIANO", {"77 Rhodes", "73 Rhodes", "Wurly"}},
        {"CLAV", {"Clavier", "Harpsichord", "Celeste"}},
        {"ORGAN", {"B3", "Farsifa", "Vox", "Pipe"}},
        {"STRINGS / PADS", {}},
        {"BRASS / WINDS", {}},
        {"VOICES / MISC", {}},
        {"LEADS / SYNTH", {}},
        {"GUITAR / BASS", {}},
        {"DRUMS / PERC", {}},
    };
    // The sizes are asserted, not merely expected, because the loop below indexes the lists
    // directly and a shorter list would be read past its end.
    ASSERT_EQ(CategoryPrg_M.size(), 257);
    ASSERT_EQ(CategoryPrg_S.size(), 31);
    // The main list runs to index 256 while the sub-category list stops at 30, so the sub-category
    // checks are skipped from 31 on. Main categories 11 to 256 must be empty strings.
    for (int m = 0; m <= 256; ++m) {
        const bool isNamed = m < int(named.size());
        EXPECT_EQ(CategoryPrg_M[m], isNamed ? named[std::size_t(m)].first : QString()) << "main " << m;
        if (m > 30)
            continue;
        ASSERT_EQ(CategoryPrg_S[m].size(), 257) << "main " << m;
        // Sub-category 0 is unnamed everywhere: a program without one shows nothing.
        QStringList subs(257);
        // The table's names sit one place further along in the real list. Organ's fourth name, at
        // position 3 here, is expected at index 4, which is the [4][4] checked below.
        if (isNamed) {
            for (int s = 0; s < named[std::size_t(m)].second.size(); ++s)
                subs[s + 1] = named[std::size_t(m)].second[s];
        }
        EXPECT_EQ(CategoryPrg_S[m], subs) << "main " << m;
    }
    EXPECT_EQ(CategoryPrg_S[4][4], "Pipe");
    EXPECT_EQ(CategoryPrg_S[5][1], "");
}

// The name's number is one above its index: index 0 is Layer Category 1, index 127 is Layer
// Category 128, and indexes 128 to 256 are empty.
TEST_F(CategoryNames, LayerCategoriesRunFromOneTo128)
{
    ASSERT_EQ(CategoryPrg_L.size(), 257);
    for (int i = 0; i <= 256; ++i) {
        const QString expected = i < 128 ? QStringLiteral("Layer Category %1").arg(i + 1) : QString();
        EXPECT_EQ(CategoryPrg_L[i], expected) << "layer category " << i;
    }
}

// Uses no fixture, since the fixture would fill the lists itself and hide an initialiser that did
// not. value() gives an empty result for a missing index, so an unfilled list fails the comparison
// instead of being read out of bounds.
TEST(CategoryNamesAtStartUp, TheStartUpInitialiserFillsThem)
{
    CategoryPrg_M.clear();
    NQ4_Program_Setup_Module::InitializeNQ4Class();
    EXPECT_EQ(CategoryPrg_M.value(1), "PIANO");
    EXPECT_EQ(CategoryPrg_S.value(3).value(2), "Harpsichord");
    EXPECT_EQ(CategoryPrg_L.value(0), "Layer Category 1");
    CategoryPrg_M.clear();
    CategoryPrg_S.clear();
    CategoryPrg_L.clear();
}

// The menu seam answered by a test: records the texts offered and picks the
// item at a position (-1 dismisses).
class PopUps : public ::testing::Test {
protected:
    void SetUp() override
    {
        FillCategoryNames();
        // The presenter holds a pointer to this fixture, so it must be taken out again in TearDown
        // before the fixture is destroyed. It reads pick at the moment a menu is shown, which lets
        // a test change the answer between calls.
        PopUpMenu::setPresenter([this](const QList<PopUpMenu::Entry>& entries, int x, int y) {
            ++shown;
            // The texts are replaced with every menu, while shown keeps counting until a test
            // resets it.
            offered.clear();
            for (const auto& e : entries)
                offered << e.text;
            at = {x, y};
            return pick;
        });
    }
    void TearDown() override
    {
        PopUpMenu::setPresenter({});
        CategoryPrg_M.clear();
        CategoryPrg_S.clear();
        CategoryPrg_L.clear();
    }
    int pick = -1;
    int shown = 0;
    QStringList offered;
    std::pair<int, int> at;
};

TEST_F(PopUps, MainCategoryMenuOffersTheNamesUpToTheFirstEmptyOne)
{
    const QStringList all = {"-----------",    "PIANO",         "E. PIANO",      "CLAV",
                             "ORGAN",          "STRINGS / PADS", "BRASS / WINDS", "VOICES / MISC",
                             "LEADS / SYNTH",  "GUITAR / BASS", "DRUMS / PERC"};
    const struct {
        const char* name;
        int pick;
        int result;
    } cases[] = {
        {"the no-category item is a choice, not a dismissal", 0, 0},
        {"the last category", 10, 10},
        {"dismissed", -1, -1},
    };
    // Index 0 and a dismissal must stay apart: choosing the first item returns 0, and only -1
    // means that nothing was chosen.
    for (const auto& c : cases) {
        pick = c.pick;
        EXPECT_EQ(PopProgramCatMain(40, 50), c.result) << c.name;
        EXPECT_EQ(offered, all) << c.name;
        EXPECT_EQ(at, std::make_pair(40, 50)) << c.name;
    }

    // A gap ends the menu: later names are never offered.
    CategoryPrg_M[3].clear();
    // Index 3 is now empty, so the menu stops after indexes 0 to 2, and the name placed at 200
    // must not turn up behind the gap.
    CategoryPrg_M[200] = "LATE";
    pick = 2;
    EXPECT_EQ(PopProgramCatMain(0, 0), 2);
    EXPECT_EQ(offered, all.mid(0, 3));
}

TEST_F(PopUps, LayerAndZoneMenusReturnTheChosenIndexFromZero)
{
    // The last of 32 items comes back as 31 although its text says Layer 32: results count from
    // zero, texts from one.
    pick = 31;
    EXPECT_EQ(PopProgramLayers(32, 5, 6), 31);
    ASSERT_EQ(offered.size(), 32);
    EXPECT_EQ(offered.first(), "Layer 1");
    EXPECT_EQ(offered.last(), "Layer 32");

    pick = 0;
    EXPECT_EQ(PopSetupZones(3, 5, 6), 0);
    EXPECT_EQ(offered, (QStringList{"Zone 1", "Zone 2", "Zone 3"}));
    pick = -1;
    EXPECT_EQ(PopSetupZones(3, 5, 6), -1);

    // No layers or zones: nothing to choose, so no menu at all.
    shown = 0;
    // With pick at 0, a menu opened by mistake would return 0, which cannot be confused with the
    // -1 expected here.
    pick = 0;
    for (int count : {0, -4}) {
        EXPECT_EQ(PopProgramLayers(count, 0, 0), -1) << count;
        EXPECT_EQ(PopSetupZones(count, 0, 0), -1) << count;
    }
    EXPECT_EQ(shown, 0);
}

// Builds the expected table in two steps, a base list and then the entries that replace or extend
// it, and compares it with what SetLayerMap writes into the global LMN.
TEST(LayerMap, EveryStoredLayerParameterHasItsRecordByte)
{
    // id -> byte offset in a layer's 318-byte record; every other id is 0.
    std::map<int, int> expected;
    // Gives consecutive ids their offsets. run(10, {4, 4, 7, ...}) sets id 10 to 4, id 11 to 4 and
    // id 12 to 7. Offsets may repeat, since several parameters can share one byte.
    auto run = [&](int firstId, std::initializer_list<int> offsets) {
        int id = firstId;
        for (int at : offsets)
            expected[id++] = at;
    };
    run(0, {142, 138, 132, 134, 135, 141, 7, 146, 159, 145});
    run(10, {4, 4, 7, 7, 10, 11, 12, 5, 7, 1, 9, 7, 6, 6, 6, 6, 6, 6});
    run(28, {85, 87, 89, 91, 93, 95, 97});
    run(35, {84, 86, 88, 90, 92, 94});
    run(41, {62, 83, 83});
    run(44, {101, 103, 105, 107, 109, 111, 113});
    run(51, {100, 102, 104, 106, 108, 110, 112});
    run(58, {99, 99});
    run(60, {117, 119, 121, 123, 125, 127, 129});
    run(67, {116, 118, 120, 122, 124, 126, 128});
    run(74, {115, 115});
    expected[76] = 208;
    expected[79] = 221;
    expected[80] = 209;
    run(83, {13, 19, 8});
    run(86, {22, 23, 24, 25, 26, 28, 29, 30, 31, 32});
    run(96, {43, 44, 42, 46, 45, 49, 50, 48, 52, 51});
    run(106, {2, 3});
    run(112, {35, 39, 55, 59, 36, 40, 56, 60, 34, 38, 54, 58});
    run(124, {63, 68, 72, 77, 64, 69, 73, 78, 65});
    run(135, {79, 66, 70, 74, 80, 67, 71, 75, 81, 96});
    expected[185] = 163;
    expected[201] = 185;
    for (int id = 210; id <= 217; ++id)
        expected[id] = id;
    // Ids 218 to 227 map to offsets 148 to 157.
    for (int id = 218; id <= 227; ++id)
        expected[id] = id - 70;
    expected[228] = 161;
    expected[233] = 229;
    expected[249] = 251;
    run(299, {158, 160, 131});
    expected[320] = 220;
    expected[323] = 223;
    expected[325] = 225;
    expected[326] = 226;
    // Guards the list above against slips: if two runs overlapped, the later would overwrite the
    // earlier and the map would hold fewer than 165 ids. It has to stand before the entries below,
    // which add further ids.
    ASSERT_EQ(expected.size(), 165u);
    // The layer record owns the layout and the map follows it: XFade Sense
    // is packed into byte 7 with the other layer switches, Out Gain sits at
    // 222, and the record's FX routing fields have bytes of their own.
    expected[85] = 7;
    // Replaces the 223 given to id 323 above, just as id 85 moves from 8 to 7.
    expected[323] = 222;
    for (int id : {275, 290, 291})
        expected[id] = 275;
    expected[277] = 276;
    for (int id = 278; id <= 283; ++id)
        expected[id] = id;
    expected[292] = 278;
    expected[293] = 279;

    // Zeroed first, so that an id SetLayerMap leaves out reads 0 and not a value from an earlier
    // run. It is zeroed again at the end because LMN is global.
    LMN = {};
    SetLayerMap();
    // Covers the unlisted ids too, so a stray entry fails as surely as a missing one. No expected
    // offset is 0, which leaves 0 free to mean that the id is not mapped.
    for (int id = 0; id <= 500; ++id) {
        const auto found = expected.find(id);
        EXPECT_EQ(LMN[std::size_t(id)], found == expected.end() ? 0 : found->second) << "id " << id;
    }
    LMN = {};
}

} // namespace
