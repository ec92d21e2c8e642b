/*
 * Keeps strings in Item and tracks in Count how many of them are items. The operations that shift
 * entries rearrange a copy from itemsCovering, then store it together with the new Count.
 */
#include "model/STCollection.h"

#include <algorithm>
#include <utility>

namespace {

// A new list has room for 101 strings before its first Add.
constexpr int InitialEntries = 101;

} // namespace

STCollection::STCollection() : Item(InitialEntries) {}

// Pads the copy with empty strings when Count was set beyond Item, so callers can index up to
// Count - 1; a longer list is not cut.
QList<QString> STCollection::itemsCovering(int entries) const
{
    QList<QString> items = Item;
    if (items.size() < entries)
        items.resize(entries);
    return items;
}

void STCollection::Remove(int first, int last)
{
    const int count = Count;
    if (first > last)
        std::swap(first, last);
    if (first > count - 1 || last < 0)
        return;
    first = std::max(first, 0);
    last = std::min(last, count - 1);
    const int n = last - first + 1;
    // The items after the range move down by n; the entries taken from
    // beyond the old items land beyond the new count.
    QList<QString> moved = itemsCovering(count);
    // The loop reads up to index count - 1 + n. With five items, Remove(1, 2) gives n = 2: items 3
    // and 4 move to 1 and 2, and Count becomes 3.
    moved.resize(count + n);
    for (int i = first; i < count; ++i)
        moved[i] = moved[i + n];
    Item = std::move(moved);
    Count = count - n;
}

void STCollection::Add(const QString& text)
{
    // This also drops left-overs: after Clear, the next Add leaves Item with one entry.
    Item.resize(Count + 1);
    Item[Count] = text;
    ++Count;
}

void STCollection::Clear() { Count = 0; }

void STCollection::Insert(const QList<QString>& texts, int position)
{
    const int count = Count;
    const QList<QString> added = texts; // texts may be this list's own items
    const int m = int(added.size());
    position = std::clamp(position, 0, count);
    const QList<QString> items = itemsCovering(count);
    QList<QString> old;
    old.reserve(count);
    for (int i = 0; i < count; ++i)
        old.append(items[i]);
    QList<QString> grown = items;
    grown.resize(count + m);
    for (int i = 0; i < m; ++i)
        grown[position + i] = added[i];
    // Reads from old because the loop above may have overwritten these places: two texts inserted
    // at 1 into a, b, c fill 1 and 2, then b and c land at 3 and 4.
    for (int i = position; i < count; ++i)
        grown[i + m] = old[i];
    Item = std::move(grown);
    Count = count + m;
}

void STCollection::Replace(int index, const QString& text)
{
    if (isItem(index))
        Item[index] = text;
}

void STCollection::ExhangeTwo(int index1, int index2)
{
    if (isItem(index1) && isItem(index2))
        std::swap(Item[index1], Item[index2]);
}

void STCollection::Remove1st()
{
    const int count = Count - 1;
    if (count < 0)
        return;
    QList<QString> moved = itemsCovering(count + 1);
    for (int i = 0; i < count; ++i)
        moved[i] = moved[i + 1];
    Item = std::move(moved);
    Count = count;
}
