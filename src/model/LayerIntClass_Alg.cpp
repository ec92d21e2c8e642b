#include "model/LayerIntClass.h"

#include "algorithm/AlgControl.h"
#include "midi/MIDI_codec_Module.h"

#include <vector>

namespace {

constexpr int AlgorithmRecordLength = 24;
// The record travels as its first 28 encoded bytes: bytes 0 to 23 in full.
constexpr int EncodedLength = 28;
constexpr int JoinAt = 1;     // join flags of positions 1 to 3
constexpr int ConnectAt = 5;  // two bytes per stage
constexpr int InFlagsAt = 15; // stages 0 to 4
constexpr int OutFlagsAt = 20; // positions 0 to 3
constexpr int NoConnection = 10;
constexpr int Stages = 5;
constexpr int Positions = 4;

int validType(int type) { return type >= 0 && type <= 7 ? type : 0; }

// Position p (1 to 3) is joined to the one before it.
bool joined(int type, int position) { return (validType(type) >> (position - 1)) & 1; }

// The stages whose connections the two numberings name differently: every
// stage from the first block that follows a block with outputs numbered
// differently, up to the layer output.
std::vector<int> convertedStages(int type)
{
    switch (validType(type)) {
    case 0:
    case 1: return {2, 3, 4};
    case 2:
    case 3: return {3, 4};
    case 4:
    case 5: return {2, 4};
    default: return {4};
    }
}

} // namespace

// Record numbering names each output by the position where its block ends
// (2 + 2p and 3 + 2p); the editor counts only the outputs that exist, from 2,
// block by block. The block that ends at position 3 always has two.
int LayerIntClass::toRecord(int type, int code) const
{
    int editorCode = 2;
    for (int end = 0; end < Positions; ++end) {
        if (end < 3 && joined(type, end + 1))
            continue; // the block goes on past this position
        const int outputs = end == 3 || NoOuts[std::size_t(end)] != 0 ? 2 : 1;
        for (int k = 0; k < outputs; ++k, ++editorCode) {
            if (code == editorCode)
                return 2 + 2 * end + k;
        }
    }
    return code;
}

int LayerIntClass::toEditor(int type, int code) const
{
    int editorCode = 2;
    for (int end = 0; end < Positions; ++end) {
        if (end < 3 && joined(type, end + 1))
            continue;
        const int outputs = end == 3 || NoOuts[std::size_t(end)] != 0 ? 2 : 1;
        for (int k = 0; k < outputs; ++k, ++editorCode) {
            if (code == 2 + 2 * end + k)
                return editorCode;
        }
    }
    return code;
}

int LayerIntClass::AI00(int code) const { return toEditor(0, code); }
int LayerIntClass::AI01(int code) const { return toEditor(1, code); }
int LayerIntClass::AI02(int code) const { return toEditor(2, code); }
int LayerIntClass::AI03(int code) const { return toEditor(3, code); }
int LayerIntClass::AI04(int code) const { return toEditor(4, code); }
int LayerIntClass::AI05(int code) const { return toEditor(5, code); }
int LayerIntClass::AI06(int code) const { return toEditor(6, code); }
int LayerIntClass::AI07(int code) const { return toEditor(7, code); }
int LayerIntClass::AO00(int code) const { return toRecord(0, code); }
int LayerIntClass::AO01(int code) const { return toRecord(1, code); }
int LayerIntClass::AO02(int code) const { return toRecord(2, code); }
int LayerIntClass::AO03(int code) const { return toRecord(3, code); }
int LayerIntClass::AO04(int code) const { return toRecord(4, code); }
int LayerIntClass::AO05(int code) const { return toRecord(5, code); }
int LayerIntClass::AO06(int code) const { return toRecord(6, code); }
int LayerIntClass::Ao07(int code) const { return toRecord(7, code); }

void LayerIntClass::convertStages(bool toEditorNumbering, std::array<std::array<int, 2>, 5>& connections) const
{
    for (int stage : convertedStages(AlgType)) {
        for (int& code : connections[std::size_t(stage)])
            code = toEditorNumbering ? toEditor(validType(AlgType), code) : toRecord(validType(AlgType), code);
    }
}

