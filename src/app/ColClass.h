#pragma once

#include <array>

// A bounded first-in first-out queue of integer triples; place 0 holds the
// oldest. The received-note queue is one.
class ColClass {
public:
    static constexpr int Capacity = 2001;

    // Appends a triple. A full queue drops it: the note indicator then misses
    // one note, which is better than losing the rest of the packet's routing.
    void Add(int a, int b, int c);
    // Drops the oldest triple; nothing on an empty queue.
    void Remove();

    std::array<int, Capacity> A{};
    std::array<int, Capacity> B{};
    std::array<int, Capacity> C{};
    int Count = 0;
};
