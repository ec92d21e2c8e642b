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

    // The layer's algorithm as UnPackAlg reads it from a 24-byte algorithm
    // record: the record bytes, the block pattern (0 to 7: which of the
    // blocks A-B, B-C and C-D are joined), the input and output counts of the
    // diagram's buttons and the two input modes of each of the five stages.
    std::array<int, 24> A{};
    int AlgType = 0;
    std::array<int, 5> NoIns{};
    std::array<int, 4> NoOuts{};
    std::array<std::array<int, 2>, 5> ConnectIN{};
    // Reads an algorithm record (unpacked); bytes the record does not reach
    // read as 0. The record is also kept as AlgRecord, so MakeAlg gives it
    // back packed.
    void UnPackAlg(const QByteArray& record);
};