void LayerIntClass::AdjConUnpk() { convertStages(true, ConnectIN); }

void LayerIntClass::AdjConPk() { convertStages(false, ConnectIN); }

void LayerIntClass::UnPackAlg(const QByteArray& record)
{
    A.fill(0);
    for (int i = 0; i < AlgorithmRecordLength; ++i)
        A[std::size_t(i)] = i < record.size() ? static_cast<unsigned char>(record[i]) : 0;
    // A join flag is bit 1 alone: bits a damaged record sets above it join
    // nothing, so the pattern stays 0 to 7.
    AlgType = ((A[1] >> 1) & 1) | (((A[2] >> 1) & 1) << 1) | (((A[3] >> 1) & 1) << 2);
    for (int s = 0; s < Stages; ++s)
        NoIns[std::size_t(s)] = A[std::size_t(InFlagsAt + s)];
    for (int p = 0; p < Positions; ++p)
        NoOuts[std::size_t(p)] = A[std::size_t(OutFlagsAt + p)];
    for (int s = 0; s < Stages; ++s) {
        for (int k = 0; k < 2; ++k) {
            const int code = A[std::size_t(ConnectAt + 2 * s + k)];
            ConnectIN[std::size_t(s)][std::size_t(k)] = code == NoConnection ? 0 : code;
        }
    }
    // A joined block carries its output flag at its last position in the
    // record; the editor reads it at the first.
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
    AdjConUnpk();
}

QByteArray LayerIntClass::PackAlg()
{
    const int type = validType(AlgType);
    for (int p = 1; p < Positions; ++p)
        A[std::size_t(JoinAt + p - 1)] = A[std::size_t(JoinAt + p - 1)] % 2 + (joined(type, p) ? 2 : 0);
    // The editor keeps a joined block's flag at its first position; the
    // record wants it at the last.
    switch (type) {
    case 1: NoOuts[1] = NoOuts[0]; break;
    case 2: NoOuts[2] = NoOuts[1]; break;
    case 3: NoOuts[2] = NoOuts[0]; break;
    case 4: NoOuts[3] = NoOuts[2]; break;
    case 5:
        NoOuts[1] = NoOuts[0];
        NoOuts[3] = NoOuts[2];
        break;
    case 6: NoOuts[3] = NoOuts[1]; break;
    case 7: NoOuts[3] = NoOuts[0]; break;
    default: break;
    }
    // The record's numbering goes into a copy: ConnectIN stays in the
    // editor's numbering, so the same form packs to the same text again.
    auto connections = ConnectIN;
    convertStages(false, connections);
    for (int s = 0; s < Stages; ++s)
        A[std::size_t(InFlagsAt + s)] = NoIns[std::size_t(s)] & 0xFF;
    for (int p = 0; p < Positions; ++p)
        A[std::size_t(OutFlagsAt + p)] = NoOuts[std::size_t(p)] & 0xFF;
    for (int s = 0; s < Stages; ++s) {
        for (int k = 0; k < 2; ++k) {
            const int code = connections[std::size_t(s)][std::size_t(k)];
            A[std::size_t(ConnectAt + 2 * s + k)] = code == 0 ? NoConnection : code & 0xFF;
        }
    }
    return MIDI_codec_Module::Data_EnCode(std::vector<int>(A.begin(), A.end()), EncodedLength);
}

QByteArray LayerIntClass::MakeAlg()
{
    if (const AlgControl* diagram = Alg_Fun_Module::AlgCnt.get()) {
        for (int p = 0; p < Positions; ++p) {
            NoIns[std::size_t(p)] = diagram->NoIns[std::size_t(p)];
            NoOuts[std::size_t(p)] = diagram->NoOuts[std::size_t(p)];
            ConnectIN[std::size_t(p)] = diagram->ConnectIN[std::size_t(p)];
        }
        NoIns[4] = diagram->NoIns[4];
        ConnectIN[4] = diagram->ConnectIN[4];
        AlgType = diagram->AlgTypeNo;
    }
    return PackAlg();
}
