#include "algorithm/AlgDiagram.h"

#include <algorithm>

namespace {

constexpr AlgRgb Background = 0x0B0B0B;

// The widths of the blocks by their first position, per block pattern (0
// where no block begins).
constexpr std::array<std::array<int, 4>, 8> BlockWidths{{
    {1, 1, 1, 1},
    {2, 0, 1, 1},
    {1, 2, 0, 1},
    {3, 0, 0, 1},
    {1, 1, 2, 0},
    {2, 0, 2, 0},
    {1, 3, 0, 0},
    {4, 0, 0, 0},
}};

bool knownPattern(int pattern) { return pattern >= 0 && pattern <= 7; }

} // namespace

AlgDiagram::AlgDiagram(const AlgGeometry& geometry) : geometry_(&geometry) { Initialize(); }

void AlgDiagram::Initialize()
{
    width = geometry_->width;
    height = geometry_->height;
    GG.clear();
    GG.FillRect(QRect(0, 0, width, height), Background);
    LineTop = geometry_->LineTop;
    LineLeft = geometry_->LineLeft;
    Spacer = LineLeft[8] - LineLeft[3];
    PointINLeft[0] = LineLeft[2];
    for (std::size_t k = 1; k < PointINLeft.size(); ++k)
        PointINLeft[k] = PointINLeft[k - 1] + Spacer;
    LineWidth = geometry_->LineWidth;
}

bool AlgDiagram::BeginsBlock(int pattern, int position) { return BlockWidthAt(pattern, position) > 0; }

int AlgDiagram::BlockWidthAt(int pattern, int position)
{
    if (!knownPattern(pattern) || position < 0 || position > 3)
        return 0;
    return BlockWidths[std::size_t(pattern)][std::size_t(position)];
}

void AlgDiagram::SetAlg()
{
    GG.clear();
    GG.FillRect(QRect(0, 0, width, height), Background);
    H(0, LineTop[0], LineLeft[1]);
    H(0, LineTop[3], LineLeft[1]);
    for (int position = 0; position < 4; ++position)
        SetInputs(position);
    SetOutputMode();
    ConnectIN0();
    const bool known = knownPattern(AlgTypeNo);
    if (known) {
        for (int position = 1; position < 4; ++position)
            if (!BeginsBlock(AlgTypeNo, position))
                NoOuts[std::size_t(position)] = 0;
        for (int stage = 1; stage < 4; ++stage)
            if (BeginsBlock(AlgTypeNo, stage))
                wireStage(stage);
    }
    wireStage(4);
    if (known)
        for (int position = 0; position < 4; ++position)
            if (const int w = BlockWidthAt(AlgTypeNo, position); w > 0)
                MakeBox(position, w - 1);
}

// A stage with one input is wired by its single form, any other by its A
// form and then its B form.
void AlgDiagram::wireStage(int stage)
{
    const bool single = NoIns[std::size_t(stage)] == 0;
    switch (stage) {
    case 1:
        single ? ConnectIN1S() : (ConnectIN1DA(), ConnectIN1DB());
        break;
    case 2:
        single ? ConnectIN2S() : (ConnectIN2DA(), ConnectIN2DB());
        break;
    case 3:
        single ? ConnectIN3S() : (ConnectIN3DA(), ConnectIN3DB());
        break;
    case 4:
        single ? ConnectIN4S() : (ConnectIN4DA(), ConnectIN4DB());
        break;
    default:
        break;
    }
}

void AlgDiagram::SetInputs(int position)
{
    const auto at = std::size_t(position);
    // Box 0 is always there, whatever the pattern.
    BOXE[at] = position == 0 || BeginsBlock(AlgTypeNo, position);
    if (!BOXE[at])
        return;
    const int x = PointINLeft[at];
    switch (NoIns[at]) {
    case 0:
        PointINTop[at][0] = LineTop[3];
        H(x, LineTop[3], LineLeft[2]);
        break;
    case 1:
        PointINTop[at][0] = LineTop[2];
        PointINTop[at][1] = LineTop[4];
        H(x, LineTop[2], LineLeft[2]);
        H(x, LineTop[4], LineLeft[2]);
        break;
    default:
        break;
    }
    // The output pins stand right of the block's last position.
    PointOutLeft[at] = LineLeft[5] + (position + std::max(1, BlockWidthAt(AlgTypeNo, position)) - 1) * Spacer;
    const int stub = PointOutLeft[at] - LineLeft[2];
    switch (NoOuts[at]) {
    case 0:
        H(stub, LineTop[3], LineLeft[2]);
        PointOutTop[at][0] = LineTop[3];
        break;
    case 1:
        H(stub, LineTop[2], LineLeft[2]);
        H(stub, LineTop[4], LineLeft[2]);
        PointOutTop[at][0] = LineTop[2];
        PointOutTop[at][1] = LineTop[4];
        break;
    default:
        break;
    }
}

