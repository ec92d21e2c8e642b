#pragma once

#include <QList>
#include <QString>

// An ordered list of strings with an explicit item count. Readers take the
// items 0 to Count - 1 straight from Item; the entries from Count on are
// left-overs that no reader looks at.
//
// Remove, Remove1st and Insert let the event loop run after every entry they
// move, as the other long loops do. They move the entries in a copy and put
// the result in place when done, so a handler that runs meanwhile sees the
// list as it was before, never half moved, and nothing it does can make the
// move read or write past the array.
class STCollection {
public:
    STCollection();
    virtual ~STCollection() = default;

    // Removes the items first to last, both included (in either order); the
    // range is cut at the last item, and a range that starts past it, or ends
    // before item 0, removes nothing.
    virtual void Remove(int first, int last);
    virtual void Add(const QString& text);
    // Count becomes 0; Item keeps its strings.
    virtual void Clear();
    // Inserts texts, in order, before the item at position; a position past
    // the last item appends them, a negative one inserts them in front.
    virtual void Insert(const QList<QString>& texts, int position);
    // Puts text in place of the item at index; nothing for an index that
    // holds no item.
    virtual void Replace(int index, const QString& text);
    // Swaps two items; nothing when either index holds no item.
    virtual void ExhangeTwo(int index1, int index2);
    // Removes the first item; nothing on an empty list.
    virtual void Remove1st();

    QList<QString> Item;
    int Count = 0;

private:
    // Count and Item are open to every reader and writer; the operations
    // still never index past Item when the two were set apart.
    bool isItem(int index) const { return index >= 0 && index < Count && index < Item.size(); }
    QList<QString> itemsCovering(int entries) const;
};
