/*
 * Pins down a string list that keeps its own item count beside its array, where the array may be
 * longer than the count. Entries at or beyond Count are leftovers and no items, so most checks go
 * through a helper that looks only at the part in use. Where a test compares Item itself, the
 * exact array length is part of what it requires. Out-of-range positions are tried on the range,
 * insert, replace and exchange calls, and the last test runs moves with a timer waiting to disturb
 * them.
 */
#include "model/STCollection.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A list holding the given items, built the way callers fill one.
STCollection listOf(const QList<QString>& items)
{
    STCollection list;
    for (const QString& item : items)
        list.Add(item);
    return list;
}

// The items in use, entries 0 to Count - 1.
QList<QString> items(const STCollection& list)
{
    // A function that returns a value cannot use a fatal assertion, so a short array is reported
    // here and the length is then clamped, which keeps first() within the array.
    EXPECT_GE(list.Item.size(), list.Count) << "Item must hold at least Count entries";
    return list.Item.first(std::min<qsizetype>(list.Count, list.Item.size()));
}

const QList<QString> Five{"a", "b", "c", "d", "e"};
const QList<QString> Four{"a", "b", "c", "d"};

} // namespace

TEST(STCollection, ANewListHasNoItemsAndRoomForOneHundredAndOne)
{
    const STCollection list;
    EXPECT_EQ(list.Count, 0);
    // Count is 0 although the array already holds 101 empty strings, so the array's size says
    // nothing about the number of items.
    EXPECT_EQ(list.Item, QList<QString>(101));
}

TEST(STCollection, AddAppendsAndLeavesExactlyCountEntries)
{
    STCollection list;
    list.Add("first");
    EXPECT_EQ(list.Count, 1);
    EXPECT_EQ(list.Item, QList<QString>{"first"}) << "the 100 spare entries go";
    list.Add("second");
    EXPECT_EQ(list.Item, (QList<QString>{"first", "second"}));
    EXPECT_EQ(list.Count, 2);
}

TEST(STCollection, RemoveTakesOutARangeCutAtTheLastItem)
{
    const struct {
        const char* name;
        int first;
        int last;
        QList<QString> left;
    } cases[] = {
        {"one item", 2, 2, {"a", "b", "d", "e"}},
        {"reversed bounds are swapped", 3, 1, {"a", "e"}},
        {"range past the end is cut", 2, 99, {"a", "b"}},
        {"whole list", 0, 4, {}},
        {"last item", 4, 4, {"a", "b", "c", "d"}},
        {"starting past the end", 5, 7, Five},
        {"negative first starts at item 0", -3, 1, {"c", "d", "e"}},
        {"wholly negative range", -5, -1, Five},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        STCollection list = listOf(Five);
        // Bounds are put in order and then cut to the items: 3 and 1 take out b, c and d, while 2
        // and 99 take out c to e. A range that touches no item, such as 5 to 7 or -5 to -1,
        // changes nothing.
        list.Remove(c.first, c.last);
        // Only the part in use is compared, so the length of the array after Remove is left open.
        EXPECT_EQ(items(list), c.left);
        EXPECT_EQ(list.Count, c.left.size());
    }
}

TEST(STCollection, RemoveWorksAfterClearLeftOldStringsBehind)
{
    // After Clear the old strings are no items: a later Add and Remove see
    // only the new ones.
    STCollection list = listOf(Five);
    // Count drops to 0 while the five strings stay in the array, so the next Add has to write at
    // entry 0 and not behind them.
    list.Clear();
    list.Add("x");
    list.Add("y");
    list.Remove(0, 0);
    EXPECT_EQ(items(list), QList<QString>{"y"});
}

TEST(STCollection, InsertPutsTheTextsBeforeThePositionInOrder)
{
    const QList<QString> three{"x", "y", "z"};
    const struct {
        const char* name;
        QList<QString> texts;
        int position;
        QList<QString> result;
    } cases[] = {
        {"past the end appends", three, 10, {"a", "b", "c", "d", "x", "y", "z"}},
        {"at the count appends", three, 4, {"a", "b", "c", "d", "x", "y", "z"}},
        {"in front", three, 0, {"x", "y", "z", "a", "b", "c", "d"}},
        {"in the middle", three, 2, {"a", "b", "x", "y", "z", "c", "d"}},
        {"negative position goes in front", {"x"}, -2, {"x", "a", "b", "c", "d"}},
        {"nothing to insert", {}, 1, Four},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        STCollection list = listOf(Four);
        // The position is clamped at both ends: 10 acts like 4, the count, and -2 acts like 0.
        // Items from the position on move up by the number of texts, so inserting three at 2 puts
        // c at index 5.
        list.Insert(c.texts, c.position);
        EXPECT_EQ(list.Item, c.result) << "Item holds exactly Count entries";
        EXPECT_EQ(list.Count, c.result.size());
    }
}

