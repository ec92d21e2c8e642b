#pragma once

#include <QByteArray>

#include <vector>

// A short ordered list of byte strings (the layer mixer's favourites), at most
// MaxItems long. Items are opaque: the list checks nothing about them. Copies
// are independent lists.
class ColStrClass {
public:
    static constexpr int MaxItems = 2000;

    ColStrClass();

    // Item i for 0 <= i < Count(); an empty string for any other index.
    QByteArray A(int i) const;
    int Count() const { return Count_; }

    // Appends the text; refused on a full list, which stays as it was.
    void Add(const QByteArray& text);
    // Removes the first item; an empty list is left as it is.
    void Remove();
    // Moves the item at index one place towards the front; nothing happens for
    // the first item or an index outside the list.
    void Up(int index);
    // Moves the item at index one place towards the end; nothing happens for
    // the last item or an index outside the list.
    void Down(int index);
    // Removes the item at index; nothing happens for an index outside the list.
    void RemoveItem(int index);

private:
    // Slots 0 to MaxItems; the slots from Count_ on hold empty strings.
    std::vector<QByteArray> A_;
    int Count_ = 0;
};
