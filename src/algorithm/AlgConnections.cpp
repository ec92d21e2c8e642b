/*
 * Turns connection numbers into block outputs and packs them into integer wire ids. SourceOf walks
 * a pattern's blocks from the left, handing out numbers from 2. ConnectIN4Z encodes its stage 4
 * answer, and WireOfId undoes that encoding. No state is kept between calls.
 */
#include "algorithm/AlgConnections.h"

#include "algorithm/AlgDiagram.h"

namespace AlgConnections {

namespace {

bool knownPattern(int pattern) { return pattern >= 0 && pattern <= 7; }

int outputId(Output output) { return output == Output::Single ? 0 : output == Output::A ? 1 : 2; }

} // namespace

std::optional<Source> SourceOf(int pattern, const std::array<int, 4>& noOuts, int stage, int number)
{
    if (!knownPattern(pattern) || stage < 1 || stage > 4 || number < 2)
        return std::nullopt;
    int next = 2;
    for (int box = 0; box < stage;) {
        const int width = AlgDiagram::BlockWidthAt(pattern, box);
        // A block reaching past the stage is not wholly before it, so numbering stops: pattern 3
        // at stage 2 has no sources.
        if (box + width > stage)
            break;
        const bool straight = box + width == stage;
        const int mode = noOuts[std::size_t(box)];
        if (mode == 1) {
            if (number == next)
                return Source{box, Output::A, straight};
            if (number == next + 1)
                return Source{box, Output::B, straight};
            next += 2;
        } else {
            if (number == next)
                return mode == 0 ? std::optional(Source{box, Output::Single, straight}) : std::nullopt;
            next += 1;
        }
        box += width;
    }
    return std::nullopt;
}

int ConnectIN4Z(int pattern, const std::array<int, 4>& noOuts, int number)
{
    // A bridge starts at box 2 at the latest, so its id is at most 8 and 9 upwards means straight.
    // With pattern 1 and all outputs single, number 4 is box 3, straight: 9 + 9 + 0 = 18.
    if (const std::optional<Source> source = SourceOf(pattern, noOuts, 4, number))
        return (source->straight ? 9 : 0) + 3 * source->box + outputId(source->output);
    // An unknown pattern has width 0 everywhere, which would keep the loop below from advancing.
    if (!knownPattern(pattern) || number < 2)
        return 0;
    // Walk to the last block to find the number after its outputs.
    int next = 2;
    int last = 0;
    for (int box = 0; box < 4; box += AlgDiagram::BlockWidthAt(pattern, box)) {
        last = box;
        next += noOuts[std::size_t(box)] == 1 ? 2 : 1;
    }
    // 11 + 3 * last equals 9 + 3 * last + 2, the straight output B id.
    if (noOuts[std::size_t(last)] != 1 && number == next)
        return 11 + 3 * last;
    return 0;
}

Source WireOfId(int id)
{
    const bool straight = id >= 9;
    const int group = straight ? id - 9 : id;
    const int kind = group % 3;
    return Source{group / 3, kind == 0 ? Output::Single : kind == 1 ? Output::A : Output::B, straight};
}

} // namespace AlgConnections