TEST(STCollection, InsertIntoANewListDropsTheSpareEntries)
{
    STCollection list;
    // The new list's 101 empty strings must not be taken for items to move behind the inserted
    // texts.
    list.Insert({"x", "y"}, 0);
    EXPECT_EQ(list.Item, (QList<QString>{"x", "y"}));
    EXPECT_EQ(list.Count, 2);
}

TEST(STCollection, ReplaceAndExchangeTouchOnlyItems)
{
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each gets its
        // list as an argument.
        void (*change)(STCollection&);
        QList<QString> result;
    } cases[] = {
        {"replace the last item", [](STCollection& l) { l.Replace(3, "D"); }, {"a", "b", "c", "D"}},
        {"replace past the last item", [](STCollection& l) { l.Replace(4, "E"); }, Four},
        {"replace a negative index", [](STCollection& l) { l.Replace(-1, "Z"); }, Four},
        {"exchange first and last", [](STCollection& l) { l.ExhangeTwo(0, 3); }, {"d", "b", "c", "a"}},
        {"exchange with no item", [](STCollection& l) { l.ExhangeTwo(0, 4); }, Four},
        {"exchange with a negative index", [](STCollection& l) { l.ExhangeTwo(-1, 2); }, Four},
        {"exchange an item with itself", [](STCollection& l) { l.ExhangeTwo(2, 2); }, Four},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        STCollection list = listOf(Four);
        c.change(list);
        EXPECT_EQ(list.Item, c.result);
        // Neither call may change the number of items, and an index outside 0 to 3 leaves the list
        // as it was. In particular, replacing at 4 does not append.
        EXPECT_EQ(list.Count, 4);
    }
}

TEST(STCollection, ClearKeepsTheOldStringsBeyondTheCount)
{
    STCollection list = listOf({"a", "b", "c"});
    list.Clear();
    EXPECT_EQ(list.Count, 0);
    EXPECT_EQ(list.Item, (QList<QString>{"a", "b", "c"}));
    // Adding after Clear cuts the array back to the new count of 1, which is when the old strings
    // finally go.
    list.Add("n");
    EXPECT_EQ(list.Item, QList<QString>{"n"});
}

TEST(STCollection, Remove1stDropsTheFirstItemAndIsANoOpOnAnEmptyList)
{
    STCollection three = listOf({"a", "b", "c"});
    three.Remove1st();
    EXPECT_EQ(items(three), (QList<QString>{"b", "c"}));

    STCollection one = listOf({"a"});
    one.Remove1st();
    EXPECT_EQ(one.Count, 0);

    // Neither a new list nor an emptied one goes below zero items.
    STCollection empty;
    empty.Remove1st();
    one.Remove1st();
    EXPECT_EQ(empty.Count, 0);
    EXPECT_EQ(one.Count, 0);
    // If the call on the emptied list had taken Count to -1, this Add would not end with one item
    // at entry 0.
    one.Add("x");
    EXPECT_EQ(items(one), QList<QString>{"x"});
}

// Moving items lets the event loop run after each entry; a handler that
// changes the list meanwhile must not make the move read or write past the
// array, and the list stays whole.
TEST(STCollection, NothingCanChangeTheListInTheMiddleOfAMove)
{
    const QList<QString> start{"a", "b", "c", "d", "e", "f"};
    const struct {
        const char* name;
        void (*move)(STCollection&);
        QList<QString> result;
    } cases[] = {
        {"Remove", [](STCollection& l) { l.Remove(0, 1); }, {"c", "d", "e", "f"}},
        {"Remove1st", [](STCollection& l) { l.Remove1st(); }, {"b", "c", "d", "e", "f"}},
        {"Insert", [](STCollection& l) { l.Insert({"x"}, 1); }, {"a", "x", "b", "c", "d", "e", "f"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        STCollection list = listOf(start);
        int ticks = 0;
        QTimer meddler;
        // A zero interval makes the timer due on every pass of the event loop, so a single pass
        // inside a move would show up as a tick.
        meddler.setInterval(0);
        QObject::connect(&meddler, &QTimer::timeout, [&] {
            ++ticks;
            // Shrink the list under the move, then grow it again.
            if (ticks % 2)
                list.Clear();
            else
                list.Add("late");
        });
        // Starting right before the move and stopping right after it means that a tick can only
        // come from inside the move.
        meddler.start();
        c.move(list);
        meddler.stop();
        EXPECT_EQ(ticks, 0) << "the move let the event loop run";
        EXPECT_EQ(items(list), c.result) << "the move's result is put in place whole";
    }
}