void AlgDiagram::SetOutputMode()
{
    const int x = PointINLeft[4];
    switch (NoIns[4]) {
    case 0:
        PointINTop[4][0] = LineTop[3];
        H(x, LineTop[3], LineLeft[2]);
        break;
    case 1:
        PointINTop[4][0] = LineTop[2];
        PointINTop[4][1] = LineTop[4];
        H(x, LineTop[2], LineLeft[2]);
        H(x, LineTop[4], LineLeft[2]);
        break;
    default:
        break;
    }
}

void AlgDiagram::H(int x, int y, int w)
{
    if (w > 0)
        GG.DrawPicture(geometry_->pipeH, QRect(x, y, w, AlgPictureSize(geometry_->pipeH).height()));
}

void AlgDiagram::V(int x, int y, int h)
{
    if (h > 0)
        GG.DrawPicture(geometry_->pipeV, QRect(x, y, 3, h));
}

int AlgDiagram::upperTrack(int source) const
{
    switch (source) {
    case 0:
        return LineTop[1];
    case 1:
        return LineTop[7];
    case 2:
        return LineTop[8];
    default:
        return 0;
    }
}

int AlgDiagram::lowerTrack(int source) const
{
    switch (source) {
    case 0:
        return LineTop[5];
    case 1:
        return LineTop[9];
    case 2:
        return LineTop[10];
    default:
        return 0;
    }
}

// The rows and columns a wire from the block beginning at source to stage
// is laid out on. Ox is the source's output column. A straight wire that
// stays on one row is L7 - L5 long and ends on the next stage's input pin;
// one that turns to input B bends L6 - L5 right of Ox and jogs L7 - L6 along
// row B. A bridge runs along the source's own track, so that bridges from
// different blocks never share a row.
struct AlgDiagram::Wire {
    int ox, ix, tu, tl, ra, rm, rb, lw, bend, length, jog;
};

std::optional<AlgDiagram::Wire> AlgDiagram::wire(int source, int stage) const
{
    if (!validSource(source) || !validStage(stage))
        return std::nullopt;
    return Wire{PointOutLeft[std::size_t(source)], PointINLeft[std::size_t(stage)], upperTrack(source),
                lowerTrack(source), LineTop[2], LineTop[3], LineTop[4], LineWidth, LineLeft[6] - LineLeft[5],
                LineLeft[7] - LineLeft[5], LineLeft[7] - LineLeft[6]};
}

void AlgDiagram::Con_OUT_IN_Str(int source)
{
    if (const auto w = wire(source))
        H(w->ox, w->rm, w->length);
}

void AlgDiagram::Con_OUT_INA_Str(int source)
{
    if (const auto w = wire(source)) {
        H(w->ox, w->rm, w->length);
        V(w->ox + w->length, w->ra, w->rm - w->ra + w->lw);
    }
}

void AlgDiagram::Con_OUT_INB_Str(int source)
{
    if (const auto w = wire(source)) {
        H(w->ox, w->rm, w->bend);
        V(w->ox + w->bend, w->rm, w->rb - w->rm + w->lw);
        H(w->ox + w->bend, w->rb, w->jog);
    }
}

void AlgDiagram::Con_OUTA_IN_Str(int source)
{
    if (const auto w = wire(source)) {
        H(w->ox, w->ra, w->length);
        V(w->ox + w->length, w->ra, w->rm - w->ra);
    }
}

void AlgDiagram::Con_OUTA_INA_Str(int source)
{
    if (const auto w = wire(source))
        H(w->ox, w->ra, w->length);
}

