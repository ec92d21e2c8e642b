#include "model/LayerIntClass.h"

namespace {

constexpr int AlgorithmRecordLength = 24;

} // namespace

void LayerIntClass::UnPackAlg(const QByteArray& record)
{
    for (int i = 0; i < AlgorithmRecordLength; ++i)
        A[std::size_t(i)] = i < record.size() ? static_cast<unsigned char>(record[i]) : 0;
    AlgType = A[1] / 2 + (A[2] / 2) * 2 + (A[3] / 2) * 4;
    for (int i = 0; i < 5; ++i)
        NoIns[std::size_t(i)] = A[std::size_t(15 + i)];
    for (int i = 0; i < 4; ++i)
        NoOuts[std::size_t(i)] = A[std::size_t(20 + i)];
    for (int i = 0; i < 5; ++i) {
        ConnectIN[std::size_t(i)][0] = A[std::size_t(5 + 2 * i)];
        ConnectIN[std::size_t(i)][1] = A[std::size_t(6 + 2 * i)];
    }
    // Joined blocks make one wider block whose outputs are those of its last
    // block; the diagram shows that count on each of them.
    switch (AlgType) {
    case 1: NoOuts[0] = NoOuts[1]; break;
    case 2: NoOuts[1] = NoOuts[2]; break;
    case 3: NoOuts[0] = NoOuts[2]; break;
    case 4: NoOuts[2] = NoOuts[3]; break;
    case 5:
        NoOuts[0] = NoOuts[1];
        NoOuts[2] = NoOuts[3];
        break;
    case 6: NoOuts[1] = NoOuts[3]; break;
    case 7: NoOuts[0] = NoOuts[3]; break;
    default: break;
    }
    AlgRecord = record;
}
