/*
 * Turns actions in the algorithm window into keyboard commands for the current channel and layer,
 * and builds the built-in block patterns. Edits send one command and then request the algorithm
 * again, so the window follows the keyboard's answer instead of its own guess. A block pattern
 * takes another path: a record is built, packed into template text, parsed back to data and sent
 * as a whole edited algorithm.
 */
#include "algorithm/AlgWin_Module.h"

#include "algorithm/AlgControl.h"
#include "app/Declaration_Module.h"
#include "device/DumpReq_Module.h"
#include "device/Master_Module.h"
#include "device/NRPN_Module.h"
#include "device/Sent_Module.h"
#include "files/NQ4_File_Module.h"
#include "midi/MIDI_codec_Module.h"

namespace {

int channel() { return Declaration_Module::CUR_CHANNEL; }
int layer() { return Declaration_Module::CUR_LAYER; }

void askAlgorithm() { DumpReq_Module::ASK_ALG(0, channel(), layer()); }

// The algorithm record's fields (bytes 0 and 4 are not interpreted).
constexpr int RecordSize = 24;
// Byte 0 + p holds the flag of position p, so position 0, which has nothing before it, has no flag
// here.
constexpr int JoinAt = 1;       // bytes 1 to 3: position p joined to p - 1
constexpr int JoinedFlag = 2;
constexpr int ConnectAt = 5;    // two bytes per stage
constexpr int InFlagsAt = 15;   // stages 0 to 4; stage 4's is the output mode
constexpr int OutFlagsAt = 20;  // by the position where a block ends
constexpr int OutputStage = 4;
// Connection codes in the record's numbering.
constexpr int MiddleInput = 1;
constexpr int NoConnection = 10;
// The first output of the block that ends at position p is 2 + 2p, its
// second 3 + 2p.
constexpr int firstOutputOf(int lastPosition) { return 2 + 2 * lastPosition; }

// Bit p - 1 of the pattern joins position p to the one before: pattern 5 (binary 101) joins 1 to 0
// and 3 to 2, leaving two blocks of width two. The test for position 0 comes first because it
// would otherwise shift by -1.
bool joined(int pattern, int position) { return position > 0 && ((pattern >> (position - 1)) & 1); }

} // namespace

namespace AlgWin_Module {

void Enter() { Master_Module::COM_ALGEnter(channel(), layer()); }

void Leave() { Master_Module::COM_ALGLeave(channel(), layer()); }

void Activated()
{
    NRPN_Module::NRPN_1 = 0;
    askAlgorithm();
}

void GETdump()
{
    DumpReq_Module::ASK_PROGRAM_LAYER(0, channel(), layer());
    askAlgorithm();
}

void SendConnectionStep(int connection, int old, int value)
{
    if (old < value)
        Master_Module::AL_Connect_no(channel(), layer(), connection, 1);
    else if (value < old)
        Master_Module::AL_Connect_no(channel(), layer(), connection, -1);
    // Asked for even when old equals value and no step was sent.
    askAlgorithm();
}

void SendSwitch(Switch kind, int block, int value)
{
    switch (kind) {
    case Switch::Inputs:
        Master_Module::AL_Input_no(channel(), layer(), block, value);
        break;
    case Switch::Outputs:
        Master_Module::AL_Output_no(channel(), layer(), block, value);
        break;
    // The output mode belongs to the whole layer, so block is ignored here.
    case Switch::OutputMode:
        Master_Module::AL_Out_Mode(channel(), layer(), value);
        break;
    }
    askAlgorithm();
}

// Runs one total along the positions, starting from 1. With four separate blocks of one output
// each the result is 1, 2, 3, 4, 5; if block 0 has two outputs it is 1, 3, 4, 5, 6.
std::array<int, 5> ConnectionMaxima(const AlgDiagram& diagram)
{
    const auto outputs = [&](int position) { return diagram.NoOuts[std::size_t(position)] == 0 ? 1 : 2; };
    std::array<int, 5> maxima{};
    maxima[0] = 1;
    int n = 1 + outputs(0);
    maxima[1] = n;
    for (int k = 1; k <= 3; ++k) {
        // A position without a box was merged into a block to its left, so its entry repeats the
        // total before it.
        if (diagram.BOXE[std::size_t(k)])
            n += outputs(k);
        maxima[std::size_t(k + 1)] = n;
    }
    return maxima;
}

QByteArray PatternRecord(int pattern, bool twoOutputs)
{
    QByteArray record(RecordSize, '\0');
    // Every connection starts as unconnected, because the zero the record is filled with is itself
    // a connection number.
    for (int stage = 0; stage <= OutputStage; ++stage) {
        record[ConnectAt + 2 * stage] = char(NoConnection);
        record[ConnectAt + 2 * stage + 1] = char(NoConnection);
    }
    record[ConnectAt] = char(MiddleInput);
    // Pattern 1 sets byte 1 to 2 for the join, then connects position 2 to output 4 (byte 9) and
    // position 3 to output 6 (byte 11). A joined position keeps NoConnection.
    for (int position = 1; position < 4; ++position) {
        if (joined(pattern, position))
            record[JoinAt + position - 1] = char(JoinedFlag);
        else
            record[ConnectAt + 2 * position] = char(firstOutputOf(position - 1));
    }
    // Whatever the pattern, the last block ends at position 3, so its outputs are 8 and 9.
    constexpr int LastPosition = 3;
    record[ConnectAt + 2 * OutputStage] = char(firstOutputOf(LastPosition));
    if (twoOutputs) {
        record[ConnectAt + 2 * OutputStage + 1] = char(firstOutputOf(LastPosition) + 1);
        record[InFlagsAt + OutputStage] = 1;
        record[OutFlagsAt + LastPosition] = 1;
    }
    return record;
}

QByteArray PatternTemplate(int pattern, bool twoOutputs)
{
    if (pattern < 0 || pattern >= Patterns)
        return {};
    return QByteArrayLiteral("Alg**Data>0000") + MIDI_codec_Module::Data_Pack(PatternRecord(pattern, twoOutputs))
           + QByteArrayLiteral("<Alg**Data");
}

void SendTemplate(const QByteArray& text)
{
    QByteArray data;
    NQ4_File_Module::U_Format_NQ4_Alg(text, data);
    Sent_Module::Send_Edit_Alg(channel(), layer(), data, 1, true);
}

void SendBlockPattern(int pattern)
{
    const AlgControl* diagram = Alg_Fun_Module::AlgCnt.get();
    // Without a diagram the one-output set is used.
    const bool twoOutputs = diagram && diagram->NoIns[OutputStage] != 0;
    // Each template is made once and kept, like a resource read on first use.
    static const std::array<std::array<QByteArray, 2>, Patterns> templates = [] {
        std::array<std::array<QByteArray, 2>, Patterns> made;
        for (int p = 0; p < Patterns; ++p)
            made[std::size_t(p)] = {PatternTemplate(p, false), PatternTemplate(p, true)};
        return made;
    }();
    // Must stay ahead of the array access below, which does no range check.
    if (pattern < 0 || pattern >= Patterns)
        return;
    SendTemplate(templates[std::size_t(pattern)][twoOutputs ? 1 : 0]);
}

} // namespace AlgWin_Module
