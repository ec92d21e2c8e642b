// The contextual menu built from a list of texts, the key-to-navigation map
// and the clamp.
#include "app/Declaration_Module.h"
#include "app/Miscellaneous.h"
#include "app/PopUpMenu.h"

#include <gtest/gtest.h>

namespace {

// Picks the entry at `choice` (a position in the shown list; -1 dismisses)
// and keeps what was shown.
class PopUpMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PopUpMenu::setPresenter([this](const QList<PopUpMenu::Entry>& entries, int, int) {
            shown = entries;
            ++calls;
            return choice;
        });
    }
    void TearDown() override { PopUpMenu::setPresenter(nullptr); }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const auto& e : shown)
            texts << e.text;
        return texts;
    }

    int choice = -1;
    int calls = 0;
    QList<PopUpMenu::Entry> shown;
};

TEST_F(PopUpMenuTest, ReturnsTheChosenEntrysIndexWithSeparatorsCounted)
{
    const QStringList items{QStringLiteral("A"), QStringLiteral("-"), QStringLiteral("B")};
    const struct {
        int choice;
        int result;
    } cases[] = {
        {0, 0},   // A
        {2, 2},   // B: the separator counts as an entry
        {1, -1},  // the separator itself carries no tag
        {-1, -1}, // dismissed
        {3, -1},  // nothing there
    };
    for (const auto& c : cases) {
        choice = c.choice;
        EXPECT_EQ(Declaration_Module::Pop_Up_Menu(items, 10, 20), c.result) << c.choice;
        EXPECT_EQ(shownTexts(), items);
    }
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].tag, 1);
    EXPECT_EQ(shown[1].tag, 0);
    EXPECT_EQ(shown[2].tag, 3);
}

TEST_F(PopUpMenuTest, AnEmptyEntryEndsTheList)
{
    choice = 0;
    EXPECT_EQ(Declaration_Module::Pop_Up_Menu({QStringLiteral("A"), QString(), QStringLiteral("B")}, 0, 0), 0);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("A")});

    choice = 1;
    EXPECT_EQ(Declaration_Module::Pop_Up_Menu({QStringLiteral("A"), QString(), QStringLiteral("B")}, 0, 0), -1);
}

TEST_F(PopUpMenuTest, NoItemsGiveAnEmptyMenuAndNoChoice)
{
    choice = 0;
    EXPECT_EQ(Declaration_Module::Pop_Up_Menu({}, 0, 0), -1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(Declaration_Module::Pop_Up_Menu({QString(), QStringLiteral("A")}, 0, 0), -1);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(PopUpMenuTest, AGroupsEntriesFollowItInShownOrderAndOnlyTaggedEntriesAreChosen)
{
    const QList<PopUpMenu::Entry> entries{
        {QStringLiteral("A"), 5},
        {QStringLiteral("G"), 0, true,
         {{QStringLiteral("B"), 7},
          {QStringLiteral("H"), 0, true, {{QStringLiteral("C"), 9}}},
          {QStringLiteral("D"), 1, false}}},
        {QStringLiteral("E"), 3},
    };
    const struct {
        int choice;
        int result;
    } cases[] = {
        {0, 4},   // A
        {1, -1},  // the group only opens its submenu
        {2, 6},   // B, first in the group
        {3, -1},  // a group inside a group
        {4, 8},   // C
        {5, -1},  // D is disabled
        {6, 2},   // E, after the whole group
        {7, -1},  // nothing there
        {-1, -1}, // dismissed
    };
    for (const auto& c : cases) {
        choice = c.choice;
        EXPECT_EQ(PopUpMenu::show(entries, 0, 0), c.result) << c.choice;
    }
    const struct {
        int tag;
        int position;
    } tags[] = {{5, 0}, {9, 4}, {3, 6}, {1, -1}, {0, -1}, {2, -1}};
    for (const auto& t : tags)
        EXPECT_EQ(PopUpMenu::positionOf(entries, t.tag), t.position) << t.tag;
}

TEST(PopUpMenuWithoutDesktop, ChoosesNothing)
{
    PopUpMenu::setPresenter(nullptr);
    EXPECT_EQ(Declaration_Module::Pop_Up_Menu({QStringLiteral("A")}, 0, 0), -1);
}

TEST(SelectKey, MapsTheFirstCharacterToANavigationCode)
{
    const struct {
        QString key;
        int code;
    } cases[] = {
        {QString(QChar(13)), 100},  {QString(QChar(3)), 100},   {QString(QChar(27)), 999},
        {QString(QChar(28)), -1},   {QString(QChar(31)), -1},   {QString(QChar(29)), 1},
        {QString(QChar(30)), 1},    {QStringLiteral(" "), -999}, {QStringLiteral("a"), -999},
        {QString(), -999},          {QString(QChar(9)), -999},  {QString(QChar(10)), -999},
        {QString(QChar(13)) + QStringLiteral("x"), 100},        {QStringLiteral("x") + QChar(13), -999},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Declaration_Module::Select_Key(c.key), c.code)
            << (c.key.isEmpty() ? -1 : int(c.key.at(0).unicode()));
}

TEST(AssertSize, ClampsWithTheLowBoundTestedFirst)
{
    const struct {
        int value, low, high, result;
    } cases[] = {
        {5, 0, 3, 3},  {-2, 0, 3, 0}, {2, 0, 3, 2},  {0, 0, 3, 0},   {3, 0, 3, 3},
        // low above high: below low gives low, everything else high
        {1, 10, 5, 10}, {7, 10, 5, 10}, {20, 10, 5, 5}, {10, 10, 5, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Miscellaneous::AssertSize(c.value, c.low, c.high), c.result)
            << c.value << " in " << c.low << ".." << c.high;
}

} // namespace
