/*
 * Keeps the items packed at the front of a vector that is sized once, with Count_ marking their
 * end; edits swap or shift slots and never resize it.
 */
#include "program/ColStrClass.h"

#include <utility>

// The extra slot is for RemoveItem: on a full list its last step copies slot 2000 into slot 1999.
ColStrClass::ColStrClass() : A_(std::size_t(MaxItems) + 1) {}

QByteArray ColStrClass::A(int i) const { return i >= 0 && i < Count_ ? A_[std::size_t(i)] : QByteArray(); }

void ColStrClass::Add(const QByteArray& text)
{
    if (Count_ >= MaxItems)
        return;
    A_[std::size_t(Count_)] = text;
    ++Count_;
}

void ColStrClass::Remove() { RemoveItem(0); }

void ColStrClass::Up(int index)
{
    if (index <= 0 || index >= Count_)
        return;
    std::swap(A_[std::size_t(index)], A_[std::size_t(index) - 1]);
}

void ColStrClass::Down(int index)
{
    if (index < 0 || index >= Count_ - 1)
        return;
    std::swap(A_[std::size_t(index)], A_[std::size_t(index) + 1]);
}

void ColStrClass::RemoveItem(int index)
{
    if (index < 0 || index >= Count_)
        return;
    // The empty slot after the last item moves into the last item's place.
    for (int j = index; j < Count_; ++j)
        A_[std::size_t(j)] = A_[std::size_t(j) + 1];
    --Count_;
}