void AlgDiagram::Con_OUTA_INB_Str(int source)
{
    if (const auto w = wire(source)) {
        H(w->ox, w->ra, w->bend);
        V(w->ox + w->bend, w->ra, w->rb - w->ra + w->lw);
        H(w->ox + w->bend, w->rb, w->jog);
    }
}

void AlgDiagram::Con_OUTB_IN_Str(int source)
{
    if (const auto w = wire(source)) {
        V(w->ox, w->rm, w->rb - w->rm + w->lw);
        H(w->ox, w->rm, w->length);
    }
}

void AlgDiagram::Con_OUTB_INA_Str(int source)
{
    if (const auto w = wire(source)) {
        V(w->ox, w->rm, w->rb - w->rm + w->lw);
        H(w->ox, w->rm, w->length);
        V(w->ox + w->length, w->ra, w->rm - w->ra + w->lw);
    }
}

void AlgDiagram::Con_OUTB_INB_Str(int source)
{
    if (const auto w = wire(source))
        H(w->ox, w->rb, w->length);
}

void AlgDiagram::Con_OUT_IN_Bridge(int source, int stage)
{
    if (const auto w = wire(source, stage)) {
        H(w->ox, w->tu, w->ix - w->ox);
        V(w->ix, w->tu, w->rm - w->tu);
        V(w->ox, w->tu, w->rm - w->tu + w->lw);
    }
}

void AlgDiagram::Con_OUT_INA_Bridge(int source, int stage)
{
    if (const auto w = wire(source, stage)) {
        H(w->ox, w->tu, w->ix - w->ox);
        V(w->ix, w->tu, w->ra - w->tu);
        V(w->ox, w->tu, w->rm - w->tu + w->lw);
    }
}

void AlgDiagram::Con_OUT_INB_Bridge(int source, int stage)
{
    if (const auto w = wire(source, stage)) {
        H(w->ox, w->tl, w->ix - w->ox);
        V(w->ox, w->rm, w->tl - w->rm + w->lw);
        V(w->ix, w->rb, w->tl - w->rb + w->lw);
    }
}

void AlgDiagram::Con_OUTA_IN_Bridge(int source, int stage)
{
    if (const auto w = wire(source, stage)) {
        H(w->ox, w->tu, w->ix - w->ox);
        V(w->ix, w->tu, w->rm - w->tu);
        V(w->ox, w->tu, w->ra - w->tu + w->lw);
    }
}

void AlgDiagram::Con_OUTA_INA_Bridge(int source, int stage)
{
    if (const auto w = wire(source, stage)) {
        V(w->ox, w->tu, w->ra - w->tu + w->lw);
        H(w->ox, w->tu, w->ix - w->ox);
        V(w->ix, w->tu, w->ra - w->tu);
    }
}

// Output A to input B keeps to the upper track and drops to row B at the
// bend column of the gap before the stage.
void AlgDiagram::Con_OUTA_INB_Bridge(int source, int stage)
{
    if (const auto w = wire(source, stage)) {
        const int drop = LineLeft[6] + Spacer * (stage - 1);
        V(w->ox, w->tu, w->ra - w->tu + w->lw);
        H(w->ox, w->tu, w->ix - w->ox - w->bend);
        V(drop, w->tu, w->rb - w->tu + w->lw);
        H(drop, w->rb, w->jog);
    }
}

void AlgDiagram::Con_OUTB_IN_Bridge(int source, int stage)
{
    if (const auto w = wire(source, stage)) {
        H(w->ox, w->tl, w->ix - w->ox);
        V(w->ix, w->rm, w->tl - w->rm + w->lw);
        V(w->ox, w->rb, w->tl - w->rb);
    }
}

void AlgDiagram::Con_OUTB_INA_Bridge(int source, int stage)
{
    if (const auto w = wire(source, stage)) {
        V(w->ox, w->rb, w->tl - w->rb);
        H(w->ox, w->tl, w->ix - w->ox);
        V(w->ix, w->ra, w->tl - w->ra + w->lw);
    }
}

void AlgDiagram::Con_OUTB_INB_Bridge(int source, int stage)
{
    if (const auto w = wire(source, stage)) {
        V(w->ox, w->rb, w->tl - w->rb);
        H(w->ox, w->tl, w->ix - w->ox);
        V(w->ix, w->rb, w->tl - w->rb + w->lw);
    }
}
