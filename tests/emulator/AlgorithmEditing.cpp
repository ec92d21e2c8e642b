// The keyboard's algorithm editing of an edit-buffer layer, on its own
// reading of the algorithm record: byte 1 + p - 1 carries bit 1 when position
// p (1 to 3) is joined to the one before it; bytes 5 + 2s and 6 + 2s are the
// first and second input of stage s (0 to 3 the blocks, 4 the outputs),
// 10 none, 1 the middle algorithm input, 2 + 2e and 3 + 2e the first and
// second output of the block that ends at position e; bytes 15 to 19 the
// stages' input flags (19 the output mode); bytes 20 to 23 the output flag of
// the block that ends at each position.
#include "emulator/KeyboardState.h"

#include <algorithm>

namespace rt9emu {

namespace {

constexpr int AlgorithmType = 5;
constexpr int LayerAlgorithmPart = 1;
constexpr int RecordLength = 24;
constexpr int Positions = 4;
constexpr int OutputStage = 4;
constexpr int None = 10;
constexpr int MiddleInput = 1;

enum Command : int { Inputs = 1, Outputs = 3, OutputMode = 4, Connection = 5, Enter = 6, Save = 7, Leave = 8 };

bool joinedToPrevious(const QByteArray& record, int position)
{
    return position > 0 && (uchar(record[position]) & 2) != 0;
}

// The position where the block holding `position` ends.
int blockEnd(const QByteArray& record, int position)
{
    int end = position;
    while (end + 1 < Positions && joinedToPrevious(record, end + 1))
        ++end;
    return end;
}

// What stage s can take, in stepping order.
QList<int> sourcesOf(const QByteArray& record, int stage)
{
    QList<int> sources{None, MiddleInput};
    for (int start = 0; start < std::min(stage, Positions);) {
        const int end = blockEnd(record, start);
        if (end >= stage)
            break;
        sources << 2 + 2 * end;
        if (end == Positions - 1 || record[20 + end] != 0)
            sources << 3 + 2 * end;
        start = end + 1;
    }
    return sources;
}

void stepFlag(QByteArray& record, int at, int step) { record[at] = char(std::clamp(int(record[at]) + step, 0, 1)); }

} // namespace

QByteArray& KeyboardState::layerAlgorithm(int channel, int layer)
{
    return block(wire::Address{AlgorithmType, 0, channel, LayerAlgorithmPart, layer}).data;
}

QByteArray& KeyboardState::storedAlgorithm(int number)
{
    return block(wire::Address{AlgorithmType, number, wire::StoredSource, 0, 0}).data;
}

void KeyboardState::applyAlgorithmParameter(int channel, int layer, int instance, int parameter, int value)
{
    int& editing = algorithmLayer[std::size_t(channel & 0x0F)];
    if (parameter == Enter) {
        editing = layer;
        return;
    }
    if (parameter == Leave) {
        editing = NoLayer;
        return;
    }
    if (editing != layer)
        return;
    QByteArray& record = layerAlgorithm(channel, layer);
    if (record.size() != RecordLength)
        return;
    const int target = instance - 1;
    switch (parameter) {
    case Inputs:
        if (target >= 0 && target < Positions)
            stepFlag(record, 15 + target, value);
        break;
    case Outputs:
        if (target >= 0 && target < Positions)
            stepFlag(record, 20 + blockEnd(record, target), value);
        break;
    case OutputMode:
        record[15 + OutputStage] = char(value != 0 ? 1 : 0);
        break;
    case Connection: {
        if (target < 0 || target > 9)
            break;
        const int stage = target % 5;
        const int at = 5 + 2 * stage + target / 5;
        const QList<int> sources = sourcesOf(record, stage);
        const int code = record[at] == 0 ? None : int(uchar(record[at]));
        const int from = std::max(0, int(sources.indexOf(code)));
        record[at] = char(sources[std::clamp(from + value, 0, int(sources.size()) - 1)]);
        break;
    }
    case Save:
        if (value >= 1) {
            storedAlgorithm(value) = record;
            if (algorithmSaved)
                algorithmSaved(value, record);
        }
        break;
    default:
        break;
    }
}

} // namespace rt9emu
