#pragma once

#include <QByteArray>

#include <array>

// One layer of an edited program: its expanded parameter values by layer
// parameter id, and its device record as the keyboard stores it.
class LayerIntClass {
public:
    // Expanded values by layer parameter id; switch entries hold 0 or 1.
    std::array<int, 501> DAT_L{};
    // The layer record, bytes exactly as the keyboard stores them; empty
    // until the layer has been received or built.
    QByteArray MLbL;
    // The algorithm diagram's current state as an algorithm record.
    QByteArray AlgRecord;

    // The layer record built from the layer's current values.
    QByteArray Collect_Layer(int layer) const;
    // The algorithm record from the diagram's state, 7-in-8 packed with F7.
    QByteArray MakeAlg() const;
};
